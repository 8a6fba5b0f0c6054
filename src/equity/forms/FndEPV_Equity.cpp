/*
 * Searches the equity broker bills and opens the chosen one in Ent_EPV. The form has two frames
 * shown in turn: the criteria, and the result grid that Find_Click fills. Criteria become
 * conditions with bound values in a Sql_Filter; picked codes live in the boxes' Tags, while the
 * boxes show names. The bill's id travels from the query through a hidden grid column to
 * Show_Click, which hands it to Ent_EPV with the mode read at load.
 */
#include "equity/forms/FndEPV_Equity.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Finder_Faces.h"
#include "documents/forms/Jv_Criteria.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Document_Codes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The order is shared by three places: these names, the headings in Init_Find_Grid and the cells
// built in Find_Click. A column added or moved in one must be changed in all, or Show_Click reads
// its id from the wrong cell.
enum Col { C_TrxType, C_DocNo, C_DocDate, C_Period, C_Supplier, C_Particulars, C_TrxId, C_Status, C_EnteredBy,
           C_EnterDate, C_UpdatedBy, C_UpdatedDate, C_ReversedBy, C_ReversedDate, C_PostedDate };

QString Stamp(const orv::db::Field& f) { return Finder_Stamp(f.DateTime()); }

} // namespace

FndEPV_Equity::FndEPV_Equity() {
    setWindowTitle(QStringLiteral("Find Bill - Equity"));
    auto* outer = new QVBoxLayout(this);

    Frame_Header = Named(new QWidget(this), "Frame_Header");
    auto* header = new QVBoxLayout(Frame_Header);
    header->setContentsMargins(0, 0, 0, 0);
    Form_Rows rows(Frame_Header);
    criteria_ = std::make_unique<Jv_Criteria>(this, rows, QStringList{QString::number(orv::server::Bill_Doc_Code)}, true);
    const Pick_Row broker = rows.Pick("TxtSupplier", "CmdSupplier", QStringLiteral("Broker"), {.readOnly = true});
    TxtSupplier = broker.box;
    const Pick_Row enterBy = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                       "txt_EnterBy_Name");
    txt_EnterBy = enterBy.box;
    txt_EnterBy_Name = enterBy.desc;
    Add_Status_Options(rows);
    header->addLayout(rows.Layout());
    Button_Strip filterButtons(Frame_Header, *header);
    filterButtons.Add("CmdFind", "VIEW", QStringLiteral("Find"), [this] { Find_Click(); });
    filterButtons.Add("CmdNew", "NEW", QStringLiteral("New"), [this] { New_Click(); });
    filterButtons.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    filterButtons.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QWidget(this), "Frame_Grid");
    auto* results = new QVBoxLayout(Frame_Grid);
    results->setContentsMargins(0, 0, 0, 0);
    Vsf1 = Named(new VSFlexGrid(Frame_Grid), "Vsf1");
    results->addWidget(Vsf1, 1);
    PG = Named(new PrintGrid(Frame_Grid), "PG");
    // Kept out of sight, as the user works with Vsf1; it is handed to the result buttons below.
    PG->setVisible(false);
    Add_Finder_Result_Buttons(Frame_Grid, *results, *Vsf1, *PG, "SHOWDET", [this] { Unload(); },
                              [this] { Show_Filters(true); }, [this] { Show_Click(); });
    outer->addWidget(Frame_Grid, 1);

    On(broker.button, &QPushButton::clicked, this, [this] {
        // The name is selected first and the code second; the numbers after the title follow that
        // order, putting the name in the box and the code in its Tag.
        Pick_Into(TxtSupplier, QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST ORDER BY SM_NAME"), {},
                  QStringLiteral("Select Supplier"), 2, 1, 1);
    });
    On(enterBy.button, &QPushButton::clicked, this,
       [this] { orv::banking::Pick_Finder_User(*txt_EnterBy, *txt_EnterBy_Name); });
}

FndEPV_Equity::~FndEPV_Equity() = default;

void FndEPV_Equity::Form_Load() {
    // g_FinderMode is shared with other finders, so a copy is kept: a later change of the global
    // does not alter what this open form passes to Ent_EPV.
    mode_ = Ent_EPV::Mode_Of_Finder_Mode(g_FinderMode);
    Init_Find_Grid();
    Center_Form(*this);
    criteria_->Start_Dates();
    Opt_All->setChecked(true);
    Show_Filters(true);
}

void FndEPV_Equity::Init_Find_Grid() {
    Vsf1->Clear();
    // Each bar starts a new column, and the blanks padding a heading help set its width, so they
    // are not idle.
    Lay_Out_Finder_Grid(*Vsf1, QStringLiteral(
        "TrxType   |Doc No.   |Doc Date      |Period        |Supplier                                        "
        "|Particulars                                   |TrxID| Status        |Entered By |Enter Date                  "
        "|Updated By       |Updated Date                 |Reversed By     |Reversed Date                "
        "|Posted Date              "));
    // Hidden but still filled, because Show_Click reads the bill's id from it.
    Vsf1->SetColHidden(C_TrxId, true);
}

// One flag drives both frames in opposite ways, so exactly one of them is set visible.
void FndEPV_Equity::Show_Filters(bool filters) {
    Frame_Header->setVisible(filters);
    Frame_Grid->setVisible(!filters);
}

void FndEPV_Equity::Find_Click() {
    orv::db::Sql_Filter f;
    criteria_->Add_Line_Conditions(f);
    criteria_->Add_Date_Condition(f, QStringLiteral("TM_DOCDATE"));
    Wait_Cursor wait;
    // The test and the comparison use the broker's code in the Tag; the name in the box plays no
    // part.
    if (!Tag(TxtSupplier).isEmpty()) f.And_Equal(QStringLiteral("TM_PARTYCODE"), Tag(TxtSupplier));
    // An empty flag means no restriction by status, so no condition is added.
    if (const QString status = Status_Flag(); !status.isEmpty()) f.And_Equal(QStringLiteral("TM_FINALISED_FLG"), status);
    // The column and the typed user are both put in upper case, so the match does not depend on
    // how either was written.
    if (!txt_EnterBy->text().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("UPPER(TM_ENTERED_BY) = ?", {txt_EnterBy->text().toUpper()}));
    // The inner joins drop a bill whose type or broker has no master row. The type must match on
    // company as well as code, since matching on code alone could repeat a bill for each company
    // using that type. The document code is filled in before f.Sql() is joined on, so arg never
    // touches the filter's text.
    const QString sql = QStringLiteral("SELECT M.*, S.SM_NAME FROM ZB_FIN_TRXMAIN M JOIN ZB_TRXTYPE T"
                                       " ON T.TRX_TYPE = M.TM_TRXTYPE AND T.TRX_COMPANY = M.TM_SRC_COMPANY"
                                       " JOIN ZB_SUPLMST S ON S.SM_SUPPLIER_CODE = M.TM_PARTYCODE"
                                       " WHERE M.TM_SRNO = 0 AND T.TRX_DOCCODE = '%1'").arg(orv::server::Bill_Doc_Code) +
                        f.Sql() + QStringLiteral(" ORDER BY TM_TRXTYPE, TM_DOCNO");
    orv::db::Recordset rs(App_Conn());
    // The filter's values go in the order its conditions were added, which is the order of their
    // question marks in the SQL.
    Open_Finder_Search(rs, sql, f.Values());
    Fill_Finder_Grid(*Vsf1, rs, [](orv::db::Recordset& row) {
        const QString flag = row["TM_FINALISED_FLG"].Str();
        // Doc_Key_Cells has to supply exactly the four cells before the supplier (type, number,
        // date, period), so that TM_TRXID falls under C_TrxId, the seventh column.
        return Doc_Key_Cells(row) +
               QStringList{row["SM_NAME"].Str(), row["TM_PARTICULARS"].Str(), row["TM_TRXID"].Str(),
                           flag == QLatin1String("N")   ? QStringLiteral("Not Posted")
                           : flag == QLatin1String("Y") ? QStringLiteral("Posted")
                                                        : QStringLiteral("Cancelled"),
                           row["TM_ENTERED_BY"].Str(), Stamp(row["TM_ENTRYDATE"]), row["TM_UPDATED_BY"].Str(),
                           Stamp(row["TM_UPDATED_DATE"]), row["TM_REVERSED_BY"].Str(), Stamp(row["TM_REVERSED_DATE"]),
                           Stamp(row["TM_FINALISED_DATE"])};
    });
    // Reached only when nothing above has thrown, so a search that fails leaves the criteria on
    // screen.
    Show_Filters(false);
    Center_Form(*this);
}

void FndEPV_Equity::Clear_Click() {
    criteria_->Clear();
    TxtSupplier->clear();
    // Emptied along with the text because Find_Click filters by the Tag: a code left behind would
    // go on narrowing the search with the box blank.
    Set_Tag(TxtSupplier, QString());
}

void FndEPV_Equity::New_Click() {
    // A user who holds only the reversal program enters no bill from here:
    // the form asks the kind's rights.
    Instance<Ent_EPV>().Open_New();
}

void FndEPV_Equity::Show_Click() {
    const int row = Vsf1->Row();
    // Row 0 is the heading, and a lower number means no row is selected.
    if (row < 1) return;
    const qint64 trxId = orv::typed::Shown_Whole(Vsf1->TextMatrix(row, C_TrxId));
    // An id of 0 stands for no bill, so the bill form is not opened.
    if (trxId == 0) return;
    Instance<Ent_EPV>().Open_Bill(trxId, mode_);
}
