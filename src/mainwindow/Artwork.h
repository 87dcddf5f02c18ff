#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn rather than shipped as files: the button bar's tile and
// buttons, the program icon and the splash picture.
class Artwork {
    Q_DECLARE_TR_FUNCTIONS(Artwork)

public:
    static QPixmap barTile();
    static QPixmap cardListButton();
    static QPixmap reportButton();
    static QIcon programIcon();
    static QPixmap splash(const QSize& size);
};
