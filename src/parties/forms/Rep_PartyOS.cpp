/*
 * Builds the criteria form of the outstanding report and runs one of three writers on what is
 * chosen. The constructor places its own rows between those of the shared outstanding form.
 * Changing the party type resets the party, the group and the GL codes, since they depend on it.
 * Run takes the shared criteria, adds the group, the month, the days and the check boxes, and
 * passes them on with the name of the file to write.
 */
#include "parties/forms/Rep_PartyOS.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "parties/reports/Party_OS_Reports.h"
#include "platform/db/Connection.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace orv::ui;

namespace {

// The box's day is always the first: the form and the writer agree on
// whether the two dates are one month.
void Month_Only(DTPicker* box) {
    // Setting the value can raise Change again; the test for day 1 ends that second pass. A pick
    // of 17 March becomes 1 March, and 1 March is left alone.
    QObject::connect(box, &DTPicker::Change, box, [box] {
        const QDate d = box->Value();
        if (d.isValid() && d.day() != 1) box->Set_Value(QDate(d.year(), d.month(), 1));
    });
}

const orv::parties::Outstanding_Report_Kind Kind{QStringLiteral("Party OutStanding Report"), QStringLiteral("Other Parties")};

} // namespace

Rep_PartyOS::Rep_PartyOS() : Outstanding_Report_Form(Kind, Own_Layout{}) {
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Party_Rows(rows);
    // Looked up by object name, so this has to come after the party rows are added; findChild
    // gives null when no child has the name.
    Label5 = findChild<QLabel*>(QStringLiteral("Label5"));

    fraGroup = Named(new QFrame(this), "fraGroup");
    Form_Rows group(fraGroup, true);
    const Pick_Row g = group.Pick("txtGroup", "cmdGroup", QStringLiteral("Group"), {.readOnly = true});
    txtGroup = g.box;
    cmdGroup = g.button;
    cmdGroup->setText(QStringLiteral("..."));
    rows.Add(fraGroup);
    // Stays hidden until cmb_Party_Click sees a party type that has groups.
    fraGroup->hide();

    Add_Gl_Pick(rows, QStringLiteral("GL Code"));
    Add_Period(rows, QStringLiteral("Transactions upto"));
    DTP_OutStanding = rows.Date("DTP_OutStanding", QStringLiteral("Outstanding As on"));
    DTP_OutStanding->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_OutStanding->setToolTip(
        QStringLiteral("To tally Outstanding with Trial balance, Period of O/S and Balance as on must be the same"));
    Txt_days = rows.Text("Txt_days", QStringLiteral("Outstanding"), {.max = 5, .width = 60});
    // Row() already points past the row of Txt_days, so one less puts the word beside the box.
    rows.Layout()->addWidget(new QLabel(QStringLiteral("days"), this), rows.Row() - 1, 2);
    Add_Zero_Balances(rows);
    chk_FullPart = rows.Check("chk_FullPart", QStringLiteral("Print Full Narration"));
    chk_reverse = rows.Check("chk_reverse", QStringLiteral("Show Reversed Documents"));
    const auto reports = rows.Options(QStringLiteral("Report"), {{"opt_detail", QStringLiteral("Detail")},
                                                                {"opt_summary", QStringLiteral("Summary")},
                                                                {"opt_age", QStringLiteral("Age Analysis")}});
    opt_detail = reports[0];
    opt_summary = reports[1];
    opt_age = reports[2];
    outer->addLayout(rows.Layout());
    Add_Gl_Frame(*outer);
    Add_Buttons(*outer);

    Month_Only(DTP_Period);
    Month_Only(DTP_OutStanding);
    // The activated signal comes from a choice by the user, not from an index set in code, so
    // filling the list does not clear the criteria.
    On(cmb_Party, qOverload<int>(&QComboBox::activated), this, [this] { cmb_Party_Click(); });
    On(cmdCustcode, &QPushButton::clicked, this, [this] { cmdCustcode_Click(); });
    On(cmdGroup, &QPushButton::clicked, this, [this] { cmdGroup_Click(); });
    // The outstanding days are a whole number the reports take: a text that
    // is none is refused where it is typed. An empty box is no number either:
    // told, and the focus moves on (it counts as 0 days).
    const QString numeric = QStringLiteral("Enter numeric Value");
    Set_Kind(Txt_days, orv::typed::Kind::Whole(-32768, 32767).Message(numeric));
    On_Validate(Txt_days, [this, numeric](bool&) {
        if (Typed_Empty(Txt_days)) MsgBox(numeric, vbInformation);
    });
}

Rep_PartyOS::~Rep_PartyOS() = default;

// The base sets up its part first, then come this form's defaults. The month comes from the
// server's date, not the PC's: 17 March there gives 1 March here.
void Rep_PartyOS::Form_Load() {
    Outstanding_Report_Form::Form_Load();
    const QDate today = App_Conn().ServerNow().date();
    DTP_OutStanding->Set_Value(QDate(today.year(), today.month(), 1));
    chk_FullPart->setChecked(true);
    opt_detail->setChecked(true);
}

// A party, a group and a GL selection belong to the type they were picked under, so they are
// dropped before the GL codes of the new type are loaded. The tags go with the texts, as Run reads
// the group from its tag and would otherwise still filter by it.
void Rep_PartyOS::cmb_Party_Click() {
    txtCustcode->clear();
    Set_Tag(txtCustcode, QString());
    gls_->Clear_Selection();
    const QString type = orv::parties::Party_Type_Letter(cmb_Party);
    fraGroup->setVisible(type == QLatin1String("C") || type == QLatin1String("D"));
    txtGroup->clear();
    Set_Tag(txtGroup, QString());
    gls_->Load_Party_GL_Codes(type);
}

// Without a party type there is no list to pick from, but the group is cleared all the same.
void Rep_PartyOS::cmdCustcode_Click() {
    const QString type = orv::parties::Party_Type_Letter(cmb_Party);
    if (!type.isEmpty()) orv::parties::Pick_Party(txtCustcode, type);
    // A party and a group exclude each other.
    txtGroup->clear();
    Set_Tag(txtGroup, QString());
}

void Rep_PartyOS::cmdGroup_Click() {
    // The button shows for types C and D alone, so the other branch serves D. There a group is a
    // depositor that is its own parent: DE_CODE equals DE_PARENT_CODE.
    if (orv::parties::Party_Type_Letter(cmb_Party) == QLatin1String("C"))
        Pick_Into(txtGroup, QStringLiteral("SELECT CG_GROUPID, CG_GROUP_NAME FROM ZB_COMP_GROUPS ORDER BY CG_GROUPID"), {},
                  QStringLiteral("Select Group"));
    else
        Pick_Into(txtGroup, QStringLiteral("SELECT DE_CODE AS \"Code\", DE_NAME AS \"Depositor\" FROM ZB_DEPOSITORS "
                                           "WHERE DE_CODE = DE_PARENT_CODE ORDER BY DE_NAME"),
                  {}, QStringLiteral("Select Group"));
    txtCustcode->clear();
    Set_Tag(txtCustcode, QString());
}

void Rep_PartyOS::cmd_Run_Click() {
    orv::parties::Outstanding_Criteria k = Run_Criteria();
    k.asOn = DTP_OutStanding->Value();
    // Both dates are cut to the first of their month before they are compared, so 5 March and 20
    // March count as the same month.
    k.periodBound = QDate(k.periodBound.year(), k.periodBound.month(), 1);
    k.asOn = QDate(k.asOn.year(), k.asOn.month(), 1);
    // Zero balances are offered only when both dates are one month.
    if (k.periodBound != k.asOn) chkZeroBal->setChecked(false);
    // Read after the box may have been unticked above: with transactions up to March and
    // outstanding as on April, zero balances are left out even if they were ticked.
    const bool includeZero = chkZeroBal->isChecked();
    mReportFile = g_AppDataPath + QStringLiteral("\\AR.txt");
    Wait_Cursor wait;
    k.group = Tag(txtGroup);
    k.showReversed = chk_reverse->isChecked();
    const int n = static_cast<int>(Typed_Whole(Txt_days));
    bool written = false;
    // Detail is tested first because it runs without a party type and takes no days. The other two
    // need a type, and n is the number of days they work with.
    if (opt_detail->isChecked())
        written = orv::parties::Print_Party_OS_Detail(k, includeZero, chk_FullPart->isChecked(), mReportFile, this);
    else if (k.partyType.isEmpty())
        return;  // no writer for no party type: nothing changes
    else if (opt_summary->isChecked())
        written = orv::parties::Print_OS_Summary(k, n, includeZero, mReportFile, this);
    else
        written = orv::parties::Print_Age_Analysis(k, n, includeZero, mReportFile, this);
    orv::parties::Show_Run_Result(written, cmd_View, cmd_Print);
}
