/*
 * Loads one set's cards for a quick entry window and writes their amounts back. start builds the
 * SELECT with query and reads each row through readCard into memory. The window then moves the
 * index with forward and back, asks showsSlot which boxes to show, and calls storeCurrent.
 * storeCurrent refuses the first shown slot that does not parse before anything is written. Every
 * store in one run passes the same journal change id on: 0 at first, then the id that
 * ChangeCapture::finish returned.
 */
#include "quickentry/QuickEntryRun.h"

#include "data/Database.h"
#include "data/LookupValues.h"
#include "journal/ChangeCapture.h"
#include "quickentry/QuickAmount.h"

#include <SQLiteCpp/Statement.h>

namespace {
// Within a type, cards come ordered by affiliation and then by name, so equal types and
// affiliations still appear in name order.
QString orderClause(QuickEntryRun::Order order) {
    return order == QuickEntryRun::Order::ByName
               ? QStringLiteral("ORDER BY Card_Name ASC")
               : QStringLiteral("ORDER BY Card_Type ASC, Related_Affiliation ASC, Card_Name ASC");
}

// The column indices follow query's select list: 0 to 3 are the card's fields, then each slot's
// set, border and amount start at 4 + slot * 3 (slot 2's amount is column 12). Reordering that
// list means changing these indices.
QuickEntryCard readCard(SQLite::Statement& query) {
    QuickEntryCard card;
    card.name = Database::text(query.getColumn(0));
    card.type = Database::text(query.getColumn(1));
    card.rarity = Database::text(query.getColumn(2));
    card.affiliation = Database::text(query.getColumn(3));
    for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot) {
        const int column = 4 + slot * 3;
        card.sets[size_t(slot)] = Database::text(query.getColumn(column));
        card.borders[size_t(slot)] = Database::text(query.getColumn(column + 1));
        card.amounts[size_t(slot)] = Database::value(query.getColumn(column + 2));
    }
    return card;
}
} // namespace

QuickEntryRun::QuickEntryRun(const QuickEntryMode& mode, QString set,
                             std::vector<QuickEntryCard> cards)
    : m_mode(&mode), m_set(std::move(set)), m_cards(std::move(cards)) {}

// mode.columns must hold one name per slot, three in all. The set is bound once as ?1 and compared
// against each slot column.
QString QuickEntryRun::query(const QuickEntryMode& mode, Order order) {
    QStringList columns{QStringLiteral("Card_Name"), QStringLiteral("Card_Type"),
                        QStringLiteral("Rarity"), QStringLiteral("Related_Affiliation")};
    for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot) {
        const QString n = QString::number(slot + 1);
        columns << QStringLiteral("Owned_CardSet_") + n << QStringLiteral("Owned_BorderType_") + n
                << mode.columns.at(slot);
    }
    // Each slot column has its own index; the engine unites the three lookups.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM Card_Info WHERE Owned_CardSet_1 = ?1 OR Owned_CardSet_2 = ?1 OR "
                          "Owned_CardSet_3 = ?1 ") +
           orderClause(order);
}

QuickEntryRun QuickEntryRun::start(Database& db, const QuickEntryMode& mode, const QString& set,
                                   Order order) {
    std::vector<QuickEntryCard> cards;
    auto query = db.statement(QuickEntryRun::query(mode, order), {set});
    while (Database::step(*query))
        cards.push_back(readCard(*query));
    return QuickEntryRun(mode, set, std::move(cards));
}

QStringList QuickEntryRun::setNames(Database& db) {
    return LookupValues::setNames(db);
}

bool QuickEntryRun::showsSlot(int slot) const {
    // The comparison ignores case, so a slot holding "core" shows for the set "Core"; a card may
    // show more than one slot.
    return !isEmpty() && current().sets.at(size_t(slot)).compare(m_set, Qt::CaseInsensitive) == 0;
}

int QuickEntryRun::firstShownSlot() const {
    for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot) {
        if (showsSlot(slot))
            return slot;
    }
    return -1;
}

// At the last card or in an empty run, the index stays and false is returned.
bool QuickEntryRun::forward() {
    if (isEmpty() || isLast())
        return false;
    ++m_index;
    return true;
}

bool QuickEntryRun::back() {
    if (m_index == 0)
        return false;
    --m_index;
    return true;
}

int QuickEntryRun::refusedSlot(const Texts& texts) const {
    for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot) {
        if (showsSlot(slot) && !QuickAmount::parse(*m_mode, texts.at(size_t(slot))))
            return slot;
    }
    return -1;
}

// The current amounts are copied first, so slots that are not shown are written back as they were
// read. All three columns are written in one UPDATE.
int QuickEntryRun::storeCurrent(Database& db, const Texts& texts) {
    if (isEmpty())
        return -1;
    const int refused = refusedSlot(texts);
    if (refused >= 0)
        return refused;
    QuickEntryCard& card = m_cards.at(size_t(m_index));
    std::array<QVariant, QuickEntryCard::slotCount> amounts = card.amounts;
    for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot) {
        if (showsSlot(slot))
            amounts[size_t(slot)] = *QuickAmount::parse(*m_mode, texts.at(size_t(slot)));
    }
    const QStringList& columns = m_mode->columns;
    // The window's run is one change to undo, however many cards it stores.
    db.transaction([&] {
        // The change id from the previous store is passed in; the id finish returns is kept for
        // the next store.
        ChangeCapture capture(db, m_changeId);
        // The column names come from the mode and are formatted into the SQL; the amounts and the
        // card name are bound. The row is matched by Card_Name.
        db.exec(QStringLiteral("UPDATE Card_Info SET %1 = ?, %2 = ?, %3 = ? WHERE Card_Name = ?")
                    .arg(columns.at(0), columns.at(1), columns.at(2)),
                {amounts[0], amounts[1], amounts[2], card.name});
        m_changeId =
            capture.finish((m_mode->isPrice() ? tr("quick prices of set \u201c%1\u201d")
                                              : tr("quick inventory of set \u201c%1\u201d"))
                               .arg(m_set));
    });
    // Reached only when the transaction returned, so a store that throws leaves the run's amounts
    // as they were.
    card.amounts = amounts;
    return -1;
}
