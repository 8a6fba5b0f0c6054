#pragma once
#include <QString>
#include <vector>

// The fixed table of program names the menu can hold: what each name opens
// and the settings made before it opens. Kept as data (programs.tsv) so the
// dispatcher and the first menu of a new database read the same list.
struct Program_Entry {
    QString name;       // as the menu stores it (MI_FORM_NAME / AL_FORM_NAME)
    QString form;       // class name of the form; empty for actions
    int subsystem = 0;  // the area of the program, which names its menu folder
    QString settings;   // "g_ViewOnly=-1;Fnd_BCRV.ViewType=2", "action=exit", ...
};

const std::vector<Program_Entry>& Program_Table();
// Caption of an area's menu folder.
QString Program_Area_Name(int subsystem);
