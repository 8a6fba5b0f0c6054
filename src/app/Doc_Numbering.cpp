#include "app/Doc_Numbering.h"

#include "app/Mod_Common_Db.h"

#include "platform/ui/Message_Box.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

using orv::db::DbError;
using orv::db::Recordset;
using orv::doc::Doc_No;

namespace {

// Locks the barrel row; false when there is none. A barrel without a next
// number hands back the null number.
bool LockBarrel(orv::db::Connection& c, const QString& year, orv::doc::Company_Id company, const QString& trxType,
                Doc_No* next) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_COMPANY = ? "
                           "AND TB_TRX_TYPE = ?") + c.ForUpdate(),
            {year, company, trxType});
    if (rs.RecordCount() == 0) return false;
    if (next) *next = rs["TB_NEXT_NUMBER"].IsNull() ? Doc_No() : rs["TB_NEXT_NUMBER"].DocNo();
    return true;
}

void SetBarrel(orv::db::Connection& c, Doc_No next, const QString& year, orv::doc::Company_Id company,
               const QString& trxType) {
    orv::db::Row(QStringLiteral("ZB_TRX_BARREL"))
        .Set(QStringLiteral("TB_NEXT_NUMBER"), next)
        .Update_Any(c, QStringLiteral("TB_YEAR = ? AND TB_COMPANY = ? AND TB_TRX_TYPE = ?"),
                    {year, company, trxType});
}

// The number a barrel offers after a number it gave or took; after the
// widest number the columns hold the barrel stays there, full.
Doc_No After(Doc_No number) { return Doc_No(std::min(number.value() + 1, orv::doc::kWidestDocNo)); }

// A typed number the columns cannot hold.
void Refuse_Past_Width(Doc_No number, const QString& year, const QString& trxType) {
    if (number.value() > orv::doc::kWidestDocNo)
        throw orv::db::Refusal(QStringLiteral("Document number %1 of transaction type %2 for year %3 is past %4, the widest a "
                                              "document number holds")
                                   .arg(orv::doc::Doc_No_Text(number), trxType, year, QString::number(orv::doc::kWidestDocNo)),
                               orv::ui::vbCritical);
}

[[noreturn]] void Barrel_Full(const QString& year, const QString& trxType) {
    throw orv::db::Refusal(QStringLiteral("Document Barrel of transaction type %1 for year %2 is full: its next number has "
                                          "reached %3, the widest a document number holds")
                               .arg(trxType, year, QString::number(orv::doc::kWidestDocNo)),
                           orv::ui::vbCritical);
}

// Moves a locked barrel past a number just used, never back: every number
// the barrel drew or took stays below its next one, so a later draw cannot
// give it again, and a draw waiting on the lock (which reads the next
// number the holder left) needs no sight of the holder's documents. The
// barrel editors keep the same rule (Write_Barrel), and books numbered
// before it held were moved past their numbers once, when upgraded.
void MovePast(orv::db::Connection& c, Doc_No number, Doc_No next, const QString& year, orv::doc::Company_Id company,
              const QString& trxType) {
    if (next.IsNull() || number.value() >= next.value()) SetBarrel(c, After(number), year, company, trxType);
}

// No barrel numbers the type in the year: told in the words the forms have
// always used, the type, year and company below.
Missing_Barrel_Refusal Missing_Barrel(const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    Missing_Barrel_Refusal r;
    r.Informative(QStringLiteral("Transaction type %1 has no number barrel for year %2 of company %3: TrxTypes gives it one")
                      .arg(trxType, year, QString::number(company.value())));
    return r;
}

[[noreturn]] void NoBarrel() {
    throw DbError(ErrNoDocBarrel, QStringLiteral("Document Barrel not defined"), QStringLiteral("Doc_Numbering"));
}

} // namespace

void Rethrow_Draw_Failure(const DbError& e, const QString& year, const QString& trxType) {
    // PostgreSQL: the next number past the column's width
    if (e.Source == QLatin1String("postgres:22003")) Barrel_Full(year, trxType);
    // PostgreSQL: a statement that numbers its rows, with no barrel or no next number
    if (e.Source == QLatin1String("postgres:22012")) NoBarrel();
    throw e;
}

void Read_Doc_Barrel(QLineEdit* docNoBox, Doc_No& startNumber, Doc_No& endNumber, Doc_No& nextNumber,
                     QString& autoGenerate, const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT TB_AUTOGENERATE, TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER "
                           "FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_TRX_TYPE = ? AND TB_COMPANY = ?"),
            {year, trxType, company});
    if (rs.RecordCount() == 0) throw Missing_Barrel(year, company, trxType);
    const QString flag = rs["TB_AUTOGENERATE"].Str();
    if (docNoBox) {
        if (flag == QLatin1String("Y")) {
            docNoBox->setEnabled(false);
        } else if (flag == QLatin1String("N")) {
            docNoBox->setEnabled(true);
            docNoBox->setText(rs["TB_NEXT_NUMBER"].Str());
        }
    }
    // An empty flag or number cannot be handed back: the barrel row is
    // unusable as it stands, and the form is told so.
    for (const char* col : {"TB_START_NUMBER", "TB_END_NUMBER", "TB_NEXT_NUMBER", "TB_AUTOGENERATE"}) {
        if (rs[QLatin1String(col)].IsNull()) throw orv::db::Refusal(QStringLiteral("Invalid use of Null"));
    }
    startNumber = rs["TB_START_NUMBER"].DocNo();
    endNumber = rs["TB_END_NUMBER"].DocNo();
    nextNumber = rs["TB_NEXT_NUMBER"].DocNo();
    autoGenerate = flag;
}

bool Check_Doc_Barrel(QLineEdit* docNoBox, Doc_No& startNumber, Doc_No& endNumber, Doc_No& nextNumber,
                      QString& autoGenerate, const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    // The barrel a form's number box was last told is missing. A header
    // looks its barrel up again and again (leaving the period, another pick,
    // Clear): the same barrel missing is told once, not at each of them, so
    // that a box does not cut into the user's typing.
    const char* told = "orvMissingBarrelTold";
    const QString barrel = year + QLatin1Char('|') + QString::number(company.value()) + QLatin1Char('|') + trxType;
    try {
        Read_Doc_Barrel(docNoBox, startNumber, endNumber, nextNumber, autoGenerate, year, company, trxType);
    } catch (const DbError& e) {
        orv::ui::MsgBox(e.Description);
        return false;
    } catch (const Missing_Barrel_Refusal& r) {
        if (docNoBox && docNoBox->property(told).toString() == barrel) return false;
        if (docNoBox) docNoBox->setProperty(told, barrel);
        orv::ui::MsgBox(r);
        return false;
    } catch (const orv::db::Refusal& r) {
        orv::ui::MsgBox(r);
        return false;
    }
    if (docNoBox) docNoBox->setProperty(told, QVariant());
    return true;
}

QString Doc_No_Draw_Sql() {
    // One statement: the update locks the barrel row until the transaction
    // ends and hands back the first of the numbers it gave. No document of
    // the barrel carries a number at or past its next one (see MovePast), so
    // the numbers need no look-up: a look-up inside this update, even one
    // never evaluated, held the barrel's lock some 40 microseconds longer a
    // document on PostgreSQL (its plan is set up again when the update takes
    // over a row another client just moved). A full barrel fails on
    // PostgreSQL, whose column takes no next number past its width
    // (Rethrow_Draw_Failure).
    return QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = TB_NEXT_NUMBER + ? WHERE TB_YEAR = ? "
                          "AND TB_COMPANY = ? AND TB_TRX_TYPE = ? RETURNING TB_NEXT_NUMBER - ? AS DOC_NO");
}

QVariantList Doc_No_Draw_Params(const QString& year, orv::doc::Company_Id company, const QString& trxType, int count) {
    return {count, year, company, trxType, count};
}

std::optional<Doc_No> Draw_Doc_Nos(orv::db::Connection& c, const QString& year, orv::doc::Company_Id company,
                                   const QString& trxType, int count) {
    Recordset rs(c);
    const bool pg = c.isPostgres();
    try {
        if (pg)
            rs.Open(Doc_No_Draw_Sql(), Doc_No_Draw_Params(year, company, trxType, count));
        else  // SQLite's column takes any number: the width is the statement's own condition
            rs.Open(QStringLiteral("UPDATE ZB_TRX_BARREL SET TB_NEXT_NUMBER = TB_NEXT_NUMBER + ? WHERE TB_YEAR = ? "
                                   "AND TB_COMPANY = ? AND TB_TRX_TYPE = ? AND TB_NEXT_NUMBER + ? <= %1 "
                                   "RETURNING TB_NEXT_NUMBER - ? AS DOC_NO")
                        .arg(orv::doc::kWidestDocNo),
                    {count, year, company, trxType, count, count});
    } catch (const DbError& e) {
        Rethrow_Draw_Failure(e, year, trxType);
    }
    if (rs.RecordCount() == 0 || rs["DOC_NO"].IsNull()) {
        // no number drawn: a barrel with a next number is full
        Doc_No next;
        if (!pg && LockBarrel(c, year, company, trxType, &next) && !next.IsNull()) Barrel_Full(year, trxType);
        return std::nullopt;
    }
    return rs["DOC_NO"].DocNo();
}

Doc_No Get_Next_Doc_Nos(const QString& year, orv::doc::Company_Id company, const QString& trxType, int count) {
    // A barrel without a next number gives none: no barrel to draw from.
    const std::optional<Doc_No> first = Draw_Doc_Nos(orv::db::Shared(), year, company, trxType, count);
    if (!first) NoBarrel();
    return *first;
}

Doc_No Get_Next_Doc_No(const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    return Get_Next_Doc_Nos(year, company, trxType, 1);
}

void Get_Next_Trx_Id_And_Doc_No(const QString& year, orv::doc::Company_Id company, const QString& trxType, orv::doc::Trx_Id* trxId,
                                Doc_No* docNo) {
    auto& c = orv::db::Shared();
    if (!c.isPostgres()) {  // no round trips to save
        *trxId = Get_Next_Trx_Id();
        *docNo = Get_Next_Doc_No(year, company, trxType);
        return;
    }
    // The barrel row is locked by the update as in Get_Next_Doc_No; the id
    // is drawn only when there is a barrel.
    Recordset rs(c);
    try {
        rs.Open(QStringLiteral("WITH b AS (%1) SELECT b.DOC_NO, nextval('seq_trxmain_trxid') AS TRX_ID FROM b").arg(Doc_No_Draw_Sql()),
                Doc_No_Draw_Params(year, company, trxType, 1));
    } catch (const DbError& e) {
        Rethrow_Draw_Failure(e, year, trxType);
    }
    if (rs.RecordCount() == 0 || rs["DOC_NO"].IsNull()) NoBarrel();
    *trxId = Checked_Trx_Id(rs["TRX_ID"].Lng());
    *docNo = rs["DOC_NO"].DocNo();
}

void Set_Next_Doc_No(Doc_No number, const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    Refuse_Past_Width(number, year, trxType);
    auto& c = orv::db::Shared();
    Doc_No next;
    if (!LockBarrel(c, year, company, trxType, &next)) NoBarrel();
    MovePast(c, number, next, year, company, trxType);
}

bool Check_Doc_No_Exists(Doc_No docNo, const QString& year, orv::doc::Company_Id company, const QString& trxType,
                         const QString& table) {
    if (table.compare(QLatin1String("ZB_FIN_TRXMAIN"), Qt::CaseInsensitive) != 0)
        throw DbError(orv::db::ErrGeneric, QStringLiteral("Operation is not allowed when the object is closed."),
                      QStringLiteral("Check_Doc_No_Exists"));
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_YEAR = ? AND TM_SRC_COMPANY = ? "
                           "AND TM_TRXTYPE = ? AND TM_DOCNO = ?"),
            {year, company, trxType, docNo});
    return rs.RecordCount() > 0;
}

bool Claim_Typed_Doc_No(Doc_No number, const QString& year, orv::doc::Company_Id company, const QString& trxType) {
    Refuse_Past_Width(number, year, trxType);
    auto& c = orv::db::Shared();
    Doc_No next;
    if (!LockBarrel(c, year, company, trxType, &next)) NoBarrel();
    // Looked for once the lock is held: a save that numbered from the barrel
    // before has committed by then, and its document is seen.
    if (Check_Doc_No_Exists(number, year, company, trxType, QStringLiteral("ZB_FIN_TRXMAIN"))) return false;
    MovePast(c, number, next, year, company, trxType);
    return true;
}
