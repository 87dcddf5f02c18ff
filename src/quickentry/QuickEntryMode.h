#pragma once

#include <QString>
#include <QStringList>

// What makes quick inventory and quick price entry differ: the window's names, the Card_Info
// columns its amount boxes stand for and what may be typed into them. Everything else about the
// two windows is the same.
struct QuickEntryMode {
    enum class Amount { Count, Value };

    Amount amount = Amount::Count;
    QString windowName;  // objectName of the window
    QString caption;     // window title
    QStringList columns; // the Card_Info column of slot 1, 2, 3
    QString allowed;     // characters that may be typed into an amount box
    int maxLength = 3;   // characters that may be typed into an amount box

    bool isPrice() const { return amount == Amount::Value; }

    static const QuickEntryMode& inventory();
    static const QuickEntryMode& price();
};
