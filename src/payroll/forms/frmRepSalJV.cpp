/*
 * Shows a month's salary journal for a company as a grid of GL accounts by location, prints or
 * exports it, and posts it. View queries the journal, lays out the grid with its totals, writes
 * the print file and remembers the company and month. Post works on those remembered values and is
 * enabled only after a View has found the journal still waiting. Amounts stay in paise while they
 * are added up and become whole rupees just for display.
 */
#include "payroll/forms/frmRepSalJV.h"

#include "app/App_Conn.h"
#include "payroll/core/Fbt.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "payroll/reports/Salary_Jv.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the journal grid: the fixed blank one, the GL code and its
// description, then one column a location from cFirstLoc and the total after them.
enum { cBlank, cGl, cDesc, cFirstLoc };
QDate First_Of(const QDate& d) { return QDate(d.year(), d.month(), 1); }
// Whole rupees, half away from zero.
QString Whole(qint64 paise) { return QString::number((paise + (paise < 0 ? -50 : 50)) / 100); }
} // namespace

frmRepSalJV::frmRepSalJV() {
    setWindowTitle(QStringLiteral("Salary JVs"));
    auto* outer = new QVBoxLayout(this);
    auto* title = new QHBoxLayout();
    title->addWidget(Named(new QLabel(QStringLiteral("Salary"), this), "Label1"));
    title->addWidget(Named(new QLabel(QStringLiteral("Journal Voucher"), this), "Label2"));
    title->addStretch();
    outer->addLayout(title);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral(".."));
    const Pick_Row location = rows.Pick("txtLocation", "cmdLocation", QStringLiteral("Location"), {.readOnly = true});
    txtLocation = location.box;
    cmdLocation = location.button;
    cmdLocation->setText(QStringLiteral(".."));
    DTP = rows.Date("DTP", QStringLiteral("Period"));
    DTP->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    txtStatus = rows.Text("txtStatus", QStringLiteral("Status"), {.max = 20, .readOnly = true});
    outer->addLayout(rows.Layout());
    Lbl_User = Named(new QLabel(QStringLiteral("Posting Date"), this), "Lbl_User");
    outer->addWidget(Lbl_User);
    pg = new PrintGrid(this);
    pg->setObjectName(QStringLiteral("pg"));
    outer->addWidget(pg, 1);

    Button_Strip strip(this, *outer);
    CmdPost = strip.Add("CmdPost", "TICK", QStringLiteral("Post"), [this] { Post(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    // Nothing is printed while there is no output file; View names the file when it has laid out a
    // journal.
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] {
        if (!pg->Output_File().isEmpty()) Print_File(pg->Output_File());
    });
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("cmdExportExcel", "EXCEL", QStringLiteral("Export to Excel"), [this] { pg->Export_To_Excel(); });

    On(cmd_company, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_company, orv::payroll::Company_List_Sql(),
                  {}, QStringLiteral("Select Company"));
    });
    On(cmdLocation, &QPushButton::clicked, this, [this] { Pick_Location(); });
    On(DTP, &DTPicker::Change, this, [this] {
        const QDate d = DTP->Value();
        // Setting the value may raise Change again; the day is then 1, so it stops there. View and
        // Post can thus count on a month given by its first day.
        if (d.isValid() && d.day() != 1) DTP->Set_Value(First_Of(d));
    });
}

void frmRepSalJV::Form_Load() {
    Center_Form(*this);
    DTP->Set_Value(First_Of(orv::session::Business_Day()));
    CmdPost->setEnabled(false);
    Init_Grid();
}

void frmRepSalJV::Init_Grid() {
    VSFlexGrid& g = *pg->Inner_Grid;
    // Shrinking to the heading row and three columns also drops the location columns of an earlier
    // view, whose number may differ from the next one's.
    g.SetRows(1);
    g.SetCols(cFirstLoc);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetTextMatrix(0, cBlank, QStringLiteral("   "));
    g.SetTextMatrix(0, cGl, QStringLiteral("GL Code"));
    g.SetTextMatrix(0, cDesc, QStringLiteral("Description"));
    g.SetColWidth(cGl, 1000);
    g.SetColWidth(cDesc, 1500);
    // The column data 1, 8 and 20 are the same figures as the print widths at the end of View, and
    // the amount columns use 14 in both places. Change them together.
    g.SetColData(cBlank, 1);
    g.SetColData(cGl, 8);
    g.SetColData(cDesc, 20);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(3);
    g.SetBackColorSel(Qt::cyan);
}

void frmRepSalJV::Pick_Location() {
    if (txt_company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbExclamation, QStringLiteral("Warning"));
    Pick_Into(txtLocation, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST "
                                          "WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select Location"));
}

void frmRepSalJV::View() {
    // The tag holds the company's code and the box its visible text, so the tag is what is tested
    // and queried.
    if (Tag(txt_company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbExclamation, QStringLiteral("Warning"));
    Wait_Cursor wait;
    const int company = Tag(txt_company).toInt();
    const QDate month = First_Of(DTP->Value());
    const auto jv = orv::payroll::Query_Salary_Jv(App_Conn(), company, month, Tag(txtLocation));
    // Post uses these two and not the boxes, so a company or period changed after viewing does not
    // alter what gets posted.
    viewedCompany_ = company;
    viewedMonth_ = month;
    txtStatus->setText(jv.waiting ? QStringLiteral("Not Posted") : QStringLiteral("Posted"));
    CmdPost->setEnabled(jv.waiting);

    Init_Grid();
    VSFlexGrid& g = *pg->Inner_Grid;
    // Lines without a location get a column of their own.
    QStringList keys = jv.locations;
    for (const auto& grp : jv.groups)
        if (grp.location.isEmpty() && !keys.contains(QString())) keys << QString();
    // The total's column follows the last location: with two locations they take columns 3 and 4,
    // the total takes 5, and the grid has six columns.
    const int total = cFirstLoc + static_cast<int>(keys.size());
    g.SetCols(total + 1);
    for (int i = 0; i < keys.size(); ++i) {
        g.SetTextMatrix(0, cFirstLoc + i, keys[i].isEmpty() ? QStringLiteral("(none)") : keys[i]);
        g.SetColKey(cFirstLoc + i, keys[i]);
        g.SetColData(cFirstLoc + i, 14);
        g.SetColAlignment(cFirstLoc + i, 7);
    }
    g.SetTextMatrix(0, total, QStringLiteral("Total"));
    g.SetColData(total, 14);
    g.SetColAlignment(total, 7);
    // The headings are already in place here, so an empty journal shows as a grid without lines,
    // and no print file is written for it.
    if (jv.groups.empty()) {
        txtStatus->setText(QStringLiteral("Not Posted"));
        MsgBox(QStringLiteral("Record not found"), vbExclamation, QStringLiteral("Warning"));
        return;
    }
    if (!jv.groups.front().postingDate.isEmpty())
        Lbl_User->setText(QStringLiteral("Posting Date : ") + jv.groups.front().postingDate);

    // Both vectors have one slot for each location key and a last one for the total, in the order
    // of the grid's columns from cFirstLoc.
    std::vector<qint64> rowSums(keys.size() + 1, 0);  // of the current row
    std::vector<qint64> blockSums(keys.size() + 1, 0);  // since the last subtotal
    int row = 0;
    // Closes the open row: works out its total, writes its cells and adds it to the block. Row 0
    // means that no row is open, so the call is harmless when nothing has been started.
    auto finish_row = [&] {
        if (row == 0) return;
        qint64 sum = 0;
        for (int i = 0; i < keys.size(); ++i) sum += rowSums[i];
        rowSums[keys.size()] = sum;
        for (size_t i = 0; i < rowSums.size(); ++i) {
            // A location without an entry in this row stays blank, while one whose entries cancel
            // out has text already and shows 0. The total slot is exempt and is written for every
            // row.
            if (i < size_t(keys.size()) && g.TextMatrix(row, cFirstLoc + int(i)).isEmpty() && rowSums[i] == 0) continue;
            // Rounding is for display only: two locations of 10.50 each show as 11 and 11, and
            // their total, added in paise, as 21.
            g.SetTextMatrix(row, cFirstLoc + int(i), Whole(rowSums[i]));
            blockSums[i] += rowSums[i];
        }
        std::fill(rowSums.begin(), rowSums.end(), 0);
    };
    // Appends a bold line with the block's sums and starts the next block from zero. The row in
    // hand must be finished first, or its amounts would be missing from the sums.
    auto subtotal = [&](const QString& caption) {
        row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, cDesc, caption);
        for (size_t i = 0; i < blockSums.size(); ++i) g.SetTextMatrix(row, cFirstLoc + int(i), Whole(blockSums[i]));
        g.SetCell(Grid_Cell::Font_Bold, row, cDesc, row, total, true);
        std::fill(blockSums.begin(), blockSums.end(), 0);
        row = 0;
    };
    QString accType, gl;
    // Rows and blocks are closed by comparing a group with the one before it, so the groups must
    // arrive sorted by account type and then GL code. Entries of 1000.00 and 500.00 for one code
    // in two locations share a row showing 1000, 500 and a total of 1500.
    for (const auto& grp : jv.groups) {
        if (!accType.isEmpty() && grp.accType != accType) {
            finish_row();
            subtotal(QStringLiteral("Total Debits 'Earnings"));
            gl.clear();
        }
        // After a subtotal no row is open, so the row test starts a new one even if the next block
        // begins with the same GL code.
        if (grp.glCode != gl || row == 0) {
            finish_row();
            row = g.Rows();
            g.SetRows(row + 1);
            g.SetTextMatrix(row, cGl, grp.glCode);
            g.SetTextMatrix(row, cDesc, grp.glDesc);
        }
        accType = grp.accType;
        gl = grp.glCode;
        // A key's position is also its column's offset from cFirstLoc. Null and empty strings
        // compare equal, so a group without a location finds the "(none)" column; the others rely
        // on jv.locations listing them.
        const int col = int(keys.indexOf(grp.location));
        // Types other than "E" have their sign turned: -25000 paise shows as 250.
        const qint64 shown = grp.accType == QLatin1String("E") ? grp.paise : -grp.paise;
        rowSums[col] += shown;
        // Writing the running sum at once marks the cell as used, which finish_row relies on to
        // tell a sum of zero from no entry.
        g.SetTextMatrix(row, cFirstLoc + col, Whole(rowSums[col]));
    }
    // The loop closes a row or block only when the next one begins, so the last of each is closed
    // here.
    finish_row();
    subtotal(QStringLiteral("Total Credits "));
    g.AutoSize(cGl, total);

    pg->SetReport_Title(QStringLiteral("Salary JV"));
    pg->SetPrint_Option(5);
    pg->SetPrint_Setting(1);
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\SalaryJV.txt"));
    pg->SetHeading_Line(3, QStringLiteral("Company : ") + txt_company->text());
    pg->SetHeading_Line(1, QStringLiteral("Period  : ") + QLocale::c().toString(month, QStringLiteral("MMM/yyyy")));
    pg->SetHeading_Line(2, txtLocation->text().isEmpty() ? QString() : QStringLiteral("Location : ") + txtLocation->text());
    std::vector<int> widths{1, 8, 20};  // cBlank, cGl, cDesc
    // The loop runs one past the keys to give the total column its width as well; the list then
    // has one entry for each grid column.
    for (int i = 0; i <= keys.size(); ++i) widths.push_back(14);
    pg->Print_To_File(widths, true, 2);
}

void frmRepSalJV::Clear() {
    for (QLineEdit* box : {txt_company, txtLocation}) {
        box->clear();
        // The tags are emptied with the texts, since View goes by the tags and would otherwise
        // still take the old company and location.
        Set_Tag(box, QString());
    }
    DTP->Set_Value(First_Of(orv::session::Business_Day()));
    Init_Grid();
    CmdPost->setEnabled(false);
    txtStatus->clear();
    viewedCompany_ = 0;
}

// Asks first, then runs the Trf_Salary procedure for the viewed company and month in a transaction
// of its own.
void frmRepSalJV::Post() {
    if (MsgBox(QStringLiteral("You are about to Post this document.\r After posting you will not be able to\r"
                              "make changes of whatsoever nature.\rDo you want to Proceed?"),
               vbYesNo + vbInformation) != vbYes)
        return;
    {
        orv::db::Transaction trx(App_Conn());
        orv::db::Command trf(App_Conn());
        trf.CommandText = QStringLiteral("Trf_Salary");
        // The parameters are added without names, so their order is what tells them apart:
        // company, month, user.
        trf.Append(QString(), orv::db::ParamDir::In, QMetaType::Int, viewedCompany_, 2);
        trf.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, viewedMonth_);
        trf.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, g_UserShortName, 10);
        trf.ExecuteProc();
        // The commit is reached only if the procedure returned normally. The block ends here so
        // that the transaction object is gone before the message box waits for the user.
        trx.Commit();
    }
    MsgBox(QStringLiteral("Salary JV Posted"));
    // An exception above skips these lines, so after a failed posting the button stays enabled and
    // the status unchanged.
    CmdPost->setEnabled(false);
    txtStatus->setText(QStringLiteral("Posted"));
}
