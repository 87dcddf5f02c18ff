/*
 * Shared by the exchange tests. storeTrickyCards fills a collection through CardStore, cardTables
 * and dump turn the stored card tables into text lines that can be compared, and readAll, utf16
 * and writeFile build and read the raw bytes an import or export works on.
 */
#pragma once

#include "cardeditor/CardRecord.h"
#include "cardeditor/CardStore.h"
#include "data/Database.h"

#include <QFile>
#include <QStringList>
#include <QTest>

// Cards with the fields that break naive CSV code, stored the way the card editor stores them,
// and a dump of every card table to compare collections with, value types included.
namespace ExchangeFixture {
// Stores four cards, one Personnel, one Ship, one Mission and one Event, each calling
// applyDefaults before CardStore::insert as the editor would.
inline void storeTrickyCards(Database& db) {
    CardRecord personnel;
    // The name holds an apostrophe, an accented capital, double quotes and a comma, all of which
    // need quoting in CSV.
    personnel.name = QStringLiteral("L'Île \"Quoted\", Sr.");
    personnel.type = QStringLiteral("Personnel");
    personnel.rarity = QStringLiteral("Rare");
    // Mixes a lone LF with a CRLF and ends in a blank, so line breaks inside a field and trailing
    // space must both survive.
    personnel.notes = QStringLiteral("First line, with a comma\nsecond \"line\"\r\nthird; end ");
    personnel.slots[0] = {QStringLiteral("Iron Tide"), QStringLiteral("N/A"), QStringLiteral("3"),
                          QStringLiteral("0.1")};
    // Leaves one text of this slot empty next to filled ones, and includes a value with a
    // fractional part, 1234.5.
    personnel.slots[1] = {QStringLiteral("First Light"), QStringLiteral(""), QStringLiteral("12"),
                          QStringLiteral("1234.5")};
    personnel.specialIcons[0] = QStringLiteral("N/A");
    personnel.personnel.affiliations[0] = QStringLiteral("Meridian League");
    personnel.personnel.skills[0] = QStringLiteral("Diplomacy");
    personnel.personnel.loreWords = QStringLiteral("Déjà vu, «maybe»");
    personnel.applyDefaults();
    CardStore::insert(db, personnel);

    CardRecord ship;
    ship.name = QStringLiteral("  Leading blanks stay out, trailing stay  ");
    // Leading blanks are trimmed here as the editor does, while the trailing blanks stay in the
    // stored name.
    ship.name = CardRecord::trimLeadingBlanks(ship.name);
    ship.type = QStringLiteral("Ship");
    ship.notes = QString();
    ship.ship.affiliations[1] = QStringLiteral("Free Traders");
    ship.ship.range = QStringLiteral("9");
    // A Windows path with backslashes and a comma, stored as text and never opened.
    ship.picturePath = QStringLiteral("C:\\pictures\\ship, one.jpg");
    ship.applyDefaults();
    // Cleared again after applyDefaults, so the stored Notes is the null QString whatever
    // applyDefaults did with it.
    ship.notes = QString(); // an empty text stays empty
    CardStore::insert(db, ship);

    CardRecord mission;
    mission.name = QStringLiteral("Mission; with semicolon\tand tab");
    mission.type = QStringLiteral("Mission");
    // Fills only the sixth affiliation slot, so the empty slots before it must keep their places.
    mission.mission.affiliations[5] = QStringLiteral("Non-Aligned");
    mission.mission.span = QStringLiteral("4");
    mission.applyDefaults();
    CardStore::insert(db, mission);

    CardRecord other;
    // Text that spreadsheets read as a formula because it starts with '='.
    other.name = QStringLiteral("=SUM(A1)");
    other.type = QStringLiteral("Event");
    // Two quote characters only. CSV doubles each one, so the field is written as six quotes in
    // all.
    other.notes = QStringLiteral("\"\"");
    other.applyDefaults();
    CardStore::insert(db, other);
}

inline QStringList cardTables() {
    // The five tables that dump compares, each with a Card_Name column for ordering.
    return {QStringLiteral("Card_Info"), QStringLiteral("Card_Info_Mission"),
            QStringLiteral("Card_Info_Personnel"), QStringLiteral("Card_Info_Ship"),
            QStringLiteral("Card_Picture")};
}

// Every row of a table as "type:value" texts, so that 3 and 3.0 or NULL and "" differ.
inline QStringList dump(Database& db, const QString& table) {
    QStringList lines;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT * FROM %1 ORDER BY Card_Name").arg(table))) {
        QStringList cells;
        for (const QVariant& value : row)
            cells << QString::fromLatin1(value.isNull() ? "null" : value.typeName()) +
                         QLatin1Char(':') + value.toString();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, which a test then compares like any
    // other content.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Text as a UTF-16 file holds it, byte order mark first.
inline QByteArray utf16(const QString& text, bool bigEndian) {
    // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        // Each UTF-16 code unit is split into two bytes, so é (U+00E9) becomes 00 E9 big-endian
        // and E9 00 little-endian. A character beyond U+FFFF arrives as two surrogate QChars and
        // gives four bytes.
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY returns from this void function on failure and marks the calling test as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace ExchangeFixture
