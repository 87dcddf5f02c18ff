#pragma once

#include <QCoreApplication>
#include <QString>

// The card types that carry details. The program recognises mission, personnel and ship cards by
// their type in upper case, so renaming or deleting such a type would cut its cards off from
// their details, and renaming another type to one of them would show details its cards never
// had. A change of letter case alone keeps the type what it was.
class DetailCardTypes {
    Q_DECLARE_TR_FUNCTIONS(DetailCardTypes)
public:
    // Why the card type oldText cannot be renamed to newText; empty when it can.
    static QString renameRefusal(const QString& oldText, const QString& newText);
    // Why the card type cannot be deleted; empty when it can.
    static QString deleteRefusal(const QString& type);

private:
    // "mission", "personnel" or "ship"; empty for a type without details.
    static QString detailName(const QString& type);
    static QString keptRefusal(const QString& type);
};
