// Saving and posting in one call: the document is posted from the lines in
// hand and its number is drawn last, so a number that cannot be had must
// still take back everything the posting did.
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Guard.h"

using orv::test::LedgerTest;

namespace {

class SaveAndPost : public LedgerTest {};

TEST_F(SaveAndPost, TheNumberIsDrawnLastAndAFailedNumberUndoesThePosting) {
    orv::test::Define_Trx_Type(conn(), 1, "MAN", 14, "2025", 40, "N");
    conn().Execute("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) "
                   "VALUES (1, 'NOB', '14', 'no barrel', 'Y')");
    const std::vector<Trx_Line> lines = {Bill(1, "2000", "D", 75), L(2, "4000", "C", 75)};

    Trx_Header first = Header(QDate(2024, 4, 3));
    Trx_Header second = Header(QDate(2024, 4, 4));
    ASSERT_GT(Save_Document(first, lines, true).value(), 0) << Messages().join(' ').toStdString();
    ASSERT_GT(Save_Document(second, lines, true).value(), 0);
    EXPECT_EQ(second.docNo, orv::doc::Doc_No(first.docNo.value() + 1));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DOCNO = ?", {second.trxId, second.docNo})
                  .toInt(), 2);
    Trx_Header typed = Header(QDate(2024, 4, 5), "MAN");
    typed.autoNumber = false;
    typed.docNo = orv::doc::Doc_No(45);
    ASSERT_GT(Save_Document(typed, lines, true).value(), 0);
    EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'MAN'").toInt(), 46);

    struct Case {
        const char* name;
        QString type;
        bool autoNumber;
        const char* message;
    };
    for (const Case& k : {Case{"typed number in use", "MAN", false, "The Given Voucher No. already used, Enter other"},
                          Case{"no barrel", "NOB", true, "Error : Document Barrel not defined"}}) {
        SCOPED_TRACE(k.name);
        const QVariant rows = Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN");
        const qint64 income = Balance(QDate(2024, 4, 1), "4000").cr;
        orv::ui::Reset_Message_Test_State();
        Trx_Header h = Header(QDate(2024, 4, 6), k.type);
        h.autoNumber = k.autoNumber;
        h.docNo = orv::doc::Doc_No(45);
        // Refused or failed, it is shown by the handler's guard once rolled back.
        EXPECT_FALSE(orv::ui::Guard([&] { Save_Document(h, lines, true).value(); }));
        EXPECT_EQ(Messages(), QStringList{k.message});
        EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN"), rows);
        EXPECT_EQ(Balance(QDate(2024, 4, 1), "4000").cr, income);
        EXPECT_FALSE(conn().InTransaction());
    }
    ExpectBooksClean();
}

} // namespace
