#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

// The confirmed bills of a company spread over their charge types, one row
// per telephone number (summary) or per bill (details), and the payments
// that settled the bills' journals.
namespace orv::db { class Connection; }

namespace orv::expenses {

struct Tel_Charge_Type {
    int type = 0;
    QString name;
};
// Every charge type, by type.
std::vector<Tel_Charge_Type> Query_Tel_Charge_Types(orv::db::Connection& c);

// "Pager", "Hotline", "Landline", "Mobile", "Phone Plus", "VSAT", "Internet",
// "Data Circuit"; empty for any other letter.
QString Tel_Charge_Report_Type_Name(const QString& letter);

struct Tel_Charge_Selection {
    int company = 0;
    QString authority;          // empty: every authority
    // A type letter; "*" every telephone with a type; "-M" every telephone
    // with a type other than mobile.
    QString type = QStringLiteral("*");
    bool byBillDate = true;     // else by accrual period
    QDate from, to;             // both days in
    bool details = false;
};

// One record per row key and charge type, in the rows' order.
struct Tel_Charge_Record {
    QString key;                // the telephone number, and in details the bill id
    QString telNo, authorityName, typeName;
    QDate commencement, surrender;
    qint64 billId = 0, trxId = 0;     // details only; trxId 0 when none
    QString billNo;
    QDate billDate, dueDate, periodFrom, periodTo, periodMain;
    int chargeType = 0;
    qint64 paise = 0;
};

std::vector<Tel_Charge_Record> Query_Tel_Charge_Records(orv::db::Connection& c, const Tel_Charge_Selection& s);

struct Tel_Payment {
    QString trxType;
    QString docNo;
    QDate docDate;
};

// The first payment (by date, then id) of each bill journal: the bank and
// cash lines, not reversed, on any authority's payable GL code, of the
// company and the authority (any when empty), party type "S", in periods
// from `fromPeriod` on; keyed by the journal they link to.
QHash<qint64, Tel_Payment> Query_Tel_Payments(orv::db::Connection& c, int company, const QString& authority,
                                             const QDate& fromPeriod);

} // namespace orv::expenses
