/*
 * Searches posted vouchers of one document kind and opens the one chosen. The caller's ViewType
 * selects the kind through Kind_Of_View_Type, which decides the captions, the document code
 * searched, the class of bank account offered and the forms opened. Form_Load applies the kind and
 * shows the criteria; Find_Vouchers turns the criteria into one query, fills the grid and switches
 * to the results. Show Details or a double click opens the current row by its transaction id, and
 * New opens the kind's entry form empty. ViewType therefore has to be set before the form loads.
 */
#include "banking/forms/Fnd_BCRV.h"

#include "platform/db/Money.h"
#include "documents/forms/Jv_Criteria.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "banking/forms/Entry_Links.h"
#include "ledger/core/Document_Kind_Of.h"
#include "banking/forms/Finder_Faces.h"
#include "banking/forms/frmViewBankTrans.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Twips of the two faces' widths, in pixels (15 twips a pixel).
const int Search_Width = 7050 / 15;
// In pixels this is 800, against 7050 / 15 = 470 for the criteria face.
const int Result_Width = 12000 / 15;

// The order must match the headings in Set_Result_Grid one for one, since cells are written and
// read by these numbers.
enum Col {
    kCompany, kTrxtype, kDocNo, kDate, kPartyCode, kParty, kBank, kTrxId, kChqNo, kAmount, kDrCr, kPartyType,
    kStatus, kEnteredBy, kEnterDate, kUpdatedBy, kUpdatedDate, kReversedBy, kReverseDate, kPostedDate
};

// "05-04-2018 Thu 14:03:09"; empty for no date.
QString Stamp_Cell(const QDateTime& when) { return Finder_Stamp(when); }

// The label shown in the party list and the code stored in TM_PARTYTYPE. Find_Vouchers looks the
// code up by the label, and cmdClient_Click compares the same labels as literals, so a label has
// to be changed in both places.
const char* const kPartyTypes[][2] = {{"Client", "C"},   {"Issuer", "I"},    {"Supplier", "S"},
                                      {"Employee", "E"}, {"Depositor", "D"}, {"Other Parties", "O"}};

} // namespace

// Lays out both faces at once, criteria above results; Show_Face later decides which is visible.
// In the grid layout the last widget of each line advances row with row++, so a widget added to a
// line must go before that one.
Fnd_BCRV::Fnd_BCRV() {
    auto* outer = new QVBoxLayout(this);

    fraFind = Named(new QGroupBox(this), "fraFind");
    auto* g = new QGridLayout(fraFind);
    int row = 0;
    auto label = [&](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, fraFind);
        if (name) l->setObjectName(QLatin1String(name));
        return l;
    };
    // Boxes made read-only are filled by the picks, which keeps codes and names in step; the
    // voucher number, the cheque number and the party name can be typed.
    auto box = [&](const char* name, bool readOnly) {
        auto* b = Named(new QLineEdit(fraFind), name);
        b->setReadOnly(readOnly);
        return b;
    };
    auto pick = [&](const char* name) {
        auto* b = Named(new QPushButton(QStringLiteral("..."), fraFind), name);
        b->setMaximumWidth(30);
        return b;
    };
    txtCompanyCode = box("txtCompanyCode", true);
    txtCompanyDesc = box("txtCompanyDesc", true);
    cmdCompany = pick("cmdCompany");
    g->addWidget(label(QStringLiteral("Company")), row, 0);
    g->addWidget(txtCompanyCode, row, 1);
    g->addWidget(cmdCompany, row, 2);
    g->addWidget(txtCompanyDesc, row++, 3, 1, 3);

    dtpFrom = Named(new DTPicker(fraFind), "dtpFrom");
    dtpTO = Named(new DTPicker(fraFind), "dtpTO");
    // The tick makes each bound optional: Find_Vouchers adds a date condition only for a picker
    // that has a value.
    dtpFrom->Set_Check_Box(true);
    dtpTO->Set_Check_Box(true);
    g->addWidget(label(QStringLiteral("Date")), row, 0);
    g->addWidget(label(QStringLiteral("From")), row, 1);
    g->addWidget(dtpFrom, row, 2, 1, 2);
    g->addWidget(label(QStringLiteral("To")), row, 4);
    g->addWidget(dtpTO, row++, 5);

    lblVoucherNo = label(QStringLiteral("Voucher No."), "lblVoucherNo");
    txtVoucherNo = box("txtVoucherNo", false);
    Set_Kind(txtVoucherNo, orv::typed::Kind::Doc_No());
    g->addWidget(lblVoucherNo, row, 0);
    g->addWidget(txtVoucherNo, row, 1);
    Txt_Chqno = box("Txt_Chqno", false);
    g->addWidget(label(QStringLiteral("Cheque No")), row, 4);
    g->addWidget(Txt_Chqno, row++, 5);

    txtBankCode = box("txtBankCode", true);
    txtBankName = box("txtBankName", true);
    cmdBank = pick("cmdBank");
    g->addWidget(label(QStringLiteral("Bank")), row, 0);
    g->addWidget(txtBankCode, row, 1);
    g->addWidget(cmdBank, row, 2);
    g->addWidget(txtBankName, row++, 3, 1, 3);

    lblClient = label(QStringLiteral("Party"), "lblClient");
    cmb_Party = Named(new QComboBox(fraFind), "cmb_Party");
    // The blank first entry stands for no party type, and Clear_Criteria goes back to it by its
    // index 0.
    cmb_Party->addItem(QString());
    for (const auto& t : kPartyTypes) cmb_Party->addItem(QString::fromLatin1(t[0]));
    txtClientCode = box("txtClientCode", true);
    // Text typed here narrows the list that cmdClient opens. It is not a search criterion itself:
    // the search uses the party code that the pick fills in.
    txtClientDesc = box("txtClientDesc", false);
    cmdClient = pick("cmdClient");
    g->addWidget(lblClient, row, 0);
    g->addWidget(cmb_Party, row, 1);
    g->addWidget(txtClientCode, row, 2, 1, 2);
    g->addWidget(txtClientDesc, row, 4);
    g->addWidget(cmdClient, row++, 5);

    txt_EnterBy = box("txt_EnterBy", true);
    txt_EnterBy_Name = box("txt_EnterBy_Name", true);
    cmd_EnterBy = pick("cmd_EnterBy");
    g->addWidget(label(QStringLiteral("Entered By")), row, 0);
    g->addWidget(txt_EnterBy, row, 1);
    g->addWidget(cmd_EnterBy, row, 2);
    g->addWidget(txt_EnterBy_Name, row++, 3, 1, 3);

    Opt_Rev = Named(new QRadioButton(QStringLiteral("Reversed"), fraFind), "Opt_Rev");
    Opt_All = Named(new QRadioButton(QStringLiteral("All"), fraFind), "Opt_All");
    // The two buttons share a parent, so Qt keeps them exclusive; the search tests only Opt_Rev,
    // and All simply adds no condition.
    Opt_All->setChecked(true);
    g->addWidget(Opt_Rev, row, 1);
    g->addWidget(Opt_All, row++, 2);
    outer->addWidget(fraFind);

    fraFindButton = Named(new QGroupBox(this), "fraFindButton");
    auto* findButtons = new QVBoxLayout(fraFindButton);
    Button_Strip search(fraFindButton, *findButtons);
    Cmd_New = search.Add("Cmd_New", "NEW", QStringLiteral("New"), [this] { Cmd_New_Click(); });
    Cmd_Find = search.Add("Cmd_Find", "FIND", QStringLiteral("Find"), [this] { Find_Vouchers(); });
    Cmd_Close = search.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Clear = search.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Criteria(); });
    outer->addWidget(fraFindButton);

    fraGrid = Named(new QGroupBox(this), "fraGrid");
    auto* gridBox = new QVBoxLayout(fraGrid);
    vsfBR = Named(new VSFlexGrid(fraGrid), "vsfBR");
    gridBox->addWidget(vsfBR);
    // Stays hidden; it serves only as the copy that the Excel export is made from.
    PG = Named(new PrintGrid(fraGrid), "PG");
    PG->hide();
    gridBox->addWidget(PG);
    outer->addWidget(fraGrid, 1);

    fraShow = Named(new QGroupBox(this), "fraShow");
    auto* showButtons = new QVBoxLayout(fraShow);
    Button_Strip result(fraShow, *showButtons);
    cmd_Excel = result.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { cmd_Excel_Click(); });
    Cmd_ShowDet = result.Add("Cmd_ShowDet", "VIEW", QStringLiteral("Show Details"), [this] { Cmd_ShowDet_Click(); });
    cmd_Back = result.Add("cmd_Back", "BACK", QStringLiteral("Back"), [this] { Show_Face(false); });
    outer->addWidget(fraShow);

    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(cmdBank, &QPushButton::clicked, this, [this] { cmdBank_Click(); });
    On(cmdClient, &QPushButton::clicked, this, [this] { cmdClient_Click(); });
    On(cmd_EnterBy, &QPushButton::clicked, this, [this] { cmd_EnterBy_Click(); });
    On(vsfBR, &VSFlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        // The name is looked up only when the row changes, so moving across columns costs no
        // query, and heading rows, which hold no party, are passed over.
        if (newRow != oldRow && newRow >= vsfBR->FixedRows())
            Set_Status_Text(Get_Party_Name(vsfBR->TextMatrix(newRow, kPartyType), vsfBR->TextMatrix(newRow, kPartyCode)));
    });
    On(vsfBR, &VSFlexGrid::DblClick, this, [this] { Cmd_ShowDet_Click(); });
    resize(Search_Width, 520);
}

// Prepares the grid and the criteria, then adapts the labels to the kind. The kind is looked up
// here once for the labels and the document code, while the click handlers look it up again from
// ViewType.
void Fnd_BCRV::Form_Load() {
    Set_Result_Grid();
    Clear_Criteria();
    // The kind of the view type; a value no kind has (3) keeps the design's
    // face and searches for no code, so finds nothing.
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    mDocCode = k ? k->docCode : 0;
    if (!k) {
        // A caption given by the caller before loading is kept; the general one is only a
        // fallback.
        if (Caption().isEmpty()) Set_Caption(QStringLiteral("Find Bank Voucher"));
        lblVoucherNo->setText(QStringLiteral("Receipt No"));
        lblClient->setText(QStringLiteral("Party"));
    } else {
        const Finder_Face& face = k->face;
        Set_Caption(QString::fromLatin1(face.caption));
        lblVoucherNo->setText(QString::fromLatin1(face.numberLabel));
        // A face without a party label belongs to a kind whose documents are not searched by
        // party, so the whole party line is hidden instead of being relabelled.
        if (face.partyLabel) {
            lblClient->setText(QString::fromLatin1(face.partyLabel));
        } else {
            // The casts give the list one element type; a braced list of different widget pointers
            // would not compile.
            for (QWidget* w : {static_cast<QWidget*>(lblClient), static_cast<QWidget*>(cmb_Party),
                               static_cast<QWidget*>(txtClientCode), static_cast<QWidget*>(txtClientDesc),
                               static_cast<QWidget*>(cmdClient)})
                w->setVisible(false);
        }
    }
    Show_Face(false);
}

// Removes the party name that the last selected row left in the status text.
void Fnd_BCRV::Form_Unload(bool&) { Set_Status_Text(QString()); }

void Fnd_BCRV::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // Centres only once the form is loaded, so the sizing done in the constructor does not move
    // it.
    if (Is_Loaded()) Center_Form(*this);
}

// Sets the headings and sizes of the result columns, in the order of Col. The "Receipt No" heading
// is fixed here and does not follow the number label of the kind.
void Fnd_BCRV::Set_Result_Grid() {
    Init_Listing_Grid(*vsfBR, {{"Company", 900, 8},
                               {"Trxtype", 945, 8},
                               {"Receipt No", 975, 10},
                               {"Date", 1290, 11},
                               {"Party Code ", 1025, 10},
                               {"Party ", 645, 30},
                               {"Bank", 0, 6, true},
                               {"trxid", 1500, 10},
                               {"Chq.No", 1500, 10},
                               {"Amount", 1300, 15},
                               {"Dr/Cr", 600, 5, true},
                               {"PartyType", 900, 5},
                               {"Status", 900, 8},
                               {"Entered By", 1600, 10},
                               {"Enter Date               ", 2600, 24},
                               {"Updated By", 1100, 10},
                               {"Updated Date        ", 2600, 24},
                               {"Reversed By", 1100, 10},
                               {"Reverse Date          ", 2600, 24},
                               {"Posted Date             ", 2600, 24}});
    // The results are for viewing; cells cannot be edited.
    vsfBR->SetEditable(0);
}

// Empties the boxes, read-only codes included, unticks both dates and returns the width to that of
// the criteria face. Form_Load calls it too, so a new search and a cleared one start alike.
void Fnd_BCRV::Clear_Criteria() {
    Clear_Text_Boxes(*this);
    orv::banking::Reset_Finder_Dates(*dtpFrom, *dtpTO);
    resize(Search_Width, height());
    Center_Form(*this);
    cmb_Party->setCurrentIndex(0);
}

void Fnd_BCRV::Show_Face(bool results) {
    // The struct is filled by position: criteria, their buttons, the grid, its buttons, then the
    // two widths. Swapping two of the group boxes would still compile and show the wrong parts.
    orv::banking::Finder_Faces{fraFind, fraFindButton, fraGrid, fraShow, Search_Width, Result_Width}.Show(*this, results);
}

void Fnd_BCRV::cmdCompany_Click() {
    orv::banking::Pick_Finder_Company(*txtCompanyCode, *txtCompanyDesc);
}

// Lists the accounts of the chosen company whose class fits the kind, so the company must be
// picked first; without one the refusal stops here, before a query is run.
void Fnd_BCRV::cmdBank_Click() {
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    if (txtCompanyCode->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message"));
    }
    // The kind's one-letter account class, compared with BA_BANK_CASH_FLG; a kind of class B is
    // offered only accounts flagged B.
    const QString cls = k ? QString(QLatin1Char(k->face.accountClass)) : QString();
    Pick_Into(txtBankName,
              QStringLiteral("SELECT BA_BANKCODE AS Code, BM_BANKNAME AS BankName, BA_ACCOUNT_NAME, BA_ACCOUNTNO, "
                             "BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS, ZB_FIN_BANKMST WHERE BA_BANKID = BM_BANKID "
                             "AND BA_COMPANY = ? AND BA_BANK_CASH_FLG = ? ORDER BY BA_BANKCODE"),
              {orv::ui::Shown_Whole(txtCompanyCode), cls}, QStringLiteral("Select Bank"), 1, 2, 3);
    // The account code, first in the list, is left in the name box's tag and copied here for the
    // search.
    txtBankCode->setText(Tag(txtBankName));
}

// Builds the list that fits the party type chosen, runs it as one pick at the end and copies the
// code into its box. The text typed in the name box becomes a "contains" pattern, put in upper
// case because the queries compare it with UPPER of the name.
void Fnd_BCRV::cmdClient_Click() {
    const QString like = Like_Contains(txtClientDesc->text().toUpper());
    QString sql, title;
    QVariantList values;
    int columns = 2;
    const QString type = cmb_Party->currentText();
    // Tested before the party type: for an equity trade the party is a broker from the supplier
    // table, whatever the combo box says.
    if (const Document_Kind_Row* k = Kind_Of_View_Type(ViewType); k && k->mark == Kind_Mark::Equity_Trade) {
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Broker, SM_NAME AS Name FROM ZB_SUPLMST "
                             "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE");
        values = {like};
        title = QStringLiteral("Select Broker");
    } else if (type == QLatin1String("Client")) {
        sql = QStringLiteral("SELECT CM_CLIENT_NO AS Code, CM_NAME AS Client FROM ZB_CLIENTMST "
                             "WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME");
        values = {like};
        title = QStringLiteral("Select Client");
    } else if (type == QLatin1String("Issuer")) {
        sql = QStringLiteral("SELECT SC_SECURITY_ID AS ID, SC_SHORTNAME AS Security, SC_SERIES AS Series "
                             "FROM ZB_SECURITYMST WHERE UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
        values = {like};
        title = QStringLiteral("Select Issuer");
        // The series is shown as a third column, since securities may share a short name.
        columns = 3;
    } else if (type == QLatin1String("Supplier")) {
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST "
                             "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE");
        values = {like};
        title = QStringLiteral("Select Supplier");
    } else if (type == QLatin1String("Employee")) {
        // Employees are listed within one company, so this type alone needs the company chosen
        // first.
        if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, EM_COMPANY AS Companyid, "
                             "EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST, ZB_COMPANYMST WHERE EM_COMPANY = CP_COMPANYID "
                             "AND EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? AND UPPER(EM_NAME) LIKE ? ESCAPE '!' "
                             "ORDER BY EM_EMP_CODE");
        // The order follows the placeholders: the company is tested before the name.
        values = {orv::ui::Shown_Whole(txtCompanyCode), like};
        title = QStringLiteral("Select Employee");
        columns = 3;
    } else if (type == QLatin1String("Depositor")) {
        // This list and the one for other parties take no pattern, so values stays empty and the
        // full table is offered even when a name has been typed.
        sql = QStringLiteral("SELECT DE_CODE AS Code, DE_NAME AS Depositor FROM ZB_DEPOSITORS ORDER BY DE_NAME");
        title = QStringLiteral("Select Depositor");
    } else if (type == QLatin1String("Other Parties")) {
        sql = QStringLiteral("SELECT OP_PARTY_CODE AS Code, OP_NAME AS PartyName FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
        title = QStringLiteral("Select Other Parties");
    } else {
        return;  // no party type chosen: no list
    }
    Pick_Into(txtClientDesc, sql, values, title, 1, 2, columns);
    txtClientCode->setText(Tag(txtClientDesc));
}

void Fnd_BCRV::cmd_EnterBy_Click() {
    orv::banking::Pick_Finder_User(*txt_EnterBy, *txt_EnterBy_Name);
}

// Collects the filled criteria into a filter, runs the query and replaces the grid's rows. It
// moves to the results face only when something was found; an invalid voucher number or an empty
// result leaves the user at the criteria.
void Fnd_BCRV::Find_Vouchers() {
    mPartyType.clear();
    // Translates the label into its code: "Supplier" gives S. The blank entry matches no label, so
    // mPartyType stays empty as cleared above and is passed on as null.
    for (const auto& t : kPartyTypes)
        if (cmb_Party->currentText() == QLatin1String(t[0])) mPartyType = QString::fromLatin1(t[1]);
    if (!Check_Numeric(*txtVoucherNo)) return;

    orv::db::Sql_Filter f;
    // Gives a null QVariant for an empty box, so that it is not compared as an empty text.
    auto text = [](QLineEdit* b) { return b->text().isEmpty() ? QVariant() : QVariant(b->text()); };
    f.And_Equal(QStringLiteral("t.TM_BANK_CODE"), txtBankCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txtBankCode)));
    f.And_Equal(QStringLiteral("t.TM_SRC_COMPANY"),
                txtCompanyCode->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(txtCompanyCode)));
    f.And_Equal(QStringLiteral("t.TM_DOCNO"), Typed_Empty(txtVoucherNo) ? QVariant() : QVariant(Typed_Doc_No(txtVoucherNo)));
    f.And_Equal(QStringLiteral("t.TM_CHEQUE_NO"), text(Txt_Chqno));
    f.And_Equal(QStringLiteral("t.TM_PARTYTYPE"), mPartyType.isEmpty() ? QVariant() : QVariant(mPartyType));
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), text(txtClientCode));
    if (dtpFrom->Has_Value()) f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE >= ?", {QDateTime(dtpFrom->Value(), QTime(0, 0))}));
    // The end is exclusive at the next midnight so that the whole last day counts: To 31-03-2024
    // becomes earlier than 01-04-2024 00:00, which includes a document stamped 17:30 on the 31st.
    // A plain <= against the date would lose it.
    if (dtpTO->Has_Value()) f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE < ?", {QDateTime(dtpTO->Value().addDays(1), QTime(0, 0))}));
    if (Opt_Rev->isChecked()) f.And(orv::db::Sql_Filter::Literal("t.TM_STATUS = 'R'"));
    // The kind's own mark, as its documents are told by it, and its face's
    // party rule.
    if (const Document_Kind_Row* k = Kind_Of_View_Type(ViewType)) {
        f.And(Mark_Filter(*k));
        if (k->face.partyless) f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYTYPE IS NULL"));
    }
    // Both sides are put in upper case, so the case in which the user name was stored does not
    // matter.
    if (!txt_EnterBy->text().isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(t.TM_ENTERED_BY) = UPPER(?)", {txt_EnterBy->text()}));

    orv::db::Recordset rs(App_Conn());
    // The document code fills the first placeholder, which stands in the fixed part of the query;
    // the filter's values have to follow it in the order their conditions were added.
    QVariantList values{QString::number(mDocCode)};
    values += f.Values();
    // A transaction type is matched together with its company, because the type alone need not be
    // unique across companies and could then bring in another company's document code.
    rs.Open(QStringLiteral("SELECT t.TM_SRC_COMPANY, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_DRCR_FLG, "
                           "t.TM_AMOUNT_CONVERTED, t.TM_PARTYCODE, t.TM_TRXID, t.TM_PARTYTYPE, t.TM_STATUS, "
                           "t.TM_CHEQUE_NO, t.TM_BANK_CODE, t.TM_ENTERED_BY, t.TM_ENTRYDATE, t.TM_UPDATED_BY, "
                           "t.TM_UPDATED_DATE, t.TM_REVERSED_BY, t.TM_REVERSED_DATE, t.TM_FINALISED_DATE "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY "
                           "AND x.TRX_TYPE = t.TM_TRXTYPE WHERE x.TRX_DOCCODE = ? AND t.TM_SRNO = 0") +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_DOCNO, t.TM_TRXID"),
            values);
    // Old results are dropped before the count is tested, so a search that finds nothing does not
    // leave the previous rows behind.
    vsfBR->SetRows(vsfBR->FixedRows());
    if (rs.RecordCount() == 0) {
        // Thrown before Show_Face, so the criteria stay on screen ready to be changed.
        throw orv::db::Refusal(QStringLiteral("No records found"), vbExclamation, QStringLiteral("Warning"));
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        // The current row count is the index of the row about to be added: with one heading row
        // the first voucher goes to row 1.
        const int r = vsfBR->Rows();
        vsfBR->SetRows(r + 1);
        auto set = [&](int col, const QString& v) { vsfBR->SetTextMatrix(r, col, v); };
        set(kCompany, rs["TM_SRC_COMPANY"].Str());
        set(kTrxtype, rs["TM_TRXTYPE"].Str());
        set(kDocNo, QString::number(rs["TM_DOCNO"].Lng()));
        set(kDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        set(kPartyCode, rs["TM_PARTYCODE"].Str());
        set(kParty, Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str()));
        set(kBank, rs["TM_BANK_CODE"].Str());
        set(kTrxId, rs["TM_TRXID"].Str());
        set(kChqNo, rs["TM_CHEQUE_NO"].Str());
        set(kAmount, orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        set(kDrCr, rs["TM_DRCR_FLG"].Str());
        set(kPartyType, rs["TM_PARTYTYPE"].Str());
        set(kStatus, rs["TM_STATUS"].Str() == QLatin1String("R") ? QStringLiteral("Reversed") : QString());
        set(kEnteredBy, rs["TM_ENTERED_BY"].Str());
        set(kEnterDate, Stamp_Cell(rs["TM_ENTRYDATE"].DateTime()));
        set(kUpdatedBy, rs["TM_UPDATED_BY"].Str());
        set(kUpdatedDate, Stamp_Cell(rs["TM_UPDATED_DATE"].DateTime()));
        set(kReversedBy, rs["TM_REVERSED_BY"].Str());
        set(kReverseDate, Stamp_Cell(rs["TM_REVERSED_DATE"].DateTime()));
        set(kPostedDate, Stamp_Cell(rs["TM_FINALISED_DATE"].DateTime()));
    }
    // Selects the first voucher, so Show Details has a row to open without a click in the grid.
    vsfBR->SetRow(vsfBR->FixedRows());
    Show_Face(true);
}

// Opens the current voucher in the window named by its kind's opens field: some entry forms are
// reached by name through Open_Entry_Form, and the remaining kinds use the general viewer at the
// end.
void Fnd_BCRV::Cmd_ShowDet_Click() {
    const int r = vsfBR->Row();
    // A double click can arrive while a heading row is current or the grid is empty; there is then
    // no transaction id to read.
    if (r < vsfBR->FixedRows() || r >= vsfBR->Rows()) return;
    const qint64 trx = orv::typed::Shown_Whole(vsfBR->TextMatrix(r, kTrxId));
    const QString docCode = QString::number(mDocCode);
    // The window the finder's kind shows its documents in.
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    if (!k) return;
    // Wrapped in QLatin1String so that the comparisons below go by the characters and not by the
    // pointers.
    const QLatin1String opens(k->opens);
    if (opens == QLatin1String("BV_Equity") || opens == QLatin1String("BR_Equity")) {
        // These two take the transaction id alone, so no document code is passed and the
        // one-argument Populate is called.
        Open_Entry_Form(k->opens, {}, "Populate", trx);
        return;
    }
    if (opens == QLatin1String("Conv_BV")) {
        // The settings put the form into its viewing state: the grid for creating is hidden, the
        // transaction grid shown, printing enabled and creation disabled. They are applied before
        // Populate_Trans loads the voucher.
        Open_Entry_Form("Conv_BV",
                        {{"Cash_Bank", k->face.accountClass == 'B' ? "B" : "C"},
                         {"VSF_Conv_BV.Visible", "0"}, {"VSFTran.Visible", "1"}, {"Cmd_Empwise_Print.Enabled", "1"},
                         {"Cmd_Create_BV.Enabled", "0"}, {"TxtPeriod.Visible", "1"}, {"ctlPeriod.Visible", "0"}},
                        "Populate_Trans", trx, docCode);
        return;
    }
    if (opens == QLatin1String("Post_Expenses")) {
        // The same viewing state for this form, which additionally disables its cmd_view button.
        Open_Entry_Form("Post_Expenses",
                        {{"vsfg.Visible", "0"}, {"VSFTran.Visible", "1"}, {"Cmd_Create_BV.Enabled", "0"},
                         {"TxtPeriod.Visible", "1"}, {"ctlPeriod.Visible", "0"}, {"cmd_view.Enabled", "0"}},
                        "Populate_Trans", trx, docCode);
        return;
    }
    auto& v = Instance<frmViewBankTrans>();
    // The three members are set before Open_Document, so the viewer already knows the kind and the
    // party type when it loads the transaction.
    v.ViewType = ViewType;
    v.DOCCODE = docCode;
    v.PartyType = vsfBR->TextMatrix(r, kPartyType);
    // Reverse as the document's own kind grants it: the list holds other kinds too.
    v.Open_Document(trx, false);
}

// Opens the kind's entry form for a new document; a ViewType without a kind does nothing.
void Fnd_BCRV::Cmd_New_Click() {
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    if (!k) return;
    const QLatin1String form(k->face.newForm);
    if (form == QLatin1String("Conv_BV")) {
        // The reverse of the settings in Cmd_ShowDet_Click. Each one is given explicitly because
        // the form may still be open from viewing a voucher, and a setting left out would keep its
        // viewing state. No method is named, so nothing is loaded.
        Open_Entry_Form("Conv_BV",
                        {{"Cash_Bank", k->face.accountClass == 'B' ? "B" : "C"},
                         {"VSF_Conv_BV.Visible", "1"}, {"VSFTran.Visible", "0"}, {"Cmd_Empwise_Print.Enabled", "0"},
                         {"Cmd_Create_BV.Enabled", "1"}, {"TxtPeriod.Visible", "0"}, {"ctlPeriod.Visible", "1"}});
        return;
    }
    if (form == QLatin1String("Post_Expenses")) {
        // Here too the viewing settings are undone one by one, except cmd_view, which is not
        // mentioned.
        Open_Entry_Form("Post_Expenses", {{"vsfg.Visible", "1"}, {"VSFTran.Visible", "0"}, {"Cmd_Create_BV.Enabled", "1"},
                                          {"TxtPeriod.Visible", "0"}, {"ctlPeriod.Visible", "1"}});
        return;
    }
    // Other forms need no preparation and are shown as they are.
    Open_Entry_Form(k->face.newForm, {});
}

// Exports a copy made at this moment, so the file holds the rows of the latest search.
void Fnd_BCRV::cmd_Excel_Click() {
    Copy_Grid(*vsfBR, *PG->Inner_Grid, false, 0);
    PG->Export_To_Excel();
}
