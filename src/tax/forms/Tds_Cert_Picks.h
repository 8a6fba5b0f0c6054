#pragma once
#include <QString>

class QLineEdit;
namespace orv::ui { class DTPicker; }

// The pick lists the TDS certificate forms share: the company (name in the
// box, id in its Tag), a TDS GL code, and a year of the chosen company.
namespace orv::tax {

void Pick_Tds_Company(QLineEdit* company);
// Fills the code box, and the description box when there is one.
void Pick_Tds_Gl(QLineEdit* code, QLineEdit* desc);
// With no company chosen shows "Select Company" and opens no list.
void Pick_Tds_Year(QLineEdit* company, QLineEdit* year, orv::ui::DTPicker* from, orv::ui::DTPicker* to);
// A certificate number box: empty, or a whole number.
bool Cert_No_Ok(const QString& text);

} // namespace orv::tax
