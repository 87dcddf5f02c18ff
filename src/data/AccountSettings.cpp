#include "data/AccountSettings.h"

#include "data/ProgramDirectory.h"

#include <QDir>
#include <QSettings>

namespace {
// Used when the installation has no settings file or the file leaves the key out.
QString defaultPassword() {
    return QStringLiteral("pk7mw");
}
} // namespace

QString AccountSettings::password(const QString& directory) {
    const QString file = directory.isEmpty()
                             ? ProgramDirectory::settingsPath()
                             : QDir(directory).filePath(QStringLiteral("ruviziz.ini"));
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(settingKey(), defaultPassword()).toString();
}
