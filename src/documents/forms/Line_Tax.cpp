/*
 * Runs one shared tax dialog for a grid line and hands back what was entered. Run_Tax_Dialog
 * prepares the instance, fills it either for a new tax line or from stored values, copies the
 * results out when it closed with OK, and only then resets them. The other functions touch the
 * dialog only if it already exists, so asking about a cancel never creates one.
 */
#include "documents/forms/Line_Tax.h"

#include "tax/forms/ShowTax.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/ui/DTPicker.h"

#include <QLineEdit>
#include <QPushButton>

namespace orv::entry {

Tax_Result Run_Tax_Dialog(const Tax_Request& q) {
    auto& d = orv::ui::Instance<ShowTax>();
    d.Prepare();
    // The party's own code applies only to tax type "D" and locks the code button in both
    // branches.
    const bool presetTds = !q.partyTdsCode.isEmpty() && q.taxType == QLatin1String("D");
    if (!q.existing) {
        if (presetTds) {
            d.txtTaxCode->setText(q.partyTdsCode);
            d.txtPerc->setText(orv::money::Plain_Text(q.partyTdsRate));
            d.cmdTaxCode->setEnabled(false);
        }
        d.show_tax(q.taxType, q.taxable, QStringLiteral("D"), q.glCode, q.docDate);
    } else {
        d.txtTaxType->setText(q.taxType);
        d.txtTaxCode->setText(q.taxCode);
        d.txtTaxableAmt->setText(q.taxableText);
        d.txtPerc->setText(q.percText);
        if (presetTds) d.cmdTaxCode->setEnabled(false);
        d.txtTaxDrCr->setText(q.taxDrCr);
        d.txtTaxAmt->setText(orv::money::PaiseText(q.taxAmount));
        d.Show_Dialog();
    }
    Tax_Result r;
    r.shown = true;
    r.ok = d.OkClk;
    if (r.ok) {
        r.taxCode = d.tax_code;
        r.taxable = d.tax_able;
        r.perc = d.tax_perc;
        r.taxDrCr = d.Tax_DrCr;
        r.taxAmount = d.Tax_Amt;
    }
    d.Reset_Results();
    return r;
}

bool Tax_Cancelled() {
    auto* d = orv::ui::Existing_Instance<ShowTax>();
    return d && d->Tax_Cancel == QLatin1String("C");
}

void Reset_Tax_Cancel() {
    if (auto* d = orv::ui::Existing_Instance<ShowTax>()) d->Tax_Cancel.clear();
}

void Release_Tax_Dialog() {
    if (auto* d = orv::ui::Existing_Instance<ShowTax>()) d->Release_Dialog();
}

} // namespace orv::entry
