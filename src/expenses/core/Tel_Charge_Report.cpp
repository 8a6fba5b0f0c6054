/*
 * Reads the figures for a telephone charge report: the charge types, the charge sums of confirmed
 * bills and the payments of their journals. Query_Tel_Charge_Records returns flat records, one per
 * charge type, ordered by telephone in the summary and by bill date and bill in details. A
 * record's trxId, filled only in details, is what a caller can look up in the hash from
 * Query_Tel_Payments, which is keyed by journal.
 */
#include "expenses/core/Tel_Charge_Report.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::expenses {

std::vector<Tel_Charge_Type> Query_Tel_Charge_Types(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT CT_TYPE, CT_NAME FROM ZB_TEL_CHARGE_TYPES ORDER BY CT_TYPE"));
    std::vector<Tel_Charge_Type> types;
    for (; !rs.Eof(); rs.MoveNext()) types.push_back({rs["CT_TYPE"].Int(), rs["CT_NAME"].Str()});
    return types;
}

QString Tel_Charge_Report_Type_Name(const QString& letter) {
    static const QHash<QString, QString> names{
        {QStringLiteral("P"), QStringLiteral("Pager")},      {QStringLiteral("H"), QStringLiteral("Hotline")},
        {QStringLiteral("N"), QStringLiteral("Landline")},   {QStringLiteral("M"), QStringLiteral("Mobile")},
        {QStringLiteral("S"), QStringLiteral("Phone Plus")}, {QStringLiteral("V"), QStringLiteral("VSAT")},
        {QStringLiteral("I"), QStringLiteral("Internet")},   {QStringLiteral("D"), QStringLiteral("Data Circuit")}};
    return names.value(letter);
}

std::vector<Tel_Charge_Record> Query_Tel_Charge_Records(orv::db::Connection& c, const Tel_Charge_Selection& s) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("h.BH_AUTHORITY"), s.authority);
    // Only "*" and "-M" are special; other text, an empty one included, is compared as a type
    // letter. A telephone whose type is null fails all three conditions.
    if (s.type == QLatin1String("*")) f.And(orv::db::Sql_Filter::Literal("t.DT_TEL_TYPE IS NOT NULL"));
    else if (s.type == QLatin1String("-M")) f.And(orv::db::Sql_Filter::Literal("t.DT_TEL_TYPE IS NOT NULL AND t.DT_TEL_TYPE <> 'M'"));
    else f.And(orv::db::Sql_Filter::Literal("t.DT_TEL_TYPE = ?", {s.type}));
    // Bill dates use a half-open range so that a time of day on the last day still counts: with
    // `to` at 31 March the test is "before 1 April". The period test is BETWEEN, which takes both
    // ends as given.
    if (s.byBillDate) f.And(orv::db::Sql_Filter::Literal("h.BH_BILL_DATE >= ? AND h.BH_BILL_DATE < ?", {s.from, s.to.addDays(1)}));
    else f.And(orv::db::Sql_Filter::Literal("h.BH_PERIOD_MAIN BETWEEN ? AND ?", {s.from, s.to}));
    // The database sums each row's charges per type: one record per row and type.
    const QString common = QStringLiteral("t.DT_TELE_NO, h.BH_AUTHORITY, d.BD_CHARGE_TYPE, sm.SM_NAME, t.DT_TEL_TYPE, "
                                          "t.DT_COMMENCEMENT_DATE, t.DT_SURRENDER_DATE");
    const QString bill = QStringLiteral(", h.BH_ID, h.BH_BILL_NO, h.BH_BILL_DATE, h.BH_DUE_DATE, h.BH_TRXID_MAIN, "
                                        "h.BH_PERIOD_FROM, h.BH_PERIOD_TO, h.BH_PERIOD_MAIN");
    // The same list serves SELECT and GROUP BY, so a column added to it is selected and grouped
    // together. Without the bill columns, bills of one telephone number and authority fall into
    // one sum per charge type, as long as the telephone's type and dates agree too.
    const QString groups = common + (s.details ? bill : QString());
    // Charge type is not part of either order, so the charge types within a row come in no fixed
    // sequence and must be told apart by chargeType.
    const QString order = s.details ? QStringLiteral(" ORDER BY h.BH_BILL_DATE, t.DT_TELE_NO || CAST(h.BH_ID AS VARCHAR(12))")
                                    : QStringLiteral(" ORDER BY t.DT_TELE_NO, h.BH_AUTHORITY");
    orv::db::Recordset rs(c);
    // The inner joins leave out a bill that has no charge lines. COALESCE gives 0 for a group
    // whose amounts are all null. The company is bound first because its placeholder stands ahead
    // of the filter's.
    rs.Open(QStringLiteral("SELECT ") + groups + QStringLiteral(", COALESCE(") +
                orv::money::Sum_Paise_Sql(c, QStringLiteral("d.BD_AMOUNT")) + QStringLiteral(", 0) AS AMT "
                                                                "FROM ZB_TEL_BILLS_HEADER h "
                                                                "JOIN ZB_TEL_BILLS_DETAILS d ON d.BD_ID = h.BH_ID "
                                                                "JOIN ZB_SUPLMST sm ON sm.SM_SUPPLIER_CODE = h.BH_AUTHORITY "
                                                                "JOIN ZB_TELEPHONES t ON t.DT_ID = h.BH_TEL_ID "
                                                                "WHERE h.BH_COMPANY = ? AND h.BH_STATUS = 'F'") +
                f.Sql() + QStringLiteral(" GROUP BY ") + groups + order,
            QVariantList{s.company} + f.Values());
    std::vector<Tel_Charge_Record> records;
    records.reserve(rs.RecordCount());
    // A period's charges of every telephone: the columns are found once.
    const int telNo = rs.FieldIndex(QStringLiteral("DT_TELE_NO")), type = rs.FieldIndex(QStringLiteral("BD_CHARGE_TYPE")),
              name = rs.FieldIndex(QStringLiteral("SM_NAME")), telType = rs.FieldIndex(QStringLiteral("DT_TEL_TYPE")),
              commencement = rs.FieldIndex(QStringLiteral("DT_COMMENCEMENT_DATE")),
              surrender = rs.FieldIndex(QStringLiteral("DT_SURRENDER_DATE")), amount = rs.FieldIndex(QStringLiteral("AMT"));
    // The summary does not select these columns, so their indexes may be used only under
    // s.details.
    const int billId = rs.FieldIndex(QStringLiteral("BH_ID")), billNo = rs.FieldIndex(QStringLiteral("BH_BILL_NO")),
              billDate = rs.FieldIndex(QStringLiteral("BH_BILL_DATE")), due = rs.FieldIndex(QStringLiteral("BH_DUE_DATE")),
              trx = rs.FieldIndex(QStringLiteral("BH_TRXID_MAIN")), from = rs.FieldIndex(QStringLiteral("BH_PERIOD_FROM")),
              to = rs.FieldIndex(QStringLiteral("BH_PERIOD_TO")), main = rs.FieldIndex(QStringLiteral("BH_PERIOD_MAIN"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Tel_Charge_Record r;
        r.telNo = rs[telNo].Str();
        r.chargeType = rs[type].Int();
        r.authorityName = rs[name].Str();
        r.typeName = Tel_Charge_Report_Type_Name(rs[telType].Str());
        r.commencement = rs[commencement].Date();
        r.surrender = rs[surrender].Date();
        r.key = r.telNo;
        if (s.details) {
            r.billId = rs[billId].Lng();
            // Telephone 2345 with bill 91 gets the key "234591", the same text the details order
            // is built from.
            r.key += QString::number(r.billId);
            r.billNo = rs[billNo].Str();
            r.billDate = rs[billDate].Date();
            r.dueDate = rs[due].Date();
            r.trxId = rs[trx].Lng();
            r.periodFrom = rs[from].Date();
            r.periodTo = rs[to].Date();
            r.periodMain = rs[main].Date();
        }
        // The SQL sum is already in paise, so it is read as a plain integer and not converted from
        // rupees.
        r.paise = rs[amount].Lng();
        records.push_back(std::move(r));
    }
    return records;
}

QHash<qint64, Tel_Payment> Query_Tel_Payments(orv::db::Connection& c, int company, const QString& authority,
                                             const QDate& fromPeriod) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("TM_PARTYCODE"), authority);
    orv::db::Recordset rs(c);
    // A payment here is a line that links to a journal other than itself, carries a bank code and
    // has no reversal. Sorting by link, date and id puts the earliest payment of each journal
    // first, which the loop below depends on.
    rs.Open(QStringLiteral("SELECT TM_LINK_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE FROM ZB_FIN_TRXMAIN "
                           "WHERE TM_GLCODE IN (SELECT DISTINCT TA_CRGL_CODE FROM ZB_TEL_CHARGES) "
                           "AND TM_TRXID <> TM_LINK_TRXID AND TM_BANK_CODE IS NOT NULL AND TM_REV_TRXID IS NULL "
                           "AND TM_SRC_COMPANY = ? AND TM_PARTYTYPE = 'S' AND TM_PERIOD >= ?") +
                f.Sql() + QStringLiteral(" ORDER BY TM_LINK_TRXID, TM_DOCDATE, TM_TRXID"),
            QVariantList{company, fromPeriod} + f.Values());
    QHash<qint64, Tel_Payment> payments;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 link = rs["TM_LINK_TRXID"].Lng();
        // Later payments of the same journal are skipped: with payments on 5 May and 9 May, the
        // one of 5 May is kept. A null document number becomes an empty text.
        if (!payments.contains(link))
            payments.insert(link, {rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].IsNull() ? QString() : QString::number(rs["TM_DOCNO"].Lng()), rs["TM_DOCDATE"].Date()});
    }
    return payments;
}

} // namespace orv::expenses
