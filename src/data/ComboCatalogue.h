#pragma once

#include <QList>
#include <QString>

// One of the card editor's drop-down lists: which lookup table fills it, whether it starts with
// "N/A" (an empty slot) and which drop-downs (a control array of `slotCount` slots) show it.
struct ComboList {
    int code = 0;     // 1..17; the refresh code the lookup editors pass on
    QString name;     // the list name its loader is asked for
    QString stopCode; // where its loader may stop after it
    QString loader;   // LoadGeneralCombo, LoadMissionCombo, LoadPersonnelCombo, LoadShipCombo
    QString table;    // lookup table the values come from
    QString column;   // the column read
    bool naFirst = false;
    QString comboName; // objectName of the drop-down (the group's name for a control array)
    int slotCount = 1; // number of drop-downs in the group

    // The list's query: the lookup column in ascending order. Table and column are constants.
    QString query() const;
};

class ComboCatalogue {
public:
    static const QList<ComboList>& all();
    // The list with this code, or nullptr for a code outside 1..17.
    static const ComboList* byCode(int code);
    // The codes whose list is read from `lookupTable` (case-insensitive), in code order.
    static QList<int> codesForTable(const QString& lookupTable);
    // The codes a loader fills, in code order.
    static QList<int> codesForLoader(const QString& loader);
};
