// The value types of a document number, a document id, a company id and a
// line's side: how each is bound, read back and written.
#include "platform/db/Doc_Types.h"
#include "platform/db/Recordset.h"

#include <QMetaType>
#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace orv::doc;

// A number, an id and a company are three things: none passes for another
// or for a bare integer, none is made from a double, and none adds up.
static_assert(!std::is_convertible_v<qint64, Doc_No> && !std::is_convertible_v<Doc_No, qint64>);
static_assert(!std::is_convertible_v<qint64, Trx_Id> && !std::is_convertible_v<Trx_Id, qint64>);
static_assert(!std::is_convertible_v<int, Company_Id> && !std::is_convertible_v<Company_Id, int>);
static_assert(!std::is_constructible_v<Doc_No, Trx_Id> && !std::is_constructible_v<Trx_Id, Doc_No>);
static_assert(!std::is_constructible_v<Company_Id, Doc_No> && !std::is_constructible_v<Trx_Id, Company_Id>);
static_assert(!std::is_constructible_v<Doc_No, double> && !std::is_constructible_v<Trx_Id, double>);
template <typename T>
concept Adds = requires(T a, T b) { a + b; } || requires(T a) { a + 1; } || requires(T a) { ++a; };
static_assert(!Adds<Doc_No> && !Adds<Trx_Id> && !Adds<Company_Id>);
static_assert(Doc_No().IsNull() && !Doc_No(1).IsNull() && Doc_No(3) < Doc_No(4) && Trx_Id(7) == Trx_Id(7));

TEST(DocTypes, EachBindsAsItsNumberAndReadsBackFromAField) {
    // Past 2^53 a double holds no longer every whole number; 1234567 is the
    // smallest that QString::number(double) writes with an exponent; past
    // 2^31 an id no longer fits the 32 bits the forms once held it in.
    for (const qint64 n : {0LL, 1234567LL, 2147483648LL, 9999999999LL, 9007199254740993LL}) {
        const QVariant doc = Doc_No(n), trx = Trx_Id(n);
        EXPECT_EQ(doc.typeId(), QMetaType::LongLong) << n;
        EXPECT_EQ(doc.toLongLong(), n);
        EXPECT_EQ(trx.typeId(), QMetaType::LongLong) << n;
        EXPECT_EQ(trx.toLongLong(), n);
        EXPECT_EQ(Doc_No_Text(Doc_No(n)), QString::number(n));
        EXPECT_EQ(orv::db::Field(QStringLiteral("TM_DOCNO"), doc).DocNo(), Doc_No(n)) << n;
        EXPECT_EQ(orv::db::Field(QStringLiteral("TM_TRXID"), trx).TrxId(), Trx_Id(n)) << n;
    }
    const QVariant company = Company_Id(7);
    EXPECT_EQ(company.typeId(), QMetaType::Int);
    EXPECT_EQ(orv::db::Field(QStringLiteral("TM_SRC_COMPANY"), company).CompanyId(), Company_Id(7));
    EXPECT_EQ(Doc_No_Text(Doc_No(-5)), "-5");
    // NUMERIC comes back as a double on one database and as its text on the
    // other; NULL is the null value
    struct Read {
        QVariant stored;
        qint64 number;
    };
    for (const Read& r : {Read{QVariant(1234567.0), 1234567}, Read{QVariant(QStringLiteral("9999999999")), 9999999999LL},
                          Read{QVariant(), 0}}) {
        const orv::db::Field f(QStringLiteral("N"), r.stored);
        EXPECT_EQ(f.DocNo(), Doc_No(r.number)) << r.number;
        EXPECT_EQ(f.TrxId(), Trx_Id(r.number)) << r.number;
    }
    EXPECT_TRUE(orv::db::Field(QStringLiteral("N"), QVariant()).CompanyId().IsNull());
}

TEST(DocTypes, ACompanyBoxTextKeysAsItsId) {
    EXPECT_EQ(Company_Of(QStringLiteral(" 7 ")), Company_Id(7));
    EXPECT_EQ(Company_Of(QStringLiteral("12")), Company_Id(12));
    EXPECT_EQ(Company_Of(QString()), std::nullopt);
    EXPECT_EQ(Company_Of(QStringLiteral("7a")), std::nullopt);
    // an empty box names no company: the null id, which keys no barrel
    EXPECT_EQ(Company_In(QStringLiteral(" 7")), Company_Id(7));
    EXPECT_TRUE(Company_In(QString()).IsNull());
    EXPECT_TRUE(Company_In(QStringLiteral("abc")).IsNull());
    const QVariant id = Company_Key(QStringLiteral(" 7"));
    EXPECT_EQ(id.typeId(), QMetaType::Int);
    EXPECT_EQ(id.toInt(), 7);
    // a text naming no company matches no row, never company 0
    const QVariant text = Company_Key(QStringLiteral("abc"));
    EXPECT_EQ(text.typeId(), QMetaType::QString);
    EXPECT_EQ(text.toString(), "abc");
}

TEST(DocTypes, ASideIsItsStoredLetterAndItsSign) {
    struct Case {
        const char* letter;
        Side side;
        const char* written;
        int sign;
    };
    const Case cases[] = {
        {"D", Side::Dr, "D", 1}, {"C", Side::Cr, "C", -1}, {"", Side::None, "", 0},
        {"d", Side::None, "", 0}, {"X", Side::None, "", 0}, {"DC", Side::None, "", 0},
    };
    for (const Case& c : cases) {
        const Side s = Side_Of(QString::fromLatin1(c.letter));
        EXPECT_EQ(s, c.side) << c.letter;
        EXPECT_EQ(Side_Letter(s), QString::fromLatin1(c.written)) << c.letter;
        EXPECT_EQ(Sign(s), c.sign) << c.letter;
        EXPECT_EQ(Signed(250, s), 250 * c.sign) << c.letter;
    }
    EXPECT_EQ(Opposite(Side::Dr), Side::Cr);
    EXPECT_EQ(Opposite(Side::Cr), Side::Dr);
    EXPECT_EQ(Opposite(Side::None), Side::None);
}

} // namespace
