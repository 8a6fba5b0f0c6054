// The supplier sheet: the supplier as the form shows it, saved or not,
// printed on the dot-matrix printer.
#include "parties/forms/Mst_Supl.h"

#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "parties/core/Party_Rules.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

using namespace orv::ui;

// Copies the form's fields into a plain Supplier_Sheet, has Write_Supplier_Sheet turn it into a
// text file and sends that file to the printer. Nothing is read from the database here, which is
// why unsaved entries are printed too.
void Mst_Supl::cmd_print_Click() {
    if (MsgBox(QStringLiteral("Are You Sure ?"), vbYesNo) != vbYes) return;
    QString path;
    {
        Wait_Cursor wait;
        orv::parties::Supplier_Sheet s;
        s.code = txt_sup_code->text();
        s.name = txt_sup_name->text();
        s.enteredBy = stamps_->Lbl_Enterby->text();
        // Reads the label's text back into a date, such as 05-Mar-2015 14:30. The English locale
        // is named so that the month's short name does not depend on the user's language; text in
        // another form yields an invalid date.
        s.enteredDate = QLocale(QLocale::English).toDateTime(stamps_->Lbl_EnterDate->text(), QStringLiteral("dd-MMM-yyyy hh:mm"));
        s.active = chk_active->isChecked();
        s.approvalCaption = Lbl_Approved->text();
        s.cst = txt_cst->text();
        s.lst = txt_Local->text();
        s.category = Txt_Cat->text();
        s.companyType = txtCompType->text();
        s.phone = Txt_Phone->text();
        s.contactPerson = Txt_Contact_Person->text();
        s.relatedParty = txt_related_party->text();
        s.companyStatus = OptCompany->isChecked();
        s.team = txt_team->text();
        s.location = txt_loc->text();
        for (int i = 0; i < 5; ++i) s.address[i] = Txt_Add[i]->text();
        s.state = Txt_State->text();
        s.pin = Txt_Pin->text();
        s.serviceTax = Chk_Service_Tax_Mand->isChecked();
        s.tds = Chk_tds_Reqd->isChecked();
        s.serviceTaxNo = Txt_Serv_Tax_No->text();
        s.pan = txt_pan_girno->text();
        s.taxCode = txt_TaxCode->text();
        s.taxDesc = txt_TaxDesc->text();
        // Starts below the heading and runs to the last row, so the blank row at the end is handed
        // over as well, as an empty pair.
        for (int row = 1; row < VSF_Sister->Rows(); ++row)
            s.sisters.push_back({VSF_Sister->TextMatrix(row, supl_lists::sister::Code),
                                 VSF_Sister->TextMatrix(row, supl_lists::sister::Name)});
        for (int row = 1; row < VSF_Supporting->Rows(); ++row)
            s.papers.push_back({VSF_Supporting->TextMatrix(row, supl_lists::paper::Name),
                                VSF_Supporting->Cell(Grid_Cell::Checked, row, supl_lists::paper::Active).toInt() == 1});
        Init_Printer_Codes();
        orv::shell::Report_File file(g_AppDataPath + QStringLiteral("\\supl.txt"));
        orv::parties::Write_Supplier_Sheet(s, file);
        // The file is closed before its path goes to Print_File, so that its whole text is written
        // out by then.
        file.Close();
        path = file.Path();
    }
    Print_File(path);
    MsgBox(QStringLiteral("Supplier printed."), vbInformation);
}
