#pragma once

#include <QString>
#include <QStringList>

// The order in which a search goes through the pages of the manual: the contents page, the
// pages its links name (in the order of its contents), then the other pages of its folder by
// name. Paths are absolute and clean, so that a page reached by any link compares equal.
class HelpPageOrder {
public:
    static QStringList pages(const QString& contentsPage);
    // The pages a search tries once `current` has no further hit: those after it (before it,
    // searching backwards), round past the end to the other side, and last `current` itself,
    // from its other end. A page not in `pages` is not tried again.
    static QStringList after(const QStringList& pages, const QString& current, bool backward);
    // The absolute, clean path of a page file.
    static QString key(const QString& file);
};
