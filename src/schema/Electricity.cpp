// Electricity meters with their deposits, and the electricity bills.
#include "schema/Schema.h"

namespace orv::schema {

// Appends two migrations to the caller's list; no table is made here, as the DDL sits in lambdas
// that run only when called with a connection. The tables form a chain of foreign keys: deposits
// and bill headers point to a meter, and a bill's details point to its header. So 63001 has to be
// applied before 63002, and inside each the referenced table is created first.
void AddElectricityMigrations(std::vector<Migration>& out) {
    out.push_back({63001, "electricity meters and their deposits", [](orv::db::Connection& c) {
        // The defaults fill only a column left out of the INSERT. An explicit NULL is stored as
        // NULL, so a reader of EM_DEPOSIT or EM_ACTIVE_FLG may still meet one.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ELEC_METERS ("
            " EM_ID INTEGER PRIMARY KEY,"
            " EM_METER_NO VARCHAR(15) NOT NULL,"
            " EM_INSTALLATION_NO VARCHAR(15),"
            " EM_TYPE VARCHAR(1),"
            " EM_COMPANY INTEGER,"
            " EM_AUTHORITY VARCHAR(6),"
            " EM_LOCATION VARCHAR(5),"
            " EM_EXPGL_CODE VARCHAR(10),"
            " EM_CRGL_CODE VARCHAR(10),"
            " EM_DEPOSIT NUMERIC(15,2) DEFAULT 0,"
            " EM_ACTIVE_FLG VARCHAR(1) DEFAULT 'Y')"));
        // MD_SRNO counts within a meter: meters 5 and 6 may both have a row 1, but a second (5, 1)
        // is refused.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ELEC_METERS_DEPOSIT ("
            " MD_METER_ID INTEGER NOT NULL REFERENCES ZB_ELEC_METERS (EM_ID),"
            " MD_SRNO INTEGER NOT NULL,"
            " MD_DEPOSIT_AMT NUMERIC(15,2) DEFAULT 0,"
            " MD_DEPOSIT_DATE DATE,"
            " MD_RECEIPT_AMT NUMERIC(15,2) DEFAULT 0,"
            " MD_TRXTYPE VARCHAR(10),"
            " MD_DOCNO INTEGER DEFAULT 0,"
            " PRIMARY KEY (MD_METER_ID, MD_SRNO))"));
    }});
    out.push_back({63002, "electricity bills", [](orv::db::Connection& c) {
        // The meter number, authority and GL codes are the bill's own columns beside EH_METER_ID.
        // No constraint ties them to the meter's row, so a later change there leaves written bills
        // as they were.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ELEC_BILLS_HEADER ("
            " EH_ID INTEGER PRIMARY KEY,"
            " EH_AUTHORITY VARCHAR(6),"
            " EH_BILL_NO VARCHAR(20) NOT NULL,"
            " EH_BILL_DATE DATE,"
            " EH_METER_ID INTEGER NOT NULL REFERENCES ZB_ELEC_METERS (EM_ID),"
            " EH_METER_NO VARCHAR(15),"
            " EH_PERIOD_FROM DATE,"
            " EH_PERIOD_TO DATE,"
            " EH_DUE_DATE DATE,"
            " EH_KWH_CONSUMED NUMERIC(15,2) DEFAULT 0,"
            " EH_RKVAH_COMSUMED NUMERIC(15,2) DEFAULT 0,"
            " EH_CRGL_CODE VARCHAR(10),"
            " EH_EXPGL_CODE VARCHAR(10),"
            " EH_BILL_NET_AMOUNT NUMERIC(15,2) DEFAULT 0,"
            " EH_ARREARS_BF NUMERIC(15,2) DEFAULT 0,"
            " EH_LATE_AMOUNT NUMERIC(15,2) DEFAULT 0,"
            " EH_ENTERED_BY VARCHAR(20),"
            " EH_ENTERED_DATE TIMESTAMP,"
            " EH_PAYTO VARCHAR(100),"
            " EH_INWARD_NO INTEGER,"
            " EH_STATUS VARCHAR(1) DEFAULT 'H' NOT NULL,"
            " EH_TRXID_MAIN INTEGER,"
            " EH_CONFIRMED_BY VARCHAR(20),"
            " EH_CONFIRMED_DATE TIMESTAMP)"));
        // Not unique: the same bill number can be stored twice for one meter, and the index won't
        // refuse it. With the meter leading, it also serves searches by meter alone.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_ELEC_BILLS_METER ON ZB_ELEC_BILLS_HEADER (EH_METER_ID, EH_BILL_NO)"));
        // ED_ID is both the key and the reference to the header, so a bill has at most one details
        // row, under the bill's own id, and the header must be inserted first.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ELEC_BILLS_DETAILS ("
            " ED_ID INTEGER PRIMARY KEY REFERENCES ZB_ELEC_BILLS_HEADER (EH_ID),"
            " ED_KWH_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_RKVAH_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_DEMAND_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_FUEL_ADJUST NUMERIC(15,2) DEFAULT 0,"
            " ED_ELEC_DUTY NUMERIC(15,2) DEFAULT 0,"
            " ED_METER_RENT NUMERIC(15,2) DEFAULT 0,"
            " ED_PF_CHARGE NUMERIC(15,2) DEFAULT 0,"
            " ED_LOAD_CHARGE NUMERIC(15,2) DEFAULT 0,"
            " ED_TAX NUMERIC(15,2) DEFAULT 0,"
            " ED_OTHER_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_DISCOUNT NUMERIC(15,2) DEFAULT 0,"
            " ED_OTHER_CREDIT NUMERIC(15,2) DEFAULT 0,"
            " ED_STANDBY_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_EXP_POWER_CHARGES NUMERIC(15,2) DEFAULT 0,"
            " ED_ROUND_OFF NUMERIC(15,2) DEFAULT 0)"));
    }});
}

} // namespace orv::schema
