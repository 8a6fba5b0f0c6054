/*
 * Lists a company's unposted documents for one period, then posts the ticked ones or moves them to
 * another period. Cmd_View_Click fills the grid from the company number in the company box's tag
 * and the month in the date box, and the hidden Trx ID column ties each row to its document.
 * Posting and moving both walk that grid from row 1 to the first row without an id. The two
 * buttons for them stay disabled until a listing has found something, and stay so throughout when
 * the form is opened view only.
 */
#include "documents/forms/Post_Docs.h"
#include "app/Periods.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the documents' grid.
enum Col { C_Tick, C_Year, C_TrxId, C_TrxType, C_DocNo, C_Party, C_Particulars, C_Amount, C_DrCr, C_EnteredBy,
           // C_Count must stay last: it gives the number of grid columns and the size of the
           // heading table, and C_Count - 1 is the last column.
           C_EnteredDate, C_Count };

// Documents go to the posting routine in batches of this many; the
// progress bar moves after each.
constexpr int Batch = 50;


// A cell's check state is 1 when ticked and 2 when not, so testing for non-zero would take every
// listed row as ticked.
bool Ticked(const VSFlexGrid& g, int row) { return g.Cell(Grid_Cell::Checked, row, C_Tick).toInt() == 1; }

} // namespace

Post_Docs::Post_Docs() {
    setWindowTitle(QStringLiteral("Post Documents"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = company.box;
    company.button->setText(QStringLiteral("...."));
    DTP = rows.Date("DTP", QStringLiteral("Period"));
    // Only month and year show, but the value still carries a day; Period() brings it to the
    // first.
    DTP->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    top->addLayout(rows.Layout(), 1);
    auto* note = new QLabel(QStringLiteral("JVs are not shown here."), this);
    note->setObjectName(QStringLiteral("Lbl_JV"));
    top->addWidget(note);

    Chk_Select = new QCheckBox(QStringLiteral("Select All"), this);
    Chk_Select->setObjectName(QStringLiteral("Chk_Select"));
    outer->addWidget(Chk_Select);
    VSF = new VSFlexGrid(this);
    VSF->setObjectName(QStringLiteral("VSF"));
    outer->addWidget(VSF, 1);
    ProgressBar1 = new ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    outer->addWidget(ProgressBar1);

    Frame_Period = new QGroupBox(QStringLiteral("Select Period"), this);
    Frame_Period->setObjectName(QStringLiteral("Frame_Period"));
    Form_Rows periodRows(Frame_Period, true);
    const Pick_Row period = periodRows.Pick("Txt_Period", "Cmd_Period", QStringLiteral("Period"), {.readOnly = true});
    Txt_Period = period.box;
    period.button->setText(QStringLiteral("...."));
    auto* ok = new QPushButton(QStringLiteral("OK"), Frame_Period);
    ok->setObjectName(QStringLiteral("Cmd_OK"));
    periodRows.Add(ok);
    Frame_Period->setVisible(false);
    outer->addWidget(Frame_Period);

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View UnPosted"), [this] { Cmd_View_Click(); });
    Cmd_Post = strip.Add("Cmd_Post", "RUN", QStringLiteral("Post"), [this] { Cmd_Post_Click(); });
    Cmd_Change_Period = strip.Add("Cmd_Change_Period", "RUN", QStringLiteral("Change Period"),
                                  [this] { Frame_Period->setVisible(true); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(period.button, &QPushButton::clicked, this, [this] { Cmd_Period_Click(); });
    On(ok, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    On(Chk_Select, &QCheckBox::clicked, this, [this] { Chk_Select_Click(); });
    // Only the tick of a row that holds a document can be edited. The ids and document numbers
    // must stay as listed, because posting and moving read them back from the grid.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = !(col == C_Tick && row >= 1 && !VSF->TextMatrix(row, C_TrxId).isEmpty());
    });
}

void Post_Docs::Form_Load() {
    Center_Form(*this);
    Init_Posting_Grid();
    // The month comes from the server's date, not from the clock of the workstation.
    DTP->Set_Value(First_Of_Month(Get_Server_Date().date()));
    Enable_Actions(false);
    Frame_Period->setVisible(false);
}

// Opens the form on a given company and period and lists at once. Loading comes before the values
// are set, since Form_Load puts the current month in the date box and would overwrite the period
// passed in. The listing comes last because it reads the tag, the date and view_only_; if it finds
// nothing, its refusal passes on to the caller.
void Post_Docs::Populate(int company, const QString& companyName, const QString& period, bool viewOnly) {
    const bool fresh = !Is_Loaded();
    Ensure_Loaded();
    view_only_ = viewOnly;
    txtCompany->setText(companyName);
    Set_Tag(txtCompany, QString::number(company));
    // The summary's period as it shows it ("May-2024"): its first day.
    DTP->Set_Value(orv::typed::Shown_Date(period));
    if (fresh) Show();
    Cmd_View_Click();
}

// Periods are compared as the first day of their month, so 17-May-2024 in the box becomes
// 01-May-2024 before it reaches a query.
QDate Post_Docs::Period() const { return First_Of_Month(DTP->Value()); }

// view_only_ outweighs the request, so callers can ask for the buttons without checking it
// themselves.
void Post_Docs::Enable_Actions(bool enabled) {
    Cmd_Post->setEnabled(enabled && !view_only_);
    Cmd_Change_Period->setEnabled(enabled && !view_only_);
}

// Leaves the heading row alone, so it both sets the grid up and empties it before a listing.
void Post_Docs::Init_Posting_Grid() {
    VSF->Clear();
    VSF->SetCols(C_Count);
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetEditable(2);
    // The table follows the keys of Col.
    const struct { const char* heading; int width; bool hidden; } cols[C_Count] = {
        {"", 300, false},        {"Year", 600, true},          {"Trx ID", 800, true},   {"Trx Type", 800, false},
        {"Doc No", 800, false},  {"Party", 1000, false},       {"Particulars", 2500, false},
        {"Amount", 1200, false}, {"D/C", 400, false},          {"Entered By", 1200, false},
        {"Entered Date", 1700, false}};
    for (int c = 0; c < C_Count; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        VSF->SetColWidth(c, cols[c].width);
        VSF->SetColHidden(c, cols[c].hidden);
    }
    VSF->SetColFormat(C_Amount, QStringLiteral("0.00"));
    VSF->SetColAlignment(C_Amount, 7);
}

void Post_Docs::Cmd_View_Click() {
    Init_Posting_Grid();
    Wait_Cursor wait;
    const int company = Tag(txtCompany).toInt();
    const QDate period = Period();
    orv::db::Recordset cal(App_Conn());
    cal.Open(QStringLiteral("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"),
             {company, period});
    // Cmd_Period_Click offers the open periods of this year.
    if (cal.RecordCount() > 0) year_ = cal["GC_YEAR"].Str();

    const QString common = QStringLiteral(
        "FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
        "WHERE TM_SRC_COMPANY = ? AND TM_PERIOD = ? AND TM_FINALISED_FLG = 'N'");
    // A document's amount, or a journal's total of debits, in paise.
    orv::db::Recordset rs(App_Conn());
    // The first half takes each document's row numbered 0; the second adds up the debit lines per
    // document for the listed document codes, with NULL for party and particulars. Both halves
    // must keep the same columns in the same order, as the sort goes by position: year, type,
    // document number. The shared condition appears twice, so company and period are passed twice.
    rs.Open(QStringLiteral("SELECT TM_YEAR, TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_PARTYCODE, TM_PARTICULARS, "
                           "%1 AS AMOUNT, TM_DRCR_FLG, TM_ENTERED_BY, TM_ENTRYDATE ")
                    .arg(orv::money::Paise_Sql(QStringLiteral("TM_AMOUNT_CONVERTED"))) +
                common +
                QStringLiteral(" AND TM_SRNO = 0 UNION SELECT TM_YEAR, TM_TRXID, TM_TRXTYPE, TM_DOCNO, NULL, NULL, "
                               "%1, 'D', TM_ENTERED_BY, TM_ENTRYDATE ")
                    .arg(orv::money::Sum_Paise_Sql(App_Conn(), QStringLiteral("TM_AMOUNT_CONVERTED"))) +
                common +
                QStringLiteral(" AND TM_DRCR_FLG = 'D' AND TRX_DOCCODE IN ('15', '17', '25', '19', '21') "
                               "GROUP BY TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_ENTERED_BY, TM_ENTRYDATE "
                               "ORDER BY 1, 3, 4"),
            {company, period, company, period});
    // The grid has been emptied by now, so a refused listing leaves the headings only and both
    // buttons off.
    if (rs.RecordCount() == 0) {
        Enable_Actions(false);
        throw orv::db::Refusal(QStringLiteral("There are no records matching the specified criteria."), vbInformation);
    }
    Grow_Grid_Rows(*VSF, rs.RecordCount(), 0);
    // A period's documents: the columns are found once.
    const auto at = [&rs](const char* column) { return rs.FieldIndex(QLatin1String(column)); };
    const int year = at("TM_YEAR"), trx = at("TM_TRXID"), type = at("TM_TRXTYPE"), docNo = at("TM_DOCNO"),
              party = at("TM_PARTYCODE"), particulars = at("TM_PARTICULARS"), amount = at("AMOUNT"), side = at("TM_DRCR_FLG"),
              by = at("TM_ENTERED_BY"), entered = at("TM_ENTRYDATE");
    // Row 0 is the heading, so the first record goes to row 1.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF->SetCell(Grid_Cell::Checked, r, C_Tick, 2);
        VSF->SetTextMatrix(r, C_Year, rs[year].Str());
        VSF->SetTextMatrix(r, C_TrxId, rs[trx].Str());
        VSF->SetTextMatrix(r, C_TrxType, rs[type].Str());
        VSF->SetTextMatrix(r, C_DocNo, QString::number(rs[docNo].Lng()));
        VSF->SetTextMatrix(r, C_Party, rs[party].Str());
        VSF->SetTextMatrix(r, C_Particulars, rs[particulars].Str());
        VSF->SetTextMatrix(r, C_Amount, orv::money::PaiseText(rs[amount].Lng()));
        VSF->SetTextMatrix(r, C_DrCr, rs[side].Str());
        VSF->SetTextMatrix(r, C_EnteredBy, rs[by].Str());
        VSF->SetTextMatrix(r, C_EnteredDate, rs[entered].DateTime().toString(QStringLiteral("dd-MMM-yyyy hh:mm:ss")));
    }
    Enable_Actions(true);
}

// Gives the listed documents the state of the Select All box, passing over rows without an id.
void Post_Docs::Chk_Select_Click() {
    if (VSF->Rows() < 2) return;
    const int state = Chk_Select->isChecked() ? 1 : 2;
    for (int r = 1; r < VSF->Rows(); ++r)
        if (!VSF->TextMatrix(r, C_TrxId).isEmpty()) VSF->SetCell(Grid_Cell::Checked, r, C_Tick, state);
}

void Post_Docs::Cmd_Post_Click() {
    if (view_only_) return;
    // The ids are gathered before posting starts, so the batches do not depend on grid rows, which
    // are removed afterwards.
    std::vector<orv::doc::Trx_Id> ids;
    for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, C_TrxId).isEmpty(); ++r)
        if (Ticked(*VSF, r)) ids.push_back(orv::doc::Trx_Id(orv::typed::Shown_Whole(VSF->TextMatrix(r, C_TrxId))));

    // Each batch commits what it posted before the next one starts; a refused
    // document is left whole and unposted, and the walk goes on.
    std::vector<Bulk_Outcome> outcomes;
    if (!ids.empty()) {
        Wait_Cursor wait;
        ProgressBar1->Set_Min(0);
        ProgressBar1->Set_Max(static_cast<double>(ids.size()));
        ProgressBar1->Set_Value(0);
        ProgressBar1->setVisible(true);
        // With 120 ids the batches are 50, 50 and 20; the min keeps the last one from running past
        // the end.
        for (size_t first = 0; first < ids.size(); first += Batch) {
            const std::vector<orv::doc::Trx_Id> part(ids.begin() + first,
                                           ids.begin() + std::min(ids.size(), first + Batch));
            const auto done = Post_Docs_In_Bulk(part, Batch);
            outcomes.insert(outcomes.end(), done.begin(), done.end());
            ProgressBar1->Set_Value(static_cast<double>(outcomes.size()));
            // Lets the progress bar repaint between batches. User input is held back, so a click
            // cannot start a second posting or clear the grid in the middle of this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        ProgressBar1->setVisible(false);
    }
    // Posted rows leave the grid; a refused one stays, in red, still ticked.
    for (const Bulk_Outcome& o : outcomes) {
        // Each row is looked up by its id because every removal shifts the rows below it.
        const int row = VSF->FindRow(QString::number(o.trxId.value()), 1, C_TrxId);
        if (row < 1) continue;
        if (o.posted) {
            VSF->RemoveItem(row);
        } else {
            VSF->SetCell(Grid_Cell::Fore_Color, row, C_Tick, row, C_Count - 1, QColor(255, 0, 0));
            // The prefix is added only where the message lacks it, so it is not shown twice.
            MsgBox(o.message.startsWith(QLatin1String("Error : ")) ? o.message : QStringLiteral("Error : ") + o.message);
        }
    }
    MsgBox(QStringLiteral("Document Posting For Selected Transactions completed successfully subject to highlighted "
                          "documents."),
           vbInformation);
    if (Chk_Select->isChecked()) {
        Chk_Select->setChecked(false);
        // setChecked does not raise clicked, so the handler is called directly. After a Select All
        // posting this unticks the refused rows that remain, though they keep their red.
        Chk_Select_Click();
    }
}

// Relies on year_ from the last listing; the button that opens this frame is enabled only after a
// listing has found documents.
void Post_Docs::Cmd_Period_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT %1 AS PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                                 "AND GC_YEAR_STATUS = 'O' ORDER BY GC_PERIOD")
                      .arg(orv::periods::Period_Text_Sql(QStringLiteral("GC_PERIOD"))),
                  {Tag(txtCompany).toInt(), year_}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Period->setText(pick.Get_Column_1());
}

void Post_Docs::Cmd_OK_Click() {
    if (view_only_) return;
    // OK with no period picked just closes the frame and moves nothing.
    if (Txt_Period->text().isEmpty()) {
        Frame_Period->setVisible(false);
        return;
    }
    // The period picked from the list ("May-2024"): its first day.
    const QDate period = orv::ui::Shown_Date(Txt_Period);
    Save_Flow flow;
    flow.write = [this, &period](orv::db::Connection& c) {
        // Read once, so the documents moved together carry the same update time.
        const QDateTime now = c.ServerNow();
        for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, C_TrxId).isEmpty(); ++r) {
            if (!Ticked(*VSF, r)) continue;
            // Only a document still unposted moves: a posted one carries its
            // balances in the period it was posted to.
            const long touched = orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                                     .Set({{"TM_PERIOD", period}, {"TM_UPDATED_BY", g_UserShortName}, {"TM_UPDATED_DATE", now}})
                                     .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_FINALISED_FLG = 'N'"),
                                                 {orv::typed::Shown_Whole(VSF->TextMatrix(r, C_TrxId))});
            // No row touched means the document was posted or removed after it was listed. The
            // refusal ends the walk, so the rows below are not tried, and it names the type and
            // number because the id is hidden from the user.
            if (touched == 0)
                throw orv::db::Refusal(QStringLiteral("Error : Document %1/%2 is no longer unposted")
                                           .arg(VSF->TextMatrix(r, C_TrxType), VSF->TextMatrix(r, C_DocNo)),
                                       vbCritical, QStringLiteral("Error"));
        }
    };
    // Said as an error, in the box the posting's errors use.
    flow.failureStyle = vbCritical;
    flow.failureTitle = QStringLiteral("Error");
    // A move that did not go through leaves the frame open with its period, ready for another try.
    if (!flow.Run()) return;
    // Hidden before the listing runs again: a listing left empty by the move
    // ends in its refusal.
    Frame_Period->setVisible(false);
    // Documents moved to another period drop out of the fresh listing.
    Cmd_View_Click();
}

// The company and view_only_ are kept; only the listing, the ticks and the period go back to their
// starting state.
void Post_Docs::Cmd_Clear_Click() {
    Init_Posting_Grid();
    Chk_Select->setChecked(false);
    DTP->Set_Value(First_Of_Month(Get_Server_Date().date()));
    Frame_Period->setVisible(false);
    Enable_Actions(false);
}

void Post_Docs::Cmd_Company_Click() {
    // The other methods take the company from this box's tag, not from the name it shows.
    orv::periods::Pick_Company(txtCompany);
}
