/*
 * Gives the shared accrual finder what is particular to income accruals: its title, status
 * choices, column headings, search condition, row contents and the forms it opens. The base class
 * does the rest of the finder's work through the overrides here. The menu mode is read once on
 * loading, decides whether New is enabled and is passed on to each document opened.
 */
#include "documents/forms/FndJV_IncAccr.h"

#include "app/Posting.h"
#include "app/Session_State.h"
#include "documents/forms/Ent_JV_IncAccr_GST.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <QMetaObject>
#include <QPushButton>

using namespace orv::ui;

namespace {

// The columns of the documents found.
namespace cols {
// These positions, the headings in kFormat and the cells built by Row_Cells must keep one order. A
// column added to one has to be added at the same place in the other two.
enum : int {
    TrxType, DocNo, DocDate, Period, Particulars, TrxId, Amount, DrCr, Status, EnteredBy, EnterDate,
    UpdatedBy, UpdatedDate, ReversedBy, ReversedDate, PostedDate, HomeState, SupplyState, Client, ClientGstin,
    DebitNoteNo, Sac, TaxableAmount, CgstRate, CgstAmount, SgstRate, SgstAmount, IgstRate, IgstAmount, Count
};
}

// The grid's headings and widths, in the order of the keys.
const char* kFormat =
    "TrxType   |Doc No.     |Doc Date        |Period        |Particulars                                                "
    "|TrxID| Amount                  | Dr/Cr |Status      |Entered By  |Enter Date               |Updated By  "
    "|Updated Date               |Reversed By |Reversed Date               |Posted Date              |Home State "
    "| Suppply State |Client                     | Client GSTIN                 |DebitNote No    | SAC            "
    "| Taxable Amount|CGST %      | CGST_Amount    |SGST %     | SGST Amount  | IGST %     | IGST Amount ";

} // namespace

FndJV_IncAccr::FndJV_IncAccr()
    : Accrual_Finder_Form(QStringLiteral("Find JV-_IncAccr"),
                          {{"Opt_All", "All"}, {"Opt_Posted", "Posted"}, {"Opt_NotPosted", "Not Posted"},
                           {"Opt_Cancel", "Cancelled"}},
                          true, QString::fromLatin1(kFormat),
                          {cols::DocDate, cols::TrxId, cols::Amount, cols::EnterDate}) {}

void FndJV_IncAccr::Form_Load() {
    // The mode of the menu program that opened the finder, kept for the
    // documents it opens.
    finderMode_ = static_cast<int>(g_FinderMode);
    Accrual_Finder_Form::Form_Load();
    // New is offered in mode 0 alone; in the other modes the finder only opens documents that
    // exist.
    CmdNew->setEnabled(finderMode_ == 0);
}

void FndJV_IncAccr::Add_Choice(orv::db::Sql_Filter& lines, orv::db::Sql_Filter&) const {
    // The numbers are positions in the constructor's option list: 0 All, 1 Posted, 2 Not Posted, 3
    // Cancelled. Reordering that list without changing this line would search for the wrong
    // status.
    const QString status = Option_On(2) ? QStringLiteral("N") : Option_On(1) ? QStringLiteral("Y") : Option_On(3) ? QStringLiteral("C") : QString();
    // An empty status means All, which still leaves out lines whose flag is null.
    if (status.isEmpty()) lines.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG IS NOT NULL"));
    else lines.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = ?", {status}));
}

QStringList FndJV_IncAccr::Row_Cells(orv::db::Recordset& rs) {
    QStringList cells = Doc_Key_Cells(rs);
    cells << Document_Cells(rs);
    // The two calls above have to fill columns 0 to 15, so that these 13 cells start at HomeState
    // (16) and end at IgstAmount (28).
    cells << QStringList{rs["HOME_STATE_NAME"].Str(),
                         rs["PARTY_STATE_NAME"].Str(),
                         rs["CM_NAME"].Str(),
                         rs["CM_GSTIN"].Str(),
                         rs["TM_BILLNO"].Str(),
                         rs["TM_SAC_HSN_CODE"].Str(),
                         rs["TM_GST_TAXABLE_AMT"].Str(),
                         rs["TM_CGST_RATE"].Str(),
                         rs["TM_CGST_AMOUNT"].Str(),
                         rs["TM_SGST_RATE"].Str(),
                         rs["TM_SGST_AMOUNT"].Str(),
                         rs["TM_IGST_RATE"].Str(),
                         rs["TM_IGST_AMOUNT"].Str()};
    return cells;
}

void FndJV_IncAccr::Open_Document(qint64 trxId) {
    // The accrual form that fits the document: the GST one for an accrual
    // that names its home state, the service-tax one for the older ones.
    const Document_Target target = Target_Of({25, trxId, QString(), QString()});
    Form* f = Form_By_Name(target.form);
    if (!f) return;
    // Qt looks Populate_JV up by name at run time, so each target form must expose it as a slot or
    // invokable method taking a qint64 and an int. The direct connection finishes the filling
    // before the buttons below are disabled.
    QMetaObject::invokeMethod(f, "Populate_JV", Qt::DirectConnection, Q_ARG(qint64, trxId), Q_ARG(int, finderMode_));
    if (target.form == QLatin1String("Ent_JV_IncAccr"))
        for (const char* name : {"cmdSave", "CmdClear"})
            if (auto* b = f->Control<QPushButton>(QString::fromLatin1(name))) b->setEnabled(false);
}

void FndJV_IncAccr::New_Click() {
    auto& gst = Instance<Ent_JV_IncAccr_GST>();
    // An accrual form already open is brought forward with what it holds.
    if (gst.Is_Loaded()) gst.Show();
    else gst.Open_New(Jv_Mode::Enter);
}
