/*
 * Lists assets with their maintenance contracts in a grid, lets the user copy one contract onto
 * the ticked rows, and saves the ticked rows that differ from what was listed. The grid is the
 * working store: View fills each row twice, once in the contract's own columns and once in hidden
 * "was" columns. Update changes the first set alone, and saving compares the two sets. After a
 * save the "was" columns take over the new values, so the list can be used again without another
 * View.
 */
#include "assets/forms/Upd_Asset_AMC_Details.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "assets/core/Ownership.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The grid's columns: the cover list's first ones, then the contract's own.
enum Col {
    // The order here must match the heading list in init_grid, which is read by position. kAmcName
    // and kStatus show words, while the values that get saved are the supplier code in the hidden
    // kAmcSupplier and the status code in the Data of the kStatus cell. The four kWas columns hold
    // the contract a change is measured against.
    kId = cover_list::Next, kWarrantySrNo,
    kWarrantySupplier, kWarrantyFrom, kWarrantyTo, kAmcName, kAmcSupplier, kStatus, kFrom, kTo, kWasSupplier, kWasStatus,
    kWasFrom, kWasTo, kCols
};
} // namespace

Upd_Asset_AMC_Details::Upd_Asset_AMC_Details() {
    setWindowTitle(QStringLiteral("Update Asset AMC Details"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* criteria = new QGroupBox(this);
    Form_Rows c(criteria, true);
    Add_Cover_Criteria(*this, c);
    // The buttons come back in the order they are listed, so the indexes below depend on that
    // order.
    const auto own = c.Options(QString(), {{"Opt_All", "All"}, {"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}});
    Opt_All = own[0];
    Opt_Own = own[1];
    Opt_Lease = own[2];
    const auto retire = c.Options(QString(), {{"opt_Active", "Active"}, {"opt_Retire", "Retire"}, {"opt_Both", "Both"}});
    opt_Active = retire[0];
    opt_Retire = retire[1];
    opt_Both = retire[2];
    top->addWidget(criteria);
    auto* amc = Named(new QGroupBox(QStringLiteral("AMC Details"), this), "fra_AMC_Dtls");
    Form_Rows a(amc, true);
    txt_Supplier = a.Pick("txt_Supplier", "cmd_Supplier", QStringLiteral("Supplier"), {.readOnly = true}).box;
    dtp_AMC_From = a.Date("dtp_AMC_From", QStringLiteral("AMC From "), true);
    dtp_AMC_To = a.Date("dtp_AMC_To", QStringLiteral("To"), true);
    cmb_Status = Named(new QComboBox(amc), "cmb_Status");
    a.Add(cmb_Status, QStringLiteral("Status"));
    auto* upd = Named(new QPushButton(QStringLiteral("Update On Selected Assets"), amc), "cmd_Upd");
    a.Add(upd);
    top->addWidget(amc, 1);
    outer->addLayout(top);
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Pg = Named(new PrintGrid(this), "Pg");
    Pg->setVisible(false);
    Add_Cover_Buttons(*this, *outer, *VSF, *Pg, save_, [this] { cmdView_Click(); }, [this] { CmdClear_Click(); });

    Declare_Save();

    On(upd, &QPushButton::clicked, this, [this] { cmd_Upd_Click(); });
    // mAmcStatus holds the code that is stored, the box the words the user sees. Index 0 gives C
    // and any other index N, so the order in which Set_Defaults adds the two items matters.
    On(cmb_Status, &QComboBox::currentIndexChanged, this,
       [this] { mAmcStatus = cmb_Status->currentIndex() == 0 ? QStringLiteral("C") : QStringLiteral("N"); });
    On(Control<QPushButton>(QStringLiteral("cmd_Supplier")), &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Supplier,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_CATEGORY = '4'"
                                 " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_SUPPLIER_CODE"),
                  {}, QStringLiteral("Select AMC Supplier"), 1, 2, 2);
    });
    // Ticking is the one edit a user can make in the list. The contract cells change through
    // cmd_Upd_Click, which writes the supplier's name and code together, so the two can't drift
    // apart by typing.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col != cover_list::Tick) cancel = true;
    });
    resize(1100, 620);
}

void Upd_Asset_AMC_Details::Form_Load() {
    Center_Form(*this);
    Set_Defaults();
}

// Puts the criteria and the contract boxes at their starting values and empties the list. The
// dates start at the server's date rather than this machine's.
void Upd_Asset_AMC_Details::Set_Defaults() {
    cmb_Status->clear();
    cmb_Status->addItems({QStringLiteral("Comprehensive"), QStringLiteral("Non Comprehensive")});
    cmb_Status->setCurrentIndex(0);
    // QComboBox signals an index change only when the index really changes, so the code is also
    // set here by hand and does not depend on the handler having run.
    mAmcStatus = QStringLiteral("C");
    const QDate today = Get_Server_Date().date();
    for (DTPicker* d : {DTP_CapFrom, DTP_CapTo, dtp_AMC_From, dtp_AMC_To, DTP_Status_As_On}) d->Set_Value(today);
    Opt_All->setChecked(true);
    opt_Both->setChecked(true);
    init_grid();
}

// Runs at load and again at the start of each View, so a new search does not begin with the rows
// of the last one.
void Upd_Asset_AMC_Details::init_grid() {
    VSFlexGrid& g = *VSF;
    // The headings and widths follow the keys.
    Init_Tick_Grid(g, {{"Check", 700}, {"Asset Code", 1000}, {"Asset Name", 2000}, {"Type", 1500}, {"Location", 1500},
                       {"Capitalisation Date", 1000}, {"Cost", 1200}, {"Supplier", 2000}, {"Identification No", 1000},
                       {"Id", 0}, {"Warranty SrNo", 1000}, {"Warranty Supplier", 1500}, {"Warranty From", 1200},
                       {"Warranty To", 1200}, {"AMC Supplier", 2000}, {"", 0}, {"Status", 1500}, {"From Date", 1200},
                       {"To Date", 1200}, {"", 0}, {"", 0}, {"", 0}, {"", 0}});
    // These columns carry keys, codes and the earlier contract for the save. They are hidden, not
    // left out, because the save reads them back from the row.
    for (int c : {kId, kAmcSupplier, kWasSupplier, kWasStatus, kWasFrom, kWasTo}) g.SetColHidden(c, true);
    g.SetColFormat(cover_list::Cost, QStringLiteral("0.00"));
}

bool Upd_Asset_AMC_Details::Ticked(int row) const { return Row_Ticked(*VSF, row); }

// Lists the assets that meet the criteria and records each one's present contract as the state to
// compare with. Edits in the grid that were not saved are lost here.
void Upd_Asset_AMC_Details::cmdView_Click() {
    if (Tag(TxtCompany).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    Wait_Cursor wait;
    init_grid();
    const QDate asOn = DTP_Status_As_On->Value();
    orv::db::Sql_Filter f =
        Cover_List_Filter(Tag(Txt_Location), *DTP_CapFrom, *DTP_CapTo, Ownership_Choice(Opt_Own, Opt_Lease), asOn);
    // With opt_Both neither condition is added, so active and retired assets are both listed.
    if (opt_Active->isChecked()) f.And(orv::db::Sql_Filter::Literal("h.AH_RETIRE_FLG = 'N'"));
    if (opt_Retire->isChecked()) f.And(orv::db::Sql_Filter::Literal("h.AH_RETIRE_FLG = 'Y'"));
    orv::db::Recordset rs(App_Conn());
    VSFlexGrid& g = *VSF;
    if (!Open_Cover_List(g, rs, Tag(TxtCompany).toInt(),
                         QStringLiteral("h.AH_WARRANTY_SRNO, h.AH_WARRANTY_SUPL, h.AH_WARRANTY_FROMDATE, h.AH_WARRANTY_TODATE, s.SM_NAME,"
                                        " h.AH_AMC_SUPPLIER, h.AH_AMC_STATUS, h.AH_AMC_START_DT, h.AH_AMC_END_DT"),
                         QStringLiteral("LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = h.AH_AMC_SUPPLIER"), f, asOn))
        return;
    // Row 0 holds the headings, so the first record goes to row 1. The loop writes by row number
    // and adds no rows itself.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, kId, rs["AH_ID"].Str());
        g.SetTextMatrix(r, kWarrantySrNo, rs["AH_WARRANTY_SRNO"].Str());
        g.SetTextMatrix(r, kWarrantySupplier, rs["AH_WARRANTY_SUPL"].Str());
        g.SetTextMatrix(r, kWarrantyFrom, Date_Cell_Text(rs["AH_WARRANTY_FROMDATE"].Date()));
        g.SetTextMatrix(r, kWarrantyTo, Date_Cell_Text(rs["AH_WARRANTY_TODATE"].Date()));
        g.SetTextMatrix(r, kAmcName, rs["SM_NAME"].Str());
        const QString status = rs["AH_AMC_STATUS"].Str();
        g.SetTextMatrix(r, kStatus, orv::assets::Amc_Status_Text(status));
        // The cell shows the status in words and keeps the code in its Data, from which the save
        // takes it.
        g.SetCell(Grid_Cell::Data, r, kStatus, status);
        const std::pair<int, int> listed[] = {{kAmcSupplier, kWasSupplier}, {kFrom, kWasFrom}, {kTo, kWasTo}};
        g.SetTextMatrix(r, kAmcSupplier, rs["AH_AMC_SUPPLIER"].Str());
        g.SetTextMatrix(r, kFrom, Date_Cell_Text(rs["AH_AMC_START_DT"].Date()));
        g.SetTextMatrix(r, kTo, Date_Cell_Text(rs["AH_AMC_END_DT"].Date()));
        // The "was" cells are copied from the text just shown, not from the record again, so an
        // untouched row compares equal however the dates were formatted.
        for (const auto& [now, was] : listed) g.SetTextMatrix(r, was, g.TextMatrix(r, now));
        // Here the code is stored as plain text, not the words, because the save compares it with
        // the code in the Data of kStatus.
        g.SetTextMatrix(r, kWasStatus, status);
    }
    g.AutoSize(cover_list::Tick, kTo);
    Shade_Columns(g, {cover_list::Tick, kAmcName, kStatus, kFrom, kTo});
}

// Copies the contract from the boxes onto the ticked rows of the grid; the database is not touched
// until the save. All checks come before the loop, so a refused update leaves each row as it was.
void Upd_Asset_AMC_Details::cmd_Upd_Click() {
    using orv::db::Refusal;
    if (Tag(txt_Supplier).isEmpty())
        throw Refusal(QStringLiteral("Select AMC Supplier"), vbCritical).Focus(QStringLiteral("cmd_Supplier"));
    if (!dtp_AMC_From->Has_Value()) throw Refusal(QStringLiteral("Select From Date"), vbCritical);
    if (!dtp_AMC_To->Has_Value()) throw Refusal(QStringLiteral("Select To Date"), vbCritical);
    if (cmb_Status->currentIndex() < 0) throw Refusal(QStringLiteral("Select Proper Status from list"), vbCritical);
    VSFlexGrid& g = *VSF;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!Ticked(r)) continue;
        g.SetTextMatrix(r, kAmcName, txt_Supplier->text());
        g.SetTextMatrix(r, kAmcSupplier, Tag(txt_Supplier));
        g.SetTextMatrix(r, kStatus, cmb_Status->currentText());
        g.SetCell(Grid_Cell::Data, r, kStatus, mAmcStatus);
        g.SetTextMatrix(r, kFrom, Date_Cell_Text(dtp_AMC_From->Value()));
        g.SetTextMatrix(r, kTo, Date_Cell_Text(dtp_AMC_To->Value()));
    }
    g.AutoSize(kAmcName, kTo);
}

// Sets the steps of the save. The write step gathers the changed rows in changed_ and stores them,
// and the saved step uses that same list to renew the "was" columns.
void Upd_Asset_AMC_Details::Declare_Save() {
    save_.write = [this](orv::db::Connection& c) {
        const VSFlexGrid& g = *VSF;
        auto contract = [&g](int r, int supplier, const QString& status, int from, int to) {
            // The dates the list or the update wrote into the row.
            return orv::assets::Amc_Contract{g.TextMatrix(r, supplier), status, orv::typed::Shown_Date(g.TextMatrix(r, from)),
                                             orv::typed::Shown_Date(g.TextMatrix(r, to))};
        };
        // Only the ticked rows whose contract differs from the one listed (or
        // last saved) are written.
        changed_.clear();
        // A row listed with supplier S1 and updated to S2 has S2 in kAmcSupplier and S1 in
        // kWasSupplier, so it is written. A ticked row that got the same supplier, status and
        // dates again compares equal and is passed over, which avoids a history entry for no
        // change.
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (!Ticked(r)) continue;
            const auto now = contract(r, kAmcSupplier, g.Cell(Grid_Cell::Data, r, kStatus).toString(), kFrom, kTo);
            if (!(now == contract(r, kWasSupplier, g.TextMatrix(r, kWasStatus), kWasFrom, kWasTo))) changed_.emplace_back(r, now);
        }
        for (const auto& [row, now] : changed_)
            orv::assets::Save_Amc_Contract(c, static_cast<qint32>(orv::typed::Shown_Whole(g.TextMatrix(row, kId))), now, g_UserShortName);
    };
    Word_Asset_Failures(save_);
    // The reload step below clears boxes and ticks but does not read the list again. Without this
    // copy, a saved row ticked once more would still look changed and would be written a second
    // time.
    save_.saved = [this] {
        VSFlexGrid& g = *VSF;
        for (const auto& [row, now] : changed_) {
            g.SetTextMatrix(row, kWasSupplier, now.supplier);
            g.SetTextMatrix(row, kWasStatus, now.status);
            g.SetTextMatrix(row, kWasFrom, g.TextMatrix(row, kFrom));
            g.SetTextMatrix(row, kWasTo, g.TextMatrix(row, kTo));
        }
    };
    save_.message = QStringLiteral("AMC details Updated");
    save_.reload = [this] { CmdClear_Click(); };
}

// Resets the contract boxes and the ticks; the criteria and the listed rows stay. The supplier's
// tag is cleared along with its text because the update checks and copies the tag.
void Upd_Asset_AMC_Details::CmdClear_Click() {
    txt_Supplier->clear();
    Set_Tag(txt_Supplier, QString());
    const QDate today = Get_Server_Date().date();
    dtp_AMC_From->Set_Value(today);
    dtp_AMC_To->Set_Value(today);
    cmb_Status->setCurrentIndex(0);
    mAmcStatus = QStringLiteral("C");
    Untick_Rows(*VSF);
}
