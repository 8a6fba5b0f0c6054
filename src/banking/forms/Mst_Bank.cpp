// The bank master: the form, its bank frame and what the three frames share.
// The account frame is in Mst_Bank_Accounts.cpp, its three grids in
// Mst_Bank_Grids.cpp and the listing frame in Mst_Bank_Listing.cpp.
#include "banking/forms/Mst_Bank.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Hands the three address lines back through boxes, which must have room for three pointers. The
// frame is a child of parent, so Qt deletes it and its lines together with the form.
QGroupBox* Address_Frame(QWidget* parent, const QString& title, const char* name1, const char* name2,
                         const char* name3, QLineEdit** boxes) {
    auto* frame = new QGroupBox(title, parent);
    Form_Rows rows(frame, true);
    boxes[0] = rows.Text(name1, QString(), {.max = 60});
    boxes[1] = rows.Text(name2, QString(), {.max = 60});
    boxes[2] = rows.Text(name3, QString(), {.max = 60});
    return frame;
}

} // namespace

// All three frames are built before anything is loaded, because Form_Load and Clear_Bank also
// touch controls of the account and listing frames. A hidden widget takes no room in a Qt layout,
// so the frame that Show_Frame leaves visible fills the window.
Mst_Bank::Mst_Bank() {
    setWindowTitle(QStringLiteral("Bank Master"));
    auto* outer = new QVBoxLayout(this);
    Build_Bank_Frame();
    Build_Account_Frame();
    Build_Listing_Frame();
    outer->addWidget(Fra_Bank, 1);
    outer->addWidget(fra_acct, 1);
    outer->addWidget(frm_listing, 1);
}

void Mst_Bank::Build_Bank_Frame() {
    Fra_Bank = Named(new QGroupBox(this), "Fra_Bank");
    auto* layout = new QVBoxLayout(Fra_Bank);
    stamps_ = new Stamp_Box(*Fra_Bank, *layout);

    Form_Rows rows(Fra_Bank);
    const Pick_Row bank = rows.Pick("txtBankId", "cmdBankId", QStringLiteral("Bank"));
    // The box shows the bank's name, while its id lives in the box's tag. Load_Bank and
    // Update_Bank find the row by the tag, and the text goes to BM_BANKNAME, so retyping the text
    // of a loaded bank renames it and does not select another one.
    txtBankId = bank.box;
    txtBankId->setMaxLength(100);  // BM_BANKNAME
    cmdBankId = bank.button;
    cmdBankId->setText(QStringLiteral("...."));
    txtBranchName = rows.Text("txtBranchName", QStringLiteral("Branch Name"), {.max = 60});
    txtType = rows.Text("txtType", QStringLiteral("Type"), {.max = 40});
    layout->addLayout(rows.Layout());

    auto* addresses = new QHBoxLayout();
    QLineEdit* office[3];
    QLineEdit* branch[3];
    addresses->addWidget(
        Address_Frame(Fra_Bank, QStringLiteral("Head Office Address"), "txtOffAdd1", "txtOffAdd2", "txtOffAdd3", office));
    addresses->addWidget(
        Address_Frame(Fra_Bank, QStringLiteral("Branch Address"), "txtBrnAdd1", "txtBrnAdd2", "txtBrnAdd3", branch));
    txtOffAdd1 = office[0];
    txtOffAdd2 = office[1];
    txtOffAdd3 = office[2];
    txtBrnAdd1 = branch[0];
    txtBrnAdd2 = branch[1];
    txtBrnAdd3 = branch[2];
    layout->addLayout(addresses);

    auto* contact = new QGroupBox(QStringLiteral("Contact Details"), Fra_Bank);
    Form_Rows contactRows(contact, true);
    txtPhone = contactRows.Text("txtPhone", QStringLiteral("Phone"), {.max = 40});
    txtFax = contactRows.Text("txtFax", QStringLiteral("Fax"), {.max = 40});
    txtEmail = contactRows.Text("txtEmail", QStringLiteral("Email"), {.max = 40});
    txtCPerson = contactRows.Text("txtCPerson", QStringLiteral("Contact Person"), {.max = 60});
    txtDesignation = contactRows.Text("txtDesignation", QStringLiteral("Designation"), {.max = 40});
    layout->addWidget(contact);
    const std::pair<QLineEdit*, const char*> bankFields[] = {
        {txtBankId, "BM_BANKNAME"}, {txtBranchName, "BM_BRANCH"}, {txtBrnAdd1, "BM_ADDRESS1"},
        {txtBrnAdd2, "BM_ADDRESS2"}, {txtBrnAdd3, "BM_ADDRESS3"}, {txtOffAdd1, "BM_HO_ADDRESS1"},
        {txtOffAdd2, "BM_HO_ADDRESS2"}, {txtOffAdd3, "BM_HO_ADDRESS3"}, {txtType, "BM_TYPE"},
        {txtCPerson, "BM_CONTACT_PERSON"}, {txtDesignation, "BM_DESIGNATION"}, {txtPhone, "BM_PHONE"},
        {txtFax, "BM_FAX"}, {txtEmail, "BM_EMAIL"}};
    // Load_Bank reads through this one list, and Insert_Bank and Update_Bank fill their rows from
    // it, so a column added here is loaded, inserted and updated alike. The stamps stay outside
    // because an insert and an update write different ones.
    for (const auto& [box, column] : bankFields) bank_fields_.Text(box, QLatin1String(column), false);

    Button_Strip strip(Fra_Bank, *layout);
    CmdSave = strip.Add("CmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Acc = strip.Add("Cmd_Acc", "CERT", QStringLiteral("Bank Accounts"), [this] { Cmd_Acc_Click(); });
    Cmd_List = strip.Add("Cmd_List", "LISTING", QStringLiteral("List"), [this] { Cmd_List_Click(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmdBankId, &QPushButton::clicked, this, [this] { cmdBankId_Click(); });

    save_.button = CmdSave;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    // Blanks count as a name: only an empty box is refused.
    save_.confirmedCheck = [this] {
        if (txtBankId->text().isEmpty() || txtBranchName->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Bank ID or Branch Name is Blank"), vbInformation);
    };
    save_.write = [this](orv::db::Connection& c) {
        // Reset on every save. The id of an earlier insert would otherwise still be set at the
        // next update, and the saved step would take that update for a new bank.
        savedId_ = 0;
        if (bank_loaded_) Update_Bank(c);
        else savedId_ = Insert_Bank(c);
    };
    save_.saved = [this] {
        // A non-zero id means that a row was just inserted; 0 stands for an update. The new id
        // goes into the tag and bank_loaded_ is set, so a second Save updates the same row and
        // does not add another. The accounts button opens now because accounts are filed under a
        // stored bank's id.
        if (savedId_) {
            Set_Tag(txtBankId, QString::number(savedId_));
            bank_loaded_ = true;
            Set_Tag(this, QStringLiteral("U"));
            Cmd_Acc->setEnabled(true);
            save_.message = QStringLiteral("Bank saved.");
        } else {
            stamps_->Show_Updated();
            save_.message = QStringLiteral("Record updated.");
        }
    };
    // Rolled back by now; the frame keeps its mode, so a new bank stays new
    // and its next save draws a fresh id.
    save_.failurePrefix.clear();
    save_.failureStyle = vbCritical;
}

void Mst_Bank::Form_Load() {
    // Fixed here, once: a later change of the global does not reach an open
    // form.
    const bool viewOnly = g_ViewOnly == -1;
    Load_Account_Types();
    Init_Account_Grids();
    Init_Account_List_Grid();
    Init_Signing_List_Grid();
    stamps_->Show_New();
    Show_Frame(Fra_Bank);
    Opt_Active->setChecked(true);
    save_.View_Only(viewOnly);
    account_save_.View_Only(viewOnly);
    opt_bank->setChecked(true);
    chkActive->setChecked(true);
    // No bank is loaded yet, so there is no id to file accounts under; loading or saving a bank
    // enables the button.
    Cmd_Acc->setEnabled(false);
    resize(760, 560);
    Center_Form(*this);
}

void Mst_Bank::Show_Frame(QWidget* frame) {
    for (QWidget* f : {static_cast<QWidget*>(Fra_Bank), static_cast<QWidget*>(fra_acct),
                       static_cast<QWidget*>(frm_listing)})
        f->setVisible(f == frame);
    // The accounts and listing frames are larger than the bank's.
    Fit_Frame(*this);
}

void Mst_Bank::cmdBankId_Click() {
    // Cleared before the list opens, so giving up the pick leaves an empty frame for a new bank
    // and not the bank shown before.
    Clear_Bank();
    const Lov_Picker pick =
        Pick_Into(txtBankId,
                  QStringLiteral("SELECT BM_BANKNAME, BM_BRANCH, BM_BANKID FROM ZB_FIN_BANKMST ORDER BY BM_BANKID"), {},
                  QStringLiteral("Select Bank"), 3, 1, 2);
    if (!pick.Chosen()) {
        bank_loaded_ = false;
        Set_Tag(this, QString());
        Cmd_Acc->setEnabled(false);
        return;
    }
    Load_Bank();
}

void Mst_Bank::Load_Bank() {
    // A caller outside the form can get here before Form_Load has run. Form_Load has to come
    // first: it disables Cmd_Acc and shows new-record stamps, which would undo what is set below.
    Ensure_Loaded();
    // The id is taken out before Clear_Bank empties the form's boxes and is put back afterwards,
    // since the query and a later Update_Bank read it from the tag. cmd_acc_close_Click relies on
    // this to show the same bank again.
    const QString id = Tag(txtBankId).trimmed();
    Clear_Bank();
    Set_Tag(txtBankId, id);
    // the id the bank pick kept in the box's tag
    bool isNumber = false;
    const int bankId = Tag(txtBankId).toInt(&isNumber);
    orv::db::Recordset rs(App_Conn());
    // A tag that is empty or no number is bound as null. In SQL no id equals null, so no row comes
    // back and the frame ends as it does for a removed bank.
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_BANKMST WHERE BM_BANKID = ?"),
            {isNumber ? QVariant(bankId) : QVariant()});
    if (rs.RecordCount() == 0) {
        // Removed meanwhile: an empty frame for a new bank.
        Set_Tag(txtBankId, QString());
        return;
    }
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].Str(); };
    bank_fields_.Load(rs);
    // The entry stamp's column is spelled BM_ENTERD_BY in the suite's table.
    stamps_->Lbl_Enterby->setText(text("BM_ENTERD_BY"));
    stamps_->Lbl_EnterDate->setText(Stamp_Text(rs[QStringLiteral("BM_ENTERED_DATE")].DateTime()));
    stamps_->Lbl_UpdBy->setText(text("BM_UPDATED_BY"));
    stamps_->Lbl_UpdDate->setText(Stamp_Text(rs[QStringLiteral("BM_UPDATED_DATE")].DateTime()));
    bank_loaded_ = true;
    Set_Tag(this, QStringLiteral("U"));
    Cmd_Acc->setEnabled(true);
}

void Mst_Bank::Clear_Bank() {
    // Works on the whole form and not on the bank frame alone; the combos and option buttons are
    // reset one by one below.
    Clear_Text_Boxes(*this);
    bank_loaded_ = false;
    Set_Tag(this, QString());
    cmb_AC_Type->setCurrentIndex(0);
    cmb_ACType_Code->setCurrentIndex(0);
    Cmd_Acc->setEnabled(false);
    opt_bank->setChecked(true);
    Opt_Active->setChecked(true);
    Opt_All_Det->setChecked(true);
}

void Mst_Bank::CmdClear_Click() {
    Clear_Bank();
    // Clear_Bank leaves the stamp labels alone, so without this the stamps of the bank shown
    // before would stay on an empty frame.
    stamps_->Show_New();
    save_.Allow(true);
}

int Mst_Bank::Insert_Bank(orv::db::Connection& c) {
    // The new id is the largest plus one, read while no one else can add a
    // bank, so two users adding banks at once never draw the same id.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_BANKMST"));
    orv::db::Recordset next(c);
    next.Open(QStringLiteral("SELECT COALESCE(MAX(BM_BANKID), 0) + 1 AS NEXT_ID FROM ZB_FIN_BANKMST"));
    // On an empty table COALESCE turns the null maximum into 0 and the first bank gets 1; with 41
    // as the largest id the next is 42. Gaps below the largest id are not filled.
    const int id = next[QStringLiteral("NEXT_ID")].Int();
    orv::db::Row r(QStringLiteral("ZB_FIN_BANKMST"));
    r.Set(QStringLiteral("BM_BANKID"), id);
    bank_fields_.Fill(r);
    r.Set({{"BM_ENTERD_BY", g_UserShortName}, {"BM_ENTERED_DATE", c.ServerNow()}}).Insert(c);
    return id;
}

void Mst_Bank::Update_Bank(orv::db::Connection& c) {
    orv::db::Row r(QStringLiteral("ZB_FIN_BANKMST"));
    bank_fields_.Fill(r);
    // The entry columns are not set here, so the row keeps the stamp of its first save.
    r.Set({{"BM_UPDATED_BY", g_UserShortName}, {"BM_UPDATED_DATE", c.ServerNow()}});
    // A bank removed meanwhile is not reported as saved.
    r.Update(c, QStringLiteral("BM_BANKID = ?"), {Tag(txtBankId).toInt()},
             QStringLiteral("Bank %1 is no longer in the bank master").arg(Tag(txtBankId)));
}

// ---------------------------------------------------------------- shared

namespace bank_master {

// The position is the place in this table plus one and must match the caption's index in the
// account frame's cmbFrequency, whose item 0 is blank. "W" is found at i = 2 and gives 3, which is
// "Weekly" there too. The match is case-sensitive, and an unknown or empty code gives 0.
Reco_Frequency Get_Reco_Frequency(const QString& code) {
    static const struct { const char* code; const char* caption; } frequencies[] = {
        {"D", "Daily"}, {"M", "Monthly"}, {"W", "Weekly"}, {"F", "Fortnightly"},
        {"B", "Bi monthly"}, {"Q", "Quartly"}, {"H", "Half yearly"}, {"Y", "Yearly"}};
    for (int i = 0; i < 8; ++i)
        if (code == QLatin1String(frequencies[i].code)) return {i + 1, QString::fromLatin1(frequencies[i].caption)};
    return {0, QString()};
}

QString Account_Type_Caption(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Saving");
    if (code == QLatin1String("C")) return QStringLiteral("Current");
    if (code == QLatin1String("OD")) return QStringLiteral("Overdraft");
    if (code == QLatin1String("CC")) return QStringLiteral("Cash Credit");
    if (code == QLatin1String("SL")) return QStringLiteral("Short term loan");
    return QString();
}

QString Gl_With_Desc(const QString& glCode, const QString& separator) {
    return glCode + separator + (glCode.isEmpty() ? QString() : Get_GL_Desc(glCode));
}

QString List_Date(const QDate& date) {
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy")) : QString();
}

// The C locale gives English month names and plain digits whatever language the workstation is set
// to.
QString Long_Date(const QDate& date) {
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")) : QString();
}

// A null stays an empty text, so a figure that was not entered is told apart from a stored zero.
QString Number_Field(const orv::db::Field& field) {
    return field.IsNull() ? QString() : orv::money::Plain_Text(field.Figure());
}

void Write_Bank_List(PrintGrid& pg) {
    const VSFlexGrid& g = *pg.Inner_Grid;
    std::vector<int> widths;
    // The print widths travel in the grid's ColData, so the code that sets up the grid has to fill
    // it in; a column without a number there gets width 0.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\Banklist.txt"));
    pg.SetReport_Title(QStringLiteral("BankWise Listing"));
    pg.SetPrint_Option(1);
    pg.Print_To_File(widths, true, 0);
}

} // namespace bank_master
