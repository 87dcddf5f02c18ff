#pragma once

#include <QImage>
#include <QWidget>

// A picture area of the card editor: the picture scaled to fit, keeping its aspect ratio, and
// drawn at the screen's own density so that it stays sharp on a high-density screen.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, QImage image = {});

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // The size in device pixels a picture should be decoded at.
    QSize decodeSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
