// Equity masters.
#include "schema/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace orv::schema {

namespace {

// The upgrades of 23003 and 23004 did what the rules of their day said, and
// do so still: what they place and keep is written out here, once, as they
// applied it, and never read from the server's rules of today (which may
// change what a new save does, not what an old upgrade did).

// Writes each row's place (row id, place), in one statement for all.
void Set_Places(orv::db::Connection& c, const std::vector<std::pair<qint64, qint64>>& places) {
    if (places.empty()) return;
    std::vector<orv::db::Row> rows;
    rows.reserve(places.size());
    for (const auto& [row, place] : places)
        rows.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                           .Set(QStringLiteral("ET_TRXID"), row)
                           .Set(QStringLiteral("ET_WRITE_ORDER"), place));
    orv::db::Row::Update_Bulk(c, rows, QStringLiteral("ET_TRXID"));
}

// 23003: the rows of the weighted holdings (group "01" of the companies
// valued "W") without a place, placed in the order they were written.
// Documents stand in the order of their ids (drawn inside their saves); a
// write of no document (an opening lot, a year-end carry's rows of one
// equity and day) before the first document holding a row whose id was
// drawn after its first, after every document before that. Each write's
// rows follow the holding's last place: by line (rows of no line first), a
// line's sales before its purchases, then by id; a reversal's copies
// (negative shares) after them the other way round.
void Place_Weighted_Rows_As_Written_23003(orv::db::Connection& c) {
    struct Unplaced {
        qint64 id = 0, line = -1;
        int company = 0;
        qint64 equity = 0;
        bool sale = false, back = false;
    };
    struct Write {
        qint64 firstId = 0, lastId = 0;
        std::vector<Unplaced> rows;
    };
    const auto add = [](Write& w, const Unplaced& u) {
        if (w.rows.empty() || u.id < w.firstId) w.firstId = u.id;
        if (w.rows.empty() || u.id > w.lastId) w.lastId = u.id;
        w.rows.push_back(u);
    };
    std::map<qint64, Write> documents;
    std::map<std::tuple<int, qint64, qint64>, Write> carries;  // company, equity, day
    std::vector<Write> loose;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
        "SELECT t.ET_TRXID, t.ET_COMPANY, t.ET_EQUITY_ID, t.ET_TRXID_MAIN, t.ET_SRNO_MAIN, t.ET_EQUITY_TRX, t.ET_QTY,"
        " t.ET_EQCONTRACT_DATE, t.ET_OPENING_YN FROM ZB_EQUITY_TRX t JOIN ZB_COMPANYMST ON CP_COMPANYID = t.ET_COMPANY"
        " WHERE CP_EQUITY_PL_METHOD = 'W' AND t.ET_EQUITYGRP = '01' AND t.ET_WRITE_ORDER IS NULL ORDER BY t.ET_TRXID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const Unplaced u{rs["ET_TRXID"].Lng(), rs["ET_SRNO_MAIN"].IsNull() ? -1 : rs["ET_SRNO_MAIN"].Lng(),
                         rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng(), rs["ET_EQUITY_TRX"].Str() == QLatin1String("S"),
                         rs["ET_QTY"].Figure().Units(4) < 0};
        if (!rs["ET_TRXID_MAIN"].IsNull()) {
            add(documents[rs["ET_TRXID_MAIN"].Lng()], u);
        } else if (rs["ET_OPENING_YN"].Str() == QLatin1String("Y")) {
            loose.emplace_back();
            add(loose.back(), u);
        } else {
            const QDate day = rs["ET_EQCONTRACT_DATE"].Date();
            add(carries[{u.company, u.equity, day.isValid() ? day.toJulianDay() : 0}], u);
        }
    }
    if (documents.empty() && loose.empty() && carries.empty()) return;
    for (auto& [key, w] : carries) loose.push_back(std::move(w));
    std::sort(loose.begin(), loose.end(), [](const Write& a, const Write& b) { return a.firstId < b.firstId; });
    std::vector<Write*> writes;
    size_t next = 0;
    for (auto& [document, w] : documents) {
        for (; next < loose.size() && loose[next].firstId < w.lastId; ++next) writes.push_back(&loose[next]);
        writes.push_back(&w);
    }
    for (; next < loose.size(); ++next) writes.push_back(&loose[next]);

    // Each holding's last place, and the places given write by write.
    std::map<std::pair<int, qint64>, qint64> last;
    rs.Open(QStringLiteral("SELECT ET_COMPANY, ET_EQUITY_ID, MAX(ET_WRITE_ORDER) AS LAST FROM ZB_EQUITY_TRX"
                           " WHERE ET_EQUITYGRP = '01' AND ET_WRITE_ORDER IS NOT NULL GROUP BY ET_COMPANY, ET_EQUITY_ID"));
    for (; !rs.Eof(); rs.MoveNext()) last[{rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng()}] = rs["LAST"].Lng();
    std::vector<std::pair<qint64, qint64>> places;
    for (Write* w : writes) {
        std::sort(w->rows.begin(), w->rows.end(), [](const Unplaced& a, const Unplaced& b) {
            const auto forward = [](const Unplaced& u) { return std::tuple(u.line, u.sale ? 0 : 1, u.id); };
            if (std::tie(a.company, a.equity, a.back) != std::tie(b.company, b.equity, b.back))
                return std::tie(a.company, a.equity, a.back) < std::tie(b.company, b.equity, b.back);
            return a.back ? forward(b) < forward(a) : forward(a) < forward(b);
        });
        for (const Unplaced& u : w->rows) places.push_back({u.id, ++last[{u.company, u.equity}]});
    }
    Set_Places(c, places);
}

// 23004: every book placed so was costed in the order written. A
// reversal's copies placed in their document's order are placed again,
// among their own places, in the reverse of it; each holding's last sale so
// costed is kept (ZB_EQUITY_WTAVG_AS_WRITTEN), for every company whatever
// its method now.
void Keep_Rows_Costed_As_Written_23004(orv::db::Connection& c) {
    struct Copy {
        qint64 id = 0, line = -1, place = 0;
        bool sale = false;
    };
    std::map<std::tuple<int, qint64, qint64>, std::vector<Copy>> copies;  // company, equity, document
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_COMPANY, ET_EQUITY_ID, ET_TRXID_MAIN, ET_TRXID, ET_SRNO_MAIN, ET_EQUITY_TRX,"
                           " ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_EQUITYGRP = '01' AND ET_WRITE_ORDER IS NOT NULL"
                           " AND ET_TRXID_MAIN IS NOT NULL AND ET_QTY < 0"));
    for (; !rs.Eof(); rs.MoveNext())
        copies[{rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng(), rs["ET_TRXID_MAIN"].Lng()}].push_back(
            {rs["ET_TRXID"].Lng(), rs["ET_SRNO_MAIN"].IsNull() ? -1 : rs["ET_SRNO_MAIN"].Lng(),
             rs["ET_WRITE_ORDER"].Lng(), rs["ET_EQUITY_TRX"].Str() == QLatin1String("S")});
    std::vector<std::pair<qint64, qint64>> moved;  // row, place
    for (auto& [document, rows] : copies) {
        std::vector<qint64> places;
        for (const Copy& k : rows) places.push_back(k.place);
        std::sort(places.begin(), places.end());
        const auto forward = [](const Copy& k) { return std::tuple(k.line, k.sale ? 0 : 1, k.id); };
        std::sort(rows.begin(), rows.end(), [&](const Copy& a, const Copy& b) { return forward(b) < forward(a); });
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].place != places[i]) moved.push_back({rows[i].id, places[i]});
    }
    Set_Places(c, moved);
    c.Execute(QStringLiteral(
        "INSERT INTO ZB_EQUITY_WTAVG_AS_WRITTEN (WW_COMPANY, WW_EQUITY_ID, WW_LAST_PLACE)"
        " SELECT ET_COMPANY, ET_EQUITY_ID, MAX(ET_WRITE_ORDER) FROM ZB_EQUITY_TRX WHERE ET_EQUITYGRP = '01'"
        " AND ET_EQUITY_TRX = 'S' AND ET_WRITE_ORDER IS NOT NULL GROUP BY ET_COMPANY, ET_EQUITY_ID"));
}

} // namespace

// 23005: each line of a profit-and-loss journal records the sale line it
// was made for (ZB_EQUITY_PLJV_LINES: the journal's TM_TRXID and TM_SRNO, the
// sale's document and line). For the journals written before they were
// recorded, the record is filled where the sale rows that name a journal
// tell it: rows of one document and line; or of one document's several
// lines, the journal's pairs of lines taken in the lines' order, one pair to
// each line whose amount is not its weighted cost, as the journal was made.
// Any other journal is left unrecorded. Returns the journal lines recorded.
long Record_Written_PnL_Journals_23005(orv::db::Connection& c) {
    // Each journal's sale lines: their amount (a credit) less their rows'
    // weighted costs.
    struct Sale_Line {
        qint64 document = 0, line = 0;
        qint64 difference = 0;
    };
    std::map<qint64, std::vector<Sale_Line>> journals;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, ") +
                orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(e.ET_COST_WTAVG, 0)")) +
                QStringLiteral(" AS COST FROM ZB_EQUITY_TRX e LEFT JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN"
                               " AND t.TM_SRNO = e.ET_SRNO_MAIN WHERE e.ET_EQUITY_TRX = 'S' AND e.ET_TRXID_PLJV IS NOT NULL"
                               " AND e.ET_TRXID_MAIN IS NOT NULL GROUP BY e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN,"
                               " t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG ORDER BY e.ET_TRXID_PLJV, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise() * (rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
        journals[rs["ET_TRXID_PLJV"].Lng()].push_back(
            {rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng(), amount - rs["COST"].Lng()});
    }
    if (journals.empty()) return 0;
    std::map<qint64, std::vector<qint64>> numbers;  // each journal's line numbers, in order
    rs.Open(QStringLiteral("SELECT j.TM_TRXID, j.TM_SRNO FROM ZB_FIN_TRXMAIN j WHERE j.TM_TRXID IN (SELECT e.ET_TRXID_PLJV"
                           " FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S' AND e.ET_TRXID_PLJV IS NOT NULL)"
                           " ORDER BY j.TM_TRXID, j.TM_SRNO"));
    for (; !rs.Eof(); rs.MoveNext()) numbers[rs["TM_TRXID"].Lng()].push_back(rs["TM_SRNO"].Lng());
    std::vector<orv::db::Row> records;
    auto record = [&](qint64 journal, qint64 number, const Sale_Line& s) {
        records.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_PLJV_LINES"))
                              .Set({{"PJ_TRXID", journal}, {"PJ_SRNO", number}, {"PJ_TRXID_MAIN", s.document},
                                    {"PJ_SRNO_MAIN", s.line}}));
    };
    for (const auto& [journal, sales] : journals) {
        const auto n = numbers.find(journal);
        if (n == numbers.end()) continue;
        bool oneDocument = true;
        for (const Sale_Line& s : sales) oneDocument = oneDocument && s.document == sales.front().document;
        if (!oneDocument) continue;
        if (sales.size() == 1) {
            for (const qint64 number : n->second) record(journal, number, sales.front());
            continue;
        }
        std::vector<const Sale_Line*> moved;
        for (const Sale_Line& s : sales)
            if (s.difference != 0) moved.push_back(&s);
        if (2 * moved.size() != n->second.size()) continue;
        for (size_t k = 0; k < n->second.size(); ++k) record(journal, n->second[k], *moved[k / 2]);
    }
    if (!records.empty()) orv::db::Row::Insert_All(c, records);
    return static_cast<long>(records.size());
}

// The journals named by sale rows of a document that no record ties to a
// sale line: those the upgrade 23005 could not record, on the day this
// upgrade ran. Returns the journals kept.
long Keep_Unrecorded_PnL_Journals_23006(orv::db::Connection& c) {
    return c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_PLJV_UNRECORDED (PU_TRXID) SELECT DISTINCT e.ET_TRXID_PLJV"
                                    " FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S' AND e.ET_TRXID_PLJV IS NOT NULL"
                                    " AND e.ET_TRXID_MAIN IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ZB_EQUITY_PLJV_LINES p"
                                    " WHERE p.PJ_TRXID = e.ET_TRXID_PLJV) AND NOT EXISTS (SELECT 1 FROM"
                                    " ZB_EQUITY_PLJV_UNRECORDED u WHERE u.PU_TRXID = e.ET_TRXID_PLJV)"));
}

void AddEquityMigrations(std::vector<Migration>& out) {
    out.push_back({22001, "equity master", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITYMST ("
            " EM_ID INTEGER PRIMARY KEY,"
            " EM_SHORTNAME VARCHAR(40),"
            " EM_TYPE VARCHAR(5),"
            " EM_ISIN_NO VARCHAR(15),"
            " EM_BSE_500_INDEX_YN VARCHAR(1),"
            " EM_LISTED_UNLISTED VARCHAR(1),"
            " EM_ENTERED_BY VARCHAR(10),"
            " EM_ENTERED_DATE TIMESTAMP,"
            " EM_UPDATED_BY VARCHAR(10),"
            " EM_UPDATED_DATE TIMESTAMP)"));
    }});
    // The equity types get their GL codes; the lot table (made earlier for
    // the line grid's parcels) gets the rest of a lot's columns; the lots'
    // demat history, the name history, the index, the market rates and the
    // lot sequence are new.
    out.push_back({22002, "equity types' GL codes, lot columns, demat history, name history, index, market rates",
                   [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TYPES ADD EQ_GL_AP VARCHAR(10)"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TYPES ADD EQ_GL_PL VARCHAR(10)"));
        // A type code names one type over every group.
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_EQUITY_TYPES_TYPE ON ZB_EQUITY_TYPES (EQ_TYPE)"));

        const char* lotColumns[] = {
            "ET_TRXID_MAIN INTEGER",        "ET_SRNO_MAIN INTEGER",       "ET_DOCDATE DATE",
            "ET_BROKER VARCHAR(6)",         "ET_STKEXCH VARCHAR(5)",      "ET_VALLANNO VARCHAR(20)",
            "ET_BILLNO VARCHAR(20)",        "ET_AMOUNT NUMERIC(18,2)",    "ET_EQYEAR VARCHAR(4)",
            "ET_COST NUMERIC(18,2)",        "ET_ORGPUR_RATE NUMERIC(18,4)", "ET_DEMAT_ACC_ID VARCHAR(10)",
            "ET_OFFMARKET_YN VARCHAR(1)",   "ET_PLEDGED_LOC VARCHAR(30)", "ET_TRXID_PLJV INTEGER",
            "ET_COST_WTAVG NUMERIC(18,2)",  "ET_RATE_WTAVG NUMERIC(18,4)", "ET_ORGPURDT_UPDBY VARCHAR(10)",
            "ET_ORGPURDT_UPDDT TIMESTAMP",
            // "Y" on the opening lots entered by the opening-stock form; the
            // carried-forward lots are also lots without a document and are
            // kept apart by it.
            "ET_OPENING_YN VARCHAR(1)",
        };
        for (const char* column : lotColumns)
            Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX ADD ") + QLatin1String(column));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_LINK ON ZB_EQUITY_TRX (ET_LINK_TRXID)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_MAIN ON ZB_EQUITY_TRX (ET_TRXID_MAIN, ET_SRNO_MAIN)"));
        CreateSequence(c, QStringLiteral("SEQ_Equity_Trx_Trxid"), 1, 2147483647LL);

        // Columns in this order: two writers insert by position.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_DMAT_TRF ("
            " ED_TRXID INTEGER NOT NULL,"
            " ED_DMAT_ACC_ID VARCHAR(10),"
            " ED_FROM_DATE DATE NOT NULL,"
            " ED_TO_DATE DATE,"
            " ED_TRF_BY VARCHAR(10),"
            " ED_TRF_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_DMAT_TRF_LOT ON ZB_EQUITY_DMAT_TRF (ED_TRXID, ED_FROM_DATE)"));
        // At most one current holding per lot.
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_EQUITY_DMAT_TRF_CURRENT ON ZB_EQUITY_DMAT_TRF (ED_TRXID)"
                              " WHERE ED_TO_DATE IS NULL"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_NAME_CHANGE_HIST ("
            " EH_ID INTEGER NOT NULL,"
            " EH_FROM_DATE DATE NOT NULL,"
            " EH_TO_DATE DATE,"
            " EH_SHORTNAME VARCHAR(40),"
            " PRIMARY KEY (EH_ID, EH_FROM_DATE))"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_INDEX ("
            " EI_FIN_YEAR VARCHAR(4) PRIMARY KEY,"
            " ET_INDEX NUMERIC(12,4) NOT NULL)"));

        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_MARKET_RATES ("
            " EM_AS_ON_DATE DATE NOT NULL,"
            " EM_EQUITY_ID INTEGER NOT NULL,"
            " EM_RATE NUMERIC(18,4),"
            " PRIMARY KEY (EM_AS_ON_DATE, EM_EQUITY_ID))"));
    }});
    // Broker bills stage their sale allocations per form (a token drawn when
    // the form opens), not per login: two forms of one login keep theirs
    // apart. The staging table gets the columns of a lot row as well, for the
    // staged sale rows and the year-end carry-forward's scratch.
    out.push_back({23001, "staged equity movements: form token and the lot columns", [](orv::db::Connection& c) {
        const char* stagedColumns[] = {
            "ET_FORM_TOKEN INTEGER",        "ET_TRXID INTEGER",             "ET_COMPANY INTEGER",
            "ET_TRXID_MAIN INTEGER",        "ET_SRNO_MAIN INTEGER",         "ET_EQCONTRACT_DATE DATE",
            "ET_DOCDATE DATE",              "ET_BROKER VARCHAR(6)",         "ET_STKEXCH VARCHAR(5)",
            "ET_EQUITYTYPE VARCHAR(10)",    "ET_VALLANNO VARCHAR(20)",      "ET_EQUITY_TRX VARCHAR(1)",
            "ET_EQUITY_ID INTEGER",         "ET_BILLNO VARCHAR(20)",        "ET_BILLDATE DATE",
            "ET_RATE NUMERIC(18,4)",        "ET_AMOUNT NUMERIC(18,2)",      "ET_EQYEAR VARCHAR(4)",
            "ET_BALQTY NUMERIC(18,4)",      "ET_BALAMT NUMERIC(18,2)",      "ET_EQUITYGRP VARCHAR(5)",
            "ET_ORGPUR_DATE DATE",          "ET_ORGPUR_RATE NUMERIC(18,4)", "ET_DEMAT_ACC_ID VARCHAR(10)",
            "ET_OFFMARKET_YN VARCHAR(1)",   "ET_PLEDGED_LOC VARCHAR(30)",
        };
        for (const char* column : stagedColumns)
            Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX_TEMP ADD ") + QLatin1String(column));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_TEMP_TOKEN ON ZB_EQUITY_TRX_TEMP (ET_FORM_TOKEN, ET_SRNO_MAIN)"));
    }});
    // The weighted-average method's opening stock, per company, group,
    // equity and year label; its rows come from outside the program.
    out.push_back({23002, "weighted-average opening rates", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_OPENING_RATES ("
            " OR_COMPANY INTEGER NOT NULL,"
            " OR_EQUITYGRP VARCHAR(5),"
            " OR_EQUITY_ID INTEGER NOT NULL,"
            " OR_OP_STOCK NUMERIC(18,4),"
            " OR_OP_RATE NUMERIC(18,4),"
            " OR_YEAR VARCHAR(4))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_OPENING_RATES_EQUITY ON ZB_EQUITY_OPENING_RATES"
                              " (OR_COMPANY, OR_EQUITY_ID)"));
    }});
    // A weighted-average holding is walked in the order its rows were
    // written: each row of such a holding gets its place when its writer
    // writes it (server/Holding_Writer.h, Place_Wtavg_Rows). The rows already
    // written get theirs here, in the order the rows tell they were written
    // (server/Wtavg_Written.h): the documents in the order they drew their
    // ids inside their saves, a write of no document (an opening lot, a
    // year-end carry's rows of one equity and day) by its ids among them,
    // as Define Company places a company's rows when it values it at
    // weighted average. The order is the holding's own: places count from
    // 1 per company, group and equity. The rule is the one of this upgrade's
    // day, written out above.
    out.push_back({23003, "the order a weighted-average holding's rows were written", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("ALTER TABLE ZB_EQUITY_TRX ADD ET_WRITE_ORDER INTEGER"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_TRX_WRITE_ORDER ON ZB_EQUITY_TRX"
                              " (ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID, ET_WRITE_ORDER)"));
        Place_Weighted_Rows_As_Written_23003(c);
    }});
    // A weighted-average holding is walked by its rows' contract dates
    // (server/Wtavg_Walk.h). The rows placed before were costed in the order
    // they were written: each holding's last sale so costed is kept, so that
    // those rows keep their costs and the books checker holds them to the
    // order that costed them; a reversal's copies are placed again, among
    // their own places, in the reverse of their document's order (the rule
    // of this upgrade's day, written out above).
    out.push_back({23004, "the weighted-average rows costed in the order written", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_WTAVG_AS_WRITTEN ("
            " WW_COMPANY INTEGER NOT NULL,"
            " WW_EQUITY_ID INTEGER NOT NULL,"
            " WW_LAST_PLACE INTEGER NOT NULL,"
            " PRIMARY KEY (WW_COMPANY, WW_EQUITY_ID))"));
        Keep_Rows_Costed_As_Written_23004(c);
    }});
    // A weighted-average sale's profit-and-loss journal records, line by
    // line, the sale line it was made for: the reversal finds a document's
    // journals through the document, and the books checker ties a journal to
    // the sale that names it. The journals already written are recorded
    // where their sale rows tell it, by the rule of this upgrade's day
    // (written out above).
    out.push_back({23005, "the sale line each profit-and-loss journal line was made for", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EQUITY_PLJV_LINES ("
            " PJ_TRXID INTEGER NOT NULL,"
            " PJ_SRNO INTEGER NOT NULL,"
            " PJ_TRXID_MAIN INTEGER NOT NULL,"
            " PJ_SRNO_MAIN INTEGER NOT NULL,"
            " PRIMARY KEY (PJ_TRXID, PJ_SRNO))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EQUITY_PLJV_LINES_MAIN ON ZB_EQUITY_PLJV_LINES (PJ_TRXID_MAIN, PJ_SRNO_MAIN)"));
        Record_Written_PnL_Journals_23005(c);
    }});
    // The books checker asks of every sale line's journal the record of the
    // sale line it was made for. The journals written before journals were
    // recorded that the upgrade 23005 could not record are kept by name, so
    // that such an older journal is known from the upgrade, not from its
    // record's absence, and a record lost since is a fault.
    out.push_back({23006, "the profit-and-loss journals the upgrade could not record", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE ZB_EQUITY_PLJV_UNRECORDED (PU_TRXID INTEGER NOT NULL PRIMARY KEY)"));
        Keep_Unrecorded_PnL_Journals_23006(c);
    }});
}

} // namespace orv::schema
