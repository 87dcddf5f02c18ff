#pragma once

#include <QString>

// One thing drawn in a band: a fixed label, a field of the current row, a sum or count over the
// group or the whole report, or a ruled line. Positions and sizes are in twips from the band's
// top left corner.
struct ReportElement {
    enum class Kind { Label, Field, Sum, Count, Line };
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
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
