/*
 * Keeps the kinds of documents in one constant table and answers lookups on it by view type,
 * program, document code or entry form. The table is checked while compiling, so the lookups rely
 * on its rules without testing them again. Kind_Row indexes it directly; the searches scan it from
 * the top and return the first match, or nullptr when there is none. The references and pointers
 * handed out lead into static, read-only data, so they stay valid while the program runs and
 * nobody has to free them.
 */
#include "schema/Document_Kind_Table.h"

#include "server/Document_Codes.h"
#include <array>
#include <string_view>

namespace {

using M = Kind_Mark;
using K = Doc_Kind;

// Whole compares a row's window with this name to decide whether the row must have a viewer
// caption.
constexpr const char* kViewer = "frmViewBankTrans";
// View_Type_Setting spells this name out again inside its literal, so the two have to change
// together.
constexpr const char* kFinder = "Fnd_BCRV";

// clang-format off
constexpr std::array kKinds = {
    Document_Kind_Row{K::Bank_Voucher, "Bank Voucher", 10, M::Party, 0, 0, kFinder, "Bank Voucher", kViewer,
        {.caption = "Find Bank Voucher", .partyLabel = "Party", .numberLabel = "Voucher No.", .accountClass = 'B',
         .newForm = "frmBankVoucher", .viewerCaption = "Bank Voucher"}},
    Document_Kind_Row{K::Misc_Bank_Voucher, "Misc. Bank Voucher", 10, M::No_Party, 0, 1, kFinder, "BV-Misc", kViewer,
        {.caption = "Find Misc. Bank Voucher", .numberLabel = "Voucher No.", .partyless = true, .accountClass = 'B',
         .newForm = "BVMisc", .viewerCaption = "Misc. Bank Voucher"}},
    Document_Kind_Row{K::Bank_Receipt, "Bank Receipt", 11, M::Party, 0, 2, kFinder, "Bank Receipt", kViewer,
        {.caption = "Find Bank Receipt", .partyLabel = "Party", .numberLabel = "Receipt No.", .accountClass = 'B',
         .newForm = "frmBankReceipt", .viewerCaption = "Bank Receipt"}},
    Document_Kind_Row{K::Misc_Bank_Receipt, "Misc. Bank Receipt", 11, M::No_Party, 0, 4, kFinder, "BR-Misc", kViewer,
        {.caption = "Find Misc. Bank Receipt", .numberLabel = "Receipt No.", .partyless = true, .accountClass = 'B',
         .newForm = "BRMisc", .viewerCaption = "Misc. Bank Receipt"}},
    Document_Kind_Row{K::Equity_Bank_Voucher, "Bank Voucher - Equity", 10, M::Equity_Trade, 0, 5, kFinder, "BV-Equity",
        "BV_Equity",
        {.caption = "Find Bank Voucher", .partyLabel = "Broker", .numberLabel = "Voucher No.", .accountClass = 'B',
         .newForm = "BV_Equity"}},
    Document_Kind_Row{K::Equity_Bank_Receipt, "Bank Receipt - Equity", 11, M::Equity_Trade, 0, 6, kFinder, "BR-Equity",
        "BR_Equity",
        {.caption = "Find Bank Receipt", .partyLabel = "Broker", .numberLabel = "Receipt No.", .accountClass = 'B',
         .newForm = "BR_Equity"}},
    Document_Kind_Row{K::Misc_Cash_Voucher, "Misc. Cash Voucher", 12, M::No_Party, 0, 7, kFinder, "CV-Misc", kViewer,
        {.caption = "Find Misc. Cash Voucher", .numberLabel = "Voucher No.", .partyless = true, .accountClass = 'C',
         .newForm = "CVMisc", .viewerCaption = "Misc. Cash Voucher"}},
    Document_Kind_Row{K::Misc_Cash_Receipt, "Misc. Cash Receipt", 13, M::No_Party, 0, 8, kFinder, "CR-Misc", kViewer,
        {.caption = "Find Misc. Cash Receipt", .numberLabel = "Receipt No.", .partyless = true, .accountClass = 'C',
         .newForm = "CRMisc", .viewerCaption = "Misc. Cash Receipt", .viewerNoDeal = true}},
    Document_Kind_Row{K::Conveyance_Bank_Voucher, "Conveyance Bank Voucher", 10, M::Jv_Trx, 19, 9, kFinder,
        "Create Bank Voucher", "Conv_BV",
        {.caption = "Find Conveyance Bank Voucher", .numberLabel = "Voucher No.", .partyless = true,
         .accountClass = 'B', .newForm = "Conv_BV"}},
    Document_Kind_Row{K::Cash_Voucher, "Cash Voucher", 12, M::Party, 0, 10, kFinder, "Cash Voucher", kViewer,
        {.caption = "Find Cash Voucher", .partyLabel = "Party", .numberLabel = "Voucher No.", .accountClass = 'C',
         .newForm = "frmCashVoucher", .viewerCaption = "Cash Voucher"}},
    Document_Kind_Row{K::Cash_Receipt, "Cash Receipt", 13, M::Party, 0, 11, kFinder, "Cash Receipt", kViewer,
        {.caption = "Find Cash Receipt", .partyLabel = "Party", .numberLabel = "Receipt No.", .accountClass = 'C',
         .newForm = "frmCashReceipt", .viewerCaption = "Cash Receipt"}},
    Document_Kind_Row{K::Conveyance_Cash_Voucher, "Conveyance Cash Voucher", 12, M::Jv_Trx, 19, 12, kFinder,
        "Create Cash Voucher", "Conv_BV",
        {.caption = "Find Conveyance Cash Voucher", .numberLabel = "Voucher No.", .partyless = true,
         .accountClass = 'C', .newForm = "Conv_BV"}},
    Document_Kind_Row{K::Claim_Cash_Voucher, "Expense Cash Voucher", 12, M::Jv_Trx, 25, 13, kFinder, "Cash Voucher-Exp",
        "Post_Expenses",
        {.caption = "Find Expense Cash Voucher", .numberLabel = "Voucher No.", .accountClass = 'C',
         .newForm = "Post_Expenses"}},
    Document_Kind_Row{K::Equity_Bill, "Equity Bill", orv::server::Bill_Doc_Code, M::Code, 0, -1, "FndEPV_Equity", "Bill-Equity-Reverse",
        "Ent_EPV", {}},
    Document_Kind_Row{K::Equity_Journal, "Equity Journal", orv::server::Equity_Journal_Doc_Code, M::Code, 0, -1, "FndJV_Equity", "JV-Equity",
        "Ent_JV_Equity", {}},
    Document_Kind_Row{K::Expense_Voucher, "Expense Voucher", 20, M::Code, 0, -1, "Fnd_EPV_General", "EPV-Reverse",
        "Ent_EPV_General", {}},
    Document_Kind_Row{K::Expense_Refund, "Expense Voucher Refund", 20, M::Jv_Trx, 27, -1, "Fnd_EPV_Refund",
        "EPV Refund-Reverse", "Ent_EPV_Refund", {}},
    Document_Kind_Row{K::Rcm_Invoice, "RCM Invoice", 27, M::Code, 0, -1, "Fnd_RCM_Invoice", "RCM Invoice-Reverse",
        "Ent_RCM_Invoice", {}},
};
// clang-format on

constexpr bool Given(const char* s) { return s && *s; }

// Every column of every row is given: a row left without one does not build.
// The rows stand in the order of the enumeration; a Jv_Trx mark names its
// code and no other mark does; a kind of the bank and cash finder has its
// face and opens in a window, and no two kinds share a view type or a
// (code, mark) pair that would leave their documents undecided.
constexpr bool Whole(const auto& kinds) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Document_Kind_Row& k = kinds[i];
        // Kind_Row uses the enumerator as the index, so a row out of place would hand out another
        // kind's data: Bank_Receipt has the value 2 and must be kinds[2].
        if (static_cast<std::size_t>(k.kind) != i) return false;
        if (!Given(k.name) || !Given(k.finder) || !Given(k.program) || !Given(k.opens) || k.docCode <= 0) return false;
        // Comparing two truth values catches both mistakes: a Jv_Trx row with code 0, and a row of
        // another mark with a code above 0.
        if ((k.mark == Kind_Mark::Jv_Trx) != (k.jvTrx > 0)) return false;
        if (k.viewType >= 0) {
            const Finder_Face& f = k.face;
            // partyLabel is not asked for, since nullptr is a valid value there: it hides the
            // party criterion.
            if (!Given(f.caption) || !Given(f.numberLabel) || !Given(f.newForm) || (f.accountClass != 'B' && f.accountClass != 'C'))
                return false;
            // string_view compares the characters; a plain == on the pointers would compare
            // addresses.
            if (std::string_view(k.finder) != kFinder) return false;
            // The caption is there exactly when the viewer opens the kind. Conv_BV rows open their
            // own window and so must leave it out.
            if ((std::string_view(k.opens) == kViewer) != Given(f.viewerCaption)) return false;
        } else if (k.face.caption || k.mark == Kind_Mark::Party || k.mark == Kind_Mark::No_Party) {
            // Plain_Kind_Of searches by the Party and No_Party marks without looking at the view
            // type; barring them here keeps its results to bank and cash kinds.
            return false;
        }
        // Comparing with the earlier rows only still meets each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const Document_Kind_Row& o = kinds[j];
            // The value -1 is shared by the kinds outside the finder, so only view types from 0 up
            // have to differ.
            if (k.viewType >= 0 && k.viewType == o.viewType) return false;
            // The jvTrx code counts as well: code 12 has two Jv_Trx rows, told apart by 19 and 25.
            if (k.docCode == o.docCode && k.mark == o.mark && k.jvTrx == o.jvTrx) return false;
        }
    }
    return true;
}
static_assert(Whole(kKinds), "a kind of document has a column missing, or shares its view type or marks with another");

} // namespace

std::span<const Document_Kind_Row> Document_Kinds() { return kKinds; }

// There is no bounds check, so kind must be a declared enumerator. Whole walks the rows, not the
// enumeration, so a new enumerator needs its row added along with it.
const Document_Kind_Row& Kind_Row(Doc_Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

const Document_Kind_Row* Kind_Of_View_Type(int viewType) {
    // Without this, -1 would match the first row that has no view type, Equity_Bill.
    if (viewType < 0) return nullptr;
    for (const Document_Kind_Row& k : kKinds)
        if (k.viewType == viewType) return &k;
    return nullptr;
}

// The view type test leaves out programs of other finders: "EPV-Reverse" stands in the table yet
// gives nullptr. The comparison is case-sensitive.
const Document_Kind_Row* View_Kind_Of_Program(const QString& program) {
    for (const Document_Kind_Row& k : kKinds)
        if (k.viewType >= 0 && program == QLatin1String(k.program)) return &k;
    return nullptr;
}

// Code 10 gives Bank_Voucher with a party and Misc_Bank_Voucher without one. An equity or
// conveyance voucher of code 10 gets one of these two as well, as its own mark is not looked at.
// Code 20 has only Code and Jv_Trx rows and gives nullptr.
const Document_Kind_Row* Plain_Kind_Of(int docCode, bool hasParty) {
    const Kind_Mark mark = hasParty ? Kind_Mark::Party : Kind_Mark::No_Party;
    for (const Document_Kind_Row& k : kKinds)
        if (k.docCode == docCode && k.mark == mark) return &k;
    return nullptr;
}

// The form name alone does not decide: "Conv_BV" stands on two rows, and 'B' picks the bank
// voucher, 'C' the cash voucher. The view type is tested first, which passes over the rows whose
// face is empty and whose newForm is null.
const Document_Kind_Row* Kind_Of_New_Form(const QString& form, char accountClass) {
    for (const Document_Kind_Row& k : kKinds)
        if (k.viewType >= 0 && form == QLatin1String(k.face.newForm) && k.face.accountClass == accountClass) return &k;
    return nullptr;
}

// Formats whatever number it gets; whether a kind has that view type is for the caller to know.
QString View_Type_Setting(int viewType) { return QStringLiteral("Fnd_BCRV.ViewType=") + QString::number(viewType); }

// Goes through View_Type_Setting so that a kind's setting and the program table's entry are spelt
// alike.
QString Kind_Setting(const Document_Kind_Row& kind) { return kind.viewType >= 0 ? View_Type_Setting(kind.viewType) : QString(); }
