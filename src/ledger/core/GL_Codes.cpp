/*
 * Works out a GL code's reserved range and its balances by company, keeps its FBT percentages, and
 * looks up and lists the cash-flow codes. NonZero_Balances settles on the latest year with
 * balances, adds up each company through the ledger's read functions, and its result is what
 * Inactivation_Question puts into words. Fbt_Percent_For_Year searches the ranges in the order
 * Load_Fbt_Ranges returns them, so that order decides between overlapping ranges. No state is kept
 * between calls.
 */
#include "ledger/core/GL_Codes.h"

#include "app/Ledger_Read.h"
#include "app/Name_Lookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/shell/Report_Text.h"

#include <QDate>
#include <map>

namespace orv::gl {

long Code_Number(const QString& glCode) {
    const QString t = glCode.trimmed();
    long n = 0;
    for (QChar ch : t) {
        // Reading stops at the first character that is no digit: "6001A" gives 6001, "A6001" gives
        // 0.
        if (!ch.isDigit()) break;
        n = n * 10 + ch.digitValue();
        // Stopping here keeps a long run of digits from overflowing a 32-bit long: the largest
        // value reached is 1000000009. The result is then only the leading part of the number, but
        // still far above the reserved range.
        if (n > 100000000L) break;
    }
    return n;
}

bool Reserved_For_Family(const QString& glCode, const QString& companyLock) {
    const long n = Code_Number(glCode);
    const QString lock = companyLock.trimmed();
    // The whole leading number is compared, not its first four digits: "60010" is outside the
    // range, while "6500-2" is inside it.
    return n >= 6001 && n <= 7999 && (lock == QLatin1String("1") || lock == QLatin1String("2"));
}

std::vector<Company_Balance> NonZero_Balances(orv::db::Connection& c, const QString& glCode) {
    std::vector<Company_Balance> out;
    orv::db::Recordset rs(c);
    // The latest period is taken over all GL codes and companies, not just this code, so an old
    // balance of this code does not pull the year back. MAX without GROUP BY returns one row even
    // from an empty table, hence the test for null and not for the end of the rows.
    rs.Open(QStringLiteral("SELECT MAX(GB_PERIOD) AS MAX_GB_PERIOD FROM ZB_FIN_GLBALANCES"));
    if (rs["MAX_GB_PERIOD"].IsNull()) return out;
    const QDate latest = rs["MAX_GB_PERIOD"].Date();
    rs.Open(QStringLiteral("SELECT MAX(GC_YEAR) AS MAX_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_PERIOD = ?"), {latest});
    if (rs["MAX_GC_YEAR"].IsNull()) return out;
    const QString year = rs["MAX_GC_YEAR"].Str();
    rs.Open(
        QStringLiteral(
            "SELECT MIN(GC_PERIOD) AS MIN_GC_PERIOD, MAX(GC_PERIOD) AS MAX_GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_YEAR = ?"),
        {year});
    const QDate first = rs["MIN_GC_PERIOD"].Date();
    const QDate last = rs["MAX_GC_PERIOD"].Date();

    // Each company's balance through the read side of the books: the
    // opening of its first run of the year's first period (every later run
    // carries the closing of the run before it, so adding them up would
    // count twice), plus every movement of the year, of actual figures only.
    const orv::ledger::Gl_Selection gl = orv::ledger::Stored_Gl(glCode);
    std::map<int, qint64> balance;
    for (const int company : orv::ledger::Balance_Companies(c, first, last, gl)) {
        const auto openings =
            orv::ledger::Period_Openings(c, company, {{first, QStringLiteral("00")}, {first, QStringLiteral("99")}}, gl);
        // A company with no opening in the first period is read from run "00", so that none of
        // that period's runs is passed over.
        const QString firstRun = openings.empty() ? QStringLiteral("00") : openings.front().suplNo;
        for (const orv::ledger::Gl_Balance& b :
             orv::ledger::Gl_Balances(c, company, {{first, firstRun}, {last, QStringLiteral("99")}}, gl))
            balance[company] += b.Closing(false);
    }
    for (const auto& [company, paise] : balance)
        if (paise != 0) out.push_back({company, paise});
    return out;
}

QString Inactivation_Question(const std::vector<Company_Balance>& balances, const QString& glCode) {
    QStringList names;
    for (const auto& b : balances) names << Get_Company_Name(b.company);
    return QStringLiteral("For ") + names.join(QStringLiteral(" , \n")) +
           QStringLiteral("\nGL Balances Are NonZero. Do You Want To Inactivate GLCode '") + glCode + QStringLiteral("' ? ");
}

std::vector<Fbt_Range> Load_Fbt_Ranges(orv::db::Connection& c, const QString& glCode) {
    std::vector<Fbt_Range> out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT FV_FROM_YEAR, FV_TO_YEAR, FV_FBT_VALUATION_PER FROM ZB_FIN_GL_FBT_VALUATION "
                           "WHERE FV_GLCODE = ? ORDER BY FV_FROM_YEAR, FV_TO_YEAR"),
            {glCode});
    for (; !rs.Eof(); rs.MoveNext()) {
        Fbt_Range r;
        r.fromYear = rs["FV_FROM_YEAR"].Str();
        r.toYear = rs["FV_TO_YEAR"].Str();
        r.percent = orv::typed::Shown_Figure(rs["FV_FBT_VALUATION_PER"].Str());
        out.push_back(r);
    }
    return out;
}

void Save_Fbt_Ranges(orv::db::Connection& c, const QString& glCode, const std::vector<Fbt_Range>& ranges) {
    // The old rows go first, so an empty list, or one whose first range has no From Year, leaves
    // the code without percentages. Outside a transaction, a failed insert would lose the old
    // ranges.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GL_FBT_VALUATION WHERE FV_GLCODE = ?"), {glCode});
    for (const Fbt_Range& r : ranges) {
        if (r.fromYear.trimmed().isEmpty()) break;
        orv::db::Row(QStringLiteral("ZB_FIN_GL_FBT_VALUATION"))
            .Set({{"FV_GLCODE", glCode},
                  {"FV_FROM_YEAR", r.fromYear.trimmed()},
                  {"FV_TO_YEAR", r.toYear.trimmed()},
                  {"FV_FBT_VALUATION_PER", orv::typed::Figure_Text(r.percent)}})
            .Insert(c);
    }
}

std::optional<orv::money::Figure> Fbt_Percent_For_Year(orv::db::Connection& c, const QString& glCode, int year) {
    for (const Fbt_Range& r : Load_Fbt_Ranges(c, glCode)) {
        const qint64 from = orv::typed::Shown_Whole(r.fromYear);
        const bool open = r.toYear.trimmed().isEmpty();
        // The first range that holds the year wins, both ends included. With 2005 to 2007 at 20
        // and 2008 onwards at 50, 2007 gives 20, 2010 gives 50 and 2004 gives nothing. An empty To
        // Year is tested before it is read as a number.
        if (year >= from && (open || year <= orv::typed::Shown_Whole(r.toYear))) return r.percent;
    }
    return std::nullopt;
}

QString Get_CFCode_Desc(orv::db::Connection& c, long cfCode) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CD_DESC FROM ZB_FIN_CFCODES WHERE CD_CF_CODE = ?"), {qlonglong(cfCode)});
    // A code that is missing and one with an empty description look the same to the caller.
    return rs.RecordCount() ? rs["CD_DESC"].Str() : QString();
}

bool Write_CFCode_Listing(orv::db::Connection& c, const QString& path) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CD_CF_CODE, CD_DESC FROM ZB_FIN_CFCODES ORDER BY CD_CF_CODE"));
    // Tested before the report file is created, so that an empty table leaves no file behind.
    if (rs.RecordCount() == 0) return false;
    orv::shell::Report_File f(path);
    f.Print_Line(orv::shell::Centred_Line(QStringLiteral("Cash Flow Groups"), 60, 5));
    f.Print_Line();
    f.Tab(5);
    f.Print(QStringLiteral("Code"));
    f.Tab(13);
    f.Print_Line(QStringLiteral("Description"));
    f.Tab(5);
    f.Print_Line(QString(60, QLatin1Char('-')));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 code = rs["CD_CF_CODE"].Lng();
        // A number is written with room for its sign and one blank after it.
        f.Tab(6);
        // The sign has a place of its own, so positive and negative codes line up: 12 is written "
        // 12 " and -3 is written "-3 ".
        f.Print((code < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(code)) + QStringLiteral(" "));
        f.Tab(14);
        f.Print_Line(orv::shell::Printable_Text(rs["CD_DESC"].Str()));
    }
    // Closed before returning true, so the caller can open the finished listing at once.
    f.Close();
    return true;
}

} // namespace orv::gl

namespace orv::gl {
QString Error_With_Number(const std::exception& e) {
    // The pointer form of dynamic_cast gives null for any other exception instead of throwing;
    // such an error is shown under ErrGeneric, its what() text read in the local 8-bit encoding.
    const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
    return QStringLiteral("ERROR : ") + QString::number(db ? db->Number : orv::db::ErrGeneric) + QStringLiteral("  ") +
           (db ? db->Description : QString::fromLocal8Bit(e.what()));
}
} // namespace orv::gl
