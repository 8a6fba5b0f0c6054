#pragma once
#include "platform/ui/Form.h"
#include "documents/forms/Ent_JV.h"
#include "documents/forms/Jv_Criteria.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

// The finders of journal vouchers: criteria (company, type, numbers, dates,
// status, author), a list of one row per document, and the document opened
// in its entry form with the finder's own mode.
class Jv_Finder_Form : public orv::ui::Form, private Doc_Status_Filter {
    Q_OBJECT
public:
    orv::ui::VSFlexGrid* Vsf1 = nullptr;

protected:
    Jv_Finder_Form(int docCode, const QString& caption);
    void Form_Load() override;
    virtual Jv_Entry_Form& Entry_Form();
    // New and Show Details: the entry form opened for a new document, or for
    // the document of the chosen row.
    virtual void New_Document();
    virtual void Show_Document(qint64 trxId);
    // The mode the entry form gets; the general finder reads it from the
    // menu's global once, when it opens.
    virtual Jv_Mode Open_Mode() = 0;

    const int docCode_;
    Jv_Mode mode_ = Jv_Mode::View;

private:
    void Find_Click();
    void Show_Criteria(bool criteria);
    void Show_Details();

    QWidget* criteria_ = nullptr;
    QWidget* results_ = nullptr;
    std::unique_ptr<Jv_Criteria> criteria;
    QWidget* CmdNew = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};

class FndJV : public Jv_Finder_Form {
    Q_OBJECT
public:
    FndJV();

protected:
    Jv_Entry_Form& Entry_Form() override;
    Jv_Mode Open_Mode() override;
};

class FndJV_Memo : public Jv_Finder_Form {
    Q_OBJECT
public:
    FndJV_Memo();

protected:
    Jv_Entry_Form& Entry_Form() override;
    Jv_Mode Open_Mode() override { return Jv_Mode::Enter; }
};

// Generated journals (reversals, linking, ...): one row per line 0 or 1,
// opened in the journal form for viewing only, reversal barred.
class FndCJV : public Jv_Finder_Form {
    Q_OBJECT
public:
    FndCJV();

protected:
    Jv_Entry_Form& Entry_Form() override;
    Jv_Mode Open_Mode() override { return Jv_Mode::View; }
};
