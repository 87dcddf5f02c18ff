// Pictures that travel with the collection: named from the card into the pictures folder, stored
// by a relative path, gathered, and carried by a backup archive that a hostile one cannot abuse.
#include "cardeditor/CardStore.h"
#include "collection/CollectionPictures.h"
#include "collection/CollectionRestore.h"
#include "collection/PictureArchive.h"
#include "collection/PictureGathering.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "support/CardFixture.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {
// Parent folders are made first, so callers can write straight into nested paths such as
// pictures/d.gif. A failed open records a test failure and returns from this helper only, so the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A file that cannot be opened reads as an empty array, so a missing picture shows up as a content
// mismatch in a comparison rather than as an error.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the picture path exactly as the Card_Picture row holds it, relative or absolute, without
// resolving it.
QString stored(Database& db, const QString& card) {
    return db
        .scalar(QStringLiteral("SELECT Picture_Location FROM Card_Picture WHERE Card_Name = ?"),
                {card})
        .toString();
}

// INSERT OR REPLACE both adds and overwrites a card's row, so tests can plant any path, even
// outside the collection, without going through adoption.
void setStored(Database& db, const QString& card, const QString& path) {
    db.exec(QStringLiteral("INSERT OR REPLACE INTO Card_Picture (Card_Name, Picture_Location) "
                           "VALUES (?, ?)"),
            {card, path});
}

// Every card's picture as the collection in `folder` finds it, by card name.
QMap<QString, QByteArray> picturesFound(const QString& folder) {
    // The collection is opened read-only, so checking a folder after a move or a restore changes
    // nothing in it.
    Database db(QDir(folder).filePath(QStringLiteral("KR_VELOR.mdb")), Database::Mode::ReadOnly);
    const CollectionPictures pictures(folder);
    QMap<QString, QByteArray> found;
    // Relative locations are resolved against `folder`, so the same rows find their files wherever
    // the folder now sits. A row whose file is gone still enters the map with empty bytes, so the
    // comparison catches it.
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT Card_Name, Picture_Location FROM Card_Picture"))) {
        // Rows holding the no-picture marker are skipped; they have no file to read.
        if (!CollectionPictures::isNoPicture(row.at(1).toString()))
            found.insert(row.at(0).toString(), readFile(pictures.resolve(row.at(1).toString())));
    }
    return found;
}

// One archive member, written with its name and type exactly as given, so the test can build
// archives that no backup would produce.
struct Entry {
    QByteArray name;
    // A regular file unless a helper below sets another type.
    unsigned type = AE_IFREG;
    QByteArray data;
    // Only one of the two link kinds is ever written for an entry; `hard` picks which.
    QByteArray link; // a symbolic link's target, or a hard link's with `hard`
    bool hard = false;
};

// The default content "x" is what the accepted case reads back from pictures/a.png.
Entry regularFile(const char* name, const QByteArray& data = "x") {
    return {name, AE_IFREG, data, {}, false};
}
Entry symbolicLink(const char* name, const char* target) {
    return {name, AE_IFLNK, {}, target, false};
}
// Keeps the regular-file type and marks the entry by its hard-link target, which is how a tar
// member records a hard link.
Entry hardLink(const char* name, const char* target) {
    return {name, AE_IFREG, {}, target, true};
}
// A character device, standing in for every special file type.
Entry specialFile(const char* name) {
    return {name, AE_IFCHR, {}, {}, false};
}

// An archive as anyone could make it: names and types exactly as given.
void writeArchive(const QString& file, const QList<Entry>& entries) {
    // The writer is freed by its deleter even when a QCOMPARE below returns early.
    std::unique_ptr<archive, int (*)(archive*)> out(archive_write_new(), archive_write_free);
    // The output is a gzip-compressed restricted pax tar, the same kind of file as the
    // backup.tar.gz written below.
    archive_write_add_filter_gzip(out.get());
    archive_write_set_format_pax_restricted(out.get());
    QCOMPARE(archive_write_open_filename(out.get(), QFile::encodeName(file).constData()),
             ARCHIVE_OK);
    for (const Entry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, 0644);
        // A hard link is checked first; any other non-empty target is written as a symbolic link.
        if (!e.link.isEmpty() && e.hard)
            archive_entry_set_hardlink(entry, e.link.constData());
        else if (!e.link.isEmpty())
            archive_entry_set_symlink(entry, e.link.constData());
        // The size is the data's length, so links and devices get size zero and no data block.
        archive_entry_set_size(entry, e.data.size());
        archive_write_header(out.get(), entry);
        if (!e.data.isEmpty())
            archive_write_data(out.get(), e.data.constData(), size_t(e.data.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the gzip stream. Without it the file would be cut short, and unpacking would
    // fail for a reason other than the one each row expects.
    QCOMPARE(archive_write_close(out.get()), ARCHIVE_OK);
}
} // namespace

// Registering Entry lets QList<Entry> serve as a data column.
Q_DECLARE_METATYPE(Entry)

class CollectionPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Worked rows: "../a/b\\c:d*e?.jpg" loses its leading dots and slash, and every run of
    // separators or dots becomes one underscore, giving a_b_c_d_e_jpg. "A  --  B!!!" keeps its
    // hyphens and drops the trailing run. "Con" gains _card while "Console" does not. 200
    // characters are cut to 80. A name with no usable character falls back to "card".
    void namesAreSafeAndNeverEmpty_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "Ember Court"
                               << "Ember_Court";
        QTest::newRow("accents dropped")
            << QString::fromUtf8("L'\xC3\x8Ele No\xC3\xAFre") << "L_Ile_Noire";
        QTest::newRow("separators and dots") << "../a/b\\c:d*e?.jpg"
                                             << "a_b_c_d_e_jpg";
        QTest::newRow("runs of others become one") << "A  --  B!!!"
                                                   << "A_--_B";
        QTest::newRow("leading dot never hides it") << ".hidden"
                                                    << "hidden";
        QTest::newRow("nothing usable") << QString::fromUtf8("\xE2\x98\x85\xE2\x98\x85") << "card";
        QTest::newRow("empty") << ""
                               << "card";
        QTest::newRow("device name") << "Con"
                                     << "Con_card";
        QTest::newRow("device-like is fine") << "Console"
                                             << "Console";
        QTest::newRow("long name cut")
            << QString(200, QLatin1Char('x')) << QString(80, QLatin1Char('x'));
    }
    void namesAreSafeAndNeverEmpty() {
        QFETCH(QString, card);
        QFETCH(QString, stem);
        QCOMPARE(CollectionPictures::safeStem(card), stem);
    }

    // Relative paths are joined to /coll and normalised, so art/../b.png becomes /coll/b.png.
    // Absolute paths, the "N/A" marker and the empty string come back unchanged.
    void storedPathsResolveAgainstTheCollectionsFolder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("file");
        QTest::newRow("relative") << "pictures/a.jpg"
                                  << "/coll/pictures/a.jpg";
        QTest::newRow("relative elsewhere") << "art/../b.png"
                                            << "/coll/b.png";
        QTest::newRow("absolute as it is") << "/home/me/c.gif"
                                           << "/home/me/c.gif";
        QTest::newRow("no picture") << "N/A"
                                    << "N/A";
        QTest::newRow("empty") << ""
                               << "";
    }
    void storedPathsResolveAgainstTheCollectionsFolder() {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        // The folder /coll need not exist: these rows only exercise path arithmetic.
        QCOMPARE(CollectionPictures(QStringLiteral("/coll")).resolve(stored), file);
    }

    // A picture from elsewhere is copied in under the card's name; another card's picture is
    // never overwritten; the same picture again and a picture already inside are not copied.
    void adoptingCopiesInOnceUnderAFreeName() {
        QTemporaryDir collection;
        QTemporaryDir elsewhere;
        const CollectionPictures pictures(collection.path());
        const QString first = elsewhere.filePath(QStringLiteral("scan one.JPG"));
        const QString second = elsewhere.filePath(QStringLiteral("scan two.jpg"));
        writeFile(first, "first");
        writeFile(second, "second");

        // The stem comes from the card name and the extension from the source file, lower-cased
        // from .JPG. The result holds both the relative path to store and the absolute path of the
        // copy.
        const auto a = pictures.adopt(first, QStringLiteral("Star Gate"));
        QCOMPARE(a.stored, QStringLiteral("pictures/Star_Gate.jpg"));
        QCOMPARE(a.copied, pictures.folder() + QStringLiteral("/Star_Gate.jpg"));
        QCOMPARE(readFile(a.copied), QByteArray("first"));
        // Another card whose name folds to the same stem.
        const auto b = pictures.adopt(second, QStringLiteral("Star Gate?"));
        QCOMPARE(b.stored, QStringLiteral("pictures/Star_Gate_2.jpg"));
        // The earlier picture still holds "first", so the second adoption did not write over it.
        QCOMPARE(readFile(pictures.resolve(a.stored)), QByteArray("first"));
        // Adopting the same source for the same card again returns the existing path and copies
        // nothing, which an empty `copied` shows.
        const auto again = pictures.adopt(first, QStringLiteral("Star Gate"));
        QCOMPARE(again.stored, a.stored);
        QVERIFY(again.copied.isEmpty());
        // A file already in the pictures folder keeps its own relative path, even for a different
        // card, and is not copied.
        const auto inside = pictures.adopt(b.copied, QStringLiteral("Other Card"));
        QCOMPARE(inside.stored, b.stored);
        QVERIFY(inside.copied.isEmpty());
        // What is not a file to copy stays as it was given.
        for (const QString& kept : {QStringLiteral("N/A"), QStringLiteral("pictures/x.png"),
                                    elsewhere.filePath(QStringLiteral("gone.jpg"))})
            QCOMPARE(pictures.adopt(kept, QStringLiteral("Star Gate")).stored, kept);
        // After every adopt above, exactly two files exist, counting hidden ones, so no repeat
        // copy or leftover temporary file was made.
        QCOMPARE(QDir(pictures.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // A folder given as the picture is refused with an AppError instead of being passed
        // through.
        QVERIFY_THROWS_EXCEPTION(AppError, pictures.adopt(elsewhere.path(), QStringLiteral("X")));
    }

    // The editor's OK copies a newly chosen picture in; a path it did not change stays absolute.
    void storingACardAdoptsOnlyANewPicture() {
        TestProgramDir dir;
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(QStringLiteral("art.png"));
        writeFile(file, "art");
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        CardFixture::add(db, {"Old Card"});
        // The stored path is absolute and outside the collection, as an older collection would
        // hold it.
        setStored(db, QStringLiteral("Old Card"), file);
        CardLoader::Result old = *CardLoader::load(db, QStringLiteral("Old Card"));
        CardRecord edited = old.card;
        edited.notes = QStringLiteral("changed");
        // Only the notes change, so the picture path is not new and update must leave it absolute.
        CardStore::update(db, old, edited);
        QCOMPARE(stored(db, QStringLiteral("Old Card")), file);

        CardRecord card = edited;
        card.name = QStringLiteral("New Card");
        card.picturePath = file;
        CardStore::insert(db, card);
        // Inserting a card with a picture from outside copies it in as pictures/New_Card.png and
        // stores that relative path.
        QCOMPARE(stored(db, QStringLiteral("New Card")), QStringLiteral("pictures/New_Card.png"));
        // A store that fails takes its copy with it.
        card.picturePath = elsewhere.filePath(QStringLiteral("art.png"));
        // New bytes make this a different picture from the one already adopted, so adoption would
        // copy it under New_Card_2.png.
        writeFile(card.picturePath, "other art");
        // The insert fails because "New Card" already exists, after the picture would have been
        // adopted.
        QVERIFY_THROWS_EXCEPTION(AppError, CardStore::insert(db, card)); // the name is taken
        // The copy made for the failed insert is removed with it.
        QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("pictures/New_Card_2.png"))));
    }

    // Gathering stores every picture it finds by a relative path and lists the missing ones;
    // the collection then finds every picture from any folder it is moved to.
    void aGatheredCollectionMovesWithItsPictures() {
        // `elsewhere` is declared outside the inner scope, so the original pictures outlive the
        // collection folder's move and are deleted only by hand below.
        QTemporaryDir elsewhere;
        QTemporaryDir moved;
        QMap<QString, QByteArray> before;
        {
            TestProgramDir dir;
            {
                Database db(dir.databasePath(), Database::Mode::ReadWrite);
                // Five cards: three with pictures outside, one inside but stored absolute, and one
                // whose file never exists.
                CardFixture::addAll(db, {{"Alpha"}, {"Beta"}, {"Gamma"}, {"Delta"}, {"Lost"}});
                for (const char* name : {"Alpha", "Beta", "Gamma"}) {
                    const QString file = elsewhere.filePath(QLatin1String(name) + ".png");
                    writeFile(file, QByteArray("picture of ") + name);
                    setStored(db, QString::fromLatin1(name), file);
                }
                // Already inside but stored by its absolute path; a missing file.
                writeFile(dir.file(QStringLiteral("pictures/d.gif")), "delta");
                setStored(db, QStringLiteral("Delta"), dir.file(QStringLiteral("pictures/d.gif")));
                const QString lost = elsewhere.filePath(QStringLiteral("lost.png"));
                setStored(db, QStringLiteral("Lost"), lost);

                // Four are gathered: Alpha, Beta and Gamma are copied in, and Delta's absolute
                // path is rewritten as relative. Lost is reported as missing and left as it was.
                const PictureGathering::Result result = PictureGathering::run(db);
                QCOMPARE(result.gathered, 4);
                QCOMPARE(result.missing, QStringList{lost});
                // The report shows paths with the platform's native separators.
                QVERIFY(result.text().contains(QDir::toNativeSeparators(lost)));
                QCOMPARE(stored(db, QStringLiteral("Delta")), QStringLiteral("pictures/d.gif"));
                QCOMPARE(stored(db, QStringLiteral("Lost")), lost);
                // A second run finds every path already relative or missing, so it gathers none.
                QCOMPARE(PictureGathering::run(db).gathered, 0); // nothing left to gather
                // With Lost's row removed, only the four gathered rows remain, matching the four
                // pictures counted after the move.
                db.exec(QStringLiteral("DELETE FROM Card_Picture WHERE Card_Name = 'Lost'"));
            }
            // The inner scope has closed the database before the folder is read and renamed.
            before = picturesFound(dir.path());
            // The whole collection folder moves, and the later reads resolve every relative path
            // against the new location.
            QVERIFY(QDir().rename(dir.path(), moved.filePath(QStringLiteral("collection"))));
        }
        // With the originals deleted, the pictures found after the move can only be the copies
        // inside the collection.
        QDir(elsewhere.path()).removeRecursively();
        const QMap<QString, QByteArray> after =
            picturesFound(moved.filePath(QStringLiteral("collection")));
        QCOMPARE(after.size(), 4);
        QCOMPARE(after, before);
        QCOMPARE(after.value(QStringLiteral("Beta")), QByteArray("picture of Beta"));
    }

    // A backup with pictures restored into a fresh collection brings every picture along; the
    // pictures the fresh collection had are kept aside.
    void anArchiveRestoresEveryPictureIntoAFreshCollection() {
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("backup.tar.gz"));
        QMap<QString, QByteArray> pictures;
        TestProgramDir source;
        {
            Database db(source.databasePath(), Database::Mode::ReadWrite);
            CardFixture::addAll(db, {{"One"}, {"Two"}, {"Three"}});
            const CollectionPictures folder = CollectionPictures::of(db);
            // Each card gets 1000 bytes of its name's second letter, so the three pictures differ
            // and a mix-up would show in the comparison.
            for (const char* name : {"One", "Two", "Three"})
                setStored(db, QString::fromLatin1(name),
                          folder
                              .adoptData(QByteArray(1000, name[1]), QStringLiteral("jpg"),
                                         QString::fromLatin1(name))
                              .stored);
            // The archive holds the collection and every adopted picture; the counts confirm three
            // of each.
            const PictureArchive::Written written =
                PictureArchive::write(db, archive, CollectionFiles(source.path()));
            QCOMPARE(written.cards, 3);
            QCOMPARE(written.pictures, 3);
        }
        pictures = picturesFound(source.path());
        QCOMPARE(pictures.size(), 3);
        QVERIFY(PictureArchive::isArchive(archive));
        // The output folder holds only the archive, hidden files included, so writing left no
        // temporary file beside it.
        QVERIFY(QDir(out.path()).entryList(QDir::Hidden | QDir::Files).size() == 1);

        TestProgramDir fresh;
        // A picture the fresh collection already has, which the restore must set aside rather than
        // lose.
        writeFile(fresh.file(QStringLiteral("pictures/mine.png")), "the fresh one's");
        {
            // The connection is held in a unique_ptr so it can be closed before replace swaps the
            // database file underneath it.
            auto db = std::make_unique<Database>(fresh.databasePath(), Database::Mode::ReadWrite);
            const CollectionRestore::Source source = CollectionRestore::open(*db, archive);
            QCOMPARE(source.pictureCount, 3);
            QCOMPARE(CollectionRestore::verify(source).cards, 3);
            // The order is open, verify, prepare, then close the connection, then replace.
            const CollectionRestore::Prepared prepared = CollectionRestore::prepare(*db, source);
            db.reset();
            CollectionRestore::replace(prepared, fresh.databasePath());
            // The folder the archive was unpacked into is removed once the restore is done.
            QVERIFY(!QFileInfo::exists(source.unpacked));
            // The fresh collection's own pictures are moved to the kept folder named by
            // `prepared`.
            QCOMPARE(readFile(prepared.keptPictures + QStringLiteral("/mine.png")),
                     QByteArray("the fresh one's"));
        }
        // Every card finds the same bytes it had in the source collection.
        QCOMPARE(picturesFound(fresh.path()), pictures);
        QVERIFY(!QFileInfo::exists(fresh.file(QStringLiteral("pictures/mine.png"))));
    }

    // Whatever an archive holds beyond the collection and its pictures refuses all of it, and
    // nothing is written outside the folder it is unpacked into.
    void aHostileArchiveIsRefusedWithoutWritingOutside_data() {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("reason");
        // Its contents are not a database: unpacking judges only names and types, so these rows
        // reach the checks they aim at.
        const Entry collection = regularFile("KR_VELOR.mdb", "not checked yet");
        QTest::newRow("parent path") << QList<Entry>{collection, regularFile("../outside.txt")}
                                     << QStringLiteral("not part of a collection");
        QTest::newRow("parent inside pictures")
            << QList<Entry>{collection, regularFile("pictures/../../outside.txt")}
            << QStringLiteral("not part of a collection");
        QTest::newRow("absolute path")
            << QList<Entry>{collection, regularFile("/tmp/ruviziz-outside.txt")}
            << QStringLiteral("not part of a collection");
        QTest::newRow("symbolic link")
            << QList<Entry>{collection, symbolicLink("pictures/a.png", "../../outside.txt")}
            << QStringLiteral("a link or a special file");
        // A link named like the pictures folder, followed by a file written through it. The link
        // itself is refused, so the second entry is never written.
        QTest::newRow("link then a write through it")
            << QList<Entry>{symbolicLink("pictures", ".."), regularFile("pictures/outside.txt")}
            << QStringLiteral("a link or a special file");
        QTest::newRow("hard link")
            << QList<Entry>{collection, hardLink("pictures/a.png", "/etc/hostname")}
            << QStringLiteral("a link or a special file");
        QTest::newRow("deeper folder")
            << QList<Entry>{collection, regularFile("pictures/sub/a.png")}
            << QStringLiteral("not part of a collection");
        QTest::newRow("other file") << QList<Entry>{collection, regularFile("notes.txt")}
                                    << QStringLiteral("not part of a collection");
        QTest::newRow("device") << QList<Entry>{collection, specialFile("pictures/dev")}
                                << QStringLiteral("a link or a special file");
        // Two members both claiming to be the collection are refused.
        QTest::newRow("collection twice")
            << QList<Entry>{collection, collection} << QStringLiteral("KR_VELOR.mdb twice");
        QTest::newRow("no collection")
            << QList<Entry>{regularFile("pictures/a.png")} << QStringLiteral("holds no collection");
        // The same kind of archive, holding only what a backup holds, is unpacked.
        QTest::newRow("a collection and a picture")
            << QList<Entry>{collection, regularFile("pictures/a.png")} << QString();
    }
    void aHostileArchiveIsRefusedWithoutWritingOutside() {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, reason);
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("hostile.tar.gz"));
        writeArchive(archive, entries);
        // Unpacking two levels deep lets the ../ rows escape into work/a or work, the places
        // checked afterwards.
        const QString into = work.filePath(QStringLiteral("a/b"));
        QVERIFY(QDir().mkpath(into));
        if (reason.isEmpty()) {
            // The accepted archive unpacks one picture whose bytes are the "x" written.
            QCOMPARE(PictureArchive::unpack(archive, into).pictureCount, 1);
            QCOMPARE(readFile(into + QStringLiteral("/pictures/a.png")), QByteArray("x"));
            return;
        }
        try {
            PictureArchive::unpack(archive, into);
            QFAIL("the archive was unpacked");
        } catch (const AppError& error) {
            // Each refusal is matched by its reason, so a rejection for some other cause fails the
            // row.
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        // None of the escape targets may exist, whichever entry was refused.
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("outside.txt"))));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("a/outside.txt"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/ruviziz-outside.txt")));

        // Restored through the File menu's path: refused, the collection and its folder as they
        // were, no unpacked folder left behind.
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // The folder's listing, hidden entries included, before the restore attempt.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        QVERIFY_THROWS_EXCEPTION(AppError, CollectionRestore::open(db, archive));
        // An unchanged listing shows that the refused archive left no unpacked folder or moved
        // file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
};

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(CollectionPicturesTest)
#include "tst_collection_pictures.moc"
