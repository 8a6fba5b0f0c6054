#pragma once
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <utility>

namespace orv::ui { struct Pick_Row; }

// The pick lists the telephone reports share.

// "Select Authority": every supplier (inactive ones too) whose name contains
// the box's text without regard to case, by supplier code; the name into the
// box, the code into its Tag, or both cleared when nothing is chosen.
void Pick_Tel_Authority(QLineEdit* box);

// The authorities' pick of the number change: only suppliers that have
// telephone charges, the same contains rule.
void Pick_Tel_Charge_Authority(QLineEdit* box);

// The rows a telephone listing opens with: Txt_Comp (shown only) with
// Cmd_Comp, then Txt_Authority (60 characters) with Cmd_Authority; the
// company's and the authority's rows, in that order.
std::pair<orv::ui::Pick_Row, orv::ui::Pick_Row> Add_Company_Authority_Rows(orv::ui::Form_Rows& rows);

// A telephone bill's status to search by: Hold, Confirm, Cancelled or All.
struct Bill_Status_Options {
    void Add_Status_Options(orv::ui::Form_Rows& rows);
    // "H", "F" or "C"; empty for All.
    QString Status_Code() const;

    QRadioButton* Opt_Hold = nullptr;
    QRadioButton* Opt_Confirm = nullptr;
    QRadioButton* Opt_Cancel = nullptr;
    QRadioButton* Opt_All = nullptr;
};
