#pragma once
#include <QString>

// SQL of the sent-statements cases (Whole_Units_Sent_test.cpp) that a
// reader of one file's C++ text cannot follow: a header's constant and a
// macro.
namespace orv::test::planted {

inline const QString kDay_Net = QStringLiteral("GD_DR - GD_CR");

} // namespace orv::test::planted

#define ORV_PLANTED_DEBITS "SUM(GD_MEMO_DR)"
