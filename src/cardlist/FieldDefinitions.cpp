/*
 * Reads, writes and checks the card list's eleven initial column widths. They live in the row that
 * widthRow picks out, and load and save both address that row by the same subquery. The typed
 * texts go through firstInvalid, and parse turns them into widths only when every text passes.
 */
#include "cardlist/FieldDefinitions.h"

#include "data/AppError.h"
#include "data/Database.h"

namespace {
// Picks the first row, by rowid, that is not a row with 88888 in Field_1.
const QString widthRow = QStringLiteral(
    "(SELECT rowid FROM Field_Definitions WHERE Field_1 <> 88888 ORDER BY rowid LIMIT 1)");
}

QStringList FieldDefinitions::labels() {
    return {tr("Card Name"),      tr("Card Type"),  tr("Card Rarity"),        tr("Card Set"),
            tr("Border Type"),    tr("Card Value"), tr("Number Owned"),       tr("Card Icon"),
            tr("Related Points"), tr("Card Notes"), tr("Related Affiliation")};
}

QString FieldDefinitions::helpText() {
    return tr("The values on this screen reflect their respected field widths on the "
              "main card list grid.  Increasing the number increases the initial "
              "width of that type of field on the card list grid.");
}

FieldDefinitions::Widths FieldDefinitions::load(Database& db) {
    const auto rows =
        db.rows(QStringLiteral("SELECT * FROM Field_Definitions WHERE rowid = ") + widthRow);
    if (rows.isEmpty())
        throw AppError::program(AppError::NoCurrentRow, tr("No current record."));
    Widths widths{};
    const QVariantList& row = rows.first();
    // Takes the row's leading columns in table order. If the row has fewer than eleven, the rest
    // stay 0.
    for (int i = 0; i < count && i < row.size(); ++i)
        widths[size_t(i)] = qint32(row.at(i).toLongLong());
    return widths;
}

void FieldDefinitions::save(Database& db, const Widths& widths) {
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < count; ++i) {
        assignments << QStringLiteral("Field_%1 = ?").arg(i + 1);
        // The values are bound in the same order as Field_1 to Field_11 in the SET list.
        values << widths[size_t(i)];
    }
    db.transaction([&] {
        // The row check and the update run inside one db.transaction call. With no width row, it
        // throws instead of updating nothing.
        if (!db.scalar(QStringLiteral("SELECT count(*) FROM Field_Definitions WHERE rowid = ") +
                       widthRow)
                 .toInt())
            throw AppError::program(AppError::NoCurrentRow, tr("No current record."));
        db.exec(QStringLiteral("UPDATE Field_Definitions SET ") +
                    assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ") +
                    widthRow,
                values);
    });
}

int FieldDefinitions::firstInvalid(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i);
        if (text.isEmpty() || text.size() > maximumDigits ||
            !std::all_of(text.begin(), text.end(), acceptsKey))
            return i;
    }
    // If every text is valid but there are too few, the first missing box is reported. For
    // example, ten good texts give 10. Only exactly eleven good texts give -1.
    return texts.size() == count ? -1 : int(texts.size());
}

std::optional<FieldDefinitions::Widths> FieldDefinitions::parse(const QStringList& texts) {
    // Every text checked is one to three ASCII digits, so toInt below cannot fail.
    if (texts.size() != count || firstInvalid(texts) >= 0)
        return std::nullopt;
    Widths widths{};
    for (int i = 0; i < count; ++i)
        widths[size_t(i)] = texts.at(i).toInt();
    return widths;
}
