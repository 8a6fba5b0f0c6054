/*
 * Decides whether the values read from the voucher form may be saved, and answers with one
 * Epv_Check that passes, refuses or asks. Check_Epv_Form tries its rules from top to bottom and
 * returns at the first that fails, so the order of the tests settles which message the user sees.
 * The service tax rule stands apart in Check_Epv_After_Tds, so that the caller can resume there
 * once the TDS question is answered.
 */
#include "expenses/core/Epv_Checks.h"

#include "platform/ui/Message_Box.h"

namespace orv::expenses {

namespace lc = orv::entry::col;
using namespace orv::ui;

namespace {

Epv_Check Refusal(const QString& message, int style, const QString& focus = QString(),
                  const QString& title = QString()) {
    Epv_Check c;
    c.kind = Epv_Check::Refuse;
    c.message = message;
    c.style = style;
    c.title = title;
    c.focus = focus;
    return c;
}

// The lines the save takes: down to the first without a GL code.
size_t Line_Count(const Epv_Form_Values& v) {
    // GL codes "4100", "", "4200" give 1: the third line is filled but lies past the gap, so it
    // does not count.
    size_t n = 0;
    while (n < v.lines.size() && !v.lines[n].glCode.isEmpty()) ++n;
    return n;
}

bool Has_Tax_Type(const Epv_Form_Values& v, const char* type) {
    const size_t n = Line_Count(v);
    for (size_t i = 0; i < n; ++i)
        if (v.lines[i].taxType == QLatin1String(type)) return true;
    return false;
}

} // namespace

Epv_Check Check_Epv_Form(const Epv_Form_Values& v) {
    if (!v.supplyTypeChosen) return Refusal(QStringLiteral("Select supply type"), vbOKOnly);
    // The party is credited with the net of the lines the save takes: a net
    // of nothing is refused as a debit one is, before any question is asked.
    const std::vector<orv::vouchers::Line> taken(v.lines.begin(), v.lines.begin() + static_cast<std::ptrdiff_t>(Line_Count(v)));
    // An empty grid is let through here, so that it gets "Nothing to save" further down. Lines of
    // 500.00 debit and 500.00 credit net to 0 and are refused.
    if (v.netDrCr == QLatin1String("D") || (!taken.empty() && orv::vouchers::Lines_Signed_Paise(taken) <= 0))
        return Refusal(QStringLiteral("Net Amount can not be debit"), vbInformation, QString(), QStringLiteral("Warning"));
    // A re-save takes date, period and inward bill from the stored row 0, so only a new voucher is
    // asked for them.
    if (!v.loaded) {
        if (!v.docDate.isValid() || !v.periodStart.isValid() || v.docDate < v.periodStart || v.docDate > v.periodEnd)
            return Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
        if (v.inwardRequired && v.inwardNo.isEmpty()) return Refusal(QStringLiteral("Select inward"), vbOKOnly);
    }
    if (v.company.isEmpty()) return Refusal(QStringLiteral("Select Company"), vbInformation, QStringLiteral("cmdCompany"));
    if (v.trxType.isEmpty())
        return Refusal(QStringLiteral("Select Transaction Type"), vbInformation, QStringLiteral("cmdTrxType"));
    if (v.partyName.isEmpty()) return Refusal(QStringLiteral("Select Supplier"), vbInformation, QStringLiteral("cmd_party"));
    if (v.payTo.isEmpty()) return Refusal(QStringLiteral("Select PayTo"), vbInformation);
    if (v.glCode.isEmpty()) return Refusal(QStringLiteral("Select GL Code"), vbInformation, QStringLiteral("Cmd_GLCode"));
    if (Line_Count(v) == 0) return Refusal(QStringLiteral("Nothing to save"), vbInformation, QString(), QStringLiteral("Warning"));
    // A line index below 0 means no gap; otherwise line and column go with the refusal so that the
    // caller can go to the cell.
    if (const orv::vouchers::Line_Gap gap = orv::vouchers::Team_Location_Gap(v.lines); gap.line >= 0) {
        Epv_Check c = Refusal(gap.message, vbInformation, QStringLiteral("VSFTran"));
        c.line = gap.line;
        c.column = gap.column;
        return c;
    }
    // Service tax has not been checked yet when this question is returned.
    if (v.tdsFlag == QLatin1String("Y") && !Has_Tax_Type(v, "D")) {
        Epv_Check c;
        c.kind = Epv_Check::Ask_Tds;
        c.message = QStringLiteral("TDS deduction is compulsory for this ") + v.partyTypeText +
                    QStringLiteral(" Do you want to proceed ? ");
        c.style = vbYesNo;
        return c;
    }
    return Check_Epv_After_Tds(v);
}

Epv_Check Check_Epv_After_Tds(const Epv_Form_Values& v) {
    if (v.serviceTaxFlag == QLatin1String("Y") && !Has_Tax_Type(v, "S"))
        return Refusal(QStringLiteral("Service tax is compulsory for this supplier"), vbOKOnly);
    return {};
}

} // namespace orv::expenses
