#include "journal/UndonePictures.h"

#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString folder = QStringLiteral("pictures/");

// A path the program itself stored for a file it copied in: relative, inside the pictures
// folder, one name deep (never "..", never an absolute path the user chose).
bool isCopiedIn(const QString& path) {
    if (!path.startsWith(folder))
        return false;
    const QString name = path.mid(folder.size());
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
           name != QLatin1String(".");
}
} // namespace

QStringList UndonePictures::ofUndoneChanges(Database& db) {
    QStringList paths;
    for (const QString& path : db.texts(QStringLiteral(
             "SELECT DISTINCT json_extract(Before_Image, '$.Picture_Location') FROM Change_Rows "
             "WHERE Table_Name = 'Card_Picture' AND Before_Image IS NOT NULL AND Change_ID IN "
             "(SELECT Change_ID FROM Change_Log WHERE Undone <> 0)")))
        if (isCopiedIn(path))
            paths << path;
    return paths;
}

bool UndonePictures::isNamed(Database& db, const QString& path) {
    return db.scalar(QStringLiteral("SELECT 1 FROM Card_Picture WHERE Picture_Location = ?"),
                     {path})
               .isValid() ||
           db.scalar(QStringLiteral("SELECT 1 FROM Change_Rows WHERE Table_Name = 'Card_Picture' "
                                    "AND json_extract(Before_Image, '$.Picture_Location') = ? "
                                    "LIMIT 1"),
                     {path})
               .isValid();
}

void UndonePictures::removeUnreferenced(Database& db, const QStringList& paths) {
    const QDir collection = QFileInfo(db.path()).absoluteDir();
    for (const QString& path : paths) {
        if (!isCopiedIn(path) || isNamed(db, path))
            continue;
        const QFileInfo file(collection.filePath(path));
        // A link or a folder under that name is not a copy the program made.
        if (file.isFile() && !file.isSymLink())
            QFile::remove(file.filePath());
    }
}
