#pragma once
#include "documents/forms/Accrual_Finder.h"

// The finder of income accruals for entry, posting and cancelling, or
// reversal (the menu's finder mode, fixed when it opens): documents of every
// status or of one, listed with their GST figures, opened in the accrual
// form that fits them; New starts a GST accrual.
class FndJV_IncAccr : public Accrual_Finder_Form {
    Q_OBJECT
public:
    FndJV_IncAccr();

protected:
    void Form_Load() override;
    void Add_Choice(orv::db::Sql_Filter& lines, orv::db::Sql_Filter& shown) const override;
    QStringList Row_Cells(orv::db::Recordset& rs) override;
    void Open_Document(qint64 trxId) override;
    void New_Click() override;

private:
    int finderMode_ = 0;
};
