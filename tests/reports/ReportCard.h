/*
 * Writes invented rows into the card tables with positional placeholders, so the values must
 * follow the tables' column order. ReportCard::insert binds name, type, rarity, affiliation, a 0
 * and an empty string, four values per slot, then six "N/A". insertAll runs those inserts inside
 * one db.transaction, and slot() builds an OwnedSlot for a card.
 */
#pragma once

#include "data/Database.h"

#include <QList>
#include <QStringList>
#include <array>

// Writes invented cards straight into the card tables, with only what a report test needs.
struct OwnedSlot {
    QString set = QStringLiteral("N/A");
    QString border = QStringLiteral("N/A");
    // A QVariant, so a test can store a count as text or leave it null.
    QVariant owned = 0;
    QVariant value = 0.0;
};

struct ReportCard {
    QString name;
    QString type = QStringLiteral("Event");
    QString affiliation = QStringLiteral("N/A");
    QString rarity = QStringLiteral("Common");
    std::array<OwnedSlot, 3> slots{};

    void insert(Database& db) const {
        // With no column list, the 6 leading values, 12 slot values and 6 trailing ones must match
        // the table's 24 columns in order.
        QVariantList values{name, type, rarity, affiliation, 0, QString()};
        for (const OwnedSlot& slot : slots)
            values << slot.set << slot.border << slot.owned << slot.value;
        for (int i = 0; i < 6; ++i)
            values << QStringLiteral("N/A");
        QStringList marks;
        // One "?" per bound value keeps the placeholder count equal to the values.
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        db.exec(QStringLiteral("INSERT INTO Card_Info VALUES (%1)").arg(marks.join(',')), values);
    }
};

// Every card in one transaction: a fixture of many cards is written in one go.
inline void insertAll(Database& db, const QList<ReportCard>& cards) {
    db.transaction([&] {
        for (const ReportCard& card : cards)
            card.insert(db);
    });
}

// A personnel detail row with its affiliations and up to ten skills.
inline void insertPersonnel(Database& db, const QString& name, const QStringList& affiliations,
                            const QStringList& skills) {
    QVariantList values{name, QStringLiteral("Unique")};
    // Missing affiliations become "N/A"; any beyond the third are dropped, as are skills beyond
    // the tenth.
    for (int i = 0; i < 3; ++i)
        values << affiliations.value(i, QStringLiteral("N/A"));
    for (int i = 0; i < 3; ++i)
        values << QStringLiteral("N/A");
    values << QStringLiteral("Officer");
    for (int i = 0; i < 10; ++i)
        values << skills.value(i, QStringLiteral("N/A"));
    // The row comes to 23 values: 2, 3 affiliations, 3 "N/A", 1, 10 skills and these 4.
    values << 5 << 5 << 5 << QStringLiteral("N/A");
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO Card_Info_Personnel VALUES (%1)").arg(marks.join(',')),
            values);
}

inline OwnedSlot slot(const QString& set, const QVariant& owned, const QVariant& value = 0.0,
                      const QString& border = QStringLiteral("Black Border")) {
    return {set, border, owned, value};
}
