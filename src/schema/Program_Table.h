#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// The fixed table of program names the menu can hold: what each name opens
// and the settings made before it opens. Kept as data (programs.tsv) so the
// dispatcher and the first menu of a new database read the same list.
//
// The settings text is read once, when the table is read, into the typed
// fields below; nothing else reads the text. Every setting is one of a known
// list of keys, each with its known values: an entry holding any other key or
// value is unreadable (its fault says why). An unreadable entry opens nothing
// and grants nothing; in the test build (where a fault of the program is
// loud) reading the table throws std::logic_error instead, so a typo in the
// table fails the suite rather than granting a program every action. The
// bank and cash finder's view type is no setting of the table: a kind of
// document's program opens that finder on the kind's view type
// (schema/Document_Kind_Table.h), and the finder opens for no other name.

// What the entry is: a form to open, or one of the menu's actions
// ("action=none", "action=exit", "action=help").
enum class Program_Kind { Form, Nothing, Exit, Help };
// g_ViewOnly, Rep_Bank_Bal.Viewonly: -1 the form opens to look only.
enum class View_Mode { Maintain = 0, View = -1 };
// g_FinderMode: the document finder's mode and the right it grants.
enum class Finder_Mode { Enter = 0, Post = 1, Reverse = 2 };
// g_ApproveMode (supplier and employee masters).
enum class Approve_Mode { Define = 0, Approve = 1 };
// g_LeaseConvertMode (leased-asset master).
enum class Lease_Convert_Mode { Normal = 0, Convert = 1 };
// g_FbtMode (FBT valuation summary).
enum class Fbt_Mode { Calculate = 1, View = 2 };
// Rep_Bank_Listing.Bankcash_Flg, Rep_Daily_BankBook.Book_Type.
enum class Book_Kind { Bank, Cash };

struct Program_Entry {
    QString name;       // as the menu stores it (MI_FORM_NAME / AL_FORM_NAME)
    QString form;       // class name of the form; empty for actions
    int subsystem = 0;  // the area of the program, which names its menu folder
    Program_Kind kind = Program_Kind::Form;

    // The mode globals the entry sets; one it does not name keeps its start
    // value (the dispatcher puts every one back first).
    std::optional<View_Mode> view_only;                    // g_ViewOnly
    std::optional<Finder_Mode> finder_mode;                // g_FinderMode
    std::optional<Approve_Mode> approve_mode;              // g_ApproveMode
    std::optional<Lease_Convert_Mode> lease_convert_mode;  // g_LeaseConvertMode
    std::optional<Fbt_Mode> fbt_mode;                      // g_FbtMode

    // Public members of the entry's form, set before it is shown.
    std::optional<int> view_type;       // Fnd_BCRV.ViewType: the view type of the program's kind of document
    std::optional<bool> reco_read_only; // Bank_Reco.readOnly: "Y" view, "N" reconcile
    std::optional<Book_Kind> book;      // Rep_Bank_Listing.Bankcash_Flg, Rep_Daily_BankBook.Book_Type
    std::optional<int> doc_code;        // Print_BV.DOCCODE 10, 11; Print_CV.DOCCODE 12, 13
    std::optional<View_Mode> bank_bal;  // Rep_Bank_Bal.Viewonly: the reconciliation it opens
    std::optional<int> asset_call;      // Fnd_Assets.Call_Form: 0 history, 1 retire, 2 retire partly
    // A control of the form: OPB_Bankbal.cmd_Save.Enabled=0.
    bool save_disabled = false;

    // The settings as the table holds them: what a form opened under the
    // entry remembers, to tell it from another entry of the same form.
    QString settings;
    // The settings one by one, as read.
    QStringList items;
    // Why a setting could not be read; empty when every one was.
    QString fault;

    bool Readable() const { return fault.isEmpty(); }
    // A view program: its settings open its form to look only. Its grant
    // lets the user see, never write.
    bool Is_View() const;
    // Whether a grant of the entry may let a write: a readable entry that is
    // no view program.
    bool Grants_Writes() const { return Readable() && !Is_View(); }
    // Whether the entry makes the setting, as a kind names it for its rights
    // ("Fnd_BCRV.ViewType=2").
    bool Sets(const QString& setting) const { return items.contains(setting); }
};

// A public member of the entry's form and the value it is set to.
struct Form_Member {
    QByteArray property;
    QVariant value;
};
std::vector<Form_Member> Form_Members(const Program_Entry& entry);

// Reads one row of the table (name, form, subsystem, settings).
Program_Entry Read_Program_Entry(const QStringList& row);

// Reads the rows of a table; in the test build an unreadable row throws
// std::logic_error naming every fault.
std::vector<Program_Entry> Read_Program_Table(const QList<QStringList>& rows);
// The program table, read once.
const std::vector<Program_Entry>& Program_Table();
// The entry of the name, or null.
const Program_Entry* Program_Entry_Of(const QString& program);
// Test build only: the entry read from `row` (as Read_Program_Entry reads
// it, an unreadable one too) answers for its name in place of the table's
// until the overrides are cleared, so that what the program does with an
// entry it cannot read, which the shipped table never holds, can be shown.
void Override_Program_Entry(const QStringList& row);
void Clear_Program_Entry_Overrides();
// A view program of the table.
bool Is_View_Program(const Program_Entry& entry);
// Whether a grant of the program may let a write: false for a view program
// or an unreadable entry of the table, true for any other name.
bool Program_Grants_Writes(const QString& program);
// Caption of an area's menu folder.
QString Program_Area_Name(int subsystem);
