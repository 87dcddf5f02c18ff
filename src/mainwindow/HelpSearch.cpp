/*
 * Searches the browser's own document first. Only when that fails does it walk
 * HelpPageOrder::after, testing each other page's file with pageHas before loading it with
 * setSource. setContentsPage fills m_pages; while it is empty, the page shown is the only page.
 */
#include "mainwindow/HelpSearch.h"

#include "mainwindow/HelpPageOrder.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {
QTextDocument::FindFlags flags(bool backward) {
    // Empty flags mean forward and case-insensitive; the direction is the only flag ever set.
    return backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
}
} // namespace

void HelpSearch::setContentsPage(const QString& contentsPage) {
    m_pages = HelpPageOrder::pages(contentsPage);
}

bool HelpSearch::pageHas(const QString& file, const QString& text) {
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return false;
    // The text as the browser shows it, not the markup: "&amp;" is "&", tags are no hits.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // A separate document per file, so testing a page leaves the browser untouched; a null cursor
    // means no hit.
    return !document.find(text).isNull();
}

bool HelpSearch::findFromEdge(const QString& text, bool backward) {
    // With the cursor at the edge, the browser's find covers the whole page.
    QTextCursor edge(m_browser.document());
    edge.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_browser.setTextCursor(edge);
    return m_browser.find(text, flags(backward));
}

bool HelpSearch::find(const QString& text, bool backward) {
    if (text.isEmpty())
        return false;
    if (m_browser.find(text, flags(backward)))
        return true;
    const QString current = HelpPageOrder::key(m_browser.source().toLocalFile());
    // Kept so that a failed search can undo the cursor moves made by findFromEdge.
    const QTextCursor before = m_browser.textCursor();
    // Without a manual, after() on a one-page list yields only current, so the search wraps within
    // this page.
    const QStringList pages = m_pages.isEmpty() ? QStringList{current} : m_pages;
    for (const QString& page : HelpPageOrder::after(pages, current, backward)) {
        if (page == current) {
            // Round the whole manual: the hits of this page before the selection.
            if (findFromEdge(text, backward))
                return true;
            continue;
        }
        if (pageHas(page, text)) {
            // The page must be shown before findFromEdge, which searches the shown document.
            m_browser.setSource(QUrl::fromLocalFile(page));
            return findFromEdge(text, backward);
        }
    }
    m_browser.setTextCursor(before);
    return false;
}
