/*
 * Writes the register of one company's journal vouchers for a month to a text file, followed by a
 * summary by transaction type and GL code. Run_Click reads the form into Reg_Criteria and drives
 * Register_Writer, which needs Heading, Body and Summary in that order, the last only when Body
 * found lines. Body walks one sorted recordset and notices a new type or document by comparing
 * each row with the one before. The writer's methods share the page and line counters and the
 * totals in paise. View and Print open the path last written and are enabled after a successful
 * run.
 */
#include "documents/forms/Rep_JVReg.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/ProgressBar.h"
#include "documents/core/Jv_Doc.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using namespace orv::ui;

namespace {

// These are references to the shared code objects, not copies, so the order in which source files
// are initialised at start-up does not matter.
const orv::shell::Printer_Code& kBoldOn = orv::shell::Printer_Code::BoldOn;
const orv::shell::Printer_Code& kBoldOff = orv::shell::Printer_Code::BoldOff;
const orv::shell::Printer_Code& kCondensedOn = orv::shell::Printer_Code::CondensedOn;
const orv::shell::Printer_Code& kCondensedOff = orv::shell::Printer_Code::CondensedOff;
const orv::shell::Printer_Code& kFormFeed = orv::shell::Printer_Code::FormFeed;

// Half of a difference, halves to the even neighbour.
int Half(int difference) { return static_cast<int>(std::nearbyint(difference / 2.0)); }

// A negative count gives an empty string, so a company name wider than the page is printed from
// the left edge: for 160 characters in 153, Half gives -4 and the indent of 2 - 4 becomes no
// blanks.
QString Blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// The C locale keeps the month names in English whatever the language of the machine.
QString Run_Stamp() { return QLocale::c().toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yyyy HH:mm")); }

QString Amount(qint64 paise, int width) { return Format_Amount(orv::money::PaiseText(paise), width, QString()); }

// The criteria of one run, read from the form once.
struct Reg_Criteria {
    int company = 0;
    QString companyName;
    QString trxType;
    // The first day of the month, as Run_Click sets it; the queries compare it with TM_PERIOD for
    // equality.
    QDate period;
    bool memo = false, reversals = false;
    QString statusOption;  // "A", "Y", "N", "C"
};

// "at column n" of the reports: a line already at or past n ends first.
void At(orv::shell::Report_File& f, int col) {
    if (f.Column() > col) f.Print_Line();
    f.Tab(col);
}

// The party names of a run, read once per list.
class Party_Lists {
public:
    // The lists are read whole and without a test for active parties, so a voucher of a party
    // since made inactive still shows its name.
    Party_Lists() {
        Load("C", "SELECT CM_CLIENT_NO AS CODE, CM_NAME AS PARTY_NAME FROM ZB_CLIENTMST");
        Load("S", "SELECT SM_SUPPLIER_CODE AS CODE, SM_NAME AS PARTY_NAME FROM ZB_SUPLMST");
        Load("I", "SELECT SC_SECURITY_ID AS CODE, SC_SHORTNAME AS PARTY_NAME FROM ZB_SECURITYMST");
        Load("E", "SELECT EM_EMP_CODE AS CODE, EM_NAME AS PARTY_NAME FROM ZB_EMPMST");
        Load("D", "SELECT DE_CODE AS CODE, DE_NAME AS PARTY_NAME FROM ZB_DEPOSITORS");
        Load("O", "SELECT OP_PARTY_CODE AS CODE, OP_NAME AS PARTY_NAME FROM ZB_OTHER_PARTIES");
    }
    bool Known_Type(const QString& type) const { return lists_.contains(type); }
    // An unknown type or code gives an empty string, not an error, and Body then leaves the name
    // out.
    QString Name(const QString& type, const QString& code) const { return lists_.value(type).value(code); }

private:
    void Load(const char* type, const char* sql) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QString::fromLatin1(sql));
        // The entry is created before any row is read, so a type whose table is empty still counts
        // as known.
        auto& list = lists_[QString::fromLatin1(type)];
        const int code = rs.FieldIndex(QStringLiteral("CODE")), name = rs.FieldIndex(QStringLiteral("PARTY_NAME"));
        for (; !rs.Eof(); rs.MoveNext()) list.insert(rs[code].Str(), rs[name].Str());
    }
    QHash<QString, QHash<QString, QString>> lists_;
};

// Holds the state of one report run. The page counter, line counter and totals carry over from
// call to call, so each run needs a new writer.
class Register_Writer {
public:
    Register_Writer(orv::shell::Report_File& f, const Reg_Criteria& c) : f_(f), c_(c) {}

    void Heading() {
        Title_Lines(153, QStringLiteral("Journal Vouchers for the period "));
        const QString run = QStringLiteral("Run Date : ") + Run_Stamp();
        At(f_, 2);
        f_.Print(QStringLiteral("Trx Type : ") + (c_.trxType.isEmpty() ? QStringLiteral("-") : c_.trxType));
        // Starting at 155 less the length makes the text end in column 154, where the rule of 153
        // characters begun in column 2 ends too. The 28 characters of the run date start in column
        // 127.
        At(f_, 155 - static_cast<int>(run.size()));
        f_.Print_Line(run);
        const QString pageText = QStringLiteral(" Page No : ") + QString::number(page_);
        At(f_, 2);
        f_.Print(Status_Heading() + (c_.memo ? QStringLiteral("(Memo JV included)") : QStringLiteral("(Memo JV Not included)")));
        At(f_, 155 - static_cast<int>(pageText.size()));
        f_.Print_Line(pageText);
        const QString rule(153, QLatin1Char('_'));
        At(f_, 2);
        f_.Print_Line(rule);
        f_.Print_Line();
        At(f_, 2);
        f_.Print_Line(QStringLiteral(
            "JV      JV          GL Code  Account                         Particulars                                      Debit        Credit           For Period "));
        At(f_, 2);
        f_.Print_Line(QStringLiteral(
            "No.     Date                                                                                                  (Rs.)         (Rs.)                      "));
        At(f_, 2);
        f_.Print_Line(rule);
        f_.Print_Line();
        // The heading itself takes 13 lines, five from Title_Lines and eight here, so the page's
        // count starts there. A line added to the heading must be added to this number.
        lines_ = 13;
        ++page_;
    }

    // The register body; false when no line matched.
    bool Body(ProgressBar* bar) {
        orv::db::Sql_Filter f;
        f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD = ?", {c_.period}));
        f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {c_.company}));
        // Document code 21 is the memo journal and joins the list only when the user asked for it;
        // the summary's own list leaves it out altogether.
        QVariantList codes = {"14", "15", "17", "19", "25"};
        if (c_.memo) codes << QStringLiteral("21");
        f.And(orv::db::In(QStringLiteral("y.TRX_DOCCODE"), codes));
        // Posted also brings in the cancelled documents, which are then printed as a marked line
        // without amounts. Options "N" and "C" match their own flag, and "A" adds no condition.
        if (c_.statusOption == QLatin1String("Y")) f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG IN ('Y', 'C')"));
        else if (!c_.statusOption.isEmpty() && c_.statusOption != QLatin1String("A"))
            f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = ?", {c_.statusOption}));
        Common_Conditions(f);
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT t.TM_TRXTYPE, y.TRX_DESCRIPTION, t.TM_TRXID, t.TM_DOCNO, t.TM_DOCDATE, "
                               "t.TM_FINALISED_FLG, t.TM_GLCODE, g.GM_GLDESC, g.GM_DUMMY_FLG, t.TM_PARTYTYPE, t.TM_PARTYCODE, "
                               "t.TM_PARTICULARS, t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED, t.TM_IP_FROM, t.TM_IP_TO "
                               "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON t.TM_GLCODE = g.GM_GLCODE JOIN ZB_TRXTYPE y "
                               "ON t.TM_TRXTYPE = y.TRX_TYPE AND y.TRX_COMPANY = t.TM_SRC_COMPANY WHERE t.TM_BUDG_ACTUAL_FLG = 'A'") +
                    f.Sql() +
                    QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_SRC_COMPANY, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO"),
                f.Values());
        f_.Print_Line();
        // Returning here leaves a file with nothing but the heading; Run_Click then skips the
        // summary and refuses. It also avoids reading the party tables for nothing.
        if (rs.RecordCount() == 0) return false;
        const Party_Lists parties;
        if (bar) bar->Set_Value(130);
        QString prevType, prevPart;
        orv::doc::Doc_No prevDocNo;
        qint64 prevTrx = -1;
        bool prevCancelled = false;
        // The comparisons with the previous row rely on the query's order by type, company,
        // document number, transaction and serial number, which keeps the lines of a document
        // together. Another order would split documents and their totals.
        for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
            const QString type = rs["TM_TRXTYPE"].Str();
            const orv::doc::Doc_No docNo = rs["TM_DOCNO"].DocNo();
            const qint64 trx = rs["TM_TRXID"].Lng();
            const bool cancelled = rs["TM_FINALISED_FLG"].Str() == QLatin1String("C");
            const QString docText = orv::doc::Doc_No_Text(docNo);
            const QString dateText = QLocale::c().toString(rs["TM_DOCDATE"].Date(), QStringLiteral("dd/MM/yyyy"));
            // A document's total can be printed only when the next one begins, so this comes
            // before anything of the new row is written. A cancelled document has no amounts and
            // gets no total.
            if (i > 0 && trx != prevTrx && !prevCancelled) Total_Block();
            if (type != prevType) {
                Page_Check(63, 3);
                if (i > 0) {
                    At(f_, 2);
                    f_.Print_Line(QStringLiteral("***"));
                }
                const QString head = type + QStringLiteral(" : ") + rs["TRX_DESCRIPTION"].Str().trimmed();
                At(f_, 2);
                f_.Print_Coded_Line(kBoldOn + head + kBoldOff);
                At(f_, 2);
                f_.Print_Coded_Line(kBoldOn + QString(head.size(), QLatin1Char('-')) + kBoldOff);
            } else if (docNo != prevDocNo && docNo.value() != prevDocNo.value() + 1) {
                Page_Check(66, 1);
                At(f_, 2);
                f_.Print_Line(QStringLiteral("***"));
            }
            // A cancelled document is named on its first row and its other rows print nothing.
            // Particulars is not called for it, so its amounts reach neither the document total
            // nor the grand total.
            if (cancelled) {
                if (docNo != prevDocNo) {
                    At(f_, 2);
                    f_.Print(docText);
                    At(f_, 11);
                    f_.Print_Line(dateText + QStringLiteral("*** CANCELLED ***"));
                }
            } else {
                Page_Check(66, 1);
                // The number and date appear on the first line of a transaction; the lines after
                // it start at the GL code.
                if (trx != prevTrx) {
                    At(f_, 2);
                    f_.Print(docText);
                    At(f_, 11);
                    f_.Print(dateText);
                }
                At(f_, 23);
                f_.Print(rs["TM_GLCODE"].Str());
                const QString partyCode = rs["TM_PARTYCODE"].Str();
                // The account column shows the party's name, cut to 30 characters, when the line
                // has a party code, and otherwise the first 15 characters of the GL description.
                if (!partyCode.isEmpty()) {
                    const QString partyType = rs["TM_PARTYTYPE"].Str();
                    if (!parties.Known_Type(partyType)) {
                        At(f_, 32);
                        f_.Print(Blanks(30));
                    } else if (const QString name = parties.Name(partyType, partyCode); !name.isEmpty()) {
                        At(f_, 32);
                        f_.Print(orv::shell::Printable_Text(name.trimmed().left(30)));
                    }
                } else {
                    At(f_, 32);
                    f_.Print(orv::shell::Printable_Text(rs["GM_GLDESC"].Str().trimmed().left(15)));
                }
                Particulars(rs, prevPart);
            }
            prevType = type;
            prevDocNo = docNo;
            prevTrx = trx;
            prevCancelled = cancelled;
            // Cancelled rows print no particulars, so they must not replace the text that the next
            // printed line is compared with.
            if (!cancelled) prevPart = rs["TM_PARTICULARS"].Str().trimmed();
        }
        // The last document has no following row to trigger its total, so it is closed here.
        if (!prevCancelled) Total_Block();
        const QString rule(153, QLatin1Char('_'));
        f_.Print_Line(Blanks(2) + rule);
        At(f_, 74);
        f_.Print_Coded(kBoldOn + QStringLiteral("Grand Total : "));
        At(f_, 104);
        f_.Print(Amount(grandDr_, 13));
        At(f_, 117);
        // Bold was switched on with the caption and is switched off after the credit total, so the
        // whole line between them is bold.
        f_.Print_Coded_Line(Amount(grandCr_, 13) + kBoldOff);
        f_.Print_Line(Blanks(2) + rule);
        f_.Print_Line();
        // Normal print is restored before the page is ejected; the summary's heading turns
        // condensed print on again.
        f_.Print_Coded_Line(kCondensedOff + kFormFeed);
        return true;
    }

    void Summary() {
        // The summary numbers its own pages from 1, and the heading must come before the first row
        // because it also resets the line count.
        page_ = 1;
        Summary_Heading();
        // The status test is stricter than in Body: Posted means "Y" alone. For the cancelled
        // option the condition matches nothing, so the summary consists of its heading and zero
        // totals.
        orv::db::Sql_Filter f;
        f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD = ?", {c_.period}));
        f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {c_.company}));
        // Cancelled documents and memo journals are never summed.
        if (c_.statusOption == QLatin1String("Y")) f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y'"));
        else if (c_.statusOption == QLatin1String("N")) f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'N'"));
        else if (c_.statusOption == QLatin1String("C")) f.And(orv::db::Sql_Filter::Literal("1 = 0"));
        else f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG IN ('Y', 'N')"));
        Common_Conditions(f);
        orv::db::Recordset rs(App_Conn());
        // The two sums are put into this first piece of SQL before the filter is appended, so the
        // filter's text is not searched for %1 or %2. Grouping gives one row for each type, GL
        // code and charge company.
        rs.Open(QStringLiteral("SELECT t.TM_TRXTYPE, y.TRX_DESCRIPTION, t.TM_SRC_COMPANY, t.TM_GLCODE, g.GM_GLDESC, "
                               "g.GM_DUMMY_FLG, t.TM_CHARGE_COMPANY, %1 AS DR, %2 AS CR "
                               "FROM ZB_FIN_TRXMAIN t JOIN ZB_TRXTYPE y ON t.TM_TRXTYPE = y.TRX_TYPE "
                               "AND y.TRX_COMPANY = t.TM_SRC_COMPANY JOIN ZB_GLMST g ON t.TM_GLCODE = g.GM_GLCODE "
                               "WHERE y.TRX_DOCCODE IN ('15', '14', '17', '19', '25') AND t.TM_BUDG_ACTUAL_FLG = 'A'")
                        .arg(orv::money::Sum_Paise_Sql(
                                 App_Conn(), QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END")),
                             orv::money::Sum_Paise_Sql(
                                 App_Conn(), QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END"))) +
                    f.Sql() +
                    QStringLiteral(" GROUP BY t.TM_TRXTYPE, y.TRX_DESCRIPTION, t.TM_SRC_COMPANY, t.TM_GLCODE, g.GM_GLDESC, "
                                   "g.GM_DUMMY_FLG, t.TM_CHARGE_COMPANY ORDER BY t.TM_TRXTYPE, y.TRX_DESCRIPTION, "
                                   "t.TM_SRC_COMPANY, t.TM_GLCODE, t.TM_CHARGE_COMPANY"),
                f.Values());
        // Short text is padded but long text is not cut, so the descriptions are shortened to 25
        // characters before they are passed in. The helper for amounts pads on the left to 12 in
        // the same way.
        auto left = [](const QString& text, int width) { return text.size() >= width ? text : text + Blanks(width - static_cast<int>(text.size())); };
        auto right = [](qint64 paise) {
            const QString t = orv::money::PaiseText(paise);
            return t.size() >= 12 ? t : Blanks(12 - static_cast<int>(t.size())) + t;
        };
        qint64 gdr = 0, gcr = 0;
        QString prevType;
        bool first = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            // With the count starting at 13, the first page takes 53 rows and the next row turns
            // the page.
            if (lines_ < 66) ++lines_;
            else {
                f_.Print_Coded_Line(kFormFeed);
                Summary_Heading();
            }
            const QString type = rs["TM_TRXTYPE"].Str();
            QString line;
            // Type, description and source company are printed on the first row of a type. Later
            // rows get 40 blanks instead, the sum of those fields and gaps: 2 + 4 + 2 + 25 + 2 + 3
            // + 2.
            if (first || type != prevType)
                line = Blanks(2) + left(type.trimmed(), 4) + Blanks(2) + left(rs["TRX_DESCRIPTION"].Str().trimmed().left(25), 25) +
                       Blanks(2) + left(rs["TM_SRC_COMPANY"].Str(), 3) + Blanks(2);
            else
                line = Blanks(40);
            line += left(rs["TM_GLCODE"].Str().trimmed(), 6) + Blanks(2) + left(rs["GM_GLDESC"].Str().trimmed().left(25), 25) +
                    Blanks(2) + left(rs["TM_CHARGE_COMPANY"].Str(), 6) + Blanks(2) + right(rs["DR"].Lng()) + Blanks(2) +
                    right(rs["CR"].Lng());
            f_.Print_Line(orv::shell::Printable_Text(line));
            // Rows of a dummy GL code are listed but left out of the totals, the same rule that
            // Particulars applies in the register.
            if (rs["GM_DUMMY_FLG"].Str() == QLatin1String("N")) {
                gdr += rs["DR"].Lng();
                gcr += rs["CR"].Lng();
            }
            prevType = type;
            first = false;
        }
        // The rule, the blank line and the totals need three lines, so from 63 on they move to a
        // new page together.
        if (lines_ >= 63) {
            f_.Print_Coded_Line(kFormFeed);
            Summary_Heading();
        }
        f_.Print_Line(Blanks(2) + QString(107, QLatin1Char('_')));
        f_.Print_Line();
        // The 83 blanks put the totals under the amounts: 40 for the type fields, then 6 + 2 + 25
        // + 2 + 6 + 2 for the GL code, its description and the charge company.
        f_.Print_Line(Blanks(83) + right(gdr) + Blanks(2) + right(gcr));
    }

private:
    QString Status_Heading() const {
        if (c_.statusOption == QLatin1String("Y")) return QStringLiteral("Posted Transactions");
        if (c_.statusOption == QLatin1String("N")) return QStringLiteral("Not Posted Transactions");
        if (c_.statusOption == QLatin1String("C")) return QStringLiteral("Cancelled Transactions");
        return QString();
    }

    // Type, reversals and the salary journals a user may not see.
    void Common_Conditions(orv::db::Sql_Filter& f) const {
        // These conditions are shared by Body and Summary so that both treat type, reversals and
        // hidden journals alike. Both queries must keep the alias t for the transaction table. A
        // blank type means all types.
        if (!c_.trxType.trimmed().isEmpty()) f.And(orv::db::Sql_Filter::Literal("t.TM_TRXTYPE = ?", {c_.trxType.trimmed()}));
        if (!c_.reversals) f.And(orv::db::Sql_Filter::Literal("t.TM_REV_TRXID IS NULL"));
        const orv::db::Sql_Filter hidden = orv::jv::Hidden_Salary_Journals(QStringLiteral("t"));
        f.And(hidden);
    }

    // The first five heading lines: condensed print, the company name in
    // bold and underlined, the title with the month, centred in the width.
    void Title_Lines(int width, const QString& title) {
        const QString period = QLocale::c().toString(c_.period, QStringLiteral("MMM-yyyy"));
        const int a = Half(width - static_cast<int>(c_.companyName.size()));
        f_.Print_Line();
        f_.Print_Coded_Line(kCondensedOn);
        // Only the name goes through Printable_Text, and the printer codes are added outside it.
        // Bold stays on through the underline on the next line.
        f_.Print_Coded_Line(Blanks(2 + a) + kBoldOn + orv::shell::Printable_Text(c_.companyName));
        f_.Print_Coded_Line(Blanks(2 + a) + QString(c_.companyName.size(), QLatin1Char('-')) + kBoldOff);
        // For the register, 32 characters of title and 8 of month leave 113 of 153; Half gives 56,
        // so the line starts after 58 blanks.
        f_.Print_Line(Blanks(2 + Half(width - static_cast<int>(title.size() + period.size()))) + title + period);
    }

    // Reserves step lines on the page before they are printed. With limit 63 and step 3, a count
    // of 62 passes and becomes 65, while 63 ejects the page and prints a new heading, which sets
    // the count back to 13. The higher step keeps a block of three lines on one page.
    void Page_Check(int limit, int step) {
        if (lines_ < limit) {
            lines_ += step;
            return;
        }
        f_.Print_Coded_Line(kFormFeed);
        Heading();
    }

    void Particulars(orv::db::Recordset& rs, const QString& prevPart) {
        const QString side = rs["TM_DRCR_FLG"].Str();
        const qint64 paise = rs["TM_AMOUNT_CONVERTED"].Paise();
        // Amounts of dummy GL codes are printed like the others but added to no total.
        const bool counted = rs["GM_DUMMY_FLG"].Str() == QLatin1String("N");
        auto amountItem = [&] {
            if (side == QLatin1String("D")) {
                At(f_, 104);
                f_.Print(Format_Amount(rs["TM_AMOUNT_CONVERTED"].Str(), 13, QString()));
            } else if (side == QLatin1String("C")) {
                At(f_, 117);
                f_.Print(Format_Amount(rs["TM_AMOUNT_CONVERTED"].Str(), 13, QString()));
            }
        };
        if (counted && side == QLatin1String("D")) {
            docDr_ += paise;
            grandDr_ += paise;
        } else if (counted && side == QLatin1String("C")) {
            docCr_ += paise;
            grandCr_ += paise;
        }
        const QDate from = rs["TM_IP_FROM"].Date(), to = rs["TM_IP_TO"].Date();
        const QString part = orv::shell::Printable_Text(rs["TM_PARTICULARS"].Str()).trimmed();
        // Particulars equal to those of the line before are not repeated. New text is wrapped to
        // 40 characters, with the amount and the From date beside the first piece and the To date
        // beside the second.
        if (part != prevPart) {
            const QStringList pieces = Wrap_Text(part, 40);
            for (int i = 0; i < pieces.size(); ++i) {
                // When a piece was left without a line end, for instance because there is no From
                // date, this move back to column 64 ends the line first.
                At(f_, 64);
                f_.Print(orv::shell::Printable_Text(pieces[i].trimmed()));
                if (i == 0) {
                    amountItem();
                    if (from.isValid()) {
                        At(f_, 142);
                        f_.Print_Line(Format_Sql_Date(from) + QStringLiteral(" -"));
                    }
                } else {
                    if (i == 1 && to.isValid()) {
                        At(f_, 142);
                        f_.Print_Line(Format_Sql_Date(to));
                    }
                    ++lines_;
                }
            }
            // Text of a single piece has no second line to carry the To date, so the date gets a
            // line of its own.
            if (pieces.size() <= 1 && to.isValid()) {
                At(f_, 142);
                f_.Print_Line(Format_Sql_Date(to));
            }
        } else {
            amountItem();
            if (from.isValid()) {
                At(f_, 142);
                f_.Print_Line(Format_Sql_Date(from) + QStringLiteral(" -"));
            }
            if (to.isValid()) {
                At(f_, 142);
                f_.Print_Line(Format_Sql_Date(to));
            }
            ++lines_;
        }
    }

    void Total_Block() {
        Page_Check(63, 3);
        // This ends a line that Particulars may have left open, or else leaves a blank one above
        // the total.
        f_.Print_Line();
        At(f_, 74);
        f_.Print_Coded(kBoldOn + QStringLiteral("Transaction Total : "));
        At(f_, 104);
        f_.Print(Amount(docDr_, 13));
        At(f_, 117);
        f_.Print_Coded_Line(Amount(docCr_, 13) + kBoldOff);
        f_.Print_Line();
        // The document sums start again from zero for the next document, while the grand totals
        // run on to the end of the register.
        docDr_ = docCr_ = 0;
    }

    void Summary_Heading() {
        Title_Lines(107, QStringLiteral("Journal Voucher Summary for the period "));
        const QString pageText = QStringLiteral("Page No : ") + QString::number(page_);
        f_.Print(Blanks(2) + QStringLiteral("Run Date : ") + Run_Stamp());
        // Counting back from 110 makes the page number end in column 109, level with the end of
        // the rule below: the 11 characters of "Page No : 1" start in column 99.
        At(f_, 110 - static_cast<int>(pageText.size()));
        f_.Print_Line(pageText);
        f_.Print_Line(Blanks(2) + QString(107, QLatin1Char('_')));
        f_.Print_Line();
        f_.Print_Line(Blanks(2) + QStringLiteral("Trx   Trx                        Src  GLCode  GL Description             Charge         Debit        Credit "));
        f_.Print_Line(Blanks(2) + QStringLiteral("Type  Description                Comp                                    Comp           (Rs.)         (Rs.) "));
        f_.Print_Line(Blanks(2) + QString(107, QLatin1Char('_')));
        f_.Print_Line();
        lines_ = 13;
        ++page_;
    }

    // Both are held by reference and not owned, so the report file and the criteria must outlive
    // the writer; Run_Click declares them before it.
    orv::shell::Report_File& f_;
    const Reg_Criteria& c_;
    int page_ = 1, lines_ = 0;
    // Totals are whole paise, so adding many lines brings no rounding error.
    qint64 docDr_ = 0, docCr_ = 0, grandDr_ = 0, grandCr_ = 0;
};

} // namespace

Rep_JVReg::Rep_JVReg() {
    setWindowTitle(QStringLiteral("Print JV Register"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.max = 60, .readOnly = true});
    Txt_Comp = comp.box;
    const Pick_Row trx = rows.Pick("Txt_TrxType", "Cmd_Trx", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    Txt_TrxType = trx.box;
    DTP = rows.Date("DTP", QStringLiteral("Period"));
    DTP->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV "));
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    const auto opts = rows.Options(QString(), {{"Opt_All", "All"}, {"Opt_Posted", "Posted"}, {"Opt_Nonposted", "Not Posted"},
                                               {"Opt_Cancelled", "Cancelled"}});
    // The buttons come back in the order of the list above, so a change there must be matched in
    // these four lines.
    Opt_All = opts[0];
    Opt_Posted = opts[1];
    Opt_Nonposted = opts[2];
    Opt_Cancelled = opts[3];
    Opt_Posted->setChecked(true);
    outer->addLayout(rows.Layout());
    PBar = Named(new ProgressBar(this), "PBar");
    PBar->setVisible(false);
    outer->addWidget(PBar);
    Button_Strip strip(this, *outer);
    strip.Add("cmdRunRpt", "RUN", QStringLiteral("Run Report"), [this] { Run_Click(); });
    // The path is read when the button is clicked, not when it is made, so this opens the report
    // of the latest run.
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(path_); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(path_); });
    strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmdView->setEnabled(false);
    cmdPrint->setEnabled(false);

    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp);
    });
    On(trx.button, &QPushButton::clicked, this, [this] {
        // Transaction types are kept per company, so the list depends on the company chosen
        // before.
        Pick_Into(Txt_TrxType,
                  QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_DOCCODE IN "
                                 "('21', '15', '14', '17', '19', '25') AND TRX_COMPANY = ? ORDER BY TRX_TYPE"),
                  {Tag(Txt_Comp).toInt()}, QStringLiteral("Select Transaction Type"), 1, 1, 2);
    });
}

void Rep_JVReg::Form_Load() {
    Center_Form(*this);
    DTP->Set_Value(orv::session::Business_Day());
}

void Rep_JVReg::Run_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    // Disabled before anything can fail, so that after an error or an empty result neither button
    // opens an incomplete report.
    cmdView->setEnabled(false);
    cmdPrint->setEnabled(false);
    Init_Printer_Codes();
    Reg_Criteria c;
    c.company = Tag(Txt_Comp).toInt();
    c.companyName = Txt_Comp->text();
    c.trxType = Txt_TrxType->text();
    const QDate d = DTP->Value();
    // The day is set to 1 because the period is matched exactly: a picker left on the 17th would
    // otherwise find no lines. The picker itself is changed too and then read back.
    DTP->Set_Value(QDate(d.year(), d.month(), 1));
    c.period = DTP->Value();
    c.memo = Chk_Memo->isChecked();
    c.reversals = Chk_Reversal->isChecked();
    c.statusOption = Opt_All->isChecked()         ? QStringLiteral("A")
                     : Opt_Posted->isChecked()    ? QStringLiteral("Y")
                     : Opt_Nonposted->isChecked() ? QStringLiteral("N")
                                                  : QStringLiteral("C");
    const QString path = g_AppDataPath + QStringLiteral("\\JVReg.txt");
    path_ = path;
    PBar->Set_Min(1);
    PBar->Set_Max(270);
    PBar->Set_Value(10);
    PBar->setVisible(true);
    bool found = false;
    try {
        orv::shell::Report_File f(path);
        Register_Writer w(f, c);
        w.Heading();
        found = w.Body(PBar);
        if (found) w.Summary();
        // The file is closed before the user is told it is ready, so View and Print find it fully
        // written.
        f.Close();
    } catch (...) {
        // The bar is hidden on the way out of a failed run as well, or it would stay on the form
        // behind the error message.
        PBar->setVisible(false);
        throw;  // shown by the guard as "Error : ..."
    }
    PBar->setVisible(false);
    // Raised after the bar is hidden and outside the try block; View and Print stay disabled.
    if (!found) throw orv::db::Refusal(QStringLiteral("There are no records matching this query criteria."), vbInformation);
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmdView->setEnabled(true);
    cmdPrint->setEnabled(true);
}
