/*
 * Prints the update of TDS forms as a wide text report: the grid rows with page headings, then a
 * summary on its own page with net totals per GL code and overall. Upd_Tds_Report decides what
 * goes where and counts lines, while Report_Writer places each field at a column and starts a new
 * line when that column is already passed. Many lines are therefore ended by the next At call and
 * not by End. Grid rows come as texts by cell index; summary amounts come in paise and must arrive
 * grouped by GL code.
 */
#include "tax/reports/Upd_Tds_Report.h"

#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

namespace orv::tax {

namespace {

constexpr int kWidth = 229;
constexpr int kPageLines = 66;

// Fields placed at columns: a field whose column the line has already
// reached starts a new line at that column.
class Report_Writer {
public:
    explicit Report_Writer(const QString& path) : file_(path) {}
    // Columns count from 1. A field may start right where the line stands; only when the line is
    // past its column does a new line begin. So At(1, ...) after a longer text moves to the next
    // line without a call to End.
    void At(int column, const Coded_Text& text) {
        if (column < 1) column = 1;
        column += shift_;
        if (file_.Column() - 1 >= column) End(), column -= shift_;
        if (file_.Column() < column) file_.Print(QString(column - file_.Column(), QLatin1Char(' ')));
        file_.Print_Coded(text);
    }
    // An amount wider than its field is written whole: the rest of the line
    // moves right by what it overran.
    void Amount_At(int column, const QString& text, int width) {
        // With width 11 a text of 13 raises the shift by 2, so a field meant for column 155 starts
        // at 157, until End resets the shift.
        At(column, text);
        if (text.size() > width) shift_ += static_cast<int>(text.size()) - width;
    }
    void End() {
        file_.Print_Line();
        shift_ = 0;
    }
    bool Open_Line() const { return file_.Column() > 1; }
    void Line(const Coded_Text& text) {
        if (Open_Line()) End();
        file_.Print_Coded_Line(text);
    }
    void Close() { file_.Close(); }

private:
    orv::shell::Report_File file_;
    int shift_ = 0;
};

QString Amount(const QString& text, int width) {
    if (text.trimmed().isEmpty()) return QString(width, QLatin1Char(' '));
    return Format_Amount(text, width, QStringLiteral("2"));
}
// The sign is dropped, so -500 and 500 paise print alike; the summary rows show the side as a
// letter after the tax amount.
QString Paise_Field(qint64 paise, int width) {
    return Format_Amount(orv::money::PaiseText(paise < 0 ? -paise : paise), width, QStringLiteral("2"));
}
QString First_Line(const QStringList& lines, int n) { return lines.size() > n ? lines[n].trimmed() : QString(); }

class Upd_Tds_Report {
public:
    Upd_Tds_Report(const QString& path, const Upd_Tds_Heading& h) : w_(path), h_(h) {}

    void Write(const std::vector<QStringList>& rows, const std::vector<Cert_Summary_Row>& summary) {
        Init_Printer_Codes();
        Page_Heading();
        for (const QStringList& r : rows) Detail(r);
        // The last row may leave its line open (see Detail); then ending it is enough, otherwise a
        // blank line is printed before the dashes.
        if (w_.Open_Line()) w_.End(); else w_.Line(QString());
        w_.Line(QString(kWidth, QLatin1Char('-')));
        w_.Line(g_PrnFormFeed);
        Summary(summary);
        w_.Line(g_PrnCondensedOff);
        w_.Line(g_PrnFormFeed);
        w_.Close();
    }

private:
    void Page_Heading() {
        w_.Line(QString());
        w_.Line(g_PrnCondensedOn);
        w_.At(106, QStringLiteral("Update TDS Forms"));
        w_.End();
        w_.At(1, QStringLiteral("Date  : ") + Format_Sql_Date(h_.from) + QStringLiteral(" To ") + Format_Sql_Date(h_.to));
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        w_.At(kWidth - static_cast<int>(run.size()), run);
        if (!h_.party.isEmpty()) w_.At(1, QStringLiteral("Party  : ") + h_.party);
        const QString page = QStringLiteral(" Page No : ") + QString::number(page_);
        w_.At(kWidth - static_cast<int>(page.size()), page);
        if (!h_.glText.isEmpty()) w_.At(1, QStringLiteral("GLCode :") + h_.glText);
        w_.At(1, QString(kWidth, QLatin1Char('-')));
        const std::pair<int, const char*> headings[] = {
            {1, "TaxCode"}, {10, "TrxType"}, {19, "DocNo"}, {27, "Doc Date"}, {40, "GLCode & Description"},
            {72, "From Period"}, {86, "To Period"}, {99, "Party"}, {140, "Taxable Amt"}, {153, "Perc(%)"},
            {166, "Tax Amt"}, {175, "Dr/Cr"}, {182, "Certificate No"}, {204, "Date"}, {222, "Amount"}};
        for (const auto& [col, text] : headings) w_.At(col, QLatin1String(text));
        w_.End();
        w_.Line(QString(kWidth, QLatin1Char('-')));
        lines_ = 8;
        ++page_;
    }

    // Call before printing n lines. A page starts at 8 and may reach 65, so the first page holds
    // 57 one-line rows and the 58th opens the next. The break goes through Line, which first ends
    // a line left open.
    void Check_Page_Break(int n) {
        if (lines_ + n < kPageLines) {
            lines_ += n;
            return;
        }
        w_.Line(g_PrnFormFeed);
        Page_Heading();
    }

    // Each row must have a cell for each kC index read here, since indexing past a list's end is
    // not allowed.
    void Detail(const QStringList& r) {
        Check_Page_Break(1);
        const QStringList gl = Wrap_Text(orv::shell::Printable_Text(r[kCGlDesc]), 24);
        const QStringList party = Wrap_Text(orv::shell::Printable_Text(r[kCParty]), 40);
        w_.At(1, r[kCTaxCode]);
        w_.At(10, r[kCTrxType]);
        w_.At(19, r[kCDocNo]);
        w_.At(27, r[kCDocDate]);
        w_.At(40, (r[kCGlCode] + QLatin1Char(' ') + First_Line(gl, 0)).trimmed());
        w_.At(72, r[kCFrom]);
        w_.At(86, r[kCTo]);
        w_.At(99, First_Line(party, 0));
        w_.Amount_At(140, Amount(r[kCTaxable], 11), 11);
        // The amounts start at other columns than their headings so that the right edges meet: 155
        // + 5 equals 153 + 7 for the percentage, and 162 + 11 equals 166 + 7 for the tax.
        w_.Amount_At(155, Amount(r[kCPercent], 5), 5);
        w_.Amount_At(162, Amount(r[kCTaxAmt], 11), 11);
        w_.At(175, r[kCDrCr]);
        w_.At(182, r[kCCertNo]);
        w_.At(204, r[kCCertDate]);
        w_.Amount_At(217, Amount(r[kCAmount], 11), 11);
        w_.End();
        if (gl.size() > 1 && !gl[1].trimmed().isEmpty()) {
            Check_Page_Break(1);
            // The line is left open, so the party's second line lands on it at column 99 unless a
            // page break comes between. If there is none, the next At(1, ...) or Line call ends
            // it.
            w_.At(40, gl[1].trimmed());
        }
        if (party.size() > 1 && !party[1].trimmed().isEmpty()) {
            Check_Page_Break(1);
            w_.At(99, party[1].trimmed());
            w_.End();
        }
    }

    void Summary(const std::vector<Cert_Summary_Row>& rows) {
        if (w_.Open_Line()) w_.End();
        w_.Line(QString());
        w_.Line(g_PrnCondensedOn);
        w_.At(12, g_PrnBoldOn + QStringLiteral("Summary") + g_PrnBoldOff);
        const QString dashes(86, QLatin1Char('-'));
        w_.At(12, dashes);
        w_.At(12, QStringLiteral("TaxCode"));
        w_.At(22, QStringLiteral("Description"));
        w_.At(64, QStringLiteral("Taxable Amt"));
        w_.At(77, QStringLiteral("Perc(%)"));
        w_.At(90, QStringLiteral("Tax Amt"));
        w_.At(12, dashes);
        w_.End();
        lines_ = 5;
        // The summary page shows no number but still counts as one: after a single detail page it
        // takes 2, and a page break within the summary prints 3.
        ++page_;

        qint64 glTaxable = 0, glTax = 0, grandTaxable = 0, grandTax = 0;
        bool first = true;
        QString previous;
        for (const Cert_Summary_Row& r : rows) {
            // A change of code closes the group before it, so the rows of one GL code must be
            // adjacent.
            if (first || r.glCode != previous) {
                if (!first && glTaxable != 0 && glTax != 0) {
                    Check_Page_Break(4);
                    Total_Line(QStringLiteral("Total"), 56, glTaxable, glTax);
                }
                glTaxable = glTax = 0;
                Check_Page_Break(3);
                w_.At(12, QStringLiteral("GL Code : "));
                w_.At(23, r.glCode + QStringLiteral("  ") + r.glDesc);
                w_.End();
                w_.Line(QString());
            }
            Check_Page_Break(1);
            w_.At(12, r.taxCode);
            w_.At(22, r.taxDesc);
            w_.Amount_At(64, Paise_Field(r.taxable, 11), 11);
            w_.Amount_At(79, Amount(r.percent, 5), 5);
            w_.At(86, Paise_Field(r.taxAmount, 11) + QLatin1Char(' ') + r.side);
            w_.End();
            // Debits add and credits subtract; any other side counts for nothing. 1000 on D and
            // 400 on C leave 600.
            const int sign = r.side == QLatin1String("D") ? 1 : r.side == QLatin1String("C") ? -1 : 0;
            glTaxable += sign * r.taxable;
            grandTaxable += sign * r.taxable;
            glTax += sign * r.taxAmount;
            grandTax += sign * r.taxAmount;
            previous = r.glCode;
            first = false;
        }
        // The last group has no following row to trigger its total. With no rows at all the grand
        // total, zero, is the only total printed.
        if (!first) {
            Check_Page_Break(4);
            Total_Line(QStringLiteral("Total"), 56, glTaxable, glTax);
        }
        w_.At(12, dashes);
        w_.End();
        Total_Line(QStringLiteral("Grand Total"), 50, grandTaxable, grandTax);
        w_.At(12, dashes);
        w_.End();
    }

    void Total_Line(const QString& label, int column, qint64 taxable, qint64 tax) {
        if (w_.Open_Line()) w_.End();
        w_.At(1, g_PrnBoldOn);
        w_.At(column, label);
        w_.Amount_At(65, Paise_Field(taxable, 11), 11);
        w_.At(87, Paise_Field(tax, 11) + g_PrnBoldOff);
        w_.End();
    }

    Report_Writer w_;
    Upd_Tds_Heading h_;
    int page_ = 1;
    int lines_ = 0;
};

} // namespace

void Write_Upd_Tds_Report(const QString& path, const Upd_Tds_Heading& heading,
                          const std::vector<QStringList>& gridRows, const std::vector<Cert_Summary_Row>& summary) {
    Upd_Tds_Report(path, heading).Write(gridRows, summary);
}

} // namespace orv::tax
