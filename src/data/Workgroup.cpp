/*
 * Writes a new account file with one account, and checks a user name and password against such a
 * file. create stores a fresh salt, the iteration count and the derived hash. verify reads those
 * values back, derives again from the given password and compares. Every refusal in verify throws
 * the same InvalidAccount error, whether the account is missing or the password is wrong.
 */
#include "data/Workgroup.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/PasswordHash.h"

#include <QFileInfo>

void Workgroup::create(const QString& path, const QString& user, const QString& password,
                       int iterations) {
    Database db(path, Database::Mode::Create);
    const QByteArray salt = PasswordHash::newSalt();
    // Table and account row are written within one transaction call.
    db.transaction([&] {
        db.exec(QStringLiteral("CREATE TABLE Accounts (User_Name TEXT COLLATE NOCASE PRIMARY KEY, "
                               "Salt BLOB NOT NULL, Iterations INTEGER NOT NULL, "
                               "Password_Hash BLOB NOT NULL)"));
        db.exec(QStringLiteral("INSERT INTO Accounts VALUES (?, ?, ?, ?)"),
                {user, salt, iterations, PasswordHash::derive(password, salt, iterations)});
    });
}

void Workgroup::verify(const QString& path, const QString& user, const QString& password) {
    const auto invalid = [] {
        return AppError::program(AppError::InvalidAccount,
                                 tr("Not a valid account name or password."));
    };
    // An account file is a few kilobytes; a huge one (or a huge salt in it) is refused before
    // anything of it is read into memory.
    if (QFileInfo(path).size() > maxFileBytes)
        throw invalid();
    Database db(path, Database::Mode::ReadOnly);
    if (!db.tableExists(QStringLiteral("Accounts")))
        throw invalid();
    // The length limits sit in the query, so an oversized salt or hash yields no row and is
    // refused like a missing account. User_Name matching ignores case through the column's NOCASE
    // collation.
    const auto rows = db.rows(
        QStringLiteral("SELECT Salt, Iterations, Password_Hash FROM Accounts WHERE "
                       "User_Name = ? AND length(Salt) <= ? AND length(Password_Hash) <= ?"),
        {user, maxFieldBytes, maxFieldBytes});
    if (rows.isEmpty())
        throw invalid();
    const QVariantList& row = rows.first();
    // The stored count is range-checked before the int cast and before any derivation, so a count
    // of 0 or a huge one is refused.
    const qint64 iterations = row.at(1).toLongLong();
    if (iterations < PasswordHash::minIterations || iterations > PasswordHash::maxIterations)
        throw invalid();
    const QByteArray hash =
        PasswordHash::derive(password, row.at(0).toByteArray(), int(iterations));
    if (!PasswordHash::equal(hash, row.at(2).toByteArray()))
        throw invalid();
}
