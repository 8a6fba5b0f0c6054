#include "documents/forms/Ent_JV.h"
#include "documents/forms/Reversal_Panel.h"
#include "platform/session/Business_Day.h"

#include "app/App_Conn.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "app/Doc_Numbering.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Menu_Tree.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/UserControl1.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "documents/core/Jv_Doc.h"
#include "documents/core/Jv_Who.h"
#include "documents/reports/Rep_JV_Print.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::jv;

namespace {

QString Doc_No_Text(double n) { return QString::number(n, 'f', 0); }

} // namespace

Jv_Entry_Form::Jv_Entry_Form(int docCode, const QString& caption, const QString& heading1, const QString& heading2)
    : docCode_(docCode) {
    setWindowTitle(caption);
    Build(heading1, heading2);
}

Jv_Entry_Form::~Jv_Entry_Form() = default;

Ent_JV::Ent_JV() : Jv_Entry_Form(14, QStringLiteral("Journal Voucher"), QStringLiteral("General"), QStringLiteral("Journal Voucher")) {}

Ent_JV_Memo::Ent_JV_Memo()
    : Jv_Entry_Form(21, QStringLiteral("Journal Voucher-Memo"), QStringLiteral("Memorandum"), QStringLiteral("Journal Voucher")) {}

void Jv_Entry_Form::Build(const QString& heading1, const QString& heading2) {
    auto* outer = new QVBoxLayout(this);
    auto* headings = new QHBoxLayout;
    Label4 = Named(new QLabel(heading1, this), "Label4");
    Label15 = Named(new QLabel(heading2, this), "Label15");
    headings->addWidget(Label4);
    headings->addWidget(Label15);
    headings->addStretch();
    outer->addLayout(headings);

    Frame1 = Named(new QGroupBox(this), "Frame1");
    Form_Rows rows(Frame1, true);
    ctlPeriod = Named(new UserControl1(Frame1), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    txtVoucherNo = rows.Text("txtVoucherNo", docCode_ == 21 ? QStringLiteral("JV No") : QStringLiteral("JV No"), {.max = 10});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    if (docCode_ == 17) {
        // The interest-accrual journal's narration has its own area: loading
        // a journal locks the header frame, never the narration.
        outer->addWidget(Frame1);
        Form_Rows narration(this);
        Txt_Sec = narration.Text("Txt_Sec", QStringLiteral("Narration"), {.max = 500});
        outer->addLayout(narration.Layout());
    } else {
        Txt_Sec = rows.Text("Txt_Sec", QStringLiteral("Narration"), {.max = 500});
        outer->addWidget(Frame1);
    }

    Form_Rows status(this);
    txtStatus = status.Text("txtStatus", QStringLiteral("Status"), {.max = 60, .readOnly = true, .noFocus = true});
    outer->addLayout(status.Layout());

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    outer->addWidget(VSFTran, 1);
    // The lines are what the window is for: room for a few of them at least.
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * 6 + 24);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total"), this));
    totals->addWidget(new QLabel(QStringLiteral("Dr"), this));
    Txt_Dr = Named(new QLineEdit(this), "Txt_Dr");
    Txt_Dr->setReadOnly(true);
    totals->addWidget(Txt_Dr);
    totals->addWidget(new QLabel(QStringLiteral("Cr"), this));
    Txt_Cr = Named(new QLineEdit(this), "Txt_Cr");
    Txt_Cr->setReadOnly(true);
    totals->addWidget(Txt_Cr);
    outer->addLayout(totals);
    Label8 = Named(new QLabel(this), "Label8");
    outer->addWidget(Label8);

    Button_Strip strip(this, *outer);
    CmdReverse = strip.Add("CmdReverse", "RUN", QStringLiteral("Reverse"), [this] { Reverse_Click(); }, "Lbl_Reverse");
    cmdReferences = strip.Add("cmdReferences", "RUN", QStringLiteral("References"), [this] {
        Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), QString(), QString(), 0, QString());
    });
    Cmd_Cancel = strip.Add("Cmd_Cancel", "CANCEL", QStringLiteral("Cancel"), [this] { Cancel_Click(); });
    CmdPost = strip.Add("CmdPost", "TICK", QStringLiteral("Post"), [this] { Post_Click(); });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { Save_Click(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    if (Reversible()) {
        auto* inverse = Named(new QGroupBox(this), "Fra_Inverse");
        auto* il = new QVBoxLayout(inverse);
        Button_Strip istrip(inverse, *il);
        cmd_Inverse = istrip.Add("cmd_Inverse", "RUN", QStringLiteral("Inverse"), [this] { Inverse_Click(); });
        outer->addWidget(inverse);
    } else {
        // Memorandum journals are never reversed from this form.
        CmdReverse->setVisible(false);
        if (auto* label = findChild<QLabel*>(QStringLiteral("Lbl_Reverse"))) label->setVisible(false);
    }
    Lbl_User = Build_Who_Panel(*this, *outer).user;

    if (Reversible()) reverse_ = Add_Reversal_Panel(*this, *outer, [this] { Reverse_Ok_Click(); },
                                  QStringLiteral("Select Period for Reversed Bank Voucher"), "Label17");

    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    On(Txt_Dr, &QLineEdit::textChanged, this, [this](const QString& text) {
        Label8->setText(text.isEmpty() ? QString() : Get_Amount_In_Words(text.toDouble()));
    });
    On_Pick_Key(Txt_Sec, [this] { Narration_Key(vbKeyF9); });

    // The grid: the shared line rules first, then the form's own: the
    // narration copied into the particulars with F4 and shown from the line
    // the user moves to, the party type of a line from its name.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = txtCompanyCode->text().toInt();
        if (docCode_ == 21) {
            a.headerPartyType = QStringLiteral("N");
            a.docCode = QStringLiteral("21");
        } else if (docCode_ == 17) {
            // The accrual's lines take any GL code: the grid checks none.
            a.docCode = QStringLiteral("17");
        } else {
            a.trxType = txtTrxType->text();
        }
        return a;
    };
    hooks.show_totals = [this] { Show_Totals(); };
    if (docCode_ == 14)
        hooks.link_party = [this](int row) {
            return std::pair{VSFTran->TextMatrix(row, jcol::PartyAppl), VSFTran->TextMatrix(row, jcol::Party)};
        };
    hooks.total_box = Txt_Dr;
    lines_->Wire(hooks);
    On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == jcol::PartyType && Reversible()) {
            VSFTran->SetTextMatrix(row, jcol::PartyAppl, orv::entry::Party_Appl_Of(VSFTran->TextMatrix(row, jcol::PartyType)));
            Show_Totals();
        }
    });
    Wire_Narration(*this, *VSFTran, Txt_Sec, [this] { Show_Totals(); });
    // Nothing to act on before a document is entered or loaded.
    Apply_Doc_Actions({Act::Keep, Act::Off, Act::Off, Act::Off, Act::Off, Act::Off, Act::Keep},
                      {cmdSave, CmdPost, Cmd_Cancel, CmdReverse, cmd_Inverse, cmdReferences, Frame1});
}

void Jv_Entry_Form::Show_Stage(Doc_Stage stage) {
    stage_ = stage;
    const Doc_Kind kind{.postsWhenEntered = docCode_ == 21, .reversible = Reversible(), .inverseSavedOnlyInEnter = docCode_ == 17};
    Apply_Doc_Actions(Actions_For(stage, mode_, kind),
                      {cmdSave, CmdPost, Cmd_Cancel, CmdReverse, cmd_Inverse, cmdReferences, Frame1});
}

void Jv_Entry_Form::Form_Load() {
    // Shown straight from the menu or by a calculation that fills it: the
    // menu's mode, read once here.
    if (!modeGiven_) {
        mode_ = docCode_ == 21 ? Jv_Mode::Enter : Mode_Of_Finder_Mode(g_FinderMode);
    }
    Center_Form(*this);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    Reset_Voucher();
    Layout_Grid();
}

void Jv_Entry_Form::Open_New(Jv_Mode mode) {
    mode_ = mode;
    modeGiven_ = true;
    Ensure_Loaded();
    Clear_Click();
    Show();
}

bool Jv_Entry_Form::Prefill_Journal(int company, const QVariantList& lines) {
    const QString program = docCode_ == 14 ? QStringLiteral("Journal Voucher") : QStringLiteral("JV-Memo");
    if (!User_Holds_Program(program)) {
        MsgBox(QStringLiteral("You are not authorised to enter journal vouchers"), vbExclamation);
        return false;
    }
    // A journal on the form, loaded or typed, is not thrown away unasked.
    if (Is_Loaded() && (stage_ != Doc_Stage::Cleared || mTrxId != 0 || lines_->Last_Line_Row() > 0) &&
        MsgBox(QStringLiteral("The voucher on the form will be cleared. Do you want to continue?"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    Open_New(Jv_Mode::Enter);
    ctlPeriod->Init_Connection(company);
    txtCompanyCode->setText(QString::number(company));
    txtCompanyDesc->setText(Get_Company_Name(company));
    orv::entry::Line_Args a;
    a.company = company;
    lines_->Fill_Handed_Over(lines, a);
    Show_Totals();
    return true;
}

void Jv_Entry_Form::Layout_Grid() {
    Layout_Journal_Grid(*lines_, dtpVoucherDate);
    if (docCode_ == 14) {
        VSFTran->SetColHidden(jcol::LinkDocNo, false);
        VSFTran->SetColComboList(jcol::PartyType,
                                 QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other|I;Issuer"));
    } else if (docCode_ == 17) {
        // An accrual names the security its interest is on.
        VSFTran->SetColHidden(jcol::Security, false);
        VSFTran->SetColComboList(jcol::PartyType,
                                 QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other Parties|I;Issuer"));
    }
    Show_Totals();
}

void Jv_Entry_Form::Reset_Voucher(bool readBarrel) {
    // Every text box but the company and the type.
    const QString company = txtCompanyCode->text(), name = txtCompanyDesc->text(), type = txtTrxType->text();
    Clear_Text_Boxes(*this);
    txtCompanyCode->setText(company);
    txtCompanyDesc->setText(name);
    txtTrxType->setText(type);
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(txtCompanyCode->text().toInt());
    ctlPeriod->setVisible(true);
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    mStartNo = mEndNo = mDocNo = 0;
    mAutoGenerate = QStringLiteral("N");
    mTrxId = 0;
    Show_Stage(Doc_Stage::Cleared);
    if (readBarrel && !txtTrxType->text().isEmpty()) Barrel_Refresh();
}

void Jv_Entry_Form::Clear_Click(bool readBarrel) {
    Reset_Voucher(readBarrel);
    Layout_Grid();
    // A cleared form shows no totals: the lines' totals come with the first
    // amount typed or the document loaded.
    Txt_Dr->clear();
    Txt_Cr->clear();
    VSFTran->SetRowHeight(VSFTran->Rows() - 1, 350);
    After_Clear();
}

void Jv_Entry_Form::Company_Click() {
    const auto pick = Pick_Into(txtCompanyCode,
                                QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                               "ORDER BY CP_COMPANYID"),
                                {}, QStringLiteral("Select Company"), 1, 1, 2);
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    ctlPeriod->Init_Connection(txtCompanyCode->text().toInt());
    if (docCode_ == 17) {
        // A type and a number belong to one company.
        txtTrxType->clear();
        txtVoucherNo->clear();
        mStartNo = mEndNo = mDocNo = 0;
        mAutoGenerate = QStringLiteral("N");
    }
}

void Jv_Entry_Form::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                               "AND TRX_DOCCODE = ? AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                                {txtCompanyCode->text().toInt(), QString::number(docCode_)},
                                QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) Barrel_Refresh();
}

void Jv_Entry_Form::Barrel_Refresh() {
    Check_Doc_Barrel(txtVoucherNo, mStartNo, mEndNo, mDocNo, mAutoGenerate, ctlPeriod->year, txtCompanyCode->text(),
                     txtTrxType->text());
}

void Jv_Entry_Form::Narration_Key(int keyCode) {
    if (keyCode != vbKeyF9) return;
    const auto pick = Pick_Into(Txt_Sec,
                                QStringLiteral("SELECT SN_TITLE AS Title, SN_NARRATION AS Narration FROM ZB_STD_NARRATIONS "
                                               "ORDER BY SN_TITLE"),
                                {}, QStringLiteral("Select Narration"), 2, 2, 2);
    (void)pick;
}

void Jv_Entry_Form::Show_Totals() {
    Txt_Dr->setText(lines_->TotalDrText());
    Txt_Cr->setText(lines_->TotalCrText());
}

void Jv_Entry_Form::Populate_JV(qint32 trxId, Jv_Mode mode) { Load(trxId, mode, false); }

void Jv_Entry_Form::Open_Document(int trxId, bool viewOnly) {
    // A memorandum journal is saved, posted or cancelled as its status allows.
    Jv_Mode mode = Document_Open_Mode(trxId, viewOnly);
    if (docCode_ == 21 && mode != Jv_Mode::View) mode = Jv_Mode::Enter;
    Load(trxId, mode, true);
}

void Jv_Entry_Form::Load(qint32 trxId, Jv_Mode mode, bool quiet) {
    mode_ = mode;
    modeGiven_ = true;
    Ensure_Loaded();
    Show();
    // A load starts from a cleared form: nothing of the document shown
    // before stays in the header or the grid. The loaded document brings
    // its own number, so no barrel is read.
    Clear_Click(false);
    mTrxId = trxId;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.*, g.GM_DUMMY_FLG, g.GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g "
                           "ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    if (rs.RecordCount() == 0 || !May_See_Document(trxId)) {
        Show_Stage(Doc_Stage::Missing);
        if (!quiet) MsgBox(QStringLiteral("No Transaction Found"), vbInformation, QStringLiteral("Warning"));
        return;
    }
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    if (rs["TM_STATUS"].Str() == QLatin1String("R")) {
        txtStatus->setText(docCode_ == 17 ? QStringLiteral("Reversed ")
                           : docCode_ == 14 ? QStringLiteral("Reversed ") + rs["TM_REVERSED_BY"].Str() + QLatin1Char(' ') +
                                                QLocale::c().toString(rs["TM_REVERSED_DATE"].Date(), QStringLiteral("dd-MMM-yyyy"))
                                          : QStringLiteral("Reversed"));
    } else {
        txtStatus->setText(Doc_Status_Text(flag));
    }
    Lbl_User->setText(Who_Text(rs));
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(Get_Company_Name(rs["TM_SRC_COMPANY"].Int()));
    ctlPeriod->Period = rs["TM_PERIOD"].Date();
    ctlPeriod->year = rs["TM_YEAR"].Str();
    ctlPeriod->setVisible(false);
    Txt_Period->setText(Month_Text(rs["TM_PERIOD"].Date()));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(Doc_No_Text(rs["TM_DOCNO"].Dbl()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    Txt_Sec->setText(rs["TM_PARTICULARS"].Str());
    Set_Tag(Txt_Sec, rs["TM_SECURITY_ID"].Str());

    lines_->Load_Doc_Into_Grid(rs);
    // The memorandum journal offers Post and Cancel whenever it is unposted;
    // the general journal only to the post-or-cancel program.
    Show_Stage(flag == QLatin1String("N")   ? Doc_Stage::Loaded_Unposted
               : flag == QLatin1String("Y") ? Doc_Stage::Loaded_Posted
                                            : Doc_Stage::Loaded_Other);
    Show_Totals();
    After_Load();
}

bool Jv_Entry_Form::Ask_Save() {
    return MsgBox(docCode_ == 17 ? QStringLiteral("Are you sure?") : QStringLiteral("Are you sure ?"), vbYesNo) == vbYes;
}

void Jv_Entry_Form::Save_Click() {
    if (mode_ == Jv_Mode::View) return;
    // Save is offered on a new document and on a loaded unposted one only: a
    // document with an id is an amendment.
    Jv_Header h = Journal_Header(docCode_, mTrxId != 0, mTrxId, mAutoGenerate,
                                 {txtCompanyCode, txtTrxType, txtVoucherNo, ctlPeriod, dtpVoucherDate, Txt_Sec});
    Adjust_Header(h);
    const Ledger_Lines lines = lines_->Lines();
    // A row below the lines that holds data would be left out unseen.
    if (const QString stray = lines_->Check_Lines(); !stray.isEmpty()) {
        MsgBox(stray);
        return;
    }
    // The memorandum journal asks first, the general journal checks first.
    if (docCode_ == 21 && !Ask_Save()) return;
    Validate_Jv(h, lines).Throw_If_Refused();
    if (Reversible() && !Ask_Save()) return;
    Check_Line_Amounts(lines).Throw_If_Refused();
    const std::optional<double> saved = Save_Journal(h, lines);
    if (!saved) return;
    const double docNo = *saved;
    mTrxId = h.trxId;
    mDocNo = docNo;
    Mark_Lines_Saved();
    MsgBox(QStringLiteral("Record Saved. "), vbInformation, QStringLiteral("Message"));
    txtVoucherNo->setText(Doc_No_Text(docNo));
    txtStatus->setText(QStringLiteral("Not Posted"));
    Show_Stage(Doc_Stage::Saved);
}

void Jv_Entry_Form::Mark_Lines_Saved() { lines_->Mark_Rows_Saved(); }

void Jv_Entry_Form::Post_Click() {
    if (!Confirm_And_Post(mTrxId)) return;
    Show_Stage(Doc_Stage::Posted);
    txtStatus->setText(QStringLiteral("Posted"));
}

void Jv_Entry_Form::Cancel_Click() {
    if (!Ask_And_Cancel(mTrxId)) return;
    Show_Stage(Doc_Stage::Cancelled);
    txtStatus->setText(QStringLiteral("Cancelled"));
}

void Jv_Entry_Form::Print_Click() { Print_JV(mTrxId); }

void Jv_Entry_Form::Reverse_Click() {
    if (!reverse_.Frame_Reverse || mode_ != Jv_Mode::Reverse) return;
    Open_Reverse_Frame(reverse_, txtCompanyCode->text().toInt(), mTrxId, Txt_Period->text(), dtpVoucherDate->Value());
}

void Jv_Entry_Form::Reverse_Ok_Click() {
    if (mode_ != Jv_Mode::Reverse) return;
    if (docCode_ == 17) {
        // An accrual's reversing journal carries no journal kind.
        Reverse_From_Frame(reverse_, mTrxId, Txt_Period->text(), QStringLiteral("Reversal of Journal Voucher (Int.Accrual) "), 0);
        return;
    }
    g_JvTrx = 12;
    Reverse_From_Frame(reverse_, mTrxId, Txt_Period->text());
}

void Jv_Entry_Form::Inverse_Click() {
    if (mode_ == Jv_Mode::View) return;
    lines_->Inverse();
    txtTrxType->clear();
    Set_Tag(txtTrxType, QString());
    txtVoucherNo->clear();
    mTrxId = 0;
    mStartNo = mEndNo = mDocNo = 0;
    mAutoGenerate = QStringLiteral("N");
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(txtCompanyCode->text().toInt());
    ctlPeriod->setVisible(true);
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    // The inverse is a new document: saved only where new ones are entered.
    Show_Stage(Doc_Stage::Inversed);
}
