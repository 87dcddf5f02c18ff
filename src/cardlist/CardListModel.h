#pragma once

#include "cardlist/CardFinder.h"
#include "cardlist/CardListData.h"
#include "cardlist/CardListSetRows.h"
#include "cardlist/CardSearchText.h"
#include "cardlist/GridColumn.h"
#include "cardlist/TextWrapper.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

class Database;

// The rows of the card list's last query, only the columns the layout shows (column 0 the hidden
// card name), with every row's height worked out from its wrapped name and notes. A find text
// narrows the rows shown to the cards holding every word of it (in the folded search text the
// loader reads after the shown columns); row numbers are always those of the rows shown,
// filtered or not.
class CardListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Pixels around a cell's text; a row is never lower than minimumRowHeight.
    static constexpr int horizontalMargin = 3;
    static constexpr int verticalMargin = 2;
    static constexpr int minimumRowHeight = 24;
    // True for a row whose card was deleted while the list was not reloaded.
    static constexpr int DeletedRole = Qt::UserRole + 1;
    // The picture column's stored location (its cells show no text).
    static constexpr int PictureRole = Qt::UserRole + 2;
    // With the picture column shown every row is this high, so that a thumbnail can be made
    // out; without it the rows keep their text's height.
    static constexpr int pictureRowHeight = 52;
    // The largest thumbnail in a picture cell, in pixels (a card's proportions).
    static QSize thumbnailSize();

    explicit CardListModel(QObject* parent = nullptr);
    ~CardListModel() override;

    static QFont gridFont();
    static QFont nameFont();

    // Replaces columns and rows in one reset; the find text stays and applies to the new rows.
    void setContent(const QList<GridColumn>& columns, CardListData data);
    // Drops the rows but keeps the columns, so a reload never holds two lists at once.
    void clearRows();
    const QList<GridColumn>& columns() const { return m_columns; }
    const CardListData& content() const { return m_data; }
    QString cardName(int row) const { return m_data.cardName(sourceRow(row)); }
    // The text of a shown row's cell, as stored.
    QString cellText(int row, int column) const { return m_data.text(sourceRow(row), column); }

    // Shows only the cards whose name, type, rarity, affiliation, sets or notes hold every word
    // (case and accents ignored); an empty text shows every row. True when the rows changed.
    bool setFilter(const QString& findText);
    // Shows only the cards with a slot in the set (with the find text, if any); an empty name
    // shows every set again. The set is compared folded, as the find box compares. While a set
    // is chosen the totals count each card's copies and worth in that set's slots, given by
    // card (CardListFigures::ofSet): read once, not again for each find text.
    void setSetFilter(const QString& setName,
                      QHash<QByteArray, CardListData::Amounts> setFigures = {});
    // The chosen set's figures read again, for the rows of the next setContent.
    void setSetFigures(QHash<QByteArray, CardListData::Amounts> setFigures);
    const QString& setFilterName() const { return m_setName; }
    const QString& filterText() const { return m_filter; }
    bool isFiltered() const { return !m_words.empty() || !m_set.empty(); }
    // The shown row of a card (name compared as the database does), or -1.
    int rowOf(const QString& cardName) const;
    // A shown row's place among the rows read, which a change of find text or set keeps: the
    // card selected is found again by it without a look at every row shown (-1 for none).
    int loadedRow(int row) const { return row >= 0 && row < rowCount() ? sourceRow(row) : -1; }
    int rowOfLoaded(int loaded) const { return shownRow(loaded); }
    // Every row loaded, shown or not.
    int loadedRowCount() const { return m_data.rowCount(); }
    // Bytes held for the rows: their cells, totals and order keys, the search text, the rows
    // shown, the chosen set's rows and their wrapped line counts.
    qsizetype memoryBytes() const;
    // "n cards · copies · value", or "n of N cards · ..." while filtered; "Set 'S': n cards ·
    // copies of this set · value" while narrowed to a set. Cards deleted are not counted.
    QString summary(const QString& selectedCard = {}, const Currency& currency = {}) const;
    // Adds the copies and value of the shown rows first..last (0-based) to totals, leaving out
    // rows whose cards were deleted; of the chosen set's slots while there is one.
    void addTotals(int first, int last, CardListTotals& totals) const;

    // The picture column when it is shown, or -1.
    int pictureColumn() const { return m_pictureColumn; }

    // Height of a row in pixels, without the grid line.
    int rowHeight(int row) const { return heightOf(sourceRow(row)); }
    // Height of a row whose cells all fit on one line, the most common height.
    int singleLineHeight() const;
    // A column was resized: its wrapped text is measured again. True when any height changed.
    bool setColumnWidth(int column, int width);
    // Reads one card again and shows it in its row, its copies and value counted anew in the
    // totals; false (nothing changed) when the card is not listed or a column of the sort order
    // changed, so that its row may be in the wrong place.
    bool refreshCard(Database& db, const QString& cardName);
    // Reads the copies and value of these cards again (as stored now, under the names the list
    // shows them by: listedNames, or the same names) and counts them in the totals, leaving the
    // rows' cells as they are; a card no longer stored counts as deleted. False when the totals
    // lack a stored card's figures: a card not among the rows (a new card), or one that came to
    // name the chosen set while the rows shown leave it out.
    bool refreshFigures(Database& db, const QStringList& storedNames,
                        const QStringList& listedNames = {});
    // Shows a row as deleted (greyed, struck through) until the list is next loaded; the totals
    // no longer count it.
    void markDeleted(int row);
    bool isDeleted(int row) const;

    // The wrapper of a name or notes column, or nullptr for a one-line column.
    const TextWrapper* wrapperFor(int column) const;
    // Width the text of a cell of this column may take.
    static qreal textWidth(int columnWidth);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct WrappedColumn {
        int column;
        // Taken once from the wrapper: asking its font for it is slow for a million rows.
        qreal lineSpacing;
        std::vector<quint16> lines;
    };
    enum class Number : quint8 { None, Count, Money };
    static Number numberKind(const GridColumn& column);
    QVariant pictureData(const QModelIndex& index, int role) const;
    int findPictureColumn() const;
    int sourceRow(int row) const { return m_showsAll ? row : m_rows[size_t(row)]; }
    // The shown row of a loaded row, or -1.
    int shownRow(int loaded) const;
    // Filters every loaded row, or only the rows shown when narrow is true.
    void applyFilter(bool narrow = false);
    // True when every row holding the new words is among the rows shown now: each word shown
    // now is part of a new word (the text only grew) and no row changed since it was filtered.
    bool narrows(const std::vector<std::string>& words) const;
    // Measures every row of the column; true when any row's height changed.
    bool measureColumn(WrappedColumn& wrapped);
    void measureRow(int row);
    // Height of a loaded row, from its cells' wrapped line counts.
    int heightOf(int row) const;
    // A loaded row's copies and worth as the totals count them: of the chosen set's slots while
    // there is one.
    CardListData::Amounts countedAmounts(int loaded) const;
    // Whether a loaded row is in the totals of the rows shown.
    bool isCounted(int loaded) const;
    // The loaded rows of the chosen set with their figures, found once per set and load.
    void findSetRows();
    void markLoadedDeleted(int loaded);
    // A row's new figures replace its old ones in every total.
    void replaceAmounts(int loaded, const CardListData::Amounts& all,
                        const CardListData::Amounts* inSet, bool namesSet);
    // The loaded rows of cards, by name, -1 for a card not listed.
    std::vector<int> loadedRowsOf(const QStringList& names) const;

    QList<GridColumn> m_columns;
    CardListData m_data;
    QFont m_gridFont;
    QFont m_nameFont;
    std::unique_ptr<TextWrapper> m_nameWrapper;
    std::unique_ptr<TextWrapper> m_notesWrapper;
    std::vector<WrappedColumn> m_wrapped;
    std::vector<Number> m_numbers;
    std::vector<bool> m_deleted;
    // The loaded rows shown, in order, while a filter applies; without one every row is shown
    // and the list is left empty.
    std::vector<int> m_rows;
    bool m_showsAll = true;
    // The copies and value of the rows shown (deleted cards left out), counted as they are
    // found and kept up as rows are refreshed or deleted.
    CardListTotals m_shownTotals;
    qint64 m_deletedRows = 0;
    // The chosen set's loaded rows with their figures (found once the rows are first filtered
    // for the set).
    CardListSetRows m_setRows;
    QString m_filter;
    QString m_setName;
    std::string m_set; // folded
    std::vector<std::string> m_words;
    CardFinder m_finder;
    // False after a row's text changed while filtered: the next find text scans every row.
    bool m_rowsFiltered = false;
    int m_plainHeight = 0;
    int m_minimumHeight = minimumRowHeight;
    int m_pictureColumn = -1;
};
