#pragma once
#include "documents/forms/Fnd_JV.h"

// The finder of interest-accrual journals: opened by the three menu
// programs of the accrual (enter, post or cancel, reverse), it opens the
// document in Ent_JV_IAcc with the mode of its program.
class FndJV_IAcc : public Jv_Finder_Form {
    Q_OBJECT
public:
    FndJV_IAcc();

protected:
    Jv_Entry_Form& Entry_Form() override;
    Jv_Mode Open_Mode() override;
};
