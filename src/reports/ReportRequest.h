#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the user asked for in the report selection (or on the command line).
struct ReportRequest {
    Q_DECLARE_TR_FUNCTIONS(ReportRequest)

public:
    enum class Kind {
        Inventory,
        SingleSet,
        CardsNeeded,
        PriceDetail,
        SkillMatch,
        WantList,
        TradeList,
        Checklist
    };
    // Whether the report's layout reads the collection's tables itself, with no report table.
    bool readsCardsDirectly() const {
        return kind == Kind::Inventory || kind == Kind::WantList || kind == Kind::TradeList;
    }

    Kind kind = Kind::Inventory;
    QString setName; // the single set report, the checklist, and the price report by set
    int needed = 0;  // the cards needed threshold
    bool priceBySet = false;
    QStringList skills; // up to three; "N/A" or missing entries match nothing

    // The layout's name (drInventory, ...).
    QString reportName() const;
    // The procedure named in the error box when the report's table cannot be built.
    QString procedure() const;
    // The caption the report header shows for this run, and the label that shows it.
    QString headerLabel() const;
    QString headerCaption() const;
};
