#pragma once

#include "collection/InstanceLock.h"
#include "data/Currency.h"
#include "data/Database.h"

#include <array>
#include <memory>

// The state start-up fills and every window reads: the open database, the two option flags, the
// collection's currency and the card list's eleven column widths.
class ProgramState {
public:
    static constexpr int widthCount = 11;

    Database* database() const { return m_database.get(); }
    // The lock keeps other copies of the program away for as long as the database is open.
    void setDatabase(std::unique_ptr<Database> database, std::unique_ptr<InstanceLock> lock = {}) {
        m_database = std::move(database);
        m_lock = std::move(lock);
    }
    // Closes the database but keeps other copies of the program away (a restore replaces the
    // file while it is closed).
    void closeDatabase() { m_database.reset(); }
    void reopenDatabase(std::unique_ptr<Database> database) { m_database = std::move(database); }
    // Closes the database; the locks on the files go with it.
    void releaseDatabase() {
        m_database.reset();
        m_lock.reset();
    }

    bool cardEntryView() const { return m_cardEntryView; }
    void setCardEntryView(bool on) { m_cardEntryView = on; }
    bool manualRefresh() const { return m_manualRefresh; }
    void setManualRefresh(bool on) { m_manualRefresh = on; }

    // As stored in the collection (Currency::stored): read at start-up and after a restore, set
    // again when Options > Currency stores a new one.
    const Currency& currency() const { return m_currency; }
    void setCurrency(const Currency& currency) { m_currency = currency; }

    qint32 columnWidth(int index) const { return m_columnWidths.at(index); }
    const std::array<qint32, widthCount>& columnWidths() const { return m_columnWidths; }
    void setColumnWidths(const std::array<qint32, widthCount>& widths) { m_columnWidths = widths; }

private:
    std::unique_ptr<Database> m_database;
    std::unique_ptr<InstanceLock> m_lock;
    bool m_cardEntryView = false;
    bool m_manualRefresh = false;
    Currency m_currency;
    std::array<qint32, widthCount> m_columnWidths{};
};
