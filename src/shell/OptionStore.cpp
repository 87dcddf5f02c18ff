/*
 * Reads and writes the Setting column of Prog_Options by option name, and keeps the two flags in
 * ProgramState in step with their rows. A missing row throws AppError NoCurrentRow, both when
 * reading and when storing.
 */
#include "shell/OptionStore.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "shell/ProgramState.h"

#include <sqlite3.h>

namespace {
AppError noCurrentRow() {
    return AppError::program(AppError::NoCurrentRow, OptionStore::tr("No current record."));
}
} // namespace

// Any flag other than CardEntryView maps to ManualRefresh.
QString OptionStore::optionName(Flag flag) {
    return flag == Flag::CardEntryView ? QStringLiteral("CardEntryView")
                                       : QStringLiteral("ManualRefresh");
}

QString OptionStore::setting(Database& db, const QString& option) {
    const auto rows =
        db.rows(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = ?"), {option});
    if (rows.isEmpty())
        throw noCurrentRow();
    // Takes the first column of the first row; if one option has several rows, only the first is
    // read.
    return rows.first().first().toString();
}

void OptionStore::store(Database& db, const QString& option, const QString& value) {
    db.exec(QStringLiteral("UPDATE Prog_Options SET Setting = ? WHERE Option = ?"),
            {value, option});
    // sqlite3_changes counts the rows the last statement changed on this connection. Zero means no
    // row has this option, and no row is added.
    if (sqlite3_changes(db.handle().getHandle()) == 0)
        throw noCurrentRow();
}

bool OptionStore::flag(const ProgramState& state, Flag flag) {
    return flag == Flag::CardEntryView ? state.cardEntryView() : state.manualRefresh();
}

bool OptionStore::toggle(ProgramState& state, Flag which) {
    const bool on = !flag(state, which);
    // The row is stored before the flag is set, so if store throws, the flag keeps its old value.
    store(*state.database(), optionName(which), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (which == Flag::CardEntryView)
        state.setCardEntryView(on);
    else
        state.setManualRefresh(on);
    return on;
}
