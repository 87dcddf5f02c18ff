/*
 * Keeps card pictures in a folder beside the collection file and maps stored Picture_Location
 * values to files. Relative stored values start with folderName(), so resolve() joins them to the
 * collection folder, which is made absolute at construction. adopt() and adoptImage() both end in
 * adoptData(). It writes the bytes to a synced hidden temporary file inside the folder. It then
 * hard-links that file under the first name freeName() finds free, or reuses a name that already
 * holds the same bytes.
 */
#include "collection/CollectionPictures.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/RegularFile.h"
#include "data/UserFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
QString readError(const QString& path, const QString& reason) {
    return CollectionPictures::tr("The picture %1 could not be read: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The default branch covers every other RegularFile result; adopt() calls this only for results
// other than Read.
QString reasonFor(RegularFile::Result result) {
    switch (result) {
    case RegularFile::Result::Missing:
        return CollectionPictures::tr("the file does not exist");
    case RegularFile::Result::NotRegular:
        return CollectionPictures::tr("it is not a file");
    case RegularFile::Result::TooLarge:
        return CollectionPictures::tr("the file is too large for a picture");
    default:
        return CollectionPictures::tr("the file cannot be opened");
    }
}

// Sizes are compared first, so a file of another size is never read. A file that cannot be opened
// counts as different, and freeName() then moves on to the next name.
bool holds(const QString& file, const QByteArray& data) {
    QFile existing(file);
    if (existing.size() != data.size() || !existing.open(QIODevice::ReadOnly))
        return false;
    return existing.readAll() == data;
}

// Names other systems keep for devices: a file of that name cannot be made there.
bool isDeviceName(const QString& stem) {
    // Only a whole stem matches, in any case: "CON" and "com1" match, "console" does not.
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com\\d|lpt\\d)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(stem).hasMatch();
}
} // namespace

CollectionPictures::CollectionPictures(const QString& collectionFolder)
    : m_collectionFolder(QFileInfo(collectionFolder).absoluteFilePath()) {}

CollectionPictures CollectionPictures::of(const Database& db) {
    return CollectionPictures(QFileInfo(db.path()).absolutePath());
}

QString CollectionPictures::folder() const {
    return QDir(m_collectionFolder).filePath(folderName());
}

// Blank, whitespace-only and "N/A" (after trimming) all mean no picture.
bool CollectionPictures::isNoPicture(const QString& stored) {
    return stored.trimmed().isEmpty() || stored.trimmed() == QLatin1String("N/A");
}

bool CollectionPictures::isAbsolute(const QString& stored) {
    return !isNoPicture(stored) && QDir::isAbsolutePath(stored);
}

// Example: "pictures/a.jpg" with the folder /home/u/coll gives "/home/u/coll/pictures/a.jpg";
// cleanPath folds any "." and ".." segments.
QString CollectionPictures::resolve(const QString& stored) const {
    if (isNoPicture(stored) || QDir::isAbsolutePath(stored))
        return stored;
    return QDir::cleanPath(QDir(m_collectionFolder).filePath(stored));
}

QString CollectionPictures::storedForm(const QString& fileName) const {
    return folderName() + QLatin1Char('/') + fileName;
}

// Compares canonical paths, so a path reached another way still matches. The result is empty when
// the folder does not exist (its canonical path is then empty), when the path is missing, or when
// it is a symlink.
QString CollectionPictures::nameInFolder(const QString& path) const {
    const QFileInfo info(path);
    const QString here = QFileInfo(folder()).canonicalFilePath();
    if (here.isEmpty() || !info.exists() || info.isSymLink())
        return {};
    // Only the file's parent directory is compared, so a file in a subfolder of the pictures
    // folder gives an empty result.
    return QFileInfo(info.absolutePath()).canonicalFilePath() == here ? info.fileName() : QString();
}

// Example: "Café Noir!" decomposes to "Cafe" plus a mark, then " Noir!". The mark is dropped, the
// space becomes '_', and '!' adds a trailing '_' that is chopped later, giving "Cafe_Noir".
QString CollectionPictures::safeStem(const QString& cardName) {
    // Decomposed, an accented letter is its plain letter and a mark, and only the mark goes.
    const QString decomposed = cardName.normalized(QString::NormalizationForm_KD);
    QString stem;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('-') || c == QLatin1Char('_');
        if (safe)
            stem += c;
        else if (!stem.endsWith(QLatin1Char('_')))
            stem += QLatin1Char('_');
    }
    // The stem is cut to the limit before trimming, so the trimming can only shorten it further.
    // Leading '_' and '-' both go, trailing only '_'.
    stem = stem.left(maxStemLength);
    while (stem.startsWith(QLatin1Char('_')) || stem.startsWith(QLatin1Char('-')))
        stem.remove(0, 1);
    while (stem.endsWith(QLatin1Char('_')))
        stem.chop(1);
    if (stem.isEmpty())
        return QStringLiteral("card");
    // Example: "nul" becomes "nul_card".
    return isDeviceName(stem) ? stem + QStringLiteral("_card") : stem;
}

QString CollectionPictures::safeSuffix(const QString& path) {
    // Examples: "scan.JPEG" gives "jpeg", "a.tar.gz" gives "gz", and a suffix with any other
    // character or longer than five gives empty.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(path).suffix().toLower();
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

QString CollectionPictures::freeName(const QString& cardName, const QString& suffix,
                                     const QByteArray& data, bool* same) const {
    const QString stem = safeStem(cardName);
    const QString dot = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    const QDir dir(folder());
    // The loop ends only at a free name or one holding the same bytes. Each name taken by other
    // data moves on: "Cafe_Noir.jpg", then "Cafe_Noir_2.jpg", then "Cafe_Noir_3.jpg".
    for (int n = 1;; ++n) {
        const QString name =
            n == 1 ? stem + dot : QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(dot);
        const QFileInfo info(dir.filePath(name));
        // A dangling symlink does not exist for exists() but is still a taken name, so it is
        // skipped.
        if (!info.exists() && !info.isSymLink()) {
            *same = false;
            return name;
        }
        // Only a regular file, not a symlink, with identical bytes is reused; directories and
        // links are passed over.
        if (info.isFile() && !info.isSymLink() && holds(info.filePath(), data)) {
            *same = true;
            return name;
        }
    }
}

// isDir() follows symlinks, so a link to a directory is accepted here. A non-directory, or a link
// to one, at that path is refused.
void CollectionPictures::ensureFolder() const {
    const QFileInfo info(folder());
    if (info.isDir())
        return;
    if (info.exists() || info.isSymLink() || !QDir().mkpath(folder()))
        throw UserFileWriter::writeError(folder(), tr("the folder cannot be created"));
}

CollectionPictures::Adopted CollectionPictures::adopt(const QString& path,
                                                      const QString& cardName) const {
    // A relative path and no picture are stored as they are, and nothing is copied.
    if (isNoPicture(path) || !QDir::isAbsolutePath(path))
        return {path, {}};
    if (const QString inside = nameInFolder(path); !inside.isEmpty())
        return {storedForm(inside), {}};
    QByteArray data;
    // The read stops at maxPictureBytes. A missing file keeps the user's path as it was given.
    const RegularFile::Result read = RegularFile::read(path, maxPictureBytes, &data);
    if (read == RegularFile::Result::Missing)
        return {path, {}};
    if (read != RegularFile::Result::Read)
        throw AppError::program(AppError::FileAccess, readError(path, reasonFor(read)));
    return adoptData(data, safeSuffix(path), cardName);
}

CollectionPictures::Adopted CollectionPictures::adoptImage(const QImage& image,
                                                           const QString& cardName) const {
    QByteArray data;
    QBuffer buffer(&data);
    // A null image or a failed PNG encoding throws before anything touches the folder.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw AppError::program(AppError::FileAccess,
                                tr("The pasted picture could not be stored as PNG."));
    return adoptData(data, QStringLiteral("png"), cardName);
}

CollectionPictures::Adopted CollectionPictures::adoptData(const QByteArray& data,
                                                          const QString& suffix,
                                                          const QString& cardName) const {
    ensureFolder();
    // The temporary file lies inside the folder, so link() stays on one disk. QTemporaryFile
    // removes its own name when it goes out of scope, leaving only the linked name.
    QTemporaryFile temporary(QDir(folder()).filePath(QStringLiteral(".ruviziz-picture-XXXXXX")));
    // The bytes reach the disk before any visible name points to them.
    if (!temporary.open() || temporary.write(data) != data.size() || !temporary.flush() ||
        ::fsync(temporary.handle()) != 0)
        throw UserFileWriter::writeError(folder(), temporary.errorString());
    // A hard link never replaces a file: a name taken meanwhile is found and the next one tried.
    for (;;) {
        bool same = false;
        const QString name = freeName(cardName, suffix, data, &same);
        // The name already holds these bytes, so nothing is written and `copied` stays empty.
        if (same)
            return {storedForm(name), {}};
        const QString target = QDir(folder()).filePath(name);
        // link() fails with EEXIST when another writer took the name after freeName() checked it;
        // the loop then asks for a name again.
        if (::link(QFile::encodeName(temporary.fileName()).constData(),
                   QFile::encodeName(target).constData()) == 0) {
            // The temporary file is created readable by its owner only, so the linked picture gets
            // read access for the group and for others.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
            return {storedForm(name), target};
        }
        // Any error other than a taken name ends the attempt with the system's message.
        if (errno != EEXIST)
            throw UserFileWriter::writeError(target, QString::fromLocal8Bit(std::strerror(errno)));
    }
}
