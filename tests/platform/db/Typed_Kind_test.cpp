// The one scanner of typed values, kind by kind: what each kind reads exactly
// and what it refuses (never rounds, never reads in part).
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using orv::money::Figure;
using orv::typed::Kind;
using orv::typed::Scan;
using orv::typed::Scanned;

// A figure as its decimal text, the decimals as typed ("12.50").
QString Text_Of(const Scanned& s) { return orv::typed::Figure_Text(s.figure); }

// Each row pairs one kind with texts on both sides of its limits. The refused texts of every row
// are held to the same message, "Enter Numeric Value", so a kind that refuses in other words, such
// as a date, needs a test of its own.
struct Case {
    const char* name;
    Kind kind;
    std::vector<std::pair<const char*, const char*>> good;  // typed, read as (Figure_Text or yyyy-MM-dd)
    std::vector<const char*> refused;
};

// Above the largest signed 64-bit value, 9223372036854775807, though an unsigned one would still
// hold it: a scanner that let the digits wrap would read some other number instead of refusing.
const char* const kTwentyDigits = "12345678901234567890";

// Limits are tried in pairs, the last text accepted beside the first refused: 9999999999999.99 and
// 10000000000000 for an amount, 100.00 and 100.01 for a percentage. Commas pass in threes
// (1,234.50) or in the Indian manner (1,00,000.50), but not as 5,00 or 0,500, while zeros in front
// without a comma are dropped (00123 is 123). A whole number refuses 7.0 as well as 7.5: the point
// itself is refused, not just a fraction. At_Most takes the place of the percentage's own limit of
// 100, so 500 passes there.
std::vector<Case> Cases() {
    return {
        {"amount", Kind::Amount(),
         {{"1,234.50", "1234.50"}, {"1,00,000.50", "100000.50"}, {" 7 ", "7"}, {"+5.", "5"}, {".5", "0.5"},
          {"0", "0"}, {"9999999999999.99", "9999999999999.99"}, {"00123", "123"}},
         {"2x5", "1e3", "2.5e1", "12.345", kTwentyDigits, "-1", "inf", "nan", "0,500", "00,000", "5,00", "1,5",
          "10000000000000", "12 kg", "1.2.3", "- 5", "abc", "1,000.5,0"}},
        {"signed amount", Kind::Amount().Signed(),
         {{"-1", "-1"}, {"-12,34,567.5", "-1234567.5"}, {"-9999999999999.99", "-9999999999999.99"}},
         {"-10000000000000", "--1", "-1e3"}},
        {"figure of four decimals", Kind::Figure(4),
         {{"12.3456", "12.3456"}, {"0.0001", "0.0001"}, {"1,000", "1000"}, {"123456789012345678", "123456789012345678"}},
         {"12.34567", "-1", "1e3", "inf", "nan", kTwentyDigits, "0,500", "5,00"}},
        {"rate", Kind::Rate(2), {{"18", "18"}, {"18.25", "18.25"}}, {"-1", "18.255", "2x5"}},
        {"quantity that may fall", Kind::Quantity(3).Signed(), {{"-1.5", "-1.5"}, {"2.125", "2.125"}}, {"2.1255"}},
        {"percentage", Kind::Percentage(),
         {{"0", "0"}, {"12.5", "12.5"}, {"100", "100"}, {"100.00", "100.00"}},
         {"500", "-1", "100.01", "12.345", "1E2"}},
        {"percentage beyond a hundred", Kind::Percentage().At_Most(Figure{500, 0}), {{"500", "500"}}, {"500.01"}},
        {"whole number", Kind::Whole(1, 31), {{"1", "1"}, {"31", "31"}, {"07", "7"}}, {"0", "32", "7.5", "7.0", "-1", "1e1"}},
        {"document number", Kind::Doc_No(),
         {{"1", "1"}, {"9999999999", "9999999999"}, {"9,999,999,999", "9999999999"}},
         {"0", "-5", "10000000000", "1e3", "7x5", "45x7", "2.5"}},
        {"document number of six digits", Kind::Doc_No(6), {{"999999", "999999"}}, {"1000000"}},
    };
}

TEST(TypedKinds, EachKindReadsItsTextsExactlyAndRefusesTheRest) {
    for (const Case& c : Cases()) {
        for (const auto& [typed, read] : c.good) {
            const Scanned s = Scan(c.kind, QString::fromLatin1(typed));
            EXPECT_EQ(s.outcome, Scanned::Outcome::Value) << c.name << " \"" << typed << '"';
            // Compared as text, not as a number, so the decimals typed must survive: 100.00 read
            // as 100 would fail here.
            EXPECT_EQ(Text_Of(s), QString::fromLatin1(read)) << c.name << " \"" << typed << '"';
        }
        for (const char* typed : c.refused) {
            const Scanned s = Scan(c.kind, QString::fromLatin1(typed));
            EXPECT_TRUE(s.Refused()) << c.name << " \"" << typed << "\" read as " << Text_Of(s).toStdString();
            // The wording is the same whether the text is malformed (2x5), too long in its
            // decimals (12.345) or out of range (32 for 1 to 31).
            EXPECT_EQ(s.message, QStringLiteral("Enter Numeric Value")) << c.name;
        }
    }
}

TEST(TypedKinds, ADateIsARealDayWithinTheOneRange) {
    const Kind date = Kind::Date();
    const struct {
        // The day comes before the month, so 05/04/2019 is 5 April, and a year of two digits, 19,
        // is 2019. 1601-01-01 and 9999-12-31 are the outermost days tried.
        const char* typed;
        const char* read;
    } good[] = {{"05-Apr-2019", "2019-04-05"}, {"5/apr/19", "2019-04-05"}, {"05/04/2019", "2019-04-05"},
                {"2019-04-05", "2019-04-05"}, {"29-02-2024", "2024-02-29"}, {"01/01/1601", "1601-01-01"},
                {"31-Dec-9999", "9999-12-31"}};
    for (const auto& g : good) {
        const Scanned s = Scan(date, QString::fromLatin1(g.typed));
        EXPECT_EQ(s.outcome, Scanned::Outcome::Value) << g.typed;
        EXPECT_EQ(s.date, QDate::fromString(QString::fromLatin1(g.read), Qt::ISODate)) << g.typed;
    }
    // Days the calendar lacks (29 February 2023), days before 1601, and texts with a part missing,
    // run together or left over. A time after the date is refused here, though Shown_Date accepts
    // one.
    for (const char* typed : {"31-06-2024", "29-02-2023", "31/Feb/2024", "01-01-0001", "31/12/1600", "01/Jan/1500",
                              "2019-04-05 10:30", "Apr-2019", "05-04-2019x", "12052024", "5"}) {
        const Scanned s = Scan(date, QString::fromLatin1(typed));
        EXPECT_TRUE(s.Refused()) << typed;
        EXPECT_EQ(s.message, QStringLiteral("Enter Valid Date")) << typed;
    }
}

TEST(TypedKinds, EmptyMeansNothingTypedUnlessTheKindRequiresIt) {
    for (const Kind& k : {Kind::Amount(), Kind::Figure(4), Kind::Doc_No(), Kind::Date()}) {
        const Scanned s = Scan(k, QStringLiteral("   "));
        EXPECT_TRUE(s.Empty());
        // Nothing typed also comes out as 0 paise, so a caller that must tell it from a typed 0
        // has to ask Empty() first.
        EXPECT_EQ(orv::typed::Paise_Of(s), 0);
        EXPECT_FALSE(s.date.isValid());
    }
    // Required turns the empty outcome into a refusal that carries the given message.
    const Scanned required = Scan(Kind::Amount().Required(QStringLiteral("Enter Amount")), QString());
    EXPECT_TRUE(required.Refused());
    EXPECT_EQ(required.message, QStringLiteral("Enter Amount"));
    // A message of the form's own, for every refusal of the kind.
    EXPECT_EQ(Scan(Kind::Percentage().Message(QStringLiteral("Invalid GST %")), QStringLiteral("500")).message,
              QStringLiteral("Invalid GST %"));
}

TEST(TypedKinds, TheValuesHandedOverAreExact) {
    EXPECT_EQ(orv::typed::Paise_Of(Scan(Kind::Amount(), QStringLiteral("9,999,999,999,999.99"))), 999999999999999LL);
    // One decimal typed still counts in hundredths: 12.3 is 1230 paise, not 123.
    EXPECT_EQ(orv::typed::Paise_Of(Scan(Kind::Amount(), QStringLiteral("12.3"))), 1230);
    // Ten nines do not fit in 32 bits, so the number must stay in 64 bits all the way to the
    // caller.
    EXPECT_EQ(orv::typed::Whole_Of(Scan(Kind::Doc_No(), QStringLiteral("9999999999"))), 9999999999LL);
    const Figure f = Scan(Kind::Figure(4), QStringLiteral("0.0005")).figure;
    // The value is digits divided by ten to the power of scale: 5 / 10000 is 0.0005.
    EXPECT_EQ(f.digits, 5);
    EXPECT_EQ(f.scale, 4);
}

// What the program wrote is read back without a refusal: grouping dropped,
// anything else 0 or no date. Never for typed text.
TEST(TypedKinds, ShownTextIsReadLeniently) {
    EXPECT_EQ(orv::typed::Shown_Paise(QStringLiteral("1,23,456.50")), 12345650);
    EXPECT_EQ(orv::typed::Shown_Paise(QStringLiteral("")), 0);
    EXPECT_EQ(orv::typed::Shown_Whole(QStringLiteral("4711")), 4711);
    EXPECT_EQ(orv::typed::Shown_Whole(QStringLiteral("")), 0);
    // The closing zero stays, since the scale is taken from the text as shown.
    EXPECT_EQ(orv::typed::Figure_Text(orv::typed::Shown_Figure(QStringLiteral("1,000.1250"))), QStringLiteral("1000.1250"));
    EXPECT_EQ(orv::typed::Shown_Date(QStringLiteral("2019-04-05 10:30:00")), QDate(2019, 4, 5));
    EXPECT_FALSE(orv::typed::Shown_Date(QStringLiteral("no date")).isValid());
}

} // namespace
