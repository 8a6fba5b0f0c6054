#pragma once
// What a timing case holds to its aim, and where. By hand (docs/PERFORMANCE.md)
// a case runs on a kept 100,000-document book, or on the data of its own
// size, and each figure is held to its aim. CI runs every timing case on a
// small book (tests/scripts/timing_cases.sh sets ORVELLE_REPORTS_BOOK_SMALL),
// so that a case that breaks is seen: there a case runs whole and prints its
// figures, which are not held to their aims (the machine is shared), and
// asks the book for no size a kept book has.
#include <QtGlobal>

#include <gtest/gtest.h>

namespace orv::test {

inline bool Small_Book() { return !qEnvironmentVariableIsEmpty("ORVELLE_REPORTS_BOOK_SMALL"); }
// A figure held to its aim, except on the small book.
inline void Expect_Within_Aim(qint64 ms, qint64 aim_ms, const char* figure) {
    if (!Small_Book()) { EXPECT_LT(ms, aim_ms) << figure; }
}
// The least a kept book holds of something a case counts (lines of its
// busiest code, rows of a report); on the small book, anything at all.
inline qint64 Book_Least(qint64 kept) { return Small_Book() ? 0 : kept; }

} // namespace orv::test
