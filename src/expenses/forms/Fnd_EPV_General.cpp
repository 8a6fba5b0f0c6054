/*
 * Searches expense vouchers by company, transaction type, party, number range, dates, status and
 * entering user, lists the matches in a grid and opens the chosen one in its entry form. One class
 * serves three kinds of voucher: the kind given at construction decides the title, the entry form
 * and, for refunds, a different query condition and a shorter grid. Filters and results sit in two
 * frames shown in turn, so a search ends by swapping them and Back swaps them again. Pickers leave
 * a code in a box's tag beside the visible text, and the search reads the tag for party and
 * company. Form_Load has to run before New or Show Details, because it sets the mode that both
 * hand to the entry form.
 */
#include "expenses/forms/Fnd_EPV_General.h"

#include "expenses/forms/Ent_EPV_Refund.h"
#include "expenses/forms/Ent_RCM_Invoice.h"

#include "documents/forms/Jv_Criteria.h"
#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The columns of the documents found; the format strings of Init_Find_Grid
// follow them.
enum Col { C_TrxType, C_DocNo, C_DocDate, C_Period, C_Broker, C_Particulars, C_TrxId, C_Status, C_EnteredBy,
           C_EnterDate, C_UpdatedBy, C_UpdatedDate, C_ReversedBy, C_ReversedDate, C_PostedBy, C_PostedDate, C_Rcm };

// The second value of each pair is stored as item data, becomes the tag of cmb_Party when chosen,
// selects the query in Party_Click and is compared with TM_PARTYTYPE in Find_Click. A changed code
// therefore has to change in Party_Click and in the stored documents too; the first value is
// display text only.
const std::pair<const char*, const char*> kPartyTypes[] = {
    {"Supplier", "S"}, {"Employee", "E"}, {"Client", "C"}, {"Issuer", "I"}, {"Depositor", "D"}, {"Other Parties", "O"}};

QString Stamp(const orv::db::Field& f) { return Finder_Stamp(f.DateTime()); }

} // namespace

// Without a kind the finder serves general vouchers.
Fnd_EPV_General::Fnd_EPV_General() : Fnd_EPV_General(Ent_EPV_General::Kind::General) {}

// Builds both frames at once and connects the controls last; nothing is queried here. refund_ is
// derived from the kind once, so the later tests for a refund need not compare kinds again.
Fnd_EPV_General::Fnd_EPV_General(Ent_EPV_General::Kind kind)
    : kind_(kind), refund_(kind == Ent_EPV_General::Kind::Refund) {
    setWindowTitle(refund_                                  ? QStringLiteral("FindEPV")
                   : kind_ == Ent_EPV_General::Kind::Rcm ? QStringLiteral("Find - RCM Invoice")
                                                           : QStringLiteral("Find - General EPV "));
    auto* outer = new QVBoxLayout(this);

    Frame_Header = Named(new QWidget(this), "Frame_Header");
    auto* header = new QVBoxLayout(Frame_Header);
    header->setContentsMargins(0, 0, 0, 0);
    Form_Rows rows(this);
    // Each Pick_Row carries the box and its button together. The box is kept as a member because
    // the search reads it later, while the button stays a local that is needed only until its
    // click is connected below.
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompanyCode = company.box;
    const Pick_Row type = rows.Pick("txtTrxtype", "cmdTrxtype", QStringLiteral("Trx Type"), {.readOnly = true});
    txtTrxtype = type.box;
    txtTrxtype->setEnabled(false);
    type.button->setText(QStringLiteral("...."));
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    for (const auto& [text, code] : kPartyTypes) cmb_Party->addItem(QString::fromLatin1(text), QString::fromLatin1(code));
    // A combo box selects its first item when it is filled, so the selection is taken back here.
    // The user then has to choose a type knowingly, and Find_Click refuses while the tag is still
    // empty.
    cmb_Party->setCurrentIndex(-1);
    rows.Add(cmb_Party, QStringLiteral("Party Type"));
    const Pick_Row party = rows.Pick("TxtSupplier", "CmdSupplier", QStringLiteral("Party Name"));
    TxtSupplier = party.box;
    txtDocNoFrom = rows.Typed("txtDocNoFrom", QStringLiteral("Document No. From"), Kind::Doc_No());
    txtDocNoTo = rows.Typed("txtDocNoTo", QStringLiteral("To"), Kind::Doc_No());
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    Add_Status_Options(rows);
    const Pick_Row enterBy = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                       "txt_EnterBy_Name");
    txt_EnterBy = enterBy.box;
    txt_EnterBy_Name = enterBy.desc;
    header->addLayout(rows.Layout());
    Button_Strip filterButtons(Frame_Header, *header);
    filterButtons.Add("CmdFind", "VIEW", QStringLiteral("Find"), [this] { Find_Click(); });
    // New uses the same entry form and mode as Show Details, so the kind of finder also decides
    // which kind of voucher is created.
    CmdNew = filterButtons.Add("CmdNew", "NEW", QStringLiteral("New"), [this] {
        Entry_Form().Open_New(mode_);
    });
    filterButtons.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    filterButtons.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QWidget(this), "Frame_Grid");
    auto* results = new QVBoxLayout(Frame_Grid);
    results->setContentsMargins(0, 0, 0, 0);
    VSF_EPV = Named(new VSFlexGrid(Frame_Grid), "VSF_EPV");
    results->addWidget(VSF_EPV, 1);
    PG = Named(new PrintGrid(Frame_Grid), "PG");
    // This second grid is never shown; it only carries the data for the spreadsheet export.
    PG->setVisible(false);
    Button_Strip resultButtons(Frame_Grid, *results);
    resultButtons.Add("cmdShow", "SHOWDET", QStringLiteral("Show Details"), [this] { Show_Click(); });
    resultButtons.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Filters(true); });
    resultButtons.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    resultButtons.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        // The visible grid has to be copied before the export, since the export works on PG and
        // would otherwise write what an earlier copy left there.
        Copy_Grid(*VSF_EPV, *PG->Inner_Grid, false, 0);
        PG->Export_To_Excel();
    });
    outer->addWidget(Frame_Grid, 1);

    On(company.button, &QPushButton::clicked, this, [this] { orv::periods::Pick_Company(txtCompanyCode); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(party.button, &QPushButton::clicked, this, [this] { Party_Click(); });
    On(enterBy.button, &QPushButton::clicked, this, [this] { Pick_Entered_By(txt_EnterBy, txt_EnterBy_Name); });
    // The party code is kept in the combo's tag, which is what Party_Click and Find_Click read. An
    // index of -1 means no selection and has no item data, so it leaves the tag as it is.
    On(cmb_Party, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0) Set_Tag(cmb_Party, cmb_Party->itemData(i).toString());
    });
    // One number typed finds that number alone.
    On_Validate(txtDocNoFrom, [this](bool&) {
        // Leaving From at 120 with To blank fills To with 120, and the search runs from 120 to
        // 120. A To that already holds a number is kept, so a real range such as 120 to 150
        // survives.
        if (txtDocNoTo->text().trimmed().isEmpty()) txtDocNoTo->setText(txtDocNoFrom->text());
    });
}

// The mode is read from the global g_FinderMode once, at load, and kept in mode_; a later change
// of the global does not reach a finder that is already loaded.
void Fnd_EPV_General::Form_Load() {
    mode_ = Ent_EPV_General::Mode_Of_Finder_Mode(g_FinderMode);
    Init_Find_Grid();
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    // The null dates set last are the ones that stay, so the year start and today set just above
    // are not the final values of the two pickers.
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
    // New documents can be started only when the finder was opened in Enter mode; in the other
    // modes the button stays disabled.
    CmdNew->setEnabled(mode_ == Ent_EPV_General::Mode::Enter);
    Opt_All->setChecked(true);
    Show_Filters(true);
}

// Picks the entry form by the same test that chose the window title. A further kind needs a branch
// in both places, or it falls through to the general form.
Ent_EPV_General& Fnd_EPV_General::Entry_Form() const {
    if (refund_) return Instance<Ent_EPV_Refund>();
    if (kind_ == Ent_EPV_General::Kind::Rcm) return Instance<Ent_RCM_Invoice>();
    return Instance<Ent_EPV_General>();
}

void Fnd_EPV_General::Init_Find_Grid() {
    VSF_EPV->Clear();
    // The refund's list has no poster and no reverse-charge reminder.
    Lay_Out_Finder_Grid(
        *VSF_EPV,
        refund_ ? QStringLiteral("TrxType   |Doc No.   |Doc Date      |Period        |Broker                                                   "
                                 "|Particulars                                   |TrxID| Status        |Entered By |Enter Date           "
                                 "|Updated By       |Updated Date            |Reversed By     |Reversed Dated            "
                                 "|Posted Date             ")
                : QStringLiteral("TrxType   |Doc No.   |Doc Date      |Period        |Broker                                                   "
                                 "|Particulars                                   |TrxID| Status        |Entered By |Enter Date                  "
                                 "|Updated By       |Updated Date                 |Reversed By     |Reversed Dated                "
                                 "|Posted By             |Posted Date              |Remind For RCM"));
    VSF_EPV->SetExplorerBar(5);
    // The TrxID column is hidden but must stay filled: Show_Click reads the voucher's key from it.
    VSF_EPV->SetColHidden(C_TrxId, true);
    VSF_EPV->SetColWidth(C_EnterDate, 1600);
}

// Exactly one of the two frames is meant to be visible: true shows the filters, false the results.
void Fnd_EPV_General::Show_Filters(bool filters) {
    Frame_Header->setVisible(filters);
    Frame_Grid->setVisible(!filters);
}

void Fnd_EPV_General::Trx_Type_Click() {
    // Transaction types are kept per company, so the company comes first. Without this check an
    // empty tag would turn into company 0 in the query below.
    if (Tag(txtCompanyCode).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    Pick_Into(txtTrxtype,
              QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ?"),
              {Tag(txtCompanyCode).toInt(), Doc_Code_Text()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
}

// Lists parties from the table that belongs to the chosen type and puts the pick into TxtSupplier.
// With no type chosen there is no table to ask, and the click does nothing.
void Fnd_EPV_General::Party_Click() {
    const QString type = Tag(cmb_Party);
    if (type.isEmpty()) return;
    // The typed text is upper-cased because the queries compare it with UPPER of the name, so
    // "abc" is sought as "ABC". The queries declare '!' as the escape character, and the pattern
    // built here has to use the same one.
    const QString like = Like_Contains(TxtSupplier->text().toUpper());
    QString sql;
    QVariantList values;
    if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME");
        values = {like};
    } else if (type == QLatin1String("E")) {
        sql = QStringLiteral("SELECT EM_NAME, EM_EMP_CODE FROM ZB_EMPMST WHERE UPPER(EM_NAME) LIKE ? ESCAPE '!' ORDER BY EM_NAME");
        values = {like};
    } else if (type == QLatin1String("C")) {
        sql = QStringLiteral("SELECT CM_NAME AS Client, CM_CLIENT_NO AS Code FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' "
                             "AND CM_ACTIVE_FLG = 'Y' ORDER BY CM_NAME");
        values = {like};
    } else if (type == QLatin1String("I")) {
        sql = QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SECURITY_ID AS ID FROM ZB_SECURITYMST WHERE "
                             "SC_ACTIVE_YN = 'Y' AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
        values = {like};
    } else if (type == QLatin1String("D")) {
        // Depositors, and the other parties below, are listed in full. Their queries have no
        // placeholder, so values must stay empty.
        sql = QStringLiteral("SELECT DE_NAME AS Depositor, DE_CODE FROM ZB_DEPOSITORS ORDER BY DE_NAME");
    } else {
        sql = QStringLiteral("SELECT OP_NAME AS Name, OP_PARTY_CODE FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
    }
    Pick_Into(TxtSupplier, sql, values, QStringLiteral("Select Supplier"), 2, 1, 1);
}

// Checks the input, builds one filter, runs the query and fills the grid. Each refusal is thrown
// before the grid is touched, so a failed search leaves the earlier results and the visible frame
// as they were.
void Fnd_EPV_General::Find_Click() {
    if (Tag(cmb_Party).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Party Type "), vbInformation);
    Wait_Cursor wait;
    // No lower number is 0; no upper one is 999999.
    const qint64 lower = Typed_Doc_No(txtDocNoFrom).value();
    // A To of 50 with From blank searches 0 to 50; a From of 120 with To cleared again searches
    // 120 to 999999.
    const qint64 upper = Typed_Empty(txtDocNoTo) ? 999999 : Typed_Doc_No(txtDocNoTo).value();
    if (DTP_FromDt->Has_Value() != DTP_ToDt->Has_Value())
        throw orv::db::Refusal(QStringLiteral("Specify From & To  dates"));
    // Each filter is an equality on a bound value: a typed or picked value
    // never acts as a pattern.
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("TM_DOCNO >= ?", {lower}));
    f.And(orv::db::Sql_Filter::Literal("TM_DOCNO <= ?", {upper}));
    if (!txtTrxtype->text().isEmpty()) f.And_Equal(QStringLiteral("TM_TRXTYPE"), txtTrxtype->text());
    // The party counts only when it was picked, because the code is in the tag; text merely typed
    // into the box does not narrow the search. Type and code are matched together, and without a
    // picked party the chosen type is not applied either.
    if (!Tag(TxtSupplier).isEmpty()) {
        f.And_Equal(QStringLiteral("TM_PARTYTYPE"), Tag(cmb_Party));
        f.And_Equal(QStringLiteral("TM_PARTYCODE"), Tag(TxtSupplier));
    } else {
        f.And(orv::db::Sql_Filter::Literal("TM_PARTYCODE IS NOT NULL"));
    }
    if (!Tag(txtCompanyCode).isEmpty()) f.And_Equal(QStringLiteral("TM_SRC_COMPANY"), Tag(txtCompanyCode).toInt());
    // With no status chosen the flag only has to be present, so documents without any flag stay
    // out of the list in either case.
    if (const QString status = Status_Flag(); !status.isEmpty()) f.And_Equal(QStringLiteral("TM_FINALISED_FLG"), status);
    else f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG IS NOT NULL"));
    if (!txt_EnterBy->text().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("UPPER(TM_ENTERED_BY) = ?", {txt_EnterBy->text().toUpper()}));
    // Testing From alone is enough, since the check above lets the dates through only as a pair or
    // not at all.
    if (DTP_FromDt->Has_Value()) {
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE >= ?", {DTP_FromDt->Value()}));
        // The upper bound is the day after To, exclusive, so the whole last day counts: with To at
        // 31 March, a document stamped 31 March 15:30 is found and one at 1 April 00:00 is not.
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE < ?", {DTP_ToDt->Value().addDays(1)}));
    }
    // The join keeps documents whose transaction type belongs to this finder's document code in
    // the same company. f.Sql() is appended without a connector, so its text has to bring its own
    // leading AND, and its bound values must stay in the order in which the conditions were added.
    const QString sql = QStringLiteral("SELECT M.* FROM ZB_FIN_TRXMAIN M JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE "
                                       "AND TRX_COMPANY = TM_SRC_COMPANY WHERE TM_SRNO = 0 AND TRX_DOCCODE = '") + Doc_Code_Text() +
                        QStringLiteral("' AND ") + (refund_ ? QStringLiteral("TM_JVTRX = 27") : QStringLiteral("TM_JVTRX IS NULL")) +
                        f.Sql() + QStringLiteral(" ORDER BY TM_TRXTYPE, TM_DOCNO");
    orv::db::Recordset rs(App_Conn());
    Open_Finder_Search(rs, sql, f.Values());
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("There are no documents matching your query criteria"), vbInformation);
    // Old texts are blanked from row 1, below the headings, before the new rows are written. After
    // 40 hits a search with 3 would otherwise risk showing old documents under the new ones.
    for (int r = 1; r < VSF_EPV->Rows(); ++r)
        for (int c = 0; c < VSF_EPV->Cols(); ++c) VSF_EPV->SetTextMatrix(r, c, QString());
    Grow_Grid_Rows(*VSF_EPV, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF_EPV->SetTextMatrix(r, C_TrxType, rs["TM_TRXTYPE"].Str());
        VSF_EPV->SetTextMatrix(r, C_DocNo, QString::number(rs["TM_DOCNO"].Lng()));
        VSF_EPV->SetTextMatrix(r, C_DocDate, rs["TM_DOCDATE"].Date().toString(QStringLiteral("dd-MMM-yyyy")));
        // The period is shown as a month in lower case, April 2024 as apr-2024.
        VSF_EPV->SetTextMatrix(r, C_Period, rs["TM_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy")).toLower());
        VSF_EPV->SetTextMatrix(r, C_Broker, Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str()));
        VSF_EPV->SetTextMatrix(r, C_Particulars, rs["TM_PARTICULARS"].Str());
        VSF_EPV->SetTextMatrix(r, C_TrxId, rs["TM_TRXID"].Str());
        VSF_EPV->SetTextMatrix(r, C_Status, Doc_Status_Text(rs["TM_FINALISED_FLG"].Str()));
        VSF_EPV->SetTextMatrix(r, C_EnteredBy, rs["TM_ENTERED_BY"].Str());
        VSF_EPV->SetTextMatrix(r, C_EnterDate, Stamp(rs["TM_ENTRYDATE"]));
        VSF_EPV->SetTextMatrix(r, C_UpdatedBy, rs["TM_UPDATED_BY"].Str());
        VSF_EPV->SetTextMatrix(r, C_UpdatedDate, Stamp(rs["TM_UPDATED_DATE"]));
        VSF_EPV->SetTextMatrix(r, C_ReversedBy, rs["TM_REVERSED_BY"].Str());
        VSF_EPV->SetTextMatrix(r, C_ReversedDate, Stamp(rs["TM_REVERSED_DATE"]));
        // The refund grid has 15 columns, 0 to 14, and its last one, Posted Date, sits at the
        // index that C_PostedBy names. The row ends here because columns 15 and 16 exist only in
        // the longer layout.
        if (refund_) {
            VSF_EPV->SetTextMatrix(r, C_PostedBy, Stamp(rs["TM_FINALISED_DATE"]));  // the refund's Posted Date
            continue;
        }
        VSF_EPV->SetTextMatrix(r, C_PostedBy, rs["TM_FINALISED_BY"].Str());
        VSF_EPV->SetTextMatrix(r, C_PostedDate, Stamp(rs["TM_FINALISED_DATE"]));
        VSF_EPV->SetTextMatrix(r, C_Rcm, rs["TM_REMIND_FOR_RCM_YN"].Str());
    }
    // Row 1 is sure to hold a document here, since an empty result was refused above.
    VSF_EPV->Select(1, C_TrxType);
    VSF_EPV->SetTopRow(1);
    Show_Filters(false);
    Center_Form(*this);
}

// Text and tag are emptied together, because Find_Click reads some of these boxes by text and
// others by tag; a tag left behind would go on filtering unseen.
void Fnd_EPV_General::Clear_Click() {
    for (QLineEdit* box : {txtCompanyCode, txtTrxtype, txtDocNoFrom, txtDocNoTo, TxtSupplier}) {
        box->clear();
        Set_Tag(box, QString());
    }
}

// Opens the voucher of the current row in the entry form that matches this finder's kind. The
// heading row and a row whose TrxID reads as 0 are passed over without a message.
void Fnd_EPV_General::Show_Click() {
    const int row = VSF_EPV->Row();
    if (row < 1) return;
    const qint64 trxId = orv::typed::Shown_Whole(VSF_EPV->TextMatrix(row, C_TrxId));
    if (trxId == 0) return;
    Entry_Form().Open_Voucher(trxId, mode_);
}
