/*
 * Loads, checks and replaces the charge rates of one bank account. A save passes the lines through
 * Check_Cashline_Rates before anything is deleted, and both the check and the insert get a rate's
 * text from Cashline_Rate_Text, so what was checked is what is stored. An empty rate becomes "0"
 * on saving and therefore loads as 0 afterwards, not as none.
 */
#include "equity/core/Cashline_Charges.h"

#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"

#include <QSet>

namespace orv::equity {

QString Cashline_Bank_List_Sql() {
    return QStringLiteral(
        "SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_ACCOUNT_NAME, a.BA_ACCOUNTNO, a.BA_GLCODE_BNK "
        "FROM ZB_FIN_BANK_ACCOUNTS a INNER JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
        "WHERE a.BA_BANK_CASH_FLG = ? ORDER BY a.BA_BANKCODE");
}

std::vector<Cashline_Rate> Load_Cashline_Rates(orv::db::Connection& c, int bankCode) {
    std::vector<Cashline_Rate> out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CL_DESTINATION, CL_CHARGES FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ? "
                           "ORDER BY CL_DESTINATION"),
            {bankCode});
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["CL_DESTINATION"].Str(), rs["CL_CHARGES"].IsNull()
                                                       ? std::nullopt
                                                       : std::optional(orv::typed::Shown_Figure(rs["CL_CHARGES"].Str()))});
    return out;
}

orv::typed::Kind Cashline_Rate_Kind() {
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_CASHLINE_CHARGES"), QStringLiteral("CL_CHARGES"))
        .At_Most(orv::money::Figure{100, 0});
}

std::optional<QString> Cashline_Rate_Text(const std::optional<orv::money::Figure>& rate) {
    if (!rate) return QStringLiteral("0");
    // The form's column has this kind too: a rate it took is stored as typed.
    const QString text = orv::typed::Figure_Text(*rate);
    // The text is scanned by the column's kind, so a rate over the limit of 100 is refused here
    // just as one the column cannot hold.
    if (orv::typed::Scan(Cashline_Rate_Kind(), text).Refused()) return std::nullopt;
    return text;
}

std::optional<QString> Check_Cashline_Rates(const std::vector<Cashline_Rate>& lines) {
    QSet<QString> seen;
    bool ended = false;
    int endLine = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const int n = static_cast<int>(i) + 1;
        if (l.destination.trimmed().isEmpty()) {
            if (!ended) endLine = n;
            ended = true;
            // A rate typed without a destination would be lost silently.
            if (l.rate) return QStringLiteral("Enter Destination in line %1").arg(n);
            continue;
        }
        if (ended) return QStringLiteral("Enter Destination in line %1").arg(endLine);
        if (!Cashline_Rate_Text(l.rate)) return QStringLiteral("Enter Numeric Value");
        // Destinations are compared trimmed and in upper case, so "Pune" and " PUNE" count as a
        // repeat.
        const QString key = l.destination.trimmed().toUpper();
        if (seen.contains(key)) return QStringLiteral("Destination %1 is repeated").arg(l.destination.trimmed());
        seen.insert(key);
    }
    return std::nullopt;
}

void Write_Cashline_Rates(orv::db::Connection& c, int bankCode, const std::vector<Cashline_Rate>& lines) {
    if (bankCode <= 0) throw orv::db::Refusal(QStringLiteral("Select Bank"), orv::ui::vbInformation);
    // Must come before the delete, so that refused lines leave the stored rates as they were.
    if (const auto bad = Check_Cashline_Rates(lines))
        throw orv::db::Refusal(*bad, orv::ui::vbInformation);
    // The account's rates are replaced as a whole: a destination no longer among the lines is
    // gone, and an empty list clears the account.
    c.Execute(QStringLiteral("DELETE FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ?"), {bankCode});
    for (const auto& l : lines) {
        // Stopping at the first empty destination loses nothing, since the check has refused any
        // destination or rate below it.
        if (l.destination.trimmed().isEmpty()) break;
        orv::db::Row r(QStringLiteral("ZB_CASHLINE_CHARGES"));
        // The check has already obtained a text for this rate, so the optional holds a value here.
        r.Set({{"CL_BANK_CODE", bankCode}, {"CL_DESTINATION", l.destination}, {"CL_CHARGES", *Cashline_Rate_Text(l.rate)}});
        r.Insert(c);
    }
}

} // namespace orv::equity
