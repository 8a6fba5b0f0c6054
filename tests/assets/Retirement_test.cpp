// Retiring an asset in full and in part: the depreciation to the date, the
// register, the retirement row, the split of depreciation and history rows
// and the posted "Asset Retirement" journal, all or nothing.
#include "assets/core/Retirement.h"

#include "assets/Asset_Workers.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Typed_Kind.h"
#include "server/Books_Check.h"
#include "server/Depreciation_Engine.h"
#include "support/TestDatabase.h"
#include "support/Sent_Sql.h"

#include <functional>

namespace orv::assets {
namespace {

// Exercises the retirement of a fixed asset against a real ledger schema, from the loaded asset
// through its computed figures to the rows written. The flow is load, then work out the
// depreciation to the date or split the part, then build a result, then confirm, which writes the
// register, the retirement row and the journal. The tests share one seeded asset whose recorded
// and shown depreciation differ by a pending adjustment, so the expected figures reveal which of
// the two a step used. Amounts are whole paise, quantities and rates are hundredths, and most
// checks read the database back instead of relying on returned values.
const QDate kApr(2024, 4, 1);

// Seeds one asset, id 5, with figures that the tests' expected numbers are worked out from;
// changing a seed amount shifts nearly all of them. The helpers below read back what a
// confirmation wrote.
class Retirement : public orv::test::LedgerTest {
protected:
    // Also called by hand from the refusal test to get a fresh state, so it must work repeatedly
    // within one test as long as TearDown ran in between.
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // 1500 holds the cost, 1590 the accumulated depreciation and 5500 the expense; 1700, 4500
        // and 5600 are the receivable, profit and loss codes named in the system parameters below.
        // Code 1000, used in the opening journal, is not defined here and has to come from the
        // base setup.
        for (const auto& [gl, type] : std::vector<std::pair<const char*, const char*>>{
                 {"1500", "A"}, {"1590", "L"}, {"5500", "E"}, {"1700", "A"}, {"4500", "I"}, {"5600", "E"}})
            orv::test::Define_Gl(c, QString::fromLatin1(gl), QString::fromLatin1(type));
        // The document counter for CJV starts at 41, so the first retirement journal takes 41 and
        // leaves 42 behind.
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CJV"), 15, QStringLiteral("2025"), 41);
        c.Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'O'");
        c.Execute("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_PROFIT_ON_ASSETSALE, SP_LOSS_ON_ASSETSALE, SP_ASSET_SOLD_RECEIVABLE)"
                  " VALUES ('4500', '5600', '1700')");
        c.Execute("INSERT INTO ZB_FA_TAXGROUP (TG_TAXGROUP, TG_DESC) VALUES ('B1', 'Block 1')");
        // Ten units costing 10000.00; 3900.00 depreciated as recorded and a
        // pending change-of-method adjustment of 100.00: shown 4000.00 / 6000.00.
        Asset(5, 6100);
        // Adjustment type M marks the pending 100.00, which keeps it apart from the regular rows
        // of type N that the tests sum. Its period is April, so April's depreciation journal picks
        // it up later.
        c.Execute("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_ASSET_CODE, DP_QUANTITY, DP_TYPE, DP_PERIOD, DP_GLCODE, DP_AMOUNT,"
                  " DP_OP_DEPRE, DP_AMOUNT_OWN, DP_AMOUNT_LEASE, DP_ADJ_TYPE, DP_COMPANY)"
                  " VALUES (5, 5, 10, 'D', ?, '5500', 100, 3900, 100, 0, 'M', 1)",
                  {kApr});
        // The odd 3900.03 is deliberate: a fifth of it is 780.006, which forces a rounding when
        // the history row is split.
        c.Execute("INSERT INTO ZB_FA_DEPRE_HISTORY (DP_ID, DP_ASSET_CODE, DP_DEPRE_TYPE, DP_YEAR, DP_AMOUNT, DP_OP_DEPRE,"
                  " DP_COMPANY, DP_AMOUNT_OWN, DP_AMOUNT_LEASE) VALUES (5, 5, 'D', '2024', 3900.03, 0, 1, 3900.03, 0)");
        // The cost and the recorded depreciation in the books.
        ASSERT_GT(Post(kApr, {L(1, "1500", "D", 10000), L(2, "1000", "C", 10000), L(3, "1000", "D", 3900),
                              L(4, "1590", "C", 3900)}),
                  0);
    }

    // The stored W.D.V. is the recorded one, 10000 less 3900 giving 6100, while the net carrying
    // cost of 6000 already reflects the pending 100.00. The asset code is fixed at 5 whatever id
    // is given.
    void Asset(int id, double storedWdv) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY,"
                           " AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV,"
                           " AH_NET_CARRYING_COST, AH_DEPRE_RATE, AH_BASIS_FLG, AH_ADDITION_ACC, AH_DEPRE_ACC,"
                           " AH_ACCDEPRE_ACC, AH_CHG_LOCATION, AH_CHG_TEAM, AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_YEAR,"
                           " AH_TAXBLOCK)"
                           " VALUES (?, 5, 1, 'Desks', 10, ?, 10000, 500, 3900, ?, 6000, 10, 'C', '1500',"
                           " '5500', '1590', 'MUM', 'T1', 'O', 'N', '2021', 'B1')"),
                       {id, QDate(2020, 4, 1), storedWdv});
    }

    // Uses EXPECT because an ASSERT cannot return from a function with a result; when loading
    // fails the test is marked failed and goes on with an empty asset.
    Retire_Asset Loaded(qint64 id = 5) {
        auto a = Load_Retire_Asset(conn(), id);
        EXPECT_TRUE(a.has_value());
        return a.value_or(Retire_Asset{});
    }

    // Builds what the form would hand over. The quotes and the padding around the customer's name
    // are there to show that the name is stored trimmed and that apostrophes survive. The invoice
    // date stays unset, so the column is expected to be null. A date without a period yields an
    // empty one instead of stopping here.
    Retirement_Entry Entry(const QDate& date, qint64 realisable) {
        Retirement_Entry e;
        e.date = date;
        e.period = Find_Retirement_Period(conn(), 1, date).value_or(Retirement_Period{});
        e.realisable = realisable;
        e.invoiceNo = QStringLiteral("INV'1");
        e.customer = QStringLiteral("  O'Brien Traders ");
        e.taxBlock = QStringLiteral("B1");
        return e;
    }

    // The retirement journal's lines as "GL side amount".
    QStringList Journal() {
        // Reads every line of journal kind 16 and orders by line number alone, so the list is only
        // meaningful while the database holds a single retirement journal.
        QStringList out;
        orv::db::Recordset rs(conn());
        rs.Open("SELECT TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16 ORDER BY TM_SRNO");
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3").arg(rs[0].Str(), rs[1].Str(), orv::money::PaiseText(rs[2].Paise()));
        return out;
    }

    qint64 Total(const QString& sql, const QVariantList& params = {}) { return Paise(sql, params); }
    // The depreciation rows that match, summed.
    qint64 Depreciated(const QString& where) {
        // The summing expression comes from a helper that is given the connection, so the query
        // text is not tied to one way of adding up the amount column.
        return Paise(QStringLiteral("SELECT %1 FROM ZB_FA_DEPRE WHERE %2")
                         .arg(orv::test::Summed_Amount(conn(), QStringLiteral("DP_AMOUNT")), where));
    }
    qint64 Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toLongLong(); }
    QString Text(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toString(); }
};

TEST_F(Retirement, FullRetirementPostsTheJournalAndClearsTheAssetsLedgerCodes) {
    // Shown figures include the pending adjustment: 3900.00 plus 100.00 is 4000.00 accumulated,
    // and 6100.00 less 100.00 is 6000.00 W.D.V.
    const Retire_Asset a = Loaded();
    EXPECT_EQ(a.Accum_Shown(), 400000);
    EXPECT_EQ(a.Wdv_Shown(), 600000);
    EXPECT_EQ(a.taxDesc, "Block 1");
    const QDate date(2024, 6, 15);
    Retirement_Entry e = Entry(date, 500000);
    // Checked with ASSERT because the depreciation and the posting below depend on the period; an
    // empty one would only produce confusing later failures.
    ASSERT_EQ(e.period.period, QDate(2024, 6, 1));
    ASSERT_EQ(e.period.suplNo, "00");
    // 10 % of 10000.00 over 75 days of 365 (the retirement day not counted).
    const qint64 current = Retirement_Depreciation(conn(), a, e.period, date, a.cost, a.ncc, a.Accum_Shown());
    // April gives 30 days, May 31 and June 14, so 1000000 x 10 % x 75 / 365 = 20547.945, rounded
    // to 20548 paise.
    EXPECT_EQ(current, 20548);
    const Full_Result r = Full_Retirement_Result(a, current, e.realisable);
    EXPECT_EQ(r.closingWdv, 600000 - 20548);
    // Cost less all depreciation is 5794.52; selling at 5000.00 leaves a loss of 794.52, held as a
    // negative profit.
    EXPECT_EQ(r.profit, 500000 - (1000000 - 400000 - 20548));

    const Retirement_Jv jv = Confirm_Full_Retirement(conn(), a, e, r);
    EXPECT_EQ(jv.docNo, orv::doc::Doc_No(41));
    // The accumulated depreciation is debited with 4000.00 plus the current 205.48. With the
    // 5000.00 receivable and the 794.52 loss, the debits come to the 10000.00 credited to cost.
    EXPECT_EQ(Journal(), QStringList({"1500 C 10000.00", "1590 D 4205.48", "1700 D 5000.00", "5600 D 794.52"}));
    // The filter demands that a line links to itself and carries the date and type, so the count
    // of 4 at the end proves that all four lines meet those conditions, not just one.
    EXPECT_EQ(Text("SELECT MIN(TM_PARTICULARS) || '|' || MIN(TM_FINALISED_FLG) || '|' || MIN(TM_ASSET_ID) || '|' || "
                   "COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16 AND TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO "
                   "AND TM_DOCDATE = ? AND TM_TRXTYPE = 'CJV'",
                   {QDateTime(date, QTime(0, 0))}),
              "Retirement of Asset : 5 - Desks|Y|5|4");
    // The retire flag Y and the user name are joined into one text.
    EXPECT_EQ(Text("SELECT AH_RETIRE_FLG || AH_RETIREMENT_ENTERED_BY FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 5"), "YTESTER");
    EXPECT_EQ(Text("SELECT FT_CUSTOMER || '|' || FT_INVOICE_NO || '|' || FT_TAXGROUP FROM ZB_FA_RETIREMENT WHERE FT_ID = 5 "
                   "AND FT_INVOICE_DATE IS NULL AND FT_RETIREMENT_DATE = ?",
                   {date}),
              "O'Brien Traders|INV'1|B1");
    EXPECT_EQ(Total("SELECT FT_CURR_DEPRE FROM ZB_FA_RETIREMENT"), 20548);
    EXPECT_EQ(Total("SELECT FT_PROFIT_GAIN FROM ZB_FA_RETIREMENT"), -79452);
    EXPECT_EQ(Count("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'"), 42);
    // The year's regular rows stop at the retirement and add up to the figure.
    EXPECT_EQ(Depreciated("DP_ID = 5 AND DP_ADJ_TYPE = 'N'"), 20548);
    // A row after June would keep depreciating an asset that is gone.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_ID = 5 AND DP_ADJ_TYPE = 'N' AND DP_PERIOD > ?", {QDate(2024, 6, 1)}), 0);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());

    // Once the months' depreciation is journalised, the cost and the
    // accumulated depreciation GL codes stand at nothing.
    for (int m = 0; m < 3; ++m) {
        // One request for each month from April to June, ending on the day before the next month
        // starts. June must be included because the retirement falls in it.
        Depre_Jv_Request j{1, kApr.addMonths(m), kApr.addMonths(m + 1).addDays(-1), QStringLiteral("00"), QStringLiteral("ACCT")};
        Create_Depreciation_Jv(conn(), j);
    }
    // Debits count plus and credits minus. For 1590 the opening credit of 3900.00, the 100.00
    // adjustment and the 205.48 of regular depreciation together meet the 4205.48 debited by the
    // retirement; for 1500 the opening debit meets the credit.
    for (const char* gl : {"1500", "1590"})
        EXPECT_EQ(Total(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ?")
                            .arg(orv::test::Summed_Amount(
                                conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED ELSE -TM_AMOUNT_CONVERTED END"))),
                        {QString::fromLatin1(gl)}),
                  0)
            << gl;
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
    // A retired asset no longer loads, which is what keeps it from being retired again from a
    // fresh form.
    EXPECT_FALSE(Load_Retire_Asset(conn(), 5).has_value());
}

TEST_F(Retirement, ThePackageCallsTakeTheirParametersInOrder) {
    using orv::db::ParamDir;
    // Parameters are addressed by position, counted from zero in the order of the Append calls, so
    // cost is 4, rate is 6 and the result is 9. Inserting one shifts all the indexes used further
    // down.
    orv::db::Command calc(conn());
    calc.CommandText = QStringLiteral("PKG_FA_DEPRECIATION.CALCULATE_DEPRE_FOR_RETIREMENT");
    calc.Append("assetid", ParamDir::In, QMetaType::Double, 5);
    calc.Append("Company", ParamDir::In, QMetaType::Double, 1);
    calc.Append("Start_Date", ParamDir::In, QMetaType::QDate, kApr);
    calc.Append("Retire_Date", ParamDir::In, QMetaType::QDate, QDate(2024, 6, 15));
    // The amounts travel as paise, in and out.
    calc.Append("Asset_Cost", ParamDir::In, QMetaType::LongLong, Q_INT64_C(1000000));
    calc.Append("Op_WDV", ParamDir::In, QMetaType::LongLong, Q_INT64_C(600000));
    // The rate as an exact decimal text (or an integer), never a double.
    calc.Append("Deprn_Rate", ParamDir::In, QMetaType::QString, orv::typed::Figure_Text({1000, 2}));
    calc.Append("Salvage_Val", ParamDir::In, QMetaType::LongLong, 0);
    calc.Append("Accum_Deprn", ParamDir::In, QMetaType::LongLong, Q_INT64_C(400000));
    calc.Append("Cur_Deprn", ParamDir::Out, QMetaType::LongLong);
    calc.ExecuteProc();
    EXPECT_EQ(calc.Param(9).Value.toLongLong(), 20548);
    // An amount as a double or a text is refused, not read by a guess.
    for (const QVariant& notPaise : {QVariant(10000.0), QVariant(QStringLiteral("10000.00"))}) {
        // Only the type differs from the valid call: the number 10000.0 and the text 10000.00 both
        // express the right amount in rupees, yet neither may be taken for paise.
        calc.Param(4).Value = notPaise;
        EXPECT_THROW(calc.ExecuteProc(), orv::db::DbError);
    }
    // The cost is put right first, so that the rate as a double is the sole reason for the next
    // refusal.
    calc.Param(4).Value = Q_INT64_C(1000000);
    calc.Param(6).Value = 10.0;
    EXPECT_THROW(calc.ExecuteProc(), orv::db::DbError);
    // A whole number is an accepted form of the rate and must give the same 20548 as the exact
    // text.
    calc.Param(6).Value = 10;
    calc.ExecuteProc();
    EXPECT_EQ(calc.Param(9).Value.toLongLong(), 20548);
    // Another company than the asset's is refused.
    calc.Param(1).Value = 2;
    // Asset 5 belongs to company 1; everything else in the call is valid again at this point.
    EXPECT_THROW(calc.ExecuteProc(), orv::db::DbError);

    // This call takes just the asset and the date, and writes rows instead of returning an amount.
    orv::db::Command retire(conn());
    retire.CommandText = QStringLiteral("PKG_FA_DEPRECIATION.RETIRE_ASSET");
    retire.Append("Asset_ID", ParamDir::In, QMetaType::Double, 5);
    retire.Append("Retire_Date", ParamDir::In, QMetaType::QDate, QDate(2024, 6, 15));
    retire.ExecuteProc();
    // Without a target the engine's own figure (on cost less salvage) for the
    // months to the date.
    EXPECT_EQ(Depreciated("DP_ID = 5 AND DP_ADJ_TYPE = 'N'"), 19521);
    EXPECT_EQ(Scalar("SELECT MAX(DP_PERIOD) FROM ZB_FA_DEPRE WHERE DP_ID = 5 AND DP_ADJ_TYPE = 'N'").toDate(), QDate(2024, 6, 1));

    // The rate of a life: years and months as whole numbers, the rate back
    // as an exact decimal text; a life in doubles is refused.
    orv::db::Command rate(conn());
    // A life of 0 years and 7 months is 7/12 of a year, so the yearly rate is 100 x 12 / 7. The
    // months are passed as text here and the years as an integer; both are accepted as whole
    // numbers.
    rate.CommandText = QStringLiteral("Pkg_FA_Depreciation.get_Rate");
    rate.Append("basis", ParamDir::In, QMetaType::QString, QStringLiteral("C"));
    rate.Append("years", ParamDir::In, QMetaType::Int, 0);
    rate.Append("months", ParamDir::In, QMetaType::QString, QStringLiteral("7"));
    rate.Append("flag", ParamDir::In, QMetaType::QString, QStringLiteral("N"));
    rate.Append("zero", ParamDir::In, QMetaType::Int, 0);
    rate.Append("rate", ParamDir::Out, QMetaType::QString);
    rate.ExecuteProc();
    EXPECT_EQ(rate.Param(5).Value.toString(), "171.428571");  // 1200 / 7
    // The value is whole but its type is a double, and the type alone is enough for the refusal.
    rate.Param(1).Value = 5.0;
    EXPECT_THROW(rate.ExecuteProc(), orv::db::DbError);
}

TEST_F(Retirement, PartialRetirementSplitsTheAssetAndItsRows) {
    // Creates the regular rows for the whole year up front, so the confirmation has existing rows
    // to divide and not just the adjustment and the history.
    orv::server::Compute_Year_Depreciation(conn(), 1, QStringLiteral("2025"), 5);
    const qint64 regularBefore = Depreciated("DP_ID = 5 AND DP_ADJ_TYPE = 'N'");
    // Worked out before the confirmation changes the rows. Each row's fifth is rounded by itself
    // and the source keeps the remainder; rounding a fifth of the total instead could differ by
    // some paise.
    qint64 sourceExpected = 0;
    {
        orv::db::Recordset rs(conn());
        rs.Open("SELECT DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = 5 AND DP_ADJ_TYPE = 'N'");
        for (; !rs.Eof(); rs.MoveNext()) sourceExpected += rs[0].Paise() - std::llround(rs[0].Paise() * 0.2L);
    }
    ASSERT_GT(regularBefore, 0);
    const Retire_Asset a = Loaded();
    // Quantities are in hundredths, so 200 is 2 of the 10 units, a share of one fifth; the text is
    // the quantity as it will appear in the journal's particulars.
    Part_Result r = Split_Part(a, true, 200, QStringLiteral("2.00"));
    const QDate date(2024, 6, 15);
    // Has to follow the split, since it takes the 150.00 of current depreciation off the retired
    // W.D.V. and then compares the rest with the 1000.00 realised.
    Finish_Part_Result(r, 15000, 100000);
    // The worked example: retired 2000.00, 800.00 (780.00 recorded), W.D.V.
    // 1050.00 after 150.00, a loss of 50.00; retained 8000.00 and 400.00 salvage.
    EXPECT_EQ(r.retCost, 200000);
    // The plain figure is a fifth of the shown 4000.00, while the Tag figure below is a fifth of
    // the recorded 3900.00. The difference of 20.00 is the retired part's share of the pending
    // adjustment.
    EXPECT_EQ(r.retAccum, 80000);
    EXPECT_EQ(r.retAccumTag, 78000);
    EXPECT_EQ(r.retWdvTag, 122000);
    EXPECT_EQ(r.retClosingWdv, 105000);
    EXPECT_EQ(r.retClosingNcc, 105000);
    EXPECT_EQ(r.profit, -5000);
    // The retained Tag figures use recorded amounts too: 3900.00 less 780.00 and 6100.00 less
    // 1220.00.
    EXPECT_EQ(r.balQty, 800);
    EXPECT_EQ(r.balAccumTag, 312000);
    EXPECT_EQ(r.balWdvTag, 488000);
    EXPECT_EQ(r.balSalvage, 40000);

    const Retirement_Jv jv = Confirm_Part_Retirement(conn(), a, Entry(date, 100000), r);
    // The retired part becomes a new asset row with its own id, and asset 5 lives on with the
    // retained part.
    EXPECT_EQ(jv.newAssetId, 6);
    // The form shows a loss of 50.00; the journal balances at 70.00.
    EXPECT_EQ(Journal(), QStringList({"1500 C 2000.00", "1590 D 930.00", "1700 D 1000.00", "5600 D 70.00"}));
    // The journal lines belong to the new id 6, though the text still names the asset by its code
    // 5.
    EXPECT_EQ(Text("SELECT MIN(TM_PARTICULARS) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16 AND TM_ASSET_ID = 6"),
              "Partial Retirement of Asset : 5 - Desks\r\nRetired Qty =2.00");
    // Dropping the .00 endings makes the comparison independent of whether the database shows
    // whole amounts with decimals. The source keeps flag N, so it can be retired further.
    EXPECT_EQ(Text("SELECT AH_QUANTITY || '|' || AH_ASSET_COST || '|' || AH_ACCUM_DEPRE || '|' || AH_WDV || '|' || "
                   "AH_DEPRE_COST || '|' || COALESCE(AH_RETIRE_FLG, '') FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 5")
                  .remove(QStringLiteral(".00")),
              "8|8000|3120|4880|7500|N");
    // The copy holds the recorded 780 and 1220, and a carrying cost of 1200, a fifth of 6000,
    // before the current depreciation.
    EXPECT_EQ(Text("SELECT AH_ASSET_CODE || '|' || AH_QUANTITY || '|' || AH_ASSET_COST || '|' || AH_ACCUM_DEPRE || '|' || "
                   "AH_WDV || '|' || AH_NET_CARRYING_COST || '|' || AH_SALVAGE_VALUE || '|' || AH_RETIRE_FLG || '|' || "
                   "AH_SHORT_DESC FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 6")
                  .remove(QStringLiteral(".00")),
              "5|2|2000|780|1220|1200|500|Y|Desks");
    // The retirement row starts from a fifth of the shown 6000.00, unlike the register's 1220.00.
    EXPECT_EQ(Total("SELECT FT_OP_WDV FROM ZB_FA_RETIREMENT WHERE FT_ID = 6"), 120000);
    EXPECT_EQ(Total("SELECT FT_PROFIT_GAIN FROM ZB_FA_RETIREMENT WHERE FT_ID = 6"), -5000);
    // Copy and source add up to what was there: the adjustment and the history.
    EXPECT_EQ(Total("SELECT DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = 6 AND DP_ADJ_TYPE = 'M'"), 2000);
    EXPECT_EQ(Total("SELECT DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = 5 AND DP_ADJ_TYPE = 'M'"), 8000);
    // A fifth of 390003 paise is 78000.6, rounded to 78001; the source keeps the remaining 312002,
    // so no paisa is lost.
    EXPECT_EQ(Total("SELECT DP_AMOUNT FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = 6"), 78001);
    EXPECT_EQ(Total("SELECT DP_AMOUNT FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = 5"), 312002);
    EXPECT_EQ(Depreciated("DP_ID = 5 AND DP_ADJ_TYPE = 'N'"), sourceExpected);
    // The retired part's regular rows come to the current depreciation shown.
    EXPECT_EQ(Depreciated("DP_ID = 6 AND DP_ADJ_TYPE = 'N'"), 15000);
    // Covers all adjustment types: nothing of the retired part may lie beyond June.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_ID = 6 AND DP_PERIOD > ?", {QDate(2024, 6, 1)}), 0);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

TEST_F(Retirement, PartialJournalBalancesWhenFigureAndDifferenceDisagree) {
    // The header's W.D.V. out of step: the form's figure is a profit of
    // 170.00, the lines leave 70.00 to debit.
    conn().Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_WDV = 5000 WHERE AH_ID = 5");
    // Loaded after the update so that it sees the changed W.D.V. Shown, that is 4900.00; a fifth
    // is 980.00, less 150.00 is 830.00, against 1000.00 realised.
    const Retire_Asset a = Loaded();
    Part_Result r = Split_Part(a, true, 200, QStringLiteral("2.00"));
    Finish_Part_Result(r, 15000, 100000);
    EXPECT_EQ(r.profit, 17000);
    Confirm_Part_Retirement(conn(), a, Entry(QDate(2024, 6, 15), 100000), r);
    // The same lines as without the mismatch, because the last one is what the others leave open
    // and not the form's profit. Posting the 170.00 would leave the journal unbalanced.
    EXPECT_EQ(Journal(), QStringList({"1500 C 2000.00", "1590 D 930.00", "1700 D 1000.00", "5600 D 70.00"}));
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

TEST_F(Retirement, PartByValueRoundsTheQuantityHalfToEven) {
    const Retire_Asset a = Loaded();
    // With false the third argument is a value in paise: 2500.00 of 10000.00 is a quarter, or 2.5
    // units, and the tie goes to the even 2.
    const Part_Result r = Split_Part(a, false, 250000, QStringLiteral("2500.00"));
    EXPECT_EQ(r.retQty, 200);   // 2.5 units
    EXPECT_EQ(r.balQty, 1000);  // the whole quantity stays
    EXPECT_EQ(r.retCost, 250000);
    EXPECT_EQ(r.balCost, 750000);
}

TEST_F(Retirement, DepreciationToTheDateAndTheRetiredSharesAreExactRoundedOnce) {
    // 13.45 % is 13.4499999999999993 as a double: an exact half paisa went down.
    conn().Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_DEPRE_RATE = ? WHERE AH_ID = 5", {orv::typed::Figure_Text({1345, 2})});
    const Retire_Asset a = Loaded();
    EXPECT_EQ(orv::typed::Figure_Text(a.rate), "13.45");
    const QDate date(2024, 6, 15);
    const Retirement_Entry e = Entry(date, 0);
    // cost x 13.45 % x 75 / 365 (to the day before the date), half away from zero.
    for (const auto& [cost, current] : {std::pair<qint64, qint64>{1007400, 27842},   // 27841.5
                                        std::pair<qint64, qint64>{1017857, 28130}}) {  // 28130.4999...
        // The rate counts hundredths of a percent, hence the divisor 10000. Adding half the
        // divisor before an integer division rounds a half up, which is away from zero for these
        // positive amounts. For the first case 27841.5 becomes 27842.
        const __int128 num = static_cast<__int128>(cost) * 1345 * 75, den = static_cast<__int128>(10000) * 365;
        EXPECT_EQ(current, static_cast<qint64>((2 * num + den) / (2 * den)));
        EXPECT_EQ(Retirement_Depreciation(conn(), a, e.period, date, cost, cost, 0), current) << cost;
    }

    // The retired part's figures: amount x retired / whole, exactly, to the
    // paisa, a half to the even one.
    struct Share_Case { qint64 quantity, retired, cost, salvage; qint64 retCost, retSalvage; };
    const Share_Case shares[] = {
        {200, 100, 1000001, 1000003, 500000, 500002},   // 500000.5 and 500001.5: to the even paisa
        {300, 100, 1000000, 1000001, 333333, 333334},   // 333333.33 and 333333.67
    };
    for (const Share_Case& k : shares) {
        // Only quantity, cost and salvage are replaced; the other fields stay those of the loaded
        // asset and are not checked.
        Retire_Asset part = a;
        part.quantity = k.quantity;
        part.cost = k.cost;
        part.salvage = k.salvage;
        const Part_Result r = Split_Part(part, true, k.retired, QStringLiteral("1"));
        EXPECT_EQ(r.retCost, k.retCost) << k.cost;
        // The retained cost is what is left after the retired share, not a second rounded share,
        // so the two add up to the whole.
        EXPECT_EQ(r.balCost, k.cost - k.retCost) << k.cost;
        EXPECT_EQ(r.retSalvage, k.retSalvage) << k.salvage;
    }
}

TEST_F(Retirement, RefusalsLeaveNothingWritten) {
    // A case changes the database, the loaded asset or the entry after loading, which imitates a
    // form whose data went stale before it was confirmed.
    struct Case {
        const char* name;
        std::function<void(Retire_Asset&, Retirement_Entry&)> change;
        QString message;  // a refusal's text; empty: any database error
    };
    // The lambdas call conn() when they run and hold no connection of their own, because the setup
    // is redone between cases.
    const std::vector<Case> cases{
        {"retired meanwhile", [this](Retire_Asset&, Retirement_Entry&) {
             conn().Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_RETIRE_FLG = 'Y' WHERE AH_ID = 5"); },
         "Already Marked as Retire"},
        {"another company", [](Retire_Asset& a, Retirement_Entry&) { a.company = 2; }, {}},
        {"no open run", [](Retire_Asset&, Retirement_Entry& e) { e.period.suplNo.clear(); }, "Period not open, cannot create JV"},
        {"outside the open asset year", [](Retire_Asset&, Retirement_Entry& e) { e.date = QDate(2025, 4, 10); }, {}},
        {"an earlier asset year open", [this](Retire_Asset&, Retirement_Entry&) {
             orv::test::Define_Year(conn(), 1, QStringLiteral("2024"), QDate(2023, 4, 1), false);
             // Two asset years are now open, and the retirement date lies in the later one.
             conn().Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'O' WHERE GC_YEAR = '2024'"); }, {}},
        {"no barrel", [this](Retire_Asset&, Retirement_Entry&) {
             conn().Execute("DELETE FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'"); },
         "Document Barrel For Computer Generated JV For Year 2025 Not Defined"},
        {"no journal type", [this](Retire_Asset&, Retirement_Entry&) {
             conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N' WHERE TRX_TYPE = 'CJV'"); },
         "Transaction Type Of Computer Generated JV Not Defined"},
        {"posting refused", [this](Retire_Asset&, Retirement_Entry&) {
             // The entry already carries this run as found open; closing it now means the refusal
             // has to come from the confirmation itself.
             orv::test::Set_Run_Status(conn(), 1, QDate(2024, 6, 1), QStringLiteral("00"), QStringLiteral("C")); }, {}},
    };
    for (const Case& k : cases) {
        // Both ways of confirming go through each case and must give the same refusal.
        for (int part = 0; part < 2; ++part) {
            SCOPED_TRACE(std::string(k.name) + (part ? " (part)" : " (full)"));
            Retire_Asset a = Loaded();
            Retirement_Entry e = Entry(QDate(2024, 6, 15), 100000);
            k.change(a, e);
            // A start value that matches no expected message: if nothing is thrown, even a case
            // that expects an empty text fails.
            QString got = QStringLiteral("(nothing)");
            try {
                if (part) {
                    Part_Result r = Split_Part(a, true, 200, QStringLiteral("2.00"));
                    Finish_Part_Result(r, 15000, e.realisable);
                    Confirm_Part_Retirement(conn(), a, e, r);
                } else {
                    Confirm_Full_Retirement(conn(), a, e, Full_Retirement_Result(a, 15000, e.realisable));
                }
            } catch (const Jv_Refusal& x) {
                got = x.message;
            } catch (const orv::db::DbError&) {
                got.clear();
            }
            EXPECT_EQ(got, k.message);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_RETIREMENT"), 0);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16"), 0);
            // The single Y in the first case was set by the case itself, not by the confirmation.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER WHERE AH_RETIRE_FLG = 'Y'"), k.message.startsWith("Already") ? 1 : 0);
            // A second header would be the split-off part left behind by a failed partial
            // retirement.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"), 1);
            // Just the seeded adjustment remains; regular rows worked out on the way must be gone
            // as well.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE"), 1);
            EXPECT_EQ(Total("SELECT AH_ASSET_COST FROM ZB_FA_ASSETS_HEADER"), 1000000);
            // Undo the case's own change for the next one.
            TearDown();
            // Leaves the fixture set up after the last case too, so the framework's closing
            // TearDown has something to match.
            SetUp();
        }
    }
}

TEST_F(Retirement, TwoSessionsConfirmingOneAssetRetireItOnce) {
    // The workers get the action, the asset id and the date as text, and each reports its outcome
    // as one line.
    const QStringList outcomes = orv::test::Run_Two_Asset_Workers(options, QStringList{"retire", "5", "2024-06-15"});
    ASSERT_EQ(outcomes.size(), 2);
    // The comparison relies on the refused outcome coming first in the list. The loser must get
    // the ordinary refusal, not a database error.
    EXPECT_EQ(outcomes[0], "refused Already Marked as Retire") << outcomes.join(" | ").toStdString();
    EXPECT_TRUE(outcomes[1].startsWith("retired ")) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_RETIREMENT"), 1);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = 16"), 4);
    // The counter moved from 41 to 42 once, so the refused session did not use up a document
    // number.
    EXPECT_EQ(Count("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'"), 42);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

}  // namespace
}  // namespace orv::assets
