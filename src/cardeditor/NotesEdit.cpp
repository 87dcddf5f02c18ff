#include "cardeditor/NotesEdit.h"

#include "cardeditor/EntryFilter.h"

#include <QKeyEvent>
#include <QMimeData>

void NotesEdit::keyPressEvent(QKeyEvent* event) {
    if (event->text().contains(QLatin1Char('"'))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertPlainText(EntryFilter::filter(source->text(), EntryFilter::Kind::Text));
}

void NotesEdit::setValue(const QString& text) {
    m_partial = text.size() > EntryFilter::shownLimit;
    m_full = m_partial ? text : QString();
    setReadOnly(m_partial);
    setToolTip(m_partial ? EntryFilter::partShownNote(text.size()) : QString());
    setPlainText(m_partial ? text.left(EntryFilter::shownLimit) : text);
}

QString NotesEdit::value() const {
    return m_partial ? m_full : toPlainText();
}
