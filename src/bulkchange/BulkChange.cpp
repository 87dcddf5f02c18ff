/*
 * Changes chosen fields on a chosen set of cards in one undoable step. The constructor puts the
 * card names into a temporary table that every query here selects through, and the destructor
 * empties it. Fields marked throughEditor (type and affiliation) go through CardLoader and
 * CardStore so each card's details stay consistent, while the others become a single UPDATE.
 * Callers are expected to check edits with refusal first, then use changing for a count or apply
 * to store them.
 */
#include "bulkchange/BulkChange.h"

#include "bulkchange/BulkField.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "data/AmountBounds.h"
#include "data/Database.h"
#include "journal/ChangeCapture.h"

namespace {
// Every selection in this file goes through this subquery, so it only works while the temporary
// table holds the names the constructor stored.
const QString chosen = QStringLiteral("Card_Name IN (SELECT Card_Name FROM temp.Bulk_Cards)");

// For a per-slot field the column name carries a placeholder filled with the slot, which refusal
// limits to 1 to 3.
QString columnOf(const BulkField& field, const BulkEdit& edit) {
    return field.perSlot() ? field.column.arg(edit.slot) : field.column;
}

bool throughEditor(const BulkEdit& edit) {
    const BulkField* field = BulkField::byLabel(edit.field);
    return field && field->throughEditor;
}

// The new text of one of the editor's fields on one card. The affiliation is the first one of a
// personnel or ship card; a card of another type has none to set.
void applyToRecord(const BulkEdit& edit, CardRecord& card) {
    const QString value = edit.value.toString();
    if (edit.field == QLatin1String("Type"))
        card.type = value;
    else if (card.kind() == CardRecord::Kind::Personnel)
        card.personnel.affiliations[0] = value;
    else if (card.kind() == CardRecord::Kind::Ship)
        card.ship.affiliations[0] = value;
}
} // namespace

BulkChange::BulkChange(Database& db, const QStringList& cards) : m_db(db) {
    // The table is kept for the whole connection, so a later BulkChange reuses it. Its NOCASE key,
    // together with INSERT OR IGNORE, stores "Worf" and "worf" as a single card.
    m_db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Bulk_Cards (Card_Name TEXT COLLATE "
                             "NOCASE PRIMARY KEY)"));
    m_db.transaction([&] {
        // Clears any names left by an earlier selection on the same connection. The transaction
        // keeps the new selection all or nothing.
        m_db.exec(QStringLiteral("DELETE FROM temp.Bulk_Cards"));
        auto insert = m_db.statement(
            QStringLiteral("INSERT OR IGNORE INTO temp.Bulk_Cards (Card_Name) VALUES (?)"));
        for (const QString& card : cards) {
            insert->tryReset();
            Database::bind(*insert, 1, card);
            Database::run(*insert);
        }
    });
}

BulkChange::~BulkChange() {
    try {
        m_db.exec(QStringLiteral("DELETE FROM temp.Bulk_Cards"));
    } catch (...) {
        // The rows go with the connection at the latest.
    }
}

// Returns the first problem as text, or an empty string when all edits can be applied. The other
// methods look up each field without checking it, so they rely on this having passed.
QString BulkChange::refusal(const QList<BulkEdit>& edits) {
    for (const BulkEdit& edit : edits) {
        const BulkField* field = BulkField::byLabel(edit.field);
        if (!field)
            return tr("There is no field %1.").arg(edit.field);
        if (field->perSlot() && (edit.slot < 1 || edit.slot > 3))
            return tr("A card has the slots 1, 2 and 3.");
        if (edit.field == QLatin1String("Type") && edit.value.toString().trimmed().isEmpty())
            return tr("A card must have a type.");
        bool number = false;
        if (field->kind == BulkField::Kind::Count) {
            const qint64 count = edit.value.toString().toLongLong(&number);
            if (!number || !AmountBounds::countFits(count))
                return tr("Copies must be a whole number %1.").arg(AmountBounds::countRange());
        } else if (field->kind == BulkField::Kind::Value) {
            const double value = edit.value.toString().toDouble(&number);
            if (!number || !AmountBounds::valueFits(value))
                return tr("A value must be a number %1.").arg(AmountBounds::valueRange());
        }
    }
    return {};
}

// Parameters are numbered ?1, ?2, and so on in edit order. An Add or Subtract edit reuses its own
// number inside the clamped expression.
BulkChange::Statement BulkChange::plainStatement(const QList<BulkEdit>& edits) const {
    Statement statement;
    for (const BulkEdit& edit : edits) {
        const BulkField& field = *BulkField::byLabel(edit.field);
        if (field.throughEditor)
            continue;
        const QString column = columnOf(field, edit);
        statement.params << (field.kind == BulkField::Kind::Count
                                 ? QVariant(edit.value.toString().toLongLong())
                             : field.kind == BulkField::Kind::Value
                                 ? QVariant(edit.value.toString().toDouble())
                                 : QVariant(edit.value.toString()));
        const QString param = QStringLiteral("?%1").arg(statement.params.size());
        QString value = param;
        // Example: with Copies at 3, subtracting 5 gives max(0, min(maxCount, 3 - 5)), which is 0.
        // A NULL count is taken as 0.
        if (edit.operation != BulkEdit::Operation::SetTo) {
            // Copies added or taken away stay within what a card may hold, never below none.
            value = QStringLiteral("max(0, min(%1, coalesce(%2, 0) %3 %4))")
                        .arg(AmountBounds::maxCount)
                        .arg(column,
                             edit.operation == BulkEdit::Operation::Add ? QStringLiteral("+")
                                                                        : QStringLiteral("-"),
                             param);
        }
        statement.assignments << column + QStringLiteral(" = ") + value;
        // A change of letter case is a change; the same value is none.
        statement.differences << QStringLiteral("%1 IS NOT %2 COLLATE BINARY").arg(column, value);
    }
    return statement;
}

// New parameters go after any already in params. In changing, two plain edits take ?1 and ?2, so
// an editor Type edit becomes ?3 in the same query.
QString BulkChange::editorDifference(const QList<BulkEdit>& edits, QVariantList& params) const {
    QStringList differences;
    for (const BulkEdit& edit : edits) {
        if (!throughEditor(edit))
            continue;
        params << edit.value.toString();
        const QString param = QStringLiteral("?%1").arg(params.size());
        if (edit.field == QLatin1String("Type"))
            differences << QStringLiteral("Card_Type IS NOT %1 COLLATE BINARY").arg(param);
        else // the first affiliation, which Related_Affiliation repeats for these types
            differences << QStringLiteral("(upper(Card_Type) IN ('PERSONNEL', 'SHIP') AND "
                                          "Related_Affiliation IS NOT %1 COLLATE BINARY)")
                               .arg(param);
    }
    return differences.join(QStringLiteral(" OR "));
}

// Counts the chosen cards on which at least one edit differs from the stored value. It returns 0
// without a query when no edit produces a condition.
int BulkChange::changing(const QList<BulkEdit>& edits) {
    Statement plain = plainStatement(edits);
    QStringList differences = plain.differences;
    const QString editor = editorDifference(edits, plain.params);
    if (!editor.isEmpty())
        differences << editor;
    if (differences.isEmpty())
        return 0;
    return m_db
        .scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE ") + chosen +
                    QStringLiteral(" AND (") + differences.join(QStringLiteral(" OR ")) +
                    QLatin1Char(')'),
                plain.params)
        .toInt();
}

void BulkChange::applyThroughEditor(const QList<BulkEdit>& edits) {
    QVariantList params;
    const QString differs = editorDifference(edits, params);
    if (differs.isEmpty())
        return;
    const QStringList names =
        m_db.texts(QStringLiteral("SELECT Card_Name FROM Card_Info WHERE ") + chosen +
                       QStringLiteral(" AND (") + differs + QLatin1Char(')'),
                   params);
    // A name that no longer loads is skipped. A card is stored only when the edited record differs
    // from the loaded one.
    for (const QString& name : names) {
        const std::optional<CardLoader::Result> stored = CardLoader::load(m_db, name);
        if (!stored)
            continue;
        CardRecord card = stored->card;
        // The type first: the affiliation goes into the detail of the card's new type.
        for (const QString& field : {QStringLiteral("Type"), QStringLiteral("Affiliation")}) {
            for (const BulkEdit& edit : edits) {
                if (edit.field == field)
                    applyToRecord(edit, card);
            }
        }
        if (!(card == stored->card))
            CardStore::updateWithin(m_db, *stored, card);
    }
}

// Changed cards are counted before anything is written, because once the edits are applied no card
// would differ any more. Everything runs inside one transaction under ChangeCapture, which records
// the change under a label.
int BulkChange::apply(const QList<BulkEdit>& edits) {
    int changed = 0;
    m_db.transaction([&] {
        ChangeCapture capture(m_db);
        changed = changing(edits);
        applyThroughEditor(edits);
        const Statement plain = plainStatement(edits);
        if (!plain.assignments.isEmpty())
            m_db.exec(QStringLiteral("UPDATE Card_Info SET ") +
                          plain.assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                          chosen + QStringLiteral(" AND (") +
                          plain.differences.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                      plain.params);
        capture.finish(label(changed));
    });
    return changed;
}

QString BulkChange::label(int cards) {
    // %L1 formats the count for the locale, so 1200 appears as "1,200" in an English locale.
    return cards == 1 ? tr("change of 1 card") : tr("change of %L1 cards").arg(cards);
}
