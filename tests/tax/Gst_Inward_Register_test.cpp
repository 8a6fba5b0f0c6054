// The inward register's columns, mapped from a small book of item rows.
#include "tax/reports/Gst_Inward_Register.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class Gst_Inward_Register : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        for (const char* sql : {
                 "INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION) VALUES (1, 'CV', '12', 'Cash')",
                 "INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION) VALUES (1, 'RCM', '27', 'RCM')",
                 // the names a new database seeds are replaced by the ones the register is checked for
                 "DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 12 AND SM_CODE IN ('12', '27')",
                 "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (12, '12', 'Cash Voucher')",
                 "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (12, '27', 'RCM Invoice')",
                 "INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_ACTIVE_YN) VALUES ('S001', 'Acme', 'Y')",
             })
            c.Execute(QString::fromLatin1(sql));
    }

    // One item row: the columns given over a plain goods item of company 1.
    void Item(qint64 trxId, const QVariantMap& values) {
        QVariantMap v = {{"GC_TRXID", trxId}, {"GC_SRNO", 1}, {"TM_SRC_COMPANY", 1}, {"TM_TRXTYPE", "CV"},
                         {"TM_DOCNO", trxId}, {"TM_DOCDATE", QDate(2026, 4, 10)}, {"TM_DOCCODE", 12},
                         {"TM_PARTYTYPE", "S"}, {"TM_PARTYCODE", "S001"}, {"TM_HOMESTATE", "27"},
                         {"TM_PARTYSTATE", "29"}, {"TM_GST_SUPPLY_TYPE", "G"}, {"GC_SUPPLY_TYPE", "G"},
                         {"GC_SAC_HSN_CODE", "4802"}, {"GC_TAXABLE_AMT", 100}, {"GC_NET_AMT", 118}};
        for (auto it = values.begin(); it != values.end(); ++it) v[it.key()] = it.value();
        QStringList names, marks;
        QVariantList bound;
        for (auto it = v.begin(); it != v.end(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
            bound << it.value();
        }
        conn().Execute(QStringLiteral("INSERT INTO HC_FIN_GST_BILL_SUMMARY (%1) VALUES (%2)")
                           .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                       bound);
    }
};

TEST_F(Gst_Inward_Register, DerivesTaxRegistrationAndCreditColumnsFromTheItemRows) {
    // RCM import of goods with full credit on IGST.
    Item(1, {{"TM_TRXTYPE", "RCM"}, {"TM_DOCCODE", 27}, {"GC_RCM_TYPE", "I"}, {"TM_PARTY_GSTIN", "27AAA"},
             {"HS_INWARD_TYPE", "M"}, {"GC_IGST_RATE_PERC", 18}, {"GC_IGST_AMT", 18}, {"GC_INPUT_CR_AVBL", "Y"},
             {"GC_INPUT_TYPE", "I"}, {"GC_CREDIT_PERC", "F"}});
    // Unregistered dealer's reverse charge, a party the masters do not hold,
    // proportionate credit.
    Item(2, {{"TM_TRXTYPE", "RCM"}, {"TM_DOCCODE", 27}, {"TM_GST_SUPPLY_TYPE", "U"}, {"TM_PARTYCODE", "S999"},
             {"TM_PARTYSTATE", "99"}, {"GC_INPUT_CR_AVBL", "Y"}, {"GC_INPUT_TYPE", "S"}, {"GC_CREDIT_PERC", "P"}});
    // GST supply from a party without a GSTIN, no credit.
    Item(3, {{"GC_INPUT_CR_AVBL", "N"}, {"GC_INPUT_TYPE", "I"}, {"GC_CREDIT_PERC", "F"}});
    // A registered service: an IGST rate with no IGST charged is not counted.
    Item(4, {{"TM_PARTY_GSTIN", "29BBB"}, {"GC_SUPPLY_TYPE", "S"}, {"HS_INWARD_TYPE", "M"}, {"GC_CGST_RATE_PERC", 9},
             {"GC_CGST_AMT", 8.1}, {"GC_SGST_RATE_PERC", 9}, {"GC_SGST_AMT", 8.1}, {"GC_IGST_RATE_PERC", 18},
             {"GC_IGST_AMT", 0}, {"GC_CESS_RATE_PERC", 1}, {"GC_CESS_AMT", 0.9}, {"GC_INPUT_CR_AVBL", "Y"},
             {"GC_INPUT_TYPE", "C"}, {"GC_CREDIT_PERC", "F"}, {"GC_NET_AMT", 117.1}});
    // Not listed: another company, and a day after the range.
    Item(5, {{"TM_SRC_COMPANY", 2}});
    Item(6, {{"TM_DOCDATE", QDate(2026, 4, 11)}});

    const std::vector<QStringList> lines =
        orv::tax::Read_Inward_Register(conn(), 1, QDate(2026, 4, 10), QDate(2026, 4, 10));
    ASSERT_EQ(lines.size(), 4u);
    const int shown[] = {0, 2, 4, 5, 6, 7, 8, 11, 14, 15, 16, 24, 31, 32, 33, 34, 35, 36, 37, 38, 39, 46};
    const char* expected[] = {
        "Cash Voucher|Maharashtra|3|10/04/2026|Supplier|S001|Acme|Karnataka|118.00|Goods||0|Unregistered|Unregistered|No"
        "|||||||",
        "Cash Voucher|Maharashtra|4|10/04/2026|Supplier|S001|Acme|Karnataka|117.10|Service||18|GST|Registered|Yes"
        "|Capital Goods|100%|8.10|8.10|0.00|0.90|",
        "RCM Invoice|Maharashtra|1|10/04/2026|Supplier|S001|Acme|Karnataka|118.00|Goods|Imported|18|GST|RCM-Import|Yes"
        "|Input|100%|||18.00||Import Service",
        "RCM Invoice|Maharashtra|2|10/04/2026|Supplier||||118.00|Goods||0|Unregistered|Unregistered|Yes|Input Services"
        "|Proportionate|||||URD",
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), orv::tax::kRegisterColumns);
        QStringList picked;
        for (int c : shown) picked << lines[i][c];
        EXPECT_EQ(picked.join(QLatin1Char('|')), QString::fromLatin1(expected[i])) << "line " << i;
    }
}

} // namespace
