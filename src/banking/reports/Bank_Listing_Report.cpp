#include "banking/reports/Bank_Listing_Report.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "banking/reports/Book_Text.h"
#include "platform/shell/Report_Text.h"

#include <QHash>
#include <QLocale>

#include <cmath>

using orv::money::PaiseText;
using orv::shell::Printable_Text;
using orv::shell::Report_File;

namespace orv::banking {

using namespace book_text;

namespace {


QString Dmy(const QDate& d) { return Day_Text(d, '-'); }
QString Long_Date(const QDate& d) { return English(d, "dd-MMM-yyyy"); }

struct Listing_Pages {
    Report_File& f;
    const Daily_Book_Print& p;
    int page = 1;
    int lines = 0;
    bool summary = false;

    void Heading() {
        const int w = summary ? 97 : 132;
        const int right = summary ? 100 : 135;
        const QString name = Printable_Text(p.companyName);
        const QString from = Long_Date(p.sel.fromDay), to = Long_Date(p.sel.toDay);
        const QString title = p.sel.postedOnly ? QStringLiteral("Bank Book")
                                               : QStringLiteral("Check List For Bank Transactions For The Period From ") +
                                                     from + QStringLiteral(" To ") + to;
        f.Print_Line();
        f.Print_Line(g_PrnCondensedOn);
        f.Print_Line(Blanks(3) + Half(w - static_cast<int>(name.size())) + g_PrnBoldOn + name);
        f.Print_Line(Blanks(3) + Half(w - static_cast<int>(name.size())) + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f.Print_Line(Blanks(3) + Half(w - static_cast<int>(title.size())) + title);
        f.Print(Blanks(3) + QStringLiteral("Bank     : ") + QString::number(p.sel.bankCode) + QLatin1Char('/') +
                Printable_Text(p.bankName));
        const QString run = QStringLiteral("Run Date : ") +
                            English(p.runAt, summary ? "dd-MMM-yyyy" : "dd-MMM-yyyy HH:mm");
        At(f, right - static_cast<int>(run.size()), run);
        f.Print_Line();
        f.Print(Blanks(3) + QStringLiteral("Bank Book For The Period From ") + from + QStringLiteral(" To ") + to);
        const QString pageNo = QStringLiteral(" Page No : ") + QString::number(page);
        At(f, right - static_cast<int>(pageNo.size()), pageNo);
        f.Print_Line();
        f.Print_Line(Blanks(3) + QString(w, QLatin1Char('-')));
        if (summary) {
            f.Print_Line(Blanks(3) + QStringLiteral("Trx    Trx                       GLCode GL Description                      Debit          Credit"));
            f.Print_Line(Blanks(3) + QStringLiteral("Type   Description                                                          (Rs.)           (Rs.)"));
        } else {
            f.Print_Line(Blanks(3) + QStringLiteral("Trx    Doc No Cheque No. Chq Date   Particulars                        "
                                                    "                             Amount          Amount Status"));
            f.Print_Line(Blanks(3) + QStringLiteral("Type                                                                   "
                                                    "                             Dr(Rs.)         Cr(Rs.)"));
        }
        f.Print_Line(Blanks(3) + QString(w, QLatin1Char('-')));
        f.Print_Line();
        ++page;
        lines = 12;
    }

    void Check(int n) {
        if (lines + n < 66) {
            lines += n;
            return;
        }
        f.Print_Line(g_PrnFormFeed);
        Heading();
    }
};

} // namespace

bool Write_Bank_Listing(Report_File& f, const Daily_Book_Print& p) {
    Listing_Pages pg{f, p};
    pg.Heading();
    Book_Selection sel = p.sel;
    sel.ownGlOnly = true;
    const auto lines = Daily_Book_Lines(sel);
    if (lines.empty()) {
        f.Print_Line(g_PrnCondensedOff);
        f.Print_Line(g_PrnFormFeed);
        return false;
    }
    qint64 opening = Book_Opening(p.sel.company, p.sel.bankGl, p.sel.fromDay);
    qint64 dayDr = 0, dayCr = 0;
    QHash<QString, QString> names;
    auto balanceAt = [&](qint64 paise) {
        if (paise >= 0) At(f, 96, Right(PaiseText(paise), 15));
        else At(f, 112, Right(PaiseText(-paise), 15));
    };
    auto openDay = [&](const QDate& day) {
        At(f, 4, g_PrnBoldOn + Dmy(day) + g_PrnBoldOff);
        At(f, 4, g_PrnBoldOn + QString(14, QLatin1Char('-')) + g_PrnBoldOff);
        // The underline is a line of its own: the page count takes three.
        f.Print_Line();
        At(f, 40, QStringLiteral("Opening Balance as on ") + Dmy(day) + QStringLiteral(" : "));
        balanceAt(opening);
        f.Print_Line();
    };
    auto closeDay = [&](const QDate& day) {
        At(f, 81, QString(51, QLatin1Char('-')));
        At(f, 81, QStringLiteral("Total : "));
        At(f, 96, Right(PaiseText(dayDr), 15));
        At(f, 112, Right(PaiseText(dayCr), 15));
        At(f, 81, QString(51, QLatin1Char('-')));
        const qint64 closing = opening + dayDr - dayCr;
        At(f, 40, QStringLiteral("Closing Balance as on ") + Dmy(day) + QStringLiteral(" : "));
        balanceAt(closing);
        f.Print_Line();
        opening = closing;
        dayDr = dayCr = 0;
    };
    QDate day = lines.front().docDate;
    qint32 prevTrx = 0;
    pg.Check(3);
    openDay(day);
    for (const Book_Line& l : lines) {
        if (l.docDate != day) {
            pg.Check(4);
            closeDay(day);
            pg.Check(4);
            openDay(l.docDate);
        }
        pg.Check(1);
        if (l.trxId != prevTrx) {
            At(f, 4, l.trxType);
            At(f, 11, l.docNo);
        }
        if (!l.chequeNo.isEmpty()) At(f, 18, Printable_Text(l.chequeNo));
        if (l.chequeDate.isValid()) At(f, 29, Dmy(l.chequeDate));
        QString text = Printable_Text(l.particulars);
        if (text.trimmed().isEmpty() && l.partyType == QLatin1String("C") && !l.partyCode.isEmpty()) {
            auto it = names.constFind(l.partyCode);
            if (it == names.constEnd()) it = names.insert(l.partyCode, Printable_Text(Get_Party_Name(l.partyType, l.partyCode)));
            text = *it;
        }
        const QStringList parts = text.trimmed().isEmpty() ? QStringList() : Wrap_Text(text, 40);
        if (!parts.isEmpty()) At(f, 40, parts[0]);
        // A cancelled document is listed but moves no balance.
        const bool cancelled = l.status == QLatin1String("C");
        if (l.drCr == QLatin1String("D")) {
            if (!cancelled) dayDr += l.amount;
            At(f, 96, Right(PaiseText(l.amount), 15));
        } else if (l.drCr == QLatin1String("C")) {
            if (!cancelled) dayCr += l.amount;
            At(f, 112, Right(PaiseText(l.amount), 15));
        }
        if (cancelled) At(f, 128, QStringLiteral("Cancelled"));
        else if (l.reversed) At(f, 128, QStringLiteral("Reversed"));
        f.Print_Line();
        for (int i = 1; i < parts.size(); ++i) {
            pg.Check(1);
            At(f, 40, parts[i]);
            f.Print_Line();
        }
        day = l.docDate;
        prevTrx = l.trxId;
    }
    pg.Check(4);
    closeDay(day);

    pg.summary = true;
    pg.page = 1;
    pg.Heading();
    Write_Type_Gl_Summary(f, Daily_Book_Groups(sel, lines), pg.lines, [&pg] { pg.Heading(); });
    f.Print_Line(g_PrnCondensedOff);
    f.Print_Line(g_PrnFormFeed);
    return true;
}

} // namespace orv::banking
