#pragma once
#include "banking/core/Voucher_Lines.h"

#include <vector>

namespace orv::ui { class VSFlexGrid; }

namespace orv::vouchers {

// The lines as a save takes them, read from the line grid VSFTran: from row
// 1 down to the first row without a GL code.
std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& grid);

} // namespace orv::vouchers
