#pragma once

#include "cardeditor/EntryFilter.h"

#include <QLineEdit>

// A one-line entry field of the card editor: a free text that refuses the double quote, or a
// number field with its key filter, maximum length and display format (shown while the field
// has no focus; the plain digits while it is edited). Pasted text passes the same filter.
class EntryEdit : public QLineEdit {
    Q_OBJECT
public:
    EntryEdit(EntryFilter::Kind kind, int maxLength, QWidget* parent = nullptr);

    EntryFilter::Kind kind() const { return m_kind; }
    // The value as typed (never the display format).
    QString value() const;
    void setValue(const QString& value);
    // The currency a money field shows its value in while it has no focus.
    void setCurrency(const Currency& currency);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showDisplay();
    void setTextAsIs(const QString& text);

    EntryFilter::Kind m_kind;
    Currency m_currency;
    QString m_value;
    QString m_before; // the text before the current edit, for the validator
    bool m_editing = false;
    bool m_partial = false; // too long to show whole: shown in part, read-only
};
