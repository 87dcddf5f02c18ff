#include "reports/ReportTemp.h"

#include "data/AppError.h"
#include "data/CardFigures.h"
#include "data/CardWorth.h"
#include "data/Database.h"
#include "reports/LegacyNumber.h"
#include "reports/SkillMatchQuery.h"

#include <SQLiteCpp/Statement.h>

namespace {
const QString inventoryColumns = QStringLiteral(
    "Card_Name, Card_Type, Rarity, Related_Affiliation, Owned_CardSet_1, Owned_BorderType_1, "
    "Owned_1, Owned_CardSet_2, Owned_BorderType_2, Owned_2, Owned_CardSet_3, "
    "Owned_BorderType_3, Owned_3");
const QString reportOrder =
    QStringLiteral(" ORDER BY Card_Type ASC, Related_Affiliation ASC, Card_Name ASC");
const QString inSet =
    QStringLiteral(" WHERE Owned_CardSet_3 = ?1 OR Owned_CardSet_2 = ?1 OR Owned_CardSet_1 = ?1");

bool isNone(const QString& value) {
    return value.isEmpty() || value.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}

qint64 totalCopies(const SQLite::Statement& row, const char* first) {
    CardWorth card;
    for (int slot = 0; slot < 3; ++slot)
        card.addSlot(row.getColumn((std::string(first) + char('1' + slot)).c_str()).getDouble(), 0);
    return card.copies();
}

// Appends rows through one prepared statement.
class Appender {
public:
    Appender(Database& db, int columns) {
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        m_insert = db.statement(QStringLiteral("INSERT INTO ReportTemp VALUES (%1)")
                                    .arg(marks.join(QStringLiteral(", "))));
    }
    // Every value of the row is bound anew, so nothing is left from the last row.
    void append(const QVariantList& values) {
        m_insert->reset();
        for (int i = 0; i < values.size(); ++i)
            Database::bind(*m_insert, i + 1, values.at(i));
        Database::run(*m_insert);
    }

private:
    std::unique_ptr<SQLite::Statement> m_insert;
};

template <typename Fn> void eachRow(SQLite::Statement& query, Fn&& fn) {
    while (Database::step(query))
        fn(query);
}
} // namespace

void ReportTemp::drop(Database& db) {
    // Only the connection's own table: a left-over one in the collection is start-up's to remove.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.ReportTemp"));
}

bool ReportTemp::exists(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = "
                                    "'table' AND name = ? COLLATE NOCASE"),
                     {tableName()})
               .toInt() > 0;
}

// The rows go in in report order and the reports read them by rowid: no key is kept up while
// the table fills and nothing is sorted while it is read. Card_Info keeps the names unique.
void ReportTemp::createInventoryRows(Database& db) {
    QString sql = QStringLiteral("CREATE TEMP TABLE ReportTemp (Card_Name TEXT COLLATE NOCASE");
    for (const QString& column : inventoryColumns.split(QStringLiteral(", ")).mid(1))
        sql += QStringLiteral(", ") + column + QStringLiteral(" TEXT COLLATE NOCASE");
    db.exec(sql + QLatin1Char(')'));
}

void ReportTemp::createPriceRows(Database& db) {
    db.exec(QStringLiteral("CREATE TEMP TABLE ReportTemp (Card_Name TEXT COLLATE NOCASE, Card_Type "
                           "TEXT COLLATE NOCASE, Rarity TEXT COLLATE NOCASE, Owned TEXT, CValue "
                           "DOUBLE, Related_Affiliation TEXT COLLATE NOCASE)"));
}

void ReportTemp::createSkillRows(Database& db) {
    db.exec(QStringLiteral("CREATE TEMP TABLE ReportTemp (Card_Name TEXT COLLATE NOCASE, "
                           "Affiliation TEXT COLLATE NOCASE, Rarity TEXT COLLATE NOCASE, Owned "
                           "TEXT)"));
}

void ReportTemp::fillSingleSet(Database& db, const QString& setName) {
    db.exec(QStringLiteral("INSERT INTO ReportTemp SELECT ") + inventoryColumns +
                QStringLiteral(" FROM Card_Info") + inSet + reportOrder,
            {setName});
}

void ReportTemp::fillCardsNeeded(Database& db, int needed) {
    // Only a slot with a set is a printing the user collects: an unused slot ("N/A", 0) would
    // make every card look needed. A card with no used slot at all is owned 0 times. The counts
    // are numbers, so 10 copies are more than 3 (compared as text they would not be).
    QString where;
    QString noneUsed;
    for (int slot = 3; slot >= 1; --slot) {
        const QString set = QStringLiteral("Owned_CardSet_%1").arg(slot);
        const QString used =
            QStringLiteral("(UPPER(TRIM(COALESCE(%1, ''))) NOT IN ('', ?2))").arg(set);
        where += QStringLiteral("(%1 AND CAST(Owned_%2 AS REAL) <= ?1) OR ").arg(used).arg(slot);
        noneUsed += (noneUsed.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                    QStringLiteral("NOT ") + used;
    }
    where += QStringLiteral("(0 <= ?1 AND ") + noneUsed + QLatin1Char(')');
    db.exec(QStringLiteral("INSERT INTO ReportTemp SELECT ") + inventoryColumns +
                QStringLiteral(" FROM Card_Info WHERE ") + where + reportOrder,
            {needed, QStringLiteral("N/A")});
}

void ReportTemp::fillPrice(Database& db, bool bySet, const QString& setName) {
    // Owned is the card's copies as text, a number that is not negative after one blank; CValue
    // its worth, both by the collection's one rule, so the report adds whole cents.
    db.exec(QStringLiteral("INSERT INTO ReportTemp SELECT Card_Name, Card_Type, Rarity, CASE WHEN "
                           "Copies < 0 THEN Copies ELSE ' ' || Copies END, Cents / 100.0, "
                           "Related_Affiliation FROM (SELECT Card_Name, Card_Type, Rarity, "
                           "Related_Affiliation, %1 AS Copies, %2 AS Cents FROM Card_Info%3)%4")
                .arg(CardFigures::copiesSql(), CardFigures::centsSql(), bySet ? inSet : QString(),
                     reportOrder),
            bySet ? QVariantList{setName} : QVariantList{});
}

void ReportTemp::fillSkills(Database& db, const QStringList& skills) {
    const SkillMatchQuery match = SkillMatchQuery::build(skills);
    auto query = db.statement(match.sql, match.params);
    Appender appender(db, 4);
    eachRow(*query, [&](const SQLite::Statement& row) {
        appender.append(
            {Database::value(row.getColumn(0)),
             joinAffiliations(Database::text(row.getColumn(1)), Database::text(row.getColumn(2)),
                              Database::text(row.getColumn(3))),
             Database::value(row.getColumn(4)),
             LegacyNumber::countText(totalCopies(row, "Owned_"))});
    });
}

QString ReportTemp::joinAffiliations(const QString& first, const QString& second,
                                     const QString& third) {
    QString joined;
    if (!isNone(first))
        joined += first + QLatin1Char(' ');
    if (!isNone(second))
        joined += second + QLatin1Char(' ');
    if (!isNone(third))
        joined += third;
    return joined;
}
