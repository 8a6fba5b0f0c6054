// The GST item store: a document's items replaced whole, the credit rule,
// and the refusal of a document that is no longer live.
#include "tax/core/Gst_Items.h"
#include "tax/core/Gst_Voucher.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using orv::tax::Gst_Item;
using orv::tax::kGstAmountUnit;

namespace {

class Gst_Items : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (int srNo : {0, 1})
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                          "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                          "TM_AMOUNT_ENTERED, TM_DRCR_FLG, TM_FINALISED_FLG) "
                                          "VALUES (700, ?, '2027', 1, 'CV', 5, ?, '00', ?, '5000', 100, ?, 'Y')"),
                           {srNo, QDate(2026, 4, 1), QDate(2026, 4, 10), srNo == 0 ? "C" : "D"});
        header.company = 1;
        header.year = QStringLiteral("2027");
        header.trxType = QStringLiteral("CV");
        header.docNo = 5;
        header.docDate = QDate(2026, 4, 10);
        header.docCode = 12;
    }

    static Gst_Item Item(int srNo, const QString& code, const QString& credit, const QString& percent) {
        Gst_Item i;
        i.srNo = srNo;
        i.code = code;
        i.gstSupplyType = QStringLiteral("G");
        i.taxable = 90 * kGstAmountUnit;
        i.cgstRate = {9, 0};
        i.cgstAmt = 8100000;
        i.sgstRate = {9, 0};
        i.sgstAmt = 8100000;
        i.igstAmt = 0;
        i.netAmt = 106200000;
        i.inputCredit = credit;
        i.creditPercent = percent;
        i.billDate = QDate(2019, 12, 5);
        return i;
    }

    void Replace(const std::vector<Gst_Item>& items) {
        orv::db::Transaction trx(conn());
        orv::tax::Replace_Gst_Items(conn(), 700, header, items);
        trx.Commit();
    }

    QString Stored(const QString& columns) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ") + columns +
                QStringLiteral(" FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = 700 ORDER BY GC_SRNO"));
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                bool number = false;
                rs[c].Str().toDouble(&number);
                // Numbers as the grid shows them: PostgreSQL keeps the column's scale.
                cells << (rs[c].IsNull() ? QStringLiteral("-")
                                         : number ? orv::ui::grid::Number_Text(rs[c].Dbl()) : rs[c].Str());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(';'));
    }

    orv::tax::Gst_Doc_Header header;
};

TEST_F(Gst_Items, ReplacesTheItemsWholeKeepingOnlyCodedRowsAndTheCreditRule) {
    Replace({Item(1, QStringLiteral("998311"), QStringLiteral("Y"), QStringLiteral("F")),
             Item(2, QString(), QStringLiteral("Y"), QStringLiteral("F")),
             Item(3, QStringLiteral("4802"), QStringLiteral("Y"), QStringLiteral("P"))});
    // No code, not stored; full credit copies each tax into its own column;
    // proportionate credit leaves them empty; an empty amount stays empty.
    EXPECT_EQ(Stored(QStringLiteral("GC_SRNO, GC_CGST_CREDIT, GC_SGST_CREDIT, GC_IGST_CREDIT, GC_CESS_CREDIT, "
                                    "GC_CESS_RATE_PERC, GC_CESS_AMT, TM_DOCCODE")),
              QStringLiteral("1|8.1|8.1|0|-|0|-|12;3|-|-|-|-|0|-|12"));
    const std::vector<Gst_Item> back = orv::tax::Read_Gst_Items(conn(), 700);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].billDate, QDate(2019, 12, 5));
    EXPECT_EQ(back[0].netAmt, 106200000);

    Replace({Item(7, QStringLiteral("4802"), QStringLiteral("N"), QString())});
    EXPECT_EQ(Stored(QStringLiteral("GC_SRNO")), QStringLiteral("7"));
    Replace({});
    EXPECT_EQ(Stored(QStringLiteral("GC_SRNO")), QString());
}

TEST_F(Gst_Items, ADocumentThatIsNotLiveKeepsNoNewItems) {
    Replace({Item(1, QStringLiteral("998311"), QStringLiteral("Y"), QStringLiteral("F"))});
    struct Case {
        const char* change;
        const char* message;
    } cases[] = {
        {"UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = 700",
         "Document is reversed, GST details cannot be updated."},
        {"UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = NULL, TM_FINALISED_FLG = 'C' WHERE TM_TRXID = 700",
         "Document is cancelled, GST details cannot be updated."},
        {"DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = 700", "No Transaction Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        conn().Execute(QString::fromLatin1(c.change));
        try {
            Replace({Item(2, QStringLiteral("4802"), QStringLiteral("N"), QString())});
            ADD_FAILURE() << "saved";
        } catch (const orv::db::Refusal& e) {
            EXPECT_EQ(e.text, QString::fromLatin1(c.message));
            EXPECT_EQ(e.title, QStringLiteral("Warning"));
        }
        EXPECT_EQ(Stored(QStringLiteral("GC_SRNO")), QStringLiteral("1"));
    }
}

// An unrounded tax amount is kept to the columns' sixth decimal and comes
// back as stored: 1000.75 at 9 % is 90.0675, and a seventh decimal rounds
// half away from zero on both databases alike.
TEST_F(Gst_Items, AnAmountKeepsItsSixDecimalsExactlyThroughTheStore) {
    Gst_Item i = Item(1, QStringLiteral("998311"), QStringLiteral("Y"), QStringLiteral("F"));
    i.taxable = *orv::tax::Stored_Gst_Amount(QStringLiteral("1,000.75"));
    i.cgstAmt = *orv::tax::Gst_Product(*i.taxable, 9 * kGstAmountUnit, 100);
    i.sgstAmt = *orv::tax::Stored_Gst_Amount(QStringLiteral("0.0000005"));
    i.netAmt = *orv::tax::Stored_Gst_Amount(QStringLiteral("1180.885"));
    Replace({i});
    const std::vector<Gst_Item> back = orv::tax::Read_Gst_Items(conn(), 700);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(orv::tax::Gst_Amount_Text(*back[0].taxable), QStringLiteral("1000.75"));
    EXPECT_EQ(orv::tax::Gst_Amount_Text(*back[0].cgstAmt), QStringLiteral("90.0675"));
    EXPECT_EQ(orv::tax::Gst_Amount_Text(*back[0].sgstAmt), QStringLiteral("0.000001"));
    EXPECT_EQ(orv::tax::Gst_Amount_Text(*back[0].netAmt), QStringLiteral("1180.885"));
    EXPECT_EQ(orv::tax::Gst_Amount_Text(*back[0].cgstAmt + *back[0].sgstAmt), QStringLiteral("90.067501"));
}

// Where a double gives a figure off by its binary noise, or a half that is
// not one, the whole-number arithmetic gives the written one.
TEST(Gst_Amounts, CellsSumsAndTaxesAreExactWhereADoubleIsNot) {
    using orv::tax::Gst_Amount_Text;
    using orv::tax::Gst_Product;
    using orv::tax::Stored_Gst_Amount;
    const auto amount = [](const char* text) { return *Stored_Gst_Amount(QString::fromLatin1(text)); };
    struct Case {
        const char* a;
        const char* b;
        char op;  // '+' a sum, '*' qty x rate, '%' a x rate / 100
        const char* exact;
    } cases[] = {
        {"0.1", "0.2", '+', "0.3"},                        // a double's sum: 0.30000000000000004
        {"3", "0.1", '*', "0.3"},                          // three at 0.10 each: 0.30000000000000004
        {"123190.17", "12.36", '%', "15226.305012"},       // a double's: 15226.305011999999
        // Past fifteen digits a double keeps no more: 1234567890.12346, 152592591219.258.
        {"1234567890.123456", "0.000001", '+', "1234567890.123457"},
        {"1234567890123.45", "12.36", '%', "152592591219.25842"},
        // The seventh decimal a half: away from zero, as the column rounds it.
        {"0.000015", "50", '%', "0.000008"},
        {"-0.000015", "50", '%', "-0.000008"},
        {"333.33", "9", '%', "29.9997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        const qint64 a = amount(c.a), b = amount(c.b);
        const std::optional<qint64> r = c.op == '+' ? std::optional<qint64>(a + b)
                                        : c.op == '*' ? Gst_Product(a, b)
                                                      : Gst_Product(a, b, 100);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(Gst_Amount_Text(*r), QString::fromLatin1(c.exact));
    }
    // What the database hands back or the row wrote is read, the exponent of
    // a stored double too; anything else is not.
    EXPECT_EQ(Stored_Gst_Amount(QStringLiteral(" -1,234.5e1 ")), -12345 * kGstAmountUnit);
    EXPECT_EQ(Stored_Gst_Amount(QStringLiteral("8.100000")), 8100000);
    for (const char* bad : {"", "1.2.3", "12 pcs", "nine", "1e40"})
        EXPECT_FALSE(Stored_Gst_Amount(QString::fromLatin1(bad)).has_value()) << bad;
}

// An amount is shown with two decimals, its half paisa away from zero; the
// figure kept is not touched.
TEST(Gst_Amounts, AreShownToThePaisa) {
    const auto shown = [](const char* stored) {
        return orv::tax::Gst_Amount_Shown(*orv::tax::Stored_Gst_Amount(QString::fromLatin1(stored)));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"10000.0044", "10000.00"}, {"762.7122", "762.71"}, {"52.01875", "52.02"}, {"0.005", "0.01"},
        {"0.004999", "0.00"},       {"-0.005", "-0.01"},    {"-0.004", "0.00"},    {"106.2", "106.20"},
        {"0", "0.00"},
    };
    for (const auto& [stored, text] : cases) EXPECT_EQ(shown(stored), QString::fromLatin1(text)) << stored;
}

TEST(Gst_Rate_Split, APickedServiceRateFollowsTheStatesAndTheTaxType) {
    struct Case {
        const char* taxType;
        const char* home;
        const char* party;
        const char* rate;
        const char *cgst, *sgst, *igst;
    } cases[] = {
        {"G", "27", "27", "18", "9", "9", "0"},  {"G", "27", "29", "18", "0", "0", "18"},
        {"U", "27", "27", "18.00", "9", "9", "0"}, {"B", "07", "27", "18", "0", "0", "18"},
        {"E", "27", "27", "18", "0", "0", "0"},  {"N", "27", "29", "18", "0", "0", "0"},
        {"C", "27", "27", "18", "0", "0", "0"},
        // Halves exact to the digit, and a rate wider than a double carries
        // (a double takes 1234567890123.4567 as ...4568 and halves that).
        {"G", "27", "27", "0.25", "0.125", "0.125", "0"},
        {"G", "27", "27", "1234567890123.4567", "617283945061.72835", "617283945061.72835", "0"},
        {"G", "27", "29", "1234567890123.4567", "0", "0", "1234567890123.4567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.taxType) + " " + c.home + "/" + c.party + " " + c.rate);
        const auto s = orv::tax::Split_Gst_Rate(QString::fromLatin1(c.taxType), QString::fromLatin1(c.home),
                                                QString::fromLatin1(c.party),
                                                *orv::money::ParseFigure(QString::fromLatin1(c.rate)));
        EXPECT_EQ(s.cgst.toStdString(), c.cgst);
        EXPECT_EQ(s.sgst.toStdString(), c.sgst);
        EXPECT_EQ(s.igst.toStdString(), c.igst);
    }
}

TEST(Gst_Grid_Reader, RefusesAnItemWithoutANumberOrADateNamingTheRow) {
    struct Case {
        std::optional<qint64> srNo;  // as the column's kind read it
        const char* date;
        const char* message;  // "" when the row is read
    } cases[] = {
        {2, "05-Dec-2019", ""},
        {std::nullopt, "", "Enter SrNo of row 2"},
        {3, "31-Feb-2019", "Bill Date of row 2 is not a date"},
        {1, "", "SrNo 1 of row 2 is already used in row 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        orv::tax::Gst_Grid_Reader r;
        r.Start_Row(1);
        r.Item_Number_Unique(1);
        r.Start_Row(2);
        int srNo = 0;
        QDate date;
        r.Item_Number(c.srNo, srNo);
        r.Date(QStringLiteral("Bill Date"), QString::fromLatin1(c.date), date);
        if (!r.Refused()) r.Item_Number_Unique(srNo);
        EXPECT_EQ(r.Message(), QString::fromLatin1(c.message));
    }
}

} // namespace
