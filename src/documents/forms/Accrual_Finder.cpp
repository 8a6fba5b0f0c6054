/*
 * Runs a search form that swaps between two views: criteria with their buttons, and a grid of the
 * documents found. Find_Click joins the shared criteria, the author and the finder's own choice
 * into one query, fills the grid and turns to the results; Show_Details reads the id from the
 * chosen row and opens that document. What differs between finders is reached through Add_Choice,
 * Row_Cells, New_Click and Open_Document. The constructor builds the controls, and Form_Load then
 * sets up the grid and the starting dates.
 */
#include "documents/forms/Accrual_Finder.h"

#include "app/App_Conn.h"
#include "app/Posting.h"
#include "platform/db/Money.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The positions in columns must match gridFormat, because Form_Load formats by them and
// Show_Details reads the id by them. The controls are made with new and given a parent, so Qt
// deletes them with the form.
Accrual_Finder_Form::Accrual_Finder_Form(const QString& caption, std::initializer_list<Option> options, bool newButton,
                                         const QString& gridFormat, const Columns& columns)
    : format_(gridFormat), cols_(columns) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);

    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* cl = new QVBoxLayout(Frame1);
    Form_Rows rows(Frame1);
    // The same "25" stands in Find_Click's condition on TRX_DOCCODE.
    criteria_ = std::make_unique<Jv_Criteria>(this, rows, QStringList{QStringLiteral("25")}, false);
    const Pick_Row by = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"),
                                  {.max = 10, .readOnly = true, .noFocus = true}, "txt_EnterBy_Name");
    txt_EnterBy = by.box;
    txt_EnterBy_Name = by.desc;
    cl->addLayout(rows.Layout());
    auto* optRow = new QHBoxLayout;
    // The buttons are kept in the order given, and that position is the index Option_On expects.
    // Sharing the parent Frame1 makes Qt treat them as exclusive.
    for (const Option& o : options) {
        auto* b = Named(new QRadioButton(QString::fromLatin1(o.caption), Frame1), o.name);
        optRow->addWidget(b);
        options_.push_back(b);
    }
    optRow->addStretch();
    cl->addLayout(optRow);
    // Checks the first option so that a search has a choice from the start; a finder may also have
    // no options.
    if (!options_.empty()) options_.front()->setChecked(true);
    outer->addWidget(Frame1);

    Frame2 = Named(new QWidget(this), "Frame2");
    auto* bl = new QVBoxLayout(Frame2);
    bl->setContentsMargins(0, 0, 0, 0);
    Button_Strip strip(Frame2, *bl);
    strip.Add("CmdFind", "RUN", QStringLiteral("Find"), [this] { Find_Click(); });
    if (newButton) CmdNew = strip.Add("CmdNew", "NEW", QStringLiteral("New"), [this] { New_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { criteria_->Clear(); });
    outer->addWidget(Frame2);

    Frame3 = Named(new QWidget(this), "Frame3");
    auto* gl = new QVBoxLayout(Frame3);
    gl->setContentsMargins(0, 0, 0, 0);
    Vsf1 = Named(new VSFlexGrid(Frame3), "Vsf1");
    gl->addWidget(Vsf1, 1);
    PG = Named(new PrintGrid(Frame3), "PG");
    PG->setVisible(false);
    outer->addWidget(Frame3, 1);
    Frame4 = Named(new QWidget(this), "Frame4");
    auto* rl = new QVBoxLayout(Frame4);
    rl->setContentsMargins(0, 0, 0, 0);
    Add_Finder_Result_Buttons(Frame4, *rl, *Vsf1, *PG, "RUN", [this] { Unload(); }, [this] { Show_Criteria(true); },
                              [this] { Show_Details(); });
    outer->addWidget(Frame4);
    // Must follow the creation of the four frames, since it shows or hides each of them.
    Show_Criteria(true);

    On(by.button, &QPushButton::clicked, this, [this] { Pick_Entered_By(txt_EnterBy, txt_EnterBy_Name); });
}

void Accrual_Finder_Form::Form_Load() {
    // The format string comes first because it lays out the columns that the calls below address
    // by position.
    Vsf1->SetFormatString(format_);
    Vsf1->SetRows(15);
    // Hidden from the user but still filled: Show_Details takes the document's id from it.
    Vsf1->SetColHidden(cols_.trxId, true);
    Vsf1->SetColDataType(cols_.docDate, 7);
    Vsf1->SetColFormat(cols_.docDate, QStringLiteral("dd-MMM-yyyy"));
    Vsf1->SetColFormat(cols_.amount, QStringLiteral("0.00"));
    Vsf1->SetColAlignment(cols_.amount, 7);
    Vsf1->SetColWidth(cols_.enterDate, 1600);
    Vsf1->SetSelectionMode(1);
    Vsf1->SetEditable(0);
    Center_Form(*this);
    criteria_->Start_Dates();
}

// The frames work in pairs, 1 and 2 for the criteria, 3 and 4 for the results, so exactly one view
// is open.
void Accrual_Finder_Form::Show_Criteria(bool criteria) {
    Frame1->setVisible(criteria);
    Frame2->setVisible(criteria);
    Frame3->setVisible(!criteria);
    Frame4->setVisible(!criteria);
}

// An index past the last option answers false, so a finder with fewer options can still be asked.
// The index must not be negative.
bool Accrual_Finder_Form::Option_On(int index) const {
    return index < static_cast<int>(options_.size()) && options_[index]->isChecked();
}

void Accrual_Finder_Form::Find_Click() {
    // The lines that count: number range, type, company, author, dates and
    // the finder's choice; a document is listed once, by its lowest such line.
    orv::db::Sql_Filter lines, shown;
    criteria_->Add_Line_Conditions(lines);
    // An empty author sets no condition; otherwise upper and lower case are treated alike.
    if (!txt_EnterBy->text().isEmpty())
        lines.And(orv::db::Sql_Filter::Literal("UPPER(TM_ENTERED_BY) = UPPER(?)", {txt_EnterBy->text()}));
    criteria_->Add_Date_Condition(lines, QStringLiteral("TM_DOCDATE"));
    Add_Choice(lines, shown);
    // The inner query's question marks come before the outer ones, so the values of lines must
    // precede those of shown.
    QVariantList values = lines.Values();
    values += shown.Values();
    orv::db::Recordset rs(App_Conn());
    // The inner join leaves out lines whose type is not listed for their company, while the LEFT
    // JOINs keep documents without a known client or state. The state table is joined twice, for
    // home and party. "WHERE 1 = 1" lets shown add its conditions with AND, or nothing.
    rs.Open(QStringLiteral("SELECT t.*, cm.CM_NAME, cm.CM_GSTIN, hs.GS_STATE_NAME AS HOME_STATE_NAME, "
                           "ps.GS_STATE_NAME AS PARTY_STATE_NAME FROM ZB_FIN_TRXMAIN t "
                           "JOIN (SELECT TM_TRXID AS S_TRXID, MIN(TM_SRNO) AS S_SRNO FROM ZB_FIN_TRXMAIN "
                           "JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                           "WHERE TRX_DOCCODE = '25'") +
                lines.Sql() +
                QStringLiteral(" GROUP BY TM_TRXID) s ON t.TM_TRXID = s.S_TRXID AND t.TM_SRNO = s.S_SRNO "
                               "LEFT JOIN ZB_CLIENTMST cm ON cm.CM_CLIENT_NO = t.TM_PARTYCODE "
                               "LEFT JOIN ZB_GST_STATE_MST hs ON hs.GS_STATE_CODE = t.TM_HOME_STATE "
                               "LEFT JOIN ZB_GST_STATE_MST ps ON ps.GS_STATE_CODE = t.TM_PARTY_STATE WHERE 1 = 1") +
                shown.Sql() + QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID"),
            values);
    Fill_Finder_Grid(*Vsf1, rs, [this](orv::db::Recordset& r) { return Row_Cells(r); });
    Show_Criteria(false);
}

void Accrual_Finder_Form::Show_Details() {
    const int row = Vsf1->Row();
    // A blank row below the documents found opens nothing.
    const qint64 id = row >= 1 ? orv::typed::Shown_Whole(Vsf1->TextMatrix(row, cols_.trxId)) : 0;
    if (id == 0) return;
    Open_Document(id);
}

// The order of these cells has to match the grid format of a finder that uses them. The amount and
// the other values come from the one line Find_Click picked, so they are not totals of the
// document.
QStringList Accrual_Finder_Form::Document_Cells(orv::db::Recordset& rs) {
    return {rs["TM_PARTICULARS"].Str(),
            rs["TM_TRXID"].Str(),
            orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()),
            rs["TM_DRCR_FLG"].Str(),
            Doc_Status_Text(rs["TM_FINALISED_FLG"].Str()),
            rs["TM_ENTERED_BY"].Str(),
            Finder_Stamp(rs["TM_ENTRYDATE"].DateTime()),
            rs["TM_UPDATED_BY"].Str(),
            Finder_Stamp(rs["TM_UPDATED_DATE"].DateTime()),
            rs["TM_REVERSED_BY"].Str(),
            Finder_Stamp(rs["TM_REVERSED_DATE"].DateTime()),
            Finder_Stamp(rs["TM_FINALISED_DATE"].DateTime())};
}
