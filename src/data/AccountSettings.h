#pragma once

#include <QString>

// The database account the program signs in with. The password is a setting (Database/Password
// in ruviziz.ini beside the program); it is never logged, shown or written by the program.
class AccountSettings {
public:
    static QString userName() { return QStringLiteral("RO_ZUDIRI"); }
    // The setting of the installation in directory (the program directory by default).
    static QString password(const QString& directory = {});
    static QString settingKey() { return QStringLiteral("Database/Password"); }
};
