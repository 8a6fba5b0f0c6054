/*
 * Writes a company's deductor details, the payment natures of its GL codes and its certificate
 * series, and deletes single natures or series. Save_Tds_Parameters wraps Write_Tds_Parameters in
 * a transaction; the latter checks each grid row just before writing it, so a refusal can come
 * after earlier rows are written, and a rollback must undo those. A stored series is read again
 * and compared with what the caller loaded and with the highest number issued before its numbers
 * may change.
 */
#include "tax/core/Tds_Parameters.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "tax/core/Tds_Cert_Rows.h"

#include <QSet>

#include <optional>

namespace orv::tax {

namespace {

using orv::db::DbError;

// A rule's refusal, worded as the parameters form has always shown it.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::Refusal(QStringLiteral("Error : ") + text); }

// True when the GL master has the code with tax type 'D'; an unknown code and one of another tax
// type fail alike.
bool Is_Tds_Gl(orv::db::Connection& c, const QString& gl) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_TAXTYPE = 'D'"), {gl});
    return !rs.Eof();
}

bool Is_Company_Year(orv::db::Connection& c, int company, const QString& year) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"), {company, year});
    return !rs.Eof();
}

// Begins a refusal, so it ends without a full stop and the caller adds the rest; a row without a
// GL code is named by its year alone.
QString Row_Name(const Tds_Series_Row& r) {
    return QStringLiteral("The series of the year ") + r.year +
           (r.gl.isEmpty() ? QString() : QStringLiteral(" and GL Code ") + r.gl);
}

} // namespace

void Save_Tds_Parameters(orv::db::Connection& c, const Tds_Deductor& d, const std::vector<Tds_Nature_Row>& natures,
                         const std::vector<Tds_Series_Row>& series) {
    if (d.company <= 0) Refuse(QStringLiteral("Select Company"));
    orv::db::Transaction trx(c);
    Write_Tds_Parameters(c, d, natures, series);
    trx.Commit();
}

void Write_Tds_Parameters(orv::db::Connection& c, const Tds_Deductor& d, const std::vector<Tds_Nature_Row>& natures,
                          const std::vector<Tds_Series_Row>& series) {
    // Tested here too for callers that bring their own transaction and do not pass through
    // Save_Tds_Parameters.
    if (d.company <= 0) Refuse(QStringLiteral("Select Company"));
    orv::db::Row para("ZB_FIN_TDS_PARA");
    para.Set({{"TP_Add1", d.add1}, {"TP_Add2", d.add2}, {"TP_TDS_Circle_L1", d.circle[0]},
              {"TP_TDS_Circle_L2", d.circle[1]}, {"TP_TDS_Circle_L3", d.circle[2]},
              {"TP_Tax_Deduction_AccNo_L1", d.accNo[0]}, {"TP_Tax_Deduction_AccNo_L2", d.accNo[1]},
              {"TP_Pan_Gir_No", d.pan}, {"TP_Authority_Name", d.authority}, {"TP_Authority_Desig", d.designation},
              {"TP_Place", d.place}, {"TP_Single_Barrel", d.single ? "Y" : "N"}});
    // The caller's flag chooses the statement, not a look at the table. Company number and name
    // are set only for an insert, so an update leaves the stored name alone.
    if (d.stored) {
        para.Update(c, QStringLiteral("TP_Company = ?"), {d.company},
                    QStringLiteral("The TDS parameters of the company were deleted by another user"));
    } else {
        para.Set({{"TP_Company", d.company}, {"TP_Company_Name", d.companyName}});
        para.Insert(c);
    }

    // Set by the first empty row. With G1 on row one, nothing on row two and G2 on row three, row
    // three is refused rather than skipped.
    bool ended = false;
    QString gap;
    for (const auto& n : natures) {
        const bool data = !(n.gl.isEmpty() && n.line[0].isEmpty() && n.line[1].isEmpty() && n.line[2].isEmpty() &&
                            n.formNo.isEmpty());
        if (!data) {
            ended = true;
            continue;
        }
        if (ended || n.gl.isEmpty()) {
            Refuse(QStringLiteral("Payment nature ") + (n.line[0].isEmpty() ? n.formNo : n.line[0]) +
                   QStringLiteral(" has no GL Code above or on its row; it was not saved."));
        }
        if (!Is_Tds_Gl(c, n.gl)) Refuse(QStringLiteral("GL Code ") + n.gl + QStringLiteral(" is not a TDS GL Code."));
        orv::db::Row r("ZB_FIN_TDSGL_VARIABLES");
        r.Set({{"TR_Payment_Nature_L1", n.line[0]}, {"TR_Payment_Nature_L2", n.line[1]},
               {"TR_Payment_Nature_L3", n.line[2]}, {"TR_Returns_FormNo", n.formNo}});
        // The GL code is the key of the update and is not among the columns set, so a stored row
        // must arrive with the code it was loaded with.
        if (n.stored) {
            r.Update(c, QStringLiteral("TR_COMPANY = ? AND TR_GLCode = ?"), {d.company, n.gl},
                     QStringLiteral("The payment nature of GL Code ") + n.gl + QStringLiteral(" was deleted by another user"));
        } else {
            r.Set({{"TR_GLCode", n.gl}, {"TR_COMPANY", d.company}});
            r.Insert(c);
        }
    }

    ended = false;
    for (const auto& s : series) {
        // One number is enough to make a row count as filled, so a row with just an End No goes on
        // to the checks and is refused for its missing year.
        const bool data = !(s.year.isEmpty() && s.gl.isEmpty() && s.prefix.isEmpty() && !s.start && !s.end &&
                            !s.next);
        if (!data) {
            ended = true;
            continue;
        }
        // A stored row keeps its GL code; a new one of a single series has none.
        const QString gl = d.single && !s.stored ? QString() : s.gl;
        if (ended || s.year.isEmpty() || (!d.single && gl.isEmpty()))
            Refuse(Row_Name(s) + QStringLiteral(" stands below an empty row or has no ") +
                   (s.year.isEmpty() ? QStringLiteral("year") : QStringLiteral("GL Code")) +
                   QStringLiteral("; it was not saved."));
        if (!Is_Company_Year(c, d.company, s.year))
            Refuse(QStringLiteral("Year ") + s.year + QStringLiteral(" is not a financial year of the company."));
        // An empty code gets this far only for a single series; the test above has refused it
        // otherwise.
        if (!gl.isEmpty() && !Is_Tds_Gl(c, gl)) Refuse(QStringLiteral("GL Code ") + gl + QStringLiteral(" is not a TDS GL Code."));
        const auto start = s.start, end = s.end, next = s.next;
        if (!start || !end || !next)
            Refuse(Row_Name(s) + QStringLiteral(": Start No., End No and Next No must be whole numbers."));
        // Next No may stand one past the end, which marks a used-up series: 1 to 100 accepts Next
        // No 101 and refuses 102. This must follow the test for empty values, as it dereferences
        // all three.
        if (*start < 1 || *start > *next || *next > *end + 1)
            Refuse(Row_Name(s) + QStringLiteral(": the numbers must run Start No. <= Next No <= End No + 1."));
        orv::db::Row r("ZB_FIN_TDSCERT_BARREL");
        r.Set({{"TB_Prefix", s.prefix}, {"TB_StartNo", *start}, {"TB_EndNo", *end}});
        if (s.stored) {
            // Issued numbers stay inside the series and are never issued again.
            orv::db::Recordset rs(c);
            // COALESCE turns a missing GL code into a blank on both sides, because NULL = NULL is
            // not true in SQL and a single series would not be found. The ForUpdate clause is
            // there so that the numbers checked are still the stored ones when the update runs.
            rs.Open(QStringLiteral("SELECT TB_GLCode, TB_Prefix, TB_StartNo, TB_EndNo, TB_NextNo FROM ZB_FIN_TDSCERT_BARREL"
                                   " WHERE TB_Company = ? AND TB_Year = ? AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')") +
                        c.ForUpdate(),
                    {d.company, s.year, gl});
            if (rs.Eof()) Refuse(Row_Name(s) + QStringLiteral(" was deleted by another user."));
            const std::optional<Cert_Series> stored =
                Cert_Series{rs["TB_GLCODE"].Str(), rs["TB_PREFIX"].Str(), rs["TB_STARTNO"].Lng(), rs["TB_ENDNO"].Lng(), rs["TB_NEXTNO"].Lng()};
            const qint64 issued = Highest_Issued(c, d.company, s.year, *stored);
            const auto loadedStart = s.loadedStart, loadedNext = s.loadedNext;
            // Without a loaded value the typed one stands in for it and the test passes. Loaded
            // with 1 and with numbers issued up to 40, Start No. may become 41 but not 40.
            if (*start != loadedStart.value_or(*start) &&
                (*start < loadedStart.value_or(*start) || (issued > 0 && *start <= issued)))
                Refuse(Row_Name(s) + QStringLiteral(": Start No. may only rise, and not to a number already issued."));
            if (issued > *end) Refuse(Row_Name(s) + QStringLiteral(": End No is below number ") + QString::number(issued) +
                                      QStringLiteral(", already issued."));
            if (s.prefix != stored->prefix && issued > 0)
                Refuse(Row_Name(s) + QStringLiteral(": the prefix cannot change once numbers are issued."));
            // loadedNext can be dereferenced inside: had it been empty, value_or would have
            // returned the typed number and the two would be equal.
            if (*next != loadedNext.value_or(*next)) {
                if (*next < *loadedNext || *next <= issued)
                    Refuse(Row_Name(s) + QStringLiteral(": Next No may only rise, and not to a number already issued."));
                // The stored Next No has moved since the row was loaded, so the typed one was
                // chosen from old data.
                if (stored->next != *loadedNext)
                    Refuse(Row_Name(s) + QStringLiteral(": certificates were numbered meanwhile; load the company again."));
                r.Set("TB_NextNo", *next);
            } else if (stored->next < *start) {
                // An untouched Next No is not written, so numbers drawn since loading are kept; it
                // is lifted only when the stored one lies below the new Start No.
                r.Set("TB_NextNo", *start);
            }
            r.Update(c, QStringLiteral("TB_Company = ? AND TB_Year = ? AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')"),
                     {d.company, s.year, stored->glCode}, Row_Name(s) + QStringLiteral(" was deleted by another user"));
        } else {
            r.Set({{"TB_Year", s.year}, {"TB_GLCode", gl}, {"TB_NextNo", *next}, {"TB_Company", d.company}});
            try {
                r.Insert(c);
            } catch (const DbError& e) {
                // An integrity error on insert is reported as a duplicate series; other database
                // errors go up unchanged.
                if (e.Number != orv::db::ErrIntegrity) throw;
                Refuse(Row_Name(s) + (d.single ? QStringLiteral(" (single series)") : QString()) +
                       QStringLiteral(" has already been defined."));
            }
        }
    }
}

void Delete_Tds_Nature(orv::db::Connection& c, int company, const QString& gl) {
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TDSGL_VARIABLES WHERE TR_COMPANY = ? AND TR_GLCode = ?"), {company, gl});
}

// Lock, test and delete share one transaction, so the series tested is the one deleted.
void Delete_Tds_Series(orv::db::Connection& c, int company, const QString& year, const QString& gl) {
    orv::db::Transaction trx(c);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TB_GLCode, TB_Prefix, TB_StartNo, TB_EndNo, TB_NextNo FROM ZB_FIN_TDSCERT_BARREL"
                           " WHERE TB_Company = ? AND TB_Year = ? AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')") +
                c.ForUpdate(),
            {company, year, gl});
    // A series already gone is no error: the function ends quietly with nothing to commit.
    if (rs.Eof()) return;
    const Cert_Series s{rs["TB_GLCODE"].Str(), rs["TB_PREFIX"].Str(), rs["TB_STARTNO"].Lng(), rs["TB_ENDNO"].Lng(), rs["TB_NEXTNO"].Lng()};
    if (Highest_Issued(c, company, year, s) > 0)
        Refuse(QStringLiteral("Certificates have been numbered from this series; it cannot be deleted."));
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TDSCERT_BARREL WHERE TB_Company = ? AND TB_Year = ?"
                             " AND COALESCE(TB_GLCode, ' ') = COALESCE(?, ' ')"),
              {company, year, gl});
    trx.Commit();
}

} // namespace orv::tax
