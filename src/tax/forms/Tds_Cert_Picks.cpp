/*
 * Supplies the company, GL code and year pickers that TDS forms share, along with the entry rows
 * that hold them. Add_Company_Gl_Rows builds the rows, connects their buttons to the pickers and
 * returns the controls; Cert_Range_Header stores these as members for forms that inherit it.
 * Choices land in the boxes passed in, and the year picker depends on the company box's tag.
 */
#include "tax/forms/Tds_Cert_Picks.h"

#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/Text_Room.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>

namespace orv::tax {

void Pick_Tds_Company(QLineEdit* company) {
    Pick_Company(company);
}

void Pick_Tds_Gl(QLineEdit* code, QLineEdit* desc) {
    const auto pick = Pick_Into(code, QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D' ORDER BY GM_GLCODE"),
                                {}, QStringLiteral("Select GL Code"), 1, 1, 2);
    // desc is null for a form without a description box. A pick without a code blanks the
    // description.
    if (desc) desc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

void Pick_Tds_Year(QLineEdit* company, QLineEdit* year, orv::ui::DTPicker* from, orv::ui::DTPicker* to) {
    // The calendar is read per company, by the number in the box's tag, so a company must be
    // picked first.
    if (orv::ui::Tag(company).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"));
    }
    const auto pick = Pick_Into(year,
                                QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE) AS StartDate, MAX(GC_YEAR_END_DATE) AS EndDate"
                                               " FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? GROUP BY GC_YEAR ORDER BY GC_YEAR"),
                                {orv::ui::Tag(company).toInt()}, QStringLiteral("Select Year"), 1, 1, 3);
    // With no year picked, both month pickers keep their values.
    if (pick.Get_Column_1().isEmpty()) return;
    // The list hands its columns back as text, so the dates are parsed again; one that does not
    // parse leaves its picker alone.
    const QDate start = orv::typed::Shown_Date(pick.Get_Column_2());
    const QDate end = orv::typed::Shown_Date(pick.Get_Column_3());
    if (start.isValid()) from->Set_Value(QDate(start.year(), start.month(), 1));
    // The end date is also put on the first of its month: a year ending 31 March sets 1 March.
    if (end.isValid()) to->Set_Value(QDate(end.year(), end.month(), 1));
}

Company_Gl_Rows Add_Company_Gl_Rows(orv::ui::Form& form, orv::ui::Form_Rows& rows, bool withDesc, bool pickGl) {
    Company_Gl_Rows r;
    const auto company = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    Room_For_Text(company.box, kCompany_Name_Chars);
    const auto gl = rows.Pick("Txt_GL", "Cmd_GL", QStringLiteral("GL Code"), {.readOnly = true}, withDesc ? "TxtGL_Desc" : nullptr);
    r = {company.box, company.button, gl.box, gl.button, gl.desc};
    r.companyButton->setText(QStringLiteral("...."));
    r.glButton->setText(QStringLiteral("...."));
    // The handlers capture the box pointers themselves, since r is a local that is gone by the
    // time a button is clicked.
    orv::ui::On(r.companyButton, &QPushButton::clicked, &form, [box = r.company] { Pick_Tds_Company(box); });
    // With pickGl false the button is there but does nothing until the caller connects it, as
    // TDS_Ret does.
    if (pickGl)
        orv::ui::On(r.glButton, &QPushButton::clicked, &form, [box = r.gl, desc = r.glDesc] { Pick_Tds_Gl(box, desc); });
    return r;
}

// Must run before the inherited boxes are used, as it is what sets them; the form calls it while
// building its rows.
void Cert_Range_Header::Add_Company_Gl(orv::ui::Form& form, orv::ui::Form_Rows& rows) {
    const auto picks = Add_Company_Gl_Rows(form, rows, true);
    txtCompany = picks.company;
    cmdCompany = picks.companyButton;
    Txt_GL = picks.gl;
    Cmd_GL = picks.glButton;
    TxtGL_Desc = picks.glDesc;
}

// The entry rules for a certificate number come from the database column that stores it, not from
// limits written here.
orv::typed::Kind Cert_No_Kind() { return orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXTAX"), QStringLiteral("TX_TDS_CERT_NO")); }

} // namespace orv::tax
