#pragma once

#include <QCoreApplication>
#include <QString>

class CollectionFiles;
class Database;

// A backup that carries the pictures: one .tar.gz archive holding a checked copy of the
// collection (KR_VELOR.mdb, written as CollectionBackup writes one) and the files of its pictures
// folder (pictures/NAME). Unpacking takes nothing but those: an entry with an absolute path, a
// "..", a link or a device, any other name, a second copy of a name, or more data than a
// collection or a picture can hold refuses the whole archive, and every file is written by the
// program itself under a name it checked, inside the folder it was given.
class PictureArchive {
    Q_DECLARE_TR_FUNCTIONS(PictureArchive)
public:
    struct Written {
        qint64 cards = 0;
        int pictures = 0;
    };
    // Throws AppError; on failure an existing target is left as it was.
    static Written write(Database& db, const QString& target, const CollectionFiles& collection);

    struct Contents {
        QString collection; // the unpacked collection file
        QString pictures;   // the unpacked pictures folder (made empty when the archive had none)
        int pictureCount = 0;
    };
    // Unpacks `archive` into the existing empty folder `into`. Throws AppError (FileAccess) with
    // a text saying why the archive is refused; what was unpacked so far stays in `into`.
    static Contents unpack(const QString& archive, const QString& into);

    // True when the file starts as a gzip-compressed archive does.
    static bool isArchive(const QString& file);
    // "RUVIZIZ backup YYYY-MM-DD.tar.gz" for today.
    static QString defaultFileName();
    static QString suffix() { return QStringLiteral("tar.gz"); }

    // True for the names an archive may hold: KR_VELOR.mdb, pictures/ and pictures/NAME.
    static bool allowedName(const QString& name, bool directory);

    static constexpr qint64 maxCollectionBytes = 16LL * 1024 * 1024 * 1024;
    static constexpr qint64 maxTotalBytes = 64LL * 1024 * 1024 * 1024;
    static constexpr int maxEntries = 200000;
};
