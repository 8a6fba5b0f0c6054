#pragma once
// Pick lists the depreciation forms share.
#include <QString>

// The years of any company whose tax year is open ("Select Year"); the
// picked year, or empty when nothing was picked.
QString Pick_Open_Tax_Year();
