#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QImage;

class Database;

// The card pictures that travel with the collection: a "pictures" folder beside the collection
// file. A picture chosen from anywhere is copied in under a name made from the card's name and
// stored as a path relative to the collection's folder ("pictures/NAME.jpg"), so that the folder
// can be moved, backed up and restored as a whole. Absolute paths stored earlier keep working.
class CollectionPictures {
    Q_DECLARE_TR_FUNCTIONS(CollectionPictures)
public:
    explicit CollectionPictures(const QString& collectionFolder);
    // The pictures of the collection `db` has open.
    static CollectionPictures of(const Database& db);

    static QString folderName() { return QStringLiteral("pictures"); }
    QString folder() const;

    // The file a stored Picture_Location names: a relative path from the collection's folder,
    // an absolute one as it is. Empty and "N/A" (no picture) stay as they are.
    QString resolve(const QString& stored) const;
    // True for a stored path that names a file outside the collection's folder by its absolute
    // path: what gathering copies in.
    static bool isAbsolute(const QString& stored);
    static bool isNoPicture(const QString& stored);

    struct Adopted {
        QString stored; // what Card_Picture holds from now on
        QString copied; // the file written into the folder, empty when none was
    };
    // The stored form of the picture at `path` for the card `cardName`: a picture already in the
    // folder is stored by its relative path as it is; any other file is copied in first under a
    // free name made from the card's name (an identical copy already there is used again).
    // A relative path, no picture and a file that does not exist (it stays as the user gave it)
    // are returned as they are. Throws AppError (FileAccess) when
    // the picture cannot be read or the copy cannot be written.
    Adopted adopt(const QString& path, const QString& cardName) const;
    // The same for picture data held in memory, stored as `suffix`.
    Adopted adoptData(const QByteArray& data, const QString& suffix, const QString& cardName) const;
    // A pasted image, stored as PNG.
    Adopted adoptImage(const QImage& image, const QString& cardName) const;

    // A file name stem made of safe characters only: ASCII letters and digits, '-' and '_'
    // (accents dropped, anything else a single '_'), never a device name, at most
    // maxStemLength long; "card" when nothing is left.
    static QString safeStem(const QString& cardName);
    // The lower-case suffix of `path` when it is short and plain ("jpg"), else empty.
    static QString safeSuffix(const QString& path);
    // The name to use for the card's picture in the folder: stem.suffix, or stem_2.suffix,
    // stem_3.suffix ... when taken by a file that holds other data. `same` is set when the
    // returned name already holds exactly `data`.
    QString freeName(const QString& cardName, const QString& suffix, const QByteArray& data,
                     bool* same) const;

    static constexpr int maxStemLength = 80;
    // A picture larger than this is not copied (no card scan comes near it).
    static constexpr qint64 maxPictureBytes = 256LL * 1024 * 1024;

private:
    QString storedForm(const QString& fileName) const;
    // The file name within the folder when `path` lies directly in it, else empty.
    QString nameInFolder(const QString& path) const;
    void ensureFolder() const;

    QString m_collectionFolder;
};
