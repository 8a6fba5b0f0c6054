/*
 * Enters the opening balance of one bank account, kept as a single OPB row in ZB_FIN_CLEARTRX.
 * Picking a bank sets its code, name and company and then loads the row if there is one. The save
 * checks the boxes and hands date, amount in paise and side to Write_Opening_Row. stored_ records
 * whether the row exists, and with it the date is locked, so that a later save can change amount
 * and side alone.
 */
#include "banking/forms/OPB_Bankbal.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Bank_Reco.h"
#include "schema/Program_Table.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

OPB_Bankbal::OPB_Bankbal() {
    setWindowTitle(QStringLiteral("Opening Bank Balance"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row bank = rows.Pick("txtBankCode", "cmd_Bank", QStringLiteral("Bank"), {.width = 70, .readOnly = true},
                                    "txtBankName");
    txtBankCode = bank.box;
    cmd_Bank = bank.button;
    txtBankName = bank.desc;
    DTP_Ason = rows.Date("DTP_Ason", QStringLiteral("Date As On"));
    DTP_Ason->Set_Custom_Format(QStringLiteral("dd/MMM/yyyy"));
    // the side comes from Dr/Cr: the opening line's amount, the number the
    // text holds (of either sign), in the save's words when it is none
    txt_amount = rows.Money("txt_amount", QStringLiteral("Amount"), {.width = 120},
                            orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_CLEARTRX"), QStringLiteral("TM_AMOUNT_CONVERTED"))
                                .Signed()
                                .Message(QStringLiteral("Invalid Amount"), vbOKOnly));
    // The box can be typed in as well as picked from, so the save has to check its text. It starts
    // at index -1 with no side chosen, and the user must decide between D and C.
    cmb_DrCr = Named(new QComboBox(this), "cmb_DrCr");
    cmb_DrCr->setEditable(true);
    cmb_DrCr->addItems({QStringLiteral("D"), QStringLiteral("C")});
    cmb_DrCr->setCurrentIndex(-1);
    rows.Add(cmb_DrCr);
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // This has to follow the making of cmd_Save, whose pointer it copies into save_.
    Declare_Save();
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmd_Bank, &QPushButton::clicked, this, [this] { Pick_Bank(); });
}

void OPB_Bankbal::Form_Load() {
    Center_Form(*this);
    // Opened to look only (its program holds the Save back), the form saves
    // nothing however its Save is reached, not only while the button is off.
    const Program_Entry* entry = Program_Entry_Of(Program());
    // A program without an entry gives null, and the save is then not held back.
    save_.View_Only(entry && entry->save_disabled);
    // The date offered comes from the server's current date, not the PC's; Clear offers the same
    // one.
    DTP_Ason->Set_Value(Get_Year_Start(App_Conn().ServerNow().date()));
}

// Lists the active accounts of all companies, so the company is not asked for: it comes with the
// chosen account.
void OPB_Bankbal::Pick_Bank() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_GLCODE_BNK, a.BA_COMPANY "
                                 "FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                                 "WHERE a.BA_ACTIVE_FLG = 'Y' ORDER BY a.BA_BANKCODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select Bank"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // A list closed without a choice drops the account shown before. With the bank code empty the
    // save refuses, so nothing can be written for company 0.
    if (!pick.Chosen()) {
        txtBankCode->clear();
        Set_Tag(txtBankCode, QString());
        txtBankName->clear();
        company_ = 0;
        return;
    }
    // Columns follow the SELECT: 1 code, 2 bank name, 3 GL code, 4 company. The code must be in
    // its box before Load_Opening_Row, which reads it from there.
    txtBankCode->setText(pick.Get_Column_1());
    Set_Tag(txtBankCode, pick.Get_Column_3());
    txtBankName->setText(pick.Get_Column_2());
    company_ = pick.Get_Column_4().toInt();
    Load_Opening_Row();
}

// The opening row is found by transaction id 0, type OPB and the bank code in the place of the
// serial number: bank code 12 is looked up as TM_SRNO 12.
void OPB_Bankbal::Load_Opening_Row() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TM_CHQCLEAR_DATE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG FROM ZB_FIN_CLEARTRX WHERE TM_TRXID = 0 "
                           "AND TM_SRNO = ? AND TM_TRXTYPE = 'OPB'"),
            {orv::ui::Shown_Whole(txtBankCode)});
    stored_ = rs.RecordCount() > 0;
    if (stored_) {
        DTP_Ason->Set_Value(rs["TM_CHQCLEAR_DATE"].Date());
        txt_amount->setText(orv::money::PlainPaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        cmb_DrCr->setCurrentText(rs["TM_DRCR_FLG"].Str());
    } else {
        // Amount and side still show the account picked before, so an account without a row has to
        // empty them. The side box holds typed text besides its list, hence both the index and the
        // text are reset.
        txt_amount->clear();
        cmb_DrCr->setCurrentIndex(-1);
        cmb_DrCr->setEditText(QString());
    }
    DTP_Ason->setEnabled(!stored_);
}

// Fills save_ with this form's question, checks and write; the Save button's save_.Run sets them
// going. The checks run from bank to date, and the first to fail puts the focus on the control to
// mend.
void OPB_Bankbal::Declare_Save() {
    save_.button = cmd_Save;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] {
        using orv::db::Refusal;
        if (txtBankCode->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Select Bank Code"), vbOKOnly).Focus(cmd_Bank);
        // The blank test stands before Typed_Paise so that an empty box gets its own message.
        if (txt_amount->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Amount cannot be blank"), vbOKOnly).Focus(txt_amount);
        Typed_Paise(txt_amount);  // a text that is no amount is refused, focus on the box
        // Spaces around the side are ignored here and again when it is written, so " D" passes and
        // is stored as D. Case counts: a typed d is refused as invalid.
        const QString side = cmb_DrCr->currentText().trimmed();
        if (side.isEmpty() || (side != QLatin1String("D") && side != QLatin1String("C")))
            throw Refusal(side.isEmpty() ? QStringLiteral("Select Dr/Cr") : QStringLiteral("Invalid Dr/Cr"), vbOKOnly)
                .Focus(cmb_DrCr);
        // The calendar asked is that of the account's company, held in company_ since the pick.
        if (!orv::banking::Calendar_Period_Of(company_, DTP_Ason->Value()))
            throw Refusal(QStringLiteral("Calendar not defined for given date"), vbOKOnly).Focus(DTP_Ason);
    };
    // a stored line keeps its date: only amount and side change
    save_.write = [this](orv::db::Connection& c) {
        // The amount goes over in paise with the side beside it: 1250.50 and C are passed as
        // 125050 and C. A minus sign in the text is kept and does not turn the side round.
        orv::banking::Write_Opening_Row(c, static_cast<int>(orv::ui::Shown_Whole(txtBankCode)), DTP_Ason->Value(), company_,
                                        Typed_Paise(txt_amount),
                                        cmb_DrCr->currentText().trimmed());
    };
    save_.failureStyle = vbCritical;
    // Once saved, the row exists, so the form takes the same state as after loading a stored one,
    // with the date locked.
    save_.saved = [this] {
        stored_ = true;
        DTP_Ason->setEnabled(false);
    };
    save_.message = QStringLiteral("Bank Balance Saved.");
}

// Empties the boxes together with their tags, so no GL code is left behind an empty bank code.
void OPB_Bankbal::Clear() {
    for (QLineEdit* box : {txtBankCode, txtBankName, txt_amount}) {
        box->clear();
        Set_Tag(box, QString());
    }
    cmb_DrCr->setCurrentIndex(-1);
    cmb_DrCr->setEditText(QString());
    // A stored row may have locked the date, and the next account may have none, so it is opened
    // again.
    DTP_Ason->setEnabled(true);
    DTP_Ason->Set_Value(Get_Year_Start(App_Conn().ServerNow().date()));
    stored_ = false;
}
