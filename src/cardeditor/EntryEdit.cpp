#include "cardeditor/EntryEdit.h"

#include <QValidator>

namespace {
// Strips what the field refuses from what was typed or pasted instead of refusing the whole
// change, so that a pasted "$1,234.50" (or "1,234.50 €") becomes "1234.50" while a typed letter
// simply does nothing. Only the inserted text is filtered: the text before the edit stays as it
// was.
class EntryValidator : public QValidator {
public:
    EntryValidator(EntryFilter::Kind kind, int maxLength, const QString& before, QObject* parent)
        : QValidator(parent), m_kind(kind), m_maxLength(maxLength), m_before(before) {}

    State validate(QString& input, int& pos) const override {
        const QString filtered =
            EntryFilter::filterEdit(m_before, input, m_kind, m_maxLength, &pos);
        if (filtered != input)
            input = filtered;
        return Acceptable;
    }

private:
    EntryFilter::Kind m_kind;
    int m_maxLength;
    const QString& m_before;
};
} // namespace

EntryEdit::EntryEdit(EntryFilter::Kind kind, int maxLength, QWidget* parent)
    : QLineEdit(parent), m_kind(kind) {
    // The validator cuts to the maximum length after filtering, so that a pasted "$1,234.50"
    // is not cut before its "$" and "," are dropped.
    setValidator(new EntryValidator(kind, maxLength, m_before, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    if (kind != EntryFilter::Kind::Text)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString EntryEdit::value() const {
    if (m_partial)
        return m_value;
    return m_kind == EntryFilter::Kind::Text || m_editing ? text() : m_value;
}

void EntryEdit::setValue(const QString& value) {
    // A value the program puts in is shown as it is: the typing rules are for typing.
    m_value = value;
    m_partial = value.size() > EntryFilter::shownLimit;
    setReadOnly(m_partial);
    setToolTip(m_partial ? EntryFilter::partShownNote(value.size()) : QString());
    if (m_partial)
        setTextAsIs(value.left(EntryFilter::shownLimit));
    else if (m_kind == EntryFilter::Kind::Text || m_editing)
        setTextAsIs(value);
    else
        showDisplay();
}

void EntryEdit::setCurrency(const Currency& currency) {
    m_currency = currency;
    if (m_kind == EntryFilter::Kind::Money && !m_editing && !m_partial)
        showDisplay();
}

void EntryEdit::setTextAsIs(const QString& text) {
    // Past the validator: the display holds the currency and "," that typing may not, and a stored
    // value may hold what typing refuses (a quote, a sign, more than the maximum length).
    const QValidator* keep = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(keep);
}

void EntryEdit::showDisplay() {
    setTextAsIs(EntryFilter::display(m_value, m_kind, m_currency));
}

void EntryEdit::focusInEvent(QFocusEvent* event) {
    if (m_kind != EntryFilter::Kind::Text && !m_editing && !m_partial) {
        m_editing = true;
        setTextAsIs(m_value);
    }
    QLineEdit::focusInEvent(event);
}

void EntryEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (m_kind != EntryFilter::Kind::Text && m_editing && !m_partial) {
        m_value = text();
        m_editing = false;
        showDisplay();
    }
}
