// A kind bound to a column comes from the column's one declaration in the
// schema: the table of declared types to kinds, the room a box of the kind
// needs, and the declarations as both databases hold them.
#include "platform/columns/Declared_Columns.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"
#include "support/TestDatabase.h"

#include <QHash>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using orv::money::Figure;
using orv::typed::Kind;
using orv::typed::Scan;

QString Bound_Text(const std::optional<Figure>& f) { return f ? orv::typed::Figure_Text(*f) : QStringLiteral("none"); }

// What a kind reads, as far as a column decides it.
QString Shape_Of(const Kind& k) {
    const char* shape = k.shape() == Kind::Shape::Date ? "date" : k.shape() == Kind::Shape::Doc_No ? "doc no" : "number";
    return QStringLiteral("%1, %2 decimals, %3 to %4, %5 significant digits")
        .arg(QLatin1String(shape))
        .arg(k.decimals())
        .arg(Bound_Text(k.min()), Bound_Text(k.max()))
        .arg(k.significant());
}

Kind Of(const char* table, const char* column) { return Kind::Of_Column(QLatin1String(table), QLatin1String(column)); }

TEST(ColumnKinds, EachDeclaredTypeGivesTheKindOfWhatItHolds) {
    const qint64 kEighteenNines = 999999999999999999LL;
    const struct {
        const char* table;
        const char* column;
        const char* declared;
        Kind kind;              // the same kind written by hand
        const char* widest;     // taken
        const char* past;       // refused: one figure too wide
    } cases[] = {
        {"ZB_FIN_TRXMAIN", "TM_AMOUNT_ENTERED", "NUMERIC(18,2)", Kind::Amount(), "9999999999999.99", "10000000000000"},
        {"ZB_TEL_BILLS_RECOVERY", "BR_AMOUNT", "NUMERIC(18,2)", Kind::Amount(), "9,999,999,999,999.99", "12.345"},
        {"ZB_FIN_VM_DETAILS", "VM_CURRENT_KM", "NUMERIC(12,2)", Kind::Amount().At_Most(Figure{999999999999LL, 2}),
         "9999999999.99", "10000000000"},
        {"ZB_FIN_VM_DETAILS", "VM_CURRENT_FQTY", "NUMERIC(12,3)", Kind::Rate(3).At_Most(Figure{999999999999LL, 3}),
         "999999999.999", "1000000000"},
        {"ZB_TAXMST", "XM_RATE", "NUMERIC(9,4)", Kind::Rate(4).At_Most(Figure{999999999, 4}), "99999.9999", "100000"},
        // Fifteen significant digits, all SQLite keeps of a NUMERIC of
        // decimals: the whole digits, or more decimals with fewer of them.
        {"ZB_FIN_TRXMAIN", "TM_QTY", "NUMERIC(18,4)", Kind::Rate(4).At_Most(Figure{999999999999999LL, 1}),
         "99999999999999.9", "99999999999999.99"},
        {"ZB_FIN_TRXMAIN", "TM_RATE", "NUMERIC(18,4)", Kind::Rate(4).At_Most(Figure{999999999999999LL, 1}),
         "99999999999.9999", "1234567890123.4567"},
        {"HC_FIN_GST_BILL_SUMMARY", "GC_QTY", "NUMERIC(20,6)", Kind::Rate(6).At_Most(Figure{999999999999999LL, 1}),
         "999999999.999999", "999999999999.999999"},
        {"HC_FIN_GST_BILL_SUMMARY", "GC_TAXABLE_AMT", "NUMERIC(24,6)", Kind::Rate(6).At_Most(Figure{999999999999999LL, 0}),
         "999,999,999,999,999", "1000000000000000"},
        {"ZB_FIN_TRXMAIN", "TM_DOCNO", "NUMERIC(10)", Kind::Doc_No(), "9999999999", "10000000000"},
        {"ZB_TRX_BARREL", "TB_NEXT_NUMBER", "NUMERIC(10)", Kind::Doc_No(), "9,999,999,999", "0"},
        {"ZB_FIN_EXPENSES_TEMP", "EX_NO_OF_HOST", "NUMERIC(5)", Kind::Whole(0, 99999), "99999", "100000"},
        {"ZB_EQUITY_COMPANY_MAPPING", "CM_CLIENT_CODE_BSE", "NUMERIC(18,0)", Kind::Whole(0, kEighteenNines),
         "999999999999999999", "1.5"},
        {"ZB_FIN_TRXMAIN", "TM_SECURITY_ID", "INTEGER", Kind::Whole(0, 2147483647), "2147483647", "2147483648"},
        {"ZB_FIN_TRXMAIN", "TM_IP_FROM", "DATE", Kind::Date(), "30-September-2019", "31-Sep-2019"},
        {"ZB_FIN_TRXMAIN", "TM_DOCDATE", "TIMESTAMP", Kind::Date(), "05/04/2019", "2019-04-05 10:30"},
    };
    for (const auto& c : cases) {
        const QString where = QStringLiteral("%1.%2").arg(QLatin1String(c.table), QLatin1String(c.column));
        EXPECT_EQ(orv::db::Declared_Column_Type(QLatin1String(c.table), QLatin1String(c.column)), QLatin1String(c.declared))
            << where.toStdString();
        const Kind k = Of(c.table, c.column);
        EXPECT_EQ(Shape_Of(k), Shape_Of(c.kind)) << where.toStdString();
        EXPECT_FALSE(Scan(k, QLatin1String(c.widest)).Refused()) << where.toStdString() << " " << c.widest;
        EXPECT_TRUE(Scan(k, QLatin1String(c.past)).Refused()) << where.toStdString() << " " << c.past;
        // Nothing but what the form adds: no sign, no words of its own.
        EXPECT_TRUE(Scan(k, QStringLiteral("-1")).Refused()) << where.toStdString();
        EXPECT_FALSE(k.required()) << where.toStdString();
    }
    // Any case names the column.
    EXPECT_EQ(Shape_Of(Of("zb_taxmst", "xm_rate")), Shape_Of(Of("ZB_TAXMST", "XM_RATE")));
    // The whole-number types no column uses yet.
    EXPECT_EQ(Shape_Of(Kind::Of_Type(QStringLiteral("SMALLINT"))), Shape_Of(Kind::Whole(0, 32767)));
    EXPECT_EQ(Shape_Of(Kind::Of_Type(QStringLiteral("BIGINT"))),
              Shape_Of(Kind::Whole(0, std::numeric_limits<qint64>::max())));
}

TEST(ColumnKinds, AColumnOfTextOrNoColumnHasNoKind) {
    EXPECT_THROW(Of("ZB_TAXMST", "XM_TAXCODE"), std::logic_error);      // VARCHAR
    EXPECT_THROW(Of("ZB_EQ_BORROWING_DETAILS", "ED_BORROW_RATE"), std::logic_error);  // DOUBLE PRECISION
    EXPECT_THROW(Of("ZB_TAXMST", "XM_NO_SUCH"), std::logic_error);
    EXPECT_THROW(Of("ZB_NO_SUCH", "XM_RATE"), std::logic_error);
    EXPECT_TRUE(orv::db::Declared_Column_Type(QStringLiteral("ZB_NO_SUCH"), QStringLiteral("XM_RATE")).isEmpty());
}

// What a form adds to its column's kind: a sign, a bound, the words of a
// refusal above the bound; the column's width stays.
TEST(ColumnKinds, AFormAddsItsSignRangeAndWords) {
    const Kind rate = Of("ZB_TAXMST", "XM_RATE").Signed().At_Most(Figure{100, 0}, QStringLiteral("Rate should be less than or equal to 100"));
    EXPECT_FALSE(Scan(rate, QStringLiteral("-12.5")).Refused());
    EXPECT_FALSE(Scan(rate, QStringLiteral("100")).Refused());
    EXPECT_EQ(Scan(rate, QStringLiteral("100.0001")).message, QStringLiteral("Rate should be less than or equal to 100"));
    EXPECT_EQ(Scan(rate, QStringLiteral("2x5")).message, QStringLiteral("Enter Numeric Value"));
    EXPECT_EQ(Scan(rate, QStringLiteral("-100000")).message, QStringLiteral("Enter Numeric Value"));  // past the column
    const Kind equity = Of("ZB_FIN_TRXMAIN", "TM_EQUITY_ID").At_Least(Figure{1, 0});
    EXPECT_TRUE(Scan(equity, QStringLiteral("0")).Refused());
    EXPECT_FALSE(Scan(equity, QStringLiteral("2147483647")).Refused());
    EXPECT_TRUE(Scan(equity, QStringLiteral("2147483648")).Refused());
}

// The widest figure written with a sign and Indian grouping (the most commas).
QString Widest_Typed(const Kind& k) {
    const Figure f = *k.max();
    QString digits = orv::typed::Figure_Text(f);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    QString rest = point < 0 ? QString() : digits.mid(point);
    if (k.decimals() > 0 && rest.isEmpty()) rest = QStringLiteral(".");
    while (rest.size() < (k.decimals() > 0 ? k.decimals() + 1 : 0)) rest += QLatin1Char('0');
    QString grouped;
    for (qsizetype i = whole.size(), n = 0; i > 0; --i, ++n) {
        if (n == 3 || (n > 3 && (n - 3) % 2 == 0)) grouped.prepend(QLatin1Char(','));
        grouped.prepend(whole[i - 1]);
    }
    return QLatin1Char('+') + grouped + rest;
}

TEST(ColumnKinds, TheWidestTextOfAKindIsWhatABoxMustHold) {
    for (const Kind& k : {Kind::Amount(), Kind::Doc_No(), Kind::Whole(1, 31), Kind::Percentage(), Of("ZB_TAXMST", "XM_RATE"),
                          Of("ZB_FIN_TRXMAIN", "TM_QTY"), Of("ZB_FIN_TRXMAIN", "TM_SECURITY_ID"),
                          Of("ZB_FIN_VM_DETAILS", "VM_CURRENT_KM")}) {
        const QString widest = Widest_Typed(k);
        EXPECT_FALSE(Scan(k, widest).Refused()) << widest.toStdString();
        EXPECT_EQ(k.Widest_Text(), widest.size()) << widest.toStdString();
    }
    EXPECT_EQ(Widest_Typed(Kind::Doc_No()), QStringLiteral("+9,99,99,99,999"));
    // A negative bound counts as far as a positive one.
    EXPECT_EQ(Kind::Amount().Signed().Widest_Text(), Kind::Amount().Widest_Text());
    EXPECT_EQ(Kind::Date().Widest_Text(), QStringLiteral("30-September-2019").size());
    // Without a bound: the scanner's eighteen digits.
    EXPECT_GE(Kind::Figure(6).Widest_Text(), QStringLiteral("+999,999,999,999,999,999").size());
}

// The widest figures a kind takes: its bound, and (for a kind of decimals)
// as many significant digits as it keeps at its most decimals.
std::vector<Figure> Widest_Taken(const Kind& k) {
    std::vector<Figure> out;
    if (k.max()) out.push_back(*k.max());
    const int decimals = std::min(k.decimals(), k.significant());
    qint64 nines = 0;
    for (int i = 0; i < k.significant(); ++i) nines = nines * 10 + 9;
    const Figure most{nines, decimals};
    if (decimals > 0 && !Scan(k, orv::typed::Figure_Text(most)).Refused()) out.push_back(most);
    return out;
}

// An exact figure's text without trailing zeros after its point, as either
// database may hand back "12.5000" or "12.5".
QString Normal(const QString& text) {
    std::optional<Figure> f = orv::money::ParseFigure(text);
    if (!f) return QStringLiteral("no figure: ") + text;
    while (f->scale > 0 && f->digits % 10 == 0) {
        f->digits /= 10;
        --f->scale;
    }
    return orv::typed::Figure_Text(*f);
}

// Every numeric column a kind reads: the widest figure its kind takes,
// written through the data layer as the saves bind it (its exact text) and
// read back, is what was typed, on either database; one more figure is
// refused by the kind. The columns are stored by their declared types, so a
// scratch table of each type holds what the column would.
TEST(ColumnKinds, TheWidestFigureAKindTakesIsStoredAsTyped) {
    const auto options = orv::test::EmptyDatabase();
    {
        orv::db::Connection c(options);
        QHash<QString, QString> tableOf;  // declared type -> its scratch table
        QHash<QString, QString> storedAs;  // scratch table and typed text -> what came back
        int columns = 0;
        for (std::size_t i = 0; i < orv::db::kDeclared_Column_Count; ++i) {
            const auto& d = orv::db::kDeclared_Columns[i];
            const QString type = QLatin1String(d.type);
            const orv::db::Column_Type t = orv::db::Declared_Type(type);
            if (t.kind != orv::db::Column_Type::Numeric && t.kind != orv::db::Column_Type::Whole) continue;
            const std::string where = std::string(d.table) + "." + d.column + " " + d.type;
            const Kind k = Kind::Of_Column(QLatin1String(d.table), QLatin1String(d.column));
            if (!tableOf.contains(type)) {
                const QString table = QStringLiteral("T_WIDEST_%1").arg(tableOf.size());
                c.ExecuteDdl(QStringLiteral("CREATE TABLE %1 (V %2)").arg(table, type));
                tableOf.insert(type, table);
            }
            const QString table = tableOf.value(type);
            const std::vector<Figure> widest = Widest_Taken(k);
            ASSERT_FALSE(widest.empty()) << where;
            for (const Figure& w : widest) {
                const QString typed = orv::typed::Figure_Text(w);
                ASSERT_FALSE(Scan(k, typed).Refused()) << where << " " << typed.toStdString();
                const QString key = table + QLatin1Char(' ') + typed;
                if (!storedAs.contains(key)) {
                    c.Execute(QStringLiteral("DELETE FROM %1").arg(table));
                    orv::db::Row(table).Set(QStringLiteral("V"), typed).Insert(c);
                    orv::db::Recordset rs(c);
                    rs.Open(QStringLiteral("SELECT V FROM %1").arg(table));
                    storedAs.insert(key, rs["V"].Str());
                }
                EXPECT_EQ(Normal(storedAs.value(key)), Normal(typed)) << where;
                // One more whole figure: past the column's digits or the
                // significant digits both databases keep.
                const QString past = QLatin1Char('9') + typed;
                EXPECT_TRUE(Scan(k, past).Refused()) << where << " " << past.toStdString();
            }
            ++columns;
        }
        EXPECT_GT(columns, 700);
    }
    orv::test::DropDatabase(options);
}

// The table the program is built with says what both databases hold.
TEST(ColumnKinds, TheDeclaredColumnsAreTheDatabasesColumns) {
    const auto options = orv::test::FreshDatabase();
    {
        orv::db::Connection c(options);
        QHash<QString, orv::db::Column_Type> live;
        orv::db::Recordset rs(c);
        if (c.isPostgres()) {
            rs.Open(QStringLiteral("SELECT upper(table_name) AS T, upper(column_name) AS C, data_type AS D, "
                                   "character_maximum_length AS W, numeric_precision AS P, numeric_scale AS S "
                                   "FROM information_schema.columns WHERE table_schema = current_schema()"));
            for (; !rs.Eof(); rs.MoveNext()) {
                const QString d = rs["D"].Str();
                QString type = d == QLatin1String("character varying") ? QStringLiteral("VARCHAR(%1)").arg(rs["W"].Int())
                               : d == QLatin1String("numeric")          ? QStringLiteral("NUMERIC(%1,%2)").arg(rs["P"].Int()).arg(rs["S"].Int())
                               : d.startsWith(QLatin1String("timestamp")) ? QStringLiteral("TIMESTAMP")
                                                                        : d.toUpper();
                live.insert(rs["T"].Str() + QLatin1Char('.') + rs["C"].Str(), orv::db::Declared_Type(type));
            }
        } else {
            for (std::size_t i = 0; i < orv::db::kDeclared_Column_Count; ++i) {
                const auto& d = orv::db::kDeclared_Columns[i];
                if (i > 0 && qstrcmp(d.table, orv::db::kDeclared_Columns[i - 1].table) == 0) continue;
                orv::db::Recordset info(c);
                info.Open(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(d.table)));
                for (; !info.Eof(); info.MoveNext())
                    live.insert(QLatin1String(d.table) + QLatin1Char('.') + info["name"].Str().toUpper(),
                                orv::db::Declared_Type(info["type"].Str()));
            }
        }
        ASSERT_GT(orv::db::kDeclared_Column_Count, 1000u);
        int checked = 0;
        for (std::size_t i = 0; i < orv::db::kDeclared_Column_Count; ++i) {
            const auto& d = orv::db::kDeclared_Columns[i];
            const QString name = QLatin1String(d.table) + QLatin1Char('.') + QLatin1String(d.column);
            const orv::db::Column_Type declared = orv::db::Declared_Type(QLatin1String(d.type));
            ASSERT_TRUE(live.contains(name)) << name.toStdString();
            const orv::db::Column_Type held = live.value(name);
            EXPECT_EQ(held.kind, declared.kind) << name.toStdString() << " " << d.type;
            EXPECT_EQ(held.width, declared.width) << name.toStdString() << " " << d.type;
            EXPECT_EQ(held.digits, declared.digits) << name.toStdString() << " " << d.type;
            EXPECT_EQ(held.scale, declared.scale) << name.toStdString() << " " << d.type;
            EXPECT_EQ(held.max, declared.max) << name.toStdString() << " " << d.type;
            ++checked;
        }
        EXPECT_EQ(checked, static_cast<int>(orv::db::kDeclared_Column_Count));
        // Sorted, so that a column is found by halves.
        for (std::size_t i = 1; i < orv::db::kDeclared_Column_Count; ++i) {
            const auto& a = orv::db::kDeclared_Columns[i - 1];
            const auto& b = orv::db::kDeclared_Columns[i];
            const int byTable = qstrcmp(a.table, b.table);
            ASSERT_TRUE(byTable < 0 || (byTable == 0 && qstrcmp(a.column, b.column) < 0)) << b.table << "." << b.column;
        }
    }
    orv::test::DropDatabase(options);
}

} // namespace
