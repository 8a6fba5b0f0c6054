#pragma once
// The conveyance payment voucher: the approved, unpaid lines of stopped
// claims listed per claim, ticked and adjusted under a bank or cash
// voucher header; a saved voucher shown with its lines, its employee-wise
// statement and its reversal.
#include "banking/forms/Bank_Doc_Form.h"

class Conv_BV : public orv::vouchers::Bank_Doc_Form {
    Q_OBJECT
    Q_PROPERTY(QString Cash_Bank READ Get_Cash_Bank WRITE Set_Cash_Bank)

public:
    Conv_BV();
    ~Conv_BV() override;

    // "B" bank voucher, "C" cash voucher. Set by the finder before it
    // opens the form; on a form already open it resets every control and
    // member for the new kind, so that nothing of the last voucher stays.
    QString Get_Cash_Bank() const { return cashBank_; }
    void Set_Cash_Bank(const QString& kind);

    // Shows the saved voucher of that id whose type has that document code.
    Q_INVOKABLE void Populate_Trans(qint64 trxId, const QString& docCode);

    QString mConvGLCode;
    QString& mBankGLCode = head_.bankGl;
    QString& mAutoGenerate = head_.autoNumber;
    orv::doc::Doc_No& mDocNo = head_.barrelNext;

    QGroupBox* Frame_Para = nullptr;
    QLineEdit *Txt_Company = nullptr, *Txt_Team = nullptr, *Txt_Loc = nullptr;
    QPushButton *Cmd_Company = nullptr, *Cmd_Team = nullptr, *Cmd_Loc = nullptr, *Cmd_View = nullptr;
    orv::ui::VSFlexGrid* VSF_Conv_BV = nullptr;
    QGroupBox* Frame_BV = nullptr;
    QLineEdit* TxtPeriod = nullptr;
    QLabel* lbl_cash_bank = nullptr;
    QLineEdit *Txt_Net_Amount = nullptr, *Txt_Net_DrCr = nullptr;
    QGroupBox* Frame_Cheque = nullptr;
    QLabel *Lbl_Status = nullptr, *lbl_create = nullptr;
    QPushButton *Cmd_Create_BV = nullptr, *Cmd_Clear = nullptr, *Cmd_GST = nullptr, *Cmd_Empwise_Print = nullptr,
                *cmd_reverse = nullptr, *Cmd_Close = nullptr;
    QGroupBox* Frame4 = nullptr;
    UserControl1* rev_period = nullptr;
    QLineEdit* rev_suplno = nullptr;
    orv::ui::DTPicker* DTP_RevDate = nullptr;
    QPlainTextEdit* Txt_Reason = nullptr;
    QGroupBox* Frame_EmpWise_BreakUp = nullptr;
    QRadioButton *Opt_Summary = nullptr, *Opt_Details = nullptr;
    QPushButton *cmdRun = nullptr, *cmdView = nullptr, *cmdPrint = nullptr;

protected:
    void Form_Load() override;
    void Reset_Document() override;
    void Layout_Grid(bool cleared) override;

private:
    void Apply_Kind();
    void Set_Claims_Grid();
    void Load_Conv_GL_Code();
    void Load_Conv_Claims();
    // The claims' company: its id in the box's tag, the period following it.
    void Claims_Company_Click();
    void Team_Click();
    void Loc_Click();
    // The account list, once the claims' company is chosen.
    void Account_Click();
    void Claims_Validate(int row, int col, bool& cancel);
    void Claims_After_Edit(int row, int col);
    void Validate_Conv_Voucher();   // throws orv::db::Refusal
    void Create_Click();
    bool Prepare_Save() override;
    orv::vouchers::Bank_Doc Collect_Doc() const override;
    QPushButton* Save_Button() const override { return Cmd_Create_BV; }
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Run_Statement();
    bool Is_Cash() const;

    QString cashBank_ = QStringLiteral("B");
    QString mReportFile;
};
