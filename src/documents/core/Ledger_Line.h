#pragma once
#include "documents/core/Line_Columns.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace orv::db { class Recordset; class Row; }

// One line of a document (one ZB_FIN_TRXMAIN row, with its tax, vehicle and
// asset details) as typed values: amounts in paise, dates as dates, ids as
// numbers, sides and flags as what they mean. The voucher line grid holds
// its lines as cell texts and converts at its edge (From_Cells, To_Cells);
// a stored line is read with From_Record and written through Fill_Row.
namespace orv::entry {

// A line's side and its stored letter, as every line type holds them.
using orv::doc::Side;
using orv::doc::Side_Of;      // "D", "C"; anything else None
using orv::doc::Side_Letter;  // "D", "C", or empty

// How a grid shows a line's amount: one Amount with its Dr/Cr (the cash and
// bank vouchers), or Amount (Dr) beside Amount (Cr) (the journals).
enum class Amount_Layout { Amount, Dr_Cr };

// What the line's GL code says about it, as the grid copied it from the GL
// master when the code was chosen (none of it is stored with the line).
struct Gl_Traits {
    QString description;   // GM_GLDESC
    QString taxType;       // GM_TAXTYPE: the tax a tax GL's line carries
    QString accType;       // GM_ACC_TYPE
    QString formType;      // the GL's locked activity (GM_LOCK_ACTIVITY)
    QString teamFormType;
    QString lockTeam;
    QString tdsAppl;
    QString inventory;     // GM_MAINTAIN_INV: "Y" a line of equity stock
    QString partyAppl;     // the party applicability as the grid holds it: a
                           // party type letter, "N" for none, empty before
                           // the GL's columns are filled
    bool dummy = false;    // GM_DUMMY_FLG "Y": balances nothing
    bool filled = false;   // the grid has filled the GL's columns
    QString profitLoss;    // the equity forms' profit-or-loss mark
};

// A line's tax (ZB_FIN_TRXTAX).
struct Line_Tax {
    QString code;          // TX_TAXCODE (the type is the line's tax type)
    qint64 taxable = 0;    // TX_TAXABLE_AMT, paise
    orv::money::Figure percent;  // TX_PERCENTAGE, as typed; bound as its decimal text
};

// A vehicle line's details (ZB_FIN_VM_DETAILS).
struct Line_Vehicle {
    std::optional<qint64> dataGroup;
    QString assetCode;     // empty: the line names no vehicle
    // The readings as typed (their columns' kinds), bound as decimal text.
    std::optional<orv::money::Figure> currentKm, currentQty, previousKm, previousQty;
    QString repairMaintain;
    std::optional<orv::money::Figure> rmQty;
    QString rmExpType;
    QString tankFull;      // "Y", "N" or empty, stored as typed
    std::optional<orv::money::Figure> average;
    QString insTaxPuc;
    QString policyNo;
    QDate policyDate;
    QString taxOnetimeYearly;
    QDate taxFrom, taxTo, pucDate;
};

// An equity line's trade.
struct Line_Equity {
    QString stkExch, vallanNo, group, type, marginType;
    QString trade;         // TM_EQUITY_TRX: "P" purchase, "S" sell, empty for none
    QDate contractDate;
    std::optional<qint64> equityId;  // TM_EQUITY_ID
    std::optional<orv::money::Figure> balanceQty;
    // As typed (TM_QTY's and TM_RATE's kinds), bound as their decimal text.
    std::optional<orv::money::Figure> shares, rate;
    qint64 sellAmount = 0;           // paise
};

// An asset a line capitalises, with its component.
struct Line_Asset {
    QString description;
    QDate inService;
    QString tangible, supplier;
    std::optional<qint64> category;
    QString group;
    std::optional<orv::money::Figure> depRate;  // as typed
    QString basis, depCode, accDepCode, taxGroup;
    std::optional<orv::money::Figure> quantity;  // as typed
    std::optional<qint64> parentLease;
    QString subLoc1, subLoc2;
    QString warranty, warrantySrNo, warrantySupplier;
    QDate warrantyFrom, warrantyTo;
    std::array<QString, 8> componentTexts;
    std::array<QDate, 4> componentDates;
    QString componentAssetType, componentId;
};

struct Ledger_Line {
    int srNo = 0;
    QString glCode;
    QString particulars;
    QString partyType;     // the letter the line stores (I C S E D O), empty when the GL takes none
    QString partyCode;
    QString employee, team, location;
    std::optional<qint64> security, issueSeries;
    QString forClient;
    QString dealType;      // TM_DEAL_TYPE: the segment's code
    QString dealNo;        // the deal slip's number, as shown
    std::optional<qint64> dealId;    // TM_DEAL_TRXID

    // The bill the line settles (linkDocNo "TYPE/NO" as shown); no link
    // document: a line of its own, linked by its save to itself.
    QString linkDocNo;
    orv::doc::Trx_Id linkTrxId;  // TM_LINK_TRXID
    int linkSrNo = 0;

    // The amount and its side; contra is a figure typed on the other side
    // as well (the journal layout), which the checks refuse.
    qint64 amount = 0;
    Side side = Side::None;
    qint64 contra = 0;

    QDate fromPeriod, toPeriod;
    QString expenseType, refGl, telMobile;
    std::array<QString, 4> refNos;
    std::array<QDate, 3> refDates;

    QString taxType;       // empty: no tax row
    Line_Tax tax;
    Line_Vehicle vehicle;
    Line_Equity equity;
    Line_Asset asset;
    Gl_Traits gl;

    bool saved = false;    // a stored line (amended in place), not a new one

    // The grid columns whose text was no value of the column's kind (junk in
    // an amount, a number or a date cell). Such a value reads as 0, as the
    // text's leading number, or as no date; the checks and saves decide
    // what junk refuses.
    QList<int> unreadable;
    bool Unreadable(int column) const { return unreadable.contains(column); }

    // The Sr.No as the grid shows it (empty for none), for messages.
    QString Sr_No_Text() const { return srNo != 0 ? QString::number(srNo) : QString(); }

    qint64 Debit() const { return side == Side::Dr ? amount : side == Side::Cr ? contra : 0; }
    qint64 Credit() const { return side == Side::Cr ? amount : side == Side::Dr ? contra : 0; }
};

// ---- The grid's edge
// A row's cells (col::Count texts, keyed by orv::entry::col) as a line. The
// journal layout reads the amount from Amount (Dr), else Amount (Cr); the
// amount layout from Amount and Dr/Cr. The Form cell's segment description
// is looked up for its code.
Ledger_Line From_Cells(const QStringList& cells, Amount_Layout layout);
// The cells of a line as the grid shows it after a load: both amount
// layouts filled, the party type by its name, the segment by its
// description, dates as dd-MMM-yyyy.
QStringList To_Cells(const Ledger_Line& line);

// ---- The stored row
// A ZB_FIN_TRXMAIN row (all its columns selected) as a saved line; the GL
// traits, tax, vehicle and asset details are not in the row.
Ledger_Line From_Record(const orv::db::Recordset& rs);
// The line's own ZB_FIN_TRXMAIN columns into a row to insert or update: the
// GL code, the party, the charge, the amount on both amount columns and its
// side, the link when the line names one (else the caller links it), the
// deal, the periods, the references. The keys, the header's columns, the
// stamps and the equity columns (Fill_Equity) are the caller's.
void Fill_Row(const Ledger_Line& line, orv::db::Row& row);
// The equity trade's columns (the equity forms' lines only).
void Fill_Equity(const Ledger_Line& line, orv::db::Row& row);

// An optional number or id of a line as a save binds it: NULL when there is none.
QVariant Or_Null(const std::optional<qint64>& value);
// A figure as its exact decimal text.
QVariant Or_Null(const std::optional<orv::money::Figure>& value);

// The name of a party type letter: "I" Issuer, "C" Client, "S" Supplier,
// "E" Employee, "D" Depositor, "O" Other Parties; anything else empty.
QString Party_Type_Name(const QString& letter);
// The letter of a line's "Party Type" cell: the names above (or the party
// type list's own code before a ";"), "N" for anything else.
QString Party_Appl_Of(const QString& cell);

} // namespace orv::entry
