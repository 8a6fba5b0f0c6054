#include "documents/forms/Ent_PnL_JV.h"
#include "ledger/Ledger_Fixture.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Modal.h"

#include <QDialog>
#include <QFile>
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

using namespace orv::ui;

namespace {

// Company 1's year "2025": income 1,000.00 on 4000 and expenses 600.00 and
// 100.00 on 5000 and 5100 against the bank (1000), every period but March
// closed and transaction entry closed; type PL (code 23) numbers from 41;
// 3000 is the profit-and-loss GL code.
class Year_End : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        orv::test::Define_Gl(conn(), "3000", "L");
        orv::test::Define_Trx_Type(conn(), 1, "PL", 23, "2025", 41);
        conn().Execute("DELETE FROM ZB_FIN_SYSTEM_PARA");
        conn().Execute("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_PROFITLOSS_GL) VALUES ('3000')");
        ASSERT_TRUE(Post(QDate(2024, 5, 10), {L(1, "1000", "D", 1000), L(2, "4000", "C", 1000)}));
        ASSERT_TRUE(Post(QDate(2024, 8, 10), {L(1, "5000", "D", 600), L(2, "1000", "C", 600)}));
        ASSERT_TRUE(Post(QDate(2025, 3, 10), {L(1, "5100", "D", 100), L(2, "1000", "C", 100)}));
        conn().Execute("UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = 'C' WHERE GS_PERIOD < ?", {QDate(2025, 3, 1)});
        conn().Execute("UPDATE ZB_FIN_CALENDER SET GC_CLOSE_TRXENTRY_YN = 'Y'");
    }

    Ent_PnL_JV& Review() {
        auto& f = Instance<Ent_PnL_JV>();
        f.Show();
        Queue_Lov_Choice(1, "1");
        Click(&f, "cmd_company");
        Click(&f, "cmd_show_bal");
        return f;
    }
    qint64 Closing(const QString& gl, const QString& supl) {
        using orv::money::Amount_Of_Paise_Sql;
        using orv::money::Paise_Sql;
        return Paise(QStringLiteral("SELECT %1 FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = 1 AND GB_PERIOD = ? "
                                    "AND GB_SUPL_NO = ? AND GB_GLCODE = ?")
                         .arg(Amount_Of_Paise_Sql(Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0) + COALESCE(GB_PERIOD_DR, 0) "
                                                                           "- COALESCE(GB_OP_BAL_CR, 0) - COALESCE(GB_PERIOD_CR, 0)")))),
                     {QDate(2025, 3, 1), supl, gl});
    }

    Ui_Test_Scope ui_;
};

TEST_F(Year_End, ReviewThenCreateClearsIncomeAndExpenseIntoProfitAndLossAndClosesRun99) {
    auto& f = Review();
    EXPECT_EQ(Value_Of(&f, "txt_year"), "2025");
    EXPECT_EQ(Value_Of(&f, "txt_max_prd"), "1-Mar-2025");
    EXPECT_EQ(Value_Of(&f, "txt_docdate"), "31-Mar-2025");
    const VSFlexGrid& g = *f.Control<PrintGrid>("PG")->Inner_Grid;
    ASSERT_EQ(g.Rows(), 2 + 4 + 1);  // 1000, 4000, 5000, 5100 and the total
    EXPECT_EQ(g.TextMatrix(2, 0), "1000");
    EXPECT_EQ(g.TextMatrix(2, 3), "300.00");   // the bank keeps its balance
    EXPECT_EQ(g.TextMatrix(2, 7), "300.00");
    EXPECT_EQ(g.TextMatrix(3, 5), "1000.00");  // income cleared by a debit
    EXPECT_EQ(g.TextMatrix(4, 6), "600.00");   // expense by a credit
    EXPECT_EQ(Value_Of(&f, "txt_pl_glcode"), "3000");
    EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), "300");
    EXPECT_EQ(Value_Of(&f, "txt_jv_drcr"), "C");
    EXPECT_EQ(Value_Of(&f, "txt_diff_clbal"), "300");

    Click(&f, "cmd_crt_jv");
    EXPECT_EQ(Shown_Message_Texts().last(), "JV PL/41 Created & Posted");
    EXPECT_FALSE(f.Control<QWidget>("cmd_crt_jv")->isEnabled());
    EXPECT_TRUE(f.Control<QWidget>("cmd_print_pnljv")->isEnabled());

    // The created journal prints through the journal print.
    Queue_Modal_Handler("View_Print", [](QDialog& d) {
        d.reject();
        return 0;
    });
    Click(&f, "cmd_print_pnljv");
    QFile jv(orv::shell::Report_Path(g_AppDataPath + "\\jv.txt"));
    ASSERT_TRUE(jv.open(QIODevice::ReadOnly)) << jv.fileName().toStdString();
    EXPECT_TRUE(QString::fromLatin1(jv.readAll()).contains("Profit & Loss JV"));

    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_SRNO, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_LINK_TRXID - TM_TRXID, TM_LINK_SRNO, "
            "TM_SUPL_NO, TM_FINALISED_FLG, TM_JVTRX, TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'PL' "
            "ORDER BY TM_SRNO");
    const QStringList expected = {"1 4000 D 100000", "2 5000 C 60000", "3 5100 C 10000", "4 3000 C 30000"};
    ASSERT_EQ(rs.RecordCount(), expected.size());
    for (const QString& line : expected) {
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(rs[0].Str(), rs[1].Str(), rs[2].Str()).arg(rs[3].Paise()), line);
        EXPECT_EQ(rs[4].Int(), 0);
        EXPECT_EQ(rs[5].Int(), rs[0].Int());
        EXPECT_EQ(rs[6].Str() + rs[7].Str() + rs[8].Str(), "99Y20");
        EXPECT_EQ(rs[9].Str(), "Balance Trf to P & L");
        rs.MoveNext();
    }
    EXPECT_EQ(Scalar("SELECT GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_SUPPL_NO = '99' AND GS_PERIOD = ?",
                     {QDate(2025, 3, 1)}).toString(), "C");
    EXPECT_EQ(Closing("4000", "99"), 0);
    EXPECT_EQ(Closing("5000", "99"), 0);
    EXPECT_EQ(Closing("5100", "99"), 0);
    EXPECT_EQ(Closing("3000", "99"), -30000);
    EXPECT_EQ(Closing("1000", "99"), 30000);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'PL'").toInt(), 42);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty()) << orv::ledger::Check_Books(conn()).join("\n").toStdString();

    // No run of the year opens again, so nothing more posts into it.
    for (const QDate& period : {QDate(2025, 3, 1), QDate(2024, 6, 1)})
        EXPECT_THROW(orv::periods::Call_Routine("Pkg_Fin_Open_close.Open_Period",
                                                {orv::periods::Company_Param("1"), orv::periods::Date_Param(period),
                                                 orv::periods::Text_Param("00", 2)}),
                     orv::db::DbError);

    // A second form finds the run and refuses; nothing more is written.
    f.Unload();
    auto& again = Review();
    Click(&again, "cmd_crt_jv");
    EXPECT_EQ(Shown_Message_Texts().last(), "Profit & Loss JV already created");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'PL'").toInt(), 4);
}

// The differences are shown to the paisa, never with a double's tail.
TEST_F(Year_End, DifferencesAreShownRoundedToTheDecimals) {
    ASSERT_TRUE(Post(QDate(2025, 3, 12), {L(1, "1000", "D", 1700.42), L(2, "4000", "C", 1700.42)}));
    auto& f = Review();
    EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), "2000.42");
    EXPECT_EQ(Value_Of(&f, "txt_diff_clbal"), "2000.42");
}

// Income as wide as the books hold: 18 and 36 trillion rupees on PostgreSQL,
// a paisa short of fifteen digits on SQLite. The review's cells, its totals
// and its differences are the figures to the paisa.
TEST_F(Year_End, TheReviewShowsAndAddsTheWidestIncomeToThePaisa) {
    using orv::test::Line_Of_Paise;
    orv::test::Define_Gl(conn(), "4200", "I");
    orv::test::Define_Gl(conn(), "4300", "I");
    const bool pg = conn().isPostgres();
    // each document at most the widest line, 9,000,000,000,000.00
    const qint64 part = pg ? 900000000000000LL : 999999999969999LL;
    const int parts4200 = pg ? 2 : 1, parts4300 = pg ? 4 : 0;
    for (int i = 0; i < parts4200 + parts4300; ++i)
        ASSERT_TRUE(Post(QDate(2025, 3, 12), {Line_Of_Paise(1, "1000", "D", part),
                                               Line_Of_Paise(2, i < parts4200 ? "4200" : "4300", "C", part)}))
            << Messages().join(' ').toStdString();
    auto& f = Review();
    const VSFlexGrid& g = *f.Control<PrintGrid>("PG")->Inner_Grid;
    const auto row = [&](const QString& gl) {
        for (int r = 2; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == gl) return r;
        return -1;
    };
    const int total = g.Rows() - 1;
    ASSERT_TRUE(g.IsSubtotal(total));
    const QString income = orv::money::PaiseText(part * parts4200);
    EXPECT_EQ(g.TextMatrix(row("4200"), 4), income);  // its closing credit
    EXPECT_EQ(g.TextMatrix(row("4200"), 5), income);  // cleared by a debit
    if (pg) { EXPECT_EQ(g.TextMatrix(row("4300"), 5), "36000000000000.00"); }
    // 1,000.00 of the standard income and the wide income, cleared by debits;
    // 700.00 of expenses by credits
    const qint64 debits = 100000 + part * (parts4200 + parts4300);
    EXPECT_EQ(g.TextMatrix(total, 5), orv::money::PaiseText(debits));
    EXPECT_EQ(g.TextMatrix(total, 6), "700.00");
    EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), orv::money::PlainPaiseText(debits - 70000));
    EXPECT_EQ(Value_Of(&f, "txt_jv_drcr"), "C");
    if (pg) { EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), "54000000000300"); }
}

// Create JV books what the review showed: openings left stale are carried
// before the review reads them, and balances that moved after the review
// refuse the journal until they are shown again.
TEST_F(Year_End, CreateJvBooksOnlyTheFiguresReviewed) {
    // March's opening of the income code lost its carry.
    conn().Execute("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_CR = 0, GB_OP_BAL_DR = 0 WHERE GB_GLCODE = '4000' "
                   "AND GB_PERIOD = ?", {QDate(2025, 3, 1)});
    auto& f = Review();
    const VSFlexGrid& g = *f.Control<PrintGrid>("PG")->Inner_Grid;
    EXPECT_EQ(g.TextMatrix(3, 0), "4000");
    EXPECT_EQ(g.TextMatrix(3, 5), "1000.00");
    EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), "300");

    // A late income posted after the review: refused, nothing written.
    ASSERT_TRUE(Post(QDate(2025, 3, 12), {L(1, "1000", "D", 50), L(2, "4000", "C", 50)}));
    Click(&f, "cmd_crt_jv");
    EXPECT_EQ(Shown_Message_Texts().last(),
              "The balances have changed since they were shown. Show the balances again before creating the P & L JV.");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'PL'").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_PERIOD_STATUS WHERE GS_SUPPL_NO = '99'").toInt(), 0);

    Click(&f, "cmd_Back");
    Click(&f, "cmd_show_bal");
    EXPECT_EQ(Value_Of(&f, "txt_diff_pljv"), "350");
    Click(&f, "cmd_crt_jv");
    EXPECT_EQ(Shown_Message_Texts().last(), "JV PL/41 Created & Posted");
    EXPECT_EQ(Closing("3000", "99"), -35000);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty()) << orv::ledger::Check_Books(conn()).join("\n").toStdString();
}

TEST_F(Year_End, AnEarlierOpenPeriodStopsTheReview) {
    orv::test::Set_Run_Status(conn(), 1, QDate(2024, 6, 1), "00", "O");
    auto& f = Review();
    EXPECT_EQ(Shown_Message_Texts().last(), "All Periods not closed");
    EXPECT_TRUE(f.Control<QWidget>("frame_main")->isVisible());
}

TEST_F(Year_End, RefusedCreationsWriteNothing) {
    struct Case {
        const char* name;
        const char* setup;
        const char* undo;
        const char* message;  // the start of the last message
    };
    const Case cases[] = {
        {"transaction entry open", "UPDATE ZB_FIN_CALENDER SET GC_CLOSE_TRXENTRY_YN = 'N'",
         "UPDATE ZB_FIN_CALENDER SET GC_CLOSE_TRXENTRY_YN = 'Y'", "Transaction entry not closed, cannot create P & L JV"},
        {"no type of code 23", "UPDATE ZB_TRXTYPE SET TRX_DOCCODE = '14' WHERE TRX_TYPE = 'PL'",
         "UPDATE ZB_TRXTYPE SET TRX_DOCCODE = '23' WHERE TRX_TYPE = 'PL'", "Transaction type is not defined. Cannot Proceed"},
        {"no barrel", "UPDATE ZB_TRX_BARREL SET TB_YEAR = '2026' WHERE TB_TRX_TYPE = 'PL'",
         "UPDATE ZB_TRX_BARREL SET TB_YEAR = '2025' WHERE TB_TRX_TYPE = 'PL'", "Document barrels not defined. Cannot Proceed"},
        // A document left unposted in the last run keeps it from closing:
        // the whole journal rolls back.
        {"unposted document in the last run", "UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'N' WHERE TM_TRXID = "
         "(SELECT MAX(TM_TRXID) FROM ZB_FIN_TRXMAIN)", nullptr, "Unposted documents exist"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        conn().Execute(k.setup);
        auto& f = Review();
        Click(&f, "cmd_crt_jv");
        EXPECT_TRUE(Shown_Message_Texts().last().startsWith(k.message)) << Shown_Message_Texts().last().toStdString();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'PL'").toInt(), 0);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_PERIOD_STATUS WHERE GS_SUPPL_NO = '99'").toInt(), 0);
        EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'PL'").toInt(), 41);
        f.Unload();
        if (k.undo) conn().Execute(k.undo);
    }
}

} // namespace
