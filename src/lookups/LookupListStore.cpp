#include "lookups/LookupListStore.h"

#include "data/Database.h"
#include "lookups/LookupCascade.h"

LookupListStore::LookupListStore(Database& db, LookupList list)
    : m_db(db), m_list(std::move(list)) {}

LookupList LookupListStore::forEditor(const QString& column, const QString& table,
                                      const QString& caption) {
    LookupList list;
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
    if (exists(text))
        return Outcome::Duplicate;
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(m_list.table, m_list.column),
              {text});
    return Outcome::Stored;
}

LookupListStore::Outcome LookupListStore::checkRename(const QString& oldText,
                                                      const QString& newText) const {
    if (newText.isEmpty())
        return Outcome::Empty;
    return existsOtherThan(newText, oldText) ? Outcome::Duplicate : Outcome::Stored;
}

LookupListStore::Outcome LookupListStore::rename(const QString& oldText, const QString& newText) {
    if (const Outcome check = checkRename(oldText, newText); check != Outcome::Stored)
        return check;
    m_db.transaction([&] {
        m_db.exec(
            QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 = ?2").arg(m_list.table, m_list.column),
            {newText, oldText});
        LookupCascade::carry(m_db, m_list.targets, oldText, newText);
    });
    return Outcome::Stored;
}

void LookupListStore::remove(const QString& entry) {
    m_db.transaction([&] {
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_list.table, m_list.column),
                  {entry});
        LookupCascade::carry(m_db, m_list.targets, entry, none());
    });
}
