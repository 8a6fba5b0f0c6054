#pragma once
#include "documents/forms/Jv_Criteria.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <memory>

namespace orv::db { class Recordset; class Sql_Filter; }

// The two finders of income accruals (journals of document code 25): the
// criteria view (company, type, numbers, dates, author and a choice of the
// finder's own), and the result view of one row per document, exported to a
// workbook, from which the chosen document is opened. The finder writes
// nothing.
class Accrual_Finder_Form : public orv::ui::Form {
    Q_OBJECT
public:
    orv::ui::VSFlexGrid* Vsf1 = nullptr;

protected:
    // options: the choice of the finder (name and caption), the first on.
    struct Option { const char* name; const char* caption; };
    // Where the finder's grid (laid out from gridFormat) holds the columns
    // the finders share: the document's date, its id (hidden), its amount
    // and when it was entered.
    struct Columns { int docDate, trxId, amount, enterDate; };
    Accrual_Finder_Form(const QString& caption, std::initializer_list<Option> options, bool newButton,
                        const QString& gridFormat, const Columns& columns);
    void Form_Load() override;

    // The finder's own choice: conditions on the lines searched, and on the
    // line that stands for its document ("t.").
    virtual void Add_Choice(orv::db::Sql_Filter& lines, orv::db::Sql_Filter& shown) const = 0;
    // The cells of a row, from the line that stands for its document.
    virtual QStringList Row_Cells(orv::db::Recordset& rs) = 0;
    virtual void Open_Document(qint64 trxId) = 0;
    virtual void New_Click() {}

    bool Option_On(int index) const;
    // The cells from the particulars to the posting stamp, as both finders list them.
    static QStringList Document_Cells(orv::db::Recordset& rs);

    QWidget* CmdNew = nullptr;

private:
    void Find_Click();
    void Show_Criteria(bool criteria);
    void Show_Details();

    const QString format_;
    const Columns cols_;
    std::unique_ptr<Jv_Criteria> criteria_;
    std::vector<QRadioButton*> options_;
    QWidget* Frame1 = nullptr;
    QWidget* Frame2 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* Frame4 = nullptr;
    QLineEdit* txt_EnterBy = nullptr;
    QLineEdit* txt_EnterBy_Name = nullptr;
    orv::ui::PrintGrid* PG = nullptr;
};
