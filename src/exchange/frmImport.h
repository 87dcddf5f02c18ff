#pragma once

#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"

#include <QDialog>

class Database;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QTimer;

// The mapping window of an import: each column of the file beside the card field it goes to,
// what to do with names already stored and with sets or list entries that do not exist, and the
// rows as they will be stored with the problems found in each: how many rows of the whole file
// add, change or leave cards, and the first rows, or only the first that add or change cards.
class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(Database& db, const CsvSource& source, const ImportMapping& mapping,
              QWidget* parent = nullptr);
    static QString caption();
    static constexpr int previewRows = 20;

    ImportMapping mapping() const;
    QComboBox* fieldChooser(int column) const;

private:
    QWidget* createMappingTable();
    QWidget* createOptions();
    struct Option {
        QRadioButton** button; // set to the button made
        QString name;
        QString caption;
    };
    // A titled group of radio buttons.
    static QGroupBox* createChoice(QWidget* parent, const QString& title, const QString& name,
                                   const QList<Option>& options);
    void fillSamples();
    void showMapping(const ImportMapping& mapping);
    void refreshPreview();
    void showPreview(const ImportPreview& preview, const QStringList& fields);
    static QString countsText(const ImportPreview& preview);

    Database& m_db;
    CsvSource m_source;
    QLabel* m_lblFile = nullptr;
    QTableWidget* m_tblMapping = nullptr;
    QTableWidget* m_tblPreview = nullptr;
    QRadioButton* m_optSkip = nullptr;
    QRadioButton* m_optUpdate = nullptr;
    QRadioButton* m_optAddMissing = nullptr;
    QRadioButton* m_optStoreNA = nullptr;
    QCheckBox* m_chkSkipInvalid = nullptr;
    QLabel* m_lblPreviewCounts = nullptr;
    QCheckBox* m_chkOnlyChanges = nullptr;
    QTimer* m_previewTimer = nullptr;
};
