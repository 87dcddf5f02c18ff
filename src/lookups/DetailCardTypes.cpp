/*
 * Decides whether a card type may be renamed or deleted. A type carries details when CardRecord
 * maps its kind to a non-empty detail name. A change that would cut a type off from its details,
 * or give details to another type, gets a translated refusal; an empty string means the change is
 * allowed.
 */
#include "lookups/DetailCardTypes.h"

#include "cardeditor/CardRecord.h"

QString DetailCardTypes::detailName(const QString& type) {
    return CardRecord::detailName(CardRecord::kindOf(type));
}

QString DetailCardTypes::keptRefusal(const QString& type) {
    const QString name = detailName(type);
    return tr("\"%1\" cannot be renamed or deleted: the program recognises %2 cards by "
              "this type and shows their %2 details with it.")
        .arg(type, name);
}

QString DetailCardTypes::renameRefusal(const QString& oldText, const QString& newText) {
    // The program compares types in upper case: a change of case alone changes no card's kind.
    if (oldText.toUpper() == newText.toUpper())
        return {};
    // A type with details is refused before the new text is even looked at.
    if (!detailName(oldText).isEmpty())
        return keptRefusal(oldText);
    const QString name = detailName(newText);
    if (name.isEmpty())
        return {};
    return tr("\"%1\" cannot be renamed to \"%2\": the program recognises %3 cards by "
              "that type, so the cards of type \"%1\" would be shown with %3 details "
              "they do not have.")
        .arg(oldText, newText, name);
}

QString DetailCardTypes::deleteRefusal(const QString& type) {
    return detailName(type).isEmpty() ? QString() : keptRefusal(type);
}
