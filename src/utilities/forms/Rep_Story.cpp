/*
 * Lists the stories of finalised documents for a date range and shows, prints or exports them.
 * View runs one query and fills the grid inside PG, which printing, export and row choice then
 * work from, so each of these acts on the rows last listed. The company box keeps its name as
 * text, for the report heading, and its id as the tag, for the query. Choosing a row looks up its
 * document code by transaction id and hands the document to the ledger's opener.
 */
#include "utilities/forms/Rep_Story.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Strip_Names.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/forms/Document_Opener.h"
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
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The listing's columns; its table follows the keys.
enum Col { cTrxId, cTrxType, cDocNo, cDocDate, cParticulars, cStory, cPartyType, cJvTrx, cCount };
} // namespace

Rep_Story::Rep_Story() {
    setWindowTitle(QStringLiteral("Story Listing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    auto comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    const Listing_Button_Names& names = kLower_Listing_Names;
    const Listing_Buttons b = Add_Listing_Buttons(
        this, *outer, names, [this] { Cmd_View_Click(); }, [this] { cmd_print_Click(); },
        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    Cmd_View = b.view;
    cmd_print = b.print;
    cmd_excel = b.excel;
    cmd_close = b.close;
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);

    // The button handlers above reach PG through the form when they are clicked, so it does not
    // matter that PG is created after them.
    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(PG, &PrintGrid::Row_Chosen, this, [this](int row) { PG_Row_Chosen(row); });
}

void Rep_Story::Form_Load() {
    Center_Form(*this);
    load_graphics();
    init_grid();
    dtpFrom->Set_Value(orv::session::Business_Day());
    dtpTo->Set_Value(orv::session::Business_Day());
}

void Rep_Story::load_graphics() {
    Set_Button_Picture(Cmd_View, QStringLiteral("VIEW"));
    Set_Button_Picture(cmd_print, QStringLiteral("PRINT"));
    Set_Button_Picture(cmd_excel, QStringLiteral("EXCEL"));
    Set_Button_Picture(cmd_close, QStringLiteral("CLOSE"));
}

// Sets the columns up afresh at load, on picking a company and before each listing. The table must
// keep the order of Col, because the rows are filled and read back by those keys.
void Rep_Story::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The columns follow the keys (Col).
    Init_Listing_Grid(g, {{"trx id", 10, 1, true},
                          {"TrxType", 1000, 7},
                          {"Doc No", 1000, 8},
                          {"Doc Date", 1500, 12},
                          {"Particulars", 2700, 30},
                          {"Story", 5040, 60},
                          {"Party Type", 0, 1, true},
                          {"JV Trx", 0, 1, true}});
    g.SetFontSize(8);
    g.SetWordWrap(true);
    g.SetAutoSizeMode(1);
    g.SetExplorerBar(5);
    g.SetAutoSearch(2);
    g.SetBackColorBkg(palette().color(QPalette::Button));
}

// Text and tag are emptied together: the tag decides which company View lists and the text is what
// the printed heading shows, so one left behind would contradict the other.
void Rep_Story::Clear_Fields() {
    Txt_Comp->clear();
    Set_Tag(Txt_Comp, QString());
    init_grid();
}

void Rep_Story::Cmd_Comp_Click() {
    // Clearing comes before the pick, so the rows of the former company do not stay under the new
    // company's name.
    Clear_Fields();
    Pick_Company(Txt_Comp);
}

void Rep_Story::Cmd_View_Click() {
    Wait_Cursor wait;
    init_grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    try {
        // TM_SRNO = 0 takes a document's row 0, where its story is kept, so the document's other
        // rows do not appear here.
        QString sql = QStringLiteral(
            "SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTICULARS, TM_STORY, TM_PARTYTYPE, TM_JVTRX "
            "FROM ZB_FIN_TRXMAIN WHERE TM_STORY IS NOT NULL AND TM_FINALISED_FLG = 'Y' AND TM_SRNO = 0 "
            "AND TM_DOCDATE >= ? AND TM_DOCDATE < ?");
        // The upper bound is the day after "To", compared with <, so the whole last day counts.
        // With "To" at 31 March the bound is 1 April, and a document stamped 31 March 18:30 is
        // still listed.
        QVariantList values{dtpFrom->Value(), dtpTo->Value().addDays(1)};
        const QString company = Tag(Txt_Comp).trimmed();
        // Without a company tag the condition is left out and the stories of all companies are
        // listed.
        if (!company.isEmpty()) {
            sql += QStringLiteral(" AND TM_SRC_COMPANY = ?");
            values << Tag(Txt_Comp).toLongLong();
        }
        orv::db::Recordset rs(App_Conn());
        rs.Open(sql, values);
        // This refusal is thrown inside the try, so it passes through the catch below and leaves
        // the method as a new refusal carrying its described text.
        if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
        // A period's stories: the columns are found once.
        const int trx = rs.FieldIndex(QStringLiteral("TM_TRXID")), type = rs.FieldIndex(QStringLiteral("TM_TRXTYPE")),
                  docNo = rs.FieldIndex(QStringLiteral("TM_DOCNO")), docDate = rs.FieldIndex(QStringLiteral("TM_DOCDATE")),
                  particulars = rs.FieldIndex(QStringLiteral("TM_PARTICULARS")), story = rs.FieldIndex(QStringLiteral("TM_STORY")),
                  partyType = rs.FieldIndex(QStringLiteral("TM_PARTYTYPE")), jv = rs.FieldIndex(QStringLiteral("TM_JVTRX"));
        for (int i = 1; !rs.Eof(); rs.MoveNext(), ++i) {
            // Row 0 holds the headings, so records start at row 1, and the grid grows by one row
            // when the next record has none to go into.
            if (i == g.Rows()) g.SetRows(i + 1);
            g.SetTextMatrix(i, cTrxId, rs[trx].Str());
            g.SetTextMatrix(i, cTrxType, rs[type].Str());
            g.SetTextMatrix(i, cDocNo, rs[docNo].Str());
            // A missing date gives an empty cell, since a null field is not converted.
            g.SetTextMatrix(i, cDocDate, rs[docDate].IsNull() ? QString() : rs[docDate].DateTime().toString(QStringLiteral("dd-MMM-yyyy")));
            g.SetTextMatrix(i, cParticulars, rs[particulars].Str());
            g.SetTextMatrix(i, cStory, rs[story].Str());
            g.SetTextMatrix(i, cPartyType, rs[partyType].Str());
            g.SetTextMatrix(i, cJvTrx, rs[jv].Str());
        }
        // The stories wrap, so the sizing waits until every text is in the grid.
        g.AutoSize(cStory);
    } catch (const std::exception& e) {
        // Database errors and the empty result alike reach the user as a critical refusal.
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
}

void Rep_Story::cmd_print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The print widths are taken from each column's data, one for every column including the
    // hidden ones, so that position in the list equals column number.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\story.txt"));
    PG->SetCompany_Heading(Txt_Comp->text());
    PG->SetHeading_Line(3, QStringLiteral("From ") + dtpFrom->Value().toString(QStringLiteral("dd-MMM-yyyy")) +
                               QStringLiteral(" To ") + dtpTo->Value().toString(QStringLiteral("dd-MMM-yyyy")));
    PG->SetReport_Title(QStringLiteral("Story Listing"));
    PG->Print_To_File(widths, true);
    // The file must be written before this call, which prints it from the path PG was given above.
    Print_File(PG->Output_File());
}

void Rep_Story::PG_Row_Chosen(int row) {
    const VSFlexGrid& g = *PG->Inner_Grid;
    // The heading row, a row number outside the grid and a row without a transaction id open
    // nothing.
    if (row < 1 || row >= g.Rows() || g.TextMatrix(row, cTrxId).isEmpty()) return;
    const qint64 trxId = orv::typed::Shown_Whole(g.TextMatrix(row, cTrxId));
    // The document code is found by the row's own transaction, so a listing
    // of all companies opens its documents too.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT T.TRX_DOCCODE FROM ZB_FIN_TRXMAIN M JOIN ZB_TRXTYPE T "
                           "ON T.TRX_COMPANY = M.TM_SRC_COMPANY AND T.TRX_TYPE = M.TM_TRXTYPE "
                           "WHERE M.TM_TRXID = ? AND M.TM_SRNO = 0"),
            {trxId});
    // A transaction type with no document code has no form to open, so the choice is passed over
    // without a message.
    if (rs.Eof() || rs["TRX_DOCCODE"].Str().trimmed().isEmpty()) return;
    Ledger_Line_Document doc;
    doc.docCode = rs["TRX_DOCCODE"].Int();
    doc.trxId = trxId;
    // Party type and JV transaction come from hidden columns of the same row, which is why the
    // listing query reads them although the user does not see them.
    doc.partyType = g.TextMatrix(row, cPartyType);
    doc.jvTrx = g.TextMatrix(row, cJvTrx);
    Open_Ledger_Document(doc);
}
