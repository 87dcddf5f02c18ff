#pragma once

#include <QImage>
#include <QKeySequence>
#include <QWidget>
#include <utility>

class QMimeData;

// A picture area of the card editor: the picture scaled to fit, keeping its aspect ratio, and
// drawn at the screen's own density so that it stays sharp on a high-density screen. While it
// takes pictures, a picture file dropped on it or an image pasted into it (click, then Ctrl+V)
// is handed on; the window decides what becomes of it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, QImage image = {});
    // The keys keyPressEvent handles: what each does, for the manual's table of keys.
    static QList<std::pair<QString, QKeySequence>> handledKeys();

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // The size in device pixels a picture should be decoded at.
    QSize decodeSize() const;
    void setTakesPictures(bool takes);

Q_SIGNALS:
    void fileGiven(const QString& path);
    void imageGiven(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when `data` holds a local file or an image, which it then hands on when `give`.
    bool take(const QMimeData* data, bool give);

    QImage m_image;
};
