#pragma once

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardRecord.h"
#include "exchange/ImportCardUpdate.h"
#include "exchange/ImportColumnBinder.h"
#include "exchange/ImportSummary.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Database;
struct CheckedRow;
namespace SQLite {
class Statement;
}

// Stores checked rows as the card editor stores a card: Card_Info, the picture row, the detail
// row of the card's type and the affiliation the list shows. The statements are prepared once
// for a whole import; the caller holds the transaction.
class ImportCardWriter {
    Q_DECLARE_TR_FUNCTIONS(ImportCardWriter)
public:
    explicit ImportCardWriter(Database& db);
    ~ImportCardWriter();

    // A new card: unmapped fields take the values a new card gets in the editor.
    void insert(const CheckedRow& row);
    // What the row would change in the stored card; reads only.
    ImportCardUpdate plan(const CheckedRow& row);
    // A stored card: only the values the row gives and that differ change. Only a change of
    // type removes detail rows (those of every other type).
    ImportCardChange update(const CheckedRow& row);

private:
    static void apply(const CheckedRow& row, CardRecord& card, CardRecord::Kind kind);
    static void zeroEmptyNumbers(CardRecord& card, const QList<CardColumn>& columns);
    static QString relatedAffiliation(const CheckedRow& row, const CardRecord& card);
    void bindColumns(SQLite::Statement& query, const QList<CardColumn>& columns, CardRecord& card);
    void bindAffiliation(SQLite::Statement& query, int index, const QString& text,
                         CardRecord::Kind kind);
    QString storedRelatedAffiliation(const QString& name);
    void updateColumns(const QString& table, const QList<CardColumn>& columns, CardRecord& card,
                       const QString& name);
    void updateRelatedAffiliation(const QString& text, CardRecord::Kind kind, const QString& name);
    void updatePicture(const QString& path, const QString& name);
    QStringList removeDetails(const QString& name, CardRecord::Kind kept);
    void writeDetail(CardRecord& card, CardRecord::Kind kind);
    SQLite::Statement& statement(const QString& name, const std::function<QString()>& sql);
    SQLite::Statement& insertDetail(CardRecord::Kind kind);

    Database& m_db;
    ImportColumnBinder m_binder;
    QHash<QString, std::shared_ptr<SQLite::Statement>> m_statements;
    std::optional<CardRecord> m_newCard;
};
