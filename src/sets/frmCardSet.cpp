/*
 * A modal dialog for viewing, adding, editing and deleting card sets through CardSetStore. In
 * viewing mode the chooser and the Add, Edit and Delete buttons work; in entering mode the entry
 * boxes, OK and Cancel work. m_mode tells OK whether to store a new set or the chosen one.
 * m_entryStart keeps the entry as it began, so Cancel, Escape and the close box ask before
 * discarding changes. LoadTheForm is the entry point: it fills the border lists and the chooser,
 * shows the first set, runs the dialog and reports renames once it closes.
 */
#include "sets/frmCardSet.h"

#include "collection/CollectionBackup.h"
#include "data/AppError.h"
#include "data/ComboCatalogue.h"
#include "data/ErrorText.h"
#include "sets/EntryKeyFilter.h"
#include "sets/SetFieldText.h"
#include "shell/BackupQuestion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString crlf = ErrorText::crlf();
constexpr int dropDownWidth = 200;

// Creates a line edit with an object name and a length limit.
QLineEdit* box(QWidget* parent, const QString& name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* dropDown(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // The opened list is at least 200 pixels wide, so long names can be read.
    list->view()->setMinimumWidth(dropDownWidth);
    return list;
}

// Shows text in a pick-only list; a stored value the list no longer offers is kept as an entry
// so that storing the set again does not lose it.
void showInList(QComboBox* list, const QString& text) {
    // The match is exact and case-sensitive, so "foil" does not select "Foil".
    int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// Shows a number in a box without letting the box's length cut it.
void showNumber(QLineEdit* edit, const QString& text, int maxLength) {
    // setText cuts text longer than the box's maxLength, so the limit grows to fit the text: a
    // stored count of 123456 widens a 5-character box to 6.
    edit->setMaxLength(std::max<int>(maxLength, text.size()));
    edit->setText(text);
}

// Shows an exclamation box with the text and a request to try again; it is used for a missing name
// or missing notes.
void entryError(QWidget* parent, const QString& text) {
    MessageBox::show(parent, QCoreApplication::translate("frmCardSet", "Entry Error"),
                     text + crlf + QCoreApplication::translate("frmCardSet", "Please try again."),
                     MessageBox::Icon::Exclamation);
}

QString deleteRefusal() {
    return QCoreApplication::translate(
        "frmCardSet",
        "There are cards listed in the database as belonging to this set.\r\n\r\nYou cannot "
        "delete sets that have cards in the database.  This is\r\nto protect the integrity of "
        "your data. \r\n\r\nTo delete this set, remove any references to this set from "
        "the\r\ncard information.");
}
} // namespace

// The currency is read once here and used for every value the window shows; the window starts in
// viewing mode.
frmCardSet::frmCardSet(Database& db, CollectionEvents& events, QWidget* parent)
    : QDialog(parent), m_db(db), m_currency(Currency::stored(db)), m_store(db), m_events(events) {
    setObjectName(QStringLiteral("frmCardSet"));
    setWindowTitle(caption());
    createControls();
    setViewing(true);
}

QStringList frmCardSet::releaseCaptions() {
    // Each caption's index is the release option number 0 to 3, the radio button's id, and the
    // range CardSetStore::load keeps.
    return {tr("Deck/Pack"), tr("Pack"), tr("Special Set"), tr("Other")};
}

void frmCardSet::createControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createChooserRow());
    layout->addLayout(createEntryGrid());
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {m_ok, m_cancel})
        button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &frmCardSet::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmCardSet::cmdCancel_Click);
}

QLayout* frmCardSet::createChooserRow() {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Card Set Name"), this);
    label->setObjectName(QStringLiteral("lblChooser"));
    m_chooser = dropDown(this, QStringLiteral("cmbCardSetName"));
    // The chooser is sized for about 28 characters rather than for the longest set name.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_chooser->setMinimumContentsLength(28);
    label->setBuddy(m_chooser);
    // activated fires only when the user picks an entry, not when the list is filled or changed in
    // code.
    connect(m_chooser, &QComboBox::activated, this, &frmCardSet::LoadCardSetInfo);
    m_add = createPictureButton(QStringLiteral("cmdAdd"), QStyle::SP_FileDialogNewFolder,
                                tr("Add an item"));
    m_edit = createPictureButton(QStringLiteral("cmdEdit"), QStyle::SP_FileDialogDetailedView,
                                 tr("Edit selected item"));
    m_delete = createPictureButton(QStringLiteral("cmdDelete"), QStyle::SP_TrashIcon,
                                   tr("Delete selected item"));
    connect(m_add, &QToolButton::clicked, this, &frmCardSet::cmdAdd_Click);
    connect(m_edit, &QToolButton::clicked, this, &frmCardSet::cmdEdit_Click);
    connect(m_delete, &QToolButton::clicked, this, &frmCardSet::cmdDelete_Click);
    row->addWidget(label);
    row->addWidget(m_chooser, 1);
    row->addWidget(m_add);
    row->addWidget(m_edit);
    row->addWidget(m_delete);
    return row;
}

QLayout* frmCardSet::createEntryGrid() {
    auto* grid = new QGridLayout;
    m_name = box(this, QStringLiteral("txtCardSetName"), 32767);
    // The validator refuses any text that holds a double quote, the same character the notes
    // filter drops.
    m_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), m_name));
    m_releaseDate = box(this, QStringLiteral("mskReleaseDate"), 10);
    // Each 9 requires a digit, and empty positions show as _.
    m_releaseDate->setInputMask(QStringLiteral("99/99/9999;_"));
    m_cards = box(this, QStringLiteral("mskNmbrCardsInSet"), 5);
    m_needed = box(this, QStringLiteral("mskNmbrCardsNeed"), 5);
    m_value1 = box(this, QStringLiteral("mskSetValue1"), 8);
    m_value2 = box(this, QStringLiteral("mskSetValue2"), 8);
    // Ctrl shortcuts such as paste pass these filters; SetFieldText keeps only the digits when
    // reading the boxes back.
    for (QLineEdit* count : {m_releaseDate, m_cards, m_needed})
        EntryKeyFilter::digitsOnly(count);
    for (QLineEdit* value : {m_value1, m_value2})
        EntryKeyFilter::digitsAndPoint(value);
    m_border1 = dropDown(this, QStringLiteral("cmbBorderType1"));
    m_border2 = dropDown(this, QStringLiteral("cmbBorderType2"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("txtSetNotes"));
    // Tab moves to the next control instead of typing a tab into the notes.
    m_notes->setTabChangesFocus(true);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EntryKeyFilter::noDoubleQuote(m_notes);

    const auto add = [&](int row, int column, const QString& text, const QString& name,
                         QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    add(0, 0, tr("Card Set Name"), QStringLiteral("lblCardSetName"), m_name);
    add(1, 0, tr("Release Date"), QStringLiteral("lblReleaseDate"), m_releaseDate);
    add(2, 0, tr("# of Cards"), QStringLiteral("lblNmbrCardsInSet"), m_cards);
    add(2, 2, tr("# of Cards Needed"), QStringLiteral("lblNmbrCardsNeed"), m_needed);
    add(3, 0, tr("Border Type 1"), QStringLiteral("lblBorderType1"), m_border1);
    add(3, 2, tr("Complete Set Value"), QStringLiteral("lblSetValue1"), m_value1);
    add(4, 0, tr("Border Type 2"), QStringLiteral("lblBorderType2"), m_border2);
    add(4, 2, tr("Complete Set Value"), QStringLiteral("lblSetValue2"), m_value2);
    // The name box is moved so that it spans the three columns to its right.
    grid->removeWidget(m_name);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(createReleaseFrame(), 5, 0, 1, 4);
    auto* notesLabel = new QLabel(tr("Notes:"), this);
    notesLabel->setObjectName(QStringLiteral("lblSetNotes"));
    notesLabel->setBuddy(m_notes);
    grid->addWidget(notesLabel, 6, 0, 1, 4);
    grid->addWidget(m_notes, 7, 0, 1, 4);
    return grid;
}

QWidget* frmCardSet::createReleaseFrame() {
    auto* frame = new QGroupBox(tr("Released"), this);
    frame->setObjectName(QStringLiteral("fraRelease"));
    auto* row = new QHBoxLayout(frame);
    m_releaseGroup = new QButtonGroup(this);
    const QStringList captions = releaseCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(QStringLiteral("optRelease%1").arg(i));
        m_releaseGroup->addButton(option, i);
        row->addWidget(option);
    }
    // m_release follows the checked button, and record() reads it.
    connect(m_releaseGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_release = id;
    });
    m_releaseFrame = frame;
    return frame;
}

QToolButton* frmCardSet::createPictureButton(const QString& name, int icon, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    // icon is a QStyle::StandardPixmap passed as an int.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

void frmCardSet::LoadTheForm(QWidget* parent, Database& db, CollectionEvents& events) {
    // These calls must come in this order. The border lists are filled before a set is shown, so
    // showInList finds its types, and the chooser is filled before LoadCardSetInfo reads its
    // current text.
    frmCardSet window(db, events, parent);
    window.fillBorderTypes();
    window.LoadCardSetNameCombo();
    window.LoadCardSetInfo();
    ModalDialog::exec(window);
    // Told once the window is gone: one reload however many sets were renamed.
    if (window.renamedInCards())
        Q_EMIT events.setNamesChangedInCards();
}

void frmCardSet::fillBorderTypes() {
    // This list is kept if reading the border types fails, so the lists still offer N/A.
    QStringList choices{QStringLiteral("N/A")};
    try {
        choices = m_store.borderChoices();
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmCardSet.LoadTheForm"));
    }
    for (QComboBox* list : {m_border1, m_border2}) {
        list->clear();
        list->addItems(choices);
        list->setCurrentIndex(0);
    }
}

void frmCardSet::LoadCardSetNameCombo() {
    m_chooser->clear();
    try {
        m_chooser->addItems(m_store.names());
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmCardSet.LoadCardSetNameCombo"));
    }
    // The first set is chosen, or none when the list is empty.
    m_chooser->setCurrentIndex(m_chooser->count() > 0 ? 0 : -1);
}

void frmCardSet::LoadCardSetInfo() {
    std::optional<CardSetRecord> record;
    try {
        // With no set chosen, nothing is read and the boxes are cleared.
        if (m_chooser->currentIndex() >= 0)
            record = m_store.load(m_chooser->currentText());
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" MODULE.LoadCardSetInfo"));
        // After a read error, the boxes keep what they showed.
        return;
    }
    if (record)
        showRecord(*record);
    else
        clearRecord();
    // With no set there is nothing to change or delete; Add still works.
    if (m_chooser->isEnabled()) {
        // The chooser is disabled while entering, and Edit and Delete must then stay disabled, so
        // they are only changed in viewing mode.
        m_edit->setEnabled(record.has_value());
        m_delete->setEnabled(record.has_value());
    }
}

void frmCardSet::showRecord(const CardSetRecord& record) {
    m_name->setText(record.name);
    m_releaseDate->setText(record.releaseDate);
    showNumber(m_cards, SetFieldText::countText(record.numberOfCards), 5);
    showNumber(m_needed, SetFieldText::countText(record.numberNeeded), 5);
    showInList(m_border1, record.borderType1);
    showNumber(m_value1, SetFieldText::moneyText(record.borderValue1, m_currency), 8);
    showInList(m_border2, record.borderType2);
    showNumber(m_value2, SetFieldText::moneyText(record.borderValue2, m_currency), 8);
    // load already holds the release option to 0 to 3, so this button exists.
    m_releaseGroup->button(record.releaseOption)->setChecked(true);
    // m_release is also set directly, because checking a button that is already checked emits no
    // toggle, and m_release would otherwise keep another set's value.
    m_release = record.releaseOption;
    m_notes->setPlainText(record.notes);
}

void frmCardSet::clearRecord() {
    for (QLineEdit* edit : {m_name, m_releaseDate, m_cards, m_needed, m_value1, m_value2})
        edit->clear();
    m_border1->setCurrentIndex(0);
    m_border2->setCurrentIndex(0);
    m_releaseGroup->button(0)->setChecked(true);
    m_notes->clear();
}

CardSetRecord frmCardSet::record() const {
    // This is the entry as it would be stored; mayDiscard compares it with m_entryStart.
    CardSetRecord record;
    record.name = m_name->text();
    record.releaseDate = m_releaseDate->text();
    record.numberOfCards = SetFieldText::count(m_cards->text());
    record.numberNeeded = SetFieldText::count(m_needed->text());
    record.borderType1 = m_border1->currentText();
    record.borderValue1 = SetFieldText::money(m_value1->text());
    record.borderType2 = m_border2->currentText();
    record.borderValue2 = SetFieldText::money(m_value2->text());
    record.releaseOption = m_release;
    record.notes = m_notes->toPlainText();
    return record;
}

void frmCardSet::setViewing(bool viewing) {
    // Viewing enables the chooser row, and entering enables the boxes with OK and Cancel, so
    // exactly one group works at a time.
    for (QWidget* control : std::initializer_list<QWidget*>{m_chooser, m_add, m_edit, m_delete})
        control->setEnabled(viewing);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_name, m_releaseDate, m_cards, m_needed, m_border1, m_border2, m_value1, m_value2,
             m_releaseFrame, m_notes, m_ok, m_cancel})
        control->setEnabled(!viewing);
}

void frmCardSet::cmdAdd_Click() {
    setViewing(false);
    m_name->clear();
    m_releaseDate->setText(QStringLiteral("01/01/9999"));
    showNumber(m_cards, SetFieldText::newCountText(), 5);
    showNumber(m_needed, SetFieldText::newCountText(), 5);
    m_border1->setCurrentIndex(0);
    m_border2->setCurrentIndex(0);
    showNumber(m_value1, SetFieldText::newMoneyText(m_currency), 8);
    showNumber(m_value2, SetFieldText::newMoneyText(m_currency), 8);
    m_releaseGroup->button(0)->setChecked(true);
    m_release = 0;
    m_notes->clear();
    m_name->setFocus();
    // NEW makes cmdOK_Click pass an empty old name, so the set is inserted.
    m_mode = QStringLiteral("NEW");
    // The snapshot is taken after the defaults are filled in, so an Add left untouched closes
    // without the discard question.
    m_entryStart = record();
}

void frmCardSet::cmdEdit_Click() {
    // There is nothing to edit when the chooser is empty.
    if (m_chooser->currentIndex() < 0)
        return;
    setViewing(false);
    m_mode = QStringLiteral("EDIT");
    m_name->setFocus();
    // Edit keeps the values already shown, and the snapshot is taken of them.
    m_entryStart = record();
}

bool frmCardSet::entering() const {
    // OK is enabled only while entering.
    return m_ok->isEnabled();
}

bool frmCardSet::mayDiscard() {
    // The question is asked only when the entry differs from how it began, and No is the default
    // answer.
    return record() == m_entryStart ||
           MessageBox::show(this, caption(), discardQuestion(), MessageBox::Icon::Question,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}

void frmCardSet::cmdCancel_Click() {
    if (!mayDiscard())
        return;
    setViewing(true);
    // Shows the chosen set again, which throws away the edits in the boxes.
    LoadCardSetInfo();
}

void frmCardSet::reject() {
    // Escape while entering cancels the entry instead of closing the window.
    if (entering()) {
        cmdCancel_Click();
        return;
    }
    QDialog::reject();
}

void frmCardSet::closeEvent(QCloseEvent* event) {
    // The close box closes the window even while a set is entered, once the user agrees.
    if (entering() && !mayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    // done closes the dialog as rejected without going through reject, which would only cancel the
    // entry.
    done(QDialog::Rejected);
}

bool frmCardSet::refused(CardSetStore::Check answer) {
    // Shows the message for a refused check and returns true; Ok shows nothing.
    switch (answer) {
    case CardSetStore::Check::NoName:
        entryError(this, tr("No card set name entered!"));
        return true;
    case CardSetStore::Check::NoNotes:
        entryError(this, tr("No card set notes entered!"));
        return true;
    case CardSetStore::Check::Duplicate:
        MessageBox::show(this, tr("Duplicate Entry"),
                         tr("There is already a card set of this name!") + crlf +
                             tr("Please try again."),
                         MessageBox::Icon::Exclamation);
        return true;
    case CardSetStore::Check::Ok:
        break;
    }
    return false;
}

void frmCardSet::cmdOK_Click() {
    // The chooser is disabled while entering, so its text is still the set being edited.
    const QString oldName = m_mode == QLatin1String("EDIT") ? m_chooser->currentText() : QString();
    const CardSetRecord set = record();
    // The names are compared with letter case, so a change of case alone counts as a rename and
    // takes a backup.
    const bool renaming = !oldName.isEmpty() && oldName != set.name;
    try {
        // Checked before the backup: a refused entry writes nothing, so it must not rotate an
        // older backup away either.
        if (refused(m_store.check(set, oldName)))
            return;
        // A rename rewrites every card of the set: keep a copy first.
        const auto ask = [this](const AppError& reason) {
            return BackupQuestion::goOnWithout(this, windowTitle(), reason,
                                               tr("Rename the set without a backup?"));
        };
        if (renaming && !CollectionBackup::automaticOrAsk(m_db, ask))
            return;
        // save runs the same checks again and stores nothing unless they pass.
        if (refused(m_store.save(set, oldName)))
            return;
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmCardSet.cmdOK_Click"));
        // After an error the window stays in entering mode with the typed values.
        return;
    }
    // The rename is remembered across saves, so LoadTheForm signals only once, after the window
    // closes.
    m_renamedInCards = m_renamedInCards || renaming;
    setViewing(true);
    LoadCardSetNameCombo();
    LoadCardSetInfo();
    // Tells the other editors that the set list changed.
    refreshEditorLists();
}

void frmCardSet::cmdDelete_Click() {
    if (m_chooser->currentIndex() < 0)
        return;
    const QString name = m_chooser->currentText();
    try {
        // A set that any card names is never deleted here.
        if (m_store.usedByCards(name)) {
            MessageBox::show(this, tr("Delete Cancel"), deleteRefusal(),
                             MessageBox::Icon::Exclamation);
            return;
        }
        const bool yes =
            MessageBox::show(this, tr("Confirm Delete"),
                             tr("Are you sure you wish to delete:\r\n\r\n%1\r\n\r\nThis "
                                "action can not be undone!.")
                                 .arg(name),
                             MessageBox::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) == QMessageBox::Yes;
        if (yes) {
            m_store.remove(name);
            refreshEditorLists();
        }
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmCardSet.cmdDelete_Click"));
    }
    // The list and the boxes are reloaded after a delete, a No or an error; only the refusal
    // returns early.
    LoadCardSetNameCombo();
    LoadCardSetInfo();
}

void frmCardSet::refreshEditorLists() {
    // The codes of the lists built from Card_Set are sent with the signal.
    Q_EMIT m_events.setsChanged(ComboCatalogue::codesForTable(QStringLiteral("Card_Set")));
}

QString frmCardSet::caption() {
    return tr("VELOR Card Set Information");
}

QString frmCardSet::discardQuestion() {
    return tr("Discard the changes to this set?");
}
