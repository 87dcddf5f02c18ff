/*
 * Emits dropDownOpened just before letting QComboBox open its list.
 */
#include "reports/DropDownComboBox.h"

void DropDownComboBox::showPopup() {
    Q_EMIT dropDownOpened();
    QComboBox::showPopup();
}
