#include "exchange/XlsxSheetWriter.h"

#include "data/AppError.h"
#include "data/UserFileWriter.h"

#include <QFile>
#include <xlsxwriter.h>

namespace {
// The sheet's row limit: the header and 1,048,575 rows.
constexpr int maxRows = 1048576;

bool isPlainNumber(const QString& text, double& value) {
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

void XlsxSheetWriter::cell(int column, const QString& text, lxw_format* format) {
    if (column >= m_widths.size())
        m_widths.resize(column + 1);
    m_widths[column] = qMax(m_widths[column], int(text.size()));
    if (text.isEmpty())
        return;
    double number = 0;
    const lxw_row_t row = lxw_row_t(m_row);
    const lxw_col_t col = lxw_col_t(column);
    const int error =
        !format && isPlainNumber(text, number)
            ? worksheet_write_number(m_sheet, row, col, number, nullptr)
            : worksheet_write_string(m_sheet, row, col, text.toUtf8().constData(), format);
    check(error, tr("row %1, column %2").arg(m_row + 1).arg(column + 1));
}

void XlsxSheetWriter::header(const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        cell(column, cells.at(column), m_bold);
    ++m_row;
}

void XlsxSheetWriter::row(const QStringList& cells) {
    if (m_row >= maxRows)
        throw UserFileWriter::writeError(m_target,
                                         tr("a worksheet holds at most %1 rows").arg(maxRows - 1));
    for (int column = 0; column < cells.size(); ++column)
        cell(column, cells.at(column), nullptr);
    ++m_row;
}

void XlsxSheetWriter::finish(const CollectionFiles& collection) {
    for (int column = 0; column < m_widths.size(); ++column) {
        const double width = qMin(widthCap, double(m_widths.at(column)) + 2);
        check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr),
              tr("column %1").arg(column + 1));
    }
    const lxw_error closed = workbook_close(m_workbook);
    m_workbook = nullptr;
    check(closed, tr("the workbook"));
    QFile built(m_workFile);
    if (!built.open(QIODevice::ReadOnly))
        throw UserFileWriter::writeError(m_target, built.errorString());
    UserFileWriter file(m_target, collection);
    while (!built.atEnd())
        file.device().write(built.read(1 << 20));
    file.commit();
}
