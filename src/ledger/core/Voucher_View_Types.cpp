/*
 * Ties view types to document codes and entry forms for bank and cash vouchers, through one
 * constant table and a few fixed rules. Two functions search the table; the other two work out a
 * view type from a document's fields, with Own_View_Type trying its special cases before falling
 * back on Viewer_Type_For. The numbers these rules return must exist as viewType in the table, or
 * a lookup with them yields null.
 */
#include "ledger/core/Voucher_View_Types.h"

#include <cstring>

namespace {

// Rows are matched by their viewType and not by position. The values are positional, so they must
// follow the field order of Voucher_View_Kind. The new-form name may be empty but not null,
// because View_Type_Of_New_Form reads its first character.
const Voucher_View_Kind kKinds[] = {
    {0, "Find Bank Voucher", "Party", "Voucher No.", 10, 'A', 0, 'B', "frmBankVoucher", "Bank Voucher"},
    {1, "Find Misc. Bank Voucher", nullptr, "Voucher No.", 10, 'N', 0, 'B', "BVMisc", "Misc. Bank Voucher"},
    {2, "Find Bank Receipt", "Party", "Receipt No.", 11, 'A', 0, 'B', "frmBankReceipt", "Bank Receipt"},
    {3, "", "Party", "Receipt No", 0, 'A', 0, 0, "", nullptr},
    {4, "Find Misc. Bank Receipt", nullptr, "Receipt No.", 11, 'N', 0, 'B', "BRMisc", "Misc. Bank Receipt"},
    {5, "Find Bank Voucher", "Broker", "Voucher No.", 10, 'Q', 0, 'B', "BV_Equity", nullptr},
    {6, "Find Bank Receipt", "Broker", "Receipt No.", 11, 'Q', 0, 'B', "BR_Equity", nullptr},
    {7, "Find Misc. Cash Voucher", nullptr, "Voucher No.", 12, 'N', 0, 'C', "CVMisc", "Misc. Cash Voucher"},
    {8, "Find Misc. Cash Receipt", nullptr, "Receipt No.", 13, 'N', 0, 'C', "CRMisc", "Misc. Cash Receipt"},
    {9, "Find Conveyance Bank Voucher", nullptr, "Voucher No.", 10, 'N', 19, 'B', "Conv_BV", nullptr},
    {10, "Find Cash Voucher", "Party", "Voucher No.", 12, 'A', 0, 'C', "frmCashVoucher", "Cash Voucher"},
    {11, "Find Cash Receipt", "Party", "Receipt No.", 13, 'A', 0, 'C', "frmCashReceipt", "Cash Receipt"},
    {12, "Find Conveyance Cash Voucher", nullptr, "Voucher No.", 12, 'N', 19, 'C', "Conv_BV", nullptr},
    {13, "Find Expense Cash Voucher", nullptr, "Voucher No.", 12, '-', 25, 'C', "Post_Expenses", nullptr},
};

} // namespace

const Voucher_View_Kind* Voucher_View_Kind_Of(int viewType) {
    // The pointer returned leads into the constant table, so it stays valid and the caller must
    // not free it.
    for (const auto& k : kKinds)
        if (k.viewType == viewType) return &k;
    return nullptr;
}

int View_Type_Of_New_Form(const char* form, char accountClass) {
    for (const auto& k : kKinds)
        if (*k.newForm && std::strcmp(k.newForm, form) == 0 && k.accountClass == accountClass) return k.viewType;
    return -1;
}

int Viewer_Type_For(int docCode, bool hasParty) {
    switch (docCode) {
    case 10: return hasParty ? 0 : 1;
    case 11: return hasParty ? 2 : 4;
    case 12: return hasParty ? 10 : 7;
    case 13: return hasParty ? 11 : 8;
    default: return -1;
    }
}

int Own_View_Type(int docCode, const QString& partyType, const QString& dealType, int jvTrx) {
    if (docCode < 10 || docCode > 13) return -1;
    // These journal tests come before the party is looked at: code 12 with 19 gives 12 even when a
    // party is set.
    if (jvTrx == 19 && (docCode == 10 || docCode == 12)) return docCode == 10 ? 9 : 12;
    if (jvTrx == 25 && docCode == 12) return 13;
    // A party type of blanks counts as no party, so code 10 then gives 1 and not 0.
    const QString party = partyType.trimmed();
    // Holds for the bank codes only: "S" with "Q" gives 5 for code 10, but code 12 falls through
    // and gives 10.
    if ((docCode == 10 || docCode == 11) && party == QLatin1String("S") && dealType.trimmed() == QLatin1String("Q"))
        return docCode == 10 ? 5 : 6;
    return Viewer_Type_For(docCode, !party.isEmpty());
}
