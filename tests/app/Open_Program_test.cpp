#include "app/Form_Registry.h"
#include "app/Open_Program.h"
#include "app/Program_End.h"
#include "schema/Program_Table.h"
#include "app/Session_State.h"
#include "banking/forms/Mst_Bank.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

// Stand-ins for three of the program's forms: each notes the modes it
// found when it loaded, as the real ones read them.
// (In a namespace of its own: the program has a real Mst_Supl and Fnd_BCRV.)
namespace stand_in {
class Mst_Supl : public orv::ui::Form {
    Q_OBJECT
public:
    int viewOnlyAtLoad = 99, approveAtLoad = 99;
protected:
    void Form_Load() override {
        viewOnlyAtLoad = g_ViewOnly;
        approveAtLoad = static_cast<int>(g_ApproveMode);
    }
};

class Fnd_BCRV : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(int ViewType MEMBER ViewType)
public:
    int ViewType = -1;
};
// the real one reads the calendar when it loads; this test has no database
class OPB_Bankbal : public orv::ui::Form {
    Q_OBJECT
public:
    OPB_Bankbal() {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmd_Save"));
    }
};
} // namespace stand_in
using stand_in::OPB_Bankbal;
using stand_in::Mst_Supl;
using stand_in::Fnd_BCRV;

namespace {

// An administrator logged in: he holds every program.
class Dispatcher : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Set_Program_End_Recording(true);
        Register_All_Forms();  // first, so that the stand-ins take the real forms' names
        orv::ui::Register_Form_Class<Mst_Supl>();
        orv::ui::Register_Form_Class<Fnd_BCRV>();
        orv::ui::Register_Form_Class<OPB_Bankbal>();
        orv::ui::Register_Form_Class<Mst_Bank>();
    }
    void TearDown() override {
        orv::ui::Release_All_Forms();
        Set_Program_End_Recording(false);
        DbTest::TearDown();
    }
};

// The table as shipped reads whole: every setting one of the known keys with
// one of its known values, read into its typed field (reading it in the test
// build would have thrown otherwise).
TEST(ProgramTable, EveryEntryReadsIntoItsTypedFields) {
    const auto& table = Program_Table();
    EXPECT_EQ(table.size(), 306u);
    QSet<QString> names;
    int views = 0, forms = 0;
    for (const auto& e : table) {
        SCOPED_TRACE(qPrintable(e.name));
        EXPECT_TRUE(e.Readable()) << qPrintable(e.fault);
        EXPECT_FALSE(names.contains(e.name));
        names.insert(e.name);
        EXPECT_EQ(e.name, e.name.trimmed());
        EXPECT_EQ(e.kind == Program_Kind::Form, !e.form.isEmpty());
        forms += e.kind == Program_Kind::Form;
        views += e.Is_View();
        // A program named as one to view opens its form to look only.
        if (e.name.startsWith(QLatin1String("View "))) { EXPECT_TRUE(e.Is_View()); }
        EXPECT_EQ(Program_Entry_Of(e.name), &e);
    }
    EXPECT_EQ(forms, 303);
    EXPECT_EQ(views, 33);
    const auto entry = [](const char* name) { return *Program_Entry_Of(QString::fromLatin1(name)); };
    EXPECT_EQ(entry("Exit").kind, Program_Kind::Exit);
    EXPECT_EQ(entry("Help").kind, Program_Kind::Help);
    EXPECT_EQ(entry("Update Asset").kind, Program_Kind::Nothing);
    EXPECT_EQ(entry("JV-Post/Cancel").finder_mode, Finder_Mode::Post);
    EXPECT_FALSE(entry("JV-Memo").finder_mode.has_value());
    EXPECT_EQ(entry("Approve Supplier").approve_mode, Approve_Mode::Approve);
    EXPECT_EQ(entry("Approve Supplier").view_only, View_Mode::Maintain);
    EXPECT_EQ(entry("Leased Assets-Convert").lease_convert_mode, Lease_Convert_Mode::Convert);
    EXPECT_EQ(entry("Calculate FBT").fbt_mode, Fbt_Mode::Calculate);
    EXPECT_EQ(entry("View FBT Valuation").fbt_mode, Fbt_Mode::View);
    EXPECT_EQ(entry("CV-Misc").view_type, 7);
    EXPECT_TRUE(entry("CV-Misc").Sets(QStringLiteral("Fnd_BCRV.ViewType=7")));
    EXPECT_FALSE(entry("CV-Misc").Sets(QStringLiteral("Fnd_BCRV.ViewType=8")));
    EXPECT_EQ(entry("View Bank Reco").reco_read_only, true);
    EXPECT_EQ(entry("Daily Cash Book").book, Book_Kind::Cash);
    EXPECT_EQ(entry("Print Cash Receipts").doc_code, 13);
    EXPECT_EQ(entry("Bank Balances").bank_bal, View_Mode::View);
    EXPECT_EQ(entry("Retire Asset-Partial").asset_call, 2);
    EXPECT_TRUE(entry("View Op.Bank Balance").save_disabled);
    // The public members each entry sets on its form, by the form's names.
    const auto members = [&](const char* name) {
        QStringList out;
        for (const Form_Member& m : Form_Members(entry(name))) out << QString::fromLatin1(m.property) + "=" + m.value.toString();
        return out.join(';');
    };
    EXPECT_EQ(members("Bank Receipt"), "ViewType=2");
    EXPECT_EQ(members("Summary Cash Book"), "Bankcash_Flg=C");
    EXPECT_EQ(members("Daily Bank Book"), "Book_Type=B");
    EXPECT_EQ(members("Print Bank Receipts"), "DOCCODE=11");
    EXPECT_EQ(members("Bank Balances(save)"), "Viewonly=0");
    EXPECT_EQ(members("Bank Reco"), "readOnly=N");
    EXPECT_EQ(members("Asset History"), "Call_Form=0");
    EXPECT_EQ(members("Journal Voucher"), "");
}

// Each program that opens its form only to look grants no write; every
// other entry of the same form does.
TEST(ProgramTable, ViewProgramsGrantNoWrite) {
    for (const char* view : {"View CJV", "View FBT Valuation", "View Story in Bank Trx", "View Bank Reco", "Bank Balances",
                             "View Op.Bank Balance", "View GLCodes", "View Leased Assets", "View Unposted Documents"})
        EXPECT_FALSE(Program_Grants_Writes(QString::fromLatin1(view))) << view;
    for (const char* write : {"Journal Voucher", "Calculate FBT", "Bank Reco", "Bank Balances(save)", "Opening Bank Balance",
                              "Define GLCodes", "Leased Assets-Convert", "Unposted Documents"})
        EXPECT_TRUE(Program_Grants_Writes(QString::fromLatin1(write))) << write;
}

// A row holding a key or a value the table does not know is read as nothing
// at all: it opens nothing and grants nothing, so a typo never grants every
// action of a kind (a finder entry with no mode grants all three).
TEST(ProgramTable, AnUnknownKeyOrValueMakesTheEntryUnreadable) {
    const auto read = [](const char* form, const char* settings) {
        return Read_Program_Entry({QStringLiteral("Typo"), QString::fromLatin1(form), QStringLiteral("15"), QString::fromLatin1(settings)});
    };
    struct Case {
        const char* form;
        const char* settings;
        const char* fault;  // empty: read
    };
    const Case cases[] = {
        {"FndJV", "g_FinderMode=1", ""},
        {"FndJV", "g_FinderMode=3", "Typo: unknown value of g_FinderMode: \"3\""},
        {"FndJV", "g_FinderMode", "Typo: unknown value of g_FinderMode: \"\""},
        {"FndJV", "g_FinderMode= 1", "Typo: unknown value of g_FinderMode: \" 1\""},
        {"FndJV", "g_Findermode=1", "Typo: unknown setting \"g_Findermode=1\""},
        {"Mst_GL", "g_ViewOnly=1", "Typo: unknown value of g_ViewOnly: \"1\""},
        {"Mst_GL", "g_ViewOnly=-1;g_ViewOnly=0", "Typo: \"g_ViewOnly\" set twice"},
        {"Rep_FBT_Valuation_Summary", "g_FbtMode=0", "Typo: unknown value of g_FbtMode: \"0\""},
        // the bank and cash finder opens for a kind of document's program, on its view type
        {"Fnd_BCRV", "Fnd_BCRV.ViewType=3", "Typo: \"Fnd_BCRV.ViewType\" is set by the program's kind of document, not by the table"},
        {"Fnd_BCRV", "", "Typo: Fnd_BCRV opens for a kind of document's program only"},
        {"Print_BV", "Print_BV.DOCCODE=12", "Typo: unknown value of Print_BV.DOCCODE: \"12\""},
        {"Bank_Reco", "Bank_Reco.readOnly=y", "Typo: unknown value of Bank_Reco.readOnly: \"y\""},
        {"Bank_Reco", "Bank_Reco.ReadOnly=Y", "Typo: unknown setting \"Bank_Reco.ReadOnly=Y\""},
        {"Rep_Bank_Bal", "Print_BV.DOCCODE=10", "Typo: \"Print_BV.DOCCODE\" is no setting of Rep_Bank_Bal"},
        {"", "g_ViewOnly=0", "Typo: opens no form and is no action"},
        {"", "action=quit", "Typo: unknown value of action: \"quit\""},
        {"Mst_GL", "action=exit", "Typo: an action opens no form and sets nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const Program_Entry e = read(c.form, c.settings);
        EXPECT_EQ(e.fault, QString::fromLatin1(c.fault));
        if (e.Readable()) continue;
        EXPECT_FALSE(e.Grants_Writes());
        EXPECT_FALSE(e.finder_mode || e.view_only || e.fbt_mode || e.view_type || e.doc_code || e.reco_read_only);
    }
    EXPECT_EQ(read("FndJV", "g_FinderMode=2").finder_mode, Finder_Mode::Reverse);
    // A kind's program reads its view type from its kind, and opens no other form.
    EXPECT_EQ(Read_Program_Entry({QStringLiteral("BR-Equity"), QStringLiteral("Fnd_BCRV"), QStringLiteral("13"), QString()}).view_type, 6);
    EXPECT_EQ(Read_Program_Entry({QStringLiteral("BR-Equity"), QStringLiteral("Mst_GL"), QStringLiteral("13"), QString()}).fault,
              QStringLiteral("BR-Equity: the program of the kind Bank Receipt - Equity opens Fnd_BCRV"));
    // Read as a table in the test build, the typo is the program's fault.
    const QList<QStringList> rows = {{"Journal Voucher", "FndJV", "15", "g_FinderMode=0"}, {"JV-Post", "FndJV", "15", "g_FinderMode=3"}};
    EXPECT_THROW(Read_Program_Table(rows), std::logic_error);
    EXPECT_EQ(Read_Program_Table({rows[0]}).size(), 1u);
}

TEST_F(Dispatcher, ModesNeverCarryOverFromAnEarlierProgram) {
    Open_Program(QStringLiteral("Approve Supplier"));
    auto* supl = orv::ui::Existing_Instance<Mst_Supl>();
    ASSERT_TRUE(supl);
    EXPECT_EQ(supl->approveAtLoad, 1);
    EXPECT_EQ(supl->viewOnlyAtLoad, 0);
    supl->Unload();
    Open_Program(QStringLiteral("View Supplier"));
    supl = orv::ui::Existing_Instance<Mst_Supl>();
    EXPECT_EQ(supl->viewOnlyAtLoad, -1);
    EXPECT_EQ(supl->approveAtLoad, 0);  // not left in approve mode
}

TEST_F(Dispatcher, NamesMatchExactlyAfterTrimming) {
    Open_Program(QStringLiteral("  View Banks "));
    EXPECT_TRUE(orv::ui::Existing_Instance<Mst_Bank>());
    EXPECT_EQ(g_ViewOnly, -1);
    orv::ui::Release_All_Forms();
    QStringList nothing = {QStringLiteral("VIEW BANKS"), QStringLiteral("View  Banks"), QString(), QStringLiteral("No Such Program")};
    // a program whose form is not built yet, while there is one
    for (const auto& p : Program_Table())
        if (p.kind == Program_Kind::Form && !orv::ui::Is_Form_Class(p.form)) {
            nothing << p.name;
            break;
        }
    for (const QString& name : nothing) {
        EXPECT_EQ(Program_Action_Of(name), Program_Action::None) << qPrintable(name);
        Open_Program(name);
        EXPECT_TRUE(orv::ui::Loaded_Forms().isEmpty()) << qPrintable(name);
    }
}

TEST_F(Dispatcher, PublicMembersAndControlsAreSetBeforeTheFormShows) {
    Open_Program(QStringLiteral("Bank Receipt"));
    EXPECT_EQ(orv::ui::Existing_Instance<Fnd_BCRV>()->ViewType, 2);
    Open_Program(QStringLiteral("CV-Misc"));  // already open: settings reach the open form
    EXPECT_EQ(orv::ui::Existing_Instance<Fnd_BCRV>()->ViewType, 7);
    Open_Program(QStringLiteral("View Op.Bank Balance"));
    auto* opb = orv::ui::Existing_Instance<OPB_Bankbal>();
    ASSERT_TRUE(opb);
    EXPECT_FALSE(opb->Control(QStringLiteral("cmd_Save"))->isEnabled());
}

TEST_F(Dispatcher, ExitEndsTheProgramAndUpdateAssetOpensNothing) {
    EXPECT_EQ(Program_Action_Of(QStringLiteral("Exit")), Program_Action::Exit);
    Open_Program(QStringLiteral("Exit"));
    EXPECT_EQ(Program_End_Count(), 1);
    Open_Program(QStringLiteral("Update Asset"));
    EXPECT_EQ(Program_End_Count(), 1);
    EXPECT_TRUE(orv::ui::Loaded_Forms().isEmpty());
    EXPECT_EQ(Program_Action_Of(QStringLiteral("Help")), Program_Action::Help);
}

} // namespace

#include "Open_Program_test.moc"
