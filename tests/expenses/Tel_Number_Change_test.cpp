// The number change's selection: typed texts are patterns ("%" and "_"
// wildcards, "\" and "!" themselves), held codes compare by equality, and
// an empty box passes only rows that hold a value.
#include "expenses/core/Tel_Number_Change.h"

#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <algorithm>

namespace orv::expenses {
namespace {

class Tel_Number_Change_Test : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('T01', 'City Telephones')");
        // This code contains a percent sign. Read as a pattern it would match T01 too, so it shows
        // whether the authority is compared by equality.
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('T%', 'Odd Code')");
        // Bill 5 has neither a bill number nor a telephone, and the authority T09 of bill 6 is no
        // supplier. No case below expects either of them, though both have status H and bill 6 has
        // a number that "022%" would match.
        const char* bills[] = {
            "(1, 'T01', 'B-1', '2026-04-10', '022-1', 1, 'F')", "(2, 'T01', 'B_2', '2026-04-11', '022-2', 1, 'H')",
            "(3, 'T01', 'B-3', '2026-04-12', '98\\1', 2, 'C')", "(4, 'T%', 'B!4', '2026-04-13', '0222', 1, 'H')",
            "(5, 'T01', NULL, '2026-04-14', NULL, 1, 'H')",     "(6, 'T09', 'B-6', '2026-04-15', '022-6', 1, 'H')"};
        for (const char* b : bills)
            c.Execute(QStringLiteral("INSERT INTO ZB_TEL_BILLS_HEADER (BH_ID, BH_AUTHORITY, BH_BILL_NO, BH_BILL_DATE, "
                                     "BH_TEL_NO, BH_COMPANY, BH_STATUS) VALUES ") +
                      QLatin1String(b));
    }
    // Ids keep the order in which the query returns the bills, so the cases check that order as
    // well as the selection.
    std::vector<qint64> Ids(const Tel_Change_Selection& s) {
        std::vector<qint64> ids;
        for (const auto& b : Query_Tel_Change_Bills(conn(), s)) ids.push_back(b.id);
        return ids;
    }
};

TEST_F(Tel_Number_Change_Test, FiltersMatchAsTheUserTypesThem) {
    // Members not named in a case keep their empty defaults, so each case tests one filter, or the
    // two ends of the date range, on top of the empty boxes. "022%" finds 022-1, 022-2 and 0222,
    // while "022" without a wildcard finds nothing.
    const struct {
        const char* name;
        Tel_Change_Selection s;
        std::vector<qint64> ids;
    } cases[] = {
        // Empty boxes: rows holding a telephone and a bill number, whose
        // authority is a supplier.
        {"empty boxes", {}, {1, 2, 3, 4}},
        {"an underscore is any one character", {.billNo = "B_2"}, {2}},
        {"an underscore matches a dash too", {.billNo = "B_1"}, {1}},
        {"a percent sign is any run", {.telNo = "022%"}, {1, 2, 4}},
        {"text without wildcards matches exactly", {.telNo = "022"}, {}},
        {"a backslash is a plain character", {.telNo = "98\\1"}, {3}},
        {"an exclamation mark is a plain character", {.billNo = "B!4"}, {4}},
        {"a held code with a percent sign is compared whole", {.authority = "T%"}, {4}},
        {"the company held", {.company = 2}, {3}},
        {"a status letter", {.status = "H"}, {2, 4}},
        {"a date range, both days in", {.from = QDate(2026, 4, 11), .to = QDate(2026, 4, 12)}, {2, 3}},
        {"lower case does not match upper", {.billNo = "b-1"}, {}},
    };
    for (const auto& k : cases) EXPECT_EQ(Ids(k.s), k.ids) << k.name;
}

TEST_F(Tel_Number_Change_Test, AMoveChangesOnlyTheTelephoneAndAFailureChangesNothing) {
    // Each entry gives the bill, the new telephone number and the telephone's id. The blanks
    // around the first number must be gone when it is read back.
    Move_Tel_Bills(conn(), {{1, QStringLiteral(" 022-9 "), 9}, {2, QStringLiteral("022-9"), 9}});
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT BH_TEL_NO, BH_TEL_ID, BH_STATUS, BH_BILL_NO FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = 1"));
    EXPECT_EQ(rs[0].Str(), QStringLiteral("022-9"));
    EXPECT_EQ(rs[1].Lng(), 9);
    EXPECT_EQ(rs[2].Str(), QStringLiteral("F"));
    // Bill 3 exists and bill 77 does not. The call must throw for the second entry and also undo
    // the first.
    EXPECT_THROW(Move_Tel_Bills(conn(), {{3, QStringLiteral("1"), 1}, {77, QStringLiteral("1"), 1}}), std::exception);
    rs.Open(QStringLiteral("SELECT BH_TEL_NO FROM ZB_TEL_BILLS_HEADER WHERE BH_ID = 3"));
    // The number from SetUp is still there, so nothing of the failed call was kept. The doubled
    // backslash is a single one in the data.
    EXPECT_EQ(rs[0].Str(), QStringLiteral("98\\1"));
}

} // namespace
} // namespace orv::expenses
