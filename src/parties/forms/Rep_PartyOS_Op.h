#pragma once
#include "parties/forms/Outstanding_Report_Form.h"

// "Party OutStanding (Opening) Report": the opening items of one party type
// still staged for transfer into the ledger, written as AR.txt, for the GL
// codes chosen. The opening balance forms show it; it expects nothing of them.
class Rep_PartyOS_Op : public Outstanding_Report_Form {
    Q_OBJECT
public:
    Rep_PartyOS_Op();

    // Lays out the empty GL grid.
    void init_grid() { Init_Gl_Grid(); }
};
