#include "documents/forms/Ent_JV.h"

#include "app/App_Conn.h"
#include "app/Posting.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::jv;

namespace {

// What sets the kinds of journal voucher apart, by document code.
Journal_Kind Kind_Of(int docCode) {
    Journal_Kind k;
    k.docCode = docCode;
    // General and interest-accrual journals are reversed and inverted here;
    // the memorandum journal is posted or cancelled in any mode but view.
    k.actions = {.postsWhenEntered = docCode == 21,
                 .reversible = docCode == 14 || docCode == 17,
                 .inverseSavedOnlyInEnter = docCode == 17};
    k.finder = docCode == 17 ? QStringLiteral("FndJV_IAcc") : docCode == 21 ? QStringLiteral("FndJV_Memo") : QStringLiteral("FndJV");
    k.handOverProgram = docCode == 14 ? QStringLiteral("Journal Voucher") : QStringLiteral("JV-Memo");
    k.handOverRefusal = QStringLiteral("You are not authorised to enter journal vouchers");
    k.opensToEnter = docCode == 21;
    // The memorandum journal asks before anything of the document is read.
    if (docCode == 21) k.saveQuestion = QStringLiteral("Are you sure ?");
    // The general journal says who reversed it and when.
    k.reversedNamesWho = docCode == 14;
    if (docCode == 17) {
        // An accrual's reversing journal carries no journal kind.
        k.reversalNarration = QStringLiteral("Reversal of Journal Voucher (Int.Accrual) ");
        k.reversalJvTrx = 0;
    }
    return k;
}

} // namespace

Jv_Entry_Form::Jv_Entry_Form(int docCode, const QString& heading1, const QString& heading2)
    : Journal_Form(Kind_Of(docCode)), docCode_(docCode) {
    setWindowTitle(docCode == 21 ? QStringLiteral("Journal Voucher-Memo") : QStringLiteral("Journal Voucher"));
    Build(heading1, heading2);
}

Ent_JV::Ent_JV() : Jv_Entry_Form(14, QStringLiteral("General"), QStringLiteral("Journal Voucher")) {}

Ent_JV_Memo::Ent_JV_Memo() : Jv_Entry_Form(21, QStringLiteral("Memorandum"), QStringLiteral("Journal Voucher")) {}

void Jv_Entry_Form::Build(const QString& heading1, const QString& heading2) {
    auto* outer = new QVBoxLayout(this);
    Add_Headings(*outer, "Label4", heading1, "Label15", heading2);

    Frame1 = Named(new QGroupBox(this), "Frame1");
    Form_Rows rows(Frame1, true);
    ctlPeriod = Named(new UserControl1(Frame1), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    cmdCompany = company.button;
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    txtVoucherNo = rows.Text("txtVoucherNo", QStringLiteral("JV No"), {.max = 10});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    if (docCode_ == 17) {
        // The interest-accrual journal's narration has its own area: loading
        // a journal locks the header frame, never the narration.
        outer->addWidget(Frame1);
        Form_Rows narration(this);
        Txt_Sec = narration.Text("Txt_Sec", QStringLiteral("Narration"), {.max = 500});
        outer->addLayout(narration.Layout());
    } else {
        Txt_Sec = rows.Text("Txt_Sec", QStringLiteral("Narration"), {.max = 500});
        outer->addWidget(Frame1);
    }

    Add_Lines_Area(*outer);

    Button_Strip strip(this, *outer);
    Add_Buttons(strip,
                {Button::Reverse, Button::References, Button::Cancel, Button::Post, Button::Print, Button::Save,
                 Button::Clear, Button::Close},
                "Lbl_Reverse");
    if (kind_.actions.reversible) {
        outer->addWidget(Add_Inverse_Frame());
    } else {
        // Memorandum journals are never reversed from this form.
        CmdReverse->setVisible(false);
        if (auto* label = findChild<QLabel*>(QStringLiteral("Lbl_Reverse"))) label->setVisible(false);
    }
    Add_Who_And_Reversal(*outer);

    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    Wire_Header();

    // The grid: the shared line rules first, then the form's own: the
    // narration copied into the particulars with F4 and shown from the line
    // the user moves to, the party type of a line from its name.
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = orv::doc::Company_In(txtCompanyCode->text()).value();
        if (docCode_ == 21) {
            a.headerPartyType = QStringLiteral("N");
            a.docCode = QStringLiteral("21");
        } else if (docCode_ == 17) {
            // The accrual's lines take any GL code: the grid checks none.
            a.docCode = QStringLiteral("17");
        } else {
            a.trxType = txtTrxType->text();
        }
        return a;
    };
    if (docCode_ == 14)
        hooks.link_party = [this](int row) {
            return std::pair{VSFTran->TextMatrix(row, jcol::PartyAppl), VSFTran->TextMatrix(row, jcol::Party)};
        };
    Wire_Lines(hooks, kind_.actions.reversible);
    // Nothing to act on before a document is entered or loaded.
    Show_Nothing_To_Act_On();
}

void Jv_Entry_Form::Layout_Grid(bool) {
    Layout_Journal_Grid(*lines_, dtpVoucherDate);
    if (docCode_ == 14) {
        VSFTran->SetColHidden(jcol::LinkDocNo, false);
        VSFTran->SetColComboList(jcol::PartyType,
                                 QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other|I;Issuer"));
    } else if (docCode_ == 17) {
        // An accrual names the security its interest is on.
        VSFTran->SetColHidden(jcol::Security, false);
        VSFTran->SetColComboList(jcol::PartyType,
                                 QStringLiteral(" ; |S;Supplier|C;Client|E;Employee|D;Depositor|O;Other Parties|I;Issuer"));
    }
    Show_Totals();
}

void Jv_Entry_Form::Company_Click() {
    const auto pick = Pick_Into(txtCompanyCode,
                                QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                               "ORDER BY CP_COMPANYID"),
                                {}, QStringLiteral("Select Company"), 1, 1, 2);
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    ctlPeriod->Init_Connection(orv::doc::Company_In(txtCompanyCode->text()).value());
    if (docCode_ == 17) {
        // A type and a number belong to one company.
        txtTrxType->clear();
        txtVoucherNo->clear();
        mStartNo = mEndNo = mDocNo = {};
        mAutoGenerate = QStringLiteral("N");
    }
}

void Jv_Entry_Form::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                               "AND TRX_DOCCODE = ? AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                                {orv::doc::Company_In(txtCompanyCode->text()).value(), QString::number(docCode_)},
                                QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) Barrel_Refresh();
}

QString Jv_Entry_Form::Loaded_Status(orv::db::Recordset& rs) const {
    if (rs["TM_STATUS"].Str() != QLatin1String("R") || kind_.reversedNamesWho) return Journal_Form::Loaded_Status(rs);
    return docCode_ == 17 ? QStringLiteral("Reversed ") : QStringLiteral("Reversed");
}

bool Jv_Entry_Form::Ask_Save() {
    return MsgBox(docCode_ == 17 ? QStringLiteral("Are you sure?") : QStringLiteral("Are you sure ?"), vbYesNo) == vbYes;
}

bool Jv_Entry_Form::Prepare_Save(Jv_Header& h, const Ledger_Lines& lines) {
    // The memorandum journal has asked already; the general and the
    // interest-accrual journals check first, then ask.
    Validate_Jv(h, lines).Throw_If_Refused();
    if (kind_.actions.reversible && !Ask_Save()) return false;
    // Numbered next: a manual barrel's number is read now, before the lines'
    // amounts are looked at.
    Read_Typed_Number(h);
    Adjust_Header(h);
    Check_Line_Amounts(lines).Throw_If_Refused();
    return true;
}
