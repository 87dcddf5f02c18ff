#pragma once

#include <QSpinBox>
#include <QStringList>

// A count from 0 up, with named choices below it: -1 is the first name, -2 the second, and so
// on ("default (1)", "unchanged"); it starts at the last. Typing a name, or its first letters
// (completed when the box is left), picks it.
class NamedCountBox : public QSpinBox {
    Q_OBJECT
public:
    NamedCountBox(const QStringList& names, int largest, QWidget* parent = nullptr);

    // The count, or nothing when a name is chosen.
    bool isCount() const { return value() >= 0; }

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    // The value of the name `text` begins (-1, -2, ...), or 0 when it begins none.
    int nameValue(const QString& text, bool whole) const;

    QStringList m_names;
};
