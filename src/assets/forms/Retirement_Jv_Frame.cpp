/*
 * Builds the frame that shows a posted retirement as four journal lines, fills it, and completes a
 * retirement entry with the sale's invoice. The making function names the labels and leaves the
 * frame hidden; the showing function finds them again by those names, so it works only on a frame
 * made here.
 */
#include "assets/forms/Retirement_Jv_Frame.h"

#include "app/Name_Lookups.h"
#include "assets/core/Retirement.h"
#include "platform/db/Money.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {
// Line i of the journal uses entry i of both tables and of the arrays in Show_Retirement_Jv, so
// all these orders must stay alike.
const char* const kAccounts[] = {"Lbl_Ast_Cost", "Lbl_Acc_Dep", "Lbl_Real_Val", "Lbl_PL"};
const char* const kAmounts[] = {"Lbl_Ast_Amt", "Lbl_Dep_Amt", "Lbl_Real_Amt", "Lbl_PL_Amt"};
}  // namespace

orv::assets::Retirement_Entry Invoiced_Entry(orv::assets::Retirement_Entry e, const QLineEdit* invoiceNo,
                                             const DTPicker* invoiceDate, const QLineEdit* customer,
                                             const QLineEdit* taxBlock) {
    e.invoiceNo = invoiceNo->text();
    e.invoiceDate = invoiceDate->Value();
    e.customer = customer->text();
    e.taxBlock = Tag(taxBlock);
    return e;
}

QGroupBox* Make_Retirement_Jv_Frame(QWidget* form, QBoxLayout& outer) {
    auto* frame = Named(new QGroupBox(QStringLiteral("Retirement JV"), form), "Frame_JV");
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Named(new QLabel(frame), kAccounts[i]), i, 0);
        auto* amount = Named(new QLabel(frame), kAmounts[i]);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(amount, i, 1);
    }
    auto* close = Named(new QPushButton(QStringLiteral("Close"), frame), "Cmd_Close_Frame");
    grid->addWidget(close, 4, 1);
    On(close, &QPushButton::clicked, frame, [frame] { frame->hide(); });
    outer.addWidget(frame);
    frame->hide();
    return frame;
}

void Show_Retirement_Jv(QGroupBox* frame, const orv::assets::Retirement_Jv& jv, qint64 figure) {
    // A figure of zero or more goes to the profit account as a credit, a negative one to the loss
    // account as a debit with its sign dropped. With cost 1000, depreciation 600 and realised
    // value 500, the figure 100 balances: 1000 + 100 Cr. against 600 + 500 Dr.
    QString gl[4] = {jv.gl[0], jv.gl[1], jv.gl[2], figure >= 0 ? jv.profitGl : jv.lossGl};
    const qint64 amount[4] = {jv.amount[0], jv.amount[1], jv.amount[2], figure >= 0 ? figure : -figure};
    const char* side[4] = {" Cr.", " Dr.", " Dr.", figure >= 0 ? " Cr." : " Dr."};
    for (int i = 0; i < 4; ++i) {
        frame->findChild<QLabel*>(QString::fromLatin1(kAccounts[i]))
            ->setText(gl[i] + QStringLiteral(" - ") + Get_GL_Desc(gl[i]) + QStringLiteral(" A/c "));
        frame->findChild<QLabel*>(QString::fromLatin1(kAmounts[i]))
            ->setText(orv::money::PaiseText(amount[i]) + QString::fromLatin1(side[i]));
    }
    frame->show();
}
