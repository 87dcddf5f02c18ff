/*
 * The notes box's input rules. keyPressEvent throws away any keystroke whose text holds a double
 * quote and turns Ctrl+Tab into a literal tab. Pasted and dropped text goes through EntryFilter's
 * Text filter. setValue decides whether the text is too long to lay out. If it is, the whole text
 * is kept in m_full, only its first shownLimit characters are shown read-only, and value() returns
 * the kept text rather than what the widget holds.
 */
#include "cardeditor/NotesEdit.h"

#include "cardeditor/EntryFilter.h"

#include <QKeyEvent>
#include <QMimeData>

NotesEdit::NotesEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

QList<std::pair<QString, QKeySequence>> NotesEdit::handledKeys() {
    return {{tr("Type a tab (in the notes)"), QKeySequence(Qt::CTRL | Qt::Key_Tab)}};
}

void NotesEdit::keyPressEvent(QKeyEvent* event) {
    // Accepting without passing the event on drops the whole key text, so a composed input that
    // contains a quote is lost entirely, not just its quote.
    if (event->text().contains(QLatin1Char('"'))) {
        event->accept();
        return;
    }
    // The modifier test is an exact match: Ctrl+Shift+Tab is not taken here and goes on to the
    // base class.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        if (!isReadOnly())
            insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesEdit::insertFromMimeData(const QMimeData* source) {
    // Data without text, such as an image alone, inserts nothing at all.
    if (source->hasText())
        insertPlainText(EntryFilter::filter(source->text(), EntryFilter::Kind::Text));
}

void NotesEdit::setValue(const QString& text) {
    m_partial = text.size() > EntryFilter::shownLimit;
    // m_full is filled only for a partial text; otherwise value() reads the widget, so the user's
    // edits are what it returns.
    m_full = m_partial ? text : QString();
    // Read-only follows both flags, so setViewOnly(false) cannot unlock a partly shown text, and a
    // later short value becomes editable again unless the card is only viewed.
    setReadOnly(m_partial || m_viewOnly);
    setToolTip(m_partial ? EntryFilter::partShownNote(text.size()) : QString());
    setPlainText(m_partial ? text.left(EntryFilter::shownLimit) : text);
}

QString NotesEdit::value() const {
    return m_partial ? m_full : toPlainText();
}

void NotesEdit::setViewOnly(bool viewOnly) {
    m_viewOnly = viewOnly;
    setReadOnly(m_partial || m_viewOnly);
}
