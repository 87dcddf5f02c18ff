#include "quickentry/AmountBox.h"

#include "quickentry/QuickEntryMode.h"
#include "shell/Theme.h"

#include <QApplication>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

AmountBox::AmountBox(const QuickEntryMode& mode, QWidget* parent)
    : QLineEdit(parent), m_allowed(mode.allowed), m_limit(mode.maxLength) {
    setMaxLength(m_limit);
    takeColours();
}

void AmountBox::takeColours() {
    setPalette(Theme::amountBox(QApplication::palette(this)));
}

void AmountBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        takeColours();
}

void AmountBox::showAmount(const QString& text) {
    setMaxLength(std::max(m_limit, int(text.size())));
    setText(text);
}

void AmountBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Control characters (Backspace, Enter, Tab) and keys without text pass; so do shortcuts
    // (copy, paste, undo), whose result is checked when the amount is stored.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        for (QChar c : text) {
            if (!m_allowed.contains(c)) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AmountBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A click places the cursor after the focus arrives; select once the click is done.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] { selectAll(); });
    else
        selectAll();
}
