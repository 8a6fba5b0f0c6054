// Leases: the schedule made from the terms, the checks of the terms, and
// the saves (the next code, and a later save that keeps what the books and
// the payments fixed).
#include "assets/core/Leases.h"

#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

namespace orv::assets {
namespace {

TEST(LeaseSchedule, MonthsDueDatesAndAmounts) {
    struct Case { QDate start; int count, freq, day; int k; QDate month, due; };
    const Case cases[] = {
        {QDate(2005, 1, 1), 4, 3, 5, 4, QDate(2005, 10, 1), QDate(2005, 10, 5)},    // Jan, Apr, Jul, Oct
        {QDate(2002, 4, 1), 1, 1, 31, 1, QDate(2002, 4, 1), QDate(2002, 4, 30)},    // April has no 31st
        {QDate(2004, 1, 1), 2, 1, 30, 2, QDate(2004, 2, 1), QDate(2004, 2, 29)},    // leap February
        {QDate(2005, 3, 17), 12, 1, 31, 12, QDate(2006, 2, 1), QDate(2006, 2, 28)}, // a start not on day 1
    };
    for (const Case& c : cases) {
        const auto rows = Make_Lease_Schedule(c.start, c.count, c.freq, c.day, 100000);
        ASSERT_EQ(rows.size(), size_t(c.count));
        const Lease_Instalment& i = rows[c.k - 1];
        EXPECT_EQ(i.number, c.k);
        EXPECT_EQ(i.month, c.month);
        EXPECT_EQ(i.dueDate, c.due);
        EXPECT_EQ(i.parts[0], 100000);
        EXPECT_EQ(i.amountDuePaise, 100000);
        EXPECT_FALSE(i.parts[1].has_value());
    }
    std::array<std::optional<qint64>, kLeaseParts> parts{100000, 10000, {}, {}, {}, {}, 5000, 250};
    EXPECT_EQ(Amount_Due(parts), 105250);  // the set-off is subtracted
}

TEST(LeaseSchedule, TermsOutsideTheirRangeAreRefused) {
    struct Case { int freq, day, count; std::optional<qint64> amount; const char* starts; };
    const Case cases[] = {
        {1, 1, 1, 1, ""},
        {0, 1, 1, 100, "Pay Frequency"}, {100, 1, 1, 100, "Pay Frequency"},
        {1, 0, 1, 100, "Due Day"}, {1, 32, 1, 100, "Due Day"},
        {1, 1, 0, 100, "No. of Installment"}, {1, 1, 1000, 100, "No. of Installment"},
        {1, 1, 1, 0, "Amount"}, {1, 1, 1, std::nullopt, "Amount"},
    };
    for (const Case& c : cases) {
        const QString refusal = Check_Lease_Terms(c.freq, c.day, c.count, c.amount);
        EXPECT_TRUE(*c.starts ? refusal.startsWith(QString::fromLatin1(c.starts)) : refusal.isEmpty())
            << c.freq << " " << c.day << " " << c.count << " " << refusal.toStdString();
    }
}

TEST(LeaseSchedule, DueDatesPastTheLastKeptDayAreRefusedNamingTheTerms) {
    // Pay Frequency 99, Due Day 31 and 999 instalments: the last falls due on 31-Oct-10238.
    const QString refusal = Check_Lease_Dates(QDate(2005, 4, 1), 99, 31, 999);
    for (const char* part : {"Pay Frequency 99", "Due Day 31", "999 instalments", "Apr-2005", "31-Dec-9999", "31-Oct-10238"})
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(part))) << part << " in " << refusal.toStdString();
    EXPECT_EQ(Make_Lease_Schedule(QDate(2005, 4, 1), 999, 99, 31, 100).back().dueDate, QDate(10238, 10, 31));
    // The last day kept is the last day allowed; a month more is refused.
    EXPECT_TRUE(Check_Lease_Dates(QDate(9999, 11, 1), 1, 31, 2).isEmpty());
    EXPECT_FALSE(Check_Lease_Dates(QDate(9999, 11, 1), 1, 31, 3).isEmpty());
    EXPECT_TRUE(Check_Lease_Dates(QDate(2026, 4, 1), 99, 31, 12).isEmpty());
}

class LeaseSave : public orv::test::DbTest {
protected:
    Lease_Terms Terms() const {
        Lease_Terms t;
        t.description = QStringLiteral(" Servers ");
        t.supplier = QStringLiteral("S1");
        t.company = 1;
        t.location = QStringLiteral("MUM");
        t.glCode = QStringLiteral("3052");
        t.payFreq = 1;
        t.dueDay = 5;
        t.count = 3;
        t.startMonth = QDate(2005, 4, 1);
        t.endMonth = QDate(2005, 6, 1);
        t.amountPaise = 100000;
        return t;
    }
    QString Scalar(const QString& sql) {
        orv::db::Recordset rs(conn());
        rs.Open(sql);
        return rs.Eof() ? QString() : rs[0].Str();
    }
};

TEST_F(LeaseSave, NewLeasesAreNumberedAndARecordedLeaseKeepsItsPrincipal) {
    const auto rows = Make_Lease_Schedule(QDate(2005, 4, 1), 3, 1, 5, 100000);
    EXPECT_THROW(Save_New_Lease(conn(), Terms(), {}, {}, QStringLiteral("ACC")), Lease_Refusal);
    EXPECT_EQ(Save_New_Lease(conn(), Terms(), {}, rows, QStringLiteral("ACC")), 1);
    EXPECT_EQ(Save_New_Lease(conn(), Terms(), {}, rows, QStringLiteral("ACC")), 2);
    EXPECT_EQ(Scalar("SELECT LA_DESCRIPTION || LA_TERMINATE_YN || LA_COMPLETE_YN FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = 2"),
              "ServersNN");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = 2 AND LS_SALESTAX IS NULL"), "3");

    // Lease 1 is recorded in the books and its April instalment paid.
    conn().Execute("UPDATE ZB_FIN_LEASED_ASSETS SET LA_TRXMAIN_ID = 77 WHERE LA_ASSET_CODE = 1");
    conn().Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_TRXID = 90, LS_AMOUNT_PAID = 1000 WHERE LS_ASSET_CODE = 1"
                   " AND LS_MONTH = ?", {QDate(2005, 4, 1)});
    auto edited = rows;
    for (auto& i : edited) {
        i.parts[0] = 90000;    // a principal changed in the grid
        i.parts[1] = 5000;
        i.amountDuePaise = Amount_Due(i.parts);
    }
    Lease_Changeable more;
    more.vendorName = QStringLiteral("Zen");
    Save_Lease_Changes(conn(), 1, more, edited, QStringLiteral("BOSS"));
    EXPECT_EQ(Scalar("SELECT LA_VENDOR_NAME || LA_UPDATED_BY FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = 1"), "ZenBOSS");
    // Unpaid rows take the interest, keep the principal; the paid row is untouched.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = 1 AND LS_INSTALLMENT = 1000"
                     " AND LS_OTHER = 50 AND LS_AMOUNT_DUE = 1050"), "2");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = 1 AND LS_OTHER IS NULL"
                     " AND LS_TRXID = 90"), "1");
    EXPECT_THROW(Save_Lease_Changes(conn(), 9, more, edited, QStringLiteral("BOSS")), Lease_Refusal);
}

TEST_F(LeaseSave, ASchedulePastTheLastKeptDayWritesNothing) {
    Lease_Terms t = Terms();
    t.payFreq = 99;
    t.dueDay = 31;
    t.count = 999;
    try {
        Save_New_Lease(conn(), t, {}, Make_Lease_Schedule(t.startMonth, t.count, t.payFreq, t.dueDay, 100000), QStringLiteral("ACC"));
        ADD_FAILURE() << "saved";
    } catch (const Lease_Refusal& e) {
        EXPECT_TRUE(e.message.startsWith(QStringLiteral("Pay Frequency 99, Due Day 31 and 999 instalments"))) << e.message.toStdString();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_LEASED_ASSETS"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_LEASING_SCHEDULE"), "0");
}

// A day past the year 9999 written by another path reads back as that day
// on both databases (SQLite keeps its text, PostgreSQL its date), and the
// reloaded lease lists its rows in the same order on both.
TEST_F(LeaseSave, ADayPastTheYear9999StoredElsewhereReadsBackAlike) {
    const auto rows = Make_Lease_Schedule(QDate(2005, 4, 1), 3, 1, 5, 100000);
    ASSERT_EQ(Save_New_Lease(conn(), Terms(), {}, rows, QStringLiteral("ACC")), 1);
    const QDate far(10238, 10, 31);
    conn().Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_MONTH = ?, LS_DUE_DATE = ? WHERE LS_ASSET_CODE = 1 AND LS_MONTH = ?",
                   {QDate(10238, 10, 1), far, QDate(2005, 5, 1)});
    orv::db::Recordset rs(conn());
    rs.Open("SELECT LS_DUE_DATE FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_INSTALLMENT_NO = 2");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Date(), far);
    EXPECT_EQ(rs[0].Str(), "10238-10-31");
    EXPECT_EQ(rs[0].DateTime(), QDateTime(far, QTime(0, 0)));
    QDate walked;
    orv::db::For_Each_Row(conn(), "SELECT LS_DUE_DATE FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_INSTALLMENT_NO = 2", {},
                          [&](const orv::db::Row_Values& r) { walked = r["LS_DUE_DATE"].Date(); });
    EXPECT_EQ(walked, far);
    const auto lease = Load_Lease_Record(conn(), 1);
    ASSERT_TRUE(lease.has_value());
    ASSERT_EQ(lease->rows.size(), 3u);
    EXPECT_EQ(lease->rows[0].dueDate, QDate(2005, 4, 5));
    EXPECT_EQ(lease->rows[2].dueDate, far);
    EXPECT_EQ(lease->rows[2].month, QDate(10238, 10, 1));
}

} // namespace
} // namespace orv::assets
