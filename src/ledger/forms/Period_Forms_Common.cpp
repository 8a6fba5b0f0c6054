/*
 * Gives the calendar's forms thin helpers that turn form values into typed routine parameters and
 * readable text, and that run a routine on the program's connection.
 */
#include "ledger/forms/Period_Forms_Common.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QLineEdit>
#include <QLocale>

namespace orv::periods {

bool Pick_Company(QLineEdit* box) {
    ::Pick_Company(box);
    return !orv::ui::Tag(box).isEmpty();
}

orv::db::ProcParam Company_Param(const QString& companyTag) {
    // A blank tag is sent as a null value, not as 0 or an empty string.
    return {QStringLiteral("Company"), orv::db::ParamDir::In, QMetaType::Double,
            companyTag.trimmed().isEmpty() ? QVariant() : QVariant(companyTag.trimmed()), 2};
}

orv::db::ProcParam Date_Param(const QDate& date) {
    return {QStringLiteral("period"), orv::db::ParamDir::In, QMetaType::QDate, date, 0};
}

orv::db::ProcParam Text_Param(const QString& text, int size) {
    return {QString(), orv::db::ParamDir::In, QMetaType::QString, text, size};
}

void Call_Routine(const QString& name, std::vector<orv::db::ProcParam> params) {
    orv::db::Command cmd(App_Conn());
    cmd.CommandText = name;
    cmd.Parameters = std::move(params);
    cmd.ExecuteProc();
}

QString Dd_Mon_Yyyy(const QDate& date) {
    // The C locale keeps the month names English on every machine; an invalid date gives an empty
    // string.
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString Dd_Mm_Yyyy(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void Place_Top_Left(orv::ui::Form& form) {
    // Does nothing without a frame window. In whole pixels the place is 2000 / 15 = 133 across and
    // 1500 / 15 = 100 down.
    if (QWidget* w = form.Frame_Window()) w->move(2000 / 15, 1500 / 15);
}

QString Amount_Text(qint64 paise) { return orv::money::PaiseText(paise); }

} // namespace orv::periods
