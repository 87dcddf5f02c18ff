/*
 * Builds, once per run, the lists that tie each stored card column to the CardRecord string it
 * reads and writes, and turns those lists into SELECT, INSERT and UPDATE text. Each CardColumn
 * pairs a name and type with an accessor that returns a reference into a record, so the same list
 * serves loading (fromValue) and storing (toValue). The lists live in function statics, so the
 * references returned stay valid. The SQL builders keep list order, so values must be bound in
 * that order.
 */
#include "cardeditor/CardColumns.h"

namespace {
using Type = CardColumn::Type;
using Kind = CardRecord::Kind;

// Each accessor returns a reference into the record it is given, so writing through it changes
// that record.
CardColumn column(const QString& name, Type type, std::function<QString&(CardRecord&)> field) {
    return CardColumn{name, type, std::move(field)};
}

// Card_Name starts every list, general and detail; CardEdits skips index 0 of each detail list on
// that basis.
CardColumn nameColumn() {
    return column(QStringLiteral("Card_Name"), Type::Text,
                  [](CardRecord& c) -> QString& { return c.name; });
}

// Adds one column per slot of a group: stem + slot number (from 1).
template <std::size_t N, typename Get>
void addSlots(QList<CardColumn>& columns, const QString& stem, Type type, Get get) {
    // Each lambda copies get and i. For example, N = 6 with stem Special_Icon_ yields
    // Special_Icon_1..Special_Icon_6 reading specialIcons[0..5], so get must return a group of at
    // least N strings.
    for (std::size_t i = 0; i < N; ++i) {
        columns.append(column(stem + QString::number(i + 1), type,
                              [get, i](CardRecord& c) -> QString& { return get(c)[i]; }));
    }
}

QList<CardColumn> buildGeneral() {
    QList<CardColumn> columns{
        nameColumn(),
        column(QStringLiteral("Card_Type"), Type::Text,
               [](CardRecord& c) -> QString& { return c.type; }),
        column(QStringLiteral("Rarity"), Type::Text,
               [](CardRecord& c) -> QString& { return c.rarity; }),
        column(QStringLiteral("Related_Points"), Type::Integer,
               [](CardRecord& c) -> QString& { return c.points; }),
        column(QStringLiteral("Notes"), Type::Text,
               [](CardRecord& c) -> QString& { return c.notes; }),
    };
    // Slots are added one at a time (set, border, copies and value for 1, then 2, then 3), so
    // bound values interleave in that order; the names match BulkField's columns with %1 filled
    // in.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        columns << column(QStringLiteral("Owned_CardSet_") + n, Type::Text,
                          [i](CardRecord& c) -> QString& { return c.slots[i].cardSet; })
                << column(QStringLiteral("Owned_BorderType_") + n, Type::Text,
                          [i](CardRecord& c) -> QString& { return c.slots[i].borderType; })
                << column(QStringLiteral("Owned_") + n, Type::Integer,
                          [i](CardRecord& c) -> QString& { return c.slots[i].owned; })
                << column(QStringLiteral("Owned_Value_") + n, Type::Real,
                          [i](CardRecord& c) -> QString& { return c.slots[i].value; });
    }
    addSlots<6>(
        columns, QStringLiteral("Special_Icon_"), Type::Text,
        [](CardRecord & c) -> auto& { return c.specialIcons; });
    return columns;
}

QList<CardColumn> buildMission() {
    QList<CardColumn> columns{
        nameColumn(), column(QStringLiteral("Mission_Icon"), Type::Text,
                             [](CardRecord& c) -> QString& { return c.mission.missionIcon; })};
    // Mission has six Affiliation columns with no underscore, while personnel and ship use the
    // same stem for three and two columns in their own tables.
    addSlots<6>(
        columns, QStringLiteral("Affiliation"), Type::Text,
        [](CardRecord & c) -> auto& { return c.mission.affiliations; });
    columns << column(QStringLiteral("Span"), Type::Integer,
                      [](CardRecord& c) -> QString& { return c.mission.span; });
    return columns;
}

QList<CardColumn> buildPersonnel() {
    QList<CardColumn> columns{
        nameColumn(), column(QStringLiteral("Uniqueness"), Type::Text,
                             [](CardRecord& c) -> QString& { return c.personnel.uniqueness; })};
    addSlots<3>(
        columns, QStringLiteral("Affiliation"), Type::Text,
        [](CardRecord & c) -> auto& { return c.personnel.affiliations; });
    addSlots<3>(
        columns, QStringLiteral("Command_Ability_"), Type::Text,
        [](CardRecord & c) -> auto& { return c.personnel.commandAbilities; });
    columns << column(QStringLiteral("Personnel_Classification"), Type::Text,
                      [](CardRecord& c) -> QString& { return c.personnel.classification; });
    addSlots<10>(
        columns, QStringLiteral("Skill_"), Type::Text,
        [](CardRecord & c) -> auto& { return c.personnel.skills; });
    // Integrity, Cunning and Strength are Integer, so they bind as numbers when they parse;
    // Lore_Words stays text.
    columns << column(QStringLiteral("Integrity"), Type::Integer, [](CardRecord& c) -> QString& {
        return c.personnel.integrity;
    }) << column(QStringLiteral("Cunning"), Type::Integer, [](CardRecord& c) -> QString& {
        return c.personnel.cunning;
    }) << column(QStringLiteral("Strength"), Type::Integer, [](CardRecord& c) -> QString& {
        return c.personnel.strength;
    }) << column(QStringLiteral("Lore_Words"), Type::Text, [](CardRecord& c) -> QString& {
        return c.personnel.loreWords;
    });
    return columns;
}

QList<CardColumn> buildShip() {
    QList<CardColumn> columns{
        nameColumn(),
        column(QStringLiteral("Uniqueness"), Type::Text,
               [](CardRecord& c) -> QString& { return c.ship.uniqueness; }),
        column(QStringLiteral("Ship_Classification"), Type::Text,
               [](CardRecord& c) -> QString& { return c.ship.classification; })};
    addSlots<2>(
        columns, QStringLiteral("Affiliation"), Type::Text,
        [](CardRecord & c) -> auto& { return c.ship.affiliations; });
    columns << column(QStringLiteral("Commander"), Type::Text,
                      [](CardRecord& c) -> QString& { return c.ship.commander; });
    // No underscore before the slot number here, unlike the personnel columns.
    addSlots<7>(
        columns, QStringLiteral("Command_Ability"), Type::Text,
        [](CardRecord & c) -> auto& { return c.ship.commandAbilities; });
    addSlots<4>(
        columns, QStringLiteral("Ship_Equipment"), Type::Text,
        [](CardRecord & c) -> auto& { return c.ship.equipment; });
    columns << column(QStringLiteral("Range"), Type::Integer,
                      [](CardRecord& c) -> QString& { return c.ship.range; })
            << column(QStringLiteral("Weapons"), Type::Integer,
                      [](CardRecord& c) -> QString& { return c.ship.weapons; })
            << column(QStringLiteral("Shields"), Type::Integer,
                      [](CardRecord& c) -> QString& { return c.ship.shields; });
    return columns;
}
} // namespace

// Integer and Real columns bind as qlonglong or double only when the whole text parses; otherwise
// the text is bound. For example, "3" in Owned_1 binds 3 and "1.50" in Owned_Value_1 binds 1.5,
// while "" or "1.5" in an Integer column binds the text.
QVariant CardColumn::toValue(CardRecord& card) const {
    const QString& text = field(card);
    bool ok = false;
    if (type == Type::Integer) {
        const qlonglong number = text.toLongLong(&ok);
        if (ok)
            return number;
    } else if (type == Type::Real) {
        const double number = text.toDouble(&ok);
        if (ok)
            return number;
    }
    return text;
}

void CardColumn::fromValue(CardRecord& card, const QVariant& value) const {
    // Both NULL and an empty stored string load as empty text, so the record cannot tell them
    // apart.
    field(card) = value.isNull() ? QString() : value.toString();
}

const QList<CardColumn>& CardColumns::general() {
    // The list is built on first call, and C++ makes that initialisation thread-safe.
    static const QList<CardColumn> columns = buildGeneral();
    return columns;
}

const QList<CardColumn>& CardColumns::detail(CardRecord::Kind kind) {
    static const QList<CardColumn> mission = buildMission();
    static const QList<CardColumn> personnel = buildPersonnel();
    static const QList<CardColumn> ship = buildShip();
    static const QList<CardColumn> none;
    switch (kind) {
    case Kind::Mission:
        return mission;
    case Kind::Personnel:
        return personnel;
    case Kind::Ship:
        return ship;
    // Other has no detail table, so detail returns the empty list and detailTable an empty string.
    case Kind::Other:
        break;
    }
    return none;
}

QString CardColumns::detailTable(CardRecord::Kind kind) {
    switch (kind) {
    case Kind::Mission:
        return QStringLiteral("Card_Info_Mission");
    case Kind::Personnel:
        return QStringLiteral("Card_Info_Personnel");
    case Kind::Ship:
        return QStringLiteral("Card_Info_Ship");
    case Kind::Other:
        break;
    }
    return {};
}

const QList<CardRecord::Kind>& CardColumns::detailKinds() {
    // The list holds only the kinds with a detail table, so loops over it never meet the empty
    // list or table name.
    static const QList<Kind> kinds{Kind::Mission, Kind::Personnel, Kind::Ship};
    return kinds;
}

namespace {
QStringList names(const QList<CardColumn>& columns) {
    QStringList list;
    for (const CardColumn& c : columns)
        list << c.name;
    return list;
}
} // namespace

// Table and column names are pasted into the text, not bound; the one ? takes the Card_Name to
// match.
QString CardColumns::selectSql(const QString& table, const QList<CardColumn>& columns) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE Card_Name = ?")
        .arg(names(columns).join(QStringLiteral(", ")), table);
}

QString CardColumns::insertSql(const QString& table, const QList<CardColumn>& columns) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // There is one ? per column, so three columns give VALUES (?, ?, ?).
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names(columns).join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Bind every column value in list order, then Card_Name again for the WHERE, since Card_Name is
// also the first column set.
QString CardColumns::updateSql(const QString& table, const QList<CardColumn>& columns) {
    QStringList sets;
    for (const QString& name : names(columns))
        sets << name + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE Card_Name = ?")
        .arg(table, sets.join(QStringLiteral(", ")));
}
