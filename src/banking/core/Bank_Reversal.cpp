/*
 * Reverses a posted document by writing a journal with the same lines on opposite sides, posting
 * it and marking the document reversed, in one transaction. Reverse_Or_Refuse drives this: it
 * tells the document's kind, checks the request, then locks the rows, checks them again, copies
 * lines and tax rows, resets dependent records, posts, and numbers the journal last. Refusals
 * travel as Reversal_Refused exceptions whose outcome separates bad input, a document that may not
 * be reversed, and a failure. Deadlocks and similar passing failures repeat the whole transaction.
 * The remaining functions word what was or had already been reversed.
 */
#include "banking/core/Bank_Reversal.h"

#include "app/kit/Document_Rights.h"
#include "banking/core/Document_Kinds.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/Acting_For.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"  // the icons a refusal carries
#include "schema/Schema.h"
#include "server/Posting.h"
#include "server/Row_Words.h"


using orv::db::Recordset;
using namespace orv::ui;

namespace {

// The document may not be reversed: thrown inside the transaction, shown
// once it has rolled back.
Reversal_Refused Refusal(QString text, int style) {
    // Builds the exception without throwing it; the throw stands at the call.
    return Reversal_Refused(Bank_Reversal_Outcome::Refused, std::move(text), style);
}

// The request is refused before anything is looked at.
Reversal_Refused Input_Refusal(QString text, int style = 0) {
    return Reversal_Refused(Bank_Reversal_Outcome::Input_Refused, std::move(text), style);
}

// The journal's INSERT makes the same test in SQL to choose its link columns, so a change to what
// counts as a party GL code has to be made in both places.
bool Is_Party_Gl(const QString& partyAppl) {
    return !partyAppl.isEmpty() && partyAppl != QLatin1String("N");
}

// The document's rows, read under lock, in the order of the checks; throws
// the first refusal they give.
void Check_Document(orv::db::Connection& c, Recordset& rows, const Reversal_Kind& kind) {
    // The document-wide checks look at the first line alone, the asset and party checks at each
    // line. The order decides which message is shown: a document that is both reversed and cleared
    // is reported as reversed. The recordset is left at its end, so a caller must move it back
    // before reading.
    rows.MoveFirst();
    if (rows["TM_STATUS"].Str() == QLatin1String("R"))
        throw Reversal_Refused(Bank_Reversal_Outcome::Refused, Already_Reversed_Refusal(c, rows, kind));
    if (rows["TM_FINALISED_FLG"].Str() != QLatin1String("Y"))
        throw Refusal(QStringLiteral("Voucher not posted, cannot reverse."), vbInformation);
    // This is the date Clear_Line writes and Remove_Clearance empties, so undoing the clearance
    // lifts this refusal.
    if (!rows["TM_CHQCLEAR_DATE"].Str().isEmpty())
        throw Refusal(QStringLiteral("Bank Reconcilliation is done, cannot reverse"), vbInformation);
    // A payment in a cheque batch, built, confirmed or printed, is taken out
    // of the batch first: a journal cannot undo a cheque the batch holds.
    if (!rows["TM_CHQ_BATCH_NO"].Str().isEmpty())
        throw Refusal(QStringLiteral("Payment is in cheque batch %1, cannot reverse. Take it out with Update Batch first.")
                          .arg(rows["TM_CHQ_BATCH_NO"].Str()),
                      vbInformation);
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        // A line that names a leased asset passes even with an asset id; its schedule entry is
        // reset later in the reversal.
        if (!rows["TM_ASSET_ID"].Str().isEmpty() && rows["TM_LEASED_ASSET"].Str().isEmpty())
            throw Refusal(QStringLiteral("Asset is capitalised, cannot reverse voucher."), vbInformation);
        // On a party line TM_BALAMT has to equal the amount. An amount of 100000 with a balance of
        // 60000 is refused with the kind's linked text; a line with no balance recorded passes, as
        // does one on a GL code without parties.
        if (Is_Party_Gl(rows["GM_PARTY_APPL"].Str()) && !rows["TM_BALAMT"].IsNull() &&
            rows["TM_BALAMT"].Paise() != rows["TM_AMOUNT_CONVERTED"].Paise())
            throw Refusal(kind.linked, vbInformation);
    }
}

QString Doc_No_Text(const orv::db::Field& f) {
    return QString::number(f.Lng());
}

} // namespace

// Nothing is returned both for a document that is not reversed and for one that does not exist.
// The rows are read without a lock, so the answer holds for the moment of reading; Check_Document
// asks again under lock. The SELECT has to keep the columns Already_Reversed_Refusal reads.
std::optional<orv::db::Refusal> Already_Reversed_Of(orv::db::Connection& c, qint64 trxId) {
    orv::db::Recordset head(c);
    head.Open(QStringLiteral("SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_STATUS, TM_REVERSED_BY, TM_REVERSED_DATE,"
                             " TM_REV_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
              {trxId});
    if (head.Eof() || head["TM_STATUS"].Str() != QLatin1String("R")) return std::nullopt;
    return Already_Reversed_Refusal(c, head, Document_Kind_Of(c, trxId).reversal);
}

QString Reversed_Message() { return QStringLiteral("Document Reversed & Posted"); }

QString Reversed_Words(orv::db::Connection& c, qint64 trxId, qint64 journalTrxId) {
    const orv::server::Held_Document journal = orv::server::Read_Document(c, journalTrxId);
    QString words = journal.Words();
    // The first letter is raised because the journal opens the sentence. The test for empty comes
    // first, as there would be no first character to change.
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return QStringLiteral("%1 posted, reversing %2").arg(words, orv::server::Read_Document(c, trxId).Words());
}

// The head must stand on a row of the document. The kind's own text is the message, and the words
// built here go beneath it: that the document was reversed, then the day, the user and the
// journal, each added only when recorded.
orv::db::Refusal Already_Reversed_Refusal(orv::db::Connection& c, const Recordset& head, const Reversal_Kind& kind) {
    const qint64 trxId = head["TM_TRXID"].Lng();
    // A missing number is passed on as missing rather than as 0, together with the transaction id.
    const std::optional<qint64> docNo = head["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(head["TM_DOCNO"].Lng());
    QString words = orv::server::Document_Name(head["TM_TRXTYPE"].Str(), docNo, trxId) + QStringLiteral(" was reversed");
    if (const QDate day = head["TM_REVERSED_DATE"].Date(); day.isValid())
        words += QStringLiteral(" on ") + orv::server::Day_Words(day);
    if (const QString by = head["TM_REVERSED_BY"].Str().trimmed(); !by.isEmpty()) words += QStringLiteral(" by ") + by;
    if (!head["TM_REV_TRXID"].IsNull()) {
        const qint64 journal = head["TM_REV_TRXID"].Lng();
        words += QStringLiteral(" (journal ") + orv::server::Document_Names(c, {journal})[journal] + QLatin1Char(')');
    }
    return orv::db::Refusal(kind.alreadyReversed, vbInformation).Informative(words);
}

// Returns the journal's transaction id, or 0 when the document has no rows. The request is checked
// before the transaction begins, so those refusals hold no locks; whatever depends on the
// document's state is checked after its rows are locked.
qint64 Reverse_Or_Refuse(const Bank_Reversal_Request& r) {
    auto& c = App_Conn();
    // The document's own kind, told from its rows, whichever form asks: its
    // texts, checks and companions, and the programs whose Reverse right the
    // transaction asks. A document of no kind is refused.
    const Document_Kind own = Document_Kind_Of(c, r.trxId);
    // A document that exists but fits no kind stops here. One that does not exist goes on, so that
    // wrong input is still refused before 0 is returned.
    if (own.found && !own.row) throw Refusal(own.refusal, vbInformation);
    const Reversal_Kind& kind = own.reversal;

    if (r.reason.isEmpty()) throw Input_Refusal(QStringLiteral("Enter reason for reversal"));
    {
        Recordset head(c);
        head.Open(QStringLiteral("SELECT TM_PERIOD FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {r.trxId});
        if (head.RecordCount() > 0 && head["TM_PERIOD"].Date().isValid() && r.period.isValid()) {
            // This date hides the outer variable of the same name, which holds the kind. The
            // document's period is taken back to the first of its month: a period of 15 August
            // becomes 1 August, so a reversal period of 1 July is refused and 1 August is
            // accepted. When either period is missing, the comparison is skipped.
            const QDate own = head["TM_PERIOD"].Date();
            if (QDate(own.year(), own.month(), 1) > r.period) throw Input_Refusal(kind.periodRefusal);
        }
    }
    // The first and last day of the period are both accepted.
    if (!r.docDate.isValid() || !r.periodStart.isValid() || r.docDate < r.periodStart || r.docDate > r.periodEnd)
        throw Input_Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    if (!own.found) return 0;  // nothing to reverse

    // A deadlock or serialisation failure between clients is no fault of the
    // document: the reversal runs again whole.
    for (int attempt = 1;; ++attempt) try {
        // The transaction acts for the kind's programs, whoever opened the
        // document: its begin asks the kind's Reverse right (a kind no
        // program opens acts for none and is refused).
        const orv::db::Acting_Scope acting(Document_Kind_Acting(own.finder, own.setting, Document_Action::Reverse));
        // Must be declared after the acting scope, because its begin asks the right that the scope
        // names. Being destroyed in the opposite order, the transaction ends while the scope still
        // holds. Commit is the last step, so a return or throw before it undoes whatever was
        // written.
        orv::db::Transaction trx(c);
        // The kind's own opening step, where it has one, runs ahead of the row lock but inside the
        // transaction, so a later refusal undoes it too.
        if (kind.first) kind.first(c, r.trxId);
        // The rows stay locked until the transaction ends, so what the checks find still holds
        // when the journal is written. The subselect adds the party setting of each line's GL
        // code, which Check_Document needs.
        Recordset rows(c);
        rows.Open(QStringLiteral("SELECT t.*, (SELECT g.GM_PARTY_APPL FROM ZB_GLMST g WHERE g.GM_GLCODE = t.TM_GLCODE) "
                                 "AS GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO") +
                      c.ForUpdate(),
                  {r.trxId});
        if (rows.RecordCount() == 0) return 0;  // nothing to reverse; rolled back on the way out
        // The kind again, from the rows now locked: one changed meanwhile is
        // not reversed on the right asked for another.
        if (const Document_Kind locked = Document_Kind_Of(c, r.trxId); locked.row != own.row)
            throw Refusal(locked.row ? QStringLiteral("The document was changed meanwhile: open it again.") : locked.refusal,
                          vbInformation);
        Check_Document(c, rows, kind);
        if (kind.check)
            if (auto refused = kind.check(c, r.trxId)) {
                // The kind's check supplies the text; its icon is replaced by the information icon
                // that Check_Document's refusals carry.
                refused->style = vbInformation;
                throw Reversal_Refused(Bank_Reversal_Outcome::Refused, *refused);
            }
        // Check_Document has walked to the end, so the first line has to be made current again
        // before its company, type and number are read.
        rows.MoveFirst();
        const int company = rows["TM_SRC_COMPANY"].Int();
        // For type BP, number 125 and reason Duplicate, the kind's narration is followed by BP
        // 125, a line break and Duplicate. The reason goes in as typed here, while TM_REV_REASON
        // takes the trimmed one.
        QString particulars = kind.narration + rows["TM_TRXTYPE"].Str() +
                              QLatin1Char(' ') + Doc_No_Text(rows["TM_DOCNO"]) +
                              QStringLiteral("\r\n") + r.reason;
        if (kind.trimNarration) particulars = particulars.trimmed();
        const QString reason = r.reason.trimmed();
        // The id is needed now because the new lines, the tax rows and the document's marks refer
        // to it. The document number is not: it stays empty until the end.
        const orv::doc::Trx_Id journal = Get_Next_Trx_Id();

        const QString trxType = Generated_Jv_Type(c, company);
        if (trxType.isEmpty()) throw Refusal(QStringLiteral("Transaction type is not defined. Cannot Proceed"), 0);
        // Asks only whether a barrel exists for the year, company and type, so that a missing one
        // is refused before anything is copied. It takes no lock and no number.
        Recordset barrel(c);
        barrel.Open(QStringLiteral("SELECT 1 FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = ? "
                                   "AND TB_TRX_TYPE = ?"),
                    {r.year, company, trxType});
        if (barrel.RecordCount() == 0) throw Refusal(QStringLiteral(" Document barrels not defined. Cannot Proceed"), 0);
        // One server time stamps the journal's entry and the document's reversal, so both show the
        // same moment. The insert that follows keeps the line numbers and writes the lines
        // unposted, with the document's id in TM_REV_TRXID. Lines on party GL codes keep the link
        // of the original line; the others link to themselves, by the journal's id and their own
        // line number. Its values must stay in the order of the question marks, and the journal's
        // id appears twice among them.
        const QDateTime now = c.ServerNow();
        // The journal's lines: the document's, sides swapped.
        c.Execute(QStringLiteral(
                      "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, "
                      "TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_FINALISED_FLG, TM_CHARGE_COMPANY, "
                      "TM_CHARGE_LOC, TM_CHARGE_TEAM, TM_GLCODE, TM_AMOUNT_ENTERED, TM_DRCR_FLG, "
                      "TM_AMOUNT_CONVERTED, TM_PARTICULARS, TM_BANK_CODE, TM_CHEQUE_NO, TM_CHEQUE_DATE, "
                      "TM_TRANSMIT_FLG, TM_LINK_TRXID, TM_LINK_SRNO, TM_PARTYCODE, TM_PARTYTYPE, "
                      "TM_ENTERED_BY, TM_ENTRYDATE, TM_CHEQUE_TYPE, TM_DEAL_TYPE, TM_DEAL_TRXID, "
                      "TM_SECURITY_ID, TM_IP_FROM, TM_IP_TO, TM_REV_TRXID, TM_REV_REASON, TM_JVTRX, "
                      "TM_SETAMT, TM_BRKAMT, TM_OTHERAMT, TM_MARGINAMT, TM_INTAMT, TM_PVTPLCAMT, "
                      "TM_LEASED_ASSET, TM_EXP_TYPE, TM_EMP_NO, TM_ISSUE_SERIES_ID) "
                      "SELECT ?, t.TM_SRNO, ?, t.TM_SRC_COMPANY, ?, ?, ?, ?, ?, 'N', t.TM_CHARGE_COMPANY, "
                      "t.TM_CHARGE_LOC, t.TM_CHARGE_TEAM, t.TM_GLCODE, t.TM_AMOUNT_ENTERED, "
                      "CASE WHEN t.TM_DRCR_FLG = 'D' THEN 'C' ELSE 'D' END, t.TM_AMOUNT_CONVERTED, ?, "
                      "t.TM_BANK_CODE, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, 'N', "
                      "CASE WHEN g.GM_PARTY_APPL IS NOT NULL AND g.GM_PARTY_APPL <> 'N' "
                      "THEN t.TM_LINK_TRXID ELSE ? END, "
                      "CASE WHEN g.GM_PARTY_APPL IS NOT NULL AND g.GM_PARTY_APPL <> 'N' "
                      "THEN t.TM_LINK_SRNO ELSE t.TM_SRNO END, "
                      "t.TM_PARTYCODE, t.TM_PARTYTYPE, ?, ?, t.TM_CHEQUE_TYPE, t.TM_DEAL_TYPE, "
                      "t.TM_DEAL_TRXID, t.TM_SECURITY_ID, t.TM_IP_FROM, t.TM_IP_TO, t.TM_TRXID, ?, ?, "
                      "t.TM_SETAMT, t.TM_BRKAMT, t.TM_OTHERAMT, t.TM_MARGINAMT, t.TM_INTAMT, "
                      "t.TM_PVTPLCAMT, t.TM_LEASED_ASSET, t.TM_EXP_TYPE, t.TM_EMP_NO, t.TM_ISSUE_SERIES_ID "
                      "FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                      "WHERE t.TM_TRXID = ?"),
                  {journal, r.year, trxType, QVariant(), r.period, r.suplNo, QDateTime(r.docDate, QTime(0, 0)),
                   particulars, journal, g_UserShortName.left(10), now, reason,
                   kind.jvTrx != 0 ? QVariant(kind.jvTrx) : QVariant(), r.trxId});

        // The schedule table need not exist in the database. A leased line's instalment is emptied
        // of its payment only where LS_TRXID is this document, so one paid by another document
        // keeps its entry. The count is not read: a line without a matching instalment does not
        // stop the reversal.
        if (orv::schema::TableExists(c, QStringLiteral("ZB_FIN_LEASING_SCHEDULE")))
            for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
                if (!rows["TM_LEASED_ASSET"].Str().isEmpty())
                    orv::db::Row(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"))
                        .Set({{"LS_AMOUNT_PAID", QVariant()}, {"LS_PAYMENT_DATE", QVariant()}, {"LS_CHQNO", QVariant()},
                              {"LS_TRXTYPE", QVariant()}, {"LS_DOCNO", QVariant()}, {"LS_TRXID", QVariant()},
                              {"LS_SRNO", QVariant()}})
                        .Update_Any(c, QStringLiteral("LS_ASSET_CODE = ? AND LS_MONTH = ? AND LS_TRXID = ?"),
                                    {rows["TM_LEASED_ASSET"].Lng(), rows["TM_IP_FROM"].Value, r.trxId});

        // The tax rows are locked before they are copied: a certificate run
        // numbering them meanwhile is waited for, and its numbers copied.
        {
            // Opened for its lock alone; no value is read from it. Leaving the block ends the
            // recordset, while the row locks last until the transaction does.
            Recordset tax(c);
            tax.Open(QStringLiteral("SELECT TX_SRNO FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?") + c.ForUpdate(), {r.trxId});
        }
        // Tax rows keep their line numbers, as the journal's lines do, so each still belongs to
        // its counterpart. Amounts are copied unchanged and the side of the tax is swapped.
        c.Execute(QStringLiteral(
                      "INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, "
                      "TX_TAXABLE_DRCR_FLG, TX_PERCENTAGE, TX_TAX_AMOUNT, TX_TAX_DRCR_FLG, "
                      "TX_TAXABLE_AMT_CONV, TX_TAX_AMOUNT_CONV, TX_FORM_NO, TX_FORM_DATE, TX_FORM_AMOUNT, "
                      "TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE, TX_TDS_CHALLAN_BANK, TX_TDS_CHALLAN_BRANCH, "
                      "TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO, TX_TDS_CERT_DATE, TX_TDS_CERT_PRINTED) "
                      "SELECT ?, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, TX_TAXABLE_DRCR_FLG, "
                      "TX_PERCENTAGE, TX_TAX_AMOUNT, CASE WHEN TX_TAX_DRCR_FLG = 'D' THEN 'C' ELSE 'D' END, "
                      "TX_TAXABLE_AMT_CONV, TX_TAX_AMOUNT_CONV, TX_FORM_NO, TX_FORM_DATE, TX_FORM_AMOUNT, "
                      "TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE, TX_TDS_CHALLAN_BANK, TX_TDS_CHALLAN_BRANCH, "
                      "TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO, TX_TDS_CERT_DATE, TX_TDS_CERT_PRINTED "
                      "FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?"),
                  {journal, r.trxId});

        // Goes by the document's id, not the journal's. Finding no row is no error, as the count
        // is not read.
        c.Execute(QStringLiteral("DELETE FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ?"), {r.trxId});

        // Marks all lines of the document. Status R is what Check_Document and Already_Reversed_Of
        // look for, so a second reversal is refused from the commit on. With the journal's id
        // stored here, document and journal point at each other.
        const long marked = orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                                .Set({{"TM_STATUS", "R"}, {"TM_REV_TRXID", journal}, {"TM_REV_REASON", reason},
                                      {"TM_REVERSED_BY", g_UserShortName.left(10)}, {"TM_UPDATED_BY", g_UserShortName.left(10)},
                                      {"TM_REVERSED_DATE", now}, {"TM_UPDATED_DATE", now}})
                                .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {r.trxId});
        // Thrown as a database error so that the handler at the end reports it as a failure rather
        // than as a refusal of the document.
        if (marked == 0)
            throw orv::db::DbError(-1, QStringLiteral("The document was not marked reversed"));

        if (orv::schema::TableExists(c, QStringLiteral("HC_FIN_GST_BILL_SUMMARY")))
            c.Execute(QStringLiteral("DELETE FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?"), {r.trxId});

        // The kind's companion records are handled with both ids known and the journal's lines
        // already written, but before posting.
        if (kind.companions) kind.companions(c, r.trxId, journal.value());
        // The caller's own work joins the transaction: if it throws, the reversal is undone with
        // it. A repeated attempt calls it again, so its effects should be ones that a rollback
        // takes back.
        if (r.held) r.held(c);

        // The number last, as every poster takes it: the barrel stays locked
        // only from here to the commit.
        try {
            // A database error in posting is turned into a failure here, with its own prefix to
            // the text, and nothing of the journal remains.
            Post_Doc_In_Save(journal);
        } catch (const orv::db::DbError& e) {
            throw Reversal_Refused(Bank_Reversal_Outcome::Failed, QStringLiteral("Error : ") + e.Description);
        }
        // The lines were inserted without a number and now all receive the same one. Because
        // posting comes first, a posting that fails never reaches the barrel.
        const orv::doc::Doc_No docNo = Get_Next_Doc_No(r.year, orv::doc::Company_Id(company), trxType);
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set("TM_DOCNO", docNo)
            .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {journal});
        // The commit is inside the try, so a passing failure raised by the commit itself also
        // leads to another attempt.
        trx.Commit();
        return journal.value();
    } catch (const orv::db::DbError& e) {
        // The transaction has already been rolled back when the handler runs, since leaving the
        // try block destroyed it. An error that would simply recur is reported at once.
        if (!orv::server::Is_Transient_Failure(e)) throw Reversal_Refused(Bank_Reversal_Outcome::Failed, e.Description);
        // Attempts 1 to 7 start again from the acting scope and take a new journal id; the eighth
        // gives up, so a document is tried eight times at most.
        if (attempt < 8) continue;
        throw Reversal_Refused(Bank_Reversal_Outcome::Failed, orv::server::Transient_Failure_Text());
    }
}
