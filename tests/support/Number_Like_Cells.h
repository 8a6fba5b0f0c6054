#pragma once
#include <QString>

#include <vector>

// Texts that look like numbers, each as a comma-separated file the program
// writes for a spreadsheet must hold it (orv::ui::Safe_Csv): a figure in a
// shape the program writes one, negative or not, stays a figure (a plain
// one bare, a grouped or bracketed one quoted, never behind the apostrophe
// that would make it text and leave it out of a sum); anything else led by
// a sign keeps the formula guard. Both ways the program exports CSV (a
// grid's SaveGrid, the asset export) are tested with this one table.
namespace orv::test {

struct Csv_Cell {
    QString cell;
    QString written;
};

inline std::vector<Csv_Cell> Number_Like_Cells() {
    return {
        // plain figures, bare
        {"-1234.50", "-1234.50"},
        {"0", "0"},
        {".50", ".50"},  // "####.00" shows a fraction so
        {"-.5", "-.5"},
        // grouped, international and Indian, and bracketed: quoted figures
        {"1,234.50", "\"1,234.50\""},
        {"-1,234.50", "\"-1,234.50\""},
        {"-1,234,567", "\"-1,234,567\""},
        {"1,23,456.78", "\"1,23,456.78\""},
        {"-12,34,567.89", "\"-12,34,567.89\""},
        {"(12.50)", "\"(12.50)\""},
        {"-(1,234.50)", "\"-(1,234.50)\""},  // "(0.00)" shows a negative so
        // a balance's side after it is text, led by no formula
        {"1,234.50 Dr", "\"1,234.50 Dr\""},
        {"1234.50Cr", "\"1234.50Cr\""},
        // number-like, but no figure: the guard stays
        {"+1,234.50", "\"'+1,234.50\""},
        {"--5", "\"'--5\""},
        {"-1,2345.50", "\"'-1,2345.50\""},  // a comma that groups nothing
        {"-0,500", "\"'-0,500\""},
        {"-1,234.", "\"'-1,234.\""},
        {"-1e3", "\"'-1e3\""},
        {"-(12.50", "\"'-(12.50\""},
        {"-(-12.50)", "\"'-(-12.50)\""},
        {"-", "\"'-\""},
        {"-1,234.50+A1", "\"'-1,234.50+A1\""},
        {"-1,234.50 Dr", "\"'-1,234.50 Dr\""},
        // a figure only to its very end: a blank, a tab or a line break
        // after it makes it text, a blank before it leads no formula
        {"-1,234.50 ", "\"'-1,234.50 \""},
        {"-.5\t", "\"'-.5 \""},
        {"-1,234.50\r\n", "\"'-1,234.50  \""},
        {" -1,234.50", "\" -1,234.50\""},
        {"\n-.5", "\"' -.5\""},
    };
}

}  // namespace orv::test
