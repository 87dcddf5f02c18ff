#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file dialog of the program goes through here. In test mode nothing is shown: the
// caption is recorded and the next queued file name (empty: cancelled) is returned.
class FileDialog {
public:
    static QString getOpenFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);
    // With a defaultSuffix ("pdf"), a chosen name without a suffix gets it.
    static QString getSaveFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter,
                                   const QString& defaultSuffix = {});

    static void setTestMode(bool on);
    static void setNextFileName(const QString& fileName);
    static const QStringList& shownCaptions();
};
