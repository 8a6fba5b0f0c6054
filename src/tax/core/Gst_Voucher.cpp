/*
 * Gathers what a GST details editor needs to know about one voucher, decides whether the user may
 * write it, and supplies the rate split and cell checks for GST grids. Read_Gst_Voucher fills the
 * header from the voucher's first line, then adds its kind, state and run status. Voucher_Programs
 * turns that kind into program names, which User_Holds_Voucher_Program compares with the user's
 * own. Gst_Grid_Reader works apart from these: Start_Row must come before the checks of each row,
 * and the first refusal stands for the life of the reader.
 */
#include "tax/core/Gst_Voucher.h"

#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "app/App_Conn.h"
#include "app/Menu_Tree.h"
#include "app/Session_State.h"
#include "app/kit/Document_Rights.h"
#include "ledger/core/Document_Kind_Of.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Grid_Format.h"
#include "schema/Program_Table.h"

#include <QDateTime>

namespace orv::tax {

// The query returns every line of the voucher and only the first is read, so the ORDER BY decides
// which line speaks for the document. Both joins are outer, so a missing company or transaction
// type row does not hide the voucher.
Gst_Voucher Read_Gst_Voucher(orv::db::Connection& c, qint64 trxId) {
    Gst_Voucher v;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT T.TM_SRC_COMPANY, C.CP_NAME, T.TM_YEAR, T.TM_PERIOD, T.TM_SUPL_NO, T.TM_TRXTYPE, "
                           "X.TRX_DOCCODE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_BANK_CODE, T.TM_PARTICULARS, "
                           "T.TM_AMOUNT_ENTERED, T.TM_DRCR_FLG, T.TM_PARTYCODE "
                           "FROM ZB_FIN_TRXMAIN T "
                           "LEFT JOIN ZB_COMPANYMST C ON C.CP_COMPANYID = T.TM_SRC_COMPANY "
                           "LEFT JOIN ZB_TRXTYPE X ON X.TRX_COMPANY = T.TM_SRC_COMPANY AND X.TRX_TYPE = T.TM_TRXTYPE "
                           "WHERE T.TM_TRXID = ? ORDER BY T.TM_SRNO"),
            {trxId});
    if (rs.Eof()) return v;
    v.found = true;
    v.company = rs[QStringLiteral("TM_SRC_COMPANY")].Int();
    v.companyName = rs[QStringLiteral("CP_NAME")].Str();
    v.year = rs[QStringLiteral("TM_YEAR")].Str();
    v.period = rs[QStringLiteral("TM_PERIOD")].Date();
    v.suplNo = rs[QStringLiteral("TM_SUPL_NO")].Str();
    v.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
    v.docCode = rs[QStringLiteral("TRX_DOCCODE")].Int();
    v.docNo = rs[QStringLiteral("TM_DOCNO")].DocNo();
    v.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
    v.bankCode = rs[QStringLiteral("TM_BANK_CODE")].Str();
    v.particulars = rs[QStringLiteral("TM_PARTICULARS")].Str();
    // A null amount becomes an empty text, which keeps it apart from a stored zero.
    v.amount = rs[QStringLiteral("TM_AMOUNT_ENTERED")].IsNull()
                   ? QString()
                   : orv::money::PaiseText(rs[QStringLiteral("TM_AMOUNT_ENTERED")].Paise());
    v.drCr = rs[QStringLiteral("TM_DRCR_FLG")].Str();
    v.hasParty = !rs[QStringLiteral("TM_PARTYCODE")].Str().trimmed().isEmpty();
    v.kind = Read_Document_Kind(c, trxId).kind;
    v.state = Read_Doc_State(c, trxId, false);
    // Read without a lock, so the answer can be out of date by the time something is saved.
    v.runClosed = Voucher_Run_Closed(c, trxId, false);
    return v;
}

// The run is taken from the line with the lowest TM_SRNO, the same line Read_Gst_Voucher shows.
// FOR SHARE is added on PostgreSQL only and names S, so the status row is locked and the voucher's
// lines are not.
bool Voucher_Run_Closed(orv::db::Connection& c, qint64 trxId, bool lock) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT S.GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS S, ZB_FIN_TRXMAIN T "
                           "WHERE T.TM_TRXID = ? AND T.TM_SRNO = (SELECT MIN(TM_SRNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?) "
                           "AND S.GS_COMPANY = T.TM_SRC_COMPANY AND S.GS_PERIOD = T.TM_PERIOD "
                           "AND S.GS_SUPPL_NO = T.TM_SUPL_NO") +
                (lock && c.isPostgres() ? QStringLiteral(" FOR SHARE OF S") : QString()),
            {trxId, trxId});
    return !rs.Eof() && rs["GS_PERIOD_STATUS"].Str().trimmed() == QLatin1String("C");
}

QStringList Voucher_Programs(const Gst_Voucher& v) {
    // A voucher of no bank and cash kind (or whose rows disagree) has none.
    if (!v.kind || v.kind->viewType < 0) return {};
    QStringList programs = Document_Programs_Of(QLatin1String(v.kind->finder), Kind_Setting(*v.kind));
    const QString entryForm = QString::fromLatin1(v.kind->face.newForm);
    // The entry form can be reached through programs other than the finder's, so these are added
    // without duplicates. An empty form name is skipped because it would match table entries that
    // have no form.
    if (!entryForm.isEmpty())
        for (const Program_Entry& e : Program_Table())
            if (e.form == entryForm && !programs.contains(e.name)) programs << e.name;
    return programs;
}

bool User_Holds_Voucher_Program(const Gst_Voucher& v) {
    const User_Access access = Current_User_Access();
    // Answered before the voucher's kind matters: an administrator passes even when
    // Voucher_Programs is empty, while for other users an empty list means false.
    if (access.administrator) return true;
    const QSet<QString> held = access.Held_Programs(App_Conn());
    for (const QString& program : Voucher_Programs(v))
        if (held.contains(program) && Program_Grants_Writes(program)) return true;
    return false;
}

QString Gst_Rate_Text(const orv::money::Figure& rate) { return orv::money::Plain_Text(rate); }

Gst_Rate_Split Split_Gst_Rate(const QString& taxType, const QString& homeState, const QString& partyState,
                              const orv::money::Figure& rate) {
    Gst_Rate_Split s;
    if (taxType != QLatin1String("G") && taxType != QLatin1String("U") && taxType != QLatin1String("B")) return s;
    // Equal states split the rate. 18 (digits 18, scale 0) is even and gives 9 and 9; 2.25 (digits
    // 225, scale 2) is odd and becomes 1125 at scale 3, so 1.125 each. No rounding takes place, so
    // the halves add up to the rate.
    if (homeState.trimmed() == partyState.trimmed()) {
        // Half of the rate exactly: one decimal more where its last digit is odd.
        const orv::money::Figure half = rate.digits % 2 == 0 ? orv::money::Figure{rate.digits / 2, rate.scale}
                                                             : orv::money::Figure{rate.digits * 5, rate.scale + 1};
        s.cgst = s.sgst = Gst_Rate_Text(half);
    } else {
        s.igst = Gst_Rate_Text(rate);
    }
    return s;
}

void Gst_Grid_Reader::Refuse(const QString& message) {
    if (message_.isEmpty()) message_ = message;
}

// An empty number sets srNo to 0 and refuses, so 0 is no usable item number here.
void Gst_Grid_Reader::Item_Number(std::optional<qint64> typed, int& srNo) {
    srNo = typed ? static_cast<int>(*typed) : 0;
    if (!typed) Refuse(QStringLiteral("Enter SrNo of row ") + QString::number(row_));
}

// The first row to use a number keeps it: SrNo 5 in rows 1 and 3 refuses row 3 and names row 1.
void Gst_Grid_Reader::Item_Number_Unique(int srNo) {
    if (seen_.contains(srNo))
        Refuse(QStringLiteral("SrNo ") + QString::number(srNo) + QStringLiteral(" of row ") + QString::number(row_) +
               QStringLiteral(" is already used in row ") + QString::number(seen_.value(srNo)));
    else seen_.insert(srNo, row_);
}

void Gst_Grid_Reader::Date(const QString& column, const QString& text, QDate& value) {
    // Cleared first, so an empty cell, an untouched mask or an unreadable text leaves a null date.
    // Only the unreadable text refuses.
    value = QDate();
    const QString t = text.trimmed();
    if (t.isEmpty() || t == orv::ui::grid::Bare_Mask_Text(QStringLiteral("00-LLL-0000"))) return;
    QDateTime d;
    if (orv::ui::grid::Parse_Date(t, &d)) value = d.date();
    else Refuse(column + QStringLiteral(" of row ") + QString::number(row_) + QStringLiteral(" is not a date"));
}

} // namespace orv::tax
