#pragma once

#include "cardeditor/CardRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// One stored column of a card and the record field it comes from and goes to.
struct CardColumn {
    enum class Type { Text, Integer, Real };

    QString name;
    Type type = Type::Text;
    std::function<QString&(CardRecord&)> field;

    // The field as the value to bind: numbers as numbers when they read as one, else the text.
    QVariant toValue(CardRecord& card) const;
    // A stored value as the text the editor shows (null: empty).
    void fromValue(CardRecord& card, const QVariant& value) const;
};

// The one table of which record field lands in which column: the loader and the store both
// read it, so a field can never be read from one column and written to another.
class CardColumns {
public:
    // Card_Info, Card_Name first; Related_Affiliation is not a field of the record.
    static const QList<CardColumn>& general();
    // The detail table's columns for a card kind, Card_Name first; empty for Kind::Other.
    static const QList<CardColumn>& detail(CardRecord::Kind kind);
    static QString detailTable(CardRecord::Kind kind);
    static const QList<CardRecord::Kind>& detailKinds();

    static QString selectSql(const QString& table, const QList<CardColumn>& columns);
    static QString insertSql(const QString& table, const QList<CardColumn>& columns);
    // "UPDATE table SET c1 = ?, ... WHERE Card_Name = ?"
    static QString updateSql(const QString& table, const QList<CardColumn>& columns);
};
