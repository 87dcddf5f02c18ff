/*
 * Lets the user pick a card set and see or change the picture file stored for it. LoadTheForm
 * builds the window, fills the chooser from SetPictureStore, shows the first set's picture and
 * runs the window modally. Choosing a set in the drop-down reads its stored path into the path box
 * and loads that file, or shows the painted generic picture when there is no path or no readable
 * file. Change unlocks the path box, Browse and OK and locks the chooser; OK writes the path and
 * locks them again. The two picture labels share one grid cell, and each method that switches them
 * leaves exactly one visible.
 */
#include "sets/frmSetPicSetup.h"

#include "data/AppError.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/ModalDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
// Both picture labels are fixed to this size, and the generic picture is painted at it. A loaded
// file is scaled to fit inside it with its aspect ratio kept: 800x600 becomes 240x180, and 600x800
// becomes 135x180.
const QSize pictureSize(240, 180);
// This sets the width of the open list only. The closed box is sized by setMinimumContentsLength
// to 24 characters.
constexpr int dropDownWidth = 200;
} // namespace

frmSetPicSetup::frmSetPicSetup(Database& db, QWidget* parent) : QDialog(parent), m_store(db) {
    setObjectName(QStringLiteral("frmSetPicSetup"));
    setWindowTitle(caption());

    auto* chooserLabel = new QLabel(tr("Card Set"), this);
    chooserLabel->setObjectName(QStringLiteral("lblCardSet"));
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("cmbCardSet"));
    m_chooser->view()->setMinimumWidth(dropDownWidth);
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_chooser->setMinimumContentsLength(24);
    chooserLabel->setBuddy(m_chooser);
    // activated fires only on a user's choice, not on setCurrentIndex, so LoadTheForm calls
    // showSetPicture itself after filling the list.
    connect(m_chooser, &QComboBox::activated, this, &frmSetPicSetup::showSetPicture);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgSetPic"));
    m_generic = new QLabel(this);
    m_generic->setObjectName(QStringLiteral("imgCardSetGen"));
    m_generic->setPixmap(genericPicture());
    m_generic->setAccessibleName(tr("No set picture"));
    for (QLabel* image : {m_picture, m_generic}) {
        image->setFixedSize(pictureSize);
        image->setAlignment(Qt::AlignCenter);
    }

    auto* pathLabel = new QLabel(tr("Picture"), this);
    pathLabel->setObjectName(QStringLiteral("lblCardPic"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("txtCardPic"));
    // Any double quote typed into the path is refused.
    m_path->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), m_path));
    pathLabel->setBuddy(m_path);
    // The tooltip mirrors the whole path, so a path cut off by the box's width can still be read.
    connect(m_path, &QLineEdit::textChanged, m_path, &QLineEdit::setToolTip);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("cmdBrowse"));
    m_browse->setAccessibleName(tr("Browse for the picture file"));
    m_browse->setToolTip(m_browse->accessibleName());
    m_change = new QPushButton(tr("Change"), this);
    m_change->setObjectName(QStringLiteral("cmdChange"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    for (QPushButton* button : {m_browse, m_change, m_ok})
        button->setAutoDefault(false);
    connect(m_change, &QPushButton::clicked, this, &frmSetPicSetup::cmdChange_Click);
    connect(m_browse, &QPushButton::clicked, this, &frmSetPicSetup::cmdBrowse_Click);
    connect(m_ok, &QPushButton::clicked, this, &frmSetPicSetup::cmdOK_Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(chooserLabel, 0, 0);
    grid->addWidget(m_chooser, 0, 1, 1, 2);
    // The set's picture and the generic one share their place; one of them shows.
    grid->addWidget(m_picture, 1, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(m_generic, 1, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(pathLabel, 2, 0);
    grid->addWidget(m_path, 2, 1);
    grid->addWidget(m_browse, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_change);
    buttons->addWidget(m_ok);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // The window starts in viewing mode. The chooser is still empty here, so Change stays disabled
    // until LoadCardSetCombo fills it.
    setChanging(false);
    // Only the generic picture shows at first, which keeps one of the two visible.
    m_picture->hide();
}

// The card is 100 wide starting at x 70, so it sits centred in the 240 width (70 + 100 + 70). The
// transparent fill lets the dialog background show around the card.
QPixmap frmSetPicSetup::genericPicture() {
    // A neutral stand-in: a blank card with a framed landscape.
    QPixmap pixmap(pictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(70, 10, 100, 160);
    painter.setPen(QPen(QColor(90, 90, 110), 2));
    painter.setBrush(QColor(225, 228, 236));
    painter.drawRoundedRect(card, 8, 8);
    // The frame runs from (82, 26) to (158, 100), which is the upper part of the card.
    const QRectF frame = card.adjusted(12, 16, -12, -70);
    painter.setBrush(QColor(190, 200, 220));
    painter.drawRect(frame);
    painter.setBrush(QColor(120, 140, 120));
    // A triangle from the frame's bottom-left, through a point 6 left of its centre, to 20 left of
    // its bottom-right.
    painter.drawPolygon(QPolygonF{frame.bottomLeft(), frame.center() + QPointF(-6, 0),
                                  frame.bottomRight() + QPointF(-20, 0)});
    painter.setBrush(QColor(240, 200, 90));
    painter.drawEllipse(QPointF(frame.right() - 14, frame.top() + 12), 6, 6);
    // Three lines are drawn at y 122, 136 and 150 below the frame, using the grey pen set earlier.
    for (int line = 0; line < 3; ++line)
        painter.drawLine(QPointF(card.left() + 14, card.bottom() - 48 + line * 14),
                         QPointF(card.right() - 14, card.bottom() - 48 + line * 14));
    return pixmap;
}

void frmSetPicSetup::LoadTheForm(QWidget* parent, Database& db) {
    // The window lives on the stack only for the modal run.
    frmSetPicSetup window(db, parent);
    window.LoadCardSetCombo();
    window.showSetPicture();
    ModalDialog::exec(window);
}

void frmSetPicSetup::LoadCardSetCombo() {
    m_chooser->clear();
    try {
        // If names() throws, the error is shown and the chooser stays empty.
        m_chooser->addItems(m_store.names());
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmSetPicSetup.LoadCardSetCombo"));
    }
    // The first set is selected, or -1 when there is none; showSetPicture then shows the generic
    // picture.
    m_chooser->setCurrentIndex(m_chooser->count() > 0 ? 0 : -1);
    m_change->setEnabled(m_chooser->count() > 0);
}

void frmSetPicSetup::showSetPicture() {
    QVariant picture;
    if (m_chooser->currentIndex() >= 0) {
        try {
            // A null QVariant means the set has no stored picture. If this throws, picture stays
            // null and the generic picture shows.
            picture = m_store.picture(m_chooser->currentText());
        } catch (const AppError& error) {
            ErrorBox::show(this, error, QStringLiteral(" frmSetPicSetup.cmbCardSet_Click"));
        }
    }
    // A null picture leaves the path box empty.
    m_path->setText(picture.toString());
    if (picture.isNull())
        showGeneric();
    else
        loadPictureFile(picture.toString());
}

void frmSetPicSetup::loadPictureFile(const QString& path) {
    // A file that is gone (or "N/A") is no error: the generic picture stands in. A file that
    // cannot be read as a picture does the same, rather than leaving the last set's picture.
    QImage image;
    // isFile is false for a missing path, a folder or text such as "N/A", so the reader never runs
    // for those.
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        // This applies the file's orientation metadata, so photos taken upright show upright.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    if (image.isNull())
        return showGeneric();
    m_picture->setPixmap(QPixmap::fromImage(
        image.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_generic->hide();
    m_picture->show();
}

void frmSetPicSetup::showGeneric() {
    m_picture->clear();
    m_picture->hide();
    m_generic->show();
}

bool frmSetPicSetup::showsGeneric() const {
    // isHidden is used rather than isVisible, so the answer holds before the window is first
    // shown.
    return !m_generic->isHidden();
}

// Viewing and changing exclude each other: the chooser and Change work only while viewing, and the
// path box, Browse and OK only while changing. This keeps the set from switching in the middle of
// an edit.
void frmSetPicSetup::setChanging(bool changing) {
    m_chooser->setEnabled(!changing);
    m_change->setEnabled(!changing && m_chooser->count() > 0);
    m_path->setEnabled(changing);
    m_browse->setEnabled(changing);
    m_ok->setEnabled(changing);
}

void frmSetPicSetup::cmdChange_Click() {
    if (m_chooser->currentIndex() < 0)
        return;
    setChanging(true);
    m_path->setFocus();
}

void frmSetPicSetup::cmdBrowse_Click() {
    const QFileInfo current(m_path->text());
    // The file dialog opens in the current file's folder only when the path is absolute. A
    // relative or empty path leaves the dialog's own starting folder.
    const QString folder = current.isAbsolute() ? current.absolutePath() : QString();
    const QString chosen = FileDialog::getOpenFileName(this, tr("Get VELOR Set Picture"), folder,
                                                       tr("Card Set Pictures (*.jpg)"));
    // Cancelling returns an empty name and leaves both the path and the picture as they were.
    if (chosen.isEmpty())
        return;
    m_path->setText(chosen);
    // The new file is previewed at once, but it is written only on OK.
    loadPictureFile(chosen);
}

void frmSetPicSetup::cmdOK_Click() {
    try {
        // Whatever text is in the box is stored, even empty or a missing file; showSetPicture
        // later shows the generic picture for those.
        m_store.store(m_chooser->currentText(), m_path->text());
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmSetPicSetup.cmdOK_Click"));
        // On failure the window stays in changing mode, so the user can correct the path and try
        // OK again.
        return;
    }
    setChanging(false);
}

QString frmSetPicSetup::caption() {
    return tr("Card Set Picture Setup");
}
