/*
 * Formats and places the text that printed vouchers share, and runs a print under one error
 * handler. Amounts come in as whole paise and are turned into rupees only as they become text.
 * Run_Print wraps a whole print, so whatever the other helpers or the report throw ends up there.
 */
#include "entry/Voucher_Text.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/DbError.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>

void Print_At(orv::shell::Report_File& f, int column, const QString& text) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print(text);
}

QString Amount_Text(qint64 paise) {
    return orv::shell::Fixed_Decimal_Text(static_cast<double>(paise) / 100.0, 2);
}

QString Amount_Field(qint64 paise, int width) { return Amount_Text(paise).rightJustified(width, QLatin1Char(' ')); }

QString Voucher_Date(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QString Print_Stamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString Line_Details(const QString& team, const QString& loc, const QString& emp, const QString& expType,
                     const QString& taxCode) {
    QStringList parts;
    if (!team.isEmpty()) parts << QStringLiteral("Team : ") + Get_Sundry_Desc(10, team);
    if (!loc.isEmpty()) parts << QStringLiteral("Loc : ") + Get_Sundry_Desc(6, loc);
    if (!emp.isEmpty()) parts << QStringLiteral("Employee : ") + Get_Employee_Name(emp);
    if (!expType.isEmpty()) parts << QStringLiteral("Exp Type : ") + Get_ExpType_Desc(expType);
    // The tax code is printed as the code itself; the other four parts look up a description or
    // name for theirs.
    if (!taxCode.isEmpty()) parts << QStringLiteral("Tax Code : ") + taxCode;
    return parts.join(QStringLiteral(", "));
}

bool Run_Print(const std::function<void()>& run) {
    try {
        // Only DbError and std::exception are turned into a message and false; anything else
        // thrown goes on to the caller.
        run();
        return true;
    } catch (const orv::db::DbError& e) {
        orv::ui::MsgBox(e.Description, orv::ui::vbCritical);
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QString::fromUtf8(e.what()), orv::ui::vbCritical);
    }
    return false;
}
