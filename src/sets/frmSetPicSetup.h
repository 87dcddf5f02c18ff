#pragma once

#include "sets/SetPictureStore.h"

#include <QDialog>

class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Card Set Picture Setup": chooses the picture file of each card set. Only the path is stored;
// a set without a picture, or whose file is gone, shows the generic picture.
class frmSetPicSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmSetPicSetup(Database& db, QWidget* parent = nullptr);

    static void LoadTheForm(QWidget* parent, Database& db);
    static QString caption();
    static QPixmap genericPicture();

    void LoadCardSetCombo();
    // Shows the stored picture of the chooser's set.
    void showSetPicture();
    // True when the generic picture stands in for the set's own.
    bool showsGeneric() const;

private:
    void loadPictureFile(const QString& path);
    void showGeneric();
    void setChanging(bool changing);
    void cmdChange_Click();
    void cmdBrowse_Click();
    void cmdOK_Click();

    SetPictureStore m_store;
    QComboBox* m_chooser = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_generic = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_ok = nullptr;
};
