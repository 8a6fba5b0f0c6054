#pragma once
#include "app/kit/Save_Flow.h"
#include "expenses/core/Held_Bills.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"
#include "platform/db/Typed_Kind.h"

#include <QString>
#include <initializer_list>

class UserControl1;
namespace orv::db { class Recordset; }

// How a kind of bill form shows what the bill forms share.
struct Held_Bill_Look {
    QString inwardColumns;        // the inward pick's columns after its bill amount
    QString payToColumn;          // the pay-to pick's column as it heads the list
    bool plainInwardAmount;       // the inward bill's amount without thousands separators
    QString reverseHeading;       // the reversal frame's heading
    QString reversePeriodCaption; // the reversal period's caption
    bool reasonBeforeDate;        // the reversal frame asks the reason before the date
};

// The entry form of a bill on hold (Held_Bill_Kind): a bill taken over from
// the inward register, saved on hold, confirmed into a posted journal through
// the confirmation frame, cancelled on hold or reversed through the reversal
// frame. Each kind lays out its own bill and builds these controls in it;
// what they do in common is here.
class Held_Bill_Form : public orv::ui::Form {
    Q_OBJECT
protected:
    explicit Held_Bill_Form(const Held_Bill_Look& look) : look_(look) {}

    // The confirmation and the reversal frames, added to `into`.
    void Add_Frames(QBoxLayout& into);
    // The save's button, message and what the form shows once saved.
    void Declare_Bill_Save(const QString& message);
    // What a saved bill shows: on hold when new, its number no longer changed.
    void Show_Saved(QPushButton* numberPick);
    // A new bill: today's dates, the frames hidden, Save, the inward pick and
    // the bill number open again, Confirm and Cancel shut.
    void Clear_Bill();

    // The company's inward bills from the authority not taken over; the
    // chosen one's numbers, dates and amount come onto the form. False when
    // none was chosen (the inward and bill numbers are cleared) or it is gone.
    bool Pick_Inward(int company, orv::db::Recordset& inward);
    void Pick_Pay_To();
    // Boxes of readings and amounts, of the kind given (a reading's figure,
    // an amount): a text the kind refuses is refused on leave with "Enter
    // Numeric Values", the focus kept in the box.
    void Figures_Only(std::initializer_list<QLineEdit*> boxes, const orv::typed::Kind& kind);

    // Opens the confirmation frame on the month of the bill's period end.
    void Open_Confirmation(int company);
    // The confirmation's run; refused when its date is outside the period or
    // nobody is paid.
    orv::expenses::Bill_Run Confirmation_Run() const;
    // What a confirmed bill shows.
    void Show_Confirmed();
    // Opens the reversal frame on the journal's period and date; false when
    // the journal is not found. With `periodOpen` the period must still be
    // open to the company.
    bool Open_Reversal(qint64 journalId, int company, bool periodOpen);
    orv::expenses::Bill_Run Reversal_Run() const;

    orv::ui::Save_Flow save_;
    bool saved_ = false;        // the form's "U" tag

    QLineEdit *Txt_inward = nullptr, *Txt_Bill_No = nullptr, *Txt_Authority = nullptr, *Txt_PayTo = nullptr;
    QLineEdit *Txt_Bill_Amt = nullptr, *Txt_Pay_DRCR = nullptr;
    orv::ui::DTPicker *DTP_Bill = nullptr, *DTP_From = nullptr, *DTP_To = nullptr, *DTP_Due_Date = nullptr;
    QLabel *Lbl_User_Ent = nullptr, *Lbl_User_Con = nullptr, *Lbl_Status = nullptr;
    QPushButton *Cmd_Inward = nullptr, *Cmd_PayTo = nullptr, *Cmd_Save = nullptr, *Cmd_Confirm = nullptr,
                *Cmd_Cancel = nullptr;
    QFrame* Frame_EPV = nullptr;
    UserControl1* EPV_Period = nullptr;
    orv::ui::DTPicker* DTP_EPV = nullptr;
    QPushButton* cmd_EPV_ok = nullptr;
    QFrame* Frame_Reverse = nullptr;
    UserControl1* rev_period = nullptr;
    QLineEdit *rev_suplno = nullptr, *Txt_Reason = nullptr;
    orv::ui::DTPicker* DTP_RevDate = nullptr;

private:
    virtual void cmd_EPV_ok_Click() = 0;
    virtual void cmd_reverse_ok_Click() = 0;

    const Held_Bill_Look look_;
};
