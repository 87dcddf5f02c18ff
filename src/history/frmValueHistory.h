#pragma once

#include <QDialog>

class Database;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class ValueHistoryModel;

// The collection's value over time, or one set's: a line drawn from the value history's
// snapshots with the table of them beside it, saved as CSV or as a PNG picture. Read when it
// opens and when another series is chosen; it never changes the collection.
class frmValueHistory : public QDialog {
    Q_OBJECT
public:
    frmValueHistory(Database& db, QWidget* parent = nullptr);

    static QString caption();
    static QString wholeCollectionText();
    static void LoadTheForm(QWidget* parent, Database& db);

    QComboBox* seriesBox() const { return m_series; }
    ValueHistoryModel* model() const { return m_model; }
    QChart* chart() const;
    // Shows the collection (an empty name) or one set.
    void showSeries(const QString& setName);

private:
    void fillSeriesBox();
    void drawChart(const QString& title);
    // The file chosen to save the shown series as CSV or PNG; empty when cancelled.
    QString askTarget(const QString& format, const QString& filter);
    void saveCsv();
    void savePng();
    QString seriesName() const;

    Database& m_db;
    QComboBox* m_series = nullptr;
    QChartView* m_chartView = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QPushButton* m_savePng = nullptr;
    ValueHistoryModel* m_model = nullptr;
};
