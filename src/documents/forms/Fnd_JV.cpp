/*
 * Searches for journal vouchers and opens the chosen one in its entry form, with one base class
 * doing the work for several document codes. Find_Click turns the criteria into two filters, one
 * for lines and one for documents, builds a query shaped by the code and fills the grid.
 * Show_Details reads the id back from a hidden column and passes it on with mode_. The derived
 * classes here supply a code, a caption, an entry form and a mode. Form_Load must have set mode_
 * before New or Show Details is used.
 */
#include "documents/forms/Fnd_JV.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"
#include "documents/forms/Jv_Criteria.h"
#include "documents/core/Jv_Doc.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the journals found; the formats below follow these keys.
namespace jv_cols {
enum : int {
    TrxType, DocNo, DocDate, Period, Particulars, TrxId, Amount, DrCr, Status, EnteredBy, EnterDate,
    UpdatedBy, UpdatedDate, ReversedBy, ReversedDate, PostedDate, Count
};
}
// Equity journals show no amount.
namespace equity_cols {
enum : int {
    TrxType, DocNo, DocDate, Period, Particulars, TrxId, Status, EnteredBy, EnterDate,
    UpdatedBy, UpdatedDate, ReversedBy, ReversedDate, PostedDate, Count
};
}
// Generated journals also show their kind (hidden).
namespace cjv_cols {
enum : int {
    TrxType, DocNo, DocDate, Period, Particulars, TrxId, Amount, DrCr, Status, Type, EnteredBy, EnterDate,
    UpdatedBy, UpdatedDate, ReversedBy, ReversedDate, PostedDate, Count
};
}
// Form_Load hides the id's column and Show_Details reads it through jv_cols::TrxId whatever the
// document code, so its index, 5, has to be the same in all three layouts.
static_assert(int{jv_cols::TrxId} == int{equity_cols::TrxId} && int{jv_cols::TrxId} == int{cjv_cols::TrxId});

const char* kFormat =
    "TrxType   |Doc No.     |Doc Date        |Period        |Particulars                                                "
    "|TrxID| Amount                  | Dr/Cr |Status       |Entered By   |Enter Date           |Updated By     "
    "|Updated Date            |Reversed By      |Reversed Date             |Posted Date            ";

const char* kFormatEquity =
    "TrxType   |Doc No.     |Doc Date        |Period        |Particulars                                                "
    "|TrxID| Status         |Entered By      |Enter Date            |Updated By  |Updated Date              "
    "|Reversed By  |Reversed Date             |Posted Date             ";

const char* kFormatCjv =
    "TrxType   |Doc No.     |Doc Date        |Period        |Particulars                                                "
    "|TrxID| Amount                  | Dr/Cr |Status       |Type |Entered By  |Enter Date             |Updated By      "
    "|Updated Date               |Reversed By        |Reversed Date               |Posted Date                ";

} // namespace

Jv_Finder_Form::Jv_Finder_Form(int docCode, const QString& caption) : docCode_(docCode) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);

    criteria_ = Named(new QWidget(this), "Frame1");
    auto* cl = new QVBoxLayout(criteria_);
    Form_Rows rows(this);
    // The memo finder lets a type pattern be typed; the others pick it.
    criteria = std::make_unique<Jv_Criteria>(this, rows, QStringList{QString::number(docCode_)}, docCode_ == 21);
    const auto opts = rows.Options(QString(), {{"Opt_NotPosted", "Not Posted"}, {"Opt_Posted", "Posted"},
                                               {"Opt_Cancel", "Cancelled"}, {"Opt_All", "All"}});
    Opt_NotPosted = opts[0];
    Opt_Posted = opts[1];
    Opt_Cancel = opts[2];
    Opt_All = opts[3];
    Opt_All->setChecked(true);
    const Pick_Row by = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"),
                                  {.max = 10, .readOnly = true, .noFocus = true}, "txt_EnterBy_Name");
    txt_EnterBy = by.box;
    txt_EnterBy_Name = by.desc;
    cl->addLayout(rows.Layout());
    Button_Strip strip(criteria_, *cl);
    strip.Add("CmdFind", "RUN", QStringLiteral("Find"), [this] { Find_Click(); });
    CmdNew = strip.Add("CmdNew", "NEW", QStringLiteral("New"), [this] { New_Document(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { criteria->Clear(); });
    outer->addWidget(criteria_);

    results_ = Named(new QWidget(this), "Frame2");
    auto* rl = new QVBoxLayout(results_);
    Vsf1 = Named(new VSFlexGrid(results_), "Vsf1");
    rl->addWidget(Vsf1, 1);
    PG = Named(new PrintGrid(results_), "PG");
    PG->setVisible(false);
    Add_Finder_Result_Buttons(results_, *rl, *Vsf1, *PG, "RUN", [this] { Unload(); }, [this] { Show_Criteria(true); },
                              [this] { Show_Details(); });
    outer->addWidget(results_, 1);
    results_->setVisible(false);

    On(by.button, &QPushButton::clicked, this, [this] { Pick_Entered_By(txt_EnterBy, txt_EnterBy_Name); });
}

void Jv_Finder_Form::Form_Load() {
    // Asked for here and not in the constructor: Open_Mode is pure virtual, and the derived
    // override cannot be reached while the base is being built.
    mode_ = Open_Mode();
    Vsf1->SetFormatString(QString::fromLatin1(docCode_ == 15 ? kFormatCjv : docCode_ == 19 ? kFormatEquity : kFormat));
    Vsf1->SetRows(15);
    Vsf1->SetColHidden(jv_cols::TrxId, true);
    if (docCode_ == 15) Vsf1->SetColHidden(cjv_cols::Type, true);
    // The entry date stands at a different index in each layout: 11 for generated journals, 8 for
    // equity, 10 otherwise. The casts give the three enums one common type.
    Vsf1->SetColWidth(docCode_ == 15   ? int{cjv_cols::EnterDate}
                      : docCode_ == 19 ? int{equity_cols::EnterDate}
                                       : int{jv_cols::EnterDate},
                      1600);
    Vsf1->SetSelectionMode(1);
    Vsf1->SetEditable(0);
    // Every column of a line found in view at the window's size: a long
    // narration gives up its room first.
    Vsf1->SetColumnsInView(true);
    Center_Form(*this);
    criteria->Start_Dates();
    CmdNew->setEnabled(mode_ == Jv_Mode::Enter);
    // Generated journals are written by programs, never started here.
    if (docCode_ == 15) {
        CmdNew->setVisible(false);
        // When the strip puts the button straight into the criteria frame, its parent is the whole
        // frame, and hiding that would take the criteria with it.
        if (CmdNew->parentWidget() != criteria_) CmdNew->parentWidget()->setVisible(false);  // with its caption
    }
}

// Shows one of the two frames and hides the other. The parameter covers the member of the same
// name, so the Jv_Criteria object is out of plain reach in here.
void Jv_Finder_Form::Show_Criteria(bool criteria) {
    criteria_->setVisible(criteria);
    results_->setVisible(!criteria);
    // The results take the room their columns need, within the area; back
    // at the criteria the window gets its own size again.
    Fit_Frame(*this);
}

// Builds the query in two stages: an inner select s picks the line or lines that stand for each
// document, and the outer one joins them back to the table, adds the transaction type and applies
// the document conditions. A condition placed in lines therefore affects which line is picked; one
// placed in doc only removes rows already picked.
void Jv_Finder_Form::Find_Click() {
    const QString status = Status_Flag();
    // The lines that count: number range, type, company, status.
    orv::db::Sql_Filter lines;
    criteria->Add_Line_Conditions(lines);
    // An empty flag means no single status was asked for; lines without a status still stay out.
    if (!status.isEmpty()) lines.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = ?", {status}));
    else lines.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG IS NOT NULL"));

    orv::db::Sql_Filter doc;
    doc.And(orv::db::Sql_Filter::Literal("y.TRX_DOCCODE = ?", {QString::number(docCode_)}));
    // UPPER on both sides makes the match ignore letter case; an empty box sets no condition on
    // the author.
    if (!txt_EnterBy->text().isEmpty())
        doc.And(orv::db::Sql_Filter::Literal("UPPER(t.TM_ENTERED_BY) = UPPER(?)", {txt_EnterBy->text()}));
    criteria->Add_Date_Condition(doc, QStringLiteral("t.TM_DOCDATE"));
    // Salary journals stay out of sight of users not cleared for them.
    const orv::db::Sql_Filter hidden = orv::jv::Hidden_Salary_Journals(QStringLiteral("t"));
    doc.And(hidden);

    // General journals: the first line of each and the total of its
    // debits. Memo journals: line 1 with its own amount and side. The
    // amount comes back in paise.
    const QString lineAmount = orv::money::Paise_Sql(QStringLiteral("t.TM_AMOUNT_CONVERTED"));
    QString sql;
    if (docCode_ == 14) {
        // The leading 1 = 1 gives the filter's conditions something to follow. They apply before
        // the grouping, so the first line and the debit total come from matching lines: debits of
        // 500 and 300 against a credit of 800 come out as one row, showing 800 on side D.
        sql = QStringLiteral("SELECT t.*, s.DR_TOTAL AS AMT, 'D' AS SIDE FROM ZB_FIN_TRXMAIN t JOIN "
                             "(SELECT TM_TRXID AS S_TRXID, MIN(TM_SRNO) AS S_SRNO, %1 AS DR_TOTAL "
                             "FROM ZB_FIN_TRXMAIN WHERE 1 = 1")
                  .arg(orv::money::Sum_Paise_Sql(
                      App_Conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED ELSE 0 END"))) +
              lines.Sql() +
              QStringLiteral(" GROUP BY TM_TRXID) s ON t.TM_TRXID = s.S_TRXID AND t.TM_SRNO = s.S_SRNO ");
    } else if (docCode_ == 17) {
        // Interest accruals: the first line of each, with its own amount
        // and side.
        sql = QStringLiteral("SELECT t.*, %1 AS AMT, t.TM_DRCR_FLG AS SIDE FROM ZB_FIN_TRXMAIN t JOIN "
                             "(SELECT TM_TRXID AS S_TRXID, MIN(TM_SRNO) AS S_SRNO FROM ZB_FIN_TRXMAIN WHERE 1 = 1")
                  .arg(lineAmount) +
              lines.Sql() +
              QStringLiteral(" GROUP BY TM_TRXID) s ON t.TM_TRXID = s.S_TRXID AND t.TM_SRNO = s.S_SRNO ");
    } else {
        // Memo journals: their line 1. Generated journals: every line 0 or 1,
        // each a row of its own.
        sql = QStringLiteral("SELECT t.*, %1 AS AMT, t.TM_DRCR_FLG AS SIDE FROM ZB_FIN_TRXMAIN t "
                             "JOIN (SELECT TM_TRXID AS S_TRXID, TM_SRNO AS S_SRNO FROM ZB_FIN_TRXMAIN WHERE ")
                  .arg(lineAmount) +
              (docCode_ == 15 ? QStringLiteral("TM_SRNO IN (0, 1)") : QStringLiteral("TM_SRNO = 1")) +
              lines.Sql() + QStringLiteral(") s ON t.TM_TRXID = s.S_TRXID AND t.TM_SRNO = s.S_SRNO ");
    }
    // Joining on the type alone would repeat a row for each company that has the same type code.
    sql += QStringLiteral("JOIN ZB_TRXTYPE y ON y.TRX_TYPE = t.TM_TRXTYPE AND y.TRX_COMPANY = t.TM_SRC_COMPANY WHERE 1 = 1") +
           doc.Sql() + QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_DOCNO") +
           // One number in two years: each document's rows stay together.
           (docCode_ == 17 || docCode_ == 19 ? QStringLiteral(", t.TM_TRXID, t.TM_SRNO") : QString());
    // The placeholders are filled by position, and the line conditions stand in the inner select,
    // ahead of the document conditions, so their values must come first.
    QVariantList values = lines.Values();
    values += doc.Values();

    orv::db::Recordset search(App_Conn());
    search.Open(sql, values);
    Fill_Finder_Grid(*Vsf1, search, [&](orv::db::Recordset& rs) {
        // Cells are first laid out as in jv_cols, four key cells and then twelve more. For equity
        // journals 2 cells from index 6, the amount and its side, are taken out again, so that
        // Status moves from 8 to 6 as equity_cols has it.
        QStringList cells = Doc_Key_Cells(rs);
        cells << QStringList{
            rs["TM_PARTICULARS"].Str(),
            rs["TM_TRXID"].Str(),
            orv::money::PaiseText(rs["AMT"].Lng()),
            rs["SIDE"].Str(),
            Doc_Status_Text(rs["TM_FINALISED_FLG"].Str()),
            rs["TM_ENTERED_BY"].Str(),
            Finder_Stamp(rs["TM_ENTRYDATE"].DateTime(), false),
            rs["TM_UPDATED_BY"].Str(),
            Finder_Stamp(rs["TM_UPDATED_DATE"].DateTime(), docCode_ == 21),
            rs["TM_REVERSED_BY"].Str(),
            Finder_Stamp(rs["TM_REVERSED_DATE"].DateTime(), docCode_ == 21),
            Finder_Stamp(rs["TM_FINALISED_DATE"].DateTime(), docCode_ == 21),
        };
        // Goes in at 9, straight after Status, and pushes the author and dates one place right;
        // Show_Details reads it back for the label.
        if (docCode_ == 15) cells.insert(cjv_cols::Type, rs["TM_JVTRX"].Str());
        // Equity journals show no amount.
        if (docCode_ == 19) cells.remove(jv_cols::Amount, jv_cols::Status - jv_cols::Amount);
        return cells;
    });
    Show_Criteria(false);
}

void Jv_Finder_Form::Show_Details() {
    const int row = Vsf1->Row();
    // Row 0 holds the headings, so an id is read from row 1 on; otherwise it is 0.
    const qint64 id = row >= 1 ? orv::typed::Shown_Whole(Vsf1->TextMatrix(row, jv_cols::TrxId)) : 0;
    // An empty row opens nothing.
    if ((docCode_ == 17 || docCode_ == 19) && id == 0) return;
    Show_Document(id);
    // Generated journals share Ent_JV with the general ones, so its headings are changed here to
    // tell them apart and its reversal is switched off. This follows Show_Document, so that
    // nothing set while the journal loads overrides it.
    if (docCode_ == 15) {
        auto& entry = Entry_Form();
        entry.Label4->setText(row >= 1 ? Get_Jv_Trx_Desc(Vsf1->TextMatrix(row, cjv_cols::Type)) : QString());
        entry.Label15->setText(QStringLiteral("CJV"));
        entry.CmdReverse->setEnabled(false);
    }
}

Jv_Entry_Form& Jv_Finder_Form::Entry_Form() { return Instance<Ent_JV>(); }

void Jv_Finder_Form::New_Document() { Entry_Form().Open_New(mode_); }

void Jv_Finder_Form::Show_Document(qint64 id) { Entry_Form().Populate_JV(id, mode_); }

FndJV::FndJV() : Jv_Finder_Form(14, QStringLiteral("Find JV-General")) {}
Jv_Entry_Form& FndJV::Entry_Form() { return Instance<Ent_JV>(); }
Jv_Mode FndJV::Open_Mode() { return Mode_Of_Finder_Mode(g_FinderMode); }

FndCJV::FndCJV() : Jv_Finder_Form(15, QStringLiteral("Find JV-Computer Generated")) {}
Jv_Entry_Form& FndCJV::Entry_Form() { return Instance<Ent_JV>(); }

FndJV_Memo::FndJV_Memo() : Jv_Finder_Form(21, QStringLiteral("Find JV-Memo")) {}
Jv_Entry_Form& FndJV_Memo::Entry_Form() { return Instance<Ent_JV_Memo>(); }
