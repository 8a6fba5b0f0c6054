#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv::db { class Connection; }

namespace orv::tax {

// The dummy GL code on which the client shadow tax rows are booked.
inline constexpr const char* kShadowTdsGl = "9999";

// The shadow tax rows of clients: posted, unreversed client lines on the
// shadow GL of one charged company, documents dated within the range, in
// document and line order. Each row: TrxType, Doc No, Doc Date
// (dd/MMM/yyyy), Client, Taxable Amt, Tax Code, Tax Percent, Tax Amt.
std::vector<QStringList> Read_Shadow_Tds(orv::db::Connection& conn, int company, const QDate& from, const QDate& to);

// The securities side's GL codes a shadow accrual run reads.
struct Accrual_Codes {
    QString dummy;   // SP_TDS_DUMMY_GL
    QString ip;      // SP_SECB_INTINCOME_IP
    QString stock;   // SP_SECB_INTINCOME_PRD
    QString exInt;   // SP_SECB_INTINCOME_GL
    QString transfer;  // SP_SECB_INTINCOME_TRF
};
// Reads the row of system parameters; false when there is none.
bool Read_Accrual_Codes(orv::db::Connection& conn, Accrual_Codes& codes);

// Amount columns of the accrual listing.
enum Accrual_Kind { kIpInt = 8, kStockInt = 9, kExInt = 10, kOther = 11 };

struct Accrual_Line {
    QString dealSlipNo;
    QString dealType;
    QString dealTrxId;  // empty for a line without a deal
    QString description;
    QString docNo;
    QDate docDate;
    qint64 paise = 0;
    QDate ipFrom;
    QDate ipTo;
    QString trxType;
    QString drcr;
    int column = kOther;
};
struct Accrual_Listing {
    std::vector<Accrual_Line> lines;
    qint64 nets[4] = {0, 0, 0, 0};  // IP, Stock, Ex, Other; debits positive
    qint64 Total() const { return nets[0] + nets[1] + nets[2] + nets[3]; }
};
// The lines on the dummy GL of one charged company and date range, each
// placed under the interest-income kind of its deal (read once per run from
// the deal's income lines, first by id and line), ordered by deal type,
// slip number, description and date, empty values last. A line without a
// deal, or whose deal has no income line, goes under "Other ".
Accrual_Listing Read_Shadow_Accruals(orv::db::Connection& conn, const Accrual_Codes& codes, int company,
                                     const QDate& from, const QDate& to);
// "123.45 D" / "12.00 C": the absolute value and the side of a net.
QString Net_Text(qint64 paise);
// The first column: slip number, three blanks and the type, right-aligned in 15.
QString Deal_No_Type(const QString& slip, const QString& type);

} // namespace orv::tax
