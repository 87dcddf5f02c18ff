#pragma once

#include <QComboBox>

// A pick-only drop-down of the card editor. A stored text that is not among its entries (its
// lookup entry was removed, or the value came from elsewhere) is shown as an extra entry and
// read back unchanged, never replaced by the first entry.
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    // Replaces the entries, keeping the shown text (kept as an extra entry when it is gone).
    void setEntries(const QStringList& entries);
    // Replaces the entries and shows the first one.
    void fill(const QStringList& entries);
    void setStoredText(const QString& text);
    // Drops a stored extra entry and shows the first entry of the list (none when empty).
    void selectFirst();
    // True when the shown text is not one of the list's entries.
    bool showsExtra() const;

    static constexpr int droppedWidth = 200;

Q_SIGNALS:
    void focusReceived();
    void focusLost();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;

private:
    void dropExtra();
};
