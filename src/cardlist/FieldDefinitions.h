#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <optional>

class Database;

// The eleven initial column widths of the card list: the first row of Field_Definitions whose
// Field_1 is not 88888 (a row with 88888 is never shown or changed).
class FieldDefinitions {
    Q_DECLARE_TR_FUNCTIONS(FieldDefinitions)
public:
    static constexpr int count = 11;
    static constexpr int maximumDigits = 3;
    // Enough to show any stored 32-bit width, sign included.
    static constexpr int maximumStoredDigits = 11;
    using Widths = std::array<qint32, count>;

    // The labels beside the eleven boxes, in order.
    static QStringList labels();
    static QString helpText();
    // Throws AppError (NoCurrentRow) when there is no width row.
    static Widths load(Database& db);
    static void save(Database& db, const Widths& widths);
    // The widths typed into the boxes; nullopt when a box is empty or not a number of up to
    // three digits.
    static std::optional<Widths> parse(const QStringList& texts);
    // The first box whose text is not a width from 0 to 999; -1 when all are.
    static int firstInvalid(const QStringList& texts);
    static bool acceptsKey(QChar c) { return c >= u'0' && c <= u'9'; }
};
