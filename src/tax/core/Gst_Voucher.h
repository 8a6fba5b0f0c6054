#pragma once
#include "tax/core/Gst_Items.h"

#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"
#include "schema/Document_Kind_Table.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orv::db { class Connection; }

// What the GST details editor needs of the voucher whose items it edits, and
// the rules its GST grid shares with the other GST grids (the rate split of
// a picked service, the reading of the grid's cells for the item store).
namespace orv::tax {

// The voucher as its first line (the bank or cash line, row 0) shows it.
struct Gst_Voucher {
    bool found = false;
    Gst_Doc_State state;
    bool runClosed = false;     // the status row of the voucher's own run is "C"
    int company = 0;
    QString companyName;
    QString year;
    QDate period;
    QString suplNo;
    QString trxType;
    int docCode = 0;
    orv::doc::Doc_No docNo;
    QDate docDate;
    QString bankCode;
    QString particulars;
    QString amount;
    QString drCr;
    bool hasParty = false;
    const Document_Kind_Row* kind = nullptr;  // told from its rows (ledger/core/Document_Kind_Of.h); nullptr: none
};
Gst_Voucher Read_Gst_Voucher(orv::db::Connection& c, qint64 trxId);

// Whether the status row of the voucher's own run (company, period and
// supplementary number) says closed; with `lock`, read under a shared lock
// inside the caller's transaction so the run cannot close meanwhile. No
// status row counts as open.
bool Voucher_Run_Closed(orv::db::Connection& c, qint64 trxId, bool lock);

// Whether the logged-in user holds the voucher's own entry program: an
// administrator does; a user when a granted menu item opens the finder of
// the voucher's kind (or its entry form) other than view-only.
bool User_Holds_Voucher_Program(const Gst_Voucher& v);
// Those programs: what a write of the voucher's details acts for.
QStringList Voucher_Programs(const Gst_Voucher& v);

// The rates a picked service of GST rate `rate` gives an item: for a taxable
// supply ("G", "U", "B") the whole rate as IGST when the party's state is not
// the home state, half as CGST and half as SGST when it is; none for the
// other kinds (exempted, non-GST, composition). The rates are the exact
// texts for the item's rate cells, with no trailing zeros ("9", "2.25",
// "0.125" for half of 0.25); the kind not used is "0".
// A rate's text for its cell: its exact decimals without trailing zeros.
QString Gst_Rate_Text(const orv::money::Figure& rate);
struct Gst_Rate_Split {
    QString cgst = QStringLiteral("0"), sgst = QStringLiteral("0"), igst = QStringLiteral("0");
};
Gst_Rate_Split Split_Gst_Rate(const QString& taxType, const QString& homeState, const QString& partyState,
                              const orv::money::Figure& rate);

// Reads a GST grid's items before a save, row by row: the first item without
// a number, with a number already used or with a cell that is no date
// refuses the save with a message that names the row (counted from 1 among
// the grid's item rows). The typed figures are read by their columns' kinds.
class Gst_Grid_Reader {
public:
    void Start_Row(int rowNumber) { row_ = rowNumber; }
    // The item number as its column's kind read it (nothing when empty).
    void Item_Number(std::optional<qint64> typed, int& srNo);
    void Item_Number_Unique(int srNo);
    void Date(const QString& column, const QString& text, QDate& value);
    bool Refused() const { return !message_.isEmpty(); }
    QString Message() const { return message_; }

private:
    void Refuse(const QString& message);
    int row_ = 0;
    QString message_;
    QHash<int, int> seen_;  // item number -> row
};

} // namespace orv::tax
