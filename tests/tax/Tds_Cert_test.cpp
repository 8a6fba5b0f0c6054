// Numbering deposited TDS rows into certificates and taking numbers back,
// the series guards of the parameters, the Form 16A file and the return
// annexure.
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/core/Tds_Parameters.h"
#include "tax/reports/Tds_Cert_Print.h"
#include "tax/reports/Tds_Return.h"

#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace orv::tax;

namespace {

// Drives certificate numbering, the series parameters and the two text files against a test
// database, mostly by inserting rows with plain SQL and reading the result back as short strings
// or file lines. The fixtures build on one another: the first holds master data and numbering
// helpers, the second adds a temporary folder and the certificate file, the third the return
// annexure. The numbering tests set up a series before they generate; the file tests write numbers
// straight into the tax rows and need no series. Expected columns and totals follow from the fixed
// figures in the row helper, so a change there moves many expectations.
const QString kGl = QStringLiteral("2301");

class Tds_Cert : public orv::test::DbTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the inserts below already use its connection.
        DbTest::SetUp();
        auto& c = conn();
        c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
        // Twelve periods, each keyed by the first of its month: m = 0 gives period 1 on 1 April
        // 2026, m = 11 gives period 12 on 1 March 2027.
        for (int m = 0; m < 12; ++m) {
            const QDate p = QDate(2026, 4, 1).addMonths(m);
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE,"
                                     " GC_PERIOD_NO, GC_PERIOD) VALUES (1, '2026', ?, ?, ?, ?)"),
                      {QDate(2026, 4, 1), QDate(2027, 3, 31), m + 1, p});
        }
        // The TDS form on this GL code and its tax type D set it apart from 1001, which the series
        // guards use as a GL code that must be refused.
        c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_TAXTYPE, GM_TDS_FORM, GM_ACTIVE_YN)"
                                 " VALUES ('2301', 'TDS on contracts', 'D', 'C', 'Y')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_TAXTYPE) VALUES ('1001', 'Cash', 'N')"));
        // S1 has tax status C and S2 has I. The annexure groups its rows by this status, so
        // swapping them would move S1 out of the companies group.
        for (const auto& [code, name, status] : {std::tuple{"S1", "Asha Traders", "C"}, std::tuple{"S2", "Bina Works", "I"}})
            c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_IT_PAN, SM_ADDL_1, SM_ADDL_2,"
                                     " SM_ADDL_3, SM_TAX_STATUS) VALUES (?, ?, 'ABCDE1234F', '1 Mill Road', 'Andheri',"
                                     " 'Mumbai', ?)"),
                      {code, name, status});
    }
    // A deposited tax row on a supplier's line (or, with no party, a typed payee's).
    void Row(qint64 trx, const QString& party, const QDate& date = QDate(2026, 6, 10), qint64 tax = 1000,
             const QString& status = {}, const QVariant& revOf = {}) {
        // The period is the first of the document's month, matching the calendar rows. A status of
        // R marks a reversed payment, and revOf names the transaction that this one reverses.
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_SRC_COMPANY, TM_YEAR, TM_TRXTYPE, TM_DOCNO,"
                           " TM_DOCDATE, TM_PERIOD, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG,"
                           " TM_STATUS, TM_REV_TRXID) VALUES (?, 1, 1, '2026', 'JV', ?, ?, ?, ?, ?, ?, 10, 'C', ?, ?)"),
                       {trx, QString::number(trx), date, QDate(date.year(), date.month(), 1), kGl,
                        party.isEmpty() ? QString() : QStringLiteral("S"), party, status, revOf});
        // The taxable amount is fifty times the tax, which fits the fixed rate of 2: the default
        // tax of 1000 gives 50000. The challan is dated five days after the document, so 2 April
        // gives 7 April.
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT,"
                                      " TX_PERCENTAGE, TX_TAX_AMOUNT, TX_TAX_DRCR_FLG, TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE,"
                                      " TX_TDS_CHALLAN_BANK) VALUES (?, 1, 'D', 'T194C', ?, 2, ?, 'C', 'CH1', ?, 'State Bank')"),
                       {trx, tax * 50, tax, date.addDays(5)});
        // With no party code the payee's name and PAN can only come from this address row.
        if (party.isEmpty())
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_ADDRESS (TA_TRXID, TA_SRNO, TA_PARTYNAME, TA_IT_PAN)"
                                          " VALUES (?, 1, 'Walk-in Payee', 'PQRST9876Z')"),
                           {trx});
    }
    // An empty GL code makes this the single series of the company, and the parameter row is then
    // written with Y to match. As that row is written here too, tests that insert their own
    // parameter row do not call this.
    void Series(qint64 start, qint64 end, qint64 next, const QString& gl = kGl) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDSCERT_BARREL (TB_Company, TB_Year, TB_GLCode, TB_Prefix,"
                                      " TB_StartNo, TB_EndNo, TB_NextNo) VALUES (1, '2026', ?, 'VS/', ?, ?, ?)"),
                       {gl, start, end, next});
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_PARA (TP_Company, TP_Company_Name, TP_Place, TP_Single_Barrel)"
                                      " VALUES (1, 'Velmont Securities Ltd', 'Mumbai', ?)"),
                       {gl.isEmpty() ? "Y" : "N"});
    }
    // Without a party both the type and the code are empty and the run covers each payee. The
    // dates are the whole financial year; the last one, 30 April 2027, becomes the certificate
    // date.
    Cert_Run_Args Args(const QString& party = {}) {
        return {party.isEmpty() ? QString() : QStringLiteral("S"), party, QStringLiteral("2026"), kGl, 1,
                QDate(2026, 4, 1), QDate(2027, 3, 31), QDate(2027, 4, 30)};
    }
    // A refusal thrown by the numbering skips the commit, and the transaction object is destroyed
    // on the way out. The refusal test counts on no number being left behind.
    Cert_Run_Result Generate(const Cert_Run_Args& a) {
        orv::db::Transaction trx(conn());
        auto r = Generate_Certificates(conn(), a);
        trx.Commit();
        return r;
    }
    // Gives the first column of the first row as text, or a null string when the query finds no
    // row.
    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.Eof() ? QString() : rs[0].Str();
    }
    // Shows each tax row as id=prefix and number, or id=- while it has none, in order of
    // transaction id. One comparison thus covers the numbered rows and the ones that must stay
    // without a number.
    QString Numbers() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TX_TRXID, TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO FROM ZB_FIN_TRXTAX ORDER BY TX_TRXID"));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << rs[0].Str() + QLatin1Char('=') + (rs[2].IsNull() ? QStringLiteral("-") : rs[1].Str() + rs[2].Str());
        return out.join(QLatin1Char(' '));
    }
    // There is no WHERE, so it is meant for moments when the table holds a single series.
    QString Next() { return One(QStringLiteral("SELECT TB_NextNo FROM ZB_FIN_TDSCERT_BARREL")); }
};

// Typed payees come first in the listing, one number a row: rows 3 and 5 take 5 and 6. S1 follows
// with 7 for both its rows, then S2 with 8, although its row was entered first. Next is left at 9.
TEST_F(Tds_Cert, OneNumberPerPayeeAndOnePerTypedPayeeRowInTheListingsOrder) {
    Series(5, 99, 5);
    Row(1, QStringLiteral("S2"));
    Row(2, QStringLiteral("S1"));
    Row(3, {});
    Row(4, QStringLiteral("S1"));
    Row(5, {});
    Row(6, QStringLiteral("S1"), QDate(2027, 5, 1));  // outside the dates
    const auto r = Generate(Args());
    EXPECT_EQ(Numbers(), QStringLiteral("1=VS/8 2=VS/7 3=VS/5 4=VS/7 5=VS/6 6=-"));
    EXPECT_EQ(r.first, 5);
    EXPECT_EQ(r.last, 8);
    EXPECT_EQ(Next(), QStringLiteral("9"));
    // Only the first ten characters are compared, so a time part after the date does not matter.
    EXPECT_EQ(One(QStringLiteral("SELECT TX_TDS_CERT_DATE FROM ZB_FIN_TRXTAX WHERE TX_TRXID = 2")).left(10),
              QStringLiteral("2027-04-30"));
    // Numbered rows are no longer pending: a second run gives nothing.
    EXPECT_FALSE(Generate(Args()).first);
}

// The series has no GL code, yet a run for 2301 draws from it. The first number is Next, 3, and
// not Start, 1.
TEST_F(Tds_Cert, SingleSeriesServesEveryGlCode) {
    Series(1, 10, 3, QString());
    Row(1, QStringLiteral("S1"));
    Generate(Args());
    EXPECT_EQ(Numbers(), QStringLiteral("1=VS/3"));
    EXPECT_EQ(Next(), QStringLiteral("4"));
}

TEST_F(Tds_Cert, GenerationRefusalsLeaveEveryRowUnnumbered) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* message;
    };
    // Rows 1 and 2 are a supplier's and a typed payee's, so two numbers are needed. The range 1 to
    // 2 with Next at 2 has 2 - 2 + 1 = 1 left. In the last case 7 is free but 8 already stands on
    // row 9.
    const std::vector<Case> cases{
        {"no series", [] {}, "No certificate series"},
        {"exhausted", [this] { Series(1, 2, 2); }, "has 1 numbers left; 2 are needed"},
        {"number issued", [this] {
             Series(1, 50, 7);
             Row(9, QStringLiteral("S2"));
             conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CERT_PREFIX = 'VS/', TX_TDS_CERT_NO = 8"
                                           " WHERE TX_TRXID = 9"));
         }, "Certificate number VS/8 has already been issued"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows, series, parameters and addresses of the case
        // before are cleared; the master data of the set-up stays.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXTAX"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDSCERT_BARREL"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_PARA"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_ADDRESS"));
        Row(1, QStringLiteral("S1"));
        Row(2, {});
        c.setup();
        try {
            Generate(Args());
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "generated";
        } catch (const orv::db::Refusal& r) {
            EXPECT_TRUE(r.text.contains(QString::fromLatin1(c.message))) << r.text.toStdString();
        }
        // Both rows must still be without a number. In the last case 7 could have been given
        // before 8 was found taken, and a half-finished run would show up here.
        EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TRXID IN (1, 2) AND TX_TDS_CERT_NO IS NULL")),
                  QStringLiteral("2"));
    }
}

// Row 1 is the reversed payment and row 2 the entry that reverses it. Row 3 gets number 1, so the
// rows passed over use up no number.
TEST_F(Tds_Cert, ReversedPaymentsAndTheirReversalsAreNeverCertified) {
    Series(1, 10, 1);
    Row(1, QStringLiteral("S1"), QDate(2026, 6, 10), 1000, QStringLiteral("R"));
    Row(2, QStringLiteral("S1"), QDate(2026, 6, 11), 1000, {}, 1);
    Row(3, QStringLiteral("S1"));
    Generate(Args());
    EXPECT_EQ(Numbers(), QStringLiteral("1=- 2=- 3=VS/1"));
}

// A certificate is taken back whole or not at all: one printed row keeps the number on its other
// rows too.
TEST_F(Tds_Cert, DegenerationTakesBackUnprintedCertificatesAndWindsTheSeriesBackOnlyBelowIssued) {
    Series(1, 10, 1);
    Row(1, QStringLiteral("S1"));
    Row(2, QStringLiteral("S1"));
    Row(3, QStringLiteral("S2"));
    Row(4, {});
    Generate(Args());  // S1: 2, S2: 3, typed: 1
    ASSERT_EQ(Numbers(), QStringLiteral("1=VS/2 2=VS/2 3=VS/3 4=VS/1"));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CERT_PRINTED = 'Y' WHERE TX_TRXID = 1"));
    {
        orv::db::Transaction trx(conn());
        // Rows 3 and 4 are the two given back. Row 2 is not printed itself but shares certificate
        // 2 with row 1.
        EXPECT_EQ(DeGenerate_Certificates(conn(), Args()), 2);
        trx.Commit();
    }
    // Certificate 2 is partly printed and stays whole; 3 and 1 come back.
    EXPECT_EQ(Numbers(), QStringLiteral("1=VS/2 2=VS/2 3=- 4=-"));
    // Next falls from 4 to 3, one past the highest number still issued. Number 1 is free again but
    // lies below certificate 2, so it is not drawn a second time; the next run gives 3 and 4.
    EXPECT_EQ(Next(), QStringLiteral("3"));
    Generate(Args());
    EXPECT_EQ(Numbers(), QStringLiteral("1=VS/2 2=VS/2 3=VS/4 4=VS/3"));
}

// Each thread numbers the ten rows of one supplier, so the right outcome is two numbers and Next
// at 3, whichever thread comes first.
TEST_F(Tds_Cert, TwoClientsGeneratingAtOnceDrawDistinctNumbers) {
    Series(1, 100, 1);
    for (int i = 1; i <= 20; ++i) Row(i, i % 2 ? QStringLiteral("S1") : QStringLiteral("S2"));
    auto run = [this](const QString& party) {
        // Each thread opens a connection of its own, so that two separate transactions compete for
        // the same series row.
        orv::db::Connection other(options);
        for (int attempt = 0; attempt < 20; ++attempt) {
            try {
                orv::db::Transaction trx(other);
                Generate_Certificates(other, Args(party));
                trx.Commit();
                return;
            } catch (const std::exception&) {  // waited on the lock, or refused meanwhile
                // The transaction object was destroyed when the exception left the try block, so
                // this thread does not sleep inside an open transaction. After twenty failed
                // attempts the thread ends quietly; the count of rows without a number below is
                // what reports it.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    };
    std::thread a(run, QStringLiteral("S1")), b(run, QStringLiteral("S2"));
    // Both threads must have ended before the fixture's connection reads the outcome.
    a.join();
    b.join();
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(DISTINCT TX_TDS_CERT_NO) FROM ZB_FIN_TRXTAX")), QStringLiteral("2"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TDS_CERT_NO IS NULL")), QStringLiteral("0"));
    EXPECT_EQ(Next(), QStringLiteral("3"));
}

TEST_F(Tds_Cert, SeriesGuards) {
    // Inserted directly, without the parameter row, so that the saves below meet a series already
    // in use: numbers 1 to 3 are behind Next and 3 stands on a tax row.
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDSCERT_BARREL (TB_Company, TB_Year, TB_GLCode, TB_Prefix, TB_StartNo,"
                                  " TB_EndNo, TB_NextNo) VALUES (1, '2026', '2301', 'VS/', 1, 50, 4)"));
    Row(1, QStringLiteral("S1"));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CERT_PREFIX = 'VS/', TX_TDS_CERT_NO = 3"));
    Tds_Deductor d;
    d.company = 1;
    d.companyName = QStringLiteral("Velmont");
    // The last three values say that the row was loaded from the table and had Start 1 and Next 4
    // at that time. New rows carry false and two empty values instead.
    const Tds_Series_Row stored{"2026", "2301", "VS/", 1, 50, 4, true, 1, 4};
    struct Case {
        const char* name;
        Tds_Series_Row row;
        bool single;
        const char* message;  // empty: saved
    };
    // The rows run from refusals to accepted saves. With End at 20, Next may reach 21, which means
    // used up, so 22 is refused. The last case raises Next to 9 and leaves it stored for the check
    // after the loop.
    const std::vector<Case> cases{
        {"start above next", {"2026", "2301", "A", 9, 20, 5, false, {}, {}}, false, "Start No. <= Next No"},
        {"next past end + 1", {"2026", "2301", "A", 1, 20, 22, false, {}, {}}, false, "Start No. <= Next No"},
        {"a number left empty", {"2026", "2301", "A", 1, std::nullopt, 1, false, {}, {}}, false, "whole numbers"},
        {"year not the company's", {"2031", "2301", "A", 1, 20, 1, false, {}, {}}, false, "not a financial year"},
        {"not a TDS GL code", {"2026", "1001", "A", 1, 20, 1, false, {}, {}}, false, "not a TDS GL Code"},
        {"one series a year and GL", {"2026", "2301", "B", 1, 20, 1, false, {}, {}}, false, "already been defined"},
        {"next lowered", {"2026", "2301", "VS/", 1, 50, 2, true, 1, 4}, false, "may only rise"},
        {"start raised over issued", {"2026", "2301", "VS/", 2, 50, 4, true, 1, 4}, false, "may only rise"},
        {"stored row saved as loaded", stored, false, ""},
        {"stored row kept when the single series is ticked", stored, true, ""},
        {"next raised", {"2026", "2301", "VS/", 1, 50, 9, true, 1, 4}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.single = c.single;
        try {
            Save_Tds_Parameters(conn(), d, {}, {c.row});
            // Reaching this line means the save was accepted, which is right only for a case with
            // an empty message.
            EXPECT_STREQ(c.message, "");
        } catch (const orv::db::Refusal& r) {
            // The test on the first character makes a refusal fail when the case expected a save;
            // contains() alone would accept an empty message in any text.
            EXPECT_TRUE(*c.message && r.text.contains(QString::fromLatin1(c.message))) << r.text.toStdString();
        }
        // Each case starts without a parameter row, as the first one does.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_PARA"));
    }
    EXPECT_EQ(Next(), QStringLiteral("9"));
    // A row with data below an empty row is named, not dropped.
    try {
        Save_Tds_Parameters(conn(), d, {}, {stored, Tds_Series_Row{}, Tds_Series_Row{"2026", "", "C", 1, 5, 1, false, {}, {}}});
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_TRUE(r.text.contains(QStringLiteral("below an empty row"))) << r.text.toStdString();
    }
    // Single series: one per company and year.
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_PARA"));
    // From here the new series has no GL code. The first save stores it; the second differs only
    // in its prefix and is refused, as the company already has a single series for 2026.
    d.single = true;
    Save_Tds_Parameters(conn(), d, {}, {Tds_Series_Row{"2026", "", "S", 1, 5, 1, false, {}, {}}});
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_PARA"));
    EXPECT_THROW(Save_Tds_Parameters(conn(), d, {}, {Tds_Series_Row{"2026", "", "T", 1, 5, 1, false, {}, {}}}),
                 orv::db::Refusal);
    // The 2301 series has issued VS/3 and its Next stands at 9, so it cannot be deleted. The
    // single series still stands at its first number and can be, which leaves one row.
    EXPECT_THROW(Delete_Tds_Series(conn(), 1, QStringLiteral("2026"), kGl), orv::db::Refusal);
    Delete_Tds_Series(conn(), 1, QStringLiteral("2026"), QString());
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TDSCERT_BARREL")), QStringLiteral("1"));
}

// ---------------------------------------------------------------------------

QStringList Lines_Of(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so a column in the tests is a byte position in
    // the file, control characters included.
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting after the final line end leaves an empty piece; without it last() is the real last
    // line.
    lines.removeLast();
    return lines;
}

class Tds_Cert_File : public Tds_Cert {
protected:
    // Each test gets its own folder, which is removed with the fixture. The files in it have fixed
    // names, so a second write replaces the first.
    QTemporaryDir dir;
    QString Path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    // One certificate of n payment lines of S1, numbered and unprinted.
    std::vector<Tds_Payee_Row> One_Certificate(int n, const QString& party = QStringLiteral("S1")) {
        for (int i = 1; i <= n; ++i) Row(i, party, QDate(2026, 4, 1).addDays(i));
        // There is no WHERE: each tax row in the table becomes part of certificate VS/45. A caller
        // that loops must empty the tables first. The printed mark is not set, which is why the
        // filter below asks for unprinted rows.
        conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CERT_PREFIX = 'VS/', TX_TDS_CERT_NO = 45,"
                                      " TX_TDS_CERT_DATE = ?"),
                       {QDate(2027, 4, 30)});
        Tds_Row_Filter f;
        f.company = 1;
        f.gl = kGl;
        f.state = Cert_State::Unprinted;
        f.year = QStringLiteral("2026");
        return Read_Tds_Payee_Rows(conn(), f);
    }
    QStringList Write(const std::vector<Tds_Payee_Row>& rows) {
        // The particulars are read anew at each call, so a parameter row must be in place before
        // this runs. The period ends on a month's first day here and is printed up to 31/03/2027.
        Write_Form16A(Path("TDS.txt"), Read_Cert_Particulars(conn(), 1, kGl),
                      Cert_Period_Text(QDate(2026, 4, 1), QDate(2027, 3, 1)), rows);
        return Lines_Of(Path("TDS.txt"));
    }
};

TEST_F(Tds_Cert_File, Form16APagesByPaymentLines) {
    struct Case {
        int lines;
        QString party;
        int contd;         // continuation pages
        int titles;        // title blocks written
        int payLineIndex;  // where the last payment line stands
    };
    // 1 line: one page; 10: the certification moves to a new page under a
    // title block; 21: the totals start a continuation page; 22: the 22nd
    // line goes there.
    for (const Case& c : {Case{1, "S1", 0, 1, 44}, Case{10, "S1", 0, 2, 53}, Case{21, "S1", 1, 2, 64},
                          Case{22, "S1", 1, 2, 0}}) {
        SCOPED_TRACE(c.lines);
        // Transaction ids start at 1 again in each case, so the rows of the case before have to
        // go.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXTAX"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TDS_ADDRESS"));
        const auto rows = One_Certificate(c.lines, c.party);
        const QStringList lines = Write(rows);
        // The word stands twice for each continuation page, so one such page gives two lines.
        EXPECT_EQ(lines.filter(QStringLiteral("Contd...")).size(), 2 * c.contd);
        EXPECT_EQ(lines.filter(QStringLiteral("F O R M  N O. 1 6 A")).size(), c.titles);
        EXPECT_EQ(lines.first(), QString(QChar(15)));
        EXPECT_EQ(lines.last(), QString(QChar(18)) + QChar(12));
        // The position counts from 1 and is 43 plus the number of payments: 44, 53 and 64. Zero
        // skips the check for 22 payments, whose last line stands on the continuation page.
        if (c.payLineIndex) {
            const QString& payLine = lines[c.payLineIndex - 1];
            EXPECT_TRUE(payLine.contains(QStringLiteral("VS/45")) || payLine.contains(QStringLiteral("/20"))) << payLine.toStdString();
        }
    }
}

TEST_F(Tds_Cert_File, Form16ALineLayout) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_PARA (TP_Company, TP_Company_Name, TP_Place) VALUES (1, 'Velmont', 'Mumbai')"));
    const QStringList lines = Write(One_Certificate(1));
    ASSERT_EQ(lines.size(), 44 + 2 + 1 + 11);
    EXPECT_EQ(lines[3], QString(13, ' ') + "|" + QString(50, ' ') + "F O R M  N O. 1 6 A" + QString(42, ' ') + "VS/45   |");
    EXPECT_EQ(lines[21].mid(76, 20), QStringLiteral("Asha Traders        "));
    EXPECT_TRUE(lines[34].contains(QStringLiteral("01/04/2026 To 31/03/2027")));
    // The slices below tie each field to its column. The line is 134 characters: a margin of 13,
    // then fields up to column 99, then 35 for the bank (11 + 23 + 1). The amount 50000.00 is the
    // tax of 1000 times fifty.
    const QString pay = lines[43];
    EXPECT_EQ(pay.size(), 134);
    EXPECT_EQ(pay.mid(13, 17), QStringLiteral("|02/04/2026     |"));
    EXPECT_EQ(pay.mid(30, 15), QStringLiteral("       50000.00"));
    EXPECT_EQ(pay.mid(46, 16), QStringLiteral("         1000.00"));
    EXPECT_EQ(pay.mid(63, 14), QStringLiteral("         2.000"));
    EXPECT_EQ(pay.mid(78, 21), QStringLiteral("07/04/26-CH1        |"));
    EXPECT_EQ(pay.mid(99), QStringLiteral("State Bank ") + QString(23, ' ') + QStringLiteral("|"));
    // The total line is wrapped in escape sequences, E at its start and F at its end, so its
    // columns stand two characters further right than in the payment line.
    EXPECT_TRUE(lines[44].startsWith(QString(QChar(27)) + "E" + QString(13, ' ') + "|TOTAL"));
    EXPECT_TRUE(lines[44].endsWith(QString(QChar(27)) + "F"));
    EXPECT_TRUE(lines.filter(QStringLiteral("PLACE : Mumbai")).size() == 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("DATE  :30/04/2027")).size() == 1);
}

TEST_F(Tds_Cert_File, ReprintIsTheFirstPrintAgain) {
    const auto rows = One_Certificate(3);
    const QStringList first = Write(rows);
    std::vector<Tax_Row_Key> keys;
    // A tax row is identified by transaction and serial number together, so the marking touches
    // just the rows that were printed.
    for (const auto& r : rows) keys.push_back({r.trxId, r.srNo});
    {
        orv::db::Transaction trx(conn());
        Mark_Certs_Printed(conn(), keys);
        trx.Commit();
    }
    Tds_Row_Filter f;
    f.company = 1;
    f.gl = kGl;
    f.year = QStringLiteral("2026");
    f.state = Cert_State::Unprinted;
    EXPECT_TRUE(Read_Tds_Payee_Rows(conn(), f).empty());
    f.state = Cert_State::Printed;
    // Write() uses the same file name again, but the first lines were already read into a list, so
    // the comparison is between two separate prints.
    EXPECT_EQ(Write(Read_Tds_Payee_Rows(conn(), f)), first);
    // Marking again fails whole: a row printed meanwhile.
    orv::db::Transaction trx(conn());
    // All three rows were marked above, so the call refuses. This transaction is not committed.
    EXPECT_THROW(Mark_Certs_Printed(conn(), keys), orv::db::Refusal);
}

// ---------------------------------------------------------------------------

class Tds_Return_File : public Tds_Cert_File {
protected:
    QStringList Annexure(const QString& code) {
        // The range is given by the first days of its first and last month, in the form the period
        // column has.
        const auto rows = Read_Return_Rows(conn(), 1, kGl, QDate(2026, 4, 1), QDate(2027, 3, 1));
        Write_Return_Annexure(Path("TDS_RET.TXT"), code, Read_Return_Title(conn(), 1, kGl), rows);
        return Lines_Of(Path("TDS_RET.TXT"));
    }
    void Numbered(int n) {
        for (int i = 1; i <= n; ++i) {
            // Payees go round in threes: 1 is S1, 2 is S2, 3 is a typed payee. Each row gets its
            // own id as certificate number, and dates run on from 2 April 2026.
            Row(i, i % 3 == 0 ? QString() : (i % 3 == 1 ? QStringLiteral("S1") : QStringLiteral("S2")),
                QDate(2026, 4, 1).addDays(i));
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXTAX SET TX_TDS_CERT_PREFIX = 'VS/', TX_TDS_CERT_NO = ?,"
                                          " TX_TDS_CERT_DATE = ? WHERE TX_TRXID = ?"),
                           {i, QDate(2027, 4, 30), i});
        }
    }
};

TEST_F(Tds_Return_File, LayoutAGroupsCompaniesFirstWithTotals) {
    Numbered(3);
    // Were this row taken in, the grand total below would be 200000.00 in place of 3 x 50000 =
    // 150000.00.
    Row(9, QStringLiteral("S1"));  // not numbered: left out
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDSGL_VARIABLES (TR_COMPANY, TR_GLCode) VALUES (1, '2301')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TDS_PARA (TP_Company, TP_Company_Name, TP_Add1) VALUES (1, 'Velmont', 'Fort')"));
    const QStringList lines = Annexure(QStringLiteral("I"));
    EXPECT_EQ(lines[0], QString(QChar(15)) + "   Velmont");
    EXPECT_EQ(lines[1], QStringLiteral("    Fort"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("    ANNEX - II FORM NO 26 A")));
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("Page : 1")), 209);
    // indexOf() matches a pattern against the whole line, hence the .* on both sides.
    const int companies = lines.indexOf(QRegularExpression(QStringLiteral(".*A\\) COMPANIES.*")));
    const int others = lines.indexOf(QRegularExpression(QStringLiteral(".*B\\) PERSON OTHER THAN COMPANIES.*")));
    // A heading not found gives -1. Stopping here keeps the lookups relative to it from reading
    // the wrong lines.
    ASSERT_GT(companies, 0);
    ASSERT_GT(others, companies);
    // S1 (status C) has one row: three lines after its separator row.
    const QString first = lines[companies + 3];
    EXPECT_EQ(first.mid(4, 6), QStringLiteral("|1   |"));
    EXPECT_EQ(first.mid(9, 15), QStringLiteral("|ABCDE1234F   |"));
    EXPECT_EQ(first.mid(108, 17), QStringLiteral("|        50000.00"));
    EXPECT_EQ(first.mid(185, 7), QStringLiteral("|VS/1  "));
    // One entry runs over several lines: the second part of S1's address stands on the line after
    // its amounts.
    EXPECT_EQ(lines[companies + 4].mid(64, 9), QStringLiteral("|Andheri "));
    EXPECT_EQ(lines.filter(QStringLiteral("Total of COMPANIES")).size(), 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("Grand Total")).first().contains(QStringLiteral("|       150000.00|")));
    EXPECT_TRUE(lines.filter(QStringLiteral("NOT AVAILABLE")).isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QString(QChar(18)) + QChar(12)));
}

TEST_F(Tds_Return_File, LayoutBEmptyRunAndPageBreak) {
    // An empty run: the heading, "Total of " and "Grand Total" with zeros.
    QStringList lines = Annexure(QStringLiteral("C"));
    EXPECT_EQ(lines.filter(QStringLiteral("Total of ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("Grand Total")).size(), 1);
    // Both total lines must show zeros, so an empty run still prints a complete form.
    EXPECT_EQ(lines.filter(QStringLiteral("|      0.00|")).size(), 2);
    EXPECT_EQ(lines[0].indexOf(QStringLiteral("Page : 1")), 197);
    // A code without an annexure: only the rule row between the codes.
    lines = Annexure(QStringLiteral("G"));
    // Stops the test if the list is empty, before its first line is read.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QString(QChar(15)) + "   |    |"));
    // Enough rows to break the page: the heading repeats with page 2.
    Numbered(40);
    lines = Annexure(QStringLiteral("C"));
    EXPECT_EQ(lines.filter(QStringLiteral("Page : 2")).size(), 1);
    // Each heading must be matched by one line with a form feed, so that no page is left without
    // its eject.
    EXPECT_EQ(lines.filter(QString(QChar(12))).size(), lines.filter(QStringLiteral("GROSS VALUE")).size());
}

// The start is moved back to the first of its month and the end forward to the last. February 2008
// has 29 days; 2100 divides by four but is no leap year, so it ends on the 28th.
TEST_F(Tds_Cert, PeriodTextEndsOnTheLastDayOfTheMonth) {
    EXPECT_EQ(Cert_Period_Text(QDate(2004, 6, 15), QDate(2008, 2, 10)), QStringLiteral("01/06/2004 To 29/02/2008"));
    EXPECT_EQ(Cert_Period_Text(QDate(2099, 4, 1), QDate(2100, 2, 1)), QStringLiteral("01/04/2099 To 28/02/2100"));
}

} // namespace
