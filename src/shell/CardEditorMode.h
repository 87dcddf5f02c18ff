#pragma once

#include <QMetaType>
#include <QString>

// How the card editor opens a card: to enter a new one, to change one, or only to show it
// (stepping through the card list's rows).
enum class CardEditorMode { New, Edit, View };
Q_DECLARE_METATYPE(CardEditorMode)

// The mode as the editor's caption and label spell it: "NEW", "EDIT", "VIEW".
inline QString modeText(CardEditorMode mode) {
    switch (mode) {
    case CardEditorMode::New:
        return QStringLiteral("NEW");
    case CardEditorMode::Edit:
        return QStringLiteral("EDIT");
    case CardEditorMode::View:
        break;
    }
    return QStringLiteral("VIEW");
}
