#include "cardeditor/EntryEdit.h"

#include <QValidator>

namespace {
// Strips what the field refuses instead of refusing the whole change, so that a pasted
// "$1,234.50" becomes "1234.50" while a typed letter simply does nothing.
class EntryValidator : public QValidator {
public:
    EntryValidator(EntryFilter::Kind kind, int maxLength, QObject* parent)
        : QValidator(parent), m_kind(kind), m_maxLength(maxLength) {}

    State validate(QString& input, int& pos) const override {
        const QString filtered = EntryFilter::filter(input, m_kind, m_maxLength);
        if (filtered != input) {
            const QString before = EntryFilter::filter(input.left(pos), m_kind);
            input = filtered;
            pos = qMin(before.size(), filtered.size());
        }
        return Acceptable;
    }

private:
    EntryFilter::Kind m_kind;
    int m_maxLength;
};
} // namespace

EntryEdit::EntryEdit(EntryFilter::Kind kind, int maxLength, QWidget* parent)
    : QLineEdit(parent), m_kind(kind) {
    // The validator cuts to the maximum length after filtering, so that a pasted "$1,234.50"
    // is not cut before its "$" and "," are dropped.
    setValidator(new EntryValidator(kind, maxLength, this));
    if (kind != EntryFilter::Kind::Text)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString EntryEdit::value() const {
    return m_kind == EntryFilter::Kind::Text || m_editing ? text() : m_value;
}

void EntryEdit::setValue(const QString& value) {
    m_value =
        EntryFilter::filter(value, m_kind == EntryFilter::Kind::Text ? EntryFilter::Kind::Text
                                                                     : EntryFilter::Kind::Money);
    if (m_kind == EntryFilter::Kind::Text || m_editing)
        setText(m_kind == EntryFilter::Kind::Text ? value : m_value);
    else
        showDisplay();
}

void EntryEdit::showDisplay() {
    // The display text is set past the validator: it holds "$" and "," that typing may not.
    const QValidator* keep = validator();
    setValidator(nullptr);
    setText(EntryFilter::display(m_value, m_kind));
    setValidator(keep);
}

void EntryEdit::focusInEvent(QFocusEvent* event) {
    if (m_kind != EntryFilter::Kind::Text && !m_editing) {
        m_editing = true;
        setText(m_value);
    }
    QLineEdit::focusInEvent(event);
}

void EntryEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (m_kind != EntryFilter::Kind::Text && m_editing) {
        m_value = text();
        m_editing = false;
        showDisplay();
    }
}
