#pragma once

#include "reports/ReportRequest.h"
#include "reports/ReportRunner.h"

#include <QDialog>

class Database;
class DropDownComboBox;
class QButtonGroup;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// "VELOR Report Select": the user picks one of the reports with its parameters and presses
// OK. OK hides the window, which keeps its choices for the next opening; closing it instead
// discards it, so the next opening loads it afresh.
class frmReportChoose : public QDialog {
    Q_OBJECT
public:
    static constexpr int skillDropDownWidth = 300;

    explicit frmReportChoose(Database& db, QWidget* parent = nullptr);

    // Shows the window (the one kept from the last OK, or a new one) modally from the main
    // window; on OK runs the chosen report.
    static void LoadTheForm(QWidget* mainWindow, Database& db,
                            const ReportRunner::CsvSave& saveCsv);

    // The report and parameters as the controls stand.
    ReportRequest request() const;
    int selectedTab() const;
    // Places the window in the middle of the main window.
    void centreOver(QWidget* mainWindow);
    // Whether a key typed in the threshold box chooses the Cards Needed report.
    static bool selectsCardsNeeded(const QKeyEvent& key);

private:
    QWidget* createGeneralTab();
    QLayout* createChecklistRow(QWidget* page);
    QWidget* createSkillsTab();
    void loadSkills();
    void loadSets();
    void selectReport(int index);
    // The set list that goes with a report.
    const DropDownComboBox* setListOf(ReportRequest::Kind kind) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Database& m_db;
    QTabWidget* m_tabs = nullptr;
    QButtonGroup* m_reports = nullptr;
    QButtonGroup* m_priceScope = nullptr;
    DropDownComboBox* m_setName = nullptr;
    DropDownComboBox* m_priceSetName = nullptr;
    DropDownComboBox* m_checklistSetName = nullptr;
    QLineEdit* m_needed = nullptr;
    QList<DropDownComboBox*> m_skills;
};
