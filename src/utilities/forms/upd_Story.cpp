/*
 * Lists the transaction lines that match the chosen filters and lets the user rewrite the story of
 * one of them. The pickers leave codes in the boxes' tags, cmdView_Click builds these into a query
 * and Fill_Story_Grid shows its rows; a double-click opens the editor and cmdSave_Click writes
 * through save_. Hidden key columns in vsList tie a row to its record: vsList_DblClick copies them
 * to editTrxId_ and editSrNo_, which the write uses. While the editor is open the grid is disabled
 * and View refuses, so editRow_ keeps pointing at the same line until a save succeeds.
 */
#include "utilities/forms/upd_Story.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "ledger/core/GL_Codes.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace orv::ui;

namespace {
// The order is a contract: the headings in Init_Story_Grid and the cells appended in
// Fill_Story_Grid follow it by position. A new key needs an entry in both, or the loop up to
// cCount (12 here) reads past the end of a line's cells or puts text under the wrong heading.
enum Col { cTrxId, cSrNo, cTrxType, cDocNo, cDocDate, cParty, cGl, cGlDesc, cAmount, cDrCr, cStory, cSpare, cCount };


// A failure worded with its number, as this form words them; the guard shows it.
[[noreturn]] void Rethrow_Worded(const std::exception& e) { throw orv::db::Refusal(orv::gl::Error_With_Number(e), vbCritical); }
} // namespace

upd_Story::upd_Story() {
    setWindowTitle(QStringLiteral("Update Story"));
    auto* outer = new QVBoxLayout(this);
    fraMain = Named(new QGroupBox(this), "fraMain");
    outer->addWidget(fraMain);
    auto* mainLayout = new QVBoxLayout(fraMain);
    Form_Rows rows(fraMain);
    // Read-only, as are the GL code and transaction type boxes: the queries take the code from the
    // box's Tag, so typed text would change what is shown but not what is searched.
    auto comp = rows.Pick("txtComp", "cmdComp", QStringLiteral("Company"), {.readOnly = true});
    txtComp = comp.box;
    cmdComp = comp.button;
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("Date From "));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    auto gl = rows.Pick("txtGl", "cmdGl", QStringLiteral("Gl Code"), {.readOnly = true});
    txtGl = gl.box;
    cmdGl = gl.button;
    txtDocNo = rows.Text("txtDocNo", QStringLiteral("Doc No"), {.max = 6});
    auto trx = rows.Pick("txtTrxTyp", "cmdTrxTyp", QStringLiteral("Trx Type"), {.readOnly = true});
    txtTrxTyp = trx.box;
    cmdTrxTyp = trx.button;
    mainLayout->addLayout(rows.Layout());
    Button_Strip strip(fraMain, *mainLayout);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    cmdClose = strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    fraList = Named(new QGroupBox(this), "fraList");
    outer->addWidget(fraList, 1);
    auto* listLayout = new QVBoxLayout(fraList);
    vsList = Named(new VSFlexGrid(fraList), "vsList");
    vsList->setMinimumSize(820, 280);
    listLayout->addWidget(vsList);
    listLayout->addWidget(new QLabel(QStringLiteral("Dobleclick on row to update story"), fraList));

    fraMDet = Named(new QGroupBox(this), "fraMDet");
    outer->addWidget(fraMDet);
    auto* detLayout = new QVBoxLayout(fraMDet);
    Form_Rows det(fraMDet);
    txtStory = det.Text("txtStory", QStringLiteral("Story"), {.max = 0});
    detLayout->addLayout(det.Layout());
    Button_Strip saveStrip(fraMDet, *detLayout);
    cmdSave = saveStrip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { cmdSave_Click(); });
    // Only after cmdSave is made: Declare_Save copies the button pointer into save_, and earlier
    // it would copy null.
    Declare_Save();

    On(cmdComp, &QPushButton::clicked, this, [this] { cmdComp_Click(); });
    On(cmdGl, &QPushButton::clicked, this, [this] { cmdGl_Click(); });
    On(cmdTrxTyp, &QPushButton::clicked, this, [this] { cmdTrxTyp_Click(); });
    On(vsList, &VSFlexGrid::DblClick, this, [this] { vsList_DblClick(); });
}

void upd_Story::Form_Load() {
    Set_Defaults();
    Load_Button_Pictures();
    Center_Form(*this);
}

void upd_Story::Set_Defaults() {
    Init_Story_Grid();
    dtpFrom->Set_Value(orv::session::Business_Day());
    dtpTo->Set_Value(orv::session::Business_Day());
    // The editor's visibility doubles as the sign that a line is being edited; cmdView_Click tests
    // it.
    fraMDet->hide();
}

// Leaves the heading row and one blank row. The blank row has no transaction id, which is how
// vsList_DblClick tells it from a listed line.
void upd_Story::Init_Story_Grid() {
    vsList->Clear();
    vsList->SetRows(2);
    vsList->SetFixedRows(1);
    vsList->SetFixedCols(0);
    vsList->SetCols(cCount);
    // The headings follow the keys (Col); the lines' cells are in the same order.
    const char* const headings[cCount] = {"", "", "Trx Type", "Doc No", "Doc Date", "Party", "Gl Code",
                                          "Gl Desc", "Amount", "Dr/Cr", "", ""};
    for (int c = cTrxId; c < cCount; ++c) vsList->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
    // Hidden but needed: the first two columns are the key that vsList_DblClick reads back to find
    // the record.
    vsList->SetColHidden(cTrxId, true);
    vsList->SetColHidden(cSrNo, true);
    vsList->SetColHidden(cSpare, true);
    vsList->SetAllowUserResizing(1);
    vsList->SetSelectionMode(1);
    vsList->SetForeColorSel(QColor(0xFF, 0, 0));
    vsList->SetBackColorSel(QColor(0, 0xFF, 0xFF));
    vsList->AutoSize(cTrxId, cCount - 1);
    // Set after AutoSize, which covers this column too and would replace the width with a fitted
    // one.
    vsList->SetColWidth(cStory, 3000);
    vsList->SetEditable(0);
}

void upd_Story::Load_Button_Pictures() {
    Set_Button_Picture(cmdView, QStringLiteral("VIEW"));
    Set_Button_Picture(cmdClose, QStringLiteral("CLOSE"));
    Set_Button_Picture(cmdSave, QStringLiteral("SAVE"));
}

void upd_Story::cmdComp_Click() {
    try {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Company FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                      {}, App_Conn(), 2, QStringLiteral("SElect Company"), 0, 0);
        const auto pick = Get_Lov_Object();
        // Closing the list without a choice keeps the company.
        if (pick.Get_Column_1().isEmpty()) return;
        // The code goes into the Tag, where the queries read it; the box itself shows the name.
        Set_Tag(txtComp, pick.Get_Column_1());
        txtComp->setText(pick.Get_Column_2());
    } catch (const std::exception& e) {
        Rethrow_Worded(e);
    }
}

void upd_Story::cmdGl_Click() {
    try {
        const auto salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
        // The condition text and its bound values come from the same filter and must be passed on
        // together. WHERE 1 = 1 gives the appended condition something to follow.
        Pick_Into(txtGl, QStringLiteral("SELECT GM_GLCODE AS Glcode, GM_GLDESC AS GL_Desc FROM ZB_GLMST WHERE 1 = 1") +
                             salary.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  salary.Values(), QStringLiteral("Select Gl"));
    } catch (const std::exception& e) {
        Rethrow_Worded(e);
    }
}

void upd_Story::cmdTrxTyp_Click() {
    try {
        // With no company chosen the tag is empty and toLongLong gives 0, so the list is limited
        // to types of company 0.
        Pick_Into(txtTrxTyp, QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE "
                                            "WHERE TRX_ACTIVE_YN = 'Y' AND TRX_COMPANY = ?"),
                  {Tag(txtComp).toLongLong()}, QStringLiteral("Select Trx"), 1, 2, 2);
    } catch (const std::exception& e) {
        Rethrow_Worded(e);
    }
}

void upd_Story::cmdView_Click() {
    // A refill under the open editor would point its Save at another line.
    if (fraMDet->isVisible())
        throw orv::db::Refusal(QStringLiteral("Save the story being edited first"), vbExclamation, QStringLiteral("Story"));
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("T.TM_SRC_COMPANY = ?", {Tag(txtComp).toLongLong()}));
    // The upper bound is the day after "To", exclusive, so that documents with a time of day are
    // kept. With both dates on the 5th, a document stamped 18:30 on the 5th is listed and one at
    // midnight of the 6th is not. A "From" later than "To" finds nothing.
    f.And(orv::db::Sql_Filter::Literal("T.TM_DOCDATE >= ? AND T.TM_DOCDATE < ?", {dtpFrom->Value(), dtpTo->Value().addDays(1)}));
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    if (!txtDocNo->text().trimmed().isEmpty()) {
        // The typed text's leading number: "00123" finds 123, "12A" 12, and a
        // text that starts with no number 0; one with a fraction finds none.
        const double docNo = orv::ui::grid::Leading_Plain_Number(txtDocNo->text());
        if (docNo == std::trunc(docNo)) f.And(orv::db::Sql_Filter::Literal("T.TM_DOCNO = ?", {static_cast<qlonglong>(docNo)}));
        else f.And(orv::db::Sql_Filter::Literal("1 = 0"));
    }
    f.And_Equal(QStringLiteral("T.TM_GLCODE"), Tag(txtGl).trimmed());
    f.And_Equal(QStringLiteral("T.TM_TRXTYPE"), Tag(txtTrxTyp).trimmed());
    // ZB_GLMST supplies the description and is also the table the salary condition is applied to
    // in cmdGl_Click. Being an inner join, it leaves out a line whose GL code has no master row.
    Fill_Story_Grid(QStringLiteral("SELECT T.TM_TRXID, T.TM_SRNO, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_PARTYCODE, "
                                   "T.TM_GLCODE, G.GM_GLDESC, T.TM_AMOUNT_CONVERTED, T.TM_DRCR_FLG, T.TM_STORY "
                                   "FROM ZB_FIN_TRXMAIN T JOIN ZB_GLMST G ON G.GM_GLCODE = T.TM_GLCODE WHERE 1 = 1") + f.Sql(),
                    f.Values());
}

void upd_Story::Fill_Story_Grid(const QString& sql, const QVariantList& values) {
    try {
        Wait_Cursor wait;
        orv::db::Recordset rs(App_Conn());
        rs.Open(sql, values);
        // The rows are gathered here before the grid is touched, so a query that fails halfway
        // leaves the earlier list standing.
        QList<QStringList> lines;
        // A period's lines: the columns are found once.
        const auto at = [&rs](const char* column) { return rs.FieldIndex(QLatin1String(column)); };
        const int trx = at("TM_TRXID"), sr = at("TM_SRNO"), type = at("TM_TRXTYPE"), docNo = at("TM_DOCNO"),
                  docDate = at("TM_DOCDATE"), party = at("TM_PARTYCODE"), gl = at("TM_GLCODE"), glDesc = at("GM_GLDESC"),
                  amount = at("TM_AMOUNT_CONVERTED"), side = at("TM_DRCR_FLG"), story = at("TM_STORY");
        for (; !rs.Eof(); rs.MoveNext()) {
            // Cells in the order of Col; the empty one at the end fills cSpare, without which the
            // copy loop below would run past the list.
            lines.append({rs[trx].Str(), rs[sr].Str(), rs[type].Str(), rs[docNo].Str(), Format_Sql_Date(rs[docDate].DateTime()),
                          rs[party].Str(), rs[gl].Str(), rs[glDesc].Str(), rs[amount].Str(), rs[side].Str(), rs[story].Str(),
                          QString()});
        }
        if (lines.isEmpty())
            MsgBox(QStringLiteral("No record "), vbInformation, QStringLiteral("No Record"));
        vsList->SetRows(2);
        // One row more than the lines, for the headings: three lines make four rows. With none
        // only the headings remain, which the Rows() <= 1 tests in the double-click and save
        // handlers catch.
        vsList->SetRows(int(lines.size()) + 1);
        for (int r = 0; r < lines.size(); ++r)
            for (int c = cTrxId; c < cCount; ++c) vsList->SetTextMatrix(r + 1, c, lines[r][c]);
    } catch (const std::exception& e) {
        Rethrow_Worded(e);
    }
}

void upd_Story::vsList_DblClick() {
    if (Tag(txtComp).trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company "), vbExclamation, QStringLiteral("Company")).Focus(cmdComp);
    const int r = vsList->Row();
    if (vsList->Rows() <= 1 || r < 1 || vsList->TextMatrix(r, cTrxId).isEmpty()) return;
    // The key is copied now and not read from the grid at save time, so the write goes to the line
    // that was opened.
    editRow_ = r;
    editTrxId_ = orv::typed::Shown_Whole(vsList->TextMatrix(r, cTrxId));
    editSrNo_ = orv::typed::Shown_Whole(vsList->TextMatrix(r, cSrNo));
    txtStory->setText(vsList->TextMatrix(r, cStory));
    // No second double-click can move the editor to another line; the saved handler in
    // Declare_Save enables the grid again.
    vsList->setEnabled(false);
    fraMDet->show();
}

void upd_Story::cmdSave_Click() {
    if (vsList->Rows() <= 1 || editRow_ < 1) return;
    vsList->SetTextMatrix(editRow_, cStory, txtStory->text());
    save_.Run();
}

// Sets up the save once, from the constructor. The lambdas capture this, so they read the row, key
// and story as they are when the save runs, not as they were when declared.
void upd_Story::Declare_Save() {
    save_.button = cmdSave;
    save_.write = [this](orv::db::Connection& c) {
        // A line listed while the user could see the salary GL codes takes
        // no story from him once he may no longer.
        Refuse_Hidden_Salary_Gl(c, {vsList->TextMatrix(editRow_, cGl)});
        const QString story = txtStory->text().trimmed();
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        // A blank story is stored as NULL, not as an empty string: a text of spaces trims to
        // nothing and becomes a null QVariant of string type.
        line.Set(QStringLiteral("TM_STORY"), story.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(story));
        // The transaction id and serial number together name one line, so exactly one row must
        // change. Zero means the line has gone since it was listed, and the user is told instead
        // of seeing a save that wrote nothing.
        if (line.Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {editTrxId_, editSrNo_}) != 1)
            throw orv::db::Refusal(QStringLiteral("The line is no longer on file"), vbExclamation, QStringLiteral("Story"));
    };
    // The form's errors carry their number.
    save_.failureText = [](const std::exception& e) { return orv::gl::Error_With_Number(e); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // With -1 here cmdSave_Click does nothing until another line is opened.
        editRow_ = -1;
        vsList->setEnabled(true);
        fraMDet->hide();
    };
}
