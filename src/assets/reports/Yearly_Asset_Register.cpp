/*
 * Builds and prints the register of a company's assets for one asset year, by asset group or by
 * location. The query joins each asset with its depreciation, from the history for a closed year
 * and from the periods otherwise, and sorts the rows by the chosen key. The writer starts a new
 * page whenever that key changes, so query and writer must be given the same request. Every
 * printed amount comes from the six figures worked out per row, which are also what the group and
 * grand totals add up.
 */
#include "assets/reports/Yearly_Asset_Register.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "assets/reports/Fixed_Asset_Register.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orv::assets {

// Writes paise as rupees with a comma every three digits: 123456789 becomes 1,234,567.89 and -5
// becomes -0.05.
QString Grouped_Amount(qint64 paise) {
    const bool negative = paise < 0;
    // Adding 1 before the sign change and again afterwards avoids overflow for the lowest qint64,
    // which has no positive counterpart. For -500 it gives 499 + 1 = 500.
    const quint64 a = negative ? static_cast<quint64>(-(paise + 1)) + 1 : static_cast<quint64>(paise);
    QString whole = QString::number(a / 100);
    // Works from the right, so a comma already set does not move the places still to come: 1234567
    // turns into 1234,567 and then 1,234,567. Up to three digits the loop does not run.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Throws if an asset has no year of addition or, in the group-wise register, no asset group; the
// caller then gets no rows at all.
std::vector<Yearly_Register_Row> Query_Yearly_Asset_Register(orv::db::Connection& c, const Yearly_Register_Request& r) {
    const bool closed = r.assetYearStatus == QLatin1String("C");
    const orv::db::Sql_Filter own = Ownership_Filter(r.ownership, r.end, QStringLiteral("a."));
    // Keyed by asset id, with possibly several entries for one asset.
    const auto depreciation = closed ? History_Of_Year(c, r.company, r.year) : Depreciation_Of_Periods(c, r.company, r.start, r.end);
    // An asset without an in-service date is listed. A retired one is listed only if it left on or
    // after the first day of the year; with a NULL retirement date the comparison fails and it is
    // left out.
    const QString sql =
        QStringLiteral("SELECT a.AH_ID, a.AH_ASSET_GRP, COALESCE(g.SM_DESC, 'Not Defined') AS GRP_DESC, "
                       "l.SM_DESC AS LOCATION_DESC, a.AH_SHORT_DESC, "
                       "a.AH_ASSET_CODE, a.AH_QUANTITY, a.AH_SUPPLIER_NAME, a.AH_DEPRE_RATE, a.AH_WDV, a.AH_ASSET_COST, "
                       "a.AH_IN_SERVICE_DATE, a.AH_YEAR, a.AH_RETIRE_FLG, a.AH_RETIRE_DATE "
                       "FROM ZB_FA_ASSETS_HEADER a "
                       "LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
                       "LEFT JOIN ZB_SUNDRYMST l ON l.SM_RECTYPE = 6 AND l.SM_CODE = a.AH_CHG_LOCATION "
                       "WHERE a.AH_COMPANY = ? AND (a.AH_IN_SERVICE_DATE IS NULL OR a.AH_IN_SERVICE_DATE < ?) "
                       "AND (COALESCE(a.AH_RETIRE_FLG, 'N') <> 'Y' OR a.AH_RETIRE_DATE >= ?)") +
        own.Sql();
    QVariantList values{r.company, r.end.addDays(1), r.start};  // in service on or before the last day
    // The ownership condition stands at the end of the SQL, so its values must come last too.
    values << own.Values();
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Yearly_Register_Row> out;
    out.reserve(rs.RecordCount());
    // False for an invalid date, so an asset without an in-service date does not count as added in
    // the year.
    auto within = [&](const QDate& d) { return d.isValid() && d >= r.start && d <= r.end; };
    for (; !rs.Eof(); rs.MoveNext()) {
        Yearly_Register_Row x;
        x.id = rs["AH_ID"].Lng();
        x.group = rs["AH_ASSET_GRP"].Str();
        x.groupDesc = rs["GRP_DESC"].Str();
        x.location = rs["LOCATION_DESC"].Str();

        x.description = rs["AH_SHORT_DESC"].Str();
        x.code = rs["AH_ASSET_CODE"].Str();
        x.quantity = orv::money::PlainPaiseText(rs["AH_QUANTITY"].Paise());
        x.supplier = rs["AH_SUPPLIER_NAME"].Str();
        x.rate = rs["AH_DEPRE_RATE"].Figure();
        x.cost = rs["AH_ASSET_COST"].Paise();
        x.inService = rs["AH_IN_SERVICE_DATE"].Date();
        x.year = rs["AH_YEAR"].Str().trimmed();
        x.retired = rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y");
        // An asset retired after the year's end is listed with retired set but this flag unset.
        x.retiredInYear = x.retired && within(rs["AH_RETIRE_DATE"].Date());
        x.added = within(x.inService);
        if (!r.locationwise && x.group.isEmpty())
            throw std::runtime_error(QStringLiteral("Asset %1 (%2) has no asset group").arg(x.code, x.description).toStdString());
        if (Year_Of_Addition(x.year).isEmpty())
            throw std::runtime_error(
                QStringLiteral("Asset %1 (%2) has no year of addition").arg(x.code, x.description).toStdString());
        // A closed year lists an asset once per opening value of its
        // history; an asset without depreciation in the year with 0.
        std::vector<Year_Depreciation> years;
        for (auto [h, last] = depreciation.equal_range(x.id); h != last; ++h) years.push_back(h->second);
        if (years.empty()) years.emplace_back();
        // The rows of one asset differ only in depreciation and opening value. In a closed year, a
        // cost of 1,000.00 with 300.00 depreciated at the opening gives a value of 700.00.
        for (const Year_Depreciation& y : years) {
            Yearly_Register_Row one = x;
            one.deprn = y.amount;
            // An addition of the year opens at nothing; any other asset at
            // its value brought into the year.
            one.wdv = x.added ? 0 : closed ? x.cost - y.opening : rs["AH_WDV"].Paise();
            out.push_back(std::move(one));
        }
    }
    const bool byLocation = r.locationwise;
    // Assets without a location come last in the location-wise register. Rows of one asset tie on
    // every key, and the stable sort leaves them in the order of their depreciation entries.
    std::stable_sort(out.begin(), out.end(), [byLocation](const Yearly_Register_Row& a, const Yearly_Register_Row& b) {
        if (byLocation) {
            if (a.location.isEmpty() != b.location.isEmpty()) return b.location.isEmpty();
            if (a.location != b.location) return a.location < b.location;
        }
        if (a.group != b.group) return a.group < b.group;
        const qint64 ca = orv::typed::Shown_Whole(a.code), cb = orv::typed::Shown_Whole(b.code);
        if (ca != cb) return ca < cb;
        return a.id < b.id;
    });
    return out;
}

namespace {

constexpr int kWidth = 227;

QString Left(const QString& text, int width) { return text.left(width).leftJustified(width, QLatin1Char(' ')); }
// Amounts are never cut: a longer one pushes the rest of the line on.
QString Right(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

// Cost, deletions, opening, depreciation, sold, closing.
using Six = std::array<qint64, 6>;

Six Amounts(const Yearly_Register_Row& x) {
    const qint64 cost = x.cost, wdv = x.wdv, dep = x.deprn;
    // Retired within the year: the whole cost is a deletion and what is left counts as sold. Cost
    // 1,000.00, opening 600.00 and depreciation 50.00 give 550.00 sold and 0 at closing.
    if (x.retiredInYear) return {cost, cost, wdv, dep, wdv - dep, 0};
    if (x.retired) return {cost, 0, wdv, dep, 0, wdv - dep};
    // An addition of the year opens at 0, so its closing value starts from the cost: 1,000.00 less
    // 50.00 is 950.00. Other assets start from the opening value.
    return {cost, 0, wdv, dep, 0, x.added ? cost - dep : wdv - dep};
}

// Seven columns from six figures: the third, the net cost, is cost less deletions. At 17
// characters each they take 119.
QString Seven(const Six& a) {
    QString s;
    for (const qint64 v : {a[0], a[1], a[0] - a[1], a[2], a[3], a[4], a[5]}) s += Right(Grouped_Amount(v), 17);
    return s;
}

class Writer {
public:
    Writer(const QString& path, const Yearly_Register_Request& r) : file_(path), r_(r) {}

    // Expects rows with equal keys to be adjacent. Without rows there is no heading, only a grand
    // total of zeros and the end line.
    void Run(const std::vector<Yearly_Register_Row>& rows) {
        Six grand{};
        size_t i = 0;
        while (i < rows.size()) {
            const QString key = Key(rows[i]);
            caption_ = Left(r_.locationwise ? rows[i].location : rows[i].groupDesc, 40);
            // Above the limit of 60, so each group or location starts on a new page with its own
            // caption.
            lines_ = 77;
            Six group{};
            for (; i < rows.size() && Key(rows[i]) == key; ++i) {
                // An asset takes three lines and the count starts at 9, so a page holds 18 assets:
                // the last one starts at 9 + 17 * 3 = 60.
                if (lines_ > 60) {
                    Heading();
                    lines_ = 9;
                }
                Asset(rows[i]);
                lines_ += 3;
                const Six a = Amounts(rows[i]);
                for (int k = 0; k < 6; ++k) group[k] += a[k];
            }
            Total(r_.locationwise ? QStringLiteral("                   Location Total ---->")
                                  : QStringLiteral("                      Group Total ---->"),
                  group);
            file_.Print_Line();
            lines_ += 2;
            for (int k = 0; k < 6; ++k) grand[k] += group[k];
        }
        Total(QStringLiteral("                      GRAND TOTAL ---->"), grand);
        file_.Print_Coded_Line(g_PrnCondensedOff);
        file_.Print_Line();
        file_.Print_Line();
        file_.Print_Line(QStringLiteral("   *** End of Run ***"));
        file_.Print_Line();
        file_.Close();
    }

private:
    QString Key(const Yearly_Register_Row& x) const { return r_.locationwise ? x.location : x.group; }

    // Centres by the length of text but prints shown, so a name and its dashes line up and the
    // bold codes do not shift them.
    void Centred(const QString& text, const QString& shown) {
        file_.Print_Coded_Line(QString(orv::shell::Centred_Column(kWidth, text.size()) - 1, QLatin1Char(' ')) + g_PrnBoldOn +
                         shown + g_PrnBoldOff);
    }

    void Heading() {
        ++page_;
        // The form feed goes before each page but the first, so the report does not open with an
        // empty page.
        if (page_ > 1) file_.Print_Coded_Line(g_PrnFormFeed);
        file_.Print_Coded_Line(g_PrnCondensedOn);
        const QString name = orv::shell::Printable_Text(r_.companyName);
        Centred(name, name);
        Centred(name, QString(name.size(), QLatin1Char('-')));
        QString title = QStringLiteral("FIXED ASSET REGISTER ");
        if (r_.ownership == Ownership::Own) title += QStringLiteral("(Own Assets)");
        if (r_.ownership == Ownership::Lease) title += QStringLiteral("(Lease Assets)");
        Centred(title, title);
        file_.Print_Coded(g_PrnBoldOn + QStringLiteral("Period : From ") + r_.yearStartText + QStringLiteral(" TO ") +
                    r_.yearEndText + g_PrnBoldOff);
        // Print_Coded leaves the line open, so the page number goes on the same line as the
        // period.
        file_.Tab(202);
        file_.Print_Line(QStringLiteral("Page       : ") + QString::number(page_));
        file_.Print_Coded(g_PrnBoldOn + (r_.locationwise ? QStringLiteral("Location  : ") : QStringLiteral("Group     : ")) +
                    caption_ + g_PrnBoldOff);
        file_.Tab(196);
        file_.Print_Line(QStringLiteral("Run Date   : ") + r_.runAt.toString(QStringLiteral("dd-MMM-yyyy HH:mm")));
        file_.Print_Line(QString(kWidth, QLatin1Char('-')));
        file_.Print_Line(
            QStringLiteral("Asset Code and Description                Qty   Year of   Deprn.    ") +
            (r_.locationwise ? QStringLiteral("Group   ") : QStringLiteral("Location")) +
            QStringLiteral("              In Service Date  <-------------- Gross  Value -------------->                "
                           "Opening      Depreciation       W.D.V. of           Closing"));
        file_.Print_Line(QStringLiteral(
            "                                                Addn.     Rate                                              "
            "    Asset Cost        Deletions         Net Cost             W.D.V.     for the Year      Sold Assets      "
            "     W.D.V."));
        file_.Print_Line(QString(kWidth, QLatin1Char('-')));
    }

    void Asset(const Yearly_Register_Row& x) {
        // The leading blank survives the cut to seven: "42" is padded on the left, while "1234567"
        // keeps only its first six digits.
        QString line = Right(QLatin1Char(' ') + x.code, 7).left(7) + QLatin1Char(' ');
        line += Left(orv::shell::Printable_Text(x.description), 30) + QStringLiteral("  ");
        line += Right(x.quantity, 5).left(5) + QStringLiteral("  ");
        line += Left(Year_Of_Addition(x.year), 9);
        line += Right(orv::money::PaiseText(x.rate.Units(2)), 8) + QStringLiteral("   ");
        // Shows whichever of group and location is not already in the page caption.
        line += Left(orv::shell::Printable_Text(r_.locationwise ? x.groupDesc : x.location), 25) + QStringLiteral("  ");
        line += Left(x.inService.isValid() ? Format_Sql_Date(x.inService) : QString(), 11) + QStringLiteral("  ");
        line += Seven(Amounts(x));
        file_.Print_Line(line);
        file_.Print_Line(QString(8, QLatin1Char(' ')) + Left(orv::shell::Printable_Text(x.supplier), 35) + QLatin1Char(' '));
        // The blank line is the third of the three that Run counts for an asset.
        file_.Print_Line();
    }

    // The 68 blanks and a label of 39 characters bring the amounts to column 108, where Asset
    // starts them too, so totals stand under their columns.
    void Total(const QString& label, const Six& a) {
        file_.Print_Coded_Line(g_PrnBoldOn + QString(68, QLatin1Char(' ')) + label + Seven(a) + g_PrnBoldOff);
    }

    orv::shell::Report_File file_;
    const Yearly_Register_Request& r_;
    QString caption_;
    int lines_ = 0;
    int page_ = 0;
};

}  // namespace

void Write_Yearly_Asset_Register(const QString& path, const Yearly_Register_Request& r,
                                 const std::vector<Yearly_Register_Row>& rows) {
    // Has to come before the writer runs, because its lines are built with the printer codes set
    // here.
    Init_Printer_Codes();
    Writer(path, r).Run(rows);
}

}  // namespace orv::assets
