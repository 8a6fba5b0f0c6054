#pragma once
// What differs between the kinds of document the one reversal routine
// (banking/core/Bank_Reversal.h) reverses, which each kind registers
// (banking/core/Document_Kinds.h).
#include "platform/db/Refusal.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace orv::db { class Connection; }

// What differs between the kinds of document the routine reverses: the
// journal's code, its texts, and the kind's own rows. The routine takes it
// from the document it reverses (banking/core/Document_Kinds.h), never from
// the form that asks. `first` runs first in the transaction, before the
// document's rows are read under lock: the locks of the kind's own rows that
// every save of them takes before anything else (an equity document's
// holdings). `check` runs on the
// document's rows read under lock and returns a refusal (shown with the
// information icon, its informative words below it); `companions` runs
// inside the transaction after the document is marked and before the
// journal is posted. They run on the
// routine's connection; an error they throw rolls everything back.
struct Reversal_Kind {
    int jvTrx = 11;  // TM_JVTRX of the journal; 0 leaves it empty
    QString narration = QStringLiteral("Reversal of Bank Voucher ");
    QString periodRefusal = QStringLiteral(" Period cannot be earlier than that of Bank Voucher");
    QString alreadyReversed = QStringLiteral("Voucher already reversed.");
    QString linked = QStringLiteral("Document Already link with another Document,Cannot Reverse");
    bool trimNarration = false;  // the journal's narration loses its outer blanks
    std::function<void(orv::db::Connection&, qint64 docTrxId)> first;
    // The refusal's text, and below it what the rule knows (its informative
    // text); nothing when the document may go.
    std::function<std::optional<orv::db::Refusal>(orv::db::Connection&, qint64 docTrxId)> check;
    std::function<void(orv::db::Connection&, qint64 docTrxId, qint64 journalTrxId)> companions;
};
