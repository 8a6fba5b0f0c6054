// The employee form: its frames, the employee's boxes, the pick lists, the
// code rule, Clear, the load of one employee and its save. The four grids
// are in Mst_Dealer_Grids.cpp, the listing and the approval in
// Mst_Dealer_List.cpp.
#include "payroll/forms/Mst_Dealer.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "payroll/core/Employee_Records.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Gives an empty text for any flag but Y and N, which Show_Approval takes as a sign to leave the
// caption as it is.
QString Yn_Approved(const QString& flag) {
    if (flag == QLatin1String("Y")) return QStringLiteral("Approved");
    if (flag == QLatin1String("N")) return QStringLiteral("Not Approved");
    return {};
}

} // namespace

// The two Build calls come first because the layout and the connections below use the widgets they
// create. Nothing is filled in here; the starting values are set in Form_Load.
Mst_Dealer::Mst_Dealer() {
    setWindowTitle(QStringLiteral("Enter Dealer / Employee"));
    auto* outer = new QVBoxLayout(this);
    Build_Entry_Frames();
    Build_List_Frame();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame_Main, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame3);
    right->addWidget(Frame2, 1);
    // The cards' grids and the buttons beside the person's rows, not under
    // them: there the window is taller than a laptop's screen.
    right->addWidget(Frame_Credit, 1);
    right->addWidget(Frame_Buttons);
    top->addLayout(right, 2);
    outer->addLayout(top, 1);
    outer->addWidget(Frame_Grid, 1);
    resize(757, 475);  // 11355 by 7125 twips

    On(Cmd_Src_Company, &QPushButton::clicked, this, [this] { Cmd_Src_Company_Click(); });
    On(Cmd_No, &QPushButton::clicked, this, [this] { Cmd_No_Click(); });
    // The number is the record type in ZB_SUNDRYMST: 19 for category, 41 for grade, 10 for team
    // and 6 for location. Load_Employee uses the same four to find the descriptions, so a change
    // here has to be made there too.
    On(Cmd_Category, &QPushButton::clicked, this,
       [this] { Pick_Lookup(Txt_Category, 19, QStringLiteral("Select Employee Category"), false); });
    On(Cmd_Grade, &QPushButton::clicked, this, [this] { Pick_Lookup(Txt_Grade, 41, QStringLiteral("Select Grade"), false); });
    On(cmd_related_party, &QPushButton::clicked, this, [this] { cmd_related_party_Click(); });
    On(cmd_team, &QPushButton::clicked, this, [this] { Pick_Lookup(txt_default_team, 10, QStringLiteral("Select Team"), true); });
    On(Cmd_Location, &QPushButton::clicked, this, [this] { Pick_Lookup(Txt_Loc, 6, QStringLiteral("Select Location"), false); });
    // Opt_Special is not connected: choosing it leaves the hours and their frame as the option
    // before it left them. Load_Employee makes the same exception.
    for (QRadioButton* option : {opt_fixed, opt_flexi, opt_na})
        On(option, &QRadioButton::clicked, this, [this] { Attendance_Click(); });
    // These three boxes act on focus, which eventFilter watches: the code box loads an employee
    // when left, the time boxes check their text.
    Txt_No->installEventFilter(this);
    txt_time_from->installEventFilter(this);
    txt_time_to->installEventFilter(this);
    Wire_Grids();
}

void Mst_Dealer::Build_Entry_Frames() {
    Frame_Main = Named(new QGroupBox(this), "Frame_Main");
    Form_Rows rows(Frame_Main, true);
    // Boxes with this setting are filled by a pick list only. They show a description and keep the
    // code in their tag, and the tag is what gets saved.
    const Box lookup{.readOnly = true};
    const Pick_Row company = rows.Pick("Txt_Src_Company", "Cmd_Src_Company", QStringLiteral("Company"), lookup);
    Txt_Src_Company = company.box;
    Cmd_Src_Company = company.button;
    const Pick_Row code = rows.Pick("Txt_No", "Cmd_No", QStringLiteral("Employee Code"), {.max = 6});
    Txt_No = code.box;
    Cmd_No = code.button;
    Txt_Name = rows.Text("Txt_Name", QStringLiteral("Name"), {.max = 100});
    const Pick_Row category = rows.Pick("Txt_Category", "Cmd_Category", QStringLiteral("Category"), lookup);
    Txt_Category = category.box;
    Cmd_Category = category.button;
    const Pick_Row grade = rows.Pick("Txt_Grade", "Cmd_Grade", QStringLiteral("Grade"), lookup);
    Txt_Grade = grade.box;
    Cmd_Grade = grade.button;
    // Unlike the other lookups, this box shows the code itself, with the name in a second box
    // beside it.
    const Pick_Row related = rows.Pick("txt_related_party", "cmd_related_party", QStringLiteral("Related Party"),
                                       {.width = 70, .readOnly = true}, "txt_related_pname");
    txt_related_party = related.box;
    cmd_related_party = related.button;
    txt_related_pname = related.desc;
    DTP_DOB = rows.Date("DTP_DOB", QStringLiteral("Date of Birth"), true);
    DTP_DOJ = rows.Date("DTP_DOJ", QStringLiteral("Date of Joining"), true);
    DTP_DOL = rows.Date("DTP_DOL", QStringLiteral("Date of Leaving"), true);
    Txt_Qualification = rows.Text("Txt_Qualification", QStringLiteral("Qualification"), {.max = 50});
    Chk_Active = rows.Check("Chk_Active", QStringLiteral("Active"));
    Chk_OT_YN = rows.Check("Chk_OT_YN", QStringLiteral("Over Time Applicable"));
    Chk_Cr = rows.Check("Chk_Cr", QStringLiteral("Qualified for Credit"));
    rows.Add(new QLabel(QStringLiteral("Attendance Details >>"), Frame_Main));
    const auto options = rows.Options(QStringLiteral("Type"), {{"opt_flexi", QStringLiteral("Flexi Time")},
                                                               {"opt_fixed", QStringLiteral("General")},
                                                               {"Opt_Special", QStringLiteral("Special")},
                                                               {"opt_na", QStringLiteral("Not Applicable")}});
    // The indexes follow the order of the list above, so an option inserted there shifts those
    // after it.
    opt_flexi = options[0];
    opt_fixed = options[1];
    Opt_Special = options[2];
    opt_na = options[3];
    frame_time = Named(new QGroupBox(Frame_Main), "frame_time");
    Form_Rows times(frame_time, true);
    txt_time_from = times.Text("txt_time_from", QStringLiteral("Time From"), {.max = 5, .width = 60});
    txt_time_to = times.Text("txt_time_to", QStringLiteral("To"), {.max = 5, .width = 60});
    times.Add(new QLabel(QStringLiteral("Enter Time in HH:MM format"), frame_time));
    rows.Add(frame_time);
    Txt_Password = rows.Text("Txt_Password", QStringLiteral("Password"), {.max = 10, .width = 120});
    Txt_Password->setEchoMode(QLineEdit::Password);
    // Row() is the next free row, so Row() - 1 is the password's own row. The note has to be
    // placed before another row is added.
    rows.Layout()->addWidget(new QLabel(QStringLiteral("For Attendance"), Frame_Main), rows.Row() - 1, 2, 1, 2);
    Lbl_Approved = Named(new QLabel(Frame_Main), "Lbl_Approved");
    rows.Add(Lbl_Approved);

    // Default team and location, and the history.
    Frame2 = Named(new QGroupBox(this), "Frame2");
    Form_Rows defaults(Frame2, true);
    const Pick_Row loc = defaults.Pick("Txt_Loc", "Cmd_Location", QStringLiteral("Default Location"), lookup);
    Txt_Loc = loc.box;
    Cmd_Location = loc.button;
    const Pick_Row team = defaults.Pick("txt_default_team", "cmd_team", QStringLiteral("Default Team"), lookup);
    txt_default_team = team.box;
    cmd_team = team.button;
    vsf_team_loc = Named(new VSFlexGrid(Frame2), "vsf_team_loc");
    // Placed straight into the layout at the next free row, so that the grid spans all three
    // columns of the pick rows above.
    defaults.Layout()->addWidget(vsf_team_loc, defaults.Row(), 0, 1, 3);

    Frame_Credit = Named(new QGroupBox(this), "Frame_Credit");
    auto* fc = new QGridLayout(Frame_Credit);
    VSF = Named(new VSFlexGrid(Frame_Credit), "VSF");
    VSF_FF = Named(new VSFlexGrid(Frame_Credit), "VSF_FF");
    vsf_property = Named(new VSFlexGrid(Frame_Credit), "vsf_property");
    fc->addWidget(new QLabel(QStringLiteral("Credit Cards"), Frame_Credit), 0, 0);
    fc->addWidget(new QLabel(QStringLiteral("Frequent Flyer No"), Frame_Credit), 0, 1);
    fc->addWidget(new QLabel(QStringLiteral("Company Properties"), Frame_Credit), 0, 2);
    fc->addWidget(VSF, 1, 0);
    fc->addWidget(VSF_FF, 1, 1);
    fc->addWidget(vsf_property, 1, 2);
    for (VSFlexGrid* grid : {VSF, VSF_FF, vsf_property}) grid->setMinimumSize(180, 110);

    // Entry, update and approval stamps.
    Frame3 = Named(new QGroupBox(this), "Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    stamps_ = new Stamp_Box(*Frame3, *f3, QStringLiteral("Update : "));
    auto* approval = new QHBoxLayout;
    Lbl_Approved_By = Named(new QLabel(Frame3), "Lbl_Approved_By");
    Lbl_Approved_Date = Named(new QLabel(Frame3), "Lbl_Approved_Date");
    approval->addWidget(new QLabel(QStringLiteral("Approved : "), Frame3));
    approval->addWidget(Lbl_Approved_By);
    approval->addWidget(Lbl_Approved_Date);
    approval->addStretch(1);
    f3->addLayout(approval);

    Frame_Buttons = Named(new QGroupBox(this), "Frame_Buttons");
    auto* fb = new QVBoxLayout(Frame_Buttons);
    Button_Strip strip(Frame_Buttons, *fb);
    Cmd_Approve = strip.Add("Cmd_Approve", "TICK", QStringLiteral("Approve"), [this] { Cmd_Approve_Click(); });
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_List = strip.Add("Cmd_List", "LISTING", QStringLiteral("List"), [this] { Cmd_List_Click(); });
    Cmd_Relation = strip.Add("Cmd_Relation", "RELATION", QStringLiteral("Relation"), [this] { Cmd_Relation_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Has to follow the button strip, because the save flow is given cmd_Save, which exists only
    // from there on.
    Declare_Save();
}

void Mst_Dealer::Form_Load() {
    // The modes are the ones the form was opened in, for as long as it is open.
    save_.View_Only(g_ViewOnly == -1);
    approveMode_ = g_ApproveMode;
    Show_Entry_Face(true);
    Center_Form(*this);
    // Checking a radio button from code does not emit clicked, so the handler is called by hand to
    // empty the hours and enable their frame.
    opt_fixed->setChecked(true);
    Attendance_Click();
    Init_Card_Grids();
    Init_Team_Loc_Grid();
    Init_Property_Grid();
    stamps_->Show_New();
    Chk_Active->setChecked(true);
    // A new employee's dates are his own, none of them the day he is
    // entered: each starts empty (a new employee has not left, and a birth or
    // joining day of today, saved unread, would be a day nobody typed).
    for (DTPicker* d : {DTP_DOB, DTP_DOJ, DTP_DOL}) d->Set_Value(QDate());
    Opt_App_All->setChecked(true);
    Opt_actAll->setChecked(true);
    opt_list_all->setChecked(true);
    Show_Approval(QStringLiteral("N"), QString(), QString());
    // Overrides the tick set above: in mode 0 a new employee starts inactive, and Apply_Mode then
    // locks the box. In mode 1 he starts active and the box can be changed.
    if (approveMode_ == 0) Chk_Active->setChecked(false);
    Apply_Mode();
    Cmd_Relation->setEnabled(approveMode_ == 1);
    Cmd_Approve->setEnabled(false);
    save_.Allow(true);
}

// Define mode types codes and leaves "Active" alone; approve mode takes
// employees from the list only and may change "Active".
void Mst_Dealer::Apply_Mode() {
    // Any value other than 0 and 1 leaves both controls as they stand.
    if (approveMode_ == 0) {
        Txt_No->setReadOnly(false);
        Chk_Active->setEnabled(false);
    } else if (approveMode_ == 1) {
        Txt_No->setReadOnly(true);
        Chk_Active->setEnabled(true);
    }
}

// The approval caption follows a known flag only; the flag itself is kept
// as stored.
void Mst_Dealer::Show_Approval(const QString& flag, const QString& by, const QString& when) {
    const QString caption = Yn_Approved(flag);
    if (!caption.isEmpty()) Lbl_Approved->setText(caption);
    // The raw flag in the tag is read again after a save, where "N" decides whether Cmd_Approve
    // opens.
    Set_Tag(Lbl_Approved, flag);
    Lbl_Approved_By->setText(by);
    Lbl_Approved_Date->setText(when);
}

// Empties the entries for both Clear and a code that has no employee yet. The stamps, the approval
// and the permission to save are left alone, so the caller has to set them afterwards, as
// Cmd_Clear_Click and Load_Employee do.
void Mst_Dealer::Clear_Entry_Controls() {
    Clear_Text_Boxes(*this);
    Chk_OT_YN->setChecked(false);
    Opt_App_All->setChecked(true);
    for (DTPicker* d : {DTP_DOB, DTP_DOJ, DTP_DOL}) d->Set_Value(QDate());
    Init_Card_Grids();
    Init_Team_Loc_Grid();
    // Leaving Edit matters for the next save: mode_ tells Save_Employee whether the employee
    // exists already. A view-only form stays in View.
    mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
    Init_Property_Grid();
}

void Mst_Dealer::Cmd_Clear_Click() {
    Clear_Entry_Controls();
    // Opens saving again after a save has closed it, or after an approved employee was shown in
    // mode 0.
    save_.Allow(true);
    stamps_->Show_New();
    Show_Approval(QStringLiteral("N"), QString(), QString());
    Apply_Mode();
    Cmd_Approve->setEnabled(false);
}

// ---- pick lists

void Mst_Dealer::Cmd_Src_Company_Click() {
    // A company starts a new form, whatever is chosen.
    Cmd_Clear_Click();
    Pick_Into(Txt_Src_Company, QStringLiteral("SELECT CP_NAME name, CP_COMPANYID FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
              {}, QStringLiteral("Select Company"), 2, 1, 1);
}

// Serves the sundry lists with one query. The columns and the order put into its text come from
// the two fixed pairs below, while the record type is bound as a parameter. Code '00' and inactive
// rows are not offered, but Load_Employee has no such condition, so an employee can still show a
// description that can no longer be picked.
void Mst_Dealer::Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool codeFirst) {
    const QString columns = codeFirst ? QStringLiteral("SM_CODE Code, SM_DESC Description")
                                      : QStringLiteral("SM_DESC Description, SM_CODE");
    const QString order = codeFirst ? QStringLiteral("SM_CODE") : QStringLiteral("SM_DESC");
    // The column numbers follow the order of the columns: the code is column 2 and the description
    // column 1 when the description leads, and the other way round when the code does.
    Pick_Into(box,
              QStringLiteral("SELECT %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                             "AND SM_ACTIVE_YN = 'Y' ORDER BY %2")
                  .arg(columns, order),
              {recType}, title, codeFirst ? 1 : 2, codeFirst ? 2 : 1, codeFirst ? 2 : 1);
}

void Mst_Dealer::cmd_related_party_Click() {
    const Lov_Picker pick = Pick_Into(txt_related_party,
                                      QStringLiteral("SELECT RP_CODE Code, RP_NAME Name FROM ZB_RELATED_PARTY ORDER BY RP_CODE"),
                                      {}, QStringLiteral("Select Related Party"), 1, 1, 2);
    // The name is only shown; Employee_On_Screen saves the code from txt_related_party.
    txt_related_pname->setText(pick.Get_Column_2());
}

void Mst_Dealer::Cmd_No_Click() {
    // The tag is tested rather than the text because the id in it is what the query needs.
    if (Tag(Txt_Src_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Lov_Picker lov;
    // The CASE has no ELSE, so Status is filled only for employees flagged 'N' and is null for the
    // rest.
    lov.Show_List(QStringLiteral("SELECT EM_EMP_CODE Code, EM_NAME Employee, CP_NAME Company, "
                                 "CASE WHEN EM_APPROVED_YN = 'N' THEN 'Not Approved' END Status, EM_COMPANY Companyid, "
                                 "EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST, ZB_COMPANYMST "
                                 "WHERE EM_COMPANY = CP_COMPANYID AND EM_COMPANY = ? ORDER BY EM_EMP_CODE"),
                  {Tag(Txt_Src_Company).toInt()}, App_Conn(), 4, QStringLiteral("Select Employee"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_No->setText(pick.Get_Column_1());
    // Only a real choice loads. The load also sets codeOnEntry_, so leaving the code box
    // afterwards does not load the same employee a second time.
    if (pick.Chosen()) Load_Employee();
}

// ---- the code box and the time boxes

bool Mst_Dealer::eventFilter(QObject* watched, QEvent* event) {
    // While a modal window is open, focus changes are passed on without action, so that a message
    // or pick list taking the focus does not count as the user leaving a box.
    if (Modal_Depth() == 0 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == Txt_No) {
            // The code is remembered on entry so that leaving the box can tell an edit from a mere
            // visit. Leaving goes through Guard because the load can throw, and an exception must
            // not escape from a Qt event handler.
            if (in) codeOnEntry_ = Txt_No->text();
            else Guard([this] { Txt_No_LostFocus(); }, vbOKOnly, this);
        } else if (!in && (watched == txt_time_from || watched == txt_time_to)) {
            Guard([this, watched] { Check_Time_Box(static_cast<QLineEdit*>(watched)); }, vbOKOnly, this);
        }
    }
    // No event is swallowed: the boxes still get their focus changes after the checks have run.
    return Form::eventFilter(watched, event);
}

void Mst_Dealer::Txt_No_LostFocus() {
    const QString code = Txt_No->text();
    // An empty or unchanged code does nothing, so tabbing through the box does not reload the
    // employee over entries not yet saved.
    if (code.isEmpty() || code == codeOnEntry_) return;
    // Set before the question below, so that another loss of focus with the same code returns at
    // once. If the answer is No the box is emptied, and the next entry into it resets this value,
    // so typing the same code again asks again.
    codeOnEntry_ = code;
    QString companyCode;
    // The question is asked only when the code does not fit the company. The call on the left runs
    // first and fills companyCode for the message; answering Yes goes on to load.
    if (!orv::employees::Code_Fits_Company(code, Tag(Txt_Src_Company).toInt(), &companyCode) &&
        MsgBox(QStringLiteral("Employee/Dealer Code should start with company Code : ") + companyCode +
                   QStringLiteral("\nDo You want to continue?"),
               vbYesNo) == vbNo) {
        Txt_No->clear();
        return;
    }
    Load_Employee();
}

// An empty message from Check_Time_Text means the text is acceptable. Otherwise the entry is
// removed after the message, and for the General and Not Applicable types the save then asks for
// it again.
void Mst_Dealer::Check_Time_Box(QLineEdit* box) {
    const QString message = orv::employees::Check_Time_Text(box->text());
    if (message.isEmpty()) return;
    MsgBox(message, vbCritical);
    box->clear();
}

// Empties the hours whichever option was chosen, so code that fills them has to do so after this
// call. Only flexi time disables the frame; "Not Applicable" keeps it open, and Check_Before_Save
// demands hours for it as for "General".
void Mst_Dealer::Attendance_Click() {
    txt_time_from->clear();
    txt_time_to->clear();
    frame_time->setEnabled(!opt_flexi->isChecked());
}

// The letters are those Load_Employee maps back to options, so both lists have to change together.
// With no option checked the result is empty.
QString Mst_Dealer::Attendance_Letter() const {
    if (opt_flexi->isChecked()) return QStringLiteral("V");
    if (opt_fixed->isChecked()) return QStringLiteral("F");
    if (Opt_Special->isChecked()) return QStringLiteral("S");
    if (opt_na->isChecked()) return QStringLiteral("N");
    return {};
}

// ---- load

void Mst_Dealer::Load_Employee() {
    // Reached from the pick list and from leaving the code box. A code without a row prepares a
    // new employee; a row fills the screen and turns the form to Edit.
    const QString code = Txt_No->text();
    // The outer joins keep an employee whose location, category or grade code has no sundry row:
    // he loads with an empty description and the code still in the tag. The query goes by code
    // alone, so an employee of another company loads too, and the company box changes to his.
    orv::db::Recordset rs(App_Conn());
    // Every column the form shows, and never the password.
    rs.Open(QStringLiteral(
                "SELECT E.EM_EMP_CODE, E.EM_NAME, E.EM_LOCATION_CODE, E.EM_CATEGORY, E.EM_ACTIVE_FLG, E.EM_TEAM, "
                "E.EM_COMPANY, E.EM_DOJ, E.EM_DOL, E.EM_DOB, E.EM_OT_YN, E.EM_GRADE, E.EM_RELATED_PARTY, E.EM_CREDIT_YN, "
                "E.EM_QUALIFICATION, E.EM_ENTERED_BY, E.EM_ENTERED_DATE, E.EM_UPDATED_BY, E.EM_UPDATED_DATE, "
                "E.EM_APPROVED_YN, E.EM_APPROVED_BY, E.EM_APPROVED_DATE, E.EM_ATTN_TYPE, E.EM_TIME_FROM, E.EM_TIME_TO, "
                "L.SM_DESC AS LOC_DESC, C.SM_DESC AS CAT_DESC, G.SM_DESC AS GRADE_DESC "
                "FROM ZB_EMPMST E "
                "LEFT OUTER JOIN ZB_SUNDRYMST L ON L.SM_RECTYPE = 6 AND L.SM_CODE = E.EM_LOCATION_CODE "
                "LEFT OUTER JOIN ZB_SUNDRYMST C ON C.SM_RECTYPE = 19 AND C.SM_CODE = E.EM_CATEGORY "
                "LEFT OUTER JOIN ZB_SUNDRYMST G ON G.SM_RECTYPE = 41 AND G.SM_CODE = E.EM_GRADE "
                "WHERE E.EM_EMP_CODE = ?"),
            {code});

    if (rs.RecordCount() == 0) {
        // A new employee under the typed code, in the chosen company.
        const QString company = Txt_Src_Company->text();
        const QString companyId = Tag(Txt_Src_Company);
        // Clearing empties the text boxes, the code and company among them, which is why both were
        // put aside first and are put back below. Without that the user would lose the code just
        // typed.
        Clear_Entry_Controls();
        Txt_No->setText(code);
        codeOnEntry_ = code;
        Txt_Src_Company->setText(company);
        Set_Tag(Txt_Src_Company, companyId);
        stamps_->Show_New();
        Show_Approval(QStringLiteral("N"), QString(), QString());
        save_.Allow(true);
        // The same start as in Form_Load: in mode 0 a new employee is inactive and the box is
        // locked.
        if (approveMode_ == 0) Chk_Active->setChecked(false);
        Chk_Active->setEnabled(approveMode_ == 1);
        Cmd_Approve->setEnabled(approveMode_ == 1);
        Load_Lists(code);
        return;
    }

    auto f = [&rs](const char* name) { return rs[QLatin1String(name)]; };
    Txt_No->setText(f("EM_EMP_CODE").Str());
    // Takes the code as stored, which may be spelled differently from the typed one, so that
    // leaving the box right after a load counts as no change.
    codeOnEntry_ = Txt_No->text();
    Txt_Name->setText(f("EM_NAME").Str());
    Txt_Loc->setText(f("LOC_DESC").Str());
    Set_Tag(Txt_Loc, f("EM_LOCATION_CODE").Str());
    Txt_Category->setText(f("CAT_DESC").Str());
    Set_Tag(Txt_Category, f("EM_CATEGORY").Str());
    Chk_Active->setChecked(f("EM_ACTIVE_FLG").Str() == QLatin1String("Y"));
    Set_Tag(txt_default_team, f("EM_TEAM").Str());
    txt_default_team->setText(Get_Sundry_Desc(10, f("EM_TEAM").Str()));
    const QString companyId = f("EM_COMPANY").Str();
    Set_Tag(Txt_Src_Company, companyId);
    // Without a company id the name stays empty and no lookup is made.
    Txt_Src_Company->setText(companyId.isEmpty() ? QString() : Get_Company_Name(f("EM_COMPANY").Int()));
    DTP_DOJ->Set_Value(f("EM_DOJ").Date());
    DTP_DOL->Set_Value(f("EM_DOL").Date());
    DTP_DOB->Set_Value(f("EM_DOB").Date());
    Chk_OT_YN->setChecked(f("EM_OT_YN").Str() == QLatin1String("Y"));
    Set_Tag(Txt_Grade, f("EM_GRADE").Str());
    Txt_Grade->setText(f("GRADE_DESC").Str());
    txt_related_party->setText(f("EM_RELATED_PARTY").Str());
    txt_related_pname->setText(Get_Related_Party_Name(f("EM_RELATED_PARTY").Str()));
    Chk_Cr->setChecked(f("EM_CREDIT_YN").Str() == QLatin1String("Y"));
    Txt_Qualification->setText(f("EM_QUALIFICATION").Str());
    stamps_->Show_Row(rs, QStringLiteral("EM_"));
    // The option first: choosing it empties the hours, which come after.
    const QString attendance = f("EM_ATTN_TYPE").Str();
    // A letter outside these four gives no option: the one checked before stays, while the stored
    // hours are still filled in below.
    QRadioButton* option = attendance == QLatin1String("V")   ? opt_flexi
                           : attendance == QLatin1String("F") ? opt_fixed
                           : attendance == QLatin1String("S") ? Opt_Special
                           : attendance == QLatin1String("N") ? opt_na
                                                              : nullptr;
    if (option) {
        option->setChecked(true);
        // Called by hand because setChecked emits no click. Special is left out, as its click is
        // not connected either.
        if (option != Opt_Special) Attendance_Click();
    }
    txt_time_from->setText(f("EM_TIME_FROM").Str());
    txt_time_to->setText(f("EM_TIME_TO").Str());
    // The query does not read a password, so the box is emptied; one typed for the employee shown
    // before would otherwise be saved for this one.
    Txt_Password->clear();

    // From here a save goes to the existing employee instead of making a new one.
    if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
    const QString approved = f("EM_APPROVED_YN").Str();
    Show_Approval(approved, f("EM_APPROVED_BY").Str(), Stamp_Text(f("EM_APPROVED_DATE").DateTime()));
    Chk_Active->setEnabled(approveMode_ == 1);
    // In mode 1 saving is open whatever the flag, and approval is offered only for "N". In mode 0
    // an approved employee cannot be saved, an unapproved one can, and any other flag leaves the
    // permission as it was.
    if (approveMode_ == 1) {
        Cmd_Approve->setEnabled(approved == QLatin1String("N"));
        save_.Allow(true);
    } else {
        Cmd_Approve->setEnabled(false);
        if (approved == QLatin1String("N")) save_.Allow(true);
        else if (approved == QLatin1String("Y")) save_.Allow(false);
    }
    Load_Lists(code);
}

// ---- save

void Mst_Dealer::Check_Before_Save() {
    using orv::db::Refusal;
    if (Txt_Src_Company->text().isEmpty())
        throw Refusal(QStringLiteral("Enter Company"), vbCritical).Focus(Cmd_Src_Company);
    // The length is taken without outer blanks, and the second half refuses such blanks
    // altogether: " 01234" has six characters but trims to five and is refused, while "012345"
    // passes.
    if (Txt_No->text().trimmed().size() < 6 || Txt_No->text() != Txt_No->text().trimmed())
        throw Refusal(QStringLiteral("Enter 6 digit Employee/Dealer Code"), vbCritical);
    // Flexi and special attendance may be saved without hours.
    if (opt_fixed->isChecked() || opt_na->isChecked()) {
        if (txt_time_from->text().isEmpty()) throw Refusal(QStringLiteral("Enter Time From"), vbCritical);
        if (txt_time_to->text().isEmpty()) throw Refusal(QStringLiteral("Enter Time To"), vbCritical);
    }
    VSFlexGrid& h = *vsf_team_loc;
    // An empty first history row is filled from the joining date and the default team and
    // location, and only a missing joining date refuses. The values go into the grid itself, so
    // the user sees them and Employee_On_Screen picks them up. If a default is missing, the loop
    // below finds its code empty in row 1 and refuses there.
    if (h.TextMatrix(1, history_col::FromDate).isEmpty()) {
        if (!DTP_DOJ->Has_Value()) {
            h.Select(1, history_col::FromDate);
            throw Refusal(QStringLiteral("Enter atleast One Record For Team-Location"), vbCritical).Focus(&h);
        }
        h.SetTextMatrix(1, history_col::FromDate, Date_Cell_Text(DTP_DOJ->Value()));
        h.SetTextMatrix(1, history_col::Team, txt_default_team->text());
        h.SetTextMatrix(1, history_col::TeamCode, Tag(txt_default_team));
        h.SetTextMatrix(1, history_col::Location, Txt_Loc->text());
        h.SetTextMatrix(1, history_col::LocCode, Tag(Txt_Loc));
    }
    // The history ends at the first row without a from date, and Employee_On_Screen stops at the
    // same place. With rows 1 and 2 dated and row 3 blank, two rows are checked and two are saved.
    for (int r = 1; r < h.Rows() && !h.TextMatrix(r, history_col::FromDate).isEmpty(); ++r) {
        const bool noTeam = h.TextMatrix(r, history_col::TeamCode).isEmpty();
        if (noTeam || h.TextMatrix(r, history_col::LocCode).isEmpty()) {
            // When both codes are missing, the team is asked for first.
            h.Select(r, noTeam ? history_col::Team : history_col::Location);
            throw Refusal(noTeam ? QStringLiteral("Select Team") : QStringLiteral("Select Location"), vbCritical).Focus(&h);
        }
    }
    Check_Password_Right(App_Conn(), Administrator_Now(App_Conn()));
}

// The connection and the administrator flag are passed in so that the same rule can run on the
// form's connection before the save and on the write's own connection during it. A blank password
// sets nothing and needs no right.
void Mst_Dealer::Check_Password_Right(orv::db::Connection& c, bool administrator) const {
    // One password per person: only an administrator sets someone else's.
    if (!Txt_Password->text().trimmed().isEmpty() && !orv::employees::May_Set_Password(c, g_UserId, administrator, Txt_No->text()))
        throw orv::db::Refusal(QStringLiteral("Only an administrator may set another person's password"), vbCritical)
            .Focus(Txt_Password);
}

// Only stores the steps; they run when cmd_Save calls save_.Run(). They capture the form, which
// owns save_, so they do not outlive it.
void Mst_Dealer::Declare_Save() {
    save_.button = cmd_Save;
    save_.check = [this] { Check_Before_Save(); };
    save_.question = QStringLiteral("Are you sure ? ");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.write = [this](orv::db::Connection& c) {
        // Asked again as his rows say now: one made a user since the form
        // opened sets no other person's password.
        Check_Password_Right(c, Administrator_Now(c));
        // The screen is read here, at the moment of writing, so the history row that
        // Check_Before_Save may have filled in is included.
        orv::employees::Save_Employee(c, Employee_On_Screen(), mode_ == Record_Mode::Edit, g_UserShortName,
                                      Txt_Password->text());
    };
    // Rolled back by now; the entries stay for correcting.
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
        // The password was taken; it is never kept on the screen.
        Txt_Password->clear();
        // Approval opens only once the employee has been saved, and then only in mode 1 for the
        // flag "N" that Show_Approval left in the tag.
        Cmd_Approve->setEnabled(approveMode_ == 1 && Tag(Lbl_Approved) == QLatin1String("N"));
    };
    // Another save needs save_.Allow(true) again, which comes from Clear or from loading an
    // employee.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Employee Details saved.");
    save_.reload = [this] {
        // The saved step leaves mode_ alone, so it still tells a new employee from an edited one
        // here; only a new one with credit ticked brings the reminder.
        if (mode_ != Record_Mode::Edit && Chk_Cr->isChecked()) MsgBox(QStringLiteral("Add this employee in relation"), vbInformation);
    };
}

// Gathers the record from the screen without checking it; Check_Before_Save is expected to have
// run. Lookup values come from the tags, not from the descriptions shown.
orv::employees::Employee Mst_Dealer::Employee_On_Screen() const {
    orv::employees::Employee e;
    e.code = Txt_No->text();
    e.name = Txt_Name->text();
    e.location = Tag(Txt_Loc);
    e.category = Tag(Txt_Category);
    e.active = Chk_Active->isChecked();
    e.team = Tag(txt_default_team);
    e.company = Tag(Txt_Src_Company).toInt();
    e.joined = DTP_DOJ->Value();
    e.left = DTP_DOL->Value();
    e.born = DTP_DOB->Value();
    e.overtime = Chk_OT_YN->isChecked();
    e.grade = Tag(Txt_Grade);
    e.relatedParty = txt_related_party->text();
    e.credit = Chk_Cr->isChecked();
    e.qualification = Txt_Qualification->text();
    e.attendance = Attendance_Letter();
    e.timeFrom = txt_time_from->text();
    e.timeTo = txt_time_to->text();
    // Row 0 is the heading, and a list ends at its first row with an empty key cell, so rows below
    // a gap are not collected.
    for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, card_col::CardNo).isEmpty(); ++r)
        e.cards.push_back({VSF->TextMatrix(r, card_col::CardNo), VSF->TextMatrix(r, card_col::SupplierCode)});
    // The end is found by the airline's name as shown, but it is the airline's code that is saved.
    for (int r = 1; r < VSF_FF->Rows() && !VSF_FF->TextMatrix(r, flyer_col::Airline).isEmpty(); ++r)
        e.flyers.push_back({VSF_FF->TextMatrix(r, flyer_col::AirlineCode), VSF_FF->TextMatrix(r, flyer_col::FfNo)});
    // A property of blanks alone ends the list, while one that is kept is passed on with its
    // blanks untrimmed.
    for (int r = 1; r < vsf_property->Rows() && !vsf_property->TextMatrix(r, property_col::Property).trimmed().isEmpty(); ++r)
        e.properties.push_back(vsf_property->TextMatrix(r, property_col::Property));
    const VSFlexGrid& h = *vsf_team_loc;
    // The dates are handed over as the text of their cells, not as dates.
    for (int r = 1; r < h.Rows() && !h.TextMatrix(r, history_col::FromDate).isEmpty(); ++r)
        e.history.push_back({h.TextMatrix(r, history_col::FromDate), h.TextMatrix(r, history_col::ToDate),
                             h.TextMatrix(r, history_col::TeamCode), h.TextMatrix(r, history_col::LocCode)});
    return e;
}
