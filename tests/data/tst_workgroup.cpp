/*
 * Tests sign-in against the account file of a test program folder. The account it sets up verifies
 * with the configured password and with its user name in any case, while a wrong password, an
 * unknown user, or a damaged or oversized account row is refused with InvalidAccount. Key
 * derivation is checked against fixed PBKDF2-HMAC-SHA-256 vectors, and hash comparison against
 * near misses. Several tests first change the account file through Database, closing it in an
 * inner block, so that Workgroup::verify reads the changed file.
 */
#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/Workgroup.h"
#include "support/TestProgramDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

class WorkgroupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theAccountSignsInWithItsPassword() {
        TestProgramDir dir;
        Workgroup::verify(dir.workgroupPath(), QStringLiteral("RO_ZUDIRI"),
                          AccountSettings::password());
        // User names compare without regard to case, as the account store always did.
        Workgroup::verify(dir.workgroupPath(), QStringLiteral("ro_zudiri"),
                          AccountSettings::password());
    }

    void wrongPasswordOrUnknownAccountIsRefused_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "RO_ZUDIRI"
                                        << "pk7mx";
        // The refusal must come from the hash comparison, not from the empty text slipping past as
        // a match.
        QTest::newRow("empty password") << "RO_ZUDIRI"
                                        << "";
        // The password is the right one, so only the unknown user name can cause the refusal.
        QTest::newRow("unknown account") << "Admin" << AccountSettings::password();
    }
    void wrongPasswordOrUnknownAccountIsRefused() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TestProgramDir dir;
        try {
            Workgroup::verify(dir.workgroupPath(), user, password);
            QFAIL("sign-in should be refused");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::InvalidAccount);
            // Every text contains the empty string, so for the empty password the check looks for
            // a control character instead; otherwise the assertion would fail even when no
            // password leaks.
            QVERIFY(!error.description().contains(password.isEmpty() ? QStringLiteral("\x01")
                                                                     : password));
        }
    }

    void thePasswordIsNeverStoredInTheClear() {
        TestProgramDir dir;
        QFile file(dir.workgroupPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains(AccountSettings::password().toUtf8()));
        // The file is also searched for the password as QString holds it in memory, UTF-16 in the
        // machine's byte order, in case it was stored that way.
        const QString password = AccountSettings::password();
        QVERIFY(!bytes.contains(
            QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    }

    void thePasswordComesFromTheSetting() {
        TestProgramDir dir;
        // With no setting written, AccountSettings::password gives its built-in value.
        QCOMPARE(AccountSettings::password(), QStringLiteral("pk7mw"));
        {
            // The inner block destroys QSettings, which writes the value to the file before
            // password() reads it again.
            QSettings settings(dir.file(QStringLiteral("ruviziz.ini")), QSettings::IniFormat);
            settings.setValue(AccountSettings::settingKey(), QStringLiteral("another secret"));
        }
        QCOMPARE(AccountSettings::password(), QStringLiteral("another secret"));
        // The account file was created with the built-in password, so the changed setting no
        // longer signs in.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                                                   AccountSettings::password()));
    }

    // Published PBKDF2-HMAC-SHA-256 vectors (the first 32 bytes of each derived key).
    void derivationMatchesPublishedVectors_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one round") << "passwd" << QByteArray("salt") << 1
                                   << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605"
                                                          "f94185216dde0465e68b9d57c20dacbc");
        // The rows differ only in password, salt or round count, so a derivation that confuses any
        // of them fails at least one row.
        QTest::newRow("80,000 rounds") << "Password" << QByteArray("NaCl") << 80000
                                       << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9"
                                                              "641a4418d04c0414aeff08876b34ab56");
        // The SHA-256 counterparts of RFC 6070's vectors: a wrong digest, a salt or password
        // swapped, or a round too many or too few each give another key.
        QTest::newRow("password/salt, one round")
            << "password" << QByteArray("salt") << 1
            << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837"
                                   "a86548c92ccc35480805987cb70be17b");
        QTest::newRow("password/salt, two rounds")
            << "password" << QByteArray("salt") << 2
            << QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd0"
                                   "2a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("password/salt, 4,096 rounds")
            << "password" << QByteArray("salt") << 4096
            << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d"
                                   "962893a001ce4e11a4963873aa98134a");
        // Password and salt longer than one SHA-256 block (64 bytes) make HMAC hash the key first,
        // a path the short rows never take.
        QTest::newRow("longer than a block of SHA-256")
            << "passwordPASSWORDpassword" << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt")
            << 4096
            << QByteArray::fromHex("348c89dbcbd32b2f32d814b8116e84cf"
                                   "2b17347ebc1800181c4e2a1fb8dd53e1");
    }
    void derivationMatchesPublishedVectors() {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        QCOMPARE(PasswordHash::derive(password, salt, iterations).toHex(), expected.toHex());
    }

    // The password goes in as UTF-8: an account stored with a non-ASCII password signs in with
    // it, and only with it.
    void aPasswordBeyondAsciiSignsIn() {
        TestProgramDir dir;
        // The folder's account file is removed so that Workgroup::create writes a new one holding
        // only this account.
        QFile::remove(dir.workgroupPath());
        // Holds a two-byte and a three-byte UTF-8 character, and one outside the Basic
        // Multilingual Plane that QString stores as a surrogate pair.
        const QString password = QStringLiteral("p\u00E4ss \u20AC\U0001F0A1");
        // minIterations keeps the derivation short while still within the allowed bounds.
        Workgroup::create(dir.workgroupPath(), AccountSettings::userName(), password,
                          int(PasswordHash::minIterations));
        Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(), password);
        // Swapping the non-ASCII letters for ASCII ones must not sign in, so the characters cannot
        // be dropped or folded before hashing.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                                                   QStringLiteral("pass \u20AC")));
    }

    void hashesAreEqualOnlyByteForByte_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        const QByteArray key = QByteArray::fromHex("55ac046e56e3089fec1691c22544b605"
                                                   "f94185216dde0465e68b9d57c20dacbc");
        QByteArray lastByte = key;
        // Flipping the lowest bit of the last byte catches a comparison that stops before the end.
        lastByte[31] = char(lastByte[31] ^ 1);
        QByteArray firstByte = key;
        // Flipping the top bit of the first byte catches a comparison that misreads bytes as
        // signed chars.
        firstByte[0] = char(firstByte[0] ^ 0x80);
        QTest::newRow("the same") << key << QByteArray(key) << true;
        QTest::newRow("last byte differs") << key << lastByte << false;
        QTest::newRow("first byte differs") << key << firstByte << false;
        // A prefix must not count as equal, so lengths are compared as well as bytes.
        QTest::newRow("a prefix") << key << key.left(16) << false;
        QTest::newRow("longer") << key << key + '\0' << false;
        // Two empty hashes count as unequal, so an empty stored hash never lets anyone in.
        QTest::newRow("both empty") << QByteArray() << QByteArray() << false;
        QTest::newRow("stored hash empty") << key << QByteArray() << false;
    }
    void hashesAreEqualOnlyByteForByte() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(PasswordHash::equal(a, b), equal);
        // Each pair is also checked in reverse, so the result does not depend on argument order.
        QCOMPARE(PasswordHash::equal(b, a), equal);
    }

    // A damaged account row must be refused at once, never derived for an hour.
    void anIterationCountOutOfBoundsIsRefusedAtOnce_data() {
        QTest::addColumn<qlonglong>("iterations");
        QTest::newRow("zero") << 0LL;
        QTest::newRow("negative") << -5LL;
        QTest::newRow("below the floor") << 999LL;
        // The upper rows are counts large enough to run for a very long time if derived. 2^32+1,
        // cut to 32 bits, would read as 1.
        QTest::newRow("2^31-1") << 2147483647LL;
        QTest::newRow("beyond 32 bits") << 4294967297LL;
    }
    void anIterationCountOutOfBoundsIsRefusedAtOnce() {
        QFETCH(qlonglong, iterations);
        TestProgramDir dir;
        {
            // The inner block closes this connection before verify opens the same file.
            Database db(dir.workgroupPath(), Database::Mode::ReadWrite);
            db.exec(QStringLiteral("UPDATE Accounts SET Iterations = ?"), {iterations});
        }
        QElapsedTimer timer;
        timer.start();
        try {
            Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                              AccountSettings::password());
            QFAIL("a damaged account must be refused");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::InvalidAccount);
        }
        // The two-second limit shows that the count is refused before any derivation starts, not
        // after a slow one.
        QVERIFY(timer.elapsed() < 2000);
    }

    void aFileWithoutAccountsIsRefused() {
        TestProgramDir dir;
        QFile::remove(dir.workgroupPath());
        // The only account is "Someone", so the default user name finds no row even with the right
        // password.
        Workgroup::create(dir.workgroupPath(), QStringLiteral("Someone"), QStringLiteral("x"),
                          int(PasswordHash::minIterations));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                                                   AccountSettings::password()));
    }

    // A doctored account file cannot make sign-in read or hash megabytes.
    void oversizedAccountFieldsAreRefused_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("huge salt") << "UPDATE Accounts SET Salt = randomblob(4096)";
        QTest::newRow("huge hash") << "UPDATE Accounts SET Password_Hash = randomblob(4096)";
        // This row leaves the account fields alone and only makes the file about two megabytes
        // larger, so the file's size alone must cause the refusal.
        QTest::newRow("huge file") << "CREATE TABLE Padding (x); INSERT INTO Padding VALUES "
                                      "(randomblob(2000000))";
    }
    void oversizedAccountFieldsAreRefused() {
        QFETCH(QString, sql);
        TestProgramDir dir;
        {
            Database db(dir.workgroupPath(), Database::Mode::ReadWrite);
            db.exec(sql);
        }
        try {
            Workgroup::verify(dir.workgroupPath(), QStringLiteral("RO_ZUDIRI"),
                              AccountSettings::password());
            QFAIL("sign-in should be refused");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::InvalidAccount);
        }
    }
};

QTEST_GUILESS_MAIN(WorkgroupTest)
#include "tst_workgroup.moc"
