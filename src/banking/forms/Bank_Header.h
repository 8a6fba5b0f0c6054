#pragma once
// What the bank document forms (the cash and bank vouchers, the equity bank
// vouchers) share of their header and their save: the account and type
// pick lists, the team and location rule of the lines, and how a save's
// refusal is shown.
#include "platform/ui/Lov_Picker.h"

#include <QString>
#include <functional>

class QLineEdit;
namespace orv::ui { class VSFlexGrid; }

namespace orv::vouchers {

// The list "Select Company": the chosen company's id and name into the two
// boxes, both emptied when nothing is chosen; true when the id changed.
bool Pick_Voucher_Company(QLineEdit* codeBox, QLineEdit* nameBox);

// The chosen row of the company's bank (or cash) accounts.
struct Bank_Account {
    bool chosen = false;
    QString code, bankName, accountName, accountNo, glCode, rtgs;
    double minBalance = 0;
};
// The list "Select Bank" ("Select Cash"): the company's accounts of that
// kind, less the reserved account codes 1, 19 and 29 when asked.
Bank_Account Pick_Bank_Account(int company, bool cash, bool leaveOutReserved);
// The same row of one account of the company, read without a list; not
// chosen when the company has no such account of that kind.
Bank_Account Read_Bank_Account(int company, int bankCode, bool cash);

// The company's active types of a document code whose net GL is the
// account's: the first of them (empty when none), or the list to pick from.
QString First_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl);
orv::ui::Lov_Picker Pick_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl);

// The list "Select PayTo" of a supplier's pay-to names: the name chosen, or
// the supplier's own name (given) when nothing is chosen.
QString Pick_Pay_To(const QString& supplierCode, const QString& supplierName);

// The cash-line destinations of the account: "Select Destination".
orv::ui::Lov_Picker Pick_Cashline_Destination(int bankCode);

// Expense and asset lines need a team and a location: false after "Select /
// Enter Team" (or Location) with the grid's column on the empty cell.
bool Check_Team_Location(orv::ui::VSFlexGrid& grid);

// Enter pressed while a line's particulars are edited starts a new line of
// text (Ctrl+Enter) instead of ending the edit.
void Particulars_Take_Enter(orv::ui::VSFlexGrid& grid);

// Runs a save; a database error is shown, once the save has rolled back, as
// "Error Occured while saving" and false returned. A rule's refusal or the
// posting's goes on to the handler's guard.
bool Run_Voucher_Save(const std::function<void()>& save);

} // namespace orv::vouchers
