/*
 * Finds payment batches that are not yet confirmed and opens one for confirmation. The form holds
 * two panels, criteria and results, of which Show_Panel shows one at a time. Find turns the filled
 * criteria into a filter, loads the grid and switches to the results; Back returns to the
 * criteria. Show Details, a double click and Enter all go through Show_Details, which reads the
 * batch number back from the selected row. New leaves the search and opens the build form for
 * users who hold it.
 */
#include "banking/forms/Fnd_Pay_Batch.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/forms/Frm_Build_Pay_Batch.h"
#include "banking/forms/Frm_Confirm_Batch.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

Fnd_Pay_Batch::Fnd_Pay_Batch() {
    setWindowTitle(QStringLiteral("Find Payment Batch"));
    auto* outer = new QVBoxLayout(this);

    Fra_Fnd = Named(new QGroupBox(this), "Fra_Fnd");
    auto* fnd = new QVBoxLayout(Fra_Fnd);
    Form_Rows rows(Fra_Fnd);
    const Pick_Row company = rows.Pick("Txt_Company", "cmdCompany", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    Txt_Company = company.box;
    const Pick_Row enterBy = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"),
                                       {.readOnly = true, .noFocus = true}, "txt_EnterBy_Name");
    txt_EnterBy = enterBy.box;
    txt_EnterBy_Name = enterBy.desc;
    // The box is read-only, so its content comes from code alone. Find filters by the box's tag,
    // not by the text shown, so whatever fills this box must set the tag too.
    const Pick_Row bank = rows.Pick("txt_Bank", "Cmd_Bank", QStringLiteral("Bank"), {.readOnly = true, .noFocus = true});
    txt_Bank = bank.box;
    Txt_BatchNo = rows.Text("Txt_BatchNo", QStringLiteral("Batch NO"));
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("BatchDate  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    for (DTPicker* d : {DTP_FromDt, DTP_ToDt}) d->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    fnd->addLayout(rows.Layout());
    Button_Strip fndStrip(Fra_Fnd, *fnd);
    fndStrip.Add("CmdFind", "VIEW", QStringLiteral("Find"), [this] { Find(); });
    fndStrip.Add("CmdNew", "NEW", QStringLiteral("New"), [this] { New_Click(); });
    fndStrip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Reset_Form(*this); });
    fndStrip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Fra_Fnd);

    Fra_Show = Named(new QGroupBox(this), "Fra_Show");
    auto* show = new QVBoxLayout(Fra_Show);
    Vsf = Named(new VSFlexGrid(Fra_Show), "Vsf");
    show->addWidget(Vsf, 1);
    Button_Strip showStrip(Fra_Show, *show);
    showStrip.Add("cmdShow", "VIEW", QStringLiteral("Show Details"), [this] { Show_Details(); });
    showStrip.Add("cmdBack", "PREVIOUS", QStringLiteral("Back"), [this] { Show_Panel(false); });
    showStrip.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Fra_Show, 1);

    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
    On(enterBy.button, &QPushButton::clicked, this, [this] { Enter_By_Click(); });
    // Show_Details runs inside Guard here because Qt does not support exceptions leaving a slot,
    // and this code reports refusals by throwing.
    connect(Vsf, &VSFlexGrid::DblClick, this, [this] { Guard([this] { Show_Details(); }, vbOKOnly, this); });
    connect(Vsf, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Guard([this] { Show_Details(); }, vbOKOnly, this);
    });
}

void Fnd_Pay_Batch::Form_Load() {
    Center_Form(*this);
    Set_Finder_Defaults();
}

namespace {
// The columns of the batch list; the table in Init_Batch_Grid follows them.
enum Col { cBatchNo, cBatchDate, cBank, cAmount, cCreatedBy, cCreatedDate, cCols };
} // namespace

void Fnd_Pay_Batch::Init_Batch_Grid() {
    Init_Batch_Columns(*Vsf, {{"Batch No", 800},
                              {"Batch Date", 1100, false, Cell_Kind::Date},
                              {"Bank", 3200},
                              {"Amount", 1500, false, Cell_Kind::Amount},
                              {"Created By", 1100},
                              {"Created Date", 1600}});
}

// Runs on load and again after a company pick has reset the form, so it must put back each default
// the finder starts with.
void Fnd_Pay_Batch::Set_Finder_Defaults() {
    Set_Default_Company(Txt_Company);
    Get_Batch_Bank_Sql(txt_Bank, 1);
    Show_Panel(false);
    // Both dates start unticked, offering the year's start and today.
    const QDate today = Get_Server_Date().date();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    // The null dates must come second. They untick the pickers, while the days set just before
    // remain as the offer; in the reverse order both would start ticked and Find would limit by
    // date from the outset.
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
}

// The size is adjusted after the visibility changes, since the layout counts only visible panels,
// and the form is centred last because its size may have changed.
void Fnd_Pay_Batch::Show_Panel(bool results) {
    Fra_Fnd->setVisible(!results);
    Fra_Show->setVisible(results);
    adjustSize();
    Center_Form(*this);
}

// The reset and the defaults come before the pick, so the other criteria, the bank among them,
// start afresh and none chosen under the former company is carried over.
void Fnd_Pay_Batch::Company_Click() {
    Reset_Form(*this);
    Set_Finder_Defaults();
    Repick_Batch_Company(Txt_Company, txt_Bank);
}

void Fnd_Pay_Batch::Bank_Click() {
    Pick_Bank_Of_Company(Txt_Company, txt_Bank, nullptr, [] {});
}

// The first column is the short name, or the user id where the short name is null. Find compares
// this same text with BH_CREATED_BY, so changing the column changes what the search matches.
void Fnd_Pay_Batch::Enter_By_Click() {
    const Lov_Picker pick = Pick_Into(txt_EnterBy,
                                      QStringLiteral("SELECT COALESCE(US_USER_SHORTNAME, US_USERID) AS ShortName, "
                                                     "US_NAME AS Name FROM APPL_USERS"),
                                      {}, QStringLiteral("Select Enter By"));
    txt_EnterBy->setText(pick.Get_Column_1());
    txt_EnterBy_Name->setText(pick.Get_Column_2());
}

// Each criterion left empty is meant to widen the search. The filter text is appended straight
// after the confirm condition in the WHERE clause, and its values are bound in the order in which
// the criteria were added.
void Fnd_Pay_Batch::Find() {
    orv::db::Sql_Filter f;
    const QString pattern = Txt_BatchNo->text().trimmed();
    // The number is compared as text, so LIKE wildcards work: 12% finds 12, 120 and 1207, while a
    // plain 12 finds only batch 12.
    if (!pattern.isEmpty()) f.And(orv::db::Sql_Filter::Literal("CAST(h.BH_BATCH_NO AS VARCHAR(12)) LIKE ?", {pattern}));
    // Without a picked bank a null QVariant is passed, so Tag_Number is never asked to read an
    // empty tag.
    f.And_Equal(QStringLiteral("h.BH_BANK_CODE"), Tag(txt_Bank).isEmpty() ? QVariant() : QVariant(Tag_Number(txt_Bank)));
    if (!txt_EnterBy->text().trimmed().isEmpty())
        f.And(orv::db::Sql_Filter::Literal("UPPER(h.BH_CREATED_BY) = ?", {txt_EnterBy->text().trimmed().toUpper()}));
    // The dates count only as a pair: with just one of them ticked, neither limits the search.
    if (DTP_FromDt->Has_Value() && DTP_ToDt->Has_Value())
        f.And(orv::db::Days_Between(QStringLiteral("h.BH_BATCH_DATE"), DTP_FromDt->Value(), DTP_ToDt->Value()));
    orv::db::Recordset rs(App_Conn());
    // A null confirm flag counts as N, so such batches are listed too. Both joins are inner, so a
    // batch is left out if its bank code has no account row or the account has no bank row.
    rs.Open(QStringLiteral("SELECT h.BH_BATCH_NO, h.BH_BATCH_DATE, h.BH_BATCH_AMOUNT, b.BM_BANKNAME, h.BH_CREATED_BY, "
                           "h.BH_CREATED_DATE FROM ZB_FIN_CHQBATCH_HEADER h "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON h.BH_BANK_CODE = a.BA_BANKCODE "
                           "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                           "WHERE COALESCE(h.BH_CONFIRM_YN, 'N') = 'N'") +
                f.Sql() + QStringLiteral(" ORDER BY h.BH_BATCH_NO, h.BH_BATCH_DATE"),
            f.Values());
    // Refusing before the grid or the panels are touched keeps the criteria on screen, ready to be
    // changed.
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("There are no documents matching your query criteria"), vbInformation);
    }
    Init_Batch_Grid();
    // The loop only writes cells and adds no rows, so the grid must be sized first. Row 0 holds
    // the headings: three batches fill rows 1 to 3.
    Grow_Grid_Rows(*Vsf, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        Vsf->SetTextMatrix(r, cBatchNo, rs["BH_BATCH_NO"].Str());
        Vsf->SetTextMatrix(r, cBatchDate, Date_Cell_Text(rs["BH_BATCH_DATE"].Date()));
        Vsf->SetTextMatrix(r, cBank, rs["BM_BANKNAME"].Str());
        Vsf->SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["BH_BATCH_AMOUNT"].Paise()));
        Vsf->SetTextMatrix(r, cCreatedBy, rs["BH_CREATED_BY"].Str());
        Vsf->SetTextMatrix(r, cCreatedDate, rs["BH_CREATED_DATE"].DateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
    }
    Show_Panel(true);
    // Row 1 exists because an empty result was refused above. With the focus on the grid, Enter
    // opens the first batch at once.
    Vsf->Select(1, cBatchNo);
    Vsf->SetFocus();
}

void Fnd_Pay_Batch::Show_Details() {
    const int r = Vsf->Row();
    // Row 0 is the heading and a lower value means no row, so both are ignored quietly, as is a
    // row without a batch number.
    if (r < 1 || Vsf->TextMatrix(r, cBatchNo).isEmpty()) return;
    // The cell text is the only link from a row to its batch, so column cBatchNo must keep the
    // plain number.
    orv::ui::Instance<Frm_Confirm_Batch>().Populate(static_cast<int>(orv::typed::Shown_Whole(Vsf->TextMatrix(r, cBatchNo))));
}

void Fnd_Pay_Batch::New_Click() {
    // The build writes batches: it opens only for who holds its program.
    if (!User_Holds_Form({QStringLiteral("Frm_Build_Pay_Batch")})) {
        throw orv::db::Refusal(QStringLiteral("You are not authorised to create batches"), vbInformation);
    }
    orv::ui::Instance<Frm_Build_Pay_Batch>().Show();
}
