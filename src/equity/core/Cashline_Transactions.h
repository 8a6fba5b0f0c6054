#pragma once
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// Cash-line receipts: the lines of posted bank receipts flagged as cash-line
// receipts, with the destination and rate stamped on the whole receipt, and
// the charges the bank takes on them (rate times amount over 100, in paise).
namespace orv::equity {

struct Cashline_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString trxType, docNo;
    QDate docDate;
    QString paySlip;
    QString chequeType;   // "H" high value, anything else ordinary
    QString client;       // the client's name on a client's line, else the particulars
    QString dealType;     // "A", "B" or another letter
    QString dealSlipNo;   // of the deal of type A or B; empty otherwise
    QString dealTrxId;    // as stored; empty when none
    qint64 amountPaise = 0;
    QString destination;
    std::optional<orv::money::Figure> rate;  // percent as stored; nothing when the receipt has none
};

// The lines of the company's posted cash-line receipts on the bank account
// dated from..to (both days whole), their bank line and the lines of
// reversed receipts left out, by receipt and line number.
std::vector<Cashline_Line> Query_Cashline_Lines(orv::db::Connection& c, int company, int bankCode, const QDate& from,
                                                const QDate& to);

// The bank's charge on an amount at a rate in percent: the exact product,
// rounded once to the nearest paisa (half away from zero).
qint64 Cashline_Charge_Paise(qint64 amountPaise, const orv::money::Figure& ratePercent);

// What a receipt is to carry: its destination and rate (0 when empty).
struct Cashline_Stamp {
    qint64 trxId = 0;
    QString destination;
    orv::money::Figure rate;  // as listed or picked, written as its decimal
};

// Writes each receipt's destination and rate on all its rows, stamped with
// the user and the server's clock, inside the caller's transaction on `c`. A receipt that is no
// longer a posted, unreversed cash-line receipt refuses the whole save.
void Write_Cashline_Stamps(orv::db::Connection& c, const std::vector<Cashline_Stamp>& stamps, const QString& user);

// The GL code of cash-line charges of the system parameters; empty when
// there is none.
QString Cashline_Charges_Gl(orv::db::Connection& c);

} // namespace orv::equity
