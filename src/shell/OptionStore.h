#pragma once

#include <QCoreApplication>
#include <QString>

class Database;
class ProgramState;

// The rows of Prog_Options and the flags that mirror them.
class OptionStore {
    Q_DECLARE_TR_FUNCTIONS(OptionStore)
public:
    enum class Flag { CardEntryView, ManualRefresh };

    static QString optionName(Flag flag);
    // Setting of the option's row; throws AppError (NoCurrentRow) when the row is missing.
    static QString setting(Database& db, const QString& option);
    static void store(Database& db, const QString& option, const QString& value);

    // Flips the flag and its row together: "1" becomes "0" and back. When storing fails the
    // flag and the row keep their old values and the error is thrown.
    static bool toggle(ProgramState& state, Flag flag);
    static bool flag(const ProgramState& state, Flag flag);
};
