#pragma once

#include "collection/CollectionRestore.h"

#include <QDialog>

class QTreeWidget;

// Chooses the backup to restore: one of the automatic backups beside the collection (date and
// cards shown) or any file the user picks.
class frmRestore : public QDialog {
    Q_OBJECT
public:
    frmRestore(const QList<CollectionRestore::Backup>& backups, QWidget* parent = nullptr);
    static QString caption();
    // The file chosen; empty when none.
    QString chosenFile() const { return m_chosen; }

private:
    void cmdBrowse_Click();
    void cmdOK_Click();

    QTreeWidget* m_lstBackups = nullptr;
    QString m_chosen;
};
