#pragma once

#include <QString>
#include <QVariant>

// One field's change: its new value, or for copies an amount to add or subtract.
struct BulkEdit {
    enum class Operation { SetTo, Add, Subtract };
    QString field; // BulkField::label
    int slot = 1;  // 1..3 for a slot's field
    Operation operation = Operation::SetTo;
    QVariant value;
};
