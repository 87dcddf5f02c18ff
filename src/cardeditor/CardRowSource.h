#pragma once

#include <QString>

// The rows the editor steps through when it views cards (the card list's rows, counted from 1).
class CardRowSource {
public:
    virtual ~CardRowSource() = default;
    virtual int rowCount() const = 0;
    virtual QString cardNameAt(int row) const = 0;
    // Keeps the list's selection on the card the editor shows.
    virtual void selectRow(int row) = 0;
};
