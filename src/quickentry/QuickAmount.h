#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <optional>

struct QuickEntryMode;

// The text of an amount box and the number stored for it. Counts are whole numbers, values are
// decimal numbers; an empty box stands for 0, so a number column never receives text.
class QuickAmount {
    Q_DECLARE_TR_FUNCTIONS(QuickAmount)
public:
    // The stored value as the box shows it: empty for no value; a value of one copy with its
    // two decimals when that is exact, so that showing and storing again never changes it.
    static QString display(const QuickEntryMode& mode, const QVariant& stored);
    // The number to store for a box's text, or nothing when the text is not a number or lies
    // outside AmountBounds.
    static std::optional<QVariant> parse(const QuickEntryMode& mode, const QString& text);
    // The message that refuses a text parse() does not accept.
    static QString refusal(const QuickEntryMode& mode, const QString& text);

private:
    // Digits (and for a value one decimal point), whatever their size.
    static bool looksLikeAmount(const QuickEntryMode& mode, const QString& trimmed);
};
