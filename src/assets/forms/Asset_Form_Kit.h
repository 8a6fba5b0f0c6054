#pragma once
// What the asset enquiry's forms share: how a failed save is worded, the
// code the lists show, and the lookup pick lists.
#include <QString>

#include <functional>
#include <optional>

#include "assets/core/Ownership.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Form_Fwd.h"

#include <initializer_list>
#include <utility>

class QDate;
namespace orv::db { class Connection; class Field; class Recordset; }
namespace orv::ui { class DTPicker; class Form; class Form_Rows; struct Save_Flow; class VSFlexGrid; }

// The asset forms word a failed save their own way: the rules' refusals
// ("Asset ... was changed by another user") go to the guard as they stand;
// an update that found the asset gone shows "Asset no longer on file" alone,
// any other failure "Error : " and its description, both critical.
void Word_Asset_Failures(orv::ui::Save_Flow& flow);

// The code an asset is listed by: its code, "/", and its lease id or nothing.
// `alias` prefixes the register's columns ("h." or empty).
QString Asset_Display_Code_Sql(const QString& alias = QString());

// A lookup pick list of record type `recType` (code "00", which names the
// type, never offered): the description into the box, the code into its
// Tag. `activeOnly` offers only codes in use; `descFirst` lists the
// description before the code (locations and asset groups), in description
// order, else the code first in code order.
void Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool activeOnly, bool descFirst = false);

// A stored amount as its plain text ("1250", "1250.5"); empty for none.
QString Stored_Number_Text(const orv::db::Field& f);

// A box for a figure the program fills and shows (an asset's cost, a
// retirement's result): right-aligned, never typed into and of no kind, as
// nothing typed is read from it (its text is the program's, read back, if at
// all, by a Shown_* reader). `width` 0 stretches it.
QLineEdit* Shown_Figure_Box(orv::ui::Form_Rows& rows, const char* name, const QString& caption, int width = 100);

// What a field worked out from a box takes of it while the user types (a
// total, a residual value): the box's typed value by its kind, 0 while the
// box is empty or holds a text its kind refuses. The save reads the box
// itself, and refuses that text.
qint64 Paise_Or_Zero(const QLineEdit* box);
qint64 Whole_Or_Zero(const QLineEdit* box);


// The criteria the cover and contract lists share: the location chosen (any
// location when none, an asset without one never), the in-service range
// (one date given leaves the other side open) and the ownership as on a
// date; the register's columns prefixed "h.".
orv::db::Sql_Filter Cover_List_Filter(const QString& locationCode, const orv::ui::DTPicker& capFrom,
                                      const orv::ui::DTPicker& capTo, orv::assets::Ownership ownership, const QDate& asOn);
// The choice of the "Own", "Lease" and "All" options.
orv::assets::Ownership Ownership_Choice(const QRadioButton* own, const QRadioButton* lease);

// Empties a list grid with a tick column to its heading row: one fixed row
// 500 twips high, the headings and widths (0 keeps the default), editing on.
void Init_Tick_Grid(orv::ui::VSFlexGrid& g, std::initializer_list<std::pair<const char*, int>> columns);
// Paints the data cells of the columns in the tooltip background: the ones
// an update fills.
void Shade_Columns(orv::ui::VSFlexGrid& g, std::initializer_list<int> columns);

// The first columns of the cover and contract lists, which Open_Cover_List
// fills; each list's own columns follow from `Next`.
namespace cover_list { enum : int { Tick, Code, Name, Type, Location, InService, Cost, Supplier, IdNo, Next }; }

bool Row_Ticked(const orv::ui::VSFlexGrid& g, int row, int col = cover_list::Tick);
void Untick_Rows(orv::ui::VSFlexGrid& g, int col = cover_list::Tick);

// The criteria picks the asset lists share: an asset code of the company
// (every company's when none is chosen) with its description beside it; a
// category id with its name; an active employee of the company whose name
// holds what the box shows.
void Pick_Asset_Code(QLineEdit* code, QLineEdit* desc, const QString& companyId);
void Pick_Category(QLineEdit* id, QLineEdit* name);
void Pick_Company_Employee(QLineEdit* box, const QString& companyId);

// The cover and contract lists: opens the company's assets ("h." the
// register, with the list's own `columns` and `joins`, under the filter),
// "No Records Found" when none; else lays out one unticked row an asset with
// what both lists show first (code, name, type as on `asOn`, location,
// in-service date, cost, supplier, identification number) and leaves the
// recordset at its first row for the list's own columns.
bool Open_Cover_List(orv::ui::VSFlexGrid& g, orv::db::Recordset& rs, int company, const QString& columns,
                     const QString& joins, const orv::db::Sql_Filter& filter, const QDate& asOn);

// The criteria the cover forms (the cover and contract updates, the policy
// renewals) select assets by, under the same names in each: the company,
// the location, the in-service range, the status date and the ownership.
struct Cover_Controls {
    QLineEdit* TxtCompany = nullptr;
    QLineEdit* Txt_Location = nullptr;
    orv::ui::DTPicker* DTP_CapFrom = nullptr;
    orv::ui::DTPicker* DTP_CapTo = nullptr;
    orv::ui::DTPicker* DTP_Status_As_On = nullptr;
    QRadioButton* Opt_Own = nullptr;
    QRadioButton* Opt_Lease = nullptr;
    QRadioButton* Opt_All = nullptr;

protected:
    // The criteria the cover and contract updates begin with: company and
    // location with their pick lists, the in-service range and the status
    // date, which takes the range's end when the user leaves it (the
    // ownership options each form lays out in its own order).
    void Add_Cover_Criteria(orv::ui::Form& form, orv::ui::Form_Rows& rows);
};

// The strip of the cover and contract updates: View, Save (the flow's
// button), Clear, "Export to Excel" (the list copied into the hidden print
// grid first) and Close.
void Add_Cover_Buttons(orv::ui::Form& form, QBoxLayout& outer, orv::ui::VSFlexGrid& list, orv::ui::PrintGrid& print,
                       orv::ui::Save_Flow& save, std::function<void()> view, std::function<void()> clear);
