/*
 * Builds the books that ledger tests start from and gives them short ways to make document lines,
 * save or post them, and read back what was stored. Lines and a header go through one guarded
 * save, which turns a refusal into a shown message and the id 0. Results are then read by SQL over
 * the test's own connection, or judged as a whole by the books checker. Amounts go in as decimals
 * and are read back as whole paise, so 100 becomes 10000. Apart from this, a scope object can take
 * the place of a database routine to play a refusal.
 */
#pragma once
#include "platform/ui/Message_Box.h"
#include "app/Trx_Rows.h"
#include "platform/db/Money.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Routine_Registry.h"
#include "server/Books_Check.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"
#include "platform/ui/Guard.h"

#include <QStringList>

namespace orv::test {

// For the life of the scope a database routine refuses with `text` (the
// posting routine turning a document down), recording whether the caller's
// transaction was open when it was called.
class Refusing_Routine {
public:
    // Keeps the routine registered under the name, then puts the refusing one in its place. The
    // new routine holds this object's address, so the object must stay where it is until its
    // destructor has run.
    Refusing_Routine(const QString& name, const QString& text) : name_(name) {
        if (const orv::db::Routine* r = orv::db::FindRoutine(name)) saved_ = *r;
        orv::db::RegisterRoutine(name, [this, text](orv::db::Connection& c, std::vector<orv::db::ProcParam>&) {
            // Count and transaction state are noted before the throw, as nothing after it would
            // run.
            ++calls;
            inTransaction = c.InTransaction();
            throw orv::db::DbError(orv::db::ErrGeneric, text);
        });
    }
    // Registers the kept routine again, which also drops the lambda that points to this object.
    ~Refusing_Routine() { orv::db::RegisterRoutine(name_, saved_); }
    // A copy would register the kept routine a second time at its own end, possibly while the
    // original scope is still meant to refuse.
    Refusing_Routine(const Refusing_Routine&) = delete;
    Refusing_Routine& operator=(const Refusing_Routine&) = delete;

    int calls = 0;
    // Holds the state at the latest call; with calls at 0 it says nothing.
    bool inTransaction = false;

private:
    QString name_;
    orv::db::Routine saved_;
};

// The standard books on a fresh database, every message recorded.
class LedgerTest : public DbTest {
protected:
    // The base class comes first because the books are written over its connection.
    void SetUp() override {
        DbTest::SetUp();
        Define_Standard_Books(conn());
    }

    static Trx_Line L(int srNo, const QString& gl, const QString& side, double amount) {
        return Line_Of(srNo, gl, side, amount);
    }
    // A party line that opens a bill of its own. GL 2100 gets party type S and any other code C,
    // so a bill on another supplier code would need its type set by the caller.
    static Trx_Line Bill(int srNo, const QString& gl, const QString& side, double amount,
                         const QString& party = QStringLiteral("P1")) {
        Trx_Line l = L(srNo, gl, side, amount);
        l.partyType = gl == QLatin1String("2100") ? QStringLiteral("S") : QStringLiteral("C");
        l.partyCode = party;
        l.ownBill = true;
        return l;
    }
    // Chooses the party like Bill, but points at line billSr of document billTrx and opens no
    // bill. The party must be given when the bill is not P1's.
    static Trx_Line Settle(int srNo, const QString& gl, const QString& side, double amount, qint32 billTrx,
                           int billSr, const QString& party = QStringLiteral("P1")) {
        Trx_Line l = L(srNo, gl, side, amount);
        l.partyType = gl == QLatin1String("2100") ? QStringLiteral("S") : QStringLiteral("C");
        l.partyCode = party;
        l.linkTrxId = orv::doc::Trx_Id(billTrx);
        l.linkSrNo = billSr;
        return l;
    }
    // The period is the first of the day's month, so 10 June 2024 posts into the run of 1 June.
    // The year stays "2025" whatever the day is.
    static Trx_Header Header(const QDate& day, const QString& type = QStringLiteral("JV"),
                             const QString& supl = QStringLiteral("00")) {
        Trx_Header h;
        h.year = QStringLiteral("2025");
        h.srcCompany = orv::doc::Company_Id(1);
        h.trxType = type;
        h.period = QDate(day.year(), day.month(), 1);
        h.suplNo = supl;
        h.docDate = QDateTime(day, QTime(10, 30));
        return h;
    }
    // Saves and posts; 0 when refused, the refusal shown as a handler's guard shows it.
    qint32 Post(const QDate& day, const std::vector<Trx_Line>& lines, const QString& type = QStringLiteral("JV"),
                const QString& supl = QStringLiteral("00")) {
        Trx_Header h = Header(day, type, supl);
        return Guarded_Save(h, lines, true);
    }
    // Saves without posting.
    qint32 Save(const QDate& day, const std::vector<Trx_Line>& lines, const QString& type = QStringLiteral("JV"),
                const QString& supl = QStringLiteral("00")) {
        Trx_Header h = Header(day, type, supl);
        return Guarded_Save(h, lines, false);
    }
    // The id is set only when the save returns a value. If it throws, the assignment is skipped
    // and the caller gets 0.
    static qint32 Guarded_Save(Trx_Header& h, const std::vector<Trx_Line>& lines, bool post) {
        qint32 id = 0;
        orv::test::Guarded([&] { id = Save_Document(h, lines, post).value(); });
        return id;
    }

    // First column of the first row, or an invalid QVariant when there is no row. After toInt() a
    // missing row and a stored 0 look alike.
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Value : QVariant();
    }
    // Gives 0 when no row is found, so a test that must tell a missing row from a zero amount has
    // to count rows too.
    qint64 Paise(const QString& sql, const QVariantList& params = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Paise() : 0;
    }
    // Opening, movements and memo movements of a balance row, in paise; all
    // -1 when there is no row.
    struct Row { qint64 op = -1, dr = -1, cr = -1, mdr = -1, mcr = -1; };
    // The opening is worked out in SQL as debit less credit and arrives in paise, hence Lng; the
    // other columns are amounts and are converted by Paise. A credit opening of 300.00 gives op
    // -30000.
    Row Balance(const QDate& period, const QString& gl, const QString& supl = QStringLiteral("00"), int company = 1) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT %1, GB_PERIOD_DR, GB_PERIOD_CR, "
                               "GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? "
                               "AND GB_PERIOD = ? AND GB_SUPL_NO = ? AND GB_GLCODE = ?")
                    .arg(orv::money::Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0)"))),
                {company, period, supl, gl});
        Row r;
        if (rs.RecordCount() == 0) return r;
        r.op = rs[0].Lng();
        r.dr = rs[1].Paise();
        r.cr = rs[2].Paise();
        r.mdr = rs[3].Paise();
        r.mcr = rs[4].Paise();
        return r;
    }
    // Prints every problem the checker found, so a failure names the rows concerned.
    void ExpectBooksClean() {
        const QStringList problems = orv::ledger::Check_Books(conn());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }

    // Every message the procedures showed, in order.
    QStringList Messages() const { return orv::ui::Shown_Message_Texts(); }
};

} // namespace orv::test
