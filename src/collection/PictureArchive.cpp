/*
 * Packs a collection and its pictures into a gzip-compressed tar archive, and unpacks such an
 * archive into a folder for a restore. Writing has CollectionBackup make a checked database copy
 * under a hidden name beside the target, then streams that copy, the pictures folder entry and
 * each picture through a UserFileWriter committed only after the archive closes. Unpacking takes
 * entries one by one, writing each only after its type, name, count and size pass. Both sides
 * share allowedName, so write leaves out any picture name unpack would refuse.
 */
#include "collection/PictureArchive.h"

#include "collection/CollectionBackup.h"
#include "collection/CollectionPictures.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "data/RegularFile.h"
#include "data/UserFileWriter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {
using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;
using EntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

QString refused(const QString& file, const QString& reason) {
    return PictureArchive::tr("%1 cannot replace your collection: %2. Nothing has been changed.")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString engineText(archive* a) {
    const char* text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : PictureArchive::tr("unknown error");
}

// Write callback for libarchive: a short write to the device returns -1, which makes the library's
// call fail and so reaches fail().
la_ssize_t writeToDevice(archive*, void* device, const void* buffer, size_t length) {
    const qint64 written =
        static_cast<QIODevice*>(device)->write(static_cast<const char*>(buffer), qint64(length));
    return written == qint64(length) ? la_ssize_t(length) : -1;
}

// The archive's entries as written: the collection's copy, then every picture.
class ArchiveOut {
public:
    // Filter and format must be chosen before archive_write_open; any failing step throws through
    // fail(), and the device is passed as the callback's client data.
    ArchiveOut(QIODevice& device, const QString& target)
        : m_archive(archive_write_new(), archive_write_free), m_target(target) {
        if (archive_write_add_filter_gzip(m_archive.get()) != ARCHIVE_OK ||
            archive_write_set_format_pax_restricted(m_archive.get()) != ARCHIVE_OK ||
            archive_write_open(m_archive.get(), &device, nullptr, writeToDevice, nullptr) !=
                ARCHIVE_OK)
            fail();
    }
    void addFolder(const QString& name) { header(name, AE_IFDIR, 0755, 0); }
    void addFile(const QString& name, const QByteArray& data) {
        header(name, AE_IFREG, 0644, data.size());
        if (archive_write_data(m_archive.get(), data.constData(), size_t(data.size())) !=
            la_ssize_t(data.size()))
            fail();
    }
    // Streams a large file (the collection's copy) without holding it in memory.
    void addFile(const QString& name, QFile& file) {
        // The header declares the size read now; if the file then yields less, read returns 0 and
        // the loop throws rather than write a short entry.
        header(name, AE_IFREG, 0644, file.size());
        QByteArray block(1 << 20, Qt::Uninitialized);
        qint64 left = file.size();
        while (left > 0) {
            // Never more than what is left, so exactly the declared size goes in: a 2.5 MiB file
            // is sent as 1, 1 and 0.5 MiB.
            const qint64 got = file.read(block.data(), std::min<qint64>(block.size(), left));
            if (got <= 0)
                throw UserFileWriter::writeError(m_target, file.errorString());
            if (archive_write_data(m_archive.get(), block.constData(), size_t(got)) != got)
                fail();
            left -= got;
        }
    }
    // Closing finishes the compressed stream and flushes what is buffered; until then the archive
    // is incomplete.
    void close() {
        if (archive_write_close(m_archive.get()) != ARCHIVE_OK)
            fail();
    }

private:
    // Every entry gets fixed permissions and the current time, not those of the file it comes
    // from.
    void header(const QString& name, unsigned type, int permissions, qint64 size) {
        const EntryPtr entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), type);
        archive_entry_set_perm(entry.get(), permissions);
        archive_entry_set_size(entry.get(), size);
        archive_entry_set_mtime(entry.get(), QDateTime::currentSecsSinceEpoch(), 0);
        if (archive_write_header(m_archive.get(), entry.get()) != ARCHIVE_OK)
            fail();
    }
    [[noreturn]] void fail() {
        throw UserFileWriter::writeError(m_target, engineText(m_archive.get()));
    }

    ArchivePtr m_archive;
    QString m_target;
};

// A name for the collection's checked copy beside the target, removed when the archive is done.
class CopyBeside {
public:
    // The temporary file only picks a unique hidden name in the target's folder: being
    // auto-removed, it is deleted when this constructor returns, and CollectionBackup writes under
    // the kept name.
    explicit CopyBeside(const QString& target) {
        QTemporaryFile reserve(
            QFileInfo(target).absoluteDir().filePath(QStringLiteral(".ruviziz-backup-XXXXXX.mdb")));
        if (!reserve.open())
            throw UserFileWriter::writeError(target, reserve.errorString());
        m_path = reserve.fileName();
    }
    // Removes the copy on every exit from write, success or throw.
    ~CopyBeside() { QFile::remove(m_path); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
} // namespace

QString PictureArchive::defaultFileName() {
    return QStringLiteral("RUVIZIZ backup %1.%2")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), suffix());
}

// Looks only at the first two bytes, the gzip signature; what lies inside is checked by unpack.
bool PictureArchive::isArchive(const QString& file) {
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    return in.read(2) == QByteArray("\x1f\x8b", 2);
}

// Names are relative with '/'. A folder must be exactly the pictures folder; a file is the
// database file at the top or one plain name directly in that folder: with folder F, "F/a.png"
// passes, "F/sub/a.png", "F/.x" and "F/" fail.
bool PictureArchive::allowedName(const QString& name, bool directory) {
    const QString folder = CollectionPictures::folderName();
    if (directory)
        return name == folder;
    if (name == ProgramDirectory::databaseFileName())
        return true;
    if (!name.startsWith(folder + QLatin1Char('/')))
        return false;
    const QString file = name.mid(folder.size() + 1);
    // One plain name inside the folder: no deeper path, no "." or "..", nothing another system
    // would take for a folder separator, no hidden file (the program's own temporary names).
    return !file.isEmpty() && !file.startsWith(QLatin1Char('.')) &&
           !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) &&
           !file.contains(QChar(0)) && file.size() <= 255;
}

PictureArchive::Written PictureArchive::write(Database& db, const QString& target,
                                              const CollectionFiles& collection) {
    UserFileWriter::checkTarget(target, collection);
    const CopyBeside copy(target);
    Written written;
    // The checked copy is written first, so its card count is known before the archive is opened.
    written.cards = CollectionBackup::write(db, copy.path(), collection);
    QFile copied(copy.path());
    if (!copied.open(QIODevice::ReadOnly))
        throw UserFileWriter::writeError(target, copied.errorString());

    // commit is reached only when every entry and the close succeed; an exception before it never
    // calls commit.
    UserFileWriter out(target, collection);
    ArchiveOut archive(out.device(), target);
    // The database comes first, then the pictures folder entry, then the pictures by name.
    archive.addFile(ProgramDirectory::databaseFileName(), copied);
    const QDir pictures(CollectionPictures::of(db).folder());
    archive.addFolder(CollectionPictures::folderName());
    // Only regular entries, sorted by name; symbolic links are left out.
    for (const QString& name : pictures.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        const QString entry = CollectionPictures::folderName() + QLatin1Char('/') + name;
        if (!allowedName(entry, false))
            continue; // a name the restore would refuse: not one the program gave
        QByteArray data;
        // Each picture is read whole up to the picture limit; any result but Read stops the
        // backup.
        const RegularFile::Result read =
            RegularFile::read(pictures.filePath(name), CollectionPictures::maxPictureBytes, &data);
        if (read != RegularFile::Result::Read)
            throw UserFileWriter::writeError(
                target, PictureArchive::tr("the picture %1 could not be read")
                            .arg(QDir::toNativeSeparators(pictures.filePath(name))));
        archive.addFile(entry, data);
        ++written.pictures;
    }
    archive.close();
    out.commit();
    return written;
}

namespace {
// Reads an archive entry by entry and writes only what was checked, itself.
class ArchiveIn {
public:
    ArchiveIn(const QString& file, const QString& into)
        : m_archive(archive_read_new(), archive_read_free), m_file(file), m_into(into) {
        // Only gzip-compressed tar is read; anything else fails here or at the first header, and
        // both are refused.
        archive_read_support_filter_gzip(m_archive.get());
        archive_read_support_format_tar(m_archive.get());
        if (archive_read_open_filename(m_archive.get(), QFile::encodeName(file).constData(),
                                       64 * 1024) != ARCHIVE_OK)
            refuse(PictureArchive::tr("it cannot be read as a backup archive (%1)")
                       .arg(engineText(m_archive.get())));
    }

    PictureArchive::Contents run() {
        PictureArchive::Contents contents;
        contents.collection = QDir(m_into).filePath(ProgramDirectory::databaseFileName());
        contents.pictures = QDir(m_into).filePath(CollectionPictures::folderName());
        // The pictures folder is made even when the archive holds no picture, so both returned
        // paths exist once run returns.
        if (!QDir().mkpath(contents.pictures))
            refuse(PictureArchive::tr("the folder %1 cannot be created").arg(contents.pictures));
        archive_entry* entry = nullptr;
        int status = ARCHIVE_OK;
        while ((status = archive_read_next_header(m_archive.get(), &entry)) == ARCHIVE_OK) {
            // Folder entries count too, so the limit caps every header read.
            if (++m_entries > PictureArchive::maxEntries)
                refuse(PictureArchive::tr("it holds too many files"));
            const bool isFile = take(entry);
            // Counts files other than the database, using the name take just recorded.
            if (isFile && m_lastName != ProgramDirectory::databaseFileName())
                ++contents.pictureCount;
        }
        // Any status other than end of archive, warnings included, ends the restore.
        if (status != ARCHIVE_EOF)
            refuse(PictureArchive::tr("it is damaged (%1)").arg(engineText(m_archive.get())));
        if (!m_seen.contains(ProgramDirectory::databaseFileName()))
            refuse(PictureArchive::tr("it holds no collection (%1)")
                       .arg(ProgramDirectory::databaseFileName()));
        return contents;
    }

private:
    // Prefers the UTF-8 path, falling back to the local encoding; leading "./" is stripped
    // repeatedly, so "././F/a.png" becomes "F/a.png".
    static QString nameOf(archive_entry* entry) {
        const char* utf8 = archive_entry_pathname_utf8(entry);
        QString name =
            utf8 ? QString::fromUtf8(utf8)
                 : QFile::decodeName(archive_entry_pathname(entry) ? archive_entry_pathname(entry)
                                                                   : "");
        while (name.startsWith(QLatin1String("./")))
            name.remove(0, 2);
        return name;
    }

    // Returns true for a file written, false for the pictures folder.
    bool take(archive_entry* entry) {
        QString name = nameOf(entry);
        const auto type = archive_entry_filetype(entry);
        // A hard link entry can be typed regular, so links are tested apart from the type.
        const bool link = archive_entry_hardlink(entry) || archive_entry_symlink(entry);
        if (link || (type != AE_IFREG && type != AE_IFDIR))
            refuse(PictureArchive::tr("it holds a link or a special file (%1)").arg(name));
        const bool directory = type == AE_IFDIR;
        // A folder may be stored as "F/"; the slash is dropped so it matches the folder name.
        if (directory && name.endsWith(QLatin1Char('/')))
            name.chop(1);
        if (!PictureArchive::allowedName(name, directory))
            refuse(PictureArchive::tr("it holds a file that is not part of a collection (%1)")
                       .arg(name));
        if (directory)
            return false;
        if (m_seen.contains(name))
            refuse(PictureArchive::tr("it holds %1 twice").arg(name));
        m_seen.insert(name);
        m_lastName = name;
        // The database file gets the collection limit, every picture the picture limit.
        const bool collection = name == ProgramDirectory::databaseFileName();
        writeData(name, collection ? PictureArchive::maxCollectionBytes
                                   : CollectionPictures::maxPictureBytes);
        return true;
    }

    void writeData(const QString& name, qint64 limit) {
        QFile out(QDir(m_into).filePath(name));
        // NewOnly refuses a file that already exists in the target folder, so nothing there is
        // overwritten.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            refuse(PictureArchive::tr("%1 cannot be unpacked: %2").arg(name, out.errorString()));
        QByteArray block(256 * 1024, Qt::Uninitialized);
        qint64 size = 0;
        for (;;) {
            const la_ssize_t got =
                archive_read_data(m_archive.get(), block.data(), size_t(block.size()));
            if (got == 0)
                break;
            if (got < 0)
                refuse(PictureArchive::tr("it is damaged (%1)").arg(engineText(m_archive.get())));
            size += got;
            m_total += got;
            // Checked before the block is written, so at most the limit reaches disk: with a 1 MiB
            // limit, the fifth 256 KiB block brings size to 1.25 MiB and is refused unwritten;
            // m_total bounds all entries together.
            if (size > limit || m_total > PictureArchive::maxTotalBytes)
                refuse(
                    PictureArchive::tr("%1 is larger than a collection's file can be").arg(name));
            if (out.write(block.constData(), got) != got)
                refuse(
                    PictureArchive::tr("%1 cannot be unpacked: %2").arg(name, out.errorString()));
        }
        if (!out.flush())
            refuse(PictureArchive::tr("%1 cannot be unpacked: %2").arg(name, out.errorString()));
    }

    // Throws FileAccess with the wording of refused; files already written under m_into are left
    // as they are.
    [[noreturn]] void refuse(const QString& reason) const {
        throw AppError::program(AppError::FileAccess, refused(m_file, reason));
    }

    ArchivePtr m_archive;
    QString m_file;
    QString m_into;
    // File names written so far, to refuse a second entry with the same name and to check the
    // database was present.
    QSet<QString> m_seen;
    QString m_lastName;
    qint64 m_total = 0;
    int m_entries = 0;
};
} // namespace

PictureArchive::Contents PictureArchive::unpack(const QString& archive, const QString& into) {
    return ArchiveIn(archive, into).run();
}
