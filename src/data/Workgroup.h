#pragma once

#include <QCoreApplication>
#include <QString>

// The workgroup file: the program's database accounts, each with a salted, slow password hash.
class Workgroup {
    Q_DECLARE_TR_FUNCTIONS(Workgroup)
public:
    static void create(const QString& path, const QString& user, const QString& password,
                       int iterations);
    // Throws AppError (InvalidAccount) when the account is missing or the password is wrong.
    // So does a file larger than maxFileBytes, or a salt or hash larger than maxFieldBytes.
    static void verify(const QString& path, const QString& user, const QString& password);

    static constexpr qint64 maxFileBytes = 1024 * 1024;
    static constexpr int maxFieldBytes = 1024;
};
