#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class Database;

// Invented pictures for the sample collection and for measuring the card list's thumbnails:
// a gradient sky, a planet and a few shapes, different for every number, with a title when one
// is given (and fonts can be drawn: under a GUI application only).
class SamplePictures {
public:
    // Distinct pictures of a sample collection; larger samples use them again.
    static constexpr int defaultCount = 72;
    // Every ninth card of a sample has no picture, so the list shows that case too.
    static constexpr int withoutPictureEvery = 9;
    static QSize size() { return {180, 252}; }

    static QImage draw(int number, const QString& title = {},
                       const QSize& size = SamplePictures::size());
    // "sample-007.jpg"
    static QString fileName(int number);
    // Writes pictures 0 .. count - 1 into folder (made when missing) as JPEG files, picture i
    // titled titles[i] when given. Throws AppError when one cannot be written.
    static void write(const QString& folder, int count, const QStringList& titles = {});
    // The names of the first `count` cards in the order they were added: the titles of their
    // pictures.
    static QStringList firstCardNames(Database& db, int count);
    // Gives every card but each ninth a picture: the k-th card added gets picture k % count,
    // stored by its path relative to the collection ("pictures/sample-007.jpg"). One
    // transaction.
    static void assign(Database& db, int count);
};
