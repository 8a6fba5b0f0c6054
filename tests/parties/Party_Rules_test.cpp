// The party masters' rules that need no window: new codes and the supplier
// sheet's layout.
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "parties/core/Party_Rules.h"
#include "platform/shell/Report_Text.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using orv::parties::Propose_Supplier_Code;

// Runs each test against the database that DbTest opens. The proposed code is read from the rows
// already in the party tables, so the tests insert codes first and then ask for the next one.
class PartyCodes : public orv::test::DbTest {
protected:
    // The name is a fixed 'x' because only the code affects what is proposed.
    void Supplier(const QString& code) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, 'x')"), {code});
    }
};

TEST_F(PartyCodes, SupplierCodesFollowTheGreatestSixCharacterCode) {
    // With no supplier stored the series starts at 1, padded to five digits after the S.
    EXPECT_EQ(Propose_Supplier_Code(conn()), QStringLiteral("S00001"));
    Supplier(QStringLiteral("S00041"));
    Supplier(QStringLiteral("S00120"));
    // As text, S9999 sorts after S00120, so a plain maximum over the column would pick it. Only
    // six-character codes compete, and the result stays 120 + 1.
    Supplier(QStringLiteral("S9999"));   // another length does not count
    EXPECT_EQ(Propose_Supplier_Code(conn()), QStringLiteral("S00121"));
    // 99999 + 1 would need seven characters, so the proposal comes back empty.
    Supplier(QStringLiteral("S99999"));  // nothing fits after it: the user types one
    EXPECT_EQ(Propose_Supplier_Code(conn()), QString());
}

TEST_F(PartyCodes, DepositorAndOtherPartyCodesAreNumbers) {
    EXPECT_EQ(orv::parties::Next_Depositor_Code(conn()), 1);
    EXPECT_EQ(orv::parties::Next_Other_Party_Code(conn()), 1);
    for (int code : {1, 2, 9, 10})
        conn().Execute(QStringLiteral("INSERT INTO ZB_DEPOSITORS (DE_CODE) VALUES (?)"), {QString::number(code)});
    // Free numbers below the greatest are not reused: 4 to 23 stay unused and 24 leads to 25.
    for (int code : {3, 24})
        conn().Execute(QStringLiteral("INSERT INTO ZB_OTHER_PARTIES (OP_PARTY_CODE) VALUES (?)"), {code});
    EXPECT_EQ(orv::parties::Next_Depositor_Code(conn()), 11);  // not "9" + 1 in text order
    EXPECT_EQ(orv::parties::Next_Other_Party_Code(conn()), 25);
}

class SupplierSheet : public ::testing::Test {
protected:
    void SetUp() override { Init_Printer_Codes(); }
    // Prints the sheet to a file and reads it back as lines. The text ends with CR LF, which
    // leaves an empty last piece after the split; dropping it makes lines.back() the last thing
    // printed.
    QStringList Write(const orv::parties::Supplier_Sheet& s) {
        const QString path = dir.path() + QStringLiteral("/supl.txt");
        {
            // The inner block destroys the report object before the same path is opened for
            // reading.
            orv::shell::Report_File f(path);
            orv::parties::Write_Supplier_Sheet(s, f);
            f.Close();
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    // Compares without the indentation, so a match says nothing about columns; those are checked
    // with indexOf on the untrimmed line. Gives -1 when no line matches.
    static int Line_Starting(const QStringList& lines, const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(text)) return i;
        return -1;
    }
    QTemporaryDir dir;
};

TEST_F(SupplierSheet, WithoutACodeOnlyTheClosingLinesArePrinted) {
    EXPECT_EQ(Write({}), (QStringList{g_PrnCondensedOff.Text(), g_PrnFormFeed.Text()}));
}

TEST_F(SupplierSheet, FieldsKeepTheirColumnsAndALongLeftValuePushesTheRightOne) {
    orv::parties::Supplier_Sheet s;
    s.code = QStringLiteral("S00007");
    s.cst = QStringLiteral("C1");
    s.name = QString(80, QLatin1Char('N'));   // "Name : " at 8 reaches past column 92
    s.lst = QStringLiteral("L1");
    // The filled second row shows that the empty first row alone suppresses the whole block.
    s.sisters = {{QString(), QString()}, {QStringLiteral("S00009"), QStringLiteral("Late Row")}};
    s.papers = {{QStringLiteral("Bill"), true}, {QStringLiteral("Old form"), false}, {QStringLiteral("Ticket"), true}};
    const QStringList lines = Write(s);

    const int code = Line_Starting(lines, QStringLiteral("Supplier          : S00007"));
    // Stops here on -1, which would otherwise index the list below.
    ASSERT_GE(code, 0);
    EXPECT_EQ(lines[code].indexOf(QStringLiteral("CST No")), 92);   // column 93
    EXPECT_EQ(lines[code].indexOf(QStringLiteral("Supplier ")), 7); // column 8
    const int name = code + 1;
    EXPECT_FALSE(lines[name].contains(QStringLiteral("LST No")));
    // The pushed value gets a line of its own and starts at index 91, which is column 92, one
    // before CST No.
    EXPECT_EQ(lines[name + 1].indexOf(QStringLiteral("LST No")), 91);
    // A sister grid whose first row is empty prints no sister block.
    EXPECT_EQ(Line_Starting(lines, g_PrnBoldOn.Text() + QStringLiteral("Sister")), -1);
    // Inactive papers are skipped without renumbering.
    EXPECT_GE(Line_Starting(lines, QStringLiteral("1  Bill")), 0);
    EXPECT_EQ(Line_Starting(lines, QStringLiteral("2  Old form")), -1);
    EXPECT_GE(Line_Starting(lines, QStringLiteral("3  Ticket")), 0);
    EXPECT_EQ(lines.back(), g_PrnFormFeed.Text());
}

} // namespace
