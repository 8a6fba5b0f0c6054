// The two readers of a typed date side by side: the date box's typing
// (Date_Typing, fed key by key as the box feeds it) and the cells' reader
// (grid::Parse_Date, what a masked date cell's text is checked with). A
// date that does not exist or lies outside 1601-01-01..9999-12-31 is no
// date to either: the box keeps the date it held and says so, a cell's
// check refuses the text.
#include "platform/ui/Date_Typing.h"
#include "platform/ui/Grid_Format.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

namespace {

using orv::ui::Date_Typing;

// Types a text as the box takes the keys of a date typed in one go over the
// whole box, then leaves it.
QDate Typed(Date_Typing& t, const QString& keys) {
    t.Select_Part(-1);
    for (QChar ch : keys) t.Type(ch);
    t.Finish();
    return t.Date();
}

TEST(TypedDates, TheBoxTakesRealDatesAndRefusesTheRestKeepingItsOwn) {
    struct Case {
        const char* format;
        const char* typed;
        QDate date;  // the date the box holds after; the held one when refused
        bool refused;
    };
    const QDate held(2020, 6, 30);
    const QString forty = QStringLiteral("0101") + QString(36, QLatin1Char('6'));
    const Case cases[] = {
        // Every shape a date is typed in is taken when the date is real.
        {"dd-MM-yyyy", "01042026", QDate(2026, 4, 1), false},
        {"dd-MM-yyyy", "01/04/2026", QDate(2026, 4, 1), false},
        {"dd-MMM-yyyy", "1-4-26", QDate(2026, 4, 1), false},
        {"dd-MMM-yyyy", "01-Apr-2026", QDate(2026, 4, 1), false},
        {"dd-MM-yyyy", "29-02-2024", QDate(2024, 2, 29), false},
        {"dd-MM-yyyy", "01-01-1601", QDate(1601, 1, 1), false},
        {"dd-MM-yyyy", "31-12-9999", QDate(9999, 12, 31), false},
        {"dd-MM-yyyy", "15", QDate(2020, 6, 15), false},
        // A box without a day holds the held one, as far as the month goes.
        {"MMM-yyyy", "022025", QDate(2025, 2, 28), false},
        // No such day in the month, or outside the range.
        {"dd-MM-yyyy", "31-06-2024", held, true},
        {"dd-MM-yyyy", "29-02-2023", held, true},
        {"dd-MMM-yyyy", "31-Feb-2024", held, true},
        {"dd-MM-yyyy", "01-01-0001", held, true},
        {"dd-MM-yyyy", "01-01-1500", held, true},
        {"dd-MM-yyyy", "31-12-1600", held, true},
        {"dd-MM-yyyy", "01-01-0000", held, true},
        {"dd-MM-yyyy", "01-01-202", held, true},  // three figures of a year are year 202
        {"dd-MM-yyyy", "31", held, true},         // the 31st of the held June
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " typed " + c.typed);
        Date_Typing t(QString::fromLatin1(c.format));
        t.Set_Date(held);
        EXPECT_EQ(Typed(t, QString::fromLatin1(c.typed)), c.date);
        EXPECT_EQ(t.Take_Refusal(), c.refused);
        EXPECT_FALSE(t.Take_Refusal());  // said once
    }
    // Digits typed on past a whole date make no date: the box goes back to
    // the one it held before the typing, and the rest of the keys are not
    // read as a new one.
    Date_Typing t(QStringLiteral("dd-MM-yyyy"));
    t.Set_Date(held);
    EXPECT_EQ(Typed(t, forty), held);
    EXPECT_TRUE(t.Take_Refusal());
    // A fresh typing is taken again.
    EXPECT_EQ(Typed(t, QStringLiteral("01042026")), QDate(2026, 4, 1));
    EXPECT_FALSE(t.Take_Refusal());
}

// Part by part: a part typed over is finished only with the date, so a day
// that the held month lacks is no refusal until the month is typed too.
TEST(TypedDates, APartTypedOverIsJudgedWithTheWholeDate) {
    Date_Typing t(QStringLiteral("dd-MM-yyyy"));
    t.Set_Date(QDate(2024, 6, 30));
    t.Select_Part(0);
    for (QChar ch : QStringLiteral("3107")) t.Type(ch);  // 31, then July
    t.Finish();
    EXPECT_FALSE(t.Take_Refusal());
    EXPECT_EQ(t.Date(), QDate(2024, 7, 31));
    // The year of a 29th of February typed over: a year without one is refused.
    t.Set_Date(QDate(2024, 2, 29));
    t.Select_Part(2);
    for (QChar ch : QStringLiteral("2023")) t.Type(ch);
    EXPECT_TRUE(t.Take_Refusal());
    EXPECT_EQ(t.Date(), QDate(2024, 2, 29));
    // Stepping past the range's end is no typing: it stays at the end.
    t.Set_Date(QDate(9999, 12, 31));
    t.Select_Part(2);
    t.Step(1);
    t.Finish();
    EXPECT_FALSE(t.Take_Refusal());
    EXPECT_EQ(t.Date(), QDate(9999, 12, 31));
}

TEST(TypedDates, TheCellsReaderTakesTheSameDates) {
    struct Case {
        const char* text;
        QDate date;  // invalid: no date
    };
    const Case cases[] = {
        {"04/Apr/2026", QDate(2026, 4, 4)},
        {"29/Feb/2024", QDate(2024, 2, 29)},
        {"01-01-1601", QDate(1601, 1, 1)},
        {"31/Dec/9999", QDate(9999, 12, 31)},
        {"2026-04-04", QDate(2026, 4, 4)},
        {"31/Feb/2026", QDate()},
        {"29/02/2023", QDate()},
        {"31/Jun/2024", QDate()},
        {"01/Jan/0001", QDate()},
        {"01/01/0001", QDate()},
        {"01/01/1500", QDate()},
        {"0001-01-01", QDate()},
        {"Jan-1500", QDate()},
    };
    for (const Case& c : cases) {
        QDateTime when;
        const bool date = orv::ui::grid::Parse_Date(QString::fromLatin1(c.text), &when);
        EXPECT_EQ(date, c.date.isValid()) << c.text;
        if (date) { EXPECT_EQ(when.date(), c.date) << c.text; }
    }
}

} // namespace
