#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The skill match query: every personnel skill slot (Skill_1 to Skill_10) compared with each
// chosen skill, slot by slot, the chosen skills in their order, joined by OR. Skills are bound
// parameters. With no skill chosen (all "N/A") there is no condition and every card is listed.
class SkillMatchQuery {
    Q_DECLARE_TR_FUNCTIONS(SkillMatchQuery)
public:
    static constexpr int skillSlots = 10;

    QString sql;
    QVariantList params;

    static SkillMatchQuery build(const QStringList& skills);
    // The chosen skills (every entry but "N/A"), in order.
    static QStringList chosen(const QStringList& skills);
    // "PERSONNEL SKILLS" and one " - skill" line per chosen skill, each line ended by CR LF.
    static QString caption(const QStringList& skills);
};
