#include "equity/forms/Ent_JV_IAcc.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Segments.h"
#include "app/kit/Lov_Access.h"
#include "documents/core/Jv_Doc.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"
#include "platform/db/Row.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;
namespace jcol = orv::entry::col;

namespace {

// The accrual kinds: the income and receivable GL codes of each stand in
// the securities parameters; all share the TDS GL code.
const char* kAccrualKinds =
    "SELECT SP_SECB_INTINCOME_GL AS Income_GL, SP_SECB_INTRECVEX_GL AS Receivable_GL, 'ExIntSale-Issuer' AS AccualType, "
    "SP_TDS_DUMMY_GL AS TDS_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_CLIENT_GL, SP_SECB_INTRECVEX_CLIENT_GL, 'ExSale-Client', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_CUM, SP_SECB_INTRECV_CUM, 'BuyCum-ShutPeriod', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_IP, SP_INTRECV_ISSUER_IP, 'IP Accrual', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_PRD, SP_INTRECV_ISSUER_PRD, 'Stock Accrual', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_TRF, SP_INTRECV_ISSUER_TRF, 'CertTrf_Fr_Issuer', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_TRF, SP_INTRECV_CLIENT_TRF, 'CertTrf_Fr_Client', SP_TDS_DUMMY_GL FROM ZB_SYSTEM_PARA "
    "UNION ALL SELECT SP_SECB_INTINCOME_INVEST, SP_INTRECV_ISSUER_INVEST, 'Int.Accrual-Investment', SP_TDS_DUMMY_GL "
    "FROM ZB_SYSTEM_PARA";

// Turns the GL master's party letter into the wording shown in the grid, so "C" gives "Client". A
// letter outside the table, or an empty one, gives an empty string, which leaves the cell blank.
// The match is case-sensitive.
QString Party_Type_Name(const QString& letter) {
    static const std::pair<const char*, const char*> kNames[] = {{"I", "Issuer"},   {"C", "Client"},
                                                                 {"S", "Supplier"}, {"E", "Employee"},
                                                                 {"D", "Depositor"}, {"O", "Other Parties"}};
    for (const auto& [code, name] : kNames)
        if (letter == QLatin1String(code)) return QString::fromLatin1(name);
    return {};
}

} // namespace

Ent_JV_IAcc::Ent_JV_IAcc()
    : Jv_Entry_Form(17, QStringLiteral("Interest Accrual"), QStringLiteral("Journal Voucher")) {
    // The Create JV frame stands beside the header, above the lines (under
    // it the window was taller than a 1366x768 screen's area).
    Fra_Create_JV = Named(new QGroupBox(QStringLiteral("Create JV"), this), "Fra_Create_JV");
    Form_Rows rows(Fra_Create_JV, true);
    const Pick_Row inc = rows.Pick("Txt_GLInc", "Cmd_GLInc", QStringLiteral("Income GL"), {.max = 10, .readOnly = true});
    Txt_GLInc = inc.box;
    Cmd_GLInc = inc.button;
    Txt_GLRec = rows.Text("Txt_GLRec", QStringLiteral("Receivable GL"), {.max = 10, .readOnly = true});
    Txt_GLTDS = rows.Text("Txt_GLTDS", QStringLiteral("TDS GL"), {.max = 10, .readOnly = true});
    // Copied as typed into the lines' amount cells: their kind, of either sign.
    Txt_Int_Amt = rows.Money("Txt_Int_Amt", QStringLiteral("Interest Amount"), {},
                             Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED")).Signed());
    DTP_Fr = rows.Date("DTP_Fr", QStringLiteral("Int. From Date"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To Date"));
    Cmd_Create_JV = Named(new QPushButton(QStringLiteral("Create JV"), Fra_Create_JV), "Cmd_Create_JV");
    rows.Add(Cmd_Create_JV);
    // The base constructor must already have given the form a vertical layout holding Frame1,
    // since the cast is unchecked and the rearrangement below starts from that frame's place.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    // The position is read before Frame1 is taken out, because afterwards the layout can no longer
    // find it. The new side-by-side row goes in at the same index, so whatever stood above and
    // below the header keeps its order.
    const int at = outer->indexOf(Frame1);
    outer->removeWidget(Frame1);
    auto* side = new QHBoxLayout;
    side->addWidget(Frame1, 1);
    side->addWidget(Fra_Create_JV, 1);
    outer->insertLayout(at, side);
    On(Cmd_GLInc, &QPushButton::clicked, this, [this] { Accrual_Click(); });
    On(Cmd_Create_JV, &QPushButton::clicked, this, [this] { Create_JV_Click(); });
}

// Translates the finder's number into the form's own mode and hands over to the base class's
// loading; nothing is loaded here.
void Ent_JV_IAcc::Populate_JV(qint64 trxId, int finderMode) { Jv_Entry_Form::Populate_JV(trxId, Mode_Of_Finder_Mode(finderMode)); }

void Ent_JV_IAcc::After_Clear() {
    Txt_GLInc->clear();
    Txt_GLRec->clear();
    Txt_GLTDS->clear();
    Txt_Int_Amt->clear();
    // Both interest dates restart at the business day, so an accrual built without touching them
    // covers that single day.
    DTP_Fr->Set_Value(orv::session::Business_Day());
    DTP_To->Set_Value(orv::session::Business_Day());
    Fra_Create_JV->setEnabled(true);
}

void Ent_JV_IAcc::After_Load() {
    // A saved accrual keeps the lines it was built with.
    Fra_Create_JV->setEnabled(false);
}

void Ent_JV_IAcc::Accrual_Click() {
    // The columns follow the query: 1 is the income GL, 2 the receivable GL, 3 the kind's name and
    // 4 the TDS GL. Any change to the order in the SELECT must be carried into the column numbers
    // used below.
    const auto pick = Pick_Into(Txt_GLInc, QString::fromLatin1(kAccrualKinds), {}, QStringLiteral("Select GL code"), 1, 1, 3);
    // Without an income code from the pick all three boxes are emptied, so they hold the codes of
    // one kind or none and never a mix of two kinds.
    const bool chosen = !pick.Get_Column(1).isEmpty();
    if (!chosen) Txt_GLInc->clear();
    Txt_GLRec->setText(chosen ? pick.Get_Column(2) : QString());
    Txt_GLTDS->setText(chosen ? pick.Get_Column(4) : QString());
}

void Ent_JV_IAcc::Create_JV_Click() {
    if (!Txt_GLInc->text().isEmpty() && !Txt_GLRec->text().isEmpty() && !Txt_GLTDS->text().isEmpty() &&
        !Typed_Empty(Txt_Int_Amt)) {
        // The array order fixes each code's role, as Fill_Accrual_Line chooses the side from the
        // line number alone. Swapping two entries would swap debit and credit.
        const QString gl[] = {Txt_GLInc->text(), Txt_GLRec->text(), Txt_GLTDS->text()};
        for (int n = 1; n <= 3; ++n) {
            // The grid grows by one row before each fill, yet the fill writes to row n by number,
            // not to the row just added, so text already in rows 1 to 3 is replaced.
            VSFTran->SetRows(VSFTran->Rows() + 1);
            Fill_Accrual_Line(n, gl[n - 1]);
            // Totals are updated after the row's amounts are in place, and shown once when all
            // three rows are done.
            lines_->Update_Grid_Totals(n, jcol::AmountDr, QString(), 0);
        }
        Show_Totals();
    }
    // The lines are built once a document.
    Fra_Create_JV->setEnabled(false);
}

void Ent_JV_IAcc::Fill_Accrual_Line(int n, const QString& glCode) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_TAXTYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MAINTAIN_INV, GM_ACC_TYPE, "
                           "GM_LOCK_ACTIVITY FROM ZB_GLMST WHERE GM_GLCODE = ?"),
            {glCode});
    VSFTran->SetTextMatrix(n, jcol::SrNo, QString::number(n));
    // A code absent from the GL master leaves a row with its serial number only. The cells are
    // blanked explicitly so that nothing from earlier content stays in them.
    if (rs.RecordCount() == 0) {
        for (int c : {jcol::GLCode, jcol::PartyType, jcol::Form, jcol::InventoryFlag, jcol::AmountDr, jcol::AmountCr,
                      jcol::FromPeriod, jcol::ToPeriod, jcol::TaxType, jcol::PartyAppl, jcol::AccType, jcol::GLFormType,
                      jcol::Dummy})
            VSFTran->SetTextMatrix(n, c, QString());
        return;
    }
    const QString amount = orv::money::PlainPaiseText(Typed_Paise(Txt_Int_Amt));
    VSFTran->SetTextMatrix(n, jcol::GLCode, rs["GM_GLCODE"].Str());
    VSFTran->SetTextMatrix(n, jcol::AmountCr, n == 1 ? amount : QString());
    VSFTran->SetTextMatrix(n, jcol::AmountDr, n == 2 ? amount : QString());
    VSFTran->SetTextMatrix(n, jcol::FromPeriod, Format_Sql_Date(DTP_Fr->Value()));
    VSFTran->SetTextMatrix(n, jcol::ToPeriod, Format_Sql_Date(DTP_To->Value()));
    VSFTran->SetTextMatrix(n, jcol::PartyAppl, rs["GM_PARTY_APPL"].Str());
    VSFTran->SetTextMatrix(n, jcol::Dummy, rs["GM_DUMMY_FLG"].Str());
    VSFTran->SetTextMatrix(n, jcol::TaxType, rs["GM_TAXTYPE"].Str());
    VSFTran->SetTextMatrix(n, jcol::InventoryFlag, rs["GM_MAINTAIN_INV"].Str());
    VSFTran->SetTextMatrix(n, jcol::AccType, rs["GM_ACC_TYPE"].Str());
    VSFTran->SetTextMatrix(n, jcol::GLFormType, rs["GM_LOCK_ACTIVITY"].Str());
    // The lock activity and the party letter are each stored twice: the raw code for the grid's
    // logic and a readable text for the user. Both cells of a pair must come from the same master
    // row.
    VSFTran->SetTextMatrix(n, jcol::Form, Get_Segment_Desc(rs["GM_LOCK_ACTIVITY"].Str()));
    VSFTran->SetTextMatrix(n, jcol::PartyType, Party_Type_Name(rs["GM_PARTY_APPL"].Str()));
}

void Ent_JV_IAcc::Adjust_Header(orv::jv::Jv_Header& h) {
    // The receivable line (row 2 of a built accrual) names its income GL.
    const QString income = Txt_GLInc->text();
    // The income code is copied into the callback, so the lines written later do not depend on the
    // box still holding it. Lines other than the second get an empty value.
    h.newLineExtra = [income](const orv::entry::Ledger_Line& l, orv::db::Row& r) {
        r.Set(QStringLiteral("TM_GLCODE_ACC"), l.srNo == 2 ? income : QString());
    };
    // An amended journal and an automatically numbered one skip the range check; the line callback
    // above is set for them too.
    if (h.amend || h.autoGenerate == QLatin1String("Y")) return;
    // A typed number (read by the box's kind) is inside its barrel.
    const orv::doc::Doc_No typed = h.typedNo, start = mStartNo, end = mEndNo;
    // Both limits are inclusive, and an empty end means no upper limit. With a barrel of 100 to
    // 200, the numbers 100 and 200 pass while 99, 201 and a blank number throw. The number and
    // limits are captured by value, so the check uses them as they stood when the header was
    // prepared.
    h.check = [typed, start, end](orv::db::Connection&) {
        if (typed.IsNull() || typed < start || (!end.IsNull() && end < typed))
            throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The Given Voucher No. is not within the document barrel"),
                                   QStringLiteral("Save Voucher"));
    };
}
