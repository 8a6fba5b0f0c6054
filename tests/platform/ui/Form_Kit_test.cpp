// The form kit's pieces that a form relies on to write and read correctly:
// the transaction guard, typed amounts, bound filters and the pick into a box.
#include "app/kit/Lov_Access.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the kit partly against rows of ZB_SUNDRYMST and partly against plain boxes and texts. The
// FormKit fixture empties record type 10 before each case, and Add_Team and Teams write and count
// rows of that type on the same connection the transactions and filters use. The pick case queues
// its answer through the test hooks before calling Pick_Into, so no user is needed. The cases on
// money and on a box's ground use no database and stand outside the fixture.
class FormKit : public orv::test::DbTest {
protected:
    // The teams these cases count are their own, not those a new database holds.
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10"));
    }
    int Teams() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10"));
        return rs[0].Int();
    }
    // Code "A" gets the description "Team A", the pair the pick case later expects as Tag and
    // text. Both are bound values, so a code such as O'X is stored whole.
    void Add_Team(const char* code) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (10, ?, ?)"),
                       {QString::fromLatin1(code), QStringLiteral("Team ") + QString::fromLatin1(code)});
    }
    orv::ui::Ui_Test_Scope ui;
};

TEST_F(FormKit, TransactionCommitsOnlyWhenToldAndRollsBackOnAnyWayOut) {
    {
        orv::db::Transaction trx(conn());
        Add_Team("A");
        trx.Commit();
    }
    try {
        // The guard is destroyed while the exception unwinds, before the catch body runs, so B is
        // already rolled back there.
        orv::db::Transaction trx(conn());
        Add_Team("B");
        throw std::runtime_error("refused");
    } catch (const std::runtime_error&) {
    }
    {
        orv::db::Transaction trx(conn());
        Add_Team("C");
    }  // left without Commit
    // Teams counts on this same connection, which would also see rows not yet committed. The count
    // of 1, for A alone, proves the rollbacks only once no transaction is open.
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Teams(), 1);
}

// A box that takes no typing has the window's ground, whether a form made it
// so through the kit or by itself, and loses it when it takes typing again.
TEST(FormKitBoxes, ABoxThatTakesNoTypingLooksSo) {
    QWidget form;
    orv::ui::Form_Rows rows(&form, true);
    QLineEdit* picked = rows.Text("txtDocCode", QStringLiteral("Document Code"), {.readOnly = true});
    QLineEdit* typed = rows.Text("txt_billno", QStringLiteral("Bill No"), {.max = 25});
    // Reads the active group's Base colour, the one a line edit paints behind its text.
    const auto ground = [](const QLineEdit* b) { return b->palette().color(QPalette::Active, QPalette::Base); };
    const QColor window = form.palette().color(QPalette::Active, QPalette::Window);
    // Stops here if a style gives typing boxes the window's colour, since the comparisons below
    // would then prove nothing.
    ASSERT_NE(ground(typed), window);
    EXPECT_EQ(ground(picked), window);
    // Calls Qt's own setReadOnly, so the ground has to follow the box's state and not just the
    // option given when it was made.
    typed->setReadOnly(true);
    EXPECT_EQ(ground(typed), window);
    picked->setReadOnly(false);
    // A box just made on the same form gives the normal ground without naming a colour; the form
    // owns it.
    EXPECT_EQ(ground(picked), ground(new QLineEdit(&form)));
}

TEST(Money, TypedAmountsAreReadExactlyOrRefused) {
    // The whole text must be an amount. Commas and outer blanks are accepted, so "1,000.50" is
    // 100050 paise, but a third decimal is refused, not rounded. Empty text gives nullopt, which a
    // caller can tell from a typed zero.
    struct Case { const char* text; std::optional<qint64> paise; } cases[] = {
        {"1,000.50", 100050}, {" -12 ", -1200}, {"0.1", 10}, {".05", 5}, {"99999999999.99", 9999999999999LL},
        {"7.125", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt},
        {"-", std::nullopt}, {"1e3", std::nullopt}, {"\u0967\u0968", std::nullopt},
        // The widest figure both databases keep to the paisa, and one digit more.
        {"9999999999999.99", 999999999999999LL}, {"-9999999999999.99", -999999999999999LL},
        {"99999999999999.99", std::nullopt}, {"9999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(orv::money::ParsePaise(QString::fromUtf8(c.text)), c.paise) << c.text;
}

TEST(Money, ABoxReadByItsLeadingNumberGivesPaise) {
    // Here reading stops at the first character that does not fit: "1,000" ends at the comma and
    // gives 100 paise, not 100000. A third decimal rounds, so "0.125" gives 13, and no number at
    // all gives 0. A figure too wide is still refused.
    struct Case { const char* text; std::optional<qint64> paise; } cases[] = {
        {"", 0}, {"  ", 0}, {"abc", 0}, {"5000abc", 500000}, {" 12.5 %", 1250}, {"1,000", 100},
        {"0.125", 13}, {"-3.", -300}, {"99999999999999.99", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(orv::money::LeadingPaise(QString::fromUtf8(c.text)), c.paise) << c.text;
}

TEST_F(FormKit, FiltersBindTheirValuesAndCompose) {
    for (const char* code : {"A", "B", "C", "O'X"}) Add_Team(code);
    // The filter's SQL is joined straight after a finished condition, so it has to bring its own
    // AND. Its values follow the 10 because placeholders are filled in order.
    auto codes = [&](const orv::db::Sql_Filter& f) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?") + f.Sql() +
                    QStringLiteral(" ORDER BY SM_CODE"),
                QVariantList{10} + f.Values());
        QStringList seen;
        for (; !rs.Eof(); rs.MoveNext()) seen << rs[0].Str();
        return seen;
    };
    using orv::db::In;
    using orv::db::Not_In;
    // A value that would break spliced SQL is only ever a bound value.
    EXPECT_EQ(codes(In("SM_CODE", {"O'X", "B"})), (QStringList{"B", "O'X"}));
    EXPECT_EQ(codes(Not_In("SM_CODE", {"O'X", "B"})), (QStringList{"A", "C"}));
    // An empty list is a case of its own: In then matches no row, and Not_In below matches them
    // all.
    EXPECT_EQ(codes(In("SM_CODE", {})), QStringList{});
    EXPECT_EQ(codes(Not_In("SM_CODE", {})), (QStringList{"A", "B", "C", "O'X"}));
    orv::db::Sql_Filter f;
    // An empty value adds no condition. Were it compared, no row would fit, since each description
    // starts with "Team". Not_In leaves B, C and O'X, and the last condition leaves C.
    f.And_Equal("SM_DESC", QString()).And(Not_In("SM_CODE", {"A"})).And_Equal("SM_CODE", "C");
    EXPECT_EQ(codes(f), QStringList{"C"});
    EXPECT_FALSE(f.Sql().contains(QLatin1Char('\'')));
}

TEST_F(FormKit, PickIntoSetsTextAndTagFromTheChoiceOrClearsBoth) {
    Add_Team("A");
    Add_Team("B");
    QLineEdit box;
    const QString sql = QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? ORDER BY 1");
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("B"));
    // The answer must be queued before this call. The first column of the chosen row goes to the
    // Tag and the second to the text.
    EXPECT_TRUE(Pick_Into(&box, sql, {10}, QStringLiteral("Select Team")).Chosen());
    EXPECT_EQ(box.text(), QStringLiteral("Team B"));
    EXPECT_EQ(orv::ui::Tag(&box), QStringLiteral("B"));
    EXPECT_EQ(orv::ui::Shown_Lists().back().values, QVariantList{10});

    orv::ui::Queue_Lov_Nothing();
    // The box still holds "Team B" from the first pick, so the empty text and Tag below show a
    // clearing, not a box left untouched.
    EXPECT_FALSE(Pick_Into(&box, sql, {10}, QStringLiteral("Select Team")).Chosen());
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(orv::ui::Tag(&box), QString());
}

} // namespace
