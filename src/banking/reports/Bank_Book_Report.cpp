#include "banking/reports/Bank_Book_Report.h"

#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "banking/reports/Book_Text.h"
#include "platform/shell/Report_Text.h"

#include <QHash>
#include <QLocale>

namespace orv::banking {

using namespace book_text;

namespace {


QString Dmy(const QDate& d) { return Day_Text(d, '/'); }
QString Month(const QDate& d) { return English(d, "MMM-yyyy"); }
QString Centring(const QString& text, int width) { return Half(width - static_cast<int>(text.size())); }
QString Page_Number(int n) { return QStringLiteral(" %1 ").arg(n); }

// The page state of one book: page number and the lines counted on it.
struct Pages {
    Report_File& f;
    int page = 1;
    int lines = 0;
};

void Detail_Heading(Pages& pg, const Bank_Book_Print& p) {
    Report_File& f = pg.f;
    const bool cash = p.sel.cash;
    const int w = cash ? 120 : 140;
    const QString name = Printable_Text(p.companyName);
    const QString title = Bank_Book_Title(p);
    const QString pad = Centring(name, w);
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOn);
    f.Print_Coded_Line(Blanks(5) + pad + g_PrnBoldOn + name);
    f.Print_Coded_Line(Blanks(5) + pad + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(Blanks(5) + Centring(title, w) + title);
    const QString bank = Printable_Text(p.bankName).trimmed();
    f.Print_Line(Blanks(5) + QStringLiteral("Bank     : ") + QString::number(p.sel.bankCode) + QLatin1Char('/') +
                 Printable_Text(p.bankName) + Blanks((cash ? 96 : 116) - static_cast<int>(bank.size())) + QStringLiteral("Page : ") +
                 Page_Number(pg.page));
    f.Print_Line(Blanks(5) + QStringLiteral("Run Date : ") + p.runAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    f.Print_Line(Blanks(5) + QString(w, QLatin1Char('-')));
    f.Print_Line();
    if (cash) {
        f.Print_Line(Blanks(5) + QStringLiteral("Doc     Doc.        Particulars                                  Charge  "
                                                "Team  Loc      Amount        Amount  Status"));
        f.Print_Line(Blanks(5) + QStringLiteral("No.     Date                                                     Company "
                                                "               Dr(Rs.)       Cr(Rs.)       "));
    } else {
        f.Print_Line(Blanks(5) + QStringLiteral("Doc     Doc.        Cheque No.  Cheque      Particulars                    "
                                                "                  Team  Loc      Amount        Amount  Status"));
        f.Print_Line(Blanks(5) + QStringLiteral("No.     Date                    Date                                       "
                                                "                                 Dr(Rs.)       Cr(Rs.)       "));
    }
    f.Print_Line(Blanks(5) + QString(w, QLatin1Char('-')));
    f.Print_Line();
    ++pg.page;
    pg.lines = 13;
}

void Check(Pages& pg, const Bank_Book_Print& p, int limit, int k) {
    if (pg.lines < limit) {
        pg.lines += k;
        return;
    }
    pg.f.Print_Coded_Line(g_PrnFormFeed);
    Detail_Heading(pg, p);
}

Coded_Text Group_Total(int lead, qint64 dr, qint64 cr) {
    return Blanks(lead) + g_PrnBoldOn + QStringLiteral("Transaction Total : ") + Right(PaiseText(dr), 12) + Blanks(2) +
           Right(PaiseText(cr), 12) + g_PrnBoldOff;
}

// A party's name as the books print it (40 columns and two blanks), read
// once a run: a book names the same few parties on thousands of lines.
class Party_Names {
public:
    QString Field(const QString& type, const QString& code) {
        const QString key = type + QLatin1Char('|') + code;
        auto it = names_.constFind(key);
        if (it == names_.constEnd()) {
            const QString name = Printable_Text(Get_Party_Name(type, code)).trimmed();
            it = names_.insert(key, name.isEmpty() ? Blanks(42) : Left(name.left(40).trimmed(), 40) + Blanks(2));
        }
        return *it;
    }

private:
    QHash<QString, QString> names_;
};


// The narration's lines as the books print them, trimmed: one that fits the
// width is its own line.
QStringList Narration_Lines(const QString& particulars, int width) {
    const QString t = Printable_Text(particulars);
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == QLatin1Char(' ')) ++a;
    while (b > a && t[b - 1] == QLatin1Char(' ')) --b;
    if (b - a <= width) return {t.mid(a, b - a).trimmed()};
    QStringList lines = Wrap_Text(t, width);
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

// The cash book's page check: the break comes first, the block's lines are
// counted either way.
void Cash_Check(Pages& pg, const Bank_Book_Print& p, int limit, int k) {
    if (pg.lines >= limit) {
        pg.f.Print_Coded_Line(g_PrnFormFeed);
        Detail_Heading(pg, p);
    }
    pg.lines += k;
}

Coded_Text Balance_Line(const QString& label, const QDate& day, qint64 paise, int lead) {
    const QString a = PaiseText(paise);
    return Blanks(5) + g_PrnBoldOn + Blanks(lead - (35 + static_cast<int>(a.size()))) + label + Dmy(day) +
           QStringLiteral(" : ") + Balance_Text(paise) + g_PrnBoldOff;
}

// The cash book keeps its account's own lines: each document's first line
// (the cash line) carries the document, the others stand beneath it.
bool Write_Cash_Book_Detail(Pages& pg, const Bank_Book_Print& p, const std::vector<Book_Line>& lines) {
    Report_File& f = pg.f;
    const qint64 opening = Book_Opening(p.sel.company, p.sel.bankGl, p.sel.fromMonth);
    f.Print_Coded_Line(Balance_Line(QStringLiteral("Opening Balance as on "), p.range.start, opening, 120));
    f.Print_Line();
    Party_Names names;
    auto partyName = [&](const QString& type, const QString& code) {
        if (type != QLatin1String("C") && type != QLatin1String("S") && type != QLatin1String("I")) return Blanks(42);
        return names.Field(type, code);
    };
    int row = 0;
    QString prevType;
    qint64 prevDocNo = 0;
    qint64 prevTrx = 0;
    qint64 groupDr = 0, groupCr = 0, accDr = 0, accCr = 0;
    auto groupTotal = [&] {
        return Blanks(79) + g_PrnBoldOn + QStringLiteral("Transaction Total : ") + Right(PaiseText(groupDr), 12) + Blanks(2) +
               Right(PaiseText(groupCr), 12) + g_PrnBoldOff;
    };
    for (const Book_Line& l : lines) {
        ++row;
        const qint64 docNo = orv::typed::Shown_Whole(l.docNo);
        const bool own = l.glCode == p.sel.bankGl;
        if (l.trxType != prevType) {
            if (row > 1) {
                Cash_Check(pg, p, 64, 2);
                f.Print_Line(Blanks(5) + QStringLiteral("***"));
                f.Print_Coded_Line(groupTotal());
            }
            groupDr = groupCr = 0;
            Cash_Check(pg, p, 64, 2);
            const QString desc = Printable_Text(l.typeDesc).trimmed();
            f.Print_Coded_Line(Blanks(5) + g_PrnBoldOn + l.trxType + QStringLiteral(" : ") + desc + g_PrnBoldOff);
            f.Print_Coded_Line(Blanks(5) + g_PrnBoldOn + QString(l.trxType.size() + 3 + desc.size(), QLatin1Char('-')) +
                         g_PrnBoldOff);
        } else if (docNo != prevDocNo && docNo != prevDocNo + 1) {
            Cash_Check(pg, p, 66, 1);
            f.Print_Line(Blanks(5) + QStringLiteral("***"));
        }
        Cash_Check(pg, p, 65, 2);
        if (l.status == QLatin1String("C")) {
            if (docNo != prevDocNo)
                f.Print_Line(Blanks(5) + Left(l.docNo.trimmed(), 6) + Blanks(2) + Left(Dmy(l.docDate), 10) + Blanks(2) +
                             QStringLiteral("*** CANCELLED ***"));
        } else {
            if (own && l.drCr == QLatin1String("D")) accDr += l.amount;
            if (own && l.drCr == QLatin1String("C")) accCr += l.amount;
            const QStringList narration = Narration_Lines(l.particulars, 40);
            QString line;
            if (l.trxId != prevTrx) {
                line = Blanks(5) + Left(l.docNo.trimmed(), 6) + Blanks(2) + Left(Dmy(l.docDate), 10) + Blanks(2);
                if (!l.partyCode.isEmpty())
                    line += Printable_Text(l.partyCode) + Blanks(10 - static_cast<int>(l.partyCode.trimmed().size())) +
                            partyName(l.partyType, l.partyCode);
                else
                    line += Blanks(10) + Left(narration.value(0), 40) + Blanks(2);
            } else {
                line = Blanks(25) + Left(l.glCode.trimmed(), 8) + Blanks(2) +
                       Left(Printable_Text(l.glDesc).left(40).trimmed(), 40) + Blanks(2);
            }
            line += Left(QString::number(l.chargeCompany), 2) + Blanks(2) + Left(l.team.trimmed(), 4) + Blanks(2) +
                    Left(l.loc.trimmed(), 2) + Blanks(2);
            if (l.drCr == QLatin1String("D")) {
                line += Right(PaiseText(l.amount), 12) + Blanks(16);
                groupDr += l.amount;
            } else if (l.drCr == QLatin1String("C")) {
                line += Blanks(14) + Right(PaiseText(l.amount), 12) + Blanks(2);
                groupCr += l.amount;
            }
            if (own && l.reversed) line += QStringLiteral("Reversed");
            f.Print_Line(line);
            if (l.trxId == prevTrx) {
                for (int i = 0; i < narration.size(); ++i) {
                    if (i > 0) ++pg.lines;
                    f.Print_Line(Blanks(35) + narration[i]);
                }
            }
        }
        prevDocNo = docNo;
        prevTrx = l.trxId;
        prevType = l.trxType;
    }
    Cash_Check(pg, p, 58, 8);
    f.Print_Line();
    f.Print_Coded_Line(groupTotal());
    f.Print_Line(Blanks(5) + QString(120, QLatin1Char('-')));
    f.Print_Line();
    f.Print_Coded_Line(Blanks(91) + g_PrnBoldOn + QStringLiteral("Total : ") + Right(PaiseText(accDr), 12) + Blanks(2) +
                 Right(PaiseText(accCr), 12) + g_PrnBoldOff);
    f.Print_Line(Blanks(5) + QString(120, QLatin1Char('-')));
    f.Print_Line();
    // Cash in hand: the account's own debits add to it.
    f.Print_Coded_Line(Balance_Line(QStringLiteral("Closing Balance as on "), p.range.end, opening + accDr - accCr, 120));
    f.Print_Coded_Line(g_PrnCondensedOff + g_PrnFormFeed);
    return true;
}

} // namespace

QString Balance_Text(qint64 paise) {
    return paise >= 0 ? PaiseText(paise) : PaiseText(-paise) + QStringLiteral("Cr");
}

QString Bank_Book_Title(const Bank_Book_Print& p) {
    const QString book = p.sel.cash ? QStringLiteral("Cash") : QStringLiteral("Bank");
    return (p.sel.postedOnly ? book + QStringLiteral(" Book For The Period From ")
                             : QStringLiteral("Check List For ") + book + QStringLiteral(" Transactions For The Period From ")) +
           Month(p.sel.fromMonth) + QStringLiteral(" To ") + Month(p.sel.toMonth);
}

bool Write_Bank_Book_Detail(Report_File& f, const Bank_Book_Print& p) {
    Pages pg{f};
    Detail_Heading(pg, p);
    const auto lines = Bank_Book_Lines(p.sel);
    if (lines.empty()) return false;
    if (p.sel.cash) return Write_Cash_Book_Detail(pg, p, lines);
    // The account's opening at the start of the From month, from the chain
    // of balances (the same figure every book prints).
    const qint64 opening = Book_Opening(p.sel.company, p.sel.bankGl, p.sel.fromMonth);
    const QString a = PaiseText(opening);
    f.Print_Coded_Line(Blanks(5) + g_PrnBoldOn + Blanks(132 - (35 + static_cast<int>(a.size()))) +
                 QStringLiteral("Opening Balance as on ") + Dmy(p.range.start) + QStringLiteral(" : ") +
                 Balance_Text(opening) + g_PrnBoldOff);
    f.Print_Line();
    Party_Names names;
    QString line;  // the line being built, its room kept from line to line
    int row = 0;
    QString prevType;
    qint64 prevDocNo = 0;
    qint64 prevTrx = 0;
    qint64 groupDr = 0, groupCr = 0, sumDr = 0, sumCr = 0;
    for (const Book_Line& l : lines) {
        ++row;
        const qint64 docNo = orv::typed::Shown_Whole(l.docNo);
        if (l.trxType != prevType) {
            if (row > 1) {
                Check(pg, p, 66, 2);
                f.Print_Line(Blanks(5) + QStringLiteral("***"));
                f.Print_Coded_Line(Group_Total(91, groupDr, groupCr));
            }
            groupDr = groupCr = 0;
            Check(pg, p, 66, 2);
            const QString desc = Printable_Text(l.typeDesc).trimmed();
            f.Print_Coded_Line(Blanks(5) + g_PrnBoldOn + l.trxType +
                         (desc.isEmpty() ? QStringLiteral(" : ") : QStringLiteral(" : ") + desc) + g_PrnBoldOff);
            f.Print_Coded_Line(Blanks(5) + g_PrnBoldOn + QString(l.trxType.size() + 3 + desc.size(), QLatin1Char('-')) +
                         g_PrnBoldOff);
        } else if (docNo != prevDocNo && docNo != prevDocNo + 1) {
            Check(pg, p, 67, 1);
            f.Print_Line(Blanks(5) + QStringLiteral("***"));
        }
        Check(pg, p, 66, 2);
        auto docHead = [&] {
            line.clear();
            Add_Blanks(line, 5);
            Add_Left(line, l.docNo.trimmed(), 6);
            Add_Blanks(line, 2);
            Add_Left(line, Dmy(l.docDate), 10);
            Add_Blanks(line, 2);
        };
        if (l.status == QLatin1String("C")) {
            if (docNo != prevDocNo) {
                Check(pg, p, 67, 1);
                docHead();
                line += QLatin1String("*** CANCELLED ***");
                f.Print_Line(line);
            }
        } else {
            if (l.drCr == QLatin1String("C")) sumCr += l.amount;
            else if (l.drCr == QLatin1String("D")) sumDr += l.amount;
            const QStringList narration = Narration_Lines(l.particulars, 40);
            if (l.trxId != prevTrx) {
                Check(pg, p, 67, 1);
                docHead();
                line += Printable_Text(l.chequeNo).trimmed();
                Add_Blanks(line, 10 - static_cast<int>(l.chequeNo.left(10).size()));
                Add_Blanks(line, 2);
                Add_Left(line, Dmy(l.chequeDate), 10);
                Add_Blanks(line, 2);
                if (!l.partyCode.isEmpty()) {
                    line += Printable_Text(l.partyCode);
                    Add_Blanks(line, 10 - static_cast<int>(l.partyCode.trimmed().size()));
                    line += names.Field(l.partyType, l.partyCode);
                } else {
                    Add_Blanks(line, 10);
                    Add_Left(line, narration.value(0), 40);
                    Add_Blanks(line, 2);
                }
                f.Print_Line(line);
            }
            Check(pg, p, 67, 1);
            line.clear();
            Add_Blanks(line, 49);
            Add_Left(line, l.glCode.trimmed(), 8);
            Add_Blanks(line, 2);
            Add_Left(line, Printable_Text(l.glDesc).left(40).trimmed(), 40);
            Add_Blanks(line, 2);
            Add_Left(line, l.team.trimmed(), 4);
            Add_Blanks(line, 2);
            Add_Left(line, l.loc.trimmed(), 2);
            Add_Blanks(line, 2);
            if (l.drCr == QLatin1String("D")) {
                Add_Right(line, PaiseText(l.amount), 12);
                Add_Blanks(line, 16);
                groupDr += l.amount;
            } else if (l.drCr == QLatin1String("C")) {
                Add_Blanks(line, 14);
                Add_Right(line, PaiseText(l.amount), 12);
                Add_Blanks(line, 2);
                groupCr += l.amount;
            }
            if (l.reversed) line += QLatin1String("Reversed");
            f.Print_Line(line);
            for (int i = 0; i < narration.size(); ++i) {
                if (i > 0) Check(pg, p, 67, 1);
                line.clear();
                Add_Blanks(line, 59);
                line += narration[i];
                f.Print_Line(line);
            }
        }
        prevDocNo = docNo;
        prevTrx = l.trxId;
        prevType = l.trxType;
    }
    Check(pg, p, 60, 8);
    f.Print_Line();
    f.Print_Coded_Line(Group_Total(99, groupDr, groupCr));
    f.Print_Line(Blanks(5) + QString(140, QLatin1Char('-')));
    f.Print_Line();
    f.Print_Coded_Line(Blanks(111) + g_PrnBoldOn + QStringLiteral("Total : ") + Right(PaiseText(sumCr), 12) + Blanks(2) +
                 Right(PaiseText(sumDr), 12) + g_PrnBoldOff);
    f.Print_Line(Blanks(5) + QString(140, QLatin1Char('-')));
    f.Print_Line();
    const qint64 closing = opening + sumCr - sumDr;
    const QString c = PaiseText(closing);
    f.Print_Coded_Line(Blanks(5) + Blanks(140 - (35 + static_cast<int>(c.size()))) + g_PrnBoldOn +
                 QStringLiteral("Closing Balance as on ") + Dmy(p.range.end) + QStringLiteral(" : ") +
                 Balance_Text(closing) + g_PrnBoldOff);
    f.Print_Coded_Line(g_PrnCondensedOff + g_PrnFormFeed);
    return true;
}

namespace {

void Summary_Heading(Pages& pg, const Bank_Book_Print& p) {
    Report_File& f = pg.f;
    const QString name = Printable_Text(p.companyName);
    const QString title = Bank_Book_Title(p);
    const QString pad = Centring(name, 107);
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOn);
    f.Print_Coded_Line(Blanks(5) + pad + g_PrnBoldOn + name);
    f.Print_Coded_Line(Blanks(5) + pad + QString(name.size(), QLatin1Char('-')) + g_PrnBoldOff);
    f.Print_Line(Blanks(5) + Centring(title, 107) + title);
    f.Print_Line(Blanks(5) + QStringLiteral("Run Date : ") + English(p.runAt, "dd-MMM-yyyy HH:mm") +
                 Blanks(73) + QStringLiteral("Page No : ") + Page_Number(pg.page));
    f.Print_Line(Blanks(5) + QString(107, QLatin1Char('_')));
    f.Print_Line();
    f.Print_Line(Blanks(5) + QStringLiteral("Trx    Trx                       Src  GLCode GL Description            Chg  "
                                            "         Debit           Credit"));
    f.Print_Line(Blanks(5) + QStringLiteral("Type   Description               Comp                                  Comp  "
                                            "        (Rs.)            (Rs.)"));
    f.Print_Line(Blanks(5) + QString(107, QLatin1Char('_')));
    f.Print_Line();
    ++pg.page;
    pg.lines = 13;
}

QString Amount14(qint64 paise) { return Right(PaiseText(paise), 14); }
QString Company(int id) { return Page_Number(id); }

} // namespace

void Write_Bank_Book_Summary(Report_File& f, const Bank_Book_Print& p) {
    Pages pg{f};
    Summary_Heading(pg, p);
    QString prevType;
    qint64 dr = 0, cr = 0;
    bool first = true;
    for (const Book_Group& g : Bank_Book_Groups(p.sel)) {
        if (pg.lines < 66) ++pg.lines;
        else {
            f.Print_Coded_Line(g_PrnFormFeed);
            Summary_Heading(pg, p);
        }
        if (first || g.trxType != prevType) {
            At(f, 6, g.trxType.trimmed());
            At(f, 13, Printable_Text(g.typeDesc).left(25).trimmed());
            At(f, 38, Company(g.srcCompany));
        }
        At(f, 44, g.glCode.trimmed());
        At(f, 51, Printable_Text(g.glDesc).left(25).trimmed());
        At(f, 77, Company(g.chargeCompany));
        At(f, 82, Amount14(g.debit));
        At(f, 99, Amount14(g.credit));
        f.Print_Line();
        dr += g.debit;
        cr += g.credit;
        prevType = g.trxType;
        first = false;
    }
    if (pg.lines >= 63) {
        f.Print_Coded_Line(g_PrnFormFeed);
        Summary_Heading(pg, p);
    }
    f.Print_Line(Blanks(5) + QString(107, QLatin1Char('_')));
    f.Print_Line();
    At(f, 51, QStringLiteral("Total"));
    f.Print(Blanks(5));
    At(f, 82, Amount14(dr));
    At(f, 99, Amount14(cr));
    f.Print_Line();
}

} // namespace orv::banking
