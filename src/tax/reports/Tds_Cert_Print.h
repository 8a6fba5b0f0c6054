#pragma once
#include "tax/core/Tds_Cert_Rows.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace orv::db { class Connection; }

// The text reports of TDS certificates: the rows waiting for a certificate
// ("tdslist.txt"), the Form 16A certificates ("TDS.txt", first print and
// reprint alike) and the listing of issued certificates ("TDSList.txt").
namespace orv::tax {

// The deductor's particulars and the GL code's nature of payment.
struct Cert_Particulars {
    QString companyName, add1, add2, circle[3], accNo[2], pan, authority, designation, place;
    QString nature[3];
    bool hasPara = false, hasNature = false;
};
Cert_Particulars Read_Cert_Particulars(orv::db::Connection& c, int company, const QString& gl);

// "01/04/2026 To 31/03/2027": the first day of the first month to the last
// day of the last month.
QString Cert_Period_Text(const QDate& fromMonth, const QDate& toMonth);

struct Pending_List_Heading {
    QString company, gl;
    QDate from, to;
    QDateTime runDate;
};
// Rows in the listing's order, grouped by payee with totals.
void Write_Pending_List(const QString& path, const Pending_List_Heading& h, const std::vector<Tds_Payee_Row>& rows);

// Writes one certificate per payee and number (per row for a payee without a
// party code), rows in the order given; rows without payee details are left
// out. Returns the rows written. The file is complete when this returns.
std::vector<Tax_Row_Key> Write_Form16A(const QString& path, const Cert_Particulars& p, const QString& period,
                                       const std::vector<Tds_Payee_Row>& rows);

struct Cert_Listing_Heading {
    QString company, gl, glDesc, from, to;  // the range, when one applies
    QDateTime runDate;
};
// One line per certificate and payee, by prefix and number.
void Write_Cert_Listing(const QString& path, const Cert_Listing_Heading& h, const std::vector<Tds_Payee_Row>& rows);

} // namespace orv::tax
