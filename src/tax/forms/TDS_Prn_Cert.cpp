/*
 * Prints tax certificates in one of two modes chosen at construction: a first print, which marks
 * the certificates afterwards, or a reprint, which does not. Print and listing both start with
 * Check_Print_Selection, build their row filter through Print_Filter and write a text file in the
 * application data folder. Print_Certificates returns the keys of the rows it wrote, and the print
 * button uses them to decide whether to print and what to mark. Rows without payee details are
 * reported to the user instead of being printed.
 */
#include "tax/forms/TDS_Prn_Cert.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/View_Print.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/forms/Tds_Cert_Picks.h"
#include "tax/reports/Tds_Cert_Print.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The mode sets the window title here and is kept in reprint_ for the checks, the filter and the
// marking.
Tds_Cert_Print_Form::Tds_Cert_Print_Form(bool reprint) : reprint_(reprint) {
    setWindowTitle(reprint ? QStringLiteral("Reprint TDS Certificate") : QStringLiteral("Print TDS Certificate"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company_Gl(*this, rows);
    const Pick_Row year = rows.Pick("txt_year", "cmd_year", QStringLiteral("Year"), {.readOnly = true});
    txt_year = year.box;
    cmd_year = year.button;
    cmd_year->setText(QStringLiteral("...."));
    Txt_From = rows.Text("Txt_From", QStringLiteral("Certificate No"), {.max = 10});
    Txt_To = rows.Text("Txt_To", QStringLiteral("To"), {.max = 10});
    for (QLineEdit* box : {Txt_From, Txt_To})
        Set_Kind(box, orv::tax::Cert_No_Kind().Message(QStringLiteral("Certificate number should be numeric."), vbCritical));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // Only month and year are shown. The period goes into the certificate text and takes no part
    // in selecting rows; the certificate numbers and the year do that.
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    rows.Add(new QLabel(QStringLiteral("(For Printing Purpose only.)"), this));
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print Certificate"), [this] {
        Check_Print_Selection();
        // Nothing goes to the printer after "no records" or an error; the
        // certificates count as printed only once the printer took them,
        // so a failed print leaves them to be printed again.
        const auto written = Print_Certificates();
        // The order of the tests matters. An empty result stops before the printer is used, and
        // reprint_ comes last so that a reprint is still printed but leaves without marking.
        if (written.empty() || !Print_File(g_AppDataPath + QStringLiteral("\\TDS.txt")) || reprint_) return;
        orv::db::Transaction trx(App_Conn());
        orv::tax::Mark_Certs_Printed(App_Conn(), written);
        trx.Commit();
    });
    // The listing button exists only for a first print.
    if (!reprint)
        Cmd_Listing = strip.Add("Cmd_Listing", "VIEW", QStringLiteral("List Certificate"), [this] { Cmd_Listing_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_year, &QPushButton::clicked, this, [this] { orv::tax::Pick_Tds_Year(txtCompany, txt_year, DTP_From, DTP_To); });
}

// Both dates are set to the first of their month, since the pickers show no day: on 17 August the
// end of the period becomes 1 August.
void Tds_Cert_Print_Form::Form_Load() {
    const QDate today = App_Conn().ServerNow().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Center_Form(*this);
}

// A reprint asks only for the GL code, while a first print needs company, year and GL code.
// Print_Filter deals with a company or year left empty.
void Tds_Cert_Print_Form::Check_Print_Selection() {
    using orv::db::Refusal;
    if (reprint_) {
        if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Enter GL Code."), vbCritical);
    } else {
        if (txtCompany->text().isEmpty()) throw Refusal(QStringLiteral("Select Company."), vbCritical).Focus(cmdCompany);
        if (txt_year->text().isEmpty()) throw Refusal(QStringLiteral("Select Year."), vbCritical);
        if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Select GL Code."), vbCritical).Focus(Cmd_GL);
    }
    // A number box's refused text refuses the print, focused on it.
    for (QLineEdit* box : {Txt_From, Txt_To}) Typed_Whole(box);
}

namespace {

// Turns the boxes into the row filter shared by printing and listing. The number range applies
// only when both ends are filled: 5 and 9 set it, while 5 with an empty end sets no range at all.
orv::tax::Tds_Row_Filter Print_Filter(QLineEdit* company, QLineEdit* year, QLineEdit* gl, QLineEdit* from, QLineEdit* to,
                                      orv::tax::Cert_State state) {
    orv::tax::Tds_Row_Filter f;
    f.company = Tag(company).toInt();
    f.gl = gl->text();
    f.state = state;
    // No company or year finds nothing.
    f.year = year->text().isEmpty() ? QStringLiteral("----") : year->text();
    if (!Typed_Empty(from) && !Typed_Empty(to)) {
        f.certFrom = Typed_Whole(from);
        f.certTo = Typed_Whole(to);
    }
    return f;
}

} // namespace

// Writes the certificates to the file that the print button sends to the printer, and returns the
// keys of the rows written. An empty result means there is nothing to print, and the file is then
// not to be used.
std::vector<orv::tax::Tax_Row_Key> Tds_Cert_Print_Form::Print_Certificates() {
    const QString path = g_AppDataPath + QStringLiteral("\\TDS.txt");
    std::vector<orv::tax::Tds_Payee_Row> rows;
    std::vector<orv::tax::Tax_Row_Key> written;
    QStringList withoutPayee;
    {
        Wait_Cursor wait;
        const auto f = Print_Filter(txtCompany, txt_year, Txt_GL, Txt_From, Txt_To,
                                    reprint_ ? orv::tax::Cert_State::Printed : orv::tax::Cert_State::Unprinted);
        rows = orv::tax::Read_Tds_Payee_Rows(App_Conn(), f);
        for (const auto& r : rows)
            if (!r.found) withoutPayee << r.docNo + QLatin1Char('/') + QString::number(r.srNo);
        // True when at least one row has payee details. Of five rows with two lacking them, the
        // file is written; if both of two rows lack them, it is not touched and written stays
        // empty.
        if (rows.size() > static_cast<size_t>(withoutPayee.size())) {
            const auto p = orv::tax::Read_Cert_Particulars(App_Conn(), f.company, f.gl);
            written = orv::tax::Write_Form16A(path, p, orv::tax::Cert_Period_Text(DTP_From->Value(), DTP_To->Value()), rows);
        }
    }
    if (written.empty()) MsgBox(QStringLiteral("There are no records matching your query criteria."), vbInformation);
    if (!withoutPayee.isEmpty())
        MsgBox(QString::number(withoutPayee.size()) +
                   QStringLiteral(" tax row(s) have no payee details and were not printed: ") +
                   withoutPayee.join(QStringLiteral(", ")),
               vbExclamation);
    return written;
}

// Lists certificates that already have a number. At least one row must have payee details;
// otherwise the file is written without rows and the refusal comes before it would be shown.
void Tds_Cert_Print_Form::Cmd_Listing_Click() {
    Check_Print_Selection();
    const QString path = g_AppDataPath + QStringLiteral("\\TDSList.txt");
    bool any = false;
    {
        Wait_Cursor wait;
        const auto rows = orv::tax::Read_Tds_Payee_Rows(
            App_Conn(), Print_Filter(txtCompany, txt_year, Txt_GL, Txt_From, Txt_To, orv::tax::Cert_State::Numbered));
        for (const auto& r : rows) any = any || r.found;
        orv::tax::Cert_Listing_Heading h{txtCompany->text(), Txt_GL->text(), TxtGL_Desc->text(), QString(), QString(),
                                         App_Conn().ServerNow()};
        // The heading names a number range only when both ends are filled, the same condition
        // under which Print_Filter applies one.
        if (!Txt_From->text().trimmed().isEmpty() && !Txt_To->text().trimmed().isEmpty()) {
            h.from = Txt_From->text();
            h.to = Txt_To->text();
        }
        orv::tax::Write_Cert_Listing(path, h, any ? rows : std::vector<orv::tax::Tds_Payee_Row>{});
    }
    if (!any) {
        throw orv::db::Refusal(QStringLiteral("There are no records matching your query criteria."), vbInformation);
    }
    View_Print::show_dialog(path);
}
