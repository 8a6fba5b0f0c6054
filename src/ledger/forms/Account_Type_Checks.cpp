/*
 * Builds the account-type boxes and the GL code range rows, and turns the ticks into the condition
 * of the GL code pick. The letters of the ticked boxes are passed through the range's pick to the
 * function that builds the filter and fills the boxes. The check of the range works apart from
 * this and reports by throwing. The structs hold plain pointers to the widgets.
 */
#include "ledger/forms/Account_Type_Checks.h"

#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

Account_Type_Checks Account_Type_Checks::Add(Form_Rows& rows, QWidget* parent) {
    auto* frame = Named(new QFrame(parent), "Frame_Opt");
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    Account_Type_Checks c;
    c.asset = Named(new QCheckBox(QStringLiteral("Asset"), frame), "Chk_Asset");
    c.liabilities = Named(new QCheckBox(QStringLiteral("Liabilities"), frame), "Chk_Liab");
    c.income = Named(new QCheckBox(QStringLiteral("Income"), frame), "Chk_Inc");
    c.expenses = Named(new QCheckBox(QStringLiteral("Expenses"), frame), "Chk_Exp");
    for (QCheckBox* b : {c.asset, c.liabilities, c.income, c.expenses}) {
        b->setChecked(true);
        line->addWidget(b);
    }
    rows.Add(frame);
    return c;
}

QStringList Account_Type_Checks::Types() const {
    QStringList types;
    if (asset->isChecked()) types << QStringLiteral("A");
    if (liabilities->isChecked()) types << QStringLiteral("L");
    if (income->isChecked()) types << QStringLiteral("I");
    if (expenses->isChecked()) types << QStringLiteral("E");
    return types;
}

void Pick_GL_Of_Types(const QStringList& types, QLineEdit* box, QLineEdit* alsoInto) {
    QVariantList values;
    for (const QString& t : types) values << t;
    orv::db::Sql_Filter f = orv::db::In(QStringLiteral("GM_ACC_TYPE"), values);
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    // The parentheses keep the OR of the dummy-flag test apart from the conditions appended after
    // it, as AND binds tighter in SQL. The text and the values come from the same filter and must
    // be passed together.
    Pick_Into(box,
              QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                             "WHERE (GM_DUMMY_FLG = 'N' OR GM_DUMMY_FLG IS NULL)") +
                  f.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
              f.Values(), QStringLiteral("Select GL Code"), 1, 1);
    if (alsoInto) {
        alsoInto->setText(box->text());
        // The tag goes along with the text, so that both boxes hold the same pair.
        Set_Tag(alsoInto, Tag(box));
    }
}

Gl_Code_Range Gl_Code_Range::Add(Form_Rows& rows, bool readOnly) {
    Gl_Code_Range r;
    const Pick_Row from = rows.Pick("txt_glcode_from", "Cmd_GLCode_From", QStringLiteral("GL Code  From"), {.max = 10, .readOnly = readOnly});
    r.from = from.box;
    r.fromButton = from.button;
    const Pick_Row to = rows.Pick("txt_glcode_to", "Cmd_GLCode_To", QStringLiteral("To"), {.max = 10, .readOnly = readOnly});
    r.to = to.box;
    r.toButton = to.button;
    return r;
}

void Gl_Code_Range::Pick(bool intoFrom, const QStringList& types) const {
    // A pick into To passes null as the second box and so leaves From alone. Picking 1000 into
    // From sets both ends to 1000; a later pick of 2000 into To widens the range.
    Pick_GL_Of_Types(types, intoFrom ? from : to, intoFrom ? to : nullptr);
}

void Gl_Code_Range::Check() const {
    // Blanks count as empty: From "1000" with To "  " ends in the second refusal. Two empty ends
    // pass.
    const bool hasFrom = !from->text().trimmed().isEmpty();
    const bool hasTo = !to->text().trimmed().isEmpty();
    if (hasTo && !hasFrom) throw orv::db::Refusal(QStringLiteral("Select From GL Code."), vbCritical).Focus(fromButton);
    if (hasFrom && !hasTo) throw orv::db::Refusal(QStringLiteral("Select To GL Code."), vbCritical).Focus(toButton);
}
