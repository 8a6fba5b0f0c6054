#pragma once
// The reprint of posted broker bills ("EqtyBill.txt"): every posted,
// unreversed ledger row with the broker as supplier party and a bill
// number, bill after bill, for the dot-matrix printer.
#include <QDate>
#include <QString>

namespace orv::equity {

struct Bill_Print_Run {
    QString broker;          // the broker's supplier code
    QString billNo;          // blank for every bill; else the bill of that number, without regard to case
    QDate from, to;          // the document dates, both or none
    bool pageBreak = false;  // every bill ends with a form feed
};

// The equity's text on the print: short name, "(ID=", the id, ")",
// "(ISIN No=", the ISIN, ")"; empty for id 0 or an equity that is gone.
QString Get_Equity_Desc(qint64 equityId);

// Writes the print file at `path` (Report_Path rules) and returns true, or
// writes nothing and returns false when no row matches.
bool Write_Bill_File(const Bill_Print_Run& run, const QString& path);

} // namespace orv::equity
