/*
 * Enters the opening balances of one party at a time, with the Opening_Member passed to the
 * constructor deciding labels, columns, queries and where an item's security comes from. Once
 * company, GL code, party and transaction type are picked, Populate fills the grid from the
 * staging table ZB_FIN_TRXMAIN_TEMP. Save turns the grid into a header and items through Collect
 * and stages them; Transfer later moves what is staged to the ledger. Codes live in the boxes'
 * tags and in hidden grid cells, so the text shown and the code behind it have to change together.
 */
#include "parties/forms/OPB_Party_Form.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "parties/core/Opening_Items.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// Shared by the amount column's own input check and by Collect, so both refuse a bad amount in the
// same words.
const QString kBalanceMessage = QStringLiteral("Balance Amount should be a number greater than 0");

} // namespace

// Builds the widgets from the settings in m_. The column numbers are settled first, because the
// grid and its handlers go through col_ for the columns that differ between the two layouts.
OPB_Party_Form::OPB_Party_Form(Opening_Member member, const char* partyButtonName) : m_(std::move(member)) {
    // With security columns the later columns have other numbers. Elsewhere the test col_.security
    // >= 0 tells the two layouts apart.
    if (m_.securityColumns) {
        col_.security = opb_grid::wide::Security;
        col_.securityId = opb_grid::wide::SecurityId;
        col_.from = opb_grid::wide::From;
        col_.to = opb_grid::wide::To;
        col_.count = opb_grid::wide::Count;
    }
    setWindowTitle(QStringLiteral("Opening Balances"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    const Pick_Row gl = rows.Pick("Txt_GL", "Cmd_GL", QStringLiteral("GL Code"), {.width = 90, .readOnly = true});
    Txt_GL = gl.box;
    Cmd_GL = gl.button;
    // The type list exists only where the member fixes no type, so code that touches cbo_ptype
    // outside this case must test it for null.
    if (m_.partyType.isEmpty()) {
        cbo_ptype = Named(new QComboBox(this), "cbo_ptype");
        cbo_ptype->addItems({QStringLiteral("Depositor"), QStringLiteral("Other")});
        // Nothing is preselected, and Need_Party_Type refuses the GL and party picks until a type
        // is chosen.
        cbo_ptype->setCurrentIndex(-1);
        rows.Add(cbo_ptype, QStringLiteral("Party Type"));
    }
    // With typedFilter the box takes typing, and its text becomes the filter of the party list.
    // Typing alone chooses no party, since the code in the tag comes from the pick.
    const Pick_Row party = rows.Pick("Txt_Client", partyButtonName, m_.partyLabel, {.readOnly = !m_.typedFilter});
    Txt_Client = party.box;
    Cmd_Client = party.button;
    if (m_.security == Opening_Member::Security::Party) {
        Txt_IPDates = Named(new QLineEdit(this), "Txt_IPDates");
        Txt_IPDates->setReadOnly(true);
        rows.Add(Txt_IPDates, QStringLiteral("I.P. Dates"));
    }
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.width = 70, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    Txt_Year = rows.Text("Txt_Year", QStringLiteral("Year"), {.max = 4, .width = 50, .readOnly = true});
    DTP_period = rows.Date("DTP_period", QStringLiteral("Period"));
    DTP_period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    // A child of the grid's viewport, so that the rectangle from Cell_Rect can be used unchanged
    // to lay the editor over a cell.
    DTP = Named(new DTPicker(VSF->viewport()), "DTP");
    DTP->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    DTP->hide();
    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    // The report form is found by its name at the click; if there is none under it, the button
    // does nothing.
    Cmd_Report = strip.Add("Cmd_Report", m_.listingPicture ? "LISTING" : "", QStringLiteral("Report"), [] {
        if (auto* report = Form_By_Name(QStringLiteral("Rep_PartyOS_Op"))) report->Show();
    });
    Cmd_Trf = strip.Add("Cmd_Trf", "RUN", QStringLiteral("Transfer"), [this] { Transfer(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Comes after the buttons are made, because it hands Cmd_Save to the save flow.
    Declare_Save();
    // a button without a picture shows its caption on its face
    if (!m_.listingPicture) Cmd_Report->setText(QStringLiteral("Report"));

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_GL, &QPushButton::clicked, this, [this] { Pick_GL(); });
    On(Cmd_Client, &QPushButton::clicked, this, [this] { Pick_Party(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Pick_Trx_Type(); });
    if (cbo_ptype) {
        cbo_ptype->installEventFilter(this);
        On(cbo_ptype, &QComboBox::activated, this, [this] { Party_Type_Left(); });
    }
    On(VSF, &VSFlexGrid::EnterCell, this, [this] { Enter_Cell(); });
    connect(VSF, &VSFlexGrid::LeaveCell, this, [this] {
        if (m_.hints) Clear_Status_Hint();
    });
    connect(VSF, &VSFlexGrid::LostFocus, this, [this] {
        if (m_.hints) Clear_Status_Hint();
    });
    // These cells are not typed in: the date comes from the editor laid over the cell, branch and
    // security from the F9 lists. Typing over a name would leave the hidden code beside it
    // pointing to something else.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        cancel = col == col_.docDate || col == col_.branch || (col_.security >= 0 && col == col_.security);
    });
    connect(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Guard([&] { Key_Down(key); }, vbOKOnly, this); });
    On(DTP, &DTPicker::LostFocus, this, [this] { Date_Editor_Left(); });
    connect(DTP, &DTPicker::KeyDown, this, [this](int& key, int) {
        // Return and Tab finish the date. The key is set to 0 so that it is not acted on a second
        // time once the grid has the focus again.
        if (key == vbKeyReturn || key == vbKeyTab) {
            key = 0;
            Guard([&] { Date_Editor_Left(); }, vbOKOnly, this);
        }
    });
}

void OPB_Party_Form::Form_Load() {
    Center_Form(*this);
    Txt_Year->setText(m_.year);
    const int year = static_cast<int>(orv::typed::Shown_Whole(m_.year));
    // Both dates start in March of the member's year: for 2015 the period is March 2015 and the
    // date editor stands at 31 March 2015.
    DTP_period->Set_Value(QDate(year, 3, 1));
    DTP->Set_Value(QDate(year, 3, 31));
    Init_Grid();
}

void OPB_Party_Form::Init_Grid() {
    VSFlexGrid& g = *VSF;
    // Cut down to the heading before the columns are set and the contents cleared; afterwards 11
    // rows give the heading and ten empty lines.
    g.SetRows(1);
    g.SetCols(col_.count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear();
    g.SetRows(11);
    // Sets heading, width and visibility of a column in one call. Hidden columns carry what the
    // save needs but the user does not type: item number, flag, location code and security id.
    auto head = [&](int c, const QString& text, int width, bool hidden) {
        g.SetTextMatrix(0, c, text);
        g.SetColWidth(c, width);
        g.SetColHidden(c, hidden);
    };
    const bool wide = m_.securityColumns;
    head(opb_grid::TrxId, QStringLiteral("Trxid"), 960, true);
    head(opb_grid::SrNo, QStringLiteral("SrNo"), 960, true);
    head(col_.particulars, QStringLiteral("Particulars"), wide ? 2445 : 2610, false);
    head(col_.docDate, QStringLiteral("DocDate"), 1155, false);
    head(col_.branch, QStringLiteral("Branch/Loc"), wide ? 1095 : 1230, false);
    head(col_.amount, m_.amountHeading, wide ? 1170 : 1365, false);
    head(col_.drCr, QStringLiteral("Dr/Cr"), wide ? 465 : 525, false);
    head(col_.flag, QStringLiteral("Ins/Upd"), 960, true);
    head(col_.loc, QStringLiteral("Loc"), 585, true);
    if (wide) {
        head(col_.security, QStringLiteral("Security"), 1500, m_.securityHidden);
        head(col_.securityId, QStringLiteral("Security id"), 960, true);
    }
    head(col_.from, QStringLiteral("From Period"), 1095, m_.fromPeriodHidden);
    head(col_.to, QStringLiteral("To Period"), 1095, false);
    g.SetColFormat(col_.amount, QStringLiteral("0.00"));
    g.SetColAlignment(col_.amount, 7);
    // The balance is an amount, the interest period's ends are dates: typed,
    // read by their columns.
    g.SetColKind(col_.amount, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN_TEMP"), QStringLiteral("TM_BALAMT")).Message(kBalanceMessage));
    g.SetColComboList(col_.drCr, QStringLiteral("D|C"));
    for (int c : {col_.from, col_.to}) {
        g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
        // Mask and format agree on two digits, three letters and four digits, as in 05-Mar-2015.
        g.SetColEditMask(c, QStringLiteral("00-LLL-0000"));
        g.SetColKind(c, Kind::Date());
    }
    g.SetEditable(2);
}

// Every non-fixed cell emptied; the rows stay.
void OPB_Party_Form::Empty_Grid() {
    // The hidden cells are emptied too. A number and a flag U left behind would make the next save
    // pass another party's item off as this one's.
    for (int r = 1; r < VSF->Rows(); ++r)
        for (int c = opb_grid::TrxId; c < VSF->Cols(); ++c) VSF->SetTextMatrix(r, c, QString());
}

// The member's fixed type, or else the letter chosen in the list, which is empty until a choice is
// made.
QString OPB_Party_Form::Party_Type() const { return m_.partyType.isEmpty() ? chosenType_ : m_.partyType; }

void OPB_Party_Form::Need_Party_Type() {
    if (Party_Type().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Party type"), vbInformation);
}

bool OPB_Party_Form::eventFilter(QObject* watched, QEvent* e) {
    // Guard is needed here because an exception must not pass through Qt's event handling. The
    // event itself still goes on to the base class.
    if (watched == cbo_ptype && e->type() == QEvent::FocusOut) Guard([&] { Party_Type_Left(); }, vbOKOnly, this);
    return Form::eventFilter(watched, e);
}

// Leaving the type list takes its letter and empties party and GL code,
// which belong to the type chosen before.
void OPB_Party_Form::Party_Type_Left() {
    // The positions follow the order in which the constructor adds the entries. With nothing
    // selected the letter stays as it was.
    if (cbo_ptype->currentIndex() == 0) chosenType_ = QStringLiteral("D");
    else if (cbo_ptype->currentIndex() == 1) chosenType_ = QStringLiteral("O");
    Txt_Client->clear();
    // The tag holds the party's code, and it is the tag that the queries and checks read; clearing
    // the text alone would leave the old party in force.
    Set_Tag(Txt_Client, QString());
    Txt_GL->clear();
}

// Called after each header pick, so the picks may come in different orders and the grid loads with
// whichever completes the four. The party type needs no test of its own, as the GL and party picks
// refuse to run without one.
void OPB_Party_Form::After_Header_Pick() {
    if (!Tag(Txt_Comp).isEmpty() && !Txt_GL->text().isEmpty() && !Tag(Txt_Client).isEmpty() && !txtTrxType->text().isEmpty())
        Populate();
}

void OPB_Party_Form::Pick_Company() {
    // The closing numbers are the code's column, the text's column and how many columns are shown:
    // the box shows CP_NAME and its tag takes CP_COMPANYID.
    Pick_Into(Txt_Comp, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_CLIENT_NO FROM ZB_COMPANYMST "
                                       "ORDER BY CP_COMPANYID"),
              {}, QStringLiteral("Select Company"), 1, 2, 2);
    After_Header_Pick();
}

void OPB_Party_Form::Pick_GL() {
    Need_Party_Type();
    // Lists active GL codes kept for this party type, which is why a change of type empties the GL
    // box.
    Pick_Into(Txt_GL, QStringLiteral("SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description FROM ZB_GLMST "
                                     "WHERE GM_PARTY_APPL = ? AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
              {Party_Type()}, QStringLiteral("Select GL Code"), 1, 1, 2);
    After_Header_Pick();
}

void OPB_Party_Form::Pick_Party() {
    Need_Party_Type();
    QString sql = m_.partySql;
    QVariantList values;
    // The query compares with UPPER(CM_NAME), so the typed text is put in capitals as well: "ram"
    // finds a name containing "Ram".
    if (m_.typedFilter) values << Like_Contains(Txt_Client->text().toUpper());
    // Without a fixed type the member has no query of its own, and the chosen letter decides
    // between depositors and other parties. Need_Party_Type has already ruled out an empty letter.
    if (m_.partyType.isEmpty())
        sql = chosenType_ == QLatin1String("D")
                  ? QStringLiteral("SELECT DE_NAME AS Depositor, DE_CODE FROM ZB_DEPOSITORS ORDER BY DE_NAME")
                  : QStringLiteral("SELECT OP_NAME AS OtherParty, OP_PARTY_CODE FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
    const Lov_Picker pick = Pick_Into(Txt_Client, sql, values, m_.partyTitle, m_.partyCodeColumn, m_.partyTextColumn,
                                      m_.partyShown);
    if (Txt_IPDates) {
        Txt_IPDates->clear();
        if (!pick.Chosen()) return;  // the grid stays as it was
        Show_IP_Dates();
    }
    After_Header_Pick();
}

void OPB_Party_Form::Show_IP_Dates() {
    orv::db::Recordset rs(App_Conn());
    // The party's code is here a security id, since the box for these dates is made only when the
    // party is itself the security. A security without dates leaves the box empty.
    rs.Open(QStringLiteral("SELECT IP_DATE FROM ZB_IP_DATES WHERE IP_SECURITY_ID = ?"), {Tag(Txt_Client).toLongLong()});
    QStringList dates;
    for (; !rs.Eof(); rs.MoveNext()) dates << rs["IP_DATE"].Str();
    Txt_IPDates->setText(dates.join(QStringLiteral(", ")));
}

void OPB_Party_Form::Pick_Trx_Type() {
    // Transaction types belong to a company, so the company has to be picked before the list can
    // be drawn up.
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    Pick_Into(txtTrxType, QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                         "AND TRIM(TRX_DOCCODE) = '16' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
              {Tag(Txt_Comp).toInt()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
    After_Header_Pick();
}

void OPB_Party_Form::Populate() {
    orv::db::Recordset rs(App_Conn());
    // The left join keeps items whose security is empty or not in the master; they show without a
    // security name.
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO, t.TM_PARTICULARS, t.TM_DOCDATE, t.TM_BALAMT, t.TM_DRCR_FLG, "
                           "t.TM_CHARGE_LOC, t.TM_SECURITY_ID, s.SC_SHORTNAME, t.TM_IP_FROM, t.TM_IP_TO "
                           "FROM ZB_FIN_TRXMAIN_TEMP t LEFT JOIN ZB_SECURITYMST s ON s.SC_SECURITY_ID = t.TM_SECURITY_ID "
                           "WHERE t.TM_YEAR = ? AND t.TM_SRC_COMPANY = ? AND t.TM_GLCODE = ? AND t.TM_TRXTYPE = ? "
                           "AND t.TM_PARTYTYPE = ? AND t.TM_PARTYCODE = ? ORDER BY t.TM_TRXID"),
            {Txt_Year->text(), Tag(Txt_Comp).toInt(), Txt_GL->text(), txtTrxType->text(), Party_Type(), Tag(Txt_Client)});
    // Emptied only after the query has succeeded, so an error while reading leaves the lines on
    // screen as they were.
    Empty_Grid();
    Grow_Grid_Rows(*VSF, rs.RecordCount(), 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF->SetTextMatrix(r, opb_grid::TrxId, rs["TM_TRXID"].Str());
        VSF->SetTextMatrix(r, opb_grid::SrNo, rs["TM_SRNO"].Str());
        VSF->SetTextMatrix(r, col_.particulars, rs["TM_PARTICULARS"].Str());
        VSF->SetTextMatrix(r, col_.docDate, rs["TM_DOCDATE"].IsNull() ? QString() : Format_Sql_Date(rs["TM_DOCDATE"].Date()));
        VSF->SetTextMatrix(r, col_.amount, orv::money::PaiseText(rs["TM_BALAMT"].Paise()));
        VSF->SetTextMatrix(r, col_.drCr, rs["TM_DRCR_FLG"].Str());
        // Marks the line as staged already. Collect sends the item number of such a line and 0 for
        // the others.
        VSF->SetTextMatrix(r, col_.flag, QStringLiteral("U"));
        VSF->SetTextMatrix(r, col_.loc, rs["TM_CHARGE_LOC"].Str());
        // The item stores just the location's code; the name shown is looked up under record type
        // 6, the same type the F9 list offers.
        VSF->SetTextMatrix(r, col_.branch, Get_Sundry_Desc(6, rs["TM_CHARGE_LOC"].Str()));
        if (col_.security >= 0) {
            VSF->SetTextMatrix(r, col_.securityId, rs["TM_SECURITY_ID"].Str());
            VSF->SetTextMatrix(r, col_.security, rs["SC_SHORTNAME"].Str());
        }
        VSF->SetTextMatrix(r, col_.from, Date_Cell_Text(rs["TM_IP_FROM"].Date()));
        VSF->SetTextMatrix(r, col_.to, Date_Cell_Text(rs["TM_IP_TO"].Date()));
    }
}

void OPB_Party_Form::Enter_Cell() {
    const int row = VSF->Row(), col = VSF->Col();
    if (row == VSF->Rows() - 1) VSF->SetRows(VSF->Rows() + 1);  // an empty row always at hand
    if (m_.hints) {
        if (col == col_.branch || col == col_.security) Show_List_Hint();
        else if (col == col_.from || col == col_.to) Set_Status_Text(QStringLiteral("Enter date in dd-Mon-yyyy format"));
    }
    // The date editor opens for the document date alone; the two period columns are typed in the
    // grid itself.
    if (col != col_.docDate) return;
    const QDate shown = orv::typed::Shown_Date(VSF->TextMatrix(row, col));
    // Starts from the date in the cell, or from 31 March of the period's year when the cell holds
    // no valid one: period March 2015 gives 31 March 2015.
    DTP->Set_Value(shown.isValid() ? shown : QDate(DTP_period->Value().year(), 3, 31));
    DTP->setGeometry(VSF->Cell_Rect(row, col));
    DTP->show();
    DTP->setFocus();
}

// The editor's date goes into the cell, also when left unchanged.
void OPB_Party_Form::Date_Editor_Left() {
    // Reached from Return, from Tab and from the loss of focus, which can follow one another for
    // one entry. The first call hides the editor, and a later one stops here.
    if (!DTP->isVisible()) return;
    // Hidden before the focus moves, so that the loss of focus this causes finds the editor gone
    // and does not write the cell twice.
    DTP->hide();
    VSF->SetTextMatrix(VSF->Row(), col_.docDate, Format_Sql_Date(DTP->Value()));
    VSF->SetFocus();
    // Goes on to the branch, the next entry of the line, and so off the date cell, where entering
    // would open the editor again.
    VSF->SetCol(col_.branch);
}

void OPB_Party_Form::Key_Down(int& key) {
    if (key != vbKeyF9) return;
    const int row = VSF->Row(), col = VSF->Col();
    if (col == col_.branch) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT SM_DESC AS BRANCH, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                     "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                      {}, App_Conn(), 1, QStringLiteral("Select Branch"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        // Name and code are set as a pair. Without a code the name is emptied too, so a branch is
        // not shown that the save would not store.
        VSF->SetTextMatrix(row, col_.branch, pick.Get_Column_2().isEmpty() ? QString() : pick.Get_Column_1());
        VSF->SetTextMatrix(row, col_.loc, pick.Get_Column_2());
    } else if (col_.security >= 0 && col == col_.security) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT SC_SHORTNAME AS Security, SC_SERIES AS Series, SC_SECURITY_ID FROM ZB_SECURITYMST "
                                     "ORDER BY SC_SHORTNAME"),
                      {}, App_Conn(), 2, QStringLiteral("Select Security"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        VSF->SetTextMatrix(row, col_.security, pick.Get_Column_1());
        // The hidden id is what Collect stores, the name being for show; leaving the list without
        // a choice empties the id.
        VSF->SetTextMatrix(row, col_.securityId, pick.Chosen() ? pick.Get_Column_3() : QString());
    }
}

int OPB_Party_Form::Last_Row() const {
    int r = 1;
    while (r < VSF->Rows() && !VSF->TextMatrix(r, col_.amount).trimmed().isEmpty()) ++r;
    return r - 1;
}

// Checks the header and the lines and returns them ready for writing, throwing a Refusal at the
// first thing that is wrong. It changes nothing, so it can serve both as the check and as the
// source of the data.
OPB_Party_Form::Opening_Save OPB_Party_Form::Collect() const {
    using orv::db::Refusal;
    // The header first: a bill staged without one is never listed or moved.
    if (Tag(Txt_Comp).isEmpty()) throw Refusal(QStringLiteral("Select Company"));
    if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Select GL Code"));
    if (Party_Type().isEmpty()) throw Refusal(QStringLiteral("Select Party type"));
    if (Tag(Txt_Client).isEmpty()) throw Refusal(QStringLiteral("Select ") + m_.partyLabel);
    if (txtTrxType->text().isEmpty()) throw Refusal(QStringLiteral("Select Trx Type"));
    Opening_Save out;
    const int last = Last_Row();
    for (int r = 1; r <= last; ++r) {
        const qint64 amount = Typed_Paise(*VSF, r, col_.amount);
        // Zero and negative amounts are refused, and the refusal carries the cell to go back to.
        // The direction of a balance is told by Dr/Cr and not by a sign.
        if (amount <= 0) throw Refusal(kBalanceMessage).Focus(VSF, r, col_.amount);
        if (VSF->TextMatrix(r, col_.docDate).trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Document Date"));
        if (VSF->TextMatrix(r, col_.drCr).trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Dr/Cr "));
        orv::parties::Opening_Item it;
        // A line with flag U keeps its staged number, and 0 stands for a new item. After a save
        // the flags and numbers are written back, so saving again does not send the same lines as
        // new.
        it.trxId = VSF->TextMatrix(r, col_.flag) == QLatin1String("U")
                       ? orv::typed::Shown_Whole(VSF->TextMatrix(r, opb_grid::TrxId))
                       : 0;
        it.particulars = VSF->TextMatrix(r, col_.particulars).trimmed();
        // The document date is the date box's, written into its cell.
        it.docDate = orv::typed::Shown_Date(VSF->TextMatrix(r, col_.docDate));
        it.amount = amount;
        it.drCr = VSF->TextMatrix(r, col_.drCr).trimmed();
        it.location = VSF->TextMatrix(r, col_.loc);
        // The security comes from the line's hidden id, from the party itself, or from nowhere; in
        // the last case the item is marked so that the writing code knows security and period were
        // not entered here.
        switch (m_.security) {
        case Opening_Member::Security::Cell: it.securityId = VSF->TextMatrix(r, col_.securityId); break;
        case Opening_Member::Security::Party: it.securityId = Tag(Txt_Client); break;
        case Opening_Member::Security::None: it.keepSecurityAndPeriod = true; break;
        }
        if (m_.storesInterestPeriod) {
            it.ipFrom = Typed_Date(*VSF, r, col_.from);
            it.ipTo = Typed_Date(*VSF, r, col_.to);
        }
        out.items.push_back(it);
    }
    orv::parties::Opening_Header& h = out.header;
    h.year = Txt_Year->text();
    h.company = Tag(Txt_Comp).toInt();
    h.trxType = txtTrxType->text();
    // Only month and year are shown for the period, so the day is brought to the first: 17 March
    // 2015 is stored as 1 March 2015.
    h.period = QDate(DTP_period->Value().year(), DTP_period->Value().month(), 1);
    h.glCode = Txt_GL->text();
    h.partyType = Party_Type();
    h.partyCode = Tag(Txt_Client);
    return out;
}

void OPB_Party_Form::Declare_Save() {
    save_.button = Cmd_Save;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    // Runs Collect for its refusals alone and drops the result, so an incomplete grid is turned
    // down before anything is written.
    save_.confirmedCheck = [this] { Collect(); };
    save_.write = [this](orv::db::Connection& c) {
        // Collected again at the moment of writing, so the items come from the grid as it then
        // stands.
        const Opening_Save s = Collect();
        savedIds_ = orv::parties::Save_Opening_Items(c, s.header, s.items);
    };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // Each line now names its staged item.
        for (int r = 1; r <= static_cast<int>(savedIds_.size()); ++r) {
            VSF->SetTextMatrix(r, opb_grid::TrxId, QString::number(savedIds_[static_cast<size_t>(r - 1)]));
            VSF->SetTextMatrix(r, opb_grid::SrNo, QStringLiteral("1"));
            VSF->SetTextMatrix(r, col_.flag, QStringLiteral("U"));
        }
    };
    save_.message = QStringLiteral("Saved");
    save_.messageStyle = vbOKOnly;
}

// Moves everything staged for the company and GL code, not just the party on screen, so only those
// two are asked for. Lines typed but not saved are not staged and do not take part.
void OPB_Party_Form::Transfer() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    if (Txt_GL->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Code"));
    if (MsgBox(QStringLiteral("Are you Sure you want to transfer opening trx for GL ") + Txt_GL->text() +
                   QStringLiteral(" ?\r\nOnce transfered, cannot be changed."),
               vbYesNo + vbQuestion) != vbYes)
        return;
    Save_Flow flow;
    flow.write = [this](orv::db::Connection& c) {
        // Counted within the same write as the transfer, so with nothing staged the refusal ends
        // the flow before the transfer is attempted.
        if (orv::parties::Staged_Item_Count(c, Tag(Txt_Comp).toInt(), Txt_GL->text()) == 0)
            throw orv::db::Refusal(QStringLiteral("No records for transfer"), vbOKOnly);
        orv::parties::Write_Opening_Transfer(c, Tag(Txt_Comp).toInt(), Txt_GL->text());
    };
    flow.failureStyle = vbCritical;
    // If the transfer is refused or fails, the grid keeps its lines and no success message
    // appears.
    if (!flow.Run()) return;
    // the moved items are the ledger's now: the grid shows what is still staged
    if (!Tag(Txt_Client).isEmpty() && !txtTrxType->text().isEmpty()) Populate();
    else Empty_Grid();
    MsgBox(QStringLiteral("Opening Transactions Transfered."), vbOKOnly);
}

// Empties the party and its lines but keeps company, GL code and transaction type, so picking the
// next party loads its items straight away.
void OPB_Party_Form::Clear() {
    Txt_Client->clear();
    Set_Tag(Txt_Client, QString());
    if (Txt_IPDates) Txt_IPDates->clear();
    Empty_Grid();
}
