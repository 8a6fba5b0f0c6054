/*
 * Places, clears and fills entry forms, and turns grid cells into values and dates into text.
 * Clearing walks a form's child widgets and lets the kind and Tag of each decide its blank state;
 * Reset_Form starts from Clear_Text_Boxes and ends with the form's own defaults, so those win.
 * Dates get English month names whatever the user's locale. The entry and update stamps take the
 * user from g_UserShortName and the time from Business_Now, except where Show_Row reads them from
 * a record.
 */
#include "app/kit/Form_Utilities.h"

#include "app/Session_State.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QBoxLayout>
#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <cmath>

void Center_Form(orv::ui::Form& form) {
    // Called from a load step, before the form has its window in the MDI
    // area: centre it once that window exists.
    if (!form.Is_Mdi_Child() && !form.Is_Modal() && orv::ui::Mdi_Area() &&
        !form.property("orv_centre_pending").toBool()) {
        // The marker is not cleared here, so centring is put off at most once for a form.
        form.setProperty("orv_centre_pending", true);
        QPointer<orv::ui::Form> f(&form);
        // A zero timer fires once control is back in the event loop. With the form as context the
        // call is dropped if the form is destroyed first, and a form that has no MDI window by
        // then is not moved.
        QTimer::singleShot(0, &form, [f] {
            if (f && f->Is_Mdi_Child()) Center_Form(*f);
        });
        return;
    }
    QWidget* frame = form.Frame_Window();
    if (!frame) return;
    if (form.Is_Mdi_Child() && frame->parentWidget()) {
        // 500 twips at 15 to the pixel (96 dpi) come to 33.3, hence 33.
        orv::ui::Centre_In_Mdi_Area(frame, 33);  // 500 twips above the middle
        return;
    }
    QRect area;
    if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    else return;
    const int left = area.left() + (area.width() - frame->width()) / 2;
    const int top = area.top() + (area.height() - frame->height()) / 2;
    // A frame larger than the free area would get a start outside it: 1400 wide on an area of 1280
    // from 0 gives -60. The maximum pins it to 0, so the top left corner stays on the screen.
    frame->move(std::max(left, area.left()), std::max(top, area.top()));
}

void Grow_Grid_Rows(orv::ui::VSFlexGrid& grid, long needed, int extra) {
    // With 1 fixed row, 10 needed and 2 extra the grid must have 13 rows: one of 5 is raised to
    // 13, one of 20 is left alone.
    const long want = grid.FixedRows() + needed + extra;
    if (grid.Rows() < want) grid.SetRows(static_cast<int>(want));
}

void Copy_Grid(orv::ui::VSFlexGrid& source, orv::ui::VSFlexGrid& target, bool merge, int merge_row) {
    using orv::ui::Grid_Cell;
    target.Clear(1);
    target.Subtotal(1);
    target.SetTabBehavior(1);
    target.SetCols(source.Cols());
    // The target takes the source's full row count first, so that every write in the loop below
    // has a row to land in; the surplus is cut off at the end.
    target.SetRows(source.Rows());
    target.SetFixedRows(source.FixedRows());
    if (merge) {
        target.SetMergeCells(5);
        target.SetMergeRow(merge_row, true);
    }
    const int cols = source.Cols();
    for (int c = 0; c < cols; ++c) {
        // ColData goes along because Print_Listing reads the printed column widths from it.
        target.SetColData(c, source.ColData(c));
        target.SetColHidden(c, source.ColHidden(c));
        target.SetColDataType(c, source.ColDataType(c));
        target.SetColFormat(c, source.ColFormat(c));
        target.SetColAlignment(c, source.ColAlignment(c));
    }
    // Counts the rows kept and is also the next target row, so the copy closes up over the rows
    // left out. Of 6 source rows with row 2 hidden and row 5 a subtotal, rows 0, 1, 3 and 4 land
    // in 0 to 3 and the target ends with 4 rows. Heading rows pass the same test as the others.
    int copied = 0;
    for (int r = 0; r < source.Rows(); ++r) {
        // Total rows are left out whole: the target builds its own totals.
        if (!source.RowHidden(r) && !source.IsSubtotal(r)) {
            for (int c = 0; c < cols; ++c) {
                // A check state of 1 or 2 replaces the cell's text; with any other value the text
                // itself is copied.
                const int check = source.Cell(Grid_Cell::Checked, r, c).toInt();
                target.SetTextMatrix(copied, c, check == 1   ? QStringLiteral("Yes")
                                                : check == 2 ? QStringLiteral("No")
                                                             : source.TextMatrix(r, c));
            }
            ++copied;
        }
    }
    target.SetRows(copied);
}

void Clear_Text_Boxes(QWidget& form) {
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (orv::ui::Kind_Of(w) != orv::ui::Control_Kind::TextBox || orv::ui::Part_Of_Other_Control(w, &form)) continue;
        // The three Qt classes share no text-box base with a clear(), so each is tried in turn.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->clear();
        else if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
        // The Tag can hold the code behind the text (Pick_Into puts it there); left in place, it
        // would still name the old choice under an empty box.
        orv::ui::Set_Tag(w, QString());
    }
}

QString Date_Cell_Text(const QDate& date) {
    return date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString Month_Text(const QDate& period) {
    return period.isValid() ? QLocale(QLocale::English).toString(period, QStringLiteral("MMM-yyyy")) : QString();
}

qint64 Cell_Paise(const orv::ui::VSFlexGrid& grid, int row, int col) {
    // An unreadable amount and a real zero both come back as 0, so a caller that must tell them
    // apart has to look at the text itself.
    return orv::money::ParsePaise(grid.TextMatrix(row, col).trimmed()).value_or(0);
}

qint64 Shown_Cell_Paise(const orv::ui::VSFlexGrid& grid, int row, int col) {
    return orv::money::Shown_Paise(grid.TextMatrix(row, col));
}

QVariant Date_Cell_Value(const QString& text) {
    QDateTime when;
    // Both failures return a QDate, so the variant keeps the date type even when it holds no date.
    // On success the time part is dropped.
    if (text.trimmed().isEmpty() || !orv::ui::grid::Parse_Date(text, &when)) return QDate();
    return when.date();
}

QString Stamp_Text(const QDateTime& when) {
    if (!when.isValid()) return QString();
    // Without an AM/PM mark in the format Qt writes "hh" on the 24-hour clock, so half past two in
    // the afternoon shows as 14:30.
    return QLocale(QLocale::English).toString(when, QStringLiteral("dd-MMM-yyyy hh:mm"));
}


void Reset_Form(QWidget& form) {
    // This empties the Tags of text boxes alone. The Tags of option buttons, check boxes and
    // labels are settings read below, and they stay in place for the next reset.
    Clear_Text_Boxes(form);
    const QString now = QLocale(QLocale::English).toString(orv::session::Business_Now(), QStringLiteral("dd-MMM-yy HH:mm"));
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString tag = orv::ui::Tag(w);
        switch (orv::ui::Kind_Of(w)) {
        case orv::ui::Control_Kind::OptionButton:
            if (auto* r = qobject_cast<QRadioButton*>(w)) {
                // Unchecking a radio button needs its group's exclusivity off.
                const bool exclusive = r->autoExclusive();
                r->setAutoExclusive(false);
                r->setChecked(tag == QLatin1String("D"));
                r->setAutoExclusive(exclusive);
            }
            break;
        case orv::ui::Control_Kind::CheckBox:
            if (auto* c = qobject_cast<QCheckBox*>(w)) {
                c->setChecked(orv::typed::Shown_Whole(tag) == 1);
            }
            break;
        case orv::ui::Control_Kind::Label:
            if (tag == QLatin1String("C")) {
                auto* l = qobject_cast<QLabel*>(w);
                l->clear();
                if (l->objectName() == QLatin1String("Lbl_Enterby")) l->setText(g_UserShortName);
                else if (l->objectName() == QLatin1String("Lbl_EnterDate")) l->setText(now);
            }
            break;
        default:
            break;
        }
    }
    // The lookup finds the method only if the form declares it as a slot or invokable without
    // parameters; a form that has none is passed over. The direct call runs before Reset_Form
    // returns and comes last, so its values replace the blanks set above.
    if (form.metaObject()->indexOfMethod("set_default_value()") >= 0)
        QMetaObject::invokeMethod(&form, "set_default_value", Qt::DirectConnection);
}

bool Check_Numeric(QLineEdit& box) {
    // By the box's kind, else as a plain number of either sign: never an
    // exponent, "inf" or the leading digits of junk.
    const orv::typed::Kind* kind = orv::ui::Kind_Of_Box(&box);
    const orv::typed::Kind number = kind ? *kind : orv::typed::Kind::Figure(18).Signed();
    const orv::typed::Scanned scanned = orv::typed::Scan(number, box.text());
    // Accepted text stays in the box exactly as typed; just the refused case shows the message and
    // empties it.
    if (!scanned.Refused()) return true;
    orv::ui::MsgBox(scanned.message, number.style(), number.title());
    box.clear();
    return false;
}

// The group box is a child of the form and the labels are children of the group box, so Qt deletes
// them with the form and the public pointers own nothing. The box is appended to `outer`, so it
// sits at the top only if it is built before the form adds anything else there.
Stamp_Box::Stamp_Box(QWidget& form, QBoxLayout& outer, const QString& updateCaption) {
    using orv::ui::Named;
    auto* stamps = new QGroupBox(&form);
    auto* sg = new QGridLayout(stamps);
    Lbl_Enterby = Named(new QLabel(stamps), "Lbl_Enterby");
    Lbl_EnterDate = Named(new QLabel(stamps), "Lbl_EnterDate");
    Lbl_UpdBy = Named(new QLabel(stamps), "Lbl_UpdBy");
    Lbl_UpdDate = Named(new QLabel(stamps), "Lbl_UpdDate");
    sg->addWidget(new QLabel(QStringLiteral("Entry :"), stamps), 0, 0);
    sg->addWidget(Lbl_Enterby, 0, 1);
    sg->addWidget(Lbl_EnterDate, 0, 2);
    sg->addWidget(new QLabel(updateCaption, stamps), 1, 0);
    sg->addWidget(Lbl_UpdBy, 1, 1);
    sg->addWidget(Lbl_UpdDate, 1, 2);
    auto* top = new QHBoxLayout;
    // The stretch takes up the spare width and pushes the stamps to the right edge.
    top->addStretch(1);
    top->addWidget(stamps);
    outer.addLayout(top);
}

void Stamp_Box::Show_New() {
    Lbl_Enterby->setText(g_UserShortName);
    Lbl_EnterDate->setText(Stamp_Text(orv::session::Business_Now()));
    // A record not yet saved has no update, so the stamp of the record shown before must go.
    Clear_Update();
}

void Stamp_Box::Show_Row(const orv::db::Recordset& rs, const QString& prefix) {
    Lbl_Enterby->setText(rs[prefix + QStringLiteral("ENTERED_BY")].Str());
    Lbl_EnterDate->setText(Stamp_Text(rs[prefix + QStringLiteral("ENTERED_DATE")].DateTime()));
    Lbl_UpdBy->setText(rs[prefix + QStringLiteral("UPDATED_BY")].Str());
    // An invalid date becomes empty text through Stamp_Text, so the label is then blank.
    Lbl_UpdDate->setText(Stamp_Text(rs[prefix + QStringLiteral("UPDATED_DATE")].DateTime()));
}

// Leaves the entry stamp as it stands, since saving a change does not alter who entered the
// record.
void Stamp_Box::Show_Updated() {
    Lbl_UpdBy->setText(g_UserShortName);
    Lbl_UpdDate->setText(Stamp_Text(orv::session::Business_Now()));
}

void Stamp_Box::Clear_Update() {
    Lbl_UpdBy->clear();
    Lbl_UpdDate->clear();
}

void Try_Set_Focus(QWidget* control) {
    // isVisible is also false while a parent is hidden, so a call made before the form is shown
    // does nothing.
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}
