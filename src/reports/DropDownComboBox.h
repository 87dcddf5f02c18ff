#pragma once

#include <QComboBox>

// A pick-only drop-down that tells when its list is opened (the report selection chooses a
// report when the user opens the list of one of its parameters).
class DropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

Q_SIGNALS:
    void dropDownOpened();
};
