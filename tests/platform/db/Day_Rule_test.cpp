// Dates and date-times alike on both databases: every text a date column may
// hold (written by the program, by SQL, an import or another program of the
// suite) compares by its day under each of the day conditions, reads back as
// the same date and moment, and a date the program binds is stored in one
// text per value.
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "support/TestDatabase.h"

#include <functional>

using orv::db::Recordset;
using orv::db::Sql_Filter;
using orv::test::DbTest;

namespace {

class DayRule : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_days (id INTEGER PRIMARY KEY, d DATE, ts TIMESTAMP)"));
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Value : QVariant();
    }
};

// The shapes of one day, 12 May 2026, as rows hold them, with the moment each
// stands for.
struct Shape {
    const char* text;
    QTime time;
};
const Shape kShapes[] = {
    {"2026-05-12", QTime(0, 0)},
    {"2026-05-12 00:00:00", QTime(0, 0)},
    {"2026-05-12 09:00", QTime(9, 0)},
    {"2026-05-12 09:00:00", QTime(9, 0)},
    {"2026-05-12T09:00:00", QTime(9, 0)},
    {"2026-05-12 09:00:00.250", QTime(9, 0)},
    {"2026-05-12 23:59:59", QTime(23, 59, 59)},
};

TEST_F(DayRule, EveryStoredShapeComparesByItsDayUnderEachCondition) {
    const QDate day(2026, 5, 12);
    struct Condition {
        const char* name;
        std::function<Sql_Filter(const QString&, const QDate&)> make;
        bool before, on, after;  // holds for the stored day against the day before, the day, the day after
    };
    const Condition conditions[] = {
        {"on or before", orv::db::On_Or_Before, false, true, true},
        {"before", orv::db::Before_Day, false, false, true},
        {"on or after", orv::db::On_Or_After, true, true, false},
        {"after", orv::db::After_Day, true, false, false},
        {"on", orv::db::On_Day, false, true, false},
        {"between it and the next", [](const QString& c, const QDate& d) { return orv::db::Days_Between(c, d, d.addDays(1)); },
         true, true, false},
    };
    int id = 0;
    for (const Shape& s : kShapes) {
        // Written as SQL text, the way an import or another program writes it.
        conn().Execute(QStringLiteral("DELETE FROM orv_test_days"));
        conn().Execute(QStringLiteral("INSERT INTO orv_test_days (id, d, ts) VALUES (%1, '%2', '%2')")
                           .arg(++id)
                           .arg(QLatin1String(s.text)));
        for (const char* column : {"d", "ts"}) {
            for (const Condition& k : conditions) {
                const std::pair<QDate, bool> against[] = {{day.addDays(-1), k.before}, {day, k.on}, {day.addDays(1), k.after}};
                for (const auto& [bound, holds] : against) {
                    const Sql_Filter f = k.make(QLatin1String(column), bound);
                    const int n = Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_days WHERE 1 = 1") + f.text, f.values).toInt();
                    EXPECT_EQ(n, holds ? 1 : 0) << s.text << " in " << column << ": " << k.name << " "
                                                << bound.toString(Qt::ISODate).toStdString();
                }
            }
        }
        // Read back: the day from either column, the moment from the time-stamp.
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT d, ts FROM orv_test_days"));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs["d"].Date(), day) << s.text;
        EXPECT_EQ(rs["ts"].Date(), day) << s.text;
        EXPECT_EQ(rs["ts"].DateTime(), QDateTime(day, s.time)) << s.text;
        orv::db::For_Each_Row(conn(), QStringLiteral("SELECT d, ts FROM orv_test_days WHERE id = ?"), {id},
                              [&](const orv::db::Row_Values& r) {
                                  EXPECT_EQ(r.Date(0), day) << s.text;
                                  EXPECT_EQ(r.Date(1), day) << s.text;
                                  EXPECT_EQ(r[1].DateTime(), QDateTime(day, s.time)) << s.text;
                              });
    }
}

TEST_F(DayRule, AStampReadsInEveryShapeAndJunkReadsAsNone) {
    struct Case { QVariant value; QDateTime read; };
    const QDate day(2026, 5, 12);
    const Case cases[] = {
        {QStringLiteral("2026-05-12 09:00"), QDateTime(day, QTime(9, 0))},
        {QStringLiteral("2026-05-12T09:05:07"), QDateTime(day, QTime(9, 5, 7))},
        {QStringLiteral("2026-05-12 09:05:07.123456"), QDateTime(day, QTime(9, 5, 7))},
        {QStringLiteral("2026-05-12"), QDateTime(day, QTime(0, 0))},
        {QDate(2026, 5, 12), QDateTime(day, QTime(0, 0))},
        {QStringLiteral("2026-05-12 9:00"), QDateTime()},
        {QStringLiteral("2026-05-12 25:00"), QDateTime()},
        {QStringLiteral("2026-05-12 09:00 pm"), QDateTime()},
        {QStringLiteral("12-May-2026"), QDateTime()},
    };
    for (const Case& k : cases)
        EXPECT_EQ(orv::db::Field(QString(), k.value).DateTime(), k.read) << k.value.toString().toStdString();
}

TEST_F(DayRule, ADateTheProgramBindsIsStoredInOneTextPerValue) {
    // A day as a date or as a midnight moment is the day alone; a moment is
    // written to the second: the texts both databases hand back.
    struct Case { QVariant value; const char* text; };
    const Case cases[] = {
        {QDate(2026, 5, 12), "2026-05-12"},
        {QDateTime(QDate(2026, 5, 12), QTime(0, 0)), "2026-05-12"},
        {QDateTime(QDate(2026, 5, 12), QTime(9, 0, 5, 700)), "2026-05-12 09:00:05"},
    };
    int id = 0;
    for (const Case& k : cases) {
        conn().Execute(QStringLiteral("INSERT INTO orv_test_days (id, ts) VALUES (?, ?)"), {++id, k.value});
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ts FROM orv_test_days WHERE id = ?"), {id}).toString(), QLatin1String(k.text));
        // A day bound as a midnight moment finds the row of that day whatever its shape.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_days WHERE id = ? AND ts < ?"),
                         {id, QDateTime(QDate(2026, 5, 13), QTime(0, 0))}).toInt(), 1);
    }
}

TEST_F(DayRule, TheBusinessDayIsTheServersAndFollowsItsPin) {
    conn().SetServerNowOverride(QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
    EXPECT_EQ(orv::session::Business_Day(), QDate(2024, 7, 3));
    EXPECT_EQ(orv::session::Business_Now(), QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
    conn().SetServerNowOverride(QDateTime(QDate(2025, 1, 31), QTime(23, 59)));
    EXPECT_EQ(orv::session::Business_Day(), QDate(2025, 1, 31));
    conn().SetServerNowOverride(QDateTime());
    const QDateTime server = conn().ServerNow();
    EXPECT_LE(std::abs(orv::session::Business_Now().secsTo(server)), 2);
}

} // namespace
