#pragma once

#include "data/Currency.h"

#include <QDialog>

class CollectionEvents;
class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Options > Currency: the symbol money is shown with and its place beside the amount, with a
// preview. OK stores the choice in the collection; Cancel leaves everything as it was.
class frmCurrency : public QDialog {
    Q_OBJECT
public:
    explicit frmCurrency(const Currency& current, QWidget* parent = nullptr);

    static QString caption();
    // The amount the preview shows.
    static constexpr qint64 previewCents = 123450;

    // The choice as the controls show it (the symbol without blanks around it).
    Currency chosen() const;

    // Shows the window on the stored currency; OK stores the choice and tells `events`
    // (currencyChanged). True when a choice was stored.
    static bool LoadTheForm(QWidget* parent, Database& db, CollectionEvents& events);

private:
    void showPreview();

    QComboBox* m_symbol = nullptr;
    QRadioButton* m_before = nullptr;
    QRadioButton* m_after = nullptr;
    QCheckBox* m_spaced = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};
