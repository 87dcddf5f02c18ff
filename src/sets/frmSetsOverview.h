#pragma once

#include <QDialog>

class Database;
class QTableView;
class SetsOverviewModel;

// "Sets Overview": every card set with its size, the distinct cards owned, how complete it is,
// the copies and their value, and a totals row; sorted by a click on any column. Enter or a
// double-click on a set closes the window with that set chosen.
class frmSetsOverview : public QDialog {
    Q_OBJECT
public:
    explicit frmSetsOverview(Database& db, QWidget* parent = nullptr);

    // Shows the window; returns the set chosen, or an empty text when it was closed.
    static QString LoadTheForm(QWidget* parent, Database& db);
    static QString caption();

    // Reads the figures again (after a change elsewhere). Shows an error box on failure.
    void LoadSets();
    QString chosenSet() const { return m_chosen; }
    SetsOverviewModel* model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int row);

    Database& m_db;
    SetsOverviewModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QString m_chosen;
};
