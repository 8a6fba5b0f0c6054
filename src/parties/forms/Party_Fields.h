#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; class Recordset; class Row; }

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

// The controls the depositor and other-party masters share, in the order
// they are laid out: the address frame, state, PIN, tax status, related
// party, team, location, the hidden company type, and the frame
// "Witholding Tax " with the TDS flag and tax code. Their pick buttons are
// connected to their lists.
struct Party_Controls {
    QLineEdit* Txt_Add[5] = {};
    QLineEdit* Txt_State = nullptr;
    QPushButton* Cmd_State = nullptr;
    QLineEdit* Txt_Pin = nullptr;
    QRadioButton* OptCompany = nullptr;
    QRadioButton* optOther = nullptr;
    QLineEdit* txt_related_party = nullptr;
    QLineEdit* txt_related_pname = nullptr;
    QLineEdit* txt_team = nullptr;
    QLineEdit* txt_loc = nullptr;
    QLineEdit* txtCompType = nullptr;
    QCheckBox* Chk_tds_Reqd = nullptr;
    QLineEdit* txt_TaxCode = nullptr;
    QLineEdit* txt_TaxDesc = nullptr;

    // Lays out the rows from the address to the company type (the PAN row,
    // whose place differs, is the form's), and the tax frame under the rows.
    void Add_Rows(QWidget* form, orv::ui::Form_Rows& rows, const QString& stateTitle);
    void Add_Tax_Frame(QWidget* form, QBoxLayout& outer);
    // A new party: every box empty, "Other" chosen, TDS not required.
    void Clear();
    // Shows the row's columns of these fields: prefix + addressStem + 1..5
    // (DE_ADD1, OP_ADDR1), then STATE, PIN, TAX_STATUS, RELATED_PARTY, TEAM,
    // LOCATION, COMPANY_TYPE, TDS_YN, TAXCODE and the tax code's XM_TAXDESC,
    // each description looked up; a code no longer on file shows an empty
    // description and keeps the code.
    void Show_Row(const orv::db::Recordset& rs, const QString& prefix, const QString& addressStem);
    // Sets those columns on the row a save writes (typed texts without
    // surrounding blanks, codes as held).
    void Fill(orv::db::Row& row, const QString& prefix, const QString& addressStem) const;
};

} // namespace orv::parties
