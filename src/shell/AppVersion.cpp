/*
 * Builds the version text from the build's major, minor and patch numbers through a translatable
 * pattern.
 */
#include "shell/AppVersion.h"

QString AppVersion::text() {
    return text(RUVIZIZ_VERSION_MAJOR, RUVIZIZ_VERSION_MINOR, RUVIZIZ_VERSION_PATCH);
}

QString AppVersion::text(int major, int minor, int revision) {
    return tr("Version %1.%2.%3 BETA").arg(major).arg(minor).arg(revision);
}
