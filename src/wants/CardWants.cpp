/*
 * Reads and writes the cards' want counts in Card_Wants and the default keep count in
 * Prog_Options, passing each count written through WantCounts::bounded. set() wraps setWithin() in
 * a journalled transaction named by label(). setWithin() deletes the rows of cards that want
 * nothing and have no keep count of their own; otherwise it upserts them from Card_Info, so only
 * existing cards gain rows. change() reads each card with of(), applies the CardWantChange, and
 * writes only the cards whose bounded counts differ, counting them for the journal's label.
 */
#include "wants/CardWants.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/WantCounts.h"
#include "journal/ChangeCapture.h"

#include <QVariant>

namespace {
const QString defaultKeepOption = QStringLiteral("DefaultKeep");

int bounded(int count) {
    return WantCounts::bounded(count);
}
} // namespace

CardWant CardWants::of(const QString& card) {
    const QList<QVariantList> rows = m_db.rows(
        QStringLiteral("SELECT Wanted, Keep FROM Card_Wants WHERE Card_Name = ?"), {card});
    CardWant want;
    if (rows.isEmpty())
        return want;
    // Read as every figure reads them, so a bad stored count is its nearest bound here too.
    want.wanted = WantCounts::bounded(rows.first().at(0).toDouble());
    // A NULL Keep leaves keep empty, meaning the card follows the collection's default.
    if (!rows.first().at(1).isNull())
        want.keep = WantCounts::bounded(rows.first().at(1).toDouble());
    return want;
}

void CardWants::set(const QStringList& cards, const CardWant& want) {
    ChangeCapture::inTransaction(m_db, label(cards), [&] { setWithin(cards, want); });
}

void CardWants::setWithin(const QStringList& cards, const CardWant& want) {
    // A negative wanted count also counts as wanting nothing here. Each statement is prepared once
    // and reset before each card.
    if (want.wanted <= 0 && !want.keep) {
        auto remove = m_db.statement(QStringLiteral("DELETE FROM Card_Wants WHERE Card_Name = ?"));
        for (const QString& card : cards) {
            remove->reset();
            Database::bind(*remove, 1, card);
            Database::run(*remove);
        }
        return;
    }
    // The row takes the card's own spelling of its name; a name of no card adds nothing.
    auto upsert = m_db.statement(QStringLiteral(
        "INSERT INTO Card_Wants (Card_Name, Wanted, Keep) SELECT Card_Name, ?, ? FROM Card_Info "
        "WHERE Card_Name = ? ON CONFLICT (Card_Name) DO UPDATE SET Wanted = excluded.Wanted, "
        "Keep = excluded.Keep"));
    // The keep value is the same for every card, so it is bounded once; an empty QVariant stores
    // NULL, the default.
    const QVariant keep = want.keep ? QVariant(bounded(*want.keep)) : QVariant();
    for (const QString& card : cards) {
        upsert->reset();
        Database::bind(*upsert, 1, bounded(want.wanted));
        Database::bind(*upsert, 2, keep);
        Database::bind(*upsert, 3, card);
        Database::run(*upsert);
    }
}

int CardWants::change(const QStringList& cards, const CardWantChange& change) {
    int changed = 0;
    if (change.isEmpty())
        return changed;
    // The whole batch is one transaction and one journal entry. If 5 cards are named and only 2
    // differ, the label reads "wants of 2 cards".
    m_db.transaction([&] {
        ChangeCapture capture(m_db);
        for (const QString& card : cards) {
            // of() reads within the same transaction, so it sees what earlier cards in the loop
            // wrote.
            const CardWant before = of(card);
            const CardWant after = change.appliedTo(before);
            // Bounded as stored, so a count beyond the bounds is no change when already there.
            CardWant stored = after;
            stored.wanted = bounded(after.wanted);
            if (stored.keep)
                stored.keep = bounded(*stored.keep);
            if (stored == before)
                continue;
            // Written through setWithin() one card at a time, so a card left wanting nothing and
            // keeping the default loses its row here too.
            setWithin({card}, stored);
            ++changed;
        }
        capture.finish(tr("wants of %L1 cards").arg(changed));
    });
    return changed;
}

QString CardWants::label(const QStringList& cards) {
    // A single card is named in quotes; more are counted with %L1, which formats the number for
    // the locale, e.g. "wants of 1,200 cards".
    return cards.size() == 1 ? tr("wants of \u201c%1\u201d").arg(cards.first())
                             : tr("wants of %L1 cards").arg(cards.size());
}

int CardWants::defaultKeep() {
    const QVariant stored = m_db.scalar(
        QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = ?"), {defaultKeepOption});
    // The option is stored as text, and WantCounts::defaultKeep() interprets it.
    return WantCounts::defaultKeep(stored.toString());
}

void CardWants::setDefaultKeep(int keep) {
    m_db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES (?, ?) ON "
                             "CONFLICT (Option) DO UPDATE SET Setting = excluded.Setting"),
              {defaultKeepOption, QString::number(bounded(keep))});
}
