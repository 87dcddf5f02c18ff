#pragma once

#include <QHeaderView>
#include <QTableView>

class CardListModel;
class ThumbnailCache;

// The card list's grid. Row heights come from the model's measured heights rather than from
// measuring every cell, and are set by the grid after every change of rows, which keeps a reload
// of a large collection and a key typed in the find box fast; Enter is ignored and a
// double-click asks to edit the row.
class CardGridView : public QTableView {
    Q_OBJECT
public:
    explicit CardGridView(QWidget* parent = nullptr);

    void setCardModel(CardListModel* model);
    CardListModel* cardModel() const { return m_model; }
    // Fits every row to its measured height again (after a name or notes column was resized).
    void refitRows();
    // A row's height with its grid line.
    int measuredRowHeight(int row) const;
    // The thumbnails of the picture column, decoded for the rows on screen.
    ThumbnailCache& thumbnails() const { return *m_thumbnails; }
    // The picture locations of the rows on screen, then of a screenful below and half of one
    // above: what the thumbnails are decoded for, in that order.
    QStringList wantedPictures() const;

Q_SIGNALS:
    void requestEdit(int row, int column);

protected:
    int sizeHintForRow(int row) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int gridLine() const;
    // Repaints the picture cells on screen that show this file.
    void thumbnailReady(const QString& path);

    CardListModel* m_model = nullptr;
    ThumbnailCache* m_thumbnails = nullptr;
};
