#pragma once
#include "app/kit/Document_Form.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Doc_Actions.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/db/Doc_Types.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QVariantList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class UserControl1;
namespace orv::db { class Recordset; }
namespace orv::ui { class Button_Strip; }
namespace orv::entry { class Line_Grid; struct Line_Form_Hooks; }

// What makes one kind of journal form: its document code, how its actions
// follow the document's stage, and how it meets the user where the kinds
// differ. The rest of the form is Journal_Form's.
struct Journal_Kind {
    int docCode = 14;
    orv::jv::Doc_Kind actions;
    // The finder whose programs grant the actions on a journal of the kind.
    QString finder;
    // The program whose grant a hand-over needs, and the refusal without it.
    QString handOverProgram;
    QString handOverRefusal;
    // A load that finds no document says "No Transaction Found" (unless the
    // opener asked for quiet).
    bool saysMissing = true;
    // Memorandum: opened from the menu, or from a report for more than a
    // look, to enter, post or cancel whatever the menu's finder mode.
    bool opensToEnter = false;
    // What the reversing journal's lines say and the journal kind they carry.
    QString reversalNarration = QStringLiteral("Reversal of Journal Voucher ");
    int reversalJvTrx = 12;
    // Room in the line grid, in lines.
    int gridLines = 6;
    // The reversal frame's period caption.
    QString reversalCaption = QStringLiteral("Select Period for Reversed Bank Voucher");
    // A reversed document's status names who reversed it and when.
    bool reversedNamesWho = false;
    // A load that finds no document leaves the form as it was.
    bool keepsFormWhenMissing = false;
    // Asked before the lines are checked, when the kind asks first.
    QString saveQuestion;
    // The save posts the journal in its transaction: the journal saved stands
    // posted and is never amended from the form.
    bool savePosts = false;
    // Whether Print prints the journal (a kind without a print leaves the
    // button doing nothing).
    bool prints = true;
};

// The journal entry form every journal kind is: a header (company, period,
// type, number, date, narration) the kind lays out with its own fields, the
// status, the line grid with its totals and the amount in words, the
// document actions (Save, Post, Cancel, Print, References, Reverse,
// Inverse), the who panel and the reversal frame. Load, save, post, cancel,
// reverse and inverse run here; a kind adds its checks and columns through
// the hooks below.
//
// The form's mode is fixed when it opens: by the opener (Open_New,
// Populate_JV, Open_Document) or, shown straight from a program, by the
// menu's finder mode, read once at load. So are the actions the user was
// granted (Document_Rights, read at each opening): what the mode and the
// document's stage offer is further limited to them.
class Journal_Form : public Document_Form, protected Jv_Lines_Controls {
    Q_OBJECT
public:
    // Loads a saved document (any status) after clearing the form; the mode
    // says what the opener allows.
    void Populate_JV(qint64 trxId, Jv_Mode mode = Jv_Mode::View);
    // A report's drill-down: the document, for viewing only or with what its
    // status allows; a document that is not there loads nothing, quietly.
    Q_INVOKABLE void Open_Document(qint64 trxId, bool viewOnly);
    // Shows the form empty for a new document in the given mode.
    void Open_New(Jv_Mode mode);
    // Another program's hand-over (the worksheets): the form cleared and
    // opened for a new journal of the company with these lines; the user
    // completes the header and saves it here. Asks before it discards a
    // journal on the form and needs the user's grant of the kind's program.
    // Each line is a map of "GLCode", "Particulars", "Team", "Location",
    // "Form", "AmountDr" and "AmountCr" (amounts as numbers, whatever their
    // sign). A company of 0 leaves the header to the user. False when
    // nothing was filled.
    Q_INVOKABLE bool Prefill_Journal(int company, const QVariantList& lines);

    qint64 Trx_Id() const { return mTrxId; }
    Jv_Mode Mode() const { return mode_; }
    const Document_Rights& Rights() const { return rights_; }

    // Controls other forms and the tests reach by name.
    QLabel* Label4 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* CmdReverse = nullptr;

protected:
    explicit Journal_Form(Journal_Kind kind);
    ~Journal_Form() override;
    void Form_Load() override;

    const Journal_Kind kind_;

    // ---- building: the kind lays out its window from these pieces.
    // The two headings, in the order given.
    void Add_Headings(QVBoxLayout& outer, const char* firstName, const QString& first, const char* secondName,
                      const QString& second);
    // The status, the line grid, its totals and the amount in words. The
    // totals are captioned "Total", "Dr" and "Cr", or by `totalCaption` alone.
    void Add_Lines_Area(QVBoxLayout& outer, const QString& totalCaption = QString());
    enum class Button { Reverse, References, Cancel, Post, Print, Save, Clear, Close };
    // The action buttons in the order given; the reverse caption's label is
    // named when the kind's tests know it.
    void Add_Buttons(orv::ui::Button_Strip& strip, std::initializer_list<Button> order, const char* reverseLabel = nullptr);
    // The Inverse frame (Fra_Inverse) and its button.
    QGroupBox* Add_Inverse_Frame(const char* labelName = nullptr);
    // The who panel and, for a kind that reverses, the reversal frame.
    void Add_Who_And_Reversal(QVBoxLayout& outer);
    // The shared line rules wired on the grid with the kind's hooks (its
    // totals box and totals are the form's); the narration copied with F4
    // and shown from the line moved to; a party type typed into a line sets
    // its party's kind when `partyApplFromType`.
    void Wire_Lines(orv::entry::Line_Form_Hooks& hooks, bool partyApplFromType);
    // The header's shared keys: the period left reads the barrel again (a type
    // chosen); F9 in the narration box fills it from the standard narrations
    // (when `narrationList`).
    void Wire_Header(bool narrationList = true);
    // What nothing loaded or entered offers.
    void Show_Nothing_To_Act_On();

    // ---- what a kind adds.
    // The grid's columns; `cleared` is false only for the first layout.
    virtual void Layout_Grid(bool cleared) = 0;
    // Boxes besides company and type that a new document keeps.
    virtual QList<QLineEdit*> Kept_Boxes() const { return {}; }
    // After a reset of the header (a clear, the form's load), and after a
    // clear's layout of the grid.
    virtual void After_Reset() {}
    virtual void After_Clear() {}
    // The status box's text for a loaded document.
    virtual QString Loaded_Status(orv::db::Recordset& rs) const;
    // The kind's own header fields of a loaded document, from its first
    // line, before its lines are shown.
    virtual void Before_Load() {}
    virtual void Load_Fields(orv::db::Recordset&) {}
    // The stage a loaded document stands at (a kind that tells a reversed
    // or inverted one apart).
    virtual orv::jv::Doc_Stage Loaded_Stage(const QString& flag, bool reversed) const;
    virtual void After_Load() {}
    // The kind's checks, questions and columns before the save: false when
    // the user said no (a refusal is thrown). The header is the boxes', but
    // for the typed number: the kind reads it with Read_Typed_Number where
    // its save numbers the journal, after the checks and questions before.
    virtual bool Prepare_Save(orv::jv::Jv_Header& header, const orv::jv::Ledger_Lines& lines) = 0;
    // A manual barrel's typed number into a new journal's header, by the
    // number box's kind (a missing or refused number refuses the save).
    void Read_Typed_Number(orv::jv::Jv_Header& header) const;
    virtual void After_Save() {}
    // Whether the loaded document may be reversed or inverted from here.
    virtual bool Stands_For_Reversal() const { return true; }
    // After a reversal here (a general journal still offers its inverse).
    virtual void After_Reversal() {}
    // Before an inverse: false stops it. After its lines are inverted (the
    // loaded document's type and number still shown), and once it is a new
    // document.
    virtual bool Before_Inverse() { return true; }
    virtual void Inverse_Lines_Made() {}
    virtual void After_Inverse() {}
    // Writes the journal inside the save's transaction on `c`; returns its
    // number, h.trxId its id.
    virtual orv::doc::Doc_No Write_Journal(orv::db::Connection& c, orv::jv::Jv_Header& header,
                                           const orv::jv::Ledger_Lines& lines);
    // The lines handed over by another program (their rows).
    virtual void Handed_Over(const std::vector<int>&) {}

    // ---- the flows.
    void Load(qint64 trxId, Jv_Mode mode, bool quiet, const Document_Rights& rights);
    // The user's rights over the kind's journals, read now; `viewing`: a
    // finder that shows them for looking only (its program, held, grants
    // the look: References and Print).
    Document_Rights Kind_Rights(bool viewing = false);
    void Reset_Header(bool readBarrel = true);
    void Clear_Click(bool readBarrel = true);
    // A new document: the company's latest period, no id or number, the
    // user as its author, the actions of `stage`.
    void Start_New_Document(orv::jv::Doc_Stage stage = orv::jv::Doc_Stage::Cleared);
    void Barrel_Refresh();
    void Show_Totals();
    // The one place the actions follow the document's stage and the mode.
    void Show_Stage(orv::jv::Doc_Stage stage);
    void Save_Click();
    void Post_Click();
    void Cancel_Click();
    void Print_Click();
    // The reversal's two steps: a kind with its own reversal (lots given
    // back) replaces them.
    virtual void Reverse_Click();
    virtual void Reverse_Ok_Click();
    void Inverse_Click();

    Jv_Mode mode_ = Jv_Mode::View;
    Document_Rights rights_;
    bool modeGiven_ = false;   // an opener passed the mode before the form loaded
    qint64 mTrxId = 0;
    orv::doc::Doc_No mDocNo, mStartNo, mEndNo;
    QString mAutoGenerate = QStringLiteral("N");
    orv::jv::Doc_Stage stage_ = orv::jv::Doc_Stage::Cleared;

    QGroupBox* Frame1 = nullptr;
    UserControl1* ctlPeriod = nullptr;
    QLineEdit* Txt_Period = nullptr;
    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtCompanyDesc = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QLineEdit* txtVoucherNo = nullptr;
    orv::ui::DTPicker* dtpVoucherDate = nullptr;
    QLineEdit* Txt_Sec = nullptr;
    QPushButton* cmdReferences = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* CmdPost = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* cmd_Inverse = nullptr;
    QLabel* Lbl_User = nullptr;
    Reversal_Panel reverse_;   // kinds that reverse only
};
