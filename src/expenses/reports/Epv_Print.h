#pragma once
#include <QString>
#include <QtGlobal>

// The expense purchase voucher print, "EPV.txt" in the user's folder: the
// firm heading, the voucher's header, its lines with their amounts, the net
// amount, and an annexure of each line's references, asset and vehicle
// details; then offered for viewing or printing. The expense voucher refund
// and the reverse-charge invoice print through it too. The party-type
// letter of the caller's party box is taken and not used.
namespace orv::expenses {

void Print_EPV(qint64 trxId, const QString& partyType);

// Writes the file only and returns its path (empty after a failure, which
// has been shown).
QString Write_EPV_Print(qint64 trxId);

} // namespace orv::expenses
