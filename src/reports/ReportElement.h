#pragma once

#include <QString>

// One thing drawn in a band: a fixed label, a field of the current row, a sum or count over the
// group or the whole report, a ruled line, or a check box (a square, ticked when its field holds
// a number other than 0 or the text "true"). Positions and sizes are in twips from the band's
// top left corner.
struct ReportElement {
    enum class Kind { Label, Field, Sum, Count, Line, CheckBox };
    enum class Scope { Group, Report };

    Kind kind = Kind::Label;
    QString name;
    QString text;  // a label's caption (may hold %D, %p, %P)
    QString field; // the bound column of a field, sum or count
    QString format;
    QString font;
    Qt::Alignment alignment = Qt::AlignLeft;
    Scope scope = Scope::Report;
    bool grows = false;
    // Printed only in a report without rows ("nothing recorded yet"); blank in any other.
    bool onlyWithoutRows = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
