#include "exchange/ImportCardWriter.h"

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardLoader.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/CardField.h"
#include "exchange/ImportRowChecker.h"

namespace {
const CardField* relatedField() {
    static const CardField* field = CardFields::byKey(QStringLiteral("Related_Affiliation"));
    return field;
}

const CardField* pictureField() {
    static const CardField* field = CardFields::byKey(QStringLiteral("Picture_Location"));
    return field;
}

QString withRelatedAffiliation(const QString& insertSql) {
    // "INSERT INTO Card_Info (a, b) VALUES (?, ?)" -> one more column and mark.
    QString sql = insertSql;
    sql.replace(QStringLiteral(") VALUES ("), QStringLiteral(", Related_Affiliation) VALUES ("));
    sql.chop(1);
    return sql + QStringLiteral(", ?)");
}

bool derivesAffiliation(CardRecord::Kind kind) {
    return kind == CardRecord::Kind::Personnel || kind == CardRecord::Kind::Ship;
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
    if (text.isEmpty() && !derivesAffiliation(kind))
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

// The row's value for a stored column, if the file maps one.
const QString* ImportCardWriter::mapped(const CheckedRow& row, const QString& table,
                                        const QString& column) {
    const CardField* field = CardFields::byColumn(table, column);
    if (!field || column == QLatin1String("Card_Name"))
        return nullptr;
    return row.value(field);
}

QList<CardColumn> ImportCardWriter::mappedColumns(const CheckedRow& row, const QString& table,
                                                  const QList<CardColumn>& columns) {
    QList<CardColumn> list;
    for (const CardColumn& column : columns) {
        if (mapped(row, table, column.name))
            list << column;
    }
    return list;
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
    if (const QString* picture = row.value(pictureField()))
        card.picturePath = *picture;
    assign(detailColumns(kind));
}

void ImportCardWriter::zeroEmptyNumbers(CardRecord& card, CardRecord::Kind kind) {
    // An empty number is stored as 0, as the editor stores it.
    const auto zero = [&card](const QList<CardColumn>& columns) {
        for (const CardColumn& column : columns) {
            if (column.type != CardColumn::Type::Text && column.field(card).isEmpty())
                column.field(card) = QStringLiteral("0");
        }
    };
    zero(CardColumns::general());
    zero(CardColumns::detail(kind));
}

QString ImportCardWriter::relatedAffiliation(const CheckedRow& row, const CardRecord& card,
                                             CardRecord::Kind kind) {
    if (const QString* related = row.value(relatedField()))
        return *related;
    // As the editor stores it: the first affiliation of a personnel or ship card.
    if (kind == CardRecord::Kind::Personnel)
        return card.personnel.affiliations[0];
    if (kind == CardRecord::Kind::Ship)
        return card.ship.affiliations[0];
    return {};
}

SQLite::Statement& ImportCardWriter::insertDetail(CardRecord::Kind kind) {
    return statement(QStringLiteral("insert detail %1").arg(int(kind)), [kind] {
        return CardColumns::insertSql(CardColumns::detailTable(kind), CardColumns::detail(kind));
    });
}

void ImportCardWriter::writeDetail(CardRecord& card, CardRecord::Kind kind) {
    for (CardRecord::Kind each : CardColumns::detailKinds()) {
        SQLite::Statement& remove =
            statement(QStringLiteral("delete detail %1").arg(int(each)), [each] {
                return QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?")
                    .arg(CardColumns::detailTable(each));
            });
        m_binder.bindText(remove, 1, card.name);
        Database::run(remove);
    }
    if (kind == CardRecord::Kind::Other)
        return;
    const QList<CardColumn>& columns = CardColumns::detail(kind);
    SQLite::Statement& insert = insertDetail(kind);
    bindColumns(insert, columns, card);
    Database::run(insert);
}

void ImportCardWriter::insert(const CheckedRow& row) {
    CardRecord card;
    card.name = row.name;
    card.type = row.type;
    const CardRecord::Kind kind = row.kind;
    // Unmapped fields take the editor's defaults; a mapped empty text stays empty.
    card.applyDefaults();
    apply(row, card, kind);
    zeroEmptyNumbers(card, kind);
    const QList<CardColumn>& general = CardColumns::general();
    SQLite::Statement& info = statement(QStringLiteral("insert card"), [&general] {
        return withRelatedAffiliation(CardColumns::insertSql(QStringLiteral("Card_Info"), general));
    });
    bindColumns(info, general, card);
    bindAffiliation(info, int(general.size()) + 1, relatedAffiliation(row, card, kind), kind);
    Database::run(info);
    SQLite::Statement& picture = statement(QStringLiteral("insert picture"), [] {
        return QStringLiteral(
            "INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?, ?)");
    });
    m_binder.bindText(picture, 1, card.name);
    m_binder.bindText(picture, 2, card.picturePath);
    Database::run(picture);
    if (kind == CardRecord::Kind::Other)
        return;
    SQLite::Statement& detail = insertDetail(kind);
    bindColumns(detail, CardColumns::detail(kind), card);
    Database::run(detail);
}

void ImportCardWriter::update(const CheckedRow& row) {
    std::optional<CardLoader::Result> loaded = CardLoader::load(m_db, row.storedName);
    if (!loaded)
        throw AppError::program(AppError::NoCurrentRow, QStringLiteral("No current record."));
    CardRecord card = loaded->card;
    const CardRecord::Kind before = card.kind();
    card.type = row.type;
    const CardRecord::Kind kind = row.kind;
    apply(row, card, kind);
    zeroEmptyNumbers(card, kind);
    const QString info = QStringLiteral("Card_Info");
    const QList<CardColumn> general = mappedColumns(row, info, CardColumns::general());
    if (!general.isEmpty()) {
        // The mapped columns are those of every row: one statement for the import.
        SQLite::Statement& query = statement(QStringLiteral("update card"),
                                             [&] { return CardColumns::updateSql(info, general); });
        bindColumns(query, general, card);
        Database::bind(query, int(general.size()) + 1, row.storedName);
        Database::run(query);
    }
    updateRelatedAffiliation(row, card, kind, before);
    if (row.value(pictureField())) {
        SQLite::Statement& picture = statement(QStringLiteral("upsert picture"), [] {
            return QStringLiteral(
                "INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?1, ?2) "
                "ON CONFLICT (Card_Name) DO UPDATE SET Picture_Location = ?2");
        });
        Database::bind(picture, 1, row.storedName);
        Database::bind(picture, 2, card.picturePath);
        Database::run(picture);
    }
    card.name = row.storedName;
    updateDetail(row, card, kind, before, loaded->detailMissing);
}

void ImportCardWriter::updateRelatedAffiliation(const CheckedRow& row, const CardRecord& card,
                                                CardRecord::Kind kind, CardRecord::Kind before) {
    const bool derived = derivesAffiliation(kind);
    const bool firstAffiliationMapped =
        derived && mapped(row, CardColumns::detailTable(kind), QStringLiteral("Affiliation1"));
    if (!row.value(relatedField()) && !firstAffiliationMapped && kind == before)
        return;
    if (!row.value(relatedField()) && !derived)
        return; // missions and other cards keep theirs, as in the editor
    SQLite::Statement& query = statement(QStringLiteral("update affiliation"), [] {
        return QStringLiteral("UPDATE Card_Info SET Related_Affiliation = ? WHERE Card_Name = ?");
    });
    bindAffiliation(query, 1, relatedAffiliation(row, card, kind), kind);
    Database::bind(query, 2, row.storedName);
    Database::run(query);
}

void ImportCardWriter::updateDetail(const CheckedRow& row, CardRecord& card, CardRecord::Kind kind,
                                    CardRecord::Kind before, bool detailMissing) {
    if (kind != before || (detailMissing && kind != CardRecord::Kind::Other)) {
        writeDetail(card, kind); // the row of the new type, the rows of any other type gone
        return;
    }
    if (kind == CardRecord::Kind::Other)
        return;
    const QString table = CardColumns::detailTable(kind);
    const QList<CardColumn> columns = mappedColumns(row, table, CardColumns::detail(kind));
    if (columns.isEmpty())
        return;
    SQLite::Statement& query = statement(QStringLiteral("update detail %1").arg(int(kind)),
                                         [&] { return CardColumns::updateSql(table, columns); });
    bindColumns(query, columns, card);
    Database::bind(query, int(columns.size()) + 1, row.storedName);
    Database::run(query);
}
