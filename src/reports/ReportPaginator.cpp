/*
 * Lays a report out into pages. paginate() binds each element to a data column, reads the rows
 * once in order and places the bands top to bottom, moving to the next column or page when a band
 * does not fit above the page footer. The page header and page footer are laid out once without a
 * row. Detail bands and group headers are laid out per row through textOf, which reads fields from
 * the current row and sums or counts from m_aggregates. addRow feeds the aggregates and remembers
 * the last values of columns shown outside row bands. Finished pages go to a ReportPageStore,
 * which the returned document takes over.
 */
#include "reports/ReportPaginator.h"

#include "data/AppError.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportPageStore.h"

#include <algorithm>

namespace {
// The seven bands in drawing order; bindColumns walks them so each bound element gets its column
// once.
std::vector<const ReportBand*> allBands(const ReportLayout& layout) {
    return {&layout.reportHeader, &layout.pageHeader, &layout.groupHeader, &layout.detail,
            &layout.groupFooter,  &layout.pageFooter, &layout.reportFooter};
}
} // namespace

ReportPaginator::ReportPaginator(const ReportLayout& layout)
    : m_layout(layout), m_measure(layout.fonts), m_bands(m_measure) {}

ReportPaginator::~ReportPaginator() = default;

ReportDocument ReportPaginator::paginate(ReportDataSource& rows) {
    // All per-run state is reset here, so one paginator can paginate more than once. The store is
    // new each time because the document takes it over at the end.
    m_document = ReportDocument{};
    m_store = std::make_shared<ReportPageStore>();
    m_pagesStarted = 0;
    m_bands.reset();
    m_document.name = m_layout.name;
    m_document.caption = m_layout.caption;
    m_document.pageWidth = m_layout.pageWidth;
    m_document.pageHeight = m_layout.pageHeight;
    m_document.fonts = m_measure.fonts();
    bindColumns(rows);
    // The first row is read before anything is laid out: a label may be printed only in a
    // report without rows.
    bool more = rows.next();
    // With no rows, onlyWithoutRows labels print, and since the row loop never runs, no group
    // header or footer appears.
    m_hasRows = more;

    const auto noRow = [this](const ReportElement& e) { return textOf(e, nullptr); };
    // Laid out before any row is added, with m_lastValues just cleared and every total at 0. Their
    // fields therefore print empty, their totals print zero, and the same laid-out bands are put
    // on every page.
    m_pageHeader = m_bands.layout(m_layout.pageHeader, noRow);
    m_pageFooter = m_bands.layout(m_layout.pageFooter, noRow);
    const auto current = [this, &rows](const ReportElement& e) { return textOf(e, &rows); };
    const bool grouped = !m_layout.groupBy.isEmpty();

    m_inColumns = false;
    // m_inColumns is false while the report header is placed, so it spans the report's full width.
    startPage();
    place(m_bands.layout(m_layout.reportHeader, noRow));
    // If the report header ran past the first page, startPage has already put the page header on
    // the later pages. Only while still on page one is it put here, below the report header.
    if (m_pagesStarted == 1) {
        put(m_pageHeader, m_cursor);
        m_cursor += m_pageHeader.height;
    }
    enterColumns();
    bool any = false;
    LaidOutBand& detail = m_detail;
    LaidOutBand& header = m_groupHeader;
    for (; more; more = rows.next()) {
        // The detail band is laid out before the group check and into a reused member, so its
        // height is known when deciding whether the group header must move with it.
        m_bands.layout(m_layout.detail, current, detail);
        if (grouped && rows.startsGroup()) {
            if (any)
                place(m_bands.layout(m_layout.groupFooter, noRow));
            resetGroup();
            // Example: 300 twips left above the footer, with a 240 header and a 240 detail, gives
            // 480 > 300. If both fit in the next column or page, they move there together.
            m_bands.layout(m_layout.groupHeader, current, header);
            // A group heading never stands alone at the foot of a column.
            if (!m_pageEmpty && header.height + detail.height > footerTop() - m_cursor &&
                header.height + detail.height <= footerTop() - nextColumnTop())
                nextColumn();
            place(header);
        }
        any = true;
        // The detail's text was taken before this call, so a Sum or Count inside the detail band
        // shows the total of the rows before this one.
        addRow(rows);
        place(detail);
    }
    // The last group's footer. Without groups, no group footer is ever placed.
    if (grouped && any)
        place(m_bands.layout(m_layout.groupFooter, noRow));
    leaveColumns();
    place(m_bands.layout(m_layout.reportFooter, noRow));
    // Only the last page is finished here; earlier ones were finished by nextColumn as they
    // filled.
    finishPage();
    // Condensed forms of the fonts are added while the pages are laid out.
    m_document.fonts = m_measure.fonts();
    m_document.plainFonts = m_measure.plainFonts();
    // The shared pointer is moved out, leaving m_store empty until the next paginate.
    m_document.pages = std::move(m_store);
    return std::move(m_document);
}

// A field the data lacks throws ItemNotFound before any page is laid out. Labels are skipped even
// when they name a field.
void ReportPaginator::bindColumns(ReportDataSource& rows) {
    m_columns.clear();
    m_formats.clear();
    m_aggregates.clear();
    m_footerColumns.clear();
    m_lastValues.clear();
    for (const ReportBand* band : allBands(m_layout)) {
        // Fields outside the detail band and group header read m_lastValues, so only their columns
        // are copied on each row by addRow.
        const bool rowBand = band == &m_layout.detail || band == &m_layout.groupHeader;
        for (const ReportElement& element : band->elements) {
            if (element.field.isEmpty() || element.kind == ReportElement::Kind::Label)
                continue;
            const int column = rows.column(element.field);
            if (column < 0)
                throw AppError::program(AppError::ItemNotFound,
                                        ReportPaginator::tr("Item not found in this collection: %1")
                                            .arg(element.field));
            m_columns.insert(&element, column);
            // Only fields get a display format here; sums and counts keep theirs in the aggregate.
            if (element.kind == ReportElement::Kind::Field && !element.format.isEmpty())
                m_formats.emplace(&element, NumberFormat(element.format));
            const bool shown = element.kind == ReportElement::Kind::Field ||
                               element.kind == ReportElement::Kind::CheckBox;
            if (shown && !rowBand)
                m_footerColumns.insert(column);
            if (element.kind == ReportElement::Kind::Sum ||
                element.kind == ReportElement::Kind::Count) {
                Aggregate aggregate;
                aggregate.element = &element;
                aggregate.column = column;
                aggregate.format = NumberFormat(element.format);
                m_aggregates.push_back(aggregate);
            }
        }
        // Counts without a field are added in a second pass, because the first pass skips elements
        // without a field; their column is -1.
        for (const ReportElement& element : band->elements) {
            // A count without a field counts rows.
            if (element.kind == ReportElement::Kind::Count && element.field.isEmpty())
                m_aggregates.push_back({&element, -1, 0, NumberFormat(element.format)});
        }
    }
}

// A count adds one per row whose value is not null, or per row when its column is -1. A sum adds
// the row's number scaled by its format, and textOf later prints the total through formatScaled
// with that same format.
void ReportPaginator::addRow(ReportDataSource& rows) {
    for (Aggregate& aggregate : m_aggregates) {
        if (aggregate.element->kind == ReportElement::Kind::Count) {
            if (aggregate.column < 0 || !rows.isNull(aggregate.column))
                ++aggregate.value;
        } else {
            aggregate.value = NumberFormat::add(
                aggregate.value, aggregate.format.scale(rows.number(aggregate.column)));
        }
    }
    // Copied on every row, so a band laid out without a row shows the last row's values.
    for (int column : std::as_const(m_footerColumns))
        m_lastValues.insert(column, rows.text(column));
}

// Report-scope totals keep running across groups; only group-scope ones start again at 0.
void ReportPaginator::resetGroup() {
    for (Aggregate& aggregate : m_aggregates) {
        if (aggregate.element->scope == ReportElement::Scope::Group)
            aggregate.value = 0;
    }
}

QString ReportPaginator::textOf(const ReportElement& element, ReportDataSource* rows) {
    // Once any row exists, an onlyWithoutRows element gives empty text, whatever its kind.
    if (element.onlyWithoutRows && m_hasRows)
        return {};
    switch (element.kind) {
    case ReportElement::Kind::Label:
        return element.text;
    case ReportElement::Kind::Field:
    case ReportElement::Kind::CheckBox:
        return fieldText(element, rows);
    case ReportElement::Kind::Sum:
    case ReportElement::Kind::Count:
        // Finds the element's aggregate by its address. When the format is not valid, the raw
        // value is printed with QString::number.
        for (const Aggregate& aggregate : m_aggregates) {
            if (aggregate.element == &element)
                return aggregate.format.isValid() ? aggregate.format.formatScaled(aggregate.value)
                                                  : QString::number(aggregate.value);
        }
        return {};
    // A line carries no text.
    case ReportElement::Kind::Line:
        break;
    }
    return {};
}

// Without a row, which happens in bands laid out with noRow, the value remembered by addRow is
// used. A null value gives empty text, a formatted field formats the number, and any other field
// takes the data source's text.
QString ReportPaginator::fieldText(const ReportElement& element, ReportDataSource* rows) {
    const int column = m_columns.value(&element, -1);
    if (!rows)
        return m_lastValues.value(column);
    if (rows->isNull(column))
        return {};
    const auto format = m_formats.find(&element);
    if (format == m_formats.end())
        return rows->text(column);
    return format->second.format(rows->number(column));
}

// Example: page height 15840, bottom margin 720 and a 300-twip footer let bands reach down to
// 14820.
int ReportPaginator::footerTop() const {
    return m_layout.pageHeight - m_layout.bottomMargin - m_pageFooter.height;
}

// Where the body starts on a new page: the top margin plus the page header.
int ReportPaginator::bodyTop() const {
    return m_layout.topMargin + m_pageHeader.height;
}

void ReportPaginator::startPage() {
    // The page's vectors are reused from page to page.
    m_page.texts.clear();
    m_page.lines.clear();
    ++m_pagesStarted;
    m_cursor = m_layout.topMargin;
    // The report header, which opens the first page, stands above that page's header.
    if (m_pagesStarted > 1) {
        put(m_pageHeader, m_cursor);
        m_cursor += m_pageHeader.height;
    }
    m_pageEmpty = true;
    // Columns start again at the body's top on each page; m_columnsEnd follows the deepest column
    // for leaveColumns.
    m_column = 0;
    m_columnTop = m_cursor;
    m_columnsEnd = m_cursor;
}

// The footer always sits at footerTop, however far down the body reached.
void ReportPaginator::finishPage() {
    put(m_pageFooter, footerTop());
    m_store->append(m_page);
}

void ReportPaginator::enterColumns() {
    // Single-column layouts never enter column mode, so for them nextColumn always starts a new
    // page.
    m_inColumns = m_layout.columns > 1;
    m_column = 0;
    m_columnTop = m_cursor;
    m_columnsEnd = m_cursor;
}

// What follows the rows (the report footer) starts below the deepest column, the report's width.
void ReportPaginator::leaveColumns() {
    if (!m_inColumns)
        return;
    // Example: column 0 ended at 9000 and the current column 1 at 6000. m_columnsEnd already holds
    // 9000 from the switch, so the footer starts at 9000.
    m_cursor = std::max(m_cursor, m_columnsEnd);
    m_column = 0;
    m_inColumns = false;
}

// Moves right while a column remains on this page. The last column, or no columns at all, ends the
// page; startPage then resets to column 0 and leaves m_inColumns as it was.
void ReportPaginator::nextColumn() {
    if (m_inColumns && m_column + 1 < m_layout.columns) {
        m_columnsEnd = std::max(m_columnsEnd, m_cursor);
        ++m_column;
        m_cursor = m_columnTop;
        // A fresh column counts as empty for the keep-together and splitting checks.
        m_pageEmpty = true;
        return;
    }
    finishPage();
    startPage();
}

// The top of wherever nextColumn would go: the current columns' top on this page, or the body top
// of a new page. It is used to ask whether a band would fit after moving.
int ReportPaginator::nextColumnTop() const {
    return m_inColumns && m_column + 1 < m_layout.columns ? m_columnTop : bodyTop();
}

int ReportPaginator::columnLeft() const {
    return m_inColumns ? m_layout.columnLeft(m_column) : 0;
}

// The common case: the band fits above the footer and is put whole at the cursor.
void ReportPaginator::place(const LaidOutBand& band) {
    if (band.height <= footerTop() - m_cursor) {
        put(band, m_cursor, columnLeft());
        m_cursor += band.height;
        m_pageEmpty = false;
        return;
    }
    placeAcrossPages(band);
}

// Takes the band by value, because what remains of a split replaces it on each round. Loops until
// everything is placed: a band that fits a fresh column or page moves there whole, and a taller
// one is split.
void ReportPaginator::placeAcrossPages(LaidOutBand band) {
    while (true) {
        const int room = footerTop() - m_cursor;
        if (band.height <= room) {
            put(band, m_cursor, columnLeft());
            m_cursor += band.height;
            m_pageEmpty = false;
            break;
        }
        // A band that would fit whole after moving is moved rather than split. On an empty column
        // it is split, because moving would gain nothing.
        if (!m_pageEmpty && band.height <= footerTop() - nextColumnTop()) {
            nextColumn();
            continue;
        }
        // Taller than a page: what fits stays here, the rest continues in the next column or page.
        LaidOutBand here;
        LaidOutBand rest;
        // Texts are sorted by their bottom and lines by their lower end, both measured from the
        // band's top. Example: with 500 room, a text ending at 480 stays and one ending at 720
        // goes.
        for (auto& text : band.texts)
            (text.bottom <= room ? here : rest).texts.push_back(text);
        for (auto& line : band.lines)
            (std::max(line.y1, line.y2) <= room ? here : rest).lines.push_back(line);
        if (here.texts.empty() && here.lines.empty()) {
            if (!m_pageEmpty) {
                nextColumn();
                continue;
            }
            // Not even one line fits on an empty page (a page header or a font taller than the
            // page): it is placed all the same, so that every page takes something and the
            // report ends.
            if (!rest.texts.empty()) {
                here.texts.push_back(rest.texts.front());
                rest.texts.erase(rest.texts.begin());
            } else {
                here.lines = std::move(rest.lines);
                rest.lines.clear();
            }
        }
        put(here, m_cursor, columnLeft());
        // The rest is lifted by its topmost item so it starts at the next column's top. Example:
        // band height 2000 with rest items starting at 480 and 720 gives shift 480 and rest height
        // 1520.
        int shift = band.height;
        for (const auto& text : rest.texts)
            shift = std::min(shift, text.top);
        for (const auto& line : rest.lines)
            shift = std::min(shift, std::min(line.y1, line.y2));
        for (auto& text : rest.texts) {
            text.top -= shift;
            text.bottom -= shift;
            text.text.baseline -= shift;
        }
        for (auto& line : rest.lines)
            line.y1 -= shift, line.y2 -= shift;
        rest.height = std::max(0, band.height - shift);
        nextColumn();
        band = std::move(rest);
        // Ends when the forced placement on an empty page used up the last item.
        if (band.texts.empty() && band.lines.empty())
            break;
    }
}

// Band coordinates are relative to the band's top-left corner; this adds the centring margin, the
// column's offset and the top. Example: pageWidth 12240 and width 10800 give leftMargin 720;
// column 1 with width 3360 and gap 360 adds 3720.
void ReportPaginator::put(const LaidOutBand& band, int top, int columnX) {
    ReportPage& page = m_page;
    const int left = m_layout.leftMargin() + columnX;
    for (const auto& text : band.texts) {
        PageText placed = text.text;
        placed.x += left;
        placed.baseline += top;
        page.texts.push_back(std::move(placed));
    }
    for (PageLine line : band.lines) {
        line.x1 += left;
        line.x2 += left;
        line.y1 += top;
        line.y2 += top;
        page.lines.push_back(line);
    }
}
