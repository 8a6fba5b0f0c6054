#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>

// "Tax Details": the modal dialog that settles the tax details of one voucher
// line whose GL code carries a tax type. It reads the tax codes and writes
// nothing to the database; the caller writes the result into its line.
//
// How a caller uses it:
//
//     auto& d = orv::ui::Instance<ShowTax>();
//     d.show_tax(taxType, taxablePaise, "D", glCode, docDate);  // modal; returns when closed
//     if (d.OkClk) { ... d.tax_code, d.tax_able, d.tax_perc, d.Tax_Amt, d.Tax_DrCr ... }
//     else if (d.Tax_Cancel == "C") { ... cancelled without a code ... }
//     d.Reset_Results();      // or set the members back itself
//     d.Release_Dialog();     // when done with it: forgets every kept value
//
// - The results are public members and outlive the dialog's closing: OK and
//   Cancel only hide it. They last until the caller resets them or releases
//   the dialog. The next use after a close starts with empty boxes, OkClk
//   false and Tax_Cancel empty (the other results stay as they were).
// - show_tax shows the kept results again instead of its arguments while
//   Tax_type is not empty; otherwise it takes the taxable amount, the
//   opposite side of the taxable one as the tax side, the tax type and the
//   GL code that the tax-code pick filters by. The date always comes from
//   docdate.
// - A caller may fill the boxes itself (for a line that already has a tax
//   code, or a party's fixed TDS code with cmdTaxCode disabled): call
//   Prepare() first, fill txtTaxType ... txtTaxDrCr, then show_tax or
//   Show_Dialog().
// - OK needs a tax code ("Select Tax Code."). Cancel without a code sets
//   Tax_Cancel to "C"; closing the window otherwise leaves OkClk false.
class ShowTax : public orv::ui::Form {
    Q_OBJECT
public:
    ShowTax();

    // Results.
    QString Tax_type;
    QString tax_code;
    QString tax_perc = QStringLiteral("0");
    QString tax_able = QStringLiteral("0");
    QString Tax_DrCr;
    qint64 Tax_Amt = 0;  // in paise
    QString Tax_Cancel;
    bool OkClk = false;

    // The taxable amount in paise.
    void show_tax(const QString& taxtype, qint64 taxableamt, const QString& TaxableDrCr, const QString& glcode,
                  const QDate& docdate);
    // Runs the fresh start that a use after a close needs; the boxes may then
    // be filled by the caller.
    void Prepare();
    // Shows the dialog modally as it stands.
    void Show_Dialog();
    // Tax_type and tax_code empty, tax_able and tax_perc "0", Tax_Amt 0,
    // Tax_DrCr empty.
    void Reset_Results();
    // Unloads the dialog for good: the next Instance<ShowTax>() is a new one.
    void Release_Dialog();

    QLineEdit* txtTaxType = nullptr;
    QLineEdit* txtTaxCode = nullptr;
    QPushButton* cmdTaxCode = nullptr;
    QLineEdit* txtTaxableAmt = nullptr;
    QLineEdit* txtPerc = nullptr;
    QLineEdit* txtTaxAmt = nullptr;
    QLineEdit* txtTaxDrCr = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Fresh_Start();
    void Close_Dialog();
    void Compute_Amount();
    void cmdTaxCode_Click();
    void Amount_Left();
    void Side_Left(bool& cancel);
    void cmdOk_Click();
    void cmdCancel_Click();

    QString glCode_;          // of the latest show_tax that took its arguments
    bool needsFreshStart_ = false;
    bool releasing_ = false;
};
