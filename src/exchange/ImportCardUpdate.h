#pragma once

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardRecord.h"

#include <QList>
#include <QStringList>
#include <optional>

struct CardField;
struct CheckedRow;

// What one import row changes in a stored card: only the values the row gives (an empty cell
// gives none) that differ from the stored ones. The detail row of the card's type is written
// whole only when the type changes, or when the card lacks it and the row gives detail values;
// otherwise only its changed columns are.
class ImportCardUpdate {
public:
    // The card as stored.
    struct Stored {
        CardRecord card;
        bool detailMissing = false; // its type has a detail table but the card no row there
        QString relatedAffiliation;
    };

    ImportCardUpdate(const CheckedRow& row, const Stored& stored);

    bool changesNothing() const { return m_changes.isEmpty(); }
    // The type changes (not only its letter case): the detail rows of other types may go.
    bool typeChanges() const { return m_typeChanges; }
    const QString& typeBefore() const { return m_typeBefore; }
    CardRecord::Kind kind() const { return m_kind; }
    // The card as it will be stored.
    CardRecord& card() { return m_card; }
    const QList<CardColumn>& generalColumns() const { return m_general; }
    // The changed columns of a detail row that stays; empty when it is written whole.
    const QList<CardColumn>& detailColumns() const { return m_detail; }
    bool writesDetailRow() const { return m_writesDetailRow; }
    const std::optional<QString>& relatedAffiliation() const { return m_related; }
    const std::optional<QString>& picturePath() const { return m_picture; }
    // "Owned_1 2 → 3", "Rarity 'C' → 'U'": each changed field, in column order.
    const QStringList& changes() const { return m_changes; }

    // As the editor stores it: the first affiliation of a personnel or ship card, else "".

private:
    QList<CardColumn> changedColumns(const CheckedRow& row, const QString& table,
                                     const QList<CardColumn>& columns);
    void planDetail(const CheckedRow& row, const Stored& stored);
    void planRelatedAffiliation(const CheckedRow& row, const Stored& stored);
    void planPicture(const CheckedRow& row, const Stored& stored);
    void noteChange(const QString& key, const CardColumn* column, const QString& before,
                    const QString& after);

    CardRecord m_card;
    CardRecord::Kind m_kind = CardRecord::Kind::Other;
    QString m_typeBefore;
    bool m_typeChanges = false;
    bool m_writesDetailRow = false;
    QList<CardColumn> m_general;
    QList<CardColumn> m_detail;
    std::optional<QString> m_related;
    std::optional<QString> m_picture;
    QStringList m_changes;
};
