// Conveyance claims: the claim week, a trip's amount, and the saves and line
// actions that must refuse a claim another user changed meanwhile.
#include "expenses/core/Conv_Claims.h"

#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"
#include "platform/db/Money.h"

#include <gtest/gtest.h>

namespace orv::expenses {
namespace {

TEST(Conv_Claim_Week, SundayProposesTheComingWeek) {
    struct Case { QDate base; QDate proposedFrom; QDate holdingFrom; };
    const Case cases[] = {
        {QDate(2026, 12, 14), QDate(2026, 12, 14), QDate(2026, 12, 14)},  // Monday
        {QDate(2026, 12, 19), QDate(2026, 12, 14), QDate(2026, 12, 14)},  // Saturday
        {QDate(2026, 12, 20), QDate(2026, 12, 21), QDate(2026, 12, 14)},  // Sunday
        {QDate(2027, 1, 1), QDate(2026, 12, 28), QDate(2026, 12, 28)},    // across the year
    };
    for (const auto& c : cases) {
        const Claim_Week p = Proposed_Week(c.base), h = Week_Holding(c.base);
        EXPECT_EQ(p.from, c.proposedFrom) << c.base.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(p.to, c.proposedFrom.addDays(6));
        EXPECT_EQ(h.from, c.holdingFrom);
        EXPECT_EQ(h.to, c.holdingFrom.addDays(6));
    }
}

TEST(Conv_Claim_Week, LastWholeWeekEndsOnTheLastSundayOnOrBefore) {
    struct Case { QDate day; QDate from; };
    const Case cases[] = {
        {QDate(2024, 5, 15), QDate(2024, 5, 6)},   // Wednesday: nine days back to three days back
        {QDate(2024, 5, 12), QDate(2024, 5, 6)},   // Sunday: its own week
        {QDate(2024, 5, 18), QDate(2024, 5, 6)},   // Saturday: twelve days back to six days back
        {QDate(2024, 5, 13), QDate(2024, 5, 6)},   // Monday: the week just ended
        {QDate(2027, 1, 2), QDate(2026, 12, 21)},  // across the year
    };
    for (const auto& c : cases) {
        const Claim_Week w = Last_Whole_Week(c.day);
        EXPECT_EQ(w.from, c.from) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w.to, c.from.addDays(6));
    }
}

TEST(Conv_Claim_Amount, MileageTimesRateRoundedOnceToPaiseAndNothingPastAnAmount) {
    struct Case { qint64 mileage, rate; std::optional<qint64> amount; };
    const Case cases[] = {{1250, 300, 3750}, {125, 33, 41}, {150, 5, 8}, {0, 500, 0}, {1000, 0, 0},
                          // past the widest amount, the first past 64 bits before it is rounded
                          {9999999999900, 9999900, std::nullopt}, {999999999999900, 200, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Trip_Amount_Paise(c.mileage, c.rate), c.amount) << c.mileage << " x " << c.rate;
}

class Conv_Claim_Save : public orv::test::DbTest {
protected:
    Claim_Header Header() const {
        Claim_Header h;
        h.from = QDate(2026, 12, 14);
        h.to = QDate(2026, 12, 20);
        h.company = 1;
        h.empCode = QStringLiteral("E01");
        h.team = QStringLiteral("EQ");
        h.loc = QStringLiteral("MUM");
        return h;
    }
    static Claim_Line Trip(int day, qint64 amount) {
        Claim_Line l;
        l.date = QDate(2026, 12, day);
        l.timeOut = QTime(9, 0);
        l.timeIn = QTime(10, 0);
        l.mode = QStringLiteral("AU");
        l.amount = amount;
        return l;
    }
    QString Sql(const QString& q) {
        orv::db::Recordset rs(conn());
        rs.Open(q);
        return rs.Eof() ? QString() : rs[0].Str();
    }
    // The stored lines, as the claim form loads them.
    std::vector<Claim_Line> Loaded(qint64 id) {
        std::vector<Claim_Line> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT CD_LINE_ID, CD_STATUS, CD_DATE, CD_AMOUNT FROM ZB_FIN_CONV_CLAIMS_DETAILS "
                               "WHERE CD_ID = ? ORDER BY CD_DATE"),
                {id});
        for (; !rs.Eof(); rs.MoveNext()) {
            Claim_Line l = Trip(rs["CD_DATE"].Date().day(), rs["CD_AMOUNT"].Paise());
            l.lineId = rs["CD_LINE_ID"].Lng();
            l.status = rs["CD_STATUS"].Str();
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(Conv_Claim_Save, ResaveUpdatesPendingLinesInPlaceAndKeepsCancelledOnes) {
    const qint64 id = Save_Claim(conn(), Header(), {Trip(15, 1000), Trip(16, 2000), Trip(17, 500)}, "ACC");
    EXPECT_EQ(Sql("SELECT CC_NET_AMOUNT FROM ZB_FIN_CONV_CLAIMS"), "35");
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CONV_CLAIMS_DETAILS SET CD_STATUS = 'C', CD_CANCELLED_BY = 'BOSS' "
                                  "WHERE CD_DATE = ?"),
                   {QDate(2026, 12, 17)});
    auto lines = Loaded(id);
    ASSERT_EQ(lines.size(), 3u);
    const qint64 firstId = lines[0].lineId;
    lines[0].amount = 1500;
    lines[2].amount = 9900;  // a cancelled line is never rewritten
    Claim_Header h = Header();
    h.ccId = id;
    EXPECT_EQ(Save_Claim(conn(), h, lines, "ACC"), id);
    EXPECT_EQ(Sql(QStringLiteral("SELECT CD_AMOUNT FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_LINE_ID = %1").arg(firstId)), "15");
    EXPECT_EQ(Sql("SELECT CD_CANCELLED_BY FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_STATUS = 'C' AND CD_AMOUNT = 5"), "BOSS");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS_DETAILS"), "3");
}

TEST_F(Conv_Claim_Save, ChangedOrStoppedClaimIsRefusedWhole) {
    const qint64 id = Save_Claim(conn(), Header(), {Trip(15, 1000), Trip(16, 2000)}, "ACC");
    auto lines = Loaded(id);
    Claim_Header h = Header();
    h.ccId = id;
    lines[0].amount = 7700;
    lines.push_back(Trip(18, 100));
    // Another user approved the second line after this form loaded it.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CONV_CLAIMS_DETAILS SET CD_STATUS = 'A' WHERE CD_LINE_ID = ?"), {lines[1].lineId});
    EXPECT_THROW(Save_Claim(conn(), h, lines, "ACC"), Claim_Refused);
    EXPECT_EQ(Sql(QStringLiteral("SELECT %1 FROM ZB_FIN_CONV_CLAIMS_DETAILS")
                      .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("CD_AMOUNT")))),
              "3000");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS_DETAILS"), "2");

    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CONV_CLAIMS SET CC_STOP_ENTRY_FLG_YN = 'Y'"));
    try {
        Save_Claim(conn(), h, Loaded(id), "ACC");
        FAIL() << "a stopped claim was saved";
    } catch (const Claim_Refused& e) {
        EXPECT_EQ(e.message, "Entry Stopped");
    }
    // A second new claim of the same employee and week.
    EXPECT_THROW(Save_Claim(conn(), Header(), {Trip(15, 100)}, "ACC"), Claim_Refused);
}

// The save refuses by the cells' own kinds what the form's cells would:
// a negative figure, nothing written.
TEST_F(Conv_Claim_Save, ANegativeFigureIsRefusedAsTheCellRefusesIt) {
    for (qint64 Claim_Line::*figure : {&Claim_Line::mileage, &Claim_Line::rate, &Claim_Line::amount, &Claim_Line::enclosures}) {
        Claim_Line l = Trip(15, 1000);
        l.*figure = -12025;
        try {
            Save_Claim(conn(), Header(), {Trip(16, 500), l}, "ACC");
            ADD_FAILURE() << "a negative figure was saved";
        } catch (const Claim_Refused& e) {
            EXPECT_EQ(e.message, "Enter Numeric Value");
        }
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS"), "0");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS_DETAILS"), "0");
    EXPECT_EQ(orv::expenses::Claim_Paid_Kind().message(), "Enter Numeric Value");
    EXPECT_TRUE(orv::typed::Scan(orv::expenses::Claim_Paid_Kind(), QStringLiteral("-5")).Refused());
}

// A trip's amount is worked out again from the line's mileage and rate,
// whatever amount came with it, and the net from the amounts worked out; a
// trip too wide for an amount refuses the whole save, naming its line.
TEST_F(Conv_Claim_Save, ATripsAmountIsWorkedOutAgainFromItsMileageAndRate) {
    Claim_Line trip = Trip(15, 99999);  // an amount the line's figures do not give
    trip.mileage = 1250;
    trip.rate = 333;
    trip.tripAmount = true;
    const qint64 id = Save_Claim(conn(), Header(), {Trip(16, 500), trip}, "ACC");
    EXPECT_EQ(Sql("SELECT CD_AMOUNT FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_MILEAGE = 12.5"), "41.63");
    EXPECT_EQ(Sql(QStringLiteral("SELECT CC_NET_AMOUNT FROM ZB_FIN_CONV_CLAIMS WHERE CC_ID = %1").arg(id)), "46.63");
    Claim_Line wide = trip;
    wide.mileage = 999999999999900;
    wide.rate = 200;
    try {
        Save_Claim(conn(), Header(), {Trip(17, 500), wide}, "ACC");
        ADD_FAILURE() << "a trip past an amount was saved";
    } catch (const Claim_Refused& e) {
        EXPECT_EQ(e.message, "The amount of line 2 is beyond the widest amount (9999999999999.99)");
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS_DETAILS"), "2");
}

TEST_F(Conv_Claim_Save, ActionOnAStaleLineLeavesEveryLineAsItWas) {
    const qint64 id = Save_Claim(conn(), Header(), {Trip(15, 1000), Trip(16, 2000)}, "ACC");
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CONV_CLAIMS SET CC_STOP_ENTRY_FLG_YN = 'Y'"));
    const auto lines = Loaded(id);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CONV_CLAIMS_DETAILS SET CD_STATUS = 'C' WHERE CD_LINE_ID = ?"), {lines[1].lineId});
    const std::vector<Action_Line> ticked = {{lines[0].lineId, "H", "wait"}, {lines[1].lineId, "H", "wait"}};
    EXPECT_THROW(Apply_Claim_Action(conn(), id, Claim_Action::Hold, false, ticked, "APR"), Claim_Refused);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ZB_FIN_CONV_CLAIMS_DETAILS WHERE CD_STATUS = 'O' OR CD_HOLD_BY IS NOT NULL"), "0");
    // Claim entry may not cancel once the claim is stopped; the approvers may.
    EXPECT_THROW(Apply_Claim_Action(conn(), id, Claim_Action::Cancel, true, {ticked[0]}, "ACC"), Claim_Refused);
    Apply_Claim_Action(conn(), id, Claim_Action::Hold, false, {ticked[0]}, "APR");
    EXPECT_EQ(Sql("SELECT CD_STATUS || '/' || CD_HOLD_BY || '/' || CD_HOLD_REASON FROM ZB_FIN_CONV_CLAIMS_DETAILS "
                  "WHERE CD_HOLD_DATE IS NOT NULL"),
              "O/APR/wait");
}

} // namespace
} // namespace orv::expenses
