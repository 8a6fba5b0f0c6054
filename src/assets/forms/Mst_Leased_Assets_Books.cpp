// The leased-asset master's asset-details panel: the lease described as a
// fixed asset and recorded in the books.
#include "platform/shell/Report_Text.h"
#include "platform/session/Business_Day.h"
#include "assets/core/Lease_Recording.h"
#include "assets/forms/Mst_Leased_Assets.h"
#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Save_Flow.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

// Builds the panel once and leaves it hidden until Cmd_Create_Asset_Click shows it. The boxes are
// shared state: the pick handlers fill them, Validate_Asset_Details checks them and
// Cmd_Convert_Click reads some by text and some by tag.
void Mst_Leased_Assets::Build_Asset_Details(QBoxLayout& outer) {
    Frame_Asset_Details = Named(new QGroupBox(QStringLiteral(" Asset Details"), this), "Frame_Asset_Details");
    auto* v = new QVBoxLayout(Frame_Asset_Details);
    Form_Rows rows(Frame_Asset_Details);
    const auto tangible = rows.Options(QStringLiteral("Tangible"), {{"Opt_Tangible", QStringLiteral("Yes")},
                                                                    {"Opt_Intangible", QStringLiteral("No")}});
    Opt_Tangible = tangible[0];
    Opt_Intangible = tangible[1];
    // Boxes filled by a pick take no typing and no focus. Their tag carries a code beside the text
    // shown, and typing would change the text while the tag kept the old code.
    const Box locked{.readOnly = true, .noFocus = true};
    const Pick_Row category = rows.Pick("Txt_Category", "Cmd_Category", QStringLiteral("Category"), locked);
    Txt_Category = category.box;
    Cmd_Category = category.button;
    // The category's details sit in a frame of their own so that one setEnabled(false) below locks
    // them together. A disabled parent disables its children in Qt, yet code can still set their
    // values, as Cmd_Category_Click does.
    auto* frame = Named(new QGroupBox(Frame_Asset_Details), "Frame_Category");
    Form_Rows cat(frame, true);
    const auto basis = cat.Options(QStringLiteral("Basis"), {{"Opt_Cost", QStringLiteral("Cost")}, {"Opt_WDV", QStringLiteral("W.D.V")}});
    Opt_Cost = basis[0];
    Opt_WDV = basis[1];
    // The category's rate, as the staged asset's column keeps it (read by its
    // kind where the lease is recorded, though only the category fills it).
    Txt_Dep_Rate = cat.Typed("Txt_Dep_Rate", QStringLiteral("Deprn. Rate"),
                             Kind::Of_Column(QStringLiteral("ZB_FA_ASSETS_HEADER_TEMP"), QStringLiteral("AH_DEPRE_RATE")));
    Txt_Asset_Group = cat.Text("Txt_Asset_Group", QStringLiteral("Asset Group"));
    Txt_Dep_Code = cat.Text("Txt_Dep_Code", QStringLiteral("Depre GL Code"));
    Txt_Acc_Dep_Code = cat.Text("Txt_Acc_Dep_Code", QStringLiteral("Accum Depre GL Code"));
    frame->setEnabled(false);
    rows.Add(frame);
    const Pick_Row tax = rows.Pick("Txt_Tax_Group", "Cmd_Tax_Group", QStringLiteral("Tax Group"), locked);
    Txt_Tax_Group = tax.box;
    Cmd_Tax_Group = tax.button;
    // The staged asset's quantity column: a number, not negative.
    Txt_Quantity = rows.Typed("Txt_Quantity", QStringLiteral("Quantity"),
                              Kind::Of_Column(QStringLiteral("ZB_FA_ASSETS_HEADER_TEMP"), QStringLiteral("AH_QUANTITY"))
                                  .Message(QStringLiteral("Invalid Quantity")));
    // Cmd_Category_Click also fills this pair, from the category's addition account. The button
    // lets the user choose another account afterwards, and a later category pick overwrites that
    // choice.
    const Pick_Row gl = rows.Pick("Txt_Asset_GLCode", "Cmd_Asset_GL", QStringLiteral("Asset Addition GLCode"), locked,
                                  "Txt_Asset_GLDesc");
    Txt_Asset_GLCode = gl.box;
    Txt_Asset_GLDesc = gl.desc;
    Cmd_Asset_GL = gl.button;
    // The schedule's principal, as the program shows it.
    Txt_Asset_Cost = Shown_Figure_Box(rows, "Txt_Asset_Cost", QStringLiteral("Asset Cost"), 0);
    Txt_Asset_Cost->setFocusPolicy(Qt::NoFocus);
    const Pick_Row team = rows.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), locked);
    Txt_Team = team.box;
    Cmd_Team = team.button;
    const Pick_Row employee = rows.Pick("txtEmployee", "CmdEmployee", QStringLiteral("Responsible Employee"), locked);
    txtEmployee = employee.box;
    CmdEmployee = employee.button;
    DTP_InService_Dt = rows.Date("DTP_InService_Dt", QStringLiteral("In Service Date"), true);
    v->addLayout(rows.Layout());
    Button_Strip strip(Frame_Asset_Details, *v);
    Cmd_Convert = strip.Add("Cmd_Convert", "RUN", QStringLiteral("Convert"), [this] { Cmd_Convert_Click(); });
    strip.Add("Cmd_Close_Asset", "CLOSE", QStringLiteral("Close"), [this] { Frame_Asset_Details->hide(); });
    outer.addWidget(Frame_Asset_Details);
    Frame_Asset_Details->hide();

    On(Cmd_Category, &QPushButton::clicked, this, [this] { Cmd_Category_Click(); });
    On(Cmd_Tax_Group, &QPushButton::clicked, this, [this] {
        if (!Pick_Into(Txt_Tax_Group,
                       QStringLiteral("SELECT TG_TAXGROUP AS \"Code\", TG_DESC AS \"Description\" FROM ZB_FA_TAXGROUP "
                                      "ORDER BY TG_DESC"),
                       {}, QStringLiteral("Select Tax Group"))
                 .Chosen())
            Try_Set_Focus(Cmd_Tax_Group);
    });
    On(Cmd_Asset_GL, &QPushButton::clicked, this, [this] {
        const auto pick = Pick_Into(Txt_Asset_GLCode,
                                    QStringLiteral("SELECT GM_GLCODE AS \"Code\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                                                   "ORDER BY GM_GLCODE"),
                                    {}, QStringLiteral("Select GL Code"), 1, 1, 2);
        Txt_Asset_GLDesc->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    });
    On(Cmd_Team, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Team,
                  QStringLiteral("SELECT SM_DESC AS \"Team\", SM_CODE AS \"Code\" FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Team"), 2, 1, 2);
    });
    On(CmdEmployee, &QPushButton::clicked, this, [this] { CmdEmployee_Click(); });
    On(DTP_InService_Dt, &DTPicker::LostFocus, this, [this] { InService_Lost_Focus(); });
}

// Adds up the first part of each instalment, in paise. An instalment with no first part counts as
// zero: 150000, empty and 50000 give 200000.
qint64 Mst_Leased_Assets::Grid_Principal_Total() const {
    qint64 total = 0;
    for (const auto& i : Grid_Instalments()) total += i.parts[0].value_or(0);
    return total;
}

// Opens the panel for the lease on screen. Both refusals come before anything is reset or shown,
// so a refused click leaves the panel as it was.
void Mst_Leased_Assets::Cmd_Create_Asset_Click() {
    // The date is taken back to the first of its month before the comparison, so 20 March 2001
    // becomes 1 March and is refused, while 5 April 2001 becomes 1 April and passes. An empty date
    // is refused with the same message.
    const QDate start = DTP_Start_Mth->Value();
    if (!start.isValid() || QDate(start.year(), start.month(), 1) < QDate(2001, 4, 1))
        throw orv::db::Refusal(QStringLiteral("Cannot Convert To Asset As Start Month Less Than April 2001"), vbInformation);
    if (g_LeaseAssetPayableGL.trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Asset payable GL Code not defined in system parameters"), vbOKOnly);
    DTP_InService_Dt->Set_Value(QDate());
    Opt_Tangible->setChecked(true);
    // The tag is cleared with the text because Cmd_Convert_Click reads category, group, tax group
    // and team from the tags. A tag left behind would carry a code from the panel's earlier use
    // into the books.
    for (QLineEdit* box : {Txt_Category, Txt_Asset_Group, Txt_Tax_Group, Txt_Dep_Code, Txt_Acc_Dep_Code, Txt_Quantity, Txt_Team}) {
        box->clear();
        Set_Tag(box, QString());
    }
    Opt_Cost->setChecked(true);
    Txt_Dep_Rate->setText(QStringLiteral("0.00"));
    // Taken once, when the panel opens. Cmd_Convert_Click adds the principal up again for the
    // figure it records and does not read this box for it.
    Txt_Asset_Cost->setText(orv::money::PaiseText(Grid_Principal_Total()));
    Cmd_Convert->setEnabled(true);
    Frame_Asset_Details->show();
}

// One pick fills the whole category block, and cancelling resets it to basis Cost, rate 0.00 and
// blanks. Columns are read by position, counted from 1, so a change to the SELECT list must be
// carried into the reads below: 3 is the basis, 7 and 8 the group's code and name, 9 the addition
// account.
void Mst_Leased_Assets::Cmd_Category_Click() {
    const auto pick = Pick_Into(
        Txt_Category,
        QStringLiteral("SELECT C.FC_CAT_NAME AS \"Category\", C.FC_CATEGORY_ID, C.FC_BASIS_FLG, C.FC_DEPRE_RATE, C.FC_DEPRE_ACC, "
                       "C.FC_ACCDEPRE_ACC, C.FC_ASSET_GRP, S.SM_DESC, C.FC_ADDITION_ACC FROM ZB_FA_CATEGORIES C "
                       "LEFT JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31 AND S.SM_CODE = C.FC_ASSET_GRP "
                       "WHERE C.FC_ACTIVE_YN = 'Y' ORDER BY C.FC_CATEGORY_ID"),
        {}, QStringLiteral("Select Category"), 2, 1, 1);
    const bool chosen = pick.Chosen();
    const QString basis = chosen ? pick.Get_Column_3() : QStringLiteral("C");
    // A basis other than "C" or "R" leaves neither chosen.
    Opt_Cost->setAutoExclusive(false);
    // Qt does not let the checked button of an auto-exclusive pair be unchecked directly, so both
    // buttons leave that mode while they are set and return to it afterwards. With a basis of "X"
    // both end unchecked, and Validate_Asset_Details then asks for the basis.
    Opt_WDV->setAutoExclusive(false);
    Opt_Cost->setChecked(basis == QLatin1String("C"));
    Opt_WDV->setChecked(basis == QLatin1String("R"));
    Opt_Cost->setAutoExclusive(true);
    Opt_WDV->setAutoExclusive(true);
    // A rate that yields no decimal text falls back to 0.00, which Validate_Asset_Details refuses
    // as a missing rate.
    Txt_Dep_Rate->setText(chosen ? orv::shell::Fixed_Decimal_Text(pick.Get_Column_4(), 2).value_or(QStringLiteral("0.00")) : QStringLiteral("0.00"));
    Txt_Dep_Code->setText(chosen ? pick.Get_Column_5() : QString());
    Txt_Acc_Dep_Code->setText(chosen ? pick.Get_Column_6() : QString());
    Set_Tag(Txt_Asset_Group, chosen ? pick.Get_Column_7() : QString());
    Txt_Asset_Group->setText(chosen ? pick.Get_Column_8() : QString());
    Txt_Asset_GLCode->setText(chosen ? pick.Get_Column(9) : QString());
    Txt_Asset_GLDesc->setText(chosen ? Get_GL_Desc(pick.Get_Column(9)) : QString());
}

// Picking an employee also sets the team from column 6 of the pick, replacing a team chosen
// earlier, and cancelling blanks the team. To give a different team, the user has to pick it after
// the employee.
void Mst_Leased_Assets::CmdEmployee_Click() {
    const auto pick = Pick_Into(
        txtEmployee,
        QStringLiteral("SELECT E.EM_EMP_CODE AS \"Code\", E.EM_NAME AS \"Employee\", C.CP_NAME AS \"Company\", "
                       "E.EM_COMPANY AS \"Companyid\", E.EM_LOCATION_CODE, E.EM_TEAM FROM ZB_EMPMST E "
                       "LEFT JOIN ZB_COMPANYMST C ON C.CP_COMPANYID = E.EM_COMPANY WHERE E.EM_ACTIVE_FLG = 'Y' "
                       "ORDER BY E.EM_NAME"),
        {}, QStringLiteral("Select Employee"), 1, 2, 3);
    Set_Tag(Txt_Team, pick.Chosen() ? pick.Get_Column_6() : QString());
    Txt_Team->setText(pick.Chosen() ? Get_Sundry_Desc(10, pick.Get_Column_6()) : QString());
}

// An empty date passes here and is caught at conversion. Both ends of the year count as inside: in
// a year from 1 April 2023 to 31 March 2024, 31 March 2024 stands, while 1 April 2024 is replaced
// by the business day.
void Mst_Leased_Assets::InService_Lost_Focus() {
    const QDate d = DTP_InService_Dt->Value();
    if (!d.isValid() || (d >= startYearStart_ && d <= startYearEnd_)) return;
    MsgBox(QStringLiteral("InService Date must be in Current Year"), vbInformation);
    DTP_InService_Dt->Set_Value(orv::session::Business_Day());
    Return_Focus(DTP_InService_Dt);
}

// Throws the first failed check as a refusal, with the control to correct where one is named. The
// order of the array is therefore the order in which the user is asked, and all the conditions are
// worked out before the loop starts.
void Mst_Leased_Assets::Validate_Asset_Details() {
    // isHidden() tells whether the panel itself was hidden, not whether the window is on screen at
    // the moment. With the panel closed there is nothing to check.
    if (Frame_Asset_Details->isHidden()) return;
    struct Check { bool failed; const char* message; int icon; QWidget* focus; };
    const Check checks[] = {
        {!Opt_Tangible->isChecked() && !Opt_Intangible->isChecked(), "Select Tangible Yes / No", vbInformation, nullptr},
        {Txt_Category->text().trimmed().isEmpty(), "Select Category", 0, Cmd_Category},
        {Txt_Asset_Group->text().trimmed().isEmpty(), "Enter Asset Group", 0, nullptr},
        {Typed_Figure(Txt_Dep_Rate).digits == 0, "Enter Depreciation Rate", 0, nullptr},
        {!Opt_Cost->isChecked() && !Opt_WDV->isChecked(), "Select Depreciation Method ( Basis )", vbInformation, nullptr},
        {Txt_Dep_Code->text().isEmpty(), "Enter Depreciation Code", 0, nullptr},
        {Txt_Acc_Dep_Code->text().isEmpty(), "Enter Accumulated Depreciation Code", 0, nullptr},
        {Txt_Tax_Group->text().isEmpty(), "Select Tax Group", 0, Cmd_Tax_Group},
        {Typed_Figure(Txt_Quantity).digits == 0, "Enter Quantity", 0, Txt_Quantity},
        {Txt_Asset_GLCode->text().isEmpty(), "Select Asset GL Code", 0, Cmd_Asset_GL},
        {orv::ui::Shown_Paise(Txt_Asset_Cost) == 0, "Asset Cost Cannot Be Zero", 0, nullptr},
        {Txt_Team->text().isEmpty(), "Select Team", 0, Cmd_Team},
        {Txt_Location->text().isEmpty(), "Select Location", 0, Cmd_Location},
        {txtEmployee->text().isEmpty(), "Select employee", 0, CmdEmployee},
        {txt_ID->text().isEmpty(), "Select Identification no", 0, txt_ID},
        {!DTP_InService_Dt->Value().isValid(), "Enter In Service Date", 0, nullptr},
    };
    for (const Check& c : checks)
        if (c.failed) throw orv::db::Refusal(QString::fromLatin1(c.message), vbOKOnly + c.icon).Focus(c.focus);
}

// Collects the panel into one Lease_Recording and hands it to a Save_Flow to write. Validation
// comes first because it throws, which ends the handler before anything is collected or written.
void Mst_Leased_Assets::Cmd_Convert_Click() {
    // Only the conversion program converts, however the handler is reached.
    if (!convertMode_ || save_.Is_View_Only()) return;
    Validate_Asset_Details();
    Wait_Cursor wait;
    orv::assets::Lease_Recording r;
    r.leaseCode = Tag(Txt_Asset_Desc).toLongLong();
    r.gridPrincipalPaise = Grid_Principal_Total();
    r.startYearCode = startYearCode_;
    r.payableGl = g_LeaseAssetPayableGL.trimmed();
    r.user = g_UserShortName;
    auto& a = r.asset;
    a.tangible = Opt_Tangible->isChecked();
    a.categoryId = Tag(Txt_Category).toInt();
    a.basis = Opt_Cost->isChecked() ? QStringLiteral("C") : QStringLiteral("R");
    a.rate = Typed_Figure(Txt_Dep_Rate);
    a.assetGroup = Tag(Txt_Asset_Group);
    a.depreAcc = Txt_Dep_Code->text();
    a.accDepreAcc = Txt_Acc_Dep_Code->text();
    a.taxGroup = Tag(Txt_Tax_Group);
    a.quantity = Typed_Figure(Txt_Quantity);
    a.additionGl = Txt_Asset_GLCode->text();
    a.team = Tag(Txt_Team);
    a.employee = Tag(txtEmployee);
    a.inService = DTP_InService_Dt->Value();
    Save_Flow flow;
    // r is captured by reference, which holds because it is declared before flow and lives until
    // the handler returns. Its fields must be filled before Run().
    flow.write = [&r](orv::db::Connection& c) {
        orv::assets::Write_Lease_In_Books(c, r, orv::assets::Lease_Journal_Trx_Id());
    };
    flow.failureText = [](const std::exception& e) {
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e))
            return QStringLiteral("Error : \n%1 %2").arg(db->Number).arg(db->Description);
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    flow.failureStyle = vbCritical;
    flow.failureTitle = QStringLiteral("Error");
    // After a failed run both buttons stay enabled, so the user can correct the entries and
    // convert again.
    if (!flow.Run()) return;
    MsgBox(QStringLiteral("Leased Asset Recorded In The Books. "), vbInformation, QStringLiteral("Message"));
    // Turning both buttons off after success keeps this lease from being recorded a second time
    // from the panel.
    Cmd_Create_Asset->setEnabled(false);
    Cmd_Convert->setEnabled(false);
}
