/*
 * Lists the lots of one equity that a company still holds and moves the ticked ones to another
 * demat account. Show Stock fills the grid, Transfer opens the panel for the target account and
 * date, and Ok runs save_ with the steps set in Declare_Save. The grid is the working state: a
 * hidden cell names the lot and the box says whether it goes. The write step leaves its row
 * numbers in moved_ for the saved step, so the listing must not be rebuilt between the two.
 */
#include "equity/forms/Ent_Transfer_DematAcc.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Lots.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the lots grid: the lot's id and its account's id stand hidden.
enum { C_Select = 0, C_Lot, C_Contract, C_Group, C_Qty, C_AccId, C_AccNo, C_From, Col_Count };
// A third state, 0, means the row has no box at all. Testing against 0 therefore tells "cannot be
// ticked" from "not ticked", which is 2.
enum { Checked = 1, Unchecked = 2 };
}

Ent_Transfer_DematAcc::Ent_Transfer_DematAcc() {
    setWindowTitle(QStringLiteral("Demat Account Transfer"));
    auto* outer = new QVBoxLayout(this);
    const orv::equity::Demat_Header head = orv::equity::Add_Demat_Header(this, *outer, [this] { Format_Grid(); });
    txtCompanyCode = head.txtCompanyCode;
    txtCompanyDesc = head.txtCompanyDesc;
    Txt_Equity = head.Txt_Equity;
    auto* show = Named(new QPushButton(QStringLiteral("Show Stock"), this), "Cmd_Show_Stk");
    Set_Button_Picture(show, QStringLiteral("VIEW"));
    outer->addWidget(show);

    auto* frame = Named(new QGroupBox(QStringLiteral("Current Status "), this), "Frame1");
    auto* inside = new QVBoxLayout(frame);
    vsf = Named(new VSFlexGrid(frame), "vsf");
    vsf->setMinimumSize(700, 240);
    inside->addWidget(vsf);
    Frm_Transfer = Named(new QGroupBox(frame), "Frm_Transfer");
    auto* panel = new QVBoxLayout(Frm_Transfer);
    auto* title = new QLabel(QStringLiteral("Transfer To"), Frm_Transfer);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    panel->addWidget(title);
    Form_Rows transfer(Frm_Transfer);
    const Pick_Row account = transfer.Pick("Txt_Demat_AC", "Cmd_Demat_AC", QStringLiteral("Demat A/C"), {.readOnly = true});
    Txt_Demat_AC = account.box;
    dtptrfDate = transfer.Date("dtptrfDate", QStringLiteral("Trf Date"));
    panel->addLayout(transfer.Layout());
    Button_Strip panelStrip(Frm_Transfer, *panel);
    // save_ is filled in only by Declare_Save at the end of the constructor. That is early enough,
    // as the button reads it when clicked.
    Cmd_OK = panelStrip.Add("Cmd_OK", "SAVE", QStringLiteral("Ok"), [this] { save_.Run(); });
    // Closing the panel only hides it; the chosen account and date stay for the next Transfer.
    panelStrip.Add("Cmd_Close2", "CLOSE", QString(), [this] { Frm_Transfer->setVisible(false); });
    inside->addWidget(Frm_Transfer);
    outer->addWidget(frame, 1);

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Transfer", "RUN", QStringLiteral("Transfer"), [this] {
        Frm_Transfer->setVisible(true);
        Frm_Transfer->raise();
    });
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
        Reset_Form(*this);
        // Put back after the reset, to the same starting value Form_Load gives. The grid then
        // keeps its heading row alone.
        dtptrfDate->Set_Value(orv::session::Business_Day());
        vsf->SetRows(1);
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(show, &QPushButton::clicked, this, [this] { Cmd_Show_Stk_Click(); });
    On(account.button, &QPushButton::clicked, this, [this] {
        if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        Pick_Into(Txt_Demat_AC,
                  QStringLiteral("SELECT DA_ACC_NO AS Acc_No, DA_DP_ID AS Dp_ID, DA_DP_NAME AS Dp_Name, DA_ACC_ID"
                                 " FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_COMPANY = ? ORDER BY DA_ACC_ID"),
                  {orv::doc::Company_In(txtCompanyCode->text())}, QStringLiteral("Select Demat Account"), 4, 1, 3);
    });
    // Only the tick box takes the user's hand; a transferred row has none.
    On(vsf, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // An unticked box (2) passes, so a listed lot can be ticked. State 0 is what the saved
        // step leaves on a moved row, and such a row can no longer be edited.
        if (col != C_Select || vsf->Cell(Grid_Cell::Checked, row, C_Select).toInt() == 0) cancel = true;
    });
    // Last, because it hands Cmd_OK to save_ and the button must exist by then.
    Declare_Save();
}

void Ent_Transfer_DematAcc::Form_Load() {
    Format_Grid();
    dtptrfDate->Set_Value(orv::session::Business_Day());
    Frm_Transfer->setVisible(false);
    Center_Form(*this);
}

// The entries stand in the order of the C_ names. The second and sixth, C_Lot and C_AccId, are the
// hidden ones; a column added to one list must be added to the other at the same place.
void Ent_Transfer_DematAcc::Format_Grid() {
    // The table follows the keys.
    orv::equity::Lay_Out_Grid(*vsf, 1, {{"Select", 700}, {"", 0, true}, {"Contract Date", 1300}, {"Equity Group", 1800},
                                        {"Quantity", 1100}, {"", 0, true}, {"Demat A/c Number", 1900},
                                        {"From Date", 1300}});
    vsf->SetEditable(2);
}

void Ent_Transfer_DematAcc::Cmd_Show_Stk_Click() {
    using orv::db::Refusal;
    if (txtCompanyCode->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical);
    if (Txt_Equity->text().isEmpty()) throw Refusal(QStringLiteral("Select Equity"), vbCritical);
    // Done after both refusals, so a missing company or equity leaves the present listing as it
    // was.
    Format_Grid();
    const int company = orv::doc::Company_In(txtCompanyCode->text()).value();
    orv::db::Recordset rs(App_Conn());
    // ED_TO_DATE IS NULL picks the account record still running for a lot. A missing balance
    // counts as zero and so leaves the lot out, and the inner joins drop a lot without a matching
    // group entry.
    rs.Open(QStringLiteral("SELECT ED_TRXID, ET_EQCONTRACT_DATE, SM_DESC, ET_QTY, ED_DMAT_ACC_ID, ED_FROM_DATE"
                           " FROM ZB_EQUITY_TRX JOIN ZB_EQUITY_DMAT_TRF ON ED_TRXID = ET_TRXID"
                           " JOIN ZB_SUNDRYMST ON SM_RECTYPE = 24 AND SM_CODE = ET_EQUITYGRP AND SM_CODE <> '00'"
                           " WHERE ET_LINK_TRXID = ET_TRXID AND ET_COMPANY = ? AND ET_EQUITY_ID = ?"
                           " AND COALESCE(ET_BALQTY, 0) > 0 AND ED_TO_DATE IS NULL"
                           " ORDER BY ET_EQCONTRACT_DATE, ET_TRXID"),
            {company, Tag(Txt_Equity).toLongLong()});
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *vsf;
    // One row more than the records, for the heading: 3 lots give 4 rows, filled from row 1 to row
    // 3.
    g.SetRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetCell(Grid_Cell::Checked, row, C_Select, Unchecked);
        g.SetTextMatrix(row, C_Lot, rs["ED_TRXID"].Str());
        g.SetTextMatrix(row, C_Contract, Date_Cell_Text(rs["ET_EQCONTRACT_DATE"].Date()));
        g.SetTextMatrix(row, C_Group, rs["SM_DESC"].Str());
        g.SetTextMatrix(row, C_Qty, rs["ET_QTY"].Str());
        g.SetTextMatrix(row, C_AccId, rs["ED_DMAT_ACC_ID"].Str());
        g.SetTextMatrix(row, C_AccNo, orv::equity::Get_Demat_Acc_No(App_Conn(), rs["ED_DMAT_ACC_ID"].Str(), company));
        g.SetTextMatrix(row, C_From, Date_Cell_Text(rs["ED_FROM_DATE"].Date()));
    }
}

void Ent_Transfer_DematAcc::Declare_Save() {
    save_.button = Cmd_OK;
    save_.check = [this] {
        if (Txt_Demat_AC->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please select Demat Accont"), vbInformation);
    };
    save_.write = [this](orv::db::Connection& c) {
        const VSFlexGrid& g = *vsf;
        // Emptied first, since a write that failed has left its rows here and the next try would
        // add to them.
        moved_.clear();
        std::vector<qint64> lots;
        for (int r = 1; r < g.Rows(); ++r) {
            // Skips both an open box (2) and a row without one (0), so a lot moved earlier from
            // this listing is not collected again.
            if (g.Cell(Grid_Cell::Checked, r, C_Select).toInt() != Checked) continue;
            lots.push_back(orv::typed::Shown_Whole(g.TextMatrix(r, C_Lot)));
            moved_.push_back(r);
        }
        // The account comes from the tag of its box, while the check step looks at the visible
        // text. Code that fills the box must set both.
        orv::equity::Transfer_Demat_Accounts(c, lots, Tag(Txt_Demat_AC), dtptrfDate->Value(), g_UserShortName);
    };
    // Rolled back: every row keeps its box. The failure is shown as it reads.
    save_.failurePrefix = QString();
    save_.failureStyle = vbCritical;
    // Runs over the rows noted by the write step. State 0 takes the box away, which shuts out both
    // BeforeEdit and the next collection.
    save_.saved = [this] {
        // A moved lot is not moved again by a second Ok before the next listing.
        for (int r : moved_) vsf->SetCell(Grid_Cell::Checked, r, C_Select, 0);
        Frm_Transfer->setVisible(false);
    };
    save_.message = QStringLiteral("Records Transferred");
}
