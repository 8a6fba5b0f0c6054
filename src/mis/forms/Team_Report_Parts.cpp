#include "mis/forms/Team_Report_Parts.h"

#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Lov_Access.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

void Pick_Team_Group(QLineEdit* box) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_CODE AS GroupCode, SM_DESC AS GroupDesc FROM ZB_SUNDRYMST"
                             " WHERE SM_RECTYPE = 47 AND SM_CODE <> '00' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Group"));
}

void Set_Year_To_Date(orv::ui::DTPicker* from, orv::ui::DTPicker* to) {
    const QDate today = Get_Server_Date().date();
    from->Set_Value(First_Of_Month(Get_Year_Start(today)));
    to->Set_Value(First_Of_Month(today));
}

QFrame* Option_Row(QWidget* parent, const char* name, std::initializer_list<QRadioButton*> buttons) {
    auto* f = new QFrame(parent);
    if (name) f->setObjectName(QString::fromLatin1(name));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : buttons) {
        b->setParent(f);
        h->addWidget(b);
    }
    h->addStretch();
    return f;
}
