#pragma once

#include <QLineEdit>

struct QuickEntryMode;

// An amount box of the quick entry windows: takes only the characters its window allows, and
// selects its whole text when it receives the focus, so that typing replaces the amount.
class AmountBox : public QLineEdit {
    Q_OBJECT
public:
    AmountBox(const QuickEntryMode& mode, QWidget* parent = nullptr);

    // Shows a stored amount. The typing limit never cuts a longer stored amount short: it would
    // be stored back cut.
    void showAmount(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The box's colours from the application's palette (again when the theme changes).
    void takeColours();

    QString m_allowed;
    int m_limit;
};
