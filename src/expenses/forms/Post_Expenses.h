#pragma once
#include "documents/forms/Reversal_Panel.h"
#include "platform/db/Doc_Types.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

class UserControl1;

// Expense claims paid in cash: the approved claims of a company's employees
// for a location and an expense type are listed, the ticked ones paid by
// one cash voucher saved and posted at once; a paid voucher is shown again
// (Populate_Trans) and reversed, which cancels its claims.
class Post_Expenses : public orv::ui::Form {
    Q_OBJECT
public:
    Post_Expenses();
    ~Post_Expenses() override;

    // Shows the voucher of that id whose type carries the document code.
    Q_INVOKABLE void Populate_Trans(qint64 trxId, const QString& docCode);

protected:
    void Form_Load() override;

private:
    void Init_Claims_Grid();
    void Layout_Line_Grid();
    void Clear_Click();
    void Company_Click();
    void Bank_Click();
    void Trx_Type_Click();
    void Select_Cash_Trx_Type(int docCode, const QString& glCode);
    void Barrel_Refresh();
    void View_Click();
    void Show_Total();
    void Check_Claim_Voucher();   // throws orv::db::Refusal
    void Create_Click();
    void Reverse_Click();
    void Reverse_Ok_Click();

    qint64 mTrxId = 0;
    QString mCashGLCode;
    orv::doc::Doc_No mBarrelStart, mBarrelEnd, mDocNo;
    QString mAutoNumber = QStringLiteral("N");

    QGroupBox* Frame_BV = nullptr;
    QLineEdit* Txt_Company = nullptr;
    QLineEdit* txt_loc = nullptr;
    QComboBox* cmb_exp_type = nullptr;
    QLabel* Lbl_Status = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* TxtPeriod = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QPushButton* cmdTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtBankCode = nullptr;
    QPushButton* cmdBank = nullptr;
    QLineEdit* txtBankName = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtParticulars = nullptr;
    QLineEdit* Txt_Net_Amount = nullptr;
    QLineEdit* Txt_Net_DrCr = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QPushButton* cmd_view = nullptr;
    QPushButton* Cmd_Create_BV = nullptr;
    QPushButton* cmd_reverse = nullptr;
    QPushButton* Cmd_GST = nullptr;
    QPushButton* cmdReferences = nullptr;
    Reversal_Panel rev_;  // Frame4
};
