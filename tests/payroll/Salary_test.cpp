// The salary data file, the payroll summary and the salary routines
// without their window: bad files refused whole, unbalanced or repeated
// months refused, and two clients finalising one month make one journal.
#include "payroll/core/Fbt.h"
#include "payroll/core/Salary_Import.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "support/TestDatabase.h"
#include "platform/db/Money.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

using namespace orv::payroll;

namespace {

// Follows salary figures from an XML data file to a posted journal. Xml and Row build the file's
// text, Read stores and parses it, Import_Salary_Rows replaces the month's rows in the payroll
// summary, and Finalize_Salary turns those rows into journal lines. Import has to come before
// finalising, and once a month is posted both steps refuse it. The Salary fixture gives the tests
// a company, an open period and the accounts they post to; the last test needs no database and
// checks paisa rounding alone.
const QDate kApril(2019, 4, 1);

// The prolog goes ahead of the root element, which lets a test put a document type there. Columns
// land in the schema and rows in the data section, so either can be varied alone.
QString Xml(const QString& columns, const QString& rows, const QString& prolog = {}) {
    return prolog +
           QStringLiteral("<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
                          "xmlns:z='#RowsetSchema'><s:Schema id='RowsetSchema'><s:ElementType name='row'>") +
           columns + QStringLiteral("</s:ElementType></s:Schema><rs:data>") + rows + QStringLiteral("</rs:data></xml>");
}

// The rs:number values fix each field's place in a parsed row: company, employee, month, flag,
// code, amount, EPS, PF. The amount is number 6 and is therefore found at index 5.
const QString kColumns = QStringLiteral(
    "<s:AttributeType name='C' rs:number='1'/><s:AttributeType name='E' rs:number='2'/><s:AttributeType name='M' rs:number='3'/>"
    "<s:AttributeType name='F' rs:number='4'/><s:AttributeType name='K' rs:number='5'/><s:AttributeType name='A' rs:number='6'/>"
    "<s:AttributeType name='S' rs:number='7'/><s:AttributeType name='P' rs:number='8'/>");

// The parameters follow what tests vary most, not the column order: code comes before flag here
// but after it in the file. The defaults describe an April 2019 earning with no EPS or PF.
QString Row(const char* company, const char* emp, const char* code, const char* amount, const char* flag = "E",
            const char* month = "Apr-2019", const char* eps = "", const char* pf = "") {
    // Values go into single-quoted attributes without escaping, so an apostrophe, ampersand or
    // less-than sign in an argument would break the XML. The text is read as Latin-1; wider
    // characters have to be put in afterwards.
    return QStringLiteral("<z:row C='%1' E='%2' M='%3' F='%4' K='%5' A='%6' S='%7' P='%8'/>")
        .arg(QLatin1String(company), QLatin1String(emp), QLatin1String(month), QLatin1String(flag), QLatin1String(code),
             QLatin1String(amount), QLatin1String(eps), QLatin1String(pf));
}

class Salary : public orv::test::DbTest {
protected:
    // Sets up company 1 with April 2019 open in year 2020. BASIC posts to account 6100 and NET to
    // 2300, enough for a balanced month. No PF or EPS type is defined, and the missing
    // contribution test depends on that.
    void SetUp() override {
        DbTest::SetUp();
        for (const char* sql : {
                 "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Alpha')",
                 "INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE) "
                 "VALUES (1, '2020', 1, '2019-04-01', '2019-04-01', '2019-04-30')",
                 "INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, GS_PERIOD_STATUS, "
                 "GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) VALUES (1, '2020', 1, '2019-04-01', '00', 'O', '2019-04-01', '2019-04-30')",
                 "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL) VALUES ('6100', 'Salaries', 'E', 'N')",
                 "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL) VALUES ('2300', 'Payable', 'L', 'N')",
                 "INSERT INTO ZB_HR_EARNINGS_TYPES (ET_EARNING_CODE, ET_GLCODE) VALUES ('BASIC', '6100')",
                 "INSERT INTO ZB_HR_DEDUCTIONS_TYPES (ET_DEDUCTION_CODE, ET_GLCODE) VALUES ('NET', '2300')",
             })
            conn().Execute(QString::fromLatin1(sql));
    }
    // Gives the first column of the first row as text, or a null string when the query finds
    // nothing, so a comparison with an expected code then fails instead of reading past the end.
    QString One(const QString& sql) {
        orv::db::Recordset rs(conn());
        rs.Open(sql);
        return rs.Eof() ? QString() : rs[0].Str();
    }
    // Passes the text through a real file, because the reader takes a path. A caller that leaves
    // out the error pointer gets the rows alone and will not learn that reading failed.
    std::vector<Salary_File_Row> Read(const QString& xml, std::optional<QString>* error = nullptr) {
        const QString path = dir.filePath(QStringLiteral("s.xml"));
        QFile f(path);
        // Every call reuses the same name, so truncating keeps the tail of a longer earlier file
        // out of a shorter one.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(xml.toUtf8());
        // Closing flushes the buffered text to disk before the reader opens the path.
        f.close();
        std::vector<Salary_File_Row> rows;
        const auto e = Read_Salary_File(path, rows);
        if (error) *error = e;
        return rows;
    }
    // Finalises company 1's April only; tests for another company or connection call
    // Finalize_Salary directly.
    void Finalize() { Finalize_Salary(conn(), 1, kApril, QDate(2019, 4, 30), QStringLiteral("2020"), QStringLiteral("TESTER")); }
    QTemporaryDir dir;
};

TEST_F(Salary, BadFilesAreRefusedNamingTheRowAndWriteNothing) {
    struct Case {
        QString xml;
        QString error;  // the start of the refusal
    };
    // Placing this valid row before a bad one shows that rows are counted from 1, and that a good
    // first row is not written when a later one is refused.
    const QString good = Row("01", "E1", "BASIC", "100");
    std::vector<Case> cases = {
        {Xml(kColumns, good + Row("01", " ", "BASIC", "100")), "Row 2 of the file: no employee code"},
        {Xml(kColumns, good + Row("01", "E2", "", "100")), "Row 2 of the file: no earning or deduction code"},
        {Xml(kColumns, Row("01", "E1", "BASIC", "abc")), "Row 1 of the file: the amount \"abc\""},
        {Xml(kColumns, Row("01", "E1", "BASIC", "")), "Row 1 of the file: the amount \"\""},
        {Xml(kColumns, Row("01", "E1", "BASIC", "5", "E", "Apr-2019", "x")), "Row 1 of the file: the company EPS"},
        {Xml(kColumns, Row("01", "E1", "BASIC", "5", "E", "Apr-2019", "", "12abc")), "Row 1 of the file: the company PF"},
        {Xml(kColumns, good + Row("01", "E2", "BASIC", "5", "E", "April")), "Row 2 of the file: the month"},
        {Xml(kColumns, good + Row("xx", "E2", "BASIC", "5")), "Row 2 of the file: the company"},
        {Xml(kColumns, good + Row("1.5", "E2", "BASIC", "5")), "Row 2 of the file: the company \"1.5\" is not a number"},
    };
    // Amounts are read as a typed amount is: never through a double, never
    // rounded, never wrapped.
    for (const char* junk : {"nan", "inf", "-inf", "1e9", "12.345", "12345678901234567890", "12345678901234567", "0x10"}) {
        // Each string is tried as an amount and again as the company EPS, so both fields must
        // follow the same rule. For example, 12.345 has three decimals and is refused, not rounded
        // to 12.35 or cut to 12.34.
        cases.push_back({Xml(kColumns, good + Row("01", "E2", "BASIC", junk)),
                         QStringLiteral("Row 2 of the file: the amount \"%1\" is not an amount in rupees and paise").arg(QLatin1String(junk))});
        cases.push_back({Xml(kColumns, good + Row("01", "E2", "BASIC", "5", "E", "Apr-2019", junk)),
                         QStringLiteral("Row 2 of the file: the company EPS \"%1\"").arg(QLatin1String(junk))});
    }
    // A text longer than its column holds, by the field's name, its head and
    // its length (the data layer's own words name neither row nor field).
    QString longEmp = Row("01", "LONG", "BASIC", "100");
    // The row is built with a short marker that is then swapped for 100,000 letters. The refusal
    // quotes only the first 40 followed by an ellipsis, which keeps the message readable while
    // still giving the full length.
    longEmp.replace(QStringLiteral("E='LONG'"), QStringLiteral("E='%1'").arg(QString(100000, QLatin1Char('E'))));
    cases.push_back({Xml(kColumns, good + longEmp),
                     QStringLiteral("Row 2 of the file: the employee code \"%1\u2026\" (100000 characters) is longer than the "
                                    "10 characters the field may hold")
                         .arg(QString(40, QLatin1Char('E')))});
    // One character over the limit of 10. At 11 characters the value is short enough to be quoted
    // whole, without an ellipsis.
    cases.push_back({Xml(kColumns, Row("01", "E1", "BASICSALARY", "100")),
                     "Row 1 of the file: the earning or deduction code \"BASICSALARY\" (11 characters) is longer than the "
                     "10 characters the field may hold"});
    // A limit of one also checks the singular wording, "1 character" against "2 characters".
    cases.push_back({Xml(kColumns, good + Row("01", "E1", "BASIC", "100", "EE")),
                     "Row 2 of the file: the earning or deduction flag \"EE\" (2 characters) is longer than the "
                     "1 character the field may hold"});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.error.toStdString());
        const auto rows = Read(k.xml);
        // These faults are found in the parsed rows, not while reading the file. The check returns
        // the refusal's text, and the import must refuse the same rows by itself, even if its
        // caller never ran the check.
        const auto bad = Check_Salary_Rows(rows);
        // Guards the dereferences below; an empty result means the rows were accepted.
        ASSERT_TRUE(bad);
        EXPECT_TRUE(bad->startsWith(k.error)) << bad->toStdString();
        EXPECT_THROW(Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), rows), orv::db::Refusal);
        EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY")), QStringLiteral("0"));
    }
    std::optional<QString> error;
    // The row inside is valid, so the document type alone causes the error, and it comes from
    // reading the file before any row is checked.
    Read(Xml(kColumns, good, QStringLiteral("<!DOCTYPE x [<!ENTITY a 'b'>]>")), &error);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("document type")));
    // Elements left open must be reported as an error, not taken as a file with no rows.
    Read(QStringLiteral("<xml><rs:data>"), &error);
    ASSERT_TRUE(error);
    // Too few columns for a salary file.
    Read(Xml(QStringLiteral("<s:AttributeType name='C'/>"), QStringLiteral("<z:row C='01'/>")), &error);
    ASSERT_TRUE(error);
}

TEST_F(Salary, ColumnsByNumberOrDeclarationAndLaterRowsReplaceTheirOwnCompanysMonth) {
    // Without rs:number the order of declaration counts.
    const QString plain = QStringLiteral(
        "<s:AttributeType name='C'/><s:AttributeType name='E'/><s:AttributeType name='M'/><s:AttributeType name='F'/>"
        "<s:AttributeType name='K'/><s:AttributeType name='A'/><s:AttributeType name='S'/><s:AttributeType name='P'/>");
    // The employee code has spaces around it and is expected in the table as E1, so the import
    // trims it. The second row names another company and month than the ones passed to the import.
    const auto rows = Read(Xml(plain, Row("01", " E1 ", "BASIC", "1000.50") + Row("02", "E9", "BASIC", "70", "E", "May-2019")));
    ASSERT_EQ(rows.size(), 2u);
    // The amount is still the text from the file, with its trailing zero; reading does not turn it
    // into a number.
    EXPECT_EQ(rows[0][5], QStringLiteral("1000.50"));
    conn().Execute(QStringLiteral("INSERT INTO AS_HR_PAYROLL_SUMMARY (PS_EMPCODE, PS_PERIOD, PS_COMPANY, PS_EARNDED_FLAG, "
                                  "PS_EARNDED_CODE) VALUES ('OLD', '2019-04-01', 1, 'E', 'X')"));
    // This row has the company and month of the file's second row. Despite its code KEEP it must
    // give way to E9, although the import is called for company 1 and April.
    conn().Execute(QStringLiteral("INSERT INTO AS_HR_PAYROLL_SUMMARY (PS_EMPCODE, PS_PERIOD, PS_COMPANY, PS_EARNDED_FLAG, "
                                  "PS_EARNDED_CODE) VALUES ('KEEP', '2019-05-01', 2, 'E', 'X')"));
    Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), rows);
    EXPECT_EQ(One(QStringLiteral("SELECT PS_EMPCODE FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 1 AND PS_AMOUNT = 1000.5")),
              QStringLiteral("E1"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 1")), QStringLiteral("1"));
    // The later row is written with its own company and month, and replaces
    // that company's rows of that month as the chosen ones are replaced.
    EXPECT_EQ(One(QStringLiteral("SELECT PS_EMPCODE FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 2 AND PS_PERIOD = '2019-05-01'")),
              QStringLiteral("E9"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 2")), QStringLiteral("1"));
}

// A code is as wide as its characters, as its column counts them: ten
// outside the Basic Multilingual Plane (twenty UTF-16 units) are imported and
// read back whole on both databases; eleven are refused by their length.
TEST_F(Salary, ACodeIsMeasuredInCharactersNotInUnits) {
    // This letter takes two UTF-16 units, so QString::size() gives 20 for ten of them. A limit
    // checked by size() would refuse a code that fits its column.
    const QString bold = QString::fromUcs4(U"\U0001D400");  // a letter of two units
    // Row accepts only Latin-1 text, so the code is swapped in for the X after the row is built.
    const auto file = [this](const QString& emp) {
        QString row = Row("01", "X", "BASIC", "100");
        row.replace(QStringLiteral("E='X'"), QStringLiteral("E='%1'").arg(emp));
        return Read(Xml(kColumns, row));
    };
    Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), file(bold.repeated(10)));
    EXPECT_EQ(One(QStringLiteral("SELECT PS_EMPCODE FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 1")), bold.repeated(10));
    const auto bad = Check_Salary_Rows(file(bold.repeated(11)));
    ASSERT_TRUE(bad);
    // The length reads 11, not 22, so the message counts characters just as the limit does.
    EXPECT_EQ(*bad, QStringLiteral("Row 1 of the file: the employee code \"%1\" (11 characters) is longer than the 10 characters "
                                   "the field may hold")
                        .arg(bold.repeated(11)));
}

TEST_F(Salary, AFileOfTwoCompaniesImportedTwiceLeavesItsRowsOnce) {
    for (const char* sql : {
             "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (2, 'Beta')",
             "INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE) "
             "VALUES (2, '2020', 1, '2019-04-01', '2019-04-01', '2019-04-30')",
             "INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, GS_PERIOD_STATUS, "
             "GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) VALUES (2, '2020', 1, '2019-04-01', '00', 'O', '2019-04-01', '2019-04-30')",
         })
        conn().Execute(QString::fromLatin1(sql));
    // Each company balances on its own, 500 against 500 and 1000 against 1000, which lets company
    // 2 be finalised without company 1.
    const auto rows = Read(Xml(kColumns, Row("01", "E1", "BASIC", "500") + Row("01", "E1", "NET", "500", "D") +
                                             Row("02", "E9", "BASIC", "1000") + Row("02", "E9", "NET", "1000", "D")));
    // Both passes name company 1 as the chosen one. If only its rows were replaced, the second
    // pass would leave company 2's twice and the total would be 6 instead of 4.
    for (int i = 0; i < 2; ++i) Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), rows);
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 2 AND PS_EARNDED_FLAG = 'E' "
                                 "AND PS_AMOUNT = 1000")),
              QStringLiteral("1"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY")), QStringLiteral("4"));
    // The second company's month finalised posts the file's salary once.
    Finalize_Salary(conn(), 2, kApril, QDate(2019, 4, 30), QStringLiteral("2020"), QStringLiteral("TESTER"));
    // The debit total is compared in paise, where 1000.00 is 100000; rows doubled by the second
    // import would give 200000. Turning the result into a word inside the query avoids depending
    // on how a database formats a sum. Company 2's April journal is number 20419, where company
    // 1's is 10419.
    EXPECT_EQ(One(QStringLiteral("SELECT CASE WHEN %1 = 100000 THEN 'once' ELSE 'not once' END "
                                 "FROM ZB_FIN_TRXMAIN WHERE TM_DOCNO = 20419 AND TM_DRCR_FLG = 'D'")
                      .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("TM_AMOUNT_CONVERTED")))),
              QStringLiteral("once"));
    // Its rows now stand under a posted journal: the file is refused at the
    // company's first row, and nothing of the import is written.
    conn().Execute(QStringLiteral("DELETE FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 1"));
    try {
        Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), rows);
        FAIL() << "a posted month's rows were replaced";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Row 3 of the file: the salary of company 2 for Apr-2019 is already posted"));
    }
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM AS_HR_PAYROLL_SUMMARY WHERE PS_COMPANY = 1")), QStringLiteral("0"));
}

TEST_F(Salary, UnbalancedMonthsMissingContributionTypesAndRepeatsAreRefused) {
    // Until the month is posted, each import replaces company 1's April rows, so the test can try
    // one set of figures after another without clearing the table.
    auto import = [&](const QString& rows) {
        Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"), Read(Xml(kColumns, rows)));
    };
    import(Row("01", "E1", "BASIC", "1000") + Row("01", "E1", "NET", "999.99", "D"));
    // Earnings of 1000.00 against deductions of 999.99 differ by a single paisa, and that is
    // enough to refuse the month.
    try {
        Finalize();
        FAIL() << "an unbalanced month was finalised";
    } catch (const orv::db::DbError& e) {
        EXPECT_TRUE(e.Description.contains(QStringLiteral("differ"))) << e.Description.toStdString();
    }
    import(Row("01", "E1", "BASIC", "1000", "E", "Apr-2019", "0", "120") + Row("01", "E1", "NET", "1000", "D"));
    // Earnings and deductions now balance, so the refusal comes from the PF of 120, for which the
    // fixture defines no type or account.
    try {
        Finalize();
        FAIL() << "a contribution without its types was finalised";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("PF type or its GL code not defined"));
    }
    // Both refused attempts must leave the two transaction tables empty, so a corrected month can
    // still be finalised afterwards.
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN_SAL")), QStringLiteral("0"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN")), QStringLiteral("0"));
    import(Row("01", "E1", "BASIC", "1000") + Row("01", "E1", "NET", "1000", "D"));
    Finalize();
    EXPECT_TRUE(Salary_Posted(conn(), 1, kApril));
    try {
        Finalize();
        FAIL() << "a month was finalised twice";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("Salary already posted"));
    }
    // Reads as one transaction id with two lines, the debit and the credit. A second posting under
    // its own id would give "2 4".
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(DISTINCT TM_TRXID) || ' ' || COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_DOCNO = 10419")),
              QStringLiteral("1 2"));
}

TEST_F(Salary, TwoClientsFinalisingAMonthMakeOneJournal) {
    Import_Salary_Rows(conn(), 1, kApril, QStringLiteral("2020"),
                       Read(Xml(kColumns, Row("01", "E1", "BASIC", "1000") + Row("01", "E1", "NET", "1000", "D"))));
    // Both threads may add to these counters at the same moment, hence the atomics.
    std::atomic<int> done{0}, refused{0};
    auto finalize = [&] {
        // Each thread opens its own connection, as two separate clients would, and the fixture's
        // connection stays unused until both have finished.
        orv::db::Connection other(options);
        try {
            Finalize_Salary(other, 1, kApril, QDate(2019, 4, 30), QStringLiteral("2020"), QStringLiteral("TESTER"));
            ++done;
        } catch (const orv::db::DbError& e) {
            // Only the refusal for a posted month counts. Any other database error, such as a
            // failed lock, leaves both counters alone and so fails the totals below.
            if (e.Description == QLatin1String("Salary already posted")) ++refused;
        }
    };
    std::thread a(finalize), b(finalize);
    // Both joins must come before the counters are read and before the locals captured by
    // reference go out of scope.
    a.join();
    b.join();
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    // The counters show what the clients were told; this shows what was stored, a single journal.
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'SALJV'")), QStringLiteral("1"));
}

// Debit, credit and results are whole paise. Net is debit less credit, the valuation is the
// percentage of net rounded to a paisa, and the tax is taken from that rounded valuation. The
// expected figures correspond to a tax of 33.66 %: 75000 gives 25245, and 3300 gives 1110.78,
// rounded to 1111.
TEST(FbtFigures, ValuationAndTaxRoundToThePaisaFromTheFiguresShown) {
    struct Case {
        qint64 dr, cr;
        const char* percent;
        qint64 net, valuation, tax;
    };
    const Case cases[] = {
        {150000, 0, "50", 150000, 75000, 25245},   // 1,500.00 at 50 %: 750.00 and 252.45
        {10001, 0, "33", 10001, 3300, 1111},       // 100.01 at 33 %: 33.00 (33.0033) and 11.11 (11.1078)
        {0, 10001, "33", -10001, -3300, -1111},    // more credit than debit: negative, rounded alike
        {12345, 0, "12.5", 12345, 1543, 519},      // 15.43125 -> 15.43; 5.1937... -> 5.19
        // 12,345,670.00 at 13.45 % is 1,660,492.615 exactly: .62; a paisa less
        // is just under (.6136...): .61. The tax likewise on the valuation.
        {1234567000, 0, "13.45", 1234567000, 166049262, 55892182},
        {1234566999, 0, "13.45", 1234566999, 166049261, 55892181},
        {100000, 0, "12.34565", 100000, 12346, 4156},  // 12,345.65: every decimal of the percent counts
    };
    for (const auto& k : cases) {
        // The percentage goes from text through ParseFigure, not through a double, so all its
        // decimals reach the calculation. The result is dereferenced unchecked, so every
        // percentage in the table has to be one that ParseFigure accepts.
        const auto f = Fbt_Value(k.dr, k.cr, *orv::money::ParseFigure(QString::fromLatin1(k.percent)));
        EXPECT_EQ(f.net, k.net);
        EXPECT_EQ(f.valuation, k.valuation);
        EXPECT_EQ(f.tax, k.tax);
    }
}

} // namespace
