// Lookup codes, transaction types, their allowed GL codes, number barrels,
// expense types and tax codes.
#include "schema/Schema.h"

#include "platform/db/Doc_Types.h"
#include "platform/db/Recordset.h"

namespace orv::schema {

namespace {

struct Seed_Row {
    int rectype;
    const char* code;
    const char* name;
};

// What a new database needs before its first transaction type and voucher
// line: the row naming each lookup record type, the document codes a
// transaction type is filed under, and the team and location a fresh voucher
// line fills in. A row already there (an existing database, or one a user
// renamed) is left as it stands.
const Seed_Row kSeedRows[] = {
    {2, "00", "State"},
    {6, "00", "Location"},
    {9, "00", "Currency"},
    {10, "00", "Team"},
    {11, "00", "Tax Type"},
    {12, "00", "Document Code"},
    {18, "00", "Stock Exchange"},
    {19, "00", "Employee Category"},
    {21, "00", "Zero-Credit Reason"},
    {23, "00", "Supplier Category"},
    {24, "00", "Equity Group"},
    {25, "00", "Margin Type"},
    {29, "00", "Expense Group"},
    {31, "00", "Asset Group"},
    {32, "00", "Vehicle Data Group"},
    {34, "00", "Other-Party Type"},
    {35, "00", "Security Category"},
    {36, "00", "Travel Mode"},
    {39, "00", "Airline"},
    {40, "00", "Company Type"},
    {41, "00", "Grade"},
    {47, "00", "Team Group"},
    {51, "00", "Asset Type"},
    {52, "00", "Telephone Deactivation Reason"},
    {57, "00", "Market-Rate Source"},
    {12, "7", "Equity Broker Bill"},
    {12, "10", "Bank Voucher"},
    {12, "11", "Bank Receipt"},
    {12, "12", "Cash Voucher"},
    {12, "13", "Cash Receipt"},
    {12, "14", "Journal Voucher"},
    {12, "15", "Computer-Generated Journal"},
    {12, "16", "Opening Balance"},
    {12, "17", "Interest-Accrual Journal"},
    {12, "18", "Bank Transfer"},
    {12, "19", "Equity Journal"},
    {12, "20", "Expense Purchase Voucher"},
    {12, "21", "Memo Journal"},
    {12, "22", "Salary Journal"},
    {12, "23", "Profit-and-Loss Journal"},
    {12, "25", "Income-Accrual Journal"},
    {12, "27", "Reverse-Charge Invoice"},
    {10, "AI", "All Teams"},
    {6, "ALL", "All Locations"},
};

void Seed_Lookup_Rows(orv::db::Connection& c) {
    const QVariant now = c.ServerNow();
    for (const auto& r : kSeedRows) {
        const QString code = QString::fromLatin1(r.code);
        orv::db::Recordset have(c);
        have.Open(QStringLiteral("SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"), {r.rectype, code});
        if (have.RecordCount() > 0) continue;
        c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN, "
                                 "SM_ENTERED_BY, SM_ENTERED_DATE) VALUES (?, ?, ?, 'Y', 'SYSTEM', ?)"),
                  {r.rectype, code, QString::fromLatin1(r.name), now});
    }
}

} // namespace

void AddTransactionTypeMigrations(std::vector<Migration>& out) {
    out.push_back({6001, "lookup codes, transaction types, allowed GL codes, number barrels", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUNDRYMST ("
            " SM_RECTYPE INTEGER NOT NULL,"
            " SM_CODE VARCHAR(5) NOT NULL,"
            " SM_DESC VARCHAR(100),"
            " SM_SHORT_DESC VARCHAR(40),"
            " SM_REF VARCHAR(40),"
            " SM_ACTIVE_YN VARCHAR(1),"
            " SM_ENTERED_BY VARCHAR(10),"
            " SM_ENTERED_DATE TIMESTAMP,"
            " SM_UPDATED_BY VARCHAR(10),"
            " SM_UPDATED_DATE TIMESTAMP,"
            " PRIMARY KEY (SM_RECTYPE, SM_CODE))"));
        QStringList gls = {"TRX_INCOME_GL", "TRX_INCOME_RECV_GL", "TRX_STAX_PAYABLE_GL", "TRX_STAX_RECV_GL",
                           "TRX_CESS_PAYABLE_GL", "TRX_CESS_RECV_GL", "TRX_CESS_SEC_PAYABLE_GL", "TRX_CESS_RECV_SEC_GL",
                           "TRX_CESS_SB_PAYABLE_GL", "TRX_CESS_SB_RECV_GL", "TRX_CESS_KK_PAYABLE_GL", "TRX_CESS_KK_RECV_GL",
                           "TRX_EXCESS_INCOME_ADJ_GL"};
        QStringList gst = {"TRX_CGST_PAYABLE_GL", "TRX_CGST_RECV_GL", "TRX_SGST_PAYABLE_GL", "TRX_SGST_RECV_GL",
                           "TRX_IGST_PAYABLE_GL", "TRX_IGST_RECV_GL"};
        QString glCols;
        for (const auto& g : gls) glCols += QStringLiteral(" %1 VARCHAR(10),").arg(g);
        QString gstCols;
        for (const auto& g : gst) gstCols += QStringLiteral(", %1 VARCHAR(10)").arg(g);
        Ddl(c, QStringLiteral(
                   "CREATE TABLE ZB_TRXTYPE ("
                   " TRX_COMPANY INTEGER NOT NULL,"
                   " TRX_TYPE VARCHAR(6) NOT NULL,"
                   " TRX_DOCCODE VARCHAR(5),"
                   " TRX_DESCRIPTION VARCHAR(100),"
                   " TRX_VALIDATETAX VARCHAR(1),"
                   " TRX_NET_GLCODE VARCHAR(10),"
                   " TRX_ACTIVE_YN VARCHAR(1),"
                   " TRX_ENTERED_BY VARCHAR(10),"
                   " TRX_ENTERED_DATE TIMESTAMP,"
                   " TRX_UPDATED_BY VARCHAR(10),"
                   " TRX_UPDATED_DATE TIMESTAMP,"
                   "%1"
                   " TRX_SAC VARCHAR(10),"
                   " TRX_GST_RATE NUMERIC(7,3)%2,"
                   " PRIMARY KEY (TRX_COMPANY, TRX_TYPE))")
                   .arg(glCols, gstCols));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TRX_ALLOWED_GL ("
            " TG_COMPANY INTEGER NOT NULL,"
            " TG_TRXTYPE VARCHAR(6) NOT NULL,"
            " TG_GLCODE VARCHAR(10) NOT NULL,"
            " PRIMARY KEY (TG_COMPANY, TG_TRXTYPE, TG_GLCODE))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TRX_BARREL ("
            " TB_YEAR VARCHAR(4) NOT NULL,"
            " TB_COMPANY INTEGER NOT NULL,"
            " TB_TRX_TYPE VARCHAR(6) NOT NULL,"
            " TB_AUTOGENERATE VARCHAR(1),"
            " TB_START_NUMBER NUMERIC(10),"
            " TB_END_NUMBER NUMERIC(10),"
            " TB_NEXT_NUMBER NUMERIC(10),"
            " PRIMARY KEY (TB_YEAR, TB_COMPANY, TB_TRX_TYPE))"));
    }});
    out.push_back({6002, "expense types", [](orv::db::Connection& c) {
        // EP_EXPCODE is a whole number kept as text, unique over all groups.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_EXPTYPES ("
            " EP_EXPCODE VARCHAR(10) PRIMARY KEY,"
            " EP_DESC VARCHAR(100),"
            " EP_GROUP VARCHAR(5))"));
    }});
    out.push_back({6003, "tax codes", [](orv::db::Connection& c) {
        // One row per code of a tax type (an SM_CODE of record type 11); the
        // same code may stand under two types. An empty GL code serves every
        // GL code of the type; an empty To date has no end.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TAXMST ("
            " XM_TAXTYPE VARCHAR(5) NOT NULL,"
            " XM_TAXCODE VARCHAR(10) NOT NULL,"
            " XM_TAXDESC VARCHAR(100),"
            " XM_GLCODE VARCHAR(10),"
            " XM_RATE NUMERIC(9,4),"
            " XM_FROM_DATE DATE,"
            " XM_TO_DATE DATE,"
            " XM_ACTIVE_YN VARCHAR(1),"
            " PRIMARY KEY (XM_TAXTYPE, XM_TAXCODE))"));
    }});
    out.push_back({6004, "the lookup rows a new company's first documents rely on", &Seed_Lookup_Rows});
    // A typed number below a barrel's next number used to move the next back
    // to it, so a barrel could lie behind numbers its documents carry and its
    // draws would give them again. Each such barrel goes past the highest
    // number its documents carry; from then on no barrel lies behind one, and
    // a draw needs no look-up.
    //
    // A barrel behind a document numbered at the width of the columns
    // (9999999999) cannot go past it: PostgreSQL refused the statement as
    // first released and stopped the upgrade, SQLite stored a next number
    // past the width. Every book that ran this migration ran the released
    // statement, and every book that runs it now without such a barrel still
    // does; a book with one (which never got past this migration on
    // PostgreSQL) has that barrel left full, at the width, instead.
    out.push_back({6005, "number barrels past the numbers their documents carry", [](orv::db::Connection& c) {
        if (!TableExists(c, QStringLiteral("ZB_FIN_TRXMAIN"))) return;  // a new book: no documents yet
        const QString highest = QStringLiteral(
            "(SELECT MAX(TM_DOCNO) FROM ZB_FIN_TRXMAIN WHERE TM_YEAR = ZB_TRX_BARREL.TB_YEAR "
            "AND TM_SRC_COMPANY = ZB_TRX_BARREL.TB_COMPANY AND TM_TRXTYPE = ZB_TRX_BARREL.TB_TRX_TYPE)");
        const QString widest = QString::number(orv::doc::kWidestDocNo);
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT 1 FROM ZB_TRX_BARREL WHERE TB_NEXT_NUMBER <= %1 AND %1 >= %2").arg(highest, widest));
        if (rs.RecordCount() == 0)
            c.Execute(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = %1 + 1 WHERE TB_NEXT_NUMBER <= %1").arg(highest));
        else
            c.Execute(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = CASE WHEN %1 >= %2 THEN %2 ELSE %1 + 1 END "
                                     "WHERE TB_NEXT_NUMBER <= %1")
                          .arg(highest, widest));
    }});
    // A next number past the width of the columns (SQLite took one: a draw
    // after the widest number, a typed number past it, or the migration
    // above as first released) is held at the width: the barrel is full.
    out.push_back({6006, "number barrels past the width of their numbers held full", [](orv::db::Connection& c) {
        c.Execute(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = %1 WHERE TB_NEXT_NUMBER > %1")
                      .arg(orv::doc::kWidestDocNo));
    }});
}

} // namespace orv::schema
