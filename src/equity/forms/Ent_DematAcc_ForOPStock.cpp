/*
 * Lists the open lots of a company that have no demat movement yet and gives each the demat
 * account chosen for it. Show_Lots reads the lots into the grid, Grid_KeyDown puts an account into
 * a row from a list or from the row above, and Save runs Write through save_. The hidden columns
 * C_Lot and C_AccId carry the ids that Write uses, while the account number beside them is what
 * the user sees. A row counts as filled when both its account number and its account id are there.
 */
#include "equity/forms/Ent_DematAcc_ForOPStock.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the lots grid: the lot's id and its account's id stand hidden.
enum { C_Equity = 0, C_Group, C_Lot, C_AccId, C_AccNo, C_Contract, C_Qty, C_Supplier, Col_Count };
}

Ent_DematAcc_ForOPStock::Ent_DematAcc_ForOPStock() {
    setWindowTitle(QStringLiteral("Demat Account  For Opening Stock"));
    auto* outer = new QVBoxLayout(this);
    const orv::equity::Demat_Header head = orv::equity::Add_Demat_Header(this, *outer, [this] { Format_Grid(); });
    txtCompanyCode = head.txtCompanyCode;
    txtCompanyDesc = head.txtCompanyDesc;
    Txt_Equity = head.Txt_Equity;
    Txt_Equity->setPlaceholderText(QStringLiteral("Blank For All"));
    auto* frame = Named(new QGroupBox(QStringLiteral("Current Status "), this), "Frame1");
    auto* inside = new QVBoxLayout(frame);
    vsf = Named(new VSFlexGrid(frame), "vsf");
    vsf->setMinimumSize(760, 260);
    inside->addWidget(vsf);
    outer->addWidget(frame, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Show_Lots(); });
    save_.button = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbCritical;
    save_.message = QStringLiteral("Record Saved");
    // The list is read again after a save, so lots that have a row in ZB_EQUITY_DMAT_TRF by then
    // drop out of it. When none is left, Show_Lots ends in its "No Records Found" refusal.
    save_.reload = [this] { Show_Lots(); };
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
        Reset_Form(*this);
        // One row is the heading alone: Write starts at row 1, so after Clear it finds nothing to
        // save.
        vsf->SetRows(1);
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    auto enter = [this] {
        const bool account = vsf->Col() == C_AccNo;
        // The account comes from the list or the row above only.
        vsf->SetEditable(0);
        Set_Status_Text(account ? QStringLiteral("<<List>> F9 or <<Copy>> F4") : QString());
    };
    On(vsf, &VSFlexGrid::EnterCell, this, enter);
    On(vsf, &VSFlexGrid::Click, this, enter);
    On(vsf, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Grid_KeyDown(key, shift); });
}

void Ent_DematAcc_ForOPStock::Form_Load() {
    Format_Grid();
    Center_Form(*this);
}

void Ent_DematAcc_ForOPStock::Form_Unload(bool&) { Set_Status_Text(QString()); }

// The columns stand in the order of the C_ enum, and the two unnamed hidden ones are C_Lot and
// C_AccId. A column added or moved here has to be moved in the enum too, or Show_Lots and Write
// use the wrong cells.
void Ent_DematAcc_ForOPStock::Format_Grid() {
    // The table follows the keys.
    orv::equity::Lay_Out_Grid(*vsf, 1, {{"Equity", 2500}, {"Equity Group", 1500}, {"", 0, true}, {"", 0, true},
                                        {"Demat A/c Number", 1800}, {"Contract Date", 1200}, {"Quantity", 1000},
                                        {"Supplier", 2500}});
}

void Ent_DematAcc_ForOPStock::Show_Lots() {
    if (txtCompanyCode->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    }
    Format_Grid();
    const int company = orv::doc::Company_In(txtCompanyCode->text()).value();
    // A lot is listed when it is linked to itself, still has a balance and has no transfer row. A
    // null balance counts as 0 and leaves the lot out, and so does an equity group that is missing
    // from record type 24 or is '00', because the joins are inner.
    QString sql = QStringLiteral(
        "SELECT EM_SHORTNAME, SM_DESC, ET_TRXID, ET_DEMAT_ACC_ID, ET_EQCONTRACT_DATE, ET_QTY, ET_BROKER"
        " FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
        " JOIN ZB_SUNDRYMST ON SM_RECTYPE = 24 AND SM_CODE = ET_EQUITYGRP AND SM_CODE <> '00'"
        " WHERE ET_COMPANY = ? AND ET_LINK_TRXID = ET_TRXID AND COALESCE(ET_BALQTY, 0) > 0"
        " AND NOT EXISTS (SELECT 1 FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ET_TRXID)");
    QVariantList values{company};
    // The filter goes by the equity id in the box's tag, not by the text shown; an empty tag lists
    // the lots of all equities.
    if (!Tag(Txt_Equity).isEmpty()) {
        sql += QStringLiteral(" AND ET_EQUITY_ID = ?");
        values << Tag(Txt_Equity).toLongLong();
    }
    sql += QStringLiteral(" ORDER BY EM_SHORTNAME, ET_EQCONTRACT_DATE, ET_TRXID");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *vsf;
    // Row 0 is the heading: 3 lots make 4 rows, and the lots fill rows 1 to 3.
    g.SetRows(rs.RecordCount() + 1);
    const QColor tip = palette().color(QPalette::ToolTipBase);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, C_Equity, rs["EM_SHORTNAME"].Str());
        g.SetTextMatrix(row, C_Group, rs["SM_DESC"].Str());
        g.SetTextMatrix(row, C_Lot, rs["ET_TRXID"].Str());
        const QString acc = rs["ET_DEMAT_ACC_ID"].Str();
        const QString accNo = orv::equity::Get_Demat_Acc_No(App_Conn(), acc, company);
        // An account the company no longer has is no account.
        g.SetTextMatrix(row, C_AccId, accNo.isEmpty() ? QString() : acc);
        g.SetTextMatrix(row, C_AccNo, accNo);
        g.SetTextMatrix(row, C_Contract, Date_Cell_Text(rs["ET_EQCONTRACT_DATE"].Date()));
        g.SetTextMatrix(row, C_Qty, rs["ET_QTY"].Str());
        g.SetTextMatrix(row, C_Supplier, Get_Supplier_Name(rs["ET_BROKER"].Str()));
        // The tint marks the one column in which F9 and F4 work.
        g.SetCell(Grid_Cell::Back_Color, row, C_AccNo, tip);
    }
}

void Ent_DematAcc_ForOPStock::Grid_KeyDown(int& keyCode, int) {
    VSFlexGrid& g = *vsf;
    const int row = g.Row();
    // Keys are left alone on the heading row and outside the account column.
    if (row < 1 || g.Col() != C_AccNo) return;
    if (keyCode == vbKeyF9) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT DA_ACC_NO AS Acc_No, DA_DP_ID AS Dp_ID, DA_DP_NAME AS Dp_Name, DA_ACC_ID"
                                     " FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_COMPANY = ? ORDER BY DA_ACC_ID"),
                      {orv::doc::Company_In(txtCompanyCode->text())}, App_Conn(), 3, QStringLiteral("Select Demat Acc"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        g.SetTextMatrix(row, C_AccNo, pick.Get_Column_1());
        // The fourth column of the list's query is DA_ACC_ID. It goes in together with the number,
        // since Write skips a row that lacks either.
        g.SetTextMatrix(row, C_AccId, pick.Get_Column_4());
    } else if (keyCode == vbKeyF4 && row > 1) {
        // F4 needs a lot above, so it starts at row 2. Number and id are copied together; copying
        // from an unfilled row empties this one.
        g.SetTextMatrix(row, C_AccNo, g.TextMatrix(row - 1, C_AccNo));
        g.SetTextMatrix(row, C_AccId, g.TextMatrix(row - 1, C_AccId));
    }
}

void Ent_DematAcc_ForOPStock::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *vsf;
    std::vector<qint64> lots;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, C_AccNo).isEmpty() && !g.TextMatrix(r, C_AccId).isEmpty())
            lots.push_back(orv::typed::Shown_Whole(g.TextMatrix(r, C_Lot)));
    // The holdings of all filled rows are locked in one call before the first account is written,
    // so the loop below works on lots that are already locked.
    orv::equity::Lock_Lot_Holdings(c, lots);
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, C_AccNo).isEmpty() || g.TextMatrix(r, C_AccId).isEmpty()) continue;
        // The account is given with the lot's own contract date, read from its cell, not with
        // today's date.
        orv::equity::Give_First_Demat_Account(c, orv::typed::Shown_Whole(g.TextMatrix(r, C_Lot)), g.TextMatrix(r, C_AccId),
                                              orv::equity::Cell_Date(g, r, C_Contract), g_UserShortName);
    }
}
