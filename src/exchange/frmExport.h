#pragma once

#include "exchange/CsvOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// What to export of the card list: the columns it shows or every field of its cards, and how a
// CSV file is written. The rows are always those the list shows, in its order.
class frmExport : public QDialog {
    Q_OBJECT
public:
    enum class Format { Csv, Xlsx };
    struct Choice {
        bool allFields = false;
        Format format = Format::Csv;
        CsvOptions csv;
    };

    frmExport(Format format, int rows, QWidget* parent = nullptr);
    static QString caption();
    Choice choice() const;

private:
    QRadioButton* m_optShown = nullptr;
    QRadioButton* m_optAllFields = nullptr;
    QComboBox* m_cmbDelimiter = nullptr;
    QCheckBox* m_chkBom = nullptr;
    Format m_format;
};
