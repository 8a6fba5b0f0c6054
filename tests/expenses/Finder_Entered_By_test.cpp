// The Entered By pick of the document finders: the general finder of saved
// documents and the expense voucher finder list the users by short name, as
// the journal finders do, and the chosen user's short name and name come
// onto the form.
#include "documents/forms/Fnd_Doc.h"
#include "expenses/forms/Fnd_EPV_General.h"

#include "support/TestDatabase.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"

#include <QLineEdit>

namespace {

using namespace orv::ui;

class Finder_Entered_By : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};

template <class F>
void Expect_Users_By_Short_Name(const char* form) {
    SCOPED_TRACE(form);
    auto& f = Instance<F>();
    Queue_Lov_Choice(1, QStringLiteral("AMIT"));
    ASSERT_TRUE(Click(&f, QStringLiteral("cmd_EnterBy")));
    ASSERT_FALSE(Shown_Lists().empty());
    const Lov_Record& list = Shown_Lists().back();
    EXPECT_EQ(list.title, "Select Enter By");
    QStringList names;
    for (const QStringList& row : list.rows) names << row.value(0);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(names.contains("ZOYA"));
    EXPECT_EQ(Value_Of(&f, QStringLiteral("txt_EnterBy")), "AMIT");
    EXPECT_EQ(Value_Of(&f, QStringLiteral("txt_EnterBy_Name")), "AMIT");
}

TEST_F(Finder_Entered_By, ListsTheUsersByShortName) {
    // Entered out of order, so that a list in the table's order shows it.
    orv::test::CreateUser(conn(), QStringLiteral("ZOYA"), QStringLiteral("pw"), QStringLiteral("U"));
    orv::test::CreateUser(conn(), QStringLiteral("AMIT"), QStringLiteral("pw"), QStringLiteral("U"));
    Expect_Users_By_Short_Name<Fnd_Doc>("Fnd_Doc");
    Expect_Users_By_Short_Name<Fnd_EPV_General>("Fnd_EPV_General");
}

} // namespace
