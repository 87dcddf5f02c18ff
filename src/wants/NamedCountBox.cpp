/*
 * A spin box whose negative values stand for names: value -i shows m_names[i-1]. Two names give
 * the range -2 to largest, and the box starts at -2. The overridden text hooks convert between
 * names and values. nameValue() matches typed text against the names case-insensitively, as a
 * whole name for acceptance and as a beginning for completion, while text that starts with a digit
 * goes to the ordinary spin box.
 */
#include "wants/NamedCountBox.h"

NamedCountBox::NamedCountBox(const QStringList& names, int largest, QWidget* parent)
    : QSpinBox(parent), m_names(names) {
    setRange(-static_cast<int>(names.size()), largest);
    // Starting at the minimum shows the last name.
    setValue(minimum());
}

QString NamedCountBox::textFromValue(int value) const {
    // For example -1 shows m_names[0] and -2 shows m_names[1].
    if (value < 0 && -value <= m_names.size())
        return m_names.at(-value - 1);
    return QSpinBox::textFromValue(value);
}

int NamedCountBox::valueFromText(const QString& text) const {
    if (const int named = nameValue(text, false))
        return named;
    return QSpinBox::valueFromText(text);
}

QValidator::State NamedCountBox::validate(QString& text, int& position) const {
    // A complete name is accepted at once; one only begun is Intermediate, and fixup completes it
    // when the box is left.
    if (nameValue(text, true))
        return QValidator::Acceptable;
    if (nameValue(text, false))
        return QValidator::Intermediate; // completed by fixup when the box is left
    return QSpinBox::validate(text, position);
}

void NamedCountBox::fixup(QString& text) const {
    if (const int named = nameValue(text, false))
        text = textFromValue(named);
    else
        QSpinBox::fixup(text);
}

int NamedCountBox::nameValue(const QString& text, bool whole) const {
    const QString typed = text.trimmed();
    // A leading digit means a count. A return of 0 cannot be confused with a name, as every name's
    // value is negative.
    if (typed.isEmpty() || typed.front().isDigit())
        return 0;
    // When several names begin with the typed letters, the first in the list wins.
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const QString& name = m_names.at(i);
        if (whole ? name.compare(typed, Qt::CaseInsensitive) == 0
                  : name.startsWith(typed, Qt::CaseInsensitive))
            return -static_cast<int>(i) - 1;
    }
    return 0;
}
