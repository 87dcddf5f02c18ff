#include "exchange/ImportCardWriter.h"

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/NewCardDefaults.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/CardField.h"
#include "exchange/ImportRowChecker.h"

namespace {

QString withRelatedAffiliation(const QString& insertSql) {
    // "INSERT INTO Card_Info (a, b) VALUES (?, ?)" -> one more column and mark.
    QString sql = insertSql;
    sql.replace(QStringLiteral(") VALUES ("), QStringLiteral(", Related_Affiliation) VALUES ("));
    sql.chop(1);
    return sql + QStringLiteral(", ?)");
}

} // namespace

ImportCardWriter::ImportCardWriter(Database& db) : m_db(db) {}

void ImportCardWriter::bindColumns(SQLite::Statement& query, const QList<CardColumn>& columns,
                                   CardRecord& card) {
    int index = 1;
    for (const CardColumn& column : columns)
        m_binder.bind(query, index++, column, column.field(card));
}

// The editor writes the affiliation of personnel and ship cards (an empty one as an empty
// text) and never writes one for missions and other cards, whose empty one is no value.
void ImportCardWriter::bindAffiliation(SQLite::Statement& query, int index, const QString& text,
                                       CardRecord::Kind kind) {
    if (text.isEmpty() && !CardRecord::derivesAffiliation(kind))
        ImportColumnBinder::bindNull(query, index);
    else
        m_binder.bindText(query, index, text);
}

ImportCardWriter::~ImportCardWriter() = default;

SQLite::Statement& ImportCardWriter::statement(const QString& name,
                                               const std::function<QString()>& sql) {
    // Prepared once per import, by a short name: the same rows need the same statements.
    auto it = m_statements.find(name);
    if (it == m_statements.end())
        it = m_statements.insert(name, std::shared_ptr<SQLite::Statement>(m_db.statement(sql())));
    SQLite::Statement& query = *it.value();
    query.tryReset();
    return query;
}

namespace {
using KeyedColumns = QList<QPair<const CardColumn*, const CardField*>>;

// Each record column with its field key, worked out once: asked for every imported row.
KeyedColumns keyed(const QString& table, const QList<CardColumn>& columns) {
    KeyedColumns list;
    for (const CardColumn& column : columns) {
        const CardField* field = CardFields::byColumn(table, column.name);
        if (field && column.name != QLatin1String("Card_Name"))
            list.append({&column, field});
    }
    return list;
}

const KeyedColumns& generalColumns() {
    static const KeyedColumns columns = keyed(QStringLiteral("Card_Info"), CardColumns::general());
    return columns;
}

const KeyedColumns& detailColumns(CardRecord::Kind kind) {
    static const QHash<int, KeyedColumns> columns = [] {
        QHash<int, KeyedColumns> built;
        for (CardRecord::Kind each : CardColumns::detailKinds())
            built.insert(int(each),
                         keyed(CardColumns::detailTable(each), CardColumns::detail(each)));
        return built;
    }();
    static const KeyedColumns none;
    const auto it = columns.constFind(int(kind));
    return it == columns.cend() ? none : it.value();
}
} // namespace

void ImportCardWriter::apply(const CheckedRow& row, CardRecord& card, CardRecord::Kind kind) {
    const auto assign = [&row, &card](const KeyedColumns& columns) {
        for (const auto& [column, field] : columns) {
            if (const QString* value = row.value(field))
                column->field(card) = *value;
        }
    };
    assign(generalColumns());
    if (const QString* picture = row.value(CardFields::picture()))
        card.picturePath = *picture;
    assign(detailColumns(kind));
}

void ImportCardWriter::zeroEmptyNumbers(CardRecord& card, const QList<CardColumn>& columns) {
    // An empty number is stored as 0, as the editor stores it.
    for (const CardColumn& column : columns) {
        if (column.type != CardColumn::Type::Text && column.field(card).isEmpty())
            column.field(card) = QStringLiteral("0");
    }
}

QString ImportCardWriter::relatedAffiliation(const CheckedRow& row, const CardRecord& card) {
    if (const QString* related = row.value(CardFields::relatedAffiliation()))
        return *related;
    // A new card's, as the editor stores it: the first affiliation, "N/A" or nothing.
    return NewCardDefaults::relatedAffiliation(card).value_or(QString());
}

SQLite::Statement& ImportCardWriter::insertDetail(CardRecord::Kind kind) {
    return statement(QStringLiteral("insert detail %1").arg(int(kind)), [kind] {
        return CardColumns::insertSql(CardColumns::detailTable(kind), CardColumns::detail(kind));
    });
}

// Every detail row of the card goes, that of the kept kind too (it is written afresh); returns
// the kinds of the other rows there were.
QStringList ImportCardWriter::removeDetails(const QString& name, CardRecord::Kind kept) {
    QStringList removed;
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        // Only when a type changes, which is rare: no statement is kept for it.
        const int rows = m_db.exec(QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?")
                                       .arg(CardColumns::detailTable(kind)),
                                   {name});
        if (rows > 0 && kind != kept)
            removed << CardRecord::detailName(kind);
    }
    return removed;
}

void ImportCardWriter::writeDetail(CardRecord& card, CardRecord::Kind kind) {
    const QList<CardColumn>& columns = CardColumns::detail(kind);
    zeroEmptyNumbers(card, columns);
    SQLite::Statement& insert = insertDetail(kind);
    bindColumns(insert, columns, card);
    Database::run(insert);
}

void ImportCardWriter::insert(const CheckedRow& row) {
    if (!m_newCard) // read once per import: the lookup lists do not change during it
        m_newCard = NewCardDefaults::read(m_db);
    CardRecord card = *m_newCard;
    card.name = row.name;
    card.type = row.type;
    const CardRecord::Kind kind = row.kind;
    // Unmapped fields take the editor's defaults (its new card's drop-down entries and the
    // stored defaults); a mapped empty text stays empty.
    card.applyDefaults();
    apply(row, card, kind);
    zeroEmptyNumbers(card, CardColumns::general());
    const QList<CardColumn>& general = CardColumns::general();
    SQLite::Statement& info = statement(QStringLiteral("insert card"), [&general] {
        return withRelatedAffiliation(CardColumns::insertSql(QStringLiteral("Card_Info"), general));
    });
    bindColumns(info, general, card);
    bindAffiliation(info, int(general.size()) + 1, relatedAffiliation(row, card), kind);
    Database::run(info);
    SQLite::Statement& picture = statement(QStringLiteral("insert picture"), [] {
        return QStringLiteral(
            "INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?, ?)");
    });
    m_binder.bindText(picture, 1, card.name);
    m_binder.bindText(picture, 2, card.picturePath);
    Database::run(picture);
    if (kind != CardRecord::Kind::Other)
        writeDetail(card, kind);
}

QString ImportCardWriter::storedRelatedAffiliation(const QString& name) {
    SQLite::Statement& query = statement(QStringLiteral("read affiliation"), [] {
        return QStringLiteral("SELECT Related_Affiliation FROM Card_Info WHERE Card_Name = ?");
    });
    Database::bind(query, 1, name);
    const QString related = Database::step(query) ? Database::text(query.getColumn(0)) : QString();
    query.tryReset(); // no read left open between rows
    return related;
}

ImportCardUpdate ImportCardWriter::plan(const CheckedRow& row) {
    const std::optional<CardLoader::Result> loaded = CardLoader::load(m_db, row.storedName);
    if (!loaded)
        throw AppError::program(AppError::NoCurrentRow, tr("No current record."));
    return ImportCardUpdate(
        row, {loaded->card, loaded->detailMissing, storedRelatedAffiliation(row.storedName)});
}

ImportCardChange ImportCardWriter::update(const CheckedRow& row) {
    ImportCardUpdate update = plan(row);
    ImportCardChange change{row.line,
                            row.storedName,
                            update.changes(),
                            update.typeChanges(),
                            update.typeBefore(),
                            row.type,
                            {}};
    if (update.changesNothing())
        return change;
    CardRecord& card = update.card();
    const QString& name = row.storedName;
    updateColumns(QStringLiteral("Card_Info"), update.generalColumns(), card, name);
    if (update.relatedAffiliation())
        updateRelatedAffiliation(*update.relatedAffiliation(), update.kind(), name);
    if (update.picturePath())
        updatePicture(*update.picturePath(), name);
    if (update.typeChanges())
        change.removedDetails = removeDetails(name, update.kind());
    if (update.writesDetailRow())
        writeDetail(card, update.kind());
    else if (update.kind() != CardRecord::Kind::Other)
        updateColumns(CardColumns::detailTable(update.kind()), update.detailColumns(), card, name);
    return change;
}

void ImportCardWriter::updateColumns(const QString& table, const QList<CardColumn>& columns,
                                     CardRecord& card, const QString& name) {
    if (columns.isEmpty())
        return;
    QStringList names;
    for (const CardColumn& column : columns)
        names << column.name;
    // Rows of one file mostly change the same columns: one statement for each such set.
    SQLite::Statement& query =
        statement(QStringLiteral("update %1 %2").arg(table, names.join(QLatin1Char(','))),
                  [&] { return CardColumns::updateSql(table, columns); });
    bindColumns(query, columns, card);
    Database::bind(query, int(columns.size()) + 1, name);
    Database::run(query);
}

void ImportCardWriter::updateRelatedAffiliation(const QString& text, CardRecord::Kind kind,
                                                const QString& name) {
    SQLite::Statement& query = statement(QStringLiteral("update affiliation"), [] {
        return QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ? WHERE Card_Name = ?");
    });
    bindAffiliation(query, 1, text, kind);
    Database::bind(query, 2, name);
    Database::run(query);
}

void ImportCardWriter::updatePicture(const QString& path, const QString& name) {
    // A card stored elsewhere may lack its picture row: it is added.
    SQLite::Statement& picture = statement(QStringLiteral("upsert picture"), [] {
        return QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?1, "
                              "?2) ON CONFLICT (Card_Name) DO UPDATE SET Picture_Location = ?2");
    });
    Database::bind(picture, 1, name);
    Database::bind(picture, 2, path);
    Database::run(picture);
}
