/*
 * Builds the list of manual pages a search walks, and the turn of that list starting from a given
 * page. pages takes the contents page, then its href links through linkedPages, then every .html
 * or .htm file of its folder by name. It passes each through key, so removeDuplicates merges a
 * page reached by several routes. after only reorders a list it is given.
 */
#include "mainwindow/HelpPageOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The suffix is compared in lower case. The path must also be an existing regular file, so a link
// to a missing page or to a folder drops out.
bool isPage(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) &&
           QFileInfo(file).isFile();
}

// The local pages the contents page links to, in the order of its links.
QStringList linkedPages(const QString& contentsPage) {
    // An unreadable contents page gives no links; pages still holds the page itself and the rest
    // of its folder.
    QFile file(contentsPage);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    const QDir folder = QFileInfo(contentsPage).absoluteDir();
    // Captures a double-quoted href value up to the first '#' or '?', so "keys.html#top" gives
    // "keys.html" and "#top" gives an empty capture.
    static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"#?]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList pages;
    for (auto match = link.globalMatch(html); match.hasNext();) {
        const QString target = match.next().captured(1);
        if (target.isEmpty() || target.contains(u':'))
            continue; // a link within the page, or to another scheme (https:, mailto:)
        // A relative target is resolved against the contents page's folder, not the working
        // directory.
        const QString page = HelpPageOrder::key(folder.filePath(target));
        if (isPage(page))
            pages << page;
    }
    return pages;
}
} // namespace

QString HelpPageOrder::key(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

QStringList HelpPageOrder::pages(const QString& contentsPage) {
    QStringList pages{key(contentsPage)};
    pages << linkedPages(contentsPage);
    const QDir folder = QFileInfo(contentsPage).absoluteDir();
    for (const QString& name : folder.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")},
                                                QDir::Files, QDir::Name))
        pages << key(folder.filePath(name));
    pages.removeDuplicates(); // each page keeps its first place
    return pages;
}

QStringList HelpPageOrder::after(const QStringList& pages, const QString& current, bool backward) {
    QStringList order = pages;
    if (backward)
        std::reverse(order.begin(), order.end());
    // With pages A B C D and current B, forward gives C D A B. Backward reverses to D C B A, where
    // B is at 2, giving A D C B.
    const qsizetype at = order.indexOf(key(current));
    // A current page not in the list gets the whole order, and it is not among the pages tried.
    if (at < 0)
        return order;
    return order.mid(at + 1) + order.mid(0, at + 1);
}
