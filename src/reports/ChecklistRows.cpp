#include "reports/ChecklistRows.h"

#include "data/Database.h"
#include "reports/LegacyNumber.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cmath>

namespace {
bool isNone(const QString& setName) {
    return setName.trimmed().isEmpty() ||
           setName.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}
} // namespace

void ChecklistRows::create(Database& db) {
    db.exec(QStringLiteral("CREATE TEMP TABLE ReportTemp (Line INTEGER, Card_Name TEXT COLLATE "
                           "NOCASE, Have INTEGER, Owned INTEGER)"));
}

void ChecklistRows::fill(Database& db, const QString& setName) {
    // An unused slot says "N/A": that is no set whose cards could be listed.
    if (isNone(setName))
        return;
    if (fillCards(db, setName) == 0)
        fillBlankLines(db, setName);
}

int ChecklistRows::fillCards(Database& db, const QString& setName) {
    // The slots are NOCASE columns: "= ?1" compares as the rest of the program does, and each
    // slot's count is read only where the slot names the set.
    auto cards = db.statement(
        QStringLiteral("SELECT Card_Name, CASE WHEN Owned_CardSet_1 = ?1 THEN Owned_1 END, CASE "
                       "WHEN Owned_CardSet_2 = ?1 THEN Owned_2 END, CASE WHEN Owned_CardSet_3 = "
                       "?1 THEN Owned_3 END FROM Card_Info WHERE Owned_CardSet_1 = ?1 OR "
                       "Owned_CardSet_2 = ?1 OR Owned_CardSet_3 = ?1 ORDER BY Card_Name COLLATE "
                       "NOCASE"),
        {setName});
    auto insert = db.statement(QStringLiteral("INSERT INTO ReportTemp VALUES (?, ?, ?, ?)"));
    int line = 0;
    while (Database::step(*cards)) {
        double copies = 0;
        for (int slot = 1; slot <= 3; ++slot)
            copies += LegacyNumber::leadingNumber(Database::value(cards->getColumn(slot)));
        const qint64 owned = LegacyNumber::roundHalfEven(copies);
        insert->reset();
        Database::bind(*insert, 1, ++line);
        Database::bind(*insert, 2, Database::value(cards->getColumn(0)));
        Database::bind(*insert, 3, owned > 0 ? 1 : 0);
        Database::bind(*insert, 4, owned);
        Database::run(*insert);
    }
    return line;
}

void ChecklistRows::fillBlankLines(Database& db, const QString& setName) {
    const double stated = LegacyNumber::leadingNumber(db.scalar(
        QStringLiteral("SELECT Number_Of_Cards FROM Card_Set WHERE Card_Set_Name = ?"), {setName}));
    if (!(stated >= 1))
        return;
    const int lines = int(std::min<double>(std::floor(stated), mostBlankLines));
    db.exec(QStringLiteral("INSERT INTO ReportTemp WITH RECURSIVE Blank(Line) AS (SELECT 1 UNION "
                           "ALL SELECT Line + 1 FROM Blank WHERE Line < ?1) SELECT Line, NULL, 0, "
                           "NULL FROM Blank"),
            {lines});
}

std::optional<QString> ChecklistRows::storedSetName(Database& db, const QString& setName) {
    const QVariant stored = db.scalar(
        QStringLiteral("SELECT Card_Set_Name FROM Card_Set WHERE Card_Set_Name = ?"), {setName});
    if (!stored.isValid() || stored.isNull())
        return std::nullopt;
    return stored.toString();
}
