/*
 * Runs the File menu's exchange commands, each as a chain of dialog, work and report. The export
 * and backup commands catch AppError and show it in an error box, while import and restore show
 * its description in a message box. Import and restore handle a disk too full for the automatic
 * backup the same way: they ask through goOnWithoutBackup() and then run again without the backup.
 * Every wait cursor is restored on each way out, and the restore may leave it on across helper
 * calls until the collection is reopened. Changes are announced through CollectionEvents and
 * results through the showStatus hook.
 */
#include "exchange/ExchangeCommands.h"

#include "cardlist/CardListModel.h"
#include "collection/CollectionBackup.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionRestore.h"
#include "collection/PictureArchive.h"
#include "collection/PictureGathering.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/ProgramDirectory.h"
#include "exchange/CardExport.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ExportKinds.h"
#include "exchange/ExportTable.h"
#include "exchange/ImportMappingStore.h"
#include "exchange/frmImport.h"
#include "exchange/frmRestore.h"
#include "shell/AppVersion.h"
#include "shell/BackupQuestion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>

namespace {
// Passed to setMinimumDuration, so the import's progress dialog appears only for imports that run
// past this time.
constexpr int progressDelayMs = 400;

QString native(const QString& file) {
    return QDir::toNativeSeparators(file);
}
} // namespace

ExchangeCommands::ExchangeCommands(QWidget* window, ProgramState& state, CollectionEvents& events,
                                   Hooks hooks)
    : QObject(window), m_window(window), m_state(state), m_events(events),
      m_hooks(std::move(hooks)) {}

// The row callback keeps a reference to the model and copies the visible column indexes, so the
// table must not be read after the model is gone or changed.
ExportTable ExchangeCommands::shownTable(const CardListModel& model) {
    QList<int> columns;
    ExportTable table;
    for (int column = 0; column < model.columns().size(); ++column) {
        if (!model.columns().at(column).visible)
            continue;
        columns << column;
        table.headers << model.headerData(column, Qt::Horizontal).toString();
        // A column's kind comes from the Card_Info column it shows; a source that is no stored
        // column, such as an expression, gives Text.
        table.kinds << ExportKinds::ofColumn(QStringLiteral("Card_Info"),
                                             model.columns().at(column).source);
    }
    table.rowCount = model.rowCount();
    table.row = [&model, columns](int row) {
        QStringList cells;
        for (const int column : columns)
            cells << model.data(model.index(row, column)).toString();
        return cells;
    };
    return table;
}

QString ExchangeCommands::exportTarget(frmExport::Format format) {
    const bool csv = format == frmExport::Format::Csv;
    const QString suffix = csv ? QStringLiteral("csv") : QStringLiteral("xlsx");
    // The suggested name carries today's date and lies in the home directory, for example "RUVIZIZ
    // cards 2024-01-31.csv" for a CSV export.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("RUVIZIZ cards %1.%2")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), suffix));
    return FileDialog::getSaveFileName(m_window, frmExport::caption(), suggested,
                                       csv ? tr("CSV files (*.csv)") : tr("Spreadsheets (*.xlsx)"),
                                       suffix);
}

void ExchangeCommands::exportCardList(frmExport::Format format) {
    CardListModel* model = m_hooks.loadedCardList();
    // Both the loaded list and an open collection are needed; without either the command does
    // nothing.
    Database* db = m_state.database();
    if (!model || !db)
        return;
    frmExport dialog(format, model->rowCount(), m_window);
    if (ModalDialog::exec(dialog) != QDialog::Accepted)
        return;
    const frmExport::Choice choice = dialog.choice();
    const QString file = exportTarget(format);
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const CollectionFiles collection = CollectionFiles::programCollection();
        QStringList names;
        // The all-fields exports look cards up by name, taken in the order the list shows them.
        if (choice.allFields) {
            for (int row = 0; row < model->rowCount(); ++row)
                names << model->cardName(row);
        }
        int rows = 0;
        // Four writers, chosen by all fields or shown columns and by CSV or spreadsheet; each
        // returns the number of rows written for the status line.
        if (choice.allFields && format == frmExport::Format::Csv)
            rows = CardExport::writeAllFieldsCsv(*db, names, file, choice.csv, collection);
        else if (choice.allFields)
            rows = CardExport::writeXlsx(CardExport::allFields(*db, names), file,
                                         m_state.currency(), collection);
        else if (format == frmExport::Format::Csv)
            rows = CardExport::writeCsv(shownTable(*model), file, choice.csv, collection);
        else
            rows = CardExport::writeXlsx(shownTable(*model), file, m_state.currency(), collection);
        // The cursor goes back before the status is shown, and the catch restores it on the
        // failing path too.
        QApplication::restoreOverrideCursor();
        m_hooks.showStatus(tr("Exported %L1 cards to %2").arg(rows).arg(native(file)));
    } catch (const AppError& error) {
        QApplication::restoreOverrideCursor();
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuFileExport_Click"));
    }
}

void ExchangeCommands::importCards() {
    if (!m_state.database())
        return;
    const QString file =
        FileDialog::getOpenFileName(m_window, tr("Import Cards from CSV"), QDir::homePath(),
                                    tr("CSV files (*.csv *.txt);;All files (*)"));
    if (file.isEmpty())
        return;
    try {
        // cardsImported is emitted only when runImport reports a finished, uncancelled import. A
        // dialog the user closed emits nothing.
        if (runImport(file))
            Q_EMIT m_events.cardsImported();
    } catch (const AppError& error) {
        QApplication::restoreOverrideCursor();
        MessageBox::show(m_window, frmImport::caption(), error.description(),
                         MessageBox::Icon::Exclamation);
    }
}

bool ExchangeCommands::runImport(const QString& file) {
    Database& db = *m_state.database();
    const CsvSource source = CsvSource::open(file);
    ImportMappingStore store(ProgramDirectory::path());
    // A mapping saved for the same header row is offered first, and a guessed one only when none
    // is stored.
    frmImport window(
        db, source, store.find(source.headers()).value_or(ImportMapping::guessed(source.headers())),
        m_window);
    if (ModalDialog::exec(window) != QDialog::Accepted)
        return false;
    const ImportMapping mapping = window.mapping();
    // The mapping is stored as soon as the user accepts it, before any rows are imported, so it is
    // offered again even if the import then fails or is cancelled.
    store.save(source.headers(), mapping);

    CardImport import(db, source, mapping);
    QProgressDialog progress(tr("Importing cards..."), tr("Cancel"), 0,
                             std::max(source.rowCountEstimate(), 1), m_window);
    progress.setObjectName(QStringLiteral("frmImportProgress"));
    progress.setWindowTitle(frmImport::caption());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    // The callback raises the maximum when more rows come than estimated, because the estimate is
    // off for fields with line breaks. It processes events so the Cancel button works, and
    // returning false asks the import to stop.
    const auto showProgress = [&](int done, int total) {
        progress.setMaximum(std::max(total, done));
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    ImportSummary summary;
    try {
        summary = import.run(showProgress);
    } catch (const AppError& error) {
        // Only the disk-too-full error gets a second try; any other AppError goes up to
        // importCards().
        if (!CollectionBackup::isNoRoomForBackup(error))
            throw;
        // Hides the progress dialog before asking the question.
        progress.reset();
        if (!goOnWithoutBackup(frmImport::caption(), error,
                               tr("Import the cards without a backup?")))
            return false;
        import.setAutomaticBackup(false);
        // The second run has the automatic backup turned off. If it throws, the error goes up to
        // importCards() with no further question.
        summary = import.run(showProgress);
    }
    progress.reset();
    MessageBox::show(m_window, frmImport::caption(),
                     summary.cancelled ? tr("The import was cancelled. Nothing was stored.")
                                       : summary.text(),
                     MessageBox::Icon::Information);
    return !summary.cancelled;
}

void ExchangeCommands::backUpCollection() {
    const QString suggested = QDir::home().filePath(CollectionBackup::defaultFileName());
    const QString file =
        FileDialog::getSaveFileName(m_window, tr("Back Up Collection"), suggested,
                                    tr("RUVIZIZ collections (*.mdb)"), QStringLiteral("mdb"));
    // The database is checked only after the file dialog, so with no collection open a chosen file
    // is silently ignored.
    if (file.isEmpty() || !m_state.database())
        return;
    try {
        const qint64 cards = CollectionBackup::write(*m_state.database(), file,
                                                     CollectionFiles::programCollection());
        m_hooks.showStatus(tr("Backed up %L1 cards to %2").arg(cards).arg(native(file)));
    } catch (const AppError& error) {
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuFileBackUp_Click"));
    }
}

void ExchangeCommands::backUpCollectionWithPictures() {
    const QString suggested = QDir::home().filePath(PictureArchive::defaultFileName());
    const QString file = FileDialog::getSaveFileName(
        m_window, tr("Back Up Collection with Pictures"), suggested,
        tr("RUVIZIZ backups with pictures (*.tar.gz)"), PictureArchive::suffix());
    if (file.isEmpty() || !m_state.database())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const PictureArchive::Written written =
            PictureArchive::write(*m_state.database(), file, CollectionFiles::programCollection());
        QApplication::restoreOverrideCursor();
        m_hooks.showStatus(tr("Backed up %L1 cards and %L2 pictures to %3")
                               .arg(written.cards)
                               .arg(written.pictures)
                               .arg(native(file)));
    } catch (const AppError& error) {
        QApplication::restoreOverrideCursor();
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuFileBackUpPictures_Click"));
    }
}

void ExchangeCommands::gatherPictures() {
    Database* db = m_state.database();
    if (!db)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const PictureGathering::Result result = PictureGathering::run(*db);
        QApplication::restoreOverrideCursor();
        // The exclamation icon marks a result in which some pictures were not found.
        MessageBox::show(m_window, tr("Gather Pictures"), result.text(),
                         result.missing.isEmpty() ? MessageBox::Icon::Information
                                                  : MessageBox::Icon::Exclamation);
    } catch (const AppError& error) {
        QApplication::restoreOverrideCursor();
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuFileGatherPictures_Click"));
    }
}

// Needs an open database for the backups folder named in the question; restoreCollection() checks
// that first. No is the default button.
bool ExchangeCommands::confirmRestore(const QString& file, qint64 cards) {
    const QString text =
        tr("Replace your collection with %1 (%L2 cards)?\r\n\r\nThe collection you "
           "have now is kept as a backup in %3 first.")
            .arg(native(file))
            .arg(cards)
            .arg(native(CollectionBackup::automaticFolder(*m_state.database())));
    return MessageBox::show(m_window, frmRestore::caption(), text, MessageBox::Icon::Question,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}

void ExchangeCommands::restoreCollection() {
    Database* db = m_state.database();
    if (!db)
        return;
    frmRestore chooser(CollectionRestore::automaticBackups(*db), m_window);
    if (ModalDialog::exec(chooser) != QDialog::Accepted || chooser.chosenFile().isEmpty())
        return;
    const QString file = chooser.chosenFile();
    // Declared outside the try so that the catch can discard an opened source.
    CollectionRestore::Source source;
    CollectionRestore::Prepared prepared;
    try {
        // Set inside the try so that every failure below reaches the restore of the cursor in the
        // catch.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        source = CollectionRestore::open(*db, file);
        const CollectionCheckResult check = CollectionRestore::verify(source);
        QApplication::restoreOverrideCursor();
        // On success prepareRestore() leaves the wait cursor on, and it stays on through the
        // replace until it is restored further down.
        if (!confirmRestore(file, check.cards) || !prepareRestore(source, prepared)) {
            // A declined or given-up restore discards the opened source and leaves the collection
            // as it was.
            CollectionRestore::discard(source);
            return;
        }
    } catch (const AppError& error) {
        CollectionRestore::discard(source);
        QApplication::restoreOverrideCursor();
        MessageBox::show(m_window, frmRestore::caption(), error.description(),
                         MessageBox::Icon::Exclamation);
        return;
    }
    // The path is read here, before the hook closes the collection that db points to.
    const QString collection = db->path();
    try {
        m_hooks.reopenCollection([&] { CollectionRestore::replace(prepared, collection); });
    } catch (const AppError& error) {
        QApplication::restoreOverrideCursor();
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuFileRestore_Click"));
        // Without a collection nothing can go on; with the old one reopened nothing changed.
        if (!m_state.database())
            m_window->close();
        return;
    }
    QApplication::restoreOverrideCursor();
    Q_EMIT m_events.collectionReplaced();
    const QString what =
        prepared.pictures.isEmpty()
            ? tr("%L1 cards").arg(prepared.cards)
            : tr("%L1 cards and %L2 pictures").arg(prepared.cards).arg(source.pictureCount);
    // An empty keptBackup means the collection was replaced without keeping the one before it, so
    // the backups folder is not mentioned.
    m_hooks.showStatus((prepared.keptBackup.isEmpty()
                            ? tr("Restored %1 from %2")
                            : tr("Restored %1 from %2; the collection before it is "
                                 "in the backups folder"))
                           .arg(what, QFileInfo(file).fileName()));
}

bool ExchangeCommands::prepareRestore(const CollectionRestore::Source& source,
                                      CollectionRestore::Prepared& prepared) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The first try keeps the current collection. Errors other than the disk-too-full one
        // propagate to restoreCollection() with the wait cursor still on, and its catch restores
        // it.
        prepared = CollectionRestore::prepare(*m_state.database(), source);
        return true;
    } catch (const AppError& error) {
        if (!CollectionBackup::isNoRoomForBackup(error))
            throw;
        QApplication::restoreOverrideCursor();
        if (!goOnWithoutBackup(frmRestore::caption(), error,
                               tr("Restore without keeping the collection you have "
                                  "now? It cannot be brought back afterwards.")))
            return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs again with false, which drops keeping the current collection; the wait cursor set just
    // before stays on for the caller.
    prepared = CollectionRestore::prepare(*m_state.database(), source, false);
    return true;
}

bool ExchangeCommands::goOnWithoutBackup(const QString& caption, const AppError& error,
                                         const QString& question) {
    return BackupQuestion::goOnWithout(m_window, caption, error, question);
}
