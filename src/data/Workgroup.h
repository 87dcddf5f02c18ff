#pragma once

#include <QString>

// The workgroup file: the program's database accounts, each with a salted, slow password hash.
class Workgroup {
public:
    static void create(const QString& path, const QString& user, const QString& password,
                       int iterations);
    // Throws AppError (InvalidAccount) when the account is missing or the password is wrong.
    static void verify(const QString& path, const QString& user, const QString& password);
};
