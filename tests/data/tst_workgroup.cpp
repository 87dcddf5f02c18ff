#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Workgroup.h"
#include "support/TestProgramDir.h"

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

    void aFileWithoutAccountsIsRefused() {
        TestProgramDir dir;
        QFile::remove(dir.workgroupPath());
        Workgroup::create(dir.workgroupPath(), QStringLiteral("Someone"), QStringLiteral("x"), 10);
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Workgroup::verify(dir.workgroupPath(), AccountSettings::userName(),
                                                   AccountSettings::password()));
    }
};

QTEST_GUILESS_MAIN(WorkgroupTest)
#include "tst_workgroup.moc"
