#pragma once
#include "banking/core/Voucher_Lines.h"

#include <QDate>
#include <QString>
#include <vector>

// The expense purchase voucher form's checks before a save, on the values
// read from the form: in a fixed order, the first failure decides. They run
// no query.
namespace orv::expenses {

struct Epv_Form_Values {
    bool supplyTypeChosen = false;
    QString netDrCr;
    bool loaded = false;            // a stored voucher (the form's tag "U")
    bool inwardRequired = true;     // a refund may book no inward bill
    QDate docDate, periodStart, periodEnd;
    QString inwardNo, company, trxType, partyName, payTo, glCode;
    QString partyTypeText;          // the party-type box's text ("Supplier")
    QString tdsFlag, serviceTaxFlag;  // the header party's marks, "Y" or empty
    std::vector<orv::vouchers::Line> lines;  // the grid's lines, the save's first
};

struct Epv_Check {
    enum Kind { Pass, Refuse, Ask_Tds };
    Kind kind = Pass;
    QString message;
    int style = 0;          // the message box's icon and buttons
    QString title;
    QString focus;          // the control that fixes it, or empty
    int line = -1;          // for a line refusal: its index in `lines`
    int column = -1;        // ... and the grid column to go to
};

// The first refusal, or the TDS question (Ask_Tds: the caller asks it and
// on Yes calls Check_Epv_After_Tds), or Pass.
Epv_Check Check_Epv_Form(const Epv_Form_Values& v);
// The rule after the TDS question: service tax.
Epv_Check Check_Epv_After_Tds(const Epv_Form_Values& v);

} // namespace orv::expenses
