// The company master: the company's own boxes, the pick lists, Clear and
// Save. The demat-account and signing grids are in Mst_Company_Grids.cpp.
#include "ledger/forms/Mst_Company.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"
#include "server/Weighted_Holdings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

Mst_Company::Mst_Company() {
    setWindowTitle(QStringLiteral("Enter Company  Details"));
    auto* outer = new QVBoxLayout(this);

    stamps_ = new Stamp_Box(*this, *outer, QStringLiteral("Update : "));

    Form_Rows rows(this);
    Txt_Id = rows.Text("Txt_Id", QStringLiteral("Company Id"), {.max = 4, .readOnly = true, .noFocus = true});
    const Pick_Row name = rows.Pick("Txt_Name", "Cmd_Name", QStringLiteral("Company Name"), {.max = 40});
    Txt_Name = name.box;
    Cmd_Name = name.button;
    const Pick_Row client = rows.Pick("Txt_Client", "Cmd_Client", QStringLiteral("Client Name"));
    Txt_Client = client.box;
    Cmd_Client = client.button;
    Txt_Shortname = rows.Text("Txt_Shortname", QStringLiteral("Short Name"), {.max = 4, .upper = true});
    Txt_Service_TaxNo = rows.Text("Txt_Service_TaxNo", QStringLiteral("Service Tax No."), {.max = 25});
    Txt_PF_No = rows.Text("Txt_PF_No", QStringLiteral("PF. Number"), {.max = 50});
    txt_Pan = rows.Text("txt_Pan", QStringLiteral("PAN"), {.max = 10});
    const auto method = rows.Options(QStringLiteral("Equity PL Method"), {{"Opt_F", "FIFO"}, {"Opt_W", "Weighted Avg"}});
    Opt_F = method[0];
    Opt_W = method[1];
    Chk_Inv_Valuation_Req = rows.Check("Chk_Inv_Valuation_Req", QStringLiteral("Inventory Valuation Required"));
    outer->addLayout(rows.Layout());
    Declare_Fields();

    // The two grids on the tabbed control.
    SSTab1 = Named(new SSTab(this), "SSTab1");
    vsfDemat = Named(new VSFlexGrid(SSTab1->Add_Tab(QStringLiteral("Demat  Accounts"))), "vsfDemat");
    (new QVBoxLayout(SSTab1->Page(0)))->addWidget(vsfDemat);
    vsf_Sign = Named(new VSFlexGrid(SSTab1->Add_Tab(QStringLiteral("&Signing Authorities"))), "vsf_Sign");
    (new QVBoxLayout(SSTab1->Page(1)))->addWidget(vsf_Sign);
    SSTab1->setMinimumHeight(220);
    outer->addWidget(SSTab1, 1);

    const Master_Buttons buttons = Add_Master_Buttons(
        this, *outer, [this] { Cmd_Clear_Click(); }, [this] { save_.Run(); }, [this] { Unload(); });
    Cmd_Save = buttons.Cmd_Save;
    Declare_Save();
    resize(760, 600);

    On(Cmd_Name, &QPushButton::clicked, this, [this] { Cmd_Name_Click(); });
    On(Cmd_Client, &QPushButton::clicked, this, [this] { Cmd_Client_Click(); });

    On(vsfDemat, &VSFlexGrid::EnterCell, this, [this] { vsfDemat_EnterCell(); });
    On(vsfDemat, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Delete_Current_Line(*vsfDemat);
    });
    On(vsf_Sign, &VSFlexGrid::EnterCell, this, [this] { vsf_Sign_EnterCell(); });
    On(vsf_Sign, &VSFlexGrid::Click, this, [this] { vsf_Sign_EnterCell(); });
    On(vsf_Sign, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsf_Sign_KeyDown(keyCode, shift); });
}

void Mst_Company::Form_Load() {
    stamps_->Show_New();
    // The mode is the one the form was opened in, for as long as it is open.
    save_.View_Only(g_ViewOnly == -1);
    Opt_F->setChecked(true);
    SSTab1->Set_Tab(0);
    Init_Company_Grids();
    loaded_ = false;
    Center_Form(*this);
}

void Mst_Company::Cmd_Name_Click() {
    if (Pick_Into(Txt_Name, QStringLiteral("select CP_COMPANYID Code,CP_NAME Description from ZB_COMPANYMST  order by cp_companyid"),
                  {}, QStringLiteral("Select Company Name"))
            .Chosen()) {
        Init_Company_Grids();
        Load_Company();
    }
    SSTab1->Set_Tab(0);
}

// The company is read by the id the list handed back, not by its name: two
// companies may share a name, and the one chosen is the one to change.
void Mst_Company::Load_Company() {
    const QString id = Tag(Txt_Name).trimmed();
    if (id.isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT CP_COMPANYID, CP_NAME, CP_CLIENT_NO, CM_NAME, CP_SERVICE_TAX_NO, CP_PF_NO, CP_PAN, "
                           "CP_SHORTNAME, CP_EQUITY_PL_METHOD, CP_INV_VALUATION_REQD_YN, CP_ENTERED_BY, CP_ENTERED_DATE, "
                           "CP_UPDATED_BY, CP_UPDATED_DATE "
                           "FROM ZB_COMPANYMST LEFT OUTER JOIN ZB_CLIENTMST ON CP_CLIENT_NO = CM_CLIENT_NO "
                           "WHERE CP_COMPANYID = ?"),
            {Tag(Txt_Name).toInt()});
    const QString keptId = Txt_Id->text();
    Clear_Text_Boxes(*this);
    if (rs.RecordCount() == 0) {
        Txt_Id->setText(keptId);
        loaded_ = false;
        stamps_->Show_New();
        Chk_Inv_Valuation_Req->setChecked(false);
        return;
    }
    Txt_Id->setText(rs[QStringLiteral("CP_COMPANYID")].Str());
    fields_.Load(rs);
    Set_Tag(Txt_Name, rs[QStringLiteral("CP_COMPANYID")].Str());
    stamps_->Show_Row(rs, QStringLiteral("CP_"));
    Load_Demat_Accounts();
    Load_Signing_Authorities();
    loaded_ = true;
}

void Mst_Company::Cmd_Client_Click() {
    // The list shows the names; the client number is its second column.
    Pick_Into(Txt_Client,
              QStringLiteral("SELECT CM_NAME, CM_CLIENT_NO FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' "
                             "ORDER BY CM_NAME"),
              {Like_Contains(Txt_Client->text().toUpper())}, QStringLiteral("Select Client Name"), 2, 1, 1);
}

void Mst_Company::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    save_.Allow(true);
    fields_.Clear();
    stamps_->Show_New();
    SSTab1->Set_Tab(0);
    Cut_To_One_Empty_Line(*vsfDemat);
    Cut_To_One_Empty_Line(*vsf_Sign);
    loaded_ = false;
}

// The company's own columns, each once: Load, Clear and the saved row come
// from here. The id (Txt_Id, and Txt_Name's Tag) is the key, set apart.
void Mst_Company::Declare_Fields() {
    fields_.Text(Txt_Name, QStringLiteral("CP_NAME"))
        // The client's number is kept in the box's Tag, its name shown.
        .Add({QStringLiteral("CP_CLIENT_NO"), [this](const orv::db::Field& f) { Set_Tag(Txt_Client, f.Str()); },
              [this] { return QVariant(Tag(Txt_Client).trimmed()); }, {}})
        .Add({QStringLiteral("CM_NAME"), [this](const orv::db::Field& f) { Txt_Client->setText(f.Str()); }, {}, {}})
        .Text(Txt_Shortname, QStringLiteral("CP_SHORTNAME"), false)
        .Add({QStringLiteral("CP_PAN"), [this](const orv::db::Field& f) { txt_Pan->setText(f.Str()); },
              [this] { return QVariant(txt_Pan->text().toUpper()); }, [this] { txt_Pan->clear(); }})
        .Text(Txt_Service_TaxNo, QStringLiteral("CP_SERVICE_TAX_NO"))
        .Text(Txt_PF_No, QStringLiteral("CP_PF_NO"))
        // A method other than the two leaves the options as they were.
        .Add({QStringLiteral("CP_EQUITY_PL_METHOD"),
              [this](const orv::db::Field& f) {
                  if (f.Str() == orv::server::Fifo_Method) Opt_F->setChecked(true);
                  else if (f.Str() == orv::server::Wtavg_Method) Opt_W->setChecked(true);
              },
              [this] { return QVariant(Opt_W->isChecked() ? orv::server::Wtavg_Method : orv::server::Fifo_Method); },
              [this] { Opt_F->setChecked(true); }})
        .Check(Chk_Inv_Valuation_Req, QStringLiteral("CP_INV_VALUATION_REQD_YN"));
}

int Mst_Company::Write_Company_Row(orv::db::Connection& c) {
    const QDateTime now = c.ServerNow();
    orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
    fields_.Fill(r);

    if (loaded_) {
        const int id = static_cast<int>(orv::ui::Shown_Whole(Txt_Id));  // the loaded company's
        // Under the company row's lock for the whole save (two saves of one
        // company follow each other, the later one replacing the accounts
        // whole); valued at weighted average, its rows are placed as written.
        r.Set({{"CP_UPDATED_BY", g_UserShortName}, {"CP_UPDATED_DATE", now}});
        // A change of method books the open years' sales again: the save's
        // message says what it booked, below its own words.
        save_.messageInformative = orv::ledger::Method_Change_Words(orv::ledger::Update_Company_Row(c, id, r));
        return id;
    }

    const int id = Get_Next_Company_Id(c);
    r.Set({{"CP_COMPANYID", id}, {"CP_ENTERED_BY", g_UserShortName}, {"CP_ENTERED_DATE", now}}).Insert(c);
    return id;
}

// A new id is the largest plus one, taken while no one else can add a
// company (inside the save's transaction): counting rows would collide for
// good after a gap.
int Mst_Company::Get_Next_Company_Id(orv::db::Connection& c) {
    c.LockTableForWrite(QStringLiteral("ZB_COMPANYMST"));
    orv::db::Recordset next(c);
    next.Open(QStringLiteral("SELECT COALESCE(MAX(CP_COMPANYID), 0) + 1 AS NEXT_ID FROM ZB_COMPANYMST"));
    const int id = next[QStringLiteral("NEXT_ID")].Int();
    Txt_Id->setText(QString::number(id));
    return id;
}

void Mst_Company::Declare_Save() {
    save_.button = Cmd_Save;
    save_.question = QStringLiteral("Are you sure ? ");
    // The lines are checked before the transaction opens, so no transaction
    // waits on a message box; a refused line stores nothing at all.
    save_.confirmedCheck = [this] {
        // A company without its name would stand nameless in every company
        // list of the program: refused before the grids' checks.
        if (Txt_Name->text().trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Please Enter Company Name"), vbCritical).Focus(Txt_Name);
        Check_Demat_Lines();
        Check_Signing_Lines();
    };
    save_.write = [this](orv::db::Connection& c) {
        idBeforeSave_ = Txt_Id->text();
        const int companyId = Write_Company_Row(c);
        Save_Demat_Accounts(c, companyId);
        Save_Signing_Authorities(c, companyId);
    };
    save_.failed = [this] {
        // A new company's id was never stored: the box does not keep it.
        if (!loaded_) Txt_Id->setText(idBeforeSave_);
        stamps_->Clear_Update();
    };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        if (loaded_) stamps_->Show_Updated();
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Company Details Saved.");
}
