// The financial calendar, the runs of its periods, and the GL balances with
// their day rows.
#include "schema/Schema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>

namespace orv::schema {

namespace {

// A posting changes the balance row of each of its GL codes in its run and
// in every later run of the year. SQLite keeps an ordinary table's rows in
// the order they were first written, a run at a time, so one GL code's runs
// lay in as many pages as it had runs, each rewritten and logged at the
// commit. Keyed by GL code first, a table without a rowid keeps those rows
// side by side. Every row and column stays as it was; the key's columns are
// the same, in another order, and the run's order (company, period, run, GL
// code) stays an index for the readers of a period. The GL code leads the
// company so that a reader of one company's period, which names no GL code,
// is planned on that index rather than on a walk of the company's rows.
// PostgreSQL updates a row in place in its own page and keeps its layout.
void Key_Balances_By_Gl(orv::db::Connection& c) {
    if (c.isPostgres()) return;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'ZB_FIN_GLBALANCES'"));
    if (rs.RecordCount() == 0) throw orv::db::DbError(1, QStringLiteral("ZB_FIN_GLBALANCES is missing"));
    const QString sql = rs["sql"].Str();
    if (sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive)) return;
    const QRegularExpression head(QStringLiteral("^CREATE TABLE\\s+\"?ZB_FIN_GLBALANCES\"?\\s*\\("),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression key(
        QStringLiteral("PRIMARY KEY\\s*\\(\\s*GB_CHG_COMPANY\\s*,\\s*GB_PERIOD\\s*,\\s*GB_SUPL_NO\\s*,\\s*GB_GLCODE\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!head.match(sql).hasMatch() || !key.match(sql).hasMatch())
        throw orv::db::DbError(1, QStringLiteral("ZB_FIN_GLBALANCES is not laid out as expected: ") + sql);
    QString keyed = sql;
    keyed.replace(head, QStringLiteral("CREATE TABLE ZB_FIN_GLBALANCES_BY_GL ("));
    keyed.replace(key, QStringLiteral("PRIMARY KEY (GB_GLCODE, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO)"));
    keyed += QStringLiteral(" WITHOUT ROWID");

    Ddl(c, keyed);
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES_BY_GL SELECT * FROM ZB_FIN_GLBALANCES "
                             "ORDER BY GB_GLCODE, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO"));
    Ddl(c, QStringLiteral("DROP TABLE ZB_FIN_GLBALANCES"));
    // A rename in the legacy way renames the table alone: no view or
    // trigger reads this one, and the schema's others are not parsed anew
    // while the old name is gone.
    c.ExecuteDdl(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    try {
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_GLBALANCES_BY_GL RENAME TO ZB_FIN_GLBALANCES"));
    } catch (...) {
        c.ExecuteDdl(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        throw;
    }
    c.ExecuteDdl(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_GLBALANCES_ID ON ZB_FIN_GLBALANCES (GB_ID)"));
    Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_GLBALANCES_RUN ON ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE)"));
    Ddl(c, QStringLiteral(
        "CREATE TRIGGER ZB_FIN_GLBALANCES_NEW_ID AFTER INSERT ON ZB_FIN_GLBALANCES "
        "WHEN NEW.GB_ID IS NULL BEGIN "
        " UPDATE orv_sequences SET seq_value = seq_value + 1 WHERE seq_name = 'seq_glbal_id';"
        " UPDATE ZB_FIN_GLBALANCES SET GB_ID = (SELECT seq_value FROM orv_sequences WHERE seq_name = 'seq_glbal_id')"
        "  WHERE GB_GLCODE = NEW.GB_GLCODE AND GB_CHG_COMPANY = NEW.GB_CHG_COMPANY AND GB_PERIOD = NEW.GB_PERIOD"
        "  AND GB_SUPL_NO = NEW.GB_SUPL_NO;"
        "END"));
    Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_GLBALANCES"));
}

} // namespace

void AddCalendarMigrations(std::vector<Migration>& out) {
    out.push_back({4001, "financial calendar, period runs, GL balances and their day rows", [](orv::db::Connection& c) {
        // A year's asset, tax and equity years start open and its transaction
        // entry open: the readers look for "O" and "N", and no form sets them.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CALENDER ("
            " GC_COMPANY INTEGER NOT NULL,"
            " GC_YEAR VARCHAR(4) NOT NULL,"
            " GC_YEAR_START_DATE DATE,"
            " GC_YEAR_END_DATE DATE,"
            " GC_YEAR_NO_OF_DAYS INTEGER,"
            " GC_YEAR_STATUS VARCHAR(1) DEFAULT 'C',"
            " GC_PERIOD_NO INTEGER NOT NULL,"
            " GC_PERIOD DATE,"
            " GC_PERIOD_START_DATE DATE,"
            " GC_PERIOD_END_DATE DATE,"
            " GC_PERIOD_NO_OF_DAYS INTEGER,"
            " GC_QUARTER_NO INTEGER,"
            " GC_QUARTER_START_DATE DATE,"
            " GC_QUARTER_END_DATE DATE,"
            " GC_ASSETYEAR_STATUS VARCHAR(1) DEFAULT 'O',"
            " GC_TAX_STATUS VARCHAR(1) DEFAULT 'O',"
            " GC_EQUITYYEAR_STATUS_01 VARCHAR(1) DEFAULT 'O',"
            " GC_EQUITYYEAR_STATUS_02 VARCHAR(1) DEFAULT 'O',"
            " GC_EQUITYYEAR_STATUS_03 VARCHAR(1) DEFAULT 'O',"
            " GC_EQUITYYEAR_STATUS_04 VARCHAR(1) DEFAULT 'O',"
            " GC_CLOSE_TRXENTRY_YN VARCHAR(1) DEFAULT 'N',"
            " PRIMARY KEY (GC_COMPANY, GC_YEAR, GC_PERIOD_NO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CALENDER_PERIOD ON ZB_FIN_CALENDER (GC_COMPANY, GC_PERIOD)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_CALENDER_DATES ON ZB_FIN_CALENDER (GC_PERIOD_START_DATE, GC_PERIOD_END_DATE)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_PERIOD_STATUS ("
            " GS_COMPANY INTEGER NOT NULL,"
            " GS_YEAR VARCHAR(4),"
            " GS_PERIOD_NO INTEGER,"
            " GS_PERIOD DATE NOT NULL,"
            " GS_SUPPL_NO VARCHAR(2) NOT NULL,"
            " GS_PERIOD_STATUS VARCHAR(1),"
            " GS_PERIOD_START_DATE DATE,"
            " GS_PERIOD_END_DATE DATE,"
            " PRIMARY KEY (GS_COMPANY, GS_PERIOD, GS_SUPPL_NO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_PERIOD_STATUS_YEAR ON ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR)"));

        // Balance rows are updated in place with every posting: on PostgreSQL
        // their pages keep room for that.
        // Balance rows take their id from SEQ_GLBAL_ID also when an insert
        // names none (the last-year entry writes rows without it).
        CreateSequence(c, QStringLiteral("SEQ_GLBAL_ID"));
        const QString idColumn = c.isPostgres() ? QStringLiteral("GB_ID INTEGER DEFAULT nextval('seq_glbal_id'),")
                                                : QStringLiteral("GB_ID INTEGER,");
        Ddl(c, QStringLiteral(
                   "CREATE TABLE ZB_FIN_GLBALANCES ("
                   " %1"
                   " GB_CHG_COMPANY INTEGER NOT NULL,"
                   " GB_PERIOD DATE NOT NULL,"
                   " GB_PERIOD_NO INTEGER,"
                   " GB_SUPL_NO VARCHAR(2) NOT NULL,"
                   " GB_GLCODE VARCHAR(10) NOT NULL,"
                   " GB_OP_BAL_DR NUMERIC(18,2) DEFAULT 0,"
                   " GB_OP_BAL_CR NUMERIC(18,2) DEFAULT 0,"
                   " GB_OP_Qtr_Dr NUMERIC(18,2) DEFAULT 0,"
                   " GB_OP_Qtr_Cr NUMERIC(18,2) DEFAULT 0,"
                   " GB_PERIOD_DR NUMERIC(18,2) DEFAULT 0,"
                   " GB_PERIOD_CR NUMERIC(18,2) DEFAULT 0,"
                   " GB_MEMO_PERIOD_DR NUMERIC(18,2) DEFAULT 0,"
                   " GB_MEMO_PERIOD_CR NUMERIC(18,2) DEFAULT 0,"
                   " GB_AB_FLG VARCHAR(1) DEFAULT 'A',"
                   " PRIMARY KEY (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE))%2")
                   .arg(idColumn, c.isPostgres() ? QStringLiteral(" WITH (fillfactor = 70)") : QString()));
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_GLBALANCES_ID ON ZB_FIN_GLBALANCES (GB_ID)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_GLBALANCES_GL ON ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_GLCODE, GB_PERIOD)"));
        if (!c.isPostgres()) {
            Ddl(c, QStringLiteral(
                "CREATE TRIGGER ZB_FIN_GLBALANCES_NEW_ID AFTER INSERT ON ZB_FIN_GLBALANCES "
                "WHEN NEW.GB_ID IS NULL BEGIN "
                " UPDATE orv_sequences SET seq_value = seq_value + 1 WHERE seq_name = 'seq_glbal_id';"
                " UPDATE ZB_FIN_GLBALANCES SET GB_ID = (SELECT seq_value FROM orv_sequences WHERE seq_name = 'seq_glbal_id')"
                "  WHERE rowid = NEW.rowid;"
                "END"));
        }

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GLBALANCES_DAILY ("
            " GD_ID INTEGER NOT NULL,"
            " GD_CHG_COMPANY INTEGER,"
            " GD_GLCODE VARCHAR(10),"
            " GD_PERIOD DATE,"
            " GD_SUPL_NO VARCHAR(2),"
            " GD_DAY DATE NOT NULL,"
            " GD_DR NUMERIC(18,2) DEFAULT 0,"
            " GD_CR NUMERIC(18,2) DEFAULT 0,"
            " GD_MEMO_DR NUMERIC(18,2) DEFAULT 0,"
            " GD_MEMO_CR NUMERIC(18,2) DEFAULT 0,"
            " PRIMARY KEY (GD_ID, GD_DAY))%1")
                   .arg(c.isPostgres() ? QStringLiteral(" WITH (fillfactor = 70)") : QStringLiteral(" WITHOUT ROWID")));
        // Day rows are reached through their balance row (GD_ID = GB_ID), whose
        // key holds the company, GL code, period and run.
    }});

    out.push_back({4003, "GL balances kept in GL code order on SQLite", [](orv::db::Connection& c) {
        Key_Balances_By_Gl(c);
    }});

    // A year's investments (equity group "01") are costed by the company's
    // method; once their equity year is closed it keeps the method it was
    // closed under, which a later change of method leaves alone. A year
    // closed before is taken as closed under the company's method now.
    out.push_back({4004, "the method each closed equity year of investments was closed under", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_CALENDER ADD GC_EQUITYYEAR_METHOD_01 VARCHAR(1)"));
        c.Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_METHOD_01 = (SELECT CP_EQUITY_PL_METHOD"
                                 " FROM ZB_COMPANYMST WHERE CP_COMPANYID = GC_COMPANY) WHERE GC_EQUITYYEAR_STATUS_01 = 'C'"));
    }});

    out.push_back({4002, "closed years' income and expenses by team, location and activity", [](orv::db::Connection& c) {
        // One row per company, year, period, GL code, team, location and
        // activity; an empty team, location or activity is null, so the key
        // is kept by the entry form rather than by the table.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TRXMAIN_HISTORY ("
            " TM_CHARGE_COMPANY INTEGER NOT NULL,"
            " TM_YEAR VARCHAR(4) NOT NULL,"
            " TM_PERIOD DATE NOT NULL,"
            " TM_GLCODE VARCHAR(10) NOT NULL,"
            " TM_CHARGE_TEAM VARCHAR(10),"
            " TM_CHARGE_LOC VARCHAR(10),"
            " TM_ACTIVITY VARCHAR(2),"
            " TM_AMOUNT NUMERIC(18,2),"
            " TM_DRCR_FLG VARCHAR(1),"
            " TM_AMOUNT_MEMO NUMERIC(18,2),"
            " TM_DRCR_FLG_MEMO VARCHAR(1))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_HISTORY_GL ON ZB_FIN_TRXMAIN_HISTORY "
                              "(TM_CHARGE_COMPANY, TM_YEAR, TM_GLCODE, TM_PERIOD)"));
    }});
}

} // namespace orv::schema
