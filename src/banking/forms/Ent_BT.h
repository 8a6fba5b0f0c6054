#pragma once
#include "app/kit/Save_Flow.h"
#include "banking/core/Bank_Transfer.h"
#include "app/kit/Document_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

class UserControl1;

// A transfer between two bank accounts of one company: the From account,
// the To account, the amount, the cheque and pay-in slip, and charge lines in
// the accounting region. Save numbers, writes and posts it at once; a saved
// transfer is shown read-only (Populate) and printed.
class Ent_BT : public Document_Form {
    Q_OBJECT
public:
    Ent_BT();
    ~Ent_BT() override;

    // Shows the saved transfer of that id, read-only, on a cleared form.
    Q_INVOKABLE void Populate(qint64 trxId);
    // The document opener's entry: Populate. The transfer is shown
    // read-only whatever viewOnly says: a saved transfer is never changed
    // here; Print and References are offered only to a user granted the
    // transfers' program.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);
    Q_INVOKABLE void load_graphics();

    orv::doc::Trx_Id i_trx_id;

    QLineEdit *txtCompany, *txtTrxtype, *txtDocNo, *txtCurr, *txtRate, *txtPeriod, *txtSuplNo;
    QPushButton *cmdCompany, *cmdTrxType, *cmdCurr, *CmdWho;
    orv::ui::DTPicker *DTP_DocDt, *dtpChequeDate;
    UserControl1* cmb_period;
    QLabel *lblPost, *lbl_amt_in_words, *Lbl_User, *Label2;
    QGroupBox *fraFrom, *fraTo, *Fra_Chq_Details, *Fr_Breakup_Fr, *Fr_Breakup_To, *fraRegion, *frm_who;
    QLineEdit *txtFromBankCode, *txtFromBankName, *txtFromAccount, *txtFromTrAmt, *txtNetAmount, *txtNetDrCr,
        *txt_RTGS_From, *txtChequeNo;
    QPlainTextEdit *Txt_Parti_To, *Txt_Parti_From;
    QPushButton *cmdFromBankCode, *cmdToBankCode;
    QRadioButton *optOrdinary, *optHigh;
    QLineEdit *txtToBankCode, *txtToBankName, *txtToAccount, *txtToTrAmt, *txtPayDDNo, *txt_RTGS_To;
    QLineEdit *txtFromBankGl, *txtToBankGl, *txtPartyType, *txtYear, *txtUpdate;
    QLineEdit *Txt_SetAmt_Fr, *Txt_Brkamt_Fr, *Txt_OthAmt_Fr, *Txt_Margin_Fr, *Txt_Int_Fr, *Txt_PvtPlc_Fr;
    QLineEdit *Txt_SetAmt_To, *Txt_Brkamt_To, *Txt_OthAmt_To, *Txt_Margin_To, *Txt_Int_To, *Txt_PvtPlc_To;
    orv::ui::VSFlexGrid* VSFTran;
    QPushButton *cmdReferences, *CmdPrint, *cmdSave, *CmdClear, *CmdClose, *cmd_who_close;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Set_Entry_Defaults();
    void Lay_Out_Lines();
    void Show_Net();
    void Transfer_Amount_Changed();
    void Read_Barrel();
    int Company() const;
    // The accounts' codes as their picks wrote them into the boxes.
    int From_Bank() const;
    int To_Bank() const;
    // The transfer amount as typed so far, for the net and the words shown
    // while it is typed: 0 while the box holds no amount (its kind refuses
    // it when the box is left and at the save).
    qint64 Transfer_Paise_So_Far() const;
    // The From row's amount: the transfer with the charge lines, in paise
    // (a debit below 0).
    qint64 Net_Paise(qint64 transferPaise) const;
    void Set_From_Account(const QString& code, const QString& name, const QString& account, const QString& gl,
                          qint64 minBalancePaise, const QString& rtgs);
    void Apply_From_Rules();

    void cmdCompany_Click();
    void cmdTrxType_Click();
    void cmdFromBankCode_Click();
    void cmdToBankCode_Click();
    void cmdCurr_Click();
    void CmdClear_Click(bool readBarrel);
    void CmdPrint_Click();
    void cmdReferences_Click();
    void Doc_Date_Left();
    void Doc_No_Left();
    void Declare_Save();
    // The header and the amounts a save needs; throws orv::db::Refusal.
    void Check_Transfer_Header();
    orv::banking::Transfer_Doc Collect_Transfer() const;

    QString fromBankGl_;        // the transaction type's net GL code
    qint64 minBalance_ = 0;  // paise
    orv::doc::Doc_No barrelStart_, barrelEnd_, barrelNext_;
    QString autoGenerate_;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    orv::ui::Save_Flow save_;
    orv::banking::Saved_Transfer saved_;   // what the last save wrote
};
