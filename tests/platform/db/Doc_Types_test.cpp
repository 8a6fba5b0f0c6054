// The value types of a document number, a company id and a line's side:
// how each is bound, read back and written.
#include "platform/db/Doc_Types.h"
#include "platform/db/Recordset.h"

#include <QMetaType>
#include <gtest/gtest.h>

namespace {

using namespace orv::doc;

TEST(DocTypes, ADocumentNumberIsBoundReadAndWrittenAsAWholeNumber) {
    // Past 2^53 a double holds no longer every whole number; 1234567 is the
    // smallest that QString::number(double) writes with an exponent.
    for (const Doc_No no : {Doc_No{0}, Doc_No{1234567}, Doc_No{9999999999LL}, Doc_No{9007199254740993LL}}) {
        const QVariant bound = Doc_No_Value(no);
        EXPECT_EQ(bound.typeId(), QMetaType::LongLong) << no;
        EXPECT_EQ(bound.toLongLong(), no);
        EXPECT_EQ(Doc_No_Text(no), QString::number(no));
        EXPECT_EQ(Doc_No_Of(orv::db::Field(QStringLiteral("TM_DOCNO"), bound)), no);
    }
    EXPECT_EQ(Doc_No_Text(1234567), "1234567");
    EXPECT_EQ(Doc_No_Text(9007199254740993LL), "9007199254740993");
    EXPECT_EQ(Doc_No_Text(-5), "-5");
    // NUMERIC comes back as a double on one database and as its text on the other
    EXPECT_EQ(Doc_No_Of(orv::db::Field(QStringLiteral("N"), QVariant(1234567.0))), 1234567);
    EXPECT_EQ(Doc_No_Of(orv::db::Field(QStringLiteral("N"), QVariant(QStringLiteral("9999999999")))), 9999999999LL);
    EXPECT_EQ(Doc_No_Of(orv::db::Field(QStringLiteral("N"), QVariant())), 0);
}

TEST(DocTypes, ACompanyBoxTextKeysAsItsId) {
    EXPECT_EQ(Company_Of(QStringLiteral(" 7 ")), 7);
    EXPECT_EQ(Company_Of(QStringLiteral("12")), 12);
    EXPECT_EQ(Company_Of(QString()), std::nullopt);
    EXPECT_EQ(Company_Of(QStringLiteral("7a")), std::nullopt);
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
