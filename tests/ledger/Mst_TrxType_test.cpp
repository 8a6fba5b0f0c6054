// The allowed-GL pick list of a transaction type, by the type's document
// code: which GL codes each kind of document may be restricted to.
#include "app/Session_State.h"
#include "ledger/forms/Mst_TrxType.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

using namespace orv::ui;

namespace {

// Most GL rows below depart from PLAIN in one column, so a code's presence or absence in a list
// points to one rule. The values follow the column order of the INSERT. OFF, BANK, LOCK2 and SEC
// stand in no expected list.
class AllowedGlList : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        const char* gls[] = {
            "('PLAIN', 'Y', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
            "('INV', 'Y', NULL, NULL, 'Y', NULL, NULL, NULL, NULL)",       // keeps an inventory
            "('ASSET', 'Y', NULL, NULL, NULL, 'Y', NULL, NULL, NULL)",     // asset additions
            "('JVLOCK', 'Y', NULL, 'Y', NULL, NULL, NULL, NULL, NULL)",    // not in journals
            "('CLIENT', 'Y', 'C', NULL, NULL, NULL, NULL, NULL, NULL)",    // lines carry a party
            "('DUMMY', 'Y', NULL, NULL, NULL, NULL, 'Y', NULL, NULL)",
            "('OFF', 'N', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
            "('BANK', 'Y', NULL, NULL, NULL, NULL, NULL, 3, NULL)",
            "('LOCK1', 'Y', NULL, NULL, NULL, NULL, NULL, NULL, 1)",
            "('LOCK2', 'Y', NULL, NULL, NULL, NULL, NULL, NULL, 2)",
            "('SEC', 'Y', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        };
        for (const char* g : gls)
            conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_ACTIVE_YN, GM_PARTY_APPL, GM_JV_LOCK, "
                                          "GM_MAINTAIN_INV, GM_ASSET_ADDITION, GM_DUMMY_FLG, GM_BANK_CODE, "
                                          "GM_COMPANY_LOCK) VALUES ") + QString::fromLatin1(g));
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont')"));
        // Its own document codes in place of those a new database holds.
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 12 AND SM_CODE <> '00'"));
        // These are the codes the test's cases pick; a case with another code needs its row here
        // too.
        for (const char* code : {"7", "14", "17", "2"})
            conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) "
                                          "VALUES (12, ?, ?, 'Y')"),
                           {QString::fromLatin1(code), QStringLiteral("Doc ") + QString::fromLatin1(code)});
        // SEC has the same columns as PLAIN, so this list alone accounts for its absence from the
        // offers.
        g_SecurityGLList = QStringLiteral("'SEC',''");
    }
    void TearDown() override {
        // The list is a global that outlives the fixture; left filled, it would narrow the lists
        // of later tests in the same process.
        g_SecurityGLList.clear();
        DbTest::TearDown();
    }
    Ui_Test_Scope ui;
};

TEST_F(AllowedGlList, OffersTheGlCodesTheDocumentCodeAllows) {
    struct Case {
        const char* docCode;
        const char* offered;  // "-" for no list at all
    };
    // JVLOCK drops out for 14 but stays for 7 and 2, INV shows up for 7 alone and ASSET for 2
    // alone. The codes are compared in order, so each string must be alphabetical.
    const Case cases[] = {
        {"14", "CLIENT DUMMY LOCK1 PLAIN"},  // journals
        {"7", "INV JVLOCK LOCK1 PLAIN"},
        {"2", "ASSET JVLOCK LOCK1 PLAIN"},
        {"17", "-"},
    };
    // One form serves all the cases, so a list left over from the previous document code would
    // also fail the test.
    auto& f = Instance<Mst_TrxType>();
    f.Show();
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Comp"));
    auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF_GL"));
    for (const Case& c : cases) {
        Queue_Lov_Choice(2, QString::fromLatin1(c.docCode));
        Click(&f, QStringLiteral("cmdDocCode"));
        // Counted after the document code is picked, so that a list shown by that pick is not
        // taken for the one F9 opens.
        const size_t before = Shown_Lists().size();
        grid->Select(1, 0);
        Press_Key(grid, vbKeyF9);
        const QString expected = QString::fromLatin1(c.offered);
        if (expected == QLatin1String("-")) {
            EXPECT_EQ(Shown_Lists().size(), before) << c.docCode;
            continue;
        }
        // An assertion that stops the test, because back() below must not run on an empty
        // collection.
        ASSERT_EQ(Shown_Lists().size(), before + 1) << c.docCode;
        QStringList codes;
        for (const auto& row : Shown_Lists().back().rows) codes << row.value(0);
        EXPECT_EQ(codes.join(QLatin1Char(' ')), expected) << "document code " << c.docCode;
    }
}

} // namespace
