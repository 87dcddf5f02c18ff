#pragma once

#include "data/Currency.h"
#include "exchange/ExportTable.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class CollectionFiles;

// One worksheet written by libxlsxwriter: a bold header row, then the rows in order. In a Number
// or Money column every cell that reads as a number goes in as one, money with the currency's
// number format ("$"#,##0.00); in a Text column only numbers that read back as the same text do
// ("007" stays text). Everything else goes in as text. The workbook is
// built in a private temporary folder and handed to UserFileWriter only when complete, so a
// failure leaves an existing target as it was. Failures leave as AppError.
class XlsxSheetWriter {
    Q_DECLARE_TR_FUNCTIONS(XlsxSheetWriter)
public:
    explicit XlsxSheetWriter(const QString& target);
    ~XlsxSheetWriter();
    XlsxSheetWriter(const XlsxSheetWriter&) = delete;
    XlsxSheetWriter& operator=(const XlsxSheetWriter&) = delete;

    // The kinds of the columns and the currency of the Money columns, before the first row.
    void setKinds(const QList<ExportTable::Kind>& kinds, const Currency& currency);
    void header(const QStringList& cells);
    void row(const QStringList& cells);
    // Sets the column widths, closes the workbook and puts it in place of the target.
    void finish(const CollectionFiles& collection);

    static constexpr double widthCap = 60;

private:
    void cell(int column, const QString& text, lxw_format* format);
    ExportTable::Kind kind(int column) const;
    bool readsAsNumber(int column, const QString& text, double& number) const;
    // Writes a cell that is not empty; widens `width` by what a number format adds.
    int write(int column, const QString& text, lxw_format* format, int& width);
    void check(int error, const QString& what) const;

    QString m_target;
    QTemporaryDir m_folder;
    QString m_workFile;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_money = nullptr;
    int m_moneyExtra = 0; // what the format adds to a money cell's text, in characters
    QList<ExportTable::Kind> m_kinds;
    int m_row = 0;
    QList<int> m_widths; // longest text per column, in characters
};
