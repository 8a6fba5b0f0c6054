#pragma once
// The lease instalments due: a company's instalments still unpaid on an
// as-on date for a range of months, by supplier, with supplier totals and
// a grand total, as the text report "LeasRent.txt".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Lease_Rent_Selection {
    int company = 0;
    QString supplier;            // empty: every supplier
    QStringList locations;       // at least one
    QDate fromMonth, toMonth;    // first days of the months
    QDate asOn;
};

struct Lease_Rent_Row {
    QString supplierName;
    qint64 code = 0;
    QString description, idNo, location, glCode;
    QDate month, dueDate, paymentDate;
    qint64 principalPaise = 0, amountDuePaise = 0;
};

std::vector<Lease_Rent_Row> Query_Lease_Rent(orv::db::Connection& c, const Lease_Rent_Selection& s);

struct Lease_Rent_Headings {
    QString company;             // the company box's text
    QString supplier;            // the supplier box's text
    QString locations;           // the locations as chosen ('01','04')
    QDateTime runAt;
};

// Writes the report (heading on every page of 66 lines, groups and totals,
// the end lines); amounts are never cut.
void Write_Lease_Rent(const std::vector<Lease_Rent_Row>& rows, const Lease_Rent_Selection& s,
                      const Lease_Rent_Headings& h, const QString& path);

} // namespace orv::assets
