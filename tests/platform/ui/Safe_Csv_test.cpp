#include "platform/ui/Safe_Csv.h"

#include <gtest/gtest.h>

namespace {

// A cell a spreadsheet would run as a formula is kept as text behind an
// apostrophe, whatever character leads it there; a number stays a number;
// the file is for a person's eyes, so every control in a cell is a blank.
TEST(Safe_Csv, EveryCellThatCouldRunAsAFormulaStaysTextAndNoControlIsWritten) {
    const QString rlo(QChar(0x202E));
    const struct { QString cell; QString written; } cases[] = {
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"-x", "\"'-x\""},
        {"\t=1+2", "\"' =1+2\""},
        {"\r=1+2", "\"' =1+2\""},
        {"a\t=1", "\"a =1\""},                  // not at the start: plain text
        {rlo + "=1+2", "\"' =1+2\""},            // led by an override, still a formula
        {QChar(0x1B) + QStringLiteral("[2J=1"), "\" [2J=1\""},  // an escape is a blank, the rest plain text
        {" =1", "\" =1\""},                      // a blank as typed leads no formula
        {"Air" + rlo + "00.001", "\"Air 00.001\""},
        {QStringLiteral("two\r\nlines") + QChar(0x2028) + "three", "\"two  lines three\""},
        {QStringLiteral("Société ") + QString::fromUcs4(U"\U0001F600") + " क्" + QChar(0x200D) + "ष", "\"Société " + QString::fromUcs4(U"\U0001F600") + " क्" + QChar(0x200D) + "ष\""},
        {"-1.50", "-1.50"},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(orv::ui::Safe_Csv({{c.cell}})), c.written + "\r\n") << c.cell.toStdString();
}

// A cell is a number only to its very end: a line break, a tab or a blank
// after the digits (or before them) makes it text, quoted and blanked like
// any other, so the record stays on its line; a plain number is written as
// it is.
TEST(Safe_Csv, ACellIsANumberOnlyToItsVeryEnd) {
    const struct { QString cell; QString written; } cases[] = {
        {"-1\n", "\"'-1 \""},
        {"42\n", "\"42 \""},
        {"42\r", "\"42 \""},
        {"42\r\n", "\"42  \""},
        {"42\t", "\"42 \""},
        {"42 ", "\"42 \""},
        {"1.50\n", "\"1.50 \""},
        {"\n42", "\" 42\""},
        {"\n-1", "\"' -1\""},
        {" 42", "\" 42\""},
        {"42", "42"},
        {"-1", "-1"},
        {"0.05", "0.05"},
        {"-1234567890123.45", "-1234567890123.45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(orv::ui::Safe_Csv({{c.cell, "next"}})), c.written + ",\"next\"\r\n")
            << c.cell.toStdString();
}

}  // namespace
