// GST masters.
#include "schema/Schema.h"

namespace orv::schema {

void AddGstMigrations(std::vector<Migration>& out) {
    out.push_back({18001, "GST states", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GST_STATE_MST ("
            " GS_STATE_CODE VARCHAR(2) PRIMARY KEY,"
            " GS_STATE_NAME VARCHAR(60))"));
    }});
    // No program writes the states: they come with the database, under the
    // codes that GST registrations carry in their first two digits.
    out.push_back({18002, "the GST state codes", [](orv::db::Connection& c) {
        static const char* const states[][2] = {
            {"01", "Jammu and Kashmir"}, {"02", "Himachal Pradesh"}, {"03", "Punjab"},
            {"04", "Chandigarh"}, {"05", "Uttarakhand"}, {"06", "Haryana"}, {"07", "Delhi"},
            {"08", "Rajasthan"}, {"09", "Uttar Pradesh"}, {"10", "Bihar"}, {"11", "Sikkim"},
            {"12", "Arunachal Pradesh"}, {"13", "Nagaland"}, {"14", "Manipur"}, {"15", "Mizoram"},
            {"16", "Tripura"}, {"17", "Meghalaya"}, {"18", "Assam"}, {"19", "West Bengal"},
            {"20", "Jharkhand"}, {"21", "Odisha"}, {"22", "Chhattisgarh"}, {"23", "Madhya Pradesh"},
            {"24", "Gujarat"}, {"25", "Daman and Diu"}, {"26", "Dadra and Nagar Haveli and Daman and Diu"},
            {"27", "Maharashtra"}, {"28", "Andhra Pradesh (Old)"}, {"29", "Karnataka"},
            {"30", "Goa"}, {"31", "Lakshadweep"}, {"32", "Kerala"}, {"33", "Tamil Nadu"},
            {"34", "Puducherry"}, {"35", "Andaman and Nicobar Islands"}, {"36", "Telangana"},
            {"37", "Andhra Pradesh"}, {"38", "Ladakh"}, {"97", "Other Territory"},
        };
        for (const auto& s : states)
            c.Execute(QStringLiteral("INSERT INTO ZB_GST_STATE_MST (GS_STATE_CODE, GS_STATE_NAME) VALUES (?, ?)"),
                      {QString::fromLatin1(s[0]), QString::fromLatin1(s[1])});
    }});
    // One row per GST item of a document; every writer replaces a document's
    // items whole, so the document's id and the item number key them. The
    // amount columns keep more than two decimals: an item's tax is its
    // taxable value times the rate, unrounded.
    out.push_back({18003, "GST item rows of documents", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE HC_FIN_GST_BILL_SUMMARY ("
            " GC_TRXID INTEGER NOT NULL,"
            " GC_SRNO INTEGER NOT NULL,"
            " TM_SRC_COMPANY INTEGER,"
            " TM_YEAR VARCHAR(4),"
            " TM_TRXTYPE VARCHAR(6),"
            " TM_DOCNO NUMERIC(10),"
            " TM_DOCDATE DATE,"
            " TM_DOCCODE INTEGER,"
            " TM_PARTYTYPE VARCHAR(1),"
            " TM_PARTYCODE VARCHAR(20),"
            " TM_PARTY_GSTIN VARCHAR(20),"
            " TM_BILLNO VARCHAR(50),"
            " TM_BILLDATE DATE,"
            " TM_HOMESTATE VARCHAR(5),"
            " TM_PARTYSTATE VARCHAR(5),"
            " TM_GST_SUPPLY_TYPE VARCHAR(1),"
            " GC_SUPPLY_ID INTEGER,"
            " GC_SUPPLY_TYPE VARCHAR(1),"
            " GC_SAC_HSN_CODE VARCHAR(20),"
            " GC_DESC VARCHAR(500),"
            " GC_QTY NUMERIC(20,6),"
            " GC_RATE_AMT NUMERIC(24,6),"
            " GC_UQC VARCHAR(20),"
            " GC_TOT NUMERIC(24,6),"
            " GC_DISCOUNT NUMERIC(24,6),"
            " GC_TAXABLE_AMT NUMERIC(24,6),"
            " GC_CGST_RATE_PERC NUMERIC(9,4), GC_CGST_AMT NUMERIC(24,6),"
            " GC_SGST_RATE_PERC NUMERIC(9,4), GC_SGST_AMT NUMERIC(24,6),"
            " GC_IGST_RATE_PERC NUMERIC(9,4), GC_IGST_AMT NUMERIC(24,6),"
            " GC_CESS_RATE_PERC NUMERIC(9,4), GC_CESS_AMT NUMERIC(24,6),"
            " GC_NET_AMT NUMERIC(24,6),"
            " GC_INPUT_CR_AVBL VARCHAR(1),"
            " GC_INPUT_TYPE VARCHAR(1),"
            " GC_CREDIT_PERC VARCHAR(1),"
            " GC_IGST_CREDIT NUMERIC(24,6),"
            " GC_CGST_CREDIT NUMERIC(24,6),"
            " GC_SGST_CREDIT NUMERIC(24,6),"
            " GC_CESS_CREDIT NUMERIC(24,6),"
            " GC_EXP_GLCODE VARCHAR(10),"
            " GC_CGST_GLCODE VARCHAR(10),"
            " GC_SGST_GLCODE VARCHAR(10),"
            " GC_IGST_GLCODE VARCHAR(10),"
            " GC_CESS_GLCODE VARCHAR(10),"
            " GC_NARRATION VARCHAR(500),"
            " GC_RCM_TYPE VARCHAR(1),"
            " HS_INWARD_TYPE VARCHAR(1),"
            " PRIMARY KEY (GC_TRXID, GC_SRNO))"));
        Ddl(c, QStringLiteral("CREATE INDEX IX_GST_BILL_COMPANY_DATE ON HC_FIN_GST_BILL_SUMMARY (TM_SRC_COMPANY, TM_DOCDATE)"));
    }});
    // The HSN and SAC codes and the GST goods and services with their rates;
    // a service is never deleted, only set inactive.
    out.push_back({18004, "GST masters: HSN and SAC codes and GST services", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GST_HSN_MST ("
            " HSN_CODE VARCHAR(20) PRIMARY KEY,"
            " HSN_DESC VARCHAR(500),"
            " SUPPLY_TYPE VARCHAR(1))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GST_SAC_MST ("
            " SAC_CODE VARCHAR(20) PRIMARY KEY,"
            " SAC_DESC VARCHAR(500),"
            " SUPPLY_TYPE VARCHAR(1))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GST_SERVICES ("
            " RS_SUPPLY_ID INTEGER PRIMARY KEY,"
            " RS_SUPPLY_TYPE VARCHAR(1),"
            " RS_DESCRIPTION VARCHAR(500),"
            " RS_HSN_SAC VARCHAR(20),"
            " RS_GST_PERC NUMERIC(9,4),"
            " RS_CESS_PERC NUMERIC(9,4),"
            " RS_SUPPLY_ACTIVE_YN VARCHAR(1),"
            " RS_ENTERED_BY VARCHAR(10),"
            " RS_ENTERED_DATE TIMESTAMP,"
            " RS_LAST_UPDATE_BY VARCHAR(10),"
            " RS_LAST_UPDATE_DATE TIMESTAMP)"));
        CreateSequence(c, QStringLiteral("seq_GST_Services_id"));
    }});
    // A GSTIN copied from a party's master takes the master's width: what
    // the master may hold, a document copying it may hold too.
    out.push_back({18005, "a GST item's party GSTIN as wide as its master's", [](orv::db::Connection& c) {
        Widen_Text_Column(c, QStringLiteral("HC_FIN_GST_BILL_SUMMARY"), QStringLiteral("TM_PARTY_GSTIN"), 40);
    }});
}

} // namespace orv::schema
