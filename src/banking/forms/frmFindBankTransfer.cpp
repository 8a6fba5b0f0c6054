/*
 * Searches for bank transfers and lists the hits in a grid from which one can be opened. The
 * constructor builds both faces and wires the buttons, and Form_Load then lays out the grid,
 * resets the criteria and shows the search face. The pick buttons write codes into their boxes,
 * Cmd_Find_Click turns the filled boxes into SQL conditions and fills the grid, and Show_Face
 * swaps the faces. The transaction id travels in a hidden grid column, from which
 * Cmd_ShowDet_Click hands it to Ent_BT.
 */
#include "banking/forms/frmFindBankTransfer.h"

#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Ent_BT.h"
#include "banking/forms/Finder_Faces.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The two faces' widths, in pixels (15 twips a pixel).
const int Search_Width = 7050 / 15;
// Integer division drops the remainder: 10915 / 15 gives 727, while 7050 / 15 is exactly 470.
const int Result_Width = 10915 / 15;

// Grid column numbers, which must stay in step with the heading list in Form_Load. The blank lead
// column is 0, so kTrxId is 6, the zero-width Trxid heading. A column added in one place and not
// the other would shift the cells under the wrong headings.
enum Col { kNone, kDocNo, kDate, kCompany, kBank, kClient, kTrxId, kAmount, kDrCr, kEnteredBy, kEnterDate };

} // namespace

frmFindBankTransfer::frmFindBankTransfer() {
    setWindowTitle(QStringLiteral("Find Bank Transfer Voucher"));
    auto* outer = new QVBoxLayout(this);

    fraFind = Named(new QGroupBox(this), "fraFind");
    Form_Rows rows(fraFind, true);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"), {.readOnly = true},
                                       "txtCompanyDesc");
    txtCompanyCode = company.box;
    cmdCompany = company.button;
    txtCompanyDesc = company.desc;
    txtVoucherNo = rows.Typed("txtVoucherNo", QStringLiteral("Receipt No"), orv::typed::Kind::Doc_No());
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"), true);
    dtpTO = rows.Date("dtpTO", QStringLiteral("To"), true);
    const Pick_Row bank = rows.Pick("txtBankCode", "cmdBank", QStringLiteral("Bank"), {.readOnly = true}, "txtBankName");
    txtBankCode = bank.box;
    cmdBank = bank.button;
    txtBankName = bank.desc;
    const Pick_Row client = rows.Pick("txtClientDesc", "cmdClient", QStringLiteral("Client"));
    txtClientDesc = client.box;
    cmdClient = client.button;
    // Carries the client's code for the search, while the visible box shows the name. Text typed
    // in the visible box narrows the pick list and adds no condition of its own to the search.
    txtClientCode = Named(new QLineEdit(fraFind), "txtClientCode");
    txtClientCode->setVisible(false);
    const Pick_Row who = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                   "txt_EnterBy_Name");
    txt_EnterBy = who.box;
    cmd_EnterBy = who.button;
    txt_EnterBy_Name = who.desc;
    outer->addWidget(fraFind);

    fraFindButton = Named(new QGroupBox(this), "fraFindButton");
    auto* findButtons = new QVBoxLayout(fraFindButton);
    Button_Strip search(fraFindButton, *findButtons);
    Cmd_New = search.Add("Cmd_New", "NEW", QStringLiteral("New"), [] { Instance<Ent_BT>().Show(); });
    Cmd_Find = search.Add("Cmd_Find", "FIND", QStringLiteral("Find"), [this] { Cmd_Find_Click(); });
    Cmd_Clear = search.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Search(); });
    Cmd_Close = search.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(fraFindButton);

    fraGrid = Named(new QGroupBox(this), "fraGrid");
    auto* gridBox = new QVBoxLayout(fraGrid);
    vsfBT = Named(new VSFlexGrid(fraGrid), "vsfBT");
    gridBox->addWidget(vsfBT);
    outer->addWidget(fraGrid, 1);

    fraShow = Named(new QGroupBox(this), "fraShow");
    auto* showButtons = new QVBoxLayout(fraShow);
    Button_Strip result(fraShow, *showButtons);
    Cmd_ShowDet = result.Add("Cmd_ShowDet", "SHOWDET", QStringLiteral("Show Details"), [this] { Cmd_ShowDet_Click(); });
    cmd_Back = result.Add("cmd_Back", "BACK", QStringLiteral("Back"), [this] { Show_Face(false); });
    outer->addWidget(fraShow);

    On(cmdCompany, &QPushButton::clicked, this, [this] { orv::banking::Pick_Finder_Company(*txtCompanyCode, *txtCompanyDesc); });
    On(cmdBank, &QPushButton::clicked, this, [this] {
        // Bank accounts are listed for one company, whose code is bound into the query below, so
        // the company has to be chosen before the list can open.
        if (txtCompanyCode->text().isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message"));
        }
        Pick_Into(txtBankName,
                  QStringLiteral("SELECT A.BA_BANKCODE, B.BM_BANKNAME, A.BA_ACCOUNT_NAME, A.BA_ACCOUNTNO, A.BA_GLCODE_BNK "
                                 "FROM ZB_FIN_BANK_ACCOUNTS A JOIN ZB_FIN_BANKMST B ON A.BA_BANKID = B.BM_BANKID "
                                 "WHERE A.BA_COMPANY = ? ORDER BY A.BA_BANKCODE"),
                  {orv::ui::Shown_Whole(txtCompanyCode)}, QStringLiteral("Select Bank"), 1, 2, 3);
        // The pick leaves the code in the name box's Tag. It is copied to the code box because
        // that is where Cmd_Find_Click reads it.
        txtBankCode->setText(Tag(txtBankName));
    });
    On(cmdClient, &QPushButton::clicked, this, [this] {
        // Both sides are upper-cased, so the match ignores case. ESCAPE '!' lets the pattern mark
        // a typed % or _ as a plain character instead of a wildcard.
        Pick_Into(txtClientDesc,
                  QStringLiteral("SELECT CM_CLIENT_NO, CM_NAME FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' "
                                 "ORDER BY CM_NAME"),
                  {Like_Contains(txtClientDesc->text().toUpper())}, QStringLiteral("Select Client"));
        txtClientCode->setText(Tag(txtClientDesc));
    });
    On(cmd_EnterBy, &QPushButton::clicked, this, [this] { orv::banking::Pick_Finder_User(*txt_EnterBy, *txt_EnterBy_Name); });
    On(vsfBT, &VSFlexGrid::DblClick, this, [this] { Cmd_ShowDet_Click(); });
    resize(Search_Width, 420);
}

// The grid gets its columns before anything can fill it, and the search face is put up last, once
// the boxes and dates have been reset.
void frmFindBankTransfer::Form_Load() {
    Init_Listing_Grid(*vsfBT, {{"     ", 0, 0, true},
                               {"Receipt No", 945, 10},
                               {"Date", 975, 11},
                               {"Company", 1290, 20},
                               {"Bank", 2025, 25},
                               {"Client", 3645, 40},
                               {"Trxid", 0, 10, true},
                               {"Amount     ", 1000, 15},
                               {"Dr/Cr", 700, 5},
                               {"Entered By", 1100, 10},
                               {"Enter Date ", 1600, 19}});
    vsfBT->SetEditable(0);
    Clear_Search();
    Set_Caption(QStringLiteral("Find Bank Transfer"));
    docCode_ = 18;
    Show_Face(false);
}

// Keeps the window centred when its width changes between the two faces. Nothing is centred while
// Is_Loaded is still false, as with the size set in the constructor.
void frmFindBankTransfer::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    if (Is_Loaded()) Center_Form(*this);
}

// Puts the criteria back to their starting state and the window back to the search width, keeping
// its height. Rows already in the grid are left there until the next search.
void frmFindBankTransfer::Clear_Search() {
    Clear_Text_Boxes(*this);
    orv::banking::Reset_Finder_Dates(*dtpFrom, *dtpTO);
    resize(Search_Width, height());
    Center_Form(*this);
}

void frmFindBankTransfer::Show_Face(bool results) {
    orv::banking::Finder_Faces{fraFind, fraFindButton, fraGrid, fraShow, Search_Width, Result_Width}.Show(*this, results);
}

// Builds the filter from the boxes, runs it and refills the grid. A search without hits ends in a
// refusal before Show_Face, so the result face comes up only when there are rows to show.
void frmFindBankTransfer::Cmd_Find_Click() {
    orv::db::Sql_Filter f;
    // the codes the picks wrote; the number as typed, by its box's kind
    auto code = [](QLineEdit* b) { return b->text().isEmpty() ? QVariant() : QVariant(orv::ui::Shown_Whole(b)); };
    f.And_Equal(QStringLiteral("t.TM_SRC_COMPANY"), code(txtCompanyCode));
    // An empty number box is passed as an invalid QVariant, not as 0, so it cannot be taken for a
    // document number.
    f.And_Equal(QStringLiteral("t.TM_DOCNO"), Typed_Empty(txtVoucherNo) ? QVariant() : QVariant(Typed_Doc_No(txtVoucherNo)));
    f.And_Equal(QStringLiteral("t.TM_BANK_CODE"), code(txtBankCode));
    if (dtpFrom->Has_Value()) f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE >= ?", {QDateTime(dtpFrom->Value(), QTime(0, 0))}));
    // The upper bound is midnight after the To day, with a strict less-than. From the 1st to the
    // 3rd becomes >= the 1st 00:00 and < the 4th 00:00, so a transfer stamped 17:30 on the 3rd is
    // still found.
    if (dtpTO->Has_Value()) f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE < ?", {QDateTime(dtpTO->Value().addDays(1), QTime(0, 0))}));
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), txtClientCode->text().isEmpty() ? QVariant() : QVariant(txtClientCode->text()));
    if (!txt_EnterBy->text().isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(t.TM_ENTERED_BY) = UPPER(?)", {txt_EnterBy->text()}));

    // The values must follow the order of the question marks. TRX_DOCCODE comes first in the WHERE
    // clause and the filter's text is appended after it, so its values go behind the document
    // code.
    QVariantList values{QString::number(docCode_)};
    values += f.Values();
    orv::db::Recordset rs(App_Conn());
    // TM_SRNO = 1 keeps one row for a transfer. The bank account is joined on company as well as
    // code, so the same code under another company does not add rows.
    rs.Open(QStringLiteral("SELECT t.TM_DOCNO, t.TM_DOCDATE, c.CP_NAME, b.BM_BANKNAME, t.TM_PARTICULARS, "
                           "t.TM_AMOUNT_CONVERTED, t.TM_TRXID, t.TM_DRCR_FLG, t.TM_ENTERED_BY, t.TM_ENTRYDATE "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY "
                           "AND x.TRX_TYPE = t.TM_TRXTYPE JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE AND a.BA_COMPANY = t.TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID "
                           "WHERE x.TRX_DOCCODE = ? AND t.TM_SRNO = 1") +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_DOCNO, t.TM_TRXID"),
            values);
    // The old rows go before the count is tested, so a search that finds nothing does not leave
    // earlier results behind.
    vsfBT->SetRows(vsfBT->FixedRows());
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No records found"), vbExclamation, QStringLiteral("Warning"));
    }
    const QLocale english(QLocale::English);
    for (; !rs.Eof(); rs.MoveNext()) {
        // The row count before growing is the index of the new row: with one header row the first
        // hit lands in row 1.
        const int r = vsfBT->Rows();
        vsfBT->SetRows(r + 1);
        auto set = [&](int col, const QString& v) { vsfBT->SetTextMatrix(r, col, v); };
        set(kDocNo, QString::number(rs["TM_DOCNO"].Lng()));
        set(kDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        set(kCompany, rs["CP_NAME"].Str());
        set(kBank, rs["BM_BANKNAME"].Str());
        set(kClient, rs["TM_PARTICULARS"].Str());
        set(kTrxId, rs["TM_TRXID"].Str());
        set(kAmount, orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        set(kDrCr, rs["TM_DRCR_FLG"].Str());
        set(kEnteredBy, rs["TM_ENTERED_BY"].Str());
        // A transfer without a valid entry time gets an empty cell. The English locale keeps the
        // text the same whatever the user's own settings are.
        const QDateTime when = rs["TM_ENTRYDATE"].DateTime();
        set(kEnterDate, when.isValid() ? english.toString(when, QStringLiteral("dd-MM-yyyy HH:mm:ss")) : QString());
    }
    // Selects the first hit, so Show Details has a row to work on straight away.
    vsfBT->SetRow(vsfBT->FixedRows());
    Show_Face(true);
}

// Serves both the button and a double click on the grid. A current row in the header or outside
// the grid is ignored, since it holds no transaction id.
void frmFindBankTransfer::Cmd_ShowDet_Click() {
    const int r = vsfBT->Row();
    if (r < vsfBT->FixedRows() || r >= vsfBT->Rows()) return;
    Instance<Ent_BT>().Open_Document(orv::typed::Shown_Whole(vsfBT->TextMatrix(r, kTrxId)), false);
}
