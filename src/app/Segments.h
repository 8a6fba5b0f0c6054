#pragma once
#include <QString>

class QComboBox;

// Business segments (activities) and the income groups of GL codes.

// Rebuilds the session's segment lists from ZB_BUSINESS_SEGMENTS:
// g_SegmentDescList ("|" + description for each segment, so its first item
// is empty) and g_SegmentComboList ("#;" then "|#" + code + ";" +
// description for each), both in the same order: by serial number, then code.
void Load_Segment_Lists();
// Writes the pieces of g_SegmentDescList into the combo box's entries by
// position from entry 0 (the empty piece first). Entries beyond the last
// piece keep their text; entries the box lacks are added.
void Fill_Segment_Combo(QComboBox* combo);
// A segment's code by its description (exact match), and its description by
// its code; empty for an empty argument (no read) or no such segment.
QString Get_Segment_Code(const QString& segmentDesc);
QString Get_Segment_Desc(const QString& segmentCode);
// The segment that a line on the GL code belongs to: the segment the GL code
// is locked to, else the segment of the team code (matched without regard to
// case); empty for an unknown GL code, or when neither gives one.
QString Get_GL_Activity(const QString& glCode, const QString& teamCode);
// "Operating Income", "Interest Income", "Other Expense", "Other Income" for
// OPR, INT, EXP, INC (exact, case-sensitive); "Un-Grouped" for anything else.
QString Get_Income_Group_Name(const QString& incomeGroup);
