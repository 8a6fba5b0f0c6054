#pragma once
// The broker's trade file of one settlement of one exchange, brought into
// the books as posted broker bills: the strict reading of the file, the
// load (staging under a load id of its own, the split of each company's
// buys and sales into the part squared off within the settlement and the
// part delivered, the lines numbered into bills with their defaults), and
// the save of the ticked bills, each bill posted in its own transaction.
#include "platform/db/Refusal.h"
#include "platform/db/Doc_Types.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::server { class Holding_Writer; }

namespace orv::equity {

// A refusal of the file or of a load, with the message the user sees: the
// guard shows it as it stands with the critical icon; a bill's save keeps
// it as that bill's outcome.
struct Import_Refusal : orv::db::Refusal {
    explicit Import_Refusal(const QString& m) : orv::db::Refusal(m, orv::ui::vbCritical), message(m) {}
    QString message;
};

inline constexpr int Trade_Fields = 27;
// The trade file's field names, in file order.
const QStringList& Trade_Field_Names();

// The file's name: folder, "\BBM" (BSE) or "\KWF" (NSE), settlement, ".txt".
QString Trade_File_Name(const QString& folder, bool bse, const QString& setlNo);
// The settlement number names the file inside the chosen folder: an empty
// one, or one holding a path separator, is refused ("Enter Settlement No.")
// before any file is opened.
void Check_Settlement_No(const QString& setlNo);

// The trade lines of a file (Windows-1252, tab separated, a heading line
// first), each padded to 27 fields; a line whose field 16 is empty is left
// out. Throws Import_Refusal "Line n, field m: <reason>" for a short line, a
// non-numeric or negative number in a field that is read, a quantity or an
// amount wider than the books keep, a buy or a sale without its quantity or
// amount (a charge's empty figure is 0), or an impossible date; "Line n,
// field m (NAME): <head and length>" for a text longer than the staging
// column of its name holds.
std::vector<QStringList> Parse_Trade_File(const QByteArray& bytes);

// A trade's quantity is kept in thousandths of a share and a bill line's rate
// in ten-thousandths of a rupee: exact, never through a double. A quantity
// (or a rate) is one the books keep alike on both databases when it has at
// most 14 digits before the point (TM_QTY, TM_RATE and the lots' columns are
// NUMERIC(18,4)) and 15 digits in all (what SQLite keeps of a NUMERIC).
inline constexpr int Trade_Qty_Scale = 3;
inline constexpr int Trade_Rate_Scale = 4;
inline constexpr int Trade_Whole_Digits = 14;
// As the grid, the narration and the columns take them: no trailing zeros
// ("60", "12.5", "0").
QString Trade_Qty_Text(qint64 thousandths);
QString Trade_Rate_Text(qint64 tenThousandths);
// The file split as the raw grid shows it (every line after the heading).
std::vector<QStringList> Split_Trade_Lines(const QByteArray& bytes);

// One line of the bill-line grid, by its columns.
struct Import_Line {
    bool ticked = true;
    int billSeq = 0, srNo = 0;
    QString trxType, docDate;
    QDate contractDate, billDate;
    QString billNo, kind;  // "Buy", "Sale", "Exp"
    QString clientCode;
    int company = 0;  // 0: no company
    QString vallanNo, equityId, equityName;
    QString groupCode, groupName, typeCode, typeName;
    QString broker, brokerName, glCode, narration, netGl, team, loc;
    qint64 qtyMilli = 0;  // thousandths of a share
    qint64 rate4 = 0;     // ten-thousandths of a rupee
    qint64 amountPaise = 0;
    bool speculation = false;
    bool noCompany = false;
    bool missingTrxType = false, missingNetGl = false;
    qint64 Bill_Amount_Paise() const { return kind == QLatin1String("Sale") ? -amountPaise : amountPaise; }
};

struct Load_Result {
    qint64 loadId = 0;
    std::vector<Import_Line> lines;
    QStringList messages;  // shown one after the other
    int errorCount = 0;
    bool accepted = false;  // "Import && Save" may be pressed
};

// Stages the parsed lines under a new load id (replacing the staged rows of
// the same settlement and exchange), reads back this load's rows alone and
// builds the bill lines. Throws Import_Refusal (nothing staged) for an empty
// or path-like settlement number, a file without a trade line (nothing to
// import), an exchange missing from lookup type 18, a
// client code mapped to two companies, two trade groups of one kind for
// one company, settlement and equity, or a group whose quantities or amounts
// add up past what the books keep or whose rate (amount over quantity, to
// four decimals, a half to the even digit) is wider than a rate may be.
Load_Result Load_Trade_File(const QString& setlNo, bool bse, const QDate& trxDate,
                            const std::vector<QStringList>& trades);

// The company's active equity-bill type (document code 7) and its net GL code.
void Get_Bill_Trx_Type(orv::db::Connection& c, int company, QString* trxType, QString* netGl);
QString Get_Equity_Type_Desc(orv::db::Connection& c, const QString& group, const QString& type);
// The GL code of a buy or sale line in an equity group.
QString Trade_Gl(const QString& kind, const QString& group);
// The line's group changed: type and pay/rec GL emptied, a trade line's GL
// set again.
void Change_Group(Import_Line& line, const QString& code, const QString& name);

// What became of one bill of a save.
struct Bill_Outcome {
    int billSeq = 0;
    bool saved = false;
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
    QString message;      // why it was not saved
    QString informative;  // and what the rule knows beyond it, below it in its box
};

// The checks of the ticked lines before anything is written: the first
// failing message, or empty. A bought or sold line without a contract date
// is refused (Undated_Trade_Text), here and again by the bill's save.
QString Check_Import_Lines(const std::vector<Import_Line>& lines);
QString Undated_Trade_Text(int billSeq, int srNo);

// Saves the ticked lines bill by bill under a new import batch, in the
// order of their contract dates (the outcomes in that order), each bill in
// its own transaction with its posting; a bill that would come before a
// weighted-average sale already costed is refused as the bill is; a bill of which a line was imported
// before (same exchange, company, vallan, bill number, equity, kind and
// part: squared off or delivered) or
// that the posting refuses is rolled back alone. `progress` is told each
// bill done.
std::vector<Bill_Outcome> Save_Import_Bills(const std::vector<Import_Line>& lines, const QString& stkExch,
                                            const QString& setlNo, const QDate& trxDate, qint32* batchId = nullptr,
                                            const std::function<void(int, int)>& progress = {});

// What the bills of one save read of the masters, once per save: each
// company's bill type and net GL code, each broker's name.
struct Import_Masters {
    std::map<int, std::pair<QString, QString>> billTypes;
    std::map<QString, QString> payTo;
};

// Posts one saved bill of a batch inside the caller's transaction: the
// ledger lines, the broker's row 0 balancing them, a lot for each purchase
// on a GL code that keeps lots, the sales taken from the oldest lots first,
// the number and the posting (the rows written already posted), the lots
// and sales through the bill's writer of their holdings, which the caller
// made before the bill drew its id (server/Holding_Writer.h). Throws
// Import_Refusal with the message; a deadlock between clients is thrown as
// its DbError, for the caller to run the bill again. With `masters` the
// masters are read once for all the bills that share it; a `trxId` drawn
// beforehand (its import rows carry it) is the bill's id, otherwise one is
// drawn.
orv::doc::Trx_Id Post_Import_Bill(orv::db::Connection& c, orv::server::Holding_Writer& writer, qint32 batchId, int billSeq,
                                  const QString& setlNo, orv::doc::Doc_No* docNo, Import_Masters* masters = nullptr,
                                  orv::doc::Trx_Id trxId = {});

} // namespace orv::equity
