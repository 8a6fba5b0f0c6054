/*
 * Looks up the display text that belongs to a code, with one query per call. Nearly every function
 * passes its SQL and key to a shared reader that takes the first column of the first row; the bank
 * name and the state list read their own recordsets because they need two columns. The party
 * lookup is a dispatcher over the single-master functions, turning the code into a number first
 * where the master has a numeric key. The employee list differs from the rest in that it only
 * builds query text. No state is shared, so the calls may come in any order.
 */
#include "app/Name_Lookups.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <limits>

namespace {

// The first column of the first row the query returns, as text (NULL reads
// as empty); `notFound` when it returns no row.
QString Read_Name(const QString& sql, const QVariantList& params, const QString& notFound = QString()) {
    orv::db::Recordset rs;
    rs.Open(sql, params);
    // A row that is found but holds NULL gives empty text, not notFound. The callers here leave
    // notFound at its default, so an unmatched key gives a null QString.
    const QString name = rs.RecordCount() > 0 ? rs.Fields(0).Str() : notFound;
    rs.Close();
    return name;
}

// The number a party code begins with (blanks before it skipped, an optional
// sign, digits with an optional fraction), rounded half away from zero to a
// 32-bit whole number; 0 when the code does not begin with a number.
int Leading_Whole_Number(const QString& code) {
    qsizetype i = 0;
    const qsizetype n = code.size();
    while (i < n && (code[i] == QLatin1Char(' ') || code[i] == QLatin1Char('\t'))) ++i;
    const qsizetype start = i;
    // The loops that follow also require a character code below 128, because QChar::isDigit
    // accepts the digits of other scripts as well.
    if (i < n && (code[i] == QLatin1Char('+') || code[i] == QLatin1Char('-'))) ++i;
    while (i < n && code[i].isDigit() && code[i].unicode() < 128) ++i;
    if (i < n && code[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && code[i].isDigit() && code[i].unicode() < 128) ++i;
    }
    bool ok = false;
    const double value = code.mid(start, i - start).toDouble(&ok);
    // Reached with no usable digits, such as an empty code, "ABC" or a lone "+".
    if (!ok) return 0;
    const double rounded = std::round(value);
    // The range is tested on the double, before the cast, because converting an out-of-range
    // double to int is undefined behaviour.
    if (rounded > std::numeric_limits<int>::max() || rounded < std::numeric_limits<int>::min())
        throw orv::db::DbError(orv::db::ErrOverflow, QStringLiteral("Overflow"), QStringLiteral("Get_Party_Name"));
    return static_cast<int>(rounded);
}

} // namespace

QString Get_Sundry_Desc(int recType, const QString& code) {
    if (code.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"),
                     {recType, code});
}

QString Get_Company_Name(int companyId) {
    if (companyId == 0) return QString();
    return Read_Name(QStringLiteral("SELECT CP_NAME FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?"), {companyId});
}

// Has no shortcut for an empty code: the key goes to the database as it is and normally matches
// nothing.
QString Get_GL_Desc(const QString& glCode) {
    return Read_Name(QStringLiteral("SELECT GM_GLDESC FROM ZB_GLMST WHERE GM_GLCODE = ?"), {glCode});
}

QString Get_Bank_Name(int bankCode) {
    orv::db::Recordset rs;
    // An inner join, so an account whose bank row is missing returns no row at all and falls to
    // "No Bank", just like an unknown account.
    rs.Open(QStringLiteral("SELECT BM_BANKNAME, BM_BRANCH FROM ZB_FIN_BANK_ACCOUNTS, ZB_FIN_BANKMST "
                           "WHERE BA_BANKID = BM_BANKID AND BA_BANKCODE = ?"),
            {bankCode});
    const QString name = rs.RecordCount() > 0 ? rs[QStringLiteral("BM_BANKNAME")].Str() + rs[QStringLiteral("BM_BRANCH")].Str()
                                              : QStringLiteral("No Bank");
    rs.Close();
    return name;
}

QString Get_Equity_Name(int equityId) {
    if (equityId == 0) return QString();
    return Read_Name(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {equityId});
}

QString Get_ExpType_Desc(const QString& expCode) {
    if (expCode.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_EXPCODE = ?"), {expCode});
}

QString Get_Charge_Type_Name(int chargeType) {
    if (chargeType == 0) return QString();
    return Read_Name(QStringLiteral("SELECT CT_NAME FROM ZB_TEL_CHARGE_TYPES WHERE CT_TYPE = ?"), {chargeType});
}

QString Get_Related_Party_Name(const QString& code) {
    if (code.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT RP_NAME FROM ZB_RELATED_PARTY WHERE RP_CODE = ?"), {code});
}

QString Get_State_Name(const QString& stateCode) {
    return Read_Name(QStringLiteral("SELECT GS_STATE_NAME FROM ZB_GST_STATE_MST WHERE GS_STATE_CODE = ?"), {stateCode});
}

// Reads the same master row as Get_GL_Desc and Get_GL_Party_Appl, each with its own query; a
// caller that needs all three makes three reads.
QString Get_GL_Acc_Type(const QString& glCode) {
    return Read_Name(QStringLiteral("SELECT GM_ACC_TYPE FROM ZB_GLMST WHERE GM_GLCODE = ?"), {glCode});
}

QString Get_GL_Party_Appl(const QString& glCode) {
    return Read_Name(QStringLiteral("SELECT GM_PARTY_APPL FROM ZB_GLMST WHERE GM_GLCODE = ?"), {glCode});
}

QString Get_Security_Name(int securityId) {
    if (securityId == 0) return QString();
    return Read_Name(QStringLiteral("SELECT SC_SHORTNAME FROM ZB_SECURITYMST WHERE SC_SECURITY_ID = ?"), {securityId});
}

QString Get_Employee_Name(const QString& empCode) {
    if (empCode.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT EM_NAME FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {empCode});
}

QString Get_Depositor_Name(const QString& code) {
    if (code.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT DE_NAME FROM ZB_DEPOSITORS WHERE DE_CODE = ?"), {code});
}

QString Get_Other_Party_Name(int partyCode) {
    if (partyCode == 0) return QString();
    return Read_Name(QStringLiteral("SELECT OP_NAME FROM ZB_OTHER_PARTIES WHERE OP_PARTY_CODE = ?"), {partyCode});
}

QString Get_Client_Name(const QString& clientNo) {
    if (clientNo.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT CM_NAME FROM ZB_CLIENTMST WHERE CM_CLIENT_NO = ?"), {clientNo});
}

QString Get_Supplier_Name(const QString& supplierCode) {
    if (supplierCode.isEmpty()) return QString();
    return Read_Name(QStringLiteral("SELECT SM_NAME FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {supplierCode});
}

// Read_Name keeps only the first row, so the ORDER BY decides between two matches. For "ab1" the
// keys are "ab1" and "AB1"; if both are stored, "ab1" sorts as 0 and wins. The reverse is not
// tried: typing "AB1" does not find a row stored as "ab1".
QString Get_Team_Ref(const QString& teamCode) {
    // A team stored under both spellings answers with the one typed.
    return Read_Name(QStringLiteral("SELECT SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 "
                                    "AND (SM_CODE = ? OR SM_CODE = ?) "
                                    "ORDER BY CASE WHEN SM_CODE = ? THEN 0 ELSE 1 END"),
                     {teamCode, teamCode.toUpper(), teamCode});
}

QString Get_SubLoc1_Desc(const QString& code) {
    return Read_Name(QStringLiteral("SELECT SL_DESC FROM ZB_ASSET_SUBLOC1 WHERE SL_CODE = ?"), {code});
}

QString Get_SubLoc2_Desc(const QString& code) {
    return Read_Name(QStringLiteral("SELECT SL_DESC FROM ZB_ASSET_SUBLOC2 WHERE SL_CODE = ?"), {code});
}

// The empty-key shortcuts of the called functions still apply, so type "E" with an empty code also
// returns without a query.
QString Get_Party_Name(const QString& partyType, const QString& partyCode) {
    if (partyType.isEmpty() && partyCode.isEmpty()) return QString();
    if (partyType == QLatin1String("E")) return Get_Employee_Name(partyCode);
    if (partyType == QLatin1String("S")) return Get_Supplier_Name(partyCode);
    if (partyType == QLatin1String("D")) return Get_Depositor_Name(partyCode);
    // A code such as "ABC" becomes 0 here, which Get_Other_Party_Name answers with empty text
    // without a read; the same holds for "I" and Get_Security_Name.
    if (partyType == QLatin1String("O")) return Get_Other_Party_Name(Leading_Whole_Number(partyCode));
    if (partyType == QLatin1String("I")) return Get_Security_Name(Leading_Whole_Number(partyCode));
    if (partyType == QLatin1String("C")) return Get_Client_Name(partyCode);
    return QString();
}

QString Get_State_Combo_List() {
    // The blank entry comes first whatever the table holds, so an empty table still gives "#;".
    // States 01 and 02 named X and Y give "#;|#01;X|#02;Y".
    QString list = QStringLiteral("#;");
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST ORDER BY GS_STATE_CODE"));
    for (; !rs.Eof(); rs.MoveNext())
        list += QStringLiteral("|#") + rs[QStringLiteral("GS_STATE_CODE")].Str() + QLatin1Char(';') +
                rs[QStringLiteral("GS_STATE_NAME")].Str();
    rs.Close();
    return list;
}

QString Get_Employee_List_Sql(int companyId) {
    // The company id is the only value in the text, written by the program
    // as a number.
    QString sql = QStringLiteral(
        "SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, EM_COMPANY AS Companyid, "
        "EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST, ZB_COMPANYMST "
        "WHERE EM_COMPANY = CP_COMPANYID AND EM_ACTIVE_FLG = 'Y'");
    // The condition has to be added before the ORDER BY, and each piece starts with a blank to
    // keep the words apart. Company 7 gives "... AND EM_COMPANY = 7 ORDER BY EM_EMP_CODE"; any
    // value other than 0, negative ones included, is taken as a filter.
    if (companyId != 0) sql += QStringLiteral(" AND EM_COMPANY = ") + QString::number(companyId);
    sql += QStringLiteral(" ORDER BY EM_EMP_CODE");
    return sql;
}
