#pragma once

#include <QCoreApplication>
#include <QImage>

// The card editor's built-in pictures, drawn rather than shipped as files.
class EditorArtwork {
    Q_DECLARE_TR_FUNCTIONS(EditorArtwork)

public:
    // Shown over the card picture when a card has no usable picture (367 by 506).
    static QImage missingCard();
    // Shown over the set picture when the set has none (366 by 50).
    static QImage genericSet();
};
