/*
 * Writes one JV document as a text file with fixed columns and shows it. Write_JV_Print owns the
 * file and drives a Jv_Print through Lines and then Totals, which prints the sums that Lines has
 * gathered. Lines reads the rows in one pass, while Advance counts printed lines and opens a new
 * page when one is full, repeating the headings from values kept in the object. The heading
 * methods add to that count by fixed numbers, so a change in what they print needs a change in
 * those numbers.
 */
#include "documents/reports/Rep_JV_Print.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/View_Print.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "documents/core/Jv_Doc.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr int kWidth = 83;
const QString kRule(kWidth, QLatin1Char('-'));

// The C locale keeps the month names English on any machine; an invalid date prints as nothing.
QString Day(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }

// One print run: the file, the page and line counters, the heading kept
// for later pages and the totals.
class Jv_Print {
public:
    explicit Jv_Print(orv::shell::Report_File& f) : f_(f) {}

    void Lines(qint64 trxId) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT t.*, g.GM_GLDESC FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON t.TM_GLCODE = g.GM_GLCODE "
                               "JOIN ZB_TRXTYPE y ON t.TM_TRXTYPE = y.TRX_TYPE AND t.TM_SRC_COMPANY = y.TRX_COMPANY "
                               "WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
                {trxId});
        if (rs.RecordCount() == 0 || !orv::jv::May_See_Document(trxId)) return;
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        // Company and title are kept in members because Advance prints the heading again on later
        // pages; both have to be set before Heading runs.
        company_ = rs["TM_SRC_COMPANY"].Int();
        title_ = Get_Jv_Trx_Desc(rs["TM_JVTRX"].Value) + QStringLiteral(" JV");
        Heading();
        // Takes its data from the first row, so it has to run before the loop moves on.
        Doc_Details(rs);
        Column_Heading();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString text = orv::shell::Printable_Text(rs["GM_GLDESC"].Str()) + QStringLiteral("\r\n") +
                                 orv::shell::Printable_Text(rs["TM_PARTICULARS"].Str()) +
                                 QStringLiteral("(") + orv::shell::Printable_Text(Get_Party_Name(rs["TM_PARTYTYPE"].Str(), rs["TM_PARTYCODE"].Str())) +
                                 QStringLiteral(")");
            // Claims the line before printing on it, so that a page break falls ahead of the
            // entry's number and not after it.
            Advance(1);
            At(3);
            f_.Print(QLatin1Char(' ') + rs["TM_SRNO"].Str() + QLatin1Char(' '));
            At(11);
            f_.Print(orv::shell::Printable_Text(rs["TM_GLCODE"].Str()));
            // Pieces of 31 characters from column 20 end before column 51, clear of the debit
            // amount at 53.
            const QStringList pieces = Wrap_Text(text, 31);
            const QString side = rs["TM_DRCR_FLG"].Str();
            const QString amount = Format_Amount(rs["TM_AMOUNT_CONVERTED"].Str(), 15, QStringLiteral("2"));
            for (int i = 0; i < pieces.size(); ++i) {
                // The first piece shares the line claimed above and each further one claims its
                // own, so a long entry can run over to the next page.
                if (i > 0) Advance(1);
                At(20);
                f_.Print(orv::shell::Printable_Text(pieces[i].trimmed()));
                if (i == 0 && side == QLatin1String("D")) {
                    At(53);
                    f_.Print(amount);
                } else if (i == 0 && side == QLatin1String("C")) {
                    At(70);
                    f_.Print(amount);
                }
                f_.Print_Line();
            }
            // Added once an entry, outside the loop over the pieces, and in whole paise, so no
            // rounding builds up.
            if (side == QLatin1String("D")) dr_ += rs["TM_AMOUNT_CONVERTED"].Paise();
            if (side == QLatin1String("C")) cr_ += rs["TM_AMOUNT_CONVERTED"].Paise();
        }
    }

    // The sums are those of the whole document, as a page break does not reset them.
    void Totals() {
        At(3);
        f_.Print_Line(kRule);
        f_.Print_Coded(g_PrnBoldOn);
        At(54);
        f_.Print(Format_Amount(orv::money::PaiseText(dr_), 15, QStringLiteral("2")));
        At(71);
        f_.Print(Format_Amount(orv::money::PaiseText(cr_), 15, QStringLiteral("2")));
        f_.Print_Coded(g_PrnBoldOff);
        f_.Print_Line();
        At(3);
        f_.Print_Line(kRule);
    }

private:
    // "at column n": a line already at or past n is ended first.
    void At(int col) {
        // The line is ended only when its column is already greater than col; at exactly col,
        // printing goes on in place. The columns of one line therefore have to be asked for from
        // left to right.
        if (f_.Column() > col) f_.Print_Line();
        f_.Tab(col);
    }

    void Heading() {
        const QString name = Get_Company_Name(company_);
        const int c = orv::shell::Centred_Column(kWidth, name.size());
        const int t = orv::shell::Centred_Column(kWidth, title_.size());
        At(3);
        At(c);
        f_.Print_Coded_Line(g_PrnBoldOn + orv::shell::Printable_Text(name));
        At(3);
        At(c);
        f_.Print_Coded_Line(QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
        At(3);
        At(t);
        f_.Print_Line(title_);
        lines_ = 6;
    }

    void Doc_Details(orv::db::Recordset& rs) {
        const QString flag = rs["TM_FINALISED_FLG"].Str();
        const QString status = flag == QLatin1String("N")   ? QStringLiteral("Not Posted")
                               : flag == QLatin1String("Y") ? QStringLiteral("Posted")
                               : flag == QLatin1String("C") ? QStringLiteral("Cancelled")
                                                            : QString();
        f_.Print_Line();
        At(3);
        f_.Print(QStringLiteral("TrxType  : ") + rs["TM_TRXTYPE"].Str());
        At(53);
        f_.Print_Line(QStringLiteral("Entered By   : ") + rs["TM_ENTERED_BY"].Str());
        At(3);
        f_.Print(QStringLiteral("Doc No   : ") + QString::number(rs["TM_DOCNO"].Lng()));
        At(53);
        f_.Print_Line(QStringLiteral("Entered Date : ") + Day(rs["TM_ENTRYDATE"].Date()));
        At(3);
        f_.Print(QStringLiteral("Doc Date : ") + Day(rs["TM_DOCDATE"].Date()));
        At(53);
        f_.Print_Line(QStringLiteral("Status       : ") + status);
        At(3);
        f_.Print(QStringLiteral("Period   : ") + QLocale::c().toString(rs["TM_PERIOD"].Date(), QStringLiteral("MMM-yyyy")));
        if (rs["TM_JVTRX"].Int() == 26) {
            At(53);
            f_.Print(QStringLiteral("Deal Number  : ") + Deal_Number(rs["TM_DEAL_TRXID"]));
        }
        f_.Print_Line();
        // Stands for the blank line and the four lines of details printed above.
        lines_ += 5;
    }

    QString Deal_Number(const orv::db::Field& deal) {
        if (deal.IsNull()) return QString();
        // A null deal, a missing slip and a failed query all come out as an empty text, so the
        // rest of the document still prints.
        try {
            orv::db::Recordset rs(App_Conn());
            rs.Open(QStringLiteral("SELECT DL_DEAL_SLIP_NO FROM ZB_DEALSLIP_A WHERE DL_TRXID = ?"), {deal.Value});
            return rs.RecordCount() ? rs["DL_DEAL_SLIP_NO"].Str() : QString();
        } catch (const orv::db::DbError&) {
            return QString();  // the deal slips are not kept in every database
        }
    }

    void Column_Heading() {
        At(3);
        f_.Print(QStringLiteral("Page No  : ") + QString::number(page_));
        At(53);
        f_.Print_Line(QStringLiteral("Print Date   : ") +
                      QLocale::c().toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm")));
        At(3);
        f_.Print_Line(kRule);
        At(3);
        f_.Print(QStringLiteral("Sr No"));
        At(11);
        f_.Print(QStringLiteral("GL Code"));
        At(20);
        f_.Print(QStringLiteral("Particulars"));
        At(57);
        f_.Print(QStringLiteral("Amount (Dr)"));
        At(74);
        f_.Print_Line(QStringLiteral("Amount (Cr)"));
        At(3);
        f_.Print_Line(kRule);
        // Raised after printing, so the first page shows 1 and a page break needs no step of its
        // own.
        ++page_;
        lines_ += 4;
    }

    // A line fits while the count stays below 66. Heading sets the count to 6, the details add 5
    // and the column heading 4, so the first page starts its entries at 15 and takes 50 lines
    // before the next one breaks. A later page starts at 6 + 4 = 10, since the document details
    // are not repeated.
    void Advance(int count) {
        if (lines_ + count < 66) {
            lines_ += count;
            return;
        }
        f_.Print_Coded_Line(g_PrnFormFeed);
        lines_ = 0;
        Heading();
        Column_Heading();
    }

    // The file belongs to Write_JV_Print and has to outlive this object.
    orv::shell::Report_File& f_;
    int page_ = 1, lines_ = 0, company_ = 0;
    QString title_;
    qint64 dr_ = 0, cr_ = 0;
};

} // namespace

QString Write_JV_Print(qint64 trxId) {
    orv::ui::Wait_Cursor wait;
    orv::shell::Report_File f(g_AppDataPath + QStringLiteral("\\jv.txt"));
    // Comes before any printing, since Lines and Totals send the g_Prn codes.
    Init_Printer_Codes();
    Jv_Print print(f);
    print.Lines(trxId);
    print.Totals();
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    // Closed before the path is returned, so that Print_JV opens a finished file.
    f.Close();
    return f.Path();
}

void Print_JV(qint64 trxId) {
    View_Print::show_dialog(Write_JV_Print(trxId));
}
