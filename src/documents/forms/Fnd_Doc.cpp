/*
 * Searches finance documents by company, document type, number range, date range, status and user,
 * and lists one row for each document found. The window holds two panels, criteria and results,
 * and shows one at a time. A find checks the criteria, empties the grid, builds a filter with
 * bound values, fills the rows and only then switches panels, so a refusal leaves the user at the
 * criteria. Pickers keep the chosen company and document type codes in the boxes' tags, which the
 * search reads. The hidden transaction id in each row links the list to the form that shows the
 * details.
 */
#include "documents/forms/Fnd_Doc.h"
#include "documents/forms/Jv_Criteria.h"
#include "app/Posting.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "documents/forms/Update_Doc.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The columns of the documents found.
enum Col { C_TrxType, C_DocNo, C_DocDate, C_Period, C_Particulars, C_TrxId, C_Amount, C_DrCr, C_Status, C_EnteredBy,
           C_EnterDate, C_UpdatedBy, C_UpdatedDate, C_ReversedBy, C_ReversedDate, C_PostedDate, C_Count };

QString Stamp(const orv::db::Field& f) { return Finder_Stamp(f.DateTime()); }


} // namespace

Fnd_Doc::Fnd_Doc() {
    setWindowTitle(QStringLiteral("Find Document"));
    auto* outer = new QVBoxLayout(this);

    Frame_Criteria = new QWidget(this);
    auto* criteria = new QVBoxLayout(Frame_Criteria);
    criteria->setContentsMargins(0, 0, 0, 0);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompanyCode = company.box;
    cmdCompany = company.button;
    const Pick_Row docType = rows.Pick("txtDocType", "cmdDocType", QStringLiteral("Document Type"), {.readOnly = true});
    txtDocType = docType.box;
    // Disabled as well as read-only, so a document type comes in through its button, which also
    // sets the tag that the search depends on.
    txtDocType->setEnabled(false);
    cmdDocType = docType.button;
    cmdDocType->setText(QStringLiteral("...."));
    const Pick_Row trxType = rows.Pick("txtTrxtype", "cmdTrxtype", QStringLiteral("Trx Type"), {.readOnly = true});
    txtTrxtype = trxType.box;
    txtTrxtype->setEnabled(false);
    trxType.button->setText(QStringLiteral("...."));
    txtDocNoFrom = rows.Typed("txtDocNoFrom", QStringLiteral("Document No.  From"), Kind::Doc_No());
    txtDocNoTo = rows.Typed("txtDocNoTo", QStringLiteral("To"), Kind::Doc_No());
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    // The list order matters, since the three buttons are taken from the result by position just
    // below.
    const auto options = rows.Options(QString(), {{"Opt_Posted", QStringLiteral("Posted")},
                                                  {"Opt_Cancel", QStringLiteral("Cancelled")},
                                                  {"Opt_All", QStringLiteral("Both")}});
    Opt_Posted = options[0];
    Opt_Cancel = options[1];
    Opt_All = options[2];
    const Pick_Row enterBy = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                       "txt_EnterBy_Name");
    txt_EnterBy = enterBy.box;
    txt_EnterBy_Name = enterBy.desc;
    criteria->addLayout(rows.Layout());
    Button_Strip criteriaButtons(Frame_Criteria, *criteria);
    criteriaButtons.Add("CmdFind", "VIEW", QStringLiteral("Find"), [this] { CmdFind_Click(); });
    criteriaButtons.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    criteriaButtons.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Criteria);

    Frame_Results = new QWidget(this);
    auto* results = new QVBoxLayout(Frame_Results);
    results->setContentsMargins(0, 0, 0, 0);
    Vsf1 = new VSFlexGrid(Frame_Results);
    Vsf1->setObjectName(QStringLiteral("Vsf1"));
    results->addWidget(Vsf1, 1);
    PG = new PrintGrid(Frame_Results);
    PG->setObjectName(QStringLiteral("PG"));
    PG->setVisible(false);
    Button_Strip resultButtons(Frame_Results, *results);
    resultButtons.Add("cmdShow", "SHOWDET", QStringLiteral("Show Details"), [this] { cmdShow_Click(); });
    // The export works from the print grid, which stays hidden, so the results on screen are
    // copied into it first. Without the copy it would export whatever the print grid last held.
    resultButtons.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        Copy_Grid(*Vsf1, *PG->Inner_Grid, false, 0);
        PG->Export_To_Excel();
    });
    resultButtons.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Criteria(true); });
    resultButtons.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Results, 1);

    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(cmdDocType, &QPushButton::clicked, this, [this] { cmdDocType_Click(); });
    On(trxType.button, &QPushButton::clicked, this, [this] { cmdTrxtype_Click(); });
    On(enterBy.button, &QPushButton::clicked, this, [this] { Pick_Entered_By(txt_EnterBy, txt_EnterBy_Name); });
    // One number typed finds that number alone.
    On_Validate(txtDocNoFrom, [this](bool&) {
        // Typing 120 in From and leaving the box puts 120 in To. A To that is already filled is
        // kept, and one cleared afterwards opens the range upwards.
        if (txtDocNoTo->text().trimmed().isEmpty()) txtDocNoTo->setText(txtDocNoFrom->text());
    });
}

void Fnd_Doc::Form_Load() {
    // Unposted documents are listed until the user narrows the search.
    Opt_All->setChecked(true);
    Init_Result_Grid();
    Center_Form(*this);
    Reset_Dates();
    Show_Criteria(true);
}

// As the user's rows say when a list or a search fills, not at the login.
bool Fnd_Doc::Restricted() const { return !May_See_Salary_Gl_Now(App_Conn()); }

// No date in either box, each offering its date when ticked.
void Fnd_Doc::Reset_Dates() {
    const QDate today = Get_Server_Date().date();
    // Each picker first gets the date it should offer and then an empty one, which unticks it. In
    // the opposite order both boxes would start ticked and limit the search.
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
}

void Fnd_Doc::Show_Criteria(bool criteria) {
    Frame_Criteria->setVisible(criteria);
    Frame_Results->setVisible(!criteria);
}

// Runs on loading and again at the start of each find, so rows of an earlier search never mix with
// the new ones.
void Fnd_Doc::Init_Result_Grid() {
    Vsf1->Clear();
    // The headings follow the keys of Col.
    Lay_Out_Finder_Grid(*Vsf1, QStringLiteral(
        "TrxType   |Doc No.     |Doc Date        |Period        |Particulars                                                "
        "|TrxID| Amount                  | Dr/Cr |Status         |Entered By       |Enter Date               "
        "|Updated By     |Updated Date                |Reversed By       |Reversed Date                "
        "|Posted Date                "));
    Vsf1->SetExplorerBar(5);
    // Hidden but still needed: cmdShow_Click reads the id of the chosen document from this column.
    Vsf1->SetColHidden(C_TrxId, true);
    Vsf1->SetColFormat(C_Amount, QStringLiteral("0.00"));
    Vsf1->SetColAlignment(C_Amount, 7);
    Vsf1->SetColWidth(C_EnterDate, 1600);
}

void Fnd_Doc::cmdCompany_Click() {
    orv::periods::Pick_Company(txtCompanyCode);
}

void Fnd_Doc::cmdDocType_Click() {
    QString sql = QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 12 AND SM_CODE <> '00'");
    // A user who may not see salary entries is not offered type 22. CmdFind_Click applies the same
    // limit again, so the two places must change together.
    if (Restricted()) sql += QStringLiteral(" AND SM_CODE <> '22'");
    // Codes are text, so they are sorted as numbers to put 2 before 10. A code that is not a
    // number would not fit this ordering.
    sql += QStringLiteral(" ORDER BY CAST(SM_CODE AS INTEGER)");
    Pick_Into(txtDocType, sql, {}, QStringLiteral("Select Document Type"));
}

void Fnd_Doc::cmdTrxtype_Click() {
    // Transaction types are looked up by company and document type together, so both codes must
    // have been picked before the list can be filled.
    if (Tag(txtCompanyCode).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    if (Tag(txtDocType).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Document type"));
    Pick_Into(txtTrxtype,
              QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ?"),
              {Tag(txtCompanyCode).toInt(), Tag(txtDocType)}, QStringLiteral("Select Trx Type"), 1, 1, 2);
}

void Fnd_Doc::CmdFind_Click() {
    // Company and document type are the two required criteria. Both are checked before the grid is
    // emptied, and each refusal puts the focus on the button that supplies the missing value.
    if (txtCompanyCode->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(cmdCompany);
    if (txtDocType->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Document Type"), vbInformation).Focus(cmdDocType);
    Wait_Cursor wait;
    Init_Result_Grid();
    // The number boxes read document numbers; an empty To finds up to 999999.
    const qint64 upper = Typed_Empty(txtDocNoTo) ? 999999 : Typed_Doc_No(txtDocNoTo).value();
    const qint64 lower = Typed_Doc_No(txtDocNoFrom).value();
    // Both dates or neither. The date condition further down tests From alone and relies on this
    // check for To having a value.
    if (DTP_FromDt->Has_Value() != DTP_ToDt->Has_Value()) throw orv::db::Refusal(QStringLiteral("Specify From & To  dates"));
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("TRX_DOCCODE"), Tag(txtDocType));
    f.And(orv::db::Sql_Filter::Literal("TM_DOCNO >= ?", {lower}));
    f.And(orv::db::Sql_Filter::Literal("TM_DOCNO <= ?", {upper}));
    f.And_Equal(QStringLiteral("TM_SRC_COMPANY"), Tag(txtCompanyCode).toInt());
    // An optional criterion, compared by the text of the box and not by a tag as company and
    // document type are.
    if (!txtTrxtype->text().isEmpty()) f.And_Equal(QStringLiteral("TM_TRXTYPE"), txtTrxtype->text());
    // Posted looks for flag Y and Cancelled for C. The remaining choice, labelled Both, takes
    // every flag that is not null, so unposted documents are listed too.
    if (Opt_Posted->isChecked()) f.And_Equal(QStringLiteral("TM_FINALISED_FLG"), QStringLiteral("Y"));
    else if (Opt_Cancel->isChecked()) f.And_Equal(QStringLiteral("TM_FINALISED_FLG"), QStringLiteral("C"));
    else f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG IS NOT NULL"));
    // Both sides are put in upper case, so the case in which a user name was stored does not
    // matter.
    if (!txt_EnterBy->text().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("UPPER(TM_ENTERED_BY) = ?", {txt_EnterBy->text().toUpper()}));
    // The right is asked for again here, since it may have changed after the type was picked. If
    // type 22 is still chosen, this condition contradicts the one on the type and the search finds
    // nothing.
    if (Restricted()) f.And(orv::db::Sql_Filter::Literal("TRX_DOCCODE <> '22'"));
    if (DTP_FromDt->Has_Value()) {
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE >= ?", {DTP_FromDt->Value()}));
        // The upper limit is the day after To, not included. With To at 31 March the test is
        // before 1 April, so a document stamped at 15:00 on 31 March is still found.
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE < ?", {DTP_ToDt->Value().addDays(1)}));
    }
    // One row a document: its lowest line among those that meet the criteria.
    const QString sql =
        QStringLiteral("SELECT M.* FROM ZB_FIN_TRXMAIN M JOIN (SELECT TM_TRXID AS K_TRXID, MIN(TM_SRNO) AS K_SRNO "
                       "FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                       "WHERE 1 = 1") +
        f.Sql() +
        QStringLiteral(" GROUP BY TM_TRXID) K ON M.TM_TRXID = K.K_TRXID AND M.TM_SRNO = K.K_SRNO "
                       "ORDER BY M.TM_TRXTYPE, M.TM_DOCNO");
    orv::db::Recordset rs(App_Conn());
    // The values must stay in the order of the question marks in the filter text. Adding each
    // condition together with its value, as above, keeps the two in step.
    Open_Finder_Search(rs, sql, f.Values());
    // Stops before the panels are switched, and also guarantees the row that is selected after the
    // loop.
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("There are no documents matching your query criteria"), vbInformation);
    // Row 0 holds the headings, so the first document goes into row 1.
    Grow_Grid_Rows(*Vsf1, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        Vsf1->SetTextMatrix(r, C_TrxType, rs[QStringLiteral("TM_TRXTYPE")].Str());
        Vsf1->SetTextMatrix(r, C_DocNo, QString::number(rs[QStringLiteral("TM_DOCNO")].Lng()));
        Vsf1->SetTextMatrix(r, C_DocDate, rs[QStringLiteral("TM_DOCDATE")].Date().toString(QStringLiteral("dd-MMM-yyyy")));
        // Shown as month and year in lower case: a period date of 1 April 2024 becomes apr-2024.
        Vsf1->SetTextMatrix(r, C_Period, rs[QStringLiteral("TM_PERIOD")].Date().toString(QStringLiteral("MMM-yyyy")).toLower());
        Vsf1->SetTextMatrix(r, C_Particulars, rs[QStringLiteral("TM_PARTICULARS")].Str());
        Vsf1->SetTextMatrix(r, C_TrxId, rs[QStringLiteral("TM_TRXID")].Str());
        Vsf1->SetTextMatrix(r, C_Amount,
                            orv::money::PaiseText(rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise()));
        Vsf1->SetTextMatrix(r, C_DrCr, rs[QStringLiteral("TM_DRCR_FLG")].Str());
        Vsf1->SetTextMatrix(r, C_Status, Doc_Status_Text(rs[QStringLiteral("TM_FINALISED_FLG")].Str()));
        Vsf1->SetTextMatrix(r, C_EnteredBy, rs[QStringLiteral("TM_ENTERED_BY")].Str());
        Vsf1->SetTextMatrix(r, C_EnterDate, Stamp(rs[QStringLiteral("TM_ENTRYDATE")]));
        Vsf1->SetTextMatrix(r, C_UpdatedBy, rs[QStringLiteral("TM_UPDATED_BY")].Str());
        Vsf1->SetTextMatrix(r, C_UpdatedDate, Stamp(rs[QStringLiteral("TM_UPDATED_DATE")]));
        Vsf1->SetTextMatrix(r, C_ReversedBy, rs[QStringLiteral("TM_REVERSED_BY")].Str());
        Vsf1->SetTextMatrix(r, C_ReversedDate, Stamp(rs[QStringLiteral("TM_REVERSED_DATE")]));
        Vsf1->SetTextMatrix(r, C_PostedDate, Stamp(rs[QStringLiteral("TM_FINALISED_DATE")]));
    }
    Vsf1->Select(1, C_TrxType);
    Vsf1->SetTopRow(1);
    Show_Criteria(false);
    Center_Form(*this);
}

void Fnd_Doc::CmdClear_Click() {
    txtCompanyCode->clear();
    // The tag has to go with the text, because the pickers and the search take the company code
    // from the tag. The same holds for the document type below.
    Set_Tag(txtCompanyCode, QString());
    txtDocType->clear();
    Set_Tag(txtDocType, QString());
    txtTrxtype->clear();
    txtDocNoFrom->clear();
    txtDocNoTo->clear();
    Opt_All->setChecked(true);
    Try_Set_Focus(cmdCompany);
    Reset_Dates();
}

void Fnd_Doc::cmdShow_Click() {
    const int row = Vsf1->Row();
    // With no row chosen, or the heading row, the id passed on is 0. Otherwise it is read from the
    // hidden column of the current row, so it does not depend on the order of the rows.
    const qint64 id = row >= 1 ? orv::typed::Shown_Whole(Vsf1->TextMatrix(row, C_TrxId)) : 0;
    Instance<Update_Doc>().Populate_Doc(id);
}
