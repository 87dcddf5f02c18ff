#include "reports/ReportRequest.h"

#include "reports/SkillMatchQuery.h"

QString ReportRequest::reportName() const {
    switch (kind) {
    case Kind::SingleSet:
        return QStringLiteral("drInventoryBySet");
    case Kind::CardsNeeded:
        return QStringLiteral("drCardsNeeded");
    case Kind::PriceDetail:
        return QStringLiteral("drPriceDetail");
    case Kind::SkillMatch:
        return QStringLiteral("drSkills");
    case Kind::Inventory:
        break;
    }
    return QStringLiteral("drInventory");
}

QString ReportRequest::procedure() const {
    switch (kind) {
    case Kind::SingleSet:
        return QStringLiteral("SingleInventory");
    case Kind::CardsNeeded:
        return QStringLiteral("CardsNeeded");
    case Kind::PriceDetail:
        return QStringLiteral("PriceDetail");
    case Kind::SkillMatch:
        return QStringLiteral("SkillsMatch");
    case Kind::Inventory:
        break;
    }
    return QStringLiteral("CompleteInventory");
}

QString ReportRequest::headerLabel() const {
    switch (kind) {
    case Kind::SingleSet:
        return QStringLiteral("Label1");
    case Kind::CardsNeeded:
        return QStringLiteral("Label13");
    case Kind::PriceDetail:
        return priceBySet ? QStringLiteral("Label4") : QString();
    case Kind::SkillMatch:
        return QStringLiteral("Label3");
    case Kind::Inventory:
        break;
    }
    return {};
}

QString ReportRequest::headerCaption() const {
    switch (kind) {
    case Kind::SingleSet:
    case Kind::PriceDetail:
        return setName;
    case Kind::CardsNeeded:
        return QStringLiteral("Where no more than %1 card(s) are owned.").arg(needed);
    case Kind::SkillMatch:
        return SkillMatchQuery::caption(skills);
    case Kind::Inventory:
        break;
    }
    return {};
}
