/*
 * Reads and changes one lookup list held in m_list, putting its table and value column into the
 * SQL it builds. Each change is checked first (empty text, duplicates or a protected card type, as
 * applies to it), then runs inside ChangeCapture::inTransaction under a sentence naming the list
 * and the entry. Rename and remove also hand the list's targets to LookupCascade inside that same
 * transaction. The check methods give the same Outcome without writing anything, so a window can
 * ask before its confirmation.
 */
#include "lookups/LookupListStore.h"

#include "data/Database.h"
#include "journal/ChangeCapture.h"
#include "lookups/DetailCardTypes.h"
#include "lookups/LookupCascade.h"

#include <algorithm>

LookupListStore::LookupListStore(Database& db, LookupList list)
    : m_db(db), m_list(std::move(list)) {}

LookupList LookupListStore::forEditor(const QString& column, const QString& table,
                                      const QString& caption) {
    LookupList list;
    // An unknown caption keeps a default-constructed list, which has no cascade targets. Either
    // way, the caption, table and column passed in replace the catalogue's.
    if (const LookupList* known = LookupCatalogue::byCaption(caption))
        list = *known;
    list.caption = caption;
    list.table = table;
    list.column = column;
    return list;
}

QStringList LookupListStore::entries() const {
    QStringList values;
    const auto rows = m_db.rows(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 ASC").arg(m_list.column, m_list.table));
    values.reserve(rows.size());
    for (const QVariantList& row : rows)
        values << row.first().toString();
    return values;
}

bool LookupListStore::exists(const QString& text) const {
    // The value column compares without regard to case, so "alpha" finds "Alpha".
    return m_db
        .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(m_list.table, m_list.column),
                {text})
        .isValid();
}

// The column compares without regard to case, so renaming "alpha" to "Alpha" finds only the row
// "alpha", which the <> ?2 condition then excludes; only another entry counts as a duplicate.
bool LookupListStore::existsOtherThan(const QString& text, const QString& self) const {
    return m_db
        .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 AND %2 <> ?2 LIMIT 1")
                    .arg(m_list.table, m_list.column),
                {text, self})
        .isValid();
}

LookupListStore::Outcome LookupListStore::add(const QString& text) {
    if (text.isEmpty())
        return Outcome::Empty;
    // Both refusals come before the transaction, so a refused add records nothing.
    if (exists(text))
        return Outcome::Duplicate;
    ChangeCapture::inTransaction(m_db, entryLabel(tr("new %1 entry \u201c%2\u201d"), text), [&] {
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(m_list.table, m_list.column),
                  {text});
    });
    return Outcome::Stored;
}

QString LookupListStore::entryLabel(const QString& sentence, const QString& entry) const {
    // "delete of Rarity entry “Common”": the sentence has the list's caption and the entry.
    return sentence.arg(m_list.shownCaption(), entry);
}

bool LookupListStore::holdsCardTypes() const {
    const LookupList* types = LookupCatalogue::byCaption(QStringLiteral("Card Types"));
    // Matches on the table, without regard to case, so the card types are protected even when
    // opened under another caption.
    return types && m_list.table.compare(types->table, Qt::CaseInsensitive) == 0;
}

bool LookupListStore::reachesCardList() const {
    return std::any_of(m_list.targets.begin(), m_list.targets.end(), [](const auto& target) {
        return target.first.compare(QLatin1String("Card_Info"), Qt::CaseInsensitive) == 0;
    });
}

QString LookupListStore::renameRefusal(const QString& oldText, const QString& newText) const {
    return holdsCardTypes() ? DetailCardTypes::renameRefusal(oldText, newText) : QString();
}

QString LookupListStore::deleteRefusal(const QString& entry) const {
    return holdsCardTypes() ? DetailCardTypes::deleteRefusal(entry) : QString();
}

LookupListStore::Outcome LookupListStore::checkRename(const QString& oldText,
                                                      const QString& newText) const {
    if (newText.isEmpty())
        return Outcome::Empty;
    // Protected is tested before Duplicate, so a protected type reports its reason even when the
    // new text also exists.
    if (!renameRefusal(oldText, newText).isEmpty())
        return Outcome::Protected;
    return existsOtherThan(newText, oldText) ? Outcome::Duplicate : Outcome::Stored;
}

LookupListStore::Outcome LookupListStore::checkRemove(const QString& entry) const {
    return deleteRefusal(entry).isEmpty() ? Outcome::Stored : Outcome::Protected;
}

LookupListStore::Outcome LookupListStore::rename(const QString& oldText, const QString& newText) {
    // Rename repeats its own checks, so a caller that skipped checkRename still cannot store a
    // refused change.
    if (const Outcome check = checkRename(oldText, newText); check != Outcome::Stored)
        return check;
    // entryLabel fills %1 and %2, and the third placeholder takes newText, giving e.g. "rename of
    // Rarity entry “Common” to “Uncommon”".
    const QString label =
        entryLabel(tr("rename of %1 entry \u201c%2\u201d to \u201c%3\u201d"), oldText).arg(newText);
    ChangeCapture::inTransaction(m_db, label, [&] {
        m_db.exec(
            QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 = ?2").arg(m_list.table, m_list.column),
            {newText, oldText});
        // Card columns holding the old text in any letter case take newText exactly as it was
        // typed.
        LookupCascade::carry(m_db, m_list.targets, oldText, newText);
    });
    return Outcome::Stored;
}

LookupListStore::Outcome LookupListStore::remove(const QString& entry) {
    if (const Outcome check = checkRemove(entry); check != Outcome::Stored)
        return check;
    ChangeCapture::inTransaction(
        m_db, entryLabel(tr("delete of %1 entry \u201c%2\u201d"), entry), [&] {
            m_db.exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_list.table, m_list.column),
                {entry});
            LookupCascade::carry(m_db, m_list.targets, entry, none());
        });
    return Outcome::Stored;
}
