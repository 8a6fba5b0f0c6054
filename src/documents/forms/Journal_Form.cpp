/*
 * Runs the journal entry window shared by several journal kinds: it builds the controls, opens,
 * clears and loads documents, and saves, posts, cancels, prints, reverses and inverts them. What
 * differs between kinds comes from kind_ and from hooks such as After_Load and Prepare_Save. The
 * work turns on mTrxId, where 0 means a new document, on stage_, and on mode_ with rights_;
 * Show_Stage sets the buttons from the last three. Add_Lines_Area has to run before Wire_Lines,
 * which uses the lines_ and Txt_Dr it creates.
 */
#include "documents/forms/Journal_Form.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Menu_Tree.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Jv_Doc.h"
#include "documents/core/Jv_Who.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "documents/reports/Rep_JV_Print.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::jv;
using orv::typed::Kind;

namespace {

QLineEdit* Total_Box(QWidget* parent, const char* name) {
    auto* b = Named(new QLineEdit(parent), name);
    b->setReadOnly(true);
    b->setMaximumWidth(140);
    return b;
}

} // namespace

// The base takes its copy of kind.finder before kind is moved into kind_, as bases are built
// before members.
Journal_Form::Journal_Form(Journal_Kind kind) : Document_Form({kind.finder, {}}), kind_(std::move(kind)) {}

Journal_Form::~Journal_Form() = default;

// ---------------------------------------------------------------- building the window

void Journal_Form::Add_Headings(QVBoxLayout& outer, const char* firstName, const QString& first, const char* secondName,
                                const QString& second) {
    auto* headings = new QHBoxLayout;
    for (const auto& [name, text] : {std::pair{firstName, first}, std::pair{secondName, second}}) {
        auto* label = Named(new QLabel(text, this), name);
        if (QLatin1String(name) == QLatin1String("Label4")) Label4 = label;
        if (QLatin1String(name) == QLatin1String("Label15")) Label15 = label;
        headings->addWidget(label);
    }
    headings->addStretch();
    outer.addLayout(headings);
}

void Journal_Form::Add_Lines_Area(QVBoxLayout& outer, const QString& totalCaption) {
    Form_Rows status(this);
    txtStatus = status.Text("txtStatus", QStringLiteral("Status"), {.max = 60, .readOnly = true, .noFocus = true});
    outer.addLayout(status.Layout());

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    outer.addWidget(VSFTran, 1);
    // The lines are what the window is for: room for a few of them at least.
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * kind_.gridLines + 24);
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);

    auto* totals = new QHBoxLayout;
    // An empty caption means a two-sided journal with Dr and Cr labels; a caption given replaces
    // Total and drops both labels. The two boxes are made in either case, since Show_Totals writes
    // to both.
    const bool sides = totalCaption.isEmpty();
    totals->addWidget(new QLabel(sides ? QStringLiteral("Total") : totalCaption, this));
    if (sides) totals->addWidget(new QLabel(QStringLiteral("Dr"), this));
    Txt_Dr = Total_Box(this, "Txt_Dr");
    totals->addWidget(Txt_Dr);
    if (sides) totals->addWidget(new QLabel(QStringLiteral("Cr"), this));
    Txt_Cr = Total_Box(this, "Txt_Cr");
    totals->addWidget(Txt_Cr);
    totals->addStretch();
    outer.addLayout(totals);
    Label8 = Named(new QLabel(this), "Label8");
    outer.addWidget(Label8);
    // The debit total in words; none while no total stands.
    On(Txt_Dr, &QLineEdit::textChanged, this, [this](const QString& text) {
        // textChanged also fires on setText, so Show_Totals and Clear_Click keep the words in step
        // without a call of their own. Text that cannot be read as an amount is worded as 0.
        Label8->setText(text.isEmpty() ? QString()
                                       : Get_Amount_In_Words(orv::money::ParsePaise(text.trimmed()).value_or(0)));
    });
}

// Buttons are added in the order given. One that is left out does not get its member set here,
// which is why Show_Stage tests CmdPrint before using it.
void Journal_Form::Add_Buttons(Button_Strip& strip, std::initializer_list<Button> order, const char* reverseLabel) {
    for (Button b : order) switch (b) {
        case Button::Reverse:
            CmdReverse = strip.Add("CmdReverse", "RUN", QStringLiteral("Reverse"), [this] { Reverse_Click(); }, reverseLabel);
            break;
        case Button::References:
            cmdReferences = strip.Add("cmdReferences", "RUN", QStringLiteral("References"), [this] {
                Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), QString(), QString(), 0, QString());
            });
            break;
        case Button::Cancel:
            // Cancelling counts as the same action as posting, in step with Cancel_Click, which
            // tests the post right.
            Cmd_Cancel = strip.Add("Cmd_Cancel", "CANCEL", QStringLiteral("Cancel"), Action(Document_Action::Post, [this] { Cancel_Click(); }));
            break;
        case Button::Post: CmdPost = strip.Add("CmdPost", "TICK", QStringLiteral("Post"), Action(Document_Action::Post, [this] { Post_Click(); })); break;
        case Button::Print: CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); }); break;
        case Button::Save: cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), Action(Document_Action::Save, [this] { Save_Click(); })); break;
        case Button::Clear: CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); }); break;
        case Button::Close: strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); }); break;
        }
}

QGroupBox* Journal_Form::Add_Inverse_Frame(const char* labelName) {
    auto* inverse = Named(new QGroupBox(this), "Fra_Inverse");
    auto* il = new QVBoxLayout(inverse);
    Button_Strip istrip(inverse, *il);
    cmd_Inverse = istrip.Add("cmd_Inverse", "RUN", QStringLiteral("Inverse"), [this] { Inverse_Click(); }, labelName);
    return inverse;
}

// For a kind that cannot be reversed no panel is built and reverse_ is not filled in, so its users
// test Frame_Reverse first.
void Journal_Form::Add_Who_And_Reversal(QVBoxLayout& outer) {
    Lbl_User = Build_Who_Panel(*this, outer).user;
    if (kind_.actions.reversible)
        reverse_ = Add_Reversal_Panel(*this, outer, Action(Document_Action::Reverse, [this] { Reverse_Ok_Click(); }), kind_.reversalCaption, "Label17");
}

void Journal_Form::Wire_Header(bool narrationList) {
    // The barrel depends on the year, so it is checked again when the period is left; without a
    // type there is no barrel to look for.
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    if (!narrationList) return;
    // The narration's text alone: its tag keeps the loaded document's security.
    On_Pick_Key(Txt_Sec, [this] {
        {
            Lov_Picker lov;
            lov.Show_List(QStringLiteral("SELECT SN_TITLE AS Title, SN_NARRATION AS Narration FROM ZB_STD_NARRATIONS "
                                         "ORDER BY SN_TITLE"),
                          App_Conn(), 2, QStringLiteral("Select Narration"), 500, 500);
        }
        // The picker that showed the list is already gone when the choice is read. Leaving without
        // a choice empties the narration.
        const Lov_Picker pick = Get_Lov_Object();
        Txt_Sec->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    });
}

// Adds the hooks that are the same for the kinds to those the caller has set, then passes them on.
// Txt_Sec must exist by now too.
void Journal_Form::Wire_Lines(orv::entry::Line_Form_Hooks& hooks, bool partyApplFromType) {
    hooks.show_totals = [this] { Show_Totals(); };
    hooks.total_box = Txt_Dr;
    lines_->Wire(hooks);
    if (partyApplFromType)
        On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
            // PartyAppl is worked out from the party type, so it is rewritten whenever the type is
            // edited. Writing it cannot start this again, as the test lets only the type's column
            // through.
            if (col != jcol::PartyType) return;
            VSFTran->SetTextMatrix(row, jcol::PartyAppl, orv::entry::Party_Appl_Of(VSFTran->TextMatrix(row, jcol::PartyType)));
            Show_Totals();
        });
    Wire_Narration(*this, *VSFTran, Txt_Sec, [this] { Show_Totals(); });
}

void Journal_Form::Show_Nothing_To_Act_On() {
    // The two lists pair by position: the first Keep is for cmdSave, the last for Frame1, and the
    // five buttons between go off.
    Apply_Doc_Actions({Act::Keep, Act::Off, Act::Off, Act::Off, Act::Off, Act::Off, Act::Keep},
                      {cmdSave, CmdPost, Cmd_Cancel, CmdReverse, cmd_Inverse, cmdReferences, Frame1});
}

// ---------------------------------------------------------------- opening, clearing

void Journal_Form::Form_Load() {
    // Every kind's number box reads a document number: 1 up to the widest
    // TM_DOCNO holds, refused on leave otherwise, and wanted for a manual
    // barrel's new document.
    Set_Kind(txtVoucherNo, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")).Required());
    // Shown straight from the menu or by a calculation that fills it: the
    // menu's mode, read once here.
    if (!modeGiven_) {
        mode_ = kind_.opensToEnter ? Jv_Mode::Enter : Mode_Of_Finder_Mode(g_FinderMode);
        rights_ = Kind_Rights();
    }
    Center_Form(*this);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    Reset_Header();
    Layout_Grid(false);
    Watch_Typing(QStringLiteral("voucher"), {reverse_.Frame_Reverse});
    // Comes after everything the load writes itself, so that none of it counts as the user's
    // typing.
    Forget_Typing();
}

Document_Rights Journal_Form::Kind_Rights(bool viewing) {
    // However the journal was opened, it acts for its kind's programs.
    Document_Rights r = Open_Rights();
    // Viewing allows references and printing whatever Open_Rights gave; the other rights stay as
    // they were.
    if (viewing) r.references = r.print = true;
    return r;
}

void Journal_Form::Open_New(Jv_Mode mode) {
    // Asked before anything changes: a refusal leaves the document, mode and rights as they were.
    if (!May_Replace_Document()) return;
    mode_ = mode;
    rights_ = Kind_Rights();
    // Tells Form_Load, should it run in Ensure_Loaded, to keep this mode and these rights instead
    // of the menu's.
    modeGiven_ = true;
    Ensure_Loaded();
    Clear_Click();
    Show();
}

// Returns false, with the form untouched, if the user lacks the program or declines the clearing,
// and true once the lines are handed over.
bool Journal_Form::Prefill_Journal(int company, const QVariantList& lines) {
    if (!User_Holds_Program(kind_.handOverProgram)) {
        MsgBox(kind_.handOverRefusal, vbExclamation);
        return false;
    }
    // A journal on the form, loaded or typed, is not thrown away unasked.
    if (Is_Loaded() && (stage_ != Doc_Stage::Cleared || mTrxId != 0 || lines_->Last_Line_Row() > 0) &&
        MsgBox(QStringLiteral("The voucher on the form will be cleared. Do you want to continue?"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    Forget_Typing();  // answered: not asked again
    Open_New(Jv_Mode::Enter);
    // With no company given, 0 or less, the company already on the form stays, as Reset_Header
    // keeps it.
    if (company > 0) {
        ctlPeriod->Init_Connection(company);
        txtCompanyCode->setText(QString::number(company));
        txtCompanyDesc->setText(Get_Company_Name(company));
    }
    orv::entry::Line_Args a;
    a.company = company;
    Handed_Over(lines_->Fill_Handed_Over(lines, a));
    Show_Totals();
    return true;
}

void Journal_Form::Start_New_Document(Doc_Stage stage) {
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(orv::doc::Company_In(txtCompanyCode->text()).value());
    ctlPeriod->setVisible(true);
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    mStartNo = mEndNo = mDocNo = {};
    mAutoGenerate = QStringLiteral("N");
    // With the id back at 0 the next save writes a new document instead of amending the last one.
    mTrxId = 0;
    Show_Stage(stage);
}

void Journal_Form::Reset_Header(bool readBarrel) {
    // Every text box but the company, the type and what the kind keeps.
    QList<QLineEdit*> keep = {txtCompanyCode, txtCompanyDesc, txtTrxType};
    keep += Kept_Boxes();
    // Text and tag are remembered together by position in keep, so the list must not change before
    // they are put back.
    std::vector<std::pair<QString, QString>> kept;
    for (QLineEdit* b : keep) kept.emplace_back(b->text(), Tag(b));
    Clear_Text_Boxes(*this);
    for (int i = 0; i < keep.size(); ++i) {
        keep[i]->setText(kept[i].first);
        Set_Tag(keep[i], kept[i].second);
    }
    Start_New_Document();
    // Must follow Start_New_Document, which blanks the barrel fields.
    if (readBarrel && !txtTrxType->text().isEmpty()) Barrel_Refresh();
    After_Reset();
}

void Journal_Form::Clear_Click(bool readBarrel) {
    Reset_Header(readBarrel);
    Layout_Grid(true);
    // A cleared form shows no totals: the lines' totals come with the first
    // amount typed or the document loaded.
    Txt_Dr->clear();
    Txt_Cr->clear();
    if (reverse_.Frame_Reverse) reverse_.Frame_Reverse->setVisible(false);
    VSFTran->SetRowHeight(VSFTran->Rows() - 1, 350);
    After_Clear();
    Forget_Typing();
}

// Uses the year, company and type standing on the form. Wire_Header and Reset_Header check first
// that a type is filled in.
void Journal_Form::Barrel_Refresh() {
    Check_Doc_Barrel(txtVoucherNo, mStartNo, mEndNo, mDocNo, mAutoGenerate, ctlPeriod->year, orv::doc::Company_In(txtCompanyCode->text()),
                     txtTrxType->text());
}

void Journal_Form::Show_Totals() {
    Txt_Dr->setText(lines_->TotalDrText());
    Txt_Cr->setText(lines_->TotalCrText());
}

void Journal_Form::Show_Stage(Doc_Stage stage) {
    stage_ = stage;
    Apply_Doc_Actions(Actions_For(stage, mode_, kind_.actions),
                      {cmdSave, CmdPost, Cmd_Cancel, CmdReverse, cmd_Inverse, cmdReferences, Frame1});
    // Printing depends on the right alone, not on the stage.
    if (CmdPrint) CmdPrint->setEnabled(rights_.print);
    // Runs after Apply_Doc_Actions, so the rights have the last word over what the stage switched
    // on.
    Withhold_Ungranted(rights_, {.save = cmdSave,
                                 .post = CmdPost,
                                 .cancel = Cmd_Cancel,
                                 .reverse = CmdReverse,
                                 .references = cmdReferences,
                                 .inverse = cmd_Inverse});
}

// ---------------------------------------------------------------- loading

void Journal_Form::Populate_JV(qint64 trxId, Jv_Mode mode) { Load(trxId, mode, false, Kind_Rights(mode == Jv_Mode::View)); }

// Loads quietly: a missing document brings no message. For a kind that opens to enter, any mode
// but View becomes Enter, so Reverse, for one, turns into Enter too.
void Journal_Form::Open_Document(qint64 trxId, bool viewOnly) {
    Jv_Mode mode = Document_Open_Mode(trxId, viewOnly);
    if (kind_.opensToEnter && mode != Jv_Mode::View) mode = Jv_Mode::Enter;
    Load(trxId, mode, true, viewOnly ? Kind_Rights().Looking_Only() : Kind_Rights());
}

// A status of R outranks the finalised flag, so a reversed journal reads as reversed even when its
// flag is Y. The C locale keeps the month's name in English.
QString Journal_Form::Loaded_Status(orv::db::Recordset& rs) const {
    if (rs["TM_STATUS"].Str() != QLatin1String("R")) return Doc_Status_Text(rs["TM_FINALISED_FLG"].Str());
    if (!kind_.reversedNamesWho) return QStringLiteral("Reversed ");
    return QStringLiteral("Reversed ") + rs["TM_REVERSED_BY"].Str() + QLatin1Char(' ') +
           QLocale::c().toString(rs["TM_REVERSED_DATE"].Date(), QStringLiteral("dd-MMM-yyyy"));
}

// N is unposted, Y posted, anything else Loaded_Other. The unnamed argument tells whether the
// document is reversed and has no influence here.
Doc_Stage Journal_Form::Loaded_Stage(const QString& flag, bool) const {
    return flag == QLatin1String("N")   ? Doc_Stage::Loaded_Unposted
           : flag == QLatin1String("Y") ? Doc_Stage::Loaded_Posted
                                        : Doc_Stage::Loaded_Other;
}

// Looks up first, asks second, clears third and fills last, so the document on the form stays as
// it was until the user has agreed to lose unsaved typing.
void Journal_Form::Load(qint64 trxId, Jv_Mode mode, bool quiet, const Document_Rights& rights) {
    orv::db::Recordset rs(App_Conn());
    // Being an inner join, the query leaves out a line whose GL code is not in ZB_GLMST. The order
    // puts the line with the lowest TM_SRNO on top, and header values such as the status and flag
    // are read from it.
    rs.Open(QStringLiteral("SELECT t.*, g.GM_DUMMY_FLG, g.GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g "
                           "ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    // A document the user may not see is treated exactly like one that does not exist, and both
    // end in the same way.
    const bool found = rs.RecordCount() > 0 && May_See_Document(trxId);
    if (!found && kind_.keepsFormWhenMissing) {
        Ensure_Loaded();
        Show();
        return;
    }
    // A journal typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    mode_ = mode;
    rights_ = rights;
    modeGiven_ = true;
    Ensure_Loaded();
    Show();
    // A load starts from a cleared form: nothing of the document shown
    // before stays in the header or the grid. The loaded document brings
    // its own number, so no barrel is read.
    Clear_Click(false);
    if (!found) {
        // Nothing shown, nothing to act on under that id.
        Show_Stage(Doc_Stage::Missing);
        if (!quiet && kind_.saysMissing) MsgBox(QStringLiteral("No Transaction Found"), vbInformation, QStringLiteral("Warning"));
        return;
    }
    // Set only after Clear_Click, which puts the id back to 0.
    mTrxId = trxId;
    Before_Load();
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    const bool reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
    txtStatus->setText(Loaded_Status(rs));
    Lbl_User->setText(Who_Text(rs));
    Show_Document_Header(rs, {txtCompanyCode, txtCompanyDesc, ctlPeriod, Txt_Period, txtTrxType, txtVoucherNo,
                              dtpVoucherDate, Txt_Sec});
    ctlPeriod->supl_no = rs["TM_SUPL_NO"].Str();
    mDocNo = rs["TM_DOCNO"].DocNo();
    Set_Tag(Txt_Sec, rs["TM_SECURITY_ID"].Str());
    Load_Fields(rs);
    lines_->Load_Doc_Into_Grid(rs);
    Show_Stage(Loaded_Stage(flag, reversed));
    Show_Totals();
    After_Load();
    Forget_Typing();
}

// ---------------------------------------------------------------- save, post, cancel, print

void Journal_Form::Save_Click() {
    if (mode_ == Jv_Mode::View || !rights_.save) return;
    lines_->Refresh_Totals();
    if (!kind_.saveQuestion.isEmpty() && MsgBox(kind_.saveQuestion, vbYesNo) != vbYes) return;
    // A row below the lines that holds data would be left out unseen.
    lines_->Refuse_Line_Gaps();
    const Ledger_Lines lines = lines_->Lines();
    // Save is offered on a new document and on a loaded unposted one only: a
    // document with an id is an amendment.
    Jv_Header h = Journal_Header(kind_.docCode, mTrxId != 0, mTrxId, mAutoGenerate,
                                 {txtCompanyCode, txtTrxType, ctlPeriod, dtpVoucherDate, Txt_Sec});
    if (!Prepare_Save(h, lines)) return;
    orv::doc::Doc_No docNo;
    Save_Flow flow;
    // The steps below capture locals by reference, so Run has to be done with them before this
    // method returns.
    flow.write = [&](orv::db::Connection& c) {
        // Checked on the connection that writes, just ahead of the write.
        lines_->Refuse_Hidden_Gl_Codes(c);
        docNo = Write_Journal(c, h, lines);
    };
    Word_Save_Failure(flow);
    flow.saved = [&] {
        // The id comes back in h, which Write_Journal receives by reference. From here on the form
        // stands for the stored document, which is what posting, cancelling and inverting work on.
        mTrxId = h.trxId.value();
        mDocNo = docNo;
        // A journal posted with its save is never amended here: its rows stay new.
        if (!kind_.savePosts) lines_->Mark_Rows_Saved();
        After_Save();
        Forget_Typing();
    };
    flow.message = kind_.savePosts ? QStringLiteral("Record Saved & Posted. ") : QStringLiteral("Record Saved. ");
    flow.messageTitle = QStringLiteral("Message");
    flow.reload = [&] {
        txtVoucherNo->setText(orv::doc::Doc_No_Text(mDocNo));
        txtStatus->setText(kind_.savePosts ? QStringLiteral("Posted") : QStringLiteral("Not Posted"));
        Show_Stage(kind_.savePosts ? Doc_Stage::Posted : Doc_Stage::Saved);
    };
    flow.Run();
}

void Journal_Form::Read_Typed_Number(Jv_Header& h) const {
    h.typedNo = Typed_Journal_No(txtVoucherNo, h.autoGenerate, h.amend);
}

orv::doc::Doc_No Journal_Form::Write_Journal(orv::db::Connection& c, Jv_Header& h, const Ledger_Lines& lines) {
    return Write_Jv(c, h, lines);
}

void Journal_Form::Post_Click() {
    if (!rights_.post) return;
    if (!Confirm_And_Post(orv::doc::Trx_Id(mTrxId))) return;
    Show_Stage(Doc_Stage::Posted);
    txtStatus->setText(QStringLiteral("Posted"));
}

void Journal_Form::Cancel_Click() {
    if (!rights_.post) return;
    if (!Ask_And_Cancel(mTrxId)) return;
    Show_Stage(Doc_Stage::Cancelled);
    txtStatus->setText(QStringLiteral("Cancelled"));
}

void Journal_Form::Print_Click() {
    if (kind_.prints && rights_.print) Print_JV(mTrxId);
}

// ---------------------------------------------------------------- reversal and inverse

void Journal_Form::Reverse_Click() {
    // Stands_For_Reversal comes last, so it is asked only about a saved document in reverse mode.
    if (!reverse_.Frame_Reverse || mode_ != Jv_Mode::Reverse || !rights_.reverse || mTrxId == 0 || !Stands_For_Reversal())
        return;
    Open_Reverse_Frame(reverse_, orv::doc::Company_In(txtCompanyCode->text()).value(), mTrxId, Txt_Period->text(),
                       dtpVoucherDate->Value());
}

// The same tests as in Reverse_Click are made again, since the form can change while the panel is
// open.
void Journal_Form::Reverse_Ok_Click() {
    if (!reverse_.Frame_Reverse || mode_ != Jv_Mode::Reverse || !rights_.reverse || mTrxId == 0 || !Stands_For_Reversal())
        return;
    // 0 means no reversal was made, and then After_Reversal must not run.
    if (Reverse_From_Frame(reverse_, mTrxId, Txt_Period->text(), kind_.reversalNarration, kind_.reversalJvTrx) == 0) return;
    After_Reversal();
}

// Turns the lines of the stored document round and makes them the start of a new one. A second
// click before a save does nothing, as mTrxId is 0 by then.
void Journal_Form::Inverse_Click() {
    if (mode_ == Jv_Mode::View || !rights_.save || mTrxId == 0 || !Stands_For_Reversal() || !Before_Inverse()) return;
    lines_->Inverse();
    Inverse_Lines_Made();
    // The type with its tag and the number belong to the old document and must not pass to the new
    // one.
    txtTrxType->clear();
    Set_Tag(txtTrxType, QString());
    txtVoucherNo->clear();
    // The inverse is a new document: saved only where the kind allows.
    Start_New_Document(Doc_Stage::Inversed);
    After_Inverse();
}
