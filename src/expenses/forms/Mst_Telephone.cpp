#include "expenses/forms/Mst_Telephone.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "expenses/core/Tel_Masters.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QGridLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
constexpr int Location_Type = 6;
constexpr int Team_Type = 10;
constexpr int Reason_Type = 52;

QString Amount_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PlainPaiseText(f.Paise()); }
} // namespace

Mst_Telephone::Mst_Telephone() {
    setWindowTitle(QStringLiteral("Define Telephones"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);
    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* frameLayout = new QVBoxLayout(Frame1);
    Form_Rows rows(Frame1);
    const Pick_Row tel = rows.Pick("txt_telno", "cmd_telid", QStringLiteral("Telephone No"), {.max = 25});
    txt_telno = tel.box;
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    const Pick_Row emp = rows.Pick("txt_emp", "cmd_emp", QStringLiteral("Employee"), {.readOnly = true}, "txt_empname");
    txt_emp = emp.box;
    txt_empname = emp.desc;
    txt_empname->setReadOnly(true);
    const Pick_Row loc = rows.Pick("Txt_Loc", "Cmd_Location", QStringLiteral(" Location"), {.readOnly = true});
    Txt_Loc = loc.box;
    const Pick_Row team = rows.Pick("txt_default_team", "cmd_team", QStringLiteral("Team"), {.readOnly = true});
    txt_default_team = team.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    DTP = rows.Date("DTP", QStringLiteral("Commencement"), true);
    Chk_Roam = rows.Check("Chk_Roam", QStringLiteral("Roaming Facility"));
    Txt_Model = rows.Text("Txt_Model", QStringLiteral("Model"), {.max = 20});
    Txt_Limit = rows.Text("Txt_Limit", QStringLiteral("Limit"));
    Txt_indentification = rows.Text("Txt_indentification", QStringLiteral("Identification"), {.max = 40});
    const auto opts = rows.Options(QStringLiteral("Type"),
                                   {{"Opt_Pager", "Pager"}, {"Opt_Hotline", "Hotline"}, {"Opt_Normal", "Landline"},
                                    {"opt_mobile", "Mobile"}, {"opt_phone_plus", "Phone Plus"}, {"opt_vsat", "VSAT"},
                                    {"opt_internet", "Internet"}, {"opt_LeaseLine", "Lease Line"},
                                    {"opt_data_card", "Data Card"}, {"opt_data_circuit", "Data Circuit"}});
    const char* letters = "PHNMSVILCD";
    for (size_t i = 0; i < opts.size(); ++i) types_.push_back({opts[i], QString(QLatin1Char(letters[i]))});
    Txt_Hotline_From = rows.Text("Txt_Hotline_From", QString(), {.max = 25});
    Lbl_Hotline = Named(new QLabel(QStringLiteral("Hotline  From"), Frame1), "Lbl_Hotline");
    rows.Layout()->addWidget(Lbl_Hotline, rows.Row() - 1, 0);
    Txt_Hotline_To = rows.Text("Txt_Hotline_To", QStringLiteral("To"), {.max = 25});
    Txt_Free_calls = rows.Text("Txt_Free_calls", QStringLiteral("Free calls"));
    Txt_Frequency = rows.Text("Txt_Frequency", QStringLiteral("Frequency (Months)"), {.max = 2});
    Txt_Plan = rows.Text("Txt_Plan", QStringLiteral("Plan"), {.max = 100});
    Txt_Dep_Amt_Paid = rows.Text("Txt_Dep_Amt_Paid", QStringLiteral("Amount Paid"));
    const auto refund = rows.Options(QStringLiteral("Deposit"), {{"Opt_Refundable", "Refundable"},
                                                                 {"Opt_NonRefundable", "Non-Refundable"}}, "Frame5");
    Opt_Refundable = refund[0];
    Opt_NonRefundable = refund[1];
    Txt_dep_paid_details = rows.Text("Txt_dep_paid_details", QStringLiteral("Document details of Accrual"), {.max = 40});
    dtp_Surrender = rows.Date("dtp_Surrender", QStringLiteral("Surrender on"), true);
    Chk_Active = rows.Check("Chk_Active", QStringLiteral("Active"));
    const Pick_Row reason = rows.Pick("Txt_Deactive_reason", "Cmd_Deactive_reason", QStringLiteral(" Deactivate-Reason"),
                                      {.max = 40, .readOnly = true});
    Txt_Deactive_reason = reason.box;
    Txt_last_bill_paid = rows.Text("Txt_last_bill_paid", QStringLiteral("Last Bill  Paid Details"), {.max = 40});
    Chk_Dep_letter_sent = rows.Check("Chk_Dep_letter_sent", QStringLiteral("Letter sent to Authority"));
    Txt_Dep_Amt_Recd = rows.Text("Txt_Dep_Amt_Recd", QStringLiteral("Amount Received"));
    DTP_Dep_Amt_Recd = rows.Date("DTP_Dep_Amt_Recd", QStringLiteral("Received on"), true);
    txt_id = rows.Text("txt_id", QString(), {.readOnly = true});
    txt_id->setVisible(false);
    frameLayout->addLayout(rows.Layout());
    outer->addWidget(Frame1);
    buttons_ = Add_Master_Buttons(
        this, *outer, [this] { Clear_Telephone(); stamps_->Show_New(); }, [this] { cmd_Save_Click(); },
        [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));

    On(tel.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT DT_ID AS Id, DT_TELE_NO AS No FROM ZB_TELEPHONES ORDER BY DT_ID"), {},
                       App_Conn(), 2, QStringLiteral("Select Telephone"), 500, 500);
        txt_id->setText(pick.Get_Column_1());
        txt_telno->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
        if (pick.Chosen()) {
            Load_Telephone();
            return;
        }
        // Nothing chosen: what is on the form becomes a new telephone.
        mode_ = Record_Mode::New;
        stamps_->Show_New();
    });
    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Company, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Name FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"), 1, 2, 2);
    });
    On(emp.button, &QPushButton::clicked, this, [this] {
        if (Tag(Txt_Company).isEmpty()) {
            MsgBox(QStringLiteral("Select Company"), vbCritical);
            return;
        }
        Lov_Picker pick;
        pick.Show_List(Get_Employee_List_Sql(Tag(Txt_Company).toInt()), {}, App_Conn(), 3,
                       QStringLiteral("Select Employee"), 500, 500);
        const bool chosen = pick.Chosen();
        txt_emp->setText(pick.Get_Column_1());
        txt_empname->setText(chosen ? pick.Get_Column_2() : QString());
        const QString locCode = chosen ? pick.Get_Column_5() : QString();
        const QString teamCode = chosen ? pick.Get_Column_6() : QString();
        Set_Tag(Txt_Loc, locCode);
        Txt_Loc->setText(locCode.isEmpty() ? QString() : Get_Sundry_Desc(Location_Type, locCode));
        Set_Tag(txt_default_team, teamCode);
        txt_default_team->setText(teamCode.isEmpty() ? QString() : Get_Sundry_Desc(Team_Type, teamCode));
    });
    On(loc.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Loc,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {Location_Type}, QStringLiteral("Select Location"), 1, 2, 2);
    });
    On(team.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_default_team,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {Team_Type}, QStringLiteral("Select Team"), 1, 2, 2);
    });
    On(auth.button, &QPushButton::clicked, this, [this] {
        // The typed text filters the list; "%" and "_" in it act as wildcards.
        Pick_Into(Txt_Authority,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                 "AND UPPER(SM_NAME) LIKE ? ORDER BY SM_SUPPLIER_CODE"),
                  {QStringLiteral("%") + Txt_Authority->text().toUpper() + QStringLiteral("%")},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
    On(reason.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT SM_DESC AS Reason FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                      "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                       {Reason_Type}, App_Conn(), 1, QStringLiteral("Select Deactivation Reason"), 500, 500);
        Txt_Deactive_reason->setText(pick.Get_Column_1());
    });
    for (const auto& t : types_) {
        QRadioButton* opt = t.first;
        On(opt, &QRadioButton::clicked, this, [this, opt] { Type_Clicked(opt); });
    }
}

void Mst_Telephone::Form_Load() {
    Center_Form(*this);
    viewOnly_ = g_ViewOnly == -1;   // fixed once, at opening
    Clear_Telephone();
}

QString Mst_Telephone::Get_Emp_Name(const QString& empCode) const {
    if (empCode.isEmpty()) return {};
    return Get_Employee_Name(empCode);
}

void Mst_Telephone::Type_Clicked(QRadioButton* option) {
    const QString name = option->objectName();
    if (name == QLatin1String("Opt_Hotline") || name == QLatin1String("opt_phone_plus")) {
        Lbl_Hotline->setText(name == QLatin1String("Opt_Hotline") ? QStringLiteral("Hotline  From")
                                                                  : QStringLiteral("Phone Plus From"));
        Txt_Hotline_From->setEnabled(true);
        Txt_Hotline_To->setEnabled(true);
    } else if (name == QLatin1String("Opt_Normal") || name == QLatin1String("Opt_Pager")) {
        Txt_Hotline_From->setEnabled(false);
        Txt_Hotline_To->setEnabled(false);
    }
}

void Mst_Telephone::Clear_Telephone() {
    Clear_Text_Boxes(*this);
    Chk_Roam->setChecked(false);
    Chk_Active->setChecked(true);
    Chk_Dep_letter_sent->setChecked(false);
    for (const auto& t : types_)
        if (t.second == QLatin1String("N")) {
            t.first->setChecked(true);
            Type_Clicked(t.first);
        }
    for (QRadioButton* o : {Opt_Refundable, Opt_NonRefundable}) {   // neither chosen
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    for (DTPicker* d : {DTP, dtp_Surrender, DTP_Dep_Amt_Recd}) d->Set_Value(QDate());
    mode_ = Record_Mode::New;
    stamps_->Show_New();
    buttons_.Cmd_Save->setEnabled(!viewOnly_);
}

void Mst_Telephone::Load_Telephone() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_TELEPHONES WHERE DT_ID = ? AND DT_TELE_NO = ?"),
            {txt_id->text().toLongLong(), txt_telno->text()});
    if (rs.RecordCount() == 0) {
        mode_ = Record_Mode::New;
        stamps_->Show_New();
        return;
    }
    const QString id = txt_id->text(), no = txt_telno->text();
    Clear_Telephone();   // nothing of the telephone shown before stays
    txt_id->setText(id);
    txt_telno->setText(no);
    const auto s = [&rs](const char* col) { return rs[QLatin1String(col)].Str(); };
    const int company = rs[QStringLiteral("DT_COMPANY")].Int();
    Set_Tag(Txt_Company, rs[QStringLiteral("DT_COMPANY")].IsNull() ? QString() : QString::number(company));
    Txt_Company->setText(rs[QStringLiteral("DT_COMPANY")].IsNull() ? QString() : Get_Company_Name(company));
    txt_emp->setText(s("DT_EMPLOYEE"));
    txt_empname->setText(Get_Emp_Name(s("DT_EMPLOYEE")));
    Set_Tag(Txt_Loc, s("DT_LOCATION"));
    Txt_Loc->setText(Get_Sundry_Desc(Location_Type, s("DT_LOCATION")));
    Set_Tag(txt_default_team, s("DT_TEAM"));
    txt_default_team->setText(Get_Sundry_Desc(Team_Type, s("DT_TEAM")));
    Set_Tag(Txt_Authority, s("DT_AUTHORITY"));
    Txt_Authority->setText(Get_Supplier_Name(s("DT_AUTHORITY")));
    Chk_Roam->setChecked(s("DT_ROAMING_YN") != QLatin1String("N"));
    Chk_Active->setChecked(s("DT_ACTIVE_FLG") != QLatin1String("N"));
    Chk_Dep_letter_sent->setChecked(s("DT_DEP_LETTER_SENT_YN") == QLatin1String("Y"));
    DTP->Set_Value(rs[QStringLiteral("DT_COMMENCEMENT_DATE")].Date());
    dtp_Surrender->Set_Value(rs[QStringLiteral("DT_SURRENDER_DATE")].Date());
    DTP_Dep_Amt_Recd->Set_Value(rs[QStringLiteral("DT_DEP_AMT_RECD_DT")].Date());
    Txt_Limit->setText(Amount_Text(rs[QStringLiteral("DT_LIMIT")]));
    Txt_indentification->setText(s("DT_Identification"));
    Txt_Model->setText(s("DT_Model"));
    Txt_Hotline_From->setText(s("DT_HOTLINE_FROM"));
    Txt_Hotline_To->setText(s("DT_HOTLINE_TO"));
    Txt_Frequency->setText(s("DT_FREQUENCY"));
    Txt_Free_calls->setText(s("DT_FREE_CALLS"));
    Txt_Plan->setText(s("DT_TEL_PLAN"));
    Txt_Dep_Amt_Paid->setText(Amount_Text(rs[QStringLiteral("DT_DEP_AMT_PAID")]));
    Txt_dep_paid_details->setText(s("DT_DEP_PAID_DETAILS"));
    Txt_Deactive_reason->setText(s("DT_DEATIVATE_REASON"));
    Txt_last_bill_paid->setText(s("DT_LAST_BILL_PAID"));
    Txt_Dep_Amt_Recd->setText(Amount_Text(rs[QStringLiteral("DT_DEP_AMT_RECD")]));
    for (const auto& t : types_)
        if (t.second == s("DT_TEL_TYPE")) {
            t.first->setChecked(true);
            Type_Clicked(t.first);
        }
    if (s("DT_DEP_REFUNDABLE_YN") == QLatin1String("Y")) Opt_Refundable->setChecked(true);
    if (s("DT_DEP_REFUNDABLE_YN") == QLatin1String("N")) Opt_NonRefundable->setChecked(true);
    mode_ = Record_Mode::Edit;
    stamps_->Show_Row(rs, QStringLiteral("DT_"));
}

void Mst_Telephone::cmd_Save_Click() {
    if (viewOnly_) return;
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    const QString freq = Txt_Frequency->text().trimmed();
    const QString free = Txt_Free_calls->text().trimmed();
    bool freqOk = true, freeOk = true;
    const int frequency = freq.toInt(&freqOk);
    const int freeCalls = free.toInt(&freeOk);
    struct Check { bool failed; const char* message; int icon; QWidget* focus; };
    const Check checks[] = {
        {txt_telno->text().trimmed().isEmpty(), "Enter Telephone Number", vbCritical, txt_telno},
        {Txt_Company->text().isEmpty(), "Select Company", vbCritical, findChild<QPushButton*>(QStringLiteral("Cmd_Company"))},
        {!freq.isEmpty() && !freqOk, "Enter Numeric Value For Frequency", vbInformation, Txt_Frequency},
        {!freq.isEmpty() && (frequency < 1 || frequency > 12), "Frequency Should Be 1 To 12 Months", vbInformation, Txt_Frequency},
        {!free.isEmpty() && !freeOk, "Enter Numeric Value For Free calls", vbInformation, Txt_Free_calls},
        {!Txt_Dep_Amt_Paid->text().trimmed().isEmpty() && !orv::money::ParsePaise(Txt_Dep_Amt_Paid->text().trimmed()),
         "Enter Numeric Value", vbInformation, Txt_Dep_Amt_Paid},
        {!Txt_Dep_Amt_Recd->text().trimmed().isEmpty() && !orv::money::ParsePaise(Txt_Dep_Amt_Recd->text().trimmed()),
         "Enter Numeric Value", vbInformation, Txt_Dep_Amt_Recd},
    };
    for (const Check& ch : checks) {
        if (!ch.failed) continue;
        MsgBox(QString::fromLatin1(ch.message), ch.icon);
        Try_Set_Focus(ch.focus);
        return;
    }
    orv::expenses::Telephone t;
    t.id = mode_ == Record_Mode::Edit ? txt_id->text().toLongLong() : 0;
    t.teleNo = txt_telno->text();
    t.company = Tag(Txt_Company).toInt();
    t.employee = txt_emp->text();
    t.location = Tag(Txt_Loc);
    t.team = Tag(txt_default_team);
    t.authority = Tag(Txt_Authority);
    t.commencement = DTP->Value();
    t.surrender = dtp_Surrender->Value();
    t.depositReceivedOn = DTP_Dep_Amt_Recd->Value();
    t.roaming = Chk_Roam->isChecked();
    t.active = Chk_Active->isChecked();
    t.letterSent = Chk_Dep_letter_sent->isChecked();
    t.model = Txt_Model->text();
    t.identification = Txt_indentification->text();
    t.limitText = Txt_Limit->text();
    for (const auto& o : types_)
        if (o.first->isChecked()) t.type = o.second;
    t.hotlineFrom = Txt_Hotline_From->text();
    t.hotlineTo = Txt_Hotline_To->text();
    if (!freq.isEmpty()) t.frequency = frequency;
    t.freeCalls = free.isEmpty() ? 0 : freeCalls;
    t.plan = Txt_Plan->text();
    t.depositDetails = Txt_dep_paid_details->text();
    t.deactivateReason = Txt_Deactive_reason->text();
    t.lastBillPaid = Txt_last_bill_paid->text();
    t.depositPaid = Txt_Dep_Amt_Paid->text();
    t.depositReceived = Txt_Dep_Amt_Recd->text();
    t.refundable = Opt_Refundable->isChecked() ? QStringLiteral("Y")
                   : Opt_NonRefundable->isChecked() ? QStringLiteral("N") : QString();
    const qint64 id = orv::expenses::Save_Telephone(t);
    txt_id->setText(QString::number(id));
    if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
    MsgBox(QStringLiteral("Saved."), vbInformation);
    buttons_.Cmd_Save->setEnabled(false);
}
