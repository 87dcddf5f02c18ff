#pragma once

#include <QStyledItemDelegate>

// Draws a completion as a progress bar with its text; a cell without a completion (a set of
// unknown size) shows its text only.
class CompletionBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CompletionBarDelegate(int role, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_role;
};
