/*
 * Holds the card record's helpers. kindOf maps a type text to the detail table it selects, and
 * kind(), firstAffiliation and applyDefaults all build on it. applyDefaults fills empty fields
 * before a detail row or a new card is written.
 */
#include "cardeditor/CardRecord.h"

namespace {
// Fills only an empty field, so a stored or typed value, even "0", is never replaced.
void defaultTo(QString& field, const QString& value) {
    if (field.isEmpty())
        field = value;
}
} // namespace

CardRecord::Kind CardRecord::kindOf(const QString& cardType) {
    // Compared in upper case, so "ship" and "Ship" both give Kind::Ship; any other text, the empty
    // one included, gives Kind::Other.
    const QString upper = cardType.toUpper();
    if (upper == QLatin1String("MISSION"))
        return Kind::Mission;
    if (upper == QLatin1String("PERSONNEL"))
        return Kind::Personnel;
    if (upper == QLatin1String("SHIP"))
        return Kind::Ship;
    return Kind::Other;
}

QString CardRecord::detailName(Kind kind) {
    switch (kind) {
    case Kind::Mission:
        return tr("mission");
    case Kind::Personnel:
        return tr("personnel");
    case Kind::Ship:
        return tr("ship");
    case Kind::Other:
        break;
    }
    return {};
}

QString CardRecord::firstAffiliation(Kind of) const {
    if (of == Kind::Personnel)
        return personnel.affiliations[0];
    if (of == Kind::Ship)
        return ship.affiliations[0];
    return {};
}

void CardRecord::applyDefaults() {
    const QString zero = QStringLiteral("0");
    const QString none = QStringLiteral("N/A");
    // All three slots are filled whatever the type, since every record carries them.
    for (OwnedSlot& slot : slots) {
        defaultTo(slot.owned, zero);
        defaultTo(slot.value, zero);
    }
    defaultTo(picturePath, none);
    defaultTo(points, zero);
    defaultTo(notes, none);
    switch (kind()) {
    case Kind::Mission:
        defaultTo(mission.span, zero);
        break;
    case Kind::Personnel:
        defaultTo(personnel.integrity, zero);
        defaultTo(personnel.cunning, zero);
        defaultTo(personnel.strength, zero);
        defaultTo(personnel.loreWords, none);
        break;
    case Kind::Ship:
        defaultTo(ship.range, zero);
        defaultTo(ship.weapons, zero);
        defaultTo(ship.shields, zero);
        defaultTo(ship.commander, none);
        break;
    case Kind::Other:
        break;
    }
}

// Skips only the space character, so "  Ace " becomes "Ace " and a leading tab stays.
QString CardRecord::trimLeadingBlanks(const QString& name) {
    qsizetype start = 0;
    while (start < name.size() && name.at(start) == QLatin1Char(' '))
        ++start;
    return name.mid(start);
}
