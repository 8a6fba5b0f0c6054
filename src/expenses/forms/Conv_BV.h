#pragma once
// The conveyance payment voucher: the approved, unpaid lines of stopped
// claims listed per claim, ticked and adjusted under a bank or cash
// voucher header; a saved voucher shown with its lines, its employee-wise
// statement and its reversal.
#include "banking/forms/Bank_Header.h"
#include "platform/ui/Form.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UserControl1;
namespace orv::entry { class Line_Grid; }
namespace orv::ui { class DTPicker; class VSFlexGrid; }

class Conv_BV : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString Cash_Bank READ Get_Cash_Bank WRITE Set_Cash_Bank)
    orv::vouchers::Bank_Head head_;  // the header's rules; first, for the members below that name its figures

public:
    Conv_BV();
    ~Conv_BV() override;

    // "B" bank voucher, "C" cash voucher. Set by the finder before it
    // opens the form; on a form already open it resets every control and
    // member for the new kind, so that nothing of the last voucher stays.
    QString Get_Cash_Bank() const { return cashBank_; }
    void Set_Cash_Bank(const QString& kind);

    // Shows the saved voucher of that id whose type has that document code.
    Q_INVOKABLE void Populate_Trans(qint32 trxId, const QString& docCode);

    qint32 mTrxId = 0;
    QString mConvGLCode;
    QString& mBankGLCode = head_.bankGl;
    QString& mAutoGenerate = head_.autoNumber;
    orv::doc::Doc_No& mDocNo = head_.barrelNext;

    QGroupBox* Frame_Para = nullptr;
    QLineEdit *Txt_Company = nullptr, *Txt_Team = nullptr, *Txt_Loc = nullptr;
    QPushButton *Cmd_Company = nullptr, *Cmd_Team = nullptr, *Cmd_Loc = nullptr, *Cmd_View = nullptr;
    orv::ui::VSFlexGrid *VSF_Conv_BV = nullptr, *VSFTran = nullptr;
    QGroupBox* Frame_BV = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* TxtPeriod = nullptr;
    QLabel* lbl_cash_bank = nullptr;
    QLineEdit *txtBankCode = nullptr, *txtBankName = nullptr, *txtAccount = nullptr, *txtTrxType = nullptr,
              *txtVoucherNo = nullptr, *txtParticulars = nullptr, *Txt_Net_Amount = nullptr, *Txt_Net_DrCr = nullptr;
    QPushButton *cmdBank = nullptr, *cmdTrxType = nullptr;
    orv::ui::DTPicker *dtpVoucherDate = nullptr, *dtpChequeDate = nullptr;
    QGroupBox* Frame_Cheque = nullptr;
    QLineEdit* txtChequeNo = nullptr;
    QRadioButton *optOrdinary = nullptr, *optHigh = nullptr;
    QLabel *Lbl_Status = nullptr, *lbl_create = nullptr;
    QPushButton *Cmd_Create_BV = nullptr, *Cmd_Clear = nullptr, *Cmd_GST = nullptr, *Cmd_Empwise_Print = nullptr,
                *cmd_reverse = nullptr, *Cmd_Close = nullptr, *cmdReferences = nullptr;
    QGroupBox* Frame4 = nullptr;
    UserControl1* rev_period = nullptr;
    QLineEdit* rev_suplno = nullptr;
    orv::ui::DTPicker* DTP_RevDate = nullptr;
    QPlainTextEdit* Txt_Reason = nullptr;
    QGroupBox* Frame_EmpWise_BreakUp = nullptr;
    QRadioButton *Opt_Summary = nullptr, *Opt_Details = nullptr;
    QPushButton *cmdRun = nullptr, *CmdClose = nullptr, *cmdView = nullptr, *cmdPrint = nullptr;

protected:
    void Form_Load() override;

private:
    void Apply_Kind();
    void Set_Claims_Grid();
    void Load_Conv_GL_Code();
    void Load_Conv_Claims();
    void Clear_Click();
    void Company_Click();
    void Team_Click();
    void Loc_Click();
    void Bank_Click();
    void Read_Barrel();
    void Claims_Validate(int row, int col, bool& cancel);
    void Claims_After_Edit(int row, int col);
    void Validate_Conv_Voucher();   // throws orv::db::Refusal
    void Create_Click();
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Run_Statement();
    int Company() const;
    bool Is_Cash() const;

    QString cashBank_ = QStringLiteral("B");
    QString mReportFile;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
};
