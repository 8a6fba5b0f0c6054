/*
 * Prints one stored telephone bill as a text page. Write_Tel_Bill reads the bill's header row
 * first and stops if there is none, then works out the status text and opens the file. It prints a
 * centred heading, two columns of labelled fields side by side, and a table of charge lines read
 * by a second query. The small helpers place texts at columns and turn null or invalid values into
 * blanks.
 */
#include "expenses/reports/Tel_Bill_Print.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QLocale>

namespace orv::expenses {

namespace {
constexpr int Width = 101;

using orv::shell::Printable_Text;

// Blanks up to the column; a line already there or past it goes on below.
void At(orv::shell::Report_File& f, int column, const QString& text) {
    if (f.Column() > column) f.Print_Line();
    f.Tab(column);
    f.Print(text);
}

// The start column of a text centred in the width, halves to the even one.
int Centred(const QString& text) {
    // Works on twice the start column to avoid fractions, and moves an odd half up to the even
    // column. The 18-character firm name gives 83, so 41.5 becomes 42; the 15-character title
    // gives 86 and stays at 43.
    const int twice = Width - static_cast<int>(text.size());
    int start = twice / 2;
    if (twice % 2 != 0 && start % 2 != 0) ++start;
    return start;
}

// The C locale keeps the month names in English whatever the machine's settings.
QString Dmy(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
// A null stays blank, so a value never entered can be told from a stored zero. Readings and call
// counts go through the same paise form as the amounts.
QString Number(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PlainPaiseText(f.Paise()); }
} // namespace

bool Write_Tel_Bill(const QString& path, qint64 billId) {
    auto& c = orv::db::Shared();
    orv::db::Recordset h(c);
    h.Open(QStringLiteral("SELECT b.* FROM ZB_TEL_BILLS_HEADER b JOIN ZB_TELEPHONES t ON t.DT_ID = b.BH_TEL_ID "
                          "WHERE b.BH_ID = ?"),
           {billId});
    // This check comes before the report file is created, so an earlier print at the path is left
    // as it was.
    if (h.RecordCount() == 0) return false;
    // Every status other than H or F, including an empty one, is shown as cancelled.
    QString status = h["BH_STATUS"].Str() == QLatin1String("H")   ? QStringLiteral("On Hold")
                     : h["BH_STATUS"].Str() == QLatin1String("F") ? QStringLiteral("Confirmed")
                                                                  : QStringLiteral("Cancelled");
    // A bill linked to a transaction also shows its type and document number, taken from the first
    // row by serial number: type T and number 125 make "Confirmed(T  125)". If no such row is
    // found the status stays plain.
    if (!h["BH_TRXID_MAIN"].IsNull()) {
        orv::db::Recordset j(c);
        j.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
               {h["BH_TRXID_MAIN"].Value});
        if (j.RecordCount())
            status += QStringLiteral("(") + j["TM_TRXTYPE"].Str() + QStringLiteral("  ") +
                      QString::number(j["TM_DOCNO"].Lng()) + QStringLiteral(")");
    }
    // Joins name and date with a slash and drops the slash when there is no date. It reads from
    // the header recordset by reference, so that must stay on the bill's row.
    const auto stamp = [&h](const char* by, const char* date) {
        const QDate d = h[QLatin1String(date)].DateTime().date();
        return h[QLatin1String(by)].Str() + (d.isValid() ? QStringLiteral("/") + Dmy(d) : QString());
    };
    // The two cess amounts use this to show 0 for a null, where the other figures stay blank.
    const auto zero = [](const orv::db::Field& f) { return f.IsNull() ? QStringLiteral("0") : Number(f); };

    // Called before the first printer code is written below.
    Init_Printer_Codes();
    orv::shell::Report_File f(path);
    const QString firm = QStringLiteral("Velmont & Company ");
    const QString title = QStringLiteral("Telephone Bills");
    f.Print_Line();
    f.Print_Coded_Line(g_PrnElite);
    f.Tab(3);
    f.Tab(Centred(firm));
    f.Print_Coded_Line(g_PrnBoldOn + firm);
    f.Tab(3);
    f.Tab(Centred(firm));
    f.Print_Coded_Line(QString(firm.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Tab(3);
    f.Tab(Centred(title));
    f.Print_Line(title);
    f.Tab(3);
    f.Print_Line(QString(Width, QLatin1Char('-')));
    f.Print_Line();
    // Entries pair up by position with those of the right-hand list, and an empty label leaves its
    // half of the line blank. The print loop runs over the size of this list, so the other must
    // have at least as many entries; both have 14.
    const std::pair<QString, QString> left[] = {
        {QStringLiteral("Telephone No     :"), h["BH_TEL_NO"].Str()},
        {QStringLiteral("Bill No          :"), h["BH_BILL_NO"].Str()},
        {QStringLiteral("Bill Date        :"), Dmy(h["BH_BILL_DATE"].Date())},
        {QStringLiteral("Period  From     :"), Dmy(h["BH_PERIOD_FROM"].Date())},
        {QStringLiteral("Period  To       :"), Dmy(h["BH_PERIOD_TO"].Date())},
        {QStringLiteral("Due Date         :"), Dmy(h["BH_DUE_DATE"].Date())},
        {QString(), QString()},
        {QStringLiteral("Previous Reading :"), Number(h["BH_PREV_READING"])},
        {QStringLiteral("Current Reading  :"), Number(h["BH_CURR_READING"])},
        {QStringLiteral("Metered Calls    :"), Number(h["BH_METERED_CALLS"])},
        {QStringLiteral("Charged Calls    :"), Number(h["BH_CHARGED_CALLS"])},
        {QStringLiteral("Free Calls       :"), Number(h["BH_FREE_CALLS"])},
        {QStringLiteral("Limit            :"), Number(h["BH_LIMIT"])},
        {QString(), QString()},
    };
    const std::pair<QString, QString> right[] = {
        {QStringLiteral("Company           :"), Get_Company_Name(h["BH_COMPANY"].Int())},
        {QStringLiteral("Authority         :"), Get_Supplier_Name(h["BH_AUTHORITY"].Str())},
        {QStringLiteral("Employee          :"), Get_Party_Name(QStringLiteral("E"), h["BH_EMPLOYEE"].Str())},
        {QStringLiteral("Entered By/Date   :"), stamp("BH_ENTERED_BY", "BH_ENTERED_DATE")},
        {QStringLiteral("Confirmed By/Date :"), stamp("BH_CONFIRMED_BY", "BH_CONFIRMED_DATE")},
        {QStringLiteral("Status            :"), status},
        {QString(), QString()},
        {QStringLiteral("Deposit           :"), Number(h["BH_DEPOSIT_AMOUNT"])},
        {QStringLiteral("Recovery Amount   :"), Number(h["BH_RECOVERY_AMOUNT"])},
        {QStringLiteral("Expenses          :"), Number(h["BH_EXP_AMOUNT"])},
        {QStringLiteral("Service Tax       :"), Number(h["BH_SERVICETAX_AMOUNT"])},
        {QStringLiteral("Edu Cess Tax      :"), zero(h["BH_EDUCESS_AMOUNT"])},
        {QStringLiteral("Sec Cess Tax      :"), zero(h["BH_SECCESS_AMOUNT"])},
        {QStringLiteral("Bill Amount       :"), Number(h["BH_BILL_AMOUNT"])},
    };
    for (size_t i = 0; i < std::size(left); ++i) {
        if (!left[i].first.isEmpty()) {
            At(f, 3, left[i].first);
            At(f, 22, Printable_Text(left[i].second));
        }
        if (!right[i].first.isEmpty()) {
            // The left value has 26 columns, from 22 to 48. A longer one is kept whole, and the
            // right-hand label then starts on the next line.
            At(f, 48, right[i].first);
            At(f, 68, Printable_Text(right[i].second));
        }
        f.Print_Line();
    }
    f.Print_Line();
    f.Print_Line();
    // From column 3, 99 dashes end at column 101, as does the 11-character amount field that
    // starts at 91.
    const QString rule(99, QLatin1Char('-'));
    At(f, 3, rule);
    f.Print_Line();
    At(f, 3, QStringLiteral("Charge Type                   Charge Name                   From         To                  Amount"));
    f.Print_Line();
    At(f, 3, rule);
    f.Print_Line();
    orv::db::Recordset d(c);
    // The left join keeps a charge line whose type has no row in the charge types; an inner join
    // would drop it from the print.
    d.Open(QStringLiteral("SELECT d.*, t.CT_NAME FROM ZB_TEL_BILLS_DETAILS d LEFT JOIN ZB_TEL_CHARGE_TYPES t "
                          "ON t.CT_TYPE = d.BD_CHARGE_TYPE WHERE d.BD_ID = ? ORDER BY d.BD_SRNO"),
           {billId});
    for (; !d.Eof(); d.MoveNext()) {
        At(f, 3, Printable_Text(d["CT_NAME"].Str()));
        At(f, 33, Printable_Text(d["BD_CHARGE_NAME"].Str()));
        At(f, 63, Dmy(d["BD_FROM_DATE"].Date()));
        At(f, 76, Dmy(d["BD_TO_DATE"].Date()));
        // Never cut: a wider amount pushes past column 101.
        At(f, 91, orv::money::PaiseText(d["BD_AMOUNT"].Paise()).rightJustified(11));
        f.Print_Line();
    }
    // The closing rule is printed only under charge lines, so a bill without them ends at the
    // table's heading.
    if (d.RecordCount()) {
        At(f, 3, rule);
        f.Print_Line();
    }
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
    return true;
}

} // namespace orv::expenses
