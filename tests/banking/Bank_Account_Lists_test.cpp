// What an account's save makes of its cheque books, limits and signatories,
// and what the limit and signatory cells accept, as tables of cases.
#include "app/Session_State.h"
#include "banking/forms/Mst_Bank.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

using Lines = std::vector<std::string>;

class AccountLists : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (1, 'Zenith', 'Fort')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG) VALUES ('E00001', 'Asha Rao', 'Y')"));
        // The account frame of bank 1, a new account 12 in it.
        form = &Instance<Mst_Bank>();
        form->Show();
        Queue_Lov_Choice(3, QStringLiteral("1"));
        Click(form, QStringLiteral("cmdBankId"));
        Click(form, QStringLiteral("Cmd_Acc"));
        Set_Value(form, QStringLiteral("txtBankCode"), QStringLiteral("12"));
        Set_Value(form, QStringLiteral("txtAccNo"), QStringLiteral("555"));
    }
    VSFlexGrid& Grid(const char* name) { return *form->findChild<VSFlexGrid*>(QLatin1String(name)); }
    // Puts the lines into the grid as they would stand after typing.
    static void Fill(VSFlexGrid& g, const std::vector<std::vector<const char*>>& lines) {
        g.SetRows(g.FixedRows());  // nothing of the case before stays
        g.SetRows(g.FixedRows() + static_cast<int>(lines.size()) + 1);
        int row = g.FixedRows();
        for (const auto& line : lines) {
            int col = 0;
            for (const char* cell : line) g.SetTextMatrix(row, col++, QString::fromLatin1(cell));
            ++row;
        }
    }
    void Save() {
        Queue_Message_Answer(vbYes);
        Click(form, QStringLiteral("cmdSave1"));
    }
    Lines Stored(const char* sql) {
        orv::db::Recordset rs(conn());
        rs.Open(QString::fromLatin1(sql));
        Lines out;
        for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].Str().toStdString());
        return out;
    }

    Ui_Test_Scope ui;
    Mst_Bank* form = nullptr;
};

TEST_F(AccountLists, ChequeBooksAreStoredAsTypedDownToTheFirstLineWithoutABook) {
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> lines;
        Lines stored;
        const char* message = "Bank Account Saved";
    };
    const Case cases[] = {
        {"one book", {{"1", "100001", "100050"}}, {"1:100001-100050"}},
        {"books that overlap, run backwards or share a number",
         {{"1", "100001", "100050"}, {"2", "100040", "100020"}, {"2", "100001", "100050"}},
         {"1:100001-100050", "2:100001-100050", "2:100040-100020"}},
        // never stored as 0: the save is refused and the books stay as they were
        {"numbers that are no whole numbers are refused",
         {{"x", "12.5", ""}},
         {"1:100001-100050", "2:100001-100050", "2:100040-100020"},
         "Enter Numeric Value"},
        {"a line without a book ends the list", {{"1", "1", "9"}, {"", "10", "19"}, {"3", "20", "29"}}, {"1:1-9"}},
        {"an empty list removes the stored books", {}, {}},
    };
    for (const Case& c : cases) {
        Fill(Grid("VSF_Chq"), c.lines);
        Save();
        EXPECT_EQ(Shown_Message_Texts().last(), QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(Stored("SELECT BC_BOOK_NO || ':' || BC_FROM_NO || '-' || BC_TO_NO FROM ZB_FIN_CHEQUE_SERIES "
                         "WHERE BC_BANKCODE = 12 ORDER BY BC_BOOK_NO, BC_FROM_NO"),
                  c.stored)
            << c.what;
    }
}

TEST_F(AccountLists, SignatoryLinesNeedTheirPersonAndKeepEverythingElseAsGiven) {
    // Limit, type, person's code, name.
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> lines;
        const char* message;
        Lines stored;
    };
    const Case cases[] = {
        {"a full line", {{"100000", "S", "E00001", "Asha Rao"}}, "Bank Account Saved", {"E00001 S 100000"}},
        {"no type: stored without one", {{"5000", "", "E00001", "Asha Rao"}}, "Bank Account Saved", {"E00001 - 5000"}},
        {"no limit: kept, and the line below it too",
         {{"", "J", "E00001", "Asha Rao"}, {"700", "S", "E00001", "Asha Rao"}},
         "Bank Account Saved",
         {"E00001 J -", "E00001 S 700"}},
        {"no person: nothing of the save stays",
         {{"900", "S", "E00001", "Asha Rao"}, {"1000", "J", "", ""}},
         "Please Select Signing Person",
         {"E00001 J -", "E00001 S 700"}},
    };
    for (const Case& c : cases) {
        Fill(Grid("vsf_Sign"), c.lines);
        Save();
        EXPECT_EQ(Shown_Message_Texts().last(), QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(Stored("SELECT BS_SIGNING_PERSON || ' ' || COALESCE(BS_SINGLE_JOINT, '-') || ' ' || "
                         "COALESCE(CAST(CAST(BS_SIGNING_LIMIT AS INTEGER) AS VARCHAR(20)), '-') "
                         "FROM ZB_FIN_SIGNATURE_LIMIT WHERE BS_BANKCODE = 12 ORDER BY 1"),
                  c.stored)
            << c.what;
    }
}

TEST_F(AccountLists, DateAndLimitCellsRefuseWhatIsNoDateOrNumber) {
    struct Case {
        const char* grid;
        int row, col;
        const char* typed;  // into the cell's mask or editor
        const char* message;  // "" when accepted
    };
    const Case cases[] = {
        {"vsfLimit", 1, 0, "01Apr2024", ""},
        {"vsfLimit", 1, 1, "31Mar2024", "To Date should greater than From Date"},
        {"vsfLimit", 1, 1, "01Apr2024", ""},  // the same day is a period
        {"vsfLimit", 1, 1, "31Foo2024", "Enter Valid Date"},
        {"vsfLimit", 2, 1, "", "Enter Valid Date"},  // the bare mask is no date here
        {"vsf_Sign", 2, 4, "", ""},                  // ... but an empty signing date
        {"vsf_Sign", 2, 7, "30Feb2026", "Enter Valid Date"},
        {"vsf_Sign", 2, 0, "12,500.75", ""},
        {"vsf_Sign", 2, 0, "lots", "Please Enter Numeric Value"},
    };
    for (const Case& c : cases) {
        Grid_Driver d(Grid(c.grid));
        d.Go_To(c.row, c.col);
        const int before = Shown_Message_Texts().size();
        d.Type(QString::fromLatin1(c.typed));
        if (*c.typed == '\0') d.Press_Key(113);  // F2 opens the editor on an empty cell
        d.Commit();
        const QStringList shown = Shown_Message_Texts().mid(before);
        EXPECT_EQ(shown.join(QLatin1Char('/')), QString::fromLatin1(c.message)) << c.grid << " " << c.typed;
        d.Escape();
    }
    EXPECT_EQ(Grid("vsfLimit").TextMatrix(1, 1), QStringLiteral("01-Apr-2024"));
}

} // namespace
