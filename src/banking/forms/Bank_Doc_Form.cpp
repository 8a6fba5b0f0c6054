#include "banking/forms/Bank_Doc_Form.h"

#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/UserControl1.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/forms/Line_Grid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orv::vouchers {

Bank_Doc_Form::Bank_Doc_Form(const Voucher_Kind& kind) : kind_(kind) {}

Bank_Doc_Form::~Bank_Doc_Form() = default;

void Bank_Doc_Form::Form_Unload(bool&) {
    if (lines_) lines_->Set_Header_Party();
}

bool Bank_Doc_Form::Save_Click() {
    if (viewOnly_ || !Confirm_Save_And_Post()) return false;
    if (!Prepare_Save()) return false;
    const Bank_Doc doc = Collect_Doc();
    Saved_Voucher saved;
    if (!Run_Voucher_Save([&](orv::db::Connection& c) { saved = Write_Bank_Doc(c, doc); })) return false;
    mTrxId = saved.trxId.value();
    Saved(saved);
    Show_Saved_And_Posted(saved, txtVoucherNo, txtStatus, Save_Button());
    return true;
}

void Bank_Doc_Form::Open_Window() {
    viewOnly_ = g_ViewOnly == -1;
    Center_Form(*this);
    Dates_Today(head_, &settingUp_);
    head_.bankGl.clear();
}

bool Bank_Doc_Form::Choose_Company() {
    const QString before = txtCompanyCode->text();
    Pick_Voucher_Company(txtCompanyCode, txtCompanyDesc);
    ctlPeriod->Init_Connection(Company());
    return head_.Company_Changed(before);
}

Bank_Doc Bank_Doc_Form::Head_Doc() const {
    Bank_Doc d;
    d.kind = kind_;
    d.company = Company();
    d.year = ctlPeriod->year;
    d.trxType = txtTrxType->text();
    d.suplNo = ctlPeriod->supl_no;
    d.period = ctlPeriod->Period;
    d.docDate = dtpVoucherDate->Value();
    d.autoNumber = head_.autoNumber == QLatin1String("Y");
    d.typedDocNo = txtVoucherNo->text();
    d.bankCode = Bank_Code();
    d.bankGl = head_.bankGl;
    if (!kind_.cash) {
        d.chequeType = Cheque_Type(optHigh);
        d.chequeNo = txtChequeNo->text();
        d.chequeDate = dtpChequeDate->Value();
        d.batchCheque = ::Is_Batch_Cheque_Bank(d.bankCode);
        if (txtDDNo) d.ddNo = txtDDNo->text();
    }
    if (chkCashLine) {
        d.cashLine = chkCashLine->isChecked();
        d.destination = txtDestination->text();
        d.chargesPercent = Box_Leading_Number(txtCharges->text());
    }
    return d;
}

void Bank_Doc_Form::Wire_Lines(orv::entry::Line_Form_Hooks& hooks) {
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    hooks.show_totals = [this] { Show_Net(); };
    hooks.total_box = txtNetAmount;
    lines_->Wire(hooks);
}

void Bank_Doc_Form::Show_Net() {
    txtNetAmount->setText(lines_->NetText());
    txtNetDrCr->setText(lines_->NetDrCr());
}

void Bank_Doc_Form::Clear_Boxes(const QList<QLineEdit*>& kept) {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (kept.contains(box) || box->parent() == ctlPeriod || box->objectName().isEmpty()) continue;
        if (qobject_cast<orv::ui::DTPicker*>(box->parentWidget())) continue;
        box->clear();
        orv::ui::Set_Tag(box, QString());
    }
}

void Bank_Doc_Form::Print_Click() {
    if (mTrxId == 0) return;  // nothing saved yet
    if (kind_.cash) Print_Cash_Voucher(mTrxId, kind_.docCode);
    else Print_Bank_Voucher(mTrxId, kind_.docCode);
}

void Bank_Doc_Form::Show_New_Document() {
    optHigh->setChecked(true);
    txtStatus->setText(QStringLiteral("Not Posted"));
    head_.barrelNext = {};
    head_.autoNumber = QStringLiteral("N");
    cmdSave->setEnabled(!viewOnly_);
    if (!txtTrxType->text().isEmpty()) Read_Barrel();
    if (chkCashLine) {
        chkCashLine->setChecked(false);
        Cash_Line_Click();
    }
}

void Bank_Doc_Form::Cash_Line_Click() {
    const bool on = chkCashLine->isChecked();
    cmdDestination->setEnabled(on);
    if (!on) {
        txtDestination->clear();
        txtCharges->clear();
    }
}

} // namespace orv::vouchers
