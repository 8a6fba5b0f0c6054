#include "ledger/forms/Account_Type_Checks.h"

#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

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
    Pick_Into(box,
              QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                             "WHERE (GM_DUMMY_FLG = 'N' OR GM_DUMMY_FLG IS NULL)") +
                  f.text + QStringLiteral(" ORDER BY GM_GLCODE"),
              f.values, QStringLiteral("Select GL Code"), 1, 1);
    if (alsoInto) {
        alsoInto->setText(box->text());
        Set_Tag(alsoInto, Tag(box));
    }
}
