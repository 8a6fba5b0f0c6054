/*
 * Maintains an electricity meter's master record together with its list of deposits. A number
 * typed or picked goes to Load_Meter, which fills the boxes and then has Fill_Deposits rebuild the
 * grid. Saving goes through save_: Check refuses an incomplete form, then Write turns boxes, tags
 * and grid rows into records and returns the meter's id. meterId_ ties the form to a stored meter
 * and is 0 for a new one, while enteredNo_ remembers the number last handled so it is not loaded
 * twice. The grid ends in a blank row for the next deposit.
 */
#include "expenses/forms/Elec_Meters.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "expenses/core/Elec_Meters.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::ui::Lov_Picker;
using orv::typed::Kind;

namespace {
// The record type under which ZB_SUNDRYMST keeps locations; the picker and the name lookup in
// Load_Meter must use the same one.
constexpr int Location_Type = 6;
// These are the grid's column positions, and the heading list in the constructor follows the same
// order, so the two change together. C_SrNo and C_DocNo also serve as the first and last column
// when the grid is sized.
enum Dep_Col { C_SrNo, C_Amount, C_Date, C_Receipt, C_TrxType, C_DocNo, C_Count };
const QString Date_Format = QStringLiteral("dd-MMM-yyyy");
} // namespace

Elec_Meters::Elec_Meters() {
    setWindowTitle(QStringLiteral("Electricity - Meter Details"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row meter = rows.Pick("Txt_Meter_No", "Cmd_Meter_No", QStringLiteral("Meter No"), {.max = 15});
    Txt_Meter_No = meter.box;
    Cmd_Meter_No = meter.button;
    Txt_Inst_No = rows.Text("Txt_Inst_No", QStringLiteral("Installation No"), {.max = 15});
    const auto type = rows.Options(QStringLiteral("Type"), {{"Opt_Domestic", "Domestic"}, {"Opt_Commercial", "Commercial"}});
    Opt_Domestic = type[0];
    Opt_Commercial = type[1];
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    // Unlike Company and Location, this box can be typed in, because its text narrows the list its
    // button opens.
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    const Pick_Row loc = rows.Pick("Txt_Loc", "Cmd_Loc", QStringLiteral("Location"), {.readOnly = true});
    Txt_Loc = loc.box;
    const Pick_Row exp = rows.Pick("Txt_Exp_GLCode", "Cmd_Exp_GL", QStringLiteral("Expense GL Code"),
                                   {.readOnly = true}, "Txt_Exp_GLDesc");
    Txt_Exp_GLCode = exp.box;
    Txt_Exp_GLDesc = exp.desc;
    const Pick_Row pay = rows.Pick("Txt_Pay_GLCode", "Cmd_Pay_GL", QStringLiteral("Payable GL Code"),
                                   {.readOnly = true}, "Txt_Pay_GLDesc");
    Txt_Pay_GLCode = pay.box;
    Txt_Pay_GLDesc = pay.desc;
    Txt_Exp_GLDesc->setReadOnly(true);
    Txt_Pay_GLDesc->setReadOnly(true);
    // The meter's deposit: the number typed, of either sign.
    Txt_Deposit = rows.Money("Txt_Deposit", QStringLiteral("Deposit"), {},
                             Kind::Of_Column(QStringLiteral("ZB_ELEC_METERS"), QStringLiteral("EM_DEPOSIT")).Signed());
    Chk_Active = rows.Check("Chk_Active", QStringLiteral("Active"));
    outer->addLayout(rows.Layout());

    auto* frame = new QGroupBox(QStringLiteral("Deposit Details"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    vsDep = Named(new VSFlexGrid(frame), "vsDep");
    frameLayout->addWidget(vsDep);
    outer->addWidget(frame, 1);
    VSFlexGrid& g = *vsDep;
    g.SetCols(C_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    // The headings, in the order of the keys (Dep_Col).
    const QStringList heads{QStringLiteral("Sr No"), QStringLiteral("Deposit Amount"), QStringLiteral("Deposit Date"),
                            QStringLiteral("Receipt Amount"), QString(), QString()};
    for (int col = 0; col < heads.size(); ++col) g.SetTextMatrix(0, col, heads[col]);
    // The last two columns are not for the user, but their values have to last from Fill_Deposits
    // to Write, so they travel in the grid unseen.
    g.SetColHidden(C_TrxType, true);
    g.SetColHidden(C_DocNo, true);
    // Two digits, three letters and four digits, the shape of Date_Format: 05-Apr-2024.
    g.SetColEditMask(C_Date, QStringLiteral("00-LLL-0000"));
    g.SetColKind(C_Date, Kind::Date());
    // Digits only are typed into the amounts: never a sign.
    g.SetColKind(C_Amount, Kind::Of_Column(QStringLiteral("ZB_ELEC_METERS_DEPOSIT"), QStringLiteral("MD_DEPOSIT_AMT")));
    g.SetColKind(C_Receipt, Kind::Of_Column(QStringLiteral("ZB_ELEC_METERS_DEPOSIT"), QStringLiteral("MD_RECEIPT_AMT")));
    Reset_Deposits();

    buttons_ = Add_Master_Buttons(
        this, *outer, [this] { Cmd_Clear_Click(); }, [this] { save_.Run(); }, [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    save_.button = buttons_.Cmd_Save;
    save_.check = [this] { Check(); };
    // A failure rolls the whole save back and is reported as an error.
    save_.write = [this](orv::db::Connection& c) { savedId_ = Write(c); };
    // meterId_ changes only once the save has succeeded, so after a failed one a new meter still
    // has id 0 and is tried again as new.
    save_.saved = [this] { meterId_ = savedId_; };
    // The save_.Allow(true) calls in Cmd_Clear_Click and Load_Meter are the counterpart that opens
    // saving again.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Electricity Meter Details Saved");

    On(Cmd_Meter_No, &QPushButton::clicked, this, [this] { Cmd_Meter_No_Click(); });
    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Company,
                  QStringLiteral("SELECT CP_COMPANYID, CP_NAME FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {},
                  QStringLiteral("Select Company"), 1, 2, 2);
    });
    // Both sides are put in capitals, so the case typed does not matter. The ESCAPE character in
    // the query has to be the one Like_Contains puts before wildcards.
    On(auth.button, &QPushButton::clicked, this, [this] {
        // The typed text filters the list, "%" and "_" in it as themselves.
        Pick_Into(Txt_Authority,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                 "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
                  {Like_Contains(Txt_Authority->text().toUpper())},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
    // The description comes first in this query, so the column numbers at the end are 2, 1, 1
    // where the company and authority lists have 1, 2, 2.
    On(loc.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Loc,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {Location_Type}, QStringLiteral("Select Location"), 2, 1, 1);
    });
    // Shared by both GL buttons, which differ only in their condition. That condition is joined
    // into the SQL as it stands, so it must remain fixed text and never something typed.
    const auto glPick = [this](QLineEdit* code, QLineEdit* desc, const QString& where) {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE ") + where +
                           QStringLiteral(" AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                       {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
        // Closing the list without a choice gives an empty code, which empties the code and its
        // description together.
        code->setText(pick.Get_Column_1());
        desc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
    };
    // The lambda takes its own copy of glPick, since the local one is gone when the constructor
    // returns and the click comes later.
    On(exp.button, &QPushButton::clicked, this,
       [this, glPick] { glPick(Txt_Exp_GLCode, Txt_Exp_GLDesc, QStringLiteral("GM_ACC_TYPE = 'E'")); });
    On(pay.button, &QPushButton::clicked, this,
       [this, glPick] { glPick(Txt_Pay_GLCode, Txt_Pay_GLDesc, QStringLiteral("GM_PARTY_APPL = 'S'")); });

    On_Validate(Txt_Meter_No, [this](bool&) {
        if (Txt_Meter_No->text() != enteredNo_ && !Txt_Meter_No->text().trimmed().isEmpty()) Load_Meter();
        // Read after loading, because Load_Meter replaces the typed number with the stored
        // spelling: ab12 may come back as AB12.
        enteredNo_ = Txt_Meter_No->text();
    });

    // Serial numbers are given by the form when a row is first filled, so they cannot be typed.
    On(&g, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == C_SrNo) cancel = true;
    });
    // Codes below 32 pass, which covers Backspace (8), Tab (9), Enter (13) and Escape (27). Of the
    // rest only digits do; a minus sign (45) or a point (46) is dropped by setting the key to 0.
    On(&g, &VSFlexGrid::KeyPressEdit, this, [](int, int col, int& key) {
        // Amounts are whole rupees: only digits and Backspace (Enter, Tab
        // and Escape still end the edit).
        if ((col == C_Amount || col == C_Receipt) && key >= 32 && (key < '0' || key > '9')) key = 0;
    });
    // Finishing an edit in the last row numbers it and adds a new blank row below. If the row
    // above has serial 7, this one gets 8; the first deposit, with only the heading above, gets 1.
    // Edits in earlier rows change neither numbers nor row count.
    On(&g, &VSFlexGrid::AfterEdit, this, [this](int row, int) {
        VSFlexGrid& d = *vsDep;
        if (row != d.Rows() - 1) return;
        const qint64 above = row > 1 ? orv::typed::Shown_Whole(d.TextMatrix(row - 1, C_SrNo)) : 0;
        d.SetTextMatrix(row, C_SrNo, QString::number(above + 1));
        d.SetRows(d.Rows() + 1);
    });
}

void Elec_Meters::Form_Load() {
    Center_Form(*this);
    // Fixed once: a later menu choice does not change an open form's mode.
    save_.View_Only(g_ViewOnly == -1);
    // Also sets the starting state: a commercial, active meter with one blank deposit row.
    Cmd_Clear_Click();
}

void Elec_Meters::Reset_Deposits() {
    // Going down to the heading row throws away the old deposits; the second call then adds one
    // blank row to type into.
    vsDep->SetRows(1);
    vsDep->SetRows(2);
    vsDep->AutoSize(C_SrNo, C_DocNo);
}

void Elec_Meters::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    // With the id at 0 the next save is sent as a new meter, and Fill_Deposits has nothing to
    // read.
    meterId_ = 0;
    enteredNo_.clear();
    Opt_Commercial->setChecked(true);
    Chk_Active->setChecked(true);
    Reset_Deposits();
    save_.Allow(true);
}

void Elec_Meters::Cmd_Meter_No_Click() {
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT EM_METER_NO, EM_ID FROM ZB_ELEC_METERS ORDER BY EM_METER_NO"), {}, App_Conn(),
                   1, QStringLiteral("Select Meter Number"), 500, 500);
    // Leaving the list without a choice clears the whole form, not just the meter number.
    if (pick.Get_Column_1().isEmpty()) {
        Cmd_Clear_Click();
        return;
    }
    Txt_Meter_No->setText(pick.Get_Column_1());
    Load_Meter();
    // Keeps the number box's own check from loading the same meter again when the box is left.
    enteredNo_ = Txt_Meter_No->text();
}

// Looks the number up without regard to case or surrounding spaces. Both the list button and the
// number box's check come here, and each sets enteredNo_ itself afterwards.
void Elec_Meters::Load_Meter() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_ELEC_METERS WHERE UPPER(EM_METER_NO) = ?"),
            {Txt_Meter_No->text().trimmed().toUpper()});
    if (rs.RecordCount() > 0) {
        // A meter found replaces everything shown; one not found keeps the
        // meter on the form (a save then renumbers it).
        meterId_ = rs[QStringLiteral("EM_ID")].Lng();
        Txt_Meter_No->setText(rs[QStringLiteral("EM_METER_NO")].Str());
        const int company = rs[QStringLiteral("EM_COMPANY")].Int();
        // The tag carries the company's number for Write, while the box shows its name; authority
        // and location below work the same way.
        Set_Tag(Txt_Company, QString::number(company));
        Txt_Company->setText(Get_Company_Name(company));
        const QString auth = rs[QStringLiteral("EM_AUTHORITY")].Str();
        Set_Tag(Txt_Authority, auth);
        Txt_Authority->setText(Get_Supplier_Name(auth));
        const QString loc = rs[QStringLiteral("EM_LOCATION")].Str();
        Set_Tag(Txt_Loc, loc);
        Txt_Loc->setText(Get_Sundry_Desc(Location_Type, loc));
        Txt_Exp_GLCode->setText(rs[QStringLiteral("EM_EXPGL_CODE")].Str());
        Txt_Exp_GLDesc->setText(Get_GL_Desc(Txt_Exp_GLCode->text()));
        Txt_Pay_GLCode->setText(rs[QStringLiteral("EM_CRGL_CODE")].Str());
        Txt_Pay_GLDesc->setText(Get_GL_Desc(Txt_Pay_GLCode->text()));
        Txt_Inst_No->setText(rs[QStringLiteral("EM_INSTALLATION_NO")].Str());
        Txt_Deposit->setText(orv::money::PlainPaiseText(rs[QStringLiteral("EM_DEPOSIT")].Paise()));
        Chk_Active->setChecked(rs[QStringLiteral("EM_ACTIVE_FLG")].Str() == QLatin1String("Y"));
        (rs[QStringLiteral("EM_TYPE")].Str() == QLatin1String("C") ? Opt_Commercial : Opt_Domestic)->setChecked(true);
        save_.Allow(true);
    }
    // Runs whether or not a meter was found. With meterId_ at 0 the grid returns to one blank row;
    // otherwise the stored deposits are read again, and unsaved changes in the grid are dropped.
    Fill_Deposits();
}

void Elec_Meters::Fill_Deposits() {
    Reset_Deposits();
    if (meterId_ == 0) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_ELEC_METERS_DEPOSIT WHERE MD_METER_ID = ? ORDER BY MD_SRNO"), {meterId_});
    VSFlexGrid& g = *vsDep;
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetRows(row + 1);
        g.SetTextMatrix(row, C_SrNo, rs[QStringLiteral("MD_SRNO")].Str());
        g.SetTextMatrix(row, C_Amount, orv::money::PlainPaiseText(rs[QStringLiteral("MD_DEPOSIT_AMT")].Paise()));
        const QDate d = rs[QStringLiteral("MD_DEPOSIT_DATE")].Date();
        // A deposit without a valid date shows an empty cell. The C locale keeps month names in
        // English on every machine.
        g.SetTextMatrix(row, C_Date, d.isValid() ? QLocale::c().toString(d, Date_Format) : QString());
        g.SetTextMatrix(row, C_Receipt, orv::money::PlainPaiseText(rs[QStringLiteral("MD_RECEIPT_AMT")].Paise()));
        g.SetTextMatrix(row, C_TrxType, rs[QStringLiteral("MD_TRXTYPE")].Str());
        g.SetTextMatrix(row, C_DocNo, rs[QStringLiteral("MD_DOCNO")].Str());
    }
    // After the loop row is one past the last deposit, so this leaves a blank row at the end:
    // three deposits fill rows 1 to 3, row is 4, and five rows make row 4 the empty one.
    g.SetRows(row + 1);
    g.AutoSize(C_SrNo, C_DocNo);
}

// Refuses with the first failed rule, in the order listed. The pick buttons were local to the
// constructor, so they are found by object name, and those names must match the ones given to
// rows.Pick.
void Elec_Meters::Check() {
    struct Rule { bool failed; const char* message; QWidget* focus; };
    const Rule checks[] = {
        {Txt_Meter_No->text().trimmed().isEmpty(), "Enter / Select Meter No", Txt_Meter_No},
        {Txt_Company->text().isEmpty(), "Select Company", findChild<QPushButton*>(QStringLiteral("Cmd_Company"))},
        {Txt_Authority->text().isEmpty(), "Select Authority", findChild<QPushButton*>(QStringLiteral("Cmd_Authority"))},
        {Txt_Loc->text().isEmpty(), "Select Location", findChild<QPushButton*>(QStringLiteral("Cmd_Loc"))},
        {Txt_Exp_GLCode->text().isEmpty(), "Select Expense GL Code", findChild<QPushButton*>(QStringLiteral("Cmd_Exp_GL"))},
        {Txt_Pay_GLCode->text().isEmpty(), "Select Payable GL Code", findChild<QPushButton*>(QStringLiteral("Cmd_Pay_GL"))},
    };
    for (const Rule& ch : checks)
        if (ch.failed) throw orv::db::Refusal(QString::fromLatin1(ch.message), vbInformation).Focus(ch.focus);
    // The deposit, read by its box's kind: a text that is no amount is refused last.
    static_cast<void>(Typed_Paise(Txt_Deposit));
}

// Builds the meter and its deposits from the form and returns the saved id. It leaves meterId_
// alone, because the save may still fail after this point.
qint64 Elec_Meters::Write(orv::db::Connection& c) {
    orv::expenses::Elec_Meter m;
    m.id = meterId_;
    m.meterNo = Txt_Meter_No->text();
    m.installationNo = Txt_Inst_No->text();
    // Load_Meter reads this back, taking C as Commercial and anything else as Domestic.
    m.type = Opt_Commercial->isChecked() ? QStringLiteral("C") : QStringLiteral("D");
    m.company = Tag(Txt_Company).toInt();
    m.authority = Tag(Txt_Authority);
    m.location = Tag(Txt_Loc);
    m.expGlCode = Txt_Exp_GLCode->text();
    m.payGlCode = Txt_Pay_GLCode->text();
    m.depositPaise = Typed_Paise(Txt_Deposit);
    m.active = Chk_Active->isChecked();
    std::vector<orv::expenses::Meter_Deposit> deposits;
    const VSFlexGrid& g = *vsDep;
    for (int row = 1; row < g.Rows(); ++row) {
        // Passes over the blank row at the end, which has no serial number until an edit in it is
        // finished.
        if (g.TextMatrix(row, C_SrNo).isEmpty()) continue;
        orv::expenses::Meter_Deposit d;
        d.depositPaise = Typed_Paise(g, row, C_Amount);
        d.receiptPaise = Typed_Paise(g, row, C_Receipt);
        d.depositDate = Typed_Date(g, row, C_Date);
        d.trxType = g.TextMatrix(row, C_TrxType);
        d.docNo = orv::typed::Shown_Whole(g.TextMatrix(row, C_DocNo));
        deposits.push_back(d);
    }
    // Meter and deposits go in one call on the connection handed in, so undoing a failed save
    // takes back both.
    return orv::expenses::Save_Elec_Meter(c, m, deposits);
}
