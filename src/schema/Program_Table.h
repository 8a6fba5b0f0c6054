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
// A view program: its entry opens its form to look only (a setting of
// "g_ViewOnly=-1", "Bank_Reco.readOnly=Y", "Rep_Bank_Bal.Viewonly=-1",
// "OPB_Bankbal.cmd_Save.Enabled=0"). Its grant lets the user see, never write.
bool Is_View_Program(const Program_Entry& entry);
// Whether a grant of the program may let a write: false for a view program
// of the table, true for any other name.
bool Program_Grants_Writes(const QString& program);
// Caption of an area's menu folder.
QString Program_Area_Name(int subsystem);
