// The tax-line dialog as the voucher line grid uses it: which codes the
// pick offers, what comes back on OK and on Cancel.
#include "tax/forms/ShowTax.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orv::ui;

namespace {

class TaxLineDialog : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        const char* rows[] = {
            "('D', 'T1', 'Any GL', NULL, 10, NULL, NULL, 'Y')",
            "('D', 'T2', 'Rent', '2201', 2, '2020-04-01', '2021-03-31', 'Y')",
            "('D', 'T3', 'Other GL', '9999', 5, NULL, NULL, 'Y')",
            "('D', 'T4', 'Retired', NULL, 1, NULL, NULL, 'N')",
            "('S', 'S1', 'Service tax', NULL, 12.24, NULL, NULL, 'Y')",
            "('S', 'S2', 'Works contract', NULL, 13.45, NULL, NULL, 'Y')",
            "('W', 'W1', 'Works', NULL, 13.45, NULL, NULL, 'Y')",
        };
        for (const char* r : rows)
            conn().Execute(QStringLiteral("INSERT INTO ZB_TAXMST (XM_TAXTYPE, XM_TAXCODE, XM_TAXDESC, XM_GLCODE, XM_RATE, "
                                          "XM_FROM_DATE, XM_TO_DATE, XM_ACTIVE_YN) VALUES ") + QString::fromLatin1(r));
    }
    // Opens the dialog for a line and lets `play` act in it.
    ShowTax& Open(const QString& type, qint64 taxable,  // paise
                  const QString& gl, const QDate& date,
                  std::function<void(QDialog&)> play) {
        Queue_Modal_Handler([play](QDialog& d) {
            play(d);
            return d.result();
        });
        auto& t = Instance<ShowTax>();
        t.show_tax(type, taxable, QStringLiteral("D"), gl, date);
        return t;
    }
    static QString Box(QDialog& d, const char* name) { return Value_Of(&d, QString::fromLatin1(name)); }
    // Types into a box and leaves it, as a user does.
    static void Type_And_Leave(QDialog& d, const char* name, const QString& text) {
        auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(name));
        QApplication::setActiveWindow(&d);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
        box->clearFocus();
        QApplication::processEvents();
    }
    Ui_Test_Scope ui;
};

TEST_F(TaxLineDialog, ThePickOffersActiveCodesOfTheTypeForTheLinesGlCodeAndDate) {
    struct Case {
        QDate date;
        const char* gl;
        const char* offered;
    };
    const Case cases[] = {
        {QDate(2001, 3, 31), "2201", ""},  // an empty from date counts from 1 April 2001
        {QDate(2001, 4, 1), "2201", "T1"},
        {QDate(2020, 4, 1), "2201", "T1 T2"},
        {QDate(2021, 3, 31), "2201", "T1 T2"},  // both ends count
        {QDate(2021, 4, 1), "2201", "T1"},
        {QDate(2020, 6, 1), "2202", "T1"},
        {QDate(2030, 1, 1), "9999", "T1 T3"},
    };
    for (const Case& c : cases) {
        Queue_Lov_Nothing();
        Open(QStringLiteral("d"), 10000, QString::fromLatin1(c.gl), c.date, [](QDialog& d) {
            Click(&d, QStringLiteral("cmdTaxCode"));
            Click(&d, QStringLiteral("cmdCancel"));
        });
        QStringList codes;
        for (const auto& row : Shown_Lists().back().rows) codes << row.value(0);
        EXPECT_EQ(codes.join(QLatin1Char(' ')), QString::fromLatin1(c.offered))
            << c.date.toString(Qt::ISODate).toStdString() << " " << c.gl;
        auto& t = Instance<ShowTax>();
        EXPECT_FALSE(t.OkClk);
        EXPECT_EQ(t.Tax_Cancel, QStringLiteral("C"));
    }
    EXPECT_EQ(Shown_Lists().back().title, QStringLiteral("Select Tax Code"));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TaxLineDialog, OkHandsBackTheLinesTaxAndTheNextUseShowsItAgain) {
    Queue_Lov_Choice(1, QStringLiteral("T1"));
    auto& t = Open(QStringLiteral("D"), 2500, QStringLiteral("2201"), QDate(2024, 5, 1), [](QDialog& d) {
        EXPECT_EQ(Box(d, "txtTaxDrCr"), QStringLiteral("C"));  // the other side of the taxable amount
        Click(&d, QStringLiteral("cmdOk"));                    // no code yet: refused, still open
        Click(&d, QStringLiteral("cmdTaxCode"));
        EXPECT_EQ(Box(d, "txtPerc"), QStringLiteral("10"));
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("2.00"));  // 2.5 to the even unit
        Type_And_Leave(d, "txtTaxableAmt", QStringLiteral("35"));
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("4.00"));
        Type_And_Leave(d, "txtTaxDrCr", QStringLiteral("X"));
        Type_And_Leave(d, "txtTaxDrCr", QStringLiteral("d"));
        EXPECT_EQ(Box(d, "txtTaxDrCr"), QStringLiteral("D"));
        Click(&d, QStringLiteral("cmdOk"));
    });
    EXPECT_EQ(Shown_Message_Texts(), (QStringList{QStringLiteral("Select Tax Code."), QStringLiteral("Invalid Dr/Cr flag")}));
    ASSERT_TRUE(t.OkClk);
    EXPECT_EQ(t.tax_code, QStringLiteral("T1"));
    EXPECT_EQ(t.tax_able, QStringLiteral("35"));
    EXPECT_EQ(t.tax_perc, QStringLiteral("10"));
    EXPECT_EQ(t.Tax_Amt, 400);
    EXPECT_EQ(t.Tax_DrCr, QStringLiteral("D"));
    EXPECT_EQ(t.Tax_type, QStringLiteral("D"));
    EXPECT_TRUE(t.Tax_Cancel.isEmpty());

    // Kept results come back in place of the arguments; Cancel with a code
    // leaves Tax_Cancel empty and OkClk false.
    Open(QStringLiteral("S"), 99900, QStringLiteral("2201"), QDate(2024, 5, 1), [](QDialog& d) {
        EXPECT_EQ(Box(d, "txtTaxCode"), QStringLiteral("T1"));
        EXPECT_EQ(Box(d, "txtTaxableAmt"), QStringLiteral("35"));
        Click(&d, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(t.OkClk);
    EXPECT_TRUE(t.Tax_Cancel.isEmpty());
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TaxLineDialog, ATypedAmountOfTypeSSetsTheRateOverATaxableAmountOnly) {
    Queue_Lov_Choice(1, QStringLiteral("S1"));
    auto& t = Open(QStringLiteral("S"), 200000, QStringLiteral("2201"), QDate(2024, 5, 1), [](QDialog& d) {
        Click(&d, QStringLiteral("cmdTaxCode"));
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("244.80"));
        EXPECT_FALSE(d.findChild<QLineEdit*>(QStringLiteral("txtTaxAmt"))->isReadOnly());
        Type_And_Leave(d, "txtTaxAmt", QStringLiteral("250"));
        EXPECT_EQ(Box(d, "txtPerc"), QStringLiteral("12.50"));
        Type_And_Leave(d, "txtTaxDrCr", QStringLiteral("C"));
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("250.00"));
        Type_And_Leave(d, "txtTaxableAmt", QStringLiteral("0"));
        Type_And_Leave(d, "txtTaxAmt", QStringLiteral("75"));
        EXPECT_EQ(Box(d, "txtPerc"), QStringLiteral("12.50"));
        Click(&d, QStringLiteral("cmdOk"));
    });
    EXPECT_TRUE(t.OkClk);
    EXPECT_EQ(t.Tax_Amt, 7500);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TaxLineDialog, AWindowOpenedWithItsCodeAndRateShowsTheirTaxAtOnce) {
    // A supplier's own TDS code: the caller fills the code and the rate,
    // the window opens on the line's taxable value; Ok with nothing retyped.
    auto& t = Instance<ShowTax>();
    t.Prepare();
    t.txtTaxCode->setText(QStringLiteral("T2"));
    t.txtPerc->setText(QStringLiteral("2"));
    t.cmdTaxCode->setEnabled(false);
    auto& shown = Open(QStringLiteral("D"), 5000000, QStringLiteral("2201"), QDate(2020, 5, 1), [](QDialog& d) {
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("1000.00"));
        Click(&d, QStringLiteral("cmdOk"));
    });
    ASSERT_TRUE(shown.OkClk);
    EXPECT_EQ(shown.Tax_Amt, 100000);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TaxLineDialog, TheTaxIsTheExactProductOfTheStoredRateRoundedOnce) {
    // 13.45 % is no double: the tax on 12,345,670.00 is exactly 1,660,492.615,
    // a half to the even paisa (.62) on a two-decimal type and to the even
    // unit on a whole-unit one; just under it rounds down.
    struct Case { const char* type; const char* code; qint64 taxable; const char *tax, *retyped, *retax; };
    const Case cases[] = {
        {"S", "S2", 1234567000, "1660492.62", "12345669.99", "1660492.61"},
        {"S", "S2", 1234569000, "1660495.30", "-12345670.00", "-1660492.62"},  // 1,660,495.305: to the even .30
        {"W", "W1", 100000, "134.00", "3000", "404.00"},                    // 134.5 and 403.5
        {"W", "W1", 299999, "403.00", "999.99", "134.00"},                  // just under each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Queue_Lov_Choice(1, QString::fromLatin1(c.code));
        Open(QString::fromLatin1(c.type), c.taxable, QStringLiteral("2201"), QDate(2024, 5, 1), [&c](QDialog& d) {
            Click(&d, QStringLiteral("cmdTaxCode"));
            EXPECT_EQ(Box(d, "txtTaxAmt"), QString::fromLatin1(c.tax));
            Type_And_Leave(d, "txtTaxableAmt", QString::fromLatin1(c.retyped));
            EXPECT_EQ(Box(d, "txtTaxAmt"), QString::fromLatin1(c.retax));
            Click(&d, QStringLiteral("cmdCancel"));
        });
        Instance<ShowTax>().Reset_Results();
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// A tax the rate works out is worked out again at OK, never taken from its
// box: a taxable amount whose tax no amount holds, refused as it was typed,
// refuses OK too, and nothing is handed back.
TEST_F(TaxLineDialog, OkWorksTheTaxOutAgainAndRefusesOneNoAmountHolds) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_TAXMST (XM_TAXTYPE, XM_TAXCODE, XM_TAXDESC, XM_RATE, XM_ACTIVE_YN) "
                                  "VALUES ('D', 'T5', 'Penal', 150, 'Y')"));
    Queue_Lov_Choice(1, QStringLiteral("T5"));
    auto& t = Open(QStringLiteral("D"), 100000, QStringLiteral("2201"), QDate(2024, 5, 1), [](QDialog& d) {
        Click(&d, QStringLiteral("cmdTaxCode"));
        EXPECT_EQ(Box(d, "txtTaxAmt"), QStringLiteral("1500.00"));
        Type_And_Leave(d, "txtTaxableAmt", QStringLiteral("9000000000000"));
        Click(&d, QStringLiteral("cmdOk"));
        Click(&d, QStringLiteral("cmdCancel"));
    });
    const QString wide = QStringLiteral("The tax amount is beyond the widest amount (9999999999999.99)");
    EXPECT_EQ(Shown_Message_Texts(), (QStringList{wide, wide}));
    EXPECT_FALSE(t.OkClk);
    EXPECT_EQ(t.Tax_Amt, 0);
}

} // namespace
