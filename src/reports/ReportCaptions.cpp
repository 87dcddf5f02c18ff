/*
 * Keeps the English source text of every layout caption and label in one list, so that the
 * translation tools pick them up under the context "ReportLayout". translated() looks a layout's
 * text up in that context when a report is built. The lookup matches the whole text exactly,
 * including spacing, case and the tokens %D, %p and %P. A layout text that differs from its entry
 * here in any way, such as the two spaces in "Cards Needed Report  - RUVIZIZ", finds no
 * translation and is shown unchanged.
 */
#include "reports/ReportCaptions.h"

#include <QCoreApplication>

// Every caption and label text of the layouts in layouts/*.json, so that the translation tools
// find them; a test checks that no layout text is missing here.
const QList<const char*>& ReportCaptions::texts() {
    // QT_TRANSLATE_NOOP only marks a string for the tools and leaves it as it is, so the list
    // holds the plain English texts. As a function-local static, it is built on the first call and
    // then kept for the rest of the run.
    static const QList<const char*> list{
        QT_TRANSLATE_NOOP("ReportLayout", "# Owned"),
        QT_TRANSLATE_NOOP("ReportLayout",
                          "A breakdown of the total value for each VELOR card with totals."),
        QT_TRANSLATE_NOOP("ReportLayout", "A report cards matching skills entered."),
        QT_TRANSLATE_NOOP("ReportLayout",
                          "A report of the complete inventory of VELOR cards owned."),
        QT_TRANSLATE_NOOP("ReportLayout", "A single-set inventory of VELOR cards owned."),
        QT_TRANSLATE_NOOP("ReportLayout", "Affiliation"),
        QT_TRANSLATE_NOOP("ReportLayout", "Affiliations"),
        QT_TRANSLATE_NOOP("ReportLayout", "All cards that can go:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Border"),
        QT_TRANSLATE_NOOP("ReportLayout", "Can Go"),
        QT_TRANSLATE_NOOP("ReportLayout", "Card Name"),
        QT_TRANSLATE_NOOP("ReportLayout", "Card Set"),
        QT_TRANSLATE_NOOP("ReportLayout", "Cards Needed Report  - RUVIZIZ"),
        QT_TRANSLATE_NOOP("ReportLayout", "Cards missing in all sets:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Keep"),
        QT_TRANSLATE_NOOP("ReportLayout", "Label3"),
        QT_TRANSLATE_NOOP("ReportLayout", "Missing"),
        QT_TRANSLATE_NOOP("ReportLayout", "Missing in this set:"),
        QT_TRANSLATE_NOOP("ReportLayout", "No cards of this set are recorded yet."),
        QT_TRANSLATE_NOOP("ReportLayout", "No."),
        QT_TRANSLATE_NOOP("ReportLayout", "Number Of Cards Needed:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Owned"),
        QT_TRANSLATE_NOOP("ReportLayout", "Page %p of %P"),
        QT_TRANSLATE_NOOP("ReportLayout", "RUVIZIZ - Tessaly Entertainment"),
        QT_TRANSLATE_NOOP("ReportLayout", "Rarity"),
        QT_TRANSLATE_NOOP("ReportLayout", "Report Date: %D"),
        QT_TRANSLATE_NOOP("ReportLayout", "Skills Match Report"),
        QT_TRANSLATE_NOOP(
            "ReportLayout",
            "The cards of this set by name. A ticked box is a card you own in this set, Owned the "
            "copies of this set you have; tick the other boxes as you find the cards."),
        QT_TRANSLATE_NOOP(
            "ReportLayout",
            "The cards owned fewer times than wanted, by card set, with how many are missing."),
        QT_TRANSLATE_NOOP(
            "ReportLayout",
            "The cards owned more times than kept, with how many can go and what they are worth."),
        QT_TRANSLATE_NOOP("ReportLayout", "Their Value"),
        QT_TRANSLATE_NOOP("ReportLayout", "Total Different Cards:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Total Owned Value"),
        QT_TRANSLATE_NOOP("ReportLayout", "Total Value:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Total of all cards owned shown in this report:"),
        QT_TRANSLATE_NOOP("ReportLayout", "Type"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Binder Checklist"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Cards Needed Report"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Inventory By Set"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Inventory Report"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Price Detail"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Price Detail Report"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Single Set Inventory Report"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Skills Match Report"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Trade List"),
        QT_TRANSLATE_NOOP("ReportLayout", "VELOR Want List"),
        QT_TRANSLATE_NOOP("ReportLayout", "Wanted"),
        QT_TRANSLATE_NOOP("ReportLayout", "Where no more than 1 cards are owned."),
    };
    // The reference stays valid for the whole run, because it points at the static list.
    return list;
}

QString ReportCaptions::translated(const QString& text) {
    // An empty caption stays empty and is not looked up.
    if (text.isEmpty())
        return text;
    // translate() takes the source as a UTF-8 C string. The local array keeps those bytes alive
    // for the whole call, and a text with no entry comes back as it was given.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("ReportLayout", source.constData());
}
