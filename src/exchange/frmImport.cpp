/*
 * Runs the CSV import dialog: each file column is mapped to a card field, options say how existing
 * names, missing list entries and bad rows are handled, and a preview shows the result. The
 * constructor builds the mapping table, options and preview table, then fills the first-row
 * samples, applies the proposed mapping and draws the first preview. Every control change restarts
 * a zero-interval single-shot timer, so a burst of changes runs refreshPreview once.
 * refreshPreview builds a CardImport from mapping() and shows its counts and rows, or the error
 * text when the import cannot be built.
 */
#include "exchange/frmImport.h"

#include "data/AppError.h"
#include "exchange/CardField.h"
#include "exchange/CardImport.h"
#include "shell/OkCancelButtons.h"
#include "shell/Theme.h"
#include "shell/WindowGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString describe(const CsvSource& source) {
    // Any delimiter other than a semicolon or a tab is described as commas.
    const QString delimiter =
        source.delimiter() == ';'    ? QCoreApplication::translate("frmImport", "semicolons")
        : source.delimiter() == '\t' ? QCoreApplication::translate("frmImport", "tabs")
                                     : QCoreApplication::translate("frmImport", "commas");
    return QCoreApplication::translate("frmImport", "%1: fields separated by %2, %3, %4.")
        .arg(QFileInfo(source.path()).fileName(), delimiter, source.encodingName(),
             source.hasHeader()
                 ? QCoreApplication::translate("frmImport", "the first row names the columns")
                 : QCoreApplication::translate("frmImport", "no header row"));
}

QString labelOf(const QString& key) {
    const CardField* field = CardFields::byKey(key);
    // A key with no known field is shown as the key itself.
    return field ? field->shownLabel() : key;
}
} // namespace

frmImport::frmImport(Database& db, const CsvSource& source, const ImportMapping& mapping,
                     QWidget* parent)
    : QDialog(parent), m_db(db), m_source(source) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(caption());
    // Several changes in a row (a whole mapping shown) make one new preview.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // With interval zero the timeout runs once control returns to the event loop, so changes made
    // in one pass, such as showMapping setting every combo box, make one preview.
    m_previewTimer->setInterval(0);
    connect(m_previewTimer, &QTimer::timeout, this, &frmImport::refreshPreview);
    auto* layout = new QVBoxLayout(this);
    m_lblFile = new QLabel(describe(source), this);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->setWordWrap(true);
    layout->addWidget(m_lblFile);
    // Stretch 2 against the preview's 3 shares spare height between the two tables in that ratio.
    layout->addWidget(createMappingTable(), 2);
    layout->addWidget(createOptions());

    auto* previewLabel = new QLabel(
        tr("&Preview: rows as they will be stored, the first %1 shown").arg(previewRows), this);
    m_tblPreview = new QTableWidget(this);
    m_tblPreview->setObjectName(QStringLiteral("tblPreview"));
    m_tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblPreview->verticalHeader()->setVisible(false);
    previewLabel->setBuddy(m_tblPreview);
    m_lblPreviewCounts = new QLabel(this);
    m_lblPreviewCounts->setObjectName(QStringLiteral("lblPreviewCounts"));
    m_lblPreviewCounts->setWordWrap(true);
    m_chkOnlyChanges = new QCheckBox(tr("Show &only rows that add or change cards, and rows "
                                        "with errors"),
                                     this);
    m_chkOnlyChanges->setObjectName(QStringLiteral("chkOnlyChanges"));
    // Restarting the timer, rather than calling refreshPreview, lets this change join any others
    // in one preview.
    connect(m_chkOnlyChanges, &QAbstractButton::toggled, m_previewTimer,
            [this] { m_previewTimer->start(); });
    layout->addWidget(previewLabel);
    layout->addWidget(m_lblPreviewCounts);
    layout->addWidget(m_chkOnlyChanges);
    layout->addWidget(m_tblPreview, 3);

    auto* buttons = new OkCancelButtons(this);
    buttons->okButton()->setText(tr("Import"));
    connect(buttons->okButton(), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Order matters: the mapping table is filled before the mapping is applied, and refreshPreview
    // runs directly so a preview is there when the dialog opens; showMapping's changes may start
    // the timer and redraw it once more.
    fillSamples();
    showMapping(mapping);
    refreshPreview();
    // The two tables get the room the screen has, up to a comfortable size.
    QSize size(1100, 800);
    // Without a screen the size stays 1100 by 800; otherwise it is held to 90% of the available
    // area, then raised to at least 760 by 560, e.g. a 1280 by 720 area gives 1100 by 648.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() * 0.9);
    resize(size.expandedTo(QSize(760, 560)));
    WindowGeometry::fitToScreen(*this);
}

QWidget* frmImport::createMappingTable() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("&Columns of the file and the card fields they fill "
                                "(\"Ignore\" leaves a column out)"),
                             box);
    // One mapping row per header of the file, indexed by column number, which showMapping and
    // mapping() rely on.
    m_tblMapping = new QTableWidget(int(m_source.headers().size()), 3, box);
    m_tblMapping->setObjectName(QStringLiteral("tblMapping"));
    m_tblMapping->setHorizontalHeaderLabels(
        {tr("Column in the file"), tr("First value"), tr("Card field")});
    m_tblMapping->verticalHeader()->setVisible(false);
    m_tblMapping->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblMapping->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    label->setBuddy(m_tblMapping);
    for (int column = 0; column < m_source.headers().size(); ++column) {
        m_tblMapping->setItem(column, 0, new QTableWidgetItem(m_source.headers().at(column)));
        auto* chooser = new QComboBox(m_tblMapping);
        chooser->setObjectName(QStringLiteral("cmbField%1").arg(column));
        chooser->setAccessibleName(tr("Card field for %1").arg(m_source.headers().at(column)));
        // The Ignore item carries an empty key, so an ignored column maps to an empty string.
        chooser->addItem(tr("Ignore"), QString());
        for (const CardField& field : CardFields::all())
            chooser->addItem(field.shownLabel(), field.key);
        connect(chooser, &QComboBox::currentIndexChanged, m_previewTimer,
                [this] { m_previewTimer->start(); });
        m_tblMapping->setCellWidget(column, 2, chooser);
    }
    m_tblMapping->setColumnWidth(0, 180);
    m_tblMapping->setColumnWidth(2, 220);
    layout->addWidget(label);
    layout->addWidget(m_tblMapping);
    return box;
}

// Each button is stored through the Option's pointer, so the caller's member such as m_optSkip is
// set here; no button starts checked, and showMapping checks one of each pair.
QGroupBox* frmImport::createChoice(QWidget* parent, const QString& title, const QString& name,
                                   const QList<Option>& options) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    for (const Option& option : options) {
        *option.button = new QRadioButton(option.caption, group);
        (*option.button)->setObjectName(option.name);
        layout->addWidget(*option.button);
    }
    return group;
}

QWidget* frmImport::createOptions() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    layout->addWidget(createChoice(
        box, tr("Names already in the collection"), QStringLiteral("fraExisting"),
        {{&m_optSkip, QStringLiteral("optSkip"), QStringLiteral("&Skip those rows")},
         {&m_optUpdate, QStringLiteral("optUpdate"), tr("&Update the fields mapped")}}));
    layout->addWidget(createChoice(
        box, tr("Sets and list entries not yet there"), QStringLiteral("fraMissing"),
        {{&m_optAddMissing, QStringLiteral("optAddMissing"), tr("&Add them to their lists")},
         {&m_optStoreNA, QStringLiteral("optStoreNA"), QStringLiteral("Store \"&N/A\" instead")}}));
    layout->addStretch();
    m_chkSkipInvalid =
        new QCheckBox(tr("S&kip rows with errors (otherwise an error stops the import and "
                         "nothing is stored)"),
                      box);
    m_chkSkipInvalid->setObjectName(QStringLiteral("chkSkipInvalid"));
    column->addLayout(layout);
    column->addWidget(m_chkSkipInvalid);
    // An exclusive pair toggles twice per change, one off and one on; both restart the timer and
    // make one preview.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             m_optSkip, m_optUpdate, m_optAddMissing, m_optStoreNA, m_chkSkipInvalid})
        connect(option, &QAbstractButton::toggled, m_previewTimer,
                [this] { m_previewTimer->start(); });
    return box;
}

void frmImport::fillSamples() {
    try {
        // The callback returns false after the first row it gets; its cells fill the First value
        // column, simplified and cut to 80 characters, and a missing cell gives an empty sample.
        m_source.forEachRow([this](int, const QStringList& cells) {
            for (int column = 0; column < m_tblMapping->rowCount(); ++column)
                m_tblMapping->setItem(
                    column, 1, new QTableWidgetItem(cells.value(column).simplified().left(80)));
            return false;
        });
    } catch (const AppError&) {
        // The preview below names what is wrong with the file.
    }
}

QComboBox* frmImport::fieldChooser(int column) const {
    // Null if the cell holds no combo box; createMappingTable puts one in every row.
    return qobject_cast<QComboBox*>(m_tblMapping->cellWidget(column, 2));
}

void frmImport::showMapping(const ImportMapping& mapping) {
    for (int column = 0; column < m_tblMapping->rowCount(); ++column) {
        QComboBox* chooser = fieldChooser(column);
        // A key not in the list gives -1 and falls back to item 0, Ignore, as does a column with
        // no entry in the mapping.
        const int index = chooser->findData(mapping.fieldForColumn.value(column));
        chooser->setCurrentIndex(std::max(index, 0));
    }
    (mapping.existing == ImportMapping::Existing::Update ? m_optUpdate : m_optSkip)
        ->setChecked(true);
    (mapping.missing == ImportMapping::Missing::AddEntries ? m_optAddMissing : m_optStoreNA)
        ->setChecked(true);
    m_chkSkipInvalid->setChecked(mapping.skipInvalidRows);
}

ImportMapping frmImport::mapping() const {
    ImportMapping result;
    // One key per mapping row, empty for Ignore, in the file's column order.
    for (int column = 0; column < m_tblMapping->rowCount(); ++column)
        result.fieldForColumn << fieldChooser(column)->currentData().toString();
    result.existing =
        m_optUpdate->isChecked() ? ImportMapping::Existing::Update : ImportMapping::Existing::Skip;
    result.missing = m_optAddMissing->isChecked() ? ImportMapping::Missing::AddEntries
                                                  : ImportMapping::Missing::StoreNA;
    result.skipInvalidRows = m_chkSkipInvalid->isChecked();
    return result;
}

void frmImport::refreshPreview() {
    // Cleared first, so a failure shows only the problem cell and no leftover preview rows.
    m_tblPreview->clear();
    try {
        // A fresh CardImport on each refresh reads the current mapping; an AppError from building
        // or previewing lands in the catch below.
        CardImport import(m_db, m_source, mapping());
        // Every row of the file is looked at, so the counts are the whole file's.
        const ImportPreview preview = import.preview(previewRows, m_chkOnlyChanges->isChecked());
        m_lblPreviewCounts->setText(countsText(preview));
        showPreview(preview, import.mappedFields());
    } catch (const AppError& error) {
        m_lblPreviewCounts->clear();
        // The error replaces the whole table with a single Problems cell.
        m_tblPreview->setColumnCount(1);
        m_tblPreview->setRowCount(1);
        m_tblPreview->setHorizontalHeaderLabels({tr("Problems")});
        m_tblPreview->setItem(0, 0, new QTableWidgetItem(error.description()));
        m_tblPreview->resizeColumnsToContents();
    }
}

QString frmImport::countsText(const ImportPreview& preview) {
    // The errors part appears only when there are errors; %L writes each count with the locale's
    // digit grouping.
    if (preview.errors > 0)
        return tr("Rows in the file: %L1 · adding a card: %L2 · changing a card: %L3 · leaving "
                  "cards as they are: %L4 · with errors: %L5")
            .arg(preview.total())
            .arg(preview.adds)
            .arg(preview.changes)
            .arg(preview.leaves)
            .arg(preview.errors);
    return tr("Rows in the file: %L1 · adding a card: %L2 · changing a card: %L3 · leaving cards "
              "as they are: %L4")
        .arg(preview.total())
        .arg(preview.adds)
        .arg(preview.changes)
        .arg(preview.leaves);
}

void frmImport::showPreview(const ImportPreview& preview, const QStringList& fields) {
    // Problems stand next to the line number: with many fields mapped, the last column of the
    // preview is out of sight.
    QStringList headers{tr("Line"), tr("Problems")};
    // Line and Problems take columns 0 and 1, so each mapped field's column starts at 2, matching
    // the value offset below.
    for (const QString& key : fields)
        headers << labelOf(key);
    const QList<ImportPreviewRow>& rows = preview.rows;
    m_tblPreview->setColumnCount(int(headers.size()));
    m_tblPreview->setRowCount(int(rows.size()));
    m_tblPreview->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows.size(); ++row) {
        const ImportPreviewRow& shown = rows.at(row);
        m_tblPreview->setItem(row, 0, new QTableWidgetItem(QString::number(shown.line)));
        // Values fill from column 2 in the order of `fields`; a row with fewer values leaves its
        // last cells empty.
        for (int value = 0; value < shown.values.size(); ++value)
            m_tblPreview->setItem(row, value + 2, new QTableWidgetItem(shown.values.at(value)));
        QStringList problems;
        for (const ImportProblem& problem : shown.problems)
            problems << problem.text;
        auto* item = new QTableWidgetItem(problems.join(QStringLiteral("; ")));
        // Only rows whose outcome is Error have their problems drawn in the theme's error color.
        if (shown.outcome == ImportPreviewRow::Outcome::Error)
            item->setForeground(Theme::errorText(palette()));
        m_tblPreview->setItem(row, 1, item);
    }
    m_tblPreview->resizeColumnsToContents();
}

QString frmImport::caption() {
    return tr("Import Cards");
}
