#pragma once
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class UserControl1;
namespace orv::jv { enum class Doc_Stage; }

// The debit-note reference of a saved income accrual: the accrual is shown
// (header, status, author, lines and totals), the reference is composed from
// its company and type, a location and the note's number, and stored with
// the updated-by stamps on every line of the document. Nothing else of the
// accrual is changed: header and lines are shown only.
class Upd_Debit_Note : public orv::ui::Form, private Jv_Lines_Controls {
    Q_OBJECT
public:
    Upd_Debit_Note();
    ~Upd_Debit_Note() override;
    // Loads the accrual (the form cleared first); an id without rows loads
    // nothing. The debit-note finder calls it and the form shows itself.
    Q_INVOKABLE void Populate_JV(qint64 trxId);
    qint64 Trx_Id() const { return mTrxId; }

protected:
    void Form_Load() override;

private:
    void Reset_Entry();
    void Layout_Grid();
    void Set_DN_Ref();
    void Show_Totals();
    void Location_Click();
    void Show_Stage(orv::jv::Doc_Stage stage);
    void Declare_Save();
    void Clear_Click();

    qint64 mTrxId = 0;
    orv::ui::Save_Flow save_;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* Txt_Sec = nullptr;
    QLineEdit* Txt_DN_Ref = nullptr;
    QLineEdit* txt_Location = nullptr;
    QLineEdit* txt_DN_No = nullptr;
    QLabel* Lbl_User = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
};
