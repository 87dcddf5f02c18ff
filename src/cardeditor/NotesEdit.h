#pragma once

#include <QPlainTextEdit>

// The notes box: several lines, refusing the double quote whether typed or pasted. A stored
// text too long to lay out quickly is shown in part, read-only, and given back whole.
class NotesEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    void setValue(const QString& text);
    QString value() const;
    bool showsPart() const { return m_partial; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString m_full;
    bool m_partial = false;
};
