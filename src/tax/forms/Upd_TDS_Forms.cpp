/*
 * Lists deducted-tax rows for a chosen filter in a grid, lets a certificate number, date and
 * amount be typed beside them, and saves the rows that changed. View takes the filter, reads rows_
 * through Read_Certificate_Rows, fills the grid with totals per tax code and writes the text
 * report. rowOf_ ties the grid to rows_: it holds one entry per grid row, and editing and saving
 * find their tax row through it, so code that adds a grid row must add an entry too. Save compares
 * the grid with rows_, writes the differences, then brings rows_ up to date for the next
 * comparison.
 */
#include "tax/forms/Upd_TDS_Forms.h"

#include "platform/session/Business_Day.h"
#include "tax/reports/Upd_Tds_Report.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;
using orv::typed::Kind;

namespace {
// Check-box cell states.
const int Checked = 1, Unchecked = 2;
constexpr const char* kDateHint = "Enter Date In dd-MMM-yyyy Format";
const QColor kTotalColour(0, 0, 255);

// The columns of the GL code chooser: the tick, the code and its description.
namespace glc { enum : int { Select, GlCode, GlDesc, Count }; }

// An invalid QDate gives empty text, so a row without a date shows a blank cell.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
// An absent amount gives empty text, which keeps it apart from a stored 0.
QString Paise_Text(const std::optional<qint64>& p) { return p ? orv::money::PaiseText(*p) : QString(); }
QString Signed_Text(qint64 p) { return orv::money::PaiseText(p); }
// The BeforeEdit handler and vsfg_Edit_Mode both ask this. Declare_Save reads back just these
// three columns, so a column added here needs a place there as well.
bool Editable_Column(int col) { return col == kCCertNo || col == kCCertDate || col == kCAmount; }

} // namespace

// Builds the filter frame, the GL code chooser and the result frame, the last two hidden. No data
// is read here; Form_Load fills the chooser and the dates.
Upd_TDS_Forms::Upd_TDS_Forms() {
    setWindowTitle(QStringLiteral("Update TDS Forms"));
    auto* outer = new QVBoxLayout(this);

    frame_main = Named(new QGroupBox(this), "frame_main");
    auto* mainBox = new QVBoxLayout(frame_main);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("txtComp", "cmdcomp", QStringLiteral("Company"), {.readOnly = true});
    txtComp = comp.box;
    cmdcomp = comp.button;
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    // The position of an item is its party type: cmd_partycd_Click switches on the index and
    // Filter passes it on, so these must stay in the order of the kClient, kIssuer... constants.
    cmb_Party->addItems({QStringLiteral("Miscellenous"), QStringLiteral("Client"), QStringLiteral("Issuer"),
                         QStringLiteral("Supplier"), QStringLiteral("Employee"), QStringLiteral("Depositor"),
                         QStringLiteral("Other Party")});
    // No selection gives index -1, which Filter hands on as the blank that stands for all types.
    cmb_Party->setCurrentIndex(-1);
    auto* partyType = new QHBoxLayout;
    partyType->addWidget(cmb_Party, 1);
    partyType->addWidget(new QLabel(QStringLiteral("Blank for All"), this));
    auto* partyTypeRow = new QWidget(this);
    partyTypeRow->setLayout(partyType);
    partyType->setContentsMargins(0, 0, 0, 0);
    rows.Add(partyTypeRow, QStringLiteral("PartyType"));
    // Unlike the other three pick boxes this one can be typed in, because the text narrows the
    // party list.
    const Pick_Row party = rows.Pick("txt_partycd", "cmd_partycd", QStringLiteral("Party Code"));
    txt_partycd = party.box;
    cmd_partycd = party.button;
    const Pick_Row gl = rows.Pick("txt_glcode", "cmd_glcode", QStringLiteral("GL Code "), {.readOnly = true});
    txt_glcode = gl.box;
    cmd_glcode = gl.button;
    const Pick_Row tax = rows.Pick("Txt_TaxCode", "cmd_taxcode", QStringLiteral("Tax Code "), {.readOnly = true});
    Txt_TaxCode = tax.box;
    cmd_taxcode = tax.button;
    for (QPushButton* b : {cmdcomp, cmd_partycd, cmd_glcode, cmd_taxcode}) b->setText(QStringLiteral("...."));
    dtp_fromdt = rows.Date("dtp_fromdt", QStringLiteral("From Date"));
    dtp_todt = rows.Date("dtp_todt", QStringLiteral("To"));
    chk_pending_cert = rows.Check("chk_pending_cert", QStringLiteral("Pending Certificates Only"));
    mainBox->addLayout(rows.Layout());
    mainBox->addWidget(new QLabel(QStringLiteral("Report Width : 132"), this));
    Button_Strip filterStrip(this, *mainBox);
    filterStrip.Add("cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { cmd_Clear_Click(); });
    filterStrip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    filterStrip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(frame_main);

    fra_GL = Named(new QGroupBox(this), "fra_GL");
    auto* glBox = new QVBoxLayout(fra_GL);
    VSF_GL = Named(new VSFlexGrid(fra_GL), "VSF_GL");
    glBox->addWidget(VSF_GL, 1);
    auto* glButtons = new QHBoxLayout;
    Chk_select = Named(new QCheckBox(QStringLiteral("Select All"), fra_GL), "Chk_select");
    auto* cmd_ok = Named(new QPushButton(QStringLiteral("OK"), fra_GL), "cmd_ok");
    glButtons->addWidget(Chk_select);
    glButtons->addStretch(1);
    glButtons->addWidget(cmd_ok);
    glBox->addLayout(glButtons);
    fra_GL->setVisible(false);
    outer->addWidget(fra_GL, 1);

    frame_grid = Named(new QGroupBox(this), "frame_grid");
    auto* gridBox = new QVBoxLayout(frame_grid);
    vsfg = Named(new VSFlexGrid(frame_grid), "vsfg");
    gridBox->addWidget(vsfg, 1);
    PG = new PrintGrid(frame_grid);
    PG->setVisible(false);
    gridBox->addWidget(PG);
    Button_Strip resultStrip(this, *gridBox);
    resultStrip.Add("cmd_excel", "EXCEL", QStringLiteral("To Excel"), [this] { cmd_excel_Click(); });
    resultStrip.Add("cmd_view_file", "VIEW", QStringLiteral("View"), [this] {
        // The path is empty until a View has found rows, so there is nothing to open before that.
        if (!reportPath_.isEmpty()) Open_In_Write(reportPath_);
    });
    resultStrip.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] {
        if (!reportPath_.isEmpty()) Print_File(reportPath_);
    });
    cmd_save = resultStrip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Declare_Save copies the cmd_save pointer into save_, so it has to run after the button is
    // made.
    Declare_Save();
    resultStrip.Add("cmd_back", nullptr, QStringLiteral("Back"), [this] { cmd_back_Click(); });
    frame_grid->setVisible(false);
    outer->addWidget(frame_grid, 1);

    On(cmdcomp, &QPushButton::clicked, this, [this] { cmdcomp_Click(); });
    On(cmb_Party, &QComboBox::activated, this, [this] { cmb_Party_Click(); });
    On(cmd_partycd, &QPushButton::clicked, this, [this] { cmd_partycd_Click(); });
    On(cmd_glcode, &QPushButton::clicked, this, [this] { cmd_glcode_Click(); });
    On(Chk_select, &QCheckBox::clicked, this, [this] { Chk_select_Click(); });
    On(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    On(cmd_taxcode, &QPushButton::clicked, this, [this] { cmd_taxcode_Click(); });
    // Whether the grid can be edited depends on the current column, so it is worked out again
    // however the cell is reached: by keyboard, by mouse or by focus.
    On(vsfg, &VSFlexGrid::EnterCell, this, [this] { vsfg_Edit_Mode(); });
    On(vsfg, &VSFlexGrid::Click, this, [this] { vsfg_Edit_Mode(); });
    On(vsfg, &VSFlexGrid::GotFocus, this, [this] { vsfg_Edit_Mode(); });
    On(vsfg, &VSFlexGrid::LeaveCell, this, [this] {
        if (vsfg->Col() == kCCertDate) Clear_Status_Hint();
    });
    On(vsfg, &VSFlexGrid::LostFocus, this, [this] {
        if (vsfg->Col() == kCCertDate) Clear_Status_Hint();
    });
    // The range tests come before rowOf_[row] because they guard the index. Row 0, the heading,
    // fails on row < 1, and a total row fails on its -1 entry.
    connect(vsfg, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // Total rows carry no tax row to record a certificate on.
        if (!Editable_Column(col) || row < 1 || row >= static_cast<int>(rowOf_.size()) || rowOf_[row] < 0)
            cancel = true;
    });
    connect(vsfg, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { vsfg_ValidateEdit(row, col, cancel); }, vbOKOnly, this); });
    Show_Filter();
}

// Sets the dates to run from the start of the business day's year to the business day itself, and
// loads the GL codes into the chooser. The codes are read once here, so ticks made in the chooser
// last from one opening to the next.
void Upd_TDS_Forms::Form_Load() {
    dtp_fromdt->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    dtp_todt->Set_Value(orv::session::Business_Day());
    chk_pending_cert->setChecked(false);
    init_grid_GL();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE IN ('I', 'G') ORDER BY GM_GLCODE"));
    VSFlexGrid& g = *VSF_GL;
    // The rows are made before the loop, one for the heading and one for each record, so r stays
    // inside the grid.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetCell(Grid_Cell::Checked, r, glc::Select, Unchecked);
        g.SetTextMatrix(r, glc::GlCode, rs["GM_GLCODE"].Str());
        g.SetTextMatrix(r, glc::GlDesc, rs["GM_GLDESC"].Str());
    }
    g.AutoSize(glc::Select, glc::GlDesc);
    Chk_select->setChecked(false);
    Init_Result_Grid();
}

// Leaves the chooser with its heading row alone; Form_Load adds the code rows after this.
void Upd_TDS_Forms::init_grid_GL() {
    VSFlexGrid& g = *VSF_GL;
    g.Clear();
    g.SetCols(glc::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetBackColorFixed(palette().color(QPalette::Button));
    const char* headings[glc::Count] = {"Select", "GLCODE", "GL Desc"};
    for (int c = glc::Select; c < glc::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetFixedAlignment(c, 4);
    }
    g.SetColWidth(glc::GlDesc, 3200);
    g.SetEditable(2);
}

// Empties the result grid down to its heading row and resets rowOf_ with it. The headings stand in
// the order of the kC column constants, the same order as the cells array in Fill_Grid; the two
// blank ones belong to the hidden transaction id and serial number, which are kept in the grid but
// not shown.
void Upd_TDS_Forms::Init_Result_Grid() {
    VSFlexGrid& g = *vsfg;
    g.Clear();
    g.SetCols(kCertColumns);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // Editing starts switched off; vsfg_Edit_Mode switches it on for the certificate columns.
    g.SetEditable(0);
    const char* headings[] = {"Tax Code", "TrxType", "DOC No", "DOC Date", "GL Code", "Description", "From Period",
                              "To Period", "Party Code", "Party", "Taxable Amt", "Percentage", "Tax Amt", "Dr/Cr",
                              "Certificate No", "Certificate Date", "Amount", "", "", "Status", "Entry By"};
    for (int c = kCTaxCode; c < kCertColumns; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetFixedAlignment(c, 4);
    }
    for (int c : {kCFrom, kCTo, kCPartyCode, kCTrxId, kCSrNo}) g.SetColHidden(c, true);
    g.SetColAlignment(kCPartyCode, 1);
    g.SetColWidth(kCParty, 3000);
    for (int c : {kCTaxable, kCPercent, kCTaxAmt, kCAmount}) g.SetColAlignment(c, 7);
    // The mask fixes the shape alone, two digits, three letters and four digits. 31-Feb-2024 fits
    // it, so whether the text is a date is left to Parse_Cert_Date in vsfg_ValidateEdit.
    g.SetColEditMask(kCCertDate, QStringLiteral("00-LLL-0000"));
    // The certificate's amount, any number (of either sign): empty is 0.
    g.SetColKind(kCAmount, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXTAX"), QStringLiteral("TX_FORM_AMOUNT"))
                               .Signed()
                               .Message(QStringLiteral("Invalid Amount"), vbCritical));
    // The single -1 stands for the heading row, so that rowOf_ can be indexed by grid row number
    // directly.
    rowOf_.assign(1, -1);
}

// Serves both the first showing and Back. It changes what is visible and the window size, and
// leaves the filter values as they were.
void Upd_TDS_Forms::Show_Filter() {
    resize(560, 430);
    frame_grid->setVisible(false);
    frame_main->setVisible(true);
}

void Upd_TDS_Forms::cmdcomp_Click() {
    Pick_Company(txtComp, QStringLiteral("Name"));
}

// A party code belongs to the table of its type, so a new type drops both the text and the code in
// the Tag. The activated signal comes from a user's choice and not from setCurrentIndex, which is
// why cmd_Clear_Click empties the party box itself.
void Upd_TDS_Forms::cmb_Party_Click() {
    txt_partycd->clear();
    Set_Tag(txt_partycd, QString());
}

// The party type decides which table the list is read from. Typed text is trimmed and put in upper
// case, so " abc " is looked for as ABC in the upper-cased names.
void Upd_TDS_Forms::cmd_partycd_Click() {
    const int type = cmb_Party->currentIndex();
    if (type < 0) throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbCritical).Focus(cmb_Party);
    // "%" and "_" typed match only themselves.
    const QString search = Like_Contains(txt_partycd->text().trimmed().toUpper());
    const QString title = QStringLiteral("Select Party");
    // The typed text narrows the list to names that hold it.
    auto named = [&](const char* code, const char* name, const char* table, const char* order) {
        // Table and column names are put into the SQL from the literals in the switch below, while
        // the typed text goes in as a bound parameter.
        Pick_Into(txt_partycd,
                  QStringLiteral("SELECT %1, %2 FROM %3 WHERE UPPER(%2) LIKE ? ESCAPE '!' ORDER BY %4")
                      .arg(QLatin1String(code), QLatin1String(name), QLatin1String(table), QLatin1String(order)),
                  {search}, title);
    };
    switch (type) {
    case kClient: named("CM_CLIENT_NO", "CM_NAME", "ZB_CLIENTMST", "CM_NAME"); break;
    case kIssuer: named("SC_SECURITY_ID", "SC_NAME", "ZB_SECURITYMST", "SC_NAME"); break;
    case kSupplier: named("SM_SUPPLIER_CODE", "SM_NAME", "ZB_SUPLMST", "SM_SUPPLIER_CODE"); break;
    case kEmployee:
        // The employee list is restricted to one company, so it can't be opened before a company
        // is chosen.
        if (Tag(txtComp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        Pick_Into(txt_partycd,
                  QStringLiteral("SELECT EM_EMP_CODE, EM_NAME, CP_NAME, EM_COMPANY, EM_LOCATION_CODE, EM_TEAM "
                                 "FROM ZB_EMPMST JOIN ZB_COMPANYMST ON EM_COMPANY = CP_COMPANYID "
                                 "WHERE EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? "
                                 "AND UPPER(EM_NAME) LIKE ? ESCAPE '!' ORDER BY EM_EMP_CODE"),
                  {Tag(txtComp).toInt(), search}, title, 1, 2, 3);
        break;
    case kDepositor:
        // Depositors and other parties are listed in full; text typed in the box does not narrow
        // these two lists.
        Pick_Into(txt_partycd, QStringLiteral("SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS ORDER BY DE_NAME"), {}, title);
        break;
    case kOtherParty:
        Pick_Into(txt_partycd, QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES ORDER BY OP_NAME"), {},
                  title);
        break;
    default: break;  // lines without a party: nothing to pick
    }
}

// The chooser opens with the ticks it had, since its rows are not reloaded.
void Upd_TDS_Forms::cmd_glcode_Click() {
    fra_GL->raise();
    fra_GL->setVisible(true);
}

// Starts at row 1 because row 0 is the heading and has no tick.
void Upd_TDS_Forms::Chk_select_Click() {
    const int state = Chk_select->isChecked() ? Checked : Unchecked;
    for (int r = 1; r < VSF_GL->Rows(); ++r) VSF_GL->SetCell(Grid_Cell::Checked, r, glc::Select, state);
}

// Turns the ticks into glCodes_, which the query uses, and into text for the box and the report
// heading. With 1001 and 1002 ticked the text is "1001,1002," with its closing comma. With nothing
// ticked both are empty and View refuses.
void Upd_TDS_Forms::cmd_ok_Click() {
    fra_GL->setVisible(false);
    glCodes_.clear();
    QString shown;
    for (int r = 1; r < VSF_GL->Rows(); ++r) {
        if (VSF_GL->Cell(Grid_Cell::Checked, r, glc::Select).toInt() != Checked) continue;
        glCodes_ << VSF_GL->TextMatrix(r, glc::GlCode);
        shown += VSF_GL->TextMatrix(r, glc::GlCode) + QLatin1Char(',');
    }
    txt_glcode->setText(shown);
}

void Upd_TDS_Forms::cmd_taxcode_Click() {
    Pick_Into(Txt_TaxCode,
              QStringLiteral("SELECT XM_TAXCODE, XM_TAXDESC FROM ZB_TAXMST WHERE XM_TAXTYPE IN ('I', 'G') ORDER BY XM_TAXCODE"),
              {}, QStringLiteral("Select TaxCode"));
}

// The Tags have to go along with the texts, because Filter reads the codes from the Tags. The two
// dates keep their values.
void Upd_TDS_Forms::cmd_Clear_Click() {
    for (QLineEdit* box : {txtComp, txt_partycd, txt_glcode, Txt_TaxCode}) {
        box->clear();
        Set_Tag(box, QString());
    }
    glCodes_.clear();
    cmb_Party->setCurrentIndex(-1);
    chk_pending_cert->setChecked(false);
}

// Collects the filter from the controls as they stand now. An empty company Tag would become 0, so
// cmd_View_Click checks for a company before it calls this.
Cert_Filter Upd_TDS_Forms::Filter() const {
    Cert_Filter f;
    f.company = Tag(txtComp).toInt();
    f.glCodes = glCodes_;
    f.taxCode = Tag(Txt_TaxCode);
    f.partyType = cmb_Party->currentIndex();
    // A party code counts just for types above kNoParty; for a blank type (-1) it is left empty.
    f.partyCode = f.partyType > kNoParty ? Tag(txt_partycd) : QString();
    f.from = dtp_fromdt->Value();
    f.to = dtp_todt->Value();
    f.pendingOnly = chk_pending_cert->isChecked();
    return f;
}

// Checks the filter, reads the rows, fills the grid and then writes the report, which is built
// from the filled grid. The frames are switched after the rows are known to exist, so a search
// without results leaves the user at the filter.
void Upd_TDS_Forms::cmd_View_Click() {
    if (Tag(txtComp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmdcomp);
    if (glCodes_.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Code"), vbCritical);
    Wait_Cursor wait;
    // Emptied before the read, so that a search that fails or finds nothing leaves no old rows
    // behind in the grid.
    Init_Result_Grid();
    // Kept so that Write_Report reads its summary with the same filter as the listing.
    viewed_ = Filter();
    rows_ = Read_Certificate_Rows(App_Conn(), viewed_);
    if (rows_.empty()) {
        throw orv::db::Refusal(QStringLiteral("There are no records satisfying your query criteria"));
    }
    Fill_Grid();
    resize(1100, 560);
    frame_main->setVisible(false);
    fra_GL->setVisible(false);
    frame_grid->setVisible(true);
    // The save button goes off after a save (disableAfterSave), and a new listing allows it again.
    save_.Allow(true);
    vsfg->AutoSize(kCTaxCode, kCEnteredBy);
    reportPath_ = g_AppDataPath + QStringLiteral("\\UpdTDS.txt");
    Write_Report();
}

// Walks rows_ once and closes a total whenever the tax code changes, so the rows of one code must
// stand together or the code gets several totals. With rows 0 and 1 of code A and row 2 of code B
// the grid gets two rows, Total, one row, Total, Grand Total, and rowOf_ becomes -1, 0, 1, -1, 2,
// -1, -1.
void Upd_TDS_Forms::Fill_Grid() {
    VSFlexGrid& g = *vsfg;
    g.SetRedraw(false);
    // Sums are kept in paise as whole numbers, debits counting as plus and credits as minus.
    qint64 codeTaxable = 0, codeTax = 0, grandTaxable = 0, grandTax = 0;
    auto total_row = [&](const QString& label, qint64 taxable, qint64 tax, bool withSide) {
        const int r = g.Rows();
        g.SetRows(r + 1);
        rowOf_.push_back(-1);
        g.SetTextMatrix(r, kCParty, label);
        g.SetTextMatrix(r, kCTaxable, Signed_Text(taxable));
        // A Total row shows its tax without a sign and puts the side beside it: debits of 500 and
        // credits of 800 make -300, shown as 300 and "C". The Grand Total has no side, so it keeps
        // the sign.
        g.SetTextMatrix(r, kCTaxAmt, Signed_Text(withSide && tax < 0 ? -tax : tax));
        if (withSide) g.SetTextMatrix(r, kCDrCr, tax >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
        for (int c : {kCParty, kCTaxable, kCTaxAmt, kCDrCr}) {
            g.SetCell(Grid_Cell::Font_Bold, r, c, true);
            g.SetCell(Grid_Cell::Fore_Color, r, c, kTotalColour);
        }
    };
    // Writes the total before the sums are moved to the grand total and set back to 0 for the next
    // code.
    auto close_code = [&] {
        total_row(QStringLiteral("Total"), codeTaxable, codeTax, true);
        grandTaxable += codeTaxable;
        grandTax += codeTax;
        codeTaxable = codeTax = 0;
    };
    QString previous;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const Cert_Row& x = rows_[i];
        // The empty previous code marks the start, where there is no group to close yet.
        if (x.taxCode != previous && !previous.isEmpty()) close_code();
        previous = x.taxCode;
        const int r = g.Rows();
        g.SetRows(r + 1);
        rowOf_.push_back(i);
        // A row whose side is neither "D" nor "C" gets 0: its amounts stay blank and it adds
        // nothing to the totals.
        const int sign = x.side == QLatin1String("D") ? 1 : x.side == QLatin1String("C") ? -1 : 0;
        auto amount = [&](const std::optional<qint64>& a) {
            return sign == 0 || !a ? QString() : orv::money::PaiseText(*a < 0 ? -*a : *a);
        };
        if (sign != 0) {
            codeTaxable += sign * x.taxable.value_or(0);
            codeTax += sign * x.taxAmount.value_or(0);
        }
        // One text per column in the order of the kC constants; a column added or moved there must
        // be changed here and in the headings too.
        const QString cells[kCertColumns] = {
            x.taxCode, x.trxType, x.docNo, Date_Text(x.docDate), x.glCode, x.glDesc, Date_Text(x.ipFrom),
            Date_Text(x.ipTo), x.partyCode, x.partyName, amount(x.taxable), x.percent, amount(x.taxAmount), x.side,
            x.formNo, Date_Text(x.formDate), Paise_Text(x.formAmount), QString::number(x.trxId),
            QString::number(x.srNo), x.status, x.enteredBy};
        for (int c = kCTaxCode; c < kCertColumns; ++c) g.SetTextMatrix(r, c, cells[c]);
    }
    // The last code has no change of code after it, so it is closed here, before the Grand Total,
    // which needs its sums.
    close_code();
    total_row(QStringLiteral("Grand Total"), grandTaxable, grandTax, false);
    g.SetRedraw(true);
}

// Takes the lines from the grid as text, total rows and hidden columns included, so the positions
// in a line are the kC column numbers. The summary is a separate read from the database.
void Upd_TDS_Forms::Write_Report() {
    Wait_Cursor wait;
    std::vector<QStringList> lines;
    for (int r = 1; r < vsfg->Rows(); ++r) {
        QStringList cells;
        for (int c = kCTaxCode; c < kCertColumns; ++c) cells << vsfg->TextMatrix(r, c);
        lines.push_back(cells);
    }
    // The party goes into the heading when a code stands in the Tag; text that was typed without a
    // pick is left out.
    Upd_Tds_Heading h{viewed_.from, viewed_.to, Tag(txt_partycd).isEmpty() ? QString() : txt_partycd->text(),
                      txt_glcode->text(), orv::session::Business_Now()};
    Write_Upd_Tds_Report(reportPath_, h, lines, Read_Certificate_Summary(App_Conn(), viewed_));
}

// Decides by column alone. On a total row the grid may be switched to editable here, and the
// BeforeEdit handler then refuses the edit.
void Upd_TDS_Forms::vsfg_Edit_Mode() {
    const int col = vsfg->Col();
    vsfg->SetEditable(Editable_Column(col) ? 2 : 0);
    if (col == kCCertDate) Set_Status_Text(QString::fromLatin1(kDateHint));
}

// Checks the date column; the amount is governed by the Kind set on its column, and a certificate
// number is taken as typed.
void Upd_TDS_Forms::vsfg_ValidateEdit(int, int col, bool& cancel) {
    const QString text = vsfg->EditText();
    if (col == kCCertDate) {
        const std::optional<QDate> d = Parse_Cert_Date(text);
        if (!d) {
            // Set before the throw, since nothing after the throw runs and the caller reads cancel
            // by reference.
            cancel = true;
            throw orv::db::Refusal(QStringLiteral("Invalid Date"), vbCritical);
        }
        // Puts the date back in the form Date_Text gives, so typed and loaded dates look alike in
        // the grid.
        vsfg->SetEditText(Date_Text(*d));
    }
}

// Gives the save flow its steps. confirmedCheck collects the changed rows into updates_, write
// stores them, and saved carries them back into rows_. updates_ and updatedRows_ are filled
// together, so the same position in both means the same row.
void Upd_TDS_Forms::Declare_Save() {
    save_.button = cmd_save;
    save_.question = QStringLiteral("Are You Sure?");
    save_.confirmedCheck = [this] {
        // Emptied first, so that rows collected by an earlier attempt are not written again.
        updates_.clear();
        updatedRows_.clear();
        for (int r = 1; r < vsfg->Rows() && r < static_cast<int>(rowOf_.size()); ++r) {
            const int i = rowOf_[r];
            if (i < 0) continue;
            const Cert_Row& x = rows_[i];
            const QString formNo = vsfg->TextMatrix(r, kCCertNo).trimmed();
            const std::optional<QDate> date = Parse_Cert_Date(vsfg->TextMatrix(r, kCCertDate));
            // A single unreadable date ends the check, whichever row it is in and whether or not
            // that row was changed.
            if (!date) throw orv::db::Refusal(QStringLiteral("Invalid Date"), vbCritical);
            const qint64 amount = Typed_Paise(*vsfg, r, kCAmount);
            // A row is written as the grid shows it (an empty amount is 0, a
            // date stands only beside a number) when that differs from what
            // it stored at View: an emptied certificate is cleared, and a row
            // that stored nothing and holds only a date writes nothing.
            const QDate stored = formNo.isEmpty() ? QDate() : *date;
            // A stored amount that is absent compares as 0, so a blank amount cell does not make
            // the row count as changed.
            if (formNo == x.formNo && stored == x.formDate && amount == x.formAmount.value_or(0)) continue;
            // The number as it was read goes along with the new one, together with whether it was
            // null.
            updates_.push_back({x.trxId, x.srNo, x.taxCode, x.formNo, x.formNoNull, formNo, stored, amount});
            updatedRows_.push_back(i);
        }
    };
    // The write goes through the connection it is handed, not through App_Conn.
    save_.write = [this](orv::db::Connection& c) { Write_Certificates(c, updates_); };
    // What is stored now is what the next save compares with.
    save_.saved = [this] {
        for (size_t k = 0; k < updatedRows_.size(); ++k) {
            Cert_Row& x = rows_[updatedRows_[k]];
            x.formNo = updates_[k].formNo;
            // From here on an emptied number counts as null for the next save.
            x.formNoNull = updates_[k].formNo.isEmpty();
            x.formDate = updates_[k].formDate;
            x.formAmount = updates_[k].amount;
        }
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Saved");
}

// Builds a fresh copy of the results in the print grid and exports that, so the grid on screen is
// not touched.
void Upd_TDS_Forms::cmd_excel_Click() {
    VSFlexGrid& t = *PG->Inner_Grid;
    t.Clear();
    t.SetCols(kCertColumns);
    t.SetRows(1);
    t.SetFixedRows(1);
    t.SetFixedCols(0);
    Copy_Grid(*vsfg, t, false, 0);
    // Hidden again on the copy itself, after the copying, to keep the ids and the other hidden
    // columns out of sight there too.
    for (int c : {kCTrxId, kCSrNo, kCPartyCode, kCFrom, kCTo}) t.SetColHidden(c, true);
    PG->Export_To_Excel();
}

// The results stay in memory behind the filter; the next View replaces them, together with
// anything typed and not saved.
void Upd_TDS_Forms::cmd_back_Click() { Show_Filter(); }
