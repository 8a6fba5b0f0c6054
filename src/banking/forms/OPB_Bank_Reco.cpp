/*
 * Takes the bank items still open at the start of an account's books as grid lines and stores them
 * as one-line documents in ZB_FIN_TRXMAIN. The picks build on one another: company, then
 * transaction type, then bank, and a new pick higher up empties what the lower ones had filled.
 * Choosing a bank loads the lines stored before, marked U, which the grid then refuses to edit and
 * the save passes over. Saving runs through save_, which Declare_Save fills with the checks, the
 * question and Write. Write leaves the new ids in written_, from where they reach the grid after
 * the save. Editing then stays off until Clear.
 */
#include "banking/forms/OPB_Bank_Reco.h"

#include "app/App_Conn.h"
#include "app/kit/Entry_Grid.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the opening grid; the tables in Init_Grid follow them.
enum Col { cTrxid, cSrNo, cTrxType, cDocNo, cDocDate, cParticulars, cChqNo, cChqDate, cAmount, cDrCr, cFlag, cCols };

// A date that is not valid gives an empty cell instead of a false date. The English locale is
// fixed so that month names don't follow the PC's language and fit the three letters of the date
// mask: 1 March 2004 becomes 01/MAR/2004.
QString Loaded_Date(const QDate& d) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd/MMM/yyyy")).toUpper() : QString();
}

} // namespace

// Builds the controls and wires their events; no data is read here. The grid gets its columns
// later, in Form_Load, so the handlers may name columns that don't exist yet at this point.
OPB_Bank_Reco::OPB_Bank_Reco() {
    setWindowTitle(QStringLiteral("Bank  Reconciliation [Opening]"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The pick boxes are read-only, so the user can't type a company that differs from the id held
    // in the box's tag, which the queries and Write go by.
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral("...."));
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.width = 70, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    cmdTrxType->setText(QStringLiteral("...."));
    const Pick_Row bank = rows.Pick("txt_bankcode", "cmd_bankcode", QStringLiteral("Bank Code"), {.width = 70, .readOnly = true},
                                    "txt_bankname");
    txt_bankcode = bank.box;
    cmd_bankcode = bank.button;
    txt_bankname = bank.desc;
    // Pick_Bank puts the account's GL code here. Load_Saved_Items selects by it and Write stores
    // it as TM_GLCODE, so it must change together with the bank code.
    txt_glcode = Named(new QLineEdit(this), "txt_glcode");
    txt_glcode->setReadOnly(true);
    rows.Add(txt_glcode);
    DTP = rows.Date("DTP", QStringLiteral("As  On  Date"));
    outer->addLayout(rows.Layout());
    vsf1 = Named(new VSFlexGrid(this), "vsf1");
    outer->addWidget(vsf1, 1);
    Button_Strip strip(this, *outer);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Declare_Save copies the cmd_Save pointer into save_, so it has to come after the button is
    // made; any earlier, save_ would hold a null button.
    Declare_Save();
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Pick_Trx_Type(); });
    On(cmd_bankcode, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // Id, serial number and type are filled by the program and not typed. A line marked U is
    // already in the ledger, so none of its cells open for editing.
    connect(vsf1, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col == cTrxid || col == cSrNo || col == cTrxType || vsf1->TextMatrix(row, cFlag) == QLatin1String("U");
    });
    connect(vsf1, &VSFlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        Guard([&] {
            // The columns' kind refused what is no date; an empty date is none either.
            if ((col == cDocDate || col == cChqDate) && !Typed_Edit_Date(*vsf1).isValid()) {
                MsgBox(QStringLiteral("Invalid date"), vbOKOnly);
                cancel = true;
            }
        }, vbOKOnly, this);
    });
    // A line with a document number gets a blank line below it to go on with.
    connect(vsf1, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        // The grid grows when the number is typed on the last line, and not when an earlier one is
        // changed or a number is emptied. With 2 rows, a number in row 1 meets 2 - 1 and makes 3
        // rows, leaving row 2 blank for the next item.
        if (col == cDocNo && !vsf1->Masked_Value(row, cDocNo).isEmpty() && row == vsf1->Rows() - 1)
            vsf1->SetRows(vsf1->Rows() + 1);
    });
}

// The columns have to be set up before Clear puts the first blank line under them. The date is set
// here and not in Clear, so clearing the form keeps the As On Date the user last chose.
void OPB_Bank_Reco::Form_Load() {
    Init_Grid();
    Clear();
    DTP->Set_Value(QDate(2004, 3, 1));
}

// Sets up the columns once, at load; later changes of company, type or bank replace the rows alone
// and keep masks, kinds and formats.
void OPB_Bank_Reco::Init_Grid() {
    VSFlexGrid& g = *vsf1;
    Reset_Entry_Grid(g, cCols);
    // Both tables are read by Col position. A column added to the enum needs its heading and width
    // at the same place here: a table left too short still compiles and gives a null heading and a
    // width of 0.
    const char* headings[cCols] = {"Trxid", "SrNo", "TrxType", "DocNo", "Doc Dt", "Party Name / Particulars", "ChqNo",
                                   "Chq Dt", "Amount", "D/C", ""};
    const int widths[cCols] = {600, 400, 700, 900, 1200, 3500, 1100, 1200, 1400, 500, 300};
    for (int c = cTrxid; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetColWidth(c, widths[c]);
        g.SetColAlignment(c, c == cAmount ? 7 : 1);
    }
    // Hidden columns still carry data: cFlag decides whether a line may be edited and whether
    // Write skips it.
    for (int c : {cTrxid, cSrNo, cTrxType, cFlag}) g.SetColHidden(c, true);
    g.SetColEditMask(cDocNo, QStringLiteral("######"));
    g.SetColEditMask(cDocDate, QStringLiteral("00/LLL/0000"));
    g.SetColEditMask(cChqDate, QStringLiteral("00/LLL/0000"));
    // What is typed, each by the ledger column it goes to: a document number
    // of the mask's six digits, dates, and an amount (one of nothing or less
    // has the save's own message).
    using orv::typed::Kind;
    const auto ledger = [](const char* column) { return Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QLatin1String(column)); };
    g.SetColKind(cDocNo, ledger("TM_DOCNO").At_Most(orv::money::Figure{999999, 0}));
    for (int c : {int(cDocDate), int(cChqDate)})
        g.SetColKind(c, Kind::Date().Message(QStringLiteral("Invalid date"), vbOKOnly));
    g.SetColKind(cAmount, ledger("TM_AMOUNT_ENTERED").Signed());
    g.SetColFormat(cAmount, QStringLiteral("0.00"));
    // The list offers the two sides D and C; Write stores the cell's text unchanged as
    // TM_DRCR_FLG.
    g.SetColComboList(cDrCr, QStringLiteral("D|C"));
    g.SetEditable(2);
}

void OPB_Bank_Reco::Empty_Grid() {
    vsf1->SetRows(1);
    vsf1->SetRows(2);
}

// The leading :: calls the free function of the same name; without it the name would find this
// method, which takes no argument. The company's id is read back from the box's tag wherever a
// query needs it.
void OPB_Bank_Reco::Pick_Company() {
    ::Pick_Company(txt_company);
    // Type, account and lines belong to the company chosen before.
    txtTrxType->clear();
    txt_bankcode->clear();
    txt_bankname->clear();
    txt_glcode->clear();
    Empty_Grid();
}

// The types listed are those of the chosen company. Stored lines are selected by type as well, so
// a new type empties the account and the grid, and the bank has to be picked again to load the
// lines that belong to it.
void OPB_Bank_Reco::Pick_Trx_Type() {
    Pick_Into(txtTrxType, QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                         "AND TRX_DOCCODE = '16' ORDER BY TRX_TYPE"),
              {Tag(txt_company).toInt()}, QStringLiteral("Select Transaction Type"), 1, 1, 2);
    txt_bankcode->clear();
    txt_bankname->clear();
    txt_glcode->clear();
    Empty_Grid();
}

void OPB_Bank_Reco::Pick_Bank() {
    // Company and type must be there first: the company limits the list of accounts, and both are
    // conditions in Load_Saved_Items.
    if (txt_company->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txtTrxType->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Transaction Type"), vbInformation);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT a.BA_BANKCODE AS BankCode, b.BM_BANKNAME AS Bank, a.BA_ACCOUNT_NAME AS Account, "
                                 "a.BA_GLCODE_BNK FROM ZB_FIN_BANKMST b JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKID = b.BM_BANKID "
                                 "WHERE a.BA_COMPANY = ? ORDER BY a.BA_BANKCODE"),
                  {Tag(txt_company).toInt()}, App_Conn(), 3, QStringLiteral("Select Bank"), 1500, 1400);
    const Lov_Picker pick = Get_Lov_Object();
    // Columns count from 1 in the order of the SELECT: 1 is the bank code, 2 the bank's name and 4
    // the GL code. The boxes are filled before Load_Saved_Items runs because it reads the bank
    // code and GL code from them.
    txt_bankcode->setText(pick.Get_Column_1());
    txt_bankname->setText(pick.Get_Column_2());
    txt_glcode->setText(pick.Get_Column_4());
    if (pick.Chosen()) Load_Saved_Items();
}

// Fills the grid with the lines stored for the GL code, bank, company and type now in the boxes,
// in order of id. Lines typed but not saved are dropped, since the grid is emptied first.
void OPB_Bank_Reco::Load_Saved_Items() {
    Empty_Grid();
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_CHEQUE_NO, TM_CHEQUE_DATE, "
                               "TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? "
                               "AND TM_BANK_CODE = ? AND TM_SRC_COMPANY = ? AND TM_TRXTYPE = ? ORDER BY TM_TRXID"),
                {txt_glcode->text(), orv::ui::Shown_Whole(txt_bankcode), Tag(txt_company).toInt(), txtTrxType->text()});
        // The rows are made before the loop because it writes straight to row r. Counting starts
        // at 1, as row 0 holds the headings.
        Grow_Grid_Rows(*vsf1, rs.RecordCount(), 1);
        for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
            vsf1->SetTextMatrix(r, cTrxid, rs["TM_TRXID"].Str());
            vsf1->SetTextMatrix(r, cSrNo, rs["TM_SRNO"].Str());
            vsf1->SetTextMatrix(r, cTrxType, rs["TM_TRXTYPE"].Str());
            vsf1->SetTextMatrix(r, cDocNo, rs["TM_DOCNO"].Str());
            vsf1->SetTextMatrix(r, cDocDate, Loaded_Date(rs["TM_DOCDATE"].Date()));
            vsf1->SetTextMatrix(r, cChqNo, rs["TM_CHEQUE_NO"].Str());
            vsf1->SetTextMatrix(r, cChqDate, Loaded_Date(rs["TM_CHEQUE_DATE"].Date()));
            // The converted amount is the one shown. For lines entered here it equals the entered
            // amount, because Write stores the same figure in both.
            vsf1->SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
            vsf1->SetTextMatrix(r, cDrCr, rs["TM_DRCR_FLG"].Str());
            vsf1->SetTextMatrix(r, cParticulars, rs["TM_PARTICULARS"].Str());
            // U marks a line as stored. Without it the line would open for editing and Write would
            // insert it a second time.
            vsf1->SetTextMatrix(r, cFlag, QStringLiteral("U"));
        }
    } catch (const orv::db::DbError& e) {
        // A database error while reading reaches the user as a refusal carrying the error's own
        // description.
        throw orv::db::Refusal(QStringLiteral("Cannot proceed due to the following error : \n") + e.Description, vbCritical);
    }
}

// The first line without a document number ends the list, so the blank line kept at the bottom is
// not checked or written. With numbers in rows 1 and 2 and none in row 3 the loop stops at 3 and
// gives 2; with row 1 empty it gives 0 and the callers' loops don't run.
int OPB_Bank_Reco::Last_Line() const {
    int r = 1;
    while (r < vsf1->Rows() && !vsf1->Masked_Value(r, cDocNo).isEmpty()) ++r;
    return r - 1;
}

// Every line is complete, its amount above nothing; a refusal stands on
// the cell to mend.
void OPB_Bank_Reco::Check_Lines() {
    const int last = Last_Line();
    for (int r = 1; r <= last; ++r) {
        // This builds the refusal and hands it back; the throw stands at the call. The first one
        // thrown ends the check, so the user gets one message at a time, for the topmost line that
        // lacks something.
        const auto refuse = [&](int col, const char* message) {
            return orv::db::Refusal(QString::fromLatin1(message), vbCritical).Focus(vsf1, r, col);
        };
        auto empty = [&](int c) { return vsf1->TextMatrix(r, c).trimmed().isEmpty(); };
        if (empty(cDocDate)) throw refuse(cDocDate, "Enter Document Date.");
        if (empty(cParticulars)) throw refuse(cParticulars, "Enter Particulars.");
        if (empty(cChqNo)) throw refuse(cChqNo, "Enter Cheque No");
        if (empty(cChqDate)) throw refuse(cChqDate, "Enter Cheque Date");
        if (empty(cAmount)) throw refuse(cAmount, "Enter Amount");
        // The empty test comes before this one, so a blank amount gets its own message. The
        // comparison is in paise: 0.01 counts as 1 and passes, 0.00 is 0 and is refused, and so is
        // a negative figure.
        if (Typed_Paise(*vsf1, r, cAmount) <= 0) throw refuse(cAmount, "Amount should be greater than 0");
        if (empty(cDrCr)) throw refuse(cDrCr, "Enter Debit Credit Flag");
    }
}

namespace {

// The calendar year and period that hold the As On Date: the items belong
// to them.
orv::banking::Calendar_Period Calendar_Of(int company, const QDate& asOn) {
    // A date that no calendar covers gives an empty result, which is refused here, so callers can
    // use the year and period without testing them.
    const auto cal = orv::banking::Calendar_Period_Of(company, asOn);
    if (!cal) throw orv::db::Refusal(QStringLiteral("Calendar not defined for given date"), vbCritical);
    return *cal;
}

} // namespace

// Fills save_ with the steps and texts of this form's save; nothing runs until the Save button
// calls save_.Run. The steps capture this and read the boxes at the time of the save, not now.
void OPB_Bank_Reco::Declare_Save() {
    using orv::db::Refusal;
    save_.button = cmd_Save;
    save_.check = [this] {
        if (txt_company->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical);
        if (txtTrxType->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Transaction Type."), vbCritical);
        if (txt_bankcode->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Bank Code."), vbCritical);
        Check_Lines();
        // The result is dropped: the call is made for its refusal, should the As On Date have no
        // calendar. Write asks again for the values themselves.
        Calendar_Of(Tag(txt_company).toInt(), DTP->Value());
    };
    save_.question = QStringLiteral("Are You Sure,Once Saved you will not be able to make changes");
    save_.questionStyle = vbYesNo + vbDefaultButton2 + vbInformation;
    save_.questionTitle = QStringLiteral("Warning");
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // The ids go into the grid here and not in Write, so a write that fails part way leaves the
    // grid as the user typed it. The serial number is 1 because each document has a single line.
    save_.saved = [this] {
        for (const auto& [row, id] : written_) {
            vsf1->SetTextMatrix(row, cTrxid, QString::number(id));
            vsf1->SetTextMatrix(row, cSrNo, QStringLiteral("1"));
        }
    };
    // Lines just saved don't carry the U mark, so a second run would insert them again. Save is
    // therefore held back until Clear allows it.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Record saved.");
    // Nothing is read again: this step turns editing off, so the lines on screen stay as they were
    // stored. Clear turns it on again.
    save_.reload = [this] { vsf1->SetEditable(0); };
    save_.failurePrefix.clear();
}

// Each new line a posted one-line document of its own.
void OPB_Bank_Reco::Write(orv::db::Connection& c) {
    // Pairs left from an earlier run would otherwise put old ids on the new lines.
    written_.clear();
    const int company = Tag(txt_company).toInt();
    const orv::banking::Calendar_Period cal = Calendar_Of(company, DTP->Value());
    // The time is taken once, from the database server, so all lines of one save share the same
    // entry time whatever the PC's clock says.
    const QDateTime now = c.ServerNow();
    const int last = Last_Line();
    for (int r = 1; r <= last; ++r) {
        if (vsf1->TextMatrix(r, cFlag) == QLatin1String("U")) continue;
        const orv::doc::Trx_Id id = Get_Next_Trx_Id();
        // The document date is stored at midnight and serves as the finalising date too, so an
        // item counts as final from its own date, not from the day it was typed.
        const QDateTime docDate(Typed_Date(*vsf1, r, cDocDate), QTime(0, 0));
        const qint64 amount = Typed_Paise(*vsf1, r, cAmount);
        orv::db::Row row(QStringLiteral("ZB_FIN_TRXMAIN"));
        // Year and period come from the As On Date, not from the line's own date: an item dated
        // 15/JAN/2004 entered as on 01/MAR/2004 gets the period that holds 1 March. Having no
        // partner document, the line links to itself, with its own id and serial number 1.
        row.Set({{"TM_TRXID", id}, {"TM_SRNO", 1}, {"TM_YEAR", cal.year}, {"TM_SRC_COMPANY", company},
                 {"TM_TRXTYPE", txtTrxType->text()}, {"TM_DOCNO", Typed_Doc_No(*vsf1, r, cDocNo)},
                 {"TM_PERIOD", cal.period}, {"TM_SUPL_NO", QStringLiteral("00")}, {"TM_DOCDATE", docDate},
                 {"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_FINALISED_DATE", docDate}, {"TM_CHARGE_COMPANY", company},
                 {"TM_GLCODE", txt_glcode->text()}, {"TM_BANK_CODE", orv::ui::Shown_Whole(txt_bankcode)},
                 {"TM_DRCR_FLG", vsf1->TextMatrix(r, cDrCr)}, {"TM_PARTICULARS", vsf1->TextMatrix(r, cParticulars)},
                 {"TM_LINK_TRXID", id}, {"TM_LINK_SRNO", 1}, {"TM_CHEQUE_NO", vsf1->TextMatrix(r, cChqNo).trimmed()},
                 {"TM_CHEQUE_DATE", Typed_Date(*vsf1, r, cChqDate)}, {"TM_ENTERED_BY", g_UserShortName},
                 {"TM_ENTRYDATE", now}});
        // Both columns take the same figure, as nothing is converted here. A typed 1250.50 is
        // 125050 paise in each.
        row.Set_Paise(QStringLiteral("TM_AMOUNT_ENTERED"), amount);
        row.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), amount);
        row.Insert(c);
        written_.push_back({r, id.value()});
    }
}

// Readies the form for another account: editing and Save, both turned off by a save, come back on.
void OPB_Bank_Reco::Clear() {
    vsf1->SetEditable(2);
    Empty_Grid();
    for (QLineEdit* box : {txt_company, txtTrxType, txt_bankcode, txt_glcode, txt_bankname}) {
        box->clear();
        // The tag must go with the text, or the old company id would still answer for an empty
        // box.
        Set_Tag(box, QString());
    }
    save_.Allow(true);
}
