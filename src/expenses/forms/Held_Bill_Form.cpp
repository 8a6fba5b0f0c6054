/*
 * Carries the steps that the bill forms share, from taking over an inward bill to confirming or
 * reversing it. Add_Frames builds two frames whose OK buttons call the derived form's own
 * handlers. Open_Confirmation and Open_Reversal fill and show a frame, and Confirmation_Run and
 * Reversal_Run turn what it holds into a Bill_Run. The derived form must have created the bill's
 * own controls before these methods use them, and look_ settles the captions, columns and order in
 * which the kinds differ.
 */
#include "expenses/forms/Held_Bill_Form.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "app/Session_State.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

void Held_Bill_Form::Add_Frames(QBoxLayout& into) {
    // The confirmation frame: period and date of the journal.
    Frame_EPV = Named(new QFrame(this), "Frame_EPV");
    {
        Form_Rows f(Frame_EPV);
        EPV_Period = Named(new UserControl1(Frame_EPV), "EPV_Period");
        f.Add(EPV_Period, QStringLiteral("Period"));
        DTP_EPV = f.Date("DTP_EPV", QStringLiteral("Doc. Date"));
        auto* l = new QVBoxLayout(Frame_EPV);
        l->addLayout(f.Layout());
        Button_Strip s(Frame_EPV, *l);
        // The button is kept in a member because Clear_Bill enables it again for the next bill.
        cmd_EPV_ok = s.Add("cmd_EPV_ok", "OK", QStringLiteral("Ok"), [this] { cmd_EPV_ok_Click(); });
        s.Add("cmd_EPV_close", "CLOSE", QStringLiteral("Close"), [this] { Frame_EPV->hide(); });
    }
    into.addWidget(Frame_EPV);
    // The reversal frame of a confirmed bill.
    Frame_Reverse = Named(new QFrame(this), "Frame_Reverse");
    {
        auto* l = new QVBoxLayout(Frame_Reverse);
        l->addWidget(new QLabel(look_.reverseHeading, Frame_Reverse));
        Form_Rows f(Frame_Reverse);
        rev_period = Named(new UserControl1(Frame_Reverse), "rev_period");
        f.Add(rev_period, look_.reversePeriodCaption);
        // Read-only because Open_Reversal fills it from the period control.
        rev_suplno = f.Text("rev_suplno", QString(), {.readOnly = true});
        // Wrapped in a lambda so that the one definition can run on either side of the date row.
        // Exactly one of the two tests below calls it, so Txt_Reason is created once.
        const auto reason = [this, &f] { Txt_Reason = f.Text("Txt_Reason", QStringLiteral("Reason"), {.max = 200}); };
        if (look_.reasonBeforeDate) reason();
        DTP_RevDate = f.Date("DTP_RevDate", QStringLiteral("Doc. Date"));
        if (!look_.reasonBeforeDate) reason();
        l->addLayout(f.Layout());
        Button_Strip s(Frame_Reverse, *l);
        s.Add("cmd_reverse_ok", "OK", QStringLiteral("Ok"), [this] { cmd_reverse_ok_Click(); });
        s.Add("cmd_rev_close", "CLOSE", QStringLiteral("Close"), [this] { Frame_Reverse->hide(); });
    }
    into.addWidget(Frame_Reverse);
}

void Held_Bill_Form::Declare_Bill_Save(const QString& message) {
    save_.button = Cmd_Save;
    save_.message = message;
    // Once the bill is saved, Save gives way to Confirm and Cancel, the reverse of what Clear_Bill
    // sets.
    save_.reload = [this] {
        Cmd_Save->setEnabled(false);
        Cmd_Confirm->setEnabled(true);
        Cmd_Cancel->setEnabled(true);
    };
}

void Held_Bill_Form::Show_Saved(QPushButton* numberPick) {
    // The flag is tested before it is set below, so status and user are written only for a bill
    // not saved before. Saving it again leaves both labels as they are.
    if (!saved_) {
        Lbl_Status->setText(QStringLiteral("Hold"));
        Lbl_User_Ent->setText(g_UserShortName);
    }
    saved_ = true;
    numberPick->setEnabled(false);
    Txt_Bill_No->setReadOnly(true);
}

// Resets only what the bill forms share. The inward number, payee and amount boxes keep their
// text, and the number pick that Show_Saved disables is not enabled here, because it is passed in
// there and not held by this class.
void Held_Bill_Form::Clear_Bill() {
    saved_ = false;
    const QDate today = orv::session::Business_Day();
    for (DTPicker* d : {DTP_Bill, DTP_From, DTP_To, DTP_Due_Date}) d->Set_Value(today);
    Cmd_Confirm->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    Cmd_Save->setEnabled(true);
    cmd_EPV_ok->setEnabled(true);
    Frame_EPV->hide();
    Frame_Reverse->hide();
    Cmd_Inward->setEnabled(true);
    Txt_Bill_No->setReadOnly(false);
    Txt_Pay_DRCR->setText(QStringLiteral("C"));
    Lbl_User_Ent->setText(QStringLiteral("User"));
    Lbl_User_Con->setText(QStringLiteral("User"));
    Lbl_Status->clear();
}

bool Held_Bill_Form::Pick_Inward(int company, orv::db::Recordset& inward) {
    // Offers bills with no main transaction yet, not rejected, and of the picked authority as a
    // supplier. look_.inwardColumns is joined on straight after the bill amount, so unless it is
    // empty it must begin with a comma.
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT IB_INWARD_NO AS InwardNo, IB_INWARD_DATE AS InwardDate, IB_BILL_NO AS BillNo, "
                                  "IB_BILL_DATE AS BillDate, IB_BILL_AMOUNT AS BillAmt") +
                       look_.inwardColumns +
                       QStringLiteral(" FROM ZB_INWARD_BILLS WHERE IB_COMPANY = ? AND IB_TRXMAIN_ID IS NULL "
                                      "AND IB_REJECT_YN = 'N' AND IB_PARTY_TYPE = 'S' AND IB_PARTY_CODE = ? "
                                      "ORDER BY IB_INWARD_NO"),
                   {company, Tag(Txt_Authority)}, App_Conn(), 4, QStringLiteral("Select Inward"), 500, 500);
    if (!pick.Chosen()) {
        Txt_inward->clear();
        Txt_Bill_No->clear();
        return false;
    }
    // The whole row is read again by its number, the pick's first column. It stays open in the
    // caller's recordset, so the derived form can take further fields from it. If the row is gone,
    // the boxes keep what they held.
    inward.Open(QStringLiteral("SELECT * FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?"), {pick.Get_Column_1().toLongLong()});
    if (inward.RecordCount() == 0) return false;
    Txt_inward->setText(inward["IB_INWARD_NO"].Str());
    Txt_Bill_No->setText(inward["IB_BILL_NO"].Str());
    // A date missing from the inward bill leaves the picker's present date standing instead of
    // emptying it.
    const auto date = [](DTPicker* d, const QDate& v) { if (v.isValid()) d->Set_Value(v); };
    date(DTP_Bill, inward["IB_BILL_DATE"].Date());
    date(DTP_From, inward["IB_BILL_PERIOD_FROM"].Date());
    date(DTP_To, inward["IB_BILL_PERIOD_TO"].Date());
    // The amount is held in paise, a hundredth of a rupee: 150000 stands for 1500 rupees, written
    // with or without the separator as look_ says.
    const qint64 amount = inward["IB_BILL_AMOUNT"].Paise();
    Txt_Bill_Amt->setText(look_.plainInwardAmount ? orv::money::PlainPaiseText(amount) : orv::money::PaiseText(amount));
    return true;
}

void Held_Bill_Form::Figures_Only(std::initializer_list<QLineEdit*> boxes, const orv::typed::Kind& kind) {
    for (QLineEdit* box : boxes) Set_Kind(box, kind.Message(QStringLiteral("Enter Numeric Values"), vbInformation));
}

void Held_Bill_Form::Pick_Pay_To() {
    if (Tag(Txt_Authority).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Authority"), vbCritical);
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT ") + look_.payToColumn +
                       QStringLiteral(" FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ?"),
                   {Tag(Txt_Authority)}, App_Conn(), 1, QStringLiteral("Select PayTo"), 500, 500);
    // Closing the list without a choice makes the authority itself the payee, replacing whatever
    // name stood there before.
    Txt_PayTo->setText(pick.Chosen() ? pick.Get_Column_1() : Txt_Authority->text());
}

void Held_Bill_Form::Open_Confirmation(int company) {
    // The company is set before the month, so that the period is looked up for the right company.
    // The C locale keeps the month names English on any machine: a bill running to 31 March 2024
    // gives "Mar-2024", and the document date is proposed as that same day.
    EPV_Period->Init_Connection(company);
    EPV_Period->Set_Text(QLocale::c().toString(DTP_To->Value(), QStringLiteral("MMM-yyyy")));
    DTP_EPV->Set_Value(DTP_To->Value());
    Frame_EPV->show();
    Frame_EPV->raise();
}

orv::expenses::Bill_Run Held_Bill_Form::Confirmation_Run() const {
    const QDate d = DTP_EPV->Value();
    // Both ends of the period are allowed: for a period of 1 to 31 March, the 31st passes and 1
    // April is refused.
    if (!d.isValid() || d < EPV_Period->st_date || d > EPV_Period->End_date)
        throw orv::db::Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    if (Txt_PayTo->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Pay To"), vbCritical);
    // The values are matched by position and three of them are dates, so a swap would still
    // compile. Reversal_Run keeps the same order.
    return {EPV_Period->year, EPV_Period->Period, EPV_Period->supl_no, EPV_Period->st_date, EPV_Period->End_date, d};
}

void Held_Bill_Form::Show_Confirmed() {
    Cmd_Confirm->setEnabled(false);
    Cmd_Save->setEnabled(false);
    Lbl_Status->setText(QStringLiteral("Confirm"));
    Lbl_User_Con->setText(g_UserShortName);
}

bool Held_Bill_Form::Open_Reversal(qint64 journalId, int company, bool periodOpen) {
    orv::db::Recordset rs(App_Conn());
    // A journal may have several lines; the one with the lowest serial number supplies the date
    // and the period.
    rs.Open(QStringLiteral("SELECT TM_DOCDATE, TM_PERIOD FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {journalId});
    if (rs.RecordCount() == 0) return false;
    rev_period->Init_Connection(company);
    const QString month = QLocale::c().toString(rs["TM_PERIOD"].Date(), QStringLiteral("MMM-yyyy"));
    rev_period->Set_Text(month);
    rev_suplno->setText(rev_period->supl_no);
    DTP_RevDate->Set_Value(rs["TM_DOCDATE"].Date());
    // The month is read back from the control after being set; if the control did not keep it, the
    // period counts as not open. The refusal comes before the frame is shown, though its boxes are
    // already filled. Without periodOpen the frame opens either way.
    if (periodOpen && rev_period->Text() != month)
        throw orv::db::Refusal(QStringLiteral("Period ") + month + QStringLiteral(" not open"), vbInformation);
    Frame_Reverse->show();
    Frame_Reverse->raise();
    return true;
}

orv::expenses::Bill_Run Held_Bill_Form::Reversal_Run() const {
    return {rev_period->year,    rev_period->Period,   rev_period->supl_no,
            rev_period->st_date, rev_period->End_date, DTP_RevDate->Value()};
}
