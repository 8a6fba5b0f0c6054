#include "platform/ui/Safe_Csv.h"

#include <gtest/gtest.h>

namespace {

// A cell a spreadsheet would run as a formula is kept as text behind an
// apostrophe, whatever character leads it there; a number stays a number.
TEST(Safe_Csv, EveryCellThatCouldRunAsAFormulaStaysText) {
    const struct { const char* cell; const char* written; } cases[] = {
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"-x", "\"'-x\""},
        {"\t=1+2", "\"'\t=1+2\""},
        {"\r=1+2", "\"'\r=1+2\""},
        {"a\t=1", "\"a\t=1\""},      // not at the start: plain text
        {"-1.50", "-1.50"},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::ui::Safe_Csv({{QString::fromLatin1(c.cell)}}), QByteArray(c.written) + "\r\n") << c.cell;
}

}  // namespace
