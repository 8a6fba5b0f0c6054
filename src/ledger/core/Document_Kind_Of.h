#pragma once
#include "platform/db/Sql_Filter.h"
#include "schema/Document_Kind_Table.h"

#include <QString>
#include <QVariantList>

namespace orv::db { class Connection; }

// The kind of a saved document (schema/Document_Kind_Table.h), told from its
// rows as a whole, whichever window or finder shows it: the code of their
// transaction type, then the marks of the kinds of that code (an equity
// trade's lot rows, a journal code on any of its rows), then the party of its
// header row. A document whose rows carry the marks of two kinds, or whose
// rows are of two codes, is of none: its rows disagree, and what acts by its
// kind refuses it, naming it. A document of a code no kind has is of none
// either.
struct Document_Kind_Reading {
    bool found = false;                       // the document has rows
    const Document_Kind_Row* kind = nullptr;  // nullptr: of no kind
    int docCode = 0;                          // the code of its header row's transaction type
    QString refusal;                          // found and of no kind: why it cannot be reversed
};
Document_Kind_Reading Read_Document_Kind(orv::db::Connection& c, qint64 trxId);

// What a reversal says of a document of no kind in the table.
QString No_Kind_Refusal();

// The condition that a document's header row (alias `t`) carries the kind's
// own mark (Equity_Trade, Jv_Trx), with its values; empty for a kind told by
// its code or header party alone. The finder searches by it and the reading
// above tells the kind by it.
orv::db::Sql_Filter Mark_Filter(const Document_Kind_Row& kind);
