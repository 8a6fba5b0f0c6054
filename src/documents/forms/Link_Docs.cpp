/*
 * Settles a party's open debit and credit items against each other by writing a linking journal.
 * Cmd_View_Click lists the items into two grids and remembers the company and party they belong
 * to; ticking and editing set the amounts to adjust. Cmd_Link_Click turns the ticked rows into
 * journal lines on the opposite side and saves them in one flow, after checking each balance again
 * under a lock. The header stays frozen between listing and Clear, because the journal uses the
 * remembered values and not the boxes.
 */
#include "documents/forms/Link_Docs.h"
#include "documents/forms/Doc_Actions.h"
#include "ledger/core/Trx_Barrels.h"
#include "ledger/forms/Period_Forms_Common.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Trx_Rows.h"
#include "app/kit/UserControl1.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;
using orv::db::Refusal;
using orv::jv::Doc_Stage;

namespace {

// The columns of the debit and credit grids.
enum Col {
    // C_TrxId to C_Adjusted must stay contiguous, as After_Tick colours that range, and the order
    // must match the heading table in Init_Grid. C_Count is the number of columns and not a column
    // itself.
    C_Tick, C_TrxId, C_SrNo, C_LinkTrxId, C_LinkSrNo, C_TrxType, C_DocNo, C_DocDate, C_GlCode, C_Amount, C_DrCr,
    C_Balance, C_Adjusted, C_Period, C_Tel, C_Particulars, C_Count
};

const QColor Cyan(0, 255, 255);
const QColor Blue(0, 0, 255);

struct Party_Type {
    const char* caption;
    const char* letter;
};
// The combo box is filled from this array in order and Party_Type_Code indexes it by the selected
// position, so the two cannot drift apart. The letter is what the listing query compares with
// TM_PARTYTYPE.
const Party_Type Party_Types[] = {{"Client", "C"}, {"Supplier", "S"}, {"Issuer", "I"},
                                  {"Employee", "E"}, {"Depositor", "D"}, {"Other Parties", "O"}};

// An invalid date gives an empty cell. Get_Max_Period parses this text back for the period column,
// so the format has to stay readable to Shown_Date.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }

// A checked state of 1 means ticked; Cmd_View_Click starts each row at 2, unticked.
bool Ticked(const VSFlexGrid& g, int row) { return g.Cell(Grid_Cell::Checked, row, C_Tick).toInt() == 1; }



} // namespace

Link_Docs::Link_Docs() {
    setWindowTitle(QStringLiteral("Link Documents"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* header = new QGroupBox(this);
    Form_Rows rows(header, true);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Txt_Company_Code = new QLineEdit(header);
    Txt_Company_Code->setObjectName(QStringLiteral("Txt_Company_Code"));
    Txt_Company_Code->setVisible(false);
    Cmb_Party_Appl = new QComboBox(header);
    Cmb_Party_Appl->setObjectName(QStringLiteral("Cmb_Party_Appl"));
    for (const auto& t : Party_Types) Cmb_Party_Appl->addItem(QString::fromLatin1(t.caption));
    Cmb_Party_Appl->setCurrentIndex(-1);
    rows.Add(Cmb_Party_Appl, QStringLiteral("Party Type"));
    const Pick_Row party = rows.Pick("Txt_Party_Name", "Cmd_Party", QStringLiteral("Party"));
    Txt_Party_Name = party.box;
    Cmd_Party = party.button;
    Txt_Party_Code = new QLineEdit(header);
    Txt_Party_Code->setObjectName(QStringLiteral("Txt_Party_Code"));
    Txt_Party_Code->setVisible(false);
    top->addWidget(header, 1);

    auto* jv = new QGroupBox(QStringLiteral("Link JV"), this);
    Form_Rows jvRows(jv, true);
    dtpVoucherDate = jvRows.Date("dtpVoucherDate", QStringLiteral("Date"));
    ctlPeriod = new UserControl1(jv);
    ctlPeriod->setObjectName(QStringLiteral("ctlPeriod"));
    jvRows.Add(ctlPeriod, QStringLiteral("Period"));
    top->addWidget(jv);

    auto* grids = new QHBoxLayout;
    outer->addLayout(grids, 1);
    // Builds one half of the form. Debit and credit go through the same steps and differ only in
    // their Side, names and captions; the grid is wired last, when the total and particulars boxes
    // its handlers write to exist.
    auto makeSide = [&](Side& side, const QString& title, const char* gridName, const char* totalName,
                        const QString& totalCaption, const char* partName) {
        auto* col = new QVBoxLayout;
        auto* frame = new QGroupBox(title, this);
        auto* inner = new QVBoxLayout(frame);
        side.grid = new VSFlexGrid(frame);
        side.grid->setObjectName(QString::fromLatin1(gridName));
        inner->addWidget(side.grid, 1);
        auto* totalRow = new QHBoxLayout;
        totalRow->addStretch();
        totalRow->addWidget(new QLabel(totalCaption, frame));
        side.total = new QLineEdit(frame);
        side.total->setObjectName(QString::fromLatin1(totalName));
        side.total->setReadOnly(true);
        side.total->setAlignment(Qt::AlignRight);
        side.total->setStyleSheet(QStringLiteral("color: blue"));
        totalRow->addWidget(side.total);
        inner->addLayout(totalRow);
        col->addWidget(frame, 1);
        side.particulars = new QPlainTextEdit(this);
        side.particulars->setObjectName(QString::fromLatin1(partName));
        side.particulars->setReadOnly(true);
        side.particulars->setMaximumHeight(60);
        col->addWidget(side.particulars);
        grids->addLayout(col, 1);
        Wire_Grid(side);
    };
    makeSide(dr_, QStringLiteral("Debit Transactions"), "VSF_DR", "Txt_Adjusted_DR", QStringLiteral("Total  Adjusted ( Dr )"),
             "Txt_Part_Dr");
    makeSide(cr_, QStringLiteral("Credit Transactions"), "VSF_CR", "Txt_Adjusted_CR", QStringLiteral("Total  Adjusted ( Cr )"),
             "Txt_Part_Cr");

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Link = strip.Add("Cmd_Link", "RUN", QStringLiteral("Link"), [this] { Cmd_Link_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(Cmd_Party, &QPushButton::clicked, this, [this] { Cmd_Party_Click(); });
}

void Link_Docs::Form_Load() {
    Init_Link_Grids();
    dtpVoucherDate->Set_Value(Get_Server_Date().date());
    Show_Stage(Doc_Stage::Cleared);
}

// The journal's lines are built from the items listed and ticked: Link once
// some are listed, not again for the journal just made (a listing again
// offers it), and a Clear leaves it as it stands.
void Link_Docs::Show_Stage(Doc_Stage stage) { orv::jv::Show_Built_Stage(stage, Cmd_Link); }

// Gives the letter of the selected type, such as "S" for index 1, or an empty string while nothing
// is selected and the index is -1.
QString Link_Docs::Party_Type_Code() const {
    const int i = Cmb_Party_Appl->currentIndex();
    return i < 0 ? QString() : QString::fromLatin1(Party_Types[i].letter);
}

// Connects one grid's editing to its own Side. The handlers keep a reference to side, so it must
// live as long as the grid does; dr_ and cr_ are members of the form.
void Link_Docs::Wire_Grid(Side& side) {
    VSFlexGrid* g = side.grid;
    connect(g, &VSFlexGrid::BeforeEdit, this, [this, &side](int row, int col, bool& cancel) {
        // The heading and total rows are never editable. On an item row the tick is always open,
        // but the adjusted amount only once the row is ticked, since an unticked row does not
        // count in the total.
        const bool item = row >= 1 && row <= Item_Rows(*side.grid);
        cancel = !(item && (col == C_Tick || (col == C_Adjusted && Ticked(*side.grid, row))));
    });
    On(g, &VSFlexGrid::AfterEdit, this, [this, &side](int row, int col) {
        if (col == C_Tick) After_Tick(side, row);
        else if (col == C_Adjusted) Show_Total(side);
    });
    connect(g, &VSFlexGrid::ValidateEdit, this, [this, &side](int row, int col, bool& cancel) {
        // The check refuses by throwing, and Guard deals with that here so that the exception does
        // not pass out of the signal handler; cancel is already set by then.
        if (col == C_Adjusted) Guard([&] { Validate_Adjusted(side, row, cancel); }, vbOKOnly, this);
    });
    connect(g, &VSFlexGrid::AfterRowColChange, this, [&side](int oldRow, int, int newRow, int) {
        if (oldRow != newRow && newRow >= 1) side.particulars->setPlainText(side.grid->TextMatrix(newRow, C_Particulars));
    });
}

// Item rows run from row 1 to the row before the total row.
int Link_Docs::Item_Rows(const VSFlexGrid& g) {
    // Keeps the last row that has a transaction id. The total row has none: with a heading, three
    // items and a total the grid has five rows and the answer is 3. A grid with only a heading
    // gives 0, so loops up to it do not run.
    int n = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, C_TrxId).isEmpty()) n = r;
    return n;
}

// Brings one side back to a bare heading row. The total and particulars boxes are cleared with it,
// so nothing of an earlier listing remains beside an empty grid.
void Link_Docs::Init_Grid(Side& side) {
    VSFlexGrid& g = *side.grid;
    g.Clear();
    g.SetCols(C_Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    // The table follows the keys of Col.
    static const struct { const char* heading; int width; bool hidden; } cols[C_Count] = {
        {"", 300, false},         {"Trx ID", 600, true},    {"SrNo", 600, true},
        {"Link TrxID", 600, true}, {"Link SrNo", 600, true}, {"Trx Type", 900, false},
        {"Doc No", 800, false},   {"Doc Date", 1000, false}, {"GL Code", 900, false},
        {"Original Amount", 1600, false}, {"Dr/Cr", 500, true}, {"Balance Amount", 1600, false},
        {"Adjusted Amount", 1600, false}, {"", -1, true},   {"Tel No", -1, false},
        {"Particulars", -1, true}};
    for (int c = 0; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        g.SetColHidden(c, cols[c].hidden);
    }
    for (int c : {C_Amount, C_Balance, C_Adjusted}) {
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
        g.SetFixedAlignment(c, 7);
    }
    // The amount to settle is typed: the linking line's amount, above 0 (a
    // negative one would reopen the bill), refused in the form's words.
    g.SetColKind(C_Adjusted, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED"))
                                 .Message(QStringLiteral("Adjusted Amount Should Be Greater Than Zero"), vbExclamation));
    side.total->clear();
    side.particulars->clear();
}

void Link_Docs::Init_Link_Grids() {
    Init_Grid(dr_);
    Init_Grid(cr_);
}

// The journal is written for the company and party whose items are listed:
// they stay as listed until Clear.
void Link_Docs::Freeze_Header(bool frozen) {
    // The voucher date and period are not among these and can still change after the listing,
    // which is why Cmd_Link_Click checks them again.
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Company, Cmb_Party_Appl, Cmd_Party, Txt_Party_Name})
        w->setEnabled(!frozen);
}

// The total adjusted, worked out again from the ticked items at every change.
void Link_Docs::Show_Total(Side& side) {
    // Sums in whole paise, so no rounding builds up: ticked amounts of 150.00 and 50.50 add as
    // 15000 and 5050 to 20050. With nothing ticked the sum is zero, which Cmd_Link_Click takes as
    // nothing to link.
    const VSFlexGrid& g = *side.grid;
    qint64 adjusted = 0;
    for (int r = 1; r <= Item_Rows(g); ++r)
        if (Ticked(g, r)) adjusted += Typed_Paise(g, r, C_Adjusted);
    side.total->setText(orv::money::PaiseText(adjusted));
}

void Link_Docs::Cmd_Company_Click() {
    orv::periods::Pick_Company(Txt_Company);
    Txt_Company_Code->setText(Tag(Txt_Company));
    ctlPeriod->Init_Connection(orv::doc::Company_In(Txt_Company_Code->text()).value());
}

// Chooses the list by party type and shows it in the common picker. Only the client list is
// narrowed by the typed name; the employee list depends on the company, so that has to be chosen
// first.
void Link_Docs::Cmd_Party_Click() {
    const QString type = Party_Type_Code();
    if (type.isEmpty()) throw Refusal(QStringLiteral("Select Party Type"), vbInformation).Focus(Cmb_Party_Appl);
    QString sql, title;
    QVariantList values;
    int columns = 2;
    if (type == QLatin1String("C")) {
        sql = QStringLiteral("SELECT CM_CLIENT_NO Code, CM_NAME Client FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? "
                             "ESCAPE '!' ORDER BY CM_NAME");
        values = {Like_Contains(Txt_Party_Name->text().toUpper())};
        title = QStringLiteral("Select Client");
    } else if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE Code, SM_NAME Supplier FROM ZB_SUPLMST ORDER BY SM_NAME");
        title = QStringLiteral("Select Supplier");
    } else if (type == QLatin1String("I")) {
        sql = QStringLiteral("SELECT SC_SECURITY_ID ID, SC_SHORTNAME Security, SC_SERIES Series FROM ZB_SECURITYMST "
                             "ORDER BY SC_SHORTNAME");
        columns = 3;
        title = QStringLiteral("Select Issuer");
    } else if (type == QLatin1String("E")) {
        if (Txt_Company_Code->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = Get_Employee_List_Sql(orv::doc::Company_In(Txt_Company_Code->text()).value());
        columns = 3;
        title = QStringLiteral("Select Employee");
    } else if (type == QLatin1String("D")) {
        sql = QStringLiteral("SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS ORDER BY DE_NAME");
        title = QStringLiteral("Select Depositor");
    } else {
        sql = QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
        title = QStringLiteral("Select Other Parties");
    }
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), columns, title, 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty first column means nothing was picked, and code and name are cleared together so
    // that they cannot disagree.
    if (pick.Get_Column_1().isEmpty()) {
        Txt_Party_Code->clear();
        Txt_Party_Name->clear();
    } else {
        Txt_Party_Code->setText(pick.Get_Column_1());
        Txt_Party_Name->setText(pick.Get_Column_2());
    }
}

// Refuses until company, party type, party and a date inside the period are set, then lists the
// open items, each into the grid of its balance side. Link is offered only when the query returned
// something.
void Link_Docs::Cmd_View_Click() {
    if (Txt_Company_Code->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    if (Cmb_Party_Appl->currentIndex() < 0)
        throw Refusal(QStringLiteral("Select Party Type"), vbInformation).Focus(Cmb_Party_Appl);
    if (Txt_Party_Code->text().isEmpty()) throw Refusal(QStringLiteral("Select Party"), vbInformation).Focus(Cmd_Party);
    const QDate date = dtpVoucherDate->Value();
    if (!ctlPeriod->st_date.isValid() || date < ctlPeriod->st_date || date > ctlPeriod->End_date)
        throw Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    Wait_Cursor wait;
    Init_Link_Grids();
    const int company = orv::doc::Company_In(Txt_Company_Code->text()).value();
    const QString type = Party_Type_Code();
    const QString party = Txt_Party_Code->text();
    orv::db::Recordset rs(App_Conn());
    // An open item is a finalised line linked to itself with a balance left. The upper limit is
    // the day after the voucher date, exclusive, so a document stamped 14:30 on the voucher date
    // is still listed. type is bound twice, because the GL code must also be meant for that party
    // type.
    rs.Open(QStringLiteral("SELECT M.* FROM ZB_FIN_TRXMAIN M JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE "
                           "WHERE TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND TM_SRC_COMPANY = ? "
                           "AND TM_PARTYTYPE = ? AND TM_PARTYCODE = ? AND TM_BALAMT > 0 AND TM_FINALISED_FLG = 'Y' "
                           "AND GM_PARTY_APPL = ? AND TM_DOCDATE < ? ORDER BY TM_TRXID, TM_SRNO"),
            {company, type, party, type, date.addDays(1)});
    // Kept apart from the boxes: Cmd_Link_Click writes the journal for these values, the ones the
    // rows were really selected with.
    listed_company_ = company;
    listed_party_type_ = type;
    listed_party_ = party;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString side = rs[QStringLiteral("TM_BALDRCR_FLG")].Str();
        // The side of the remaining balance decides the grid, not the side of the original entry.
        // A record with neither flag is passed over.
        Side* s = side == QLatin1String("D") ? &dr_ : side == QLatin1String("C") ? &cr_ : nullptr;
        if (!s) continue;
        VSFlexGrid& g = *s->grid;
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetCell(Grid_Cell::Checked, r, C_Tick, 2);
        g.SetTextMatrix(r, C_TrxId, rs[QStringLiteral("TM_TRXID")].Str());
        g.SetTextMatrix(r, C_SrNo, rs[QStringLiteral("TM_SRNO")].Str());
        g.SetTextMatrix(r, C_LinkTrxId, rs[QStringLiteral("TM_LINK_TRXID")].Str());
        g.SetTextMatrix(r, C_LinkSrNo, rs[QStringLiteral("TM_LINK_SRNO")].Str());
        g.SetTextMatrix(r, C_TrxType, rs[QStringLiteral("TM_TRXTYPE")].Str());
        g.SetTextMatrix(r, C_DocNo, QString::number(rs[QStringLiteral("TM_DOCNO")].Lng()));
        g.SetTextMatrix(r, C_DocDate, Date_Text(rs[QStringLiteral("TM_DOCDATE")].Date()));
        g.SetTextMatrix(r, C_GlCode, rs[QStringLiteral("TM_GLCODE")].Str());
        g.SetTextMatrix(r, C_Amount, orv::money::PaiseText(rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise()));
        g.SetTextMatrix(r, C_DrCr, rs[QStringLiteral("TM_DRCR_FLG")].Str());
        g.SetTextMatrix(r, C_Balance, orv::money::PaiseText(rs[QStringLiteral("TM_BALAMT")].Paise()));
        g.SetTextMatrix(r, C_Period, Date_Text(rs[QStringLiteral("TM_PERIOD")].Date()));
        g.SetTextMatrix(r, C_Tel, rs[QStringLiteral("TM_TEL_MOBILE")].Str());
        g.SetTextMatrix(r, C_Particulars, rs[QStringLiteral("TM_PARTICULARS")].Str());
    }
    if (rs.RecordCount() > 0) {
        for (Side* s : {&dr_, &cr_}) {
            VSFlexGrid& g = *s->grid;
            qint64 sum = 0;
            // Runs before the total row is added, so the total does not count itself. With a
            // heading and three items, Rows() is 4 and the total goes into row 4. That row gets no
            // transaction id, which is how Item_Rows tells it from an item.
            for (int r = 1; r < g.Rows(); ++r) sum += Shown_Cell_Paise(g, r, C_Balance);
            const int t = g.Rows();
            g.SetRows(t + 1);
            g.SetTextMatrix(t, C_Balance, orv::money::PaiseText(sum));
            g.SetCell(Grid_Cell::Font_Bold, t, C_Balance, true);
            g.SetCell(Grid_Cell::Fore_Color, t, C_Balance, Blue);
        }
        Show_Stage(Doc_Stage::Lines_Built);
    }
    Freeze_Header(true);
    for (Side* s : {&dr_, &cr_})
        if (s->grid->Rows() > 2) s->particulars->setPlainText(s->grid->TextMatrix(1, C_Particulars));
}

// Ticking proposes the whole balance as the amount to adjust and moves the cursor there so that it
// can be lowered; unticking sets it to 0. The cell is set before Show_Total in both cases, because
// the total is read from the cells.
void Link_Docs::After_Tick(Side& side, int row) {
    VSFlexGrid& g = *side.grid;
    if (Ticked(g, row)) {
        g.SetCell(Grid_Cell::Back_Color, row, C_TrxId, row, C_Adjusted, Cyan);
        g.SetCell(Grid_Cell::Fore_Color, row, C_TrxId, row, C_Adjusted, QColor(Qt::black));
        g.SetTextMatrix(row, C_Adjusted, g.TextMatrix(row, C_Balance));
        Show_Total(side);
        g.Select(row, C_Adjusted);
        g.SetFocus();
    } else {
        g.SetCell(Grid_Cell::Back_Color, row, C_TrxId, row, C_Adjusted, QColor(Qt::white));
        g.SetTextMatrix(row, C_Adjusted, QStringLiteral("0"));
        Show_Total(side);
    }
}

// Checks the text still in the editor, not the cell, which has its old value until the edit is
// accepted. cancel is set before the throw, since nothing after the throw runs and the edit must
// not be accepted.
void Link_Docs::Validate_Adjusted(Side& side, int row, bool& cancel) {
    VSFlexGrid& g = *side.grid;
    const qint64 typed = Typed_Edit_Paise(g, C_Adjusted);
    // Nothing to settle with a zero or negative amount: the journal would
    // carry an empty or a reopening line.
    if (typed <= 0) {
        cancel = true;
        throw Refusal(QStringLiteral("Adjusted Amount Should Be Greater Than Zero"), vbExclamation);
    }
    // The whole balance may be settled: against 500.00 an entry of 500.00 passes and 500.01 is
    // refused.
    if (Shown_Cell_Paise(g, row, C_Balance) < typed) {
        cancel = true;
        throw Refusal(QStringLiteral("Adjusted Amount Should Be Less Than The Balance Amount"), vbExclamation);
    }
}

// Finds the latest period among the ticked items of both sides; the date is invalid when nothing
// is ticked.
QDate Link_Docs::Get_Max_Period() const {
    QDate latest;
    for (const Side* s : {&cr_, &dr_}) {
        const VSFlexGrid& g = *s->grid;
        for (int r = 1; r <= Item_Rows(g); ++r) {
            if (!Ticked(g, r)) continue;
            const QDate p = orv::typed::Shown_Date(g.TextMatrix(r, C_Period));
            if (!latest.isValid() || p > latest) latest = p;
        }
    }
    return latest;
}

// Drops the listing and opens the header. The company is kept, with its period control set up
// afresh, and the party type goes to the first entry, Client. The remembered values are reset
// along with the rows they described.
void Link_Docs::Cmd_Clear_Click() {
    Txt_Party_Code->clear();
    Txt_Party_Name->clear();
    Cmb_Party_Appl->setCurrentIndex(0);
    dtpVoucherDate->Set_Value(Get_Server_Date().date());
    if (!Txt_Company_Code->text().isEmpty()) ctlPeriod->Init_Connection(orv::doc::Company_In(Txt_Company_Code->text()).value());
    Init_Link_Grids();
    Freeze_Header(false);
    listed_company_ = 0;
    listed_party_type_.clear();
    listed_party_.clear();
}

// Checks the ticked amounts, dates and periods, builds the journal in memory, then saves it
// through Save_Flow. The checks before the save use what the form shows; the balances are read
// again from the database inside the save.
void Link_Docs::Cmd_Link_Click() {
    g_JvTrx = 1;
    const auto shown = [](const QLineEdit* box) { return orv::money::ParsePaise(box->text()).value_or(0); };
    // Nothing ticked on one side stops quietly, before the totals are
    // compared: there is nothing to link.
    if (shown(dr_.total) == 0 || shown(cr_.total) == 0) return;
    if (shown(dr_.total) != shown(cr_.total)) throw Refusal(QStringLiteral("Adjusted Debit Credit Doesnot Match"), vbInformation);
    const QDate date = dtpVoucherDate->Value();
    if (!ctlPeriod->st_date.isValid() || date < ctlPeriod->st_date || date > ctlPeriod->End_date)
        throw Refusal(QStringLiteral("Voucher Date should be between Period Start and End Date"), vbInformation);
    const QDate latest = Get_Max_Period();
    // The journal may not fall in a period before any item it settles. With items of April and
    // May, a journal in April is refused, one in May goes on, and one in June asks first, with No
    // as the default button.
    if (ctlPeriod->Period < latest)
        throw Refusal(QStringLiteral("Document cannot created, Document period less than selected Documents"), vbInformation);
    if (ctlPeriod->Period > latest &&
        MsgBox(QStringLiteral("Period Mismatch, Do you want to proceed"), vbYesNo + vbDefaultButton2 + vbInformation,
               QStringLiteral("Period Mismatch")) != vbYes)
        return;

    // The lines, from the ticked rows: debit items first, each settled by a
    // line on its opposite side.
    struct Item {
        // What the save needs to check an item's balance again. items and lines are filled
        // together, so the same index means the same ticked row in both.
        orv::doc::Trx_Id trxId;
        int srNo;
        qint64 paise;
    };
    std::vector<Item> items;
    std::vector<Trx_Line> lines;
    for (Side* s : {&dr_, &cr_}) {
        const VSFlexGrid& g = *s->grid;
        for (int r = 1; r <= Item_Rows(g); ++r) {
            if (!Ticked(g, r)) continue;
            Trx_Line l;
            l.srNo = static_cast<int>(lines.size()) + 1;
            l.glCode = g.TextMatrix(r, C_GlCode);
            l.partyType = listed_party_type_;
            l.partyCode = listed_party_;
            const qint64 paise = Typed_Paise(g, r, C_Adjusted);
            l.paise = paise;
            l.side = s == &dr_ ? orv::doc::Side::Cr : orv::doc::Side::Dr;
            l.particulars = (QStringLiteral("Link : ") + g.TextMatrix(r, C_TrxType) + QStringLiteral(" / ") +
                             g.TextMatrix(r, C_DocNo) + QStringLiteral(" / ") + g.TextMatrix(r, C_DocDate))
                                .trimmed();
            // The line links to the listed item itself, not to its link columns; for listed items
            // the two agree, because the query takes only lines linked to themselves.
            l.linkTrxId = orv::doc::Trx_Id(orv::typed::Shown_Whole(g.TextMatrix(r, C_TrxId)));
            l.linkSrNo = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, C_SrNo)));
            items.push_back({l.linkTrxId, l.linkSrNo, paise});
            lines.push_back(l);
        }
    }
    // The totals that decide the journal come from its lines.
    qint64 dr = 0, cr = 0;
    // Counts by the side of the new lines: a ticked debit of 300 adds to cr, ticked credits of 200
    // and 100 add to dr, and 300 equals 300.
    for (size_t i = 0; i < lines.size(); ++i) (lines[i].side == orv::doc::Side::Dr ? dr : cr) += items[i].paise;
    if (dr != cr) throw Refusal(QStringLiteral("Adjusted Debit Credit Doesnot Match"), vbInformation);
    for (const Item& it : items)
        if (it.paise <= 0) throw Refusal(QStringLiteral("Adjusted Amount Should Be Greater Than Zero"), vbInformation);

    QString notice;  // shown after the rollback, before the error report
    Save_Flow flow;
    // The journal is written as one unit, so a throw at any step stops it whole. The order counts:
    // type and document number, then the locked balances, then the lines, then posting.
    flow.write = [&](orv::db::Connection& c) {
        Trx_Header h;
        h.trxId = Get_Next_Trx_Id();
        h.year = ctlPeriod->year;
        h.srcCompany = orv::doc::Company_Id(listed_company_);
        h.period = ctlPeriod->Period;
        h.suplNo = ctlPeriod->supl_no;
        h.docDate = QDateTime(date, QTime(0, 0));
        h.enteredBy = g_UserShortName.trimmed();
        h.jvTrx = static_cast<int>(g_JvTrx);
        orv::db::Recordset rs(c);
        h.trxType = Generated_Jv_Type(c, listed_company_);
        if (h.trxType.isEmpty()) {
            notice = QStringLiteral("Transaction Type Of Computer Generated JV Not Defined");
            throw orv::db::DbError(orv::db::ErrGeneric, notice);
        }
        rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_COMPANY = ? AND TB_TRX_TYPE = ? AND TB_YEAR = ?"),
                {h.srcCompany, h.trxType, h.year});
        if (rs.RecordCount() == 0 || rs[QStringLiteral("TB_NEXT_NUMBER")].Str().isEmpty()) {
            notice = QStringLiteral("Document Barrel For Computer Generated JV For Year ") + h.year +
                     QStringLiteral(" Not Defined");
            throw orv::db::DbError(orv::db::ErrGeneric, notice);
        }
        // The barrel row stays locked until the journal commits or rolls back.
        h.docNo = Get_Next_Doc_No(h.year, h.srcCompany, h.trxType);
        // Each item's open balance as it stands now, under its row lock: the
        // listing may be old, and another user may have settled it since.
        for (const Item& it : items) {
            orv::db::Recordset b(c);
            b.Open(QStringLiteral("SELECT TM_BALAMT FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ? "
                                  "AND TM_SRC_COMPANY = ? AND TM_PARTYTYPE = ? AND TM_PARTYCODE = ? "
                                  "AND TM_FINALISED_FLG = 'Y'") + c.ForUpdate(),
                   {it.trxId, it.srNo, h.srcCompany, listed_party_type_, listed_party_});
            // A line that no longer matches counts as a balance of 0 and is refused, since every
            // amount is above 0 by now. An item listed at 500 and since settled by 200 stands at
            // 300: adjusting 400 fails, 300 goes through.
            const qint64 balance = b.RecordCount() ? b["TM_BALAMT"].Paise() : 0;
            if (balance < it.paise)
                throw orv::db::DbError(orv::db::ErrGeneric,
                                       QStringLiteral("The open balance of document %1 line %2 is now %3, below %4")
                                           .arg(it.trxId.value()).arg(it.srNo)
                                           .arg(orv::money::PaiseText(balance), orv::money::PaiseText(it.paise)));
        }
        // Posting is given only the transaction id, so the lines have to be stored before it.
        Insert_Trx_Lines(h, lines);
        // A refusal is shown by the handler's guard once the journal has
        // rolled back whole: no other user's save waits on the message.
        Post_Doc_Refusing(h.trxId);
    };
    // A type or barrel not defined is said first, then the save's own
    // failure, with the database's number.
    flow.failed = [&] {
        // Empty for other failures, such as a balance that has dropped; no extra message comes up
        // then.
        if (!notice.isEmpty()) MsgBox(notice);
    };
    Word_Save_Failure(flow, QStringLiteral("\n"));
    flow.message = QStringLiteral("Link JV Created. ");
    flow.messageTitle = QStringLiteral("Message");
    // The grids keep the balances as they were before the journal until View or Clear replaces
    // them.
    flow.reload = [this] { Show_Stage(Doc_Stage::Saved); };
    flow.Run();
}
