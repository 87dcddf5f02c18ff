#pragma once

#include <QString>
#include <QStringList>

class QTextBrowser;

// Text search over the manual shown in a browser: the page shown first, from the selection on,
// then the other pages in HelpPageOrder, round to the page shown again. Letter case does not
// count.
class HelpSearch {
public:
    explicit HelpSearch(QTextBrowser& browser) : m_browser(browser) {}

    // The manual whose contents page this is; until it is set, only the page shown is searched.
    void setContentsPage(const QString& contentsPage);
    // Selects the next (previous) hit of `text`, opening the page it is on. False, leaving the
    // page and its selection as they were, when no page of the manual holds it.
    bool find(const QString& text, bool backward);
    // True when the page file holds `text` anywhere.
    static bool pageHas(const QString& file, const QString& text);

private:
    // Searches the page shown from its start (its end, backwards).
    bool findFromEdge(const QString& text, bool backward);

    QTextBrowser& m_browser;
    QStringList m_pages;
};
