#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

// One owned-copies slot: set, border type, number owned and the value of one copy. Numbers are
// kept as the texts the editor shows; the store turns them into numbers.
struct OwnedSlot {
    QString cardSet;
    QString borderType;
    QString owned;
    QString value;

    bool operator==(const OwnedSlot&) const = default;
};

struct MissionDetail {
    QString missionIcon;
    std::array<QString, 6> affiliations;
    QString span;

    bool operator==(const MissionDetail&) const = default;
};

struct PersonnelDetail {
    QString uniqueness;
    std::array<QString, 3> affiliations;
    std::array<QString, 3> commandAbilities;
    QString classification;
    std::array<QString, 10> skills;
    QString integrity;
    QString cunning;
    QString strength;
    QString loreWords;

    bool operator==(const PersonnelDetail&) const = default;
};

struct ShipDetail {
    QString uniqueness;
    QString classification;
    std::array<QString, 2> affiliations;
    QString commander;
    std::array<QString, 7> commandAbilities;
    std::array<QString, 4> equipment;
    QString range;
    QString weapons;
    QString shields;

    bool operator==(const ShipDetail&) const = default;
};

// A card as the editor shows and stores it: the general fields, the three owned-copies slots,
// the detail of its type and the picture path. The window copies its controls to and from it.
struct CardRecord {
    Q_DECLARE_TR_FUNCTIONS(CardRecord)

public:
    enum class Kind { Other, Mission, Personnel, Ship };

    QString name;
    QString type;
    QString rarity;
    QString points;
    QString notes;
    std::array<QString, 6> specialIcons;
    std::array<OwnedSlot, 3> slots;
    QString picturePath;
    // How many copies the collector wants, and keeps before the rest may go (empty: the
    // collection's default). Held in Card_Wants, not in the card's own tables.
    QString wanted;
    QString keep;
    MissionDetail mission;
    PersonnelDetail personnel;
    ShipDetail ship;

    bool operator==(const CardRecord&) const = default;

    // Which detail table the card type selects (any letter case).
    static Kind kindOf(const QString& cardType);
    Kind kind() const { return kindOf(type); }
    // "mission", "personnel", "ship" (empty for Kind::Other), for messages.
    static QString detailName(Kind kind);
    // The affiliation Related_Affiliation repeats for a card of `kind` (empty for the others).
    QString firstAffiliation(Kind of) const;
    // Personnel and ship cards repeat their first affiliation in Related_Affiliation.
    static bool derivesAffiliation(Kind kind) {
        return kind == Kind::Personnel || kind == Kind::Ship;
    }

    // Empty fields take the values a stored card always has: "0" for numbers, "N/A" for texts
    // (only for the detail of the card's own type).
    void applyDefaults();
    // The name without its leading blanks; blanks inside and at the end stay.
    static QString trimLeadingBlanks(const QString& name);
};
