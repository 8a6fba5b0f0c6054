#pragma once
#include <QVariantList>
#include <set>
#include "documents/forms/Doc_Actions.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UserControl1;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::entry { class Line_Grid; }

// The two income accrual forms (journal vouchers of document code 25): a
// header that works out the tax on the income billed to a client, the lines
// built from the transaction type's GL codes, and Save, Post, Cancel, Print,
// Reverse and Inverse. The GST form (Ent_JV_IncAccr_GST) makes every new
// accrual; the service-tax form (Ent_JV_IncAccr) shows and keeps the older
// ones. What differs between them is marked gst_ below.
//
// The form's mode is fixed when it opens: by the opener (Open_New,
// Populate_JV, Open_Document) or, shown straight from a program, by the
// finder mode of the menu, read once at load. The kind of document it
// builds (28 an accrual, 29 the inverse of one) is its own.
class Accrual_Entry_Form : public orv::ui::Form {
    Q_OBJECT
public:
    // Shows the form empty for a new accrual in the given mode.
    void Open_New(Jv_Mode mode);
    // Loads a saved accrual after clearing the form; the mode says what the
    // opener allows. A document that is not there loads nothing.
    void Populate_JV(qint32 trxId, Jv_Mode mode);
    // The finder's call by name: finderMode 0 enter, 1 post or cancel,
    // 2 reverse, else view only.
    Q_INVOKABLE void Populate_JV(int trxId, int finderMode);
    // A report's drill-down (see docs/ARCHITECTURE.md).
    Q_INVOKABLE void Open_Document(int trxId, bool viewOnly);
    // Another program's hand-over (the older service-tax worksheet): the form
    // cleared and opened for a new journal with these lines, asked first when
    // a document is on it and refused without the grant of "JV-Income
    // Accrual". Each line is a map of "GLCode", "Particulars", "Team",
    // "Location", "AmountDr" and "AmountCr"; a line handed over without a
    // GL code takes the user's typing and F9 in its GL Code and amount
    // cells. A company of 0 leaves the header to the user.
    Q_INVOKABLE bool Prefill_Journal(int company, const QVariantList& lines);

    qint32 Trx_Id() const { return mTrxId; }
    Jv_Mode Mode() const { return mode_; }
    int Doc_Kind() const { return docKind_; }

protected:
    Accrual_Entry_Form(bool gst);
    ~Accrual_Entry_Form() override;
    void Form_Load() override;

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
    void Build_Header(class QVBoxLayout& outer);
    void Build_Buttons(class QVBoxLayout& outer);
    void Wire_Grid();

    void Reset_Accrual_Form(bool readBarrel = true);
    // What a new document starts from: the company's latest period, no
    // id or number, and only Save (in enter mode) among the actions.
    void Start_New_Document(orv::jv::Doc_Stage stage = orv::jv::Doc_Stage::Cleared);
    // The one place the actions follow the document's stage and the mode.
    void Show_Stage(orv::jv::Doc_Stage stage);
    void Layout_Grid(bool linkShown);
    void Clear_Click(bool readBarrel = true);
    void Load(qint32 trxId, Jv_Mode mode);
    void Set_Buttons_For_Load(const QString& flag, bool reversed);

    void Company_Click();
    void Location_Click();
    void Client_Click();
    void Sac_Click();
    void Trx_Type_Click();
    void Narration_Key();
    void Barrel_Refresh();
    void Build_DN_Ref();
    void Voucher_Date_Change();
    void Calc_Date_Change();
    // False keeps the focus in the box (an income that is no amount).
    bool Income_Lost_Focus();
    // Works out the tax into the boxes; false when it stopped (a message was
    // shown, or nothing could be worked out).
    bool Calc_Accrual_Tax();
    void Create_JV_Click();
    void Fill_GL_Line(int row, const Build_Step& step);
    void Show_Totals();
    std::optional<double> Tax_Taxable(int row) const;

    void Save_Click();
    void Post_Click();
    void Cancel_Click();
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Inverse_Click();
    bool Inverse_Saved(qint32 trxId) const;

    const bool gst_;
    Jv_Mode mode_ = Jv_Mode::View;
    bool modeGiven_ = false;
    qint32 mTrxId = 0;
    std::set<int> openGlRows_;   // handed-over lines whose GL code the user enters
    double mBarrelStart = 0, mBarrelEnd = 0, mBarrelNext = 0;
    QString mBarrelAuto = QStringLiteral("N");
    bool mLoading = false;
    int docKind_ = 28;           // TM_JVTRX of a new document: 28, or 29 after Inverse
    qint32 inverseOf_ = 0;       // the accrual an unsaved inverse was made from
    bool reversible_ = false;    // the loaded accrual is posted and not reversed
    std::vector<QWidget*> headerInputs_;  // what the header frame offers, but the voucher number
    qint64 basePaise_ = 0;       // what the tax was last worked out on

    QGroupBox* Frame1 = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QLineEdit* Txt_Sec = nullptr;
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
    QLineEdit* txtStatus = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QLineEdit* Txt_Dr = nullptr;
    QLineEdit* Txt_Cr = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdPost = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* cmdReferences = nullptr;
    QPushButton* CmdReverse = nullptr;
    QPushButton* cmd_Inverse = nullptr;
    QLabel* Lbl_User = nullptr;
    Reversal_Panel reverse_;
};
