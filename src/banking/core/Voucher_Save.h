#pragma once
#include "banking/core/Voucher_Doc.h"
#include "platform/db/Connection.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "server/Posting.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Saving and posting one bank or cash document of any kind: the bank or cash
// line (row 0), the lines with their tax, vehicle and asset-staging rows, and
// the rows of the kind's panel, written in one transaction and posted inside
// it.
namespace orv::db { class Connection; class Row; class Transaction; }

namespace orv::vouchers {

// A save refused by a rule, with nothing left in the database: shown (after
// the rollback) as the message as it stands.
struct Voucher_Refusal : orv::db::Refusal {
    Voucher_Refusal(QString message, int style, QString title = QString())
        : orv::db::Refusal(message, style, title), Message(std::move(message)), Style(style), Title(std::move(title)) {}
    QString Message;
    int Style;
    QString Title;
};

// The posting routine refused the document (rolled back): shown as
// "Error : " and the description.
struct Posting_Refusal : orv::db::Refusal {
    explicit Posting_Refusal(QString description)
        : orv::db::Refusal(description, QStringLiteral("Error : ") + description, 0), Description(std::move(description)) {}
    QString Description;
};

// Runs a save's posting step (the posting of its document, a journal made
// for it): a failure of it refuses the save as the posting's, except a
// deadlock or serialisation failure between clients, which is no fault of
// the document and goes on as it is, so that the save is run again whole or
// told in the program's words for it (Save_Flow).
template <typename Step>
void As_Posting(const Step& step) {
    try {
        step();
    } catch (const orv::db::DbError& e) {
        if (orv::server::Is_Transient_Failure(e)) throw;
        throw Posting_Refusal(e.Description);
    }
}

// The signed net of a cash or bank voucher in paise, debits positive: the
// lines and the knock-offs (each on the side opposite its bill). The cash or
// bank line takes the other side of it.
qint64 Doc_Net_Paise(const Bank_Doc& doc);

// The checks a cash or bank voucher's figures must pass, in paise, before
// anything is written; throws Voucher_Refusal.
void Check_Doc_Figures(const Bank_Doc& doc);

struct Saved_Voucher {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
};

// The one save of every bank document, inside the caller's transaction on
// `c` (a form's save flow): the kind's checks of the figures, then the id
// (given to trxIdTaken as soon as it is drawn), the kind's rows (what it
// reads again under a lock first), posting, the number (last, so that its
// barrel stays locked only until the commit) and the rows that keep it.
// Without a panel the document is a cash or bank voucher: row 0, the lines
// with their companions, one knock-off for each open bill settled (bills
// re-read under a lock). Throws Voucher_Refusal, Posting_Refusal or
// orv::db::DbError; the caller's rollback leaves nothing.
Saved_Voucher Write_Bank_Doc(orv::db::Connection& c, const Bank_Doc& doc, orv::doc::Trx_Id* trxIdTaken = nullptr);
// The same in a transaction of its own, committed (the saves outside a form).
Saved_Voucher Save_Bank_Doc(const Bank_Doc& doc, orv::doc::Trx_Id* trxIdTaken = nullptr);

// ---- Shared by the bank documents' saves (the cash and bank vouchers, the
// lease-rent voucher, the equity bank documents, the conveyance payment)

// The asset waiting for capitalisation that a line with an asset description
// stages; a line without an in-service date fails the save.
struct Staging_Of {
    orv::doc::Trx_Id trxId;
    int srNo = 0;
    int company = 0;
    QString year, supplier, enteredBy;
    QDateTime now;
};
void Insert_Asset_Staging(orv::db::Connection& c, const Staging_Of& of, const Line& l);

// The bank-side save of one document, inside the caller's transaction on
// `c`: made, it has read a manual barrel's typed number (a text that is no
// number fails the save, DbError 13, before anything is written), drawn the
// id (given to trxIdTaken at once) and read the server's clock. The caller
// writes the rows (Head_Columns on each), then Finish posts and numbers; the
// caller's transaction commits or rolls back the whole.
class Bank_Doc_Save {
public:
    Bank_Doc_Save(orv::db::Connection& c, const Bank_Doc_Head& head, orv::doc::Trx_Id* trxIdTaken = nullptr);
    Bank_Doc_Save(const Bank_Doc_Save&) = delete;
    Bank_Doc_Save& operator=(const Bank_Doc_Save&) = delete;

    orv::db::Connection& Conn() const { return c_; }
    orv::doc::Trx_Id Trx_Id() const { return trxId_; }
    const QDateTime& Now() const { return now_; }

    // The columns every row of the document carries: its key, year,
    // companies, type, period and run, date, bank account and entry time.
    void Head_Columns(orv::db::Row& r, int srNo) const;

    // The document's lines, each as its own ledger row (Set_Line_Columns,
    // then the kind's header columns by `columns`), followed by its tax and
    // vehicle rows and, for a line with an asset, the asset staged for
    // capitalisation (staging's id and line filled in here). The last line's
    // number, or `none` when there is no line.
    int Insert_Lines(const std::vector<Line>& lines, const std::function<void(orv::db::Row&, int srNo)>& columns,
                     Staging_Of staging, int none);

    // Posts the document (a refusal becomes Posting_Refusal), takes its
    // number (Post_And_Number) and runs `numbered` with it (rows elsewhere
    // that keep the number).
    Saved_Voucher Finish(const std::function<void(orv::doc::Doc_No docNo)>& numbered = {});

private:
    const Bank_Doc_Head& head_;
    orv::db::Connection& c_;
    orv::doc::Doc_No typed_;
    orv::doc::Trx_Id trxId_;
    QDateTime now_;
};

// Whether the document's rows carry its cheque number and date: a
// batch-cheque account's payment gets both in its batch and carries none
// now (a number stored here would make the batch pass the payment over).
bool Carries_Cheque(const Bank_Doc_Head& head, bool payment);

// An id the program wrote into a box or cell (a picked record's): NULL when
// empty, else its whole number.
QVariant Num_Or_Null(const QString& text);
QVariant Null_If_Empty(const QString& text);
// The columns a line gives its ledger row, as the bank voucher saves write
// them: the line's own columns (orv::entry::Fill_Row) with the particulars,
// telephone and references trimmed, the deal's id only for a line naming a
// deal, and neither the line's party nor its link: the header gives the
// party (or none) and the caller links the line. Set the header's columns
// after these. Junk in a date cell fails the save.
void Set_Line_Columns(orv::db::Row& r, const Line& l);
// The tax row (when the line has a tax type) and the vehicle row (when it
// names a vehicle) of a line written as TM_SRNO srNo.
void Insert_Line_Companions(orv::db::Connection& c, orv::doc::Trx_Id trxId, int srNo, const Line& l);
// The end of every save: posts the document (a refusal becomes
// Posting_Refusal), then takes its number (the barrel's next, or the typed
// one when no document has it: DbError -2147221503 otherwise) and writes it
// on the rows. The caller commits.
orv::doc::Doc_No Post_And_Number(orv::db::Connection& c, orv::doc::Trx_Id trxId, const QString& year, orv::doc::Company_Id company,
                                 const QString& trxType, bool autoNumber, orv::doc::Doc_No typedDocNo);

} // namespace orv::vouchers
