/*
 * Reads the numbered TDS rows of a GL code for a span of periods and prints them as a boxed table
 * with group and grand totals. Read_Return_Rows adds payee details and sorts companies first, and
 * the Annexure_Writer behind Write_Return_Annexure relies on that order for its groups. The form
 * code fixes layout and headings in the writer's constructor, and the later print steps take their
 * columns from there. A shared line count, tested before a block is printed, decides when a page
 * is closed and a new heading written. Amounts stay whole paise until they are printed.
 */
#include "tax/reports/Tds_Return.h"

#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"

#include <QHash>

#include <array>

namespace orv::tax {

namespace {

using orv::shell::Printable_Text;
using orv::shell::Report_File;

// These texts are both the printed group names and the keys for sorting and grouping, so a row's
// status must hold exactly one of them.
const QString kCompanies = QStringLiteral("COMPANIES");
const QString kOthers = QStringLiteral("PERSON OTHER THAN COMPANIES");

// Bars are the columns of the vertical lines, left to right, and closing is the last one. The room
// for text is the next bar less this bar less 1: in the first layout the name runs from 24 to 65,
// giving 65 - 24 - 1 = 40, the value of field.
struct Layout {
    std::vector<int> bars;
    int closing = 0;
    int field = 40;  // name and address width
};
const Layout kLayoutA{{5, 10, 24, 65, 109, 126, 144, 158, 170, 186, 201}, 220, 40};
const Layout kLayoutB{{5, 10, 24, 61, 97, 107, 122, 137, 149, 160, 172, 185, 197}, 209, 35};

using Texts = std::array<QString, 13>;

QString Dotted(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Right-aligned in its field; a wider amount is written whole.
QString Right(const QString& s, int w) { return s.rightJustified(w, QLatin1Char(' ')); }

class Annexure_Writer {
public:
    // The layout has to be chosen before Load_Headings, which sizes the rule from its bars. With
    // an unknown code the headings stay empty and the first layout is used.
    Annexure_Writer(const QString& path, const QString& code, const Return_Title& t) : f_(path), code_(code), title_(t) {
        const bool known = !Annexure_Title(code).isEmpty();
        layout_ = code == QLatin1String("C") ? &kLayoutB : &kLayoutA;
        rowsShown_ = (code == QLatin1String("C") || code == QLatin1String("P")) ? 7 : 5;
        if (known) Load_Headings();
    }

    void Start() { f_.Print_Coded(orv::shell::Printer_Code::CondensedOn); }
    void Finish() {
        Rule();
        f_.Print_Coded_Line(orv::shell::Printer_Code::CondensedOff + orv::shell::Printer_Code::FormFeed);
        f_.Close();
    }

    // Title prints page_ before it is raised, so the first page is 1. The count starts from the 5
    // set by Title and gains 10 or 12, so rows begin at 15 with five heading lines and at 17 with
    // seven.
    void Heading() {
        Title();
        ++page_;
        f_.Print_Line();
        Go_To_Column(f_, 5);
        f_.Print_Line(QString(layout_->closing - 5, QLatin1Char('_')));
        Bar_Row();
        for (int r = 0; r < rowsShown_; ++r) Text_Row(head_[r]);
        Text_Row(numbers_);
        Rule();
        f_.Print_Line();
        lines_ += rowsShown_ == 7 ? 12 : 10;
    }

    // Prints one entry per run of rows with the same party code, inside groups by status. An entry
    // takes at least three text lines, because the address has three parts. A party that returns
    // after another gets a new serial: certificates 3 and 5 for one party with 4 for another
    // between them give serials 1, 2 and 3. With no rows, only the two total blocks are printed,
    // both zero.
    void Rows(const std::vector<Return_Row>& rows) {
        QString prevParty, prevStatus;
        qint64 prevCert = 0;
        int rowNo = 0;
        qint64 gTaxable = 0, gTax = 0, allTaxable = 0, allTax = 0;
        for (const auto& r : rows) {
            ++rowNo;
            // Rows without a party code cannot be matched to each other, so each is its own entry.
            // The previous entry is filled up first, so that its address is complete before a
            // group total or heading follows.
            if (r.partyCode != prevParty || r.partyCode.isEmpty()) {
                if (rowNo > 1) Complete_Entry();
                index_ = 0;
                ++serial_;
            }
            if (r.status != prevStatus) {
                if (rowNo > 1) Total(QStringLiteral("Total of ") + prevStatus, gTaxable, gTax);
                gTaxable = gTax = 0;
                Group_Heading(r.status);
            }
            // PAN, name and address come from the entry's first row and are kept for its later
            // lines, filler lines included.
            if (++index_ == 1) {
                pan_ = (r.pan.isEmpty() ? QStringLiteral("NOT AVAILABLE") : Printable_Text(r.pan)).left(13);
                name_ = Printable_Text(r.name).left(layout_->field);
                for (int i = 0; i < 3; ++i) add_[i] = Printable_Text(r.add[i]).left(layout_->field);
            }
            line_ = Line_Values{orv::money::PaiseText(r.taxable), orv::money::PaiseText(r.tax),
                                Printable_Text(r.companyType).left(8), Dotted(r.docDate), Dotted(r.challanDate),
                                QString(), QString()};
            // The certificate is printed where its number differs from the row before: for 12, 12,
            // 13 the second line leaves it blank. prevCert starts at 0, the number a row gets when
            // it has none.
            if (r.certNo != prevCert) {
                line_.cert = Printable_Text(r.prefix) + QString::number(r.certNo);
                line_.certDate = Dotted(r.certDate);
            }
            Line(index_);
            gTaxable += r.taxable;
            gTax += r.tax;
            allTaxable += r.taxable;
            allTax += r.tax;
            prevCert = r.certNo;
            prevStatus = r.status;
            prevParty = r.partyCode;
        }
        Complete_Entry();
        Total(prevStatus.isEmpty() && layout_ == &kLayoutA ? QStringLiteral("Total") : QStringLiteral("Total of ") + prevStatus,
              gTaxable, gTax);
        Total(QStringLiteral("Grand Total"), allTaxable, allTax);
    }

    // Draws the underscores that close a block but does not end the line; the callers do so, with
    // an empty line or a printer code.
    void Rule() {
        for (size_t i = 0; i < layout_->bars.size(); ++i) {
            Go_To_Column(f_, layout_->bars[i]);
            f_.Print(QLatin1Char('|') + rule_[i]);
        }
        Go_To_Column(f_, layout_->closing);
        f_.Print(QStringLiteral("|"));
    }

private:
    struct Line_Values {
        QString taxable, tax, companyType, docDate, challanDate, cert, certDate;
    };

    void Load_Headings() {
        const bool b = code_ == QLatin1String("C");
        if (b) {
            const char* const t[13][7] = {
                {" SR ", " NO ", "", "", "", "", ""},
                {"  PERMANENT  ", "   ACCOUNT   ", "    NUMBER   ", "", "", "", ""},
                {"          NAME OF COMPANY          ", "", "", "", "", "", ""},
                {"         ADDRESS OF COMPANY        ", "", "", "", "", "", ""},
                {" TYPE OF ", " COMPANY ", "(SEE NOTE", "  BELOW) ", "", "", ""},
                {" GROSS VALUE  ", "   OF THE     ", " CONTRACT/SUB ", "   CONTRACT   ", "", "", ""},
                {"  SUMS PAID   ", "  CREDITED    ", "", "", "", "", ""},
                {"  DATE ON  ", "WHICH SUMS ", " CREDITED  ", "  OR PAID  ", " WHICHEVER ", "IS EARLIER ", ""},
                {"AMT.OF TAX", " DEDUCTED ", "", "", "", "", ""},
                {" DATE ON ", " WHICH TAX ", " DEDUCTED ", "", "", "", ""},
                {"  DATE ON   ", " WHICH TAX  ", "  WAS PAID  ", "  TO THE    ", " CREDIT OF  ", "  CENTRAL   ", " GOVERNMENT "},
                {"    TAX    ", " DEDUCTION", "CERTIFICATE", "    NO     ", "", "", ""},
                {"  DATE OF  ", "FURNISHING ", "  OF TAX   ", " DEDUCTION ", "CERTIFICATE", "  TO THE   ", "  COMPANY  "}};
            const char* const n[13] = {" 1  ", "      2      ", "                 3                 ",
                                       "                 4                 ", "    5    ", "      6       ",
                                       "      7       ", "    8      ", "    9     ", "   10    ", "     11     ",
                                       "    12     ", "    13     "};
            // The tables are written column by column but printed line by line, so the indexes are
            // swapped on the way into head_.
            for (int col = 0; col < 13; ++col) {
                for (int r = 0; r < 7; ++r) head_[r][col] = QString::fromLatin1(t[col][r]);
                numbers_[col] = QString::fromLatin1(n[col]);
            }
        } else {
            const bool person = code_ == QLatin1String("B") || code_ == QLatin1String("R");
            const char* const t[11][5] = {
                {" SR ", " NO ", "", "", ""},
                {"  PERMANENT  ", "   ACCOUNT   ", "   NUMBER    ", "", ""},
                {"", "", "", "", ""},
                {"", "", "", "", ""},
                {"", "", "", "", ""},
                {"", "", "", "", ""},
                {" AMT.OF TAX ", "  DEDUCTED  ", "", "", ""},
                {" DATE ON  ", "WHICH TAX", " DEDUCTED", "", ""},
                {" DATE ON WHICH ", "TAX WAS PAID TO", " THE CREDIT OF ", "    CENTRAL    ", "   GOVERNMENT  "},
                {"TAX DEDUCTION", " CERTIFICATE ", "   NUMBER    ", "", ""},
                {"DATE OF FURNISHING", " OF TAX DEDUCTION ", "  CERTIFICATE TO  ", "      PERSON      ", ""}};
            for (int col = 0; col < 11; ++col)
                for (int r = 0; r < 5; ++r) head_[r][col] = QString::fromLatin1(t[col][r]);
            head_[0][2] = person ? QStringLiteral("             NAME OF PERSON             ")
                                 : QStringLiteral("             NAME OF COMPANY            ");
            head_[0][3] = person ? QStringLiteral("           ADDRESS OF PERSON            ")
                                 : QStringLiteral("           ADDRESS OF COMPANY           ");
            QStringList c5, c6;
            if (code_ == QLatin1String("B")) {
                c5 = {"  AMOUNT OF  ", "  BROKARAGE  ", "  CREDITED/   ", "  PAID RS. "};
                c6 = {"DATE ON WHICH", "BROKARAGE PAID", "  CREDITED   ", " WHICHEVER IS", "   EARLIER   "};
            } else if (code_ == QLatin1String("R")) {
                c5 = {"  AMOUNT OF  ", "    RENT     ", "  CREDITED/   ", "  PAID RS. "};
                c6 = {"DATE ON WHICH", "RENT PAID", "  CREDITED   ", " WHICHEVER IS", "   EARLIER   "};
            } else if (code_ == QLatin1String("I")) {
                c5 = {"  AMOUNT OF  ", "  INTEREST   ", "", "  PAID RS. "};
                c6 = {"DATE ON WHICH", "INTEREST PAID", "  CREDITED   ", " WHICHEVER IS", "   EARLIER   "};
            } else {
                // Only code P gets here: C took the other branch, and unknown codes do not load
                // headings. Its second list has seven lines, so it needs rowsShown_ at 7 although
                // the table above has five.
                c5 = {" AMOUNT OF FEES", " FOR PROFESSION", "  OR TECHNICAL ", "   SERVICES   ", "  CREDITED/PAID"};
                c6 = {"  DATE ON WHICH", " AMOUNT OF FEES", "FOR PROFESSIONAL", "  OR TECHNICAL ", "SERVICES CREDITED",
                      "  OR PAID WHICH  ", " EVER IS EARLIER "};
            }
            for (int r = 0; r < 7; ++r) {
                head_[r][4] = c5.value(r);
                head_[r][5] = c6.value(r);
            }
            const char* const n[11] = {" 1  ", "      2      ", "                   3                    ",
                                       "                     4                 ", "       5     ", "       6      ",
                                       "     7      ", "    8     ", "       9    ", "     10      ",
                                       "        11        "};
            for (int col = 0; col < 11; ++col) numbers_[col] = QString::fromLatin1(n[col]);
        }
        const auto& bars = layout_->bars;
        for (size_t i = 0; i < bars.size(); ++i) {
            const int next = i + 1 < bars.size() ? bars[i + 1] : layout_->closing;
            // One underscore for each column between two bars: bars at 5 and 10 give 10 - 5 - 1 =
            // 4.
            rule_[i] = QString(next - bars[i] - 1, QLatin1Char('_'));
        }
    }

    void Title() {
        if (title_.hasPara)
            for (const QString& v : {title_.companyName, title_.add1, title_.add2}) {
                // An empty name or address part still takes its line, so the block keeps its
                // height.
                if (!v.isEmpty()) {
                    Go_To_Column(f_, 5);
                    f_.Print(Printable_Text(v));
                }
                f_.Print_Line();
            }
        if (title_.glHasVariables && !Annexure_Title(code_).isEmpty()) {
            Go_To_Column(f_, 5);
            f_.Print(Annexure_Title(code_));
        }
        Go_To_Column(f_, layout_ == &kLayoutA ? 210 : 198);
        f_.Print_Line(QStringLiteral("Page : ") + QString::number(page_));
        lines_ = 5;
    }
    // Draws the bars from the given index to the closing one and ends the line. Callers that have
    // already drawn the first three with At pass 3 to complete the same line.
    void Bars(size_t from = 0) {
        for (size_t i = from; i < layout_->bars.size(); ++i) {
            Go_To_Column(f_, layout_->bars[i]);
            f_.Print(QStringLiteral("|"));
        }
        Go_To_Column(f_, layout_->closing);
        f_.Print_Line(QStringLiteral("|"));
    }
    void Bar_Row() { Bars(); }
    void Text_Row(const Texts& t) {
        for (size_t i = 0; i < layout_->bars.size(); ++i) {
            Go_To_Column(f_, layout_->bars[i]);
            f_.Print(QLatin1Char('|') + t[i]);
        }
        Go_To_Column(f_, layout_->closing);
        f_.Print_Line(QStringLiteral("|"));
    }
    // Call before printing a block of step lines. The limits shrink as the blocks grow, so the
    // count on a page stays at 64 or less: 63 + 1 for a line, 61 + 2 for a group heading, 59 + 4
    // for a total. At the limit the page is closed with a rule and a fresh heading resets the
    // count.
    void Page_Test(int limit, int step) {
        if (lines_ < limit) {
            lines_ += step;
            return;
        }
        Rule();
        f_.Print_Coded_Line(orv::shell::Printer_Code::FormFeed);
        Heading();
    }
    void At(int bar, const QString& text) {
        Go_To_Column(f_, bar);
        f_.Print(QLatin1Char('|') + text);
    }
    void Line(int i) {
        Page_Test(64, 1);
        const bool a = layout_ == &kLayoutA;
        const QString taxable = line_.taxable.isEmpty() ? QString(a ? 16 : 14, QLatin1Char(' ')) : Right(line_.taxable, a ? 16 : 14);
        const QString tax = line_.tax.isEmpty() ? QString(a ? 12 : 10, QLatin1Char(' ')) : Right(line_.tax, a ? 12 : 10);
        if (i == 1) {
            // The first line of an entry needs two printed lines, a bar row and the text, so space
            // is tested twice before either is printed. At count 63 the first test passes and the
            // second breaks the page, and both lines move to the next one.
            Page_Test(64, 1);
            Bar_Row();
            At(5, QString::number(serial_));
            At(10, pan_);
            At(24, name_);
        } else {
            At(5, QString());
            At(10, QString());
            At(24, QString());
        }
        At(layout_->bars[3], i <= 3 ? add_[i - 1] : QString());
        // Each remaining column: its bar, its text, and the column the text
        // starts at when it does not follow the bar.
        struct Cell {
            int bar;
            QString text;
            int at = 0;
        };
        // The second layout prints the taxable amount twice, as contract value and as sum paid.
        // Both layouts print the document date twice, as the date of credit and as the date of
        // deduction.
        const std::vector<Cell> cells =
            a ? std::vector<Cell>{{109, taxable}, {126, line_.docDate, 132}, {144, tax}, {158, line_.docDate, 160},
                                  {170, line_.challanDate, 175}, {186, line_.cert}, {201, line_.certDate, 206}}
              : std::vector<Cell>{{97, i == 1 ? line_.companyType : QString()}, {107, taxable}, {122, taxable},
                                  {137, line_.docDate, 139}, {149, tax}, {160, line_.docDate, 161},
                                  {172, line_.challanDate, 175}, {185, line_.cert}, {197, line_.certDate}};
        for (const Cell& c : cells) {
            At(c.bar, c.at ? QString() : c.text);
            if (c.at) {
                Go_To_Column(f_, c.at);
                f_.Print(c.text);
            }
        }
        Go_To_Column(f_, layout_->closing);
        f_.Print_Line(QStringLiteral("|"));
        // Clearing the values lets Complete_Entry print filler lines with an address part and
        // blank amounts; otherwise they would repeat the last row's figures.
        line_ = Line_Values{};
    }
    void Complete_Entry() {
        if (index_ == 1) {
            Line(2);
            Line(3);
        } else if (index_ == 2) {
            Line(3);
        }
    }
    // Prints two lines, heading and underline. The 3 added to the dashes covers the letter,
    // bracket and space in front: COMPANIES gives 9 + 3 = 12 dashes.
    void Group_Heading(const QString& s) {
        Page_Test(62, 2);
        At(5, QString());
        At(10, QString());
        At(24, (s == kCompanies ? QStringLiteral("A) ") : QStringLiteral("B) ")) + s);
        Bars(3);
        At(5, QString());
        At(10, QString());
        At(24, QString(s.size() + 3, QLatin1Char('-')));
        Bars(3);
    }
    // Prints four lines, matching the step given to Page_Test: dashes, the amounts, double dashes
    // and a row of bare bars.
    void Total(const QString& label, qint64 t, qint64 x) {
        Page_Test(60, 4);
        const bool a = layout_ == &kLayoutA;
        const auto line = [&](const QString& lbl, const QString& tt, const QString& xx) {
            for (size_t i = 0; i < layout_->bars.size(); ++i) {
                const int bar = layout_->bars[i];
                QString text;
                // Cells are picked by bar number, so these figures must change along with the
                // layouts' bars. The second layout shows the taxable total at both 107 and 122,
                // since its rows show that amount twice.
                if (bar == (a ? 65 : 61)) text = lbl;
                else if (bar == (a ? 109 : 107) || (!a && bar == 122)) text = tt;
                else if (bar == (a ? 144 : 149)) text = xx;
                At(bar, text);
            }
            Go_To_Column(f_, layout_->closing);
            f_.Print_Line(QStringLiteral("|"));
        };
        const int tw = a ? 16 : 14, xw = a ? 12 : 10;
        line(QString(), QString(tw, QLatin1Char('-')), QString(xw, QLatin1Char('-')));
        line(Right(label, a ? 40 : 35), Right(orv::money::PaiseText(t), tw), Right(orv::money::PaiseText(x), xw));
        line(QString(), QString(tw, QLatin1Char('=')), QString(xw, QLatin1Char('=')));
        line(QString(), QString(), QString());
    }

    Report_File f_;
    QString code_;
    Return_Title title_;
    const Layout* layout_ = &kLayoutA;
    int rowsShown_ = 5;
    std::array<Texts, 7> head_{};
    Texts numbers_{}, rule_{};
    int page_ = 1, lines_ = 0, serial_ = 0, index_ = 0;
    QString pan_, name_, add_[3];
    Line_Values line_;
};

} // namespace

// An unknown code gives an empty text, which the writer uses as its test for a code without an
// annexure.
QString Annexure_Title(const QString& formCode) {
    static const QHash<QString, QString> titles{{"C", "ANNEX - II FORM NO 26 C"}, {"I", "ANNEX - II FORM NO 26 A"},
                                                {"P", "ANNEX - II FORM NO 26 K"}, {"R", "ANNEX - II FORM NO 26 J"},
                                                {"B", "ANNEX - II FORM NO 26 I"}};
    return titles.value(formCode);
}

std::vector<Return_Row> Read_Return_Rows(orv::db::Connection& c, int company, const QString& gl,
                                         const QDate& firstPeriod, const QDate& lastPeriod, QStringList* withoutPayee) {
    Tds_Row_Filter f;
    f.company = company;
    f.gl = gl;
    f.state = Cert_State::Numbered;
    f.periodFrom = firstPeriod;
    f.periodTo = lastPeriod;
    QHash<QString, QString> types;
    orv::db::Recordset t(c);
    t.Open(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 40 AND SM_CODE <> '00'"));
    for (; !t.Eof(); t.MoveNext()) types.insert(t["SM_CODE"].Str(), t["SM_DESC"].Str());
    std::vector<Return_Row> out;
    for (const auto& p : Read_Tds_Payee_Rows(c, f)) {
        // A row without payee details is left out of the return, and so out of its totals. It is
        // reported as document number, slash and serial number when the caller passed a list.
        if (!p.found) {
            if (withoutPayee) *withoutPayee << p.docNo + QLatin1Char('/') + QString::number(p.srNo);
            continue;
        }
        Return_Row r;
        r.partyCode = p.partyCode;
        r.name = p.name;
        r.pan = p.pan;
        r.add[0] = p.add[0];
        r.add[1] = p.add[1];
        // Kind S keeps its third address line alone; other kinds add city and pin: Fort, Mumbai
        // and 400001 become "Fort Mumbai-400001".
        r.add[2] = p.kind == QLatin1String("S") ? p.add[2] : p.add[2] + QLatin1Char(' ') + p.city + QLatin1Char('-') + p.pin;
        r.status = p.kind != QLatin1String("A") && p.taxStatus == QLatin1String("C") ? kCompanies : kOthers;
        r.companyType = types.value(p.companyType);
        r.docDate = p.docDate;
        r.challanDate = p.challanDate;
        r.certDate = p.certDate;
        r.taxable = p.taxable;
        r.tax = p.tax;
        r.prefix = p.prefix;
        r.certNo = p.certNo.value_or(0);
        out.push_back(r);
    }
    // The writer starts a new group at each change of status, so all companies must come before
    // the others. The sort is stable, so rows alike in all three keys keep the order they were
    // read in.
    std::stable_sort(out.begin(), out.end(), [](const Return_Row& a, const Return_Row& b) {
        if (a.status != b.status) return a.status == kCompanies;
        if (a.certNo != b.certNo) return a.certNo < b.certNo;
        return a.docDate < b.docDate;
    });
    return out;
}

Return_Title Read_Return_Title(orv::db::Connection& c, int company, const QString& gl) {
    Return_Title t;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TP_Company_Name, TP_Add1, TP_Add2 FROM ZB_FIN_TDS_PARA WHERE TP_Company = ?"), {company});
    if (!rs.Eof()) {
        t.hasPara = true;
        t.companyName = rs["TP_COMPANY_NAME"].Str();
        t.add1 = rs["TP_ADD1"].Str();
        t.add2 = rs["TP_ADD2"].Str();
    }
    orv::db::Recordset v(c);
    v.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_TDSGL_VARIABLES WHERE TR_GLCode = ?"), {gl});
    t.glHasVariables = !v.Eof();
    return t;
}

// An unknown code still yields a file: the printer codes and one row of bare bars, with no heading
// or rows.
void Write_Return_Annexure(const QString& path, const QString& formCode, const Return_Title& title,
                           const std::vector<Return_Row>& rows) {
    Annexure_Writer w(path, formCode, title);
    w.Start();
    if (!Annexure_Title(formCode).isEmpty()) {
        w.Heading();
        w.Rows(rows);
    }
    w.Finish();
}

} // namespace orv::tax
