#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

// "TDSList.txt": the TDS listing as a fixed-width report for a dot-matrix
// printer, all rows with the GL's balances or the ticked rows only.
namespace orv::tax {

struct Tds_Print_Row {
    QString taxCode, trxType, docNo, partyCode, name, particulars, taxable, percent, taxAmount, drCr;
    QDate docDate;
};
struct Tds_Print_Heading {
    QString company, glDesc, glCode, fromPeriod, toPeriod;
    QDateTime runDate;
};
struct Tds_Print_Totals {
    QString opening, openingSide, selected, selectedSide, closing, closingSide;
};

// Writes the report to `path` (replacing it). With `withBalances` the
// opening and closing balance lines are printed around the rows.
void Write_Tds_Listing(const QString& path, const Tds_Print_Heading& heading, const std::vector<Tds_Print_Row>& rows,
                       const Tds_Print_Totals& totals, bool withBalances);

} // namespace orv::tax
