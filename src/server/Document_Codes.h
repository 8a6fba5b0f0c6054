#pragma once
// The document codes (ZB_TRXTYPE.TRX_DOCCODE) the equity code tells apart,
// stated once: the words a document is called by (server/Row_Words.h), the
// bills whose weighted sales carry a journal (server/Wtavg_Journals.h), the
// equity forms and the table of document kinds
// (schema/Document_Kind_Table.h) name them from here.

namespace orv::server {

inline constexpr int Bill_Doc_Code = 7;             // a broker bill (Bill-Equity, the trade import's bills)
inline constexpr int Equity_Journal_Doc_Code = 19;  // an equity journal
inline constexpr int Journal_Doc_Code = 15;         // a journal voucher

} // namespace orv::server
