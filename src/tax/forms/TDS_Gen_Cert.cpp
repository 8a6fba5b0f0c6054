/*
 * Builds the form that lists tax rows waiting for a certificate, numbers them and takes numbers
 * back. The three actions share Check_Selection, which refuses an incomplete selection and leaves
 * the certificate year in year_ for the two actions that change the database. Generation is open
 * only after a listing: Cmd_View_Click enables Cmd_Cert as its last step, and a change of company,
 * GL code, party or date disables it again through Selection_Changed. The box texts are what the
 * user sees, while the tags of the company and party boxes carry the codes passed to the queries.
 */
#include "tax/forms/TDS_Gen_Cert.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/View_Print.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/forms/Tds_Cert_Picks.h"
#include "tax/reports/Tds_Cert_Print.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The controls are created and given their first values before the signals are connected, so the
// setup itself does not run the handlers.
TDS_Gen_Cert::TDS_Gen_Cert() {
    setWindowTitle(QStringLiteral("Generate Certificate"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto picks = orv::tax::Add_Company_Gl_Rows(*this, rows, false);
    txtCompany = picks.company;
    cmdCompany = picks.companyButton;
    Txt_GL = picks.gl;
    Cmd_GL = picks.glButton;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Document Date From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_Cert = rows.Date("DTP_Cert", QStringLiteral("Certificate Date"));
    for (DTPicker* d : {DTP_From, DTP_To, DTP_Cert}) d->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    cmb_Party = Named(new QComboBox(this), "cmb_Party");
    cmb_Party->addItems({QString(), QStringLiteral("Customer"), QStringLiteral("Employee"), QStringLiteral("Supplier"),
                         QStringLiteral("Other"), QStringLiteral("Depositor")});
    // No item is current at first. Both this state and the blank first item give an empty text,
    // which get_partyType turns into an empty code, so the user can also go back to having no
    // party type.
    cmb_Party->setCurrentIndex(-1);
    rows.Add(cmb_Party, QStringLiteral("Party Type"));
    const Pick_Row party = rows.Pick("txtPartyName", "cmdPartyCode", QStringLiteral("Party Code"), {});
    txtPartyName = party.box;
    cmdPartyCode = party.button;
    cmdPartyCode->setText(QStringLiteral("...."));
    lbl_Start_No = Named(new QLabel(this), "lbl_Start_No");
    lbl_Last_No = Named(new QLabel(this), "lbl_Last_No");
    rows.Add(lbl_Start_No, QStringLiteral("Start No. Generated"));
    rows.Add(lbl_Last_No, QStringLiteral("Last No. Generated"));
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View Certificates"), [this] { Cmd_View_Click(); });
    Cmd_Cert = strip.Add("Cmd_Cert", "RUN", QStringLiteral("Generate Certificate"), [this] { Cmd_Cert_Click(); });
    Cmd_Degen_Cert = strip.Add("Cmd_Degen_Cert", "RUN", QStringLiteral("DeGenerate Certificate"),
                               [this] { Cmd_Degen_Cert_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Cert->setEnabled(false);

    // The activated signal comes from a choice by the user, not from a change made in code. The
    // old party belongs to the old type, so its name and the code in the tag must both go;
    // clearing the text alone would leave the old code for the next filter.
    On(cmb_Party, &QComboBox::activated, this, [this](int) {
        txtPartyName->clear();
        Set_Tag(txtPartyName, QString());
    });
    On(cmdPartyCode, &QPushButton::clicked, this, [this] { cmdPartyCode_Click(); });
    // A generation numbers what was listed: any change of the selection asks
    // for a new listing first.
    for (QLineEdit* box : {txtCompany, Txt_GL, txtPartyName})
        connect(box, &QLineEdit::textChanged, this, [this] { Selection_Changed(); });
    connect(cmb_Party, &QComboBox::currentIndexChanged, this, [this] { Selection_Changed(); });
    for (DTPicker* d : {DTP_From, DTP_To, DTP_Cert})
        connect(d, &DTPicker::Change, this, [this] { Selection_Changed(); });
}

// Today is taken from the database server, not from the workstation clock, and the range runs from
// the start of its year up to today.
void TDS_Gen_Cert::Form_Load() {
    const QDate today = App_Conn().ServerNow().date();
    DTP_Cert->Set_Value(today);
    DTP_To->Set_Value(today);
    DTP_From->Set_Value(Get_Year_Start(today));
    Cmd_Cert->setEnabled(false);
    Center_Form(*this);
}

void TDS_Gen_Cert::Selection_Changed() { Cmd_Cert->setEnabled(false); }

// Turns the shown type into the one-letter code used by the party picker, the listing filter and
// the run arguments. The texts must match the items added in the constructor exactly; a renamed
// item would fall through to the empty code.
QString TDS_Gen_Cert::get_partyType() const {
    const QString t = cmb_Party->currentText();
    if (t == QLatin1String("Customer")) return QStringLiteral("C");
    if (t == QLatin1String("Employee")) return QStringLiteral("E");
    if (t == QLatin1String("Supplier")) return QStringLiteral("S");
    if (t == QLatin1String("Other")) return QStringLiteral("O");
    if (t == QLatin1String("Depositor")) return QStringLiteral("D");
    return QString();
}

// Each party type has its own query, and all of them end in the one Pick_Into call. The values
// must follow the question marks in number and order: Employee has two, the company and then the
// name pattern, Customer and Supplier have one, and Other and Depositor have none, so text typed
// in the box does not narrow those two lists.
void TDS_Gen_Cert::cmdPartyCode_Click() {
    const QString type = get_partyType();
    // Upper case here meets the UPPER() in the queries, so typing "ram" also finds names stored as
    // "Ram".
    const QString like = Like_Contains(txtPartyName->text().toUpper());
    QString sql, title;
    QVariantList values;
    int shown = 2;
    if (type == QLatin1String("C")) {
        sql = QStringLiteral("SELECT CM_CLIENT_NO, CM_NAME AS Client FROM ZB_CLIENTMST WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME");
        values = {like};
        title = QStringLiteral("Select Customer");
    } else if (type == QLatin1String("E")) {
        if (Tag(txtCompany).isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        }
        sql = QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, EM_COMPANY AS Companyid,"
                             " EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST JOIN ZB_COMPANYMST ON EM_COMPANY = CP_COMPANYID"
                             " WHERE EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? AND UPPER(EM_NAME) LIKE ? ESCAPE '!' ORDER BY EM_EMP_CODE");
        values = {Tag(txtCompany).toInt(), like};
        title = QStringLiteral("Select Employee");
        shown = 3;
    } else if (type == QLatin1String("S")) {
        sql = QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!'"
                             " ORDER BY SM_SUPPLIER_CODE");
        values = {like};
        title = QStringLiteral("Select Supplier");
    } else if (type == QLatin1String("O")) {
        sql = QStringLiteral("SELECT OP_PARTY_CODE AS Code, OP_NAME AS PartyName FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
        title = QStringLiteral("Select Other Parties");
    } else if (type == QLatin1String("D")) {
        sql = QStringLiteral("SELECT DE_CODE AS Code, DE_NAME AS Depositor FROM ZB_DEPOSITORS ORDER BY DE_NAME");
        title = QStringLiteral("Select Depositors");
    } else {
        // Without a type there is no list to choose from, so a name and code left in the box are
        // dropped before the refusal.
        txtPartyName->clear();
        Set_Tag(txtPartyName, QString());
        throw orv::db::Refusal(QStringLiteral("Party Type not Selected"), vbInformation);
    }
    Pick_Into(txtPartyName, sql, values, title, 1, 2, shown);
}

// Throws at the first failed check, so a caller that gets past it has a company, a GL code and
// dates within one year. Callers must read year_ only after this call, because it is set here. The
// listing passes false and may go on with an empty year_; the two actions that change data pass
// true.
void TDS_Gen_Cert::Check_Selection(bool needYear) {
    using orv::db::Refusal;
    if (txtCompany->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(cmdCompany);
    if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Select GL Code"), vbInformation).Focus(Cmd_GL);
    const auto years = orv::tax::Cert_Year_Of(App_Conn(), Tag(txtCompany).toInt(), DTP_From->Value(), DTP_To->Value());
    // Dates that touch two of the company's years give two entries and are refused. One entry or
    // none passes, and none leaves year_ empty for the next check.
    if (years.years.size() > 1)
        throw Refusal(QStringLiteral("From Period and To Period must fall within the same year."), vbCritical);
    year_ = years.Single();
    if (needYear && year_.isEmpty())
        throw Refusal(QStringLiteral("No financial year of the company covers the dates chosen."), vbCritical);
}

void TDS_Gen_Cert::Cmd_View_Click() {
    Check_Selection(false);
    const QString path = g_AppDataPath + QStringLiteral("\\tdslist.txt");
    {
        // The wait cursor lasts to the end of this block, so it is gone before the list is shown.
        Wait_Cursor wait;
        orv::tax::Tds_Row_Filter f;
        f.company = Tag(txtCompany).toInt();
        f.gl = Txt_GL->text();
        f.state = orv::tax::Cert_State::Pending;
        f.docFrom = DTP_From->Value();
        f.docTo = DTP_To->Value();
        f.generation = true;
        f.partyType = get_partyType();
        f.partyCode = Tag(txtPartyName);
        const auto rows = orv::tax::Read_Tds_Payee_Rows(App_Conn(), f);
        orv::tax::Write_Pending_List(path, {txtCompany->text(), Txt_GL->text(), DTP_From->Value(), DTP_To->Value(),
                                            App_Conn().ServerNow()},
                                     rows);
    }
    View_Print::show_dialog(path);
    // Reached only when the list was read, written and shown without an exception. It does not
    // depend on rows being found: after an empty list the run can still be started.
    Cmd_Cert->setEnabled(true);
}

void TDS_Gen_Cert::Cmd_Cert_Click() {
    Check_Selection(true);
    // The values fill the struct by position. The first four are strings and the last three are
    // dates, so two swapped values would still compile.
    orv::tax::Cert_Run_Args a{get_partyType(), Tag(txtPartyName), year_, Txt_GL->text(), Tag(txtCompany).toInt(),
                              DTP_From->Value(), DTP_To->Value(), DTP_Cert->Value()};
    orv::tax::Cert_Run_Result r;
    {
        // An exception from the generation skips the commit. The labels are filled after this
        // block, so they show only numbers that were committed.
        orv::db::Transaction trx(App_Conn());
        r = orv::tax::Generate_Certificates(App_Conn(), a);
        trx.Commit();
    }
    lbl_Start_No->setText(r.first ? QString::number(*r.first) : QString());
    lbl_Last_No->setText(r.last ? QString::number(*r.last) : QString());
    Cmd_Cert->setEnabled(false);
    // An empty r.first means no number was given. With three rows lacking payee details and none
    // numbered, only the second message appears, with a count of 3.
    if (!r.first && r.withoutPayee.isEmpty()) MsgBox(QStringLiteral("No certificates were pending."), vbInformation);
    if (!r.withoutPayee.isEmpty())
        MsgBox(QString::number(r.withoutPayee.size()) +
                   QStringLiteral(" tax row(s) have no payee details and were not numbered: ") +
                   r.withoutPayee.join(QStringLiteral(", ")),
               vbExclamation);
}

// Takes the same selection as Cmd_Cert_Click but needs no listing first. After the commit the
// shown numbers no longer hold and the last listing is out of date, so the labels are emptied and
// generation waits for a new listing.
void TDS_Gen_Cert::Cmd_Degen_Cert_Click() {
    Check_Selection(true);
    orv::tax::Cert_Run_Args a{get_partyType(), Tag(txtPartyName), year_, Txt_GL->text(), Tag(txtCompany).toInt(),
                              DTP_From->Value(), DTP_To->Value(), DTP_Cert->Value()};
    {
        orv::db::Transaction trx(App_Conn());
        orv::tax::DeGenerate_Certificates(App_Conn(), a);
        trx.Commit();
    }
    lbl_Start_No->clear();
    lbl_Last_No->clear();
    Cmd_Cert->setEnabled(false);
}
