#pragma once
#include "app/Ledger_Read.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::shell { class Report_File; }

// The printed trial balance (TB.txt): a company's GL balances over a run
// range. Read by Query_TB_Report, written by Write_TB_Report; the form only
// collects the selection.
namespace orv::ledger {

struct TB_Report {
    QString companyName;
    Run_Range range;
    bool memo = false;  // memo journals of the range's last period count
    QDateTime runAt;
    std::vector<Gl_Balance> rows;  // every GL code with a balance row in the range
};

// gls.master carries who may see which codes (the salary GL filter).
TB_Report Query_TB_Report(orv::db::Connection& c, int company, const Run_Range& range, bool memo,
                          const Gl_Selection& gls);

// The report as the printer gets it: heading on every page (65 lines), a
// line and a blank per GL code, the totals between bold rules.
void Write_TB_Report(orv::shell::Report_File& f, const TB_Report& report);

} // namespace orv::ledger
