/*
 * Runs File > Gather Pictures and phrases its result. run reads every Card_Picture row inside one
 * database transaction. Each picture stored by an absolute path that still exists is handed to
 * CollectionPictures::adopt, and its row is rewritten with the path adopt returns. Files that no
 * longer exist are collected in Result::missing. A ChangeCapture opened inside the same
 * transaction turns all rewrites into one journal change. If anything throws, the files copied so
 * far are deleted before the error goes on.
 */
#include "collection/PictureGathering.h"

#include "collection/CollectionPictures.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "journal/ChangeCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
// A long list of missing files is cut in the message; the count stays complete.
constexpr int missingShown = 20;
} // namespace

// Numbers are formatted with a fixed English locale, so the grouping in the message does not
// depend on the user's settings.
QString PictureGathering::Result::text() const {
    const QLocale english(QLocale::English);
    QString text = gathered == 1
                       ? PictureGathering::tr("1 picture was gathered into the pictures folder.")
                       : PictureGathering::tr("%1 pictures were gathered into the pictures "
                                              "folder.")
                             .arg(english.toString(gathered));
    if (missing.isEmpty())
        return text;
    text += QStringLiteral("\r\n\r\n") +
            PictureGathering::tr("%1 picture file(s) were not found and stay as they are:")
                .arg(english.toString(missing.size()));
    // At most missingShown paths are listed. With 25 missing files, 20 paths are shown, followed
    // by "... and 5 more", while the heading still says 25.
    for (qsizetype i = 0; i < missing.size() && i < missingShown; ++i)
        text += QStringLiteral("\r\n") + QDir::toNativeSeparators(missing.at(i));
    if (missing.size() > missingShown)
        text += QStringLiteral("\r\n") +
                PictureGathering::tr("... and %1 more").arg(missing.size() - missingShown);
    return text;
}

PictureGathering::Result PictureGathering::run(Database& db) {
    const CollectionPictures pictures = CollectionPictures::of(db);
    Result result;
    QStringList copied;
    try {
        db.transaction([&] {
            // One change of the journal: Undo puts every path back as it was.
            ChangeCapture capture(db);
            const QList<QVariantList> rows = db.rows(QStringLiteral(
                "SELECT Card_Name, Picture_Location FROM Card_Picture ORDER BY Card_Name"));
            for (const QVariantList& row : rows) {
                const QString name = row.at(0).toString();
                const QString stored = row.at(1).toString();
                // A relative path already points into the pictures folder, so that row is counted
                // neither as gathered nor as missing.
                if (!CollectionPictures::isAbsolute(stored))
                    continue;
                if (!QFileInfo(stored).isFile()) {
                    result.missing << stored;
                    continue;
                }
                // Only copies that adopt reports are remembered, because these are the files the
                // catch block must delete if a later row fails.
                const CollectionPictures::Adopted adopted = pictures.adopt(stored, name);
                if (!adopted.copied.isEmpty())
                    copied << adopted.copied;
                db.exec(QStringLiteral(
                            "UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = ?"),
                        {adopted.stored, name});
                ++result.gathered;
            }
            // finish runs after the last UPDATE and still inside the transaction, so the single
            // journal entry names the final count.
            capture.finish(tr("gathering of %L1 picture(s)").arg(result.gathered));
        });
    } catch (...) {
        // The transaction has rolled the rows back, but the copied files are not part of it.
        // Removing them leaves the pictures folder as it was; the rethrow hands the original error
        // to the caller.
        for (const QString& file : copied)
            QFile::remove(file);
        throw;
    }
    return result;
}
