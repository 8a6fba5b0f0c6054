#include "masters/Mst_Other_Parties.h"

#include "app/App_Conn.h"
#include "app/Form_Utilities.h"
#include "app/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "masters/Party_Fields.h"
#include "masters/Party_Rules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::parties;

namespace {

QLineEdit* Shown(QWidget* parent, const char* name) {
    auto* b = Named(new QLineEdit(parent), name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* Dots(QWidget* parent, const char* name) {
    auto* b = Named(new QPushButton(QStringLiteral("...."), parent), name);
    b->setFixedWidth(34);
    return b;
}

} // namespace

Mst_Other_Parties::Mst_Other_Parties() {
    setWindowTitle(QStringLiteral("Enter Other Parties"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral(" Name"), this), r, 0);
    Txt_Name = Named(new QLineEdit(this), "Txt_Name");
    Txt_Name->setMaxLength(60);
    Txt_Name->setMinimumWidth(320);
    g->addWidget(Txt_Name, r, 1, 1, 2);
    Cmd_Code = Dots(this, "Cmd_Code");
    g->addWidget(Cmd_Code, r++, 3);
    Txt_Code = Named(new QLineEdit(this), "Txt_Code");
    Txt_Code->hide();
    g->addWidget(new QLabel(QStringLiteral("Party Type"), this), r, 0);
    txt_type = Shown(this, "txt_type");
    g->addWidget(txt_type, r, 1, 1, 2);
    Cmd_type = Dots(this, "Cmd_type");
    g->addWidget(Cmd_type, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("PAN GIR No"), this), r, 0);
    txt_pan_gir_no = Named(new QLineEdit(this), "txt_pan_gir_no");
    txt_pan_gir_no->setMaxLength(40);
    g->addWidget(txt_pan_gir_no, r++, 1, 1, 2);
    g->addWidget(Address_Frame(this, Txt_Add), r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("State"), this), r, 0);
    Txt_State = Shown(this, "Txt_State");
    g->addWidget(Txt_State, r, 1, 1, 2);
    Cmd_State = Dots(this, "Cmd_State");
    g->addWidget(Cmd_State, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Pin "), this), r, 0);
    Txt_Pin = Named(new QLineEdit(this), "Txt_Pin");
    Txt_Pin->setMaxLength(6);
    g->addWidget(Txt_Pin, r++, 1);
    OptCompany = Named(new QRadioButton(QStringLiteral("Company"), this), "OptCompany");
    optOther = Named(new QRadioButton(QStringLiteral("Other"), this), "optOther");
    g->addWidget(OptCompany, r, 1);
    g->addWidget(optOther, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Related Party"), this), r, 0);
    txt_related_party = Shown(this, "txt_related_party");
    g->addWidget(txt_related_party, r, 1);
    txt_related_pname = Shown(this, "txt_related_pname");
    g->addWidget(txt_related_pname, r, 2);
    cmd_related_party = Dots(this, "cmd_related_party");
    g->addWidget(cmd_related_party, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Team"), this), r, 0);
    txt_team = Shown(this, "txt_team");
    g->addWidget(txt_team, r, 1, 1, 2);
    cmd_team = Dots(this, "cmd_team");
    g->addWidget(cmd_team, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Location"), this), r, 0);
    txt_loc = Shown(this, "txt_loc");
    g->addWidget(txt_loc, r, 1, 1, 2);
    cmd_loc = Dots(this, "cmd_loc");
    g->addWidget(cmd_loc, r++, 3);
    // The company type is kept, never shown: an update writes back what it loaded.
    auto* compLabel = new QLabel(QStringLiteral("Company Type"), this);
    txtCompType = Shown(this, "txtCompType");
    cmdCompType = Dots(this, "cmdCompType");
    for (QWidget* w : {static_cast<QWidget*>(compLabel), static_cast<QWidget*>(txtCompType),
                       static_cast<QWidget*>(cmdCompType)})
        w->hide();
    outer->addLayout(g);

    auto* wht = new QGroupBox(QStringLiteral("Witholding Tax "), this);
    auto* wg = new QGridLayout(wht);
    Chk_tds_Reqd = Named(new QCheckBox(QStringLiteral("Required"), wht), "Chk_tds_Reqd");
    wg->addWidget(Chk_tds_Reqd, 0, 1);
    wg->addWidget(new QLabel(QStringLiteral("Tax Code"), wht), 1, 0);
    txt_TaxCode = Shown(wht, "txt_TaxCode");
    wg->addWidget(txt_TaxCode, 1, 1);
    cmdTaxCode = Dots(wht, "cmdTaxCode");
    wg->addWidget(cmdTaxCode, 1, 2);
    txt_TaxDesc = Shown(wht, "txt_TaxDesc");
    wg->addWidget(txt_TaxDesc, 1, 3);
    outer->addWidget(wht);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmd_save = Named(new QPushButton(this), "cmd_save");
    Cmd_Clear = Named(new QPushButton(this), "Cmd_Clear");
    Cmd_Close = Named(new QPushButton(this), "Cmd_Close");
    buttons->addWidget(Picture_Button_Panel(cmd_save, QString(), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Clear, QString(), QStringLiteral("Clear")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Close, QString(), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);

    On(Cmd_Code, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    On(Cmd_type, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_type,
                    QStringLiteral("SELECT SM_CODE Code, SM_DESC Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 34 "
                                   "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y'"),
                    {}, QStringLiteral("Select Party Type"));
    });
    On(Cmd_State, &QPushButton::clicked, this, [this] {
        Pick_It_State(Txt_State);
    });
    On(cmd_related_party, &QPushButton::clicked, this, [this] { Pick_Related_Party(txt_related_party, txt_related_pname); });
    On(cmd_team, &QPushButton::clicked, this, [this] { Pick_Team(txt_team); });
    On(cmd_loc, &QPushButton::clicked, this, [this] { Pick_Location(txt_loc); });
    On(cmdTaxCode, &QPushButton::clicked, this, [this] { Pick_Tds_Tax_Code(txt_TaxCode, txt_TaxDesc); });
    On(cmd_save, &QPushButton::clicked, this, [this] { cmd_save_Click(); });
    On(Cmd_Clear, &QPushButton::clicked, this, [this] { Cmd_Clear_Click(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Mst_Other_Parties::load_graphics() {
    Set_Button_Picture(cmd_save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Clear, QStringLiteral("CLEAR"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

void Mst_Other_Parties::Form_Load() {
    Center_Form(*this);
    load_graphics();
    viewOnly_ = g_ViewOnly == -1;
    stamps_->Show_New();
    cmd_save->setEnabled(!viewOnly_);
    Chk_tds_Reqd->setChecked(false);
    optOther->setChecked(true);
    existing_ = false;
}

void Mst_Other_Parties::Cmd_Code_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT OP_PARTY_CODE Code, OP_NAME Name FROM ZB_OTHER_PARTIES"), App_Conn(), 2,
                  QStringLiteral("Select Other Party"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Code->setText(pick.Get_Column_1());
    Txt_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    if (pick.Chosen()) {
        Populate();
        return;
    }
    existing_ = false;
    stamps_->Show_New();
}

// The type is read where there is one: a party saved without a type (or
// with a type since removed) still loads, so that saving it updates it.
void Mst_Other_Parties::Populate() {
    bool ok = false;
    const int code = Txt_Code->text().trimmed().toInt(&ok);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT P.*, T.SM_DESC TYPE_DESC, X.XM_TAXDESC FROM ZB_OTHER_PARTIES P "
                           "LEFT JOIN ZB_SUNDRYMST T ON T.SM_RECTYPE = 34 AND T.SM_CODE = P.OP_TYPE AND T.SM_CODE <> '00' "
                           "LEFT JOIN ZB_TAXMST X ON X.XM_TAXCODE = P.OP_TAXCODE AND X.XM_TAXTYPE = 'D' "
                           "WHERE P.OP_PARTY_CODE = ?"),
            {ok ? QVariant(code) : QVariant()});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No Record Found"), vbInformation);
        existing_ = false;
        stamps_->Show_New();
        return;
    }
    auto str = [&rs](const char* column) { return rs[QLatin1String(column)].Str(); };
    Txt_Name->setText(str("OP_NAME"));
    Set_Tag(txt_type, str("OP_TYPE"));
    txt_type->setText(str("TYPE_DESC"));
    txt_pan_gir_no->setText(str("OP_IT_PAN"));
    const char* lines[5] = {"OP_ADDR1", "OP_ADDR2", "OP_ADDR3", "OP_ADDR4", "OP_ADDR5"};
    for (int i = 0; i < 5; ++i) Txt_Add[i]->setText(str(lines[i]));
    Set_Tag(Txt_State, str("OP_STATE"));
    Chk_tds_Reqd->setChecked(str("OP_TDS_YN") == QLatin1String("Y"));
    txt_TaxCode->setText(str("OP_TAXCODE"));
    txt_TaxDesc->setText(str("XM_TAXDESC"));
    Txt_State->setText(It_State_Desc(str("OP_STATE")));
    Txt_Pin->setText(str("OP_PIN"));
    Set_Tag(txtCompType, str("OP_COMPANY_TYPE"));
    txtCompType->setText(Get_Sundry_Desc(40, str("OP_COMPANY_TYPE")));
    (str("OP_TAX_STATUS") == QLatin1String("C") ? OptCompany : optOther)->setChecked(true);
    txt_related_party->setText(str("OP_RELATED_PARTY"));
    txt_related_pname->setText(Get_Related_Party_Name(str("OP_RELATED_PARTY")));
    Set_Tag(txt_team, str("OP_TEAM"));
    txt_team->setText(Get_Sundry_Desc(10, str("OP_TEAM")));
    Set_Tag(txt_loc, str("OP_LOCATION"));
    txt_loc->setText(Get_Sundry_Desc(6, str("OP_LOCATION")));
    stamps_->Show_Row(rs, QStringLiteral("OP_"));
    existing_ = true;
}

int Mst_Other_Parties::get_new_party_code() { return Next_Other_Party_Code(App_Conn()); }

void Mst_Other_Parties::cmd_save_Click() {
    auto& c = App_Conn();
    QString failure;
    QDateTime now;
    int code = Txt_Code->text().trimmed().toInt();
    try {
        orv::db::Transaction trx(c);
        now = c.ServerNow();
        if (!existing_ && Txt_Code->text().trimmed().isEmpty()) {
            // Taken while no one else can add a party.
            c.LockTableForWrite(QStringLiteral("ZB_OTHER_PARTIES"));
            code = get_new_party_code();
        }
        QVariantList values = {Txt_Name->text().trimmed(), Tag(txt_type), txt_pan_gir_no->text().trimmed()};
        for (QLineEdit* line : Txt_Add) values << line->text().trimmed();
        values << Txt_Pin->text() << Tag(Txt_State) << Tag(txtCompType)
               << (OptCompany->isChecked() ? QStringLiteral("C") : QStringLiteral("O")) << txt_related_party->text()
               << Tag(txt_team) << Tag(txt_loc) << (Chk_tds_Reqd->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"))
               << txt_TaxCode->text() << g_UserShortName << now << code;
        if (existing_) {
            const long n = c.Execute(
                QStringLiteral("UPDATE ZB_OTHER_PARTIES SET OP_NAME = ?, OP_TYPE = ?, OP_IT_PAN = ?, OP_ADDR1 = ?, "
                               "OP_ADDR2 = ?, OP_ADDR3 = ?, OP_ADDR4 = ?, OP_ADDR5 = ?, OP_PIN = ?, OP_STATE = ?, "
                               "OP_COMPANY_TYPE = ?, OP_TAX_STATUS = ?, OP_RELATED_PARTY = ?, OP_TEAM = ?, "
                               "OP_LOCATION = ?, OP_TDS_YN = ?, OP_TAXCODE = ?, OP_UPDATED_BY = ?, OP_UPDATED_DATE = ? "
                               "WHERE OP_PARTY_CODE = ?"),
                values);
            if (n != 1)
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Party %1 is no longer on file").arg(code));
        } else {
            c.Execute(QStringLiteral("INSERT INTO ZB_OTHER_PARTIES (OP_NAME, OP_TYPE, OP_IT_PAN, OP_ADDR1, OP_ADDR2, "
                                     "OP_ADDR3, OP_ADDR4, OP_ADDR5, OP_PIN, OP_STATE, OP_COMPANY_TYPE, OP_TAX_STATUS, "
                                     "OP_RELATED_PARTY, OP_TEAM, OP_LOCATION, OP_TDS_YN, OP_TAXCODE, OP_ENTERED_BY, "
                                     "OP_ENTERED_DATE, OP_PARTY_CODE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      values);
        }
        trx.Commit();
    } catch (const std::exception& e) {
        failure = Error_Description(e);
    }
    if (!failure.isEmpty()) {
        stamps_->Clear_Update();
        MsgBox(failure, vbInformation);
        return;
    }
    Txt_Code->setText(QString::number(code));
    if (existing_) stamps_->Show_Updated();
    MsgBox(QStringLiteral("Record Saved"), vbInformation);
    cmd_save->setEnabled(false);
}

void Mst_Other_Parties::Cmd_Clear_Click() {
    Clear_Text_Boxes(*this);
    optOther->setChecked(true);
    cmd_save->setEnabled(!viewOnly_);
    existing_ = false;
    stamps_->Show_New();
    Chk_tds_Reqd->setChecked(false);
}
