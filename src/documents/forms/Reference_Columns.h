#pragma once
#include <QString>
#include <vector>
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Recordset; }

// The columns a GL code's flags show or hide in the grids that list its lines
// with their references (the amendment grid and the additional-information
// report), each grid naming where its columns stand.
namespace orv::refs {

struct Reference_Columns {
    int fromPeriod;         // and the To Period after it
    int expType;            // -1 where the grid keeps it always shown
    int empCode;            // and the name after it
    int equity;
    int refGL;
    int telMobile;
    int ref1;               // the four references and three dates after it
    int dataGroup;          // and the asset code after it
    std::vector<int> group[3];  // the columns of vehicle data groups 01, 02, 03
};

// A heading over a range of columns, written into row 0 of each and centred,
// so that the row's merging shows it once.
struct Band {
    const char* text;
    int from, to;
};
void Write_Bands(orv::ui::VSFlexGrid& g, const std::vector<Band>& bands);

// Sets each column group hidden or shown.
void Set_Columns_Hidden(orv::ui::VSFlexGrid& g, const std::vector<int>& cols, bool hidden);

// Applies the GL code's row of ZB_GLMST (`gl`, positioned on it) to the grid:
// a flag "Y" (exactly) or a label not empty shows its columns, anything else
// hides them; a label also heads its column in row 0. The vehicle data
// group's columns are shown last, after the others are hidden, since groups
// 01 and 02 share two; another group code leaves them as they were, none
// hides them all. Returns GM_VM_REF.
QString Apply_Gl_Flags(orv::ui::VSFlexGrid& g, const orv::db::Recordset& gl, const Reference_Columns& cols);

// The company and GL code rows both forms open with: Txt_Company (shown
// only) with Cmd_Company "...", Txt_GLCode (5 characters) with Cmd_GLCode "..".
struct Reference_Selection {
    void Add_Selection_Rows(orv::ui::Form_Rows& rows);
    // What View needs: refuses with "Select Company" (the focus to its
    // button) or "Enter GL Code" when either is missing.
    void Require_Selection() const;

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_GLCode = nullptr;
    QPushButton* Cmd_GLCode = nullptr;
};

// Reads the GL code's row as this user may see it: a salary GL code kept
// from the user is not found. False when there is no such row.
bool Read_Gl_Row(orv::db::Recordset& gl, const QString& glCode);

} // namespace orv::refs
