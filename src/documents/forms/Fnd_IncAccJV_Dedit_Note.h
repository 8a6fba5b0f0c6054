#pragma once
#include "documents/forms/Accrual_Finder.h"

// The finder of income accruals for their debit-note reference: documents
// of every status, with or without a debit-note number, opened in the
// reference update.
class Fnd_IncAccJV_Dedit_Note : public Accrual_Finder_Form {
    Q_OBJECT
public:
    Fnd_IncAccJV_Dedit_Note();

protected:
    void Add_Choice(orv::db::Sql_Filter& lines, orv::db::Sql_Filter& shown) const override;
    QStringList Row_Cells(orv::db::Recordset& rs) override;
    void Open_Document(qint64 trxId) override;
};
