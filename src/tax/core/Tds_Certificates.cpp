/*
 * Lists the certificate details held on tax rows, totals the same rows, and stores changed
 * certificates. Detail_Sql builds the selection for both reads, one SELECT per party type, and
 * collects the bound values while it builds the text, so the two must be passed on together. A row
 * read by Read_Certificate_Rows keeps its certificate number as loaded and whether that was null.
 * Write_Certificates puts these back into its WHERE clause to detect a change made in between. The
 * writes open no transaction of their own, so a conflict halfway leaves the earlier updates for
 * the caller to roll back.
 */
#include "tax/core/Tds_Certificates.h"
#include "platform/db/Typed_Kind.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Grid_Format.h"

namespace orv::tax {

namespace {

// One branch of the union per entry. A new party type needs an entry here as well as in
// Cert_Party, since Detail_Sql walks this table alone.
struct Party_Kind {
    int type;
    const char* letter;   // TM_PARTYTYPE, null for lines without a party
    // Numeric master keys are cast to text here because TM_PARTYCODE is compared as text.
    const char* master;   // joined table and condition
    const char* name;
    // For the other masters the join is an inner one, so a line whose code is not in the master
    // drops out of the listing and of the summary.
    bool outer;           // a client missing from the master is still listed
};

const Party_Kind kKinds[] = {
    {kClient, "C", "ZB_CLIENTMST ON CM_CLIENT_NO = TM_PARTYCODE", "CM_NAME", true},
    {kIssuer, "I", "ZB_SECURITYMST ON CAST(SC_SECURITY_ID AS VARCHAR(20)) = TM_PARTYCODE", "SC_NAME", false},
    {kSupplier, "S", "ZB_SUPLMST ON SM_SUPPLIER_CODE = TM_PARTYCODE", "SM_NAME", false},
    {kEmployee, "E", "ZB_EMPMST ON EM_EMP_CODE = TM_PARTYCODE", "EM_NAME", false},
    {kDepositor, "D", "ZB_DEPOSITORS ON DE_CODE = TM_PARTYCODE", "DE_NAME", false},
    {kOtherParty, "O", "ZB_OTHER_PARTIES ON CAST(OP_PARTY_CODE AS VARCHAR(20)) = TM_PARTYCODE", "OP_NAME", false},
    {kNoParty, nullptr, nullptr, nullptr, false},
};

// For example, 3 gives "?, ?, ?" and 0 gives an empty string.
QString Placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The union of the selects the party type asks for, with its bound values.
QString Detail_Sql(const Cert_Filter& f, QVariantList& values) {
    // Values are appended in the order of the marks in the text: company, GL codes, the two dates,
    // tax code, party letter, party code. Each branch binds its own full set. With two GL codes
    // and no tax or party code, a branch with a letter binds 1 + 2 + 2 + 1 = 6 values and the one
    // without a letter 5, so all seven branches bind 41.
    QStringList selects;
    for (const Party_Kind& k : kKinds) {
        if (f.partyType != kAnyParty && f.partyType != k.type) continue;
        // Every branch must select the same columns in the same order for the UNION. The branch
        // without a master therefore supplies a typed NULL as the party name.
        QString sql = QStringLiteral(
            "SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_GLCODE, GM_GLDESC, TM_IP_FROM, TM_IP_TO, TM_PARTYCODE, "
            "TX_TAXCODE, TX_TAXTYPE, TX_TAXABLE_AMT, TX_PERCENTAGE, TX_TAX_AMOUNT, TX_TAX_DRCR_FLG, TX_FORM_NO, "
            "TX_FORM_DATE, TX_FORM_AMOUNT, TX_TRXID, TX_SRNO, %1 AS PARTYNAME, TM_STATUS, TM_ENTERED_BY "
            "FROM ZB_FIN_TRXMAIN JOIN ZB_FIN_TRXTAX ON TM_TRXID = TX_TRXID AND TM_SRNO = TX_SRNO "
            "LEFT JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE ")
                          .arg(k.name ? QLatin1String(k.name) : QLatin1String("CAST(NULL AS VARCHAR(100))"));
        if (k.master)
            sql += (k.outer ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ")) + QLatin1String(k.master) +
                   QLatin1Char(' ');
        sql += QStringLiteral("WHERE TX_TAXTYPE IN ('I', 'G') AND TM_SRC_COMPANY = ? AND TM_GLCODE IN (%1) "
                              "AND TM_DOCDATE >= ? AND TM_DOCDATE < ? AND TM_REV_TRXID IS NULL "
                              "AND TM_FINALISED_FLG = 'Y'")
                   .arg(Placeholders(static_cast<int>(f.glCodes.size())));
        values << f.company;
        for (const QString& gl : f.glCodes) values << gl;
        // The upper bound is the day after, exclusive. With a last day of 30 June the test is
        // "before 1 July", which keeps documents of 30 June that carry a time of day.
        values << f.from << f.to.addDays(1);
        // Without a chosen tax code, rows that have none are still left out.
        if (f.taxCode.isEmpty()) {
            sql += QStringLiteral(" AND TX_TAXCODE IS NOT NULL");
        } else {
            sql += QStringLiteral(" AND TX_TAXCODE = ?");
            values << f.taxCode;
        }
        // Pending means a null number. Write_Certificates stores an emptied number as null, so
        // such a row counts as pending again.
        if (f.pendingOnly) sql += QStringLiteral(" AND TX_FORM_NO IS NULL");
        if (!k.letter) {
            sql += QStringLiteral(" AND (TM_PARTYTYPE IS NULL OR TM_PARTYTYPE = 'N')");
        } else {
            sql += QStringLiteral(" AND TM_PARTYTYPE = ?");
            values << QString::fromLatin1(k.letter);
            if (f.partyCode.isEmpty()) {
                sql += QStringLiteral(" AND TM_PARTYCODE IS NOT NULL");
            } else {
                sql += QStringLiteral(" AND TM_PARTYCODE = ?");
                values << f.partyCode;
            }
        }
        selects << sql;
    }
    // UNION also folds rows that agree in every column. The transaction id, line number, tax code
    // and tax type are selected, so rows differing in one of them stay apart.
    return selects.join(QStringLiteral(" UNION "));
}

// Keeps a missing amount distinct from a stored zero.
std::optional<qint64> Amount(const orv::db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.Paise();
}

QString Percent(const orv::db::Field& f) {
    return f.IsNull() ? QString() : orv::typed::Figure_Text({f.Figure().Units(2), 2});
}

} // namespace

std::vector<Cert_Row> Read_Certificate_Rows(orv::db::Connection& conn, const Cert_Filter& f) {
    QVariantList values;
    const QString sql = QStringLiteral("SELECT * FROM (") + Detail_Sql(f, values) +
                        QStringLiteral(") D ORDER BY TX_TAXCODE, TM_TRXTYPE, TM_DOCNO, TX_TRXID, TX_SRNO");
    // The sort ends with the transaction id and line number, which fixes the order of lines
    // sharing a document number.
    orv::db::Recordset rs(conn);
    rs.Open(sql, values);
    std::vector<Cert_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Cert_Row r;
        r.taxCode = rs[QStringLiteral("TX_TAXCODE")].Str();
        r.taxType = rs[QStringLiteral("TX_TAXTYPE")].Str();
        r.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
        r.docNo = rs[QStringLiteral("TM_DOCNO")].Str();
        r.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
        r.glCode = rs[QStringLiteral("TM_GLCODE")].Str();
        r.glDesc = rs[QStringLiteral("GM_GLDESC")].Str();
        r.ipFrom = rs[QStringLiteral("TM_IP_FROM")].Date();
        r.ipTo = rs[QStringLiteral("TM_IP_TO")].Date();
        r.partyCode = rs[QStringLiteral("TM_PARTYCODE")].Str();
        r.partyName = rs[QStringLiteral("PARTYNAME")].Str();
        r.taxable = Amount(rs[QStringLiteral("TX_TAXABLE_AMT")]);
        r.percent = Percent(rs[QStringLiteral("TX_PERCENTAGE")]);
        r.taxAmount = Amount(rs[QStringLiteral("TX_TAX_AMOUNT")]);
        r.side = rs[QStringLiteral("TX_TAX_DRCR_FLG")].Str();
        // The null flag is kept beside the text because the later update must choose between IS
        // NULL and a comparison.
        r.formNoNull = rs[QStringLiteral("TX_FORM_NO")].IsNull();
        r.formNo = rs[QStringLiteral("TX_FORM_NO")].Str();
        r.formDate = rs[QStringLiteral("TX_FORM_DATE")].Date();
        r.formAmount = Amount(rs[QStringLiteral("TX_FORM_AMOUNT")]);
        r.trxId = rs[QStringLiteral("TX_TRXID")].Lng();
        r.srNo = rs[QStringLiteral("TX_SRNO")].Int();
        r.status = rs[QStringLiteral("TM_STATUS")].Str() == QLatin1String("R") ? QStringLiteral("Reversed") : QString();
        r.enteredBy = rs[QStringLiteral("TM_ENTERED_BY")].Str();
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<Cert_Summary_Row> Read_Certificate_Summary(orv::db::Connection& conn, const Cert_Filter& f) {
    QVariantList values;
    // Percentage and side are grouped too, so debits and credits are not netted: 100000 paise
    // debit and 20000 paise credit under one code give two rows. A tax code missing from ZB_TAXMST
    // keeps its totals and just lacks a description.
    const QString sql =
        QStringLiteral("SELECT D.TM_GLCODE, MAX(D.GM_GLDESC) AS GLDESC, D.TX_TAXCODE, XM_TAXDESC, D.TX_PERCENTAGE, "
                       "%1 AS TAXABLE, %2 AS TAX, D.TX_TAX_DRCR_FLG FROM (")
            .arg(orv::money::Sum_Paise_Sql(conn, QStringLiteral("COALESCE(D.TX_TAXABLE_AMT, 0)")),
                 orv::money::Sum_Paise_Sql(conn, QStringLiteral("COALESCE(D.TX_TAX_AMOUNT, 0)"))) +
        Detail_Sql(f, values) +
        QStringLiteral(") D LEFT JOIN ZB_TAXMST ON XM_TAXCODE = D.TX_TAXCODE AND XM_TAXTYPE = D.TX_TAXTYPE "
                       "GROUP BY D.TX_TAXCODE, XM_TAXDESC, D.TX_PERCENTAGE, D.TM_GLCODE, D.TX_TAX_DRCR_FLG "
                       "ORDER BY D.TM_GLCODE, D.TX_TAXCODE, D.TX_PERCENTAGE, D.TX_TAX_DRCR_FLG");
    orv::db::Recordset rs(conn);
    rs.Open(sql, values);
    std::vector<Cert_Summary_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        out.push_back({rs[QStringLiteral("TM_GLCODE")].Str(), rs[QStringLiteral("GLDESC")].Str(),
                       rs[QStringLiteral("TX_TAXCODE")].Str(), rs[QStringLiteral("XM_TAXDESC")].Str(),
                       Percent(rs[QStringLiteral("TX_PERCENTAGE")]), rs[QStringLiteral("TAXABLE")].Lng(),
                       rs[QStringLiteral("TAX")].Lng(), rs[QStringLiteral("TX_TAX_DRCR_FLG")].Str()});
    }
    return out;
}

void Write_Certificates(orv::db::Connection& conn, const std::vector<Cert_Update>& updates) {
    for (const Cert_Update& u : updates) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXTAX"));
        // Number and date become typed nulls when blank, while the amount is written in either
        // case.
        r.Set("TX_FORM_NO", u.formNo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.formNo))
            .Set("TX_FORM_DATE", u.formDate.isValid() ? QVariant(u.formDate) : QVariant(QMetaType(QMetaType::QDate)))
            .Set_Paise("TX_FORM_AMOUNT", u.amount);
        QString where = QStringLiteral("TX_TRXID = ? AND TX_SRNO = ? AND TX_TAXTYPE IN ('I', 'G') AND TX_TAXCODE = ? AND ");
        QVariantList values{u.trxId, u.srNo, u.taxCode};
        // In SQL "= NULL" matches no row, so a number loaded as null needs its own test.
        if (u.loadedFormNoNull) {
            where += QStringLiteral("TX_FORM_NO IS NULL");
        } else {
            where += QStringLiteral("TX_FORM_NO = ?");
            values << u.loadedFormNo;
        }
        // If "A12" was loaded and another user has since stored "A15", the WHERE matches no row,
        // the count is 0 and the loop stops here. A count above 1 is refused as well.
        if (r.Update_Any(conn, where, values) != 1) throw Cert_Conflict();
    }
}

// Callers test the optional first and the date's validity second: a blank text returns a filled
// optional holding an invalid date, which Write_Certificates stores as null.
std::optional<QDate> Parse_Cert_Date(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("__-___-____")) return QDate();
    QDateTime when;
    if (!orv::ui::grid::Parse_Date(t, &when)) return std::nullopt;
    return when.date();
}

} // namespace orv::tax
