/*
 * Maps each report kind to its layout name, the procedure named on failure and its header label.
 * Works out the caption that label shows from the request's fields.
 */
#include "reports/ReportRequest.h"

#include "reports/SkillMatchQuery.h"

namespace {
struct KindNames {
    const char* layout;
    const char* procedure;
    const char* headerLabel; // empty: the report shows no caption of its own
};

// Inventory, and any value outside the enum, falls through to the complete inventory's names.
KindNames namesOf(ReportRequest::Kind kind) {
    switch (kind) {
    case ReportRequest::Kind::SingleSet:
        return {"drInventoryBySet", "SingleInventory", "Label1"};
    case ReportRequest::Kind::CardsNeeded:
        return {"drCardsNeeded", "CardsNeeded", "Label13"};
    case ReportRequest::Kind::PriceDetail:
        return {"drPriceDetail", "PriceDetail", "Label4"};
    case ReportRequest::Kind::SkillMatch:
        return {"drSkills", "SkillsMatch", "Label3"};
    case ReportRequest::Kind::WantList:
        return {"drWantList", "WantList", ""};
    case ReportRequest::Kind::TradeList:
        return {"drTradeList", "TradeList", ""};
    case ReportRequest::Kind::Checklist:
        return {"drChecklist", "Checklist", "lblSetName"};
    case ReportRequest::Kind::Inventory:
        break;
    }
    return {"drInventory", "CompleteInventory", ""};
}
} // namespace

QString ReportRequest::reportName() const {
    return QString::fromLatin1(namesOf(kind).layout);
}

QString ReportRequest::procedure() const {
    return QString::fromLatin1(namesOf(kind).procedure);
}

QString ReportRequest::headerLabel() const {
    // The price report names its set only when it is limited to one.
    if (kind == Kind::PriceDetail && !priceBySet)
        return {};
    // An empty label makes ReportService leave the layout's header caption as it is.
    return QString::fromLatin1(namesOf(kind).headerLabel);
}

QString ReportRequest::headerCaption() const {
    switch (kind) {
    case Kind::SingleSet:
    case Kind::PriceDetail:
    case Kind::Checklist:
        return setName;
    case Kind::CardsNeeded:
        // With needed 3 this reads "Where no more than 3 card(s) are owned."
        return tr("Where no more than %1 card(s) are owned.").arg(needed);
    case Kind::SkillMatch:
        return SkillMatchQuery::caption(skills);
    case Kind::Inventory:
    case Kind::WantList:
    case Kind::TradeList:
        // These kinds show no caption; their labels are empty too.
        break;
    }
    return {};
}
