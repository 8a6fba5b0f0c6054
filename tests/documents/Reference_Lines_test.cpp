// The reference amendment's rules without a window: the vehicle row gaps,
// the stored values, the vehicle table's conversion to text codes, and the
// additional-information report's query and net text.
#include "documents/core/Reference_Lines.h"
#include "documents/reports/Ref_Report.h"
#include "schema/Schema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace rc = orv::refs::rc;
using orv::refs::Vehicle_Row_Gap;

// Builds a row of full width, since cells are addressed by their rc column, and fills just the
// cells given. The rest stay empty, which is what counts as missing.
QStringList Row(std::initializer_list<std::pair<int, const char*>> cells) {
    QStringList row;
    for (int i = 0; i < rc::Count; ++i) row << QString();
    for (const auto& [col, text] : cells) row[col] = QString::fromUtf8(text);
    return row;
}

TEST(Reference_Lines, VehicleRowGapsNameTheFirstMissingCellOfTheGroup) {
    struct Case {
        QStringList row;
        const char* message;
        int col;
    };
    // Each group has its own order of cells, and the first empty one is named. Group 01 asks for
    // the asset, the current KM and later the repair type. In group 03 the kind decides: Insurance
    // leads to the policy, Tax to its flag and period, PUC to its date. The group may be written 1
    // or 01. A row without a group has no gap, nor has group 04 once the asset is there.
    const Case cases[] = {
        {Row({}), "", -1},
        {Row({{rc::DataGroup, "01"}}), "Enter/Select Asset Code", rc::AssetCode},
        {Row({{rc::DataGroup, "1"}, {rc::AssetCode, "V1"}}), "Enter Current KM", rc::CurKm},
        {Row({{rc::DataGroup, "01"}, {rc::AssetCode, "V1"}, {rc::CurKm, "5"}, {rc::PrevKm, "4"}}),
         "Select Type of Repairs", rc::RmType},
        {Row({{rc::DataGroup, "02"}, {rc::AssetCode, "V1"}, {rc::CurKm, "5"}}), "Enter Current Quantity", rc::CurQty},
        {Row({{rc::DataGroup, "2"}, {rc::AssetCode, "V1"}, {rc::CurKm, "5"}, {rc::CurQty, "1"}, {rc::PrevKm, "4"},
              {rc::PrevQty, "1"}}),
         "Select Tank Full or not", rc::TankFull},
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}}), "Select Insurance/Tax/PUC", rc::Itp},
        {Row({{rc::DataGroup, "3"}, {rc::AssetCode, "V1"}, {rc::Itp, "Insurance"}, {rc::PolicyNo, "P"}}),
         "Enter Policy Date", rc::PolicyDate},
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}, {rc::Itp, "Tax"}}), "Select Tax Flag", rc::TaxFlag},
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}, {rc::Itp, "Tax"}, {rc::TaxFlag, "Yearly"}}),
         "Enter Tax Period", rc::TaxFrom},
        // one date of the period is enough, and a one-time tax needs none
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}, {rc::Itp, "Tax"}, {rc::TaxFlag, "Yearly"},
              {rc::TaxFrom, "01-Apr-2026"}}),
         "", -1},
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}, {rc::Itp, "Tax"}, {rc::TaxFlag, "Onetime"}}), "", -1},
        {Row({{rc::DataGroup, "03"}, {rc::AssetCode, "V1"}, {rc::Itp, "PUC"}}), "Enter PUC Valid Upto Period",
         rc::PucDate},
        {Row({{rc::DataGroup, "04"}, {rc::AssetCode, "V1"}}), "", -1},
    };
    for (const Case& c : cases) {
        const auto gap = Vehicle_Row_Gap(c.row);
        EXPECT_EQ(gap.message, QString::fromUtf8(c.message)) << c.row.join(QLatin1Char('|')).toStdString();
        // Without a message there is no cell to point to, so the -1 of those cases is not
        // compared.
        if (!gap.message.isEmpty()) { EXPECT_EQ(gap.col, c.col) << c.message; }
    }
}

TEST(Reference_Lines, StoredValuesFollowTheirKindAndRefuseWhatIsNotOne) {
    using orv::refs::Kind;
    using orv::refs::Stored_Value;
    // Trimmed drops the outer spaces while Text keeps them, so the team below is stored with its
    // leading blank.
    EXPECT_EQ(Stored_Value(QStringLiteral("  Ref 1 "), Kind::Trimmed, rc::Ref1).toString(), QStringLiteral("Ref 1"));
    EXPECT_EQ(Stored_Value(QStringLiteral(" AI"), Kind::Text, rc::Team).toString(), QStringLiteral(" AI"));
    EXPECT_EQ(Stored_Value(QStringLiteral("05-Dec-2026"), Kind::Date, rc::Date1).toDate(), QDate(2026, 12, 5));
    EXPECT_TRUE(Stored_Value(QString(), Kind::Date, rc::Date1).isNull());
    EXPECT_EQ(Stored_Value(QStringLiteral("01"), Kind::Id, rc::DataGroup).toLongLong(), 1);
    // A code column stores the letter for the word shown, and the column passed tells which words
    // apply: Sell becomes S for PurSell, Onetime becomes O for TaxFlag.
    EXPECT_EQ(Stored_Value(QStringLiteral("Sell"), Kind::Code, rc::PurSell).toString(), QStringLiteral("S"));
    EXPECT_EQ(Stored_Value(QStringLiteral("Onetime"), Kind::Code, rc::TaxFlag).toString(), QStringLiteral("O"));
    // the blank first item of a list, and a word in other letters, store nothing
    EXPECT_TRUE(Stored_Value(QStringLiteral(" "), Kind::Code, rc::TankFull).isNull());
    EXPECT_TRUE(Stored_Value(QStringLiteral("yes"), Kind::Code, rc::TankFull).isNull());
    // Text that is not of its kind throws instead of turning into null, so a mistyped date cannot
    // pass for a blank one. An Id must be whole, hence 1.5 is refused.
    EXPECT_THROW(Stored_Value(QStringLiteral("31-Feb-2026"), Kind::Date, rc::Date1), orv::db::DbError);
    EXPECT_THROW(Stored_Value(QStringLiteral("12a"), Kind::Number, rc::CurKm), orv::db::DbError);
    EXPECT_THROW(Stored_Value(QStringLiteral("1.5"), Kind::Id, rc::Equity), orv::db::DbError);
}

// Takes paise, debit first. The side alone carries the sign: 10000 less 25000 is 150.00 (Cr.)
// without a minus, and equal totals count as Dr.
TEST(Reference_Lines, NetOfATotalRowNamesItsSide) {
    EXPECT_EQ(orv::refs::Net_Text(123450, 0), QStringLiteral("1234.50 (Dr.)"));
    EXPECT_EQ(orv::refs::Net_Text(10000, 25000), QStringLiteral("150.00 (Cr.)"));
    EXPECT_EQ(orv::refs::Net_Text(500, 500), QStringLiteral("0.00 (Dr.)"));
}

using Reference_Db = orv::test::DbTest;

TEST_F(Reference_Db, VehicleCodesBecomeTextKeepingTheVehiclesAndOneCodeInAnyCase) {
    auto& c = conn();
    // The table is made anew with a numeric key and no active flag, so that the migration has
    // something to convert.
    c.ExecuteDdl(QStringLiteral("DROP TABLE ZB_FIN_VEHICLES"));
    c.ExecuteDdl(QStringLiteral("CREATE TABLE ZB_FIN_VEHICLES (VH_CODE INTEGER PRIMARY KEY, VH_DESC VARCHAR(60))"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_VEHICLES (VH_CODE, VH_DESC) VALUES (7, 'Van')"));
    // Picked by its id and applied directly, so that only this step runs on the table just made.
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == 37001) m.apply(c);
    orv::db::Recordset rs(c);
    // The code is bound as text, so the vehicle entered as the number 7 must now be found by a
    // string. The table above had no active flag, so its Y comes from the migration.
    rs.Open(QStringLiteral("SELECT VH_DESC, VH_ACTIVE_YN FROM ZB_FIN_VEHICLES WHERE VH_CODE = ?"), {QStringLiteral("7")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].Str() + rs[1].Str(), QStringLiteral("VanY"));
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_VEHICLES (VH_CODE, VH_DESC) VALUES ('MH01', 'Car')"));
    // Codes that differ only in case count as the same vehicle, so mh01 is refused beside MH01.
    EXPECT_THROW(c.Execute(QStringLiteral("INSERT INTO ZB_FIN_VEHICLES (VH_CODE, VH_DESC) VALUES ('mh01', 'Car')")),
                 orv::db::DbError);
}

TEST_F(Reference_Db, ReportListsPostedLinesOfTheSelectionWithTheirVehicleRowAndSides) {
    auto& c = conn();
    const char* lines[] = {
        // posted debit with a vehicle row
        "(1, 1, 1, 'JV', 1, '2026-05-01', '2026-05-02', '8002', 100.5, 'D', 'Y', NULL, 'P')",
        // posted credit of a reversed document
        "(2, 1, 1, 'JV', 2, '2026-05-01', '2026-05-03', '8002', 40, 'C', 'Y', 9, ' ')",
        // not posted, another company, outside the dates
        "(3, 1, 1, 'JV', 3, '2026-05-01', '2026-05-03', '8002', 40, 'D', 'N', NULL, NULL)",
        "(4, 1, 2, 'JV', 4, '2026-05-01', '2026-05-03', '8002', 40, 'D', 'Y', NULL, NULL)",
        "(5, 1, 1, 'JV', 5, '2026-03-01', '2026-03-03', '8002', 40, 'D', 'Y', NULL, NULL)",
    };
    for (const char* l : lines)
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, "
                                 "TM_PERIOD, TM_DOCDATE, TM_GLCODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                                 "TM_REV_TRXID, TM_EQUITY_TRX) VALUES ") +
                  QLatin1String(l));
    // Tied to the first line by both transaction id and line number. The second line gets no
    // vehicle row, to show that it is listed all the same.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_VM_DETAILS (VM_TM_TRXID, VM_TM_SRNO, VM_TM_DATAGRP, VM_ASSET_CODE, "
                             "VM_CURRENT_KM, VM_ITP_FLG) VALUES (1, 1, 2, 'V1', 12000.00, 'I')"));
    orv::refs::Report_Selection s;
    s.company = 1;
    s.glCode = QStringLiteral("8002");
    s.from = QDate(2026, 4, 1);
    s.to = QDate(2026, 6, 30);
    namespace rep = orv::refs::rep;
    auto rows = orv::refs::Query_Ref_Report(c, s, {});
    // Of the five lines only the first is left: the second carries a reversal id and stays out
    // until reversals are asked for.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][rep::Period], QStringLiteral("01-May-2026"));
    EXPECT_EQ(rows[0][rep::Dr], QStringLiteral("100.50"));
    EXPECT_EQ(rows[0][rep::Cr], QString());
    EXPECT_EQ(rows[0][rep::AssetCode], QStringLiteral("V1"));
    EXPECT_EQ(rows[0][33], QStringLiteral("12000"));
    EXPECT_EQ(rows[0][42], QStringLiteral("Insurance"));
    EXPECT_EQ(rows[0][15], QStringLiteral("Purchase"));
    s.includeReversal = true;
    rows = orv::refs::Query_Ref_Report(c, s, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][rep::Cr], QStringLiteral("40.00"));
    EXPECT_EQ(rows[1][15], QString());
    EXPECT_EQ(rows[1][rep::AssetCode], QString());
}

} // namespace
