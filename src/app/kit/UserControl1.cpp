#include "app/kit/UserControl1.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QComboBox>
#include <QEvent>
#include <QLocale>

#include <optional>

namespace {

// The list box keeps its design size, 1335 by 315 twips.
constexpr int kTwipsPerPixel = 15;
constexpr int kListWidth = 1335 / kTwipsPerPixel;
constexpr int kListHeight = 315 / kTwipsPerPixel;

const QString kMonthFormat = QStringLiteral("MMM-yyyy");

} // namespace

UserControl1::UserControl1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserControl1"));
    cmb_period = new QComboBox(this);
    cmb_period->setObjectName(QStringLiteral("cmb_period"));
    cmb_period->setEditable(false);  // chosen from, never typed into
    cmb_period->setGeometry(0, 0, kListWidth, kListHeight);
    // The list has no layout around it: a form's grid must not squeeze it.
    setMinimumSize(kListWidth, kListHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    cmb_period->installEventFilter(this);
    setFocusProxy(cmb_period);
    // A pick by the user runs the choice inside the guard; the programmatic
    // choices (Init_Connection, Set_Text) let a failure reach their caller.
    orv::ui::On(cmb_period, &QComboBox::activated, this, [this] { Period_Chosen(); });
}

QSize UserControl1::sizeHint() const { return {kListWidth, kListHeight}; }

void UserControl1::Init_Connection(int company) {
    if (!orv::db::HasShared()) return;
    cmb_period->clear();
    // The members of another company's period must not outlive its list: a
    // company without an open period leaves nothing chosen to stamp rows with.
    Clear_Choice();
    if (company == 0) return;
    company_ = company;

    std::optional<orv::db::Recordset> rs;
    try {
        rs.emplace();
    } catch (const std::exception&) {
        return;
    }
    try {
        // One entry per open run; the runs of one period in run order.
        rs->Open(QStringLiteral("SELECT GS_PERIOD, GS_YEAR, GS_PERIOD_NO FROM ZB_FIN_PERIOD_STATUS "
                                "WHERE GS_COMPANY = ? AND GS_PERIOD_STATUS = 'O' "
                                "ORDER BY GS_YEAR, GS_PERIOD_NO, GS_SUPPL_NO"),
                 {company});
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString text = QLocale::c().toString((*rs)[QStringLiteral("GS_PERIOD")].Date(), kMonthFormat);
            const qint64 data = orv::typed::Shown_Whole((*rs)[QStringLiteral("GS_YEAR")].Str()) * 100 +
                                (*rs)[QStringLiteral("GS_PERIOD_NO")].Lng();
            cmb_period->addItem(text, QVariant::fromValue<qlonglong>(data));
        }
    } catch (const std::exception& e) {
        orv::ui::MsgBox(QStringLiteral("Error: ") + orv::ui::Error_Description(e), orv::ui::vbOKOnly);
        rs->Close();
        return;
    }
    rs->Close();
    // The latest open period.
    if (cmb_period->count() > 0) Choose(cmb_period->count() - 1);
}

QString UserControl1::Text() const { return cmb_period->currentIndex() >= 0 ? cmb_period->currentText() : QString(); }

void UserControl1::Set_Text(const QString& text) {
    for (int index = 0; index < cmb_period->count(); ++index) {
        if (cmb_period->itemText(index) == text) {
            Choose(index);
            return;
        }
    }
}

int UserControl1::ListCount() const { return cmb_period->count(); }
int UserControl1::ListIndex() const { return cmb_period->currentIndex(); }
QString UserControl1::List(int index) const { return cmb_period->itemText(index); }
long UserControl1::ItemData(int index) const { return static_cast<long>(cmb_period->itemData(index).toLongLong()); }

void UserControl1::Choose(int index) {
    cmb_period->setCurrentIndex(index);
    Period_Chosen();
}

void UserControl1::Period_Chosen() {
    const int index = cmb_period->currentIndex();
    if (index < 0) return;
    const long data = ItemData(index);
    const QString yearLabel = QString::number(data / 100);
    const int periodNo = static_cast<int>(data % 100);

    // Read again: the period may have been closed since the list was filled,
    // and then the members keep what they had. When several runs of the
    // period are open, the regular (lowest) one is reported.
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT GC_PERIOD_START_DATE, GS_PERIOD_END_DATE, GS_SUPPL_NO "
                           "FROM ZB_FIN_PERIOD_STATUS JOIN ZB_FIN_CALENDER ON GC_COMPANY = GS_COMPANY "
                           "AND GC_YEAR = GS_YEAR AND GC_PERIOD_NO = GS_PERIOD_NO "
                           "WHERE GS_COMPANY = ? AND GS_YEAR = ? AND GS_PERIOD_NO = ? AND GS_PERIOD_STATUS = 'O' "
                           "ORDER BY GS_SUPPL_NO"),
            {company_, yearLabel, periodNo});
    if (rs.RecordCount() == 0) return;
    year = yearLabel;
    st_date = rs[QStringLiteral("GC_PERIOD_START_DATE")].Date();
    End_date = rs[QStringLiteral("GS_PERIOD_END_DATE")].Date();
    supl_no = rs[QStringLiteral("GS_SUPPL_NO")].Str();
    Period = orv::typed::Shown_Date(cmb_period->itemText(index));  // the month the list shows
    rs.Close();
}

void UserControl1::Clear_Choice() {
    year.clear();
    st_date = QDate();
    End_date = QDate();
    supl_no.clear();
    Period = QDate();
}

bool UserControl1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmb_period) {
        if (event->type() == QEvent::FocusIn) emit GotFocus();
        else if (event->type() == QEvent::FocusOut) emit LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}
