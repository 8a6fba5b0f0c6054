#include "documents/forms/Update_Supporting.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the payments' grid and of the supporting papers' grid.
enum Det { D_TrxId, D_SrNo, D_TrxType, D_DocNo, D_DocDate, D_DocCode, D_Party, D_PartyType, D_PartyCode, D_ChqNo,
           D_ChqDate, D_Amount, D_DrCr, D_SignedBy, D_SignedDate, D_Count };
enum Paper { P_Select, P_TrxId, P_Supplier, P_Id, P_Name, P_Count };

QString Day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }

} // namespace

Update_Supporting::Update_Supporting() {
    setWindowTitle(QStringLiteral("Update Supporting"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    const Pick_Row bank = rows.Pick("txt_BnkCode", "cmdBankCode", QStringLiteral("Bank"), {.readOnly = true}, "txt_BnkName");
    txt_BnkCode = bank.box;
    txt_BnkName = bank.desc;
    bank.button->setText(QStringLiteral("...."));
    DTP_Chq_From = rows.Date("DTP_Chq_From", QStringLiteral("Chq Date"), true);
    DTP_Chq_To = rows.Date("DTP_Chq_To", QStringLiteral("To"), true);
    DTP_Doc_From = rows.Date("DTP_Doc_From", QStringLiteral("Doc Date"), true);
    DTP_Doc_To = rows.Date("DTP_Doc_To", QStringLiteral("To"), true);
    outer->addLayout(rows.Layout());

    auto* det = new QGroupBox(QStringLiteral("Dulble Click For Update Supporting"), this);
    auto* detLayout = new QVBoxLayout(det);
    VSF_det = new VSFlexGrid(det);
    VSF_det->setObjectName(QStringLiteral("VSF_det"));
    detLayout->addWidget(VSF_det);
    outer->addWidget(det, 1);

    fra_To = new QGroupBox(this);
    fra_To->setObjectName(QStringLiteral("fra_To"));
    auto* papers = new QVBoxLayout(fra_To);
    VSFg = new VSFlexGrid(fra_To);
    VSFg->setObjectName(QStringLiteral("VSFg"));
    papers->addWidget(VSFg);
    Button_Strip paperButtons(fra_To, *papers);
    paperButtons.Add("cmd_ok", "SAVE", QStringLiteral("Update"), [this] { save_.Run(); });
    paperButtons.Add("Cmd_Close1", "CLOSE", QStringLiteral("Close"), [this] { fra_To->setVisible(false); });
    outer->addWidget(fra_To);
    pg = new PrintGrid(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setVisible(false);

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View Not Approved Cheques"), [this] { Cmd_View_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        Copy_Grid(*VSF_det, *pg->Inner_Grid, false, 0);
        pg->Export_To_Excel();
    });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(bank.button, &QPushButton::clicked, this, [this] { cmdBankCode_Click(); });
    On(VSF_det, &VSFlexGrid::DblClick, this, [this] { Load_Papers(); });
    connect(VSF_det, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyReturn) Guard([this] { Load_Papers(); }, vbOKOnly, this);
    });
    connect(VSFg, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != P_Select || row < 1;
    });
    for (auto [one, other] : {std::pair{DTP_Chq_From, DTP_Chq_To}, std::pair{DTP_Chq_To, DTP_Chq_From},
                              std::pair{DTP_Doc_From, DTP_Doc_To}, std::pair{DTP_Doc_To, DTP_Doc_From}})
        connect(one, &DTPicker::Change, this, [this, one, other] { Pair_Dates(one, other); });
    Declare_Save();
}

void Update_Supporting::Form_Load() {
    fra_To->setVisible(false);
    Init_Grid_Det();
    Init_Grid_vsfg();
    const QDate today = Get_Server_Date().date();
    for (DTPicker* d : {DTP_Chq_From, DTP_Chq_To, DTP_Doc_From, DTP_Doc_To}) {
        d->Set_Value(today);
        d->Set_Value(QDate());
    }
    Center_Form(*this);
}

// A date put into one box of a pair whose other box is empty goes there too.
void Update_Supporting::Pair_Dates(DTPicker* left, DTPicker* other) {
    if (left->Has_Value() && !other->Has_Value()) other->Set_Value(left->Value());
}

void Update_Supporting::Init_Grid_Det() {
    VSF_det->Clear();
    VSF_det->SetCols(D_Count);
    VSF_det->SetRows(1);
    VSF_det->SetFixedRows(1);
    VSF_det->SetFixedCols(0);
    VSF_det->SetEditable(0);
    VSF_det->SetSelectionMode(1);
    // The table follows the keys of Det.
    const struct { const char* heading; int width; } cols[D_Count] = {
        {"", 0},          {"", 0},           {"Trx Type", 800}, {"Doc No", 800},   {"Doc Date", 1100},
        {"", 0},          {"Party", 2000},   {"", 0},           {"", 0},           {"Chq. No", 1000},
        {"Chq. Date", 1100}, {"Amount", 1200}, {"Dr/Cr", 600},  {"Signed By", 1500}, {"Signed Date", 1200}};
    for (int c = 0; c < D_Count; ++c) {
        VSF_det->SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        if (cols[c].width) VSF_det->SetColWidth(c, cols[c].width);
        else VSF_det->SetColHidden(c, true);
    }
    VSF_det->SetColFormat(D_Amount, QStringLiteral("0.00"));
    VSF_det->SetColAlignment(D_Amount, 7);
}

void Update_Supporting::Init_Grid_vsfg() {
    VSFg->Clear();
    VSFg->SetCols(P_Count);
    VSFg->SetRows(1);
    VSFg->SetFixedRows(1);
    VSFg->SetFixedCols(0);
    VSFg->SetEditable(2);
    VSFg->SetTextMatrix(0, P_Select, QStringLiteral("Select"));
    VSFg->SetColWidth(P_Select, 600);
    VSFg->SetFixedAlignment(P_Select, 4);
    for (int c : {P_TrxId, P_Supplier, P_Id}) VSFg->SetColHidden(c, true);
    VSFg->SetTextMatrix(0, P_Name, QStringLiteral("Supporting"));
    VSFg->SetColWidth(P_Name, 2800);
}

void Update_Supporting::Cmd_Comp_Click() {
    Init_Grid_Det();
    txt_BnkCode->clear();
    txt_BnkName->clear();
    orv::periods::Pick_Company(Txt_Comp);
}

void Update_Supporting::cmdBankCode_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Init_Grid_Det();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT BA_BANKCODE AS BankCode, BM_BANKNAME AS Bank FROM ZB_FIN_BANK_ACCOUNTS "
                                 "JOIN ZB_FIN_BANKMST ON BA_BANKID = BM_BANKID WHERE BA_COMPANY = ? ORDER BY BA_BANKCODE"),
                  {Tag(Txt_Comp).toInt()}, App_Conn(), 2, QStringLiteral("Select Bank"), 1500, 1400);
    const Lov_Picker pick = Get_Lov_Object();
    txt_BnkCode->setText(pick.Get_Column_1());
    txt_BnkName->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

void Update_Supporting::Cmd_View_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Please select Company"), vbCritical);
    if (txt_BnkCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Please select Bank"), vbCritical);
    Wait_Cursor wait;
    Init_Grid_Det();
    orv::db::Sql_Filter f;
    if (DTP_Chq_From->Has_Value() && DTP_Chq_To->Has_Value()) {
        f.And(orv::db::Sql_Filter::Literal("TM_CHEQUE_DATE >= ?", {DTP_Chq_From->Value()}));
        f.And(orv::db::Sql_Filter::Literal("TM_CHEQUE_DATE < ?", {DTP_Chq_To->Value().addDays(1)}));
    }
    if (DTP_Doc_From->Has_Value() && DTP_Doc_To->Has_Value()) {
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE >= ?", {DTP_Doc_From->Value()}));
        f.And(orv::db::Sql_Filter::Literal("TM_DOCDATE < ?", {DTP_Doc_To->Value().addDays(1)}));
    }
    orv::db::Recordset rs(App_Conn());
    // The bank picked from the list, by its code.
    QVariantList values{Tag(Txt_Comp).toInt(), orv::ui::Shown_Whole(txt_BnkCode)};
    values += f.Values();
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TRX_DOCCODE, TM_PARTYTYPE, "
                           "TM_PARTYCODE, TM_PARTICULARS, TM_CHEQUE_NO, TM_CHEQUE_DATE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                           "TM_CHEQUE_SIGNED_BY, TM_CHEQUE_SIGNED_DT FROM ZB_FIN_TRXMAIN "
                           "JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANK_ACCOUNTS ON BA_BANKCODE = TM_BANK_CODE AND BA_GLCODE_BNK = TM_GLCODE "
                           "WHERE TM_SRC_COMPANY = ? AND TM_BANK_CODE = ? AND TRX_DOCCODE = '10' "
                           "AND COALESCE(TM_CHEQUE_APPROVED_YN, 'N') = 'N'") +
                f.Sql() + QStringLiteral(" ORDER BY TM_CHEQUE_DATE, TM_DOCNO, TM_DOCDATE"),
            values);
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSF_det->SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString type = rs["TM_PARTYTYPE"].Str(), code = rs["TM_PARTYCODE"].Str();
        VSF_det->SetTextMatrix(r, D_TrxId, rs["TM_TRXID"].Str());
        VSF_det->SetTextMatrix(r, D_SrNo, rs["TM_SRNO"].Str());
        VSF_det->SetTextMatrix(r, D_TrxType, rs["TM_TRXTYPE"].Str());
        VSF_det->SetTextMatrix(r, D_DocNo, QString::number(rs["TM_DOCNO"].Lng()));
        VSF_det->SetTextMatrix(r, D_DocDate, Day(rs["TM_DOCDATE"].Date()));
        VSF_det->SetTextMatrix(r, D_DocCode, rs["TRX_DOCCODE"].Str());
        VSF_det->SetTextMatrix(r, D_Party, code.isEmpty() ? rs["TM_PARTICULARS"].Str() : Get_Party_Name(type, code));
        VSF_det->SetTextMatrix(r, D_PartyType, type);
        VSF_det->SetTextMatrix(r, D_PartyCode, code);
        VSF_det->SetTextMatrix(r, D_ChqNo, rs["TM_CHEQUE_NO"].Str());
        VSF_det->SetTextMatrix(r, D_ChqDate, Day(rs["TM_CHEQUE_DATE"].Date()));
        VSF_det->SetTextMatrix(r, D_Amount, orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        VSF_det->SetTextMatrix(r, D_DrCr, rs["TM_DRCR_FLG"].Str());
        VSF_det->SetTextMatrix(r, D_SignedBy, Get_Employee_Name(rs["TM_CHEQUE_SIGNED_BY"].Str()));
        VSF_det->SetTextMatrix(r, D_SignedDate, Day(rs["TM_CHEQUE_SIGNED_DT"].Date()));
    }
}

void Update_Supporting::Load_Papers() {
    const int row = VSF_det->Row();
    if (row < 1 || VSF_det->Rows() < 2) return;
    const QString trx = VSF_det->TextMatrix(row, D_TrxId), supplier = VSF_det->TextMatrix(row, D_PartyCode);
    if (trx.isEmpty() || supplier.isEmpty() || VSF_det->TextMatrix(row, D_PartyType) != QLatin1String("S"))
        throw orv::db::Refusal(QStringLiteral("This record is not eligible for Supporting"), vbInformation);
    paper_trx_ = orv::typed::Shown_Whole(trx);
    paper_supplier_ = supplier;
    Init_Grid_vsfg();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SP_SUPPORTING_ID, SP_SUPPORTING_NAME, CASE WHEN TSP_TRXID IS NULL THEN 'N' ELSE 'Y' END AS CHOSEN "
                           "FROM ZB_SUPLMST_SUPPORTING LEFT JOIN ZB_TRX_SUPPORTING ON TSP_TRXID = ? "
                           "AND TSP_SUPL_CODE = SP_SUPL_CODE AND TSP_SUPPORTING_ID = SP_SUPPORTING_ID "
                           "WHERE SP_SUPL_CODE = ? AND SP_ACTIVE = 'Y' ORDER BY SP_SUPPORTING_ID"),
            {paper_trx_, supplier});
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("No supporting found for this record"), vbInformation);
    fra_To->setVisible(true);
    fra_To->raise();
    VSFg->SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSFg->SetCell(Grid_Cell::Checked, r, P_Select, rs["CHOSEN"].Str() == QLatin1String("Y") ? 1 : 2);
        VSFg->SetTextMatrix(r, P_TrxId, trx);
        VSFg->SetTextMatrix(r, P_Supplier, supplier);
        VSFg->SetTextMatrix(r, P_Id, rs["SP_SUPPORTING_ID"].Str());
        VSFg->SetTextMatrix(r, P_Name, rs["SP_SUPPORTING_NAME"].Str());
    }
}

void Update_Supporting::Declare_Save() {
    save_.write = [this](orv::db::Connection& c) {
        c.Execute(QStringLiteral("DELETE FROM ZB_TRX_SUPPORTING WHERE TSP_TRXID = ? AND TSP_SUPL_CODE = ?"),
                  {paper_trx_, paper_supplier_});
        for (int r = 1; r < VSFg->Rows(); ++r)
            if (VSFg->Cell(Grid_Cell::Checked, r, P_Select).toInt() == 1)
                orv::db::Row(QStringLiteral("ZB_TRX_SUPPORTING"))
                    .Set({{"TSP_TRXID", paper_trx_}, {"TSP_SUPPORTING_ID", static_cast<int>(orv::typed::Shown_Whole(VSFg->TextMatrix(r, P_Id)))},
                          {"TSP_SUPL_CODE", paper_supplier_}})
                    .Insert(c);
    };
    save_.message = QStringLiteral("Records Updated");
    save_.messageStyle = vbOKOnly;
    save_.reload = [this] {
        Init_Grid_vsfg();
        fra_To->setVisible(false);
    };
}

void Update_Supporting::Cmd_Clear_Click() {
    Init_Grid_Det();
    Init_Grid_vsfg();
    Reset_Form(*this);
    for (DTPicker* d : {DTP_Chq_From, DTP_Chq_To, DTP_Doc_From, DTP_Doc_To}) d->Set_Value(QDate());
}
