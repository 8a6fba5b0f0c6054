#include "banking/forms/Bank_Header.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Voucher_Save.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QKeyEvent>

namespace orv::vouchers {

using namespace orv::ui;
namespace lc = orv::entry::col;

namespace {

const char* const kTrxTypeSql =
    "SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
    "AND TRX_DOCCODE = ? AND TRX_ACTIVE_YN = 'Y' AND TRX_NET_GLCODE = ? ORDER BY TRX_TYPE";

const char* const kBankAccountSql =
    "SELECT A.BA_BANKCODE AS Code, B.BM_BANKNAME AS BankName, A.BA_ACCOUNT_NAME, A.BA_ACCOUNTNO, A.BA_GLCODE_BNK, "
    "A.BA_MIN_BAL_REQD, A.BA_RTGS_IFSC_CODE FROM ZB_FIN_BANK_ACCOUNTS A "
    "LEFT JOIN ZB_FIN_BANKMST B ON A.BA_BANKID = B.BM_BANKID WHERE A.BA_COMPANY = ? AND A.BA_BANK_CASH_FLG = ?";

} // namespace

bool Pick_Voucher_Company(QLineEdit* codeBox, QLineEdit* nameBox) {
    const QString before = codeBox->text();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, App_Conn(), 2, QStringLiteral("Select Company"), 500, 500);
    const auto pick = Get_Lov_Object();
    codeBox->setText(pick.Get_Column_1());
    nameBox->setText(pick.Get_Column_2());
    return codeBox->text() != before;
}

Bank_Account Read_Bank_Account(int company, int bankCode, bool cash) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QString::fromLatin1(kBankAccountSql) + QStringLiteral(" AND A.BA_BANKCODE = ?"),
            {company, QString::fromLatin1(cash ? "C" : "B"), bankCode});
    Bank_Account a;
    a.chosen = rs.RecordCount() > 0;
    if (!a.chosen) return a;
    a.code = rs[0].Str();
    a.bankName = rs[1].Str();
    a.accountName = rs[2].Str();
    a.accountNo = rs[3].Str();
    a.glCode = rs[4].Str();
    a.minBalance = rs[5].Dbl();
    a.rtgs = rs[6].Str();
    return a;
}

Bank_Account Pick_Bank_Account(int company, bool cash, bool leaveOutReserved) {
    QString sql = QString::fromLatin1(kBankAccountSql);
    if (leaveOutReserved) sql += QStringLiteral(" AND A.BA_BANKCODE NOT IN (1, 19, 29)");
    sql += QStringLiteral(" ORDER BY A.BA_BANKCODE");
    Lov_Picker lov;
    lov.Show_List(sql, {company, QString::fromLatin1(cash ? "C" : "B")}, App_Conn(), 3,
                  QString::fromLatin1(cash ? "Select Cash" : "Select Bank"), 500, 500);
    const auto pick = Get_Lov_Object();
    Bank_Account a;
    a.chosen = pick.Chosen();
    if (!a.chosen) return a;
    a.code = pick.Get_Column_1();
    a.bankName = pick.Get_Column_2();
    a.accountName = pick.Get_Column_3();
    a.accountNo = pick.Get_Column_4();
    a.glCode = pick.Get_Column_5();
    a.minBalance = grid::Leading_Number(pick.Get_Column_6());
    a.rtgs = pick.Get_Column_7();
    return a;
}

QString First_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QString::fromLatin1(kTrxTypeSql), {company, docCode, bankGl});
    return rs.RecordCount() == 0 ? QString() : rs[0].Str();
}

Lov_Picker Pick_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl) {
    Lov_Picker lov;
    lov.Show_List(QString::fromLatin1(kTrxTypeSql), {company, docCode, bankGl}, App_Conn(), 2,
                  QStringLiteral("Select Trx Type"), 500, 500);
    return Get_Lov_Object();
}

QString Pick_Pay_To(const QString& supplierCode, const QString& supplierName) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SP_PAYTO AS PayTo FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ? ORDER BY SP_PAYTO"),
                  {supplierCode}, App_Conn(), 1, QStringLiteral("Select PayTo"), 500, 500);
    const auto pick = Get_Lov_Object();
    return pick.Chosen() ? pick.Get_Column_1() : supplierName;
}

Lov_Picker Pick_Cashline_Destination(int bankCode) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CL_DESTINATION, CL_CHARGES FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ? "
                                 "ORDER BY CL_DESTINATION"),
                  {bankCode}, App_Conn(), 2, QStringLiteral("Select Destination"), 0, 0);
    return Get_Lov_Object();
}

bool Check_Team_Location(VSFlexGrid& g) {
    const Line_Gap gap = Team_Location_Gap(Read_Lines(g));
    if (gap.line < 0) return true;
    MsgBox(gap.message, vbInformation);
    Try_Set_Focus(&g);
    g.SetCol(gap.column);
    return false;
}

void Particulars_Take_Enter(VSFlexGrid& grid) {
    On(&grid, &VSFlexGrid::KeyPressEdit, &grid, [](int, int col, int& key) {
        if (col != lc::Particulars || key != 13) return;
        key = 0;
        if (QWidget* editor = QApplication::focusWidget())
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier));
    });
}

bool Run_Voucher_Save(const std::function<void()>& save) {
    try {
        Wait_Cursor wait;
        save();
        return true;
    } catch (const orv::db::DbError& e) {
        MsgBox(QStringLiteral("Error Occured while saving\r\n%1 %2").arg(e.Number).arg(e.Description), vbCritical,
               QStringLiteral("Error"));
    }
    return false;
}

} // namespace orv::vouchers
