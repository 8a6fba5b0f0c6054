#include "masters/Party_Fields.h"

#include "app/Form_Utilities.h"
#include "app/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace orv::parties {

namespace {
orv::db::Connection& Conn() { return g_SessionServer->Get_Connection(); }

orv::ui::Lov_Picker Show(const QString& sql, const QVariantList& values, const QString& title, int columns, int width,
                         int height) {
    orv::ui::Lov_Picker lov;
    lov.Show_List(sql, values, Conn(), columns, title, width, height);
    return Get_Lov_Object();
}
} // namespace

bool Pick_Tagged(QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title, int columns,
                 int width, int height) {
    const auto pick = Show(sql, values, title, columns, width, height);
    orv::ui::Set_Tag(box, pick.Get_Column_1());
    box->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    return pick.Chosen();
}

bool Pick_Pair(QLineEdit* codeBox, QLineEdit* textBox, const QString& sql, const QVariantList& values,
               const QString& title, int columns, int width, int height) {
    const auto pick = Show(sql, values, title, columns, width, height);
    codeBox->setText(pick.Get_Column_1());
    textBox->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    return pick.Chosen();
}

bool Pick_Related_Party(QLineEdit* codeBox, QLineEdit* nameBox) {
    return Pick_Pair(codeBox, nameBox,
                     QStringLiteral("SELECT RP_CODE Code, RP_NAME Name FROM ZB_RELATED_PARTY ORDER BY RP_CODE"), {},
                     QStringLiteral("Select Related Party"), 2);
}

bool Pick_Tds_Tax_Code(QLineEdit* codeBox, QLineEdit* descBox) {
    return Pick_Pair(codeBox, descBox,
                     QStringLiteral("SELECT XM_TAXCODE Code, XM_TAXDESC Description FROM ZB_TAXMST WHERE XM_TAXTYPE = 'D'"),
                     {}, QStringLiteral("Select Tax Code"), 2, 0, 0);
}

namespace {
bool Pick_Lookup(QLineEdit* box, int recType, const QString& heading, const QString& title) {
    return Pick_Tagged(box,
                       QStringLiteral("SELECT SM_CODE Code, SM_DESC %1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                      "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE")
                           .arg(heading),
                       {recType}, title, 2);
}
} // namespace

bool Pick_Team(QLineEdit* box) { return Pick_Lookup(box, 10, QStringLiteral("Team"), QStringLiteral("Select Team")); }
bool Pick_Location(QLineEdit* box) {
    return Pick_Lookup(box, 6, QStringLiteral("Location"), QStringLiteral("Select Location"));
}

QString It_State_Desc(const QString& code) {
    if (code.isEmpty()) return QString();
    orv::db::Recordset rs(Conn());
    rs.Open(QStringLiteral("SELECT SM_DESC FROM ZB_SYSTEM_SUNDRYMST WHERE SM_RECTYPE = 1 AND SM_CODE = ?"), {code});
    return rs.RecordCount() ? rs[0].Str() : QString();
}

QGroupBox* Address_Frame(QWidget* parent, QLineEdit* boxes[5]) {
    auto* frame = new QGroupBox(QStringLiteral("Address"), parent);
    auto* grid = new QGridLayout(frame);
    const char* captions[5] = {"Flat/Door", "Premise/ Building", "Road/Street", "Area/Locality", "City/Town"};
    const char* names[5] = {"Txt_Add1", "Txt_Add2", "Txt_Add3", "Txt_Add4", "Txt_Add5"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QLatin1String(captions[i]), frame), i, 0);
        boxes[i] = orv::ui::Named(new QLineEdit(frame), names[i]);
        boxes[i]->setMaxLength(25);
        grid->addWidget(boxes[i], i, 1, 1, 2);
    }
    return frame;
}

void Show_Stamp(QLabel* by, QLabel* date, const QString& user, const QDateTime& when) {
    by->setText(user);
    date->setText(Stamp_Text(when));
}

void Show_New_Stamps(QLabel* enterBy, QLabel* enterDate, QLabel* updBy, QLabel* updDate) {
    Show_Stamp(enterBy, enterDate, g_UserShortName, Conn().ServerNow());
    updBy->clear();
    updDate->clear();
}

} // namespace orv::parties
