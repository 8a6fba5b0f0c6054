/*
 * Finds the kind of a saved document, or the words for refusing it. Read_Document_Kind first
 * checks that all the rows share one document code, then Marked_Kinds puts the marks of that
 * code's kinds to the header row in a single query. One mark carried decides the kind, two or more
 * refuse the document, and none leaves it to the plain kind that fits the header's party.
 */
#include "ledger/core/Document_Kind_Of.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <vector>

QString No_Kind_Refusal() { return QStringLiteral("This document cannot be reversed."); }

orv::db::Sql_Filter Mark_Filter(const Document_Kind_Row& kind) {
    switch (kind.mark) {
    case Kind_Mark::Equity_Trade:
        return orv::db::Sql_Filter::Literal("((t.TM_PARTYTYPE = 'S' AND t.TM_DEAL_TYPE = 'Q') OR EXISTS (SELECT 1 FROM ZB_EQUITY_TRX e "
                                            "WHERE e.ET_TRXID_MAIN = t.TM_TRXID))");
    case Kind_Mark::Jv_Trx:
        // The subquery looks at every row of the document through `j`, so a journal code on the
        // third row counts although `t` is the header row.
        return orv::db::Sql_Filter::Literal(
            "EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN j WHERE j.TM_TRXID = t.TM_TRXID AND j.TM_JVTRX = ?)", {kind.jvTrx});
    case Kind_Mark::Party:
    case Kind_Mark::No_Party:
    case Kind_Mark::Code: break;
    }
    // An empty filter is how Marked_Kinds recognises a kind without a mark; a new mark that falls
    // through to here would be treated as a plain kind.
    return {};
}

namespace {

QString Rows_Disagree(const QString& trxType, qint64 docNo, const QStringList& kinds) {
    // The three texts go into one arg call, which replaces them in a single pass, so a "%1" inside
    // a type or kind name is not filled in again.
    return QStringLiteral("Document %1 %2 cannot be reversed: its rows are of more than one kind (%3).")
        .arg(trxType.trimmed(), QString::number(docNo), kinds.join(QStringLiteral(", ")));
}

// The document's header row, as its kind is told from it.
struct Head_Row {
    int srNo = 0;
    QString trxType;
    qint64 docNo = 0;
    bool hasParty = false;
};

// The kinds of the document's code that its header row carries the mark
// of, each asked of it in one statement; `plain` the code's kind of no mark
// of its own that fits the header's party.
std::vector<const Document_Kind_Row*> Marked_Kinds(orv::db::Connection& c, qint64 trxId, int docCode, const Head_Row& head,
                                                   const Document_Kind_Row*& plain) {
    // `marked`, `asked` and `values` grow together: column M0 answers for marked[0], M1 for
    // marked[1]. The marks' values precede the document id and row number because their
    // placeholders stand in the SELECT list, ahead of the WHERE.
    std::vector<const Document_Kind_Row*> marked;
    QStringList asked;
    QVariantList values;
    for (const Document_Kind_Row& k : Document_Kinds()) {
        if (k.docCode != docCode) continue;
        const orv::db::Sql_Filter mark = Mark_Filter(k);
        if (mark.Empty()) {
            // A Party kind fits when the header has a party (true == true), a No_Party kind when
            // it has none (false == false), and a Code kind in both cases. If several fit, the
            // last in the table stands; if none does, `plain` stays as the caller set it.
            if (k.mark == Kind_Mark::Code || (k.mark == Kind_Mark::Party) == head.hasParty) plain = &k;
            continue;
        }
        marked.push_back(&k);
        asked << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS M%2").arg(orv::db::Condition(mark)).arg(asked.size());
        values += mark.Values();
    }
    std::vector<const Document_Kind_Row*> carried;
    // With no marks to ask, the SELECT would have no columns; `plain` has already been settled by
    // the loop.
    if (marked.empty()) return carried;
    values << trxId << head.srNo;
    orv::db::Recordset m(c);
    m.Open(QStringLiteral("SELECT ") + asked.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM ZB_FIN_TRXMAIN t WHERE t.TM_TRXID = ? AND t.TM_SRNO = ?"),
           values);
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (m[QStringLiteral("M%1").arg(i)].Int() == 1) carried.push_back(marked[i]);
    return carried;
}

} // namespace

Document_Kind_Reading Read_Document_Kind(orv::db::Connection& c, qint64 trxId) {
    Document_Kind_Reading r;
    orv::db::Recordset rows(c);
    // The left join keeps a document whose transaction type is not in the type table, so it still
    // counts as found. The order by serial number makes the first row the header.
    rows.Open(QStringLiteral("SELECT t.TM_SRNO, x.TRX_DOCCODE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_PARTYTYPE FROM ZB_FIN_TRXMAIN t "
                             "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                             "WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
              {trxId});
    if (rows.Eof()) return r;
    r.found = true;
    r.docCode = rows["TRX_DOCCODE"].Int();
    const Head_Row head{rows["TM_SRNO"].Int(), rows["TM_TRXTYPE"].Str(), rows["TM_DOCNO"].Lng(),
                        !rows["TM_PARTYTYPE"].Str().trimmed().isEmpty()};
    QStringList types;
    bool oneCode = true;
    for (; !rows.Eof(); rows.MoveNext()) {
        // Codes are compared, not types: two types under one code agree. The types are gathered
        // only to name them in the refusal.
        if (rows["TRX_DOCCODE"].Int() != r.docCode) oneCode = false;
        if (!types.contains(rows["TM_TRXTYPE"].Str().trimmed())) types << rows["TM_TRXTYPE"].Str().trimmed();
    }
    if (!oneCode) {
        r.refusal = Rows_Disagree(head.trxType, head.docNo, types);
        return r;
    }
    const Document_Kind_Row* plain = nullptr;
    const std::vector<const Document_Kind_Row*> carried = Marked_Kinds(c, trxId, r.docCode, head, plain);
    if (carried.size() > 1) {
        QStringList names;
        for (const Document_Kind_Row* k : carried) names << QLatin1String(k->name);
        r.refusal = Rows_Disagree(head.trxType, head.docNo, names);
        return r;
    }
    r.kind = carried.empty() ? plain : carried.front();
    // No mark was carried and no plain kind fits the header, or the table has no kind of this
    // code.
    if (!r.kind) r.refusal = No_Kind_Refusal();
    return r;
}
