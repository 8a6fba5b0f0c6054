// A stored or imported text never reaches a text report as a control: every
// control in it is written as a blank, and the only controls a report file
// holds are the report's own printer codes.
#include "app/Text_Reports.h"
#include "assets/reports/Depre_Summary.h"
#include "expenses/reports/Elec_Bill_Print.h"
#include "expenses/reports/ExpType_Listing.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "ledger/reports/GL_Report.h"
#include "platform/shell/Printer_Codes.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Grid_Report.h"
#include "tax/reports/Tds_Listing_Print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using orv::shell::Coded_Text;
using orv::shell::Printer_Code;

// Each control a stored text may hold, between letters: a right-to-left
// override, escape, form feed, NEL, CSI, DEL, the line and paragraph
// separators, a tab, CR, LF, an isolate and the right-to-left mark. The
// override, the escape and the form feed come first, so that the letters
// around them show whether they were blanked even in a column cut short.
const QString kStored = QStringLiteral("A") + QChar(0x202E) + QStringLiteral("B\x1B" "C\x0C" "D") + QChar(0x85) +
                        QStringLiteral("E") + QChar(0x9B) + QStringLiteral("F\x7F" "G") + QChar(0x2028) +
                        QStringLiteral("H") + QChar(0x2029) + QStringLiteral("I\tJ\rK\nL") + QChar(0x2067) +
                        QStringLiteral("M") + QChar(0x200F) + QStringLiteral("N");
// What a report shows of it: every control a blank.
const QString kShown = QStringLiteral("A B C D E F G H I J K L M N");

const Printer_Code* const kCodes[] = {&Printer_Code::FormFeed,  &Printer_Code::CondensedOn, &Printer_Code::CondensedOff,
                                      &Printer_Code::BoldOn,    &Printer_Code::BoldOff,     &Printer_Code::Elite,
                                      &Printer_Code::Pica,      &Printer_Code::UnderlineOn, &Printer_Code::UnderlineOff};

bool Is_Control(QChar ch) {
    const char16_t u = ch.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C;
}

QString Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The controls of the file once its line ends and the report's own printer
// codes are taken out: a report's file should hold none.
QString Stray_Controls(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const Printer_Code* code : kCodes) text.replace(code->Text(), QStringLiteral(" "));
    QString stray;
    for (QChar ch : text)
        if (Is_Control(ch)) stray += QStringLiteral("U+%1 ").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    return stray;
}

TEST(PrintText, EveryControlIsABlankAndTheRestIsKept) {
    // C0, DEL and C1, the separators, and the bidirectional embeddings,
    // overrides, isolates and marks, each at the ends of its range.
    const char16_t controls[] = {0x00,   0x07,   0x09,   0x0A,   0x0C,   0x0D,   0x1B,   0x1F,   0x7F,   0x80,  0x85,
                                 0x9B,   0x9F,   0x2028, 0x2029, 0x202A, 0x202C, 0x202E, 0x2066, 0x2069, 0x200E, 0x200F,
                                 0x061C};
    for (char16_t c : controls) {
        const QString text = QStringLiteral("x") + QChar(c) + QStringLiteral("y");
        EXPECT_EQ(orv::shell::Printable_Text(text), QStringLiteral("x y")) << int(c);
    }
    // Letters beyond ASCII, a non-breaking blank, characters of two units,
    // and the joiner and non-joiner an Indic name is shaped with (and their
    // neighbours U+200B and U+2065, which are no controls) pass as they are.
    const QString kept = QStringLiteral("Société ") + QChar(0xA0) + QStringLiteral("₹ 日本 ") + QString::fromUcs4(U"\U0001F600") +
                         QStringLiteral(" क्") + QChar(0x200D) + QStringLiteral("ष ") + QChar(0x200C) + QChar(0x200B) +
                         QChar(0x2065) + QChar(0x2070) + QChar(0x061B);
    EXPECT_EQ(orv::shell::Printable_Text(kept), kept);
}

TEST(PrintText, AReportFileWritesItsCodesAndOnlyItsCodes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.txt"));
    {
        orv::shell::Report_File f(path);
        f.Print(kStored);
        f.Tab(40);
        f.Print_Line(kStored);
        // A piece of codes and text: the codes pass, the text is blanked.
        f.Print_Coded_Line(Printer_Code::BoldOn + kStored + Printer_Code::BoldOff);
        Coded_Text built = Printer_Code::CondensedOn;
        built += kStored;
        built += QStringLiteral("\x1B" "E");  // a code spelt in a text is text
        f.Print_Coded(built);
        f.Print_Coded_Line(Printer_Code::FormFeed);
        f.Close();
    }
    const QString text = Read(path);
    const QString blanked = orv::shell::Printable_Text(kStored);
    EXPECT_EQ(text, blanked + QString(39 - blanked.size(), QLatin1Char(' ')) + blanked + QStringLiteral("\r\n") +
                        Printer_Code::BoldOn.Text() + blanked + Printer_Code::BoldOff.Text() + QStringLiteral("\r\n") +
                        Printer_Code::CondensedOn.Text() + blanked + QStringLiteral(" E") +
                        Printer_Code::FormFeed.Text() + QStringLiteral("\r\n"));
}

// The reports, each given the stored text in every text field it prints.
struct Report_Case {
    const char* name;
    std::function<void(const QString& path)> write;
};

std::vector<Report_Case> Reports() {
    const QDate apr(2024, 4, 1);
    return {
        {"printed general ledger (GL.txt)",
         [apr](const QString& path) {
             orv::ledger::GL_Report r;
             r.request.company = 1;
             r.request.from = r.request.to = apr;
             r.companyName = kStored;
             r.runAt = QDateTime(apr, QTime(10, 0));
             orv::ledger::Gl_Balance detail;
             detail.glCode = QStringLiteral("1001");
             detail.glDesc = kStored;
             detail.postStyle = QStringLiteral("D");
             detail.dr = 5000;
             orv::ledger::Gl_Balance summed = detail;
             summed.glCode = QStringLiteral("1002");
             summed.postStyle = QStringLiteral("S");
             r.gls = {detail, summed};
             orv::ledger::Ledger_Line line;
             line.glCode = QStringLiteral("1001");
             line.period = apr;
             line.trxType = QStringLiteral("JV");
             line.docNo = 7;
             line.docDate = apr;
             line.particulars = kStored;
             line.dr = 5000;
             r.detail = {line};
             orv::ledger::Type_Total total;
             total.glCode = QStringLiteral("1002");
             total.trxType = QStringLiteral("JV");
             total.typeDesc = kStored;
             total.dr = 5000;
             r.summary = {total};
             orv::shell::Report_File f(path);
             orv::ledger::Write_GL_Report(f, r);
         }},
        {"electricity bill (EleBill.txt)",
         [](const QString& path) {
             orv::expenses::Elec_Bill_Sheet sheet;
             sheet.fields = {{QStringLiteral("Consumer"), kStored}, {kStored, kStored}};
             sheet.charges = {{kStored, 12345}};
             orv::expenses::Write_Elec_Bill(path, sheet, QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
         }},
        {"expense types (ExpType.txt)",
         [](const QString& path) {
             orv::expenses::Write_Exp_Type_Listing({{QStringLiteral("1"), kStored, QStringLiteral("11"), kStored}}, path);
         }},
        {"telephone charges (TChgList.txt)",
         [](const QString& path) {
             orv::expenses::Write_Tel_Charge_Listing(
                 path, {{QStringLiteral("T01"), kStored, kStored, kStored, kStored, kStored, kStored, kStored}}, kStored,
                 QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
         }},
        {"depreciation summary (DEPRNREP.TXT)",
         [](const QString& path) {
             orv::assets::Summary_Asset a;
             a.group = QStringLiteral("1");
             a.groupDesc = kStored;
             a.code = QStringLiteral("A1");
             a.description = kStored;
             a.type = QStringLiteral("Own");
             a.inService = QDate(2023, 4, 1);
             a.rate = QStringLiteral("10");
             a.costPaise = 100000;
             orv::assets::Summary_Heading h;
             h.company = kStored;
             h.fromText = h.toText = QStringLiteral("Apr-2024");
             h.runDate = QDate(2024, 4, 30);
             orv::assets::Write_Depre_Summary(path, {a}, h);
         }},
        {"TDS listing (TDSList.txt)",
         [](const QString& path) {
             orv::tax::Tds_Print_Row row;
             row.taxCode = QStringLiteral("194C");
             row.name = kStored;
             row.particulars = kStored;
             row.taxable = QStringLiteral("1000");
             row.percent = QStringLiteral("1");
             row.taxAmount = QStringLiteral("10");
             row.docDate = QDate(2024, 4, 2);
             orv::tax::Tds_Print_Heading h;
             h.company = kStored;
             h.glDesc = kStored;
             h.glCode = QStringLiteral("2001");
             h.runDate = QDateTime(QDate(2024, 4, 30), QTime(9, 0));
             orv::tax::Write_Tds_Listing(path, h, {row}, {}, true);
         }},
        {"print grid's text report",
         [](const QString& path) {
             orv::ui::Grid_Table t;
             t.fixedRows = 1;
             t.columns.resize(2);
             t.rows.push_back({{QStringLiteral("Name"), QStringLiteral("Note")}, {}, false, false, 0, false});
             t.rows.push_back({{kStored, kStored}, {}, false, false, 0, true});
             orv::ui::Grid_Report_Headings h;
             h.Company_Heading = kStored;
             h.Report_Title = kStored;
             h.Heading_Lines[0] = kStored;
             orv::ui::Write_Grid_Report(t, h, {30, 30}, path);
         }},
    };
}

TEST(PrintText, NoReportWritesAStoredTextsControls) {
    Init_Printer_Codes();
    QTemporaryDir dir;
    int n = 0;
    for (const Report_Case& r : Reports()) {
        SCOPED_TRACE(r.name);
        const QString path = dir.filePath(QStringLiteral("report%1.txt").arg(++n));
        r.write(path);
        const QString text = Read(path);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(kShown.left(5))) << "the stored text is printed, blanked";
        EXPECT_EQ(Stray_Controls(text).toStdString(), "");
    }
}

} // namespace
