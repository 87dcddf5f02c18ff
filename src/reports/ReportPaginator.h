#pragma once

#include "reports/BandLayouter.h"
#include "reports/NumberFormat.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"
#include "reports/ReportTextMeasure.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <memory>
#include <unordered_map>

class ReportDataSource;
class ReportPageStore;

// Lays a report out on pages in one pass over its rows: report header, then on every page the
// page header and footer, a header and footer around each group, one detail band per row and
// the report footer at the end. A band that does not fit in the room left goes to the next
// column of a layout with columns, else to the next page; a band taller than a whole page is
// split between pages. Sums are kept in whole units of their format (cents for money), so a
// report total is exactly the sum of its group totals.
class ReportPaginator {
    Q_DECLARE_TR_FUNCTIONS(ReportPaginator)
public:
    explicit ReportPaginator(const ReportLayout& layout);
    ~ReportPaginator();

    ReportDocument paginate(ReportDataSource& rows);

private:
    struct Aggregate {
        const ReportElement* element = nullptr;
        int column = -1;
        qint64 value = 0;
        NumberFormat format{QString()};
    };

    void bindColumns(ReportDataSource& rows);
    void addRow(ReportDataSource& rows);
    void resetGroup();
    QString textOf(const ReportElement& element, ReportDataSource* rows);
    QString fieldText(const ReportElement& element, ReportDataSource* rows);

    void startPage();
    void finishPage();
    void enterColumns();
    void leaveColumns();
    void nextColumn();
    int nextColumnTop() const;
    int columnLeft() const;
    void place(const LaidOutBand& band);
    void placeAcrossPages(LaidOutBand band);
    void put(const LaidOutBand& band, int top, int columnX = 0);
    int bodyTop() const;
    int footerTop() const;

    const ReportLayout& m_layout;
    ReportTextMeasure m_measure;
    BandLayouter m_bands;
    ReportDocument m_document;
    // Only the page being laid out is held; finished pages go to the store.
    std::shared_ptr<ReportPageStore> m_store;
    ReportPage m_page;
    int m_pagesStarted = 0;
    LaidOutBand m_pageHeader;
    LaidOutBand m_pageFooter;
    // The bands of the current row, their vectors reused from row to row.
    LaidOutBand m_detail;
    LaidOutBand m_groupHeader;
    int m_cursor = 0;
    // Nothing placed yet in the column (for a layout without columns: on the page).
    bool m_pageEmpty = true;
    int m_bodyTop = 0;
    // The rows flow in columns between the report header and the report footer.
    bool m_inColumns = false;
    int m_column = 0;
    int m_columnTop = 0;  // where the columns of this page start
    int m_columnsEnd = 0; // the foot of the deepest column left on this page
    bool m_hasRows = false;

    QHash<const ReportElement*, int> m_columns;
    // The formats of formatted fields, read once and not at every row.
    std::unordered_map<const ReportElement*, NumberFormat> m_formats;
    std::vector<Aggregate> m_aggregates;
    // Values of the last row, for fields in bands printed after it (group and report footers).
    QHash<int, QString> m_lastValues;
    QSet<int> m_footerColumns;
};
