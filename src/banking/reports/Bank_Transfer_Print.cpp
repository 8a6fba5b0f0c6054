// The bank transfer text: for each transfer the paying bank's section and
// the receiving bank's, each a run of consecutive lines of one bank account
// with its own net; the lines on the contra GL are left out.
#include "platform/session/Business_Day.h"
#include "banking/reports/Voucher_Prints.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "documents/reports/Voucher_Text.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Message_Box.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

using orv::db::Recordset;
using orv::shell::Printable_Text;
using orv::shell::Report_File;
using namespace orv::ui;

namespace {

const QString Rule = QString(75, QLatin1Char('_'));

// Prints the transfers in one forward pass, after Load has created the recordset. Heading reads
// the row at the cursor and Section moves the cursor past the rows it prints, so the two must be
// called in turn.
class Transfer_Run {
public:
    explicit Transfer_Run(Report_File& f) : f_(f) {}

    // The where text follows an existing condition, so it must be empty or begin with AND. The
    // contra GL is bound first because its ? mark stands ahead of those in where.
    void Load(const QString& where, const QVariantList& values) {
        lines_ = std::make_unique<Recordset>(App_Conn());
        QVariantList all{g_ContraGL};
        all += values;
        // In SQL a comparison with NULL is never true, so a plain <> would drop lines that have no
        // GL code, and every line if the contra GL were null. COALESCE compares them as empty text
        // instead.
        lines_->Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN t WHERE COALESCE(t.TM_GLCODE, '') <> COALESCE(?, '')") +
                         where + QStringLiteral(" ORDER BY t.TM_TRXID, t.TM_SRNO"),
                     all);
        banks_ = Load_Bank_Branches();
    }

    bool Empty() const { return lines_->RecordCount() == 0; }

    // Each turn prints one transfer: the paying section, then the receiving one. A paying section
    // that returns true has left the cursor on a row, so the second Heading has one to read.
    void Write() {
        Recordset& rs = *lines_;
        rs.MoveFirst();
        while (!rs.Eof()) {
            Heading(rs, true);
            if (!Section(rs, true)) return;  // the lines ended inside a paying section
            Heading(rs, false);
            Section(rs, false);
            Page_Break(3);
            f_.Print_Line();
            f_.Print_Line();
            Print_At(f_, 4, QString(75, QLatin1Char('-')));
            f_.Print_Line();
        }
    }

private:
    // Reserves n lines before they are printed. The count stays below 67: at 61 a block of 5 makes
    // 66 and stays on the page, at 62 it sends a form feed and the count restarts at 5.
    void Page_Break(int n) {
        if (count_ + n >= 67) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            count_ = n;
        } else {
            count_ += n;
        }
    }

    void Heading(const Recordset& rs, bool paying) {
        // Section prints rows for as long as their bank code equals this text, so Heading must set
        // it from the section's first row beforehand.
        sectionBank_ = rs["TM_BANK_CODE"].Str();
        const qint64 code = rs["TM_BANK_CODE"].Lng();
        breakdown_.clear();
        // Also read from the section's first row, in the order of the labels in Section, which
        // picks the values by position.
        for (const char* col : {"TM_SETAMT", "TM_MARGINAMT", "TM_BRKAMT", "TM_INTAMT", "TM_OTHERAMT", "TM_PVTPLCAMT"})
            breakdown_ << rs[QLatin1String(col)].Paise();
        if (!sectionBank_.isEmpty() && banks_.contains(code)) bank_ = banks_.value(code);
        const QString date = Voucher_Date(rs["TM_DOCDATE"].Date());
        const QString reference = rs["TM_TRXTYPE"].Str().trimmed() + QLatin1Char('/') +
                                  QString::number(rs["TM_DOCNO"].Lng()) + QLatin1Char('/') + date;
        // Both forms of the heading take five lines: the paying one spends its second line on the
        // run date, the receiving one leaves it blank.
        Page_Break(5);
        Print_At(f_, 4, QStringLiteral("Bank Tranfer No.  : "));
        Print_At(f_, 25, Printable_Text(reference));
        if (paying) {
            Print_At(f_, 69, QStringLiteral("[ "));
            Print_At(f_, 71, Printable_Text(rs["TM_ENTERED_BY"].Str()));
            Print_At(f_, 77, QStringLiteral(" ]"));
            f_.Print_Line();
            Print_At(f_, 48, QStringLiteral("Run Date : ") +
                                 QLocale(QLocale::English).toString(orv::session::Business_Now(),
                                                                    QStringLiteral("dd-MMM-yyyy HH:mm:ss")));
            f_.Print_Line();
            Print_At(f_, 4, QStringLiteral("Cheque No.        : "));
            Print_At(f_, 25, Printable_Text(rs["TM_CHEQUE_NO"].Str().trimmed()) + QLatin1Char('/') + date);
            f_.Print_Line();
            Print_At(f_, 4, QStringLiteral("Tranfer From Bank : "));
        } else {
            f_.Print_Line();
            f_.Print_Line();
            Print_At(f_, 4, QStringLiteral("Payslip No.       : "));
            Print_At(f_, 25, Printable_Text(rs["TM_PAYSLIP_DDNO"].Str().trimmed()) + QLatin1Char('/') + date);
            f_.Print_Line();
            Print_At(f_, 4, QStringLiteral("Recv. Bank        : "));
        }
        Print_At(f_, 25, Printable_Text(bank_.first) + QStringLiteral(",  ") + Printable_Text(bank_.second));
        f_.Print_Line();
        Print_At(f_, 4, Rule);
        f_.Print_Line();
    }

    // The section's lines and closing; false when the lines ran out inside
    // a paying section (which then gets no closing).
    bool Section(Recordset& rs, bool paying) {
        // Net of this section in paise, debits added and any other side subtracted: a debit of
        // 500.00 and a credit of 20.00 leave 48000, printed as 480.00 D.
        qint64 net = 0;
        while (!rs.Eof() && rs["TM_BANK_CODE"].Str() == sectionBank_) {
            const QString particulars = rs["TM_PARTICULARS"].Str();
            // Blank particulars become one empty piece, so the loop below still runs once and
            // reserves a line for it.
            const QStringList pieces = particulars.trimmed().isEmpty() ? QStringList{QString()}
                                                                       : Wrap_Text(Printable_Text(particulars), 75);
            for (const QString& p : pieces) {
                Page_Break(1);
                Print_At(f_, 4, p);
            }
            Page_Break(1);
            const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
            Print_At(f_, 55, Amount_Field(amount, 15));
            Print_At(f_, 70, QStringLiteral(" ") + rs["TM_DRCR_FLG"].Str());
            f_.Print_Line();
            net += rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount;
            rs.MoveNext();
        }
        // Tested before the closing is printed: with no rows left there is no receiving bank, and
        // Write stops on this result. A receiving section may end at the last row and still gets
        // its closing.
        if (paying && rs.Eof()) return false;
        Page_Break(3);
        Print_At(f_, 4, Rule);
        f_.Print_Line();
        f_.Print_Line();
        Print_At(f_, 4, QStringLiteral("Net Amount Transfered"));
        // The amount is printed without its sign and the letter after it carries the side; a net
        // of exactly zero shows C.
        Print_At(f_, 55, Amount_Field(qAbs(net), 15));
        Print_At(f_, 70, net > 0 ? QStringLiteral(" D") : QStringLiteral(" C"));
        f_.Print_Line();
        if (Is_Settlement_Bank(static_cast<double>(orv::typed::Shown_Whole(sectionBank_)))) {
            Page_Break(3);
            f_.Print_Line();
            const char* labels[][2] = {{"Settlement Amount : ", "Margin Amount    : "},
                                       {"Brokerage Amount  : ", "Interest Amount  : "},
                                       {"Other Amount      : ", "Pvt. PLC Amount  : "}};
            // Row i takes values 2i and 2i + 1, so row 2 prints TM_OTHERAMT and TM_PVTPLCAMT.
            for (int i = 0; i < 3; ++i) {
                Print_At(f_, 4, QLatin1String(labels[i][0]) + Amount_Field(breakdown_.value(i * 2), 13));
                Print_At(f_, 42, QLatin1String(labels[i][1]) + Amount_Field(breakdown_.value(i * 2 + 1), 13));
                f_.Print_Line();
            }
        }
        // Two blank lines part the paying section from the receiving one; after the receiving
        // section Write prints the dividing line instead.
        if (paying) {
            Page_Break(2);
            f_.Print_Line();
            f_.Print_Line();
        }
        return true;
    }

    Report_File& f_;
    std::unique_ptr<Recordset> lines_;
    Bank_Branches banks_;
    QPair<QString, QString> bank_;
    QString sectionBank_;
    QList<qint64> breakdown_;
    int count_ = 0;
};

// Common course of the single and the bulk print; only the single one is sent to Print_File. The
// path is returned even when no row matched, and an empty text when Run_Print returned false.
QString Run(const QString& file, const QString& where, const QVariantList& values, bool single) {
    QString path;
    const bool ok = Run_Print([&] {
        Report_File f(g_AppDataPath + file);
        Init_Printer_Codes();
        Transfer_Run run(f);
        run.Load(where, values);
        if (run.Empty()) {
            MsgBox(QStringLiteral("No Records Available"));
        } else {
            run.Write();
            MsgBox(single ? QStringLiteral("File Printed.") : QStringLiteral("File Created."), vbInformation);
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        // Closed before the path is handed on, so that Print_File gets a finished file.
        f.Close();
        path = f.Path();
        if (single) Print_File(path);
    });
    return ok ? path : QString();
}

} // namespace

QString Print_Bank_Transfer(qint64 trxId) {
    // The condition starts with AND because Load appends it to its own test on the GL code.
    return Run(QStringLiteral("\\bt.txt"), QStringLiteral(" AND t.TM_TRXID = ?"), {trxId}, true);
}

QString Print_Bank_Transfer_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                 const QDate& dateFrom, const QDate& dateTo) {
    const orv::db::Sql_Filter w = Bulk_Selection(company, trxType, docNoFrom, docNoTo, dateFrom, dateTo);
    return Run(QStringLiteral("\\btblk.txt"), w.Sql(), w.Values(), false);
}
