#pragma once
#include "banking/core/Lease_Voucher.h"
#include "banking/forms/Bank_Doc_Form.h"

namespace orv::vouchers {

// The lease-rent bank voucher: pays a lessor's due lease instalments from a
// bank account. The header (company, period, date, bank, type, number,
// location), the lessor and pay-to name, the months to list; the lessor's
// unpaid instalments of those months in vsfDetails, ticked to pay; other
// lines (charges, taxes) in the line grid VSFTran. Save checks, numbers,
// writes, marks the instalments paid and posts in one transaction; the form
// enters new vouchers only.
class BV_Lease : public Bank_Doc_Form {
    Q_OBJECT

public:
    BV_Lease();

    // Members other programs and the tests read.
    qint64& Trx_Id = mTrxId;    // the voucher saved last; Print prints it
    orv::doc::Doc_No& Doc_No = head_.barrelNext;
    QString& Bank_GL_Code = head_.bankGl;
    qint64& Min_Balance = head_.minBalancePaise;
    QString& Barrel_Auto_Flag = head_.autoNumber;

    QLineEdit* Txt_Location = nullptr;
    QPushButton* cmd_location = nullptr;
    orv::ui::DTPicker *DTP_From = nullptr, *DTP_To = nullptr;
    QLineEdit* txtSupplier = nullptr;
    QPushButton* cmdSupplier = nullptr;

protected:
    void Reset_Document() override;
    void After_Open() override;
    void Layout_Grid(bool cleared) override;
    void Company_Changed() override;
    // The due instalments' edits.
    void Details_Before_Edit(int row, int col, bool& cancel) override;
    void Details_Validate(int row, int col, bool& cancel) override;
    void Details_After_Edit(int row, int col) override;
    bool Prepare_Save() override;
    Bank_Doc Collect_Doc() const override;
    void Saved(const Saved_Voucher& saved) override;

private:
    void Build_Lessor(QVBoxLayout& outer);
    void Build_Grids(QVBoxLayout& outer);

    void cmd_location_Click();
    void cmdSupplier_Click();
    void Months_Changed();
    void Clear_Lessor();

    // due instalments
    void Init_Due_Grid();
    void Load_Due_Instalments();
    void Apply_Instalment_Amount();

    qint64 Net_Paise() const;
    bool Validate_Lease_Voucher();

    bool saved_ = false;  // a voucher was saved since the last Clear
};

} // namespace orv::vouchers

using orv::vouchers::BV_Lease;
