// The reconciliation's save when the cleared and outstanding lines do not
// reach the books' balance: a No to the mismatch question ends the save
// with nothing written and nothing more said; a Yes saves.
#include "banking/core/Bank_Reco.h"
#include "banking/forms/Bank_Reco.h"
#include "banking/Bank_Docs.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QPushButton>

namespace orv::test {
namespace {

using namespace orv::ui;

class BankRecoSave : public BankDocsTest {};

TEST_F(BankRecoSave, ANoToTheMismatchWritesNothingAndAYesSaves) {
    Ui_Test_Scope ui;
    conn().SetServerNowOverride(QDateTime(QDate(2024, 6, 10), QTime(10, 0)));  // the clear date is a day gone by
    Doc d;
    d.type = QStringLiteral("BR");
    d.lines = {L(0, "1000", "D", 250), L(1, "4000", "C", 250)};
    const qint32 receipt = Make(d);
    ASSERT_GT(receipt, 0);
    {
        // a cleared opening the books do not hold: the figures disagree
        orv::db::Transaction t(conn());
        orv::banking::Write_Opening_Row(conn(), 7, QDate(2024, 5, 1), 1, 100000, QStringLiteral("D"));
        t.Commit();
    }
    auto& f = Instance<Bank_Reco>();
    f.Show();
    Queue_Lov_Choice(1, QStringLiteral("7"));
    Click(&f, "cmd_bankcode");
    f.DTPicker1->Set_Value(QDate(2024, 5, 31));
    Click(&f, "cmd_show");
    ASSERT_EQ(f.vsf1->TextMatrix(1, 0), QString::number(receipt));
    Grid_Driver grid(*f.vsf1);
    grid.Tick(1, 12);
    grid.Go_To(1, 13);
    grid.Type(QStringLiteral("12/May/2024"));
    grid.Commit();
    const auto cleared = [&] {
        return Scalar("SELECT COUNT(*) FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = ?", {receipt}).toInt();
    };

    Queue_Message_Answer(vbYes);
    Queue_Message_Answer(vbNo);
    const qsizetype before = Shown_Message_Texts().size();
    Click(&f, "cmd_Save");
    EXPECT_EQ(Shown_Message_Texts().mid(before),
              QStringList({QStringLiteral("Are you sure ?"), QStringLiteral("mismatch amount !! do you want to proceed ?")}));
    EXPECT_EQ(cleared(), 0);
    EXPECT_TRUE(f.cmd_Save->isEnabled());

    Queue_Message_Answer(vbYes);
    Queue_Message_Answer(vbYes);
    Click(&f, "cmd_Save");
    EXPECT_EQ(Shown_Message_Texts().back(), "Saved records");
    EXPECT_EQ(cleared(), 1);
    EXPECT_FALSE(f.cmd_Save->isEnabled());
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orv::test
