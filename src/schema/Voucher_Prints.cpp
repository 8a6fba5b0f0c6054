// The voucher prints: the bank accounts whose cheques are written in
// cheque batches, and the batch tables the voucher-plus-cheque print reads
// and marks (laid out as the cheque subsystem, which fills them, defines
// them).
#include "schema/Schema.h"

namespace orv::schema {

void AddVoucherPrintMigrations(std::vector<Migration>& out) {
    out.push_back({14001, "bank accounts whose cheques are written in cheque batches", [](orv::db::Connection& c) {
        // A setting kept as data: the voucher forms, the batch builder and
        // the print all read this one list.
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FIN_BATCH_CHEQUE_BANKS (BB_BANKCODE INTEGER PRIMARY KEY)"));
        for (int code : {10, 26, 96, 275, 289, 331, 380, 381, 399, 406, 411, 416})
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BATCH_CHEQUE_BANKS (BB_BANKCODE) VALUES (?)"), {code});
    }});
    out.push_back({14002, "cheque batches: header, details, reprint log", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CHQBATCH_HEADER ("
            " BH_BATCH_NO INTEGER PRIMARY KEY,"
            " BH_BATCH_DATE DATE,"
            " BH_BANK_CODE INTEGER,"
            " BH_BATCH_AMOUNT NUMERIC(18,2),"
            " BH_CREATED_BY VARCHAR(10),"
            " BH_CREATED_DATE TIMESTAMP,"
            " BH_UPDATED_BY VARCHAR(10),"
            " BH_UPDATED_DATE TIMESTAMP,"
            " BH_NO_OF_CHQS INTEGER,"
            " BH_FROM_CHQ_NO VARCHAR(20),"
            " BH_TO_CHQ_NO VARCHAR(20),"
            " BH_CONFIRM_YN VARCHAR(1) DEFAULT 'N',"
            " BH_CONFIRMED_BY VARCHAR(10),"
            " BH_CONFIRMED_DATE TIMESTAMP,"
            " BH_PRINT_YN VARCHAR(1) DEFAULT 'N')"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CHQBATCH_DETAILS ("
            " BD_BATCH_NO INTEGER NOT NULL,"
            " BD_TRXID INTEGER NOT NULL,"
            " BD_SRNO INTEGER NOT NULL,"
            " BD_TRXTYPE VARCHAR(6),"
            " BD_DOCNO NUMERIC(10),"
            " BD_DOCDATE DATE,"
            " BD_PARTYTYPE VARCHAR(1),"
            " BD_PARTYCODE VARCHAR(20),"
            " BD_AMOUNT_CONVERTED NUMERIC(18,2),"
            " BD_PAYTO VARCHAR(200),"
            " BD_CHEQUE_NO VARCHAR(20),"
            " BD_CHEQUE_DATE DATE,"
            " PRIMARY KEY (BD_BATCH_NO, BD_TRXID, BD_SRNO))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CHQBATCH_REPRINT ("
            " BH_BATCH_NO INTEGER,"
            " BH_TRXID INTEGER,"
            " BH_CHEQUE_NO VARCHAR(20),"
            " BH_CHEQUE_DATE DATE,"
            " BH_REPRINTED_BY VARCHAR(10),"
            " BH_REPRINTED_DATE TIMESTAMP,"
            " BH_REPRINTED_REASON VARCHAR(100))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_CHQ_BATCH ON ZB_FIN_TRXMAIN (TM_CHQ_BATCH_NO, TM_BANK_CODE)"));
    }});
    out.push_back({14003, "cheque batch index of the lines in a batch only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_CHQ_BATCH"), QStringLiteral("TM_CHQ_BATCH_NO, TM_BANK_CODE"));
    }});
}

} // namespace orv::schema
