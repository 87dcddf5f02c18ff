#pragma once

#include "cardeditor/CardRecord.h"
#include "exchange/CardImport.h"
#include "exchange/ImportEntries.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>
#include <vector>

class Database;
struct CardColumn;
struct CardField;
namespace SQLite {
class Statement;
}

// One CSV row as it will be stored: each mapped value checked and put in its stored form (a
// whole number, an amount, a set or lookup entry in its own spelling), with what was found.
struct CheckedRow {
    int line = 0;
    QString name;
    QString storedName; // the name as stored when the card exists; empty for a new card
    QString type;       // the type the card will have
    CardRecord::Kind kind = CardRecord::Kind::Other; // the detail table that type selects
    QStringList previewValues;                       // one per mapped column
    QList<ImportProblem> problems;
    QList<QPair<const ImportEntries::List*, QString>> newEntries; // to add before storing
    // Values not in their list, stored as N/A (or, without a choice, holding the import back).
    QList<QPair<const ImportEntries::List*, QString>> replacedEntries;

    // The stored text of a field the file maps (and that applies to the type), or nullptr. A
    // card already stored that the import updates takes no value from an empty cell.
    const QString* value(const CardField* field) const;
    const QString* value(const QString& key) const;
    void setValue(const CardField* field, const QString& text);

    bool exists() const { return !storedName.isEmpty(); }
    bool hasError() const;
    // The first error's text, "" when there is none.
    QString firstError() const;

private:
    // By the field's place in CardFields::all(): asked for every column of every row.
    std::vector<QString> m_values;
    std::vector<bool> m_mapped;
};

class ImportRowChecker {
    Q_DECLARE_TR_FUNCTIONS(ImportRowChecker)
public:
    // The longest card name, set or list entry an import stores; a free text (notes, lore, a
    // commander) may be as long as the editor shows (EntryFilter::shownLimit).
    static constexpr qsizetype shortTextLimit = 255;

    // `forPreview`: each row also lists its values as they will be stored.
    ImportRowChecker(Database& db, ImportEntries& entries, const ImportMapping& mapping,
                     char delimiter, bool forPreview = false);
    ~ImportRowChecker();

    CheckedRow check(int line, const QStringList& cells);

    // "$1.50", "1.50", "1,50" (a decimal comma in semicolon and tab files, or with one or two
    // digits after it), "1,234.50": the amount, or false when the text is none.
    static bool parseAmount(const QString& text, char delimiter, double& amount);

private:
    struct MappedColumn {
        int index = 0;
        const CardField* field = nullptr;
        const CardColumn* column = nullptr; // null for Related_Affiliation and the picture
        const ImportEntries::List* list = nullptr;
    };

    void findStored(CheckedRow& row);
    void noteStored(CheckedRow& row) const;
    void checkType(const QStringList& cells, bool keepsEmpty, CheckedRow& row);
    QString checkValue(const MappedColumn& mapped, const QString& cell, CheckedRow& row);
    QString checkNumber(const MappedColumn& mapped, const QString& text, CheckedRow& row) const;
    QString checkEntry(const MappedColumn& mapped, const QString& text, CheckedRow& row);
    static bool applies(const CardField& field, CardRecord::Kind kind);
    void problem(CheckedRow& row, const QString& text, bool error) const;

    Database& m_db;
    ImportEntries& m_entries;
    const ImportMapping& m_mapping;
    char m_delimiter;
    bool m_forPreview;
    QList<MappedColumn> m_columns;
    int m_nameColumn = -1;
    int m_typeColumn = -1;
    std::unique_ptr<SQLite::Statement> m_stored;
};
