/*
 * Puts together the queries behind the shared pick lists and hands them to a list window. Group,
 * location and team differ only in record type and wording and go through one helper, while
 * categories and years have queries of their own. Codes travel in the boxes' tags: the category
 * list reads the group's tag, and the year list reads the company's. Missing input is reported by
 * throwing a Refusal, so callers need no return code to check.
 */
#include "assets/forms/Register_Picks.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Controls.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The heading is pasted into the SQL as a column alias, so pass fixed text without double quotes;
// the record type is bound as a parameter. Entries with code 00 and inactive ones are left out.
// `order` is appended as it is and needs its leading space.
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
    // The condition and the bound values must change together: a group code gives "= ?" with one
    // value, an empty tag gives a test without a placeholder and an empty list.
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

Asset_Year_Choice Pick_Asset_Year(const QLineEdit* companyBox, bool closedOnly) {
    if (orv::ui::Tag(companyBox).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    orv::ui::Lov_Picker lov;
    // The calendar can hold several rows per year; grouping folds them into one with the earliest
    // start and the latest end. The column order matters, as the result is read back by column
    // number.
    lov.Show_List(QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE), MAX(GC_YEAR_END_DATE), "
                                 "MIN(GC_ASSETYEAR_STATUS) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? ") +
                      (closedOnly ? QStringLiteral("AND GC_ASSETYEAR_STATUS = 'C' ") : QString()) +
                      QStringLiteral("GROUP BY GC_YEAR ORDER BY GC_YEAR DESC"),
                  {orv::ui::Tag(companyBox).toInt()}, App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    QDateTime start, end;
    // A cancelled list and a date that cannot be parsed both give the empty choice, so callers
    // need only test `year`.
    if (!lov.Chosen() || !orv::ui::grid::Parse_Date(lov.Get_Column_2(), &start) ||
        !orv::ui::grid::Parse_Date(lov.Get_Column_3(), &end))
        return {};
    return {lov.Get_Column_1(), start.date(), end.date(), lov.Get_Column_4()};
}

void Need_Company_And_Year(const QLineEdit* companyBox, QWidget* companyButton, const QLineEdit* yearBox,
                           QWidget* yearButton) {
    using orv::db::Refusal;
    if (companyBox->text().isEmpty()) throw Refusal(QStringLiteral("Select Company")).Focus(companyButton);
    // The year is trimmed, so a box holding only blanks counts as missing.
    if (yearBox->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Year First")).Focus(yearButton);
}

void Register_Options::Add_Register_Options(orv::ui::Form_Rows& rows) {
    const auto order = rows.Options(QString(), {{"opt_Group", "Groupwise"}, {"opt_Location", "Locationwise"}});
    opt_Group = order[0];
    opt_Location = order[1];
    // A second call makes a second set of options, so ownership is chosen independently of the
    // order; the indexes follow the order of each list.
    const auto own = rows.Options(QString(), {{"Opt_All", "All"}, {"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}});
    Opt_All = own[0];
    Opt_Own = own[1];
    Opt_Lease = own[2];
}

void Register_Options::Default_Register_Options() {
    opt_Group->setChecked(true);
    Opt_All->setChecked(true);
}
