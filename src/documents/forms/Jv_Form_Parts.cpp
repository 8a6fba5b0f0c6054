/*
 * Shared pieces for the journal forms: small panels and wiring, the reversal and cancel steps, and
 * the reading and filling of header boxes. A form passes its own controls in, and the functions
 * keep no state between calls. What a later step needs travels in the caller's structs, such as
 * Built_Journal, or in the controls themselves, such as the hidden period picker. The save helpers
 * do no saving; they fill in a Save_Flow with callbacks for it to run afterwards. Put_Built_Line
 * is for lines the program writes without the user typing them.
 */
#include "documents/forms/Jv_Form_Parts.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Name_Lookups.h"
#include "app/kit/Lov_Access.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Save_Flow.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::jv;

// Any number outside 0 to 2, negative ones included, falls to View, the mode for looking only.
Jv_Mode Mode_Of_Finder_Mode(long finderMode) {
    switch (finderMode) {
    case 0: return Jv_Mode::Enter;
    case 1: return Jv_Mode::Post_Cancel;
    case 2: return Jv_Mode::Reverse;
    default: return Jv_Mode::View;
    }
}

// Adds the button row and then the hidden frame to `outer`, so the frame opens below the button
// and not over the form.
Who_Panel Build_Who_Panel(Form& form, QVBoxLayout& outer) {
    auto* row = new QHBoxLayout;
    auto* cmdWho = Named(new QPushButton(QStringLiteral("?"), &form), "CmdWho");
    row->addWidget(cmdWho);
    row->addStretch();
    outer.addLayout(row);
    Who_Panel p;
    p.frame = Named(new QGroupBox(&form), "frm_who");
    auto* wl = new QVBoxLayout(p.frame);
    p.user = Named(new QLabel(p.frame), "Lbl_User");
    wl->addWidget(p.user);
    auto* whoClose = Named(new QPushButton(QStringLiteral("X"), p.frame), "cmd_who_close");
    wl->addWidget(whoClose);
    p.frame->setVisible(false);
    outer.addWidget(p.frame);
    // The lambdas capture this pointer by value because `p` is a local that is gone once the panel
    // is returned.
    QGroupBox* frame = p.frame;
    On(cmdWho, &QPushButton::clicked, &form, [frame] { frame->setVisible(true); });
    On(whoClose, &QPushButton::clicked, &form, [frame] { frame->setVisible(false); });
    return p;
}

// The check runs before anything is shown, so a document that may not be reversed leaves the frame
// closed.
void Open_Reverse_Frame(const Reversal_Panel& f, int company, qint64 trxId, const QString& periodText, const QDate& docDate) {
    if (!Check_Doc_Reversible(orv::doc::Trx_Id(trxId))) return;
    f.Open(company, periodText, docDate);
}

// Works in three steps: gather the panel's values into a run, check them, then reverse. A refused
// entry throws while the frame is still open, so the user can mend it and try again; once the
// check passes the frame closes, whatever the reversal then does.
qint64 Reverse_From_Frame(const Reversal_Panel& f, qint64 trxId, const QString& periodText, const QString& narration,
                          int jvTrx) {
    Jv_Reversal_Run run;
    run.narration = narration;
    run.jvTrx = jvTrx;
    run.year = f.rev_period->year;
    run.period = f.rev_period->Period;
    run.suplNo = f.rev_period->supl_no;
    run.periodStart = f.rev_period->st_date;
    run.periodEnd = f.rev_period->End_date;
    run.docDate = f.DTP_RevDate->Value();
    // The document's period as the form shows it ("May-2024"): its first day.
    const QDate docPeriod = orv::typed::Shown_Date(periodText);
    if (const Jv_Refusal check = Check_Reversal_Entries(f.Txt_Reason->toPlainText(), docPeriod, run); check.Refused()) {
        // The control to focus is found from the wording of the refusal: "Enter reason" leads to
        // the reason box, "Period cannot" to the period picker, and any other text to the date.
        // Rewording those messages in Check_Reversal_Entries would send the focus to the date box.
        QWidget* mend = check.text.startsWith(QStringLiteral("Enter reason"))  ? static_cast<QWidget*>(f.Txt_Reason)
                        : check.text.contains(QStringLiteral("Period cannot")) ? static_cast<QWidget*>(f.rev_period)
                                                                                : static_cast<QWidget*>(f.DTP_RevDate);
        throw orv::db::Refusal(check.text, check.buttons, check.title).Focus(mend);
    }
    f.Frame_Reverse->setVisible(false);
    // Stays 0 unless Reverse_Jv fills it in, and 0 is how the caller learns that no journal was
    // written.
    qint64 journal = 0;
    Jv_Refusal done;
    try {
        done = Reverse_Jv(trxId, f.Txt_Reason->toPlainText(), run, &journal);
    } catch (const orv::db::DbError& e) {
        // The reversal's failure is said by its description alone.
        throw orv::db::Refusal(e.Description);
    }
    // The outcome either way: "Document Reversed & Posted", or the refusal.
    if (done.Refused()) MsgBox(done.text, done.buttons, done.title);
    return journal;
}

// False covers both a "No" to the question and a cancel that did not go through; the closing
// message appears only after Cancel_Doc succeeds.
bool Ask_And_Cancel(qint64 trxId) {
    if (MsgBox(QStringLiteral("Do you want to cancel this document?"), vbYesNo) != vbYes) return false;
    if (!Cancel_Doc(orv::doc::Trx_Id(trxId))) return false;
    MsgBox(QStringLiteral("Document Cancelled"));
    return true;
}

// The order matters: Init_Entry_Grid hides every column and brings back the single Amount and
// Dr/Cr pair, so the column flags and the debit and credit layout have to be applied after it.
void Layout_Journal_Grid(orv::entry::Line_Grid& lines, DTPicker* dateBox) {
    lines.Init_Entry_Grid();
    lines.Set_Date_Control(dateBox);
    lines.Set_Header_Party();
    // A true flag hides its column. The last two, for stock exchange and vallan number, are true,
    // which also keeps Line_Grid from treating this as an equity grid.
    lines.Set_Grid_Columns({false, false, true, false, false, false, true, true, true, true, true, true, true, true});
    lines.Use_DrCr_Layout();
}

void Wire_Narration(Form& form, VSFlexGrid& grid, QLineEdit* narration, std::function<void()> showTotals) {
    namespace col = orv::entry::col;
    VSFlexGrid* g = &grid;
    On(g, &VSFlexGrid::KeyDown, &form, [g, narration, showTotals](int& keyCode, int) {
        // The row test keeps F4 from writing the narration into the heading row.
        if (keyCode == vbKeyF4 && g->Col() == col::Particulars && g->Row() >= g->FixedRows())
            g->SetTextMatrix(g->Row(), col::Particulars, narration->text());
        showTotals();
    });
    On(g, &VSFlexGrid::AfterRowColChange, &form, [g, narration](int, int, int newRow, int) {
        // A line without particulars leaves the box alone, so the narration last shown is still
        // there for F4 to copy into the new line.
        if (newRow < g->FixedRows() || newRow >= g->Rows() || g->TextMatrix(newRow, col::Particulars).isEmpty()) return;
        narration->setText(g->TextMatrix(newRow, col::Particulars));
        // Mode 1 makes AutoSize fit row heights, so long particulars wrap instead of widening the
        // column.
        g->SetAutoSizeMode(1);
        g->AutoSize(col::Particulars);
    });
}

// The status is read from the document's first line by serial number. Only "N" counts as unposted;
// any other flag, and an id that finds no rows, gives Reverse.
Jv_Mode Document_Open_Mode(qint64 trxId, bool viewOnly) {
    if (viewOnly) return Jv_Mode::View;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {trxId});
    const bool unposted = rs.RecordCount() > 0 && rs["TM_FINALISED_FLG"].Str() == QLatin1String("N");
    return unposted ? Jv_Mode::Post_Cancel : Jv_Mode::Reverse;
}

// Reads the recordset's current row, so the caller must have it open and standing on a row.
void Show_Document_Header(orv::db::Recordset& rs, const Document_Header_Boxes& b) {
    b.company->setText(rs["TM_SRC_COMPANY"].Str());
    b.companyName->setText(Get_Company_Name(rs["TM_SRC_COMPANY"].Int()));
    // The picker is filled although it is hidden, since Journal_Header later takes the year and
    // period from it.
    b.period->Period = rs["TM_PERIOD"].Date();
    b.period->year = rs["TM_YEAR"].Str();
    b.period->setVisible(false);
    b.periodText->setText(Month_Text(rs["TM_PERIOD"].Date()));
    b.trxType->setText(rs["TM_TRXTYPE"].Str());
    b.number->setText(orv::doc::Doc_No_Text(rs["TM_DOCNO"].DocNo()));
    b.date->Set_Value(rs["TM_DOCDATE"].Date());
    b.narration->setText(rs["TM_PARTICULARS"].Str());
}

// Takes the controls' values as they stand at the call, so a later change in a box does not reach
// the returned header.
orv::jv::Jv_Header Journal_Header(int docCode, bool amend, qint64 trxId, const QString& autoGenerate,
                                  const Journal_Header_Boxes& b) {
    Jv_Header h;
    h.docCode = docCode;
    h.amend = amend;
    h.trxId = orv::doc::Trx_Id(trxId);
    h.company = b.company->text();
    h.trxType = b.trxType->text();
    h.autoGenerate = autoGenerate;
    h.year = b.period->year;
    h.period = b.period->Period;
    h.suplNo = b.period->supl_no;
    h.periodStart = b.period->st_date;
    h.periodEnd = b.period->End_date;
    h.docDate = b.date->Value();
    h.securityTag = Tag(b.narration);
    return h;
}

// The exempt cases return before the box is looked at, so text left in it cannot raise a refusal
// for them.
orv::doc::Doc_No Typed_Journal_No(const QLineEdit* numberBox, const QString& autoGenerate, bool amend) {
    if (amend || autoGenerate == QLatin1String("Y")) return {};
    return Typed_Doc_No(numberBox);
}

void Word_Save_Failure(orv::ui::Save_Flow& flow, const QString& lineBreak) {
    flow.failureText = [lineBreak](const std::exception& e) {
        // An exception that is no DbError has no database number, so 0 is shown before its
        // description.
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        return QStringLiteral("Error Occured while saving") + lineBreak + QString::number(db ? db->Number : 0) +
               QLatin1Char(' ') + Error_Description(e);
    };
    flow.failureStyle = vbCritical;
    flow.failureTitle = QStringLiteral("Error");
}

// `journal` is held by address and `numberBox` by pointer, so both must outlive the flow.
void Close_Built_Save(orv::ui::Save_Flow& flow, Built_Journal& journal, const QString& message, QLineEdit* numberBox,
                      std::function<void()> shown) {
    Word_Save_Failure(flow);
    Built_Journal* j = &journal;
    // The save writes its id and number to the written fields first. Copying them here, after the
    // commit, means a failed save leaves the previous journal's id and number in place.
    flow.saved = [j] {
        j->trxId = j->writtenTrxId;
        j->docNo = j->writtenDocNo;
    };
    flow.message = message;
    flow.messageTitle = QStringLiteral("Message");
    flow.reload = [j, numberBox, shown = std::move(shown)] {
        numberBox->setText(orv::doc::Doc_No_Text(j->docNo));
        shown();
    };
}

void Pick_Journal_Type(QLineEdit* typeBox, QLineEdit* numberBox, const QString& company, const char* docCode,
                       const QString& year, Built_Journal& j) {
    {
        // The picker lives in its own block and is gone before the choice is fetched through
        // Get_Lov_Object.
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ? "
                                     "AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                      {orv::doc::Company_Key(company), QString::fromLatin1(docCode)}, App_Conn(), 2, QStringLiteral("Select Trx Type"), 500,
                      500);
    }
    const Lov_Picker pick = Get_Lov_Object();
    // Leaving the list without a choice clears the type but keeps the number box and the barrel as
    // they were.
    if (!pick.Chosen()) {
        typeBox->clear();
        return;
    }
    typeBox->setText(pick.Get_Column_1());
    // The type box is set first because the barrel is looked up by the text now in it.
    Check_Doc_Barrel(numberBox, j.barrelStart, j.barrelEnd, j.docNo, j.autoGenerate, year, orv::doc::Company_In(company), typeBox->text());
}

bool Put_Built_Line(VSFlexGrid& g, int row, const QString& glCode, const QString& amount, const QString& side,
                    orv::db::Recordset& gl) {
    gl.Open(QStringLiteral("SELECT GM_GLDESC, GM_TAXTYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MAINTAIN_INV, GM_ACC_TYPE, "
                           "GM_LOCK_ACTIVITY, GM_STD_NARRATION FROM ZB_GLMST WHERE GM_GLCODE = ?"),
            {glCode});
    // The serial number is written before the lookup's result is tested, so it stands even when
    // the code is unknown.
    g.SetTextMatrix(row, jcol::SrNo, QString::number(row));
    if (gl.RecordCount() == 0) {
        for (int c : {jcol::GLCode, jcol::AmountDr, jcol::AmountCr, jcol::FromPeriod, jcol::ToPeriod, jcol::PartyAppl,
                      jcol::PartyType, jcol::Dummy, jcol::TaxType, jcol::InventoryFlag, jcol::AccType, jcol::GLFormType, jcol::Form})
            g.SetTextMatrix(row, c, QString());
        return false;
    }
    const QString activity = gl["GM_LOCK_ACTIVITY"].Str();
    g.SetTextMatrix(row, jcol::GLCode, glCode);
    // Only "D" goes to the debit; any other side goes to the credit. The opposite cell is not
    // touched.
    g.SetTextMatrix(row, side == QLatin1String("D") ? jcol::AmountDr : jcol::AmountCr, amount);
    g.SetTextMatrix(row, jcol::PartyAppl, gl["GM_PARTY_APPL"].Str());
    g.SetTextMatrix(row, jcol::Dummy, gl["GM_DUMMY_FLG"].Str());
    g.SetTextMatrix(row, jcol::TaxType, gl["GM_TAXTYPE"].Str());
    g.SetTextMatrix(row, jcol::InventoryFlag, gl["GM_MAINTAIN_INV"].Str());
    g.SetTextMatrix(row, jcol::AccType, gl["GM_ACC_TYPE"].Str());
    g.SetTextMatrix(row, jcol::GLFormType, activity);
    g.SetTextMatrix(row, jcol::Form, Get_Segment_Desc(activity));
    g.SetTextMatrix(row, jcol::Particulars, gl["GM_STD_NARRATION"].Str());
    return true;
}
