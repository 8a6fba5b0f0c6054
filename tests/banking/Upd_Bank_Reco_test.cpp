// Correcting saved clearances: a correction the dates refuse writes nothing,
// one that passes is saved, and one whose clearance was undone meanwhile is
// reported as the save's error with nothing written; Delete undoes a line's
// clearance, or says why it could not.
#include "banking/core/Bank_Reco.h"
#include "banking/forms/Upd_Bank_Reco.h"
#include "banking/Bank_Docs.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

namespace orv::test {
namespace {

using namespace orv::ui;

class UpdBankReco : public BankDocsTest {
protected:
    enum { cClearDate = 2 };

    qint32 Cleared_Receipt() {
        Doc d;
        d.type = QStringLiteral("BR");
        d.lines = {L(0, "1000", "D", 250), L(1, "4000", "C", 250)};
        const qint32 trx = Make(d);
        orv::db::Transaction t(conn());
        orv::banking::Clear_Line(conn(), trx, 0, QDate(2024, 5, 12), QStringLiteral("1000"), 7, QStringLiteral("TESTER"),
                                 QDateTime(QDate(2024, 5, 12), QTime(12, 0)));
        t.Commit();
        return trx;
    }
    QDate Clear_Date(qint32 trx) {
        return Scalar("SELECT TM_CHQCLEAR_DATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {trx}).toDate();
    }
};

TEST_F(UpdBankReco, ACorrectionIsCheckedThenSavedAndAClearanceUndoneMeanwhileIsAnError) {
    Ui_Test_Scope ui;
    // The corrections are of days gone by: no clear date may be after today.
    conn().SetServerNowOverride(QDateTime(QDate(2024, 6, 10), QTime(10, 0)));
    const qint32 trx = Cleared_Receipt();
    const qint32 other = Cleared_Receipt();
    ASSERT_GT(trx, 0);
    ASSERT_GT(other, trx);
    auto& f = Instance<Upd_Bank_Reco>();
    f.Show();
    Queue_Lov_Choice(1, QStringLiteral("7"));
    Click(&f, "cmdBank");
    f.dtpFrom->Set_Value(QDate(2024, 5, 1));
    f.dtpTo->Set_Value(QDate(2024, 5, 31));
    Click(&f, "cmdView");
    ASSERT_EQ(f.VSF->TextMatrix(1, 0), QString::number(trx));
    ASSERT_EQ(f.VSF->TextMatrix(2, 0), QString::number(other));

    struct Case {
        const char* clearDate;
        const char* message;
        QDate stored;
    };
    const Case cases[] = {
        {"09/May/2024", "Cheque Clear Date should be greater than or equal to Document Date.", QDate(2024, 5, 12)},
        {"not a date", "Invalid Date", QDate(2024, 5, 12)},
        {"15/May/2024", "Record Updated. ", QDate(2024, 5, 15)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clearDate);
        f.VSF->SetTextMatrix(1, cClearDate, QString::fromLatin1(k.clearDate));
        Click(&f, "cmdSave");
        EXPECT_EQ(Shown_Message_Texts().back(), QString::fromLatin1(k.message));
        EXPECT_EQ(Clear_Date(trx), k.stored);
    }

    // another user undoes the second line's clearance: the save writes nothing
    {
        orv::db::Transaction t(conn());
        orv::banking::Remove_Clearance(conn(), other, 0, QStringLiteral("OTHER"),
                                       QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        t.Commit();
    }
    f.VSF->SetTextMatrix(1, cClearDate, QStringLiteral("16/May/2024"));
    Click(&f, "cmdSave");
    EXPECT_TRUE(Shown_Message_Texts().back().startsWith(QStringLiteral("Error Occured while saving\n")))
        << Shown_Message_Texts().back().toStdString();
    EXPECT_EQ(Clear_Date(trx), QDate(2024, 5, 15));
    EXPECT_FALSE(Clear_Date(other).isValid());

    // Delete: on the line undone meanwhile it says so and keeps the line;
    // on the first it undoes the clearance and takes the line away
    Grid_Driver grid(*f.VSF);
    for (int row : {2, 1}) {
        SCOPED_TRACE(row);
        grid.Go_To(row, cClearDate);
        Queue_Message_Answer(vbYes);
        grid.Press_Key(vbKeyDelete);
    }
    const QStringList shown = Shown_Message_Texts();
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown[shown.size() - 2], QStringLiteral("Error : The clearance of document %1 line 0 is no longer there").arg(other));
    EXPECT_EQ(shown.back(), "Are you sure want to delete bank reco. entry?");
    EXPECT_FALSE(Clear_Date(trx).isValid());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_CLEARTRX").toInt(), 0);
    EXPECT_EQ(f.VSF->TextMatrix(1, 0), QString::number(other));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orv::test
