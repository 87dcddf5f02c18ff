/*
 * Builds the skill report's SQL with its parameters, and the caption; both take the skills through
 * chosen, so they agree.
 */
#include "reports/SkillMatchQuery.h"

SkillMatchQuery SkillMatchQuery::build(const QStringList& skills) {
    const QStringList wanted = chosen(skills);
    SkillMatchQuery query;
    query.sql = QStringLiteral(
        "SELECT Card_Info.Card_Name, Card_Info_Personnel.Affiliation1, "
        "Card_Info_Personnel.Affiliation2, Card_Info_Personnel.Affiliation3, Card_Info.Rarity, "
        "Card_Info.Owned_1, Card_Info.Owned_2, Card_Info.Owned_3, Card_Info.Related_Affiliation "
        "FROM (Card_Info LEFT JOIN Card_Info_Personnel ON Card_Info.Card_Name = "
        "Card_Info_Personnel.Card_Name)");
    QStringList conditions;
    // Slots outer, skills inner: for skills A and B the conditions run Skill_1 = A, Skill_1 = B,
    // Skill_2 = A and on to Skill_10 = B, twenty placeholders bound in that order.
    for (int slot = 1; slot <= skillSlots; ++slot) {
        for (const QString& skill : wanted) {
            conditions << QStringLiteral("(Card_Info_Personnel.Skill_%1 = ?)").arg(slot);
            query.params << skill;
        }
    }
    if (!conditions.isEmpty())
        query.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" OR "));
    query.sql += QStringLiteral(" ORDER BY Card_Info.Related_Affiliation ASC, "
                                "Card_Info.Card_Name ASC");
    return query;
}

QStringList SkillMatchQuery::chosen(const QStringList& skills) {
    QStringList wanted;
    for (const QString& skill : skills) {
        // Empty entries are dropped as well as N/A.
        if (!skill.isEmpty() && skill != QLatin1String("N/A"))
            wanted << skill;
    }
    return wanted;
}

QString SkillMatchQuery::caption(const QStringList& skills) {
    const QString crlf = QStringLiteral("\r\n");
    // For A and B: PERSONNEL SKILLS, then " - A" and " - B", each ending in CR LF, so the text
    // ends with a line break.
    QString text = tr("PERSONNEL SKILLS") + crlf;
    for (const QString& skill : chosen(skills))
        text += QStringLiteral(" - ") + skill + crlf;
    return text;
}
