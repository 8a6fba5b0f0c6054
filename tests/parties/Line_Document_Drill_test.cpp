// The document behind a query grid's line: what opens for each kind of
// line, and that a user holding only the query opens a journal view-only.
#include "parties/reports/Line_Document_Drill.h"

#include "app/Session_State.h"
#include "banking/forms/frmViewBankTrans.h"
#include "documents/forms/Ent_JV.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::ui;

// Opens documents from hand-made grid lines and checks which form appears, which document code
// comes back and which buttons are enabled. SetUp writes the company, calendar, GL codes,
// transaction types and two journals that the drill and its forms read. Line builds the grid's
// side of the call, while Open and Enabled look at the result through the form's name. Open forms
// are shared state, so the tests release them between one drill and the next.
class LineDrillTest : public DbTest {
protected:
    Ui_Test_Scope ui;

    void SetUp() override {
        DbTest::SetUp();
        // The tests find both forms by name through Form_By_Name, so the classes are registered
        // before any line is opened.
        Register_Form_Class<Ent_JV>();
        Register_Form_Class<frmViewBankTrans>();
        // Adjacent literals join into one statement and a comma ends it, so a comma misplaced in
        // this list would split or merge statements. The ZZ type is active and has a code, yet no
        // form belongs to it.
        const char* sql[] = {
            "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Velmont Securities', 'VS')",
            "INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, GC_YEAR_STATUS, "
            "GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE) VALUES (1, '2025', '2024-04-01', "
            "'2025-03-31', 'O', 2, '2024-05-01', '2024-05-01', '2024-05-31')",
            "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG) VALUES "
            "('2100', 'Suppliers', 'L', 'S', 'N'), ('5000', 'Office Expenses', 'E', 'N', 'N')",
            "INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) VALUES "
            "(1, 'JV', '14', 'Journal', 'Y'), (1, 'BRV', '15', 'Bank Reversal', 'Y'), (1, 'CV', '12', 'Cash Voucher', 'Y'), "
            "(1, 'ZZ', '99', 'Unknown', 'Y')",
        };
        for (const char* s : sql) conn().Execute(QString::fromLatin1(s));
        // Journal 11 is not posted. Journal 12 is a posted reversal that names 11 in TM_JVTRX,
        // which makes it the generated one.
        Journal(11, "JV", "N", QVariant());
        Journal(12, "BRV", "Y", 11);
    }
    // Writes a balanced document of two lines: 100 debit on 2100 with party S10, then 100 credit
    // on 5000 without a party. Each line links to itself, and the transaction id serves as the
    // document number too.
    void Journal(int trx, const char* type, const char* posted, const QVariant& jvTrx) {
        for (int sr = 1; sr <= 2; ++sr)
            conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                          "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, "
                                          "TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_PARTYTYPE, "
                                          "TM_PARTYCODE, TM_LINK_TRXID, TM_LINK_SRNO, TM_FINALISED_FLG, TM_JVTRX) "
                                          "VALUES (?, ?, '2025', 1, 1, ?, ?, '2024-05-01', '00', '2024-05-10 00:00:00', "
                                          "?, ?, 100, 100, ?, ?, ?, ?, ?, ?)"),
                           {trx, sr, QString::fromLatin1(type), trx, sr == 1 ? "2100" : "5000", sr == 1 ? "D" : "C",
                            sr == 1 ? QVariant("S") : QVariant(), sr == 1 ? QVariant("S10") : QVariant(), trx, sr,
                            QString::fromLatin1(posted), jvTrx});
    }
    static orv::parties::Grid_Line_Document Line(const char* trxId, const char* type, const char* party = "S",
                                                 const char* jvTrx = "") {
        return {1, QString::fromLatin1(trxId), QString::fromLatin1(type), QString::fromLatin1(party),
                QString::fromLatin1(jvTrx), QString()};
    }
    // The false argument keeps this a plain question: a null answer means that the form is not
    // open.
    static bool Open(const char* form) { return Form_By_Name(QString::fromLatin1(form), false) != nullptr; }
    static bool Enabled(const char* form, const char* control) {
        return Form_By_Name(QString::fromLatin1(form))->Control<QAbstractButton>(QString::fromLatin1(control))->isEnabled();
    }
};

TEST_F(LineDrillTest, EachKindOfLineOpensItsFormOrNothing) {
    struct Case {
        const char* what;
        orv::parties::Grid_Line_Document line;
        const char* code;   // what the drill hands back for the row
        const char* form;   // the form that opens; empty for none
        int viewType;
    };
    // Only 11 and 12 exist in the ledger; 13 and 14 are known from the grid line alone. The code
    // expected is the type's TRX_DOCCODE, so ZZ gives 99 even though nothing opens, while OPB has
    // no type row here and gives an empty code. A viewType of -1 means that it is not checked.
    const std::vector<Case> cases = {
        {"generated journal", Line("12", "BRV", "S", "11"), "15", "Ent_JV", -1},
        {"cash voucher with a party", Line("13", "CV"), "12", "frmViewBankTrans", 10},
        {"cash voucher without one", Line("13", "CV", ""), "12", "frmViewBankTrans", 7},
        {"opening row", Line("0", "OPB"), "", "", -1},
        {"total row", Line("", ""), "", "", -1},
        {"a type of no known kind", Line("14", "ZZ"), "99", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::parties::Open_Grid_Line_Document(c.line), QString::fromLatin1(c.code)) << c.what;
        // Both forms are looked for in each case, so a wrong form opening fails as surely as the
        // right one missing.
        for (const char* f : {"Ent_JV", "frmViewBankTrans"}) EXPECT_EQ(Open(f), qstrcmp(f, c.form) == 0) << c.what << " " << f;
        if (qstrcmp(c.form, "Ent_JV") == 0) {
            Form* jv = Form_By_Name(QStringLiteral("Ent_JV"));
            // The heading is the TRX_DESCRIPTION of BRV, not that of JV.
            EXPECT_EQ(jv->Control<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Bank Reversal"));
            EXPECT_EQ(jv->Control<QLabel>(QStringLiteral("Label15"))->text(), QStringLiteral("CJV"));
            EXPECT_FALSE(Enabled("Ent_JV", "CmdReverse"));
        }
        if (c.viewType >= 0) { EXPECT_EQ(Form_By_Name(QStringLiteral("frmViewBankTrans"))->property("ViewType").toInt(), c.viewType); }
        // A form left open would make Open true for the next case.
        Release_All_Forms();
    }
}

TEST_F(LineDrillTest, AUserHoldingOnlyTheQueryOpensAJournalViewOnly) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    EXPECT_EQ(orv::parties::Open_Grid_Line_Document(Line("11", "JV")), QStringLiteral("14"));
    ASSERT_TRUE(Open("Ent_JV"));
    for (const char* b : {"cmdSave", "CmdPost", "Cmd_Cancel", "CmdReverse"}) EXPECT_FALSE(Enabled("Ent_JV", b)) << b;
    // The form must go before the second login, so that the next drill opens it anew under the
    // administrator's rights.
    Release_All_Forms();
    // The administrator holds every program.
    LoginAs(QStringLiteral("BOSS"), QStringLiteral("A"));
    orv::parties::Open_Grid_Line_Document(Line("11", "JV"));
    // The same journal 11 can be posted here, which shows that the clerk's disabled button came
    // from the rights and not from the journal's state.
    EXPECT_TRUE(Enabled("Ent_JV", "CmdPost"));
}

} // namespace
} // namespace orv::test
