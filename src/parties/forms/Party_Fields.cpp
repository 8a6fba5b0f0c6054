/*
 * Gives the party master forms their common fields: pick lists, the address frame, and moving the
 * values between a database row and the controls. State, team, location and company type show a
 * description and keep the code in the box's Tag, while related party and tax code use two visible
 * boxes and no Tag. Show_Row and Fill mirror each other column by column, so a field added to one
 * belongs in the other and in Clear. Add_Rows and Add_Tax_Frame must both have run before any of
 * these three, which use the control pointers without a null test.
 */
#include "parties/forms/Party_Fields.h"

#include "platform/db/Row.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace orv::parties {

// Pick_Into leaves the row's first column in the Tag of textBox and the second as its text; this
// moves the first into a box of its own. A row "D1", "Contractor" ends with "D1" in codeBox,
// "Contractor" in textBox and an empty Tag.
bool Pick_Pair(QLineEdit* codeBox, QLineEdit* textBox, const QString& sql, const QVariantList& values,
               const QString& title) {
    const bool chosen = Pick_Into(textBox, sql, values, title).Chosen();
    // The Tag has to be read before the next line resets it. This also runs when nothing was
    // chosen, so codeBox follows whatever the pick left.
    codeBox->setText(orv::ui::Tag(textBox));
    orv::ui::Set_Tag(textBox, QString());
    return chosen;
}

bool Pick_Related_Party(QLineEdit* codeBox, QLineEdit* nameBox) {
    return Pick_Pair(codeBox, nameBox,
                     QStringLiteral("SELECT RP_CODE Code, RP_NAME Name FROM ZB_RELATED_PARTY ORDER BY RP_CODE"), {},
                     QStringLiteral("Select Related Party"));
}

bool Pick_Tds_Tax_Code(QLineEdit* codeBox, QLineEdit* descBox) {
    return Pick_Pair(codeBox, descBox,
                     QStringLiteral("SELECT XM_TAXCODE Code, XM_TAXDESC Description FROM ZB_TAXMST WHERE XM_TAXTYPE = 'D'"),
                     {}, QStringLiteral("Select Tax Code"));
}

namespace {
// The heading is put into the SQL text because a column alias cannot be bound as a value; callers
// therefore pass fixed words such as "Team". The record type is bound.
bool Pick_Lookup(QLineEdit* box, int recType, const QString& heading, const QString& title) {
    return Pick_Into(box,
                     QStringLiteral("SELECT SM_CODE Code, SM_DESC %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                    "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE")
                         .arg(heading),
                     {recType}, title)
        .Chosen();
}
} // namespace

bool Pick_Team(QLineEdit* box) { return Pick_Lookup(box, 10, QStringLiteral("Team"), QStringLiteral("Select Team")); }
bool Pick_Location(QLineEdit* box) {
    return Pick_Lookup(box, 6, QStringLiteral("Location"), QStringLiteral("Select Location"));
}

// Reads the suite's own lookup table, not the one Pick_Lookup uses, and applies no active flag.
bool Pick_It_State(QLineEdit* box, const QString& title) {
    return Pick_Into(box,
                     QStringLiteral("SELECT SM_CODE Code, SM_DESC State FROM ZB_SYSTEM_SUNDRYMST "
                                    "WHERE SM_RECTYPE = 1 AND SM_CODE <> '00' ORDER BY SM_CODE"),
                     {}, title)
        .Chosen();
}

// An empty code is answered without a query. Unlike the pick list, the lookup does not leave out
// "00", so a stored "00" still shows its description if the table has one.
QString It_State_Desc(const QString& code) {
    if (code.isEmpty()) return QString();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_DESC FROM ZB_SYSTEM_SUNDRYMST WHERE SM_RECTYPE = 1 AND SM_CODE = ?"), {code});
    return rs.RecordCount() ? rs["SM_DESC"].Str() : QString();
}

QGroupBox* Address_Frame(QWidget* parent, QLineEdit* boxes[5]) {
    auto* frame = new QGroupBox(QStringLiteral("Address"), parent);
    auto* grid = new QGridLayout(frame);
    const char* captions[5] = {"Flat/Door", "Premise/ Building", "Road/Street", "Area/Locality", "City/Town"};
    const char* names[5] = {"Txt_Add1", "Txt_Add2", "Txt_Add3", "Txt_Add4", "Txt_Add5"};
    // The index ties the parts together: boxes[0] is "Flat/Door", named Txt_Add1, and Show_Row and
    // Fill pair it with the column ending in 1.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QLatin1String(captions[i]), frame), i, 0);
        boxes[i] = orv::ui::Named(new QLineEdit(frame), names[i]);
        // The limit holds for text set from code too, so a loaded line shows at most 25
        // characters.
        boxes[i]->setMaxLength(25);
        grid->addWidget(boxes[i], i, 1, 1, 2);
    }
    // The boxes take the frame's width, not the captions (a box spanning two
    // columns alone does not claim it).
    grid->setColumnStretch(1, 1);
    return frame;
}

// The click handlers capture this, so the struct must stay at the same address for as long as the
// form can be clicked; it cannot be a temporary or be moved after this call.
void Party_Controls::Add_Rows(QWidget* form, orv::ui::Form_Rows& rows, const QString& stateTitle) {
    using orv::ui::On;
    // Boxes filled by a pick cannot be typed in, which keeps the description shown and the code
    // held in step.
    const orv::ui::Box shown{.readOnly = true, .noFocus = true};
    rows.Add(Address_Frame(form, Txt_Add));
    const orv::ui::Pick_Row state = rows.Pick("Txt_State", "Cmd_State", QStringLiteral("State"), shown);
    Txt_State = state.box;
    Cmd_State = state.button;
    Txt_Pin = rows.Text("Txt_Pin", QStringLiteral("Pin "), {.max = 6});
    const auto status = rows.Options(QString(), {{"OptCompany", QStringLiteral("Company")}, {"optOther", QStringLiteral("Other")}});
    OptCompany = status[0];
    optOther = status[1];
    // One of the two must be chosen from the start, since Fill writes "O" for anything but a
    // checked Company.
    optOther->setChecked(true);
    const orv::ui::Pick_Row related = rows.Pick("txt_related_party", "cmd_related_party", QStringLiteral("Related Party"),
                                                shown, "txt_related_pname");
    txt_related_party = related.box;
    txt_related_pname = related.desc;
    const orv::ui::Pick_Row team = rows.Pick("txt_team", "cmd_team", QStringLiteral("Team"), shown);
    txt_team = team.box;
    const orv::ui::Pick_Row loc = rows.Pick("txt_loc", "cmd_loc", QStringLiteral("Location"), shown);
    txt_loc = loc.box;
    // The company type is kept, never shown: an update writes back what it loaded.
    const orv::ui::Pick_Row comp = rows.Pick("txtCompType", "cmdCompType", QStringLiteral("Company Type"), shown);
    txtCompType = comp.box;
    for (QWidget* w : {static_cast<QWidget*>(comp.caption), static_cast<QWidget*>(comp.box),
                       static_cast<QWidget*>(comp.button)})
        w->hide();

    On(state.button, &QPushButton::clicked, form, [this, stateTitle] { Pick_It_State(Txt_State, stateTitle); });
    On(related.button, &QPushButton::clicked, form, [this] { Pick_Related_Party(txt_related_party, txt_related_pname); });
    On(team.button, &QPushButton::clicked, form, [this] { Pick_Team(txt_team); });
    On(loc.button, &QPushButton::clicked, form, [this] { Pick_Location(txt_loc); });
}

// Keeps its rows in a frame of their own with its own Form_Rows, so the caller decides where it
// stands by when it passes the outer layout.
void Party_Controls::Add_Tax_Frame(QWidget* form, QBoxLayout& outer) {
    auto* frame = new QGroupBox(QStringLiteral("Witholding Tax "), form);
    orv::ui::Form_Rows rows(frame, true);
    Chk_tds_Reqd = rows.Check("Chk_tds_Reqd", QStringLiteral("Required"));
    const orv::ui::Pick_Row tax = rows.Pick("txt_TaxCode", "cmdTaxCode", QStringLiteral("Tax Code"),
                                            {.readOnly = true, .noFocus = true}, "txt_TaxDesc");
    txt_TaxCode = tax.box;
    txt_TaxDesc = tax.desc;
    outer.addWidget(frame);
    orv::ui::On(tax.button, &QPushButton::clicked, form, [this] { Pick_Tds_Tax_Code(txt_TaxCode, txt_TaxDesc); });
}

void Party_Controls::Clear() {
    for (QLineEdit* box : Txt_Add) box->clear();
    for (QLineEdit* box : {Txt_State, Txt_Pin, txt_related_party, txt_related_pname, txt_team, txt_loc, txtCompType,
                           txt_TaxCode, txt_TaxDesc}) {
        // Both are needed: clear() leaves the Tag alone, and Fill would otherwise write the
        // previous party's state, team, location or company type into the new one.
        box->clear();
        orv::ui::Set_Tag(box, QString());
    }
    // Checking this button unchecks Company, as the two form one exclusive group.
    optOther->setChecked(true);
    Chk_tds_Reqd->setChecked(false);
}

// Column names are built from the parts: "DE_" with "ADD" and 1 gives DE_ADD1, and "DE_" with
// "STATE" gives DE_STATE. A TAX_STATUS other than "C", empty included, shows as Other.
void Party_Controls::Show_Row(const orv::db::Recordset& rs, const QString& prefix, const QString& addressStem) {
    auto str = [&](const char* column) { return rs[prefix + QLatin1String(column)].Str(); };
    for (int i = 0; i < 5; ++i) Txt_Add[i]->setText(rs[prefix + addressStem + QString::number(i + 1)].Str());
    // The code goes into the Tag even when no description is found, so saving an untouched party
    // keeps it.
    orv::ui::Set_Tag(Txt_State, str("STATE"));
    Txt_State->setText(It_State_Desc(str("STATE")));
    Txt_Pin->setText(str("PIN"));
    (str("TAX_STATUS") == QLatin1String("C") ? OptCompany : optOther)->setChecked(true);
    txt_related_party->setText(str("RELATED_PARTY"));
    txt_related_pname->setText(Get_Related_Party_Name(str("RELATED_PARTY")));
    orv::ui::Set_Tag(txt_team, str("TEAM"));
    txt_team->setText(Get_Sundry_Desc(10, str("TEAM")));
    orv::ui::Set_Tag(txt_loc, str("LOCATION"));
    txt_loc->setText(Get_Sundry_Desc(6, str("LOCATION")));
    orv::ui::Set_Tag(txtCompType, str("COMPANY_TYPE"));
    txtCompType->setText(Get_Sundry_Desc(40, str("COMPANY_TYPE")));
    // Only "Y" ticks the box; any other value shows as not required and is saved as "N".
    Chk_tds_Reqd->setChecked(str("TDS_YN") == QLatin1String("Y"));
    txt_TaxCode->setText(str("TAXCODE"));
    // This column takes no prefix because it belongs to the tax table, so the caller's query has
    // to join it in.
    txt_TaxDesc->setText(rs[QStringLiteral("XM_TAXDESC")].Str());
}

// Only sets values on the row; writing it to the database is left to the caller. Codes come from
// the Tags or code boxes, never from the descriptions.
void Party_Controls::Fill(orv::db::Row& row, const QString& prefix, const QString& addressStem) const {
    for (int i = 0; i < 5; ++i) row.Set(prefix + addressStem + QString::number(i + 1), Txt_Add[i]->text().trimmed());
    auto set = [&](const char* column, const QVariant& value) { row.Set(prefix + QLatin1String(column), value); };
    set("STATE", orv::ui::Tag(Txt_State));
    set("PIN", Txt_Pin->text().trimmed());
    set("TAX_STATUS", OptCompany->isChecked() ? QStringLiteral("C") : QStringLiteral("O"));
    set("RELATED_PARTY", txt_related_party->text());
    set("TEAM", orv::ui::Tag(txt_team));
    set("LOCATION", orv::ui::Tag(txt_loc));
    set("COMPANY_TYPE", orv::ui::Tag(txtCompType));
    set("TDS_YN", Chk_tds_Reqd->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    set("TAXCODE", txt_TaxCode->text());
}

} // namespace orv::parties
