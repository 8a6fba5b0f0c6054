#include "tax/reports/Tds_Cert_Print.h"

#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"
#include "platform/shell/Report_Text.h"

namespace orv::tax {

namespace {

using orv::shell::Printable_Text;
using orv::shell::Report_File;

using Code = orv::shell::Printer_Code;
const Code& kSI = Code::CondensedOn;
const Code& kDC2 = Code::CondensedOff;
const Code& kFF = Code::FormFeed;
const QString kMargin(13, QLatin1Char(' '));

QString Blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
QString Rule(qsizetype n, char ch = '_') { return QString(std::max<qsizetype>(0, n), QLatin1Char(ch)); }
QString Left(const QString& s, int w) { return s.leftJustified(w, QLatin1Char(' ')); }
QString Right(const QString& s, int w) { return s.rightJustified(w, QLatin1Char(' ')); }
QString Money(qint64 paise) { return orv::money::PaiseText(paise); }
QString Rate(const QString& stored, int decimals) {
    return orv::shell::Fixed_Decimal_Text(stored.isEmpty() ? QStringLiteral("0") : stored, decimals)
        .value_or(*orv::shell::Fixed_Decimal_Text(QStringLiteral("0"), decimals));
}
QString Join(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }

} // namespace

Cert_Particulars Read_Cert_Particulars(orv::db::Connection& c, int company, const QString& gl) {
    Cert_Particulars p;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TDS_PARA WHERE TP_Company = ?"), {company});
    if (!rs.Eof()) {
        p.hasPara = true;
        p.companyName = rs["TP_Company_Name"].Str();
        p.add1 = rs["TP_Add1"].Str();
        p.add2 = rs["TP_Add2"].Str();
        for (int i = 0; i < 3; ++i) p.circle[i] = rs[QStringLiteral("TP_TDS_Circle_L%1").arg(i + 1)].Str();
        for (int i = 0; i < 2; ++i) p.accNo[i] = rs[QStringLiteral("TP_Tax_Deduction_AccNo_L%1").arg(i + 1)].Str();
        p.pan = rs["TP_Pan_Gir_No"].Str();
        p.authority = rs["TP_Authority_Name"].Str();
        p.designation = rs["TP_Authority_Desig"].Str();
        p.place = rs["TP_Place"].Str();
    }
    orv::db::Recordset n(c);
    n.Open(QStringLiteral("SELECT * FROM ZB_FIN_TDSGL_VARIABLES WHERE TR_GLCode = ? AND TR_COMPANY = ?"), {gl, company});
    if (!n.Eof()) {
        p.hasNature = true;
        for (int i = 0; i < 3; ++i) p.nature[i] = n[QStringLiteral("TR_Payment_Nature_L%1").arg(i + 1)].Str();
    }
    return p;
}

QString Cert_Period_Text(const QDate& fromMonth, const QDate& toMonth) {
    const QDate last(toMonth.year(), toMonth.month(), QDate(toMonth.year(), toMonth.month(), 1).daysInMonth());
    return QStringLiteral("01/") + fromMonth.toString(QStringLiteral("MM/yyyy")) + QStringLiteral(" To ") +
           last.toString(QStringLiteral("dd/MM/yyyy"));
}

// ---------------------------------------------------------------------------
// The rows waiting for a certificate.

namespace {

class Pending_Writer {
public:
    Pending_Writer(const QString& path, const Pending_List_Heading& h) : f_(path), h_(h) {}

    void Heading() {
        const QString name = h_.company;
        const int k = Centre_Blanks(name, 88);
        f_.Print_Line();
        f_.Print_Coded_Line(Blanks(2 + k) + g_PrnBoldOn + name);
        f_.Print_Coded_Line(Blanks(2 + k) + Rule(name.size(), '-') + g_PrnBoldOff);
        const QString title = QStringLiteral("TDS Certificates List to Generate");
        f_.Print_Line(Blanks(2 + Centre_Blanks(title, 88)) + title);
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        f_.Print(Blanks(2) + QStringLiteral("GLCode : ") + h_.gl);
        Go_To_Column(f_, 90 - static_cast<int>(run.size()));
        f_.Print_Line(run);
        const QString page = QStringLiteral(" Page No : ") + QString::number(page_);
        f_.Print(Blanks(2) + QStringLiteral("Date From : ") + h_.from.toString(QStringLiteral("MMM-yyyy")) +
                 QStringLiteral(" To ") + h_.to.toString(QStringLiteral("MMM-yyyy")));
        Go_To_Column(f_, 90 - static_cast<int>(page.size()));
        f_.Print_Line(page);
        f_.Print_Line(Blanks(2) + Rule(88));
        f_.Print_Line();
        f_.Print_Line(Blanks(2) + QStringLiteral("Payment Date    Challan No & Date     Taxable Amount  Tax Amount  Tax %  Bank Name"));
        f_.Print_Line(Blanks(2) + Rule(88));
        f_.Print_Line();
        ++page_;
        lines_ = 9;
    }
    void Reserve(int n) {
        if (lines_ + n < 66) {
            lines_ += n;
            return;
        }
        f_.Print_Coded_Line(g_PrnFormFeed);
        Heading();
        lines_ = 9 + n - 1;
    }
    void Party(const Tds_Payee_Row& r) {
        Reserve(5);
        f_.Print_Line();
        f_.Print(Blanks(2));
        if (r.found)
            f_.Print_Line(QStringLiteral("Party : ") + Printable_Text(r.name) + QStringLiteral(" PAN : ") +
                          Printable_Text(r.pan) + QStringLiteral(" TAX STATUS : ") +
                          (r.taxStatus == QLatin1String("C") ? QStringLiteral("COMPANY") : QStringLiteral("OTHER")));
        else
            f_.Print_Line(QStringLiteral("Party :  PAN :  TAX STATUS : "));
        QString a1, a2;
        if (r.found) {
            a1 = Join(r.add[0], r.add[1]);
            a2 = r.kind == QLatin1String("S") ? r.add[2] : Join(Join(Join(r.add[2], r.city), r.pin), r.state);
        }
        f_.Print_Line(a1.isEmpty() ? QString() : Blanks(10) + Printable_Text(a1));
        f_.Print_Line(a2.isEmpty() ? QString() : Blanks(10) + Printable_Text(a2));
        f_.Print_Line();
    }
    void Row(const Tds_Payee_Row& r) {
        Reserve(1);
        auto date = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("d-MMM-yyyy")) : QString(); };
        f_.Print(Blanks(2) + date(r.docDate));
        Go_To_Column(f_, 16);
        f_.Print(Printable_Text(r.challanNo));
        Go_To_Column(f_, 27);
        f_.Print(date(r.challanDate));
        Go_To_Column(f_, 39);
        f_.Print(Amount_Field(r.taxable, 13) + r.taxableSide);
        Go_To_Column(f_, 54);
        f_.Print(Amount_Field(r.tax, 11) + r.taxSide);
        Go_To_Column(f_, 67);
        f_.Print(Rate(r.percent, 3).left(5));
        Go_To_Column(f_, 73);
        f_.Print_Line(Printable_Text(r.bank).left(17));
    }
    void Total(const QString& label, qint64 taxable, qint64 tax) {
        Go_To_Column(f_, 27);
        f_.Print_Coded(g_PrnBoldOn + label);
        Go_To_Column(f_, 39);
        f_.Print(Amount_Field(taxable, 13));
        Go_To_Column(f_, 54);
        f_.Print_Coded_Line(Amount_Field(tax, 11) + g_PrnBoldOff);
    }
    void Party_Total(qint64 taxable, qint64 tax) {
        Reserve(3);
        f_.Print_Line();
        Total(QStringLiteral("Party Total"), taxable, tax);
        f_.Print_Line();
    }
    void End(qint64 taxable, qint64 tax) {
        Reserve(3);
        f_.Print_Line(Blanks(2) + Rule(88, '-'));
        Total(QStringLiteral("Grand Total"), taxable, tax);
        f_.Print_Line(Blanks(2) + Rule(88, '-'));
        f_.Print_Coded_Line(g_PrnFormFeed);
    }
    void Close() { f_.Close(); }

private:
    Report_File f_;
    Pending_List_Heading h_;
    int page_ = 1;
    int lines_ = 0;
};

} // namespace

void Write_Pending_List(const QString& path, const Pending_List_Heading& h, const std::vector<Tds_Payee_Row>& rows) {
    Init_Printer_Codes();
    Pending_Writer w(path, h);
    w.Heading();
    qint64 partyTaxable = 0, partyTax = 0, grandTaxable = 0, grandTax = 0;
    QString lastKey;
    bool started = false;
    for (const auto& r : rows) {
        const QString key = r.partyType + QLatin1Char('|') + r.partyCode;
        if (!started || r.partyCode.isEmpty() || key != lastKey) {
            if (started) w.Party_Total(partyTaxable, partyTax);
            partyTaxable = partyTax = 0;
            w.Party(r);
            started = true;
        }
        lastKey = key;
        w.Row(r);
        partyTaxable += r.taxable;
        partyTax += r.tax;
        grandTaxable += r.taxable;
        grandTax += r.tax;
    }
    if (started) {
        w.Party_Total(partyTaxable, partyTax);
        w.End(grandTaxable, grandTax);
    }
    w.Close();
}

// ---------------------------------------------------------------------------
// Form 16A.

namespace {

class Form16A_Writer {
public:
    Form16A_Writer(const QString& path, const Cert_Particulars& p, const QString& period)
        : f_(path), p_(p), period_(period) {}

    void Begin(const Tds_Payee_Row& r) {
        cert_ = r.Certificate_Text();
        totalPaid_ = totalTax_ = 0;
        certDate_ = r.certDate.isValid() ? r.certDate.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        Title();
        Scope();
        Particulars(r);
        Payment_Heading();
        lines_ = r.Own_Certificate() ? 42 : 43;
    }
    void Payment(const Tds_Payee_Row& r) {
        Check_Page();
        QString challan = r.challanDate.isValid() ? r.challanDate.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char('-')
                                                  : QString();
        challan += Printable_Text(r.challanNo);
        f_.Print(kMargin + QLatin1Char('|') +
                 (r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd/MM/yyyy")) : Blanks(10)) + Blanks(5) +
                 QLatin1Char('|') + Right(Money(r.taxable), 15) + QLatin1Char('|') + Right(Money(r.tax), 16) +
                 QLatin1Char('|') + Right(Rate(r.percent, 3), 14) + QLatin1Char('|') + Left(challan, 20) +
                 QLatin1Char('|'));
        Go_To_Column(f_, 100);
        f_.Print_Line(Left(Printable_Text(Join(r.bank, r.branch)).left(34), 34) + QLatin1Char('|'));
        totalPaid_ += r.taxable;
        totalTax_ += r.tax;
    }
    void Footer() {
        Check_Page();
        f_.Print_Coded_Line(Code::BoldOn + kMargin + QLatin1Char('|') + Left(QStringLiteral("TOTAL"), 15) +
                      QLatin1Char('|') + Right(Money(totalPaid_), 15) + QLatin1Char('|') + Right(Money(totalTax_), 16) +
                      QLatin1Char('|') + Blanks(14) + QLatin1Char('|') + Blanks(20) + QLatin1Char('|') + Blanks(34) +
                      QLatin1Char('|') + Code::BoldOff);
        ++lines_;
        Table_Rule();
        if (lines_ > 54) {
            f_.Print_Coded_Line(kFF);
            Title();
        }
        f_.Print_Line();
        f_.Print_Line(kMargin + QStringLiteral("CERTIFIED THAT A SUM OF RUPEES ") +
                      Get_Amount_In_Words(totalTax_).toUpper());
        f_.Print_Line(kMargin + QStringLiteral("HAS BEEN DEDUCTED AT SOURCE AND PAID TO THE CREDIT OF THE CENTRAL "
                                               "GOVERNMENT AS PER DETAILS GIVEN ABOVE."));
        f_.Print_Line();
        f_.Print_Line(Blanks(97) + QStringLiteral("SIGNATURE OF THE PERSON"));
        f_.Print_Line(Blanks(97) + QStringLiteral("RESPONSIBLE FOR DEDUCTION OF TAX"));
        f_.Print_Line(kMargin + QStringLiteral("PLACE : ") + Printable_Text(p_.place));
        f_.Print_Line();
        f_.Print_Line(kMargin + QStringLiteral("DATE  :") + certDate_);
        f_.Print_Line(Blanks(97) + QStringLiteral("FULL NAME : ") + Printable_Text(p_.authority));
        f_.Print_Line(Blanks(97) + Printable_Text(p_.designation));
        f_.Print_Coded_Line(kDC2 + kFF);
    }
    void Close() { f_.Close(); }

private:
    void Boxed(const QString& inner) { f_.Print_Line(kMargin + QLatin1Char('|') + inner + QLatin1Char('|')); }
    void Title() {
        f_.Print_Coded_Line(kSI);
        f_.Print_Line(kMargin + Rule(120));
        Boxed(Blanks(119));
        Boxed(Blanks(50) + QStringLiteral("F O R M  N O. 1 6 A") + Blanks(42) + Left(Printable_Text(cert_), 8));
        Boxed(Blanks(50) + QStringLiteral("[See Rule 31(1)(b)]") + Blanks(50));
        Boxed(Blanks(50) + Rule(19, '=') + Blanks(50));
        Boxed(Left(Blanks(7) + QStringLiteral("Certificate of deduction of Tax at Source under section 203 of Income "
                                              "Tax Act-1961."),
                   119));
        Boxed(Rule(119));
    }
    void Scope() {
        static const char* const texts[] = {
            "[For interest on securities;dividends;interest other than interest on securities;winnings from lottery or crossword",
            "puzzle;winnings from horse race;payments to contractors and subcontractors;insurance commission;payments to",
            "non-resident sportsmen/sports association;payments in respects of deposits under National Savings Scheme;payments on",
            "account of repurchase of units by Mutual Fund or Unit Trust of India;commission,remuneration or prize on sale of",
            "lottery tickets;rent;fees for professional or technical services;income in respect of units;other sums under section",
            "195;income of foreign companies referred to in section 196A(2);income from units referred in section 196B;income",
            "from foreign currency bonds or shares of an Indian company referred to in section 196C;income of Foreign",
            "Institutional Investors from securities referred to in section 196D]"};
        for (const char* t : texts) Boxed(Blanks(2) + Left(QString::fromLatin1(t), 117));
    }
    void Cells(const QString& l, const QString& m, const QString& r) {
        Boxed(Left(l, 30) + QLatin1Char('|') + Left(m, 30) + QLatin1Char('|') + Left(r, 50) + Blanks(7));
    }
    void Cross() { Boxed(Rule(30) + QLatin1Char('|') + Rule(30) + QLatin1Char('|') + Rule(57)); }
    void Particulars(const Tds_Payee_Row& r) {
        const auto P = [](const QString& s) { return Printable_Text(s); };
        QString city = r.add[4].isEmpty() ? QString() : r.add[4] + QLatin1Char('-');
        const QString payee[7] = {P(r.name).left(50), P(Join(r.add[0], r.add[1])).left(50),
                                  P(Join(r.add[2], r.add[3])).left(50), P(city + r.pin), P(r.pan), QString(), period_};
        const QString deductor[7] = {P(p_.companyName), P(p_.add1), P(p_.add2), QString(), P(p_.accNo[0]), P(p_.accNo[1]),
                                     P(p_.pan)};
        const QString middle[7] = {P(p_.circle[0]), P(p_.circle[1]), P(p_.circle[2]), QString(),
                                   P(p_.nature[0]), P(p_.nature[1]), P(p_.nature[2])};
        Boxed(Rule(119));
        Cells(QStringLiteral("NAME AND ADDRESS OF THE PERSON"), QStringLiteral("TDS CIRCLE WHERE ANNUAL"),
              QStringLiteral("NAME AND ADDRESS OF THE PERSON"));
        Cells(QStringLiteral("DEDUCTING TAX"), QStringLiteral("RETURN UNDER SECTION 206"),
              QStringLiteral("TO WHOM PAYMENT MADE OR IN"));
        Cells(QString(), QStringLiteral("IS TO BE DELIVERED."), QStringLiteral("WHOSE ACCOUNT IT IS TO BE CREDITED"));
        Cross();
        for (int i = 0; i < 4; ++i) Cells(deductor[i], middle[i], payee[i]);
        Cross();
        Cells(QStringLiteral("TAX DEDUCTION ACCOUNT NO."), QStringLiteral("NATURE OF PAYMENT"),
              QStringLiteral("PAN/GIR No. OF THE PAYEE"));
        Cells(QStringLiteral("OF THE DEDUCTOR."), QString(), QString());
        Cross();
        Cells(deductor[4], middle[4], payee[4]);
        Cells(deductor[5], middle[5], payee[5]);
        Boxed(Rule(30) + QLatin1Char('|') + Left(middle[6], 30) + QLatin1Char('|') + Rule(57));
        Cells(QStringLiteral("PAN/GIR NO. OF THE DEDUCTOR"), QString(), QStringLiteral("FOR THE PERIOD"));
        Boxed(Rule(30) + QLatin1Char('|') + Blanks(30) + QLatin1Char('|') + Rule(57));
        Cells(deductor[6], QString(), payee[6]);
        Cross();
    }
    void Table(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
               const QString& g) {
        Boxed(Left(a, 15) + QLatin1Char('|') + Left(b, 15) + QLatin1Char('|') + Left(c, 16) + QLatin1Char('|') +
              Left(d, 14) + QLatin1Char('|') + Left(e, 20) + QLatin1Char('|') + Left(g, 34));
    }
    void Table_Rule() { Table(Rule(15), Rule(15), Rule(16), Rule(14), Rule(20), Rule(34)); }
    void Payment_Heading() {
        f_.Print_Line();
        f_.Print_Line(kMargin + QStringLiteral("DETAILS OF PAYMENT,TAX DEDUCTION AND DEPOSIT OF TAX INTO CENTRAL GOVERNMENT ACCOUNT"));
        f_.Print_Line(kMargin + Rule(120));
        Table(QStringLiteral("DATE OF PAYMENT"), Right(QStringLiteral("AMOUNT PAID/"), 15), QStringLiteral("AMOUNT OF INCOME"),
              QStringLiteral("RATE AT WHICH"), QStringLiteral("DATE AND CHALLAN NO."), QStringLiteral("NAME OF THE BANK AND BRANCH"));
        Table(QStringLiteral("OR CREDIT"), Right(QStringLiteral("CREDITED"), 15), QStringLiteral("TAX DEDUCTED"),
              QStringLiteral("DEDUCTED"), QStringLiteral("OF DEPOSIT OF TAX"), QStringLiteral("WHERE TAX DEPOSITED"));
        Table(QString(), Blanks(5) + QStringLiteral("(Rs)") + Blanks(6), Blanks(6) + QStringLiteral("(Rs)") + Blanks(6),
              QString(), QString(), QString());
        Table_Rule();
    }
    void Check_Page() {
        if (++lines_ <= 64) return;
        Boxed(Rule(15) + QLatin1Char('|') + Rule(15) + QLatin1Char('|') + Rule(16) + QLatin1Char('|') + Rule(14) +
              QLatin1Char('|') + Rule(20) + QLatin1Char('|') + Rule(27) + Blanks(7));
        f_.Print_Line(Blanks(124) + QStringLiteral("Contd..."));
        f_.Print_Coded_Line(kFF);
        Title();
        f_.Print_Line(kMargin + QLatin1Char('|') + Blanks(111) + QStringLiteral("Contd..."));
        Payment_Heading();
        lines_ = 14;
    }

    Report_File f_;
    Cert_Particulars p_;
    QString period_;
    QString cert_, certDate_;
    qint64 totalPaid_ = 0, totalTax_ = 0;
    int lines_ = 0;
};

} // namespace

std::vector<Tax_Row_Key> Write_Form16A(const QString& path, const Cert_Particulars& p, const QString& period,
                                       const std::vector<Tds_Payee_Row>& rows) {
    Form16A_Writer w(path, p, period);
    std::vector<Tax_Row_Key> written;
    QString lastKey;
    bool open = false;
    for (const auto& r : rows) {
        if (!r.found || !r.certNo) continue;
        const QString key = r.partyCode + QLatin1Char('|') + r.prefix + QLatin1Char('|') + QString::number(*r.certNo);
        if (!open || r.Own_Certificate() || key != lastKey) {
            if (open) w.Footer();
            w.Begin(r);
            open = true;
        }
        lastKey = r.Own_Certificate() ? QString() : key;
        w.Payment(r);
        written.push_back({r.trxId, r.srNo});
    }
    if (open) w.Footer();
    w.Close();
    return written;
}

// ---------------------------------------------------------------------------
// The listing of issued certificates.

namespace {

class Listing_Writer {
public:
    Listing_Writer(const QString& path, const Cert_Listing_Heading& h) : f_(path), h_(h) {}
    void Heading() {
        const QString indent = Blanks(3);
        const QString name = h_.company.trimmed();
        const int k = Centre_Blanks(name, 84);
        f_.Print_Line();
        f_.Print_Coded_Line(g_PrnCondensedOff);
        f_.Print_Coded_Line(indent + Blanks(k) + Code::BoldOn + name);
        f_.Print_Coded_Line(indent + Blanks(k) + Rule(name.size(), '-') + Code::BoldOff);
        f_.Print_Line(indent + Blanks(30) + QStringLiteral("TDS Certificate Listing"));
        f_.Print_Line();
        const QString run = QStringLiteral("Run Date : ") + h_.runDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm"));
        const int runCol = 87 - static_cast<int>(run.size());
        f_.Print(indent);
        if (!h_.from.isEmpty() && !h_.to.isEmpty())
            f_.Print(QStringLiteral("Certificate No : From ") + h_.from.trimmed() + QStringLiteral(" To ") + h_.to.trimmed());
        Go_To_Column(f_, runCol);
        f_.Print_Line(run);
        f_.Print(indent + QStringLiteral("GL Code & Desc : ") + h_.gl.trimmed() + QLatin1Char(' ') + h_.glDesc.trimmed());
        Go_To_Column(f_, runCol);
        f_.Print_Line(QStringLiteral("Page No : ") + QString::number(page_));
        f_.Print_Line(indent + Rule(84, '-'));
        f_.Print_Line(indent + QStringLiteral("Cert   Cert   Cert Date   Party  Party Name"));
        f_.Print_Line(indent + QStringLiteral("Prefix No                 Code"));
        f_.Print_Line(indent + Rule(84, '-'));
        f_.Print_Line();
        lines_ = 13;
        ++page_;
    }
    void Check(int n) {
        if (lines_ + n > 65) {
            f_.Print_Coded_Line(g_PrnFormFeed);
            Heading();
        }
        lines_ += n;
    }
    void Line(const Tds_Payee_Row& r) {
        Check(1);
        Go_To_Column(f_, 4);
        f_.Print(Printable_Text(r.prefix));
        Go_To_Column(f_, 11);
        f_.Print(QString::number(*r.certNo));
        Go_To_Column(f_, 18);
        f_.Print(r.certDate.isValid() ? r.certDate.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
        Go_To_Column(f_, 30);
        f_.Print(Printable_Text(r.partyCode));
        const QString name = Printable_Text(r.name).trimmed();
        if (name.isEmpty()) return;
        const QStringList lines = Wrap_Text(name, 50);
        Go_To_Column(f_, 37);
        f_.Print_Line(lines.value(0));
        if (lines.size() > 1) {
            Check(1);
            f_.Print(Blanks(36));
            f_.Print_Line(lines[1]);
        }
    }
    // A listing without certificates is its heading alone.
    void End(bool any) {
        if (!any) {
            f_.Close();
            return;
        }
        f_.Print_Line(Blanks(3) + QStringLiteral("****End of Report****"));
        f_.Print_Coded_Line(g_PrnCondensedOff);
        f_.Print_Coded_Line(g_PrnFormFeed);
        f_.Close();
    }

private:
    Report_File f_;
    Cert_Listing_Heading h_;
    int page_ = 1, lines_ = 0;
};

} // namespace

void Write_Cert_Listing(const QString& path, const Cert_Listing_Heading& h, const std::vector<Tds_Payee_Row>& rows) {
    Init_Printer_Codes();
    Listing_Writer w(path, h);
    w.Heading();
    QString last;
    bool any = false;
    for (const auto& r : rows) {
        if (!r.found || !r.certNo) continue;
        const QString key = r.prefix + QLatin1Char('|') + QString::number(*r.certNo) + QLatin1Char('|') + r.partyCode +
                            QLatin1Char('|') + r.name;
        if (key == last && !r.Own_Certificate()) continue;
        last = key;
        w.Line(r);
        any = true;
    }
    w.End(any);
}

} // namespace orv::tax
