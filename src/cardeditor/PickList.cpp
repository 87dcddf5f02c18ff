/*
 * A non-editable combo box that can carry one extra item at index 0, marked with extraRole,
 * holding a stored text that is not among its entries. setStoredText adds that item only when no
 * exact, case-sensitive match exists. dropExtra removes it before any new text or first-entry
 * choice, and fill clears everything, so these methods never leave two extras behind. Changes made
 * in code are signal-blocked, so they are not taken for a user's pick.
 */
#include "cardeditor/PickList.h"

#include <QAbstractItemView>

namespace {
// A role of its own marks the extra item, so it can be told apart from a list entry with the same
// text.
constexpr int extraRole = Qt::UserRole + 1;
}

PickList::PickList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
}

void PickList::fill(const QStringList& entries) {
    // The blocker keeps clear, addItems and setCurrentIndex from emitting index changes for a
    // change the user did not make.
    const QSignalBlocker block(this);
    clear();
    addItems(entries);
    // With no entries nothing is selected (index −1), and currentText is then empty.
    setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

void PickList::setEntries(const QStringList& entries) {
    const QString shown = currentText();
    // An index of −1 means nothing was shown. The new list then simply starts on its first entry
    // instead of gaining an empty extra.
    const bool hadText = currentIndex() >= 0;
    fill(entries);
    if (hadText)
        setStoredText(shown);
}

void PickList::dropExtra() {
    // Counting down keeps the indices still to be checked from shifting as items are removed.
    for (int i = count() - 1; i >= 0; --i) {
        if (itemData(i, extraRole).toBool())
            removeItem(i);
    }
}

void PickList::setStoredText(const QString& text) {
    const QSignalBlocker block(this);
    dropExtra();
    // Exact first, so that entries differing only in letter case keep their own spelling.
    int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // Example: a stored "Foo" against the list ["N/A", "Bar"] gives ["Foo", "N/A", "Bar"] with
        // index 0, and currentText returns "Foo" unchanged.
        insertItem(0, text);
        setItemData(0, true, extraRole);
        setItemData(0, tr("Stored value, not in the list"), Qt::ToolTipRole);
        index = 0;
    }
    setCurrentIndex(index);
}

void PickList::selectFirst() {
    const QSignalBlocker block(this);
    dropExtra();
    setCurrentIndex(count() > 0 ? 0 : -1);
}

bool PickList::showsExtra() const {
    // A negative index (nothing shown) counts as no extra.
    return currentIndex() >= 0 && itemData(currentIndex(), extraRole).toBool();
}

void PickList::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    Q_EMIT focusReceived();
}

void PickList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    Q_EMIT focusLost();
}

void PickList::showPopup() {
    // The closed drop-down keeps its width; only the opened list is widened.
    view()->setMinimumWidth(qMax(droppedWidth, width()));
    QComboBox::showPopup();
}
