#pragma once
#include "app/kit/Listing_Kit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace orv::db { class Recordset; }

// What a bill finder lists and how it reads it: the one thing that differs
// between the telephone and the electricity bill finders.
struct Bill_Finder_Kind {
    // How a found column's value is shown.
    enum class Cell { Text, Day, Month, Stamp, Amount };
    struct Column {
        Listing_Column heading;
        const char* field;   // the column of `select`, read by name
        Cell cell = Cell::Text;
        // When set, the text shown instead of `cell`'s.
        std::function<QString(const orv::db::Recordset&)> text = {};
    };
    QString title;
    const char* grid;                // the result grid's name
    QString select;                  // SELECT ... FROM the header h JOIN ZB_SUPLMST s, up to its WHERE
    QString authority, number, billNo, billDate, enteredBy, id;  // the header's columns, as h.X
    QString numberCaption;           // the caption of the meter's or telephone's box
    const char *numberBox, *numberButton;
    QString numberPick, numberPickTitle;  // numbers of the authority picked (bound: its code pattern)
    QString authorityPick;           // authorities by name (bound: the name typed)
    std::vector<Column> columns;     // in grid order; `Amount` columns are right-aligned
    QString printFile = {}, printTitle = {};  // empty: the grid has no Print or Excel
    std::function<void()> open_new;
    std::function<void(qlonglong)> open_bill;
};

// A bill finder: filters by authority, meter or telephone, bill number, bill
// dates and the user who entered the bill (each form lays them out in its
// own order, and may add its own), lists the bills found and opens the bill
// form empty or on a listed bill.
class Bill_Finder : public orv::ui::Form {
    Q_OBJECT
public:
    explicit Bill_Finder(Bill_Finder_Kind kind);

protected:
    void Form_Load() override;

    // The filter rows, for the form to lay out.
    void Bill_No_Row(orv::ui::Form_Rows& rows);
    void Date_Rows(orv::ui::Form_Rows& rows);
    void Number_Row(orv::ui::Form_Rows& rows);
    void Authority_Row(orv::ui::Form_Rows& rows);
    void User_Row(orv::ui::Form_Rows& rows);
    // Lays out the rows given and the buttons and result grid below them.
    void Finish(orv::ui::Form_Rows& rows);

    // The form's own filters: cleared after the shared ones, added to the query.
    virtual void Clear_Own() {}
    virtual void Filter_Own(QString& /*sql*/, QVariantList& /*values*/) const {}

    QString Pattern(const QString& text) const;

    QFrame *Frame_Header, *Frame_Grid;
    QLineEdit *Txt_Bill_No = nullptr, *Txt_Number = nullptr, *Txt_Authority = nullptr, *txt_EnterBy = nullptr,
              *txt_EnterBy_Name = nullptr;
    orv::ui::DTPicker *DTP_FromDt = nullptr, *DTP_ToDt = nullptr;
    orv::ui::VSFlexGrid* Grid = nullptr;
    orv::ui::PrintGrid* PG = nullptr;

private:
    void CmdFind_Click();
    void CmdClear_Click();
    void Show_Filters(bool filters);

    Bill_Finder_Kind kind_;
    int id_column_ = -1;
};
