/*
 * Builds the sample collection the manual's pictures show, in a temporary folder that the program
 * directory is pointed at. The constructor creates the sample, then in one database session stores
 * the light theme, records the value snapshots and writes two backups. After that session closes,
 * it chooses English, writes the CSV file to import and copies the manual beside the program. Any
 * step that fails throws an AppError made by setUpError, which ends construction. The destructor
 * removes only the directory override; the folder itself goes with the QTemporaryDir member.
 */
#include "ScreenshotCollection.h"

#include "collection/CollectionBackup.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"
#include "history/ValueHistory.h"
#include "shell/Theme.h"
#include "shell/Translations.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
// The share of the sample's cards already owned at each monthly snapshot: the collection grew,
// with a few cards traded away in April.
constexpr int ownedPercent[] = {35, 50, 62, 55, 75, 88, 100};
// The first snapshot's day: each later one is a month after the one before, one for each entry of
// ownedPercent, so seven in all.
const QDate firstSnapshot(2025, 1, 1);

// Every setup failure becomes a file access error under the tool's name, with what failed as its
// text.
AppError setUpError(const QString& what) {
    return AppError(AppError::FileAccess, QStringLiteral("manual_screenshots"), what);
}
} // namespace

ScreenshotCollection::ScreenshotCollection() {
    if (!m_dir.isValid())
        throw setUpError(QStringLiteral("no temporary folder: ") + m_dir.errorString());
    // Set before anything else, because databasePath and helpIndexPath below, and the program
    // started later, resolve through this override.
    ProgramDirectory::setOverride(m_dir.path());
    CollectionInitializer::Options options;
    options.sampleCards = SampleCollection::defaultCards;
    CollectionInitializer::create(m_dir.path(), options);
    {
        // The block's scope limits this database session to the theme, the snapshots and the
        // backups.
        Database db(ProgramDirectory::databasePath(), Database::Mode::ReadWrite);
        // The program's own light colours, never the desktop's.
        Theme::store(db, Theme::Choice::Light);
        recordValueHistory(db);
        makeBackups(db);
    }
    // A false answer means the choice could not be saved, which the error text reports.
    if (!Translations::choose(QStringLiteral("en")))
        throw setUpError(QStringLiteral("the settings file cannot be written"));
    writeImportFile();
    copyManual();
}

// Only the override is undone here; the temporary folder is removed by its own member.
ScreenshotCollection::~ScreenshotCollection() {
    ProgramDirectory::clearOverride();
}

QString ScreenshotCollection::importFile() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("new-cards.csv"));
}

QString ScreenshotCollection::helpFolder() const {
    return QFileInfo(ProgramDirectory::helpIndexPath()).absolutePath();
}

// Each pass owns a card only when (rowid * 37) % 100 is below that pass's percent. Rowid 3 gives
// 11, so it is owned from the first snapshot at 35; rowid 61 gives 57, so it is owned at 62,
// dropped at 55 and owned again at 75. Because 37 and 100 share no factor, rowids 1 to 100 give
// 100 different values.
void ScreenshotCollection::recordValueHistory(Database& db) {
    // The older snapshots own none of a card that came later (a fixed spread over the cards);
    // the counts are put back exactly as they were.
    db.exec(QStringLiteral("CREATE TEMP TABLE Kept_Copies AS SELECT Card_Name, Owned_1, Owned_2, "
                           "Owned_3 FROM Card_Info"));
    ValueHistory history(db);
    QDate day = firstSnapshot;
    for (const int percent : ownedPercent) {
        // Every pass starts again from Kept_Copies, not from the previous pass, which is what lets
        // a card traded away come back later.
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = iif(k.owned, k.Owned_1, 0), Owned_2 "
                               "= iif(k.owned, k.Owned_2, 0), Owned_3 = iif(k.owned, k.Owned_3, 0) "
                               "FROM (SELECT *, (rowid * 37) % 100 < ?1 AS owned FROM "
                               "Kept_Copies) k WHERE k.Card_Name = Card_Info.Card_Name"),
                {percent});
        history.record(day);
        day = day.addMonths(1);
    }
    // Puts every saved count back, so the collection ends as it was created.
    db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = k.Owned_1, Owned_2 = k.Owned_2, "
                           "Owned_3 = k.Owned_3 FROM Kept_Copies k WHERE k.Card_Name = "
                           "Card_Info.Card_Name"));
    db.exec(QStringLiteral("DROP TABLE temp.Kept_Copies"));
}

// Each backup is written, then its file's modification time is set to the same moment as its name,
// so lists that read either one agree.
void ScreenshotCollection::makeBackups(Database& db) {
    // Named and dated as automatic backups before an import and a rename are.
    const QList<QDateTime> made{QDateTime(QDate(2025, 6, 28), QTime(18, 42)),
                                QDateTime(QDate(2025, 5, 3), QTime(10, 15))};
    const QDir folder(CollectionBackup::automaticFolder(db));
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder.path()))
        throw setUpError(QStringLiteral("cannot create ") + folder.path());
    for (const QDateTime& when : made) {
        const QString file =
            folder.filePath(QStringLiteral("RUVIZIZ auto %1.mdb")
                                .arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"))));
        CollectionBackup::write(db, file, CollectionFiles(m_dir.path()));
        QFile written(file);
        // The file must be open before its time can be set.
        if (!written.open(QIODevice::ReadWrite) ||
            !written.setFileTime(when, QFileDevice::FileModificationTime))
            throw setUpError(QStringLiteral("cannot date ") + file);
    }
}

// The rows go into importFile() in the temporary folder.
void ScreenshotCollection::writeImportFile() const {
    // A small file of a trading partner's list: headers the import maps by themselves.
    const QByteArray rows = "Name,Type,Set,Count,Price\n"
                            "Harbor Lights,Event,Outer Reaches,2,1.25\n"
                            "Kessa Amberlee,Personnel,Iron Tide,1,14.50\n"
                            "Survey the Glass Moons,Mission,First Light,3,0.75\n"
                            "Tern,Ship,Iron Tide,1,4.10\n"
                            "Quiet Reprieve,Interrupt,Convention Promos,1,22.00\n";
    QFile file(importFile());
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(rows) != rows.size())
        throw setUpError(QStringLiteral("cannot write ") + file.fileName());
}

// Walks every file under the manual's source folder, subfolders included, and copies it to the
// same relative path under helpFolder(), creating folders as needed.
void ScreenshotCollection::copyManual() const {
    // The help viewer reads the manual beside the program, as an installed program does.
    const QDir source(QStringLiteral(RUVIZIZ_SOURCE_DIR "/docs/manual"));
    const QDir target(helpFolder());
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target.filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            throw setUpError(QStringLiteral("cannot copy ") + file);
    }
}
