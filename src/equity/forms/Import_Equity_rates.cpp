/*
 * Reads an exchange's closing-price file into a grid and, on Save, replaces the stored market
 * rates of one date with what the grid shows. The folder and the date make up the file name kept
 * in mImportFile. Showing the file sets loaded_ and notes the date in loadedFor_; Save needs
 * loaded_, rebuilds the records from the grid, checks them again and writes them in one
 * transaction. The rates go under the noted date, even if the date box has been changed since.
 */
#include "equity/forms/Import_Equity_rates.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "equity/core/Market_Rates.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the rates grid, one a field of the exchange's file (a file
// of more fields shows them after these, unheaded).
namespace rate {
// Each value is both a grid column and a field position in a record. Count must stay last: it
// gives the number of headed columns and the size of Headings.
enum : int {
    Code, Name, Group, Type, Open, High, Low, Close, Last_Price, Prev_Close, No_Trades, No_Of_Shares, Net_Turnover,
    Tdcloindi, Rolling, Count
};
}
// Cmd_Save_Click rebuilds records by these column numbers and hands them to the same check as
// records read from a file, so the code and the close must sit where that check expects them.
static_assert(rate::Code == orv::equity::Price_Code_Field && rate::Close == orv::equity::Price_Close_Field);
// The headings follow the keys.
const char* Headings[rate::Count] = {"Code",  "Name",         "Group",       "Type",        "Open",
                                     "High",  "Low",          "Close",       "C_LAST_PRICE", "C_PRCLORATE",
                                     "C_NO_TRADES", "C_NO_OF_SHRS", "C_NET_TURNOV", "C_TDCLOINDI", "C_ROLLING"};

// What keeps the records from being imported: a bad record, else no record
// at all or an equity the master does not hold.
QString Refusal_Of(const orv::equity::Closing_Prices& prices) {
    // An empty result means that nothing stands in the way. The equities are looked up in the
    // database just when the records themselves have passed.
    return prices.refusal.isEmpty() ? orv::equity::Check_Price_Equities(App_Conn(), prices) : prices.refusal;
}
} // namespace

Import_Equity_rates::Import_Equity_rates() {
    setWindowTitle(QStringLiteral("Import Equity Market rates"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* inside = new QVBoxLayout(frame);
    Form_Rows rows(frame);
    Drv_File = Named(new QComboBox(frame), "Drv_File");
    for (const QFileInfo& drive : QDir::drives()) Drv_File->addItem(drive.absolutePath());
    rows.Add(Drv_File, QStringLiteral("Drive"));
    Dir_File = Named(new DirListBox(frame), "Dir_File");
    Dir_File->setMinimumHeight(120);
    rows.Add(Dir_File, QStringLiteral("Folder"));
    // Read-only because it just displays the path; Set_File_Name works it out and Cmd_Import_Click
    // reads from mImportFile.
    Txt_File = rows.Text("Txt_File", QStringLiteral("File"), {.readOnly = true});
    DTP_As_On = rows.Date("DTP_As_On", QStringLiteral("Rates As of"));
    inside->addLayout(rows.Layout());
    auto* show = Named(new QPushButton(QStringLiteral("Show Market rates"), frame), "Cmd_Import");
    inside->addWidget(show);
    VSF = Named(new VSFlexGrid(frame), "VSF");
    VSF->setMinimumSize(760, 300);
    VSF->SetTabBehavior(1);
    // Lets a click on a heading sort the rows, so a row's place in the grid need not be its place
    // in the file.
    VSF->SetExplorerBar(1);
    inside->addWidget(VSF, 1);
    auto* save = Named(new QPushButton(QStringLiteral("Save"), frame), "Cmd_Save");
    inside->addWidget(save);
    outer->addWidget(frame);

    On(show, &QPushButton::clicked, this, [this] { Cmd_Import_Click(); });
    On(save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
    // A drive that cannot be read leaves the folder and the file as they were.
    On(Drv_File, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
        if (!QDir(drive).isReadable()) {
            throw orv::db::Refusal(QStringLiteral("Error : ") + drive + QStringLiteral(" cannot be read"));
        }
        Dir_File->Set_Path(drive);
    });
    On(Dir_File, &DirListBox::Change, this, [this] { Set_File_Name(QStringLiteral("EQ")); });
    On(DTP_As_On, &DTPicker::Change, this, [this] { Set_File_Name(QStringLiteral("QE")); });
}

void Import_Equity_rates::Form_Load() {
    Center_Form(*this);
    DTP_As_On->Set_Value(App_Conn().ServerNow().date());
    Dir_File->Set_Path(QDir::currentPath());
    // Called after the date and the folder are set, since the name is made from both, and so that
    // the form opens with the "EQ" name whatever setting the date has done.
    Set_File_Name(QStringLiteral("EQ"));
    Init_Import_Grid();
}

// The folder, then "EQ" (a folder chosen) or "QE" (a date chosen), the date
// as ddmmyy and ".txt": the names the exchange's files come under.
void Import_Equity_rates::Set_File_Name(const QString& prefix) {
    // For example, "EQ" with 5 March 2024 gives EQ050324.txt in the chosen folder.
    mImportFile = QDir(Dir_File->Path()).filePath(prefix + DTP_As_On->Value().toString(QStringLiteral("ddMMyy")) +
                                                  QStringLiteral(".txt"));
    Txt_File->setText(mImportFile);
}

void Import_Equity_rates::Init_Import_Grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetRows(1);
    g.SetCols(rate::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    for (int c = rate::Code; c < rate::Count; ++c) g.SetTextMatrix(0, c, QString::fromLatin1(Headings[c]));
    // Cleared together with the rows, so that Save refuses until a file has been shown again.
    loaded_ = false;
}

void Import_Equity_rates::Cmd_Import_Click() {
    // Done before the file is read: if reading throws, the grid is empty and loaded_ is false, and
    // no rates of an earlier file can be saved.
    Init_Import_Grid();
    const orv::equity::Closing_Price_File file = orv::equity::Read_Closing_Price_File(mImportFile);
    VSFlexGrid& g = *VSF;
    g.SetRedraw(false);
    // The widest record sets the number of columns, but never fewer than the headed ones. A record
    // of 17 fields gives 17 columns, the last two without a heading.
    int cols = rate::Count;
    for (const QStringList& r : file.records) cols = std::max(cols, static_cast<int>(r.size()));
    g.SetCols(cols);
    g.SetRows(static_cast<int>(file.records.size()) + 1);
    for (size_t i = 0; i < file.records.size(); ++i) {
        const QStringList& fields = file.records[i];
        for (int k = rate::Code; k < fields.size(); ++k) g.SetTextMatrix(static_cast<int>(i) + 1, k, fields[k]);
    }
    g.SetRedraw(true);
    loaded_ = true;
    loadedFor_ = DTP_As_On->Value();
    // A refusal is just told here and the rows stay in view for the user to look at;
    // Cmd_Save_Click makes the same checks again and stops there.
    const QString refusal = Refusal_Of(orv::equity::Check_Closing_Prices(file));
    if (!refusal.isEmpty()) MsgBox(refusal, vbCritical);
}

void Import_Equity_rates::Cmd_Save_Click() {
    const VSFlexGrid& g = *VSF;
    // Rows() counts the heading row, so 1 means that no record is shown.
    if (!loaded_ || g.Rows() <= 1) {
        throw orv::db::Refusal(QStringLiteral("No market rates shown, nothing to save"), vbCritical);
    }
    // The grid as shown (its rows may have been sorted) is what is saved.
    orv::equity::Closing_Price_File shown;
    shown.records.reserve(g.Rows() - 1);
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList fields;
        // Just the first eight fields, Code to Close, are taken along; what follows Close plays no
        // part in the rates saved.
        for (int c = rate::Code; c <= rate::Close && c < g.Cols(); ++c) fields << g.TextMatrix(r, c);
        shown.records.push_back(fields);
    }
    const auto prices = orv::equity::Check_Closing_Prices(shown);
    const QString refusal = Refusal_Of(prices);
    if (!refusal.isEmpty()) {
        throw orv::db::Refusal(refusal, vbCritical);
    }
    {
        Wait_Cursor wait;
        // Commit is reached just when Replace_Market_Rates has returned without throwing. The
        // block ends before the message, so neither the transaction nor the wait cursor lasts
        // while the user reads it.
        orv::db::Transaction trx(App_Conn());
        orv::equity::Replace_Market_Rates(App_Conn(), loadedFor_, prices.rates);
        trx.Commit();
    }
    MsgBox(QStringLiteral("Data imported and saved successfully"), vbInformation);
}
