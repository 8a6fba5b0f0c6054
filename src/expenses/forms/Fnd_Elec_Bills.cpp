#include "expenses/forms/Fnd_Elec_Bills.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "expenses/forms/Elec_Bills.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const QString Dmy = QStringLiteral("dd-MMM-yyyy");
// An empty filter box passes every row that has a value.
QString Pattern(const QString& text) { return text.isEmpty() ? QStringLiteral("%") : text; }
// The columns of the bills found; the heading table in CmdFind_Click follows them.
namespace fnd {
enum : int { Authority, BillNo, BillDate, MeterNo, PeriodFrom, PeriodTo, BillAmount, Id, EnteredBy, EnterDate, Count };
}
} // namespace

Fnd_Elec_Bills::Fnd_Elec_Bills() {
    setWindowTitle(QStringLiteral("Find - Electricity Bills"));
    auto* outer = new QVBoxLayout(this);
    Frame_Header = Named(new QFrame(this), "Frame_Header");
    auto* hl = new QVBoxLayout(Frame_Header);
    Form_Rows rows(Frame_Header, true);
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 20});
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    const Pick_Row meter = rows.Pick("Txt_Meter_No", "Cmd_Meter_No", QStringLiteral("Meter No"), {.readOnly = true});
    Txt_Meter_No = meter.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    const Pick_Row user = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                    "txt_EnterBy_Name");
    txt_EnterBy = user.box;
    txt_EnterBy_Name = user.desc;
    txt_EnterBy_Name->setReadOnly(true);
    hl->addLayout(rows.Layout());
    Button_Strip fs(Frame_Header, *hl);
    fs.Add("CmdFind", "FIND", QStringLiteral("Find"), [this] { CmdFind_Click(); });
    fs.Add("CmdNew", "NEW", QStringLiteral("New"), [] { Instance<Elec_Bills>().Show(); });
    fs.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    fs.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    auto* gl = new QVBoxLayout(Frame_Grid);
    VSF_ELEC = Named(new VSFlexGrid(Frame_Grid), "VSF_ELEC");
    gl->addWidget(VSF_ELEC, 1);
    Button_Strip gs(Frame_Grid, *gl);
    gs.Add("cmdShow", "SHOW", QStringLiteral("Show Details"), [this] {
        const int row = VSF_ELEC->Row();
        const int id = row >= 1 && row < VSF_ELEC->Rows() ? VSF_ELEC->TextMatrix(row, fnd::Id).toInt() : 0;
        if (id == 0) return;  // the trailing empty row opens nothing
        auto& bills = Instance<Elec_Bills>();
        bills.Ensure_Loaded();
        bills.Populate(id);
        bills.Show();
    });
    gs.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] {
        Copy_Grid(*VSF_ELEC, *PG->Inner_Grid, false, 0);
        PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
        Print_Listing(*PG, QStringLiteral("elecbil.txt"), QStringLiteral("Electricity Bills"));
    });
    gs.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        Copy_Grid(*VSF_ELEC, *PG->Inner_Grid, false, 0);
        PG->Export_To_Excel();
    });
    gs.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Filters(true); });
    gs.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Grid, 1);
    PG = new PrintGrid(this);  // prints and exports what the result grid shows
    PG->hide();

    On(meter.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT EM_METER_NO FROM ZB_ELEC_METERS WHERE EM_AUTHORITY LIKE ? ORDER BY EM_ID"),
                       {Pattern(Tag(Txt_Authority))}, App_Conn(), 1, QStringLiteral("Select Meter No"), 500, 500);
        Txt_Meter_No->setText(pick.Get_Column_1());
    });
    On(auth.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Authority,
                  QStringLiteral("SELECT DISTINCT m.EM_AUTHORITY, s.SM_NAME FROM ZB_ELEC_METERS m JOIN ZB_SUPLMST s "
                                 "ON s.SM_SUPPLIER_CODE = m.EM_AUTHORITY WHERE UPPER(s.SM_NAME) LIKE ? ESCAPE '!'"),
                  {Like_Contains(Txt_Authority->text().toUpper())},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
    On(user.button, &QPushButton::clicked, this, [this] {
        // Short name, id and name only: nothing else of the user row is listed.
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT COALESCE(NULLIF(US_USER_SHORTNAME, ''), US_USERID), US_NAME FROM APPL_USERS "
                                      "ORDER BY 1"),
                       {}, App_Conn(), 2, QStringLiteral("Select Enter By"), 500, 500);
        txt_EnterBy->setText(pick.Get_Column_1());
        txt_EnterBy_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    });
}

void Fnd_Elec_Bills::Form_Load() {
    Center_Form(*this);
    CmdClear_Click();
    Show_Filters(true);
}

void Fnd_Elec_Bills::Show_Filters(bool filters) {
    Frame_Header->setVisible(filters);
    Frame_Grid->setVisible(!filters);
}

void Fnd_Elec_Bills::CmdClear_Click() {
    Txt_Authority->clear();
    Set_Tag(Txt_Authority, QString());
    Txt_Meter_No->clear();
    Txt_Bill_No->clear();
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
}

void Fnd_Elec_Bills::CmdFind_Click() {
    Wait_Cursor wait;
    const bool from = DTP_FromDt->Has_Value(), to = DTP_ToDt->Has_Value();
    if (from != to) {
        MsgBox(QStringLiteral("Specify From & To  dates"), vbOKOnly);
        return;
    }
    QString sql = QStringLiteral(
        "SELECT s.SM_NAME, h.EH_BILL_NO, h.EH_BILL_DATE, h.EH_METER_NO, h.EH_PERIOD_FROM, h.EH_PERIOD_TO, "
        "h.EH_BILL_NET_AMOUNT, h.EH_ID, h.EH_ENTERED_BY, h.EH_ENTERED_DATE FROM ZB_ELEC_BILLS_HEADER h "
        "JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.EH_AUTHORITY "
        "WHERE h.EH_AUTHORITY LIKE ? AND h.EH_METER_NO LIKE ? AND h.EH_BILL_NO LIKE ?");
    QVariantList values{Pattern(Tag(Txt_Authority)), Pattern(Txt_Meter_No->text()), Pattern(Txt_Bill_No->text())};
    if (!txt_EnterBy->text().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(h.EH_ENTERED_BY) = ?");
        values << txt_EnterBy->text().toUpper();
    }
    if (from) {
        sql += QStringLiteral(" AND h.EH_BILL_DATE >= ? AND h.EH_BILL_DATE < ?");
        values << DTP_FromDt->Value() << DTP_ToDt->Value().addDays(1);  // both days included
    }
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql + QStringLiteral(" ORDER BY h.EH_ID"), values);
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("There Are No Documents Matching Your Query Criteria"), vbInformation);
        return;
    }
    VSFlexGrid& g = *VSF_ELEC;
    // In the order of the keys (fnd).
    Init_Listing_Grid(g, {{"Authority", 3000, 30}, {"Bill No", 1500, 15}, {"Bill Date", 1000, 11},
                          {"Meter No", 2200, 15}, {"Period From", 1000, 11}, {"Period To", 1000, 11},
                          {"Bill Amount", 1200, 15}, {"", 400, 1, true}, {"Entered By", 1000, 7},
                          {"Enter Date", 1600, 10}});
    g.SetColAlignment(fnd::BillAmount, 7);
    g.SetRows(rs.RecordCount() + 2);
    const QLocale l = QLocale::c();
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, fnd::Authority, rs[0].Str());
        g.SetTextMatrix(r, fnd::BillNo, rs[1].Str());
        g.SetTextMatrix(r, fnd::BillDate, l.toString(rs[2].Date(), Dmy));
        g.SetTextMatrix(r, fnd::MeterNo, rs[3].Str());
        g.SetTextMatrix(r, fnd::PeriodFrom, l.toString(rs[4].Date(), Dmy));
        g.SetTextMatrix(r, fnd::PeriodTo, l.toString(rs[5].Date(), Dmy));
        g.SetTextMatrix(r, fnd::BillAmount, orv::money::PaiseText(rs[6].Paise()));
        g.SetTextMatrix(r, fnd::Id, rs[7].Str());
        g.SetTextMatrix(r, fnd::EnteredBy, rs[8].Str());
        g.SetTextMatrix(r, fnd::EnterDate, l.toString(rs[9].DateTime(), QStringLiteral("dd-MM-yyyy HH:mm:ss")));
    }
    g.SetRow(1);
    g.SetCol(fnd::Authority);
    Show_Filters(false);
}
