#pragma once
// The lines and the per-GL summary of a bank account's book over a range of
// months, as the bank book prints them. Amounts are whole paise.
#include <QDate>
#include <QString>

#include <vector>

namespace orv::banking {

struct Book_Selection {
    int company = 0;
    int bankCode = 0;
    QString bankGl;            // the account's own GL code
    QDate fromMonth, toMonth;  // first days of the months, both included
    QString docCode;           // "10", "11", "18"; empty: every code
    bool postedOnly = true;
    bool includeReversal = false;
    // The cash book keeps the account's own lines and leaves out the contra
    // GL code's (none when it is empty); the bank book leaves out its own.
    bool cash = false;
    QString contraGl;
    // The daily book selects by document date (both included) in place of
    // the months.
    QDate fromDay, toDay;
    // The listing keeps the account's own GL lines alone.
    bool ownGlOnly = false;
};

struct Book_Line {
    QString trxType, typeDesc;
    int srcCompany = 0;
    qint64 trxId = 0;
    int srNo = 0;
    QString docNo;
    QDate docDate;
    QString particulars, partyType, partyCode;
    bool reversed = false;
    QString chequeNo;
    QDate chequeDate;
    qint64 amount = 0;
    QString drCr;
    QString glCode, glDesc, team, loc;
    int chargeCompany = 0;
    QString status;            // TM_FINALISED_FLG
    QString docCode;           // TRX_DOCCODE
};

// The other side of the account's entries: its lines on every GL code but
// its own, by type, source company, document and line.
std::vector<Book_Line> Bank_Book_Lines(const Book_Selection& s);

// The daily book's lines: every line of the account's code in the days,
// by day, type, document and line.
std::vector<Book_Line> Daily_Book_Lines(const Book_Selection& s);

struct Book_Group {
    QString trxType, typeDesc;
    int srcCompany = 0;
    QString glCode, glDesc;
    int chargeCompany = 0;
    qint64 debit = 0, credit = 0;
};

// Per type, source company, GL code (the account's own included) and
// charge company, the debit and credit sums of the company's own lines.
// With days (the daily book) or for the cash book, the contra GL code's
// lines are left out.
std::vector<Book_Group> Bank_Book_Groups(const Book_Selection& s);
// The same groups for a daily selection (fromDay set), summed from its
// lines already read (Daily_Book_Lines of the same selection) in place of a
// second pass over the ledger.
std::vector<Book_Group> Daily_Book_Groups(const Book_Selection& s, const std::vector<Book_Line>& lines);

// The first day of the From month's period and the last of the To month's,
// from the company's period rows; nothing found leaves them invalid.
struct Book_Range {
    QDate start, end;
};
Book_Range Period_Range(int company, const QDate& fromMonth, const QDate& toMonth);

} // namespace orv::banking
