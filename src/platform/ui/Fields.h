#pragma once
#include "platform/db/Typed_Kind.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace orv::db { class Field; class Recordset; class Row; }

// A form's fields declared once each (control, column, conversion), from
// which the form gets its Load (from a record), its Row (what a save writes)
// and its Clear (a new record):
//
//     fields_.Text(Txt_Desc, "GM_GLDESC")
//            .Check(Chk_Active, "GM_ACTIVE_YN", true)        // ticked for a new record
//            .Yes_No(Opt_Yes, Opt_No, "GM_DUMMY_FLG")
//            .Letter(Cmb_AccType, "GM_ACC_TYPE", "ALEI", 0)
//            .Coded(Txt_Comp, "GM_COMPANY_LOCK", Company_Name);
//     fields_.Clear();                // Clear button
//     fields_.Load(rs);               // a record read
//     orv::db::Row r("ZB_GLMST");
//     fields_.Fill(r);                // then the keys and stamps, Insert or Update
namespace orv::ui {

class Field_Set {
public:
    // One field: what Load does with the column's value, the value a save
    // writes, and what Clear does. Any of the three may be empty (a column
    // only shown, or only written).
    struct Field {
        QString column;
        std::function<void(const orv::db::Field&)> load;
        std::function<QVariant()> value;
        std::function<void()> clear;
    };

    Field_Set& Add(Field field);

    // A text box: loads the text, writes it trimmed (an empty box is NULL),
    // or as typed when `trim` is false.
    Field_Set& Text(QLineEdit* box, const QString& column, bool trim = true);
    Field_Set& Text(QPlainTextEdit* box, const QString& column);
    // An amount box: loads the stored amount in two decimals, writes the
    // typed paise exactly (an empty box is NULL); read by the box's kind
    // (an amount, Kind::Amount(), when the box has none).
    Field_Set& Money(QLineEdit* box, const QString& column);
    // A box of a typed value: gives the box the kind (Set_Kind), loads the
    // stored value (a date as dd-MMM-yyyy) and writes the typed one exactly:
    // paise, a whole number, the figure's decimal text, a document number or
    // a date; an empty box is NULL. A text the kind refuses throws its
    // refusal, so nothing is written.
    Field_Set& Typed(QLineEdit* box, const QString& column, const orv::typed::Kind& kind);
    // A check box stored as one of two letters ("Y" / "N" by default);
    // `whenNew` is its state for a new record.
    Field_Set& Check(QCheckBox* box, const QString& column, bool whenNew = false,
                     const QString& on = QStringLiteral("Y"), const QString& off = QStringLiteral("N"));
    // Two option buttons stored "Y" (yes on) or "N"; a new record has "No".
    Field_Set& Yes_No(QRadioButton* yes, QRadioButton* no, const QString& column);
    // A combo whose item i stands for letters[i]; a letter not among them
    // (or none) shows item `whenNew`, which a new record shows too (-1: no
    // item). Writes the chosen item's letter, NULL with none chosen.
    Field_Set& Letter(QComboBox* combo, const QString& column, const QString& letters, int whenNew);
    // A code kept in the box's Tag while the box shows its description
    // (`describe(code)`, asked only for a code). Writes the Tag, converted by
    // `toValue` when given (a numeric code column).
    Field_Set& Coded(QLineEdit* box, const QString& column, std::function<QString(const QString&)> describe,
                     std::function<QVariant(const QString&)> toValue = {});

    // A code typed in its own box, written as typed, with its name shown in
    // another box (`describe(code)`, asked for every record).
    Field_Set& Code_And_Name(QLineEdit* codeBox, QLineEdit* nameBox, const QString& column,
                             std::function<QString(const QString&)> describe);

    // Shows the record's columns in the controls (a column the record lacks
    // shows as empty).
    void Load(const orv::db::Recordset& rs) const;
    // Sets every written field's column on the row.
    void Fill(orv::db::Row& row) const;
    // Puts every control to its new-record state.
    void Clear() const;

    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

} // namespace orv::ui
