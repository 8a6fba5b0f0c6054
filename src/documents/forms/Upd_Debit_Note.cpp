/*
 * Shows one income accrual and lets the user compose and store a new debit note reference for it.
 * Populate_JV is the way in: it clears the form, loads header and lines and sets mTrxId, the id
 * that the save depends on. Location_Click and leaving the number box both go through Set_DN_Ref,
 * which rebuilds the reference, and save_ writes that text alone. Journal lines and totals are
 * there to be read; Show_Stage decides after each step whether Save is available.
 */
#include "documents/forms/Upd_Debit_Note.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Debit_Notes.h"
#include "documents/forms/Doc_Actions.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/Typed_Input.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
namespace jcol = orv::entry::col;

Upd_Debit_Note::Upd_Debit_Note() {
    setWindowTitle(QStringLiteral("Update Debit Note"));
    auto* outer = new QVBoxLayout(this);
    auto* titles = new QHBoxLayout;
    titles->addWidget(Named(new QLabel(QStringLiteral("Journal Voucher"), this), "Label15"));
    titles->addWidget(Named(new QLabel(QStringLiteral("Income Accrual"), this), "Label4"));
    titles->addStretch();
    outer->addLayout(titles);

    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* fl = new QVBoxLayout(Frame1);
    Form_Rows rows(Frame1);
    // The header shows the loaded accrual; it is not changed here.
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .width = 60, .readOnly = true, .noFocus = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    company.button->setEnabled(false);
    ctlPeriod = Named(new UserControl1(Frame1), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    ctlPeriod->setEnabled(false);
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"),
                                    {.max = 10, .readOnly = true, .noFocus = true});
    txtTrxType = type.box;
    type.button->setEnabled(false);
    txtVoucherNo = rows.Text("txtVoucherNo", QStringLiteral("JV No"), {.max = 10, .readOnly = true});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    dtpVoucherDate->setEnabled(false);
    Txt_Sec = rows.Text("Txt_Sec", QStringLiteral("Narration"), {.readOnly = true});
    fl->addLayout(rows.Layout());

    auto* frame2 = Named(new QGroupBox(QStringLiteral("Debit note Ref."), Frame1), "Frame2");
    auto* f2 = new QHBoxLayout(frame2);
    Txt_DN_Ref = Named(new QLineEdit(frame2), "Txt_DN_Ref");
    Txt_DN_Ref->setReadOnly(true);
    f2->addWidget(Txt_DN_Ref, 2);
    f2->addWidget(new QLabel(QStringLiteral("Location"), frame2));
    txt_Location = Named(new QLineEdit(frame2), "txt_Location");
    txt_Location->setReadOnly(true);
    txt_Location->setMaximumWidth(80);
    f2->addWidget(txt_Location);
    auto* cmdLocation = Named(new QPushButton(QStringLiteral("..."), frame2), "cmd_Location");
    f2->addWidget(cmdLocation);
    f2->addWidget(new QLabel(QStringLiteral("No"), frame2));
    txt_DN_No = Named(new QLineEdit(frame2), "txt_DN_No");
    txt_DN_No->setMaxLength(20);
    f2->addWidget(txt_DN_No);
    fl->addWidget(frame2);
    outer->addWidget(Frame1);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(QStringLiteral("Status"), this));
    txtStatus = Named(new QLineEdit(this), "txtStatus");
    txtStatus->setReadOnly(true);
    txtStatus->setAlignment(Qt::AlignCenter);
    statusRow->addWidget(txtStatus);
    Lbl_User = Named(new QLabel(this), "Lbl_User");
    statusRow->addWidget(Lbl_User, 1);
    outer->addLayout(statusRow);

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    outer->addWidget(VSFTran, 1);
    // Line_Grid works on the grid control made just above, so it can be created only once VSFTran
    // exists. The form owns it through lines_.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);

    auto* totals = new QHBoxLayout;
    Label8 = Named(new QLabel(this), "Label8");
    totals->addWidget(Label8, 1);
    totals->addWidget(new QLabel(QStringLiteral("Total"), this));
    totals->addWidget(new QLabel(QStringLiteral("Dr"), this));
    Txt_Dr = Named(new QLineEdit(this), "Txt_Dr");
    totals->addWidget(Txt_Dr);
    totals->addWidget(new QLabel(QStringLiteral("Cr"), this));
    Txt_Cr = Named(new QLineEdit(this), "Txt_Cr");
    totals->addWidget(Txt_Cr);
    for (QLineEdit* b : {Txt_Dr, Txt_Cr}) {
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
    }
    outer->addLayout(totals);

    auto* frame9 = Named(new QWidget(this), "Frame9");
    auto* bl = new QVBoxLayout(frame9);
    bl->setContentsMargins(0, 0, 0, 0);
    Button_Strip strip(frame9, *bl);
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // The handler only refers to save_, whose parts are filled in by Declare_Save at the end of
    // the constructor, before a click can arrive.
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    outer->addWidget(frame9);

    On(cmdLocation, &QPushButton::clicked, this, [this] { Location_Click(); });
    // The reference is rebuilt when the number box is validated, not at each keystroke.
    On_Validate(txt_DN_No, [this](bool&) { Set_DN_Ref(); });
    // The amount in words hangs on the debit box itself, so any code that changes that text
    // updates the words too, and Show_Totals need not do it.
    On(Txt_Dr, &QLineEdit::textChanged, this, [this] {
        Label8->setText(Get_Amount_In_Words(orv::ui::Shown_Paise(Txt_Dr)));
    });
    // Comes last because the save flow takes over cmdSave, which the button strip has to have
    // created.
    Declare_Save();
}

// Defined here, where Line_Grid.h is included: deleting the object behind lines_ needs the
// complete type.
Upd_Debit_Note::~Upd_Debit_Note() = default;

void Upd_Debit_Note::Form_Load() {
    Center_Form(*this);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    Reset_Entry();
    Layout_Grid();
    VSFTran->SetColHidden(jcol::LinkDocNo, true);
}

void Upd_Debit_Note::Layout_Grid() {
    Layout_Journal_Grid(*lines_, dtpVoucherDate);
    VSFTran->SetColComboList(jcol::PartyType, QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other|I;Issuer"));
    // The lines are shown, never edited here.
    VSFTran->SetEditable(0);
}

// Empties the entry but keeps company and transaction type. Their texts are copied out first
// because Clear_Text_Boxes wipes the boxes of the whole form, and are put back afterwards.
void Upd_Debit_Note::Reset_Entry() {
    const QString company = txtCompanyCode->text(), companyName = txtCompanyDesc->text(), type = txtTrxType->text();
    Clear_Text_Boxes(*this);
    txtCompanyCode->setText(company);
    txtCompanyDesc->setText(companyName);
    txtTrxType->setText(type);
    // The period control needs a company to work with; on a form where none has been shown yet it
    // is left as it is.
    if (!company.isEmpty()) ctlPeriod->Init_Connection(orv::doc::Company_In(company).value());
    ctlPeriod->setVisible(true);
    Txt_Period->setVisible(false);
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    // Zero means that no accrual is loaded, and the check in Declare_Save refuses to save on it.
    mTrxId = 0;
    // Nothing to store until an accrual is loaded.
    Show_Stage(orv::jv::Doc_Stage::Cleared);
}

void Upd_Debit_Note::Populate_JV(qint64 trxId) {
    // Form_Load itself resets the entry, so it must have run before the accrual is filled in;
    // running later it would wipe what was just loaded.
    Ensure_Loaded();
    Show();
    // A load starts from a cleared form: the location and number of an
    // earlier accrual never reach this one's reference.
    Reset_Entry();
    Layout_Grid();
    orv::db::Recordset rs(App_Conn());
    // The left join keeps lines whose GL code has no master record. The order by line number makes
    // the first row the one that supplies status, user, header and reference.
    rs.Open(QStringLiteral("SELECT t.*, g.GM_DUMMY_FLG FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    // An id without lines leaves the form open but cleared, with mTrxId still 0, so nothing can be
    // saved under it.
    if (rs.RecordCount() == 0) return;
    mTrxId = trxId;
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    // A reversal takes precedence over the posting flag: status 'R' shows who reversed the
    // document and when, with the month in capitals, and only otherwise is the flag put into
    // words.
    txtStatus->setText(rs["TM_STATUS"].Str() == QLatin1String("R")
                           ? QStringLiteral("Reversed ") + rs["TM_REVERSED_BY"].Str() + QLatin1Char(' ') +
                                 QLocale::c().toString(rs["TM_REVERSED_DATE"].Date(), QStringLiteral("dd-MMM-yyyy")).toUpper()
                           : Doc_Status_Text(flag));
    Lbl_User->setText(rs["TM_ENTERED_BY"].Str().toUpper() + QStringLiteral("  [ ") +
                      QLocale::c().toString(rs["TM_ENTRYDATE"].Date(), QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" ]"));
    // Header and reference are taken while the recordset still stands on its first line; after
    // that the same recordset goes to Load_Doc_Into_Grid for the lines.
    Show_Document_Header(rs, {txtCompanyCode, txtCompanyDesc, ctlPeriod, Txt_Period, txtTrxType, txtVoucherNo,
                              dtpVoucherDate, Txt_Sec});
    Txt_Period->setVisible(true);
    // The stored reference stays in the box until a location or number is entered; Set_DN_Ref then
    // replaces it as a whole.
    Txt_DN_Ref->setText(rs["TM_BILLNO"].Str());
    lines_->Load_Doc_Into_Grid(rs);
    // Switched off once more after loading, so the lines stay read-only whatever the load did to
    // the grid.
    VSFTran->SetEditable(0);
    Show_Totals();
    using orv::jv::Doc_Stage;
    // 'N' and 'Y' select the unposted and posted stages; any other flag, an empty one included,
    // falls to Loaded_Other.
    Show_Stage(flag == QLatin1String("N")   ? Doc_Stage::Loaded_Unposted
               : flag == QLatin1String("Y") ? Doc_Stage::Loaded_Posted
                                            : Doc_Stage::Loaded_Other);
}

void Upd_Debit_Note::Show_Stage(orv::jv::Doc_Stage stage) {
    using namespace orv::jv;
    // The form has no mode of its own: whoever may open it updates references.
    Apply_Doc_Actions(Actions_For(stage, Jv_Mode::Enter, Doc_Kind{.savesAnyLoaded = true}), {cmdSave});
}

// The flow is declared once and used for each save: its steps capture the form and read mTrxId and
// the reference when they run, so they work on the accrual loaded at that moment.
void Upd_Debit_Note::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        if (mTrxId == 0) throw orv::db::Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    };
    save_.question = QStringLiteral("Are you sure ?");
    // Only the reference goes to the database, under the id of the loaded accrual. It is the text
    // in Txt_DN_Ref as it stands, not a new composition.
    save_.write = [this](orv::db::Connection& c) { orv::debit_notes::Save_Reference(c, mTrxId, Txt_DN_Ref->text()); };
    Word_Save_Failure(save_);
    save_.saved = [this] {
        lines_->Mark_Rows_Saved();
        Show_Stage(orv::jv::Doc_Stage::Saved);
    };
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
}

void Upd_Debit_Note::Show_Totals() {
    // The totals have to be calculated first; the two texts below report the result of this call.
    lines_->Calc_DrCr_Totals();
    Txt_Dr->setText(lines_->TotalDrText());
    Txt_Cr->setText(lines_->TotalCrText());
}

// Builds the reference anew from company, type, location and number, so a change to one part never
// leaves a mixture with the old text.
void Upd_Debit_Note::Set_DN_Ref() {
    Txt_DN_Ref->setText(orv::debit_notes::Compose_Reference(txtCompanyCode->text(), txtTrxType->text(),
                                                             txt_Location->text(), txt_DN_No->text()));
}

void Upd_Debit_Note::Location_Click() {
    Pick_Into(txt_Location,
              QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' "
                             "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Team"), 1, 1, 2);
    Set_Tag(txt_Location, QString());
    // Setting the location from the list does not pass through the validation of the number box,
    // so the reference is rebuilt here explicitly.
    Set_DN_Ref();
}

// Company and type survive the clearing, as Reset_Entry keeps them. The loaded accrual does not:
// until Populate_JV runs again, a save is refused with "Nothing to save".
void Upd_Debit_Note::Clear_Click() {
    Reset_Entry();
    Layout_Grid();
    VSFTran->SetColHidden(jcol::LinkDocNo, false);
    Frame1->setEnabled(true);
    VSFTran->SetRowHeight(VSFTran->Rows() - 1, 350);
}
