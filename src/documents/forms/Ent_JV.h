#pragma once
#include "documents/forms/Journal_Form.h"

class QPushButton;

// The journal voucher entry forms: a header (company, type, period, date,
// number, narration), the lines, their totals, Save, Post, Cancel, Print and
// the who panel. The general journal (document code 14) adds the reversal
// and the inverse; the memorandum journal (code 21) keeps its movements
// apart; the interest-accrual journal (code 17) builds its lines.
class Jv_Entry_Form : public Journal_Form {
    Q_OBJECT
protected:
    Jv_Entry_Form(int docCode, const QString& heading1, const QString& heading2);

    const int docCode_;

    // What a kind of journal adds: its own columns and checks on the header
    // it saves.
    virtual void Adjust_Header(orv::jv::Jv_Header&) {}

    void Layout_Grid(bool cleared) override;
    QString Loaded_Status(orv::db::Recordset& rs) const override;
    bool Prepare_Save(orv::jv::Jv_Header& header, const orv::jv::Ledger_Lines& lines) override;

    void Build(const QString& heading1, const QString& heading2);
    void Company_Click();
    void Trx_Type_Click();
    bool Ask_Save();

    QPushButton* cmdCompany = nullptr;
    QPushButton* cmdTrxType = nullptr;
};

class Ent_JV : public Jv_Entry_Form {
    Q_OBJECT
public:
    Ent_JV();
};

class Ent_JV_Memo : public Jv_Entry_Form {
    Q_OBJECT
public:
    Ent_JV_Memo();
};
