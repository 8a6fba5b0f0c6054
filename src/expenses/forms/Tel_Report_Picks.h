#pragma once
#include <QString>

class QLineEdit;

// The pick lists the telephone reports share.

// "Select Authority": every supplier (inactive ones too) whose name contains
// the box's text without regard to case, by supplier code; the name into the
// box, the code into its Tag, or both cleared when nothing is chosen.
void Pick_Tel_Authority(QLineEdit* box);

// The authorities' pick of the number change: only suppliers that have
// telephone charges, the same contains rule.
void Pick_Tel_Charge_Authority(QLineEdit* box);
