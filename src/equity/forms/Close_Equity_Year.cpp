/*
 * Closes an equity year for a company chosen from a list. Picking the company fills in its first
 * open year and shows in the status bar which groups are closed already and which are still open.
 * Close Year then asks for confirmation, closes the year under a guard and reports which groups
 * were closed by this run. The company's id travels in the tag of its text box, so picking,
 * clearing and closing all work on that tag and not on the shown text.
 */
#include "equity/forms/Close_Equity_Year.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "equity/core/Equity_Masters.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/StatusBar.h"
#include "server/Closed_Equity_Years.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Groups by code and name: "groups 02 (Trading), 03 (Inventory) and 04".
QString Groups_Words(const QStringList& groups) {
    QStringList named;
    for (const QString& group : groups) {
        const QString name = Get_Sundry_Desc(24, group);
        // A group without a description is shown by its code alone, without empty brackets.
        named << (name.isEmpty() ? group : QStringLiteral("%1 (%2)").arg(group, name));
    }
    QString words = groups.size() == 1 ? QStringLiteral("group ") : QStringLiteral("groups ");
    // Returning here for none or one keeps the last-element access below away from an empty list,
    // and "and" away from a single group.
    if (named.size() <= 1) return words + named.join(QString());
    return words + named.mid(0, named.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + named.back();
}

} // namespace

Close_Equity_Year::Close_Equity_Year() {
    setWindowTitle(QStringLiteral("Close Equity Year"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(
        QStringLiteral("Applicable only for those companies where inventory valuation is not required"), this));
    Form_Rows rows(this);
    // Company and year are both read-only, so the year can only come from the pick and belongs to
    // the company shown.
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompanyCode = company.box;
    Txt_Year = rows.Text("Txt_Year", QStringLiteral("Year"), {.max = 4, .width = 80, .readOnly = true});
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Close_Year", "RUN", QStringLiteral("Close Year"), [this] { Cmd_Close_Year_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] {
        txtCompanyCode->clear();
        // The tag has to be emptied along with the text; otherwise Close Year would still find the
        // former company's id.
        Set_Tag(txtCompanyCode, QString());
        Txt_Year->clear();
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
}

void Close_Equity_Year::Form_Load() { Center_Form(*this); }

void Close_Equity_Year::cmdCompany_Click() {
    // Offers only companies marked as not requiring inventory valuation, the ones the notice at
    // the top of the form speaks of.
    Pick_Into(txtCompanyCode,
              QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST"
                             " WHERE CP_INV_VALUATION_REQD_YN = 'N' ORDER BY CP_COMPANYID"),
              {}, QStringLiteral("Select Company"));
    const QString company = Tag(txtCompanyCode);
    // Without a picked company the year is emptied, so no earlier company's year stays in the box.
    Txt_Year->setText(company.isEmpty() ? QString()
                                        : orv::equity::First_Open_Equity_Year(App_Conn(), Tag(txtCompanyCode).toInt()));
    // The year offered may be closed already for some groups (a carry
    // closes its own group's): the status bar says which.
    if (Txt_Year->text().isEmpty()) {
        // Removes the hint left by a company picked before.
        Show_Hint(QString());
        return;
    }
    const QStringList closed = orv::equity::Closed_Groups_Of_Year(App_Conn(), Tag(txtCompanyCode).toInt(), Txt_Year->text());
    QStringList open;
    for (const QString& group : orv::server::Equity_Year_Groups)
        if (!closed.contains(group)) open << group;
    // The texts are filled in by a single arg call, which replaces all places at once; a percent
    // sign and digit inside a group's name is therefore not taken for another placeholder.
    Show_Hint(closed.isEmpty() ? QStringLiteral("Equity year %1: no group closed yet; Close Year closes %2")
                                     .arg(Txt_Year->text(), Groups_Words(open))
                               : QStringLiteral("Equity year %1: closed already for %2; Close Year closes %3")
                                     .arg(Txt_Year->text(), Groups_Words(closed), Groups_Words(open)));
}

void Close_Equity_Year::Cmd_Close_Year_Click() {
    using orv::db::Refusal;
    // Both checks come before the question, so the user is not asked to confirm a close that
    // cannot start.
    if (Tag(txtCompanyCode).isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
    if (Txt_Year->text().isEmpty()) throw Refusal(QStringLiteral("No open equity year to close"), vbInformation);
    if (MsgBox(QStringLiteral("Are you sure ? "), vbYesNo) != vbYes) return;
    // A failed close is shown once it has rolled back, with the critical icon.
    const int company = Tag(txtCompanyCode).toInt();
    const QString year = Txt_Year->text();
    // Read before the close, since afterwards the groups closed by this run could not be told from
    // those closed earlier.
    const QStringList before = orv::equity::Closed_Groups_Of_Year(App_Conn(), company, year);
    // A deadlock between clients is no fault of the year: it is closed again
    // whole, as the year-end carry is.
    const bool closed = Guard([&] { orv::equity::Close_Equity_Year_Again_On_Deadlock(App_Conn(), company, year); },
        vbCritical, this);
    // Guard has reported the failure by now; returning keeps the success message from following it
    // and leaves the hint in place.
    if (!closed) return;
    QStringList now;
    // What this run closed is every group of the year that was not in the earlier list. If one of
    // three groups was closed before, the message names all three, then the two closed now and the
    // one closed already.
    for (const QString& group : orv::server::Equity_Year_Groups)
        if (!before.contains(group)) now << group;
    QString words = QStringLiteral("Equity year %1 is closed for %2").arg(year, Groups_Words(orv::server::Equity_Year_Groups));
    if (!before.isEmpty())
        words += QStringLiteral(" (%1 closed now, %2 closed already)").arg(Groups_Words(now), Groups_Words(before));
    MsgBox(QStringLiteral("Year closed"), vbInformation, QString(), words);
    // The hint described the groups as they stood before the close and no longer holds.
    Show_Hint(QString());
}

