/*
 * Installs itself as an event filter on an entry box and swallows each key press whose typed text
 * holds a character the given test rejects. The box becomes the filter's QObject parent, so the
 * objects the static helpers create are deleted with the box and need no other owner.
 */
#include "sets/EntryKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

EntryKeyFilter::EntryKeyFilter(QWidget* box, Accepts accepts)
    : QObject(box), m_accepts(std::move(accepts)) {
    box->installEventFilter(this);
}

void EntryKeyFilter::digitsOnly(QWidget* box) {
    new EntryKeyFilter(box, [](QChar c) { return c.isDigit(); });
}

void EntryKeyFilter::digitsAndPoint(QWidget* box) {
    new EntryKeyFilter(box, [](QChar c) { return c.isDigit() || c == u'.'; });
}

void EntryKeyFilter::noDoubleQuote(QWidget* box) {
    new EntryKeyFilter(box, [](QChar c) { return c != u'"'; });
}

bool EntryKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control characters (Backspace, Enter, Tab) and keys without text pass; a shortcut
        // such as Ctrl+V is judged by the box's own rules.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            for (QChar c : text) {
                // One rejected character drops the whole key press, such as a letter typed into a
                // digits-only box; returning true keeps the box from seeing it.
                if (!m_accepts(c))
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
