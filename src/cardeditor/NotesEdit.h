#pragma once

#include <QKeySequence>
#include <QPlainTextEdit>
#include <utility>

// The notes box: several lines, refusing the double quote whether typed or pasted. A stored
// text too long to lay out quickly is shown in part, read-only, and given back whole. Tab moves
// on to the next field, as in every other field; Ctrl+Tab types a tab.
class NotesEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesEdit(QWidget* parent = nullptr);
    // The keys keyPressEvent handles: what each does, for the manual's table of keys.
    static QList<std::pair<QString, QKeySequence>> handledKeys();

    void setValue(const QString& text);
    QString value() const;
    bool showsPart() const { return m_partial; }
    // Read-only while a card is only viewed; the text can still be scrolled and selected.
    void setViewOnly(bool viewOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString m_full;
    bool m_partial = false;
    bool m_viewOnly = false;
};
