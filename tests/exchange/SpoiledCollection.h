#pragma once

#include "data/Database.h"

#include <QFile>
#include <QString>

// A collection file turned into one that must not be used as it is: damaged pages, no database,
// another program's tables, a table without one of its columns, a newer schema, or an index that
// lost its entries (which only the engine's full check finds).
namespace SpoiledCollection {
inline void overwrite(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file));
}

inline void spoil(const QString& file, const QString& how) {
    if (how == QLatin1String("damaged pages")) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file));
        QByteArray bytes = in.readAll();
        for (qsizetype i = 4096; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        overwrite(file, bytes);
    } else if (how == QLatin1String("empty file")) {
        overwrite(file, {});
    } else if (how == QLatin1String("text file")) {
        overwrite(file, "Name,Set\nAlpha,Beta\n");
    } else if (how == QLatin1String("other tables")) {
        QFile::remove(file);
        Database(file, Database::Mode::Create).exec(QStringLiteral("CREATE TABLE Recipes (Name)"));
    } else if (how == QLatin1String("a column missing")) {
        Database(file, Database::Mode::ReadWrite)
            .exec(QStringLiteral("ALTER TABLE Card_Info DROP COLUMN Notes"));
    } else if (how == QLatin1String("newer")) {
        Database(file, Database::Mode::ReadWrite).setUserVersion(99);
    } else if (how == QLatin1String("index entries lost")) {
        // The rarity index and an empty index of a spare table swap their pages.
        Database db(file, Database::Mode::ReadWrite);
        db.exec(QStringLiteral("CREATE TABLE Spare (x); CREATE INDEX Spare_x ON Spare (x)"));
        const QString root = QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?");
        const QVariant full = db.scalar(root, {QStringLiteral("Card_Info_By_Rarity")});
        const QVariant empty = db.scalar(root, {QStringLiteral("Spare_x")});
        db.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        db.exec(QStringLiteral("UPDATE sqlite_master SET rootpage = CASE name WHEN ?1 THEN ?2 "
                               "ELSE ?3 END WHERE name IN (?1, ?4)"),
                {QStringLiteral("Card_Info_By_Rarity"), empty, full, QStringLiteral("Spare_x")});
    } else {
        qFatal("unknown spoiling %s", qPrintable(how));
    }
}
} // namespace SpoiledCollection
