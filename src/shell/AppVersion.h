#pragma once

#include <QCoreApplication>
#include <QString>

// The version shown on the splash and about windows: "Version 0.9.<revision> BETA".
class AppVersion {
    Q_DECLARE_TR_FUNCTIONS(AppVersion)
public:
    static QString text();
    static QString text(int major, int minor, int revision);
    static QString applicationTitle() { return QStringLiteral("RUVIZIZ"); }
};
