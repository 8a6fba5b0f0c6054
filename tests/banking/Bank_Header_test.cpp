// The header's rules of the bank and cash document forms.
#include "banking/forms/Bank_Header.h"

#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The type list before an account is chosen ends the click as a refusal,
// which the click's guard shows, rather than a box of the header's own.
TEST(Bank_Head, TheTypeListWithoutAnAccountIsRefused) {
    orv::ui::Ui_Test_Scope ui;
    QLineEdit bank;
    orv::vouchers::Bank_Head head;
    head.bankCode = &bank;
    try {
        head.Pick_Trx_Type();
        FAIL() << "no refusal";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Select Bank"));
    }
    EXPECT_TRUE(orv::ui::Shown_Messages().empty());
    EXPECT_TRUE(orv::ui::Shown_Lists().empty());
}

} // namespace
