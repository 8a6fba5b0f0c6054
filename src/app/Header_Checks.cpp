#include "app/Header_Checks.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/Header_State.h"
#include "app/Login.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "schema/Suite_Modules.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using orv::ui::MsgBox;

namespace {

// Where each kind of party keeps its PAN and TDS tax code. Only these four
// carry TDS on a voucher.
struct Party_Master {
    const char* type;
    const char* table;
    const char* key;
    const char* pan;
    const char* taxCode;
    const char* name;     // as the "Enter ..." message names it
    bool numericKey;      // other parties are numbered
};

constexpr std::array<Party_Master, 4> kPartyMasters{{
    {"S", "ZB_SUPLMST", "SM_SUPPLIER_CODE", "SM_IT_PAN", "SM_TAX_CODE", "Supplier", false},
    {"C", "ZB_CLIENTMST", "CM_CLIENT_NO", "CM_PAN_NO", "CM_TAXCODE", "Client", false},
    {"D", "ZB_DEPOSITORS", "DE_CODE", "DE_IT_PAN", "DE_TAXCODE", "Depositor", false},
    {"O", "ZB_OTHER_PARTIES", "OP_PARTY_CODE", "OP_IT_PAN", "OP_TAXCODE", "Other Party", true},
}};

const Party_Master* Master_Of(const QString& partyType) {
    for (const auto& m : kPartyMasters)
        if (partyType == QLatin1String(m.type)) return &m;
    return nullptr;
}

// A typed code or number read as a whole number by the one scanner (blanks
// around it allowed, "007" is 7); none when the text is not one ("1e3",
// "12abc", "7.5").
std::optional<qint64> Whole_Number(const QString& text) {
    constexpr qint64 kWidest = 999999999999999999LL;
    const orv::typed::Scanned s = orv::typed::Scan(orv::typed::Kind::Whole(-kWidest, kWidest), text);
    if (s.outcome != orv::typed::Scanned::Outcome::Value) return std::nullopt;
    return orv::typed::Whole_Of(s);
}

// The GL codes that carry salaries, in the order the filter lists them.
constexpr std::array<const char*, 43> kSalaryGlCodes{
    "3901", "3902", "3903", "3904", "3905", "3906", "3907", "3908", "3911", "2601", "2615",
    "2646", "2602", "2603", "2604", "2605", "2608", "1660", "4039", "3716", "3717", "1662",
    "2611", "1661", "2609", "2607", "3078", "1663", "1664", "1667", "3718", "3719", "3721",
    "3056", "3909", "3167", "1668", "3914", "3915", "3916", "3917", "3918", "3919"};

void Refuse_Cheque_No(QLineEdit* chequeBox) {
    chequeBox->clear();
    chequeBox->setFocus();
}

} // namespace

void Set_Header_Party(const QString& partyCode, const QString& partyType) {
    g_HeaderPartyCode = partyCode;
    g_HeaderPartyType = partyType;
    g_HeaderTdsCode.clear();
    g_HeaderTdsRate = {};
}

void Set_Date_Control(orv::ui::DTPicker* picker) { g_DocDateControl = picker; }

bool Check_Party_TDS(const QString& partyCode, const QString& glCode, const QString& partyType) {
    const Party_Master* master = Master_Of(partyType);
    if (!master) return false;

    orv::db::Recordset rs;
    bool found = false;
    QVariant key = partyCode.trimmed();
    if (master->numericKey) {
        // A code that is no number names no other party.
        const auto number = Whole_Number(partyCode);
        if (number) key = *number;
        found = number.has_value();
    } else {
        found = true;
    }
    if (found) {
        // The tax code is joined loosely: a party without a TDS code (or with
        // one the tax master does not know) still gives its row.
        rs.Open(QStringLiteral("SELECT %1 AS PAN, %2 AS TAXCODE, XM_RATE, XM_GLCODE FROM %3 "
                               "LEFT JOIN ZB_TAXMST ON XM_TAXCODE = %2 AND XM_TAXTYPE = 'D' WHERE %4 = ?")
                    .arg(QLatin1String(master->pan), QLatin1String(master->taxCode), QLatin1String(master->table),
                         QLatin1String(master->key)),
                {key});
        found = rs.RecordCount() > 0;
    }
    if (!found) {
        MsgBox(QStringLiteral("Enter ") + QLatin1String(master->name), orv::ui::vbInformation);
        return false;
    }

    const QString pan = rs[QStringLiteral("PAN")].Str().trimmed();
    const QString taxCode = rs[QStringLiteral("TAXCODE")].Str();
    const QString taxGl = rs[QStringLiteral("XM_GLCODE")].Str().trimmed();
    const orv::money::Figure rate = rs[QStringLiteral("XM_RATE")].Figure();
    rs.Close();

    if (pan.isEmpty()) {
        MsgBox(QStringLiteral("PAN not available, Cannot Proceed"), orv::ui::vbInformation);
        g_HeaderTdsCode.clear();
        g_HeaderTdsRate = {};
        return false;
    }
    if (!taxGl.isEmpty() && taxGl != glCode.trimmed()) {
        MsgBox(QStringLiteral("Attached Tax Code not Valid for this GLCode, Valid GL : ") + taxGl);
        g_HeaderTdsCode.clear();
        g_HeaderTdsRate = {};
        return false;
    }
    g_HeaderTdsCode = taxCode;
    g_HeaderTdsRate = rate;
    return true;
}

bool Is_Cheque_Number(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    for (const QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

void Refuse_Invalid_Cheque_No(QLineEdit* chequeBox) {
    if (chequeBox->text().trimmed().isEmpty() || Is_Cheque_Number(chequeBox->text())) return;
    chequeBox->clear();
    throw orv::db::Refusal(QStringLiteral("Invalid Cheque No."), orv::ui::vbInformation).Focus(chequeBox);
}

bool Check_Cheque_No(QLineEdit* chequeBox, int bankCode) {
    orv::ui::Wait_Cursor hourglass;
    const QString typed = chequeBox->text().trimmed();

    // The books hold numbers: "000123" is cheque 123, and a text that is no
    // whole number lies in no book.
    bool inBook = false;
    if (const auto number = Whole_Number(typed)) {
        orv::db::Recordset books;
        books.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_CHEQUE_SERIES WHERE BC_BANKCODE = ? "
                                  "AND BC_FROM_NO <= ? AND BC_TO_NO >= ?"),
                   {bankCode, *number, *number});
        inBook = books.RecordCount() > 0;
    }
    if (!inBook) {
        MsgBox(QStringLiteral("Invalid Cheque No."), orv::ui::vbInformation);
        Refuse_Cheque_No(chequeBox);
        return false;
    }

    // Any document of the account that carries the number, whatever its
    // status: a cancelled one is reported too. The earliest is named.
    orv::db::Recordset used;
    used.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE FROM ZB_FIN_TRXMAIN "
                             "WHERE TM_BANK_CODE = ? AND TM_CHEQUE_NO = ? ORDER BY TM_TRXID, TM_SRNO"),
              {bankCode, typed});
    if (used.RecordCount() > 0) {
        const QString question =
            QStringLiteral(" This Cheque No Already Exists For \n TrxType : ") + used[QStringLiteral("TM_TRXTYPE")].Str() +
            QStringLiteral(",  DocNo : ") + QString::number(used[QStringLiteral("TM_DOCNO")].Lng()) +
            QStringLiteral(",  Doc Date : ") +
            QLocale::c().toString(used[QStringLiteral("TM_DOCDATE")].Date(), QStringLiteral("dd-MMM-yyyy")) +
            QStringLiteral("\n Do You Want To Proceed ?");
        used.Close();
        if (MsgBox(question, orv::ui::vbYesNo) != orv::ui::vbYes) {
            Refuse_Cheque_No(chequeBox);
            return false;
        }
    }
    return true;
}

void Refuse_Below_Minimum_Balance(int company, const QString& bankGlCode, qint64 voucherPaise, qint64 minimumPaise) {
    const qint64 balance = Get_GL_Balance_Upto(company, bankGlCode, orv::session::Business_Day(), QStringLiteral("00"));
    if (balance - voucherPaise >= minimumPaise) return;
    throw orv::db::Refusal(QStringLiteral("Condition of minimum balance of Rs. ") + orv::money::PlainPaiseText(minimumPaise) +
                               QStringLiteral(" is violated,Cannot Proceed"),
                           orv::ui::vbCritical);
}

bool May_See_Salary_Gl_Now(orv::db::Connection& c) {
    if (Administrator_Now(c)) return true;
    if (g_UserId.isEmpty()) return false;
    // The flag is the employee's, as the login reads it; the row that names
    // the employee is read now, so a row moved to another employee counts too.
    // A row of this module decides, and one made inactive here clears nobody
    // here; without one, his active rows of the other modules decide.
    const orv::db::Sql_Filter rows = User_Id_Rows(QStringLiteral("U.US_USERID"), g_UserId);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT U.US_USERID, U.US_MODULE_CODE, U.US_ACTIVE_FLG, E.EM_SHOW_SALGL_YN AS EMP_SALGL "
                           "FROM APPL_USERS U LEFT JOIN ZB_EMPMST E ON E.EM_EMP_CODE = U.US_EMP_CODE WHERE 1 = 1") +
                rows.Sql(),
            rows.Values());
    bool here = false, hereAll = true, other = false, otherAll = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!Same_User_Id(rs[QStringLiteral("US_USERID")].Str(), g_UserId)) continue;
        const bool active = rs[QStringLiteral("US_ACTIVE_FLG")].Str() == QLatin1String("Y");
        const bool cleared = active && rs[QStringLiteral("EMP_SALGL")].Str() == QLatin1String("Y");
        if (rs[QStringLiteral("US_MODULE_CODE")].Int() == orv::security::kThisModule) {
            here = true;
            hereAll = hereAll && cleared;
        } else if (active) {
            other = true;
            otherAll = otherAll && cleared;
        }
    }
    return here ? hereAll : other && otherAll;
}

orv::db::Sql_Filter Get_Salary_GL_Filter(const QString& prefix) {
    if (prefix != QLatin1String("TM") && prefix != QLatin1String("GM") && prefix != QLatin1String("GB")) return {};
    // Only an administrator and a user cleared for salaries see them; any
    // other user, whatever the type or flag says, does not. Asked at each
    // filling, so a user made one or the other since the login meets his
    // rows as they are.
    if (May_See_Salary_Gl_Now(App_Conn())) return {};
    // GL codes are text, bound as text: the list compares the same on every
    // database and never turns a code into a number.
    QVariantList codes;
    for (const char* code : kSalaryGlCodes) codes << QString::fromLatin1(code);
    return orv::db::Not_In(prefix.toLower() + QStringLiteral("_glcode"), codes);
}

bool Is_Salary_Gl_Code(const QString& glCode) {
    const QString code = glCode.trimmed();
    return std::any_of(kSalaryGlCodes.begin(), kSalaryGlCodes.end(), [&code](const char* s) { return code == QLatin1String(s); });
}

void Refuse_Hidden_Salary_Gl(orv::db::Connection& c, const QStringList& glCodes, const QString& words, int style) {
    if (std::none_of(glCodes.begin(), glCodes.end(), Is_Salary_Gl_Code)) return;
    if (!May_See_Salary_Gl_Now(c)) throw orv::db::Refusal(words, style);
}

bool Is_Settlement_Bank(double bankCode) { return bankCode == 1 || bankCode == 19 || bankCode == 29; }
