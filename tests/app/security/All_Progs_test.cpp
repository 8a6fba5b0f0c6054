// The program register, and a registered program's way onto a user's menu.
#include "app/security/All_Menu.h"
#include "app/security/All_Progs.h"
#include "app/security/MenuUser.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/VSFlexGrid.h"
#include "app/security/Security_Fixture.h"

#include <QPushButton>

using namespace orv::ui;

namespace {

// In the grid, column 0 is the program id, column 1 the form name, and columns 3 and 4 the check
// boxes for default access and crucial program. The tests compare what the grid shows (Rows) with
// what the table holds (Stored).
class ProgramRegister : public orv::test::SecurityTest {
protected:
    All_Progs& Open() {
        auto& f = Instance<All_Progs>();
        f.Show();
        return f;
    }
    // The commit ends the edit, and that is when the form reacts: it checks a typed id, or adds a
    // row with the next id after a name.
    static void Type_Cell(All_Progs& f, int row, int col, const QString& text) {
        Grid_Driver d(*f.VSF);
        d.Go_To(row, col);
        d.Type(text);
        d.Commit();
    }
    // Empties a cell as a user would: into the editor, then Backspace.
    static void Clear_Cell(All_Progs& f, int row, int col) {
        Grid_Driver d(*f.VSF);
        d.Go_To(row, col);
        // The length is read before the editor opens, and it sets how many Backspaces are needed
        // to empty the cell from its end.
        const int length = static_cast<int>(f.VSF->TextMatrix(row, col).size());
        d.Press_Key(vbKeyF2);
        d.Press_Key(vbKeyEnd);
        for (int i = 0; i < length; ++i) d.Press_Key(vbKeyBack);
        d.Commit();
    }
    // The heading in row 0 is skipped. A row with default access ticked and crucial not ticked
    // reads 118|Tax Codes|D-.
    static QStringList Rows(All_Progs& f) {
        QStringList out;
        for (int r = 1; r < f.VSF->Rows(); ++r)
            out << QStringLiteral("%1|%2|%3%4").arg(f.VSF->TextMatrix(r, 0), f.VSF->TextMatrix(r, 1),
                                                   f.VSF->Cell(Grid_Cell::Checked, r, 3).toInt() == 1 ? "D" : "-",
                                                   f.VSF->Cell(Grid_Cell::Checked, r, 4).toInt() == 1 ? "C" : "-");
        return out;
    }
    // This has the shape of Rows, but with the stored letters, so the same row reads 118|Tax
    // Codes|YN. Sorting by id makes the result independent of the order in the grid.
    QStringList Stored() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT AL_PRGID, AL_FORM_NAME, AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG FROM ALL_PROGRAMS "
                               "WHERE AL_MODULE_CODE = 3 ORDER BY AL_PRGID"));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1|%2|%3%4").arg(rs[0].Str(), rs[1].Str(), rs[2].Str(), rs[3].Str());
        return out;
    }
    void Save(All_Progs& f) { Click(&f, QStringLiteral("Cmd_Save")); }
};

TEST_F(ProgramRegister, AnEmptyRegisterStartsAtOneAndEachNameTypedProposesTheNextId) {
    auto& f = Open();
    // An empty register still offers one row, with id 1 proposed and no name yet.
    EXPECT_EQ(Rows(f), QStringList{QStringLiteral("1||--")});
    EXPECT_EQ(f.VSF->Row(), 1);
    EXPECT_EQ(f.VSF->Col(), 1);
    Type_Cell(f, 1, 1, QStringLiteral("Define Company"));
    // The name typed in row 1 made this row with id 2. Its trailing space stays in the grid but is
    // gone from the stored name.
    Type_Cell(f, 2, 1, QStringLiteral("Tax Codes "));
    Grid_Driver(*f.VSF).Tick(2, 4);
    EXPECT_EQ(Rows(f), (QStringList{"1|Define Company|--", "2|Tax Codes |-C", "3||--"}));
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Form Names Saved")});
    // Row 3 has an id but no name, so it is not written.
    EXPECT_EQ(Stored(), (QStringList{"1|Define Company|NN", "2|Tax Codes|NY"}));
    // The save button goes off once there is nothing left to save; after a refused save it stays
    // on.
    EXPECT_FALSE(Find_Control(&f, QStringLiteral("Cmd_Save"))->isEnabled());
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT AL_ENTERED_DATE FROM ALL_PROGRAMS WHERE AL_PRGID = 1")).isEmpty());
}

TEST_F(ProgramRegister, ALoadedRegisterUpdatesOnlyEditedRowsAndInsertsUpToTheFirstEmptyName) {
    Program(5, QStringLiteral("Define Company"));
    Program(118, QStringLiteral("Tax Codes"), QStringLiteral("Y"));
    Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
    Item(120, 0, QString(), QStringLiteral("Masters"));
    // The grid does not set this column, so an update that rewrote the whole row would lose it.
    // The last check of the test looks for it.
    conn().Execute(QStringLiteral("UPDATE ALL_PROGRAMS SET AL_FORM_FILENAME = 'Mst_Tax.frm' WHERE AL_PRGID = 118"));
    auto& f = Open();
    // The proposed id is one above the highest id in use among programs and menu items: the menu
    // has 120 and the register 118, which gives 121.
    EXPECT_EQ(Rows(f), (QStringList{"5|Define Company|--", "118|Tax Codes|D-", "121||--"}));
    EXPECT_EQ(f.VSF->TextMatrix(1, 5), QStringLiteral("05-Jan-2026"));
    // The count covers the rows read from the table and leaves out the proposed row.
    EXPECT_EQ(f.Loaded_Count(), 2);
    Type_Cell(f, 2, 1, QStringLiteral("Tax Code Master"));
    // The names typed from here on make rows 4, 5 and 6 with the ids 122, 123 and 124. Row 4 is
    // emptied again below, so 121 is inserted while 123, though named, is not.
    Type_Cell(f, 3, 1, QStringLiteral("Bank Master"));
    Type_Cell(f, 4, 1, QStringLiteral("x"));
    Type_Cell(f, 5, 1, QStringLiteral("Never Saved"));
    Clear_Cell(f, 4, 1);  // emptied again: the insertion stops here
    EXPECT_EQ(f.VSF->TextMatrix(4, 1), QString());
    EXPECT_EQ(f.VSF->TextMatrix(6, 0), QStringLiteral("124"));
    // The table is changed behind the open form. Row 1 was not edited there, so the save must
    // leave this newer name alone instead of writing back the one it loaded.
    conn().Execute(QStringLiteral("UPDATE ALL_PROGRAMS SET AL_FORM_NAME = 'Company Master' WHERE AL_PRGID = 5"));
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Form Names Saved")});
    EXPECT_EQ(Stored(), (QStringList{"5|Company Master|NN", "118|Tax Code Master|YN", "121|Bank Master|NN"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AL_FORM_FILENAME FROM ALL_PROGRAMS WHERE AL_PRGID = 118")), QStringLiteral("Mst_Tax.frm"));
}

TEST_F(ProgramRegister, ARefusedSaveWritesNothingAndNamesTheCause) {
    Program(1, QStringLiteral("Define Company"));
    Program(2, QStringLiteral("Tax Codes"));
    struct Case {
        const char* what;
        std::function<void(All_Progs&)> edit;
        QString message;
    };
    const Case cases[] = {
        {"a repeated name",
         [](All_Progs& f) {
             // This rename is valid on its own. It is there to show that the refusal of row 3
             // keeps row 1 from being written too.
             Type_Cell(f, 1, 1, QStringLiteral("Renamed"));
             Type_Cell(f, 3, 1, QStringLiteral("Tax Codes"));
         },
         QStringLiteral("Form Names cannot be duplicate.One or more of the Form Names \n"
                        "has already been entered.Please rectify and save again.")},
        {"a taken id",
         [](All_Progs& f) {
             // The name goes in first with the proposed id 3, which is then typed over with one
             // that Tax Codes holds.
             Type_Cell(f, 3, 1, QStringLiteral("Bank Master"));
             Type_Cell(f, 3, 0, QStringLiteral("2"));
         },
         QStringLiteral("Following error occurred : Program ID 2 is already given to Tax Codes")},
        {"an emptied id",
         [](All_Progs& f) {
             Type_Cell(f, 3, 1, QStringLiteral("Bank Master"));
             // An empty id passes in the cell and is refused at the save, unlike the ids that are
             // refused as they are typed.
             Clear_Cell(f, 3, 0);
         },
         QStringLiteral("Following error occurred : The Program ID of Bank Master must be a whole number from 1 to 32767")},
        {"a loaded row moved to an unregistered id",
         [](All_Progs& f) { Type_Cell(f, 2, 0, QStringLiteral("77")); },
         QStringLiteral("Following error occurred : Program ID 77 is not registered")},
        {"a loaded name emptied",
         [](All_Progs& f) { Clear_Cell(f, 2, 1); },
         QStringLiteral("Following error occurred : The Form Name of program 2 cannot be empty")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = Open();
        c.edit(f);
        Save(f);
        // Messages pile up over the cases, so the last one belongs to this case.
        EXPECT_EQ(Shown_Message_Texts().last(), c.message);
        EXPECT_EQ(Shown_Messages().back().icon, vbCritical);
        EXPECT_EQ(Stored(), (QStringList{"1|Define Company|NN", "2|Tax Codes|NN"}));
        // The button stays on so that the user can correct the rows and save again.
        EXPECT_TRUE(Find_Control(&f, QStringLiteral("Cmd_Save"))->isEnabled());
        EXPECT_FALSE(conn().InTransaction());
        // Unloading drops the refused edits, so the next case starts from the two stored rows.
        f.Unload();
    }
}

TEST_F(ProgramRegister, AProgramIdTypedOverIsReadByItsKind) {
    Program(1, QStringLiteral("Define Company"));
    // What is no id of the menu is refused in its cell, which keeps its id;
    // a grouped one is the number it writes.
    for (const char* typed : {"B7", "1e1", "5,00", "0", "32768"}) {
        // B7 is no number, 1e1 and 5,00 are not whole numbers as written, and 0 and 32768 lie just
        // outside the allowed range of 1 to 32767.
        SCOPED_TRACE(typed);
        auto& f = Open();
        Type_Cell(f, 2, 1, QStringLiteral("Bank Master"));
        Type_Cell(f, 2, 0, QString::fromLatin1(typed));
        EXPECT_EQ(Shown_Message_Texts().last(), QStringLiteral("Enter Numeric Value"));
        // The cell goes back to the proposed id 2, so the row could still be saved.
        EXPECT_EQ(f.VSF->TextMatrix(2, 0), QStringLiteral("2"));
        f.Unload();
    }
    auto& f = Open();
    Type_Cell(f, 2, 1, QStringLiteral("Bank Master"));
    // The comma stands before a full group of three digits, so the text is read as 1234 and stored
    // as that number.
    Type_Cell(f, 2, 0, QStringLiteral("1,234"));
    Save(f);
    EXPECT_EQ(Stored(), (QStringList{"1|Define Company|NN", "1234|Bank Master|NN"}));
}

TEST_F(ProgramRegister, DeleteRemovesARegisteredProgramAtOnceAndANewRowOnlyFromTheGrid) {
    Program(1, QStringLiteral("Define Company"));
    Program(2, QStringLiteral("Tax Codes"));
    Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
    Item(2, 0, QStringLiteral("Tax Codes"), QStringLiteral("Tax Codes"));
    auto& f = Open();
    Type_Cell(f, 3, 1, QStringLiteral("Bank Master"));
    // The row now shows the id of Define Company without being that program's row. A delete that
    // went by the id shown would remove the registered program.
    Type_Cell(f, 3, 0, QStringLiteral("1"));  // a new row showing a registered id
    Grid_Driver d(*f.VSF);
    d.Go_To(3, 1);
    d.Press_Key(vbKeyDelete);
    EXPECT_EQ(Stored(), (QStringList{"1|Define Company|NN", "2|Tax Codes|NN"}));
    d.Go_To(2, 1);
    // Row 2 was loaded from the table, so its program goes at once, without a save.
    d.Press_Key(vbKeyDelete);
    EXPECT_EQ(Stored(), QStringList{QStringLiteral("1|Define Company|NN")});
    // The count falls with the deleted row, which keeps it in step with the registered rows still
    // in the grid.
    EXPECT_EQ(f.Loaded_Count(), 1);
    EXPECT_EQ(Stored_Items().size(), 2);  // the menu keeps its item until it is edited
    Click(&f, QStringLiteral("Cmd_Close"));
    EXPECT_EQ(Stored(), QStringList{QStringLiteral("1|Define Company|NN")});
}

// Register a program, attach it, grant it: the user's menu follows each step.
TEST_F(ProgramRegister, ARegisteredProgramReachesAUserThroughTheMenuAndAGrant) {
    Small_Menu();
    auto& reg = Open();
    // Small_Menu registers three programs, so the empty row is row 4. Its proposed id is 22, one
    // above folder 21.
    Type_Cell(reg, 4, 1, QStringLiteral("Tax Codes"));
    Save(reg);
    ASSERT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Form Names Saved")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AL_PRGID FROM ALL_PROGRAMS WHERE AL_FORM_NAME = 'Tax Codes'")), QStringLiteral("22"));
    // The register is closed first, and the menu editor opened after the save, so its program list
    // holds the new row.
    reg.Unload();

    auto& menu = Instance<All_Menu>();
    menu.Show();
    EXPECT_EQ(menu.VSF->TextMatrix(4, 2), QStringLiteral("Tax Codes"));
    orv::test::Click_Node(*menu.TV, QStringLiteral("HC20"));
    // Program 22 is not on the menu yet, so its item takes the program's own id and becomes HC22,
    // the node clicked further down.
    Grid_Driver(*menu.VSF).Double_Click(4, 2);
    Click(&menu, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Whole_Menu(), (QStringList{"Masters", "Company=Define Company", "Banks=View Banks", "Tax Codes=Tax Codes",
                                         "Vouchers", "Journal=JV-Memo"}));
    // The program is on the menu now, but CLERK has no grant for it yet.
    EXPECT_FALSE(Menu_Of(QStringLiteral("CLERK")).contains(QStringLiteral("Tax Codes=Tax Codes")));
    menu.Unload();

    auto& access = Instance<MenuUser>();
    access.Show();
    // The choice has to be queued before the click, because the click opens the list that takes
    // it.
    Queue_Lov_Choice(1, QStringLiteral("CLERK"));
    Click(&access, QStringLiteral("Cmd_User"));
    // Clicking the node marks it for the chosen user, and the save writes the grant. CLERK's
    // earlier grants stay, so the other entries remain.
    orv::test::Click_Node(*access.TV, QStringLiteral("HC22"));
    Click(&access, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")),
              (QStringList{"Masters", "Company=Define Company", "Tax Codes=Tax Codes", "Vouchers", "Journal=JV-Memo"}));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
