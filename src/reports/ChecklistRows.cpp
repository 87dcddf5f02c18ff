#include "reports/ChecklistRows.h"

#include "data/CardFigures.h"
#include "data/Database.h"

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
    fillBlankLines(db, setName, fillCards(db, setName));
}

int ChecklistRows::fillCards(Database& db, const QString& setName) {
    // The slots are NOCASE columns, compared as the rest of the program compares them; a card's
    // copies of the set are those of the slots naming it, by the one rule (CardWorth).
    auto cards = db.statement(QStringLiteral("SELECT Card_Name, %1 FROM Card_Info WHERE %2 ORDER "
                                             "BY Card_Name COLLATE NOCASE")
                                  .arg(CardFigures::setCopiesSql(QStringLiteral("?1")),
                                       CardFigures::namesSetSql(QStringLiteral("?1"))),
                              {setName});
    auto insert = db.statement(QStringLiteral("INSERT INTO ReportTemp VALUES (?, ?, ?, ?)"));
    int line = 0;
    while (Database::step(*cards)) {
        const qint64 owned = cards->getColumn(1).getInt64();
        insert->reset();
        Database::bind(*insert, 1, ++line);
        Database::bind(*insert, 2, Database::value(cards->getColumn(0)));
        Database::bind(*insert, 3, owned > 0 ? 1 : 0);
        Database::bind(*insert, 4, owned);
        Database::run(*insert);
    }
    return line;
}

void ChecklistRows::fillBlankLines(Database& db, const QString& setName, int cardLines) {
    const double stated = db.scalar(QStringLiteral("SELECT CAST(Number_Of_Cards AS REAL) FROM "
                                                   "Card_Set WHERE Card_Set_Name = ?"),
                                    {setName})
                              .toDouble();
    if (!(stated >= 1))
        return;
    const int lines = int(std::min<double>(std::floor(stated), mostBlankLines));
    if (lines <= cardLines)
        return;
    // The cards not entered yet: numbered on after the entered ones, to be written in by hand.
    db.exec(QStringLiteral("INSERT INTO ReportTemp WITH RECURSIVE Blank(Line) AS (SELECT ?1 UNION "
                           "ALL SELECT Line + 1 FROM Blank WHERE Line < ?2) SELECT Line, NULL, 0, "
                           "NULL FROM Blank"),
            {cardLines + 1, lines});
}

std::optional<QString> ChecklistRows::storedSetName(Database& db, const QString& setName) {
    const QVariant stored = db.scalar(
        QStringLiteral("SELECT Card_Set_Name FROM Card_Set WHERE Card_Set_Name = ?"), {setName});
    if (!stored.isValid() || stored.isNull())
        return std::nullopt;
    return stored.toString();
}
