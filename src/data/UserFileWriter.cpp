#include "data/UserFileWriter.h"

#include "data/AppError.h"

#include <QDir>
#include <QFileInfo>

AppError UserFileWriter::writeError(const QString& target, const QString& reason) {
    return AppError::program(
        AppError::FileAccess,
        tr("The file %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()), reason));
}

namespace {
// The target and every file its symbolic links lead to, as QSaveFile follows them: the last one
// is written, even when it does not exist yet.
QStringList linkChain(const QString& target) {
    QStringList chain{target};
    QFileInfo info(target);
    for (int hop = 0; info.isSymLink() && hop < 40; ++hop) {
        info.setFile(info.symLinkTarget());
        chain << info.filePath();
    }
    return chain;
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
} // namespace

void UserFileWriter::checkTarget(const QString& target, const CollectionFiles& collection) {
    for (const QString& path : linkChain(target)) {
        if (collection.contains(path))
            throw AppError::program(AppError::FileAccess, refusedText(target));
        // Another collection's files are refused by their names: it may not even exist yet.
        if (CollectionFiles::isCollectionFileName(QFileInfo(path).fileName()))
            throw AppError::program(AppError::FileAccess,
                                    tr("%1 has the name of one of a collection's own files. Choose "
                                       "another name; a file of that name is never written.")
                                        .arg(native(path)));
        if (collection.inFolderOfCollectionInUse(path))
            throw AppError::program(
                AppError::FileAccess,
                tr("%1 is in the folder of a collection that is in use by another "
                   "program or another copy of RUVIZIZ. Choose another folder.")
                    .arg(native(path)));
    }
    // A device, a folder or a pipe is never replaced by a file of ours.
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        throw writeError(target, tr("it is not a regular file"));
}

UserFileWriter::UserFileWriter(const QString& target, const CollectionFiles& collection)
    : m_target(target), m_file(target) {
    checkTarget(target, collection);
    // Never write in place: a device or a special file cannot take a temporary file beside it.
    m_file.setDirectWriteFallback(false);
    if (!m_file.open(QIODevice::WriteOnly))
        throw writeError(target, m_file.errorString());
}

void UserFileWriter::commit() {
    if (m_checked.failed() || m_file.error() != QFileDevice::NoError) {
        const QString reason = m_checked.failed() ? m_checked.problem() : m_file.errorString();
        m_file.cancelWriting();
        m_file.commit();
        throw writeError(m_target, reason);
    }
    if (!m_file.commit())
        throw writeError(m_target, m_file.errorString());
    // The file on disk must hold every byte that was handed over.
    if (QFileInfo(m_target).size() != m_checked.written())
        throw writeError(m_target, tr("the file is shorter than what was written"));
}

QString UserFileWriter::refusedText(const QString& target) {
    return tr("%1 is one of the files of your collection. Choose another name or "
              "folder; the collection's own files are never overwritten.")
        .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()));
}
