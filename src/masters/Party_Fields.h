#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The fields the supplier, depositor and other-party masters share: the
// pick lists of their coded fields and the stamps panel.
namespace orv::parties {

// Shows a pick list: a chosen row's first column goes into the box's Tag and
// its second into the box; nothing chosen empties both. True when a row was
// chosen.
bool Pick_Tagged(QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title, int columns,
                 int width = 500, int height = 500);
// The same for a field shown as two boxes: the first column into codeBox,
// the second into textBox.
bool Pick_Pair(QLineEdit* codeBox, QLineEdit* textBox, const QString& sql, const QVariantList& values,
               const QString& title, int columns, int width = 500, int height = 500);

// "Select Related Party": every related party, code and name, by code.
bool Pick_Related_Party(QLineEdit* codeBox, QLineEdit* nameBox);
// "Select Tax Code": the tax codes of tax type "D" (deducted at source).
bool Pick_Tds_Tax_Code(QLineEdit* codeBox, QLineEdit* descBox);
// "Select Team" (record type 10) or "Select Location" (6): the active codes
// of the record type other than "00", by code.
bool Pick_Team(QLineEdit* box);
bool Pick_Location(QLineEdit* box);

// The name of an income-tax state (the suite's lookup record type 1); empty
// for an empty or unknown code.
QString It_State_Desc(const QString& code);

// The frame "Address" of the five address lines, Txt_Add1 to Txt_Add5
// ("Flat/Door" to "City/Town", 25 characters each), put into boxes[].
QGroupBox* Address_Frame(QWidget* parent, QLineEdit* boxes[5]);

// A stamp pair of the stamps panel.
void Show_Stamp(QLabel* by, QLabel* date, const QString& user, const QDateTime& when);
// The entry stamp of a form with nothing loaded: the session user and now;
// the update stamp empty.
void Show_New_Stamps(QLabel* enterBy, QLabel* enterDate, QLabel* updBy, QLabel* updDate);

} // namespace orv::parties
