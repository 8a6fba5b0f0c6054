/*
 * Lists ledger lines in an editable grid, lets the user give them another activity and deal, and
 * writes back the lines that differ. Update_Activities builds one SQL filter from its arguments,
 * fills a row per line, adds a total row and opens the form modally. Each row keeps its state as
 * listed in the Data of its cTrxId cell; the edit handlers change the visible cells and the hidden
 * deal id, and Write compares the two. company_ has to be set before any edit, because a typed
 * deal is checked against it. Listing comes first, then edits, then Save.
 */
#include "utilities/forms/Update_Activity.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "utilities/core/Line_Stamps.h"
#include "schema/Schema.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The order is shared with the heading table in Init_Activity_Grid, which is read by these
// numbers: a new key needs its entry at the same position there, or the later headings, widths and
// hidden flags shift by one column.
enum Col { cTrxId, cSrNo, cTrxType, cDocNo, cDocDate, cParticulars, cDealType, cDealNo, cDealTrxId, cAmount, cDrCr, cCount };
const QColor kBlue(0, 0, 0xFF);

// The listed state of a line, kept with its row: what Save compares and
// the stamp its update is conditional on.
struct Listed {
    QString dealType, dealTrxId;
    QVariant updated;
};

// Any segment other than A or B falls through to QV_DEALSLIP, an empty one too, so callers first
// make sure they hold A, B or P. The result is pasted into SQL text with arg(), which works
// because it is one of three fixed names and never typed text.
QString Deal_Table(const QString& seg) {
    return seg == QLatin1String("A") ? QStringLiteral("ZB_DEALSLIP_A") : seg == QLatin1String("B") ? QStringLiteral("ZB_DEALSLIP_B")
                                                                                                   : QStringLiteral("QV_DEALSLIP");
}
} // namespace

Update_Activity::Update_Activity() {
    setWindowTitle(QStringLiteral("Update Activity"));
    auto* outer = new QVBoxLayout(this);
    lbl_heading = Named(new QLabel(QStringLiteral(" "), this), "lbl_heading");
    lbl_heading->setWordWrap(true);
    outer->addWidget(lbl_heading);
    VSF_Activity = Named(new VSFlexGrid(this), "VSF_Activity");
    VSF_Activity->setMinimumSize(860, 320);
    outer->addWidget(VSF_Activity, 1);
    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Must follow the creation of Cmd_Save, whose pointer it copies into save_; called earlier it
    // would copy null. The button's own handler reaches save_ only on a click, so it can be
    // connected before this.
    Declare_Save();
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(VSF_Activity, &VSFlexGrid::EnterCell, this, [this] { VSF_Activity_EnterCell(); });
    On(VSF_Activity, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // A row without a TrxId is the total row, which must stay read-only. The tests here only
        // ever set cancel, so none of them can reopen a cell that an earlier one closed.
        if (VSF_Activity->TextMatrix(row, cTrxId).isEmpty()) cancel = true;
        if (col != cDealType && col != cDealNo) cancel = true;
        // A deal number means nothing until the row shows a type that has a deal table, so the
        // cell stays closed unless the shown description is that of A, B or P.
        if (col == cDealNo) {
            const QString desc = VSF_Activity->TextMatrix(row, cDealType);
            if (desc.isEmpty() || (desc != Get_Segment_Desc(QStringLiteral("A")) && desc != Get_Segment_Desc(QStringLiteral("B")) &&
                                   desc != Get_Segment_Desc(QStringLiteral("P"))))
                cancel = true;
        }
    });
    On(VSF_Activity, &VSFlexGrid::ValidateEdit, this,
       [this](int row, int col, bool& cancel) { VSF_Activity_ValidateEdit(row, col, cancel); });
}

void Update_Activity::Form_Load() {
    Center_Form(*this);
    Set_Button_Picture(Cmd_Save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

// Each listing starts from a cleared grid with just the heading row; Update_Activities then adds
// the rows one at a time.
void Update_Activity::Init_Activity_Grid() {
    auto* g = VSF_Activity;
    g->Clear();
    g->SetCols(cCount);
    g->SetRows(1);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    // The headings, widths and hidden flags follow the keys (Col).
    const struct { const char* heading; int width; bool hidden; } cols[cCount] = {
        {"TrxId", 500, true},   {"SrNo", 500, true},       {"Trx Type", 750, false}, {"Doc No", 750, false},
        {"Doc Date", 1100, false}, {"Particulars", 4300, false}, {"Deal Type", 1700, false}, {"Deal No", 900, false},
        {"Deal TrxId", 500, true}, {"Amount", 1500, false}, {"D/C", 400, false}};
    for (int c = cTrxId; c < cCount; ++c) {
        g->SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g->SetColWidth(c, cols[c].width);
        g->SetColHidden(c, cols[c].hidden);
    }
    g->SetColFormat(cAmount, QStringLiteral("0.00"));
    g->SetColAlignment(cAmount, 7);
    g->SetColAlignment(cDrCr, 4);
    // The user picks from descriptions, and the cell holds a description rather than a code. Write
    // turns it back with Get_Segment_Code.
    g->SetColComboList(cDealType, g_SegmentDescList);
    g->SetEditable(2);
}

void Update_Activity::Update_Activities(const QString& dealType, const QDate& from, const QDate& to, int company,
                                        const QString& glCode, const QString& withDeal) {
    // Filled by position, so the order must match the members of Activity_Lines. The two empty
    // filters select lines by TM_SRC_COMPANY and the activity by dealType; memo keeps its default,
    // Any.
    Activity_Lines lines{dealType, from, to, company, glCode, withDeal, {}, {}};
    Update_Activities(lines);
}

void Update_Activity::Update_Activities(const Activity_Lines& lines) {
    Ensure_Loaded();
    // Kept for VSF_Activity_ValidateEdit, which turns down a deal of another company.
    company_ = lines.company;
    Init_Activity_Grid();
    orv::db::Sql_Filter f;
    if (lines.callerLines.Empty())
        f.And(orv::db::Sql_Filter::Literal("TM_SRC_COMPANY = ?", {lines.company}));
    else
        f.And(lines.callerLines);
    f.And(orv::db::Sql_Filter::Literal("TM_GLCODE = ?", {lines.glCode}));
    f.And(orv::db::Sql_Filter::Literal("TM_PERIOD >= ? AND TM_PERIOD <= ?", {lines.from, lines.to}));
    // True for a line whose type has no ZB_TRXTYPE row at all, so lines of an unknown type stay in
    // the list.
    const orv::db::Sql_Filter notMemo = orv::db::Sql_Filter::Literal(
        "NOT EXISTS (SELECT 1 FROM ZB_TRXTYPE WHERE TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE AND TRX_DOCCODE = '21')");
    // Last_Period lets a memo journal through only if its TM_PERIOD equals `to` exactly. With a
    // range from 31 January to 31 March, one of 31 March is listed and one of 28 February is not.
    // Any adds no condition.
    if (lines.memo == Activity_Lines::Memo::None) f.And(notMemo);
    else if (lines.memo == Activity_Lines::Memo::Last_Period)
        f.And(orv::db::Any_Of({orv::db::Sql_Filter::Literal("TM_PERIOD = ?", {lines.to}), notMemo}));
    orv::db::Sql_Filter act = lines.activity;
    // COALESCE turns a null activity into one space. LIKE on a null is never true, so without it
    // lines with no activity would drop out even when every activity is asked for.
    if (act.Empty())
        act.And(orv::db::Sql_Filter::Literal("COALESCE(TM_DEAL_TYPE, ' ') LIKE ? ESCAPE '!'", {Like_Code_Or_All(lines.dealType)}));
    // The activity condition, the caller's own included, joins the filter only for Y, N and A. Any
    // other value lists lines of every activity, and Set_Activity_Heading then shows a blank
    // heading.
    if (lines.withDeal == QLatin1String("Y")) f.And(act).And(orv::db::Sql_Filter::Literal("TM_DEAL_TRXID IS NOT NULL"));
    else if (lines.withDeal == QLatin1String("N")) f.And(act).And(orv::db::Sql_Filter::Literal("TM_DEAL_TRXID IS NULL"));
    else if (lines.withDeal == QLatin1String("A")) f.And(act);
    orv::db::Recordset rs(App_Conn());
    {
        Wait_Cursor wait;
        rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTICULARS, TM_DEAL_TYPE, "
                               "TM_DEAL_TRXID, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_UPDATED_DATE FROM ZB_FIN_TRXMAIN WHERE 1 = 1") +
                    f.Sql() + QStringLiteral(" ORDER BY TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO"),
                f.Values());
    }
    // With nothing to list the form unloads without being shown, and the caller gets control back
    // after the message.
    if (rs.Eof()) {
        MsgBox(QStringLiteral("There Are No Records Matching This Query Criteria."), vbInformation);
        Unload();
        return;
    }
    Set_Activity_Heading(lines);
    auto* g = VSF_Activity;
    qint64 net = 0;
    // Many lines at once: the columns are found once.
    const auto at = [&rs](const char* column) { return rs.FieldIndex(QLatin1String(column)); };
    const int trx = at("TM_TRXID"), sr = at("TM_SRNO"), type = at("TM_TRXTYPE"), docNo = at("TM_DOCNO"),
              docDate = at("TM_DOCDATE"), particulars = at("TM_PARTICULARS"), dealType = at("TM_DEAL_TYPE"),
              dealAt = at("TM_DEAL_TRXID"), amount = at("TM_AMOUNT_CONVERTED"), side = at("TM_DRCR_FLG"),
              updated = at("TM_UPDATED_DATE");
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g->SetRows(r + 1);
        // The trimmed code is also what goes into the listed state. A code stored as "A " would
        // otherwise differ from the "A" that Write compares it with, and an untouched line would
        // be saved.
        const QString code = rs[dealType].Str().trimmed();
        const QString dealTrxId = rs[dealAt].Str();
        g->SetTextMatrix(r, cTrxId, rs[trx].Str());
        g->SetTextMatrix(r, cSrNo, rs[sr].Str());
        g->SetTextMatrix(r, cTrxType, rs[type].Str());
        g->SetTextMatrix(r, cDocNo, rs[docNo].Str());
        g->SetTextMatrix(r, cDocDate, rs[docDate].IsNull() ? QString() : rs[docDate].DateTime().date().toString(QStringLiteral("dd-MMM-yyyy")));
        g->SetTextMatrix(r, cParticulars, rs[particulars].Str());
        g->SetTextMatrix(r, cDealType, Get_Segment_Desc(code));
        g->SetTextMatrix(r, cDealTrxId, dealTrxId);
        // If the table or the deal is not there, the number stays blank but the hidden id is kept.
        // Write compares ids, so such a row does not count as changed.
        if (!dealTrxId.isEmpty() && (code == QLatin1String("A") || code == QLatin1String("B") || code == QLatin1String("P")) &&
            orv::schema::TableExists(App_Conn(), Deal_Table(code))) {
            orv::db::Recordset deal(App_Conn());
            deal.Open(QStringLiteral("SELECT DL_DEAL_SLIP_NO FROM %1 WHERE DL_TRXID = ?").arg(Deal_Table(code)), {rs[dealAt].Lng()});
            if (!deal.Eof()) g->SetTextMatrix(r, cDealNo, deal["DL_DEAL_SLIP_NO"].Str());
        }
        const qint64 paise = rs[amount].Paise();
        g->SetTextMatrix(r, cAmount, orv::money::PaiseText(paise));
        g->SetTextMatrix(r, cDrCr, rs[side].Str());
        // Summed in whole paise to avoid rounding. Any side other than D is subtracted: a D line
        // of 50000 and another of 20000 leave 30000.
        net += rs[side].Str() == QLatin1String("D") ? paise : -paise;
        // Write reads these by position: 0 the code, 1 the deal id, 2 the update stamp. A missing
        // stamp stays an empty QVariant, not a made-up date.
        QVariantList listed{code, dealTrxId, rs[updated].IsNull() ? QVariant() : QVariant(rs[updated].DateTime())};
        g->SetCell(Grid_Cell::Data, r, cTrxId, listed);
    }
    // The total row has no TrxId. That blank is what keeps it from being edited and what ends the
    // loop in Write, so nothing may be put in that cell.
    const int t = g->Rows();
    g->SetRows(t + 1);
    g->SetTextMatrix(t, cTrxType, QStringLiteral("Total"));
    g->SetTextMatrix(t, cAmount, orv::money::PaiseText(net));
    g->SetCell(Grid_Cell::Font_Bold, t, cTrxType, true);
    g->SetCell(Grid_Cell::Font_Bold, t, cAmount, true);
    g->SetCell(Grid_Cell::Fore_Color, t, cTrxType, kBlue);
    g->SetCell(Grid_Cell::Fore_Color, t, cAmount, kBlue);
    save_.Allow(true);
    Show_Modal();
}

void Update_Activity::Set_Activity_Heading(const Activity_Lines& lines) {
    const QString tail = Get_Company_Name(lines.company) + QStringLiteral(" , GL Code : ") + lines.glCode + QStringLiteral(" - ") +
                         Get_GL_Desc(lines.glCode) + QStringLiteral(" , Period From : ") +
                         lines.from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" To ") +
                         lines.to.toString(QStringLiteral("dd-MMM-yyyy"));
    // The text follows withDeal first. The one-space activity with "A" is tested before the
    // general "A" case, which would otherwise head it with a description instead of "Others".
    const QString desc = Get_Segment_Desc(lines.dealType);
    if (lines.withDeal == QLatin1String("Y")) lbl_heading->setText(desc + QStringLiteral(" With Deal For Company : ") + tail);
    else if (lines.withDeal == QLatin1String("N")) lbl_heading->setText(desc + QStringLiteral(" Without Deal For Company : ") + tail);
    else if (lines.withDeal == QLatin1String("A") && lines.dealType == QLatin1String(" "))
        lbl_heading->setText(QStringLiteral("Others For Company : ") + tail);
    else if (lines.withDeal == QLatin1String("A")) lbl_heading->setText(desc + QStringLiteral(" For Company : ") + tail);
    else lbl_heading->setText(QStringLiteral(" "));
}

void Update_Activity::VSF_Activity_EnterCell() {}

void Update_Activity::VSF_Activity_ValidateEdit(int row, int col, bool& cancel) {
    auto* g = VSF_Activity;
    // A deal id belongs to the table of its type. Kept after a change of type, it would point into
    // another table, so number and id are both emptied and the user enters the deal again.
    if (col == cDealType) {
        g->SetTextMatrix(row, cDealNo, QString());
        g->SetTextMatrix(row, cDealTrxId, QString());
        return;
    }
    if (col != cDealNo) return;
    const QString typed = g->EditText();
    if (typed.isEmpty()) return;
    const QString desc = g->TextMatrix(row, cDealType);
    if (desc.isEmpty()) {
        MsgBox(QStringLiteral("Select Deal type"), vbOKOnly);
        cancel = true;
        return;
    }
    // Finds the code by comparing descriptions. desc is not empty here, so a code without a
    // description cannot match by accident.
    QString seg;
    for (const char* s : {"A", "B", "P"})
        if (seg.isEmpty() && desc == Get_Segment_Desc(QString::fromLatin1(s))) seg = QString::fromLatin1(s);
    if (seg.isEmpty()) {
        cancel = true;
        return;
    }
    orv::db::Recordset rs(App_Conn());
    bool found = false;
    if (orv::schema::TableExists(App_Conn(), Deal_Table(seg))) {
        // Both queries return the same column names, so the code below need not know which one
        // ran. The joins are inner: a deal whose security or series row is missing counts as not
        // found.
        if (seg == QLatin1String("P"))
            rs.Open(QStringLiteral("SELECT D.DL_TRXID, I.IM_ISSUER || '/' || S.IS_SERIES AS SECURITY_NAME, D.DL_STATUS, D.DL_COMPANY, D.DL_DEAL_SLIP_NO, "
                                   "D.DL_DEAL_DATE FROM QV_DEALSLIP D JOIN QV_ISSUE_SERIES S ON S.IS_ISSUE_SERIES_ID = D.DL_ISSUE_SERIES_ID "
                                   "JOIN QV_ISSUERMST I ON I.IM_ID = S.IS_ID WHERE D.DL_DEAL_SLIP_NO = ?"),
                    {typed});
        else
            rs.Open(QStringLiteral("SELECT D.DL_TRXID, S.SC_SHORTNAME AS SECURITY_NAME, D.DL_STATUS, D.DL_COMPANY, D.DL_DEAL_SLIP_NO, D.DL_DEAL_DATE "
                                   "FROM %1 D JOIN ZB_SECURITYMST S ON S.SC_SECURITY_ID = D.DL_SECURITY_ID WHERE D.DL_DEAL_SLIP_NO = ?")
                        .arg(Deal_Table(seg)),
                    {typed});
        found = !rs.Eof();
    }
    // The order matters: rs is read only once a deal is found, since without a deal table it was
    // never opened. The first problem met is the one shown.
    QString problem;
    if (!found) problem = QStringLiteral("No Such Deal Exists");
    else if (rs["DL_STATUS"].Str() == QLatin1String("C")) problem = QStringLiteral("Deal Cancelled");
    else if (rs["DL_STATUS"].Str() == QLatin1String("P")) problem = QStringLiteral("Deal Not Confirmed");
    else if (rs["DL_COMPANY"].Int() != company_) problem = QStringLiteral("Company Different");
    if (!problem.isEmpty()) {
        MsgBox(problem, vbOKOnly);
        cancel = true;
        return;
    }
    // This hidden id is what Write saves; the number in cDealNo is for the user.
    g->SetTextMatrix(row, cDealTrxId, rs["DL_TRXID"].Str());
    const QString note = QStringLiteral("DealNo(") + desc + QStringLiteral("):") + rs["DL_DEAL_SLIP_NO"].Str() + QStringLiteral(" Date: ") +
                         Format_Sql_Date(rs["DL_DEAL_DATE"].DateTime()) + QStringLiteral("\r\n") + rs["SECURITY_NAME"].Str() + QStringLiteral(" \r\n");
    // The note is for the screen only, as Write does not send the particulars.
    g->SetTextMatrix(row, cParticulars, note + g->TextMatrix(row, cParticulars));
}

void Update_Activity::Declare_Save() {
    save_.button = Cmd_Save;
    save_.check = [] {
        // The re-assignment changes posted lines: a user needs the re-tagging program.
        if (!User_Holds_Form({QStringLiteral("Upd_TeamEmpAct")}))
            throw orv::db::Refusal(QStringLiteral("You are not allowed to update activities"), vbExclamation);
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // The rows keep the stamps they were listed with even after a write, so a second Save would
    // compare against outdated ones. A new listing allows saving again.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Activity Information Updated");
}

void Update_Activity::Write(orv::db::Connection& c) {
    auto* g = VSF_Activity;
    QStringList changedMeanwhile;
    // Read once, so all lines of one save carry the same stamp, taken from the server rather than
    // the user's machine.
    const QDateTime now = c.ServerNow();
    for (int r = 1; r < g->Rows() && !g->TextMatrix(r, cTrxId).isEmpty(); ++r) {
        const QVariantList listed = g->Cell(Grid_Cell::Data, r, cTrxId).toList();
        const QString code = Get_Segment_Code(g->TextMatrix(r, cDealType));
        const QString dealTrxId = g->TextMatrix(r, cDealTrxId);
        const QString listedCode = listed.value(0).toString();
        // A code with no activity row shows blank; left alone it keeps its code.
        const bool codeSame = code == listedCode || (code.isEmpty() && Get_Segment_Desc(listedCode).isEmpty());
        if (codeSame && dealTrxId == listed.value(1).toString()) continue;
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        // Blank cells are written as nulls typed like their column, which puts the line back among
        // those the listing finds with TM_DEAL_TRXID IS NULL.
        line.Set({{"TM_DEAL_TYPE", code.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(code)},
                  {"TM_DEAL_TRXID",
                   dealTrxId.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(orv::typed::Shown_Whole(dealTrxId))},
                  {"TM_UPDATED_BY", g_UserShortName},
                  {"TM_UPDATED_DATE", now}});
        QString where = QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?");
        QVariantList whereValues{orv::typed::Shown_Whole(g->TextMatrix(r, cTrxId)), orv::typed::Shown_Whole(g->TextMatrix(r, cSrNo))};
        orv::utilities::And_Unchanged_Since_Listed(where, whereValues, QStringLiteral("TM_UPDATED_DATE"), listed.value(2));
        // A count other than 1 means the line no longer matches its key and listed stamp. It is
        // noted by type, document and serial number, such as "JV 120/3", and the loop goes on.
        if (line.Update_Any(c, where, whereValues) != 1)
            changedMeanwhile << g->TextMatrix(r, cTrxType) + QLatin1Char(' ') + g->TextMatrix(r, cDocNo) + QLatin1Char('/') +
                                    g->TextMatrix(r, cSrNo);
    }
    // Called after the loop so that it gets all the lines that failed at once, not just the first.
    orv::utilities::Refuse_Changed_Lines(changedMeanwhile);
}
