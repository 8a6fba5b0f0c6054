/*
 * Selects the lease instalments that were open on a given day, then prints them as a paginated
 * text report with a total per supplier and a grand total. The query sorts by supplier name, and
 * the writer depends on that: it starts a new group whenever the name differs from the previous
 * row's. Pages are kept by a line counter that the writer's local functions share. Each block of
 * lines is announced to check_page before it is printed, so a line added anywhere must be counted
 * there or in the heading's fixed length.
 */
#include "assets/reports/Lease_Rent.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "assets/reports/Lease_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <cmath>
#include <functional>

namespace orv::assets {

namespace {

// The width sets the centring and the full rules. The right-hand heading texts end one column
// earlier, at 132.
constexpr int kWidth = 133;
constexpr int kPageLines = 66;
// Must equal the number of lines that the heading function prints, since the counter restarts from
// it on each page.
constexpr int kHeadingLines = 14;

// Blanks that centre a text of that length in the report's width, halves to even.
QString Centring(qsizetype length) {
    // A text of 20 characters gives 56.5 and so 56 blanks, one of 18 gives 57.5 and so 58. A text
    // longer than the width gives a negative count, for which QString is empty, so the text starts
    // at the left edge.
    return QString(static_cast<int>(std::nearbyint(static_cast<double>(kWidth - length) / 2.0)), u' ');
}

} // namespace

// Rows come sorted by supplier name, lease code and due date, the order Write_Lease_Rent needs.
// The inner joins leave out a lease without schedule rows or without a supplier record, and a
// lease whose amount is null or zero is left out too.
std::vector<Lease_Rent_Row> Query_Lease_Rent(orv::db::Connection& c, const Lease_Rent_Selection& s) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("L.LA_SUPPLIER_CODE"), s.supplier);
    QVariantList locations;
    for (const QString& l : s.locations) locations << l;
    f.And(orv::db::In(QStringLiteral("L.LA_CHG_LOCATION"), locations));
    orv::db::Recordset rs(c);
    // The values are bound by position: the four of the fixed text first, in its order, then those
    // of the filter, whose conditions follow it. An instalment without LS_TRXID counts as open.
    // One paid later than the as-on day does too: as on 31 March, a payment of 1 April is still
    // listed and one of 31 March is not.
    rs.Open(QStringLiteral("SELECT SU.SM_NAME, L.LA_ASSET_CODE, L.LA_DESCRIPTION, L.LA_ID, L.LA_CHG_LOCATION, L.LA_GLCODE, "
                           "S.LS_MONTH, S.LS_DUE_DATE, S.LS_AMOUNT_DUE, S.LS_INSTALLMENT, S.LS_PAYMENT_DATE "
                           "FROM ZB_FIN_LEASED_ASSETS L JOIN ZB_FIN_LEASING_SCHEDULE S ON S.LS_ASSET_CODE = L.LA_ASSET_CODE "
                           "JOIN ZB_SUPLMST SU ON SU.SM_SUPPLIER_CODE = L.LA_SUPPLIER_CODE "
                           "WHERE COALESCE(L.LA_AMOUNT, 0) > 0 AND L.LA_COMPLETE_YN = 'N' "
                           "AND (S.LS_TRXID IS NULL OR S.LS_PAYMENT_DATE >= ?) AND L.LA_CHG_COMPANY = ? "
                           "AND S.LS_MONTH >= ? AND S.LS_MONTH <= ?") +
                f.Sql() + QStringLiteral(" ORDER BY SU.SM_NAME, L.LA_ASSET_CODE, S.LS_DUE_DATE"),
            QVariantList{s.asOn.addDays(1), s.company, s.fromMonth, s.toMonth} + f.Values());  // paid after the day
    std::vector<Lease_Rent_Row> out;
    // The row is filled by position, so this list must follow the order of the fields in
    // Lease_Rent_Row. LS_INSTALLMENT goes to the principal and LS_AMOUNT_DUE to the amount due.
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["SM_NAME"].Str(), rs["LA_ASSET_CODE"].Lng(), rs["LA_DESCRIPTION"].Str(), rs["LA_ID"].Str(), rs["LA_CHG_LOCATION"].Str(), rs["LA_GLCODE"].Str(), rs["LS_MONTH"].Date(),
                       rs["LS_DUE_DATE"].Date(), rs["LS_PAYMENT_DATE"].Date(), rs["LS_INSTALLMENT"].Paise(), rs["LS_AMOUNT_DUE"].Paise()});
    return out;
}

// With no rows the report is just the heading and the end lines, without totals.
void Write_Lease_Rent(const std::vector<Lease_Rent_Row>& rows, const Lease_Rent_Selection& s,
                      const Lease_Rent_Headings& h, const QString& path) {
    orv::shell::Report_File f(path);
    int page = 1, line = 0;
    // Prints a whole page heading, moves the page number on and restarts the line counter. It
    // doesn't send the form feed, so the first page can use it as well.
    auto heading = [&] {
        f.Print_Line();
        f.Print_Coded_Line(g_PrnCondensedOn);
        const QString company = h.company;
        f.Print_Coded_Line(Centring(company.size()) + g_PrnBoldOn + orv::shell::Printable_Text(company));
        f.Print_Coded_Line(Centring(company.size()) + QString(company.size(), u'-') + g_PrnBoldOff);
        const QString title = QStringLiteral("Lease Installments Due  As on ") + Format_Sql_Date(s.asOn);
        f.Print_Line(Centring(title.size()) + title);
        f.Print_Line();
        QString l7 = QStringLiteral("Company      : ") + company.trimmed();
        if (!h.supplier.isEmpty()) l7 += QStringLiteral(" , Supplier : ") + h.supplier.trimmed().left(60);
        Put_At(f, 1, l7);
        f.Print_Line();
        Put_At(f, 1, QStringLiteral("Installments : ") + s.fromMonth.toString(QStringLiteral("MMM-yyyy")) +
                         QStringLiteral(" To ") + s.toMonth.toString(QStringLiteral("MMM-yyyy")));
        Put_Ending_At(f, 132, QStringLiteral("Run Date : ") + h.runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm")));
        f.Print_Line();
        Put_At(f, 1, QStringLiteral("Locations    : ") + h.locations.trimmed());
        Put_Ending_At(f, 132, QStringLiteral("Page No : %1").arg(page));
        f.Print_Line();
        f.Print_Line(QString(kWidth, u'-'));
        Put_At(f, 68, QStringLiteral("GL"));
        Put_At(f, 99, QStringLiteral("Principle"));
        Put_At(f, 116, QStringLiteral("Amount Paid"));
        f.Print_Line();
        // These columns are those of the fields printed per row below, or lie within them. Change
        // both together.
        const std::pair<int, const char*> captions[] = {{1, "Code"}, {10, "Asset Description"}, {47, "IdentNo"}, {63, "Loc"},
                                                        {68, "Code"}, {74, "Month"}, {83, "Due Date"}, {98, "Amount Due"},
                                                        {118, "Paid On"}};
        for (const auto& [col, text] : captions) Put_At(f, col, QString::fromLatin1(text));
        f.Print_Line();
        f.Print_Line(QString(kWidth, u'-'));
        f.Print_Line();
        ++page;
        line = kHeadingLines;
    };
    auto check_page = [&](int n) {
        if (line + n < kPageLines) {
            line += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        heading();
    };
    auto dashes = [&] {
        // 27 dashes from column 95 end at column 121, under both amount fields (95 to 107 and 109
        // to 121).
        Put_At(f, 95, QString(27, u'-'));
        f.Print_Line();
    };
    auto totals = [&](const QString& caption, qint64 principal, qint64 due) {
        Put_At(f, 10, caption);
        Put_Amount(f, 95, 13, principal);
        Put_Amount(f, 109, 13, due);
        f.Print_Line();
    };

    heading();
    if (!rows.empty()) {
        QString previous;
        qint64 supPrincipal = 0, supDue = 0, allPrincipal = 0, allDue = 0;
        for (const Lease_Rent_Row& r : rows) {
            check_page(1);
            // The group is recognised by name, not by code, so suppliers with the same name share
            // one heading and one total.
            if (r.supplierName != previous) {
                if (!previous.isEmpty()) {
                    // The rule, the total and the second rule are reserved together, so that a
                    // page break can't separate them.
                    check_page(3);
                    dashes();
                    totals(QStringLiteral("Total"), supPrincipal, supDue);
                    dashes();
                    // Cleared before the current row is added below, so the new supplier starts
                    // with this row's amounts.
                    supPrincipal = supDue = 0;
                }
                check_page(1);
                f.Print_Coded(g_PrnBoldOn);
                f.Print(orv::shell::Printable_Text(r.supplierName));
                f.Print_Coded_Line(g_PrnBoldOff);
            }
            supPrincipal += r.principalPaise;
            supDue += r.amountDuePaise;
            // 36 characters from column 10 end at column 45 and 15 from column 47 end at 61, each
            // short of the next field. A longer piece would make Put_At continue on a new line.
            QStringList desc = r.description.isEmpty() ? QStringList() : Wrap_Text(orv::shell::Printable_Text(r.description), 36);
            QStringList ids = r.idNo.isEmpty() ? QStringList() : Wrap_Text(orv::shell::Printable_Text(r.idNo), 15);
            Put_At(f, 1, QString::number(r.code));
            if (!desc.isEmpty()) Put_At(f, 10, desc[0].trimmed());
            if (!ids.isEmpty()) Put_At(f, 47, ids[0].trimmed());
            Put_At(f, 63, r.location);
            Put_At(f, 68, r.glCode);
            if (r.month.isValid()) Put_At(f, 74, r.month.toString(QStringLiteral("MMM-yyyy")));
            if (r.dueDate.isValid()) Put_At(f, 83, r.dueDate.toString(QStringLiteral("dd-MMM-yyyy")));
            Put_Amount(f, 95, 13, r.principalPaise);
            Put_Amount(f, 109, 13, r.amountDuePaise);
            if (r.paymentDate.isValid()) Put_At(f, 123, r.paymentDate.toString(QStringLiteral("dd-MM-yy")));
            f.Print_Line();
            // Lines beyond the first, by the longer of the two texts: three pieces of description
            // and one of identification give 2. With both empty it is -1 and nothing follows.
            const int more = static_cast<int>(std::max(desc.size(), ids.size())) - 1;
            if (more > 0) {
                check_page(more);
                for (int k = 1; k <= more; ++k) {
                    if (k < desc.size()) Put_At(f, 10, desc[k].trimmed());
                    if (k < ids.size()) Put_At(f, 47, ids[k].trimmed());
                    f.Print_Line();
                }
            }
            allPrincipal += r.principalPaise;
            allDue += r.amountDuePaise;
            previous = r.supplierName;
        }
        // The last supplier has no following row to trigger its total, so it is printed after the
        // loop.
        check_page(3);
        dashes();
        totals(QStringLiteral("Total"), supPrincipal, supDue);
        dashes();
        // Four lines: the empty one, two rules and the grand total.
        check_page(4);
        f.Print_Line();
        dashes();
        totals(QStringLiteral("Grand Total"), allPrincipal, allDue);
        dashes();
    }
    f.Print_Line(QStringLiteral("****End of Report****"));
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    f.Close();
}

} // namespace orv::assets
