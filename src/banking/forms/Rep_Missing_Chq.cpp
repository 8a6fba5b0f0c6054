/*
 * Lists the missing cheque numbers of one bank account of a company. The company is picked first,
 * as it limits the banks offered, and the bank's code in the tag of txt_Bank is what View passes
 * to Missing_Cheques. The grid is emptied on a bank pick and on each View, so an old list does not
 * stand under another bank.
 */
#include "banking/forms/Rep_Missing_Chq.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/reports/Cheque_Number_Reports.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

Rep_Missing_Chq::Rep_Missing_Chq() {
    setWindowTitle(QStringLiteral("Missing Cheques"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Company_Bank_Picks picks = Add_Company_Bank_Picks(rows);
    Txt_Company = picks.company.box;
    txt_Bank = picks.bank.box;
    outer->addLayout(rows.Layout());
    auto* view = Named(new QPushButton(QStringLiteral("&View"), this), "Cmd_View");
    outer->addWidget(view);
    pg = Named(new PrintGrid(this), "pg");
    outer->addWidget(pg, 1);

    On(picks.company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(picks.bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
    On(view, &QPushButton::clicked, this, [this] { View(); });
}

void Rep_Missing_Chq::Form_Load() {
    Center_Form(*this);
    Init_Missing_Grid();
}

namespace {
// The columns of the missing-cheque list.
enum Col { cChequeNo, cCols };
} // namespace

// Called again before each new list, so it sets up everything from nothing: one column and only
// the heading row.
void Rep_Missing_Chq::Init_Missing_Grid() {
    VSFlexGrid& g = *pg->Inner_Grid;
    g.Clear();
    g.SetCols(cCols);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetRows(1);
    g.SetTextMatrix(0, cChequeNo, QStringLiteral("Cheque Number"));
    g.SetColWidth(cChequeNo, 3500);
    g.SetColData(cChequeNo, 25);
    g.SetExplorerBar(3);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetBackColorBkg(QApplication::palette().color(QPalette::Button));
}

// Returns the query for the bank pick, but also runs it once itself: if the company has exactly
// one bank account, that bank is filled in before the pick opens. With none or several the box is
// left alone. The text holds one placeholder, so the caller must bind the company again.
QString Rep_Missing_Chq::Get_Company_Bank_Sql(int company) {
    const QString sql = QStringLiteral(
        "SELECT a.BA_BANKCODE, b.BM_BANKNAME, a.BA_ACCOUNT_NAME, a.BA_ACCOUNTNO, a.BA_GLCODE_BNK, a.BA_MIN_BAL_REQD "
        "FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
        "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE");
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, {company});
    if (rs.RecordCount() == 1) {
        Set_Tag(txt_Bank, rs["BA_BANKCODE"].Str());
        txt_Bank->setText(rs["BM_BANKNAME"].Str());
    }
    return sql;
}

// The reset comes before the pick; the other way round it would wipe the company just chosen.
void Rep_Missing_Chq::Company_Click() {
    Reset_Form(*this);
    Pick_Company(Txt_Company);
}

void Rep_Missing_Chq::Bank_Click() {
    // Refused before the grid is emptied, so a list already shown stays.
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    Init_Missing_Grid();
    const int company = Tag_Number(Txt_Company);
    Pick_Into(txt_Bank, Get_Company_Bank_Sql(company), {company}, QStringLiteral("Select Bank"));
}

void Rep_Missing_Chq::View() {
    Init_Missing_Grid();
    // The tag is tested because the box shows the bank's name and the tag holds its code. Without
    // a bank the list just stays empty, with no message.
    if (Tag(txt_Bank).trimmed().isEmpty()) return;
    Wait_Cursor hourglass;
    const auto rows = Missing_Cheques(App_Conn(), Tag_Number(txt_Bank));
    VSFlexGrid& g = *pg->Inner_Grid;
    g.SetRedraw(false);
    // One row more for the heading: four results make five rows, filled from row 1 to row 4.
    g.SetRows(static_cast<int>(rows.size()) + 1);
    int r = 1;
    for (const Missing_Row& row : rows) {
        g.SetTextMatrix(r, cChequeNo, row.text);
        // Headings and cheque numbers share the single column, so bold blue type is what tells
        // them apart.
        if (row.heading) {
            g.SetCell(Grid_Cell::Font_Bold, r, cChequeNo, true);
            g.SetCell(Grid_Cell::Fore_Color, r, cChequeNo, QColor(Qt::blue));
        }
        ++r;
    }
    g.SetRedraw(true);
}
