#pragma once

#include <QString>

// Where the program keeps its files: the folder of the program file, unless a test points it
// at a temporary folder of its own.
class ProgramDirectory {
public:
    static QString path();
    static void setOverride(const QString& directory);
    static void clearOverride();

    static QString file(const QString& name);
    static QString databasePath() { return file(databaseFileName()); }
    static QString workgroupPath() { return file(workgroupFileName()); }
    static QString compactTargetPath() { return file(compactTargetFileName()); }
    static QString settingsPath() { return file(QStringLiteral("ruviziz.ini")); }
    static QString helpIndexPath() { return file(QStringLiteral("help/index.html")); }

    static QString databaseFileName() { return QStringLiteral("KR_VELOR.mdb"); }
    static QString workgroupFileName() { return QStringLiteral("KR_VELOR.mdw"); }
    static QString compactTargetFileName() { return QStringLiteral("KR_VELORa.mdb"); }
};
