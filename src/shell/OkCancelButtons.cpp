/*
 * Adds OK and Cancel buttons with fixed object names. Only Cancel is connected here, to reject, so
 * OK does nothing until the window connects okButton().
 */
#include "shell/OkCancelButtons.h"

#include <QDialog>
#include <QPushButton>

OkCancelButtons::OkCancelButtons(QDialog* dialog) : QDialogButtonBox(dialog) {
    m_ok = addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    QPushButton* cancel = addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}
