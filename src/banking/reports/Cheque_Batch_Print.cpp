/*
 * Writes bank vouchers with their cheques to a text file and prints it, and checks banks and
 * cheque numbers against their tables. Batch_Run loads the ledger lines and cheque details when it
 * is built; Write then goes voucher by voucher through heading, lines, footer and cheque. These
 * steps share one recordset cursor and the line counter count_, so their order matters.
 * Print_Cheque_Batch finishes the file first, then commits the printed mark for a whole batch, and
 * goes to the printer last.
 */
#include "banking/reports/Cheque_Batch_Print.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/reports/Voucher_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Message_Box.h"
#include "schema/Schema.h"

#include <QHash>
#include <QLineEdit>
#include <QLocale>

using orv::db::Recordset;
using orv::shell::Printable_Text;
using orv::shell::Report_File;
using namespace orv::ui;

namespace {

const QString Indent = QStringLiteral("   ");
const QString Rule = QString(75, QLatin1Char('_'));

// The amount in words could not be had: its message is already shown.
struct Words_Failed {};

// One run over the selected vouchers. The main queries run in the constructor, so Empty can be
// asked before anything is written. The file is borrowed and has to stay open until Write returns;
// closing it is left to the caller.
class Batch_Run {
public:
    Batch_Run(Report_File& f, qint32 batchNo, int bankCode, qint64 trxId) : f_(f) {
        auto& c = App_Conn();
        lines_ = std::make_unique<Recordset>(c);
        QVariantList values{bankCode, batchNo};
        if (trxId) values << trxId;
        // A line without a tax row is kept, but one whose type has no ZB_TRXTYPE row for its
        // source company drops out. Write relies on the order: the rows of a voucher lie together,
        // lowest TM_SRNO first, and Header takes that first row as the bank line.
        lines_->Open(QStringLiteral("SELECT t.*, x.TX_TAXCODE, y.TRX_DOCCODE FROM ZB_FIN_TRXMAIN t "
                                    "LEFT JOIN ZB_FIN_TRXTAX x ON x.TX_TRXID = t.TM_TRXID AND x.TX_SRNO = t.TM_SRNO "
                                    "JOIN ZB_TRXTYPE y ON y.TRX_TYPE = t.TM_TRXTYPE AND y.TRX_COMPANY = t.TM_SRC_COMPANY "
                                    "WHERE t.TM_BANK_CODE = ? AND t.TM_CHQ_BATCH_NO = ?") +
                         (trxId ? QStringLiteral(" AND t.TM_TRXID = ?") : QString()) +
                         QStringLiteral(" ORDER BY t.TM_TRXID, t.TM_SRNO"),
                     values);
        Recordset d(c);
        d.Open(QStringLiteral("SELECT BD_AMOUNT_CONVERTED, BD_CHEQUE_DATE, BD_PAYTO, BD_TRXID FROM ZB_FIN_CHQBATCH_DETAILS "
                              "WHERE BD_BATCH_NO = ? ORDER BY BD_TRXID, BD_SRNO"),
               {batchNo});
        // The first detail row of a voucher wins: with BD_SRNO 1 and 2 for the same voucher, 1 is
        // read first and 2 is passed over.
        for (; !d.Eof(); d.MoveNext())
            if (!cheques_.contains(d["BD_TRXID"].Lng()))
                cheques_.insert(d["BD_TRXID"].Lng(), {d["BD_AMOUNT_CONVERTED"].Paise(), d["BD_CHEQUE_DATE"].Date(),
                                                      d["BD_PAYTO"].IsNull(), d["BD_PAYTO"].Str()});
        banks_ = Load_Bank_Branches();
        vehicles_ = orv::schema::TableExists(c, QStringLiteral("ZB_FIN_VEHICLES"));
    }

    bool Empty() const { return lines_->RecordCount() == 0; }

    // A voucher's lines are walked once to count them and, if they fit, a second time to print
    // them. Header has to come first, because it sets count_ and moves the cursor from the bank
    // line to the row after it.
    void Write() {
        Recordset& rs = *lines_;
        rs.MoveFirst();
        f_.Print_Line();
        while (!rs.Eof()) {
            const qint64 trx = rs["TM_TRXID"].Lng();
            Header(rs);
            const int afterHeader = count_;
            const int firstLine = rs.AbsolutePosition();
            Supportings(rs);
            Lines(trx, true);
            // On a heading of 12, 27 text lines give 39 and are printed; 28 give 40 and are
            // replaced by the single annexure line, hence heading plus 1. The cursor already
            // stands on the next voucher, so it is not moved back.
            if (count_ >= 40) {
                count_ = afterHeader + 1;
                f_.Print_Line(Indent + QStringLiteral("Refer to Annexure"));
            } else {
                // Undoes the counting walk: without the reset the lines would count twice, and
                // without the old position the printing walk would find no row of this voucher.
                count_ = afterHeader;
                rs.SetAbsolutePosition(firstLine);
                Lines(trx, false);
            }
            Footer();
            Cheque(trx);
        }
    }

private:
    // payToNull keeps a null payee apart from an empty one: only the null falls back to the
    // voucher's paid-to name in Cheque.
    struct Cheque_Row {
        qint64 paise;
        QDate date;
        bool payToNull;
        QString payTo;
    };

    QString Vehicle_Text(qint64 trx, qint64 srNo) {
        if (!vehicles_) return QString();
        Recordset v(App_Conn());
        v.Open(QStringLiteral("SELECT VH_DESC FROM ZB_FIN_VM_DETAILS, ZB_FIN_VEHICLES WHERE VM_ASSET_CODE = VH_CODE "
                              "AND VM_TM_TRXID = ? AND VM_TM_SRNO = ?"),
               {trx, srNo});
        return v.RecordCount() ? QStringLiteral(" Vehicle No : ") + v["VH_DESC"].Str() : QString();
    }

    // Prints the top of the voucher and keeps the amount, side, payee and outstanding amount for
    // Footer and Cheque. The bank line must be fully read before the MoveNext at the end, which
    // leaves the cursor where Supportings and Lines start.
    void Header(Recordset& rs) {
        companyName_ = Get_Company_Name(rs["TM_SRC_COMPANY"].Int());
        amountPaise_ = rs["TM_AMOUNT_CONVERTED"].Paise();
        drCr_ = rs["TM_DRCR_FLG"].Str();
        const QString type = rs["TM_PARTYTYPE"].Str();
        outstanding_ = 0;
        if (!type.isEmpty()) {
            paidTo_ = Get_Party_Name(type, rs["TM_PARTYCODE"].Str());
            outstanding_ = Get_Party_Outstanding(10, type, rs["TM_PARTYCODE"].Str(), rs["TM_SRC_COMPANY"].Int());
        } else {
            paidTo_ = rs["TM_PARTICULARS"].Str().trimmed() + Vehicle_Text(rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng());
        }
        if (banks_.contains(rs["TM_BANK_CODE"].Lng())) bank_ = banks_.value(rs["TM_BANK_CODE"].Lng());

        const QString name = Printable_Text(companyName_);
        // (75 - length) / 2, halves to the even neighbour; never left of column 3
        const int c = qMax(3, orv::shell::Centred_Column(75, static_cast<int>(name.size())));
        f_.Print_Line();
        Print_At(f_, 3, QString());
        Print_At(f_, c, g_PrnBoldOn + name);
        f_.Print_Line();
        Print_At(f_, 3, QString());
        Print_At(f_, c, QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f_.Print_Line();
        Print_Voucher_No_Lines(f_, QStringLiteral("Bank Voucher No. : "), rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].Lng(),
                               rs["TM_DOCDATE"].Date(), rs["TM_ENTERED_BY"].Str());
        const QString paid = Printable_Text(paidTo_);
        f_.Print(Indent + QStringLiteral("Paid To          : "));
        // Split at fixed positions: characters 1 to 50 here and 51 to 100 on the next line, which
        // is written even when blank so that the heading keeps its height.
        Print_At(f_, 25, paid.left(50));
        f_.Print_Line();
        f_.Print_Line(Indent + paid.mid(50, 50));
        f_.Print(Indent + QStringLiteral("Cheque/DD No.    : "));
        Print_At(f_, 25, Printable_Text(rs["TM_CHEQUE_NO"].Str()) + QLatin1Char('/') +
                             Voucher_Date(rs["TM_CHEQUE_DATE"].Date()));
        f_.Print_Line();
        f_.Print(Indent + QStringLiteral("Bank Name        : "));
        Print_At(f_, 25, Printable_Text(bank_.first).left(54) + QStringLiteral(",  ") + Printable_Text(bank_.second));
        f_.Print_Line();
        f_.Print_Line(Indent + Rule);
        f_.Print_Line();
        count_ = 12;
        trxDocCode_ = rs["TRX_DOCCODE"].Str();
        rs.MoveNext();
    }

    // Tests the party of the row after the bank line, but the document code Header kept from the
    // bank line itself. The text is cleared first; otherwise a voucher without supportings would
    // show those of the voucher before.
    void Supportings(const Recordset& rs) {
        supportings_.clear();
        if (rs.Eof() || trxDocCode_ != QLatin1String("10")) return;
        if (rs["TM_PARTYTYPE"].Str() != QLatin1String("S") || rs["TM_PARTYCODE"].Str().isEmpty()) return;
        supportings_ = Supporting_Names(rs["TM_TRXID"].Lng(), rs["TM_PARTYCODE"].Str());
    }

    // The voucher's lines from the current row; counted always, written
    // unless countOnly. Leaves the rows on the next voucher's bank line.
    void Lines(qint64 trx, bool countOnly) {
        Recordset& rs = *lines_;
        for (; !rs.Eof() && rs["TM_TRXID"].Lng() == trx; rs.MoveNext()) {
            // Both walks build the texts in the same way, so the counted height equals the printed
            // one. One description, particulars wrapped to 2 lines and 1 line of details make 4;
            // missing details still take a blank line.
            QStringList out;
            QString first = Indent + Printable_Text(Get_GL_Desc(rs["TM_GLCODE"].Str()));
            out << first;
            if (!rs["TM_PARTICULARS"].Str().trimmed().isEmpty())
                for (const QString& p : Wrap_Text(Printable_Text(rs["TM_PARTICULARS"].Str() +
                                                                 Vehicle_Text(trx, rs["TM_SRNO"].Lng())),
                                                  50))
                    out << Indent + p;
            const QString details = Line_Details(rs["TM_CHARGE_TEAM"].Str(), rs["TM_CHARGE_LOC"].Str(),
                                                 rs["TM_EMP_NO"].Str(), rs["TM_EXP_TYPE"].Str(), rs["TX_TAXCODE"].Str());
            if (details.isEmpty()) out << QString(53, QLatin1Char(' '));
            else
                for (const QString& p : Wrap_Text(Printable_Text(QStringLiteral("[ ") + details + QStringLiteral(" ]")), 50))
                    out << Indent + p;
            count_ += static_cast<int>(out.size());
            if (countOnly) continue;
            f_.Print(out[0]);
            Print_At(f_, 56, Printable_Text(rs["TM_GLCODE"].Str()));
            Print_At(f_, 61, Amount_Field(rs["TM_AMOUNT_CONVERTED"].Paise(), 13) + QLatin1Char(' ') + rs["TM_DRCR_FLG"].Str());
            f_.Print_Line();
            for (int i = 1; i < out.size(); ++i) f_.Print_Line(out[i]);
        }
    }

    void Footer() {
        f_.Print_Line(Indent + Rule);
        f_.Print_Line();
        f_.Print(Indent + QStringLiteral("Net Amount"));
        Print_At(f_, 61, Amount_Field(amountPaise_, 13) + drCr_);
        f_.Print_Line();
        f_.Print_Line();
        f_.Print_Line(Outstanding_Line(outstanding_));
        // Rule, blank, net amount, blank and outstanding line make five. A line added above must
        // be counted here too, or the cheque below shifts on the form.
        count_ += 5;
        if (!supportings_.isEmpty())
            for (const QString& p : Wrap_Text(Printable_Text(QStringLiteral("Supportings : ") + supportings_), 70)) {
                f_.Print_Line(Indent + p);
                ++count_;
            }
        outstanding_ = 0;
    }

    void Cheque(qint64 trx) {
        while (count_ <= 48) {
            ++count_;
            f_.Print_Line(count_ == 46 ? QStringLiteral("    Prepared By                   Checked By                   Approved By")
                                       : QString());
        }
        count_ = 0;
        if (!cheques_.contains(trx)) return;
        const Cheque_Row q = cheques_.value(trx);
        QString words = Get_Amount_In_Words(q.paise);
        // Thrown while the file is still being written, so neither the printed mark nor the
        // printer is reached; Print_Cheque_Batch turns it into false.
        if (words.isEmpty()) throw Words_Failed{};
        f_.Print_Line();
        f_.Print_Line();
        if (q.date.isValid()) {
            // One digit per column: 5 March 2024 becomes 05032024, with 0 at 61, 5 at 63, 0 at 66
            // and 3 at 68. Without a valid date the line stays blank but is still ended below, so
            // nothing moves up.
            const QString digits = q.date.toString(QStringLiteral("ddMMyyyy"));
            const int columns[] = {61, 63, 66, 68, 71, 73, 76, 78};
            for (int i = 0; i < 8; ++i) Print_At(f_, columns[i], digits.mid(i, 1));
        }
        f_.Print_Line();
        f_.Print_Line();
        f_.Print_Line();
        const QStringList payee = Wrap_Text(Printable_Text(q.payToNull ? paidTo_ : q.payTo), 60);
        Print_At(f_, 9, payee.value(0));
        f_.Print_Line();
        Print_At(f_, 7, payee.value(1));
        f_.Print_Line();
        // The words are never cut: what does not fit the two lines of the
        // cheque runs on below them.
        const QStringList first = Wrap_Text(Printable_Text(words + QStringLiteral(" Only")), 60);
        Print_At(f_, 14, first.value(0));
        f_.Print_Line();
        f_.Print_Line();
        // What is left after the first line is wrapped again, because the second line of the
        // cheque takes 50 characters instead of 60. The size test leaves it blank when the words
        // fitted the first line.
        const QStringList rest = Wrap_Text(first.mid(1).join(QLatin1Char(' ')).trimmed(), 50);
        Print_At(f_, 6, first.size() > 1 ? rest.value(0) : QString());
        // Rupees grouped as the machine's locale writes them, the paise
        // exactly: never through a double.
        const QLocale local = QLocale::system();
        // 1234505 paise split into 12345 and 5, and the padding to two digits writes the 5 as 05.
        // The sign is added separately, because -50 / 100 is 0 and would lose it.
        const qint64 whole = q.paise < 0 ? -q.paise : q.paise;
        Print_At(f_, 65, (q.paise < 0 ? local.negativeSign() : QString()) + local.toString(whole / 100) + local.decimalPoint() +
                             QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0')));
        for (int i = 1; first.size() > 1 && i < rest.size(); ++i) {
            f_.Print_Line();
            Print_At(f_, 6, rest[i]);
        }
        f_.Print_Coded_Line(g_PrnFormFeed);
    }

    Report_File& f_;
    std::unique_ptr<Recordset> lines_;
    QHash<qint64, Cheque_Row> cheques_;
    Bank_Branches banks_;
    QPair<QString, QString> bank_;
    bool vehicles_ = false;
    int count_ = 0;
    qint64 amountPaise_ = 0;
    qint64 outstanding_ = 0;  // paise
    QString companyName_, drCr_, paidTo_, supportings_, trxDocCode_;
};

} // namespace

// The file is complete and closed before the mark is set, so a failure while writing leaves the
// batch unmarked. The flag printed separates a run that reached the printer from one that found no
// rows, which also leaves the inner function normally.
bool Print_Cheque_Batch(qint32 batchNo, int bankCode, qint64 trxId) {
    bool printed = false;
    try {
        const bool ok = Run_Print([&] {
            Report_File f(g_AppDataPath + QStringLiteral("\\BankChq.txt"));
            Init_Printer_Codes();
            Batch_Run run(f, batchNo, bankCode, trxId);
            if (run.Empty()) {
                MsgBox(QStringLiteral("No Records Available"));
                f.Close();
                return;
            }
            run.Write();
            f.Close();
            if (trxId == 0) {
                // A batch is printed whole once, after its confirmation: the
                // mark is committed before the file goes to the printer, and
                // a batch that is not (or no longer) in that state is refused.
                orv::db::Transaction trx(App_Conn());
                // The state is tested inside the update itself, so when two users print the same
                // batch only one changes a row. The other gets a count of 0 and is refused before
                // Commit and before Print_File.
                if (orv::db::Row(QStringLiteral("ZB_FIN_CHQBATCH_HEADER"))
                        .Set("BH_PRINT_YN", QStringLiteral("Y"))
                        .Update_Any(App_Conn(),
                                    QStringLiteral("BH_BATCH_NO = ? AND BH_BANK_CODE = ? AND BH_CONFIRM_YN = 'Y' "
                                                   "AND BH_PRINT_YN = 'N'"),
                                    {batchNo, bankCode}) != 1)
                    throw orv::db::Refusal(QStringLiteral("Batch has been changed by another user"), vbCritical);
                trx.Commit();
            }
            Print_File(f.Path());
            printed = true;
            MsgBox(QStringLiteral("File Printed."), vbInformation);
        });
        return ok && printed;
    } catch (const Words_Failed&) {
        return false;
    }
}

bool Is_Batch_Cheque_Bank(qint32 bankCode) {
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_BATCH_CHEQUE_BANKS WHERE BB_BANKCODE = ?"), {bankCode});
    return rs.RecordCount() > 0;
}

bool In_Cheque_Series(const QString& chequeNo, int bankCode) {
    // Only a text of digits is a number of a cheque book.
    const std::optional<qint64> number = orv::banking::Cheque_Number(chequeNo);
    // No number means no query. For a book from 101 to 150, both 101 and 150 are found and 151 is
    // not.
    if (!number) return false;
    Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_CHEQUE_SERIES WHERE BC_BANKCODE = ? AND BC_FROM_NO <= ? AND BC_TO_NO >= ?"),
            {bankCode, *number, *number});
    return rs.RecordCount() > 0;
}

// Only builds the refusal; a caller may throw it or, like Check_Cheque_Series, show its text and
// style.
orv::db::Refusal Invalid_Cheque_No() { return orv::db::Refusal(QStringLiteral("Invalid Cheque No."), vbInformation); }

bool Check_Cheque_Series(QLineEdit* box, int bankCode) {
    if (In_Cheque_Series(box->text().trimmed(), bankCode)) return true;
    const orv::db::Refusal refusal = Invalid_Cheque_No();
    MsgBox(refusal.text, refusal.style);
    box->clear();
    return false;
}
