#include "masters/Mst_Depositors.h"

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

Mst_Depositors::Mst_Depositors() {
    setWindowTitle(QStringLiteral("Loan Depositor"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral(" Name"), this), r, 0);
    Txt_Name = Named(new QLineEdit(this), "Txt_Name");
    Txt_Name->setMaxLength(75);
    Txt_Name->setMinimumWidth(320);
    g->addWidget(Txt_Name, r, 1, 1, 2);
    Cmd_Code = Dots(this, "Cmd_Code");
    g->addWidget(Cmd_Code, r, 3);
    Txt_Code = Named(new QLineEdit(this), "Txt_Code");
    Txt_Code->hide();
    ++r;
    g->addWidget(new QLabel(QStringLiteral("Source"), this), r, 0);
    Txt_Source = Named(new QLineEdit(this), "Txt_Source");
    Txt_Source->setMaxLength(23);
    g->addWidget(Txt_Source, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Parent Depositor"), this), r, 0);
    txt_parent = Shown(this, "txt_parent");
    g->addWidget(txt_parent, r, 1, 1, 2);
    cmd_parent = Dots(this, "cmd_parent");
    g->addWidget(cmd_parent, r++, 3);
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
    g->addWidget(new QLabel(QStringLiteral("IT PAN"), this), r, 0);
    Txt_Pan = Named(new QLineEdit(this), "Txt_Pan");
    Txt_Pan->setMaxLength(40);
    g->addWidget(Txt_Pan, r++, 1, 1, 2);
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
    buttons->addWidget(Picture_Button_Panel(cmd_save, QStringLiteral("SAVE"), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Clear, QStringLiteral("CLEAR"), QStringLiteral("Clear")));
    buttons->addWidget(Picture_Button_Panel(Cmd_Close, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);

    QWidget* order[] = {Txt_Name, Cmd_Code, Txt_Source, cmd_parent, Txt_Add[0], Txt_Add[1], Txt_Add[2], Txt_Add[3],
                        Txt_Add[4], Cmd_State, Txt_Pin, OptCompany, optOther, Txt_Pan, cmd_related_party, cmd_team,
                        cmd_loc, cmd_save, Cmd_Clear, Cmd_Close, Chk_tds_Reqd, cmdTaxCode};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    On(Cmd_Code, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
    On(cmd_parent, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_parent,
                    QStringLiteral("SELECT DE_CODE Code, DE_SHORTNAME Name FROM ZB_DEPOSITORS WHERE DE_CODE = DE_PARENT_CODE"),
                    {}, QStringLiteral("Select Depositors"));
    });
    On(Cmd_State, &QPushButton::clicked, this, [this] {
        Pick_It_State(Txt_State, QStringLiteral("Select State"));
    });
    On(cmd_related_party, &QPushButton::clicked, this, [this] { Pick_Related_Party(txt_related_party, txt_related_pname); });
    On(cmd_team, &QPushButton::clicked, this, [this] { Pick_Team(txt_team); });
    On(cmd_loc, &QPushButton::clicked, this, [this] { Pick_Location(txt_loc); });
    On(cmdTaxCode, &QPushButton::clicked, this, [this] { Pick_Tds_Tax_Code(txt_TaxCode, txt_TaxDesc); });
    On(cmd_save, &QPushButton::clicked, this, [this] { cmd_save_Click(); });
    On(Cmd_Clear, &QPushButton::clicked, this, [this] { Clear_Depositor_Form(); });
    On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Mst_Depositors::Form_Load() {
    Center_Form(*this);
    viewOnly_ = g_ViewOnly == -1;
    stamps_->Show_New();
    cmd_save->setEnabled(!viewOnly_);
    Chk_tds_Reqd->setChecked(false);
    optOther->setChecked(true);
    existing_ = false;
}

void Mst_Depositors::Clear_Depositor_Form() {
    Clear_Text_Boxes(*this);
    stamps_->Show_New();
    optOther->setChecked(true);
    cmd_save->setEnabled(!viewOnly_);
    Chk_tds_Reqd->setChecked(false);
    existing_ = false;
}

void Mst_Depositors::Cmd_Code_Click() {
    Clear_Depositor_Form();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DE_CODE Code, DE_SHORTNAME Name, DE_SOURCE Source FROM ZB_DEPOSITORS"), App_Conn(), 3,
                  QStringLiteral("Select Depositors"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Code->setText(pick.Get_Column_1());
    Txt_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    if (pick.Chosen()) Load_Depositor();
}

void Mst_Depositors::Load_Depositor() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT D.*, X.XM_TAXDESC FROM ZB_DEPOSITORS D LEFT JOIN ZB_TAXMST X "
                           "ON X.XM_TAXCODE = D.DE_TAXCODE AND X.XM_TAXTYPE = 'D' WHERE D.DE_CODE = ?"),
            {Txt_Code->text()});
    if (rs.RecordCount() == 0) {
        stamps_->Show_New();
        existing_ = false;
        return;
    }
    auto str = [&rs](const char* column) { return rs[QLatin1String(column)].Str(); };
    Txt_Name->setText(str("DE_SHORTNAME"));
    Txt_Source->setText(str("DE_SOURCE"));
    const char* lines[5] = {"DE_ADD1", "DE_ADD2", "DE_ADD3", "DE_ADD4", "DE_ADD5"};
    for (int i = 0; i < 5; ++i) Txt_Add[i]->setText(str(lines[i]));
    Set_Tag(Txt_State, str("DE_STATE"));
    Chk_tds_Reqd->setChecked(str("DE_TDS_YN") == QLatin1String("Y"));
    txt_TaxCode->setText(str("DE_TAXCODE"));
    txt_TaxDesc->setText(str("XM_TAXDESC"));
    Txt_State->setText(It_State_Desc(str("DE_STATE")));
    Txt_Pin->setText(str("DE_PIN"));
    Txt_Pan->setText(str("DE_IT_PAN"));
    Set_Tag(txt_parent, str("DE_PARENT_CODE"));
    txt_parent->setText(Get_Party_Name(QStringLiteral("D"), str("DE_PARENT_CODE")));
    Set_Tag(txtCompType, str("DE_COMPANY_TYPE"));
    txtCompType->setText(Get_Sundry_Desc(40, str("DE_COMPANY_TYPE")));
    (str("DE_TAX_STATUS") == QLatin1String("C") ? OptCompany : optOther)->setChecked(true);
    txt_related_party->setText(str("DE_RELATED_PARTY"));
    txt_related_pname->setText(Get_Related_Party_Name(str("DE_RELATED_PARTY")));
    Set_Tag(txt_team, str("DE_TEAM"));
    txt_team->setText(Get_Sundry_Desc(10, str("DE_TEAM")));
    Set_Tag(txt_loc, str("DE_LOCATION"));
    txt_loc->setText(Get_Sundry_Desc(6, str("DE_LOCATION")));
    stamps_->Show_Row(rs, QStringLiteral("DE_"));
    existing_ = true;
}

int Mst_Depositors::get_new_party_code() { return Next_Depositor_Code(App_Conn()); }

void Mst_Depositors::cmd_save_Click() {
    auto& c = App_Conn();
    QString failure, code;
    QDateTime now;
    try {
        orv::db::Transaction trx(c);
        now = c.ServerNow();
        if (existing_) {
            code = Txt_Code->text();
        } else {
            // Taken while no one else can add a depositor.
            c.LockTableForWrite(QStringLiteral("ZB_DEPOSITORS"));
            code = QString::number(get_new_party_code());
        }
        const QString shortName = Txt_Name->text().trimmed();
        const QString source = Txt_Source->text().trimmed();
        const QString parent = Tag(txt_parent).isEmpty() ? code : Tag(txt_parent);
        QVariantList values = {shortName, source, shortName + QLatin1Char('(') + source + QLatin1Char(')')};
        for (QLineEdit* line : Txt_Add) values << line->text().trimmed();
        values << Tag(Txt_State) << Txt_Pin->text().trimmed() << Txt_Pan->text().trimmed() << parent
               << (OptCompany->isChecked() ? QStringLiteral("C") : QStringLiteral("O")) << Tag(txtCompType)
               << txt_related_party->text() << Tag(txt_team) << Tag(txt_loc)
               << (Chk_tds_Reqd->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")) << txt_TaxCode->text()
               << g_UserShortName << now << code;
        if (existing_) {
            const long n = c.Execute(
                QStringLiteral("UPDATE ZB_DEPOSITORS SET DE_SHORTNAME = ?, DE_SOURCE = ?, DE_NAME = ?, DE_ADD1 = ?, "
                               "DE_ADD2 = ?, DE_ADD3 = ?, DE_ADD4 = ?, DE_ADD5 = ?, DE_STATE = ?, DE_PIN = ?, DE_IT_PAN = ?, "
                               "DE_PARENT_CODE = ?, DE_TAX_STATUS = ?, DE_COMPANY_TYPE = ?, DE_RELATED_PARTY = ?, "
                               "DE_TEAM = ?, DE_LOCATION = ?, DE_TDS_YN = ?, DE_TAXCODE = ?, DE_UPDATED_BY = ?, "
                               "DE_UPDATED_DATE = ? WHERE DE_CODE = ?"),
                values);
            if (n != 1)
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Depositor %1 is no longer on file").arg(code));
        } else {
            c.Execute(QStringLiteral("INSERT INTO ZB_DEPOSITORS (DE_SHORTNAME, DE_SOURCE, DE_NAME, DE_ADD1, DE_ADD2, "
                                     "DE_ADD3, DE_ADD4, DE_ADD5, DE_STATE, DE_PIN, DE_IT_PAN, DE_PARENT_CODE, "
                                     "DE_TAX_STATUS, DE_COMPANY_TYPE, DE_RELATED_PARTY, DE_TEAM, DE_LOCATION, DE_TDS_YN, "
                                     "DE_TAXCODE, DE_ENTERED_BY, DE_ENTERED_DATE, DE_CODE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      values);
        }
        trx.Commit();
    } catch (const std::exception& e) {
        failure = Error_Description(e);
    }
    if (!failure.isEmpty()) {
        MsgBox(QStringLiteral("Error : ") + failure);
        return;
    }
    if (existing_) {
        stamps_->Show_Updated();
        MsgBox(QStringLiteral("Depositor updated."), vbInformation);
    } else {
        Txt_Code->setText(code);
        MsgBox(QStringLiteral("Depositor Saved."), vbInformation);
    }
    cmd_save->setEnabled(false);
}
