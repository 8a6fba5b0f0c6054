/*
 * Checks, writes and reverses journals kept one row per line in ZB_FIN_TRXMAIN, keyed by TM_TRXID
 * and TM_SRNO; tax and vehicle details sit in side tables under the same key. A save runs the
 * header and balance checks, then Write_Jv, which repeats the amount checks, settles id and
 * number, and writes each line from values worked out by Derive. The header's document code picks
 * the rules for trimming, linking and side rows. A reversal reads the posted lines, locks them,
 * writes mirrored ones under a new id, marks the original and posts, all in one transaction. The
 * last two functions decide which salary journals a user may see.
 */
#include "documents/core/Jv_Doc.h"
#include "platform/db/Typed_Kind.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

namespace orv::jv {

using orv::db::DbError;
using namespace orv::ui;

namespace {

using orv::entry::Ledger_Line;
using orv::entry::Side;

// A cell whose text is no value of its kind fails the save, as binding it
// would.
void Refuse_Junk(const Ledger_Line& l, std::initializer_list<int> columns) {
    // Stops at the first unreadable cell. Callers test only the columns they are about to bind, so
    // junk in a cell the line does not use fails nothing.
    for (int c : columns)
        if (l.Unreadable(c)) throw DbError(13, QStringLiteral("Type mismatch"));
}

using orv::entry::Or_Null;

// The line's number as its refusals name it.
// What a line stores, worked out once.
struct Line_Values {
    // Whole paise; turned into the database's amount only when a row is built.
    qint64 paise = 0;
    QString side;
    // Stays null unless the line names both a deal type and a deal number.
    QVariant dealId;
    // The ledger line this one settles: another document's bill, or the line itself.
    QVariant linkTrx, linkSr;
};

// Needs h.trxId already set, because a self-linked line stores it. A debit line of 250000 paise
// gives 250000 and "D"; a line on any other side gives its Credit() and "C", so an empty accrual
// line comes out as a credit of 0, which Write_Jv then skips.
Line_Values Derive(const Jv_Header& h, const Ledger_Line& l) {
    Line_Values v;
    // A line with a debit is stored as one; any other as a credit.
    v.paise = l.side == Side::Dr ? l.amount : l.Credit();
    v.side = l.side == Side::Dr ? QStringLiteral("D") : QStringLiteral("C");
    // The deal id is tested and kept only here; with either field empty it is ignored, whatever
    // the cell holds.
    if (!l.dealType.isEmpty() && !l.dealNo.isEmpty()) {
        Refuse_Junk(l, {jcol::DealId});
        v.dealId = Or_Null(l.dealId);
    }
    // A general journal line may settle a bill of another document; a memo
    // journal's lines always link to themselves.
    if ((h.docCode == 14 || h.docCode == 25) && !l.linkDocNo.isEmpty()) {
        v.linkTrx = l.linkTrxId;
        v.linkSr = static_cast<qint64>(l.linkSrNo);
    } else {
        v.linkTrx = h.trxId;
        v.linkSr = l.srNo;
    }
    return v;
}

// Codes 14, 17 and 25 store trimmed text; the others, such as 21, keep the text as typed.
bool Trims(const Jv_Header& h) { return h.docCode == 14 || h.docCode == 17 || h.docCode == 25; }
QString Kept(const Jv_Header& h, const QString& text) { return Trims(h) ? text.trimmed() : text; }

// The columns a line writes, both on insert and on update, with their values.
void Line_Columns(const Jv_Header& h, const Ledger_Line& l, const Line_Values& v, bool update, orv::db::Row& r) {
    // Tested before the first column is set, so a bad cell fails the save before this line's row
    // reaches the database.
    Refuse_Junk(l, {jcol::Equity, jcol::Security, jcol::IssueSeries});
    const QVariant amount = orv::money::DbAmount(v.paise);
    auto add = [&](const char* col, const QVariant& value) { r.Set(QLatin1String(col), value); };
    add("TM_CHARGE_LOC", l.location);
    add("TM_CHARGE_TEAM", l.team);
    add("TM_GLCODE", l.glCode);
    add("TM_PARTYTYPE", l.partyType);
    add("TM_PARTYCODE", l.partyCode);
    add("TM_AMOUNT_ENTERED", amount);
    add("TM_DRCR_FLG", v.side);
    // The same figure as the entered amount: no exchange rate is applied to these journals.
    add("TM_AMOUNT_CONVERTED", amount);
    add("TM_PARTICULARS", Kept(h, l.particulars));
    add("TM_LINK_TRXID", v.linkTrx);
    add("TM_LINK_SRNO", v.linkSr);
    add("TM_DEAL_TYPE", l.dealType);
    add("TM_DEAL_TRXID", v.dealId);
    // An amended memo journal keeps the security of the document as loaded.
    add("TM_SECURITY_ID", update && (h.docCode == 21 || h.docCode == 25) ? QVariant(h.securityTag) : Or_Null(l.security));
    add("TM_EMP_NO", l.employee);
    add("TM_IP_FROM", l.fromPeriod);
    add("TM_IP_TO", l.toPeriod);
    add("TM_EXP_TYPE", l.expenseType);
    add("TM_EQUITY_ID", Or_Null(l.equity.equityId));
    add("TM_REF_GL", l.refGl);
    // The interest-accrual journal trims a new line's number as well.
    add("TM_TEL_MOBILE", (update || h.docCode == 17) && Trims(h) ? l.telMobile.trimmed() : l.telMobile);
    // Array index 0 goes to TM_REFNO1 and index 3 to TM_REFNO4; the dates below follow the same
    // shift by one.
    for (int i = 0; i < 4; ++i) {
        r.Set(QStringLiteral("TM_REFNO%1").arg(i + 1), Kept(h, l.refNos[static_cast<size_t>(i)]));
    }
    for (int i = 0; i < 3; ++i) {
        r.Set(QStringLiteral("TM_REFDATE%1").arg(i + 1), l.refDates[static_cast<size_t>(i)]);
    }
    add("TM_ISSUE_SERIES_ID", Or_Null(l.issueSeries));
    if (h.docCode == 25) add("TM_BILLNO", h.billNo);
    // The caller's own columns go on inserted and updated rows alike, unlike newLineColumns, which
    // Write_Jv sets on inserts only.
    for (const auto& [column, value] : h.lineColumns) r.Set(column, value);
}

// The ledger line is itself the tax entry, so its amount and side become the tax amount and side.
// Without `upsert` an unsaved line inserts its row and a saved one updates it. With `upsert`, a
// saved line's row is deleted, updated or inserted to match the line.
void Write_Tax_Row(orv::db::Connection& c, orv::doc::Trx_Id trxId, const Ledger_Line& l, const Line_Values& v, bool upsert = false) {
    const int sr = l.srNo;
    const QVariant amount = orv::money::DbAmount(v.paise);
    // The figures of the row, as the line holds them now.
    auto tax_figures = [&] {
        // Tested inside the lambda so that the delete path, which needs no figures, is not stopped
        // by unreadable ones.
        Refuse_Junk(l, {jcol::TaxableAmt, jcol::TaxPerc});
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXTAX"));
        r.Set({{"TX_TAXCODE", l.tax.code}, {"TX_PERCENTAGE", orv::typed::Figure_Text(l.tax.percent)}, {"TX_TAX_AMOUNT", amount},
               {"TX_TAX_DRCR_FLG", v.side}});
        r.Set_Paise("TX_TAXABLE_AMT", l.tax.taxable);
        return r;
    };
    if (upsert && l.saved) {
        // A stored line's tax row follows the line as it stands now: kept
        // up to date, made when the line gets a tax, gone when it loses it.
        if (l.taxType.isEmpty() || l.tax.code.isEmpty()) {
            c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_SRNO = ?"), {trxId, sr});
            return;
        }
        // This update also rewrites the tax type, since the line may have changed it; the plain
        // update at the end leaves the stored type alone.
        const long n =
            tax_figures().Set("TX_TAXTYPE", l.taxType).Update_Any(c, QStringLiteral("TX_TRXID = ? AND TX_SRNO = ?"), {trxId, sr});
        if (n > 0) return;
        // A copy marked unsaved sends the call below to the insert branch. That call leaves
        // `upsert` false, so the recursion goes one level deep and no further.
        Ledger_Line fresh = l;
        fresh.saved = false;
        Write_Tax_Row(c, trxId, fresh, v);
        return;
    }
    orv::db::Row tax = tax_figures();
    if (!l.saved) {
        tax.Set({{"TX_TRXID", trxId}, {"TX_SRNO", sr}, {"TX_TAXTYPE", l.taxType}, {"TX_TAXABLE_DRCR_FLG", "D"}}).Insert(c);
    } else {
        // A saved line that gets a tax type only now has no row to update.
        tax.Update_Any(c, QStringLiteral("TX_TRXID = ? AND TX_SRNO = ?"), {trxId, sr});
    }
}

// The asset code decides whether a line has vehicle details at all. With `upsert`, a saved line
// without one loses its row, and a saved line whose update finds no row gets one inserted.
void Write_Vehicle_Row(orv::db::Connection& c, orv::doc::Trx_Id trxId, const Ledger_Line& l, bool upsert = false) {
    const int sr = l.srNo;
    const auto& m = l.vehicle;
    if (upsert && l.saved && m.assetCode.isEmpty()) {
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? AND VM_TM_SRNO = ?"), {trxId, sr});
        return;
    }
    Refuse_Junk(l, {jcol::DataGroup, jcol::CurrentKM, jcol::CurrentQty, jcol::PreviousKM, jcol::PreviousQty, jcol::RMQty,
                    jcol::Average});
    orv::db::Row r(QStringLiteral("ZB_FIN_VM_DETAILS"));
    // Figures left empty are bound through Or_Null, so that an unknown reading is not stored as a
    // reading of 0.
    r.Set({{"VM_TM_DATAGRP", Or_Null(m.dataGroup)}, {"VM_ASSET_CODE", m.assetCode},
           {"VM_CURRENT_KM", Or_Null(m.currentKm)}, {"VM_CURRENT_FQTY", Or_Null(m.currentQty)},
           {"VM_PREV_KM", Or_Null(m.previousKm)}, {"VM_PREV_FQTY", Or_Null(m.previousQty)},
           {"VM_RM_QTY", Or_Null(m.rmQty)}, {"VM_FULL_TANK_YN", m.tankFull},
           {"VM_FAVG", Or_Null(m.average)}, {"VM_ITP_FLG", m.insTaxPuc},
           {"VM_INSU_POLICY_NO", m.policyNo}, {"VM_POLICY_DATE", m.policyDate},
           {"VM_TAX_FLG", m.taxOnetimeYearly}, {"VM_TAX_FROM_DATE", m.taxFrom},
           {"VM_TAX_TO_DATE", m.taxTo}, {"VM_PUC_DATE", m.pucDate},
           {"VM_RM_TYPE", m.repairMaintain}, {"VM_RM_EXPTYPE", m.rmExpType}});
    if (!l.saved) {
        r.Set({{"VM_TM_TRXID", trxId}, {"VM_TM_SRNO", sr}}).Insert(c);
    } else if (r.Update_Any(c, QStringLiteral("VM_TM_TRXID = ? AND VM_TM_SRNO = ?"), {trxId, sr}) == 0 && upsert) {
        // The same row is used again with its key added; the update above did not need the key
        // among its columns because its condition names it.
        r.Set({{"VM_TM_TRXID", trxId}, {"VM_TM_SRNO", sr}}).Insert(c);
    }
}


} // namespace

// Sums in whole paise, so the two sides can be compared exactly. Lines of 100000 debit, 60000
// credit and 40000 credit give 100000 on both sides, and a dummy line of 5000 beside them changes
// neither.
Jv_Totals Line_Totals(const Ledger_Lines& lines) {
    Jv_Totals t;
    for (const auto& l : lines) {
        // Lines on dummy GL codes balance nothing, as posting counts them.
        if (l.gl.dummy) continue;
        t.dr += l.Debit();
        t.cr += l.Credit();
    }
    return t;
}

// Returns the first refusal found, so the order of the tests is the order of the messages. An
// amendment skips the header tests because Write_Jv takes period, date, company and type from the
// stored rows.
Jv_Refusal Validate_Jv(const Jv_Header& h, const Ledger_Lines& lines) {
    if (!h.amend) {
        // Both ends of the period are allowed: a document dated on its first or last day passes.
        if (!h.docDate.isValid() || !h.periodStart.isValid() || h.docDate < h.periodStart || h.docDate > h.periodEnd)
            return {QStringLiteral("Document date not valid for selected Period."), vbInformation, {}};
        if (h.company.trimmed().isEmpty()) return {QStringLiteral("Select Company"), vbInformation, {}};
        if (h.trxType.trimmed().isEmpty()) return {QStringLiteral("Select Transaction Type"), vbInformation, {}};
        if (lines.empty()) return {QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning")};
    }
    const Jv_Totals t = Line_Totals(lines);
    if (t.dr != t.cr) return {QStringLiteral("Debit Credit doesnot match"), vbOKOnly, {}};
    // Reached only when both sides are equal, so testing one is enough. It also stops an amendment
    // without lines, and a document holding nothing but dummy lines.
    if (t.dr == 0) return {QStringLiteral("Nothing to save"), vbOKOnly, {}};
    for (const auto& l : lines) {
        if (l.partyCode.isEmpty() && !l.partyType.isEmpty())
            return {QStringLiteral("Enter Party code for Sr.No ") + l.Sr_No_Text(), vbOKOnly, {}};
        // Only codes 14 and 17 require the issue series here; other journals may use these two GL
        // codes without one.
        if ((h.docCode == 14 || h.docCode == 17) && (l.glCode == QLatin1String("1505") || l.glCode == QLatin1String("4014")) &&
            !l.issueSeries)
            return {QStringLiteral("Issue Series is compulsory for Glcode 1505 and 4014, cannot proceed"), vbOKOnly, {}};
    }
    return {};
}

// Looks at each line alone, where Validate_Jv compares the totals. A debit of 500 with no credit
// passes; -500, or nothing on either side, is refused, and so is 500 on both sides, although such
// a line would balance itself. Dummy lines are checked too.
Jv_Refusal Check_Line_Amounts(const Ledger_Lines& lines, bool zeroLinesSkipped) {
    for (const auto& l : lines) {
        // Kept apart from the amounts so that an unreadable cell is refused even where lines of 0
        // are skipped; it must not pass for an empty one.
        const bool junk = l.Unreadable(jcol::AmountDr) || l.Unreadable(jcol::AmountCr);
        const qint64 dr = l.Debit(), cr = l.Credit();
        if (zeroLinesSkipped && !junk && dr == 0 && cr == 0) continue;
        if (junk || dr < 0 || cr < 0 || (dr == 0 && cr == 0))
            return {QStringLiteral("Enter Dr/Cr Amount"), vbInformation, {}};
        // Stored as a debit alone, such a line would not be what the
        // totals compared.
        if (dr != 0 && cr != 0)
            return {QStringLiteral("Enter either Dr or Cr Amount for Sr.No ") + l.Sr_No_Text(), vbOKOnly, {}};
    }
    return {};
}


// Commits only after Write_Jv has returned, so an exception leaves nothing of the document behind.
// For a new document h.trxId is filled in on the way and is not reset by a later failure; the
// caller should rely on it only after a normal return.
orv::doc::Doc_No Save_Jv(Jv_Header& h, const Ledger_Lines& lines) {
    auto& c = App_Conn();
    orv::db::Transaction trx(c);
    const orv::doc::Doc_No docNo = Write_Jv(c, h, lines);
    trx.Commit();
    return docNo;
}

// The order matters: amounts and the caller's check come first, so a refusal there uses up no id
// or number; then the id, which self-linked lines store; then the number; then the lines; then the
// caller's last step. The caller owns the transaction and must roll it back when this throws.
orv::doc::Doc_No Write_Jv(orv::db::Connection& c, Jv_Header& h, const Ledger_Lines& lines) {
    const bool accrual = h.docCode == 25;
    // Checked again here so that a caller who left the check out cannot store a bad line. Only the
    // message survives in the DbError, not the refusal's buttons or title.
    if (const Jv_Refusal r = Check_Line_Amounts(lines, accrual); r.Refused()) throw DbError(orv::db::ErrGeneric, r.text);
    if (h.check) h.check(c);
    orv::doc::Doc_No docNo;
    // Working copies: an amendment replaces them below with the stored values, and the caller's
    // header stays as it was.
    QString year = h.year, company = h.company, trxType = h.trxType, suplNo = h.suplNo;
    QVariant period = h.period, docDate = h.docDate;
    // Kind 0 means none and becomes null, which leaves the column out of the insert.
    QVariant jvTrx = h.jvTrx != 0 ? QVariant(h.jvTrx) : QVariant();
    if (!h.amend) {
        // The number box read the typed number by its kind; a manual barrel
        // without one fails the save before the barrel moves.
        const orv::doc::Doc_No typed = h.typedNo;
        if (h.autoGenerate != QLatin1String("Y") && typed.IsNull())
            throw DbError(13, QStringLiteral("Type mismatch"));
        // Set on the header itself, because Derive and the caller's later steps read the id from
        // there.
        h.trxId = Get_Next_Trx_Id();
        if (h.autoGenerate == QLatin1String("Y")) {
            docNo = Get_Next_Doc_No(year, orv::doc::Company_In(company), trxType);
        } else {
            docNo = typed;
            // The number is claimed before any row is written, so a number already used fails the
            // save at this point.
            if (!Claim_Typed_Doc_No(docNo, year, orv::doc::Company_In(company), trxType))
                throw DbError(ErrDocNoUsed, QStringLiteral("The Given Voucher No. already used, Enter other"),
                              QStringLiteral("Save Voucher"));
        }
    } else {
        // The status is read again under a lock: a journal posted or
        // cancelled since it was loaded is not saved over.
        orv::db::Recordset rs(c);
        // Locks every line of the document until the transaction ends, so its status cannot change
        // between this test and the updates.
        rs.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, "
                               "TM_SUPL_NO, TM_DOCDATE, TM_JVTRX FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO") +
                    c.ForUpdate(),
                {h.trxId});
        if (rs.RecordCount() == 0)
            throw DbError(orv::db::ErrGeneric, QStringLiteral("The document is no longer there"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // An empty flag or "N" means still open; any other value on any one line refuses the
            // whole save.
            const QString flag = rs["TM_FINALISED_FLG"].Str();
            if (!flag.isEmpty() && flag != QLatin1String("N"))
                throw DbError(orv::db::ErrGeneric,
                              QStringLiteral("The document has been posted or cancelled meanwhile. Cannot save"));
        }
        // The header columns repeat on every line; those of the lowest serial number are taken.
        rs.MoveFirst();
        docNo = rs["TM_DOCNO"].DocNo();
        year = rs["TM_YEAR"].Str();
        company = rs["TM_SRC_COMPANY"].Str();
        trxType = rs["TM_TRXTYPE"].Str();
        suplNo = rs["TM_SUPL_NO"].Str();
        period = rs["TM_PERIOD"].Value;
        docDate = rs["TM_DOCDATE"].Value;
        // Lines added to a saved document are of its own kind.
        jvTrx = rs["TM_JVTRX"].Value;
    }

    // The stamps are the server's clock, read once for the whole document.
    const QDateTime now = c.ServerNow();
    // Each line's `saved` flag chooses between update and insert. Stored lines absent from `lines`
    // are left as they are: no ledger row is deleted here.
    for (const auto& l : lines) {
        const Line_Values v = Derive(h, l);
        // An accrual's line of amount 0 is stored nowhere: no ledger row,
        // so no tax or vehicle row that would stand without it.
        if (accrual && v.paise == 0) continue;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        const int sr = l.srNo;
        if (!l.saved) {
            // Key, number, period and date are written on insert only, so an amendment cannot move
            // a stored line to another document or period.
            r.Set({{"TM_TRXID", h.trxId}, {"TM_SRNO", sr}, {"TM_YEAR", year}, {"TM_SRC_COMPANY", company},
                   {"TM_TRXTYPE", trxType}, {"TM_DOCNO", docNo}, {"TM_PERIOD", period}, {"TM_SUPL_NO", suplNo},
                   {"TM_DOCDATE", docDate}, {"TM_CHARGE_COMPANY", company}, {"TM_ENTERED_BY", g_UserShortName},
                   {"TM_ENTRYDATE", now}});
            if (jvTrx.isValid() && !jvTrx.isNull()) r.Set(QStringLiteral("TM_JVTRX"), jvTrx);
            for (const auto& [column, value] : h.newLineColumns) r.Set(column, value);
        }
        Line_Columns(h, l, v, l.saved, r);
        // Called after the common columns are set, so the caller's function receives a row that is
        // already filled.
        if (!l.saved && h.newLineExtra) h.newLineExtra(l, r);
        if (l.saved) {
            r.Set({{"TM_UPDATED_BY", g_UserShortName}, {"TM_UPDATED_DATE", now}});
            // The message is for a line whose row has gone since it was loaded.
            r.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {h.trxId, sr},
                     QStringLiteral("Line %1 of the document is no longer there").arg(sr));
        } else {
            r.Insert(c);
        }
        // An interest accrual's stored lines keep their tax and vehicle rows
        // in step with the line; the other journals only update them.
        const bool upsert = h.docCode == 17 && l.saved;
        if (upsert) {
            Write_Tax_Row(c, h.trxId, l, v, true);
            Write_Vehicle_Row(c, h.trxId, l, true);
        } else {
            // New lines of every kind come this way, code 17 included, and get a side row only
            // when they carry a tax type or an asset code.
            if (!l.taxType.isEmpty()) Write_Tax_Row(c, h.trxId, l, v);
            if (!l.vehicle.assetCode.isEmpty()) Write_Vehicle_Row(c, h.trxId, l);
        }
    }
    if (h.afterLines) h.afterLines(c, h.trxId.value());
    return docNo;
}

// An invalid voucher period switches off the comparison with it, but the reversal's own period
// must be valid. A voucher of April cannot be reversed in March; April or later passes.
Jv_Refusal Check_Reversal_Entries(const QString& reason, const QDate& voucherPeriod, const Jv_Reversal_Run& run) {
    if (reason.trimmed().isEmpty()) return {QStringLiteral("Enter reason for reversal"), vbOKOnly, {}};
    if (!run.period.isValid() || (voucherPeriod.isValid() && voucherPeriod > run.period))
        return {QStringLiteral(" Period cannot be earlier than that of Bank Voucher"), vbOKOnly, {}};
    if (!run.docDate.isValid() || run.docDate < run.periodStart || run.docDate > run.periodEnd)
        return {QStringLiteral("Document date not valid for selected Period."), vbInformation, {}};
    return {};
}

// Success comes back as text too, so Refused() is true for it as well. A caller that must tell
// success apart should look at `reversalId`, which is set only after the commit. A document
// without rows returns an empty result.
Jv_Refusal Reverse_Jv(qint64 trxId, const QString& reasonTyped, const Jv_Reversal_Run& run, qint64* reversalId) {
    auto& c = App_Conn();
    // This trimmed form goes into the reason columns; the particulars are built from the text as
    // typed and trimmed as a whole.
    const QString reason = reasonTyped.trimmed();
    orv::db::Recordset rows(c);
    // The left join keeps a line whose GL code is not in ZB_GLMST; losing it would leave the
    // reversal out of balance.
    rows.Open(QStringLiteral("SELECT t.*, g.GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g "
                             "ON g.GM_GLCODE = t.TM_GLCODE WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
              {trxId});
    if (rows.RecordCount() == 0) return {};
    // An early answer before anything is locked; the test that counts is repeated inside the
    // transaction.
    if (rows["TM_STATUS"].Str() == QLatin1String("R"))
        return {QStringLiteral("Voucher Already Reversed."), vbInformation, {}};
    const orv::doc::Trx_Id revId = Get_Next_Trx_Id();
    const QString company = rows["TM_SRC_COMPANY"].Str();
    orv::db::Recordset type(c);
    // Where a company has several active types of code 15, the first in sort order is used.
    type.Open(QStringLiteral("SELECT TRX_TYPE FROM ZB_TRXTYPE WHERE TRX_DOCCODE = '15' AND TRX_COMPANY = ? "
                             "AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
              {company});
    if (type.RecordCount() == 0) return {QStringLiteral("Transaction type is not defined. Cannot Proceed"), vbOKOnly, {}};
    const QString revType = type["TRX_TYPE"].Str();
    orv::db::Recordset barrel(c);
    barrel.Open(QStringLiteral("SELECT 1 FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_TRX_TYPE = ? AND TB_COMPANY = ?"),
                {run.year, revType, company});
    if (barrel.RecordCount() == 0) return {QStringLiteral(" Document barrels not defined. Cannot Proceed"), vbOKOnly, {}};

    // Opened only after the setup checks, so the refusals above have nothing to roll back.
    orv::db::Transaction trx(c);
    // The voucher's status decides the reversal: read again under a lock.
    orv::db::Recordset status(c);
    status.Open(QStringLiteral("SELECT TM_FINALISED_FLG, TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO") +
                    c.ForUpdate(),
                {trxId});
    // Every line is tested, not just the first: one reversed or unposted line refuses the whole
    // voucher.
    for (; !status.Eof(); status.MoveNext()) {
        if (status["TM_STATUS"].Str() == QLatin1String("R")) {
            // Rolled back before returning, so the row locks are gone by the time the caller shows
            // the message.
            trx.Rollback();
            return {QStringLiteral("Voucher Already Reversed."), vbInformation, {}};
        }
        if (status["TM_FINALISED_FLG"].Str() != QLatin1String("Y")) {
            trx.Rollback();
            return {QStringLiteral("Only a posted voucher can be reversed."), vbInformation, {}};
        }
    }
    // Drawn after the status test, so a refused voucher takes no number from the barrel.
    const orv::doc::Doc_No docNo = Get_Next_Doc_No(run.year, orv::doc::Company_In(company), revType);
    const QDateTime now = c.ServerNow();
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        const QString appl = rows["GM_PARTY_APPL"].Str();
        // On a party's GL code the reversing line keeps the original's link and so acts on the
        // same bill; any other line links to itself.
        const bool party = !appl.isEmpty() && appl != QLatin1String("N");
        const int sr = rows["TM_SRNO"].Int();
        // With type JV, number 12 and the reason "wrong date", this gives "Reversal of Journal
        // Voucher JV 12", a line break and "wrong date".
        const QString particulars = (run.narration + rows["TM_TRXTYPE"].Str() +
                                     QLatin1Char(' ') + orv::doc::Doc_No_Text(rows["TM_DOCNO"].DocNo()) + QStringLiteral("\r\n") +
                                     reasonTyped)
                                        .trimmed();
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_TRXID", revId}, {"TM_SRNO", sr}, {"TM_YEAR", run.year}, {"TM_TRXTYPE", revType}, {"TM_DOCNO", docNo},
               {"TM_PERIOD", run.period}, {"TM_SUPL_NO", run.suplNo}, {"TM_DOCDATE", run.docDate}});
        // What the reversal repeats of the journal's line as it stands.
        for (const char* column : {"TM_SRC_COMPANY", "TM_CHARGE_COMPANY", "TM_CHARGE_LOC", "TM_CHARGE_TEAM", "TM_GLCODE",
                                   "TM_AMOUNT_ENTERED", "TM_AMOUNT_CONVERTED", "TM_BANK_CODE", "TM_CHEQUE_NO",
                                   "TM_CHEQUE_DATE", "TM_PARTYCODE", "TM_PARTYTYPE", "TM_CHEQUE_TYPE", "TM_DEAL_TRXID",
                                   "TM_SECURITY_ID", "TM_IP_FROM", "TM_IP_TO", "TM_EMP_NO", "TM_EXP_TYPE", "TM_EQUITY_ID",
                                   "TM_REF_GL", "TM_REFDATE1", "TM_REFDATE2", "TM_REFDATE3", "TM_ISSUE_SERIES_ID"})
            r.Set(QLatin1String(column), rows[QLatin1String(column)].Value);
        // Only the side changes, never the sign of the amount: a debit of 1000 is answered by a
        // credit of 1000. TM_REV_TRXID points back to the voucher here, and the voucher gets the
        // reversal's id below, so each leads to the other.
        r.Set({{"TM_DRCR_FLG", rows["TM_DRCR_FLG"].Str() == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D")},
               {"TM_PARTICULARS", particulars},
               {"TM_LINK_TRXID", party ? rows["TM_LINK_TRXID"].Value : QVariant(revId)},
               {"TM_LINK_SRNO", party ? rows["TM_LINK_SRNO"].Value : QVariant(sr)},
               {"TM_ENTERED_BY", g_UserShortName}, {"TM_DEAL_TYPE", rows["TM_DEAL_TYPE"].Str().trimmed()},
               {"TM_TEL_MOBILE", party ? QVariant(rows["TM_TEL_MOBILE"].Str().trimmed()) : rows["TM_TEL_MOBILE"].Value},
               {"TM_REFNO1", rows["TM_REFNO1"].Str().trimmed()}, {"TM_REFNO2", rows["TM_REFNO2"].Str().trimmed()},
               {"TM_REFNO3", rows["TM_REFNO3"].Str().trimmed()}, {"TM_REFNO4", rows["TM_REFNO4"].Str().trimmed()},
               {"TM_REV_TRXID", trxId}, {"TM_REV_REASON", reason},
               {"TM_JVTRX", run.jvTrx != 0 ? QVariant(run.jvTrx) : QVariant()}, {"TM_ENTRYDATE", now},
               {"TM_FINALISED_FLG", QStringLiteral("N")}, {"TM_TRANSMIT_FLG", QStringLiteral("N")}});
        r.Insert(c);
    }
    // The tax rows are locked before they are copied: a certificate run
    // numbering them meanwhile is waited for, and its numbers copied.
    {
        orv::db::Recordset tax(c);
        // Opened for its locks alone; they last until the transaction ends, not just to the end of
        // this block.
        tax.Open(QStringLiteral("SELECT TX_SRNO FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ?") + c.ForUpdate(), {trxId});
    }
    // One statement copies all tax rows, changing only the document id and the tax side, which is
    // swapped as on the ledger lines. The first parameter is the new id in the select list, the
    // second the voucher being read.
    c.Execute(QStringLiteral(
                  "INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, "
                  "TX_TAXABLE_DRCR_FLG, TX_PERCENTAGE, TX_TAX_AMOUNT, TX_TAXABLE_AMT_CONV, TX_TAX_AMOUNT_CONV, TX_FORM_NO, "
                  "TX_FORM_DATE, TX_FORM_AMOUNT, TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE, TX_TDS_CHALLAN_BANK, "
                  "TX_TDS_CHALLAN_BRANCH, TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO, TX_TDS_CERT_DATE, TX_TDS_CERT_PRINTED, "
                  "TX_TAX_DRCR_FLG) "
                  "SELECT ?, TX_SRNO, TX_TAXTYPE, TX_TAXCODE, TX_TAXABLE_AMT, TX_TAXABLE_DRCR_FLG, TX_PERCENTAGE, "
                  "TX_TAX_AMOUNT, TX_TAXABLE_AMT_CONV, TX_TAX_AMOUNT_CONV, TX_FORM_NO, TX_FORM_DATE, TX_FORM_AMOUNT, "
                  "TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE, TX_TDS_CHALLAN_BANK, TX_TDS_CHALLAN_BRANCH, "
                  "TX_TDS_CERT_PREFIX, TX_TDS_CERT_NO, TX_TDS_CERT_DATE, TX_TDS_CERT_PRINTED, "
                  "CASE WHEN TX_TAX_DRCR_FLG = 'D' THEN 'C' ELSE 'D' END FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? "
                  "ORDER BY TX_SRNO"),
              {revId, trxId});
    // Marks every line of the voucher, so a later attempt finds "R" whichever line it reads.
    orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
        .Set({{"TM_STATUS", "R"}, {"TM_REV_TRXID", revId}, {"TM_REV_REASON", reason}, {"TM_REVERSED_BY", g_UserShortName},
              {"TM_REVERSED_DATE", now}, {"TM_UPDATED_BY", g_UserShortName}, {"TM_UPDATED_DATE", now}})
        .Update_Any(c, QStringLiteral("TM_TRXID = ?"), {trxId});
    if (run.alongside) run.alongside(c, revId.value());
    try {
        // Posted inside the same transaction, so a reversal that cannot be posted is not left
        // behind as an open document, nor the voucher as reversed.
        Post_Doc_In_Save(revId);
    } catch (const orv::db::DbError& e) {
        // Said once the reversal has rolled back: no other user's save waits
        // on the message.
        trx.Rollback();
        return {QStringLiteral("Error : ") + e.Description, vbOKOnly, {}};
    }
    trx.Commit();
    if (reversalId) *reversalId = revId.value();
    return {QStringLiteral("Document Reversed & Posted"), vbOKOnly, {}};
}

// The salary filter describes the lines a user may see, hence the two negations: a document is
// hidden when at least one of its lines fails the filter. A journal of three lines with one on a
// barred GL code disappears whole, since showing the other two would reveal the salary figure as
// their difference.
orv::db::Sql_Filter Hidden_Salary_Journals(const QString& alias) {
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("TM"));
    if (salary.Sql().isEmpty()) return {};
    // The filter names the bare column: inside the sub-query it reads the
    // sub-query's own row.
    return orv::db::Not(orv::db::Sql_Filter::Enclosing(
        "EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN z WHERE z.TM_TRXID = %1 AND NOT %2)", {alias + QStringLiteral(".TM_TRXID")}, {salary}));
}

// Without a filter the answer is true and no query runs, even for an id that does not exist; with
// one, a missing document counts 0 rows and gives false.
bool May_See_Document(qint64 trxId) {
    const orv::db::Sql_Filter hidden = Hidden_Salary_Journals(QStringLiteral("t"));
    if (hidden.Sql().isEmpty()) return true;
    orv::db::Recordset rs(App_Conn());
    // The id comes first because its placeholder stands before those of the filter; changing the
    // order would bind the values to the wrong conditions.
    QVariantList values = {trxId};
    values += hidden.Values();
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = ?") + hidden.Sql(), values);
    // COUNT(*) yields a row even when nothing matches, so N can be read without testing for the
    // end.
    return rs["N"].Int() > 0;
}

} // namespace orv::jv
