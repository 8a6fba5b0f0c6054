#pragma once
#include "documents/forms/Journal_Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <set>
#include <vector>

// The two income accrual forms (journal vouchers of document code 25): a
// header that works out the tax on the income billed to a client, the lines
// built from the transaction type's GL codes, and Save, Post, Cancel, Print,
// Reverse and Inverse. The GST form (Ent_JV_IncAccr_GST) makes every new
// accrual; the service-tax form (Ent_JV_IncAccr) shows and keeps the older
// ones. What differs between them is marked gst_ below.
//
// The kind of document it builds (28 an accrual, 29 the inverse of one) is
// its own.
class Accrual_Entry_Form : public Journal_Form {
    Q_OBJECT
public:
    using Journal_Form::Populate_JV;
    // The finder's call by name: finderMode 0 enter, 1 post or cancel,
    // 2 reverse, else view only.
    Q_INVOKABLE void Populate_JV(qint64 trxId, int finderMode);

    int Doc_Kind() const { return docKind_; }

protected:
    Accrual_Entry_Form(bool gst);
    ~Accrual_Entry_Form() override;

    void Layout_Grid(bool linkShown) override;
    QList<QLineEdit*> Kept_Boxes() const override;
    void After_Reset() override;
    void Before_Load() override;
    void Load_Fields(orv::db::Recordset& rs) override;
    orv::jv::Doc_Stage Loaded_Stage(const QString& flag, bool reversed) const override;
    void After_Load() override;
    bool Prepare_Save(orv::jv::Jv_Header& header, const orv::jv::Ledger_Lines& lines) override;
    void After_Save() override;
    bool Stands_For_Reversal() const override;
    void After_Reversal() override;
    bool Before_Inverse() override;
    void Inverse_Lines_Made() override;
    void After_Inverse() override;
    void Handed_Over(const std::vector<int>& rows) override;

private:
    struct Build_Step {
        QString gl;
        QString amountText;  // the box the amount comes from
        QString side;
        bool tax = false;
        qint64 taxablePaise = 0;
        QString rate;
    };

    void Build();
    void Build_Header(QVBoxLayout& outer);
    void Build_Buttons(QVBoxLayout& outer);
    void Wire_Grid();

    void Company_Click();
    void Location_Click();
    void Client_Click();
    void Sac_Click();
    void Trx_Type_Click();
    void Build_DN_Ref();
    void Voucher_Date_Change();
    void Calc_Date_Change();
    // False keeps the focus in the box (an income that is no amount).
    void Income_Lost_Focus(bool& cancel);
    // Works out the tax into the boxes; false when it stopped (a message was
    // shown, or nothing could be worked out).
    bool Calc_Accrual_Tax();
    // The income typed, by its box's kind; nothing while the box is empty.
    std::optional<qint64> Typed_Income() const;
    void Create_JV_Click();
    void Fill_GL_Line(int row, const Build_Step& step);
    std::optional<qint64> Tax_Taxable(int row) const;  // paise
    bool Inverse_Saved(qint64 trxId) const;

    const bool gst_;
    std::set<int> openGlRows_;   // handed-over lines whose GL code the user enters
    bool mLoading = false;
    int docKind_ = 28;           // TM_JVTRX of a new document: 28, or 29 after Inverse
    qint64 inverseOf_ = 0;       // the accrual an unsaved inverse was made from
    std::vector<QWidget*> headerInputs_;  // what the header frame offers, but the voucher number
    qint64 basePaise_ = 0;       // what the tax was last worked out on

    orv::ui::DTPicker* DTP = nullptr;
    QRadioButton* OPT_Saletype_GST = nullptr;
    QRadioButton* OPT_Saletype_RCM = nullptr;
    QRadioButton* OPT_Saletype_Export = nullptr;
    QLineEdit* txt_SAC = nullptr;
    QLineEdit* txtClientDesc = nullptr;
    QLabel* Lbl_GSTIN = nullptr;
    QLabel* lbl_Supplystate = nullptr;
    QLabel* Lbl_ClientAddress = nullptr;
    QLineEdit* txt_Income_accr = nullptr;
    QCheckBox* Chk_Incl = nullptr;
    QLineEdit* Txt_Inc_Amt = nullptr;
    QLineEdit* Txt_GST_Perc = nullptr;
    QLineEdit* Txt_TOT_GST = nullptr;
    QLineEdit* Txt_CGST_Perc = nullptr;
    QLineEdit* Txt_CGST = nullptr;
    QLineEdit* Txt_SGST_Perc = nullptr;
    QLineEdit* Txt_SGST = nullptr;
    QLineEdit* Txt_IGST_Perc = nullptr;
    QLineEdit* Txt_IGST = nullptr;
    QLineEdit* Txt_Stax_Perc = nullptr;
    QLineEdit* Txt_STax = nullptr;
    QLineEdit* Txt_Cess_Perc = nullptr;
    QLineEdit* Txt_Cess = nullptr;
    QLineEdit* Txt_Cess_Serc_Perc = nullptr;
    QLineEdit* Txt_Sec_Cess = nullptr;
    QLineEdit* Txt_Cess_SB_Perc = nullptr;
    QLineEdit* Txt_SB_Cess = nullptr;
    QLineEdit* Txt_Cess_KK_Perc = nullptr;
    QLineEdit* Txt_KK_Cess = nullptr;
    QPushButton* Cmd_Create_JV = nullptr;
    QLineEdit* txt_DN_No = nullptr;
    QLineEdit* txt_Location = nullptr;
    QLineEdit* Txt_DN_Ref = nullptr;
    QLabel* Lbl_HomeState = nullptr;
};
