// Openings typed at the head of a company's balance chain: later runs carry
// them, a second edit moves every later run, rebuilding a run's balances
// keeps them, the checker stays clean and warns of what does not agree.
#include "ledger/Ledger_Fixture.h"
#include "ledger/core/Gl_Openings.h"
#include "app/Ledger_Read.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

#include <QElapsedTimer>

namespace orv::test {
namespace {

using orv::ledger::Gl_Opening;
using orv::ledger::Save_Gl_Openings;

// A period is named by the first day of its month. April 2024 is the head of the chain, where
// openings may be typed, and March 2025 is the last month these tests read.
const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kJun(2024, 6, 1), kJul(2024, 7, 1), kMar(2025, 3, 1);

// Gives the tests short calls for typing openings and for rebuilding one run's balances.
class GlOpenings : public LedgerTest {
protected:
    // Saves for company 1. A row is code, debit and credit in whole paise, so 50000 is 500.00,
    // while the line builders of the base class take 500. A refusal is thrown on to the caller.
    void Type(std::vector<Gl_Opening> rows, const QDate& period = kApr, const QString& supl = QStringLiteral("00")) {
        Save_Gl_Openings(conn(), 1, period, supl, rows);
    }
    // Runs the stored routine for one period's run "00" and gives its error text, or a null string
    // when it succeeds. Comparing with QString() therefore prints the reason when a rebuild fails.
    QString Post_GL(const QDate& period) {
        orv::db::Command cmd(conn());
        cmd.CommandText = QStringLiteral("Post_GL");
        // The parameters go in the order company, period, run number.
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, 1, 1);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QDate, period, 0);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, QStringLiteral("00"), 2);
        try {
            cmd.ExecuteProc();
        } catch (const orv::db::DbError& e) {
            return e.Description;
        }
        return QString();
    }
};

TEST_F(GlOpenings, TypedAfterPostingTheyReachEveryLaterRunAndFollowASecondEdit) {
    // Posted before any opening exists, so the typed amounts have to be added to runs that already
    // hold a movement. The 100 here is 10000 paise.
    ASSERT_GT(Post(QDate(2024, 6, 10), {L(1, "1000", "D", 100), L(2, "4000", "C", 100)}), 0);
    Type({{"1000", 50000, 0}, {"2100", 0, 30000}, {"2000", 0, 0}});

    EXPECT_EQ(Balance(kApr, "1000").op, 50000);
    EXPECT_EQ(Balance(kMay, "1000").op, 50000);
    EXPECT_EQ(Balance(kJun, "1000").op, 50000);
    // June still opens with 50000, because its own movement counts only in its closing. July is
    // the first run to open with 50000 + 10000 = 60000.
    EXPECT_EQ(Balance(kJul, "1000").op, 60000);
    // The balance is debit less credit, so a credit opening reads as negative.
    EXPECT_EQ(Balance(kMar, "2100").op, -30000);
    EXPECT_EQ(Balance(kApr, "2000").op, 0) << "a zero opening is stored too";
    // the quarter's opening with the year's, and only the typed rows marked
    EXPECT_EQ(Paise("SELECT GB_OP_QTR_CR FROM ZB_FIN_GLBALANCES WHERE GB_PERIOD = ? AND GB_GLCODE = '2100'", {kApr}), 30000);
    // The three typed codes include the one typed as zero. The rows that later runs received are
    // not marked, which the next line checks by period.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_GLBALANCES WHERE GB_OPENING_YN = 'Y'").toInt(), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_GLBALANCES WHERE GB_OPENING_YN = 'Y' AND GB_PERIOD <> ?", {kApr}).toInt(), 0);

    // the trial balance of the year reads them as its opening
    const auto tb = orv::ledger::Gl_Balances(conn(), 1, {{kApr, "00"}, {kMar, "99"}}, {});
    // The trial balance covers all runs from April to March, so its opening is the typed amount
    // and its closing contains June's movement.
    const auto bank = std::find_if(tb.begin(), tb.end(), [](const auto& b) { return b.glCode == QLatin1String("1000"); });
    ASSERT_NE(bank, tb.end());
    EXPECT_EQ(bank->Opening(), 50000);
    EXPECT_EQ(bank->Closing(false), 60000);

    // The second edit replaces the first amount and is not added to it: July becomes 70000 + 10000
    // = 80000, not 130000.
    Type({{"1000", 70000, 0}, {"2100", 0, 50000}});
    EXPECT_EQ(Balance(kJul, "1000").op, 80000);
    EXPECT_EQ(Balance(kMar, "2100").op, -50000);

    // rebuilding the runs' balances from their lines keeps every opening
    EXPECT_EQ(Post_GL(kApr), QString());
    EXPECT_EQ(Post_GL(kJun), QString());
    EXPECT_EQ(Balance(kApr, "1000").op, 70000);
    EXPECT_EQ(Balance(kJul, "1000").op, 80000);

    // Openings that do not balance are no fault to the checker; they appear only among the
    // differences read below.
    ExpectBooksClean();
    // typed debits 700, credits 500
    EXPECT_TRUE(orv::ledger::Opening_Differences(conn()).contains(
        QStringLiteral("Typed openings of company 1 differ by 200.00 (debits less credits)")))
        << orv::ledger::Opening_Differences(conn()).join('\n').toStdString();
}

TEST_F(GlOpenings, RefusedOutsideTheOpenHeadRunAndForCodesThatTakeNoOpening) {
    // A valid opening is stored first, so that each refusal below has a known amount, 100, that it
    // must leave alone.
    Type({{"1000", 100, 0}});
    struct Case {
        const char* what;
        QDate period;
        std::vector<Gl_Opening> rows;
        bool closeHead;
        QString message;
    };
    const QString notHead = QStringLiteral("Opening balances are entered only in the first open period of the company's books.");
    const QString notAL = QStringLiteral("Expense/Income GL Codes cannot have Opening Balances.");
    // The closed run comes last because nothing opens it again, and the cases before it need it
    // open. Two cases begin with a valid code or amount for 1000: if the save wrote row by row,
    // the 500 would show up in the checks after the refusal.
    const std::vector<Case> cases = {
        {"a later run", kMay, {{"1000", 500, 0}}, false, notHead},
        {"an expense code", kApr, {{"1000", 500, 0}, {"5000", 100, 0}}, false, notAL},
        {"a dummy code", kApr, {{"9000", 100, 0}}, false, notAL},
        {"a code not in the master", kApr, {{"7777", 100, 0}}, false, notAL},
        {"the head run closed", kApr, {{"1000", 500, 0}}, true, notHead},
    };
    for (const Case& c : cases) {
        if (c.closeHead) Set_Run_Status(conn(), 1, kApr, QStringLiteral("00"), QStringLiteral("C"));
        try {
            // A save that returns normally goes on to the failure on the next line; only
            // Opening_Refused is accepted, with the exact message.
            Type(c.rows, c.period);
            ADD_FAILURE() << c.what << " was saved";
        } catch (const orv::ledger::Opening_Refused& e) {
            EXPECT_EQ(e.message, c.message) << c.what;
        }
        EXPECT_EQ(Balance(kApr, "1000").op, 100) << c.what << ": nothing written";
        // May is checked too, so a refused amount may not have been carried on either.
        EXPECT_EQ(Balance(kMay, "1000").op, 100) << c.what;
    }
}

TEST_F(GlOpenings, BankAndPartyCodesAreCheckedAgainstWhatStandsBehindThem) {
    Define_Trx_Type(conn(), 1, QStringLiteral("OPB"), 16, QStringLiteral("2025"));
    // An open bill of 90.00 for party P1 on GL 2000, linked to its own line. It is what should
    // stand behind that code's typed opening of 9000 paise.
    conn().Execute("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, "
                   "TM_DOCNO, TM_PERIOD, TM_DOCDATE, TM_FINALISED_FLG, TM_GLCODE, TM_PARTYTYPE, TM_PARTYCODE, TM_DRCR_FLG, "
                   "TM_AMOUNT_CONVERTED, TM_LINK_TRXID, TM_LINK_SRNO, TM_BALAMT, TM_BALDRCR_FLG) "
                   "VALUES (5001, 1, '2025', 1, 1, 'OPB', 2, ?, ?, 'Y', '2000', 'C', 'P1', 'D', 90, 5001, 1, 90, 'D')",
                   {kApr, QDate(2024, 3, 31)});
    // A cleared opening item of 250.00 on the bank code, against which the bank's typed opening is
    // compared.
    conn().Execute("INSERT INTO ZB_FIN_CLEARTRX (TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_CHARGE_COMPANY, TM_GLCODE, "
                   "TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_CHQCLEAR_DATE) VALUES (0, 7, 'OPB', 1, '1000', 250, 'D', ?)",
                   {kApr});
    // A liability code with no bank items or bills to agree with. It takes the other side of each
    // typing, so the warning about unequal debits and credits stays out of the lists below.
    Define_Gl(conn(), QStringLiteral("3100"), QStringLiteral("L"));
    // Debits 20000 + 9000 equal the credit of 29000. GL 2000 agrees with its bill, so just the
    // bank differs, 200.00 against 250.00.
    Type({{"1000", 20000, 0}, {"2000", 9000, 0}, {"3100", 0, 29000}, {"2100", 0, 0}});
    const QStringList warnings = orv::ledger::Opening_Differences(conn());
    EXPECT_EQ(warnings, QStringList{QStringLiteral(
                            "Opening of GL 1000 of company 1 is 200.00; its cleared opening and uncleared items make 250.00")});
    // The bank now agrees. GL 2000 is not typed again and keeps its 9000, so the debits are 25000
    // + 9000 = 34000 and the credits 33500 + 500.
    Type({{"1000", 25000, 0}, {"3100", 0, 33500}, {"2100", 0, 500}});
    // a party GL with no open items behind its opening
    EXPECT_EQ(orv::ledger::Opening_Differences(conn()),
              QStringList{QStringLiteral("Opening of GL 2100 of company 1 is -5.00; its open items make 0.00")});
    // Taking 2100 back to zero moves its 500 to 3100, and 34000 stands on each side.
    Type({{"2100", 0, 0}, {"3100", 0, 34000}});
    EXPECT_TRUE(orv::ledger::Opening_Differences(conn()).isEmpty());
    ExpectBooksClean();
}

// An 800-code chart typed with 13 later runs to carry into.
TEST_F(GlOpenings, AWholeChartIsSavedAndCarriedWithinASecond) {
    std::vector<Gl_Opening> rows;
    for (int n = 0; n < 800; ++n) {
        const QString code = QStringLiteral("A%1").arg(n, 4, 10, QLatin1Char('0'));
        Define_Gl(conn(), code, n % 2 ? QStringLiteral("A") : QStringLiteral("L"));
        // Odd numbers are assets with a debit, even ones liabilities with a credit, each 1000
        // paise plus its number. Every code so has its own amount, and a mix-up between codes
        // would show.
        rows.push_back({code, n % 2 ? 1000 + n : 0, n % 2 ? 0 : 1000 + n});
    }
    // A supplementary run that is already closed; the typed openings must be carried into it as
    // well.
    Add_Run(conn(), 1, QDate(2024, 9, 1), QStringLiteral("01"), QStringLiteral("C"));
    QElapsedTimer t;
    // Started after the codes and the run are defined, so only the save and its carrying forward
    // are timed.
    t.start();
    Type(rows);
    const qint64 ms = t.elapsed();
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(Balance(kMar, "A0799").op, 1799);
    // An even code has a credit of 1000 + 798, which reads as -1798.
    EXPECT_EQ(Balance(QDate(2024, 9, 1), "A0798", QStringLiteral("01")).op, -1798);
}

} // namespace
} // namespace orv::test
