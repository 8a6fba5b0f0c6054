#pragma once
// The books the ledger report tests read: the standard books with every
// message recorded, the year's openings, a data folder of their own for the
// report files, and the report files read back.
#include "app/Session_State.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace orv::test {

class ReportBooksTest : public LedgerTest {
protected:
    orv::ui::Ui_Test_Scope ui;
    QTemporaryDir dir;

    void SetUp() override {
        LedgerTest::SetUp();
        g_AppDataPath = dir.path();
        conn().SetServerNowOverride(QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
    }
    // The year's openings (April 2024's first run), in paise: Dr above 0.
    void Open_Year(std::initializer_list<std::pair<const char*, qint64>> openings) {
        orv::ledger::Run first;
        orv::ledger::Read_Run(conn(), 1, QDate(2024, 4, 1), QStringLiteral("00"), &first, nullptr);
        for (const auto& [gl, paise] : openings) orv::ledger::Add_To_Openings(conn(), first, QString::fromLatin1(gl), paise);
    }
    // A report file's lines as written, and with the printer codes taken out
    // and the blanks run together.
    QStringList Raw(const char* name) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }
    // The first cells of a grid row; the first row whose cell holds the text
    // (-1 when none).
    static QStringList Row_Of(orv::ui::VSFlexGrid& g, int row, int cols) {
        QStringList cells;
        for (int c = 0; c < cols; ++c) cells << g.TextMatrix(row, c);
        return cells;
    }
    static int Find_Row(orv::ui::VSFlexGrid& g, const QString& text, int col = 0) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col) == text) return r;
        return -1;
    }
    QStringList Report(const char* name) {
        QStringList lines = Raw(name);
        for (QString& l : lines) l = l.remove(QRegularExpression(QStringLiteral("\x1b[EF]|[\x0f\x12\x0c]"))).simplified();
        return lines;
    }
};

} // namespace orv::test
