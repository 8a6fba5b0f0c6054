#pragma once
#include "platform/db/Typed_Kind.h"
#include <QString>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class Form; }

// The pick lists the TDS certificate forms share: the company (name in the
// box, id in its Tag), a TDS GL code, and a year of the chosen company.
namespace orv::tax {

void Pick_Tds_Company(QLineEdit* company);
// Fills the code box, and the description box when there is one.
void Pick_Tds_Gl(QLineEdit* code, QLineEdit* desc);
// With no company chosen shows "Select Company" and opens no list.
void Pick_Tds_Year(QLineEdit* company, QLineEdit* year, orv::ui::DTPicker* from, orv::ui::DTPicker* to);
// The company row ("txtCompany", "cmdCompany") and the TDS GL code row
// ("Txt_GL", "Cmd_GL", and "TxtGL_Desc" when asked for) of a form, their
// buttons opening the two lists (the GL code's unless the form has its own).
struct Company_Gl_Rows {
    QLineEdit* company = nullptr;
    QPushButton* companyButton = nullptr;
    QLineEdit* gl = nullptr;
    QPushButton* glButton = nullptr;
    QLineEdit* glDesc = nullptr;
};
Company_Gl_Rows Add_Company_Gl_Rows(orv::ui::Form& form, orv::ui::Form_Rows& rows, bool withDesc, bool pickGl = true);

// The header of the forms over a range of certificate numbers (their print,
// reprint and the update of their dates): the company and GL code rows,
// the GL code's description, and the numbers from and to, which each form
// captions itself.
struct Cert_Range_Header {
    QLineEdit* txtCompany = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit* Txt_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QLineEdit* TxtGL_Desc = nullptr;
    QLineEdit* Txt_From = nullptr;
    QLineEdit* Txt_To = nullptr;

    void Add_Company_Gl(orv::ui::Form& form, orv::ui::Form_Rows& rows);
};

// What a certificate number box takes: empty, or a whole number of the
// boxes' ten digits (each form words its refusal).
orv::typed::Kind Cert_No_Kind();

} // namespace orv::tax
