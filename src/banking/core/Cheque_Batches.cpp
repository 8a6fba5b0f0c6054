/*
 * Carries cheque batches from building through confirmation to reprinting, and records approvals
 * and signatories on the document lines. A batch lives in three places that must agree: its
 * header, its detail rows and TM_CHQ_BATCH_NO on the documents' lines. The functions work on the
 * caller's connection and commit nothing, so they need an open transaction, whose end releases
 * their locks. Changes to an existing batch lock its header first, then, where cheque numbers are
 * given, the bank account's row. Row counts that differ from what is expected are taken as another
 * user's change and end in a Refusal.
 */
#include "banking/core/Cheque_Batches.h"

#include "platform/db/Column_Rules.h"
#include "platform/db/Connection.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Message_Box.h"  // the icons a refusal carries

namespace orv::banking {

using orv::db::Connection;
using orv::db::Recordset;
using orv::db::Row;

const QString Batch_Changed_Text = QStringLiteral("Batch has been changed by another user");

namespace {

const QString Header = QStringLiteral("ZB_FIN_CHQBATCH_HEADER");
const QString Details = QStringLiteral("ZB_FIN_CHQBATCH_DETAILS");

// Shown as the form's flow shows its failures: the batch's Delete with a
// critical icon, the others plain.
[[noreturn]] void Changed(int style = orv::ui::vbOKOnly) { throw orv::db::Refusal(Batch_Changed_Text, style); }

// The header row in the state the action expects, stamped (and so locked)
// before anything else of the batch is touched.
void Claim_Header(Connection& c, Row& header, qint32 batchNo, int bankCode, const QString& state) {
    // The expected state is part of the condition, so a batch that was confirmed or deleted in the
    // meantime matches no row and is refused with the text passed here.
    header.Update(c, QStringLiteral("BH_BATCH_NO = ? AND BH_BANK_CODE = ? AND ") + state, {batchNo, bankCode},
                  Batch_Changed_Text);
}

// A header whose flag is null counts as not confirmed.
const QString Not_Confirmed = QStringLiteral("COALESCE(BH_CONFIRM_YN, 'N') = 'N'");

// The account's row, locked: the confirmations and reprints of one account
// wait here for one another, so the numbers one checks stay unused until
// it commits (the lock on a batch's header covers that batch only). An
// account without its row has nothing to wait on, so it gives no numbers.
void Lock_Cheque_Book(Connection& c, int bankCode) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT BA_BANKCODE FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKCODE = ?") + c.ForUpdate(), {bankCode});
    if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("Bank account %1 is not defined").arg(bankCode), orv::ui::vbCritical);
}

// Releases one document from the batch: every line of it that carries the
// batch (the receiving line of a transfer too) and its detail row.
void Release(Connection& c, qint32 batchNo, qint64 trxId, int srNo, int refusalStyle) {
    if (c.Execute(QStringLiteral("DELETE FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ? AND BD_TRXID = ? AND BD_SRNO = ?"),
                  {batchNo, trxId, srNo}) != 1)
        Changed(refusalStyle);
    // Matched by batch number and not by line, because Build_Batch marks all free lines of a
    // document, not just the paying one. No match means the document has already left the batch.
    if (Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set("TM_CHQ_BATCH_NO", QVariant())
            .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_CHQ_BATCH_NO = ?"), {trxId, batchNo}) < 1)
        Changed(refusalStyle);
}

// The cheque a batched document is paid by: on each of its lines that the
// batch holds, and on its detail row.
void Write_Cheque(Connection& c, qint32 batchNo, int bankCode, qint64 trxId, const QString& chequeNo, const QDate& chequeDate) {
    // The bank code keeps the cheque off lines of the same document that belong to another bank,
    // such as the receiving side of a transfer, although the batch holds those too.
    if (Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set({{"TM_CHEQUE_NO", chequeNo}, {"TM_CHEQUE_DATE", chequeDate}})
            .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_BANK_CODE = ? AND TM_CHQ_BATCH_NO = ?"),
                        {trxId, bankCode, batchNo}) < 1)
        Changed();
    // No line number is given, so this relies on a batch holding one detail row per document; two
    // would be refused.
    if (Row(Details)
            .Set({{"BD_CHEQUE_NO", chequeNo}, {"BD_CHEQUE_DATE", chequeDate}})
            .Update_Any(c, QStringLiteral("BD_BATCH_NO = ? AND BD_TRXID = ?"), {batchNo, trxId}) != 1)
        Changed();
}

// Accepts the characters 0 to 9 alone, not digits of other scripts, and says no to an empty text.
bool All_Digits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar ch : s)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

// The paying line as the batch needs it, read under lock; its amount, or
// nothing when it may not be paid by a batch cheque (any more).
std::optional<qint64> Payable_Line(Connection& c, qint64 trxId, int srNo, int bankCode) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_FINALISED_FLG, t.TM_REV_TRXID, t.TM_STATUS, t.TM_CHEQUE_NO, t.TM_CHQ_BATCH_NO, "
                           "t.TM_CHEQUE_APPROVED_YN, t.TM_BANK_CODE, t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED, "
                           "(SELECT y.TRX_DOCCODE FROM ZB_TRXTYPE y WHERE y.TRX_TYPE = t.TM_TRXTYPE "
                           "AND y.TRX_COMPANY = t.TM_SRC_COMPANY) AS DOC_CODE "
                           "FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = ? AND t.TM_SRNO = ?") +
                c.ForUpdate(),
            {trxId, srNo});
    if (rs.Eof()) return std::nullopt;
    const QString docCode = rs["DOC_CODE"].Str().trimmed();
    // Free to be paid means posted, not reversed by link or by status, without a cheque number or
    // batch, and a credit at this very bank.
    const bool open = rs["TM_FINALISED_FLG"].Str() == QLatin1String("Y") && rs["TM_REV_TRXID"].IsNull() &&
                      rs["TM_STATUS"].Str() != QLatin1String("R") && rs["TM_CHEQUE_NO"].Str().trimmed().isEmpty() &&
                      rs["TM_CHQ_BATCH_NO"].IsNull() && rs["TM_BANK_CODE"].Int() == bankCode &&
                      rs["TM_DRCR_FLG"].Str() == QLatin1String("C");
    const bool kind = (docCode == QLatin1String("10") && rs["TM_CHEQUE_APPROVED_YN"].Str() == QLatin1String("Y")) ||
                      (docCode == QLatin1String("18") && srNo == 1);
    if (!open || !kind) return std::nullopt;
    return rs["TM_AMOUNT_CONVERTED"].Paise();
}

} // namespace

// Creates an unconfirmed batch from the chosen lines and returns its number. Any line that can no
// longer be paid refuses the whole batch, so the caller has to roll back on a throw.
qint32 Build_Batch(Connection& c, const QDate& batchDate, int bankCode, const std::vector<Batch_Line>& lines,
                   const QString& user) {
    // The next number is the highest plus one, so two builders reading the same maximum would draw
    // the same number; the table lock makes the second one wait.
    c.LockTableForWrite(Header);
    Recordset top(c);
    top.Open(QStringLiteral("SELECT MAX(BH_BATCH_NO) AS MAX_BH_BATCH_NO FROM ZB_FIN_CHQBATCH_HEADER"));
    // With 41 as the highest number the new batch is 42; with no batches yet it is 1.
    const qint32 batchNo = top["MAX_BH_BATCH_NO"].Lng() <= 0 ? 1 : static_cast<qint32>(top["MAX_BH_BATCH_NO"].Lng() + 1);
    top.Close();

    qint64 total = 0;
    std::vector<Row> details;
    for (const Batch_Line& l : lines) {
        // The amount comes from the locked row and not from the caller's line, so a figure that
        // has gone stale on a screen cannot enter the total.
        const auto paise = Payable_Line(c, l.trxId, l.srNo, bankCode);
        if (!paise) Changed();
        total += *paise;
        Row d(Details);
        d.Set({{"BD_BATCH_NO", batchNo}, {"BD_TRXID", l.trxId}, {"BD_SRNO", l.srNo}, {"BD_TRXTYPE", l.trxType},
               {"BD_DOCNO", l.docNo}, {"BD_DOCDATE", l.docDate}, {"BD_PARTYTYPE", l.partyType},
               {"BD_PARTYCODE", l.partyCode}, {"BD_PAYTO", l.payTo.trimmed()}});
        d.Set_Paise("BD_AMOUNT_CONVERTED", *paise);
        // Detail rows are held back because the header needs their total and is inserted ahead of
        // them.
        details.push_back(std::move(d));
    }
    Row h(Header);
    h.Set({{"BH_BATCH_NO", batchNo}, {"BH_BATCH_DATE", batchDate}, {"BH_BANK_CODE", bankCode}, {"BH_CREATED_BY", user},
           {"BH_CREATED_DATE", c.ServerNow()}, {"BH_CONFIRM_YN", "N"}, {"BH_PRINT_YN", "N"}});
    h.Set_Paise("BH_BATCH_AMOUNT", total);
    h.Insert(c);
    for (size_t i = 0; i < lines.size(); ++i) {
        details[i].Insert(c);
        // Marks the free lines of the document. If the same document is listed twice, its second
        // turn finds nothing left to mark and is refused.
        if (Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                .Set("TM_CHQ_BATCH_NO", batchNo)
                .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_CHQ_BATCH_NO IS NULL"), {lines[i].trxId}) < 1)
            Changed();
    }
    return batchNo;
}

// Takes documents out of an unconfirmed batch and recomputes its amount. The header stays even
// when the last line goes, with an amount of 0 through the COALESCE.
void Remove_Batch_Lines(Connection& c, qint32 batchNo, int bankCode, const std::vector<std::pair<qint64, int>>& lines,
                        const QString& user) {
    Row claim(Header);
    claim.Set({{"BH_UPDATED_BY", user}, {"BH_UPDATED_DATE", c.ServerNow()}});
    // Stamping the user and time doubles as the lock, so it comes before the releases; a
    // confirmation running at the same moment waits, or has already won.
    Claim_Header(c, claim, batchNo, bankCode, Not_Confirmed);
    for (const auto& [trxId, srNo] : lines) Release(c, batchNo, trxId, srNo, orv::ui::vbOKOnly);
    // The amount of what stays, from the rows themselves, summed in paise.
    c.Execute(QStringLiteral("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_BATCH_AMOUNT = (SELECT %1 "
                             "FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ?) WHERE BH_BATCH_NO = ?")
                  .arg(orv::money::Amount_Of_Paise_Sql(QStringLiteral("COALESCE(%1, 0)")
                                                           .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("BD_AMOUNT_CONVERTED"))))),
              {batchNo, batchNo});
}

// Deletes an unconfirmed batch by releasing its documents one by one, which makes them payable
// again, and then removing the header.
void Delete_Batch(Connection& c, qint32 batchNo, int bankCode, const QString& user) {
    Row claim(Header);
    claim.Set({{"BH_UPDATED_BY", user}, {"BH_UPDATED_DATE", c.ServerNow()}});
    Claim_Header(c, claim, batchNo, bankCode, Not_Confirmed);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT BD_TRXID, BD_SRNO FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ? ORDER BY BD_TRXID, BD_SRNO"),
            {batchNo});
    // The list is copied and the recordset closed first, because Release deletes from the table
    // being read.
    std::vector<std::pair<qint64, int>> lines;
    for (; !rs.Eof(); rs.MoveNext()) lines.emplace_back(rs["BD_TRXID"].Lng(), rs["BD_SRNO"].Int());
    rs.Close();
    for (const auto& [trxId, srNo] : lines) Release(c, batchNo, trxId, srNo, orv::ui::vbCritical);
    if (c.Execute(QStringLiteral("DELETE FROM ZB_FIN_CHQBATCH_HEADER WHERE BH_BATCH_NO = ?"), {batchNo}) != 1)
        Changed(orv::ui::vbCritical);
}

// The form in which two cheque numbers count as the same. "000123" and " 123 " both give "123",
// "0000" gives "0" since the last digit is kept, and "A012" is merely trimmed.
QString Cheque_Identity(const QString& chequeNo) {
    const QString t = chequeNo.trimmed();
    if (!All_Digits(t)) return t;
    int i = 0;
    while (i < t.size() - 1 && t[i] == QLatin1Char('0')) ++i;
    return t.mid(i);
}

// The text is not trimmed here, unlike in Cheque_Identity: a blank anywhere in it gives no number.
std::optional<qint64> Cheque_Number(const QString& chequeNo) {
    if (!All_Digits(chequeNo)) return std::nullopt;
    return orv::file_numbers::Whole(chequeNo, 18);
}

// Pads with zeros on the left: 42 at width 6 gives "000042". A number longer than the width is
// kept whole.
QString Cheque_Number_Text(qint64 n, int width) {
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

// Tells whether a bank's cheque number is taken, on a document line or in the details of a batch
// other than exceptBatch. Numbers start at 1, so passing 0 excludes no batch. A blank number
// counts as unused, so callers must check for blanks themselves.
bool Cheque_No_Used(Connection& c, int bankCode, const QString& chequeNo, qint32 exceptBatch) {
    const QString id = Cheque_Identity(chequeNo);
    if (id.isEmpty()) return false;
    // A text of digits is compared without its leading zeros, any other as
    // trimmed text.
    const QString key = All_Digits(id) ? QStringLiteral("COALESCE(NULLIF(LTRIM(TRIM(%1), '0'), ''), "
                                                        "CASE WHEN TRIM(%1) <> '' THEN '0' END)")
                                       : QStringLiteral("TRIM(%1)");
    // The SQL key mirrors Cheque_Identity: a stored "000" loses all its zeros and is turned back
    // into "0", while a blank one becomes null and matches nothing. A change to either must be
    // made to both.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_TRXMAIN WHERE TM_BANK_CODE = ? AND TM_CHEQUE_NO IS NOT NULL AND ") +
                key.arg(QStringLiteral("TM_CHEQUE_NO")) +
                QStringLiteral(" = ? UNION ALL SELECT 1 FROM ZB_FIN_CHQBATCH_DETAILS d JOIN ZB_FIN_CHQBATCH_HEADER h "
                               "ON h.BH_BATCH_NO = d.BD_BATCH_NO WHERE h.BH_BANK_CODE = ? AND d.BD_BATCH_NO <> ? "
                               "AND d.BD_CHEQUE_NO IS NOT NULL AND ") +
                key.arg(QStringLiteral("d.BD_CHEQUE_NO")) + QStringLiteral(" = ?"),
            {bankCode, id, bankCode, exceptBatch, id});
    return rs.RecordCount() > 0;
}

// Gives every document of a batch its cheque number and closes the batch to removal and deletion.
// The list must cover the whole batch, and its order decides the from and to numbers in the
// header.
void Confirm_Batch(Connection& c, qint32 batchNo, int bankCode, const QDate& chequeDate,
                   const std::vector<Confirm_Line>& lines, const QString& user) {
    // Has to come first, since front() and back() below are undefined on an empty list.
    if (lines.empty()) Changed();
    Row claim(Header);
    claim.Set({{"BH_NO_OF_CHQS", static_cast<qint64>(lines.size())},
               {"BH_FROM_CHQ_NO", lines.front().chequeNo.trimmed()},
               {"BH_TO_CHQ_NO", lines.back().chequeNo.trimmed()},
               {"BH_CONFIRM_YN", "Y"},
               {"BH_CONFIRMED_BY", user},
               {"BH_CONFIRMED_DATE", c.ServerNow()}});
    Claim_Header(c, claim, batchNo, bankCode, Not_Confirmed);
    // Taken before the first number is checked; otherwise two batches of one account could both
    // find the same number free.
    Lock_Cheque_Book(c, bankCode);

    Recordset count(c);
    count.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ?"), {batchNo});
    // A line added to or taken from the batch since the caller read it shows up as a different
    // count.
    if (count["ROW_COUNT"].Lng() != static_cast<qint64>(lines.size())) Changed();
    count.Close();

    for (const Confirm_Line& l : lines) {
        Recordset line(c);
        line.Open(QStringLiteral("SELECT d.BD_SRNO, t.TM_FINALISED_FLG, t.TM_REV_TRXID, t.TM_STATUS, t.TM_CHEQUE_APPROVED_YN, "
                                 "(SELECT y.TRX_DOCCODE FROM ZB_TRXTYPE y WHERE y.TRX_TYPE = t.TM_TRXTYPE "
                                 "AND y.TRX_COMPANY = t.TM_SRC_COMPANY) AS DOC_CODE "
                                 "FROM ZB_FIN_CHQBATCH_DETAILS d JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = d.BD_TRXID "
                                 "AND t.TM_SRNO = d.BD_SRNO WHERE d.BD_BATCH_NO = ? AND d.BD_TRXID = ?"),
                  {batchNo, l.trxId});
        if (line.RecordCount() != 1) Changed();
        // Checked again because a document can be reversed, or its state changed, between building
        // the batch and confirming it.
        const bool posted = line["TM_FINALISED_FLG"].Str() == QLatin1String("Y") && line["TM_REV_TRXID"].IsNull() &&
                            line["TM_STATUS"].Str() != QLatin1String("R");
        const bool approved = line["DOC_CODE"].Str().trimmed() != QLatin1String("10") ||
                              line["TM_CHEQUE_APPROVED_YN"].Str() == QLatin1String("Y");
        line.Close();
        if (!posted || !approved) Changed();
        if (l.chequeNo.trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Cheque Number"));
        // This batch's details are excluded, but its document lines are not. Numbers written
        // earlier in this loop are therefore found: "000123" followed by "123" refuses the second.
        if (Cheque_No_Used(c, bankCode, l.chequeNo, batchNo)) throw orv::db::Refusal(QStringLiteral("Invalid Cheque No."));
        Write_Cheque(c, batchNo, bankCode, l.trxId, l.chequeNo.trimmed(), chequeDate);
    }
}

// Replaces the cheque of one document in a batch that is confirmed and printed. The old number and
// date go to the reprint log before Write_Cheque overwrites them.
void Reprint_Cheque(Connection& c, qint32 batchNo, int bankCode, qint64 trxId, const QString& newChequeNo,
                    const QDate& newDate, const QString& reason, const QString& user) {
    // Locks the printed batch's header without changing it.
    if (c.Execute(QStringLiteral("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_PRINT_YN = BH_PRINT_YN WHERE BH_BATCH_NO = ? "
                                 "AND BH_BANK_CODE = ? AND BH_CONFIRM_YN = 'Y' AND BH_PRINT_YN = 'Y'"),
                  {batchNo, bankCode}) != 1)
        Changed();
    Lock_Cheque_Book(c, bankCode);
    Recordset old(c);
    old.Open(QStringLiteral("SELECT BD_CHEQUE_NO, BD_CHEQUE_DATE FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ? "
                            "AND BD_TRXID = ?") +
                 c.ForUpdate(),
             {batchNo, trxId});
    if (old.RecordCount() != 1) Changed();
    // Copied out while the detail row still holds the old cheque.
    const QString oldNo = old["BD_CHEQUE_NO"].Str();
    const QDate oldDate = old["BD_CHEQUE_DATE"].Date();
    old.Close();
    // With 0 no batch is left out, so the document's own present number is refused as the new one
    // as well.
    if (Cheque_No_Used(c, bankCode, newChequeNo, 0)) throw orv::db::Refusal(QStringLiteral("Invalid Cheque No."));

    Row log(QStringLiteral("ZB_FIN_CHQBATCH_REPRINT"));
    // The reason is trimmed before it is cut, so blanks in front do not use up its length.
    log.Set({{"BH_BATCH_NO", batchNo}, {"BH_TRXID", trxId}, {"BH_CHEQUE_NO", oldNo}, {"BH_CHEQUE_DATE", oldDate},
             {"BH_REPRINTED_BY", user}, {"BH_REPRINTED_DATE", c.ServerNow()}, {"BH_REPRINTED_REASON", orv::db::Text_Head(reason.trimmed(), 100)}});
    log.Insert(c);
    Write_Cheque(c, batchNo, bankCode, trxId, newChequeNo.trimmed(), newDate);
}

// Sets or withdraws cheque approval line by line. Approving is a plain update; withdrawing has to
// make sure that no batch holds the line. Both record the user and the time in the same columns.
void Save_Approvals(Connection& c, const std::vector<Approval>& rows, const QString& user) {
    const QDateTime now = c.ServerNow();
    for (const Approval& a : rows) {
        Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_CHEQUE_APPROVED_YN", a.approved ? "Y" : "N"}, {"TM_CHEQUE_APPROVED_BY", user},
               {"TM_CHEQUE_APPROVED_DT", now}});
        if (a.approved) {
            r.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {a.trxId, a.srNo});
            continue;
        }
        // A batch took the line because it was approved: the approval
        // stays while the batch holds it.
        Recordset doc(c);
        doc.Open(QStringLiteral("SELECT TM_DOCNO, TM_CHQ_BATCH_NO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                 {a.trxId, a.srNo});
        // Worded as the approval form words its failures.
        const QString refusal = doc.Eof() || doc["TM_CHQ_BATCH_NO"].IsNull()
                                    ? QString()
                                    : QStringLiteral("Error : Doc No %1 is in cheque batch %2: its approval cannot be withdrawn")
                                          .arg(doc["TM_DOCNO"].Str(), doc["TM_CHQ_BATCH_NO"].Str());
        doc.Close();
        if (!refusal.isEmpty()) throw orv::db::Refusal(refusal);
        // The condition repeats the batch check because the read above took no lock: a batch that
        // claims the line in between leaves no row to update.
        r.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ? AND TM_CHQ_BATCH_NO IS NULL"), {a.trxId, a.srNo},
                 Batch_Changed_Text);
    }
}

// Records who signed the cheques and on which day, apart from who entered this and when by the
// server's clock. An empty list changes nothing.
void Save_Signatory(Connection& c, const std::vector<std::pair<qint64, int>>& lines, const QString& empCode,
                    const QDate& signedOn, const QString& user) {
    const QDateTime now = c.ServerNow();
    for (const auto& [trxId, srNo] : lines) {
        Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_CHEQUE_SIGNED_BY", empCode}, {"TM_CHEQUE_SIGNED_DT", signedOn}, {"TM_CHEQUE_SIGN_UPD_BY", user},
               {"TM_CHEQUE_SIGN_UPD_DT", now}});
        r.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {trxId, srNo});
    }
}

} // namespace orv::banking
