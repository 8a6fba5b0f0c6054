#include "equity/forms/Ent_JV_Equity.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/core/Jv_Doc.h"
#include "documents/core/Jv_Who.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Jv.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::equity;
namespace col = orv::entry::col;
using orv::ui::grid::Leading_Number;

namespace {

QString Doc_No_Text(double n) { return QString::number(n, 'f', 0); }
QString Paise_Text(qint64 paise) { return QString::number(orv::money::FromPaise(paise), 'f', 2); }

} // namespace

Ent_JV_Equity::Ent_JV_Equity() {
    setWindowTitle(QStringLiteral("Journal Voucher - Equity"));
    Build();
}

Ent_JV_Equity::~Ent_JV_Equity() = default;

void Ent_JV_Equity::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* headings = new QHBoxLayout;
    headings->addWidget(Named(new QLabel(QStringLiteral("Equity"), this), "Label4"));
    headings->addWidget(Named(new QLabel(QStringLiteral("Journal Voucher"), this), "Label15"));
    headings->addStretch();
    outer->addLayout(headings);

    fraHead = Named(new QGroupBox(this), "fraHead");
    Form_Rows rows(fraHead, true);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .readOnly = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    ctlPeriod = Named(new UserControl1(fraHead), "ctlPeriod");
    rows.Add(ctlPeriod, QStringLiteral("Period"));
    Txt_Period = rows.Text("Txt_Period", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    txtVoucherNo = rows.Text("txtVoucherNo", QStringLiteral("JV No"), {.max = 10});
    txtParticulars = rows.Text("txtParticulars", QStringLiteral("Particulars"), {.max = 500});
    outer->addWidget(fraHead);

    Form_Rows status(this);
    txtStatus = status.Text("txtStatus", QStringLiteral("Status"), {.max = 60, .readOnly = true, .noFocus = true});
    outer->addLayout(status.Layout());

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * 6 + 24);
    outer->addWidget(VSFTran, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total  :"), this));
    Txt_Dr = Named(new QLineEdit(this), "Txt_Dr");
    Txt_Dr->setReadOnly(true);
    totals->addWidget(Txt_Dr);
    Txt_Cr = Named(new QLineEdit(this), "Txt_Cr");
    Txt_Cr->setReadOnly(true);
    totals->addWidget(Txt_Cr);
    outer->addLayout(totals);
    Label8 = Named(new QLabel(this), "Label8");
    outer->addWidget(Label8);

    Button_Strip strip(this, *outer);
    cmdReferences = strip.Add("cmdReferences", "RUN", QStringLiteral("References"), [this] {
        Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), QString(), QString(), 0, QString());
    });
    CmdReverse = strip.Add("CmdReverse", "RUN", QStringLiteral("Reverse"), [this] { Reverse_Click(); }, "Lbl_Reverse");
    // No print of an equity journal is defined: the button does nothing.
    strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [] {});
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { Save_Click(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmdReferences->setEnabled(false);
    CmdReverse->setEnabled(false);

    Lbl_User = Build_Who_Panel(*this, *outer).user;
    sell_ = std::make_unique<Sell_Lot_Panel>(*this, *outer, [this](const Sell_Lot_Panel::Choice& c) { return Sell_Chosen(c); });
    rev_ = Add_Reversal_Panel(*this, *outer, [this] { Reverse_Ok_Click(); },
                              QStringLiteral("Select Period for Reversed Journal Voucher"), "Label17");

    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(type.button, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    On(Txt_Dr, &QLineEdit::textChanged, this, [this](const QString& text) {
        Label8->setText(Get_Amount_In_Words(Leading_Number(text)));
    });
    Wire_Grid();
}

void Ent_JV_Equity::Wire_Grid() {
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = txtCompanyCode->text().toInt();
        a.headerPartyType = QStringLiteral("S");
        // Code 19: the grid takes the inventory GL codes shares are bought on.
        a.docCode = QStringLiteral("19");
        const int r = VSFTran->Row();
        if (r >= VSFTran->FixedRows() && r < VSFTran->Rows()) a.systemLine = VSFTran->TextMatrix(r, col::PrLossFlag);
        return a;
    };
    hooks.show_totals = [this] { Show_Totals(); };
    // The grid's equity checks read the group from its Tag: on this journal
    // each line names its own.
    hooks.before_validate = [this](int row, int) {
        VSFTran->SetTag(VSFTran->TextMatrix(row, col::EquityGroup));
        return true;
    };
    hooks.after_validate = [this](int row, int c, bool& cancel) {
        lines_->Check_Equity_Balance(row, c, cancel, txtCompanyCode->text().toInt());
    };
    hooks.total_box = Txt_Dr;
    lines_->Wire(hooks);
    On(VSFTran, &VSFlexGrid::EnterCell, this, [this] { Enter_Line_Cell(); });
    On(VSFTran, &VSFlexGrid::BeforeEdit, this, [this](int row, int c, bool& cancel) {
        if (row >= VSFTran->FixedRows() && Line_Cell_Locked(row, c)) cancel = true;
    });
    On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int row, int c) {
        auto T = [&](int cc) { return VSFTran->TextMatrix(row, cc); };
        // A purchase costs its shares at its rate.
        if ((c == col::Shares || c == col::Rate) && T(col::InventoryFlag) == QLatin1String("Y") &&
            T(col::PurchaseSell) == QLatin1String("Purchase")) {
            VSFTran->SetTextMatrix(row, col::AmountDr,
                                   Paise_Text(orv::money::ToPaise(VSFTran->ValueMatrix(row, col::Rate) *
                                                                  VSFTran->ValueMatrix(row, col::Shares))));
            VSFTran->SetTextMatrix(row, col::AmountCr, QString());
        }
        if (c == col::Shares || c == col::Rate || c == col::AmountDr || c == col::AmountCr) {
            lines_->Update_Grid_Totals(row, c, QString(), 0);
            Show_Totals();
        }
    });
    On(VSFTran, &VSFlexGrid::SelChange, this, [this] {
        VSFTran->SetAutoSizeMode(1);
        VSFTran->AutoSize(col::Particulars);
    });
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Drop_Deleted_Lines();
        if (keyCode == vbKeyF4 && VSFTran->Col() == col::Particulars && VSFTran->Row() >= VSFTran->FixedRows())
            VSFTran->SetTextMatrix(VSFTran->Row(), col::Particulars, txtParticulars->text());
        Show_Totals();
    });
}

void Ent_JV_Equity::Form_Load() {
    Center_Form(*this);
    mToken = New_Allocation_Token(App_Conn());
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    Clear_Form();
    Layout_Grid();
    cmdReferences->setEnabled(false);
}

void Ent_JV_Equity::Form_Unload(bool&) {
    // A closed form's lot choices are no one's: they go with it.
    try {
        Drop_Staged(App_Conn(), mToken);
    } catch (const orv::db::DbError&) {
    }
}

void Ent_JV_Equity::Open_New() {
    const bool fresh = !Is_Loaded();
    Ensure_Loaded();
    if (fresh) Clear_Click();
    Show();
}

void Ent_JV_Equity::Layout_Grid() {
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    lines_->Set_Header_Party(QString(), QStringLiteral("S"));
    // Shown: the broker, the exchange and settlement, the equity columns.
    lines_->Set_Grid_Columns({true, false, true, true, true, true, false, false, false, false, false, false, false, false});
    for (int c : {col::Employee, col::Team, col::Location}) VSFTran->SetColHidden(c, true);
    lines_->Use_DrCr_Layout();
    for (int c : {col::AmountDr, col::AmountCr, col::Equity, col::EquityGroup}) VSFTran->SetColHidden(c, false);
    Show_Totals();
}

void Ent_JV_Equity::Clear_Form() {
    const QString company = txtCompanyCode->text(), name = txtCompanyDesc->text(), type = txtTrxType->text();
    Clear_Text_Boxes(*this);
    txtCompanyCode->setText(company);
    txtCompanyDesc->setText(name);
    txtTrxType->setText(type);
    rev_.Txt_Reason->clear();
    fraHead->setEnabled(true);
    ctlPeriod->setVisible(true);
    Txt_Period->setVisible(false);
    if (!company.isEmpty()) ctlPeriod->Init_Connection(company.toInt());
    loaded_ = false;
    viewOnly_ = false;
    txtStatus->setText(QStringLiteral("Not Posted"));
    Lbl_User->setText(g_UserShortName);
    mDocNo = mStartNo = mEndNo = 0;
    mAutoGenerate = QStringLiteral("N");
    if (!type.isEmpty()) Barrel_Refresh();
    CmdReverse->setEnabled(false);
}

void Ent_JV_Equity::Clear_Click() {
    Clear_Form();
    Layout_Grid();
    Drop_Staged(App_Conn(), mToken);
    sell_->Close();
    rev_.Frame_Reverse->setVisible(false);
    VSFTran->setEnabled(true);
    sellLine_ = -1;
    cmdReferences->setEnabled(false);
    cmdSave->setEnabled(true);
}

void Ent_JV_Equity::Company_Click() {
    const QString before = txtCompanyCode->text();
    const bool hasLines = !VSFTran->TextMatrix(VSFTran->FixedRows(), col::GLCode).isEmpty();
    const auto pick = Pick_Into(txtCompanyCode,
                                QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST "
                                               "ORDER BY CP_COMPANYID"),
                                {}, QStringLiteral("Select Company"), 1, 1, 2);
    const QString after = txtCompanyCode->text();
    if (after != before && !before.isEmpty() && hasLines &&
        MsgBox(QStringLiteral("Changing the company clears the lines. Continue?"), vbYesNo) != vbYes) {
        txtCompanyCode->setText(before);
        return;
    }
    txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    ctlPeriod->Init_Connection(after.toInt());
    if (after != before) {
        // A type, a number and the lots chosen belong to one company.
        txtTrxType->clear();
        txtVoucherNo->clear();
        mDocNo = 0;
        mAutoGenerate = QStringLiteral("N");
        Layout_Grid();
        Drop_Staged(App_Conn(), mToken);
    }
}

void Ent_JV_Equity::Trx_Type_Click() {
    const auto pick = Pick_Into(txtTrxType,
                                QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                               "AND TRX_DOCCODE = '19' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                                {txtCompanyCode->text().toInt()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
    if (pick.Chosen()) Barrel_Refresh();
}

void Ent_JV_Equity::Barrel_Refresh() {
    Check_Doc_Barrel(txtVoucherNo, mStartNo, mEndNo, mDocNo, mAutoGenerate, ctlPeriod->year, txtCompanyCode->text(),
                     txtTrxType->text());
}

void Ent_JV_Equity::Show_Totals() {
    Txt_Dr->setText(lines_->TotalDrText());
    Txt_Cr->setText(lines_->TotalCrText());
}

void Ent_JV_Equity::Populate(int trxId) { Load(trxId, false); }

void Ent_JV_Equity::Open_Document(int trxId, bool viewOnly) { Load(trxId, viewOnly); }

void Ent_JV_Equity::Load(qint32 trxId, bool viewOnly) {
    Ensure_Loaded();
    Show();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.*, g.GM_DUMMY_FLG, g.GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g "
                           "ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    if (rs.RecordCount() == 0) return;
    // A load starts from a cleared form; its own number needs no barrel.
    txtTrxType->clear();
    Clear_Click();
    viewOnly_ = viewOnly;
    loaded_ = true;
    mTrxId = trxId;
    fraHead->setEnabled(false);
    ctlPeriod->setVisible(false);
    Txt_Period->setVisible(true);
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(Get_Company_Name(rs["TM_SRC_COMPANY"].Int()));
    ctlPeriod->year = rs["TM_YEAR"].Str();
    ctlPeriod->Period = rs["TM_PERIOD"].Date();
    Txt_Period->setText(Month_Text(rs["TM_PERIOD"].Date()));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(Doc_No_Text(rs["TM_DOCNO"].Dbl()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    txtStatus->setText(Doc_Status_Text(flag));
    if (rs["TM_STATUS"].Str() == QLatin1String("R"))
        txtStatus->setText(QStringLiteral("Reversed ") + rs["TM_REVERSED_BY"].Str() + QLatin1Char(' ') +
                           QLocale::c().toString(rs["TM_REVERSED_DATE"].Date(), QStringLiteral("dd-MMM-yyyy")));
    // Saving a shown journal writes a new one.
    cmdSave->setEnabled(flag == QLatin1String("N") && !viewOnly);
    Lbl_User->setText(orv::jv::Who_Text(rs));
    // A posted journal (its lines' status or its header's) offers its references.
    const bool posted = lines_->Load_Doc_Into_Grid(rs);
    if (posted || flag == QLatin1String("Y")) cmdReferences->setEnabled(true);
    Show_Totals();
    // Only a posted journal can be reversed.
    CmdReverse->setEnabled(flag == QLatin1String("Y") && !viewOnly);
}

bool Ent_JV_Equity::Line_Cell_Locked(int row, int c) const {
    auto T = [&](int cc) { return VSFTran->TextMatrix(row, cc); };
    if (T(col::UpdateFlag) == QLatin1String("U")) return false;
    const bool sale = T(col::InventoryFlag) == QLatin1String("Y") && T(col::PurchaseSell) == QLatin1String("Sell");
    if (!sale || T(col::ContractDate).isEmpty() || T(col::Equity).isEmpty()) return false;
    // A sale's shares and cost come from its lots: once chosen the line
    // stands as it is.
    if (VSFTran->ValueMatrix(row, col::Shares) != 0) return true;
    return c == col::BalanceQty;
}

void Ent_JV_Equity::Enter_Line_Cell() {
    const int r = VSFTran->Row(), c = VSFTran->Col();
    if (r < VSFTran->FixedRows() || r >= VSFTran->Rows() || c < 0) return;
    auto T = [&](int cc) { return VSFTran->TextMatrix(r, cc); };
    if (Line_Cell_Locked(r, c)) VSFTran->SetEditable(0);
    const bool openSale = !T(col::ContractDate).isEmpty() && !T(col::Equity).isEmpty() &&
                          T(col::UpdateFlag) != QLatin1String("U") && T(col::InventoryFlag) == QLatin1String("Y") &&
                          T(col::PurchaseSell) == QLatin1String("Sell");
    if (!openSale || c != col::Shares || VSFTran->ValueMatrix(r, col::Shares) != 0 || T(col::EquityType).isEmpty() ||
        T(col::PrLossFlag) == QLatin1String("Y") || loaded_ || viewOnly_)
        return;
    sellLine_ = r;
    // Headed by the equity type as the broker bill heads it.
    orv::db::Recordset type(App_Conn());
    type.Open(QStringLiteral("SELECT EQ_DESC FROM ZB_EQUITY_TYPES WHERE EQ_TYPE = ?"), {T(col::EquityType)});
    const QString desc = type.RecordCount() > 0 ? type["EQ_DESC"].Str() : QString();
    sell_->Open(*lines_, txtCompanyCode->text().toInt(), static_cast<qint64>(Leading_Number(T(col::Equity))),
                orv::vouchers::Cell_Date_Or_Null(T(col::ContractDate)).toDate(),
                static_cast<int>(VSFTran->ValueMatrix(r, col::SrNo)), T(col::EquityGroup), mToken,
                QStringLiteral("Sell Details For : ") + desc + QStringLiteral(" ( ") + T(col::EquityType) +
                    QStringLiteral(" )"));
    VSFTran->setEnabled(false);
}

bool Ent_JV_Equity::Sell_Chosen(const Sell_Lot_Panel::Choice& choice) {
    const int line = sellLine_;
    if (!choice.lots.empty() && line >= VSFTran->FixedRows()) {
        auto T = [&](int cc) { return VSFTran->TextMatrix(line, cc); };
        Sale_Allocation s;
        s.token = mToken;
        s.srNo = static_cast<int>(VSFTran->ValueMatrix(line, col::SrNo));
        s.company = txtCompanyCode->text().toInt();
        s.group = T(col::EquityGroup);
        s.type = T(col::EquityType);
        s.broker = T(col::Party);
        s.stkExch = T(col::StkExch);
        s.vallanNo = T(col::VallanNo).trimmed();
        s.docDate = dtpVoucherDate->Value();
        s.contractDate = orv::vouchers::Cell_Date_Or_Null(T(col::ContractDate)).toDate();
        s.equityId = static_cast<qint64>(Leading_Number(T(col::Equity)));
        Stage_Chosen_Sale(s, choice);
        VSFTran->SetTextMatrix(line, col::Shares, Share_Text(choice.units / 1000.0));
        VSFTran->SetTextMatrix(line, col::Rate, QString::number(choice.rate, 'f', 2));
        VSFTran->SetTextMatrix(line, col::SellAmount, Paise_Text(choice.proceedsPaise));
        // A sale credits the inventory with the cost of its lots.
        VSFTran->SetTextMatrix(line, col::AmountDr, QString());
        VSFTran->SetTextMatrix(line, col::AmountCr, Paise_Text(choice.costPaise));
    }
    VSFTran->setEnabled(true);
    lines_->Calc_DrCr_Totals();
    Show_Totals();
    sellLine_ = -1;
    return true;
}

void Ent_JV_Equity::Drop_Deleted_Lines() { Drop_Staged_Of_Deleted_Lines(*VSFTran, mToken); }

void Ent_JV_Equity::Save_Click() {
    if (viewOnly_) return;
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo) != vbYes) return;
    orv::jv::Jv_Header h = Journal_Header(19, false, 0, mAutoGenerate,
                                          {txtCompanyCode, txtTrxType, txtVoucherNo, ctlPeriod, dtpVoucherDate, txtParticulars});
    const orv::jv::Ledger_Lines lines = lines_->Lines();
    if (const QString stray = lines_->Check_Lines(); !stray.isEmpty()) {
        MsgBox(stray);
        return;
    }
    if (const auto r = Validate_Equity_Jv(h, lines, loaded_); r.Refused()) {
        MsgBox(r.text, r.buttons, r.title);
        return;
    }
    if (const auto r = orv::jv::Check_Line_Amounts(lines); r.Refused()) {
        MsgBox(r.text, r.buttons, r.title);
        return;
    }
    double docNo = 0;
    try {
        Wait_Cursor wait;
        docNo = Save_Equity_Jv(h, lines, mToken);
    } catch (const orv::db::DbError& e) {
        MsgBox(QStringLiteral("Error Occured while saving\r\n%1 %2").arg(e.Number).arg(e.Description), vbCritical,
               QStringLiteral("Error"));
        return;
    }
    mTrxId = h.trxId;
    mDocNo = docNo;
    MsgBox(QStringLiteral("Record Saved & Posted. "), vbInformation, QStringLiteral("Message"));
    txtVoucherNo->setText(Doc_No_Text(docNo));
    txtStatus->setText(QStringLiteral("Posted"));
    cmdSave->setEnabled(false);
}

void Ent_JV_Equity::Reverse_Click() {
    if (viewOnly_ || mTrxId == 0 || !loaded_) return;
    Open_Lot_Reversal(rev_, mTrxId, txtCompanyCode->text().toInt(), Txt_Period->text(), dtpVoucherDate->Value());
}

void Ent_JV_Equity::Reverse_Ok_Click() {
    if (viewOnly_ || mTrxId == 0) return;
    // The broker bill's reversal of lots; the journal carries no kind.
    Reversal_Kind kind = Bill_Reversal_Kind();
    kind.jvTrx = 0;
    kind.narration = QStringLiteral("Reversal of JV Equity Voucher ");
    kind.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Bank Voucher");
    if (Reverse_Lot_Document(rev_, mTrxId, kind)) txtStatus->setText(QStringLiteral("Reversed"));
}
