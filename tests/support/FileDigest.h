#pragma once

#include <QCryptographicHash>
#include <QFile>

// A file's content in a few bytes, to show that something was left exactly as it was.
inline QByteArray fileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
