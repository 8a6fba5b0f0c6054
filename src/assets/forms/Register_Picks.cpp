#include "assets/forms/Register_Picks.h"

#include "app/kit/Lov_Access.h"
#include "platform/ui/Controls.h"

#include <QLineEdit>

namespace {

void Pick_Lookup(QLineEdit* box, int type, const QString& heading, const QString& title, const QString& order) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS \"%1\" FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                             "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y'")
                      .arg(heading) +
                  order,
              {type}, title);
}

}  // namespace

void Pick_Asset_Group(QLineEdit* box) {
    Pick_Lookup(box, 31, QStringLiteral("Description"), QStringLiteral("Select Asset Group"), QStringLiteral(" ORDER BY SM_CODE"));
}

void Pick_Asset_Category(QLineEdit* box, const QLineEdit* groupBox) {
    const QString group = orv::ui::Tag(groupBox);
    Pick_Into(box,
              QStringLiteral("SELECT FC_CAT_NAME AS Category, FC_CATEGORY_ID FROM ZB_FA_CATEGORIES WHERE ") +
                  (group.isEmpty() ? QStringLiteral("FC_ASSET_GRP IS NOT NULL") : QStringLiteral("FC_ASSET_GRP = ?")) +
                  QStringLiteral(" ORDER BY FC_CATEGORY_ID"),
              group.isEmpty() ? QVariantList{} : QVariantList{group}, QStringLiteral("Select Category"), 2, 1, 1);
}

void Pick_Asset_Location(QLineEdit* box) {
    Pick_Lookup(box, 6, QStringLiteral("Description"), QStringLiteral("Select Location"), QStringLiteral(" ORDER BY SM_CODE"));
}

void Pick_Asset_Team(QLineEdit* box) {
    Pick_Lookup(box, 10, QStringLiteral("Team"), QStringLiteral("Select Team"), QString());
}
