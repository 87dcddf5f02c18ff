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
