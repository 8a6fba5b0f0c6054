/*
 * Edits one module's rows of ALL_PROGRAMS in a grid that has two zones: rows 1 to loaded_ mirror
 * stored programs, and the rows below them are new. Loading fills the first zone and leaves one
 * blank row with a proposed id; editing that row's name appends the next. An edit marks its line
 * with "C", and Save updates the marked lines of the first zone and inserts the named ones of the
 * second in one transaction. Delete does not wait for Save. loaded_ has to follow each load,
 * delete and save, or a row would be handled as the wrong kind.
 */
#include "app/security/All_Progs.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "schema/Menu_Ids.h"
#include "schema/Suite_Modules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

using namespace orv::ui;

namespace {
// The columns of the program grid (kChanged "C" on an edited line).
enum Col { kId, kName, kFile, kDefault, kCrucial, kEntered, kUpdated, kChanged, kCols };
// Flag stores a cell in any state other than kChecked as "N".
constexpr int kChecked = 1;
constexpr int kUnchecked = 2;

// Month names are English whatever the machine's locale, as in 05-Mar-2024; a missing date gives
// an empty text.
QString Date_Text(const orv::db::Field& f) {
    const QDate d = f.Date();
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")) : QString();
}
} // namespace

All_Progs::All_Progs() {
    setWindowTitle(QStringLiteral("Enter Form Names"));
    auto* outer = new QVBoxLayout(this);
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    const Master_Buttons buttons =
        Add_Master_Buttons(this, *outer, nullptr, [this] { Cmd_Save_Click(); }, [this] { Unload(); });
    Cmd_Save = buttons.Cmd_Save;
    resize(760, 480);

    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { VSF_AfterEdit(row, col); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { VSF_KeyDown(key, shift); });
}

void All_Progs::Form_Load() {
    Center_Form(*this);
    Init_Program_Grid();
    Report_Failure([this] {
        Load_Programs();
        Set_Next_Program_Id();
    });
    // Reached after a failed load too. The last row is the one for a new program, so typing can
    // start at its name.
    VSF->Select(VSF->Rows() - 1, kName);
}

// Returns normally after showing the message, so a caller that must not go on after a failure has
// to keep its own flag, as VSF_KeyDown does.
void All_Progs::Report_Failure(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Following error occurred : ") + Error_Description(e), vbCritical);
    }
}

void All_Progs::Init_Program_Grid() {
    VSF->Clear();
    VSF->SetCols(kCols);
    // One heading row and one blank row. An empty register keeps this size, because Load_Programs
    // returns before it resizes the grid.
    VSF->SetRows(2);
    VSF->SetFixedCols(0);
    VSF->SetFixedRows(1);
    VSF->SetBackColorFixed(palette().color(QPalette::Button));
    VSF->SetEditable(2);
    // the headings follow the keys
    const char* const headings[kCols] = {"Program ID",   "Form Name",    "File Name",    "Default Access",
                                         "Crucial Prog.", "Entered Date", "Updated Date", "Changed"};
    for (int c = kId; c < kCols; ++c) VSF->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
    VSF->SetColWidth(kName, 3000);
    VSF->SetColWidth(kDefault, 1100);
    VSF->SetColWidth(kCrucial, 1100);
    VSF->SetColWidth(kEntered, 1200);
    // Hidden columns still carry data: kFile keeps the stored file name so that an update writes
    // it back, and kChanged holds the mark Update_Changed_Programs looks for.
    for (int c : {kFile, kUpdated, kChanged}) VSF->SetColHidden(c, true);
    // A program's id may be typed over: a whole number of the menu's ids.
    VSF->SetColKind(kId, orv::typed::Kind::Of_Column(QStringLiteral("ALL_PROGRAMS"), QStringLiteral("AL_PRGID"))
                             .Range(orv::money::Figure{1, 0}, orv::money::Figure{orv::security::kMaxMenuId, 0}));
}

void All_Progs::Load_Programs() {
    // Reset before the query, so that no row counts as stored if the query fails.
    loaded_ = 0;
    Init_Program_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT AL_PRGID, AL_FORM_NAME, AL_FORM_FILENAME, AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG, "
                           "AL_ENTERED_DATE, AL_UPDATED_DATE FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = ? ORDER BY AL_PRGID"),
            {orv::security::kThisModule});
    emptyRegister_ = rs.RecordCount() == 0;
    if (emptyRegister_) return;
    // Heading, programs and one blank row: 3 programs make 5 rows, with the programs in rows 1 to
    // 3 and the new one in row 4.
    VSF->SetRows(rs.RecordCount() + 2);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        VSF->SetTextMatrix(row, kId, rs["AL_PRGID"].Str());
        VSF->SetTextMatrix(row, kName, rs["AL_FORM_NAME"].Str());
        VSF->SetTextMatrix(row, kFile, rs["AL_FORM_FILENAME"].Str());
        VSF->SetCell(Grid_Cell::Checked, row, kDefault,
                     rs["AL_DEFAULT_ACCESS"].Str() == QLatin1String("Y") ? kChecked : kUnchecked);
        VSF->SetCell(Grid_Cell::Checked, row, kCrucial,
                     rs["AL_CRUCIAL_PROG"].Str() == QLatin1String("Y") ? kChecked : kUnchecked);
        VSF->SetTextMatrix(row, kEntered, Date_Text(rs["AL_ENTERED_DATE"]));
        VSF->SetTextMatrix(row, kUpdated, Date_Text(rs["AL_UPDATED_DATE"]));
        ++loaded_;
    }
}

void All_Progs::Set_New_Row(int row) {
    VSF->SetTextMatrix(row, kId, QString::number(counter_));
    VSF->SetCell(Grid_Cell::Checked, row, kDefault, kUnchecked);
    VSF->SetCell(Grid_Cell::Checked, row, kCrucial, kUnchecked);
}

// Has to follow Load_Programs, which clears and resizes the grid: the proposed id goes into
// whatever row is last at this moment.
void All_Progs::Set_Next_Program_Id() {
    counter_ = orv::security::Next_Program_Id(App_Conn());
    Set_New_Row(VSF->Rows() - 1);
}

void All_Progs::VSF_AfterEdit(int row, int col) {
    VSF->SetTextMatrix(row, kChanged, QStringLiteral("C"));
    // Only the name of the last row opens another one. If that row was proposed id 12, the row
    // added below gets 13; the count goes on from counter_, even when the 12 was typed over.
    if (col == kName && row == VSF->Rows() - 1) {
        VSF->SetRows(VSF->Rows() + 1);
        ++counter_;
        Set_New_Row(VSF->Rows() - 1);
        VSF->SetCol(kName);
    }
}

void All_Progs::VSF_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != vbKeyDelete) return;
    const int row = VSF->Row();
    if (row < VSF->FixedRows() || row >= VSF->Rows()) return;
    // A registered program leaves the register at once. A new row was never
    // stored: only the row goes.
    bool failed = false;
    if (row <= loaded_) {
        Report_Failure([&] {
            // Set before the work and cleared only after the commit, so an exception at any step
            // between leaves it true and the row stays in the grid.
            failed = true;
            orv::db::Transaction trx(App_Conn());  // asks for the user's rights first
            App_Conn().Execute(QStringLiteral("DELETE FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = ? AND AL_PRGID = ?"),
                               {orv::security::kThisModule, Typed_Whole(*VSF, row, kId)});
            trx.Commit();
            failed = false;
        });
        if (failed) return;
        // Goes down together with the row: deleting row 2 of 5 stored rows moves rows 3 to 5 up to
        // 2 to 4, and loaded_ becomes 4. Otherwise the first new row would be taken for a stored
        // one.
        --loaded_;
    }
    VSF->RemoveItem(row);
}

namespace {
// Checks the range on the 64-bit value before narrowing it to int. The exception ends the whole
// save, since both callers run inside its transaction.
int Row_Program_Id(VSFlexGrid& g, int row) {
    const qint64 id = Typed_Whole(g, row, kId);
    if (id < 1 || id > orv::security::kMaxMenuId)
        throw std::runtime_error(QStringLiteral("The Program ID of %1 must be a whole number from 1 to %2")
                                     .arg(g.TextMatrix(row, kName).trimmed())
                                     .arg(orv::security::kMaxMenuId)
                                     .toStdString());
    return static_cast<int>(id);
}

QString Flag(VSFlexGrid& g, int row, int col) {
    return g.Cell(Grid_Cell::Checked, row, col).toInt() == kChecked ? QStringLiteral("Y") : QStringLiteral("N");
}
} // namespace

int All_Progs::Insert_New_Programs(int fromRow) {
    auto& c = App_Conn();
    // Read once, so that all programs added by one save carry the same entered date.
    const QDateTime now = c.ServerNow();
    int row = fromRow;
    // With 5 stored programs and names typed in rows 6 and 7, the loop stops at the nameless row 8
    // and returns 8. Named rows below a nameless one are not reached.
    for (; row < VSF->Rows(); ++row) {
        const QString name = VSF->TextMatrix(row, kName).trimmed();
        if (name.isEmpty()) break;
        const int id = Row_Program_Id(*VSF, row);
        // A taken id would otherwise be reported as a repeated program name.
        orv::db::Recordset taken(c);
        // Runs on the connection that does the inserts, so it also finds an id used by an earlier
        // row of this same save.
        taken.Open(QStringLiteral("SELECT AL_FORM_NAME FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = ? AND AL_PRGID = ?") +
                       c.ForUpdate(),
                   {orv::security::kThisModule, id});
        if (taken.RecordCount() > 0)
            throw std::runtime_error(
                QStringLiteral("Program ID %1 is already given to %2").arg(id).arg(taken["AL_FORM_NAME"].Str()).toStdString());
        orv::db::Row(QStringLiteral("ALL_PROGRAMS"))
            .Set({{"AL_MODULE_CODE", orv::security::kThisModule},
                  {"AL_PRGID", id},
                  {"AL_FORM_NAME", name},
                  {"AL_FORM_FILENAME", VSF->TextMatrix(row, kFile).trimmed()},
                  {"AL_DEFAULT_ACCESS", Flag(*VSF, row, kDefault)},
                  {"AL_ENTERED_DATE", now},
                  {"AL_CRUCIAL_PROG", Flag(*VSF, row, kCrucial)}})
            .Insert(c);
    }
    return row;
}

void All_Progs::Update_Changed_Programs() {
    auto& c = App_Conn();
    // New rows carry the "C" mark too; the bound at loaded_ leaves them to Insert_New_Programs.
    for (int row = 1; row <= loaded_ && row < VSF->Rows(); ++row) {
        if (VSF->TextMatrix(row, kChanged) != QLatin1String("C")) continue;
        const int id = Row_Program_Id(*VSF, row);
        const QString name = VSF->TextMatrix(row, kName).trimmed();
        if (name.isEmpty())
            throw std::runtime_error(QStringLiteral("The Form Name of program %1 cannot be empty").arg(id).toStdString());
        // The id only selects the row and is not among the columns written, so an update cannot
        // renumber a program. An id typed over with an unregistered number matches nothing and
        // stops the save below.
        const long n = orv::db::Row(QStringLiteral("ALL_PROGRAMS"))
                           .Set({{"AL_FORM_NAME", name},
                                 {"AL_FORM_FILENAME", VSF->TextMatrix(row, kFile).trimmed()},
                                 {"AL_DEFAULT_ACCESS", Flag(*VSF, row, kDefault)},
                                 {"AL_CRUCIAL_PROG", Flag(*VSF, row, kCrucial)}})
                           .Update_Any(c, QStringLiteral("AL_MODULE_CODE = ? AND AL_PRGID = ?"), {orv::security::kThisModule, id});
        // A program that is no longer registered is not saved by changing it.
        if (n == 0)
            throw std::runtime_error(QStringLiteral("Program ID %1 is not registered").arg(id).toStdString());
    }
}

void All_Progs::Cmd_Save_Click() {
    QString failure;
    // The new count is kept aside until the commit has succeeded; a failed save leaves loaded_ and
    // the marks as they were, so the user can correct the grid and save again.
    int stored = loaded_;
    try {
        Wait_Cursor wait;
        orv::db::Transaction trx(App_Conn());
        if (!emptyRegister_) Update_Changed_Programs();
        // The result is the first row not stored, hence the minus one: a return of 8 means rows 1
        // to 7 are registered.
        stored = Insert_New_Programs(emptyRegister_ ? 1 : loaded_ + 1) - 1;
        trx.Commit();
    } catch (const std::exception& e) {  // the guard has rolled back by now
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        failure = db && db->Number == orv::db::ErrIntegrity
                      ? QStringLiteral("Form Names cannot be duplicate.One or more of the Form Names \n"
                                       "has already been entered.Please rectify and save again.")
                      : QStringLiteral("Following error occurred : ") + Error_Description(e);
    }
    // Thrown outside the try block, when the transaction and the wait cursor are already gone. It
    // also skips the bookkeeping below, which holds only for a committed save.
    if (!failure.isEmpty()) throw orv::db::Refusal(failure, vbCritical);
    // The rows just inserted are registered programs now: a later change or
    // Delete of one of them reaches the stored row.
    loaded_ = stored;
    emptyRegister_ = loaded_ == 0;
    // Clearing the marks keeps the next save from updating these lines again unless they are
    // edited.
    for (int row = 1; row <= loaded_; ++row) VSF->SetTextMatrix(row, kChanged, QString());
    MsgBox(QStringLiteral("Form Names Saved"), vbInformation);
    Cmd_Save->setEnabled(false);
}
