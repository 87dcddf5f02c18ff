/*
 * Builds the restore dialog from the backups given, in the order given, each row showing when the
 * backup was written and how many cards it holds, with its path kept on the row. Restore, or a
 * double-click, takes the current row's path; Other File... takes a path from an open-file dialog.
 * Both store the path in m_chosen and then accept, so chosenFile is meaningful only after the
 * dialog is accepted, and any other way of closing leaves it empty.
 */
#include "exchange/frmRestore.h"

#include "shell/FileDialog.h"
#include "shell/OkCancelButtons.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmRestore::frmRestore(const QList<CollectionRestore::Backup>& backups, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    auto* label =
        new QLabel(tr("&Backups made before imports, renames and restores (newest first). The "
                      "collection you have now is kept as a backup before it is replaced."),
                   this);
    label->setWordWrap(true);
    m_lstBackups = new QTreeWidget(this);
    m_lstBackups->setObjectName(QStringLiteral("lstBackups"));
    m_lstBackups->setRootIsDecorated(false);
    m_lstBackups->setHeaderLabels({tr("Made"), tr("Cards")});
    label->setBuddy(m_lstBackups);
    const QLocale locale;
    for (const CollectionRestore::Backup& backup : backups) {
        auto* item = new QTreeWidgetItem(m_lstBackups);
        item->setText(0, locale.toString(backup.written, QLocale::ShortFormat));
        // A negative count marks a backup whose contents could not be read; it is still listed and
        // can still be chosen.
        item->setText(1, backup.cards < 0 ? tr("cannot be read") : locale.toString(backup.cards));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The path lives in column 0's UserRole, which cmdOK_Click reads back unchanged; only the
        // tooltip converts it to native separators.
        item->setData(0, Qt::UserRole, backup.file);
        item->setToolTip(0, QDir::toNativeSeparators(backup.file));
    }
    m_lstBackups->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Selecting the first row lets Restore act at once; with no rows, Restore is disabled below
    // and only Other File... can choose.
    if (m_lstBackups->topLevelItemCount() > 0)
        m_lstBackups->setCurrentItem(m_lstBackups->topLevelItem(0));
    layout->addWidget(label);
    layout->addWidget(m_lstBackups, 1);
    if (backups.isEmpty()) {
        auto* none = new QLabel(tr("No backups have been made yet. Choose Other "
                                   "File... to restore a backup you saved."),
                                this);
        none->setObjectName(QStringLiteral("lblNoBackups"));
        none->setWordWrap(true);
        layout->addWidget(none);
    }

    auto* buttons = new OkCancelButtons(this);
    buttons->okButton()->setText(tr("Restore"));
    buttons->okButton()->setEnabled(m_lstBackups->topLevelItemCount() > 0);
    auto* browse = buttons->addButton(tr("Other &File..."), QDialogButtonBox::ActionRole);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    connect(browse, &QPushButton::clicked, this, &frmRestore::cmdBrowse_Click);
    connect(buttons->okButton(), &QPushButton::clicked, this, &frmRestore::cmdOK_Click);
    // A double-click runs the same handler as Restore, which reads the current row.
    connect(m_lstBackups, &QTreeWidget::itemDoubleClicked, this, &frmRestore::cmdOK_Click);
    layout->addWidget(buttons);
    resize(460, 320);
}

void frmRestore::cmdBrowse_Click() {
    const QString file = FileDialog::getOpenFileName(
        this, caption(), QDir::homePath(), tr("RUVIZIZ backups (*.mdb *.tar.gz);;All files (*)"));
    // A cancelled file dialog returns empty: the restore dialog stays open and m_chosen is
    // untouched.
    if (file.isEmpty())
        return;
    m_chosen = file;
    accept();
}

void frmRestore::cmdOK_Click() {
    const QTreeWidgetItem* item = m_lstBackups->currentItem();
    if (!item)
        return;
    m_chosen = item->data(0, Qt::UserRole).toString();
    accept();
}

QString frmRestore::caption() {
    return tr("Restore Collection");
}
