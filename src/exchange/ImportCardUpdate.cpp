#include "exchange/ImportCardUpdate.h"

#include "exchange/CardField.h"
#include "exchange/ImportRowChecker.h"

namespace {
constexpr int textShown = 30;

// A number stored as 2.0 and given as "2" is the same value.
bool sameValue(const CardColumn* column, const QString& before, const QString& after) {
    if (before == after)
        return true;
    if (!column || column->type == CardColumn::Type::Text)
        return false;
    bool beforeIsNumber = false;
    bool afterIsNumber = false;
    const double a = before.toDouble(&beforeIsNumber);
    const double b = after.toDouble(&afterIsNumber);
    return beforeIsNumber && afterIsNumber && a == b;
}

// A value as a change names it: a number bare, a text quoted, on one line and cut short.
QString shown(const CardColumn* column, const QString& text) {
    if (column && column->type != CardColumn::Type::Text && !text.isEmpty())
        return text;
    QString line = text.simplified();
    if (line.size() > textShown)
        line = line.left(textShown - 1) + QStringLiteral("…");
    return QLatin1Char('\'') + line + QLatin1Char('\'');
}
} // namespace

ImportCardUpdate::ImportCardUpdate(const CheckedRow& row, const Stored& stored)
    : m_card(stored.card), m_kind(row.kind), m_typeBefore(stored.card.type),
      m_typeChanges(stored.card.type.compare(row.type, Qt::CaseInsensitive) != 0) {
    // Card_Type is one of the general columns: given, it changes there like any other.
    m_general = changedColumns(row, QStringLiteral("Card_Info"), CardColumns::general());
    planPicture(row, stored);
    planDetail(row, stored);
    planRelatedAffiliation(row, stored);
}

void ImportCardUpdate::noteChange(const QString& key, const CardColumn* column,
                                  const QString& before, const QString& after) {
    m_changes << QStringLiteral("%1 %2 → %3").arg(key, shown(column, before), shown(column, after));
}

// Takes the row's values that differ from the card's into the card.
QList<CardColumn> ImportCardUpdate::changedColumns(const CheckedRow& row, const QString& table,
                                                   const QList<CardColumn>& columns) {
    QList<CardColumn> changed;
    for (const CardColumn& column : columns) {
        if (column.name == QLatin1String("Card_Name"))
            continue; // the stored spelling of the name stays
        const CardField* field = CardFields::byColumn(table, column.name);
        const QString* value = field ? row.value(field) : nullptr;
        if (!value || sameValue(&column, column.field(m_card), *value))
            continue;
        noteChange(field->key, &column, column.field(m_card), *value);
        column.field(m_card) = *value;
        changed << column;
    }
    return changed;
}

void ImportCardUpdate::planPicture(const CheckedRow& row, const Stored& stored) {
    const QString* value = row.value(CardFields::picture());
    if (!value || *value == stored.card.picturePath)
        return;
    noteChange(CardFields::picture()->key, nullptr, stored.card.picturePath, *value);
    m_card.picturePath = *value;
    m_picture = *value;
}

void ImportCardUpdate::planDetail(const CheckedRow& row, const Stored& stored) {
    if (m_kind == CardRecord::Kind::Other)
        return; // a new type without details: the writer removes the old rows
    const QList<CardColumn> changed =
        changedColumns(row, CardColumns::detailTable(m_kind), CardColumns::detail(m_kind));
    // A card that lacks the row of its type gets one only when the file gives it values.
    if (m_typeChanges || (stored.detailMissing && !changed.isEmpty()))
        m_writesDetailRow = true;
    else
        m_detail = changed;
}

void ImportCardUpdate::planRelatedAffiliation(const CheckedRow& row, const Stored& stored) {
    std::optional<QString> related;
    if (const QString* value = row.value(CardFields::relatedAffiliation()))
        related = *value;
    else if (CardRecord::derivesAffiliation(m_kind) &&
             (m_typeChanges ||
              m_card.firstAffiliation(m_kind) != stored.card.firstAffiliation(m_kind)))
        related = m_card.firstAffiliation(m_kind); // as the editor derives it
    // Missions and other cards keep theirs, as in the editor.
    if (!related || *related == stored.relatedAffiliation)
        return;
    noteChange(CardFields::relatedAffiliation()->key, nullptr, stored.relatedAffiliation, *related);
    m_related = related;
}
