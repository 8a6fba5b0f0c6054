#pragma once
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

class UserControl1;
namespace orv::jv { enum class Doc_Stage; }
namespace orv::form_a { struct Save_Input; }

// The Form A income reduction: a client's brokerage and service tax due on a
// confirmed Form A deal against the brokerage received; the differences
// become a journal of four lines on the securities GL codes of the system
// parameters, saved and posted at once, tied to the deal and the client.
class Ent_JV_Income_Reduction_FormA : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_JV_Income_Reduction_FormA();
    ~Ent_JV_Income_Reduction_FormA() override;
    // The reset's defaults: an empty grid, today's date, Save and Print off.
    Q_INVOKABLE void set_default_value();
    qint64 Trx_Id() const { return journal_.trxId; }

protected:
    void Form_Load() override;

private:
    void Reset();
    void Layout_Grid();
    void Client_Click();
    void Deal_Lost_Focus();
    void Received_Change();
    void Trx_Type_Click();
    void Create_JV_Click();
    void Put_JV_Line(int row, const QString& glCode, qint64 paise, const QString& side);
    // Any change of what the lines were built from takes them away.
    void Drop_Lines();
    // The save: the entries checked, the question, the journal written and
    // posted in one transaction, its number shown.
    void Declare_Save();
    // What the entries' checks read; the typed number and the lines are
    // read at the save's numbering step, inside its transaction.
    orv::form_a::Save_Input Input() const;
    // Save and Print, from what the form has done: the one place they change.
    void Show_Stage(orv::jv::Doc_Stage stage);

    orv::ui::Save_Flow save_;
    Built_Journal journal_;
    QString dealOnFocus_;

    QLineEdit* Txt_Client = nullptr;
    QLineEdit* Txt_DealNo = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QLineEdit* Txt_Deal_Vev = nullptr;
    QLineEdit* Txt_Deal_Stax = nullptr;
    QLineEdit* Txt_Deal_NetVev = nullptr;
    QLineEdit* Txt_Act_Vev = nullptr;
    QLineEdit* Txt_Act_Stax = nullptr;
    QLineEdit* Txt_Act_NetVev = nullptr;
    QLineEdit* Txt_Diff_Vev = nullptr;
    QLineEdit* Txt_Diff_Stax = nullptr;
    QLineEdit* Txt_Diff_NetVev = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* txtTrxType = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Print = nullptr;
};
