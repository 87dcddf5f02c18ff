/*
 * Turns one CSV row into a CheckedRow. The constructor resolves each mapped column once to its
 * field, its column description and its list, and check() then walks those columns for every row.
 * check() reads the name first and looks the card up through one prepared statement reused across
 * rows. It then checks the type, because the type's kind decides which detail fields apply. Each
 * value goes through checkValue, which hands numbers to checkNumber and list values to checkEntry;
 * problems are appended to the row as errors or notes, and new entries are only recorded on the
 * row, never added to ImportEntries here.
 */
#include "exchange/ImportRowChecker.h"

#include "cardeditor/CardColumns.h"
#include "cardeditor/EntryFilter.h"
#include "data/AmountBounds.h"
#include "data/Database.h"
#include "exchange/CardField.h"
#include "exchange/FormulaGuard.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>

namespace {
const QString notApplicable = QStringLiteral("N/A");

// Searches the general columns for Card_Info, otherwise the columns of the detail kind whose table
// matches. It returns null when no table or column matches, and checkValue then checks the field
// as text.
const CardColumn* columnFor(const CardField& field) {
    const QList<CardColumn>* columns = nullptr;
    if (field.table == QLatin1String("Card_Info")) {
        columns = &CardColumns::general();
    } else {
        for (CardRecord::Kind kind : CardColumns::detailKinds()) {
            if (CardColumns::detailTable(kind) == field.table)
                columns = &CardColumns::detail(kind);
        }
    }
    if (!columns)
        return nullptr;
    for (const CardColumn& column : *columns) {
        if (column.name == field.column)
            return &column;
    }
    return nullptr;
}

// A row may end before its last columns. A cell an export marked against spreadsheet formulas
// comes back as it was stored.
QString cell(const QStringList& cells, int index) {
    return index < cells.size() ? FormulaGuard::removed(cells.at(index)) : QString();
}

// The copies of a slot, as opposed to their value.
bool isCount(const CardField& field) {
    // Owned_Value_ also starts with Owned_, so it has to be excluded here, or values would be
    // taken for copies and refused below 0.
    return field.column.startsWith(QLatin1String("Owned_")) &&
           !field.column.startsWith(QLatin1String("Owned_Value_"));
}

// How a problem names a number field: "count 'x3' is not a number".
QString numberName(const CardField& field) {
    if (field.column.startsWith(QLatin1String("Owned_Value_")))
        return ImportRowChecker::tr("value");
    if (isCount(field))
        return ImportRowChecker::tr("count");
    return field.label.toLower();
}
// Digits with at most one dot between them: "12", "0.1", "1234.5".
bool isPlainDecimal(const QString& text) {
    // The test against 127 keeps out non-ASCII digits that isDigit() accepts, so the Latin-1
    // conversion in parseAmount only ever sees ASCII.
    int dots = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.'))
            ++dots;
        else if (!c.isDigit() || c.unicode() > 127)
            return false;
    }
    // "12." and ".5" fail here and are left to the general rules of parseAmount.
    return !text.isEmpty() && dots <= 1 && !text.startsWith(QLatin1Char('.')) &&
           !text.endsWith(QLatin1Char('.'));
}

// "0" or digits without a leading zero, short enough to be a whole number as it stands.
bool isCanonicalWholeNumber(const QString& text) {
    // At most 18 digits always fits in a qlonglong, so such text already equals what
    // QString::number would write. "007" fails the leading-zero test and comes back from
    // checkNumber as "7".
    if (text.isEmpty() || text.size() > 18 || (text.size() > 1 && text.at(0) == QLatin1Char('0')))
        return false;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}
// "Notes: 10,485,760 characters, more than the 65,536 allowed".
QString tooLong(const QString& what, const QString& text, qsizetype limit) {
    // The English locale groups with commas whatever the system locale is, e.g. 65536 gives
    // "65,536".
    const QLocale english(QLocale::English);
    return ImportRowChecker::tr("%1: %2 characters, more than the %3 allowed")
        .arg(what, english.toString(text.size()), english.toString(limit));
}

// Digits with an optional sign, however many.
bool isWholeNumber(const QString& text) {
    // This is only asked after toLongLong failed, so a match such as "99999999999999999999" is too
    // large a whole number. It is reported as out of range rather than as not a number.
    static const QRegularExpression whole(QStringLiteral("^[-+]?[0-9]+$"));
    return whole.match(text).hasMatch();
}

// Every number must lie within what the reports can count and add (AmountBounds).
QString outOfRange(const CardField& field, const QString& text, const QString& range) {
    return ImportRowChecker::tr("%1 '%2' is out of range: it must be %3")
        .arg(numberName(field), text, range);
}

// The amount as the shortest text that reads back as the same number; the text it was read
// from when that is already the one.
QString shortestText(double amount, const QString& readFrom) {
    // Without a format argument to_chars writes the shortest text that reads back exactly. For
    // example, "1.50" gives "1.5", while "1.5" is returned as it was read.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    const QLatin1StringView shortest(buffer, result.ptr - buffer);
    return readFrom == shortest ? readFrom : QString(shortest);
}
} // namespace

const QString* CheckedRow::value(const CardField* field) const {
    if (!field)
        return nullptr;
    // The pointer difference is only meaningful for a field inside CardFields::all(). A row with
    // nothing set has empty vectors, so every lookup fails the size test and gives nullptr.
    const auto index = size_t(field - CardFields::all().constData());
    return index < m_mapped.size() && m_mapped[index] ? &m_values[index] : nullptr;
}

const QString* CheckedRow::value(const QString& key) const {
    return value(CardFields::byKey(key));
}

void CheckedRow::setValue(const CardField* field, const QString& text) {
    // Both vectors are sized on the first set to the length of CardFields::all(), so any field's
    // index fits.
    if (m_values.empty()) {
        m_values.resize(size_t(CardFields::all().size()));
        m_mapped.resize(m_values.size());
    }
    const auto index = size_t(field - CardFields::all().constData());
    m_values[index] = text;
    m_mapped[index] = true;
}

bool CheckedRow::hasError() const {
    // Notes carry error false and do not count, so a row with only notes can still be stored.
    return !firstError().isEmpty();
}

QString CheckedRow::firstError() const {
    for (const ImportProblem& problem : problems) {
        if (problem.error)
            return problem.text;
    }
    return {};
}

ImportRowChecker::ImportRowChecker(Database& db, ImportEntries& entries,
                                   const ImportMapping& mapping, char delimiter, bool forPreview)
    : m_db(db), m_entries(entries), m_mapping(mapping), m_delimiter(delimiter),
      m_forPreview(forPreview) {
    // Columns mapped to "" or to an unknown key are dropped, and only the first name or type
    // column counts. m_nameColumn is a CSV cell index, while m_typeColumn is an index into
    // m_columns, as checkType reads it.
    for (int i = 0; i < mapping.fieldForColumn.size(); ++i) {
        const CardField* field = CardFields::byKey(mapping.fieldForColumn.at(i));
        if (!field)
            continue;
        if (field->key == QLatin1String("Card_Name") && m_nameColumn < 0)
            m_nameColumn = i;
        if (field->key == QLatin1String("Card_Type") && m_typeColumn < 0)
            m_typeColumn = int(m_columns.size());
        m_columns.append(
            {i, field, columnFor(*field), ImportEntries::listFor(field->table, field->column)});
    }
}

ImportRowChecker::~ImportRowChecker() = default;

void ImportRowChecker::problem(CheckedRow& row, const QString& text, bool error) const {
    row.problems.append({row.line, text, error});
}

// Card_Info and Card_Picture fields fit every card. A detail field fits only the kind whose table
// holds it, and a card of kind Other takes none.
bool ImportRowChecker::applies(const CardField& field, CardRecord::Kind kind) {
    if (field.table == QLatin1String("Card_Info") || field.table == QLatin1String("Card_Picture"))
        return true;
    return kind != CardRecord::Kind::Other && CardColumns::detailTable(kind) == field.table;
}

void ImportRowChecker::findStored(CheckedRow& row) {
    // The statement is prepared on first use and reset before binding and again after stepping, so
    // no pending result carries over to the next row.
    if (!m_stored)
        m_stored = m_db.statement(
            QStringLiteral("SELECT Card_Name, Card_Type FROM Card_Info WHERE Card_Name = ?"));
    m_stored->tryReset();
    Database::bind(*m_stored, 1, row.name);
    // When no row is found, storedName stays empty, so exists() is false and the type stays empty
    // until checkType.
    if (Database::step(*m_stored)) {
        row.storedName = Database::text(m_stored->getColumn(0));
        row.type = Database::text(m_stored->getColumn(1));
    }
    m_stored->tryReset();
}

void ImportRowChecker::noteStored(CheckedRow& row) const {
    // An update's note names what it changes: the preview adds that, having read the card.
    if (m_mapping.existing == ImportMapping::Existing::Skip)
        problem(row, tr("already in the collection"), false);
}

// Without a type column the row keeps the stored card's type, or stays empty for a new card.
void ImportRowChecker::checkType(const QStringList& cells, bool keepsEmpty, CheckedRow& row) {
    if (m_typeColumn < 0)
        return;
    const MappedColumn& mapped = m_columns.at(m_typeColumn);
    const QString text = cell(cells, mapped.index);
    if (keepsEmpty && text.trimmed().isEmpty())
        return; // the stored type stays
    row.type = checkValue(mapped, text, row);
}

CheckedRow ImportRowChecker::check(int line, const QStringList& cells) {
    CheckedRow row;
    row.line = line;
    if (m_nameColumn >= 0)
        row.name = CardRecord::trimLeadingBlanks(cell(cells, m_nameColumn));
    // An empty or over-long name is an error and skips the lookup, so such a row never counts as
    // existing.
    if (row.name.trimmed().isEmpty()) {
        problem(row, tr("the card name is missing"), true);
    } else if (row.name.size() > shortTextLimit) {
        problem(row, tooLong(tr("the card name"), row.name, shortTextLimit), true);
        row.name.truncate(shortTextLimit); // for the preview; the row is not stored
    } else {
        findStored(row);
        if (row.exists())
            noteStored(row);
    }
    // An update changes only what the row gives: an empty cell leaves the stored value.
    const bool keepsEmpty = row.exists() && m_mapping.existing == ImportMapping::Existing::Update;
    // The type decides which detail fields apply, so it is checked first.
    checkType(cells, keepsEmpty, row);
    // When an update leaves the type cell empty, row.type still holds the stored type from
    // findStored. For example, a stored ship keeps kind ship and its ship fields apply.
    const CardRecord::Kind kind = CardRecord::kindOf(row.type);
    row.kind = kind;
    bool leftOut = false;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const MappedColumn& mapped = m_columns.at(i);
        const QString text = cell(cells, mapped.index);
        QString value;
        // The name column reuses the name already checked and is never skipped, even for an
        // update.
        if (mapped.field->key == QLatin1String("Card_Name")) {
            value = row.name;
        } else if (keepsEmpty && text.trimmed().isEmpty()) {
            if (m_forPreview)
                row.previewValues << QString();
            continue;
        } else if (i == m_typeColumn) {
            value = row.type;
        } else if (!applies(*mapped.field, kind)) {
            // A filled cell for another type's field is dropped, and a single note is added for
            // the whole row after the loop.
            leftOut = leftOut || !text.trimmed().isEmpty();
            if (m_forPreview)
                row.previewValues << QString();
            continue;
        } else {
            value = checkValue(mapped, text, row);
        }
        row.setValue(mapped.field, value);
        if (m_forPreview)
            row.previewValues << value;
    }
    if (leftOut)
        problem(
            row,
            tr("fields of another card type are left out for a card of type '%1'").arg(row.type),
            false);
    return row;
}

QString ImportRowChecker::checkValue(const MappedColumn& mapped, const QString& cell,
                                     CheckedRow& row) {
    // A null column description, as for the fields named in the header, falls through to the text
    // path.
    if (mapped.column && mapped.column->type != CardColumn::Type::Text)
        return checkNumber(mapped, cell.trimmed(), row);
    // A list entry is a short name; a free text is at most what the editor shows.
    const qsizetype limit = mapped.list ? shortTextLimit : EntryFilter::shownLimit;
    // List values are trimmed; free text is kept as typed, surrounding blanks included.
    const QString text = mapped.list ? cell.trimmed() : cell;
    if (text.size() > limit) {
        problem(row, tooLong(mapped.field->shownLabel(), text, limit), true);
        return text.left(limit); // for the preview; the row is not stored
    }
    if (mapped.list)
        return checkEntry(mapped, text, row);
    return cell;
}

QString ImportRowChecker::checkNumber(const MappedColumn& mapped, const QString& text,
                                      CheckedRow& row) const {
    if (text.isEmpty())
        return text; // stored as 0, as the editor stores an empty number
    if (mapped.column->type == CardColumn::Type::Real) {
        double amount = 0;
        if (!parseAmount(text, m_delimiter, amount)) {
            problem(row, tr("%1 '%2' is not an amount").arg(numberName(*mapped.field), text), true);
            return text;
        }
        if (!AmountBounds::valueFits(amount))
            problem(row, outOfRange(*mapped.field, text, AmountBounds::valueRange()), true);
        // An out-of-range amount still returns normalised text, because the error alone keeps the
        // row from being stored.
        return shortestText(amount, text);
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    const QString what = numberName(*mapped.field);
    if (!ok) {
        problem(row,
                isWholeNumber(text) ? outOfRange(*mapped.field, text, AmountBounds::countRange())
                                    : tr("%1 '%2' is not a number").arg(what, text),
                true);
        return text;
    }
    // Other whole-number fields may be negative; only copies may not, e.g. "-1" for a count is an
    // error.
    if (number < 0 && isCount(*mapped.field)) {
        problem(row, tr("count '%1' is below 0").arg(text), true);
        return text;
    }
    if (!AmountBounds::countFits(number))
        problem(row, outOfRange(*mapped.field, text, AmountBounds::countRange()), true);
    return isCanonicalWholeNumber(text) ? text : QString::number(number);
}

QString ImportRowChecker::checkEntry(const MappedColumn& mapped, const QString& text,
                                     CheckedRow& row) {
    // Empty text and exactly "N/A" pass unchanged without a lookup.
    if (text.isEmpty() || text == notApplicable)
        return text;
    // find() gives the entry as the list spells it, or empty when the list does not hold it.
    const QString own = m_entries.find(*mapped.list, text);
    if (!own.isEmpty())
        return own;
    // Any other casing, such as "n/a", is stored as "N/A".
    if (text.compare(notApplicable, Qt::CaseInsensitive) == 0)
        return notApplicable;
    const ImportEntries::List& list = *mapped.list;
    // StoreNA and Undecided both store N/A here. The value goes to replacedEntries so the caller
    // can count it or, when undecided, name it instead of storing.
    if (m_mapping.missing != ImportMapping::Missing::AddEntries) {
        problem(row, tr("%1 '%2' does not exist: N/A is stored").arg(list.caption, text), false);
        row.replacedEntries.append({&list, text});
        return notApplicable;
    }
    // Only this row is searched: the same new value in another row is recorded again in that row's
    // own newEntries.
    for (const auto& [pending, value] : row.newEntries) {
        if (pending->table == list.table && value.compare(text, Qt::CaseInsensitive) == 0)
            return value; // the same new entry twice in one row
    }
    problem(row, tr("%1 '%2' will be added").arg(list.caption, text), false);
    row.newEntries.append({&list, text});
    return text;
}

bool ImportRowChecker::parseAmount(const QString& input, char delimiter, double& amount) {
    bool ok = false;
    // Export output is read locale-free by from_chars, and ptr == end requires the whole text to
    // be consumed.
    if (isPlainDecimal(input)) { // what exports write: read without the rules below
        const QByteArray ascii = input.toLatin1();
        const char* end = ascii.constData() + ascii.size();
        const auto result = std::from_chars(ascii.constData(), end, amount);
        return result.ec == std::errc() && result.ptr == end;
    }
    QString text = input.trimmed();
    // Removes $, €, £, ¥ and all whitespace, inner blanks too, so "$ 1 234.50" becomes "1234.50".
    static const QRegularExpression currency(QStringLiteral("[$€£¥\\s]"));
    text.remove(currency);
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    // "1.234,50": the dot comes before the comma, so the dots are removed and the result is
    // "1234.50". "1,234.50" gives "1234.50" the same way.
    if (comma >= 0 && dot >= 0) {
        // Both: the last one is the decimal mark, the other groups thousands.
        const QChar group = comma < dot ? QLatin1Char(',') : QLatin1Char('.');
        text.remove(group);
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (comma >= 0) {
        static const QRegularExpression thousands(QStringLiteral("^-?\\d{1,3}(,\\d{3})+$"));
        // Outside comma-delimited files any comma is a decimal mark, so "1,234" reads as 1.234. In
        // a comma file "1,50" gives 1.5, while "1,234" and "1,234,567" match the thousands pattern
        // and give 1234 and 1234567.
        const bool decimalComma = delimiter != ',' || (text.count(QLatin1Char(',')) == 1 &&
                                                       !thousands.match(text).hasMatch());
        if (decimalComma)
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        else
            text.remove(QLatin1Char(','));
    }
    amount = text.toDouble(&ok);
    return ok && amount >= 0 && std::isfinite(amount);
}
