#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

// The opening balances a company's books start from. They are typed once, at
// the head of the company's balance chain: run "00" of the first period of
// its first year, where the trial balance reads the year's opening. Every
// later run carries them on; the typed rows are marked (GB_OPENING_YN "Y")
// so that no carry takes them from a run before.
namespace orv::ledger {

struct Opening_Run {
    int company = 0;
    QString year;
    QDate period;
    int periodNo = 0;
    QString suplNo;
    QString status;  // "O" open, "C" closed
};

// The head of the company's chain; nothing when the company has no run.
std::optional<Opening_Run> Head_Run(orv::db::Connection& c, int company);

struct Gl_Opening {
    QString glCode;
    qint64 dr = 0;  // paise
    qint64 cr = 0;
};

// A save refused for a reason the user can mend; the text is the message.
class Opening_Refused : public orv::db::Refusal {
public:
    explicit Opening_Refused(const QString& text) : orv::db::Refusal(text, orv::ui::vbCritical), message(text) {}
    QString message;
};

// Writes the openings of the GL codes into the run (period, run number) of
// the company, in one transaction (the caller's, or one of its own when none
// is open): refused unless that run is the company's
// head run and open (read again under lock), and unless every GL code is an
// asset or liability code and not a dummy. Each opening is stored netted on
// one side, in the year and the quarter columns, and marked typed; then the
// openings of every later run, of this year and of every later year, are set
// again from the chain. Database failures are DbError.
void Save_Gl_Openings(orv::db::Connection& c, int company, const QDate& period, const QString& suplNo,
                      const std::vector<Gl_Opening>& rows);

} // namespace orv::ledger
