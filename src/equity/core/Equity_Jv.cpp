#include "equity/core/Equity_Jv.h"

#include "app/Posting.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Wtavg.h"
#include "ledger/core/Wtavg_Journal.h"
#include "server/Posting.h"
#include "server/Holding_Writer.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Message_Box.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"

#include <QSet>
#include <cmath>
#include <memory>
#include <optional>

namespace orv::equity {

using orv::entry::Ledger_Line;
using orv::entry::Side;
using orv::jv::Jv_Header;
using orv::jv::Jv_Refusal;
using orv::jv::Ledger_Lines;
namespace col = orv::entry::col;
using namespace orv::ui;

namespace {

bool Inventory(const Ledger_Line& l) { return l.gl.inventory == QLatin1String("Y"); }
// Shares are compared in the ten-thousandths a lot keeps, on the figures as
// typed and staged.
using orv::money::Share_Units;

// What an equity line must name, in the order the user is asked for it. A
// cell holding anything counts as named; its value is checked after.
struct Needed {
    bool (*missing)(const Ledger_Line&);
    const char* text;
};
const Needed kNeeded[] = {
    {[](const Ledger_Line& l) { return l.partyCode.trimmed().isEmpty(); }, "Select Broker"},
    {[](const Ledger_Line& l) { return l.equity.stkExch.trimmed().isEmpty(); }, "select Stock Exchange"},
    {[](const Ledger_Line& l) { return l.equity.type.trimmed().isEmpty(); }, "Select Equity Type"},
    {[](const Ledger_Line& l) { return l.equity.vallanNo.trimmed().isEmpty(); }, "Enter Vallan No."},
    {[](const Ledger_Line& l) { return l.equity.trade.isEmpty(); }, "Select Purchase / Sell"},
    {[](const Ledger_Line& l) { return !l.equity.contractDate.isValid() && !l.Unreadable(col::ContractDate); },
     "Enter Contract Date"},
    {[](const Ledger_Line& l) { return !l.equity.equityId.has_value(); }, "Select Equity"},
    {[](const Ledger_Line& l) { return !l.equity.shares.has_value(); }, "Enter No. of Shares"},
    {[](const Ledger_Line& l) { return !l.equity.rate.has_value(); }, "Enter Rate"},
};

} // namespace

bool Is_Equity_Purchase(const Ledger_Line& l) { return Inventory(l) && l.equity.trade == QLatin1String("P"); }
bool Is_Equity_Sale(const Ledger_Line& l) { return Inventory(l) && l.equity.trade == QLatin1String("S"); }

Jv_Refusal Validate_Equity_Jv(const Jv_Header& h, const Ledger_Lines& lines, bool loaded) {
    if (!loaded && (!h.docDate.isValid() || !h.periodStart.isValid() || h.docDate < h.periodStart || h.docDate > h.periodEnd))
        return {QStringLiteral("Document date not valid for selected Period."), vbInformation, {}};
    // The journal's own checks; a saved journal shown again is saved as a
    // new one, its date already checked.
    Jv_Header rest = h;
    rest.amend = false;
    if (loaded) rest.periodStart = rest.periodEnd = rest.docDate;
    if (const Jv_Refusal r = orv::jv::Validate_Jv(rest, lines); r.Refused()) return r;
    for (const auto& l : lines) {
        if (!Inventory(l)) continue;
        for (const auto& n : kNeeded)
            if (n.missing(l)) return {QString::fromLatin1(n.text), vbInformation, {}};
        // Shares move only in whole positive lots, and each side of an
        // inventory GL means one thing: a purchase adds, a sale takes away.
        if (l.equity.shares->digits <= 0)
            return {QStringLiteral("No. of Shares must be above 0 for Sr.No ") + l.Sr_No_Text(), vbInformation, {}};
        if (l.equity.rate->digits <= 0)
            return {QStringLiteral("Rate must be above 0 for Sr.No ") + l.Sr_No_Text(), vbInformation, {}};
        const bool debit = l.side == Side::Dr;
        if (Is_Equity_Purchase(l) && !debit)
            return {QStringLiteral("A purchase is a debit: Sr.No ") + l.Sr_No_Text(), vbInformation, {}};
        if (Is_Equity_Sale(l) && debit)
            return {QStringLiteral("A sale is a credit: Sr.No ") + l.Sr_No_Text(), vbInformation, {}};
    }
    return {};
}

namespace {

// An equity line's own columns. A contract date that names no date, or
// shares or a rate that are no plain number, fail the save.
void Equity_Line_Columns(const orv::entry::Ledger_Line& l, orv::db::Row& r) {
    for (int c : {col::ContractDate, col::Shares, col::Rate})
        if (l.Unreadable(c)) throw orv::db::DbError(13, QStringLiteral("Type mismatch"));
    const auto& e = l.equity;
    const QDate contract = e.contractDate;
    const QString party = l.partyCode;
    r.Set({{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", party.isEmpty() ? QVariant() : QVariant(party)},
           {"TM_DEAL_TYPE", QStringLiteral("Q")}, {"TM_DEAL_TRXID", QVariant()},
           {"TM_STKEXCH", e.stkExch}, {"TM_EQUITYTYPE", e.type},
           {"TM_MARGINTYPE", e.marginType}, {"TM_VALLANNO", e.vallanNo.trimmed()},
           {"TM_EQUITY_TRX", e.trade}, {"TM_QTY", orv::entry::Or_Null(e.shares)},
           {"TM_RATE", orv::entry::Or_Null(e.rate)},
           {"TM_EQCONTRACT_DATE", contract.isValid() ? QVariant(contract) : QVariant()},
           {"TM_EQYEAR", contract.isValid() ? QVariant(Equity_Year(contract)) : QVariant()},
           {"TM_EQUITYGRP", e.group}});
}

// The one writer of the holdings the journal trades, made once its trades
// are dated. A trade of shares counts in the holding from its contract
// date: one without is held on no day (the form asks for it too).
void Lock_Journal_Holdings(orv::db::Connection& c, const Jv_Header& h, const Ledger_Lines& lines,
                           std::optional<orv::server::Holding_Writer>& writer) {
    for (const auto& l : lines)
        if ((Is_Equity_Purchase(l) || Is_Equity_Sale(l)) && !l.equity.contractDate.isValid())
            throw Bill_Refusal(QStringLiteral("Enter Contract Date"), vbInformation);
    const orv::doc::Company_Id company = orv::doc::Company_In(h.company);
    std::vector<qint64> held;
    for (const auto& l : lines)
        if (Is_Equity_Purchase(l) || Is_Equity_Sale(l)) held.push_back(l.equity.equityId.value_or(0));
    writer.reset();
    writer.emplace(c, company.IsNull() ? 0 : company.value(), held);
    writer->Names_Document(orv::server::Document_Kind_Words(orv::server::Equity_Journal_Doc_Code));
}

// A purchase line's lot; a purchase is a debit: the line's amount.
Purchase_Lot Journal_Lot(const Jv_Header& h, const orv::entry::Ledger_Line& l, qint64 trxId) {
    const auto& e = l.equity;
    Purchase_Lot lot;
    lot.trxIdMain = trxId;
    lot.srNoMain = l.srNo;
    lot.company = orv::doc::Company_In(h.company).value();
    lot.equityId = e.equityId.value_or(0);
    lot.group = e.group;
    lot.type = e.type;
    lot.broker = l.partyCode;
    lot.stkExch = e.stkExch;
    lot.vallanNo = e.vallanNo;
    lot.docDate = h.docDate;
    lot.contractDate = e.contractDate;
    lot.qty = e.shares.value_or(orv::money::Figure{});
    lot.rate = e.rate.value_or(orv::money::Figure{});
    lot.amountPaise = l.side == Side::Dr ? l.amount : 0;
    return lot;
}

// The purchases' lots written, and the sale lines, each filing exactly the
// shares its staged rows take, filed from their staged rows; rows staged
// for lines that are no sale any more are not filed. Returns the sales.
QSet<int> Write_Journal_Lots(orv::db::Connection& c, orv::server::Holding_Writer& w, const Jv_Header& h, const Ledger_Lines& lines,
                             qint64 token, qint64 trxId) {
    QSet<int> sales;
    for (const auto& l : lines) {
        if (Is_Equity_Purchase(l)) {
            Purchase_Lot lot = Journal_Lot(h, l, trxId);
            Write_Purchase_Lot(c, w, lot);
        } else if (Is_Equity_Sale(l)) {
            if (Share_Units(Staged_Quantity(c, token, l.srNo)) != Share_Units(l.equity.shares.value_or(orv::money::Figure{})))
                throw Bill_Refusal(QStringLiteral("Sold lots of line %1 do not match its No.Of Shares: select the lots again").arg(l.srNo),
                                   vbInformation);
            sales.insert(l.srNo);
        }
    }
    orv::db::Recordset staged(c);
    staged.Open(QStringLiteral("SELECT DISTINCT ET_SRNO_MAIN FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"), {token});
    for (; !staged.Eof(); staged.MoveNext())
        if (!sales.contains(staged["ET_SRNO_MAIN"].Int())) Drop_Staged(c, token, staged["ET_SRNO_MAIN"].Int());
    File_Staged_Sales(c, w, token, trxId);
    Drop_Staged(c, token);
    return sales;
}

// Placed, and a weighted-average company's sales costed. The journal's own
// lines stay as typed; a sale line of the investments whose amount is not
// its cost by the company's method (a weighted company's line at the lot
// panel's first-in first-out cost, a line typed at the proceeds) has the
// difference journalled to its type's P&L code, as a weighted bill's sale
// is, so that the shares' GL code keeps what the holding costs.
void Finish_Journal(orv::db::Connection& c, orv::server::Holding_Writer& w, qint64 trxId, const QSet<int>& sales) {
    w.Finish();
    orv::ledger::PnL_JV journal;
    As_Posting([&] {
        if (!sales.isEmpty()) journal = orv::ledger::Create_PnL_JV(c, trxId, w.Method(orv::server::Wtavg_Group));
        Post_Doc_In_Save(orv::doc::Trx_Id(trxId));
        orv::ledger::Number_PnL_JV(c, journal);
    });
}

} // namespace

orv::doc::Doc_No Write_Equity_Jv(orv::db::Connection& c, Jv_Header& h, const Ledger_Lines& lines, qint64 token) {
    h.docCode = 19;
    h.amend = false;
    h.jvTrx = 0;
    h.newLineExtra = Equity_Line_Columns;
    // The holdings the journal writes are locked before the journal draws
    // its id (the check runs first), as a bill's are: one writer of them for
    // the save (server/Holding_Writer.h), made here, finished after the lines.
    auto writer = std::make_shared<std::optional<orv::server::Holding_Writer>>();
    const std::function<void(orv::db::Connection&)> callerCheck = h.check;
    h.check = [check = callerCheck, &h, &lines, writer](orv::db::Connection& c) {
        if (check) check(c);
        Lock_Journal_Holdings(c, h, lines, *writer);
    };
    h.afterLines = [&h, &lines, token, writer](orv::db::Connection& c, qint64 trxId) {
        const QSet<int> sales = Write_Journal_Lots(c, **writer, h, lines, token, trxId);
        Finish_Journal(c, **writer, trxId, sales);
    };
    // The caller's check is its own again: a second save of the header
    // makes a writer of its own.
    try {
        const orv::doc::Doc_No no = orv::jv::Write_Jv(c, h, lines);
        h.check = callerCheck;
        return no;
    } catch (...) {
        h.check = callerCheck;
        throw;
    }
}

} // namespace orv::equity
