// The account file (KR_VELOR.mdw) as start-up reads it: the account of the program's user name
// checked against the password from the settings file beside it. An input holding a line
// "%%ruviziz.ini%%" is that settings file before the line and the account file after it.
#include "FuzzTarget.h"
#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/Workgroup.h"

#include <QDir>
#include <QFile>

namespace {
// An account may ask for up to PasswordHash::maxIterations rounds of the hash, which then take
// as long as they are meant to (seconds, by design): more than this is not run here, where an
// input has 2 s. A count the reader refuses is run whatever it says.
constexpr qint64 slowIterations = 250'000;

bool derivesSlowly(const QString& account) {
    try {
        Database db(account, Database::Mode::ReadOnly);
        if (!db.tableExists(QStringLiteral("Accounts")))
            return false;
        const qint64 iterations =
            db.scalar(
                  QStringLiteral("SELECT Iterations FROM Accounts WHERE User_Name = ? AND "
                                 "length(Salt) <= ? AND length(Password_Hash) <= ?"),
                  {AccountSettings::userName(), Workgroup::maxFieldBytes, Workgroup::maxFieldBytes})
                .toLongLong();
        return iterations > slowIterations && iterations <= PasswordHash::maxIterations;
    } catch (const AppError&) {
        return false; // the reader sees the same damage
    }
}
} // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const Fuzz::Split parts =
        Fuzz::split(Fuzz::bytes(data, size), QByteArrayLiteral("\n%%ruviziz.ini%%\n"));
    const QString dir = Fuzz::scratchPath(QStringLiteral("account"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString settings = QDir(dir).filePath(QStringLiteral("ruviziz.ini"));
    const QString account = QDir(dir).filePath(QStringLiteral("KR_VELOR.mdw"));
    if (parts.found)
        Fuzz::writeFile(settings, parts.first);
    Fuzz::writeFile(account, parts.found ? parts.rest : parts.first);
    const QByteArray before = Fuzz::readFile(account);
    if (derivesSlowly(account))
        return 0;
    try {
        Workgroup::verify(account, AccountSettings::userName(), AccountSettings::password(dir));
    } catch (const AppError&) {
        // A missing account, a wrong password or a damaged file: start-up says so and stops.
    }
    if (Fuzz::readFile(account) != before)
        Fuzz::fail("reading the account file changed it");
    return 0;
}
