/*
 * Builds the card list's export dialog and reads it back as a Choice. The intro names the row
 * count and the format. The column group picks the shown columns or all fields. The CSV group
 * holds the separator and the byte order mark and is hidden for .xlsx. choice() reads these
 * widgets once the dialog is closed.
 */
#include "exchange/frmExport.h"

#include "shell/OkCancelButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmExport::frmExport(Format format, int rows, QWidget* parent) : QDialog(parent), m_format(format) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("%1 shown in the card list, in its order, to a %2.")
            .arg(rows == 1 ? tr("The card") : tr("The %1 cards").arg(QLocale().toString(rows)),
                 format == Format::Csv ? tr("CSV file") : tr("spreadsheet (.xlsx)")),
        this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* fields = new QGroupBox(tr("Columns"), this);
    fields->setObjectName(QStringLiteral("fraColumns"));
    auto* fieldLayout = new QVBoxLayout(fields);
    m_optShown = new QRadioButton(tr("The &columns the card list shows"), fields);
    m_optShown->setObjectName(QStringLiteral("optShown"));
    m_optShown->setChecked(true);
    m_optAllFields = new QRadioButton(tr("&All fields (every slot and type detail)"), fields);
    m_optAllFields->setObjectName(QStringLiteral("optAllFields"));
    fieldLayout->addWidget(m_optShown);
    fieldLayout->addWidget(m_optAllFields);
    layout->addWidget(fields);

    auto* csv = new QGroupBox(tr("CSV file"), this);
    csv->setObjectName(QStringLiteral("fraCsv"));
    auto* csvLayout = new QFormLayout(csv);
    m_cmbDelimiter = new QComboBox(csv);
    m_cmbDelimiter->setObjectName(QStringLiteral("cmbDelimiter"));
    m_cmbDelimiter->addItems({tr("Comma (,)"), tr("Semicolon (;)")});
    auto* delimiterLabel = new QLabel(tr("&Separator:"), csv);
    delimiterLabel->setBuddy(m_cmbDelimiter);
    csvLayout->addRow(delimiterLabel, m_cmbDelimiter);
    m_chkBom = new QCheckBox(tr("Mark the file as &UTF-8 for spreadsheet programs"), csv);
    m_chkBom->setObjectName(QStringLiteral("chkBom"));
    csvLayout->addRow(m_chkBom);
    // The CSV group is built for Xlsx as well and only hidden, so choice() can always read its
    // widgets.
    csv->setVisible(format == Format::Csv);
    layout->addWidget(csv);

    auto* okCancel = new OkCancelButtons(this);
    okCancel->okButton()->setText(tr("Export..."));
    // Only the OK button is connected here, to accept the dialog.
    connect(okCancel->okButton(), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(okCancel);
}

frmExport::Choice frmExport::choice() const {
    Choice result;
    result.allFields = m_optAllFields->isChecked();
    result.format = m_format;
    // Index 1 is the semicolon item; any other index gives a comma.
    result.csv.delimiter = m_cmbDelimiter->currentIndex() == 1 ? ';' : ',';
    result.csv.byteOrderMark = m_chkBom->isChecked();
    return result;
}

QString frmExport::caption() {
    return tr("Export Card List");
}
