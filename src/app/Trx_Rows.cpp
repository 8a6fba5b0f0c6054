#include "app/Trx_Rows.h"

#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/DbError.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "server/Posting.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

// What the rows of a document posted as it is written carry.
struct Posted_Marks {
    QString user;
    std::set<int> bills;  // lines that are bills of their own
};

// How the rows get their document number (Later: set afterwards, for rows of
// an automatic barrel; a typed number is written as it is).
enum class Number { Given, DrawnHere, Later };

// One document's rows to write.
struct Rows_Of {
    const Trx_Header* header;
    const std::vector<Trx_Line>* lines;
    Posted_Marks marks;  // used when the rows are written posted
};

// The statement that writes a document's rows drawing their number, kept to
// go to the server with the commit (Transaction::Commit_After).
using Held_Statement = orv::db::Row::Statement;

// The number a numbered insert's first row hands back. The insert fails on
// the server when there is no barrel (below), so that a commit sent with it
// never goes through without the number.
orv::doc::Doc_No Drawn_No(const QVariant& docNo) {
    const orv::db::Field field(QStringLiteral("TM_DOCNO"), docNo);
    if (field.IsNull())
        throw orv::db::DbError(ErrNoDocBarrel, QStringLiteral("Document Barrel not defined"), QStringLiteral("Doc_Numbering"));
    return field.DocNo();
}

// Writes the rows of one or more documents: on PostgreSQL more than 16 of
// them as one statement of arrays, otherwise 64 rows to a statement while
// that many are left, then up to 16 (so a few statement texts serve every
// document). Posted rows carry the
// posting's marks. A number drawn here (one document) comes from the barrel
// in the first statement on PostgreSQL, and is handed back; given `held`,
// that statement, when it is the only one, is not run but handed to the
// caller to send with its commit (and 0 comes back).
orv::doc::Doc_No WriteRows(const std::vector<Rows_Of>& docs, bool posted, Number number, Held_Statement* held = nullptr) {
    auto& c = orv::db::Shared();
    const bool pg = c.isPostgres();
    orv::doc::Doc_No docNo = docs.size() == 1 ? docs.front().header->docNo : orv::doc::Doc_No();
    std::vector<std::pair<const Rows_Of*, const Trx_Line*>> all;
    for (const auto& d : docs)
        for (const auto& l : *d.lines) all.push_back({&d, &l});
    const bool drawInStatement = number == Number::DrawnHere && pg && docs.size() == 1 && all.size() <= 16;
    if (number == Number::DrawnHere && !drawInStatement) {
        const Trx_Header& h = *docs.front().header;
        docNo = Get_Next_Doc_No(h.year, h.srcCompany, h.trxType);
    }
    // The entry (and posting) stamp is the server's clock, read by the
    // statement itself (bound only while tests pin the clock).
    const QString nowSql = c.ClockSql();
    const QVariantList nowValues = c.ClockPinned() ? QVariantList{c.ClockValue()} : QVariantList{};
    auto rowOf = [&](size_t i, bool draw) {
        const Trx_Header& h = *all[i].first->header;
        const Trx_Line& l = *all[i].second;
        QVariant linkTrx, linkSr;
        if (l.ownBill) {
            linkTrx = h.trxId;
            linkSr = l.srNo;
        } else if (!l.linkTrxId.IsNull()) {
            linkTrx = l.linkTrxId;
            linkSr = l.linkSrNo;
        }
        const QVariant amount = orv::money::DbAmount(l.paise);
        const QString user = h.enteredBy.isEmpty() ? g_UserShortName : h.enteredBy;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_TRXID", h.trxId}, {"TM_SRNO", l.srNo}, {"TM_YEAR", h.year}, {"TM_SRC_COMPANY", h.srcCompany},
               {"TM_CHARGE_COMPANY", l.chargeCompany.IsNull() ? h.srcCompany : l.chargeCompany}, {"TM_TRXTYPE", h.trxType}});
        if (draw)  // no barrel (or one without a next number): a division by zero
            r.Set_Sql(QStringLiteral("TM_DOCNO"), QStringLiteral("(SELECT MAX(DOC_NO) * (1 / COUNT(DOC_NO)) FROM n)"));
        else
            r.Set(QStringLiteral("TM_DOCNO"), number == Number::Later && h.autoNumber
                                                  ? QVariant()
                                                  : QVariant(docs.size() == 1 ? docNo : h.docNo));
        r.Set({{"TM_PERIOD", h.period}, {"TM_SUPL_NO", h.suplNo}, {"TM_DOCDATE", h.docDate}, {"TM_GLCODE", l.glCode},
               {"TM_PARTYTYPE", l.partyType}, {"TM_PARTYCODE", l.partyCode}, {"TM_AMOUNT_ENTERED", amount},
               {"TM_AMOUNT_CONVERTED", amount}, {"TM_DRCR_FLG", orv::doc::Side_Letter(l.side)}, {"TM_LINK_TRXID", linkTrx},
               {"TM_LINK_SRNO", linkSr}, {"TM_PARTICULARS", l.particulars}, {"TM_CHARGE_LOC", l.chargeLoc},
               {"TM_CHARGE_TEAM", l.chargeTeam}, {"TM_JVTRX", h.jvTrx}, {"TM_ENTERED_BY", user},
               {"TM_ASSET_ID", l.assetId ? QVariant(l.assetId) : QVariant()}, {"TM_DEAL_TYPE", l.dealType}});
        r.Set_Sql(QStringLiteral("TM_ENTRYDATE"), nowSql, nowValues);
        if (posted) {
            const Posted_Marks& marks = all[i].first->marks;
            const bool bill = marks.bills.count(l.srNo) > 0;
            r.Set({{"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_FINALISED_BY", marks.user.left(10)}});
            r.Set_Sql(QStringLiteral("TM_FINALISED_DATE"), nowSql, nowValues);
            r.Set({{"TM_GLBAL_POSTED", QStringLiteral("Y")}, {"TM_BALAMT", bill ? amount : QVariant()},
                   {"TM_BALDRCR_FLG", bill ? QVariant(orv::doc::Side_Letter(l.side)) : QVariant()}});
        }
        return r;
    };
    // On PostgreSQL a bulk commit's rows go in one statement, each column as
    // one array: the server reads the values instead of parsing and planning
    // a statement of some two thousand of them every 64 rows. The rows keep
    // their order (the arrays are read in it).
    if (pg && !drawInStatement && all.size() > 16) {
        std::vector<orv::db::Row> rows;
        rows.reserve(all.size());
        for (size_t i = 0; i < all.size(); ++i) rows.push_back(rowOf(i, false));
        orv::db::Row::Insert_Bulk(c, rows);
        return docNo;
    }
    for (size_t start = 0, n = 0; start < all.size(); start += n) {
        // a bulk commit's many rows 64 to a statement, the rest as before
        n = all.size() - start >= 64 ? 64 : std::min<size_t>(16, all.size() - start);
        const bool draw = drawInStatement && start == 0;
        std::vector<orv::db::Row> rows;
        for (size_t i = start; i < start + n; ++i) rows.push_back(rowOf(i, draw));
        const orv::db::Row::Statement insert = orv::db::Row::Insert_Statement(rows);
        if (!draw) {
            c.Execute(insert.sql, insert.values);
            continue;
        }
        const Trx_Header& h = *docs.front().header;
        const Held_Statement numbered{QStringLiteral("WITH n AS (%1) %2 RETURNING TM_DOCNO").arg(Doc_No_Draw_Sql(), insert.sql),
                                      Doc_No_Draw_Params(h.year, h.srcCompany, h.trxType, 1) + insert.values};
        if (held && n == all.size()) {
            *held = numbered;
            return {};
        }
        orv::db::Recordset rs(c);
        try {
            rs.Open(numbered.sql, numbered.values);
        } catch (const orv::db::DbError& e) {
            Rethrow_Draw_Failure(e, h.year, h.trxType);
        }
        docNo = Drawn_No(rs.RecordCount() ? rs["TM_DOCNO"].Value : QVariant());
    }
    return docNo;
}

orv::server::New_Document New_Document_Of(const Trx_Header& h, const std::vector<Trx_Line>& lines) {
    orv::server::New_Document doc;
    doc.year = h.year;
    doc.srcCompany = h.srcCompany.value();
    doc.trxType = h.trxType;
    doc.period = h.period;
    doc.suplNo = h.suplNo;
    doc.day = h.docDate.date();
    for (const auto& l : lines) {
        orv::server::New_Line n;
        n.srNo = l.srNo;
        n.chargeCompany = l.chargeCompany.value();
        n.glCode = l.glCode;
        n.partyType = l.partyType;
        n.partyCode = l.partyCode;
        n.amount = l.paise;
        n.side = l.side;
        n.ownBill = l.ownBill;
        n.linkTrxId = l.linkTrxId;
        n.linkSrNo = l.linkSrNo;
        doc.lines.push_back(n);
    }
    return doc;
}

// A typed number that another document has: the save stops, nothing kept.
struct Number_Taken {};

// Posts a new document in the open transaction; write(bills) writes its
// rows once the typed number, if any, is claimed.
void Post_New(Trx_Header& h, const std::vector<Trx_Line>& lines, orv::server::Posting_Batch* batch,
              const std::function<void(const std::set<int>&)>& write) {
    auto& c = orv::db::Shared();
    orv::server::New_Document doc = New_Document_Of(h, lines);
    // PostgreSQL draws it with the checks; a batch has drawn its ids ahead
    if (!c.isPostgres() && !batch) doc.trxId = Get_Next_Trx_Id();
    orv::server::Post_New_Document(
        c, doc,
        [&](const std::set<int>& bills) {
            h.trxId = Checked_Trx_Id(doc.trxId.value());
            if (!h.autoNumber &&
                !Claim_Typed_Doc_No(h.docNo, h.year, h.srcCompany, h.trxType))
                throw Number_Taken{};
            write(bills);
        },
        batch);
}

// Saves and posts one document in the open transaction. Its rows are
// written last (Post_New_Document), drawing the number as they go in: on
// PostgreSQL in the rows' own statement, so that clients sharing a barrel
// wait for each other only through that statement and the commit.
// Given `held`, a numbered insert that is the save's last statement is
// handed back to go with the commit instead (the rows go first, and nothing
// is held, when a line settles a bill of the document's own).
void Post_Alone(Trx_Header& h, const std::vector<Trx_Line>& lines, Held_Statement* held = nullptr) {
    Post_New(h, lines, nullptr, [&](const std::set<int>& bills) {
        const bool last = std::none_of(lines.begin(), lines.end(),
                                       [&](const Trx_Line& l) { return !l.ownBill && !l.linkTrxId.IsNull() && l.linkTrxId == h.trxId; });
        h.docNo = WriteRows({{&h, &lines, {g_UserShortName, bills}}}, true,
                            h.autoNumber ? Number::DrawnHere : Number::Given, last ? held : nullptr);
    });
}

} // namespace

void Insert_Trx_Lines(const Trx_Header& h, const std::vector<Trx_Line>& lines) {
    if (lines.empty()) return;
    WriteRows({{&h, &lines, {}}}, false, Number::Given);
}

orv::doc::Trx_Id Save_Document(Trx_Header& h, const std::vector<Trx_Line>& lines, bool post) {
    auto& c = orv::db::Shared();
    if (post) {
        // Saved and posted in one go: the posting works from the lines in
        // hand, writes the rows already posted and draws the number last.
        // Without a savepoint of its own, a deadlock runs the whole save again.
        for (int attempt = 1;; ++attempt) {
            try {
                orv::db::Transaction trx(c);
                Held_Statement held;
                Post_Alone(h, lines, &held);
                if (held.sql.isEmpty()) {
                    trx.Commit();
                    return h.trxId;
                }
                QVariantList numbered;
                try {
                    numbered = trx.Commit_After(held.sql, held.values);
                } catch (const orv::db::DbError& e) {
                    Rethrow_Draw_Failure(e, h.year, h.trxType);
                } catch (const orv::db::Lost_Commit_Saved&) {
                    // saved, though the number it drew never came back: read
                    // from what was saved
                    orv::db::Recordset rs(c);
                    rs.Open(QStringLiteral("SELECT MAX(TM_DOCNO) AS TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"),
                            {h.trxId.value()});
                    numbered = {rs.RecordCount() ? rs["TM_DOCNO"].Value : QVariant()};
                }
                h.docNo = Drawn_No(numbered.isEmpty() ? QVariant() : numbered.front());
                return h.trxId;
            } catch (const Number_Taken&) {
                // Rolled back before the handler's guard shows it.
                throw orv::db::Refusal(QStringLiteral("The Given Voucher No. already used, Enter other"), orv::ui::vbCritical);
            } catch (const orv::db::DbError& e) {
                if (orv::server::Is_Transient_Failure(e) && attempt < 8) continue;
                throw;
            }
        }
    }
    orv::db::Transaction trx(c);
    const orv::doc::Company_Id company = h.srcCompany;
    if (h.autoNumber) {
        Get_Next_Trx_Id_And_Doc_No(h.year, company, h.trxType, &h.trxId, &h.docNo);
    } else {
        h.trxId = Get_Next_Trx_Id();
        if (!Claim_Typed_Doc_No(h.docNo, h.year, company, h.trxType))
            throw orv::db::Refusal(QStringLiteral("The Given Voucher No. already used, Enter other"), orv::ui::vbCritical);
    }
    Insert_Trx_Lines(h, lines);
    trx.Commit();
    return h.trxId;
}

orv::doc::Trx_Id Save_Document_In_Save(Trx_Header& h, const std::vector<Trx_Line>& lines) {
    if (!orv::db::Shared().InTransaction())
        throw orv::db::DbError(orv::db::ErrTransaction, QStringLiteral("No transaction is open on this connection"),
                               QStringLiteral("Trx_Rows"));
    try {
        Post_Alone(h, lines);
    } catch (const Number_Taken&) {
        throw orv::db::DbError(-20001, QStringLiteral("The Given Voucher No. already used, Enter other"),
                               QStringLiteral("Trx_Rows"));
    }
    return h.trxId;
}

std::vector<Bulk_Outcome> Save_Documents_In_Bulk(std::vector<Trx_Document>& docs, int perCommit) {
    auto& c = orv::db::Shared();
    std::vector<Bulk_Outcome> outcomes;
    // Without savepoints the rows of a transaction's documents wait and are
    // written together at its end, numbered; a document that settles a bill
    // still waiting has the waiting rows written first, unnumbered (their
    // numbers are set at the end). With savepoints each document writes its
    // rows at once, unnumbered.
    std::vector<Rows_Of> waiting;
    std::vector<size_t> waitingIndex;
    std::set<orv::doc::Trx_Id> waitingIds;
    std::vector<size_t> unnumbered;
    auto writeWaiting = [&] {
        if (waiting.empty()) return;
        const std::vector<Rows_Of> rows = std::move(waiting);
        const std::vector<size_t> indexes = std::move(waitingIndex);
        waiting.clear();
        waitingIndex.clear();
        waitingIds.clear();
        WriteRows(rows, true, Number::Later);
        for (size_t i : indexes)
            if (docs[i].header.autoNumber) unnumbered.push_back(i);
    };
    Walk_In_Bulk(
        docs.size(), perCommit,
        [&](size_t first, size_t end, orv::server::Posting_Batch& batch) {
            waiting.clear();
            waitingIndex.clear();
            waitingIds.clear();
            unnumbered.clear();
            std::vector<orv::server::New_Document> news;
            for (size_t i = first; i < end; ++i) news.push_back(New_Document_Of(docs[i].header, docs[i].lines));
            batch.Prepare(c, news);
        },
        [&](size_t i, orv::server::Posting_Batch& batch, bool careful) {
            Trx_Header& h = docs[i].header;
            h.trxId = {};
            for (const auto& l : docs[i].lines)
                if (!l.ownBill && waitingIds.count(l.linkTrxId)) writeWaiting();
            try {
                Post_New(h, docs[i].lines, &batch, [&](const std::set<int>& bills) {
                    waiting.push_back({&h, &docs[i].lines, {g_UserShortName, bills}});
                    waitingIndex.push_back(i);
                    waitingIds.insert(h.trxId);
                    // a document settling a bill of its own has its bill read
                    // back, and a typed number must be seen by the next claim
                    const bool ownSettled = std::any_of(docs[i].lines.begin(), docs[i].lines.end(), [&](const Trx_Line& l) {
                        return !l.ownBill && l.linkTrxId == h.trxId;
                    });
                    if (careful || ownSettled || !h.autoNumber) writeWaiting();
                });
            } catch (const Number_Taken&) {
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The Given Voucher No. already used, Enter other"),
                                       QStringLiteral("Save_Documents_In_Bulk"));
            }
            outcomes[i].trxId = h.trxId;
        },
        [&](size_t first, size_t end) {
            // The numbers, drawn last and barrel by barrel in key order, so
            // a barrel stays locked only until the commit; in the documents'
            // order within a barrel.
            std::map<std::tuple<QString, orv::doc::Company_Id, QString>, std::vector<size_t>> byBarrel;
            for (size_t i = first; i < end; ++i)
                if (outcomes[i].posted && docs[i].header.autoNumber)
                    byBarrel[{docs[i].header.year, docs[i].header.srcCompany, docs[i].header.trxType}].push_back(i);
            for (const auto& [barrel, members] : byBarrel) {
                // the barrel gave members.size() numbers in a row from the first
                qint64 next = Get_Next_Doc_Nos(std::get<0>(barrel), std::get<1>(barrel), std::get<2>(barrel),
                                               static_cast<int>(members.size()))
                                  .value();
                for (size_t i : members) docs[i].header.docNo = orv::doc::Doc_No(next++);
            }
            WriteRows(waiting, true, Number::Given);
            waiting.clear();
            waitingIndex.clear();
            waitingIds.clear();
            for (size_t k = 0; k < unnumbered.size(); k += 32) {
                const size_t n = std::min<size_t>(32, unnumbered.size() - k);
                QString cases;
                QVariantList params, idParams;
                for (size_t j = k; j < k + n; ++j) {
                    const Trx_Header& h = docs[unnumbered[j]].header;
                    cases += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC(10))");
                    params << h.trxId << h.docNo;
                    idParams << h.trxId;
                }
                const orv::db::Sql_Filter ids = orv::db::In(QStringLiteral("TM_TRXID"), idParams);
                c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_DOCNO = CASE TM_TRXID%1 END WHERE 1 = 1").arg(cases) + ids.Sql(),
                          params + ids.Values());
            }
            for (size_t i = first; i < end; ++i)
                if (outcomes[i].posted) outcomes[i].docNo = docs[i].header.docNo;
        },
        outcomes);
    return outcomes;
}

void Save_Documents_In_Save(std::vector<Trx_Document>& docs) {
    auto& c = orv::db::Shared();
    if (!c.InTransaction())
        throw orv::db::DbError(orv::db::ErrTransaction, QStringLiteral("No transaction is open on this connection"),
                               QStringLiteral("Trx_Rows"));
    if (docs.empty()) return;
    for (const auto& d : docs)
        for (const auto& l : d.lines)
            if (l.ownBill || !l.linkTrxId.IsNull())
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("A document saved with others settles no bill"),
                                       QStringLiteral("Save_Documents_In_Save"));
    orv::server::Posting_Batch batch;
    std::vector<orv::server::New_Document> news;
    news.reserve(docs.size());
    for (const auto& d : docs) news.push_back(New_Document_Of(d.header, d.lines));
    batch.Prepare(c, news);
    std::vector<Rows_Of> rows;
    rows.reserve(docs.size());
    try {
        for (auto& d : docs) {
            d.header.trxId = {};
            Post_New(d.header, d.lines, &batch, [&](const std::set<int>& bills) {
                rows.push_back({&d.header, &d.lines, {g_UserShortName, bills}});
            });
        }
    } catch (const Number_Taken&) {
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The Given Voucher No. already used, Enter other"),
                               QStringLiteral("Save_Documents_In_Save"));
    }
    batch.Apply(c);
    // The numbers last, barrel by barrel in key order, in the documents'
    // order within a barrel.
    std::map<std::tuple<QString, orv::doc::Company_Id, QString>, std::vector<Trx_Header*>> byBarrel;
    for (auto& d : docs)
        if (d.header.autoNumber) byBarrel[{d.header.year, d.header.srcCompany, d.header.trxType}].push_back(&d.header);
    for (const auto& [barrel, members] : byBarrel) {
        qint64 next = Get_Next_Doc_Nos(std::get<0>(barrel), std::get<1>(barrel), std::get<2>(barrel),
                                       static_cast<int>(members.size()))
                          .value();
        for (Trx_Header* h : members) h->docNo = orv::doc::Doc_No(next++);
    }
    WriteRows(rows, true, Number::Given);
}

