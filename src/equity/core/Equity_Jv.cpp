#include "equity/core/Equity_Jv.h"

#include "app/Posting.h"
#include "banking/core/Voucher_Lines.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

#include <QSet>
#include <cmath>

namespace orv::equity {

using orv::jv::Jv_Header;
using orv::jv::Jv_Line;
using orv::jv::Jv_Lines;
using orv::jv::Jv_Refusal;
using orv::ui::grid::Leading_Number;
namespace col = orv::entry::col;
using namespace orv::ui;

namespace {

bool Inventory(const Jv_Line& l) { return l.At(col::InventoryFlag) == QLatin1String("Y"); }
QDate Contract_Date(const Jv_Line& l) { return orv::vouchers::Cell_Date_Or_Null(l.At(col::ContractDate)).toDate(); }
qint64 Units(double qty) { return std::llround(qty * 1000); }

} // namespace

bool Is_Equity_Purchase(const Jv_Line& l) { return Inventory(l) && l.At(col::PurchaseSell) == QLatin1String("Purchase"); }
bool Is_Equity_Sale(const Jv_Line& l) { return Inventory(l) && l.At(col::PurchaseSell) == QLatin1String("Sell"); }

Jv_Refusal Validate_Equity_Jv(const Jv_Header& h, const Jv_Lines& lines, bool loaded) {
    if (!loaded && (!h.docDate.isValid() || !h.periodStart.isValid() || h.docDate < h.periodStart || h.docDate > h.periodEnd))
        return {QStringLiteral("Document date not valid for selected Period."), vbInformation, {}};
    // The journal's own checks; a saved journal shown again is saved as a
    // new one, its date already checked.
    Jv_Header rest = h;
    rest.amend = false;
    if (loaded) rest.periodStart = rest.periodEnd = rest.docDate;
    if (const Jv_Refusal r = orv::jv::Validate_Jv(rest, lines); r.Refused()) return r;
    static const std::pair<int, const char*> kNeeded[] = {
        {col::Party, "Select Broker"},          {col::StkExch, "select Stock Exchange"},
        {col::EquityType, "Select Equity Type"}, {col::VallanNo, "Enter Vallan No."},
        {col::PurchaseSell, "Select Purchase / Sell"}, {col::ContractDate, "Enter Contract Date"},
        {col::Equity, "Select Equity"},          {col::Shares, "Enter No. of Shares"},
        {col::Rate, "Enter Rate"}};
    for (const auto& l : lines) {
        if (!Inventory(l)) continue;
        for (const auto& [c, text] : kNeeded)
            if (l.At(c).trimmed().isEmpty()) return {QString::fromLatin1(text), vbInformation, {}};
        // Shares move only in whole positive lots, and each side of an
        // inventory GL means one thing: a purchase adds, a sale takes away.
        if (Leading_Number(l.At(col::Shares)) <= 0)
            return {QStringLiteral("No. of Shares must be above 0 for Sr.No ") + l.At(col::SrNo), vbInformation, {}};
        if (Leading_Number(l.At(col::Rate)) <= 0)
            return {QStringLiteral("Rate must be above 0 for Sr.No ") + l.At(col::SrNo), vbInformation, {}};
        const bool debit = orv::money::ParsePaise(l.At(col::AmountDr)).value_or(0) != 0;
        if (Is_Equity_Purchase(l) && !debit)
            return {QStringLiteral("A purchase is a debit: Sr.No ") + l.At(col::SrNo), vbInformation, {}};
        if (Is_Equity_Sale(l) && debit)
            return {QStringLiteral("A sale is a credit: Sr.No ") + l.At(col::SrNo), vbInformation, {}};
    }
    return {};
}

double Save_Equity_Jv(Jv_Header& h, const Jv_Lines& lines, qint64 token) {
    h.docCode = 19;
    h.amend = false;
    h.jvTrx = 0;
    h.newLineExtra = [](const orv::entry::Ledger_Line& l, orv::db::Row& r) {
        // A contract date that names no date fails the save.
        if (l.Unreadable(col::ContractDate)) throw orv::db::DbError(13, QStringLiteral("Type mismatch"));
        const auto& e = l.equity;
        const QDate contract = e.contractDate;
        const QString party = l.partyCode;
        auto number = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        r.Set({{"TM_PARTYTYPE", QStringLiteral("S")}, {"TM_PARTYCODE", party.isEmpty() ? QVariant() : QVariant(party)},
               {"TM_DEAL_TYPE", QStringLiteral("Q")}, {"TM_DEAL_TRXID", QVariant()},
               {"TM_STKEXCH", e.stkExch}, {"TM_EQUITYTYPE", e.type},
               {"TM_MARGINTYPE", e.marginType}, {"TM_VALLANNO", e.vallanNo.trimmed()},
               {"TM_EQUITY_TRX", e.trade}, {"TM_QTY", number(e.shares)},
               {"TM_RATE", number(e.rate)},
               {"TM_EQCONTRACT_DATE", contract.isValid() ? QVariant(contract) : QVariant()},
               {"TM_EQYEAR", contract.isValid() ? QVariant(Equity_Year(contract)) : QVariant()},
               {"TM_EQUITYGRP", e.group}});
    };
    h.afterLines = [&h, &lines, token](orv::db::Connection& c, qint32 trxId) {
        QSet<int> sales;
        for (const auto& l : lines) {
            const int sr = static_cast<int>(Leading_Number(l.At(col::SrNo)));
            if (Is_Equity_Purchase(l)) {
                Purchase_Lot lot;
                lot.trxIdMain = trxId;
                lot.srNoMain = sr;
                lot.company = h.company.toInt();
                lot.equityId = static_cast<qint64>(Leading_Number(l.At(col::Equity)));
                lot.group = l.At(col::EquityGroup);
                lot.type = l.At(col::EquityType);
                lot.broker = l.At(col::Party);
                lot.stkExch = l.At(col::StkExch);
                lot.vallanNo = l.At(col::VallanNo);
                lot.docDate = h.docDate;
                lot.contractDate = Contract_Date(l);
                lot.qty = Leading_Number(l.At(col::Shares));
                lot.rate = Leading_Number(l.At(col::Rate));
                lot.amountPaise = orv::money::ParsePaise(l.At(col::AmountDr)).value_or(0);
                Write_Purchase_Lot(c, lot);
            } else if (Is_Equity_Sale(l)) {
                // A sale files exactly the shares its staged rows take.
                if (Units(Staged_Quantity(c, token, sr)) != Units(Leading_Number(l.At(col::Shares))))
                    throw Bill_Refusal(QStringLiteral("Sold lots of line %1 do not match its No.Of Shares: select the "
                                                      "lots again")
                                           .arg(sr),
                                       vbInformation);
                sales.insert(sr);
            }
        }
        // Rows staged for lines that are no sale any more are not filed.
        orv::db::Recordset staged(c);
        staged.Open(QStringLiteral("SELECT DISTINCT ET_SRNO_MAIN FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"), {token});
        for (; !staged.Eof(); staged.MoveNext())
            if (!sales.contains(staged[0].Int())) Drop_Staged(c, token, staged[0].Int());
        File_Staged_Sales(c, token, trxId);
        Drop_Staged(c, token);
        try {
            Post_Doc_In_Save(trxId);
        } catch (const orv::db::DbError& e) {
            throw Posting_Refusal(e.Description);
        }
    };
    return orv::jv::Save_Jv(h, lines);
}

} // namespace orv::equity
