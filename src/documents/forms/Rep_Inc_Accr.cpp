/*
 * Lists the income lines of one company and GL code over a range of months in a print grid, from
 * which they are printed or exported. The pick buttons fill the selection boxes, and View_Click
 * turns those into an Income_Query, runs it and fills the grid. The codes for the query are taken
 * from the boxes' tags, while their text is for display and for narrowing the party list.
 * Print_Click and the export work on whatever the grid holds, so View has to come first.
 */
#include "documents/forms/Rep_Inc_Accr.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "documents/reports/Client_Income.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The party types in the list's order after the empty first item.
const char* const kPartyLetters[] = {"", "S", "E", "C", "I", "D", "O"};

} // namespace

Rep_Inc_Accr::Rep_Inc_Accr() {
    setWindowTitle(QStringLiteral("Client wise Income"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"),
                                       {.max = 60, .readOnly = true, .noFocus = true});
    Txt_Company = company.box;
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    // The items must keep the order of kPartyLetters, since Party_Type maps one to the other by
    // index alone: "Client" is item 3 and gives "C".
    cmb_Party->addItems({QString(), QStringLiteral("Supplier"), QStringLiteral("Employee"), QStringLiteral("Client"),
                         QStringLiteral("Issuer"), QStringLiteral("Depositor"), QStringLiteral("Other Parties")});
    rows.Add(cmb_Party, QStringLiteral("Party Type"));
    const Pick_Row party = rows.Pick("txt_party", "cmd_party", QStringLiteral("Party Name"), {.max = 100});
    txt_party = party.box;
    txt_party->setToolTip(QStringLiteral("[  Blank For All  ]"));
    rows.Add(new QLabel(QStringLiteral("[  Blank For All  ]"), this));
    const Pick_Row gl = rows.Pick("Txt_GLCode", "Cmd_GLCode", QStringLiteral("GL Code"),
                                  {.max = 60, .readOnly = true, .noFocus = true});
    Txt_GLCode = gl.box;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);  // named "PG" by the control itself
    outer->addWidget(PG, 1);
    Listing_Button_Names names;
    names.excel = "cmd_excel";
    Add_Listing_Buttons(this, *outer, names, [this] { View_Click(); }, [this] { Print_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        // The salary filter is asked for twice with the same alias, once for its SQL and once for
        // its values, and the two must match for the placeholders to be filled.
        Pick_Into(Txt_GLCode,
                  QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = 'I'") +
                      Get_Salary_GL_Filter(QStringLiteral("GM")).Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  Get_Salary_GL_Filter(QStringLiteral("GM")).Values(), QStringLiteral("Select Gl Code"));
    });
    On(party.button, &QPushButton::clicked, this, [this] { Party_Click(); });
    // A party of another type is no party of this one.
    On(cmb_Party, &QComboBox::currentIndexChanged, this, [this] {
        // The tag is cleared with the text because View_Click sends the tag as the party code; a
        // code left from the former type would otherwise be searched for under the new one.
        txt_party->clear();
        Set_Tag(txt_party, QString());
    });
}

void Rep_Inc_Accr::Form_Load() {
    Reset_Form(*this);
    Center_Form(*this);
    orv::income::Init_Income_Grid(*PG->Inner_Grid);
    const QDate today = orv::session::Business_Day();
    // Both months start as the current business month, so an untouched form covers a single month.
    DTP_From->Set_Value(QDate(today.year(), today.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
}

QString Rep_Inc_Accr::Party_Type() const {
    const int i = cmb_Party->currentIndex();
    // An index of -1 (nothing selected) and 0 (the blank item) both give an empty type, which
    // Party_Click refuses and View_Click passes on as it is.
    return i > 0 && i < 7 ? QString::fromLatin1(kPartyLetters[i]) : QString();
}

void Rep_Inc_Accr::Party_Click() {
    const QString type = Party_Type();
    if (type.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbInformation);
    // The typed text narrows the list of parties. It is put in upper case because the queries
    // compare it with UPPER of the name, and the ESCAPE '!' in each LIKE belongs to the pattern
    // built here.
    const QString filter = Like_Contains(txt_party->text().toUpper());
    QString sql;
    QVariantList values = {filter};
    if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                             "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE");
    } else if (type == QLatin1String("E")) {
        // Employees are listed for one company, so this type alone needs the company chosen first.
        // Its number is appended after the name pattern, in the order of the two placeholders.
        if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT EM_NAME AS Name, EM_EMP_CODE AS Code FROM ZB_EMPMST WHERE UPPER(EM_NAME) LIKE ? ESCAPE '!' "
                             "AND EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? ORDER BY EM_EMP_CODE");
        values << Tag(Txt_Company).toInt();
    } else if (type == QLatin1String("C")) {
        sql = QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO AS Code FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? "
                             "ESCAPE '!' AND CM_ACTIVE_FLG = 'Y' ORDER BY CM_NAME");
    } else if (type == QLatin1String("I")) {
        sql = QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SECURITY_ID AS ID FROM ZB_SECURITYMST WHERE SC_ACTIVE_YN = 'Y' "
                             "AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
    } else if (type == QLatin1String("D")) {
        sql = QStringLiteral("SELECT DE_NAME AS Depositor, DE_CODE FROM ZB_DEPOSITORS ORDER BY DE_NAME");
        // This query has no placeholder, so the name pattern must be taken out again; the full
        // list is shown whatever was typed. The other parties below are handled the same way.
        values.clear();
    } else {
        sql = QStringLiteral("SELECT OP_NAME AS Name, OP_PARTY_CODE FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
        values.clear();
    }
    Pick_Into(txt_party, sql, values, QStringLiteral("Select Party"), 2, 1, 1);
}

void Rep_Inc_Accr::View_Click() {
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company."), vbInformation);
    if (Txt_GLCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Code."), vbInformation);
    VSFlexGrid& g = *PG->Inner_Grid;
    // The grid is set up again before the query runs, so the refusal for an empty result is raised
    // over a newly initialised grid.
    orv::income::Init_Income_Grid(g);
    Wait_Cursor wait;
    orv::income::Income_Query q;
    q.company = Tag(Txt_Company).toInt();
    q.glCode = Tag(Txt_GLCode);
    q.partyType = Party_Type();
    q.partyCode = Tag(txt_party);
    const QDate from = DTP_From->Value(), to = DTP_To->Value();
    // The pickers show a month but hold a full date, so the day is set to 1: a value on the 17th
    // becomes the 1st of that month.
    q.fromPeriod = QDate(from.year(), from.month(), 1);
    q.toPeriod = QDate(to.year(), to.month(), 1);
    const auto lines = orv::income::Query_Client_Income(App_Conn(), q);
    if (lines.empty())
        throw orv::db::Refusal(QStringLiteral("There are no records matching this query criteria."), vbInformation);
    orv::income::Fill_Income_Grid(g, lines, [](const QString& type, const QString& code) { return Get_Party_Name(type, code); });
}

void Rep_Inc_Accr::Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The print widths are taken from the data kept with each column, one entry per column in grid
    // order.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("Income Accrual"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\IncAccruval.txt"));
    PG->Print_To_File(widths, true);
    // The file must be written by Print_To_File before it is sent to the printer, and its path is
    // read back from the control so that both steps use the same one.
    Print_File(PG->Output_File());
}
