#pragma once

#include <QString>
#include <QtGlobal>

// One change in the journal as the Edit menu names it ("delete of 3 cards").
struct JournalEntry {
    qint64 id = 0;
    QString label;
    QString changedAt; // "YYYY-MM-DD HH:MM:SS", local time
};
