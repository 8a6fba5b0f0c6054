/*
 * Prints one account's book for a range of months, as a cash book or a bank book according to a
 * flag fixed at construction. The flag picks the captions, the kind of account offered, the output
 * file and the document code handed to the report. Loading the form sets the file path and default
 * months; a run then gathers the choices into one selection and passes it to the report writers,
 * which fill the text file.
 */
#include "banking/forms/RepBankBook.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Bank_Book.h"
#include "banking/forms/Book_Run.h"
#include "banking/reports/Bank_Book_Report.h"
#include "platform/db/DbError.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The base is built before cash_ is set, so its arguments must use the parameter cash. The click
// handler runs later and can read cash_.
Book_Form::Book_Form(bool cash)
    : Book_Choices_Form(cash ? QStringLiteral("Cash Book") : QStringLiteral("Bank Book"),
                        cash ? QStringLiteral("Cash Code") : QStringLiteral("Bank Code"), {"Chk_Summ", "CmdPrint", nullptr}),
      cash_(cash) {
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    On(cmdBankCode, &QPushButton::clicked, this, [this] { Pick_Account(cash_ ? QStringLiteral("C") : QStringLiteral("B")); });
    // The To month follows the From month; a wider range sets To last.
    if (cash)
        On(DTP_From, &DTPicker::LostFocus, this, [this] { DTP_To->Set_Value(DTP_From->Value()); });
    else
        On(DTP_From, &DTPicker::Change, this, [this] { DTP_To->Set_Value(DTP_From->Value()); });
}

void Book_Form::Form_Load() {
    // Each book has its own file name, so a cash book run leaves the last bank book in place.
    reportPath_ = g_AppDataPath + (cash_ ? QStringLiteral("\\CBook.txt") : QStringLiteral("\\BBook.txt"));
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(First_Of_Month(Get_Year_Start(today)));
    // To is set after From, because a change of From may copy its month into To and shrink the
    // default range to one month.
    DTP_To->Set_Value(First_Of_Month(today));
    Chk_Reversal->setChecked(false);
}

void Book_Form::Run() {
    Ready(QStringLiteral("Select Bank Code first."), true);
    orv::banking::Bank_Book_Print p;
    p.sel.company = Tag(Txt_Comp).toInt();
    p.sel.bankCode = static_cast<int>(orv::ui::Shown_Whole(txt_BnkCode));
    p.sel.bankGl = bankGl_;
    // The pickers show only month and year but may hold any day, so 17-Aug becomes 01-Aug before
    // it reaches the report.
    p.sel.fromMonth = First_Of_Month(DTP_From->Value());
    p.sel.toMonth = First_Of_Month(DTP_To->Value());
    p.sel.docCode = Doc_Code(cash_);
    p.sel.postedOnly = Posted->isChecked();
    p.sel.includeReversal = Chk_Reversal->isChecked();
    p.sel.cash = cash_;
    p.sel.contraGl = g_ContraGL;
    p.companyName = Txt_Comp->text();
    p.bankName = txt_BnkName->text();
    p.range = orv::banking::Period_Range(p.sel.company, p.sel.fromMonth, p.sel.toMonth);
    p.runAt = Get_Server_Date();
    Run_Finished(false);  // until the new file stands
    orv::banking::Write_Book_File(reportPath_, [&](orv::shell::Report_File& f) {
        // With the summary box ticked the detail writer is not called at all. Otherwise the detail
        // comes first, and a false from it ends the callback before the summary is written.
        if (!Chk_Summ->isChecked() && !orv::banking::Write_Bank_Book_Detail(f, p)) return false;
        orv::banking::Write_Bank_Book_Summary(f, p);
        return true;
    });
    Run_Finished(true);
}
