#pragma once
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class UserControl1;
namespace orv::jv { enum class Doc_Stage; }
namespace orv::reduction { struct Reduction_Doc; }

// The income reduction journal: a party's posted income accrual with an
// open balance is chosen, its open lines listed with what is to be taken
// back, and "Create JV" writes and posts the journal that settles them
// against the income (or excess-income adjustment) and tax payable GL codes.
// A calculator splits an amount into income, service tax and cess by date;
// a story goes with every line.
class Ent_JV_Income_Reduction : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_JV_Income_Reduction();
    qint64 Trx_Id() const { return journal_.trxId; }

protected:
    void Form_Load() override;

private:
    void Init_Lines_Grid();
    void Clear_Entry();
    void Company_Click();
    void Trx_Type_Click();
    void Party_Click();
    void Accrual_Click();
    void Load_Accrual_Lines();
    void Apply_Rate_Set(const QDate& date);
    void Calculate_Click();
    // The save: the question, the header's checks, the journal written and
    // posted in one transaction, its number shown.
    void Declare_Save();
    // The header as the boxes hold it, for the checks: no typed value read.
    orv::reduction::Reduction_Doc Header_Doc() const;
    // The whole journal at the save's numbering step, inside its
    // transaction: the header, a manual barrel's typed number and the
    // amounts to reduce, each read by its kind.
    orv::reduction::Reduction_Doc Doc() const;
    // Save, from what the form has done: the one place it changes.
    void Show_Stage(orv::jv::Doc_Stage stage);

    orv::ui::Save_Flow save_;
    Built_Journal journal_;
    QString mpartytype;

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    QComboBox* cmb_Party = nullptr;
    QLineEdit* txtClientDesc = nullptr;
    QLineEdit* txtClientCode = nullptr;
    QPushButton* cmdClient = nullptr;
    QLineEdit* Txt_Org_Jv = nullptr;
    QLineEdit* Txt_Org_DN_Ref = nullptr;
    QRadioButton* Opt_Income = nullptr;
    QRadioButton* Opt_Ex_Income = nullptr;
    UserControl1* ctlPeriod = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    QPushButton* cmdSave = nullptr;
    QGroupBox* Frame_Calc = nullptr;
    QLineEdit* txt_Income_accr = nullptr;
    QCheckBox* Chk_Incl = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QLineEdit* Txt_Inc_Amt = nullptr;
    QLineEdit* Txt_Stax_Perc = nullptr;
    QLineEdit* Txt_STax = nullptr;
    QLineEdit* Txt_Cess_Perc = nullptr;
    QLineEdit* Txt_Cess = nullptr;
    QGroupBox* Frame_Story = nullptr;
    QLineEdit* Txt_Story = nullptr;
    orv::ui::VSFlexGrid* vsfDetails = nullptr;
};
