// The tax of an income accrual, worked out in whole units, and the form a
// report opens an accrual on.
#include "support/TestDatabase.h"
#include "documents/core/Accrual_Tax.h"
#include "platform/db/Money.h"
#include "documents/forms/Ent_JV_IncAccr.h"
#include "documents/forms/Ent_JV_IncAccr_GST.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace orv::accrual;

namespace {

// Each row compares two joined texts, so a failure prints the whole set of rates or amounts at
// once. Each tax, and the total too, is rounded up to a whole unit on its own: 18 % of 1001 is
// 180.18 and gives 181, while each half of 90.09 gives 91, so the total and the halves need not
// add up.
TEST(AccrualTax, GstByStatesSaleTypeAndInclusiveAmount) {
    struct Case {
        const char* why;
        Sale_Type sale;
        const char* rate;
        const char* income;
        // For a sale under GST, a supply state equal to the home state splits the rate into two
        // halves; another state puts the whole rate on the third tax. Surrounding blanks do not
        // count in the comparison.
        const char* supply;  // the home state is "27"
        // When set, the income already holds the tax: 1181 at 18 % holds 1181 * 18 / 118 = 180.15,
        // rounded up to 181, which leaves 1000.00. The halves come from the same 1181 as 90.08
        // each, hence 91 and not the 90 that 9 % of 1000 would give.
        bool inclusive;
        // rates CGST/SGST/IGST, then income part, total, CGST, SGST, IGST
        const char* rates;
        // The income part is compared as text: it stays "1000" when the tax comes on top and has
        // two decimals, "1000.00", when the amount was inclusive.
        const char* amounts;
    };
    const Case cases[] = {
        {"same state, 18 %", Sale_Type::Gst, "18", "1000", "27", false, "9/9/0", "1000/180/90/90/0"},
        {"each tax rounded up alone", Sale_Type::Gst, "18", "1001", "27", false, "9/9/0", "1001/181/91/91/0"},
        {"inclusive of 18 %", Sale_Type::Gst, "18", "1181", "27", true, "9/9/0", "1000.00/181/91/91/0"},
        {"inclusive, exact", Sale_Type::Gst, "18", "1180", "27", true, "9/9/0", "1000.00/180/90/90/0"},
        {"another state", Sale_Type::Gst, "18", "1000", "29", false, "0/0/18", "1000/180/0/0/180"},
        {"states compared trimmed", Sale_Type::Gst, "18", "1000", " 27 ", false, "9/9/0", "1000/180/90/90/0"},
        {"5 % halves to 2.5", Sale_Type::Gst, "5", "1000", "27", false, "2.5/2.5/0", "1000/50/25/25/0"},
        {"no double's hair: 2.2 % of 1500", Sale_Type::Gst, "2.2", "1500", "29", false, "0/0/2.2", "1500/33/0/0/33"},
        {"half of 0.25 % goes to the even digit", Sale_Type::Gst, "0.25", "10000", "27", false, "0.12/0.12/0",
         "10000/25/12/12/0"},
        {"reverse charge", Sale_Type::Rcm, "18", "1000", "27", false, "0/0/0", "1000/0/0/0/0"},
        {"export, inclusive", Sale_Type::Export, "18", "1180", "29", true, "0/0/0", "1180.00/0/0/0/0"},
    };
    for (const Case& c : cases) {
        Gst_Input in;
        in.sale = c.sale;
        in.clientCode = QStringLiteral("C1");
        in.trxType = QStringLiteral("ACR");
        in.typeRate = QString::fromLatin1(c.rate);
        in.income = orv::money::ParsePaise(QString::fromLatin1(c.income));
        in.homeState = QStringLiteral("27");
        in.supplyState = QString::fromLatin1(c.supply);
        in.inclusive = c.inclusive;
        const Gst_Result r = Calc_Gst(in);
        ASSERT_EQ(r.outcome, Gst_Result::Done) << c.why;
        EXPECT_EQ(QStringList({r.cgstRate, r.sgstRate, r.igstRate}).join('/'), QString::fromLatin1(c.rates)) << c.why;
        EXPECT_EQ(QStringList({r.incomeAmt, r.totalGst, r.cgst, r.sgst, r.igst}).join('/'), QString::fromLatin1(c.amounts))
            << c.why;
    }
}

// The steps share one input and change it bit by bit, so their order matters: each expectation
// rests on what the earlier steps filled in or cleared.
TEST(AccrualTax, GstStopsWithoutClientTypeOrStates) {
    Gst_Input in;
    in.typeRate = QStringLiteral("18");
    in.income = 100000;
    in.homeState = QStringLiteral("27");
    EXPECT_EQ(Calc_Gst(in).outcome, Gst_Result::Unchanged);  // no client, no type
    in.clientCode = QStringLiteral("C1");
    in.trxType = QStringLiteral("ACR");
    EXPECT_EQ(Calc_Gst(in).outcome, Gst_Result::States_Missing);  // an income and no supply state
    in.supplyState = QStringLiteral("27");
    in.homeState.clear();
    const Gst_Result r = Calc_Gst(in);
    EXPECT_EQ(r.outcome, Gst_Result::States_Missing);
    // The rate is still handed back on this outcome, although no tax was worked out for lack of a
    // state.
    EXPECT_EQ(r.gstRate, QStringLiteral("18"));
    // An income that is no amount above 0 leaves nothing to build from (the
    // box's kind refuses one as it is typed).
    in.homeState = QStringLiteral("27");
    // Zero and a negative amount both give an empty text, not "0".
    for (const qint64 bad : {0LL, -500LL}) {
        in.income = bad;
        EXPECT_TRUE(Calc_Gst(in).incomeAmt.isEmpty()) << bad;
    }
    // The income is held in hundredths: 100050 is 1000.50, and the text drops the trailing zero.
    in.income = 100050;
    EXPECT_EQ(Calc_Gst(in).incomeAmt, QStringLiteral("1000.5"));
}

// Many dates stand in pairs on both sides of a change, such as 31 May and 1 June 2016, so a limit
// moved by a day fails. The combined rate is a figure of its own: 15 on 1 June 2016 is 14 + 0.5 +
// 0.5, and 12.24 is 12 plus 2 % of 12.
TEST(AccrualTax, ServiceTaxRatesFollowTheCalculationDate) {
    // service tax / combined rate / education / secondary / SB / KK
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2016, 6, 1), "14/15/0/0/0.5/0.5"},   {QDate(2016, 5, 31), "14/14/0/0/0.5/0"},
        {QDate(2015, 11, 15), "14/14/0/0/0.5/0"},   {QDate(2015, 11, 14), "14/14/0/0/0/0"},
        {QDate(2015, 6, 1), "14/14/0/0/0/0"},       {QDate(2015, 5, 31), "12/12.24/2/1/0/0"},
        {QDate(2012, 4, 1), "12/12.24/2/1/0/0"},    {QDate(2012, 3, 31), "10/10.2/2/1/0/0"},
        {QDate(2009, 2, 24), "10/10.2/2/1/0/0"},    {QDate(2008, 1, 1), "12/12.24/2/1/0/0"},
        {QDate(2007, 5, 10), "12/12.24/2/0/0/0"},   {QDate(2005, 1, 1), "10/10.2/2/0/0/0"},
        {QDate(2004, 1, 1), "8/8/0/0/0/0"},         {QDate(2003, 5, 14), "5/5/0/0/0/0"},
    };
    for (const auto& [date, want] : cases) {
        const Stax_Rates r = Stax_Rates_On(date);
        const QString got = QStringList({Rate_Text(r.stax), Rate_Text(r.tag), Rate_Text(r.cess), Rate_Text(r.secCess),
                                         Rate_Text(r.sb), Rate_Text(r.kk)})
                                .join('/');
        EXPECT_EQ(got, QString::fromLatin1(want)) << date.toString(Qt::ISODate).toStdString();
    }
}

// Education and secondary are taken on the service tax, not on the income: in 2013 an income of
// 1000 gives 120, of which 2 % is 2.4 and 1 % is 1.2, rounded up to 3 and 2. SB and KK are taken
// on the income, 0.5 % of 1000 being 5.
TEST(AccrualTax, ServiceTaxAndCessesEachRoundedUp) {
    // income part / service tax / education / secondary / SB / KK
    struct Case {
        QDate date;
        const char* income;
        // An inclusive amount is split so that the parts add back to it: 1145 becomes 998.00 + 141
        // + 6.
        bool inclusive;
        const char* want;
    };
    const Case cases[] = {
        {QDate(2016, 6, 1), "1000", false, "1000/140/0/0/5/5"},
        {QDate(2016, 6, 1), "1150", true, "1000.00/140/0/0/5/5"},
        {QDate(2015, 12, 1), "1145", true, "998.00/141/0/0/6/0"},
        {QDate(2013, 4, 1), "1000", false, "1000/120/3/2/0/0"},
        {QDate(2010, 3, 1), "1000", false, "1000/100/2/1/0/0"},
    };
    for (const Case& c : cases) {
        const Stax_Result r = Calc_Stax(Stax_Rates_On(c.date), orv::money::ParsePaise(QString::fromLatin1(c.income)), c.inclusive);
        EXPECT_EQ(QStringList({r.incomeAmt, r.stax, r.cess, r.secCess, r.sb, r.kk}).join('/'), QString::fromLatin1(c.want))
            << c.income;
    }
}

class AccrualOpener : public orv::test::DbTest {
protected:
    // Built with the fixture, before SetUp, and gone before the database fixture beneath it is, so
    // it covers the whole test.
    orv::ui::Ui_Test_Scope ui;

    // Writes a balanced document of two lines, a debit of 100 on 1200 and a credit of 100 on 4100,
    // marked finalised. The id serves as the document number too, and both lines carry the same
    // home state.
    void Accrual(qint64 trxId, const QString& homeState) {
        for (int sr : {1, 2})
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                          "TM_YEAR, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                          "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, TM_JVTRX, "
                                          "TM_HOME_STATE) VALUES (?, ?, 1, 1, '2025', 'ACR', ?, '2024-05-01', '00', "
                                          "'2024-05-10', ?, 100, 100, ?, 'Y', 28, ?)"),
                           {trxId, sr, trxId, sr == 1 ? QStringLiteral("1200") : QStringLiteral("4100"),
                            sr == 1 ? QStringLiteral("D") : QStringLiteral("C"), homeState});
    }
    void SetUp() override {
        DbTest::SetUp();
        for (const char* gl : {"1200", "4100"})
            conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_PARTY_APPL, GM_DUMMY_FLG) "
                                          "VALUES (?, 'GL', 'N', 'N')"),
                           {QString::fromLatin1(gl)});
        orv::ui::Register_Form_Class<Ent_JV_IncAccr_GST>();
        orv::ui::Register_Form_Class<Ent_JV_IncAccr>();
    }
};

// CLERK has type U and is granted no program here, so a form opens just to be looked at. The two
// documents differ in their home state: 7 has "27" and goes to the GST form, 8 has none and goes
// to the plain one.
TEST_F(AccrualOpener, AGstAccrualOpensOnTheGstFormViewOnlyForAUserWithoutItsProgram) {
    Accrual(7, QStringLiteral("27"));
    Accrual(8, QString());
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    orv::test::LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    EXPECT_EQ(Target_Of({25, 7, QString(), QString()}).form, QStringLiteral("Ent_JV_IncAccr_GST"));
    EXPECT_EQ(Target_Of({25, 8, QString(), QString()}).form, QStringLiteral("Ent_JV_IncAccr"));

    ASSERT_TRUE(Open_Ledger_Document({25, 7, QString(), QString()}));
    auto& gst = orv::ui::Instance<Ent_JV_IncAccr_GST>();
    EXPECT_EQ(gst.Trx_Id(), 7);
    EXPECT_EQ(gst.Mode(), Jv_Mode::View);
    // The accrual is finalised, so reversing and inverting are the actions its state could offer;
    // the view mode has to keep even these off.
    for (const char* button : {"cmdSave", "CmdPost", "Cmd_Cancel", "CmdReverse", "cmd_Inverse"})
        EXPECT_FALSE(gst.Control<QPushButton>(QString::fromLatin1(button))->isEnabled()) << button;

    ASSERT_TRUE(Open_Ledger_Document({25, 8, QString(), QString()}));
    EXPECT_EQ(orv::ui::Instance<Ent_JV_IncAccr>().Trx_Id(), 8);
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

} // namespace
