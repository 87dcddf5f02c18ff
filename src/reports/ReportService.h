#pragma once

#include "reports/PreparedReport.h"
#include "reports/ReportRequest.h"

#include <functional>

class Database;

// Runs a report: fills ReportTemp in the shape the report needs (not for the complete
// inventory, which reads Card_Info), sets the run's header caption and lays the pages out.
// Everything goes through the program's one open connection.
class ReportService {
public:
    // Lets pending window events run between building the table and reading it.
    using HoldOn = std::function<void()>;

    static PreparedReport prepare(Database& db, const ReportRequest& request,
                                  const HoldOn& holdOn = {});
    // Builds ReportTemp for the request (the caller owns its removal).
    static void buildTable(Database& db, const ReportRequest& request, const HoldOn& holdOn = {});

private:
    static void prepareInto(PreparedReport& report, Database& db, const ReportRequest& request,
                            const HoldOn& holdOn);
};
