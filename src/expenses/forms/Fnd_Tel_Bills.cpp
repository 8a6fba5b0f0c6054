#include "expenses/forms/Fnd_Tel_Bills.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Number_Change.h"
#include "expenses/forms/Tel_Bills.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const QString Dmy = QStringLiteral("dd-MMM-yyyy");
// An empty filter box passes every row that has a value.
QString Pattern(const QString& text) { return text.isEmpty() ? QStringLiteral("%") : text; }

// The columns of the bills found; the heading table in CmdFind_Click follows them.
namespace fnd {
enum : int { Authority, BillNo, BillDate, TelNo, PeriodFrom, PeriodTo, BillAmount, Id, Status, AccrualPeriod, EnteredBy,
             EnterDate, Count };
}
} // namespace

Fnd_Tel_Bills::Fnd_Tel_Bills() {
    setWindowTitle(QStringLiteral("Find - Telephone Bills"));
    auto* outer = new QVBoxLayout(this);
    Frame_Header = Named(new QFrame(this), "Frame_Header");
    auto* hl = new QVBoxLayout(Frame_Header);
    Form_Rows rows(Frame_Header);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    const Pick_Row tel = rows.Pick("Txt_Tel_No", "Cmd_Tel_No", QStringLiteral("Telephone No"), {.readOnly = true});
    Txt_Tel_No = tel.box;
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 20});
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    const Pick_Row user = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                    "txt_EnterBy_Name");
    txt_EnterBy = user.box;
    txt_EnterBy_Name = user.desc;
    txt_EnterBy_Name->setReadOnly(true);
    const auto status = rows.Options(QString(), {{"Opt_Hold", "Hold"}, {"Opt_Confirm", "Confirm"},
                                                 {"Opt_Cancel", "Cancelled"}, {"Opt_All", "All"}});
    Opt_Hold = status[0];
    Opt_Confirm = status[1];
    Opt_Cancel = status[2];
    Opt_All = status[3];
    hl->addLayout(rows.Layout());
    Button_Strip fs(Frame_Header, *hl);
    fs.Add("CmdFind", "FIND", QStringLiteral("Find"), [this] { CmdFind_Click(); });
    fs.Add("CmdNew", "NEW", QStringLiteral("New"), [] { Instance<Tel_Bills>().Show(); });
    fs.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    fs.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    auto* gl = new QVBoxLayout(Frame_Grid);
    VSF_TEL = Named(new VSFlexGrid(Frame_Grid), "VSF_TEL");
    gl->addWidget(VSF_TEL, 1);
    Button_Strip gs(Frame_Grid, *gl);
    gs.Add("cmdShow", "SHOW", QStringLiteral("Show Details"), [this] {
        const int row = VSF_TEL->Row();
        const qlonglong id = row >= 1 && row < VSF_TEL->Rows() ? VSF_TEL->TextMatrix(row, fnd::Id).toLongLong() : 0;
        if (id == 0) return;  // the spare row at the end opens nothing
        Instance<Tel_Bills>().Populate_View(id, false);
    });
    gs.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Filters(true); });
    gs.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Grid, 1);

    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp);
    });
    On(auth.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Authority,
                  QStringLiteral("SELECT DISTINCT c.TA_AUTHORITY AS Code, s.SM_NAME AS Name FROM ZB_TEL_CHARGES c "
                                 "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = c.TA_AUTHORITY WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!'"),
                  {Like_Contains(Txt_Authority->text().toUpper())},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
    On(tel.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT DT_TELE_NO FROM ZB_TELEPHONES WHERE DT_AUTHORITY LIKE ? ORDER BY DT_ID"),
                       {Pattern(Tag(Txt_Authority))}, App_Conn(), 1, QStringLiteral("Select Telephone"), 500, 500);
        Txt_Tel_No->setText(pick.Get_Column_1());
    });
    On(user.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT COALESCE(NULLIF(US_USER_SHORTNAME, ''), US_USERID) AS ShortName, "
                                      "US_NAME AS Name FROM APPL_USERS"),
                       {}, App_Conn(), 2, QStringLiteral("Select Enter By"), 500, 500);
        txt_EnterBy->setText(pick.Get_Column_1());
        txt_EnterBy_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    });
}

void Fnd_Tel_Bills::Form_Load() {
    Center_Form(*this);
    Init_Listing_Grid(*VSF_TEL, {});
    CmdClear_Click();
    Show_Filters(true);
}

void Fnd_Tel_Bills::Show_Filters(bool filters) {
    Frame_Header->setVisible(filters);
    Frame_Grid->setVisible(!filters);
}

void Fnd_Tel_Bills::CmdClear_Click() {
    Txt_Authority->clear();
    Set_Tag(Txt_Authority, QString());
    Txt_Tel_No->clear();
    Txt_Bill_No->clear();
    // A date ticked later starts from the year's start and today.
    const QDate today = orv::session::Business_Day();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
    Opt_All->setChecked(true);
}

void Fnd_Tel_Bills::CmdFind_Click() {
    Wait_Cursor wait;
    const QString status = Opt_Hold->isChecked()      ? QStringLiteral("H")
                           : Opt_Confirm->isChecked() ? QStringLiteral("F")
                           : Opt_Cancel->isChecked()  ? QStringLiteral("C")
                                                      : QString();
    QString sql = QStringLiteral(
        "SELECT s.SM_NAME, h.BH_BILL_NO, h.BH_BILL_DATE, h.BH_TEL_NO, h.BH_PERIOD_FROM, h.BH_PERIOD_TO, "
        "h.BH_BILL_AMOUNT, h.BH_ID, h.BH_STATUS, h.BH_TRXID_MAIN, h.BH_PERIOD_MAIN, h.BH_ENTERED_BY, h.BH_ENTERED_DATE "
        "FROM ZB_TEL_BILLS_HEADER h JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.BH_AUTHORITY "
        "WHERE h.BH_AUTHORITY LIKE ? AND h.BH_TEL_NO LIKE ? AND h.BH_BILL_NO LIKE ? AND h.BH_STATUS LIKE ? "
        "AND CAST(h.BH_COMPANY AS VARCHAR(10)) LIKE ?");
    QVariantList values{Pattern(Tag(Txt_Authority)), Pattern(Txt_Tel_No->text()), Pattern(Txt_Bill_No->text()),
                        Pattern(status), Pattern(Tag(Txt_Comp))};
    if (!txt_EnterBy->text().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(h.BH_ENTERED_BY) = ?");
        values << txt_EnterBy->text().toUpper();
    }
    const bool from = DTP_FromDt->Has_Value(), to = DTP_ToDt->Has_Value();
    if (from != to) {
        MsgBox(QStringLiteral("Specify From & To  dates"), vbOKOnly);
        return;
    }
    if (from) {
        sql += QStringLiteral(" AND h.BH_BILL_DATE >= ? AND h.BH_BILL_DATE < ?");
        values << DTP_FromDt->Value() << DTP_ToDt->Value().addDays(1);  // both days included
    }
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql + QStringLiteral(" ORDER BY h.BH_ID"), values);
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("There Are No Documents Matching Your Query Criteria"), vbInformation);
        return;
    }
    VSFlexGrid& g = *VSF_TEL;
    // In the order of the keys (fnd).
    Init_Listing_Grid(g, {{"Authority", 2295, 30}, {"Bill No", 1500, 15}, {"Bill Date", 1005, 11},
                          {"Telephone No", 1710, 15}, {"Period From", 1005, 11}, {"Period To", 1005, 11},
                          {"Bill Amount", 1050, 15}, {"BH ID", 400, 1, true}, {"Status", 1260, 21},
                          {"Accual Period", 1005, 8}, {"Enter By", 1100, 10}, {"Enter Date", 1600, 19}});
    g.SetColAlignment(fnd::BillAmount, 7);
    g.SetRows(rs.RecordCount() + 2);
    const QLocale l = QLocale::c();
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, fnd::Authority, rs[0].Str());
        g.SetTextMatrix(r, fnd::BillNo, rs[1].Str());
        g.SetTextMatrix(r, fnd::BillDate, l.toString(rs[2].Date(), Dmy));
        g.SetTextMatrix(r, fnd::TelNo, rs[3].Str());
        g.SetTextMatrix(r, fnd::PeriodFrom, l.toString(rs[4].Date(), Dmy));
        g.SetTextMatrix(r, fnd::PeriodTo, l.toString(rs[5].Date(), Dmy));
        g.SetTextMatrix(r, fnd::BillAmount, orv::money::PaiseText(rs[6].Paise()));
        g.SetTextMatrix(r, fnd::Id, rs[7].Str());
        g.SetTextMatrix(r, fnd::Status, orv::expenses::Tel_Bill_Status_Word(rs[8].Str(), !rs[9].IsNull()));
        g.SetTextMatrix(r, fnd::AccrualPeriod, l.toString(rs[10].Date(), QStringLiteral("MMM-yyyy")));
        g.SetTextMatrix(r, fnd::EnteredBy, rs[11].Str());
        g.SetTextMatrix(r, fnd::EnterDate, l.toString(rs[12].DateTime(), QStringLiteral("dd-MM-yyyy HH:mm:ss")));
    }
    g.SetRow(1);
    g.SetCol(fnd::Authority);
    Show_Filters(false);
}
