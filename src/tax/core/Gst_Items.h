#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "platform/db/Typed_Figure.h"

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The GST item rows of a document (HC_FIN_GST_BILL_SUMMARY): one row per
// item of the bills a voucher paid. Every writer (the GST details editor,
// the expense purchase voucher) goes through Replace_Gst_Items, which keeps
// the rows of a document only while the document is live.
namespace orv::tax {

// The document's header fields that every item row repeats.
struct Gst_Doc_Header {
    int company = 0;        // TM_SRC_COMPANY
    QString year;           // TM_YEAR
    QString trxType;        // TM_TRXTYPE
    QVariant docNo;         // TM_DOCNO (a number; null while the document has none)
    QDate docDate;          // TM_DOCDATE
    int docCode = 0;        // TM_DOCCODE
};

// An item's amounts are held at their columns' scale, six decimals, as
// whole millionths of a rupee: a tax amount keeps its unrounded figure
// (taxable value x rate / 100, e.g. 90.0675) exactly, and no amount passes
// through a double.
constexpr qint64 kGstAmountUnit = 1000000;
constexpr qint64 Gst_Amount_Of_Paise(qint64 paise) { return paise * (kGstAmountUnit / 100); }

// An amount as the database hands it back or as the program wrote it into a
// cell (Gst_Amount_Text), read exactly at that scale: blanks around it, a
// sign, grouping commas, a fraction and the exponent a stored double is
// written with ("1e-06"); a seventh decimal rounds half away from zero, as
// the column does. Nothing for anything else or a figure beyond the store's
// range. It is no reader of what a user types: a typed cell is read by its
// column's kind (Gst_Amount_Of).
std::optional<qint64> Stored_Gst_Amount(const QString& text);
// A figure typed into a cell of a kind of at most six decimals, at that
// scale; nothing beyond the store's range.
std::optional<qint64> Gst_Amount_Of(const orv::money::Figure& typed);
// The widest figure the store holds, for the kinds of the typed cells.
orv::money::Figure Gst_Store_Max();
// The plain text of an amount: no grouping, no trailing zeros ("90.0675",
// "106.2", "0").
QString Gst_Amount_Text(qint64 amount);
// An amount as a window shows it: two decimals, rounded half away from zero
// ("10000.00" for 10000.0044, "762.71" for 762.7122); what is kept stays
// unrounded.
QString Gst_Amount_Shown(qint64 amount);
// a x b at the amounts' scale (both at it), divided by `divisor`, rounded
// half away from zero: qty x rate, or taxable value x rate with 100.
// Nothing when the result is beyond the store's range or the divisor is 0.
std::optional<qint64> Gst_Product(qint64 a, qint64 b, qint64 divisor = 1);

// One item. Amounts, the quantity and the price are as the grid holds them
// (see above); nullopt stores an empty value. Rates are percentages of at
// most four decimals (a blank rate 0).
struct Gst_Item {
    int srNo = 0;                  // GC_SRNO
    QString gstSupplyType;         // TM_GST_SUPPLY_TYPE: G C E N U B
    QString partyType;             // TM_PARTYTYPE
    QString partyCode;             // TM_PARTYCODE
    QString partyGstin;            // TM_PARTY_GSTIN
    QString billNo;                // TM_BILLNO
    QDate billDate;                // TM_BILLDATE (invalid: none)
    QString homeState;             // TM_HOMESTATE
    QString partyState;            // TM_PARTYSTATE
    std::optional<int> supplyId;   // GC_SUPPLY_ID
    QString supplyKind;            // GC_SUPPLY_TYPE: G goods, S services
    QString code;                  // GC_SAC_HSN_CODE
    QString description;           // GC_DESC
    std::optional<qint64> qty, rate;    // millionths, as the amounts
    QString unit;                  // GC_UQC
    std::optional<qint64> total, discount, taxable;    // millionths of a rupee
    orv::money::Figure cgstRate, sgstRate, igstRate, cessRate;  // as typed or kept
    std::optional<qint64> cgstAmt, sgstAmt, igstAmt, cessAmt, netAmt;  // millionths of a rupee
    QString inputCredit;           // GC_INPUT_CR_AVBL: Y N I
    QString inputType;             // GC_INPUT_TYPE: I S C
    QString creditPercent;         // GC_CREDIT_PERC: F P
    QString expenseGl, cgstGl, sgstGl, igstGl, cessGl;
    QString narration;             // GC_NARRATION
    QString rcmType;               // GC_RCM_TYPE
    QString inwardType;            // HS_INWARD_TYPE

    // Full input credit: each tax amount is creditable in its own column.
    bool Full_Credit() const { return inputCredit == QLatin1String("Y") && creditPercent == QLatin1String("F"); }
};

// The live state of a document, from its first line (row 0 of a bank, cash
// or expense voucher).
struct Gst_Doc_State {
    bool exists = false;
    bool reversed = false;    // TM_STATUS "R"
    bool cancelled = false;   // TM_FINALISED_FLG "C"
    bool Live() const { return exists && !reversed && !cancelled; }
};

// Reads the state; with `lock` (inside a transaction) the line is read under
// a row lock, so a reversal or cancel waits for the writer, or the writer
// for it.
Gst_Doc_State Read_Doc_State(orv::db::Connection& c, qint64 trxId, bool lock);

// Why a document that is not live takes no GST details: the user's message.
QString Not_Live_Message(const Gst_Doc_State& state);

// Replaces the items of a document whole, inside the caller's transaction:
// re-reads the document's state under lock and refuses (orv::db::Refusal) a
// document that does not exist, is reversed or cancelled; deletes its rows;
// inserts one row per item that has a SAC/HSN code, in the order given,
// with the header copies and the credit columns by the credit rule. An
// empty list leaves the document without items. Item numbers must be set and
// unique (Check_Item_Numbers); a database error passes to the caller.
void Replace_Gst_Items(orv::db::Connection& c, qint64 trxId, const Gst_Doc_Header& header,
                       const std::vector<Gst_Item>& items);

// Deletes the items of a document (a cancel or a reversal, in its transaction).
void Delete_Gst_Items(orv::db::Connection& c, qint64 trxId);

// The stored items of a document, by item number.
std::vector<Gst_Item> Read_Gst_Items(orv::db::Connection& c, qint64 trxId);

} // namespace orv::tax
