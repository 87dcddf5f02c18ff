#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Drops the typed characters an entry box does not accept (Backspace and the editing keys
// always pass), as the set windows' boxes have always done.
class EntryKeyFilter : public QObject {
    Q_OBJECT
public:
    using Accepts = std::function<bool(QChar)>;

    EntryKeyFilter(QWidget* box, Accepts accepts);

    static void digitsOnly(QWidget* box);
    static void digitsAndPoint(QWidget* box);
    static void noDoubleQuote(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Accepts m_accepts;
};
