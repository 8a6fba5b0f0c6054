#pragma once
#include "app/Ledger_Read.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::shell { class Report_File; }

// The printed general ledger (GL.txt): the ledger of a company's GL codes
// over a range of periods, period by period or over the whole range. Read
// by Query_GL_Report, written by Write_GL_Report; the form only collects
// the selection.
namespace orv::ledger {

struct GL_Report_Request {
    int company = 0;
    QDate from, to;     // periods
    Gl_Selection gls;   // the codes (a range, the account type, the salary GL filter)
    bool periodwise = false;
    bool memo = false;       // memo journals of the last period
    bool reversals = false;  // lines of reversed documents
};

struct GL_Report {
    GL_Report_Request request;
    QString companyName;
    QDateTime runAt;
    std::vector<Gl_Balance> gls;          // the codes with balance rows in the periods
    std::vector<Run_Balance> openings;    // each period's first-run opening (the first period only over the whole range)
    std::vector<Type_Total> summary;      // codes posted in summary: sums by type (and period)
    std::vector<Ledger_Line> detail;      // codes posted in detail: their lines
};

GL_Report Query_GL_Report(orv::db::Connection& c, const GL_Report_Request& request);

// The report as the printer gets it: a heading on every page, a block per
// GL code (per period when periodwise) with its opening, its lines or its
// sums by type, its total and its closing, and the grand total.
void Write_GL_Report(orv::shell::Report_File& f, const GL_Report& report);

} // namespace orv::ledger
