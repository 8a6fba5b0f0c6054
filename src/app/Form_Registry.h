#pragma once

// Makes every form of the program reachable by its class name (the
// dispatcher opens forms named in data). One line per form in the .cpp:
// registration objects inside the forms' own files would be dropped by the
// linker from the static library.
void Register_All_Forms();
