/*
 * Builds the window in which a lease is entered, scheduled, changed, saved and printed. A lease
 * gets into the grid either from the database through Load_Lease or from the typed terms through
 * Cmd_Schedule_Click; both also fill schedule_, whose entry k belongs to grid row k + 1. Edits
 * stay in the grid until the save reads them back together with schedule_ into saving_, which the
 * write step declared in Declare_Save hands to the database. The flag saved_ tells a stored lease,
 * whose terms are closed, from a new one and picks the write to run. Codes of picked records are
 * kept in the tags of their boxes, so text and tag have to be set and cleared together.
 */
#include "assets/forms/Mst_Leased_Assets.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/Text_Reports.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "assets/reports/Lease_Sheet.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::assets::Lease_Instalment;
using orv::assets::kLeaseParts;
using orv::typed::Kind;

namespace {

// The schedule grid's columns: an instalment's parts run from the principle
// to the other charges, in the order of Lease_Instalment::parts.
enum Col {
    // Several loops run over spans of these keys: the parts, the amounts from C_Principle to
    // C_Paid, and the payment columns from C_Paid to C_DocNo. A column added inside a span joins
    // its loops, and kHeadings needs a heading at the same place.
    C_No, C_Month, C_Due, C_Principle, C_Interest, C_SalesTax, C_ServiceTax, C_Surcharge, C_LeaseTax, C_SetOff,
    C_OtherCharges, C_AmountDue, C_Paid, C_PaytDate, C_ChqNo, C_TrxType, C_DocNo, C_Cols
};
// Parts are reached as C_Principle + p, so the span has to be as long as the parts array: 10 - 3 +
// 1 = 8 columns.
static_assert(C_OtherCharges - C_Principle + 1 == kLeaseParts);

// The headings follow the keys.
const char* const kHeadings[C_Cols] = {"Installment No", "Month", "Due Date", "Principle", "Interest", "Sales Tax",
                                       "Service Tax", "Surcharge", "Lease Tax On Rent", "Set Off", "Other Charges",
                                       "Amount Due", "Amount Paid", "Payt Date", "Cheque No", "TrxType", "Doc No."};

// A term typed into its box, as the box's kind reads it (the boxes hold two
// or three digits).
int Term(const QLineEdit* box) { return static_cast<int>(Typed_Whole(box)); }
// Serves the rules that run on each text change, while a figure may be half typed; the schedule
// and the save read through Term instead.
int Term_Or_Zero(const QLineEdit* box) { return static_cast<int>(Whole_Or_Zero(box)); }

// An instalment's part as its cell holds it: nothing for an empty cell.
std::optional<qint64> Part_Of(const VSFlexGrid& g, int row, int col) {
    // An empty cell stays distinct from an amount of zero, so a part that was never given isn't
    // stored as 0.
    if (Typed_Empty(g, row, col)) return std::nullopt;
    return Typed_Paise(g, row, col);
}

// The reverse of Part_Of: a missing part becomes an empty cell again and keeps its meaning through
// a load and a save.
QString Part_Text(const std::optional<qint64>& p) { return p ? orv::money::PaiseText(*p) : QString(); }

// An amount of the lease's row, as its column holds it: not negative (the
// instalment must be above 0, and what was paid and received is what it is).
Kind Lease_Amount(const char* column) {
    // The kind is looked up by table and column, so the box takes its limits from the column it is
    // saved to.
    return Kind::Of_Column(QStringLiteral("ZB_FIN_LEASED_ASSETS"), QLatin1String(column));
}

// 17 March becomes 1 March. An invalid date is handed back as it is, since it has no year or month
// to build from.
QDate First_Of(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : d; }

} // namespace

namespace {
// A scroll area that asks for the whole of the page it holds (the window
// then opens as large as the MDI area allows), not a few lines of it.
class Page_Scroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea caps its own hint, which would open the window small. The width of the vertical
    // bar is added so that the page isn't narrowed when the bar appears, and the frame counts
    // twice for its two edges.
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }
};
} // namespace

// The order matters here: the frames have to be built before they are laid out, the Save button
// before Declare_Save takes its pointer, and the boxes before the handlers at the end are
// connected to them.
Mst_Leased_Assets::Mst_Leased_Assets() {
    setWindowTitle(QStringLiteral("Leased Assets"));
    // Taller than a 1366x768 screen's area: the window scrolls, and its
    // frames keep the height they ask for rather than being squeezed.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new Page_Scroll(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the window's size, but not below the minimum height set further down; from
    // there on the area scrolls.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    page->addWidget(scroll);
    auto* outer = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* left = new QVBoxLayout;
    top->addLayout(left);
    // Creates both frames as children of the window without placing them; adding them to the
    // layout below moves them under the scrolled page.
    Build_Header(this);
    left->addWidget(Frame_Head);
    left->addWidget(Frame_Charged);
    auto* right = new QVBoxLayout;
    top->addLayout(right);
    stamps_ = new Stamp_Box(*this, *right);
    Build_Advances(this, *right);

    // The panel of the asset made from the lease.
    auto* fixed = Named(new QGroupBox(QStringLiteral("Fixed Asset Details"), this), "Frame_Fixed_Asset");
    Form_Rows fr(fixed, true);
    // These boxes are closed to typing; Load_Lease fills them from the asset linked to the lease.
    const Box shown{.readOnly = true, .noFocus = true};
    txt_fixed_asset_code = fr.Text("txt_fixed_asset_code", QStringLiteral("Asset Code"), shown);
    txt_emp_code = fr.Text("txt_emp_code", QStringLiteral("Employee"), shown);
    txt_emp_name = fr.Text("txt_emp_name", QString(), shown);
    txt_fixed_asset_grp = fr.Text("txt_fixed_asset_grp", QStringLiteral("Group"), shown);
    txt_fixed_category = fr.Text("txt_fixed_category", QStringLiteral("Category"), shown);
    txt_fixed_qty = fr.Text("txt_fixed_qty", QStringLiteral("Quantity"), shown);
    outer->addWidget(fixed);

    auto* trf = Named(new QGroupBox(QStringLiteral("Payment To Leasing Company"), this), "Frame_Trf_Co");
    Form_Rows tr(trf, true);
    // Open to typing, yet Total_Rule writes over it whenever the amount or the number of
    // instalments changes.
    txt_total_cost = tr.Money("txt_total_cost", QStringLiteral("Total Cost ( Principal + Interest )"), {},
                              Lease_Amount("LA_TOTAL_COST"));
    // Also open to typing, and written over by Residual_Rule whenever the disbursement changes.
    txt_residual_value = tr.Money("txt_residual_value", QStringLiteral("Residual Value  ( 1% Of Disbursement Amount )"), {},
                                  Lease_Amount("LA_RESIDUAL_VALUE"));
    // The button is needed just for the connection made below, so only the box is kept as a
    // member.
    const Pick_Row trfCompany = tr.Pick("txt_trf_company", "cmd_trf_company", QStringLiteral("Tr. To Company"), shown);
    txt_trf_company = trfCompany.box;
    outer->addWidget(trf);

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom, 1);
    VSF_Lease = Named(new VSFlexGrid(this), "VSF_Lease");
    bottom->addWidget(VSF_Lease, 1);
    auto* buttons = new QVBoxLayout;
    bottom->addLayout(buttons);
    Button_Strip strip(this, *buttons);
    Cmd_Schedule = strip.Add("Cmd_Schedule", "RUN", QStringLiteral("   Make Schedule"), [this] { Cmd_Schedule_Click(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Create_Asset = strip.Add("Cmd_Create_Asset", "SHOWDET", QStringLiteral("Convert Asset"),
                                 [this] { Cmd_Create_Asset_Click(); }, "Lbl_Create_Asset");
    // Has to follow the creation of Cmd_Save, because the save declaration copies that pointer.
    Declare_Save();
    Build_Asset_Details(*bottom);
    // The strip hands back the button but not its label, so the label is found by its object name.
    // It may come back null, which is why its uses are guarded.
    Lbl_Create_Asset = findChild<QLabel*>(QStringLiteral("Lbl_Create_Asset"));
    // Taken once the frames are in the layout; a frame added after this line would not be counted
    // and could be squeezed.
    content->setMinimumHeight(content->sizeHint().height());

    On(Cmd_Asset, &QPushButton::clicked, this, [this] { Cmd_Asset_Click(); });
    On(Cmd_Supplier, &QPushButton::clicked, this, [this] { Cmd_Supplier_Click(); });
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(trfCompany.button, &QPushButton::clicked, this, [this] { Pick_Company(txt_trf_company); });
    On(Cmd_Location, &QPushButton::clicked, this, [this] { Cmd_Location_Click(); });
    On(Cmd_GL_Code, &QPushButton::clicked, this, [this] { Cmd_GL_Code_Click(); });
    // The number of instalments feeds both the end month and the total, while the frequency feeds
    // only the end month and the amount only the total.
    On(Txt_No_Of_Inst, &QLineEdit::textChanged, this, [this] { Months_Rule(); Total_Rule(); });
    On(Txt_Pay_Freq, &QLineEdit::textChanged, this, [this] { Months_Rule(); });
    On(Txt_Amount, &QLineEdit::textChanged, this, [this] { Total_Rule(); });
    On(txt_amt_paid, &QLineEdit::textChanged, this, [this] { Residual_Rule(); });
    // Month boxes hold the first day of their month, whatever day was picked.
    On(DTP_Start_Mth, &DTPicker::Change, this, [this] {
        const QDate d = DTP_Start_Mth->Value();
        // Picking 17 March puts 1 March into the box and leaves at once. The two rules run on a
        // pass that finds the first day already there, so the calendar lookup isn't made with a
        // day from the middle of the month.
        if (d.isValid() && d.day() != 1) return DTP_Start_Mth->Set_Value(First_Of(d));
        Months_Rule();
        Start_Year_Rule();
    });
    // No rule hangs on the end month, so correcting the day is enough here.
    On(DTP_End_Mth, &DTPicker::Change, this, [this] {
        const QDate d = DTP_End_Mth->Value();
        if (d.isValid() && d.day() != 1) DTP_End_Mth->Set_Value(First_Of(d));
    });
    // The first handler decides whether a cell may be edited; the second brings the row's amount
    // due and the totals into line afterwards.
    On(VSF_Lease, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) { Grid_BeforeEdit(row, col, cancel); });
    On(VSF_Lease, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { Grid_AfterEdit(row, col); });
    // The lookup by description needs both the gain and the loss of focus, to compare the text
    // before and after.
    Txt_Asset_Desc->installEventFilter(this);
}

// Builds the two frames that hold the terms of a lease. They are disabled as a whole once the
// lease is stored, so a box placed in either of them can't be changed on a stored lease.
void Mst_Leased_Assets::Build_Header(QWidget* parent) {
    Frame_Head = Named(new QGroupBox(parent), "Frame_Head");
    Form_Rows h(Frame_Head, true);
    // This box can be typed into: leaving it with a new text looks the lease up, while its button
    // picks one from a list.
    const Pick_Row desc = h.Pick("Txt_Asset_Desc", "Cmd_Asset", QStringLiteral("Description"), {.max = 100});
    Txt_Asset_Desc = desc.box;
    Cmd_Asset = desc.button;
    const Pick_Row supplier = h.Pick("Txt_Supplier", "Cmd_Supplier", QStringLiteral("Supplier"), {.max = 100, .noFocus = true});
    Txt_Supplier = supplier.box;
    Cmd_Supplier = supplier.button;
    Txt_Pay_Freq = h.Text("Txt_Pay_Freq", QStringLiteral("Pay Frequency"), {.max = 2, .width = 50});
    Txt_Due_Day = h.Text("Txt_Due_Day", QStringLiteral("Due Day"), {.max = 2, .width = 50});
    Txt_No_Of_Inst = h.Text("Txt_No_Of_Inst", QStringLiteral("No. of Inst."), {.max = 3, .width = 50});
    // Whole numbers within the terms' ranges, a figure outside one refused
    // in the range's words, as the lease's check refuses it.
    using orv::assets::Lease_Term;
    Set_Kind(Txt_Pay_Freq, orv::assets::Lease_Term_Kind(Lease_Term::Pay_Freq));
    Set_Kind(Txt_Due_Day, orv::assets::Lease_Term_Kind(Lease_Term::Due_Day));
    Set_Kind(Txt_No_Of_Inst, orv::assets::Lease_Term_Kind(Lease_Term::Instalments));
    Txt_Amount = h.Money("Txt_Amount", QStringLiteral("Amount"), {}, Lease_Amount("LA_AMOUNT"));
    // Amount times the instalments, as the program shows it.
    txt_total_amount = Shown_Figure_Box(h, "txt_total_amount", QStringLiteral("Total Amount ( Principal + Interest )"), 0);
    txt_total_amount->setFocusPolicy(Qt::NoFocus);
    // Both month boxes show only month and year but hold a full date, so the day behind the text
    // still has to be kept at 1.
    DTP_Start_Mth = h.Date("DTP_Start_Mth", QStringLiteral("Start Month"));
    DTP_Start_Mth->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_End_Mth = h.Date("DTP_End_Mth", QStringLiteral("End Month"));
    DTP_End_Mth->Set_Custom_Format(QStringLiteral("MMM-yyyy"));

    Frame_Charged = Named(new QGroupBox(QStringLiteral("Charged To"), parent), "Frame_Charged");
    Form_Rows c(Frame_Charged, true);
    // Boxes filled by a pick or by code, not by typing. The company's code goes into the tag of
    // its box.
    const Box locked{.readOnly = true, .noFocus = true};
    const Pick_Row company = c.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), locked);
    Txt_Company = company.box;
    Cmd_Company = company.button;
    // Unlike company, supplier and location, the code here is the box's own text, and the save
    // reads it from there; the description has a box of its own.
    const Pick_Row gl = c.Pick("Txt_GL_Code", "Cmd_GL_Code", QStringLiteral("GL Code"), locked, "Txt_GL_Desc");
    Txt_GL_Code = gl.box;
    Txt_GL_Desc = gl.desc;
    Cmd_GL_Code = gl.button;
}

// Adds its groups to the given layout itself. Set_Edit_State leaves them enabled, because what
// they hold can still be changed on a stored lease.
void Mst_Leased_Assets::Build_Advances(QWidget* parent, QBoxLayout& side_) {
    auto* side = &side_;
    // The location lies outside "Charged To": it stays open on a saved lease.
    auto* loc = new QWidget(parent);
    Form_Rows l(loc, true);
    const Pick_Row location = l.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true, .noFocus = true});
    Txt_Location = location.box;
    Cmd_Location = location.button;
    side->addWidget(loc);
    auto* payt = Named(new QGroupBox(QStringLiteral("Advance Payment To Vendor"), parent), "Frame_Payt");
    Form_Rows p(payt, true);
    // A change of this amount sets the residual value through Residual_Rule.
    txt_amt_paid = p.Money("txt_amt_paid", QStringLiteral("Amount Paid (Disbursement)"), {}, Lease_Amount("LA_TOTAL_BILL"));
    txt_vendor_name = p.Text("txt_vendor_name", QStringLiteral("Vendor Name"), {.max = 30});
    txt_bill_no = p.Text("txt_bill_no", QStringLiteral("Bill No"), {.max = 20});
    txt_voucher_no = p.Text("txt_voucher_no", QStringLiteral("Voucher No"), {.max = 20});
    DTP_Voucher_Date = p.Date("DTP_Voucher_Date", QStringLiteral("Date"), true);
    side->addWidget(payt);
    auto* rcpt = Named(new QGroupBox(QStringLiteral("Advance Receipt From Leasing Company"), parent), "Frame_Rcpt");
    Form_Rows r(rcpt, true);
    txt_amt_recd = r.Money("txt_amt_recd", QStringLiteral("Amount Recd"), {}, Lease_Amount("LA_REFUND_AMT"));
    txt_receipt_no = r.Text("txt_receipt_no", QStringLiteral("Receipt No"), {.max = 20});
    DTP_Rcpt_Date = r.Date("DTP_Rcpt_Date", QStringLiteral("Receipt Date"), true);
    side->addWidget(rcpt);
    auto* id = new QWidget(parent);
    Form_Rows i(id, true);
    // Belongs to the changeable part of the lease, so it lies outside the frames that are closed
    // after a save.
    txt_ID = i.Text("txt_ID", QStringLiteral("Identification No"), {.max = 30});
    side->addWidget(id);
}

// Uses the Clear button's own handler to set the starting state, so a fresh window and a cleared
// one are alike. Clearing doesn't touch the visibility of the convert button, which is set
// afterwards from the mode.
void Mst_Leased_Assets::Form_Load() {
    Center_Form(*this);
    // Fixed once: a later change of the globals does not reach this window.
    save_.View_Only(g_ViewOnly == -1);
    convertMode_ = g_LeaseConvertMode == 1;
    Cmd_Clear_Click();
    Cmd_Create_Asset->setVisible(convertMode_);
    if (Lbl_Create_Asset) Lbl_Create_Asset->setVisible(convertMode_);
}

// Remembers the description when the box gains focus and looks it up when the box loses it. The
// lookup reads the database and may throw, and an exception must not pass through Qt's event
// delivery, so it runs inside Guard.
bool Mst_Leased_Assets::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Txt_Asset_Desc) {
        if (event->type() == QEvent::FocusIn) oldDescription_ = Txt_Asset_Desc->text();
        else if (event->type() == QEvent::FocusOut) Guard([this] { Description_Lost_Focus(); }, vbOKOnly, this);
    }
    // The event is passed on in either case; swallowing it here would cost the box its own focus
    // handling.
    return Form::eventFilter(watched, event);
}

// Brings the grid back to its heading row and empties schedule_ with it, so rows and entries can't
// fall out of step. Callers therefore fill schedule_ after this call, and they also set
// scheduleTotalPaise_, which is left alone here.
void Mst_Leased_Assets::Init_Lease_Grid() {
    auto& g = *VSF_Lease;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(C_Cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(1);
    g.SetEditable(2);
    g.SetSubtotalPosition(0);
    for (int c = C_No; c < C_Cols; ++c) g.SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
    // This span is wider than the parts: it takes in the amount due and the amount paid as well.
    for (int c = C_Principle; c <= C_Paid; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
    // Each part of an instalment is an amount of its column, not negative
    // (Set Off is the part the amount due takes off).
    for (int c = C_Principle; c <= C_OtherCharges; ++c)
        g.SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"),
                                        QLatin1String(orv::assets::kLeasePartColumns[static_cast<size_t>(c - C_Principle)]))
                            .Message(QStringLiteral("Enter Numeric Value"), vbCritical));
    g.SetColWidth(C_No, 1155);
    g.SetColWidth(C_LeaseTax, 1560);
    g.SetColWidth(C_SetOff, 1000);
    g.SetColWidth(C_OtherCharges, 1170);
    schedule_.clear();
}

// Hidden for a lease being entered, which has no payments yet, and shown for one loaded from the
// database.
void Mst_Leased_Assets::Show_Payment_Columns(bool shown) {
    for (int c = C_Paid; c <= C_DocNo; ++c) VSF_Lease->SetColHidden(c, !shown);
}

// Totals the columns from the principle to the amount paid. It can be called again after each
// edit, because the old totals are removed before new ones are made.
void Mst_Leased_Assets::Update_Lease_Totals() {
    auto& g = *VSF_Lease;
    // Without this step the next totals would be added beside the earlier ones.
    g.Subtotal(1);
    // Only the heading row is left, so there is nothing to add up.
    if (g.Rows() <= 1) return;
    for (int c = C_Principle; c <= C_Paid; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(Qt::blue), true, QStringLiteral("Total"));
}

// The last instalment falls (count - 1) frequencies after the first. With 12 instalments every 3
// months, 12 * 3 - 3 = 33 months, so a start in January 2024 ends in October 2026.
void Mst_Leased_Assets::Months_Rule() {
    const int freq = Term_Or_Zero(Txt_Pay_Freq);
    leaseMonths_ = Term_Or_Zero(Txt_No_Of_Inst) * freq - freq;
    const QDate start = DTP_Start_Mth->Value();
    // An invalid start leaves the end month as it stands; leaseMonths_ has been renewed all the
    // same.
    if (start.isValid()) DTP_End_Mth->Set_Value(start.addMonths(leaseMonths_));
}

// Works in whole paise, so no rounding comes in: 1,250.50 is 125050, times 36 instalments is
// 4501800, shown as 45,018.00. The total cost gets the same figure, which replaces one typed there
// before.
void Mst_Leased_Assets::Total_Rule() {
    const qint64 total = Paise_Or_Zero(Txt_Amount) * Whole_Or_Zero(Txt_No_Of_Inst);
    txt_total_amount->setText(orv::money::PaiseText(total));
    txt_total_cost->setText(orv::money::PaiseText(total));
}

// A disbursement of 12,345.67 is 1234567 paise; adding 50 and dividing by 100 gives 12346, so
// 123.46 is shown. Integer division cuts towards zero, hence a negative amount takes 50 off
// instead of adding it.
void Mst_Leased_Assets::Residual_Rule() {
    const qint64 paid = Paise_Or_Zero(txt_amt_paid);
    // 1 % in paise, half away from zero.
    const qint64 residual = (paid >= 0 ? paid + 50 : paid - 50) / 100;
    txt_residual_value->setText(orv::money::PaiseText(residual));
}

// Finds the calendar year whose period equals the start month's date, which is why the start box
// has to hold the first of the month. If several years match, the lowest GC_YEAR is taken.
void Mst_Leased_Assets::Start_Year_Rule() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER "
                           "WHERE GC_PERIOD = ? ORDER BY GC_YEAR"),
            {DTP_Start_Mth->Value()});
    // Without a matching period the three year fields keep what they held.
    if (rs.Eof()) return;
    startYearCode_ = rs["GC_YEAR"].Str();
    startYearStart_ = rs["GC_YEAR_START_DATE"].Date();
    startYearEnd_ = rs["GC_YEAR_END_DATE"].Date();
}

// Runs when no stored lease matches. It sets the frequency, the due day and the GL account, and
// leaves the other boxes as the user filled them.
void Mst_Leased_Assets::New_Lease_Defaults() {
    // From here on a save writes a new lease instead of changing a stored one.
    saved_ = false;
    Txt_Pay_Freq->setText(QStringLiteral("1"));
    // Called directly because a box that already held "1" sends no textChanged, and the end month
    // would then not be worked out.
    Months_Rule();
    Txt_Due_Day->setText(QStringLiteral("1"));
    Txt_GL_Code->setText(QStringLiteral("3052"));
    Txt_GL_Desc->setText(Get_GL_Desc(QStringLiteral("3052")));
    Cmd_Create_Asset->setEnabled(false);
}

// Turns a typed description into a stored lease, or into the defaults of a new one. Leaving the
// box unchanged or empty does nothing, so tabbing through doesn't wipe what was entered.
void Mst_Leased_Assets::Description_Lost_Focus() {
    const QString text = Txt_Asset_Desc->text();
    if (text == oldDescription_ || text.isEmpty()) return;
    // Noted before the query, so that the same text isn't looked up a second time.
    oldDescription_ = text;
    orv::db::Recordset rs(App_Conn());
    // Both sides are in upper case, so "Van" finds "VAN". When several leases share a description,
    // the one with the lowest code is loaded.
    rs.Open(QStringLiteral("SELECT LA_ASSET_CODE FROM ZB_FIN_LEASED_ASSETS WHERE UPPER(LA_DESCRIPTION) = ? "
                           "ORDER BY LA_ASSET_CODE"),
            {text.toUpper()});
    if (rs.Eof()) {
        New_Lease_Defaults();
        return;
    }
    Set_Tag(Txt_Asset_Desc, rs["LA_ASSET_CODE"].Str());
    Load_Lease(rs["LA_ASSET_CODE"].Lng());
}

void Mst_Leased_Assets::Cmd_Asset_Click() {
    const auto pick = Pick_Into(Txt_Asset_Desc,
                                QStringLiteral("SELECT LA_ASSET_CODE AS \"Code\", LA_DESCRIPTION AS \"Description\", "
                                               "LA_ID AS \"Identification\" FROM ZB_FIN_LEASED_ASSETS ORDER BY LA_ASSET_CODE"),
                                {}, QStringLiteral("Select Asset"), 1, 2, 3);
    // The picked text counts as already known; otherwise the next loss of focus would search by
    // description and could load another lease of the same name.
    oldDescription_ = Txt_Asset_Desc->text();
    // Loads by the code in the first column, which stays exact where descriptions repeat.
    if (pick.Chosen()) Load_Lease(pick.Get_Column_1().toLongLong());
}

// What the box holds narrows the list of active suppliers. It is put in upper case because the
// query compares it with UPPER(SM_NAME).
void Mst_Leased_Assets::Cmd_Supplier_Click() {
    Pick_Into(Txt_Supplier,
              QStringLiteral("SELECT SM_SUPPLIER_CODE AS \"Code\", SM_NAME AS \"Name\" FROM ZB_SUPLMST "
                             "WHERE SM_ACTIVE_YN = 'Y' AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME"),
              {Like_Contains(Txt_Supplier->text().trimmed().toUpper())},
              QStringLiteral("Select Supplier"));
}

// This list shows the name before the code, so the column numbers are the other way round from the
// asset's pick: the code comes from column 2, the shown text from column 1.
void Mst_Leased_Assets::Cmd_Location_Click() {
    Pick_Into(Txt_Location,
              QStringLiteral("SELECT SM_DESC AS \"Location\", SM_CODE AS \"Code\" FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                             "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select Location"), 2, 1, 1);
}

void Mst_Leased_Assets::Cmd_GL_Code_Click() {
    const auto pick = Pick_Into(Txt_GL_Code,
                                QStringLiteral("SELECT GM_GLCODE AS \"Code\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                                               "WHERE GM_ACC_TYPE = 'E' AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                                {}, QStringLiteral("Select GL Code"), 1, 1, 2);
    // Set on either outcome, so a pick that ends without a choice leaves no description behind.
    Txt_GL_Desc->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
}

// Shared by the loaded and the newly made schedule. Month, due date and payment go in as text
// only, so Grid_Instalments takes their real values from schedule_.
void Mst_Leased_Assets::Fill_Grid_Row(int row, const Lease_Instalment& i, bool withPayment) {
    auto& g = *VSF_Lease;
    g.SetTextMatrix(row, C_No, QString::number(i.number));
    g.SetTextMatrix(row, C_Month, i.month.toString(QStringLiteral("MMM-yyyy")));
    // The prepared text wins, as it keeps the day the way the user typed it; a row without one
    // shows its date with a two-digit day.
    g.SetTextMatrix(row, C_Due, i.dueText.isEmpty() ? i.dueDate.toString(QStringLiteral("dd-MMM-yyyy")) : i.dueText);
    for (int p = 0; p < kLeaseParts; ++p) g.SetTextMatrix(row, C_Principle + p, Part_Text(i.parts[p]));
    g.SetTextMatrix(row, C_AmountDue, orv::money::PaiseText(i.amountDuePaise));
    // A schedule just made has no payments, so its payment cells stay empty, which also leaves the
    // rows open to editing.
    if (!withPayment) return;
    g.SetTextMatrix(row, C_Paid, Part_Text(i.paidPaise));
    g.SetTextMatrix(row, C_PaytDate, i.paymentDate.toString(QStringLiteral("dd-MMM-yyyy")));
    g.SetTextMatrix(row, C_ChqNo, i.chequeNo);
    g.SetTextMatrix(row, C_TrxType, i.trxType);
    g.SetTextMatrix(row, C_DocNo, i.docNo);
}

// On a stored lease the terms are closed and no new schedule can be made; printing is the other
// way round and needs a stored lease. The save's success step sets the same four states itself, so
// a change here belongs there too.
void Mst_Leased_Assets::Set_Edit_State(bool loaded) {
    Cmd_Schedule->setEnabled(!loaded);
    Frame_Head->setEnabled(!loaded);
    Frame_Charged->setEnabled(!loaded);
    Cmd_Print->setEnabled(loaded);
}

// Reads the record first and touches the boxes only once it is found. The boxes send textChanged
// as they are filled and so set off the rules, which is why the order of the lines below matters.
void Mst_Leased_Assets::Load_Lease(qint64 code) {
    Init_Lease_Grid();
    const auto lease = orv::assets::Load_Lease_Record(App_Conn(), code);
    // No such lease: the window is set up for a new one, with the grid already emptied.
    if (!lease) {
        New_Lease_Defaults();
        stamps_->Show_New();
        return;
    }
    // Loading starts from a clear window: nothing of the lease before stays.
    const QString desc = lease->terms.description;
    Clear_Text_Boxes(*this);
    saved_ = true;
    Txt_Asset_Desc->setText(desc);
    // Keeps the next loss of focus from looking up the lease that has just been loaded.
    oldDescription_ = desc;
    Set_Tag(Txt_Asset_Desc, QString::number(code));
    Txt_Supplier->setText(lease->supplierName);
    Set_Tag(Txt_Supplier, lease->terms.supplier);
    Txt_Company->setText(lease->companyName);
    Set_Tag(Txt_Company, QString::number(lease->terms.company));
    Txt_Location->setText(lease->locationName);
    Set_Tag(Txt_Location, lease->terms.location);
    Txt_GL_Code->setText(lease->terms.glCode);
    Txt_GL_Desc->setText(lease->glDesc);
    Txt_Pay_Freq->setText(QString::number(lease->terms.payFreq));
    Txt_Due_Day->setText(QString::number(lease->terms.dueDay));
    Txt_No_Of_Inst->setText(QString::number(lease->terms.count));
    DTP_Start_Mth->Set_Value(lease->terms.startMonth);
    DTP_End_Mth->Set_Value(lease->terms.endMonth);
    Txt_Amount->setText(orv::money::PaiseText(lease->terms.amountPaise));
    const auto& m = lease->more;
    // This sets off Residual_Rule, so the stored residual value has to be put in after it.
    txt_amt_paid->setText(orv::money::PaiseText(m.totalBillPaise));
    txt_vendor_name->setText(m.vendorName);
    txt_bill_no->setText(m.billNo);
    txt_voucher_no->setText(m.voucherNo);
    DTP_Voucher_Date->Set_Value(m.voucherDate);
    txt_amt_recd->setText(orv::money::PaiseText(m.refundPaise));
    txt_receipt_no->setText(m.receiptNo);
    DTP_Rcpt_Date->Set_Value(m.receiptDate);
    // Comes after the count and the amount, whose rules write the product here. If 12 instalments
    // of 10,000.00 were stored with a cost of 118,000.00, the rule shows 120,000.00 first and this
    // line brings back the stored figure.
    txt_total_cost->setText(orv::money::PaiseText(m.totalCostPaise));
    txt_residual_value->setText(orv::money::PaiseText(m.residualPaise));
    // No company is stored as 0 and kept as an empty tag; Changeable turns the empty tag back into
    // 0.
    Set_Tag(txt_trf_company, m.trfCompany ? QString::number(m.trfCompany) : QString());
    txt_trf_company->setText(lease->trfCompanyName);
    txt_ID->setText(m.idNo);
    txt_fixed_asset_code->setText(lease->fixedAssetId ? QString::number(lease->fixedAssetId) : QString());
    stamps_->Lbl_Enterby->setText(lease->enteredBy);
    stamps_->Lbl_EnterDate->setText(Stamp_Text(lease->enteredDate));
    stamps_->Lbl_UpdBy->setText(lease->updatedBy);
    stamps_->Lbl_UpdDate->setText(Stamp_Text(lease->updatedDate));
    // Details of the asset are fetched only for a lease that is linked to one. If the joined query
    // finds no row, the boxes stay empty from the clearing above.
    if (lease->fixedAssetId) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT A.AH_ASSET_GRP, A.AH_QUANTITY, C.FC_CAT_NAME, A.AH_EMPLOYEE FROM ZB_FA_ASSETS_HEADER A "
                               "JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID WHERE A.AH_ID = ?"),
                {lease->fixedAssetId});
        if (!rs.Eof()) {
            txt_fixed_asset_grp->setText(Get_Sundry_Desc(31, rs["AH_ASSET_GRP"].Str()));
            txt_fixed_qty->setText(rs["AH_QUANTITY"].Str());
            txt_fixed_category->setText(rs["FC_CAT_NAME"].Str());
            txt_emp_code->setText(rs["AH_EMPLOYEE"].Str());
            txt_emp_name->setText(Get_Employee_Name(rs["AH_EMPLOYEE"].Str()));
        }
    }
    // Whether this button is enabled does double duty: on a stored lease Grid_BeforeEdit locks the
    // principle while it is disabled.
    Cmd_Create_Asset->setEnabled(lease->trxMainId == 0);
    scheduleTotalPaise_ = 0;
    auto& g = *VSF_Lease;
    // One row more than the instalments, for the heading; instalment k therefore goes into row k +
    // 1.
    g.SetRows(1 + static_cast<int>(lease->rows.size()));
    for (size_t k = 0; k < lease->rows.size(); ++k) {
        Fill_Grid_Row(static_cast<int>(k) + 1, lease->rows[k], true);
        // parts[0] is the principle, and a missing one adds nothing.
        scheduleTotalPaise_ += lease->rows[k].parts[0].value_or(0);
    }
    // Has to come after Init_Lease_Grid, which empties schedule_. Grid_Instalments relies on this
    // copy having the same order as the rows.
    schedule_ = lease->rows;
    Update_Lease_Totals();
    // Run once more with the boxes filled: leaseMonths_ is renewed, and for a valid start month
    // the end month shown is the one worked out from count and frequency.
    Months_Rule();
    Start_Year_Rule();
    Show_Payment_Columns(true);
    // A loaded lease already has its schedule, so saving needn't wait for one to be made.
    save_.Allow(true);
    Set_Edit_State(true);
    Cmd_Create_Asset->setVisible(convertMode_);
    if (Lbl_Create_Asset) Lbl_Create_Asset->setVisible(convertMode_);
}

// Throws at the first check that fails, in the order of the table, so the user gets one message at
// a time with the focus on the control that cures it. Both the schedule and the save start from
// here.
void Mst_Leased_Assets::Validate_Lease() {
    struct Check { bool failed; const char* message; QWidget* focus; };
    // Blanks count as empty. The supplier is checked by its tag rather than its text, because the
    // save needs the code, which a text alone doesn't give.
    const Check checks[] = {
        {Txt_Asset_Desc->text().trimmed().isEmpty(), "Select / Enter Asset", Cmd_Asset},
        {Tag(Txt_Supplier).trimmed().isEmpty(), "Select Supplier", Cmd_Supplier},
        {Txt_Pay_Freq->text().trimmed().isEmpty(), "Enter Pay Frequency", Txt_Pay_Freq},
        {Txt_Due_Day->text().trimmed().isEmpty(), "Enter Due Day", Txt_Due_Day},
        {Txt_No_Of_Inst->text().trimmed().isEmpty(), "Enter No. of Installment", Txt_No_Of_Inst},
        {Txt_Amount->text().trimmed().isEmpty(), "Enter Amount", Txt_Amount},
        {Txt_Company->text().trimmed().isEmpty(), "Select Company", Cmd_Company},
        {Txt_Location->text().trimmed().isEmpty(), "Select Location", Cmd_Location},
        {Txt_GL_Code->text().trimmed().isEmpty(), "Select GL Code", Cmd_GL_Code},
    };
    for (const Check& c : checks)
        if (c.failed) throw orv::db::Refusal(QString::fromLatin1(c.message), vbInformation).Focus(c.focus);
    // The terms of a stored lease were checked when it was first saved, and
    // its save writes none of them: it keeps the terms it was saved with.
    if (saved_) return;
    // The terms are read by their boxes' kinds: a text they refuse refuses
    // the lease, focused on its box.
    const int freq = Term(Txt_Pay_Freq), dueDay = Term(Txt_Due_Day), count = Term(Txt_No_Of_Inst);
    const qint64 amount = Typed_Paise(Txt_Amount);
    // The dates are checked only once the terms have passed, so that check works with figures
    // already found in range.
    QString refusal = orv::assets::Check_Lease_Terms(freq, dueDay, count, amount);
    if (refusal.isEmpty()) refusal = orv::assets::Check_Lease_Dates(DTP_Start_Mth->Value(), freq, dueDay, count);
    if (!refusal.isEmpty()) throw orv::db::Refusal(refusal, vbInformation);
}

// Checks come before the grid is emptied, so a refusal leaves the present schedule standing. Once
// they pass, a new schedule replaces the old one together with edits made in it.
void Mst_Leased_Assets::Cmd_Schedule_Click() {
    Validate_Lease();
    Init_Lease_Grid();
    const qint64 amount = Typed_Paise(Txt_Amount);
    const int count = Term(Txt_No_Of_Inst);
    const int dueDayNo = Term(Txt_Due_Day);
    auto rows = orv::assets::Make_Lease_Schedule(DTP_Start_Mth->Value(), count, Term(Txt_Pay_Freq), dueDayNo, amount);
    // Kept as text to show the day as typed: "5" gives "5-May-2024", where the date format would
    // give "05-May-2024". With 31 typed, April's due day is 30 and doesn't match, so that row
    // shows its date instead.
    const QString dueDay = Txt_Due_Day->text().trimmed();
    auto& g = *VSF_Lease;
    g.SetRows(1 + static_cast<int>(rows.size()));
    scheduleTotalPaise_ = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        Lease_Instalment& i = rows[k];
        // The day as typed when the month has it, else the month's last day.
        if (i.dueDate.day() == dueDayNo)
            i.dueText = dueDay + QStringLiteral("-") + i.month.toString(QStringLiteral("MMM-yyyy"));
        Fill_Grid_Row(static_cast<int>(k) + 1, i, false);
        // The principle cell is given the full instalment amount. Only the grid is changed, which
        // suffices because the save reads the parts from the grid.
        g.SetTextMatrix(static_cast<int>(k) + 1, C_Principle, orv::money::PaiseText(amount));
        // Adds up to the amount times the number of rows, the figure Cmd_Save_Click later compares
        // with the terms in the boxes.
        scheduleTotalPaise_ += amount;
    }
    schedule_ = rows;
    Update_Lease_Totals();
    // Clearing the window had closed the save; with rows in place it can be opened.
    save_.Allow(true);
}

// Lets only the parts of an unpaid instalment be edited, never the heading, a total row or the
// amount due. A row counts as paid as soon as its paid cell holds text, even if the amount there
// is zero.
void Mst_Leased_Assets::Grid_BeforeEdit(int row, int col, bool& cancel) {
    const bool totals = VSF_Lease->IsSubtotal(row);
    // A new lease keeps its principle open; on a stored one this depends on the convert button,
    // which Load_Lease disables when trxMainId is set.
    const bool lockedPrinciple = col == C_Principle && saved_ && !Cmd_Create_Asset->isEnabled();
    const bool paid = !VSF_Lease->TextMatrix(row, C_Paid).trimmed().isEmpty();
    cancel = col < C_Principle || col > C_OtherCharges || totals || lockedPrinciple || paid || row < 1;
}

void Mst_Leased_Assets::Grid_AfterEdit(int row, int col) {
    if (col < C_Principle || col > C_OtherCharges) return;
    auto& g = *VSF_Lease;
    // A cell left with nothing but blanks becomes truly empty.
    g.SetTextMatrix(row, col, g.TextMatrix(row, col).trimmed());
    std::array<std::optional<qint64>, kLeaseParts> parts{};
    // The row's parts are read afresh rather than adjusted by the difference, so the amount due
    // can't drift over repeated edits.
    for (int p = 0; p < kLeaseParts; ++p) parts[p] = Part_Of(g, row, C_Principle + p);
    g.SetTextMatrix(row, C_AmountDue, orv::money::PaiseText(orv::assets::Amount_Due(parts)));
    Update_Lease_Totals();
}

// Starts from the schedule_ entry of each row, which holds the real dates and payment data, and
// replaces what the grid can change. This works only while row k + 1 stands for entry k, so the
// rows must not be sorted or inserted on their own.
std::vector<Lease_Instalment> Mst_Leased_Assets::Grid_Instalments() const {
    std::vector<Lease_Instalment> out;
    const auto& g = *VSF_Lease;
    for (int row = 1; row < g.Rows() && row - 1 < static_cast<int>(schedule_.size()); ++row) {
        // A total row is no instalment and ends the reading.
        if (g.IsSubtotal(row)) break;
        Lease_Instalment i = schedule_[row - 1];
        i.number = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(row, C_No)));
        for (int p = 0; p < kLeaseParts; ++p) i.parts[p] = Part_Of(g, row, C_Principle + p);
        // Worked out again from the parts instead of read from the cell, so the stored amount due
        // agrees with the stored parts.
        i.amountDuePaise = orv::assets::Amount_Due(i.parts);
        out.push_back(i);
    }
    return out;
}

// Collects what a save writes for a new and a stored lease alike. It is called from the write
// step, so the boxes are read at that moment and an amount refused by its box stops the save
// there.
orv::assets::Lease_Changeable Mst_Leased_Assets::Changeable() const {
    orv::assets::Lease_Changeable m;
    m.totalBillPaise = Typed_Paise(txt_amt_paid);
    m.vendorName = txt_vendor_name->text();
    m.billNo = txt_bill_no->text();
    m.voucherNo = txt_voucher_no->text();
    m.voucherDate = DTP_Voucher_Date->Value();
    m.refundPaise = Typed_Paise(txt_amt_recd);
    m.receiptNo = txt_receipt_no->text();
    m.receiptDate = DTP_Rcpt_Date->Value();
    m.totalCostPaise = Typed_Paise(txt_total_cost);
    m.residualPaise = Typed_Paise(txt_residual_value);
    m.trfCompany = Tag(txt_trf_company).toInt();
    m.idNo = txt_ID->text();
    return m;
}

// The two questions come before the save: the second only once the lease
// passed its checks, and only for a schedule edited off its terms.
void Mst_Leased_Assets::Cmd_Save_Click() {
    // A window opened for viewing only leaves before the first question is asked.
    if (save_.Is_View_Only()) return;
    if (MsgBox(QStringLiteral("You are about to save.\rOnce saved you will not be able to\rmake changes of whatsoever "
                              "nature.\rDo you want to Proceed?"),
               vbYesNo + vbInformation) != vbYes)
        return;
    Validate_Lease();
    // Taken after the checks and kept in a member, because the write step runs later and has no
    // other way to receive the rows.
    saving_ = Grid_Instalments();
    if (!saved_) {
        if (saving_.empty()) throw orv::db::Refusal(QStringLiteral("Make the schedule before saving the lease"), vbInformation);
        // Catches terms changed after the schedule was made: 12 rows of 1,000.00 total 12,000.00,
        // but with the amount then set to 1,100.00 the terms give 13,200.00, and the user is
        // asked. A stored lease skips this, since its terms aren't written again.
        const qint64 expected = Typed_Paise(Txt_Amount) * Term(Txt_No_Of_Inst);
        if (scheduleTotalPaise_ != expected &&
            MsgBox(QStringLiteral("Total Amount Due Doesnot Match, Do you want to proceed ?"), vbYesNo) != vbYes)
            return;
    }
    save_.Run();
}

// Called once from the constructor. The steps capture the window and read its members when they
// run, so they see the lease of that moment and not the empty window of the start.
void Mst_Leased_Assets::Declare_Save() {
    save_.button = Cmd_Save;
    save_.write = [this](orv::db::Connection& c) {
        if (saved_) {
            // The lease is identified by the code in the description's tag, which therefore has to
            // be set by the load or the first save. The terms aren't passed on at all.
            orv::assets::Write_Lease_Changes(c, Tag(Txt_Asset_Desc).toLongLong(), Changeable(), saving_, g_UserShortName);
            return;
        }
        orv::assets::Lease_Terms t;
        t.description = Txt_Asset_Desc->text();
        t.supplier = Tag(Txt_Supplier);
        t.company = Tag(Txt_Company).toInt();
        t.location = Tag(Txt_Location);
        t.glCode = Txt_GL_Code->text();
        t.payFreq = Term(Txt_Pay_Freq);
        t.dueDay = Term(Txt_Due_Day);
        t.count = Term(Txt_No_Of_Inst);
        t.startMonth = First_Of(DTP_Start_Mth->Value());
        t.endMonth = First_Of(DTP_End_Mth->Value());
        t.amountPaise = Typed_Paise(Txt_Amount);
        // The new code is held in a member and becomes the tag only in the success step; after a
        // failed write the window doesn't carry the code of a lease that wasn't stored.
        newCode_ = orv::assets::Write_New_Lease(c, t, Changeable(), saving_, g_UserShortName);
    };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // saved_ still has its value from before the save and so tells a change from a first save.
        // It must be set to true only after this test.
        if (saved_) stamps_->Show_Updated();
        else Set_Tag(Txt_Asset_Desc, QString::number(newCode_));
        Update_Lease_Totals();
        Cmd_Schedule->setEnabled(false);
        Frame_Head->setEnabled(false);
        Frame_Charged->setEnabled(false);
        Cmd_Print->setEnabled(true);
        // A lease just stored can be converted, and with the button enabled its principle stays
        // open to editing in unpaid rows.
        Cmd_Create_Asset->setEnabled(true);
        saved_ = true;
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Leased Information Saved.");
}

// Sets up an empty window for a new lease; Form_Load uses it too. The defaults for frequency, due
// day and account aren't set here but when a description that matches no lease is entered.
void Mst_Leased_Assets::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    // Emptying the texts leaves the tags in place. A supplier or company code left from the lease
    // before would otherwise pass the checks or be saved with the next one.
    for (QLineEdit* box : findChildren<QLineEdit*>()) Set_Tag(box, QString());
    saved_ = false;
    const QDate today = orv::session::Business_Day();
    DTP_Start_Mth->Set_Value(QDate(today.year(), today.month(), 1));
    DTP_End_Mth->Set_Value(QDate(today.year(), today.month(), 1));
    DTP_Voucher_Date->Set_Value(today);
    DTP_Rcpt_Date->Set_Value(today);
    Init_Lease_Grid();
    stamps_->Show_New();
    Show_Payment_Columns(false);
    Set_Edit_State(false);
    // A new lease is saved once its schedule is made.
    save_.Allow(false);
    Cmd_Create_Asset->setEnabled(false);
    Frame_Asset_Details->hide();
    scheduleTotalPaise_ = 0;
    // Forgotten so that typing the same description again after a clear looks the lease up anew.
    oldDescription_.clear();
}

// Gathers the sheet from the boxes and the grid as they stand on the screen, writes it to a text
// file and prints that file.
void Mst_Leased_Assets::Cmd_Print_Click() {
    orv::assets::Lease_Sheet sheet;
    // Asked before the wait cursor is set, so the pointer isn't shown as busy while the user has
    // to answer.
    sheet.withPayments = MsgBox(QStringLiteral("Payment Details Required ? "), vbYesNo) == vbYes;
    Wait_Cursor wait;
    Init_Printer_Codes();
    const auto amount = [](const QLineEdit* box) { return orv::money::PaiseText(Typed_Paise(box)); };
    const auto month = [](const DTPicker* d) { return d->Value().toString(QStringLiteral("MMM-yyyy")); };
    const auto day = [](const DTPicker* d) { return d->Value().toString(QStringLiteral("dd-MMM-yyyy")); };
    // A heading is a pair with an empty label and the title as its value; the blank pair serves as
    // the gap between groups.
    const auto heading = [](const char* text) { return std::pair{QString(), QString::fromLatin1(text)}; };
    const std::pair<QString, QString> blank;
    // The list follows the groups of the window, each gap and heading being an entry of its own,
    // so a new field goes in at the place where it belongs.
    sheet.fields = {
        {QStringLiteral("Asset Code"), Tag(Txt_Asset_Desc)},
        {QStringLiteral("Asset Description"), Txt_Asset_Desc->text()},
        {QStringLiteral("Supplier"), Txt_Supplier->text()},
        {QStringLiteral("Pay Frequency"), Txt_Pay_Freq->text()},
        {QStringLiteral("Due Day"), Txt_Due_Day->text()},
        {QStringLiteral("No Of Installments"), Txt_No_Of_Inst->text()},
        {QStringLiteral("Installment Amount"), amount(Txt_Amount)},
        {QStringLiteral("Total Amount"), orv::money::PaiseText(orv::ui::Shown_Paise(txt_total_amount))},
        {QStringLiteral("Start Month"), month(DTP_Start_Mth)},
        {QStringLiteral("End Month"), month(DTP_End_Mth)},
        {QStringLiteral("Identification No"), txt_ID->text()},
        blank,
        heading("Charged To"),
        {QStringLiteral("Company Name"), Txt_Company->text()},
        {QStringLiteral("Location"), Txt_Location->text()},
        {QStringLiteral("GL Description"), Txt_GL_Desc->text()},
        blank,
        heading("Advance Payment To Vendor"),
        {QStringLiteral("Amount Paid"), amount(txt_amt_paid)},
        {QStringLiteral("Vendor Name"), txt_vendor_name->text()},
        {QStringLiteral("Bill No."), txt_bill_no->text()},
        {QStringLiteral("Voucher No."), txt_voucher_no->text()},
        {QStringLiteral("Voucher Date"), day(DTP_Voucher_Date)},
        blank,
        heading("Advance Receipt From Leasing Company"),
        {QStringLiteral("Amount Received"), amount(txt_amt_recd)},
        {QStringLiteral("Receipt No."), txt_receipt_no->text()},
        {QStringLiteral("Receipt Date"), day(DTP_Rcpt_Date)},
        blank,
        heading("Payment To Leasing Company"),
        {QStringLiteral("Total Cost"), amount(txt_total_cost)},
        {QStringLiteral("Residual Value"), amount(txt_residual_value)},
        {QStringLiteral("Company Name"), txt_trf_company->text()},
        blank,
    };
    const auto& g = *VSF_Lease;
    for (int row = 1; row < g.Rows(); ++row) {
        QStringList cells;
        // The payment cells are passed along whatever the user answered; the answer travels in
        // withPayments. The number column is left out, so the first cell of a row is its month.
        for (int c = C_Month; c <= C_DocNo; ++c) cells << g.TextMatrix(row, c);
        if (g.IsSubtotal(row)) {
            // The totals cover the ten columns from the principle to the amount paid, so totals[0]
            // belongs to the principle while cells[0] is the month.
            for (int c = C_Principle; c <= C_Paid; ++c) sheet.totals << g.TextMatrix(row, c);
            break;
        }
        sheet.rows.push_back(cells);
    }
    // The time printed is the database server's, not that of the user's machine.
    sheet.runAt = App_Conn().ServerNow();
    const QString path = orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\LeaseAst.txt"));
    // The file has to be complete before its path goes to the printer below.
    orv::assets::Write_Lease_Sheet(sheet, path);
    MsgBox(QStringLiteral("File Printed."), vbInformation);
    Print_File(path);
}
