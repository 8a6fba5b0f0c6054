#pragma once

// Makes every form of the program reachable by its class name (the
// dispatcher opens forms named in data). Each domain registers its own forms
// in its own function (Register_Ledger_Forms in ledger/Ledger_Forms.cpp, one
// line per form); registration objects inside the forms' files would be
// dropped by the linker from the static library.
//
// A new domain folder adds its function to ORV_FORM_FOLDERS in
// Form_Registry.cpp: that one word is the whole change outside the folder.
void Register_All_Forms();

// The shell's own forms (app/).
void Register_Shell_Forms();
