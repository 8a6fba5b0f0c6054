/*
 * Binds form controls to database columns through up to three small functions per field: one shows
 * a stored value, one yields the value to save, one resets the control. The adders for the various
 * control types all end in Add, and Load, Fill and Clear then run through the fields in the order
 * they were added. The functions hold bare pointers to the controls and own none of them, so the
 * controls must still exist whenever one of those passes runs. No value is cached in between: a
 * save reads what the controls, or a coded box's Tag, hold at that moment.
 */
#include "platform/ui/Fields.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"

#include <QCheckBox>
#include <QLocale>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace orv::ui {

using orv::typed::Kind;

Field_Set& Field_Set::Add(Field field) {
    fields_.push_back(std::move(field));
    return *this;
}

Field_Set& Field_Set::Text(QLineEdit* box, const QString& column, bool trim) {
    return Add({column, [box](const orv::db::Field& f) { box->setText(f.Str()); },
                [box, trim] { return QVariant(trim ? box->text().trimmed() : box->text()); }, [box] { box->clear(); }});
}

Field_Set& Field_Set::Text(QPlainTextEdit* box, const QString& column) {
    return Add({column, [box](const orv::db::Field& f) { box->setPlainText(f.Str()); },
                [box] { return QVariant(box->toPlainText().trimmed()); }, [box] { box->clear(); }});
}

Field_Set& Field_Set::Money(QLineEdit* box, const QString& column) {
    // Typed needs a kind to work from, so a box without one gets the amount kind first; a kind set
    // earlier, with its own decimals, is kept.
    if (!Kind_Of_Box(box)) Set_Kind(box, Kind::Amount());
    return Typed(box, column, *Kind_Of_Box(box));
}

Field_Set& Field_Set::Typed(QLineEdit* box, const QString& column, const Kind& kind) {
    Set_Kind(box, kind);
    // True for 0, 1 or 2 decimals. A number with 3 decimals is saved as its decimal text instead,
    // since paise cannot hold the third.
    const bool paise = kind.shape() == Kind::Shape::Number && kind.decimals() <= 2;
    return Add({column,
                [box, kind, paise](const orv::db::Field& f) {
                    // NULL is tested first, so the conversions below see only stored values. The
                    // English locale keeps month names the same on every system, as in
                    // 05-Mar-2026.
                    if (f.IsNull()) box->clear();
                    else if (kind.shape() == Kind::Shape::Date)
                        box->setText(QLocale(QLocale::English).toString(f.Date(), QStringLiteral("dd-MMM-yyyy")));
                    else if (paise && kind.decimals() == 2) box->setText(orv::money::PaiseText(f.Paise()));
                    else box->setText(f.Str());
                },
                [box, kind, paise]() -> QVariant {
                    // A refused text throws its kind's refusal: nothing is written.
                    if (Typed_Empty(box)) return QVariant();
                    switch (kind.shape()) {
                    case Kind::Shape::Date: return Typed_Date(box);
                    case Kind::Shape::Doc_No: return Typed_Doc_No(box);
                    case Kind::Shape::Number: break;
                    }
                    // Must come before the paise test, which is true for 0 decimals as well and
                    // would write a whole number as an amount.
                    if (kind.decimals() == 0) return Typed_Whole(box);
                    if (paise) return orv::money::DbAmount(Typed_Paise(box));
                    return orv::typed::Figure_Text(Typed_Figure(box));
                },
                [box] { box->clear(); }});
}

Field_Set& Field_Set::Check(QCheckBox* box, const QString& column, bool whenNew, const QString& on, const QString& off) {
    return Add({column, [box, on](const orv::db::Field& f) { box->setChecked(f.Str() == on); },
                [box, on, off] { return QVariant(box->isChecked() ? on : off); },
                [box, whenNew] { box->setChecked(whenNew); }});
}

// Any stored text but "Y" selects `no`. Clearing only checks `no`, so the two buttons must exclude
// each other, as radio buttons under one parent do.
Field_Set& Field_Set::Yes_No(QRadioButton* yes, QRadioButton* no, const QString& column) {
    return Add({column, [yes, no](const orv::db::Field& f) { (f.Str() == QLatin1String("Y") ? yes : no)->setChecked(true); },
                [yes] { return QVariant(yes->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")); },
                [no] { no->setChecked(true); }});
}

Field_Set& Field_Set::Letter(QComboBox* combo, const QString& column, const QString& letters, int whenNew) {
    return Add({column,
                [combo, letters, whenNew](const orv::db::Field& f) {
                    const QString s = f.Str();
                    // Only a text of exactly one character is looked up: with letters "ALEI", "E"
                    // gives item 2, while "X" or "EA" gives -1 and falls back to `whenNew`.
                    const int i = s.size() == 1 ? static_cast<int>(letters.indexOf(s.at(0))) : -1;
                    combo->setCurrentIndex(i >= 0 ? i : whenNew);
                },
                [combo, letters] {
                    const int i = combo->currentIndex();
                    // An item beyond the end of `letters` has no letter and is written as NULL
                    // too.
                    return i >= 0 && i < letters.size() ? QVariant(QString(letters.at(i))) : QVariant();
                },
                [combo, whenNew] { combo->setCurrentIndex(whenNew); }});
}

Field_Set& Field_Set::Coded(QLineEdit* box, const QString& column, std::function<QString(const QString&)> describe,
                            std::function<QVariant(const QString&)> toValue) {
    return Add({column,
                [box, describe](const orv::db::Field& f) {
                    const QString code = f.Str();
                    // The Tag is set before the text, so a textChanged handler that reads it finds
                    // the new code. Without `describe` the box stays blank, but the code is still
                    // kept for the save.
                    Set_Tag(box, code);
                    box->setText(code.isEmpty() || !describe ? QString() : describe(code));
                },
                [box, toValue] { return toValue ? toValue(Tag(box)) : QVariant(Tag(box)); },
                [box] {
                    box->clear();
                    Set_Tag(box, QString());
                }});
}

// `describe` is called without a test here, even for an empty code, so it must be given. The name
// box is never read back.
Field_Set& Field_Set::Code_And_Name(QLineEdit* codeBox, QLineEdit* nameBox, const QString& column,
                                    std::function<QString(const QString&)> describe) {
    return Add({column,
                [codeBox, nameBox, describe](const orv::db::Field& f) {
                    codeBox->setText(f.Str());
                    nameBox->setText(describe(f.Str()));
                },
                [codeBox] { return QVariant(codeBox->text()); },
                [codeBox, nameBox] {
                    codeBox->clear();
                    nameBox->clear();
                }});
}

void Field_Set::Load(const orv::db::Recordset& rs) const {
    // A column the record lacks is loaded as a NULL field rather than skipped; otherwise the
    // control would go on showing the previous record's value.
    for (const Field& f : fields_)
        if (f.load) f.load(rs.FieldIndex(f.column) >= 0 ? rs[f.column] : orv::db::Field(f.column, QVariant()));
}

void Field_Set::Fill(orv::db::Row& row) const {
    // A refusal thrown by a typed box ends the loop there, leaving the row with only the columns
    // before it, so such a row must not be written.
    for (const Field& f : fields_)
        if (f.value) row.Set(f.column, f.value());
}

void Field_Set::Clear() const {
    for (const Field& f : fields_)
        if (f.clear) f.clear();
}

} // namespace orv::ui
