/*
 * Lists the lot rows of a company and equity group up to a contract date and lets the user give
 * them another equity type. Cmd_Show_Click fills the grid and keeps the type as read in the row
 * data, while a pick with F9 changes the hidden type code and the visible description. Write
 * compares the two to find the changed rows, and after a save the row data is brought level with
 * the codes. Print and Excel work on a copy of the grid held by the hidden print control.
 */
#include "equity/forms/Upd_Equity_Type.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Masters.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the lots grid.
enum {
    // The keys are also positions in the headings of Format_Grid and the widths of Prepare_Print,
    // so a new key needs an entry at the same place there. C_PurQty to C_Cost must stay together,
    // because Prepare_Print formats them as one range.
    C_Id = 0, C_Name, C_Trxtype, C_DocNo, C_DocDate, C_Contract, C_Type, C_PurQty, C_PurAmt, C_SaleQty, C_SaleAmt,
    C_Cost, C_TrxId, C_Main, C_SrNo, C_TypeCode, Col_Count
};
}

Upd_Equity_Type::Upd_Equity_Type() {
    setWindowTitle(QStringLiteral("Change Equity Type"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    const Pick_Row group = rows.Pick("txtGroup", "cmdGroup", QStringLiteral("Group"), {.readOnly = true});
    txtGroup = group.box;
    const Pick_Row equity = rows.Pick("txtEquityCode", "cmdEquity", QStringLiteral("Equity"), {.max = 8, .width = 90},
                                      "txtEquity");
    txtEquityCode = equity.box;
    txtEquity = equity.desc;
    Set_Kind(txtEquityCode, orv::equity::Equity_Id_Kind());
    DTP_To = rows.Date("DTP_To", QStringLiteral("Contract Date Upto"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(900, 300);
    outer->addWidget(VSF, 1);
    pg = Named(new PrintGrid(this), "pg");
    pg->setVisible(false);
    outer->addWidget(pg);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Show", "SHOWDET", QStringLiteral("Show"), [this] { Cmd_Show_Click(); });
    cmd_Update = strip.Add("cmd_Update", "SAVE", QStringLiteral("Update"), [this] { save_.Run(); });
    strip.Add("cmd_print", "PRINT", QStringLiteral("Print File"), [this] {
        Prepare_Print();
        // The widths are read from the copied grid, so Prepare_Print has to come first. A column
        // without a width gives 0.
        std::vector<int> widths;
        for (int c = C_Id; c < pg->Inner_Grid->Cols(); ++c) widths.push_back(pg->Inner_Grid->ColData(c).toInt());
        pg->Print_To_File(widths, true);
        Print_File(pg->Output_File());
    });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] {
        Copy_Grid(*VSF, *pg->Inner_Grid, false, 0);
        pg->Export_To_Excel();
    });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Comes after the strip has made cmd_Update, since the save takes that pointer as its button.
    Declare_Save();

    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Company(txt_company);
    });
    On(group.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtGroup,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                                 " AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Equity Group"));
    });
    On(equity.button, &QPushButton::clicked, this, [this] {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"), {},
                      App_Conn(), 2, QStringLiteral("Select Equity"), 0, 0);
        const Lov_Picker pick = Get_Lov_Object();
        txtEquityCode->setText(pick.Get_Column_1());
        txtEquity->setText(pick.Get_Column_2());
    });
    // An empty code is valid and means that Show lists the group's equities without a filter; the
    // name is cleared with it.
    On_Validate(txtEquityCode, [this](bool&) {
        // The box's kind has refused what is no equity's id ("Enter Numeric Value").
        if (Typed_Empty(txtEquityCode)) {
            txtEquity->clear();
            return;
        }
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {Typed_Whole(txtEquityCode)});
        // Both boxes are emptied before the refusal, so an unknown id cannot stay behind as a
        // filter or beside another equity's name.
        if (rs.RecordCount() == 0) {
            txtEquityCode->clear();
            txtEquity->clear();
            throw orv::db::Refusal(QStringLiteral("Equity Code not Found"), vbInformation);
        }
        txtEquity->setText(rs["EM_SHORTNAME"].Str());
    });
    On(VSF, &VSFlexGrid::EnterCell, this, [this] { Grid_Enter(); });
    On(VSF, &VSFlexGrid::Click, this, [this] { Grid_Enter(); });
    // Reacts to F9 in the type column of a data row; row 0 holds the headings. The list takes its
    // group from shownGroup_ and not from the box, which may have been changed since Show.
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        const int row = VSF->Row();
        if (key != vbKeyF9 || VSF->Col() != C_Type || row < 1) return;
        // Only the types of the group the rows were listed for.
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT EQ_TYPE AS Type, EQ_DESC AS Description FROM ZB_EQUITY_TYPES"
                                     " WHERE EQ_GROUP = ? ORDER BY EQ_TYPE"),
                      {shownGroup_}, App_Conn(), 2, QStringLiteral("Select Equity Type"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        if (!pick.Chosen()) return;  // the row keeps its type
        // Code and description must change together: Write saves the code, the user sees the
        // description. The row data is left alone, which is what marks the row as changed; picking
        // the first type again makes it unchanged.
        VSF->SetTextMatrix(row, C_TypeCode, pick.Get_Column_1());
        VSF->SetTextMatrix(row, C_Type, pick.Get_Column_2());
    });
}

void Upd_Equity_Type::Form_Load() {
    Format_Grid();
    // The default date is the database server's day, not that of the workstation.
    DTP_To->Set_Value(App_Conn().ServerNow().date());
    save_.Allow(false);  // until rows are shown
    Center_Form(*this);
}

// Leaves the heading row alone, so it serves both the first load and the start of a new listing.
void Upd_Equity_Type::Format_Grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetRows(1);
    g.SetCols(Col_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // The headings follow the keys.
    const char* headings[Col_Count] = {"Equity ID",   "Equity Name",  "Trxtype",         "Doc No",   "Doc Date",
                                       "Contract Date", "Equity Type", "Purchase Qty", "Purchase Amount", "Sale Qty",
                                       "Sale Amount", "Cost",         "Trx ID",          "TrxID Main", "SrNo Main",
                                       "EQYTYPE"};
    for (int c = C_Id; c < Col_Count; ++c) g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
    // Hidden, not left out: Write reads the lot id and the type code from these cells.
    for (int c : {C_DocNo, C_TrxId, C_Main, C_SrNo, C_TypeCode}) g.SetColHidden(c, true);
    g.SetColWidth(C_Name, 2500);
    g.SetColWidth(C_Type, 2200);
    g.SetEditable(0);
    g.Fit_Headings();
}

// Runs on entering a cell and on a click, so a click brings the hint even when the current cell
// stays the same.
void Upd_Equity_Type::Grid_Enter() {
    VSF->SetEditable(0);  // the type comes from the list alone
    if (VSF->Col() == C_Type) Show_List_Hint();
}

// Company and group are required, the equity is optional. The left joins keep lots that have no
// ledger line or no matching type, which inner joins would drop from the list.
void Upd_Equity_Type::Cmd_Show_Click() {
    using orv::db::Refusal;
    if (Tag(txt_company).isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
    if (Tag(txtGroup).isEmpty()) throw Refusal(QStringLiteral("Select Equity Group"));
    Wait_Cursor wait;
    QString sql = QStringLiteral(
        "SELECT ET_LINK_TRXID, ET_EQUITY_ID, EM_SHORTNAME, EQ_DESC, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE,"
        " ET_EQCONTRACT_DATE, ET_EQUITYTYPE, ET_EQUITY_TRX, ET_QTY, ET_AMOUNT, ET_COST, ET_TRXID, ET_TRXID_MAIN,"
        " ET_SRNO_MAIN FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON ET_EQUITY_ID = EM_ID"
        " LEFT JOIN ZB_FIN_TRXMAIN ON ET_TRXID_MAIN = TM_TRXID AND ET_SRNO_MAIN = TM_SRNO"
        " LEFT JOIN ZB_EQUITY_TYPES ON EQ_TYPE = ET_EQUITYTYPE"
        " WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ?");
    // The values follow the order of the question marks. For 31 March the bound is "before 1
    // April", so a contract date that carries a time on 31 March is still included.
    QVariantList values{Tag(txt_company).toInt(), Tag(txtGroup), DTP_To->Value().addDays(1)};  // on or before the day
    if (!Typed_Empty(txtEquityCode)) {
        // The condition and its value are added as a pair, after the three fixed ones, to keep
        // marks and values in step.
        sql += QStringLiteral(" AND ET_EQUITY_ID = ?");
        values << Typed_Whole(txtEquityCode);
    }
    sql += QStringLiteral(" ORDER BY EM_SHORTNAME, ET_LINK_TRXID, ET_TRXID");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    // The old rows go before the count is tested, so they do not remain under new choices when
    // nothing is found.
    Format_Grid();
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *VSF;
    g.SetRows(rs.RecordCount() + 1);
    const QColor tip = palette().color(QPalette::ToolTipBase);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        // A lot with no ledger line has a null type here through the left join and is labelled
        // "Opening".
        const bool noLine = rs[QStringLiteral("TM_TRXTYPE")].IsNull();
        // A row has one quantity and one amount; this code decides whether they go under purchase
        // or sale. With neither "P" nor "S" the four cells stay blank.
        const bool purchase = rs[QStringLiteral("ET_EQUITY_TRX")].Str() == QLatin1String("P");
        const bool sale = rs[QStringLiteral("ET_EQUITY_TRX")].Str() == QLatin1String("S");
        g.SetTextMatrix(row, C_Id, rs[QStringLiteral("ET_EQUITY_ID")].Str());
        g.SetTextMatrix(row, C_Name, rs[QStringLiteral("EM_SHORTNAME")].Str());
        g.SetTextMatrix(row, C_Trxtype, (noLine ? QStringLiteral("Opening") : rs[QStringLiteral("TM_TRXTYPE")].Str()) +
                                            QLatin1Char(' ') + rs[QStringLiteral("TM_DOCNO")].Str());
        g.SetTextMatrix(row, C_DocNo, rs[QStringLiteral("TM_DOCNO")].Str());
        g.SetTextMatrix(row, C_DocDate, Date_Cell_Text(rs[QStringLiteral("TM_DOCDATE")].DateTime().date()));
        g.SetTextMatrix(row, C_Contract, Date_Cell_Text(rs[QStringLiteral("ET_EQCONTRACT_DATE")].Date()));
        g.SetTextMatrix(row, C_Type, rs[QStringLiteral("EQ_DESC")].Str());
        g.SetTextMatrix(row, C_PurQty, purchase ? rs[QStringLiteral("ET_QTY")].Str() : QString());
        g.SetTextMatrix(row, C_PurAmt, purchase ? rs[QStringLiteral("ET_AMOUNT")].Str() : QString());
        g.SetTextMatrix(row, C_SaleQty, sale ? rs[QStringLiteral("ET_QTY")].Str() : QString());
        g.SetTextMatrix(row, C_SaleAmt, sale ? rs[QStringLiteral("ET_AMOUNT")].Str() : QString());
        g.SetTextMatrix(row, C_Cost, rs[QStringLiteral("ET_COST")].Str());
        g.SetTextMatrix(row, C_TrxId, rs[QStringLiteral("ET_TRXID")].Str());
        g.SetTextMatrix(row, C_Main, rs[QStringLiteral("ET_TRXID_MAIN")].Str());
        g.SetTextMatrix(row, C_SrNo, rs[QStringLiteral("ET_SRNO_MAIN")].Str());
        g.SetTextMatrix(row, C_TypeCode, rs[QStringLiteral("ET_EQUITYTYPE")].Str());
        // Write uses this both to find changed rows and to tell whether the stored type has moved
        // since.
        g.SetRowData(row, rs[QStringLiteral("ET_EQUITYTYPE")].Str());  // the type as read
        g.SetCell(Grid_Cell::Back_Color, row, C_Type, tip);
    }
    // Set after the rows are in, so a refused Show does not change the group that F9 offers types
    // for.
    shownGroup_ = Tag(txtGroup);
    save_.Allow(true);
}

void Upd_Equity_Type::Declare_Save() {
    save_.button = cmd_Update;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failurePrefix = QStringLiteral(" ERROR : ");
    // The rows written now read as they stand; Show again offers Update again.
    save_.saved = [this] {
        // Without this the saved rows would still count as changed, and their old type would be
        // passed as the one to replace.
        for (int r = 1; r < VSF->Rows(); ++r) VSF->SetRowData(r, VSF->TextMatrix(r, C_TypeCode));
    };
    save_.disableAfterSave = true;
}

// Works in two passes with the same test for a change: the first collects the lot ids so that
// their holdings are locked together, the second changes the types. A row read as "01" and now
// "02" is written; one still at "01" is skipped in both.
void Upd_Equity_Type::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *VSF;
    std::vector<qint64> lots;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, C_TrxId).isEmpty() && g.TextMatrix(r, C_TypeCode) != g.RowData(r).toString())
            lots.push_back(orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId)));
    orv::equity::Lock_Lot_Holdings(c, lots);
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, C_TrxId).isEmpty()) continue;
        const QString read = g.RowData(r).toString();
        const QString chosen = g.TextMatrix(r, C_TypeCode);
        if (chosen == read) continue;  // unchanged rows are left alone
        // The type as read goes along with the new one. A false result is taken to mean that the
        // stored type is no longer the one read, and the error ends the loop at that row.
        if (!orv::equity::Change_Lot_Type(c, orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId)), read, chosen))
            throw orv::db::DbError(orv::equity::Lot_Refused,
                                   QStringLiteral("The type of lot row %1 was changed by another user; Show again")
                                       .arg(g.TextMatrix(r, C_TrxId)));
    }
}

// Formats and widths are set on the visible grid before the copy is made, because the print
// control works from the copy. The file name is fixed, so each print names the same file.
void Upd_Equity_Type::Prepare_Print() {
    VSFlexGrid& g = *VSF;
    for (int c = C_PurQty; c <= C_Cost; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
    // Characters of each column up to the cost in the text report, in the order of the keys.
    const int widths[C_Cost + 1] = {1, 25, 25, 10, 11, 13, 30, 9, 17, 9, 17, 17};
    for (int c = C_Id; c <= C_Cost; ++c) g.SetColData(c, widths[c]);
    Copy_Grid(g, *pg->Inner_Grid, false, 0);
    pg->SetReport_Title(QStringLiteral("Equity Stock Ledger"));
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\UPDEQUITY.txt"));
    pg->SetCompany_Heading(txt_company->text());
    pg->SetPrint_Option(5);
    pg->SetHeading_Line(3, QStringLiteral("Equity Group : ") + txtGroup->text());
    pg->SetHeading_Line(2, QStringLiteral("Contract Date Upto :") + Date_Cell_Text(DTP_To->Value()));
    // An empty name stands for no equity filter and is printed as "ALL".
    pg->SetHeading_Line(1, QStringLiteral("Equity : ") +
                               (txtEquity->text().isEmpty() ? QStringLiteral("ALL") : txtEquity->text()));
}
