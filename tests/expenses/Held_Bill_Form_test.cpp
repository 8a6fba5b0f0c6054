// The confirmation frame both bill forms share: its period, date and buttons
// stand apart, each in its own place, on either kind of bill.
#include "expenses/forms/Elec_Bills.h"
#include "expenses/forms/Tel_Bills.h"

#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Test_Hooks.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>

namespace {

using namespace orv::ui;

class Held_Bill_Form_Test : public orv::test::LedgerTest {
protected:
    Ui_Test_Scope ui;
};

// Where a control of the frame stands, in the frame's own coordinates.
QRect Place_In(const QWidget* frame, const QWidget* w) { return {w->mapTo(frame, QPoint(0, 0)), w->size()}; }

template <class F> void Expect_Confirmation_Laid_Out(F& f, const char* form) {
    SCOPED_TRACE(form);
    f.Show();
    QFrame* frame = f.template findChild<QFrame*>(QStringLiteral("Frame_EPV"));
    ASSERT_NE(frame, nullptr);
    frame->show();
    f.layout()->activate();
    frame->layout()->activate();
    const char* names[] = {"EPV_Period", "DTP_EPV", "cmd_EPV_ok", "cmd_EPV_close"};
    std::vector<QRect> places;
    for (const char* name : names) {
        const auto* w = frame->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        places.push_back(Place_In(frame, w));
    }
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j])) << names[i] << " over " << names[j];
}

TEST_F(Held_Bill_Form_Test, TheConfirmationFrameLaysOutItsPeriodDateAndButtonsOnBothBills) {
    Expect_Confirmation_Laid_Out(Instance<Elec_Bills>(), "Elec_Bills");
    Expect_Confirmation_Laid_Out(Instance<Tel_Bills>(), "Tel_Bills");
}

} // namespace
