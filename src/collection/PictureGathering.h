#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Database;

// File > Gather Pictures: every card picture stored by an absolute path is copied into the
// collection's pictures folder and stored by its relative path, all rows in one transaction.
// A file that no longer exists is listed and its row left as it is.
class PictureGathering {
    Q_DECLARE_TR_FUNCTIONS(PictureGathering)
public:
    struct Result {
        int gathered = 0;    // rows now stored by a relative path
        QStringList missing; // the files that were not found, as stored
        QString text() const;
    };

    // Throws AppError; on failure no row changed and the copies made are removed again.
    static Result run(Database& db);
};
