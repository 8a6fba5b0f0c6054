// The bank and cash voucher texts: one layout for both, with the points
// where they differ (wording, cheque and pay-slip lines, settlement
// breakdown, supporting papers, vehicles, the outstanding block).
#include "banking/reports/Voucher_Prints.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "documents/reports/Voucher_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Message_Box.h"
#include "schema/Schema.h"

#include <QHash>
#include <QPair>

using orv::db::Recordset;
using orv::shell::Report_File;
using orv::shell::Printable_Text;
using namespace orv::ui;

namespace {

// Built once for the whole program; Header and Footer print them after the indent, so a ruled line
// is 73 characters wide.
const QString Rule_Underscores = QString(70, QLatin1Char('_'));
const QString Rule_Hyphens = QString(70, QLatin1Char('-'));
const QString Indent = QStringLiteral("   ");

// One run of either print: the file, the rows, the look-up tables and the
// page's line count.
class Voucher_Run {
public:
    // Keeps a reference to the caller's open file, which therefore has to outlive the run. Load
    // must be called before Empty or Write, since both use the recordset it creates.
    Voucher_Run(bool bank, int docCode, Report_File& f) : bank_(bank), docCode_(docCode), f_(f) {}

    // Runs the voucher query and fills the look-ups that Header and Detail use. The where text
    // goes into the SQL as it stands, so its values are ? marks, bound in order from values, and
    // its columns are named through the alias t. With vehiclesOfAll the vehicles of every
    // transaction are read and trxId is not used.
    void Load(const QString& where, const QVariantList& values, bool vehiclesOfAll, qint64 trxId) {
        auto& c = App_Conn();
        // The tax table is joined for payments alone, bank code 10 and cash code 12. For receipts
        // the column is selected as NULL, so Detail can read TX_TAXCODE from either query. The
        // LEFT JOIN keeps voucher lines that have no tax row.
        const bool tax = docCode_ == (bank_ ? 10 : 12);
        lines_ = std::make_unique<Recordset>(c);
        // Write relies on this order: a voucher's lines must be adjacent, with serial number 0
        // ahead of the details, because that line supplies the heading and the net amount.
        lines_->Open(QStringLiteral("SELECT t.*, %1 AS TX_TAXCODE FROM ZB_FIN_TRXMAIN t %2 WHERE %3 "
                                    "ORDER BY t.TM_TRXID, t.TM_SRNO")
                         .arg(tax ? QStringLiteral("x.TX_TAXCODE") : QStringLiteral("NULL"),
                              tax ? QStringLiteral("LEFT JOIN ZB_FIN_TRXTAX x ON x.TX_TRXID = t.TM_TRXID "
                                                   "AND x.TX_SRNO = t.TM_SRNO")
                                  : QString(),
                              where),
                     values);
        // A database without the vehicles table still prints; the map stays empty and Vehicle adds
        // nothing.
        if (bank_ && orv::schema::TableExists(c, QStringLiteral("ZB_FIN_VEHICLES"))) {
            Recordset v(c);
            v.Open(QStringLiteral("SELECT VM_TM_TRXID, VM_TM_SRNO, VH_DESC FROM ZB_FIN_VM_DETAILS, ZB_FIN_VEHICLES "
                                  "WHERE VM_ASSET_CODE = VH_CODE") +
                       (vehiclesOfAll ? QString() : QStringLiteral(" AND VM_TM_TRXID = ?")),
                   vehiclesOfAll ? QVariantList{} : QVariantList{trxId});
            for (; !v.Eof(); v.MoveNext()) {
                const auto key = qMakePair(v["VM_TM_TRXID"].Lng(), v["VM_TM_SRNO"].Lng());
                // Where a voucher line has several vehicles, the first one read is kept and the
                // others are ignored.
                if (!vehicles_.contains(key)) vehicles_.insert(key, v["VH_DESC"].Str());
            }
        }
        banks_ = Load_Bank_Branches();
    }

    bool Empty() const { return lines_->RecordCount() == 0; }

    // Walks the sorted rows once. A change of transaction id closes the previous voucher before
    // the next heading overwrites the values Footer prints. Rows 7/0, 7/1 and 8/0 (id/serial) give
    // Header, Detail, Footer(false), Header, Footer(true).
    void Write() {
        Recordset& rs = *lines_;
        if (rs.RecordCount() == 0) return;
        rs.MoveFirst();
        qint64 current = rs["TM_TRXID"].Lng();
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs["TM_TRXID"].Lng() != current) {
                Footer(false);
                current = rs["TM_TRXID"].Lng();
            }
            if (rs["TM_SRNO"].Lng() == 0) Header(rs);
            else Detail(rs);
        }
        Footer(true);
        lineCount_ = 0;
    }

private:
    // Reserves n lines before they are printed, so that a block is not split over two pages. A
    // page holds 67 lines: at 57 a block of 10 still fits, at 58 it sends a form feed and the
    // count restarts at 10.
    void Page_Break(int n) {
        if (lineCount_ + n <= 67) {
            lineCount_ += n;
        } else {
            f_.Print_Coded_Line(g_PrnFormFeed);
            lineCount_ = n;
        }
    }

    QString Vehicle(const Recordset& rs) const {
        const auto key = qMakePair(rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng());
        return vehicles_.contains(key) ? QStringLiteral(" Vehicle No : ") + vehicles_.value(key) : QString();
    }

    void Header(const Recordset& rs) {
        const bool payment = docCode_ == (bank_ ? 10 : 12);
        netPaise_ = rs["TM_AMOUNT_CONVERTED"].Paise();
        netSide_ = rs["TM_DRCR_FLG"].Str();
        bankCode_ = rs["TM_BANK_CODE"].Lng();
        breakdown_.clear();
        // Footer prints these by position, two to a row, so their order must match its table of
        // labels.
        for (const char* col : {"TM_SETAMT", "TM_MARGINAMT", "TM_BRKAMT", "TM_INTAMT", "TM_OTHERAMT", "TM_PVTPLCAMT"})
            breakdown_ << rs[QLatin1String(col)].Paise();
        const QString type = rs["TM_PARTYTYPE"].Str();
        const QString code = rs["TM_PARTYCODE"].Str();
        partyType_ = type;
        partyCode_ = code;
        trxId_ = rs["TM_TRXID"].Lng();

        QString party;
        bool known = true;
        if (type == QLatin1String("C")) party = Get_Client_Name(code);
        else if (type == QLatin1String("S")) party = Get_Supplier_Name(code);
        else if (type == QLatin1String("E")) party = Get_Employee_Name(code);
        else if (type == QLatin1String("I")) party = Get_Party_Name(type, code);
        else if (type == QLatin1String("D")) party = Get_Depositor_Name(code);
        else if (type == QLatin1String("O")) party = Get_Party_Name(type, code);
        else {
            // For any other party type the particulars stand in for the name and no outstanding is
            // looked up. On the prints that show that figure it is then 0, because Footer resets
            // it after use.
            known = false;
            party = rs["TM_PARTICULARS"].Str().trimmed() + (bank_ ? Vehicle(rs) : QString());
        }
        if (known) outstanding_ = Get_Party_Outstanding(docCode_, type, code, rs["TM_SRC_COMPANY"].Int());
        const auto bank = banks_.value(bankCode_);

        // The cheque line makes the bank heading one line longer than the cash one. A receipt's
        // pay-slip line is reserved separately below.
        Page_Break(bank_ ? 10 : 9);
        f_.Print_Line();
        f_.Print_Line();
        Print_Voucher_No_Lines(f_,
                               bank_ ? (payment ? QStringLiteral("Bank Voucher No. : ") : QStringLiteral("Bank Receipt No. : "))
                                     : (payment ? QStringLiteral("Cash Voucher No. : ") : QStringLiteral("Cash Receipt No. : ")),
                               rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].Lng(), rs["TM_DOCDATE"].Date(),
                               rs["TM_ENTERED_BY"].Str());
        f_.Print_Line(Indent + (payment ? QStringLiteral("Paid To") : QStringLiteral("Received From")));
        f_.Print_Line(Indent + Printable_Text(party));
        if (bank_) {
            f_.Print(Indent + QStringLiteral("Cheque/DD No.    : "));
            Print_At(f_, 25, Printable_Text(rs["TM_CHEQUE_NO"].Str()) + QLatin1Char('/') +
                                 Voucher_Date(rs["TM_CHEQUE_DATE"].Date()));
            f_.Print_Line();
            if (!payment) {
                Page_Break(1);
                f_.Print(Indent + QStringLiteral("Pay Slip No      : "));
                Print_At(f_, 25, Printable_Text(rs["TM_PAYSLIP_DDNO"].Str()));
                f_.Print_Line();
            }
        }
        f_.Print(Indent + (bank_ ? QStringLiteral("Bank Name        : ") : QStringLiteral("Cash Name        : ")));
        Print_At(f_, 25, Printable_Text(bank.first) + QLatin1Char(','));
        f_.Print(QStringLiteral("  ") + Printable_Text(bank.second));
        f_.Print_Line();
        f_.Print_Line(Indent + Rule_Underscores);
        f_.Print_Line();

        // Cleared for each voucher, because only a bank payment to a supplier with a code fills
        // it.
        supportings_.clear();
        if (bank_ && payment && type == QLatin1String("S") && !code.isEmpty()) supportings_ = Supporting_Names(trxId_, code);
    }

    // Reserves room for all the wrapped pieces at once, so the text moves to the next page whole
    // instead of breaking in the middle.
    void Write_Pieces(const QString& text, int width) {
        const QStringList pieces = Wrap_Text(Printable_Text(text), width);
        Page_Break(static_cast<int>(pieces.size()));
        for (const QString& p : pieces) f_.Print_Line(Indent + p);
    }

    // Each part of the entry reserves its own lines, so a page may end between the account line,
    // the particulars and the bracketed details, but not inside one of them.
    void Detail(const Recordset& rs) {
        Page_Break(1);
        f_.Print(Indent + Printable_Text(Get_GL_Desc(rs["TM_GLCODE"].Str())));
        Print_At(f_, 56, Printable_Text(rs["TM_GLCODE"].Str()));
        Print_At(f_, 61, Amount_Field(rs["TM_AMOUNT_CONVERTED"].Paise(), 13));
        f_.Print(QLatin1Char(' ') + rs["TM_DRCR_FLG"].Str());
        f_.Print_Line();
        // The vehicle text is appended to the particulars, so a line with blank particulars shows
        // no vehicle either.
        if (!rs["TM_PARTICULARS"].Str().trimmed().isEmpty())
            Write_Pieces(rs["TM_PARTICULARS"].Str() + (bank_ ? Vehicle(rs) : QString()), 50);
        const QString details = Line_Details(rs["TM_CHARGE_TEAM"].Str(), rs["TM_CHARGE_LOC"].Str(), rs["TM_EMP_NO"].Str(),
                                             rs["TM_EXP_TYPE"].Str(), rs["TX_TAXCODE"].Str());
        // A line of blanks takes the place of missing details, so a gap still parts this entry
        // from the next, and it counts against the page like any other line.
        if (details.isEmpty()) {
            Page_Break(1);
            f_.Print_Line(QString(53, QLatin1Char(' ')));
        } else {
            Write_Pieces(QStringLiteral("[ ") + details + QStringLiteral(" ]"), 50);
        }
    }

    // Closes the current voucher from the values Header stored. Rule, blank and net amount make
    // the 3 reserved lines; two blanks and the hyphen rule bring them to 6 when another voucher
    // follows.
    void Footer(bool last) {
        Page_Break(last ? 3 : 6);
        f_.Print_Line(Indent + Rule_Underscores);
        f_.Print_Line();
        f_.Print(Indent + QStringLiteral("Net Amount"));
        Print_At(f_, 61, Amount_Field(netPaise_, 13) + netSide_);
        f_.Print_Line();
        if (!last) {
            f_.Print_Line();
            f_.Print_Line();
            f_.Print_Line(Indent + Rule_Hyphens);
        }
        // Bank payments and receipts both show the party's balance; of the cash prints only the
        // payment does.
        const bool withOutstanding = bank_ ? (docCode_ == 10 || docCode_ == 11) : docCode_ == 12;
        if (withOutstanding) {
            Page_Break(2);
            f_.Print_Line();
            f_.Print_Line(Outstanding_Line(outstanding_));
            // Without this reset, a following voucher with no known party type would print this
            // party's balance.
            outstanding_ = 0;
        }
        if (bank_ && Is_Settlement_Bank(static_cast<double>(bankCode_))) {
            Page_Break(3);
            const char* labels[][2] = {{"Settlement Amount : ", "Margin Amount    : "},
                                       {"Brokerage Amount  : ", "Interest Amount  : "},
                                       {"Other Amount      : ", "Pvt. PLC Amount  : "}};
            // Row i takes values 2i and 2i + 1: row 1 prints TM_BRKAMT beside Brokerage and
            // TM_INTAMT beside Interest.
            for (int i = 0; i < 3; ++i) {
                f_.Print(Indent + QLatin1String(labels[i][0]) + Amount_Field(breakdown_.value(i * 2), 13));
                Print_At(f_, 42, QLatin1String(labels[i][1]) + Amount_Field(breakdown_.value(i * 2 + 1), 13));
                f_.Print_Line();
            }
        }
        if (!supportings_.trimmed().isEmpty()) {
            const QStringList pieces = Wrap_Text(Printable_Text(QStringLiteral("Supportings : ") + supportings_), 70);
            for (const QString& p : pieces) f_.Print_Line(Indent + p);
            lineCount_ += static_cast<int>(pieces.size());
            supportings_.clear();
        }
    }

    bool bank_;
    int docCode_;
    Report_File& f_;
    std::unique_ptr<Recordset> lines_;
    QHash<QPair<qint64, qint64>, QString> vehicles_;
    Bank_Branches banks_;
    int lineCount_ = 0;
    qint64 outstanding_ = 0;  // paise
    qint64 netPaise_ = 0, bankCode_ = 0, trxId_ = 0;
    QString netSide_, partyType_, partyCode_, supportings_;
    QList<qint64> breakdown_;
};

// Prints one voucher by way of a file whose name depends on the book and the document code. Code
// 10 for bank and 12 for cash give the payment wording; any other code is treated as a receipt.
// When no row matches, the user is told and the file, with no voucher in it, still goes to
// Print_File.
void Single(bool bank, qint64 trxId, int docCode) {
    const bool payment = docCode == (bank ? 10 : 12);
    const QString name = bank ? (payment ? QStringLiteral("\\BV.txt") : QStringLiteral("\\BR.txt"))
                              : (payment ? QStringLiteral("\\CV.txt") : QStringLiteral("\\CR.txt"));
    Run_Print([&] {
        Report_File f(g_AppDataPath + name);
        Init_Printer_Codes();
        Voucher_Run run(bank, docCode, f);
        run.Load(QStringLiteral("t.TM_TRXID = ?"), {trxId}, false, trxId);
        if (run.Empty()) {
            MsgBox(QStringLiteral("No Records Available"));
        } else {
            run.Write();
            MsgBox(QStringLiteral("File Printed."), vbInformation);
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        f.Close();
        Print_File(f.Path());
    });
}

// Writes all the selected vouchers to one file and returns its path without printing it. The path
// comes back even when nothing matched; an empty result means that Run_Print returned false.
QString Bulk(bool bank, int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
             int docCode, const QDate& dateFrom, const QDate& dateTo) {
    const bool payment = docCode == (bank ? 10 : 12);
    const QString name = bank ? (payment ? QStringLiteral("\\BANKV_BULK.txt") : QStringLiteral("\\BANKR_BULK.txt"))
                              : (payment ? QStringLiteral("\\CASHV_BULK.txt") : QStringLiteral("\\CASHR_BULK.txt"));
    QString path;
    const bool ok = Run_Print([&] {
        Report_File f(g_AppDataPath + name);
        Init_Printer_Codes();
        const orv::db::Sql_Filter w = Bulk_Selection(company, trxType, docNoFrom, docNoTo, dateFrom, dateTo);
        Voucher_Run run(bank, docCode, f);
        // The filter's conditions are joined on with a leading AND, so 1 = 1 gives them something
        // to follow and keeps the WHERE valid when there are none.
        run.Load(QStringLiteral("1 = 1") + w.Sql(), w.Values(), true, 0);
        if (run.Empty()) {
            MsgBox(QStringLiteral("No Records Available"));
        } else {
            run.Write();
            MsgBox(QStringLiteral("File Created."), vbInformation);
        }
        if (!bank) f.Print_Coded_Line(g_PrnCondensedOff);
        f.Print_Coded_Line(g_PrnFormFeed);
        f.Close();
        path = f.Path();
    });
    return ok ? path : QString();
}

} // namespace

void Print_Bank_Voucher(qint64 trxId, int docCode) { Single(true, trxId, docCode); }

QString Print_Bank_Voucher_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                int docCode, const QDate& dateFrom, const QDate& dateTo) {
    return Bulk(true, company, trxType, docNoFrom, docNoTo, docCode, dateFrom, dateTo);
}

void Print_Cash_Voucher(qint64 trxId, int docCode) { Single(false, trxId, docCode); }

QString Print_Cash_Voucher_Bulk(int company, const QString& trxType, orv::doc::Doc_No docNoFrom, orv::doc::Doc_No docNoTo,
                                int docCode, const QDate& dateFrom, const QDate& dateTo) {
    return Bulk(false, company, trxType, docNoFrom, docNoTo, docCode, dateFrom, dateTo);
}

// Returns the party's balance in paise, debits positive and credits negative: debit balances of
// 500.00 and credit balances of 200.00 give 30000. Only lines on GL accounts whose GM_PARTY_APPL
// equals the party type count, within one company. A blank type or code, or a document code
// outside 10 to 13, gives 0 without a query.
qint64 Get_Party_Outstanding(int docCode, const QString& partyType, const QString& partyCode, int company) {
    if (partyType.isEmpty() || partyCode.isEmpty() || docCode < 10 || docCode > 13) return 0;
    Recordset rs(App_Conn());
    // Summed as whole paise: a sum of SQLite's doubles drifts by a paisa.
    rs.Open(QStringLiteral("SELECT ") +
                orv::money::Sum_Paise_Sql(App_Conn(), QStringLiteral("CASE WHEN t.TM_BALDRCR_FLG = 'D' THEN COALESCE(t.TM_BALAMT, 0) "
                                                                     "WHEN t.TM_BALDRCR_FLG = 'C' THEN -COALESCE(t.TM_BALAMT, 0) "
                                                                     "ELSE 0 END")) +
                QStringLiteral(" AS BAL_PAISE FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                               "WHERE g.GM_PARTY_APPL = ? AND t.TM_PARTYCODE = ? AND t.TM_SRC_COMPANY = ?"),
            {partyType, partyCode, company});
    // SQL's SUM over no rows is NULL, so the null test turns a party without lines into 0.
    return rs.RecordCount() && !rs["BAL_PAISE"].IsNull() ? rs["BAL_PAISE"].Lng() : 0;
}
