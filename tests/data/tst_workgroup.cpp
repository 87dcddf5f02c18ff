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
        QTest::newRow("empty password") << "RO_ZUDIRI"
                                        << "";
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
        const QString password = AccountSettings::password();
        QVERIFY(!bytes.contains(
            QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    }

    void thePasswordComesFromTheSetting() {
        TestProgramDir dir;
        QCOMPARE(AccountSettings::password(), QStringLiteral("pk7mw"));
        {
            QSettings settings(dir.file(QStringLiteral("ruviziz.ini")), QSettings::IniFormat);
            settings.setValue(AccountSettings::settingKey(), QStringLiteral("another secret"));
        }
        QCOMPARE(AccountSettings::password(), QStringLiteral("another secret"));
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
        QTest::newRow("80,000 rounds") << "Password" << QByteArray("NaCl") << 80000
                                       << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9"
                                                              "641a4418d04c0414aeff08876b34ab56");
    }
    void derivationMatchesPublishedVectors() {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        QCOMPARE(PasswordHash::derive(password, salt, iterations).toHex(), expected.toHex());
    }

    // A damaged account row must be refused at once, never derived for an hour.
    void anIterationCountOutOfBoundsIsRefusedAtOnce_data() {
        QTest::addColumn<qlonglong>("iterations");
        QTest::newRow("zero") << 0LL;
        QTest::newRow("negative") << -5LL;
        QTest::newRow("below the floor") << 999LL;
        QTest::newRow("2^31-1") << 2147483647LL;
        QTest::newRow("beyond 32 bits") << 4294967297LL;
    }
    void anIterationCountOutOfBoundsIsRefusedAtOnce() {
        QFETCH(qlonglong, iterations);
        TestProgramDir dir;
        {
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
        QVERIFY(timer.elapsed() < 2000);
    }

    void aFileWithoutAccountsIsRefused() {
        TestProgramDir dir;
        QFile::remove(dir.workgroupPath());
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
