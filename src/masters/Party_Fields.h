#pragma once
#include <QString>
#include <QVariantList>

class QGroupBox;
class QLineEdit;
class QWidget;

// The fields the supplier, depositor and other-party masters share: the
// pick lists of their coded fields and the address frame.
namespace orv::parties {

// A field shown as two boxes: a chosen row's first column goes into codeBox
// and its second into textBox; nothing chosen empties both. True when a row
// was chosen.
bool Pick_Pair(QLineEdit* codeBox, QLineEdit* textBox, const QString& sql, const QVariantList& values,
               const QString& title);

// "Select Related Party": every related party, code and name, by code.
bool Pick_Related_Party(QLineEdit* codeBox, QLineEdit* nameBox);
// "Select Tax Code": the tax codes of tax type "D" (deducted at source).
bool Pick_Tds_Tax_Code(QLineEdit* codeBox, QLineEdit* descBox);
// "Select Team" (record type 10) or "Select Location" (6): the active codes
// of the record type other than "00", by code, into the box and its Tag.
bool Pick_Team(QLineEdit* box);
bool Pick_Location(QLineEdit* box);
// "Select IT State" (or the title given): the income-tax states, the suite's
// lookup record type 1 other than "00", by code, into the box and its Tag.
bool Pick_It_State(QLineEdit* box, const QString& title = QStringLiteral("Select IT State"));

// The name of an income-tax state; empty for an empty or unknown code.
QString It_State_Desc(const QString& code);

// The frame "Address" of the five address lines, Txt_Add1 to Txt_Add5
// ("Flat/Door" to "City/Town", 25 characters each), put into boxes[].
QGroupBox* Address_Frame(QWidget* parent, QLineEdit* boxes[5]);

} // namespace orv::parties
