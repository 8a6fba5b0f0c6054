#pragma once
#include "app/kit/Document_Form.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

class UserControl1;

// One saved bank or cash voucher or receipt, read-only: header, lines,
// authors, story, reversal reason; prints it and hosts its reversal.
// Callers set the four members, then call Open_Document (or Show(), the
// document then being read while the form loads). Reverse is offered only
// when the document is opened not view-only (the finder of the user's own
// menu program does so); a viewer opened from a query is view-only. The
// viewer acts for the document's own kind (Document_Kind_Of), whatever
// ViewType opened it: Reverse is granted only by that kind's programs
// (Document_Rights); References and Print also by the opener's kind, whose
// finder lists the document.
class frmViewBankTrans : public Document_Form {
    Q_OBJECT
    Q_PROPERTY(int ViewType MEMBER ViewType)
    Q_PROPERTY(QString DOCCODE MEMBER DOCCODE)
    Q_PROPERTY(qint64 mtrxid MEMBER mtrxid)
    Q_PROPERTY(QString PartyType MEMBER PartyType)
public:
    frmViewBankTrans();
    ~frmViewBankTrans() override;

    // Clears the viewer, reads the document of the four members with that
    // transaction id and shows it; viewOnly keeps Reverse disabled.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);

    int ViewType = -1;
    QString DOCCODE;
    qint64 mtrxid = 0;
    QString PartyType;
    bool AllowReverse = false;
    Document_Rights rights_;   // read by Open_Document

    QGroupBox *fraHead, *fraClient, *frm_who, *Frame1, *Frame4;
    QLineEdit *txtCompanyCode, *txtCompanyDesc, *txtPeriod, *txtTrxType, *txtVoucherNo, *txtBankCode, *txtBankName,
        *txtAccount, *txtChequeNo, *txtDDNo, *txtParticulars, *txtNetAmount, *txtNetDrCr, *txtStatus, *rev_suplno;
    orv::ui::DTPicker *dtpVoucherDate, *dtpChequeDate, *DTP_RevDate;
    QRadioButton *optHigh, *optOrdinary;
    QLabel *lblDocName, *Lbl_User;
    QPlainTextEdit *Txt_Rev_Reason, *Txt_Story, *Txt_Reason;
    orv::ui::VSFlexGrid* VSFTran;
    QPushButton *Cmd_story, *cmdReferences, *cmd_reverse, *CmdPrint, *CmdClose, *Cmd_GST, *CmdWho, *cmd_who_close,
        *Cmd_story_close, *cmd_reverse_ok, *cmd_rev_close;
    UserControl1* rev_period;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Name_Own_Kind();
    void Apply_Kind();
    void Lay_Out_Lines();
    void Load_Voucher();
    void CmdPrint_Click();
    void cmd_reverse_Click();
    void cmd_reverse_ok_Click();

    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QString mPartyName;
    int ownViewType_ = -1;   // the kind of the document read (Document_Kind_Of)
    int ownDocCode_ = 0;     // its document code
    qint64 kindTrx_ = -1;    // the document that kind is of
};
