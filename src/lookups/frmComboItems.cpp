/*
 * Runs a modal dialog that edits one lookup list through four frames on a stacked widget: the
 * entries with Add, Edit and Delete buttons, then one frame each for adding, editing and
 * confirming a deletion. LoadUpTheCombo builds and shows it, and LookupListStore checks and writes
 * every change. Renames and deletions are checked before a caution box, then written only after a
 * backup or the user's consent to go on without one. reloadAndRefresh refills the entries and asks
 * the editor to refill its drop-down lists. m_changedCardList records whether any stored change
 * reached the card list, and this is announced once the dialog closes.
 */
#include "lookups/frmComboItems.h"

#include "collection/CollectionBackup.h"
#include "data/AppError.h"
#include "data/ComboCatalogue.h"
#include "data/ErrorText.h"
#include "shell/AppVersion.h"
#include "shell/BackupQuestion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/Twips.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Line break used between the sentences of the duplicate messages.
const QString crlf = ErrorText::crlf();

// Entries reach no statement as text, but a double quote stays refused as the program always
// has: the key press (or a paste holding one) is dropped.
QLineEdit* entryBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), box));
    return box;
}

// Whole sentences for editing and deleting, so that a translation need not build them from the
// verb and its effect.
QString caution(bool deleting) {
    return deleting ? QCoreApplication::translate(
                          "frmComboItems",
                          "CAUTION!!!!\r\n\r\nYou are about to delete an item not only from the "
                          "configuration\r\ntable, but also from where ever it is used in card/set "
                          "information.\r\nAny data that is presently using this item will be "
                          "reset.\r\n\r\nAre you sure you wish to do this?")
                    : QCoreApplication::translate(
                          "frmComboItems",
                          "CAUTION!!!!\r\n\r\nYou are about to edit an item not only from the "
                          "configuration\r\ntable, but also from where ever it is used in card/set "
                          "information.\r\nAny data that is presently using this item will be "
                          "changed.\r\n\r\nAre you sure you wish to do this?");
}

// No is the default button, so pressing Return in the box declines; only an explicit Yes returns
// true.
bool confirm(QWidget* parent, const QString& title, const QString& text) {
    return MessageBox::show(parent, title, text, MessageBox::Icon::Exclamation,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}

void entryError(QWidget* parent) {
    MessageBox::show(
        parent, QCoreApplication::translate("frmComboItems", "Entry Error"),
        QCoreApplication::translate("frmComboItems", "Nothing entered!  Please try again"),
        MessageBox::Icon::Exclamation);
}

void duplicateError(QWidget* parent) {
    MessageBox::show(
        parent, QCoreApplication::translate("frmComboItems", "Duplicate Entry"),
        QCoreApplication::translate("frmComboItems",
                                    "There is already a record of this item in the database!") +
            crlf + crlf + QCoreApplication::translate("frmComboItems", "Please try again."),
        MessageBox::Icon::Exclamation);
}
// Two entries reading alike could not be told apart in the cards: the user types another text
// or cancels.
void duplicateEdit(QWidget* parent, const QString& text) {
    MessageBox::show(parent, QCoreApplication::translate("frmComboItems", "Duplicate Entry"),
                     QCoreApplication::translate("frmComboItems",
                                                 "Another item of this list already reads \"%1\"!")
                             .arg(text) +
                         crlf + crlf +
                         QCoreApplication::translate("frmComboItems",
                                                     "Please enter a different text, or Cancel."),
                     MessageBox::Icon::Exclamation);
}
} // namespace

frmComboItems::frmComboItems(Database& db, LookupList list, CollectionEvents& events,
                             QWidget* parent)
    : QDialog(parent), m_db(db), m_store(db, std::move(list)), m_events(events) {
    setObjectName(QStringLiteral("frmComboItems"));
    setWindowTitle(m_store.list().shownCaption());
    m_frames = new QStackedWidget(this);
    m_frames->setObjectName(QStringLiteral("fraFrames"));
    m_view = createViewFrame();
    m_add = createAddFrame();
    m_edit = createEditFrame();
    m_delete = createDeleteFrame();
    // The frames are stacked in this order, and showFrame switches between them by pointer, not by
    // index.
    for (QWidget* frame : {m_view, m_add, m_edit, m_delete})
        m_frames->addWidget(frame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frames);
    // The starting size is given in twips and converted by Twips::toPixels.
    resize(Twips::toPixels(4800), Twips::toPixels(4200));
    // Starts on the list frame, which also puts focus on the list.
    showFrame(m_view);
}

QWidget* frmComboItems::createViewFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraView"));
    m_items = new QListWidget(frame);
    m_items->setObjectName(QStringLiteral("lstComboItem"));
    m_items->setAccessibleName(m_store.list().shownCaption());
    m_items->setTextElideMode(Qt::ElideRight);
    auto* buttons = new QVBoxLayout;
    // Each row gives a tool button's object name, standard icon, tool tip and click handler.
    const QList<std::tuple<QString, QStyle::StandardPixmap, QString, void (frmComboItems::*)()>>
        items{{QStringLiteral("cmdAdd"), QStyle::SP_FileDialogNewFolder, tr("Add an item"),
               &frmComboItems::cmdAdd_Click},
              {QStringLiteral("cmdEdit"), QStyle::SP_FileDialogDetailedView,
               tr("Edit selected item"), &frmComboItems::cmdEdit_Click},
              {QStringLiteral("cmdDelete"), QStyle::SP_TrashIcon, tr("Delete selected item"),
               &frmComboItems::cmdDelete_Click}};
    // The buttons are only parented to the frame here; they are placed in the button column
    // further down.
    for (const auto& [name, icon, tip, handler] : items)
        connect(createPictureButton(frame, name, icon, tip), &QToolButton::clicked, this, handler);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_items, 1);
    layout->addLayout(buttons);
    // Each tool button is inserted just before the stretch added earlier, so the buttons gather at
    // the top of the column with the stretch below them.
    for (QToolButton* button : frame->findChildren<QToolButton*>())
        buttons->insertWidget(buttons->count() - 1, button);
    return frame;
}

QWidget* frmComboItems::createAddFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraAdd"));
    // The plain text format keeps a caption from being read as rich text.
    auto* label = new QLabel(tr("Item to add to %1:").arg(m_store.list().shownCaption()), frame);
    label->setObjectName(QStringLiteral("lblAdd"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    m_addText = entryBox(frame, QStringLiteral("txtAdd"));
    label->setBuddy(m_addText);
    auto* add = createButton(frame, QStringLiteral("cmdAddYes"), tr("Add"));
    auto* cancel = createButton(frame, QStringLiteral("cmdAddNo"), tr("Cancel"));
    connect(add, &QPushButton::clicked, this, &frmComboItems::cmdAddYes_Click);
    connect(cancel, &QPushButton::clicked, this, [this] { showFrame(m_view); });
    // Return in the box presses Add, the same as clicking it.
    connect(m_addText, &QLineEdit::returnPressed, add, &QPushButton::click);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_addText, 1, 0, 1, 2);
    layout->addWidget(add, 2, 0);
    layout->addWidget(cancel, 2, 1);
    layout->setRowStretch(3, 1);
    return frame;
}

QWidget* frmComboItems::createEditFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraEdit"));
    auto* label = new QLabel(tr("Item to edit:"), frame);
    label->setObjectName(QStringLiteral("lblEdit"));
    m_editText = entryBox(frame, QStringLiteral("txtEdit"));
    label->setBuddy(m_editText);
    auto* ok = createButton(frame, QStringLiteral("cmdEditYes"), tr("OK"));
    auto* cancel = createButton(frame, QStringLiteral("cmdEditNo"), tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &frmComboItems::cmdEditYes_Click);
    connect(cancel, &QPushButton::clicked, this, [this] { showFrame(m_view); });
    connect(m_editText, &QLineEdit::returnPressed, ok, &QPushButton::click);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_editText, 1, 0, 1, 2);
    layout->addWidget(ok, 2, 0);
    layout->addWidget(cancel, 2, 1);
    layout->setRowStretch(3, 1);
    return frame;
}

QWidget* frmComboItems::createDeleteFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraDelete"));
    auto* caution = new QLabel(tr("Caution!"), frame);
    caution->setObjectName(QStringLiteral("lblCaution"));
    QFont larger = caution->font();
    // The caution heading is drawn bold, at one and a half times the font size.
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    larger.setBold(true);
    caution->setFont(larger);
    m_deleteEntry = new QLabel(frame);
    m_deleteEntry->setObjectName(QStringLiteral("lblDelete"));
    // Plain text, so the entry about to be deleted is shown literally, whatever characters it
    // holds.
    m_deleteEntry->setTextFormat(Qt::PlainText);
    m_deleteEntry->setWordWrap(true);
    auto* yes = createButton(frame, QStringLiteral("cmdDeleteyes"), tr("Yes"));
    auto* no = createButton(frame, QStringLiteral("cmdDeleteno"), tr("No"));
    connect(yes, &QPushButton::clicked, this, &frmComboItems::cmdDeleteyes_Click);
    connect(no, &QPushButton::clicked, this, [this] { showFrame(m_view); });
    auto* layout = new QGridLayout(frame);
    layout->addWidget(caution, 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("You are about to permanently delete:"), frame), 1, 0, 1, 2);
    layout->addWidget(m_deleteEntry, 2, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Are you sure you wish to do this?"), frame), 3, 0, 1, 2);
    layout->addWidget(yes, 4, 0);
    layout->addWidget(no, 4, 1);
    layout->setRowStretch(5, 1);
    return frame;
}

QToolButton* frmComboItems::createPictureButton(QWidget* parent, const QString& name,
                                                QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // The icon comes from the widget style, so it follows the platform's look.
    button->setIcon(style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

QPushButton* frmComboItems::createButton(QWidget* parent, const QString& name,
                                         const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // With auto-default off, no button takes Return. Return in the entry boxes acts only through
    // their returnPressed connections.
    button->setAutoDefault(false);
    return button;
}

// Opens the editor for one list and blocks until it closes. A list that cannot be read is
// reported, and the window is not shown.
void frmComboItems::LoadUpTheCombo(QWidget* parent, Database& db, const QString& column,
                                   const QString& table, const QString& caption,
                                   CollectionEvents& events) {
    // The dialog lives on the stack only for this call; forEditor adds the catalogue's cascade for
    // the caption.
    frmComboItems editor(db, LookupListStore::forEditor(column, table, caption), events, parent);
    if (!editor.LoadItemList()) {
        MessageBox::show(parent, dbErrorTitle(), dbErrorText(), MessageBox::Icon::Exclamation);
        return;
    }
    ModalDialog::exec(editor);
    // Told once the window is gone: one reload however many entries were changed.
    if (editor.changedCardList())
        Q_EMIT events.lookupTextsChangedInCards(table);
}

// Returns false when reading the entries throws AppError, leaving the list widget as it was.
// Otherwise it refills the widget, selects the first row so Edit and Delete have an entry to act
// on, and recomputes the tool tips.
bool frmComboItems::LoadItemList() {
    QStringList entries;
    try {
        entries = m_store.entries();
    } catch (const AppError&) {
        return false;
    }
    m_items->clear();
    m_items->addItems(entries);
    if (m_items->count() > 0)
        m_items->setCurrentRow(0);
    updateToolTips();
    return true;
}

// Widths change with the window, so whether each entry fits is worked out again.
void frmComboItems::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    updateToolTips();
}

void frmComboItems::updateToolTips() {
    // Only an entry too wide to be read in full carries its text as a tool tip.
    const int usable = m_items->viewport()->width() - 2 * m_items->frameWidth();
    const QFontMetrics metrics = m_items->fontMetrics();
    for (int row = 0; row < m_items->count(); ++row) {
        QListWidgetItem* item = m_items->item(row);
        // With a usable width of 198 pixels, an entry measuring 198 pixels or more gets its tool
        // tip.
        const bool wide = metrics.horizontalAdvance(item->text()) >= usable;
        // An entry that fits has its tool tip cleared, so a wider window drops tips set earlier.
        item->setToolTip(wide ? item->text() : QString());
    }
}

// Switches the visible frame and puts focus where typing or arrow keys are wanted; the delete
// frame sets no focus.
void frmComboItems::showFrame(QWidget* frame) {
    m_frames->setCurrentWidget(frame);
    if (frame == m_add)
        m_addText->setFocus();
    else if (frame == m_edit)
        m_editText->setFocus();
    else if (frame == m_view)
        m_items->setFocus();
}

QString frmComboItems::selectedEntry() const {
    const QListWidgetItem* item = m_items->currentItem();
    // Empty when nothing is selected.
    return item ? item->text() : QString();
}

void frmComboItems::reloadAndRefresh() {
    // A failed reload is reported, but the editor is still asked to refresh, with the codes
    // ComboCatalogue gives for this table.
    if (!LoadItemList())
        MessageBox::show(this, dbErrorTitle(), dbErrorText(), MessageBox::Icon::Exclamation);
    const QString& table = m_store.list().table;
    Q_EMIT m_events.lookupListChanged(table, ComboCatalogue::codesForTable(table));
}

void frmComboItems::protectedType(const QString& reason) {
    MessageBox::show(this, AppVersion::applicationTitle(), reason, MessageBox::Icon::Exclamation);
}

void frmComboItems::noteCardsChanged() {
    // Once a change has reached the card list, the flag stays set for the rest of the dialog's
    // life.
    m_changedCardList = m_changedCardList || m_store.reachesCardList();
}

void frmComboItems::cmdAdd_Click() {
    showFrame(m_add);
}

void frmComboItems::cmdAddYes_Click() {
    LookupListStore::Outcome outcome;
    // A database error is shown, and the add frame stays open with its text.
    try {
        outcome = m_store.add(m_addText->text());
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdAddYes_Click"));
        return;
    }
    // Empty and Duplicate leave the text in the box so the user can correct it; add never answers
    // Protected.
    if (outcome == LookupListStore::Outcome::Empty)
        return entryError(this);
    if (outcome == LookupListStore::Outcome::Duplicate)
        return duplicateError(this);
    reloadAndRefresh();
    // Cleared only on success, so the next Add starts empty.
    m_addText->clear();
    showFrame(m_view);
}

void frmComboItems::cmdEdit_Click() {
    if (!m_items->currentItem())
        return;
    // The old text is kept apart from the box, so the rename still finds the entry after the user
    // has typed over it.
    m_oldEntry = selectedEntry();
    m_editText->setText(m_oldEntry);
    showFrame(m_edit);
}

bool frmComboItems::backedUp(const QString& question) {
    return CollectionBackup::automaticOrAsk(m_db, [&](const AppError& reason) {
        // The callback gets an AppError reason and asks, with the given question, whether to go on
        // without a backup. backedUp returning true lets the change be written.
        return BackupQuestion::goOnWithout(this, windowTitle(), reason, question);
    });
}

void frmComboItems::cmdEditYes_Click() {
    const QString newText = m_editText->text();
    bool stored = false;
    try {
        // All checks run before the caution box, so the user is not asked to confirm a change that
        // would be refused.
        const LookupListStore::Outcome check = m_store.checkRename(m_oldEntry, newText);
        // These refusals return before reloadAndRefresh, so the edit frame stays open with the
        // typed text.
        if (check == LookupListStore::Outcome::Empty)
            return entryError(this);
        if (check == LookupListStore::Outcome::Protected)
            return protectedType(m_store.renameRefusal(m_oldEntry, newText));
        if (check == LookupListStore::Outcome::Duplicate)
            return duplicateEdit(this, newText);
        // An unchanged text writes nothing, so it needs no backup either.
        if (confirm(this, tr("Confirm Edit"), caution(false)) && newText != m_oldEntry) {
            // A rename rewrites every card that uses the entry: keep a copy first.
            if (backedUp(tr("Rename the entry without a backup?")))
                stored = m_store.rename(m_oldEntry, newText) == LookupListStore::Outcome::Stored;
        }
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdEditYes_Click"));
    }
    // Runs whether the rename was stored, declined, skipped as unchanged or failed, and then
    // returns to the list.
    reloadAndRefresh();
    showFrame(m_view);
    // Only a stored rename can have touched the cards.
    if (stored)
        noteCardsChanged();
}

void frmComboItems::cmdDelete_Click() {
    if (!m_items->currentItem())
        return;
    // A protected type is refused before the delete frame shows, so no confirmation is offered for
    // it.
    if (m_store.checkRemove(selectedEntry()) == LookupListStore::Outcome::Protected)
        return protectedType(m_store.deleteRefusal(selectedEntry()));
    m_deleteEntry->setText(selectedEntry());
    // The tool tip holds the full entry in case the label cannot show all of it.
    m_deleteEntry->setToolTip(selectedEntry());
    showFrame(m_delete);
}

void frmComboItems::cmdDeleteyes_Click() {
    // The entry is read back from the delete frame's label, which cmdDelete_Click set from the
    // selection.
    const QString entry = m_deleteEntry->text();
    bool stored = false;
    // Checked again before writing. The Yes in the frame is followed by a second confirmation in
    // the caution box.
    if (m_store.checkRemove(entry) == LookupListStore::Outcome::Protected) {
        protectedType(m_store.deleteRefusal(entry));
    } else if (confirm(this, tr("Confirm Delete"), caution(true))) {
        try {
            // Only now is the deletion about to be written: keep a copy first.
            if (backedUp(tr("Delete the entry without a backup?")))
                stored = m_store.remove(entry) == LookupListStore::Outcome::Stored;
        } catch (const AppError& error) {
            ErrorBox::showInModule(this, error, QStringLiteral("cmdDeleteyes_Click"));
        }
    }
    // As with editing, the list is reloaded and shown again whatever the outcome.
    reloadAndRefresh();
    showFrame(m_view);
    if (stored)
        noteCardsChanged();
}

QString frmComboItems::dbErrorTitle() {
    return tr("DB Error");
}

QString frmComboItems::dbErrorText() {
    return tr("Error opening the database.  Please try again.");
}
