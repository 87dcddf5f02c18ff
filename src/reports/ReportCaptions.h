#pragma once

#include <QList>
#include <QString>

// The layouts' captions and label texts in the program's language. They are English in the
// layout files; the translations look them up under the context "ReportLayout".
class ReportCaptions {
public:
    // The texts of every layout shipped, as the translation tools gather them.
    static const QList<const char*>& texts();
    // A layout text in the language loaded (unchanged when English or not translated).
    static QString translated(const QString& text);
};
