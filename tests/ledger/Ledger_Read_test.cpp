// The read side against the books: the benchmark's sample book posted
// through the forms' path, with the year's openings, a supplementary run of
// an earlier period that later documents still post into, and memo
// journals. The books checker must find it clean; the read side's balances
// must then add up to the posted lines and to the stored chain of runs.
#include "ledger/Ledger_Fixture.h"
#include "books/Sample_Book.h"
#include "app/Ledger_Read.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "ledger/reports/GL_Report.h"
#include "ledger/reports/TB_Report.h"
#include "app/Text_Reports.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace orv::ledger;

namespace {

const QDate kApr(2024, 4, 1), kJun(2024, 6, 1), kSep(2024, 9, 1), kMar(2025, 3, 1);
// The end uses run number "99" so that supplementary runs of March fall inside the range too.
const Run_Range kYear{{kApr, "00"}, {kMar, "99"}};

// Every test reads the same book, built anew in SetUp, and compares the read functions with each
// other and with the openings and memo amounts kept here.
class LedgerRead : public orv::test::DbTest {
protected:
    // Signed paise, debit positive. The four amounts add up to zero, which the tests need when
    // they expect all closings together to net to nothing.
    std::map<QString, qint64> yearOpenings{{"1000", 750000}, {"3000", -750000}, {"2000", 12345}, {"3001", -12345}};
    // Two different amounts, so a result shows which memo journal was counted: 4321 for March, 999
    // for September, 5320 for both.
    qint64 marMemo = 4321, sepMemo = 999;

    // The order matters: the openings go into the first run, the supplementary run must exist
    // before documents name it, and the memo journals follow the ordinary ones.
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        const orv::test::Gls gls = orv::test::DefineBooks(c);
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("MJV"), 21, QStringLiteral("2025"));
        orv::ledger::Run first;
        Read_Run(c, 1, kApr, QStringLiteral("00"), &first, nullptr);
        c.BeginTrans();
        for (const auto& [gl, paise] : yearOpenings) Add_To_Openings(c, first, gl, paise);
        c.CommitTrans();
        orv::test::Add_Run(c, 1, kJun, QStringLiteral("01"));

        // The fixed seed gives the same sequence of documents on each run, so a failure can be
        // repeated.
        QRandomGenerator rnd(7);
        std::vector<orv::test::OpenBill> bills;
        for (int i = 0; i < 240; ++i) {
            int kind = 0;
            Trx_Document d = orv::test::MakeDocument(rnd, gls, bills, QStringLiteral("JV"), &kind);
            // Every second June document goes to run "01". Its closing then differs from that of
            // run "00", and later periods have to open with it.
            if (d.header.period == kJun && i % 2) d.header.suplNo = QStringLiteral("01");
            const qint32 id = Save_Document(d.header, d.lines, true).value();
            // Stops at the first refused document, as the tests would otherwise compare an
            // incomplete book.
            ASSERT_GT(id, 0) << orv::ui::Shown_Message_Texts().join('\n').toStdString();
            // A bill joins the list only after it is saved, because its id is needed by later
            // documents that refer to it. Its party and amount are those of the first line.
            if (kind == 0) bills.push_back({id, d.lines[0].partyCode, d.lines[0].paise});
        }
        Memo(kMar, marMemo);
        Memo(kSep, sepMemo);
    }
    // Runs a report writer on a temporary file and gives back the text, or an empty string if the
    // file cannot be opened. The directory is removed when the function returns, so only the text
    // outlives it.
    QString Written(const std::function<void(orv::shell::Report_File&)>& write) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        {
            // The inner block closes and destroys the writer before the file is read, so nothing
            // is left in its buffers.
            orv::shell::Report_File file(path);
            write(file);
            file.Close();
        }
        QFile file(path);
        // Latin-1 turns each byte into one character, so printer codes come through unchanged and
        // Plain can find them.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The text without its printer codes.
    static QString Plain(QString text) {
        // Takes out the escape character together with the E or F after it, and three single
        // control characters. The square brackets are character classes of the expression and not
        // part of the codes.
        return text.remove(QRegularExpression(QStringLiteral("\x1b[EF]|[\x0f\x12\x0c]")));
    }
    // Posts a memo journal with a debit on 5000 and an equal credit on 1000, dated four days after
    // the period's first, so the 5th. Tests about memo amounts rely on these two codes and that
    // day.
    void Memo(const QDate& period, qint64 paise) {
        Trx_Header h;
        h.year = QStringLiteral("2025");
        h.srcCompany = orv::doc::Company_Id(1);
        h.trxType = QStringLiteral("MJV");
        h.period = period;
        h.docDate = QDateTime(period.addDays(4), QTime(9, 0));
        const double amount = orv::money::FromPaise(paise);
        ASSERT_GT(Save_Document(h, {orv::test::Line_Of(1, "5000", "D", amount), orv::test::Line_Of(2, "1000", "C", amount)},
                                true).value(),
                  0);
    }
    // Debits first, credits second, per GL code. A code met for the first time starts at zero in
    // the map.
    static std::map<QString, std::pair<qint64, qint64>> Sums(const std::vector<Ledger_Line>& lines) {
        std::map<QString, std::pair<qint64, qint64>> s;
        for (const Ledger_Line& l : lines) {
            s[l.glCode].first += l.dr;
            s[l.glCode].second += l.cr;
        }
        return s;
    }
    // Memo journals are not asked for here; a test that wants them sets memo on its own copy.
    Line_Query Year_Lines() const {
        Line_Query q;
        q.company = 1;
        q.fromPeriod = kApr;
        q.toPeriod = kMar;
        return q;
    }
};

TEST_F(LedgerRead, BalancesAddUpToThePostedLinesAndToTheStoredChainOfRuns) {
    const QStringList problems = Check_Books(conn());
    // The comparisons below mean little on books that are not in order, so the test stops here if
    // they are not.
    ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    const std::vector<Gl_Balance> year = Gl_Balances(conn(), 1, kYear, {});
    // Makes sure the loop below has a broad set of codes to compare.
    ASSERT_GT(year.size(), 100u);
    const auto lineSums = Sums(Ledger_Lines(conn(), Year_Lines()));
    std::map<QString, qint64> lastClosing;  // the closing of each GL's last stored run
    // Each later run overwrites the one before, so this needs the runs of a code to come in the
    // order of the chain.
    for (const Run_Balance& r : Run_Balances(conn(), 1, kYear, {})) lastClosing[r.glCode] = r.Opening() + r.dr - r.cr;
    qint64 netOfAll = 0;
    for (const Gl_Balance& b : year) {
        SCOPED_TRACE(b.glCode.toStdString());
        const auto opening = yearOpenings.find(b.glCode);
        // A code without a typed opening must open the year at zero.
        EXPECT_EQ(b.Opening(), opening == yearOpenings.end() ? 0 : opening->second);
        // A code can have a balance row and no line in the year, for instance one with just an
        // opening, and then counts as zero on both sides.
        const auto sums = lineSums.count(b.glCode) ? lineSums.at(b.glCode) : std::pair<qint64, qint64>{};
        EXPECT_EQ(b.dr, sums.first);
        EXPECT_EQ(b.cr, sums.second);
        EXPECT_EQ(b.Closing(false), lastClosing[b.glCode]);
        netOfAll += b.Closing(false);
    }
    EXPECT_EQ(netOfAll, 0);  // the openings balance, and so does every document

    // The sums by transaction type are the lines' sums.
    std::map<QString, std::pair<qint64, qint64>> byType;
    // Adding the types together must give back the line sums. Comparing whole maps also catches a
    // code that is present on one side only.
    for (const Type_Total& t : Totals_By_Type(conn(), Year_Lines(), true)) {
        byType[t.glCode].first += t.dr;
        byType[t.glCode].second += t.cr;
    }
    EXPECT_EQ(byType, lineSums);
}

// The balance at a day and the GL codes with a balance, against the
// sample book's lines: the year's openings and every line dated up to the
// day (memo journals left out), whatever run it was posted in.
TEST_F(LedgerRead, TheBalanceAtADayIsTheOpeningsAndTheLinesUpToItInEveryRun) {
    const std::vector<Ledger_Line> lines = Ledger_Lines(conn(), Year_Lines());
    // The days are a period's first, middle and last day, the day of September's memo journal, and
    // the last day of the year.
    for (const QDate& day : {kJun, QDate(2024, 6, 15), QDate(2024, 6, 30), QDate(2024, 9, 5), QDate(2025, 3, 31)}) {
        // Through the day counts the day's own lines, before it does not. Before 1 June therefore
        // leaves out every line dated in June.
        for (const bool throughDay : {true, false}) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString() + (throughDay ? " through" : " before"));
            // Worked out from the openings and dated lines alone, without the stored balances that
            // the read functions may draw on.
            std::map<QString, qint64> expected(yearOpenings.begin(), yearOpenings.end());
            for (const Ledger_Line& l : lines)
                if (throughDay ? l.docDate <= day : l.docDate < day) expected[l.glCode] += l.dr - l.cr;
            std::map<QString, qint64> read = Balances_On(conn(), 1, day, {}, throughDay);
            // Zero balances are dropped on both sides, since a code listed with zero and a code
            // not listed mean the same here.
            std::erase_if(read, [](const auto& kv) { return kv.second == 0; });
            std::erase_if(expected, [](const auto& kv) { return kv.second == 0; });
            EXPECT_EQ(read, expected);
            // The read for a single code must agree with the read for all codes.
            for (const auto& [gl, paise] : expected) EXPECT_EQ(Balance_On(conn(), 1, gl, day, throughDay), paise) << gl.toStdString();
        }
    }
    EXPECT_TRUE(Balances_On(conn(), 1, QDate(2026, 1, 1), {}).empty());  // no period holds the day

    // Asked for, the memo journals of the day's period count from their day
    // on (September's is dated the 5th); an opening holds none of them.
    for (const auto& [day, memo] : {std::pair{QDate(2024, 9, 4), qint64{0}}, std::pair{QDate(2024, 9, 5), sepMemo},
                                    std::pair{QDate(2024, 10, 1), qint64{0}}}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        std::map<QString, qint64> withMemo = Balances_On(conn(), 1, day, {}, true, true);
        std::map<QString, qint64> without = Balances_On(conn(), 1, day, {}, true);
        // On 5 September the debit adds 999 to 5000 and the credit takes 999 from 1000. On the 4th
        // and on 1 October the difference is zero.
        EXPECT_EQ(withMemo["5000"] - without["5000"], memo);
        EXPECT_EQ(withMemo["1000"] - without["1000"], -memo);
        // With the two memo codes taken out, every other code must read the same whether memo
        // journals are asked for or not.
        withMemo.erase("5000"), withMemo.erase("1000"), without.erase("5000"), without.erase("1000");
        EXPECT_EQ(withMemo, without);
    }

    // The GL codes with a balance: a balance row of the periods closing away
    // from zero.
    std::set<QString> closing;
    // A code counts as soon as one run from June to September closes away from zero, even if a
    // later run brings it back; the set keeps it once.
    for (const Run_Balance& r : Run_Balances(conn(), 1, {{kJun, "00"}, {kSep, "99"}}, {}))
        if (r.Opening() + r.dr - r.cr != 0) closing.insert(r.glCode);
    std::set<QString> listed;
    for (const auto& gl : Gls_With_Balance(conn(), 1, kJun, kSep, {}, false)) listed.insert(gl.first);
    // Two empty sets would also be equal, so the list must hold something first.
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, closing);
}

// A period's opening has to contain all runs before it, and not just run "00" of the month before.
TEST_F(LedgerRead, APeriodOpensWithTheClosingOfEveryRunBeforeItSupplementaryRunsIncluded) {
    // July opens after June's run "01", which later documents posted into.
    for (int m = 1; m < 12; ++m) {
        // Begins with May, as no period of this book lies before April.
        const QDate period = kApr.addMonths(m);
        SCOPED_TRACE(period.toString(Qt::ISODate).toStdString());
        std::map<QString, qint64> closingBefore;
        // The range ends at run "99" of the month before. For July it reaches from April to June
        // "99" and so takes in June's run "01".
        for (const Gl_Balance& b : Gl_Balances(conn(), 1, {{kApr, "00"}, {period.addMonths(-1), "99"}}, {}))
            closingBefore[b.glCode] = b.Closing(false);
        const Run_Range one{{period, "00"}, {period, "99"}};
        const std::vector<Run_Balance> openings = Period_Openings(conn(), 1, one, {});
        ASSERT_FALSE(openings.empty());
        for (const Run_Balance& o : openings) {
            // Checked for the codes that have an opening row; the balances of the same range are
            // held against the same closings below.
            EXPECT_EQ(o.Opening(), closingBefore[o.glCode]) << o.glCode.toStdString();
        }
        // a range's opening is its first run's, also when that run is not "00"
        for (const Gl_Balance& b : Gl_Balances(conn(), 1, one, {}))
            EXPECT_EQ(b.Opening(), closingBefore[b.glCode]) << b.glCode.toStdString();
    }
    // A range that starts within a month: it must open with what run "01" itself stores and not
    // with June's first opening.
    const std::vector<Run_Balance> june01 = Run_Balances(conn(), 1, {{kJun, "01"}, {kJun, "01"}}, {});
    ASSERT_FALSE(june01.empty());
    std::map<QString, qint64> opening01;
    for (const Gl_Balance& b : Gl_Balances(conn(), 1, {{kJun, "01"}, {kJun, "01"}}, {})) opening01[b.glCode] = b.Opening();
    for (const Run_Balance& r : june01) EXPECT_EQ(opening01[r.glCode], r.Opening()) << r.glCode.toStdString();
}

// The memo journals of March and September are both in the range, but only March, the last period,
// may affect the closing.
TEST_F(LedgerRead, MemoJournalsCountOnlyForTheLastPeriodAndOnlyWhenAsked) {
    const auto find = [](const std::vector<Gl_Balance>& v, const char* gl) {
        for (const Gl_Balance& b : v)
            if (b.glCode == QLatin1String(gl)) return b;
        // A code that is not found gives an empty balance, so the comparisons below fail instead
        // of reading past the list.
        return Gl_Balance{};
    };
    const Gl_Balance exp = find(Gl_Balances(conn(), 1, kYear, {}), "5000");
    EXPECT_EQ(exp.memoDr, marMemo);
    // The range total keeps both journals, 4321 + 999 = 5320, while memoDr above holds March's
    // 4321 alone.
    EXPECT_EQ(exp.rangeMemoDr, marMemo + sepMemo);
    EXPECT_EQ(exp.Closing(true), exp.Closing(false) + marMemo);
    const Gl_Balance bank = find(Gl_Balances(conn(), 1, kYear, {}), "1000");
    EXPECT_EQ(bank.memoCr, marMemo);

    Line_Query q = Year_Lines();
    auto without = Sums(Ledger_Lines(conn(), q));
    q.memo = true;
    auto with = Sums(Ledger_Lines(conn(), q));
    // Asked for memo lines over the same year, the line reader adds March's 4321 only and not
    // September's 999.
    EXPECT_EQ(with["5000"].first - without["5000"].first, marMemo);
    EXPECT_EQ(with["1000"].second - without["1000"].second, marMemo);
}

// Each selection is checked against a plain loop over all lines or against its own limits, so
// hidden codes must be missing from balances and lines alike.
TEST_F(LedgerRead, SelectionsHideCodesAndNarrowToAPartyOrADocument) {
    // A condition on the GL master (as the salary filter gives) and a range.
    Gl_Selection hide;
    // The two conditions and the range apply together: a code is seen only if it is not one of the
    // two hidden ones, has account type A and lies between 1000 and 3000.
    hide.master = orv::db::Not_In(QStringLiteral("gm_glcode"), {QStringLiteral("1000"), QStringLiteral("2000")});
    hide.master.And(orv::db::In(QStringLiteral("GM_ACC_TYPE"), {QStringLiteral("A")}));
    hide.from = QStringLiteral("1000");
    hide.to = QStringLiteral("3000");
    const std::vector<Gl_Balance> seen = Gl_Balances(conn(), 1, kYear, hide);
    ASSERT_FALSE(seen.empty());
    for (const Gl_Balance& b : seen) {
        EXPECT_NE(b.glCode, QStringLiteral("1000"));
        EXPECT_NE(b.glCode, QStringLiteral("2000"));
        EXPECT_LE(b.glCode, QStringLiteral("3000"));
    }
    // The upper limit belongs to the range, and the rows come in code order, so 3000 is the last.
    EXPECT_EQ(seen.back().glCode, QStringLiteral("3000"));
    Line_Query q = Year_Lines();
    q.gls = hide;
    // The range starts at 1000, but that code is hidden, so no line may come before 1001.
    for (const Ledger_Line& l : Ledger_Lines(conn(), q)) EXPECT_TRUE(l.glCode >= "1001" && l.glCode <= "3000");

    // One party's lines are the lines that name it; one document's its own.
    const std::vector<Ledger_Line> all = Ledger_Lines(conn(), Year_Lines());
    // Points into the list above, which must stay unchanged while it is used. The loop does not
    // stop early, so the last line on GL 2000 is taken.
    const Ledger_Line* billLine = nullptr;
    for (const Ledger_Line& l : all)
        if (l.glCode == QLatin1String("2000")) billLine = &l;
    ASSERT_NE(billLine, nullptr);
    qint64 partyNet = 0;
    size_t partyCount = 0;
    for (const Ledger_Line& l : all)
        if (l.partyType == QLatin1String("C") && l.partyCode == billLine->partyCode) {
            partyNet += l.dr - l.cr;
            ++partyCount;
        }
    qint64 readNet = 0;
    const std::vector<Ledger_Line> party = Party_Lines(conn(), Year_Lines(), QStringLiteral("C"), billLine->partyCode);
    for (const Ledger_Line& l : party) readNet += l.dr - l.cr;
    // The count is compared as well as the net, because two missing lines that cancel out would
    // leave the net unchanged.
    EXPECT_EQ(party.size(), partyCount);
    EXPECT_EQ(readNet, partyNet);
    const std::vector<Ledger_Line> doc = Document_Lines(conn(), Year_Lines(), billLine->trxId);
    // The document behind a line on GL 2000 has two lines here; the size is checked before both
    // are read by index.
    ASSERT_EQ(doc.size(), 2u);
    EXPECT_EQ(doc[0].dr + doc[1].dr, doc[0].cr + doc[1].cr);
    for (const Ledger_Line& l : doc) EXPECT_EQ(l.trxId, billLine->trxId);
}

TEST_F(LedgerRead, PrintedTrialBalanceIsTheReadRowsWrittenPageByPage) {
    // The printer codes have to be set up before a report is written.
    Init_Printer_Codes();
    // Starts at a supplementary run and ends at March's run "00". The flag asks for memo journals,
    // so the totals below are read with them too.
    TB_Report report = Query_TB_Report(conn(), 1, {{kJun, "01"}, {kMar, "00"}}, true, {});
    report.companyName = QStringLiteral("Company 1");
    report.runAt = QDateTime(QDate(2025, 4, 2), QTime(9, 30));
    const QString text = Written([&](orv::shell::Report_File& f) { Write_TB_Report(f, report); });
    EXPECT_TRUE(text.contains(QLatin1String("Trial Balance for the period Jun-2024(01) - Mar-2025(00)")));
    EXPECT_TRUE(text.contains(QLatin1String("Memo JV Included")));
    // a line for every GL code, over as many pages as they take
    int glLines = 0;
    // Looks for the code at the start of a line with its exact indent, so the same digits inside
    // an amount do not count. A code adds one however often it is printed.
    for (const Gl_Balance& b : report.rows) glLines += text.contains(QStringLiteral("\r\n   ") + b.glCode + QStringLiteral("    ")) ? 1 : 0;
    EXPECT_EQ(glLines, static_cast<int>(report.rows.size()));
    EXPECT_GT(text.count(QLatin1String("Page No : ")), 3);
    // the totals: movements in paise, and closings that net to nothing
    qint64 dr = 0, cr = 0, closing = 0;
    for (const Gl_Balance& b : report.rows) {
        dr += b.Debits(true);
        cr += b.Credits(true);
        closing += b.Closing(true);
    }
    // The openings balance, and a memo journal debits as much as it credits, so the closings net
    // to zero with memo included.
    EXPECT_EQ(closing, 0);
    // The totals line is found by counting pieces from the end of the text, so a change to the
    // report's last lines moves it.
    const QString totals = text.section(QStringLiteral("\r\n"), -5, -5);
    // Both amounts are searched as one string, in their fields of 16 and with the gap between
    // them, so debits and credits cannot be swapped unnoticed.
    EXPECT_TRUE(totals.contains(Amount_Field(dr, 16) + QStringLiteral("  ") + Amount_Field(cr, 16))) << totals.toStdString();
}

TEST_F(LedgerRead, PrintedGeneralLedgerClosesEachBlockAtTheBalancesClosing) {
    // The lines the ledger prints, added to the opening, must reach the
    // closing the stored balances give: over the whole range and period by
    // period, supplementary runs included.
    Init_Printer_Codes();
    // A debit balance is printed in the first column and a credit balance, without its sign, in
    // the second; the other column gets zero. A net of -12345 so gives 0 and 12345, and a net of
    // zero goes to the debit side.
    const auto closingText = [](qint64 net) {
        return Amount_Field(net >= 0 ? net : 0, 18) + Amount_Field(net < 0 ? -net : 0, 18);
    };
    for (const char* gl : {"1005", "2000"}) {
        SCOPED_TRACE(gl);
        GL_Report_Request q;
        q.company = 1;
        q.from = kApr;
        q.to = kMar;
        // The same code at both ends limits the report to one GL code, so whole.gls[0] below is
        // that code.
        q.gls.from = q.gls.to = QString::fromLatin1(gl);
        q.reversals = true;
        GL_Report whole = Query_GL_Report(conn(), q);
        ASSERT_EQ(whole.gls.size(), 1u);
        whole.companyName = QStringLiteral("Company 1");
        QString text = Plain(Written([&](orv::shell::Report_File& f) { Write_GL_Report(f, whole); }));
        // Runs of spaces are reduced to one on both sides, so the comparison rests on the words
        // and amounts and not on the column widths.
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("Closing Balance ") + closingText(whole.gls[0].Closing(false)).simplified()))
            << whole.gls[0].Closing(false);

        // The same request again, now with a closing for each month in place of one for the range.
        q.periodwise = true;
        GL_Report byPeriod = Query_GL_Report(conn(), q);
        byPeriod.companyName = QStringLiteral("Company 1");
        text = Plain(Written([&](orv::shell::Report_File& f) { Write_GL_Report(f, byPeriod); }));
        // One opening for each of the twelve months, April to March.
        EXPECT_EQ(byPeriod.openings.size(), 12u);
        for (int m = 0; m < 12; ++m) {
            const QDate period = kApr.addMonths(m);
            // Always begins in April, so the closing is the running balance at the month's end.
            // The "99" takes in June's supplementary run.
            const std::vector<Gl_Balance> upTo =
                Gl_Balances(conn(), 1, {{kApr, "00"}, {period, "99"}}, q.gls);
            const QString label = QStringLiteral("Closing Balance ") + period.toString(QStringLiteral("MMM-yyyy"));
            const int at = text.indexOf(label);
            // The position is used on the next line, so a missing label stops the test here.
            ASSERT_GE(at, 0) << label.toStdString();
            // Takes what follows the label up to the end of its line, so an amount printed further
            // down cannot satisfy the check.
            EXPECT_EQ(text.mid(at + label.size()).section(QStringLiteral("\r\n"), 0, 0).simplified(),
                      closingText(upTo[0].Closing(false)).simplified())
                << label.toStdString();
        }
    }
}

} // namespace
