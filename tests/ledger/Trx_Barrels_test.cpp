// A barrel editor against documents numbered from the same barrel.
#include "app/Doc_Numbering.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

namespace {

// Stores one barrel row, hands Write_Barrel an editor's copy of it and compares the stored row,
// rendered as one line of text, with what must be left. The copy holds flag, start and next twice,
// as read and as now wanted, so a test makes it stale or edited by setting one half. Loaded gives
// a copy that matches the row SetUp inserts, and Number_Two_Documents then moves that row on
// behind it. Refusals arrive as DbError, after which the row is read again to show that it kept
// its values.
class BarrelWrites : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, "
                                      "TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2025', 1, 'BPV', 'Y', 1, 999, 1)"));
    }
    // The barrel as the editor read it before any document.
    Barrel_Edit Loaded() {
        Barrel_Edit b;
        b.year = QStringLiteral("2025");
        b.company = 1;
        b.trxType = QStringLiteral("BPV");
        b.autoGenerate = b.loadedAutoGenerate = QStringLiteral("Y");
        b.start = b.loadedStart = orv::doc::Doc_No(1);
        // The end number has no value as read beside it: the tests expect it to be written even
        // when the barrel has been drawn from since.
        b.end = orv::doc::Doc_No(999);
        b.next = b.loadedNext = orv::doc::Doc_No(1);
        b.stored = true;
        return b;
    }
    QString Stored() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TB_AUTOGENERATE, TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER FROM ZB_TRX_BARREL "
                               "WHERE TB_YEAR = '2025' AND TB_COMPANY = 1 AND TB_TRX_TYPE = 'BPV'"));
        return QStringLiteral("%1 %2-%3 next %4").arg(rs[0].Str()).arg(rs[1].Dbl()).arg(rs[2].Dbl()).arg(rs[3].Dbl());
    }
    // Both draws share one committed transaction. The stored next number is then 3, while a copy
    // from Loaded still says 1.
    void Number_Two_Documents() {
        conn().BeginTrans();
        EXPECT_EQ(Get_Next_Doc_No(QStringLiteral("2025"), orv::doc::Company_Id(1), QStringLiteral("BPV")), orv::doc::Doc_No(1));
        EXPECT_EQ(Get_Next_Doc_No(QStringLiteral("2025"), orv::doc::Company_Id(1), QStringLiteral("BPV")), orv::doc::Doc_No(2));
        conn().CommitTrans();
    }
};

TEST_F(BarrelWrites, AnUnusedBarrelTakesEveryChange) {
    Barrel_Edit b = Loaded();
    b.autoGenerate = QStringLiteral("N");
    b.start = b.next = orv::doc::Doc_No(100);
    b.end = orv::doc::Doc_No(500);
    Write_Barrel(conn(), b);
    EXPECT_EQ(Stored(), QStringLiteral("N 100-500 next 100"));
}

// A number typed below an unused barrel's start leaves the barrel unused to
// the editors; its next number may move to any number above those in use,
// never onto or below one (its draws would give it again).
TEST_F(BarrelWrites, AnUnusedBarrelsNextStaysAboveTheNumbersInUse) {
    // There is no WHERE, so every barrel row changes. A start of 10 leaves room below it for the
    // typed number 7.
    conn().Execute(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_AUTOGENERATE = 'N', TB_START_NUMBER = 10, TB_NEXT_NUMBER = 10"));
    conn().BeginTrans();
    ASSERT_TRUE(Claim_Typed_Doc_No(orv::doc::Doc_No(7), QStringLiteral("2025"), orv::doc::Company_Id(1), QStringLiteral("BPV")));
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO) "
                                  "VALUES (1, 1, '2025', 1, 'BPV', 7)"));
    conn().CommitTrans();
    // 7 is itself in use and 3 lies below it. Both meet the same refusal, because the limit is the
    // highest number in use.
    for (int next : {7, 3}) {
        Barrel_Edit b = Loaded();
        // The loaded half must match the changed row first; the lines after it then make flag,
        // start and next the editor's own changes.
        b.autoGenerate = b.loadedAutoGenerate = QStringLiteral("N");
        b.start = b.loadedStart = b.loadedNext = orv::doc::Doc_No(10);
        b.autoGenerate = QStringLiteral("Y");
        b.start = b.next = orv::doc::Doc_No(next);
        try {
            Write_Barrel(conn(), b);
            ADD_FAILURE() << "next " << next << " written";
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Description, QStringLiteral("Documents of transaction type BPV of 2025 already carry numbers up to 7. "
                                                    "Enter a Next number above it."));
        }
        EXPECT_EQ(Stored(), QStringLiteral("N 10-999 next 10"));
    }
    Barrel_Edit b = Loaded();
    b.autoGenerate = b.loadedAutoGenerate = QStringLiteral("N");
    b.start = b.loadedStart = b.loadedNext = orv::doc::Doc_No(10);
    b.autoGenerate = QStringLiteral("Y");
    // 8 is the lowest number accepted, one above the 7 in use, although it lies below the old
    // start of 10.
    b.start = b.next = orv::doc::Doc_No(8);
    Write_Barrel(conn(), b);
    EXPECT_EQ(Stored(), QStringLiteral("Y 8-999 next 8"));
}

TEST_F(BarrelWrites, AnEditorThatReadTheBarrelBeforeDocumentsNeverWindsItsNumberBack) {
    Number_Two_Documents();
    // Nothing but the end number changed: that alone is written.
    Barrel_Edit b = Loaded();
    b.end = orv::doc::Doc_No(2000);
    Write_Barrel(conn(), b);
    EXPECT_EQ(Stored(), QStringLiteral("Y 1-2000 next 3"));

    // A changed start, next or flag is refused, and the barrel stays.
    for (int field = 0; field < 3; ++field) {
        // Each pass starts from a new stale copy whose end is still 999, so the stored 2000 also
        // shows that a refused write leaves the end number alone.
        Barrel_Edit changed = Loaded();
        if (field == 0) changed.start = changed.next = orv::doc::Doc_No(50);
        // The row already stands at 3, so a next number of 2 would give document 2 a second time.
        if (field == 1) changed.next = orv::doc::Doc_No(2);
        if (field == 2) changed.autoGenerate = QStringLiteral("N");
        conn().BeginTrans();
        try {
            Write_Barrel(conn(), changed);
            ADD_FAILURE() << "field " << field << " was written over a used barrel";
        } catch (const orv::db::DbError& e) {
            EXPECT_TRUE(e.Description.contains(QStringLiteral("BPV"))) << e.Description.toStdString();
        }
        // The catch absorbs the refusal, so the rollback runs on either path and no transaction
        // stays open for the next pass.
        conn().RollbackTrans();
        EXPECT_EQ(Stored(), QStringLiteral("Y 1-2000 next 3"));
    }
}

TEST_F(BarrelWrites, ABarrelLoadedAfterUseKeepsItsNumbersWhateverTheEditorHolds) {
    Number_Two_Documents();
    Barrel_Edit b = Loaded();
    // A next number read as 3 beside a start of 1 marks the barrel as used when loaded. The start
    // of 7 and next of 1 are then dropped without an error, and the end of 40 is written.
    b.loadedNext = orv::doc::Doc_No(3);  // read used: only the end number is the editor's
    b.start = orv::doc::Doc_No(7);
    b.next = orv::doc::Doc_No(1);
    b.end = orv::doc::Doc_No(40);
    Write_Barrel(conn(), b);
    EXPECT_EQ(Stored(), QStringLiteral("Y 1-40 next 3"));
}

TEST_F(BarrelWrites, ANewBarrelOfAStoredYearIsRefusedByTheKey) {
    Barrel_Edit b = Loaded();
    // With stored cleared, the copy counts as a new barrel, but year, company and type match the
    // row from SetUp.
    b.stored = false;
    EXPECT_THROW(Write_Barrel(conn(), b), orv::db::DbError);
    EXPECT_EQ(Stored(), QStringLiteral("Y 1-999 next 1"));
}

} // namespace
