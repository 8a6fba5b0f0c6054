// The party outstanding summary and the party age analysis (AR.txt): each
// party's balance on each GL code, bill by bill classified by age.
#include "parties/reports/Party_OS_Reports.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <array>
#include <memory>

namespace orv::parties {

using orv::ui::MsgBox;
using orv::ui::vbInformation;

namespace {

// A negative count gives an empty string.
QString Blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
// Drops the sign; callers show the side with DR/CR or D/C, or by the column the amount stands in.
QString Amount(qint64 paise, int width = 14) { return Amount_Field(std::abs(paise), width); }
// A 16-bit number written as a number: its sign position, digits, a blank.
QString Number_Text(int n) { return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(n)) + QLatin1Char(' '); }

// What the summary and the age analysis share: the criteria, the report
// file and its page, the bills' ages and the GL codes' account types.
class Age_Report {
public:
    // One reading of the server clock feeds both the reference date and the printed run date, so a
    // run over midnight cannot mix two days.
    Age_Report(const Outstanding_Criteria& k, int width) : k_(k), width_(width), rule_(width, QLatin1Char('_')) {
        const QDateTime now = App_Conn().ServerNow();
        reference_ = Age_Reference_Date(k.periodBound, now.date());
        runDate_ = QStringLiteral("Run Date : ") + Stamp_Text(now);
        companyName_ = Get_Company_Name(k.company);
    }
    virtual ~Age_Report() = default;

    // Both reads come before the file is created, so a run without groups ends with the message
    // and creates no file. ages_ points at a local of this call: Bill_Of works only while Run is
    // active, and the pointer has to be set before Body, which reaches Bill_Of through Classify.
    bool Run(bool includeZero, const QString& path) {
        const QHash<Bill_Key, Bill_Age> ages = Read_Bill_Ages(App_Conn(), k_, reference_);
        const std::vector<Balance_Group> groups = Read_Balance_Groups(App_Conn(), k_, includeZero);
        if (groups.empty()) {
            MsgBox(QStringLiteral("Zero Records Returned"), vbInformation);
            return false;
        }
        ages_ = &ages;
        file_ = std::make_unique<orv::shell::Report_File>(path);
        Heading();
        Body(groups);
        Print_GL_Code_List();
        file_->Close();
        return true;
    }

protected:
    virtual void Heading() = 0;
    virtual void Body(const std::vector<Balance_Group>& groups) = 0;

    orv::shell::Report_File& F() { return *file_; }
    void Go_To(int column) { Go_To_Column(*file_, column); }
    // Before a body line: counted while the page has room, else a new page.
    void Page_Test(int limit) {
        // With one GL code row a page starts at 15, so 52 calls with limit 67 pass and the next
        // one breaks the page. Heading resets the count through End_Heading, and the line that
        // caused the break is not added to it.
        if (lines_ < limit) {
            ++lines_;
            return;
        }
        F().Print_Coded_Line(g_PrnFormFeed);
        Heading();
    }
    // A heading ends in a blank line; the page's count starts below it, its
    // fixed lines and the GL code rows (`glRows`) taken.
    void End_Heading(int glRows) {
        F().Print_Line();
        lines_ = glRows + 14;
    }
    // The "GL Codes : " rows; their number.
    int Print_GL_Codes_Heading() {
        // The label fills 16 columns and leaves its line open, so the first piece joins it at
        // column 17 and further pieces line up below. The returned count makes a longer list leave
        // fewer body lines on the page.
        const QStringList pieces = Wrap_Text(Quoted_Gl_List(), 135);
        F().Print(Blanks(5) + QStringLiteral("GL Codes : "));
        for (const QString& piece : pieces) {
            Go_To(17);
            F().Print_Line(piece);
        }
        return static_cast<int>(pieces.size());
    }
    // For the heading only, as in '101','102'; the query in Print_GL_Code_List passes the codes as
    // values instead.
    QString Quoted_Gl_List() const {
        QStringList quoted;
        for (const QString& code : k_.glCodes) quoted << QLatin1Char('\'') + code + QLatin1Char('\'');
        return quoted.join(QLatin1Char(','));
    }
    const QString& Run_Date() const { return runDate_; }
    QString Party_Text() const {
        return QStringLiteral("Party : ") + (k_.party.trimmed().isEmpty() ? QStringLiteral(" - ") : k_.party);
    }
    QString Title() const { return QStringLiteral("AGE ANALYSIS AS ON : ") + Month_Text(k_.periodBound); }
    // The bill of a group with its GL code's account type; nothing when the
    // bill is not among the bills up to the period bound.
    const Bill_Age* Bill_Of(const Balance_Group& g, QString* accType) {
        // The account type is looked up once for each GL code and then kept in accTypes_. *accType
        // is written only when a bill is found, so callers must test the pointer first. The
        // pointer leads into the hash held by Run.
        const auto it = ages_->constFind(g.link);
        if (it == ages_->cend()) return nullptr;
        auto type = accTypes_.find(it->gl);
        if (type == accTypes_.end()) type = accTypes_.insert(it->gl, Get_GL_Acc_Type(it->gl));
        *accType = *type;
        return &*it;
    }
    void Print_GL_Code_List() {
        orv::db::Sql_Filter f = orv::db::In(QStringLiteral("GM_GLCODE"), [this] {
            QVariantList v;
            for (const QString& c : k_.glCodes) v << c;
            return v;
        }());
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE 1 = 1") + f.Sql() +
                    QStringLiteral(" ORDER BY GM_GLCODE"),
                f.Values());
        // Tested before the form feed, so that a list without rows does not add an empty page.
        // Codes with no row in ZB_GLMST are simply not listed.
        if (rs.RecordCount() == 0) return;
        F().Print_Coded_Line(g_PrnFormFeed);
        F().Print(Blanks(5) + QStringLiteral("GL Code"));
        Go_To(15);
        F().Print_Line(QStringLiteral("GL Description"));
        for (; !rs.Eof(); rs.MoveNext()) {
            F().Print(Blanks(5) + rs["GM_GLCODE"].Str());
            Go_To(15);
            F().Print_Line(orv::shell::Printable_Text(rs["GM_GLDESC"].Str()));
        }
    }

    // Held by reference: the criteria must outlive the report.
    const Outstanding_Criteria& k_;
    const int width_;
    const QString rule_;
    QDate reference_;
    QString companyName_, runDate_;
    int lines_ = 0;

private:
    // Null until Run has found groups, so F() and everything that prints through it may be used
    // only after that.
    std::unique_ptr<orv::shell::Report_File> file_;
    const QHash<Bill_Key, Bill_Age>* ages_ = nullptr;
    QHash<QString, QString> accTypes_;
};

// ---- The summary: what is at least N days old and the rest.

class Summary_Report : public Age_Report {
public:
    Summary_Report(const Outstanding_Criteria& k, int days) : Age_Report(k, 146), days_(days) {}

private:
    void Heading() override {
        auto& f = F();
        f.Print_Line();
        f.Print_Coded_Line(g_PrnCondensedOn);
        f.Print_Line(Blanks(5) + Blanks(Centre_Blanks(companyName_, width_)) + companyName_);
        const QString title = Title();
        f.Print_Line(Blanks(5) + Blanks(Centre_Blanks(title, width_)) + title);
        f.Print_Line(Blanks(5) + Blanks(58) + QStringLiteral("(AGE IN DAYS , AMOUNT IN Rs.)"));
        f.Print(Blanks(5) + Party_Text());
        Go_To(118);
        f.Print_Line(Run_Date());
        const int rows = Print_GL_Codes_Heading();
        f.Print_Line(Blanks(5) + rule_);
        f.Print_Line();
        f.Print(Blanks(5) + QStringLiteral("Party Code And Name"));
        Go_To(57);
        f.Print(QStringLiteral("GLCode"));
        Go_To(70);
        f.Print(QStringLiteral("Total"));
        Go_To(84);
        f.Print(QStringLiteral("DR Balance"));
        Go_To(100);
        f.Print(QStringLiteral("CR Balance"));
        Go_To(118);
        // Number_Text brings its own blanks: 90 days reads "Above  90  Days", with two blanks on
        // either side of the number.
        f.Print(QStringLiteral("Above ") + Number_Text(days_) + QStringLiteral(" Days"));
        Go_To(140);
        f.Print_Line(QStringLiteral("Other"));
        f.Print_Line(Blanks(5) + rule_);
        End_Heading(rows);
    }

    // Above takes only a debit on an asset GL or a credit on a liability GL whose bill has an age
    // of at least days_. With 90 days, an asset bill aged exactly 90 with +5000 goes to Above;
    // with -5000 it goes to Other, as does a bill without an age or on another account type. Each
    // amount is added at line, party and grand level at once; a group without a bill adds nothing.
    void Classify(const Balance_Group& g) {
        QString accType;
        const Bill_Age* bill = Bill_Of(g, &accType);
        if (!bill) return;
        const bool old = bill->age && *bill->age >= days_;
        const bool above = old && ((g.diff > 0 && accType == QLatin1String("A")) || (g.diff < 0 && accType == QLatin1String("L")));
        (above ? lineAbove_ : lineOther_) += g.diff;
        (above ? partyAbove_ : partyOther_) += g.diff;
        (above ? grandAbove_ : grandOther_) += g.diff;
    }

    // The five amount columns from a total, its Above and its Other part.
    void Amounts(qint64 total, qint64 above, qint64 other, bool zeroAboveIsDebit) {
        // An above of 7000 and an other of -2000 make a total of 5000 DR, with 5000 under DR
        // Balance, 0 under CR Balance, then 7000 DR and 2000 CR. A zero total or other is marked
        // CR; a zero above is DR on the GL lines and CR on the party total, which is what the flag
        // selects.
        auto& f = F();
        Go_To(65);
        f.Print(Amount(total) + (total > 0 ? QStringLiteral("DR") : QStringLiteral("CR")));
        Go_To(82);
        f.Print(Amount(total > 0 ? total : 0));
        Go_To(98);
        f.Print(Amount(total <= 0 ? total : 0));
        Go_To(118);
        f.Print(Amount(above) + ((above > 0 || (zeroAboveIsDebit && above == 0)) ? QStringLiteral("DR") : QStringLiteral("CR")));
        Go_To(135);
        f.Print_Line(Amount(other) + (other > 0 ? QStringLiteral("DR") : QStringLiteral("CR")));
    }

    void Print_Summary_Line() {
        const qint64 t = lineAbove_ + lineOther_;
        // The grand debit and credit are sums of whole line balances by their sign, so a party's
        // lines of +500 and -200 give 500 and 200, with a net of 300.
        grandNet_ += t;
        (t >= 0 ? grandDr_ : grandCr_) += t;
        Amounts(t, lineAbove_, lineOther_, true);
        lineAbove_ = lineOther_ = 0;
    }

    // Ends the open line of a party: the first line's amounts, or a further
    // line with its GL code.
    void Finish_Line() {
        // Body has already tested the page and printed the party and GL code of a first line,
        // which lacks only its amounts; a second test here could break the page in the middle of
        // that line.
        if (!firstLineOpen_) {
            Page_Test(67);
            Go_To(57);
            F().Print(openGl_.trimmed());
        }
        firstLineOpen_ = false;
        Print_Summary_Line();
        ++blockLines_;
    }

    void Finish_Party() {
        Finish_Line();
        // A party with a single GL line gets no total, since it would repeat that line.
        if (blockLines_ >= 2) {
            Page_Test(67);
            F().Print_Coded(g_PrnBoldOn);
            Go_To(56);
            F().Print(QStringLiteral("Total "));
            Amounts(partyAbove_ + partyOther_, partyAbove_, partyOther_, false);
        }
        partyAbove_ = partyOther_ = 0;
    }

    // Groups must arrive with each party's rows together and, within the party, each GL code's
    // rows together, because a break is found by comparing with the row before. A line's amounts
    // are printed only once the next row shows that the line is complete, so the last party is
    // finished after the loop. That call relies on Run never passing an empty list.
    void Body(const std::vector<Balance_Group>& groups) override {
        bool first = true;
        QString previousParty;
        for (const Balance_Group& g : groups) {
            // The flag is needed because a first row with an empty party code would equal the
            // initial previousParty and start no line.
            if (first || g.partyCode != previousParty) {
                if (!first) Finish_Party();
                Page_Test(67);
                F().Print(Blanks(5) + g.partyCode);
                Go_To(14);
                // Starting at column 14, 42 characters end at column 55, clear of the GL code at
                // 57.
                F().Print(orv::shell::Printable_Text(g.partyName.left(42)));
                Go_To(57);
                F().Print(g.gl.trimmed());
                firstLineOpen_ = true;
                blockLines_ = 0;
            } else if (g.gl != openGl_) {
                Finish_Line();
            }
            // Set only after Finish_Line, which prints openGl_ as the code of the line being
            // closed.
            openGl_ = g.gl;
            Classify(g);
            previousParty = g.partyCode;
            first = false;
        }
        Finish_Party();
        // The closing block takes six lines. The lower limit lets it start at a count of 61 at
        // most, so that it ends within the 67 of the body lines.
        Page_Test(62);
        auto& f = F();
        const qint64 net = grandNet_;
        f.Print_Line();
        f.Print_Line(Blanks(5) + rule_);
        f.Print_Line();
        f.Print(Blanks(65) + Blanks(net > 0 ? 2 : 4));
        Go_To(65);
        f.Print(net > 0 ? Amount(net, 13) + QStringLiteral("DR") : Amount(net, 15) + QStringLiteral("CR"));
        Go_To(82);
        f.Print(Amount(grandDr_, 15));
        Go_To(98);
        f.Print(Amount(grandCr_, 15));
        Go_To(118);
        f.Print(Amount(grandAbove_) + (grandAbove_ > 0 ? QStringLiteral("DR") : QStringLiteral("CR")));
        Go_To(135);
        f.Print_Line(Amount(grandOther_) + (grandOther_ > 0 ? QStringLiteral("DR") : QStringLiteral("CR")));
        f.Print_Line();
        f.Print_Line(Blanks(5) + rule_);
    }

    const int days_;
    // True from the moment Body prints a party's name until Finish_Line adds the amounts.
    bool firstLineOpen_ = false;
    int blockLines_ = 0;
    QString openGl_;
    // Signed sums, debit positive. Print_Summary_Line clears the line pair and Finish_Party the
    // party pair; the grand sums run through the whole report.
    qint64 lineAbove_ = 0, lineOther_ = 0, partyAbove_ = 0, partyOther_ = 0;
    qint64 grandAbove_ = 0, grandOther_ = 0, grandNet_ = 0, grandDr_ = 0, grandCr_ = 0;
};

// ---- The age analysis: buckets of 30 days and "Unadjusted".

class Age_Analysis_Report : public Age_Report {
public:
    explicit Age_Analysis_Report(const Outstanding_Criteria& k) : Age_Report(k, 234) {}

private:
    // Amount_Columns prints sums[b] at the b-th column, so this order must match the indexes from
    // Age_Bucket and kUnadjusted. A 15-wide amount and its letter use 16 of the 18 columns between
    // two starts.
    static constexpr std::array<int, 8> kBucketColumns = {36, 54, 72, 90, 108, 126, 144, 162};
    // Zero is marked D here, while the summary marks a zero total CR.
    static QString Signed_Amount(qint64 paise) { return Amount(paise, 15) + (paise >= 0 ? QStringLiteral("D") : QStringLiteral("C")); }

    void Heading() override {
        auto& f = F();
        f.Print_Line();
        f.Print_Coded_Line(g_PrnCondensedOn);
        f.Print_Line(Blanks(Centre_Blanks(companyName_, width_)) + companyName_);
        const QString title = Title();
        f.Print_Line(Blanks(Centre_Blanks(title, width_)) + title);
        f.Print_Line(Blanks(102) + QStringLiteral("(AGE IN DAYS , AMOUNT IN Rs.)"));
        f.Print(Party_Text());
        Go_To(206);
        f.Print_Line(Run_Date());
        const int rows = Print_GL_Codes_Heading();
        f.Print_Line(rule_);
        f.Print_Line();
        // These positions are independent of kBucketColumns and of the columns in Amount_Columns;
        // moving a column means changing both places.
        const std::pair<int, const char*> titles[] = {{1, "Party"},      {28, "GLCode"},      {48, "0-30"},
                                                      {65, "31-60"},     {83, "61-90"},       {100, "91-120"},
                                                      {117, "121-150"},  {135, "151-180"},    {149, "181 & Above"},
                                                      {167, "Unadjusted"}, {186, "Dr Balance"}, {204, "Cr Balance"},
                                                      {227, "Total"}};
        for (const auto& [column, text] : titles) {
            Go_To(column);
            f.Print(QString::fromLatin1(text));
        }
        f.Print_Line();
        f.Print_Line(rule_);
        End_Heading(rows);
    }

    // An amount on the side opposite to its account type, a credit on an asset GL or a debit on a
    // liability GL, goes to Unadjusted whatever its age: -300 on an asset GL lands there, +300
    // goes by the bill's age. Other account types always go by age.
    void Classify(const Balance_Group& g) {
        QString accType;
        const Bill_Age* bill = Bill_Of(g, &accType);
        if (!bill) return;
        const bool unadjusted = (accType == QLatin1String("A") && g.diff < 0) || (accType == QLatin1String("L") && g.diff > 0);
        const int bucket = unadjusted ? kUnadjusted : Age_Bucket(bill->age);
        // A negative index keeps the amount out of the columns but not out of the totals below, so
        // the eight columns need not add up to Total.
        if (bucket >= 0) {
            line_[bucket] += g.diff;
            report_[bucket] += g.diff;
        }
        lineTotal_ += g.diff;
        grandTotal_ += g.diff;
    }

    // Serves both the GL lines and the closing totals. The credit comes in negative and is printed
    // without sign or letter, its column telling the side.
    void Amount_Columns(const std::array<qint64, 8>& sums, qint64 dr, qint64 cr, qint64 total) {
        auto& f = F();
        for (int b = 0; b < 8; ++b) {
            Go_To(kBucketColumns[b]);
            f.Print(Signed_Amount(sums[b]));
        }
        Go_To(180);
        f.Print(Amount(dr, 15));
        Go_To(198);
        f.Print(Amount(cr, 15));
        Go_To(216);
        f.Print_Line(Signed_Amount(total));
    }

    // The closing debit and credit are gathered here from whole line balances, whereas the bucket
    // totals in report_ are already added group by group in Classify.
    void Print_Age_Line() {
        Amount_Columns(line_, lineTotal_ >= 0 ? lineTotal_ : 0, lineTotal_ < 0 ? lineTotal_ : 0, lineTotal_);
        (lineTotal_ > 0 ? drTotal_ : crTotal_) += lineTotal_;
        line_.fill(0);
        lineTotal_ = 0;
    }

    // Relies on the same grouping by party and GL code as the summary. A new line first closes the
    // open one, then tests the page, so a page break falls between lines and never inside one.
    void Body(const std::vector<Balance_Group>& groups) override {
        QString party, gl;
        bool open = false;
        for (const Balance_Group& g : groups) {
            const bool newParty = !open || g.partyCode != party;
            if (open && (newParty || g.gl != gl)) Print_Age_Line();
            if (!open || newParty || g.gl != gl) {
                Page_Test(67);
                // Code and name share 25 characters, which keeps them clear of the GL code at
                // column 28. Further GL lines of the party leave this part blank, even at the top
                // of a new page.
                if (newParty) F().Print(orv::shell::Printable_Text((g.partyCode + QLatin1Char(' ') + g.partyName).left(25)));
                Go_To(28);
                F().Print(g.gl.trimmed());
            }
            party = g.partyCode;
            gl = g.gl;
            open = true;
            Classify(g);
        }
        if (open) Print_Age_Line();
        Page_Test(62);
        auto& f = F();
        f.Print_Line();
        f.Print_Line(rule_);
        f.Print_Line();
        f.Print(Blanks(60));
        Amount_Columns(report_, drTotal_, crTotal_ < 0 ? crTotal_ : 0, grandTotal_);
        f.Print_Line();
        f.Print_Line(rule_);
    }

    std::array<qint64, 8> line_{}, report_{};
    qint64 lineTotal_ = 0, grandTotal_ = 0, drTotal_ = 0, crTotal_ = 0;
};

} // namespace

// The result becomes true only when Run returns true; an error that ends Run early leaves it
// false.
bool Print_OS_Summary(const Outstanding_Criteria& k, int days, bool includeZero, const QString& reportFile, QObject* form) {
    // Copied because the caller's criteria are const. The copy is declared outside the lambda and
    // so outlives the report, which keeps a reference to it.
    Outstanding_Criteria c = k;
    c.showReversed = true;  // the summary counts reversed documents too
    bool written = false;
    orv::ui::Guard([&] { written = Summary_Report(c, days).Run(includeZero, reportFile); }, orv::ui::vbOKOnly, form);
    return written;
}

// Unlike the summary, this report takes showReversed as the caller set it.
bool Print_Age_Analysis(const Outstanding_Criteria& k, int days, bool includeZero, const QString& reportFile, QObject* form) {
    bool written = false;
    orv::ui::Guard([&] { written = Age_Analysis_Report(k).Run(includeZero, reportFile); }, orv::ui::vbOKOnly, form);
    return written;
}

} // namespace orv::parties
