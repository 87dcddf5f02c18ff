#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class CollectionFiles;

// One worksheet written by libxlsxwriter: a bold header row, then the rows in order. Numbers
// that read back as the same text go in as numbers, everything else as text. The workbook is
// built in a private temporary folder and handed to UserFileWriter only when complete, so a
// failure leaves an existing target as it was. Failures leave as AppError.
class XlsxSheetWriter {
    Q_DECLARE_TR_FUNCTIONS(XlsxSheetWriter)
public:
    explicit XlsxSheetWriter(const QString& target);
    ~XlsxSheetWriter();
    XlsxSheetWriter(const XlsxSheetWriter&) = delete;
    XlsxSheetWriter& operator=(const XlsxSheetWriter&) = delete;

    void header(const QStringList& cells);
    void row(const QStringList& cells);
    // Sets the column widths, closes the workbook and puts it in place of the target.
    void finish(const CollectionFiles& collection);

    static constexpr double widthCap = 60;

private:
    void cell(int column, const QString& text, lxw_format* format);
    void check(int error, const QString& what) const;

    QString m_target;
    QTemporaryDir m_folder;
    QString m_workFile;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    int m_row = 0;
    QList<int> m_widths; // longest text per column, in characters
};
