/*
 * Reads and writes the Value_History rows through the Database wrapper. record gathers the
 * collection's totals from Card_Info through collectionNow and each set's figures from
 * SetsOverview::load. Inside one m_db.transaction it then deletes that day's rows and inserts one
 * row with an empty set name plus one row per set. series, sets and hasSnapshot only read. Days
 * are stored as the ISO text from dayText, and values as currency units that are turned back into
 * cents when read.
 */
#include "history/ValueHistory.h"

#include "data/CardFigures.h"
#include "data/CardWorth.h"
#include "data/Database.h"
#include "sets/SetsOverview.h"

#include <QVariant>

namespace {
// Both inserts in record bind their values in this column order.
const QString insertPoint = QStringLiteral(
    "INSERT INTO Value_History (Snapshot_Date, Set_Name, Cards, Copies, Total_Value) VALUES "
    "(?, ?, ?, ?, ?)");
} // namespace

ValuePoint ValueHistory::collectionNow() {
    // Each card's copies and worth by the collection's one rule, added as whole numbers.
    const QVariantList row =
        m_db.rows(QStringLiteral("SELECT count(*), IFNULL(SUM(%1), 0), IFNULL(SUM(%2), 0) FROM "
                                 "Card_Info")
                      .arg(CardFigures::copiesSql(), CardFigures::centsSql()))
            .first();
    // The date is left empty; record stores its own day text instead.
    return {{}, row.at(0).toLongLong(), row.at(1).toLongLong(), row.at(2).toLongLong()};
}

void ValueHistory::record(const QDate& day) {
    const QString date = dayText(day);
    // The figures are read inside the transaction, so they are taken in the same transaction that
    // deletes and rewrites the day's rows.
    m_db.transaction([&] {
        const ValuePoint all = collectionNow();
        const QList<SetProgress> sets = SetsOverview::load(m_db);
        m_db.exec(QStringLiteral("DELETE FROM Value_History WHERE Snapshot_Date = ?"), {date});
        m_db.exec(insertPoint,
                  {date, QString(), all.cards, all.copies, double(all.valueCents) / 100});
        for (const SetProgress& set : sets)
            m_db.exec(insertPoint,
                      {date, set.name, set.cardsOwned, set.copies, double(set.valueCents) / 100});
    });
}

QList<ValuePoint> ValueHistory::series(const QString& setName) {
    QList<ValuePoint> points;
    auto query = m_db.statement(QStringLiteral("SELECT Snapshot_Date, Cards, Copies, Total_Value "
                                               "FROM Value_History WHERE Set_Name = ? ORDER BY "
                                               "Snapshot_Date"),
                                {setName});
    while (Database::step(*query)) {
        ValuePoint point;
        point.date = QDate::fromString(Database::text(query->getColumn(0)), Qt::ISODate);
        if (!point.date.isValid())
            continue; // a row another program wrote with a date of its own
        point.cards = query->getColumn(1).getInt64();
        point.copies = query->getColumn(2).getInt64();
        point.valueCents = CardWorth::roundedCents(query->getColumn(3).getDouble());
        points << point;
    }
    return points;
}

QStringList ValueHistory::sets() {
    return m_db.texts(QStringLiteral("SELECT DISTINCT Set_Name FROM Value_History WHERE Set_Name "
                                     "<> '' ORDER BY Set_Name"));
}

bool ValueHistory::hasSnapshot(const QDate& day) {
    return m_db
        .scalar(QStringLiteral("SELECT 1 FROM Value_History WHERE Snapshot_Date = ? LIMIT 1"),
                {dayText(day)})
        .isValid();
}
