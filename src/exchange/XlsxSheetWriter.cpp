/*
 * Streams one worksheet through libxlsxwriter into a private temporary folder, then copies the
 * finished workbook to the target. The constructor opens the workbook in constant-memory mode.
 * setKinds adds the money format, and header and row append cells in order while tracking the
 * widest text per column. finish sets the widths, closes the workbook and copies it through
 * UserFileWriter. Every libxlsxwriter result goes through check, which throws with the failing row
 * and column or step.
 */
#include "exchange/XlsxSheetWriter.h"

#include "data/AppError.h"
#include "data/UserFileWriter.h"

#include <QFile>
#include <xlsxwriter.h>

namespace {
// The sheet's row limit: the header and 1,048,575 rows.
constexpr int maxRows = 1048576;

// A cell of a Number or Money column: any finite number, as the import reads one.
bool isNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && qIsFinite(value);
}

bool isPlainNumber(const QString& text, double& value) {
    // Texts longer than 15 characters stay text without parsing, within the digits a double holds
    // exactly.
    if (text.isEmpty() || text.size() > 15)
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    // "007", "1e5" and " 3" stay text: only a number that reads back as the same text is one.
    return ok && QString::number(value, 'g', QLocale::FloatingPointShortest) == text;
}
} // namespace

XlsxSheetWriter::XlsxSheetWriter(const QString& target) : m_target(target) {
    if (!m_folder.isValid())
        throw UserFileWriter::writeError(target, m_folder.errorString());
    m_workFile = m_folder.filePath(QStringLiteral("sheet.xlsx"));
    const QByteArray folder = QFile::encodeName(m_folder.path());
    lxw_workbook_options options{};
    // Rows go to disk as they are written, so memory stays flat for long lists.
    options.constant_memory = LXW_TRUE;
    // The library's own temporary files go in the private folder as well.
    options.tmpdir = const_cast<char*>(folder.constData());
    m_workbook = workbook_new_opt(QFile::encodeName(m_workFile).constData(), &options);
    if (!m_workbook)
        throw UserFileWriter::writeError(target, tr("the workbook cannot be created"));
    m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    m_bold = workbook_add_format(m_workbook);
    format_set_bold(m_bold);
}

XlsxSheetWriter::~XlsxSheetWriter() {
    if (m_workbook)
        workbook_close(m_workbook); // unfinished: the file in the temporary folder goes with it
}

void XlsxSheetWriter::check(int error, const QString& what) const {
    if (error != LXW_NO_ERROR)
        throw UserFileWriter::writeError(
            m_target,
            QStringLiteral("%1: %2").arg(what, QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

void XlsxSheetWriter::setKinds(const QList<ExportTable::Kind>& kinds, const Currency& currency) {
    m_kinds = kinds;
    // The money format is made once per workbook, with the first currency given, even if setKinds
    // is called again.
    if (!m_money && kinds.contains(ExportTable::Kind::Money)) {
        m_money = workbook_add_format(m_workbook);
        format_set_num_format(m_money, currency.pattern().toUtf8().constData());
        // The symbol, a blank, a thousands mark and the cents' zeros a number may gain.
        m_moneyExtra = int(currency.symbol().size()) + 4;
    }
}

ExportTable::Kind XlsxSheetWriter::kind(int column) const {
    // A column past the end of the kinds list counts as Text.
    return m_kinds.value(column, ExportTable::Kind::Text);
}

bool XlsxSheetWriter::readsAsNumber(int column, const QString& text, double& number) const {
    return kind(column) == ExportTable::Kind::Text ? isPlainNumber(text, number)
                                                   : isNumber(text, number);
}

void XlsxSheetWriter::cell(int column, const QString& text, lxw_format* format) {
    // The widths list grows to the widest row seen, so rows of different lengths are fine.
    if (column >= m_widths.size())
        m_widths.resize(column + 1);
    int width = int(text.size());
    // An empty cell is left unwritten but still counts as width 0 for its column.
    if (!text.isEmpty())
        check(write(column, text, format, width),
              tr("row %1, column %2").arg(m_row + 1).arg(column + 1));
    m_widths[column] = qMax(m_widths[column], width);
}

int XlsxSheetWriter::write(int column, const QString& text, lxw_format* format, int& width) {
    const lxw_row_t row = lxw_row_t(m_row);
    const lxw_col_t col = lxw_col_t(column);
    double number = 0;
    // A format is given only for header cells, so a heading stays text even when it reads as a
    // number, e.g. a heading "12" over a Number column.
    if (format || !readsAsNumber(column, text, number))
        return worksheet_write_string(m_sheet, row, col, text.toUtf8().constData(), format);
    // Only Money columns get a number format; Number columns and numeric cells in Text columns are
    // written without one.
    lxw_format* shown = kind(column) == ExportTable::Kind::Money ? m_money : nullptr;
    // The format adds characters the text lacks, e.g. "1234.5" with symbol "$" has width 6, and 1
    // + 4 = 5 are added for 11.
    if (shown)
        width += m_moneyExtra;
    return worksheet_write_number(m_sheet, row, col, number, shown);
}

void XlsxSheetWriter::header(const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        cell(column, cells.at(column), m_bold);
    ++m_row;
}

void XlsxSheetWriter::row(const QStringList& cells) {
    // m_row counts the header too, so this allows the header plus maxRows - 1 data rows.
    if (m_row >= maxRows)
        throw UserFileWriter::writeError(m_target,
                                         tr("a worksheet holds at most %1 rows").arg(maxRows - 1));
    for (int column = 0; column < cells.size(); ++column)
        cell(column, cells.at(column), nullptr);
    ++m_row;
}

void XlsxSheetWriter::finish(const CollectionFiles& collection) {
    for (int column = 0; column < m_widths.size(); ++column) {
        // Two characters of padding, capped at widthCap: a longest text of 10 gives 12, one of 80
        // gives 60.
        const double width = qMin(widthCap, double(m_widths.at(column)) + 2);
        check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr),
              tr("column %1").arg(column + 1));
    }
    const lxw_error closed = workbook_close(m_workbook);
    // Cleared before check can throw, so the destructor does not close the workbook a second time.
    m_workbook = nullptr;
    check(closed, tr("the workbook"));
    QFile built(m_workFile);
    if (!built.open(QIODevice::ReadOnly))
        throw UserFileWriter::writeError(m_target, built.errorString());
    UserFileWriter file(m_target, collection);
    // Copied in 1 MiB chunks, so a large workbook is never read into memory at once.
    while (!built.atEnd())
        file.device().write(built.read(1 << 20));
    file.commit();
}
