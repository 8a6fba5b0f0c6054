// What a column takes is the same on both databases: every row of a
// many-row insert and a WITH ... INSERT are checked; a figure beyond a
// column's digits or range is refused naming the column, one beyond its
// scale rounded half away from zero; the widths migrations gave PostgreSQL
// hold on SQLite too. And a number read from a file is read strictly.
#include "platform/db/Column_Rules.h"
#include "platform/db/DbError.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "schema/Schema.h"
#include "support/TestDatabase.h"

#include <limits>

using orv::db::DbError;
using orv::db::Recordset;

namespace {

// Checks the limits on values at each way in: parameters bound to SQL, numbers read from file
// text, and rupees turned into paise. The SQL tests run a statement through Refusal_Of, compare
// the exact message, and then read the table to see that a refused statement wrote nothing and an
// accepted one stored the expected value. They use small tables made for the purpose as well as
// some of the program's own. The File_Numbers and Paise tests need no database and call the
// functions directly.
class Column_Rules : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The limits the cases lean on: 5 characters for txt, 14 digits before the point for price
        // (18 less 4 decimals), 2147483647 for n and 32767 for small.
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE test_column_rules (id INTEGER PRIMARY KEY, txt VARCHAR(5), price NUMERIC(18,4), "
                                         "amt NUMERIC(18,2), n INTEGER, small SMALLINT)"));
    }
    QString One(const QString& sql, const QVariantList& params = {}) {
        Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    // The refusal of a statement run in its own transaction ("" when it ran).
    QString Refusal_Of(const QString& sql, const QVariantList& params, bool query = false) {
        try {
            // Declared inside the try, so a refusal leaves the block before Commit and the
            // transaction is closed before the handler runs. The next statement of the test then
            // starts outside the failed one, which matters on PostgreSQL, where a failed
            // transaction takes no more statements.
            orv::db::Transaction trx(conn());
            // A statement with RETURNING gives rows, so it is opened as a recordset. The recordset
            // goes out of scope before the commit.
            if (query) {
                Recordset rs(conn());
                rs.Open(sql, params);
            } else {
                conn().Execute(sql, params);
            }
            trx.Commit();
            return QString();
        } catch (const DbError& e) {
            // Only a DbError counts as a refusal; an exception of another type passes through and
            // fails the test.
            return e.Description;
        }
    }
};

TEST_F(Column_Rules, EveryRowOfAnInsertAndAWithInsertAreChecked) {
    const QString wide = QStringLiteral("ABCDEF");
    struct Case {
        const char* what;
        QString sql;
        QVariantList params;
        bool query;
    };
    // The too-wide text sits at a different place in each list, and some parameters belong to no
    // column: the one inside the WITH, and the last one of the INSERT ... SELECT. The update finds
    // an empty table and matches no row, so its refusal has to come from checking the parameter
    // and not from storing it.
    const Case cases[] = {
        {"third row of a many-row insert", QStringLiteral("INSERT INTO test_column_rules (id, txt) VALUES (?, ?), (?, ?), (?, ?)"),
         {1, "a", 2, "b", 3, wide}, false},
        {"a later row after a value written as SQL",
         QStringLiteral("INSERT INTO test_column_rules (id, txt, n) VALUES (?, ?, (SELECT ? + 1)), (?, ?, (SELECT ? + 1))"),
         {1, "a", 1, 2, wide, 2}, false},
        {"insert after a WITH, as the ledger writes its rows",
         QStringLiteral("WITH n AS (SELECT CAST(? AS INTEGER) AS x) INSERT INTO test_column_rules (id, txt) VALUES ((SELECT x FROM n), ?), (?, ?) RETURNING id"),
         {1, "a", 2, wide}, true},
        {"insert of a SELECT", QStringLiteral("INSERT INTO test_column_rules (id, txt) SELECT ?, ? WHERE 1 = ?"), {1, wide, 1}, false},
        {"update", QStringLiteral("UPDATE test_column_rules SET n = ?, txt = ? WHERE id = ?"), {1, wide, 1}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Refusal_Of(k.sql, k.params, k.query), QStringLiteral("The text for TXT (6 characters) is longer than the 5 characters it may hold"));
        // The rows that would fit are not written either: one bad value refuses the whole
        // statement. The table is therefore empty again for the next case.
        EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM test_column_rules")), QStringLiteral("0"));
    }
    // What fits is written, every row.
    EXPECT_EQ(Refusal_Of(QStringLiteral("WITH n AS (SELECT CAST(? AS INTEGER) AS x) INSERT INTO test_column_rules (id, txt) VALUES ((SELECT x FROM n), ?), "
                                        "(?, ?) RETURNING id"),
                         {1, "abcde", 2, "fghij"}, true),
              QString());
    // Both texts are exactly 5 characters, the widest that txt takes. Ids 1 and 2 are free because
    // the refused cases left nothing behind.
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM test_column_rules WHERE LENGTH(txt) = 5")), QStringLiteral("2"));
}

TEST_F(Column_Rules, FiguresBeyondAColumnAreRefusedOrRoundedAlikeOnBothDatabases) {
    struct Case {
        const char* column;
        QVariant value;
        QString stored;   // as read back, when written
        QString refusal;  // when refused
    };
    const QString wider = QStringLiteral("The figure for PRICE is wider than the 14 digits before the decimal point it may hold");
    const QString beyond = QStringLiteral("The figure for N is beyond the whole numbers it may hold (up to 2147483647)");
    // Rounding comes before the width check: 99999999999999.99995 has 14 whole digits but rounds
    // to 100000000000000.0000, which has 15, and is refused. Text is rounded by its own digits, so
    // "1.005" gives 1.01, although the nearest double lies slightly below 1.005. A whole-number
    // column does not round at all: 7.5 and "11.6" are refused. A thousands comma is refused too.
    const Case cases[] = {
        {"price", QStringLiteral("12.34567"), "12.3457", ""},
        {"price", 12.34567, "12.3457", ""},
        {"price", QStringLiteral("-0.00005"), "-0.0001", ""},
        {"price", QStringLiteral("99999999999999.99995"), "", wider},
        {"price", QStringLiteral("12345678901234567"), "", wider},
        {"price", 1e17, "", wider},
        {"price", QStringLiteral("12345678901234.5"), "12345678901234.5000", ""},
        {"amt", QStringLiteral("1.005"), "1.01", ""},
        {"price", std::numeric_limits<double>::infinity(), "", "The figure for PRICE is not a number"},
        {"price", QStringLiteral("2x5"), "", "The figure for PRICE is not a number"},
        {"amt", QStringLiteral("1,000"), "", "The figure for AMT is not a number"},
        {"n", QStringLiteral("7x5"), "", "The figure for N is not a number"},
        {"n", QStringLiteral("99999999999999"), "", beyond},
        {"n", qint64(99999999999999LL), "", beyond},
        {"n", 2147483647, "2147483647", ""},
        {"n", 7.5, "", "The figure for N must be a whole number"},
        {"n", QStringLiteral("11.6"), "", "The figure for N must be a whole number"},
        {"small", 40000, "", "The figure for SMALL is beyond the whole numbers it may hold (up to 32767)"},
    };
    int id = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.column) + " " + k.value.toString().toStdString());
        // A new id for each case, so that a row written by an earlier case can't be read as the
        // result of this one.
        ++id;
        const QString column = QString::fromLatin1(k.column);
        EXPECT_EQ(Refusal_Of(QStringLiteral("INSERT INTO test_column_rules (id, %1) VALUES (?, ?)").arg(column), {id, k.value}), k.refusal);
        if (k.refusal.isEmpty()) {
            Recordset rs(conn());
            rs.Open(QStringLiteral("SELECT %1 FROM test_column_rules WHERE id = ?").arg(column), {id});
            ASSERT_EQ(rs.RecordCount(), 1);
            // Formatted to the column's scale before comparing, since one database may hand back
            // 12.5 where the other gives 12.5000.
            EXPECT_EQ(QString::number(rs[0].Dbl(), 'f', column == QLatin1String("amt") ? 2 : column == QLatin1String("price") ? 4 : 0),
                      k.stored);
        } else {
            EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM test_column_rules WHERE id = ?"), {id}), QStringLiteral("0"));
        }
        // An update takes the same rule.
        conn().Execute(QStringLiteral("INSERT INTO test_column_rules (id) VALUES (?)"), {1000 + id});
        // The row has just been inserted with its id alone, so this update has a real row to
        // change. Adding 1000 keeps these ids clear of the ones inserted above.
        EXPECT_EQ(Refusal_Of(QStringLiteral("UPDATE test_column_rules SET %1 = ? WHERE id = ?").arg(column), {k.value, 1000 + id}), k.refusal);
    }
}

// A width is counted in characters, as PostgreSQL counts a VARCHAR's: ten
// characters outside the Basic Multilingual Plane (twenty UTF-16 units) are
// stored and read back whole on both databases, eleven are refused by their
// length in characters, and a text mixing both kinds is measured alike.
TEST_F(Column_Rules, AWidthIsCountedInCharactersAsPostgresqlCountsThem) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE test_width_chars (id INTEGER PRIMARY KEY, txt VARCHAR(10))"));
    const QString two = QString::fromUcs4(U"\U0001F600");  // a character of two units
    const QString sql = QStringLiteral("INSERT INTO test_width_chars (id, txt) VALUES (?, ?)");
    // Every accepted text is 10 characters but more than 10 UTF-16 units: six pairs and "abcd"
    // make 16 units. Nine letters and two pairs make 11 characters in 13 units, and the message
    // must say 11.
    const struct { QString text; QString refusal; } cases[] = {
        {two.repeated(10), ""},
        {two.repeated(6) + QStringLiteral("abcd"), ""},
        {two.repeated(11), "The text for TXT (11 characters) is longer than the 10 characters it may hold"},
        {QStringLiteral("abcdefghi") + two.repeated(2), "The text for TXT (11 characters) is longer than the 10 characters it may hold"},
    };
    int id = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        ++id;
        EXPECT_EQ(Refusal_Of(sql, {id, k.text}), k.refusal);
        // A refused text left no row, and One then gives an empty string, which is what the
        // comparison expects in that case.
        EXPECT_EQ(One(QStringLiteral("SELECT txt FROM test_width_chars WHERE id = ?"), {id}), k.refusal.isEmpty() ? k.text : QString());
        if (k.refusal.isEmpty()) {
            // The database's own LENGTH has to agree with the count used by the check: 10, not the
            // 20 units of ten pairs.
            EXPECT_EQ(One(QStringLiteral("SELECT LENGTH(txt) FROM test_width_chars WHERE id = ?"), {id}), QStringLiteral("10"));
        }
    }
    // The count itself: a lone half of a pair is one character, as it is
    // stored; a head is never cut inside a pair.
    EXPECT_EQ(orv::db::Text_Width(two + QChar(0xD800) + QStringLiteral("a") + QChar(0xDC00)), 4);
    // Two characters here are three UTF-16 units: the letter and one whole pair.
    EXPECT_EQ(orv::db::Text_Head(QStringLiteral("a") + two + two, 2), QStringLiteral("a") + two);
    EXPECT_EQ(orv::db::Text_Head(QStringLiteral("ab"), 5), QStringLiteral("ab"));
}

// The books' own columns: the widths a migration widened on PostgreSQL only
// and a whole-number column beyond its range, the same on both.
TEST_F(Column_Rules, TheBooksColumnsTakeTheSameValuesOnBothDatabases) {
    auto& c = conn();
    EXPECT_EQ(Refusal_Of(QStringLiteral("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO, DT_EMPLOYEE) VALUES (1, ?, ?)"),
                         {QString(25, QLatin1Char('9')), QString(20, QLatin1Char('E'))}),
              QString());
    // Has no WHERE, so it relies on the row inserted just above being the only one in the table.
    EXPECT_EQ(One(QStringLiteral("SELECT DT_TELE_NO FROM ZB_TELEPHONES")), QString(25, QLatin1Char('9')));
    EXPECT_EQ(Refusal_Of(QStringLiteral("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO) VALUES (2, ?)"), {QString(26, QLatin1Char('8'))}),
              QStringLiteral("The text for DT_TELE_NO (26 characters) is longer than the 25 characters it may hold"));
    // Each column is tried at its width and at one character more, which pins the limit from both
    // sides.
    for (const auto& [table, column, width] : {std::tuple{"ZB_FIN_TRXMAIN", "TM_BILLNO", 50}, std::tuple{"ZB_FIN_TRXMAIN", "TM_CHEQUE_NO", 25},
                                                std::tuple{"ZB_SUPLMST", "SM_ADDL_1", 60}}) {
        SCOPED_TRACE(column);
        // WHERE 1 = 0 touches no row: the parameter is still checked against the column, and the
        // test needs no valid row in these tables.
        EXPECT_EQ(Refusal_Of(QStringLiteral("UPDATE %1 SET %2 = ? WHERE 1 = 0").arg(QLatin1String(table), QLatin1String(column)),
                             {QString(width, QLatin1Char('x'))}),
                  QString());
        EXPECT_EQ(Refusal_Of(QStringLiteral("UPDATE %1 SET %2 = ? WHERE 1 = 0").arg(QLatin1String(table), QLatin1String(column)),
                             {QString(width + 1, QLatin1Char('x'))}),
                  QStringLiteral("The text for %1 (%2 characters) is longer than the %3 characters it may hold")
                      .arg(QLatin1String(column))
                      .arg(width + 1)
                      .arg(width));
    }
    // The TDS certificate barrel's End No.
    EXPECT_EQ(Refusal_Of(QStringLiteral("UPDATE ZB_FIN_TDSCERT_BARREL SET TB_EndNo = ? WHERE 1 = 0"), {qint64(99999999999999LL)}),
              QStringLiteral("The figure for TB_ENDNO is beyond the whole numbers it may hold (up to 2147483647)"));
    // SQLite's widths were declared in place: the file stays sound.
    if (!c.isPostgres()) { EXPECT_EQ(One(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok")); }
}

// A width declared on SQLite keeps the table's rows and indexes; the check
// reads the new width at once. Nothing changes on PostgreSQL.
TEST_F(Column_Rules, AWidthDeclaredOnSqliteKeepsTheRows) {
    auto& c = conn();
    if (c.isPostgres()) GTEST_SKIP() << "PostgreSQL widens with ALTER ... TYPE";
    // Two columns of the same type, so that widening tel can be seen to leave other_tel at 20.
    c.ExecuteDdl(QStringLiteral("CREATE TABLE test_widened (id INTEGER PRIMARY KEY, tel VARCHAR(20), other_tel VARCHAR(20))"));
    c.ExecuteDdl(QStringLiteral("CREATE INDEX test_widened_tel ON test_widened (tel)"));
    c.Execute(QStringLiteral("INSERT INTO test_widened (id, tel, other_tel) VALUES (?, ?, ?)"), {1, "022-2345", "x"});
    const QString sql = QStringLiteral("UPDATE test_widened SET tel = ? WHERE id = ?");
    // The starting point: 25 characters don't fit yet. The same statement is accepted after the
    // declaration.
    EXPECT_FALSE(Refusal_Of(sql, {QString(25, QLatin1Char('9')), 1}).isEmpty());
    {
        orv::db::Transaction trx(c);
        // The table is named in capitals although it was created in small letters, so the lookup
        // must not depend on case.
        orv::schema::Declare_Sqlite_Text_Width(c, QStringLiteral("TEST_WIDENED"), QStringLiteral("tel"), 25);
        trx.Commit();
    }
    EXPECT_EQ(One(QStringLiteral("SELECT tel FROM test_widened WHERE id = 1")), QStringLiteral("022-2345"));
    EXPECT_EQ(Refusal_Of(sql, {QString(25, QLatin1Char('9')), 1}), QString());
    // Run after the widening: the column beside tel still refuses its 21st character.
    EXPECT_EQ(Refusal_Of(QStringLiteral("UPDATE test_widened SET other_tel = ? WHERE id = ?"), {QString(21, QLatin1Char('9')), 1}),
              QStringLiteral("The text for OTHER_TEL (21 characters) is longer than the 20 characters it may hold"));
    EXPECT_EQ(One(QStringLiteral("SELECT COUNT(*) FROM test_widened WHERE tel = ?"), {QString(25, QLatin1Char('9'))}), QStringLiteral("1"));
    // The check also compares indexes with their rows, so it covers the index on tel after the
    // declaration and the update.
    EXPECT_EQ(One(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST(File_Numbers, IdsCountsAndAmountsAreReadStrictly) {
    using namespace orv::file_numbers;
    struct Whole_Case { const char* text; std::optional<qint64> value; };
    // Blanks around the number and leading zeros are accepted, but a decimal point is not, even in
    // "7.0". By default a number may have 18 digits, which always fits 64 bits; the 19 digits of
    // the last case are refused although that value would fit.
    const Whole_Case wholes[] = {{"7", 7},          {" 01 ", 1},      {"7.5", std::nullopt}, {"7.0", std::nullopt},
                                 {"11.6", std::nullopt}, {"1e9", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
                                 {"-3", std::nullopt}, {"", std::nullopt},   {"1,000", std::nullopt},
                                 {"123456789012345678", 123456789012345678LL}, {"1234567890123456789", std::nullopt}};
    for (const auto& k : wholes) EXPECT_EQ(Whole(QLatin1String(k.text)), k.value) << k.text;
    // The second argument is the most digits allowed and the third lets a minus sign through;
    // without it "-3" is refused, as above.
    EXPECT_EQ(Whole(QStringLiteral("-3"), 18, true), -3);
    EXPECT_EQ(Whole(QStringLiteral("1234567890"), 9), std::nullopt);

    struct Amount_Case { const char* text; std::optional<qint64> paise; };
    // Paise are exact: 12.34 gives 1234, while 12.345 is refused and not rounded. A minus sign is
    // taken here without asking, so -5 gives -500. The largest amount is 9999999999999.99.
    const Amount_Case amounts[] = {{"12.34", 1234},         {"12.345", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
                                   {"1e9", std::nullopt},    {"-5", -500},            {"9999999999999.99", 999999999999999LL},
                                   {"10000000000000", std::nullopt}, {"12345678901234567890", std::nullopt},
                                   {"12345678901234567", std::nullopt}};
    for (const auto& k : amounts) EXPECT_EQ(Amount(QLatin1String(k.text)), k.paise) << k.text;

    struct Decimal_Case { const char* text; std::optional<QString> value; };
    // The result is text, tidied only at the point and the sign: ".75" becomes "0.75", "12."
    // becomes "12" and "+3" becomes "3". Leading zeros stay in the text but don't count as digits,
    // so 00012345678901234.5 passes with 14, while 123456789012345.5 has 15 and is refused.
    const Decimal_Case decimals[] = {{" 12.5 ", "12.5"}, {".75", "0.75"}, {"12.", "12"}, {"+3", "3"},
                                     {"12.3456", "12.3456"}, {"12.34567", std::nullopt}, {"1e3", std::nullopt},
                                     {"inf", std::nullopt}, {"-1", std::nullopt}, {"00012345678901234.5", "00012345678901234.5"},
                                     {"123456789012345.5", std::nullopt}};
    // 14 digits before the point and 4 after it, the shape of a NUMERIC(18,4) column. A fifth
    // decimal is refused here, where a bound parameter would be rounded.
    for (const auto& k : decimals) EXPECT_EQ(Decimal(QLatin1String(k.text), 14, 4), k.value) << k.text;
}

TEST(File_Numbers, ARefusalQuotesAFieldWholeUpTo40CharactersAndByItsHeadBeyond) {
    using orv::file_numbers::Quoted_Field;
    const QString forty(40, QLatin1Char('a'));
    EXPECT_EQ(Quoted_Field(QString()), QStringLiteral("\"\""));
    EXPECT_EQ(Quoted_Field(forty), QLatin1Char('"') + forty + QLatin1Char('"'));
    // One character over the limit: the first 40 are kept, an ellipsis marks the cut, and the
    // count gives the full length, 41.
    EXPECT_EQ(Quoted_Field(forty + QLatin1Char('b')), QLatin1Char('"') + forty + QStringLiteral("\u2026\" (41 characters)"));
    // Its head and its length in characters, as its column counts them: a
    // character of two units is one, and never cut in half.
    const QString face = QString::fromUcs4(U"\U0001F600");
    // 39 letters, a pair and a letter make 41 characters. The 40th is the pair, so a cut after 40
    // UTF-16 units would split it.
    const QString split = QString(39, QLatin1Char('a')) + face + QLatin1Char('b');
    EXPECT_EQ(Quoted_Field(split), QLatin1Char('"') + QString(39, QLatin1Char('a')) + face + QStringLiteral("\u2026\" (41 characters)"));
    // 40 characters in 41 units: within the limit, so quoted whole.
    EXPECT_EQ(Quoted_Field(QString(39, QLatin1Char('a')) + face), QLatin1Char('"') + QString(39, QLatin1Char('a')) + face + QLatin1Char('"'));
}

TEST(Paise, TheConversionNeverWrapsBeyondTheCap) {
    using orv::money::kMaxPaise;
    EXPECT_EQ(orv::money::ToPaise(9999999999999.99), kMaxPaise);
    EXPECT_EQ(orv::money::ToPaise(-9999999999999.99), -kMaxPaise);
    // A sum read back beyond the typed cap still converts (a form's own
    // check refuses it for a column); where its paise would not fit 64 bits
    // it is refused, never wrapped.
    EXPECT_EQ(orv::money::ToPaise(10000000000000.0), kMaxPaise + 1);
    EXPECT_EQ(orv::money::ToPaise(-90071992547409.0), -9007199254740900LL);
    // Converting and fitting a column are separate questions: this figure converts without an
    // exception, but FitsColumns turns it down.
    EXPECT_FALSE(orv::money::FitsColumns(orv::money::ToPaise(99999999999999.99)));
    // 8.9e15 rupees still convert and 9e15, the first of the list below, are refused. The limit
    // lies between them, short of the 64-bit edge: 9e15 rupees are 9e17 paise, against about
    // 9.2e18.
    EXPECT_GT(orv::money::ToPaise(8.9e15), 0);
    for (double wide : {9e15, 12345678901234567.0, 1e19, 1e20, -9.3e18, std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(orv::money::ToPaise(wide), orv::db::Refusal) << wide;
    // Not a number gives 0 and no exception, unlike the infinities above. It needs its own case
    // because C++ leaves the conversion of a NaN to an integer undefined.
    EXPECT_EQ(orv::money::ToPaise(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(orv::money::ParsePaise(QStringLiteral("9999999999999.99")), kMaxPaise);
    EXPECT_EQ(orv::money::ParsePaise(QStringLiteral("10000000000000")), std::nullopt);
    EXPECT_EQ(orv::money::ParsePaise(QStringLiteral("12345678901234567890")), std::nullopt);
    EXPECT_EQ(orv::money::LeadingPaise(QStringLiteral("12345678901234567890")), std::nullopt);
    bool ok = true;
    // With the flag passed, a failure comes back as 0, the same as a real zero, so the caller must
    // read the flag. It starts as true here to show that the call clears it.
    EXPECT_EQ(orv::money::ParsePaise(QStringLiteral("123456789012345678901234"), &ok), 0);
    EXPECT_FALSE(ok);
}

} // namespace
