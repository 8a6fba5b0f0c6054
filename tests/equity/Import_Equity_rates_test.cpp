// The closing-price import as a user meets it; a scenario cannot yet put a
// file into the folder the form reads.
#include "equity/forms/Import_Equity_rates.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace orv::ui;

namespace {

class ClosingPriceImport : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Define_Equities(500000, 5000);
    }
    // Equities first..first+count-1 in the equity master, a statement per 500.
    void Define_Equities(qint64 first, int count) {
        for (int from = 0; from < count; from += 500) {
            QString sql = QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES ");
            QVariantList values;
            for (int i = from; i < std::min(count, from + 500); ++i) {
                sql += i == from ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
                values << first + i << QStringLiteral("EQ %1").arg(first + i);
            }
            conn().Execute(sql, values);
        }
    }
    // Writes the exchange's file for the date into the folder and points the
    // form at it, as choosing the date and then the folder does.
    Import_Equity_rates& Form_For(const QDate& date, const QByteArray& lines) {
        QFile f(dir.filePath(QStringLiteral("EQ") + date.toString(QStringLiteral("ddMMyy")) + QStringLiteral(".txt")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("SC_CODE\tSC_NAME\tSC_GROUP\tSC_TYPE\tOPEN\tHIGH\tLOW\tCLOSE\r\n");
        f.write(QByteArray(lines).replace("\n", "\r\n"));
        f.close();
        auto& form = Instance<Import_Equity_rates>();
        form.Show();
        form.Control<DTPicker>(QStringLiteral("DTP_As_On"))->Set_Value(date);
        form.Control<DirListBox>(QStringLiteral("Dir_File"))->Set_Path(dir.path());
        return form;
    }
    QString Rates(const QDate& date) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT EM_EQUITY_ID, EM_RATE FROM ZB_EQUITY_MARKET_RATES WHERE EM_AS_ON_DATE = ?"
                               " ORDER BY EM_EQUITY_ID"),
                {date});
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str() + QLatin1Char('=') + rs[1].Str();
        return out.join(QLatin1Char(' '));
    }
    QTemporaryDir dir;
    Ui_Test_Scope ui;
};

TEST_F(ClosingPriceImport, AGoodFileReplacesTheRatesOfTheDateItWasShownFor) {
    const QDate day(2019, 4, 1);  // the form's day: a save that wrote would replace its rates
    conn().SetServerNowOverride(QDateTime(day, QTime(10, 0)));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_MARKET_RATES VALUES (?, 500099, 1)"), {day});
    auto& form = Form_For(day, "500010\tACME\tA\tQ\t1\t2\t1\t12.5\n500020\tBETA\tB\tQ\t1\t2\t1\t7\n");
    EXPECT_TRUE(form.Control<QLineEdit>(QStringLiteral("Txt_File"))->text().endsWith(QStringLiteral("EQ010419.txt")));
    Click(&form, QStringLiteral("Cmd_Import"));
    EXPECT_EQ(form.Control<VSFlexGrid>(QStringLiteral("VSF"))->Rows(), 3);
    // a later date chosen after the file was shown does not move its rates
    form.Control<DTPicker>(QStringLiteral("DTP_As_On"))->Set_Value(QDate(2019, 4, 2));
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), QStringLiteral("Data imported and saved successfully"));
    EXPECT_EQ(Rates(day), QStringLiteral("500010=12.5 500020=7"));
    EXPECT_EQ(Rates(QDate(2019, 4, 2)), QString());
}

// A bad record, an equity the master does not hold or a file of its heading
// line alone (nothing to import) refuses the file at Show and again at Save.
TEST_F(ClosingPriceImport, ABadRecordAnUnknownEquityOrNoRecordRefusesTheFile) {
    const QDate day(2019, 4, 1);  // the form's day: a save that wrote would replace its rates
    conn().SetServerNowOverride(QDateTime(day, QTime(10, 0)));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_MARKET_RATES VALUES (?, 500099, 1)"), {day});
    const struct {
        QByteArray lines;
        const char* message;
        const char* atSave;  // when Save says it otherwise
    } cases[] = {
        {"500010\tACME\tA\tQ\t1\t2\t1\t12.5\n500020\tBETA\tB\tQ\t1\t2\t1\t\n",
         "Close price of Equity ID 500020 is blank, cannot import (line 3)", nullptr},
        {"500010\tACME\tA\tQ\t1\t2\t1\t12.5\n500010\tACME\tA\tQ\t1\t2\t1\t13\n",
         "Equity ID 500010 is given twice, cannot import (line 3)", nullptr},
        {"500010\tACME\tA\tQ\t1\t2\t1\t12.5\n900020\tGONE\tB\tQ\t1\t2\t1\t7\n",
         "Equity ID 900020 is not in the equity master, cannot import (line 3)", nullptr},
        {"", "The file holds no market rate, nothing to import", "No market rates shown, nothing to save"},
        // Numbers as strict as the typed boxes: no exponent, no nan, no
        // figure wider than the rate's column, no fractional code.
        {"500010\tACME\tA\tQ\t1\t2\t1\t12.5\n500020\tBETA\tB\tQ\t1\t2\t1\t12345678901234567\n",
         "Close price of Equity ID 500020 is wider than 14 digits, cannot import (line 3)", nullptr},
        // Within the column's digits before and after the point, but more
        // digits than SQLite keeps of a figure: refused alike on both.
        {"500010\tACME\tA\tQ\t1\t2\t1\t12.5\n500020\tBETA\tB\tQ\t1\t2\t1\t12345678901234.5678\n",
         "Close price of Equity ID 500020 has more than the 15 significant digits EM_RATE keeps, cannot import (line 3)",
         nullptr},
        {"500010\tACME\tA\tQ\t1\t2\t1\t1e9\n", "Close price of Equity ID 500010 is not a number, cannot import (line 2)", nullptr},
        {"500010\tACME\tA\tQ\t1\t2\t1\tnan\n", "Close price of Equity ID 500010 is not a number, cannot import (line 2)", nullptr},
        {"500010\tACME\tA\tQ\t1\t2\t1\tinf\n", "Close price of Equity ID 500010 is not a number, cannot import (line 2)", nullptr},
        {"7.5\tACME\tA\tQ\t1\t2\t1\t12\n", "Equity ID \"7.5\" is not a number, cannot import (line 2)", nullptr},
    };
    for (const auto& c : cases) {
        auto& form = Form_For(day, c.lines);
        Click(&form, QStringLiteral("Cmd_Import"));
        Click(&form, QStringLiteral("Cmd_Save"));
        EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')),
                  QString::fromLatin1(c.message) + QLatin1Char('|') + QString::fromLatin1(c.atSave ? c.atSave : c.message));
        EXPECT_EQ(Rates(day), QStringLiteral("500099=1"));  // the date keeps its rates
        Reset_Ui_Test_State();
    }
    // A code of 100,000 digits is quoted by its head and its length.
    auto& form = Form_For(day, QString(100000, QLatin1Char('5')).toLatin1() + "\tACME\tA\tQ\t1\t2\t1\t12\n");
    Click(&form, QStringLiteral("Cmd_Import"));
    Click(&form, QStringLiteral("Cmd_Save"));
    const QString refusal = QStringLiteral("Equity ID \"%1\u2026\" (100000 characters) is not a number, cannot import (line 2)")
                                .arg(QString(40, QLatin1Char('5')));
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), refusal + QLatin1Char('|') + refusal);
    EXPECT_EQ(Rates(day), QStringLiteral("500099=1"));
}

// A price of more decimals than the rate keeps is rounded to four, half
// away from zero, alike on both databases; a wide one keeps every digit.
TEST_F(ClosingPriceImport, APriceOfFiveDecimalsIsKeptToFourOnBothDatabases) {
    const QDate day(2019, 4, 1);
    auto& form = Form_For(day, "500010\tACME\tA\tQ\t1\t2\t1\t12.34567\n500020\tBETA\tB\tQ\t1\t2\t1\t0.00005\n"
                               "500030\tGAMMA\tB\tQ\t1\t2\t1\t12345678901.23456\n");
    Click(&form, QStringLiteral("Cmd_Import"));
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), QStringLiteral("Data imported and saved successfully"));
    EXPECT_EQ(Rates(day), QStringLiteral("500010=12.3457 500020=0.0001 500030=12345678901.2346"));
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_EQUITY_MARKET_RATES WHERE EM_RATE = 12345678901.2346"));
    EXPECT_EQ(rs[0].Int(), 1);
}

TEST_F(ClosingPriceImport, AnExchangeFileOfFiveThousandLinesIsShownAndSavedWithinTheAim) {
    QByteArray lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("%1\tNAME %1\tA\tQ\t1\t2\t0.5\t%2.25\t1\t1\t10\t100\t1000\tX\tR\n")
                     .arg(500000 + i)
                     .arg(i)
                     .toLatin1();
    auto& form = Form_For(QDate(2019, 4, 1), lines);
    QElapsedTimer timer;
    timer.start();
    Click(&form, QStringLiteral("Cmd_Import"));
    Click(&form, QStringLiteral("Cmd_Save"));
    // The aim is one second; twice that leaves room for a busy machine.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), QStringLiteral("Data imported and saved successfully"));
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_EQUITY_MARKET_RATES"));
    EXPECT_EQ(rs[0].Int(), 5000);
}

TEST_F(ClosingPriceImport, SaveBeforeAnyFileIsShownWritesNothing) {
    const QDate day(2019, 4, 1);  // the form's day: a save that wrote would replace its rates
    conn().SetServerNowOverride(QDateTime(day, QTime(10, 0)));
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_MARKET_RATES VALUES (?, 500099, 1)"), {day});
    auto& form = Instance<Import_Equity_rates>();
    form.Show();
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), QStringLiteral("No market rates shown, nothing to save"));
    EXPECT_EQ(Rates(day), QStringLiteral("500099=1"));
}

} // namespace
