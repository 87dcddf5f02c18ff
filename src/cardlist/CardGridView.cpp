#include "cardlist/CardGridView.h"

#include "cardlist/CardCellDelegate.h"
#include "cardlist/CardListModel.h"
#include "cardlist/CardRowHeader.h"
#include "cardlist/ThumbnailCache.h"

#include <QKeyEvent>

CardGridView::CardGridView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("grdCardList"));
    setFont(CardListModel::gridFont());
    auto* rows = new CardRowHeader(this);
    setVerticalHeader(rows);
    rows->hide();
    // The grid sets every row's height itself (refitRows): the header's own sizing asks each
    // row again after every change of rows, which takes most of a key typed in the find box
    // when a million rows are shown.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl select many cards (for the commands on a selection); the commands on one
    // card take the current row.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrow keys move between cells; Tab leaves the grid for the next control.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(true);
    setWordWrap(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_thumbnails = new ThumbnailCache(this);
    auto* delegate = new CardCellDelegate(this);
    delegate->setThumbnails(m_thumbnails);
    setItemDelegate(delegate);
    connect(m_thumbnails, &ThumbnailCache::ready, this, &CardGridView::thumbnailReady);
}

void CardGridView::setCardModel(CardListModel* model) {
    m_model = model;
    setModel(model);
    // A row added to the header starts at the height of a row of one line, the most common.
    verticalHeader()->setDefaultSectionSize(model->singleLineHeight() + gridLine());
    // The header keeps its sections' sizes across a reset: each row gets its own height anew.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        // The picture column makes every row taller: rows added later start at that height.
        // (A new default resizes every row at once, so only when the picture column came or
        // went.)
        const int rowHeight = m_model->singleLineHeight() + gridLine();
        if (verticalHeader()->defaultSectionSize() != rowHeight)
            verticalHeader()->setDefaultSectionSize(rowHeight);
        refitRows();
    });
    // A card's picture may have been replaced on disk under the same name: the files shown are
    // looked at again once the list was read again.
    connect(model, &QAbstractItemModel::modelReset, m_thumbnails, &ThumbnailCache::recheck);
    connect(model, &QAbstractItemModel::dataChanged, m_thumbnails, &ThumbnailCache::recheck);
}

void CardGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // After each frame the thumbnails still missing are asked for, rows on screen first; what
    // was queued for rows scrolled away is dropped.
    if (!m_model || m_model->pictureColumn() < 0)
        return;
    const qreal ratio = viewport()->devicePixelRatioF();
    m_thumbnails->setBox(CardListModel::thumbnailSize() * ratio);
    m_thumbnails->want(wantedPictures());
}

QStringList CardGridView::wantedPictures() const {
    QStringList wanted;
    const int column = m_model ? m_model->pictureColumn() : -1;
    const int rows = m_model ? m_model->rowCount() : 0;
    const int first = rowAt(0);
    if (column < 0 || first < 0)
        return wanted;
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = rows - 1;
    const int page = last - first + 1;
    const auto add = [&](int row) {
        wanted << m_model->data(m_model->index(row, column), CardListModel::PictureRole).toString();
    };
    for (int row = first; row <= std::min(rows - 1, last + page); ++row)
        add(row);
    for (int row = first - 1; row >= std::max(0, first - page / 2); --row)
        add(row);
    return wanted;
}

void CardGridView::thumbnailReady(const QString& path) {
    const int column = m_model ? m_model->pictureColumn() : -1;
    const int first = rowAt(0);
    if (column < 0 || first < 0)
        return;
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = m_model->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        const QModelIndex cell = m_model->index(row, column);
        if (m_thumbnails->pathOf(cell.data(CardListModel::PictureRole).toString()) == path)
            viewport()->update(visualRect(cell));
    }
}

int CardGridView::gridLine() const {
    // The grid line is drawn inside the row's section; without it two-line names lose a line.
    return showGrid() ? 1 : 0;
}

int CardGridView::sizeHintForRow(int row) const {
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return QTableView::sizeHintForRow(row);
    return measuredRowHeight(row);
}

int CardGridView::measuredRowHeight(int row) const {
    return m_model->rowHeight(row) + gridLine();
}

void CardGridView::refitRows() {
    if (!m_model)
        return;
    QHeaderView* header = verticalHeader();
    // Without updates each resize only records the new size; only rows whose height differs
    // from what their section holds are touched.
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    const int rows = std::min(m_model->rowCount(), header->count());
    for (int row = 0; row < rows; ++row) {
        const int height = measuredRowHeight(row);
        if (header->sectionSize(row) != height)
            header->resizeSection(row, height);
    }
    header->setUpdatesEnabled(updates);
}

void CardGridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // Enter does nothing in the list
        return;
    }
    QTableView::keyPressEvent(event);
}

void CardGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT requestEdit(index.row(), index.column());
}
