/*
 * Builds the report chooser: a General tab with seven report options in one button group with ids
 * 0–6, each set next to its parameter controls, and a Skills tab with three skill lists. Using a
 * parameter control (opening a set list, typing a digit into the threshold box, clicking a price
 * scope) checks the report it belongs to through selectReport. request() turns the controls into a
 * ReportRequest, with the current tab choosing between a skill match and the checked report.
 * LoadTheForm reuses a form left as a direct child of the main window under its object name; a
 * cancelled form loses that name and is deleted later, so the next call builds a fresh one.
 */
#include "reports/frmReportChoose.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/LookupValues.h"
#include "reports/DropDownComboBox.h"
#include "reports/ReportRunner.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The first entry of every skill list, so index 0 means no skill; request() passes this text
// through as the skill.
const QString none = QStringLiteral("N/A");

QRadioButton* option(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

// With AdjustToMinimumContentsLengthWithIcon the box is sized for 24 characters rather than for
// its longest item, so long set names do not widen the dialog.
DropDownComboBox* dropDown(QWidget* parent, const QString& name) {
    auto* list = new DropDownComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    return list;
}
} // namespace

frmReportChoose::frmReportChoose(Database& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("frmReportChoose"));
    setWindowTitle(tr("VELOR Report Select"));

    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabSelect"));
    m_tabs->addTab(createGeneralTab(), tr("General"));
    m_tabs->addTab(createSkillsTab(), tr("Skills"));
    m_tabs->setCurrentIndex(0);
    layout->addWidget(m_tabs);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    loadSkills();
    loadSets();
}

QWidget* frmReportChoose::createGeneralTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraGeneral"));
    auto* layout = new QVBoxLayout(page);
    // The button ids equal the caption indexes, and request() uses the checked id to index its
    // kinds table, so both lists must keep the same order.
    m_reports = new QButtonGroup(this);
    const QStringList captions{tr("Complete Inventory Report"),
                               tr("Single Set Inventory Report"),
                               tr("Cards Needed Report"),
                               tr("Price Detail Report"),
                               tr("Want List (cards owned fewer times than wanted)"),
                               tr("Trade List (cards owned more times than kept)"),
                               tr("&Binder Checklist (a set's cards to tick off)")};
    // The buttons are created here but laid out one at a time below, each placed next to the
    // controls of its own report.
    for (int i = 0; i < captions.size(); ++i)
        m_reports->addButton(option(page, QStringLiteral("optReport%1").arg(i), captions.at(i)), i);
    // Starting with a checked button keeps checkedId() at 0–6 in normal use.
    m_reports->button(0)->setChecked(true);

    layout->addWidget(m_reports->button(0));
    layout->addWidget(m_reports->button(1));
    auto* bySet = new QGroupBox(tr("Card Set"), page);
    bySet->setObjectName(QStringLiteral("fraBySet"));
    m_setName = dropDown(bySet, QStringLiteral("cmbCardSetName"));
    (new QVBoxLayout(bySet))->addWidget(m_setName);
    layout->addWidget(bySet);
    // Opening the set list chooses Single Set Inventory (id 1).
    connect(m_setName, &DropDownComboBox::dropDownOpened, this, [this] { selectReport(1); });

    layout->addWidget(m_reports->button(2));
    auto* neededRow = new QHBoxLayout;
    auto* neededLabel = new QLabel(tr("Where the number of cards owned is not more than:"), page);
    neededLabel->setObjectName(QStringLiteral("lblNeeded"));
    m_needed = new QLineEdit(QStringLiteral("0"), page);
    m_needed->setObjectName(QStringLiteral("mskNeeded"));
    // The length limit and the validator allow 0–99 or an empty box; request() reads an empty box
    // as 0.
    m_needed->setMaxLength(2);
    m_needed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), m_needed));
    // The box is four zeros wide, enough for two digits plus the frame.
    m_needed->setFixedWidth(m_needed->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // The key presses of the box go through eventFilter first, which uses them to choose Cards
    // Needed.
    m_needed->installEventFilter(this);
    neededLabel->setBuddy(m_needed);
    neededRow->addWidget(neededLabel);
    neededRow->addWidget(m_needed);
    neededRow->addStretch();
    layout->addLayout(neededRow);

    layout->addWidget(m_reports->button(3));
    auto* price = new QGroupBox(tr("Price Detail"), page);
    price->setObjectName(QStringLiteral("fraPrice"));
    auto* priceLayout = new QHBoxLayout(price);
    // Scope ids are 0 for all cards and 1 for by set; request() sets priceBySet only for id 1.
    m_priceScope = new QButtonGroup(this);
    m_priceScope->addButton(option(price, QStringLiteral("optPriceDetail0"), tr("All Cards")), 0);
    m_priceScope->addButton(option(price, QStringLiteral("optPriceDetail1"), tr("By Set")), 1);
    m_priceScope->button(0)->setChecked(true);
    m_priceSetName = dropDown(price, QStringLiteral("cmbCardSetName1"));
    priceLayout->addWidget(m_priceScope->button(0));
    priceLayout->addWidget(m_priceScope->button(1));
    priceLayout->addWidget(m_priceSetName, 1);
    layout->addWidget(price);
    // Clicking either scope button chooses Price Detail (id 3).
    connect(m_priceScope, &QButtonGroup::idClicked, this, [this] { selectReport(3); });
    // Opening the price set list implies a choice by set, so the scope moves to By Set as well.
    connect(m_priceSetName, &DropDownComboBox::dropDownOpened, this, [this] {
        m_priceScope->button(1)->setChecked(true);
        selectReport(3);
    });
    layout->addWidget(m_reports->button(4));
    layout->addWidget(m_reports->button(5));
    layout->addWidget(m_reports->button(6));
    layout->addLayout(createChecklistRow(page));
    layout->addStretch();
    return page;
}

QLayout* frmReportChoose::createChecklistRow(QWidget* page) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("S&et of the checklist:"), page);
    label->setObjectName(QStringLiteral("lblChecklistSet"));
    m_checklistSetName = dropDown(page, QStringLiteral("cmbChecklistSetName"));
    label->setBuddy(m_checklistSetName);
    row->addWidget(label);
    row->addWidget(m_checklistSetName, 1);
    // Choosing a set, with the mouse or the keyboard, chooses the checklist.
    connect(m_checklistSetName, &DropDownComboBox::dropDownOpened, this,
            [this] { selectReport(6); });
    // activated also fires for a choice made with the arrow keys in the closed box, which never
    // opens the drop-down.
    connect(m_checklistSetName, &QComboBox::activated, this, [this] { selectReport(6); });
    return row;
}

QWidget* frmReportChoose::createSkillsTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraSkills"));
    auto* layout = new QVBoxLayout(page);
    // This option is not kept anywhere; request() decides on a skill match from the current tab
    // alone.
    auto* skill = option(page, QStringLiteral("optSkill"), tr("Skill Match Report"));
    skill->setChecked(true);
    layout->addWidget(skill);
    // Three lists, cmbSkill0 to cmbSkill2, whose texts request() sends in this order.
    for (int i = 0; i < 3; ++i) {
        DropDownComboBox* list = dropDown(page, QStringLiteral("cmbSkill%1").arg(i));
        // The opened list is wider than the box, so long skill names can be read.
        list->view()->setMinimumWidth(skillDropDownWidth);
        m_skills << list;
        layout->addWidget(list);
    }
    layout->addStretch();
    return page;
}

// When the database read fails, the error is shown and each list still gets the single "N/A"
// entry, so index 0 is always valid.
void frmReportChoose::loadSkills() {
    QStringList skills{none};
    try {
        skills << LookupValues::skills(m_db);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("Form_Load"));
    }
    for (DropDownComboBox* list : std::as_const(m_skills)) {
        list->clear();
        list->addItems(skills);
        list->setCurrentIndex(0);
    }
}

// The lists are cleared before the read, so a failure leaves them empty rather than holding old
// sets; an empty list gets index -1, and request() then gets an empty set name.
void frmReportChoose::loadSets() {
    const QList<DropDownComboBox*> lists{m_setName, m_priceSetName, m_checklistSetName};
    for (DropDownComboBox* list : lists)
        list->clear();
    try {
        const QStringList sets = LookupValues::setNames(m_db);
        for (DropDownComboBox* list : lists)
            list->addItems(sets);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("Form_Load"));
    }
    for (DropDownComboBox* list : lists)
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// In the exclusive group, checking one button unchecks the others; index must be 0–6, since
// button() has nothing for any other id.
void frmReportChoose::selectReport(int index) {
    m_reports->button(index)->setChecked(true);
}

bool frmReportChoose::selectsCardsNeeded(const QKeyEvent& key) {
    // Only what the box's filter takes (a digit, Backspace) is typing a threshold; Tab, the
    // arrows, Shift or Enter only pass through the box.
    if (key.key() == Qt::Key_Backspace)
        return true;
    const QString text = key.text();
    // isDigit() also accepts digits of other scripts; the test below 0x80 narrows it to '0'–'9'.
    return text.size() == 1 && text.at(0).isDigit() && text.at(0) < QChar(0x80);
}

// The key is only observed, never consumed: the base filter still runs and the box receives the
// key.
bool frmReportChoose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_needed && event->type() == QEvent::KeyPress &&
        selectsCardsNeeded(*static_cast<QKeyEvent*>(event)))
        selectReport(2);
    return QDialog::eventFilter(watched, event);
}

// adjustSize() comes first so width() and height() hold the laid-out size; for example, a frame at
// (0,0) of 1000×800 has its centre at (499,399), and a 400×300 dialog moves to (299,249).
void frmReportChoose::centreOver(QWidget* mainWindow) {
    // Every opening comes up in the same place, over the main window, whatever the window
    // manager did with it last time.
    adjustSize();
    const QRect frame = mainWindow->frameGeometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
}

// One-based: 1 for General, 2 for Skills.
int frmReportChoose::selectedTab() const {
    return m_tabs->currentIndex() + 1;
}

ReportRequest frmReportChoose::request() const {
    ReportRequest request;
    // A skill match carries only the three skill texts; the other fields keep their defaults.
    if (selectedTab() == 2) {
        request.kind = ReportRequest::Kind::SkillMatch;
        for (const DropDownComboBox* list : m_skills)
            request.skills << list->currentText();
        return request;
    }
    // Same order as the captions and button ids in createGeneralTab.
    static const ReportRequest::Kind kinds[] = {
        ReportRequest::Kind::Inventory,   ReportRequest::Kind::SingleSet,
        ReportRequest::Kind::CardsNeeded, ReportRequest::Kind::PriceDetail,
        ReportRequest::Kind::WantList,    ReportRequest::Kind::TradeList,
        ReportRequest::Kind::Checklist};
    // A checkedId() of -1, with no button checked, falls back to the complete inventory.
    request.kind = kinds[std::max(0, m_reports->checkedId())];
    // Empty text gives 0, the same as the box's initial "0".
    request.needed = m_needed->text().toInt();
    request.priceBySet = m_priceScope->checkedId() == 1;
    // Kinds without their own set list, such as the complete inventory, still take the Card Set
    // list's text.
    request.setName = setListOf(request.kind)->currentText();
    return request;
}

const DropDownComboBox* frmReportChoose::setListOf(ReportRequest::Kind kind) const {
    if (kind == ReportRequest::Kind::PriceDetail)
        return m_priceSetName;
    if (kind == ReportRequest::Kind::Checklist)
        return m_checklistSetName;
    return m_setName;
}

void frmReportChoose::LoadTheForm(QWidget* mainWindow, Database& db,
                                  const ReportRunner::CsvSave& saveCsv) {
    // Only a direct child still named "frmReportChoose" counts; a cancelled form has lost that
    // name.
    auto* form = mainWindow->findChild<frmReportChoose*>(QStringLiteral("frmReportChoose"),
                                                         Qt::FindDirectChildrenOnly);
    if (!form) {
        // Parented to the main window, the form outlives this call after OK and is found again by
        // the next one.
        form = new frmReportChoose(db, mainWindow);
    }
    form->centreOver(mainWindow);
    if (ModalDialog::exec(*form) != QDialog::Accepted) {
        // Closed without OK: the next opening starts from a freshly loaded window.
        form->deleteLater();
        // The name is cleared at once because deleteLater() only deletes once control returns to
        // the event loop, and a call before then would otherwise find this form.
        form->setObjectName(QString());
        return;
    }
    // The accepted form is kept, so the next opening shows these same choices.
    ReportRunner::run(mainWindow, db, form->request(), saveCsv);
}
