#pragma once
#include "documents/forms/Doc_Actions.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QVariantList>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UserControl1;
namespace orv::ui { class DTPicker; class VSFlexGrid; }
namespace orv::entry { class Line_Grid; }

// The journal voucher entry forms: a header (company, type, period, date,
// number), the lines, their totals, Save, Post, Cancel, Print and the who
// panel. The general journal (document code 14) adds the reversal and the
// inverse; the memorandum journal (code 21) keeps its movements apart.
class Jv_Entry_Form : public orv::ui::Form {
    Q_OBJECT
public:
    // Loads a saved document (any status) after clearing the form; the mode
    // says what the opener allows.
    void Populate_JV(qint32 trxId, Jv_Mode mode = Jv_Mode::View);
    // A report's drill-down: the document, for viewing only or with what
    // its status allows; a document that is not there loads nothing, quietly.
    Q_INVOKABLE void Open_Document(int trxId, bool viewOnly);
    // Shows the form empty for a new document in the given mode.
    void Open_New(Jv_Mode mode);
    // Another program's hand-over (the service-tax and transaction-charge
    // worksheets): the form cleared and opened for a new journal of the
    // company with these lines; the user completes the type and date and
    // saves it here. Asks before it discards a journal on the form and needs
    // the user's grant of the journal's entry program. Each line is a map of
    // "GLCode", "Particulars", "Team", "Location", "Form", "AmountDr" and
    // "AmountCr" (amounts as numbers, whatever their sign). False when
    // nothing was filled.
    Q_INVOKABLE bool Prefill_Journal(int company, const QVariantList& lines);

    qint32 Trx_Id() const { return mTrxId; }
    Jv_Mode Mode() const { return mode_; }

    // Controls other forms and the tests reach by name.
    QLabel* Label4 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* CmdReverse = nullptr;

protected:
    Jv_Entry_Form(int docCode, const QString& caption, const QString& heading1, const QString& heading2);
    ~Jv_Entry_Form() override;
    void Form_Load() override;

    const int docCode_;

    // What a kind of journal adds: its own columns and checks on the header
    // it saves, and its frames after a clear and after a load.
    virtual void Adjust_Header(orv::jv::Jv_Header&) {}
    virtual void After_Clear() {}
    virtual void After_Load() {}
    // General and interest-accrual journals are reversed and inverted here.
    bool Reversible() const { return docCode_ == 14 || docCode_ == 17; }
    void Show_Totals();

    void Build(const QString& heading1, const QString& heading2);
    void Load(qint32 trxId, Jv_Mode mode, bool quiet);
    void Reset_Voucher(bool readBarrel = true);
    void Layout_Grid();
    void Clear_Click(bool readBarrel = true);
    void Company_Click();
    void Trx_Type_Click();
    void Barrel_Refresh();
    void Narration_Key(int keyCode);
    void Save_Click();
    void Post_Click();
    void Cancel_Click();
    void Print_Click();
    void Mark_Lines_Saved();
    void Reverse_Click();
    void Reverse_Ok_Click();
    void Inverse_Click();
    bool Ask_Save();
    // The one place the actions follow the document's stage and the mode.
    void Show_Stage(orv::jv::Doc_Stage stage);

protected:
    Jv_Mode mode_ = Jv_Mode::View;
    bool modeGiven_ = false;   // an opener passed the mode before the form loaded
    qint32 mTrxId = 0;
    double mDocNo = 0, mStartNo = 0, mEndNo = 0;
    QString mAutoGenerate = QStringLiteral("N");
    orv::jv::Doc_Stage stage_ = orv::jv::Doc_Stage::Cleared;

    QGroupBox* Frame1 = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QPushButton* cmdTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* Txt_Sec = nullptr;
    QLineEdit* txtStatus = nullptr;
    orv::ui::VSFlexGrid* VSFTran = nullptr;
    std::unique_ptr<orv::entry::Line_Grid> lines_;
    QLineEdit* Txt_Dr = nullptr;
    QLineEdit* Txt_Cr = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* cmdReferences = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* CmdPost = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmd_Inverse = nullptr;
    QLabel* Lbl_User = nullptr;
    Reversal_Panel reverse_;   // general journals only
};

class Ent_JV : public Jv_Entry_Form {
    Q_OBJECT
public:
    Ent_JV();
};

class Ent_JV_Memo : public Jv_Entry_Form {
    Q_OBJECT
public:
    Ent_JV_Memo();
};
