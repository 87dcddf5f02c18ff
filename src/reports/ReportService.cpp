/*
 * Prepares a report for display. It reads the built-in layout with the collection's currency, sets
 * the run's header caption, and builds the temporary report table when the kind needs one. It then
 * paginates the layout's query into the document. All of this runs inside
 * PageCache::whileReadingOnce. The table's ReportTempScope is kept in the PreparedReport so the
 * table outlives this call.
 */
#include "reports/ReportService.h"

#include "data/Currency.h"
#include "data/Database.h"
#include "data/PageCache.h"
#include "reports/ChecklistRows.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportTemp.h"

PreparedReport ReportService::prepare(Database& db, const ReportRequest& request,
                                      const HoldOn& holdOn) {
    PreparedReport report;
    // A report reads each page of the collection once.
    PageCache::whileReadingOnce(db, [&] { prepareInto(report, db, request, holdOn); });
    return report;
}

void ReportService::prepareInto(PreparedReport& report, Database& db, const ReportRequest& request,
                                const HoldOn& holdOn) {
    // Money shows the collection's own currency, in the program and in ruviziz-tool alike.
    ReportLayout layout = ReportLayoutReader::builtIn(request.reportName(), Currency::stored(db));
    const QString label = request.headerLabel();
    if (!label.isEmpty())
        layout.setHeaderCaption(label, request.headerCaption());
    if (!request.readsCardsDirectly()) {
        // The scope is stored in the report before the table is built, so it is already held if
        // building throws.
        report.temp = std::make_unique<ReportTempScope>(db);
        buildTable(db, request, holdOn);
    }
    // The layout's query reads the table only after it has been filled.
    ReportDataSource rows(db, layout.query, layout.groupBy);
    report.document = ReportPaginator(layout).paginate(rows);
}

void ReportService::buildTable(Database& db, const ReportRequest& request, const HoldOn& holdOn) {
    // Called right after the table is created and before it is filled, so pending window events
    // get a turn between the two steps; holdOn runs again after filling.
    const auto created = [&] {
        if (holdOn)
            holdOn();
    };
    switch (request.kind) {
    case ReportRequest::Kind::Inventory:
    case ReportRequest::Kind::WantList:
    case ReportRequest::Kind::TradeList:
        // These kinds read Card_Info directly. prepareInto never builds a table for them, but
        // buildTable is public.
        return;
    case ReportRequest::Kind::SingleSet:
        ReportTemp::createInventoryRows(db);
        created();
        ReportTemp::fillSingleSet(db, request.setName);
        break;
    case ReportRequest::Kind::CardsNeeded:
        ReportTemp::createInventoryRows(db);
        created();
        ReportTemp::fillCardsNeeded(db, request.needed);
        break;
    case ReportRequest::Kind::PriceDetail:
        ReportTemp::createPriceRows(db);
        created();
        // The price, skill and checklist fills each run in one transaction, so their rows go in
        // together.
        db.transaction([&] { ReportTemp::fillPrice(db, request.priceBySet, request.setName); });
        break;
    case ReportRequest::Kind::SkillMatch:
        ReportTemp::createSkillRows(db);
        created();
        db.transaction([&] { ReportTemp::fillSkills(db, request.skills); });
        break;
    case ReportRequest::Kind::Checklist:
        ChecklistRows::create(db);
        created();
        db.transaction([&] { ChecklistRows::fill(db, request.setName); });
        break;
    }
    if (holdOn)
        holdOn();
}
