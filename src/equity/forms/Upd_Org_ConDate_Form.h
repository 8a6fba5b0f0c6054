#pragma once
// The original purchase dates of the firm's equity parcels: listed by
// company, typed in the grid (the equity year follows from the calendar)
// and written back for the parcels changed since View.
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>

namespace orv::db { class Connection; }

class Upd_Org_ConDate_Form : public orv::ui::Form {
    Q_OBJECT
public:
    QLineEdit* txtComp = nullptr;  // its tag: the company id
    QPushButton* cmdComp = nullptr;
    orv::ui::VSFlexGrid* vsList = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    // allParcels: the member for every purchase parcel, with dates, equity,
    // stamps and Excel; otherwise the opening parcels.
    Upd_Org_ConDate_Form(const QString& caption, bool allParcels);
    void Form_Load() override;
    // The member's query and its values.
    virtual QString Parcel_Query(QVariantList& values) const = 0;
    void Build_Buttons();

    QVBoxLayout* outer_ = nullptr;
    bool all_ = false;

private:
    void Init_List_Grid();
    void List_Parcels();
    void Clear_List();
    void Pick_Company();
    int Get_Equity_Year(const QDate& date) const;
    void After_Edit(int row, int col);
    void Declare_Save();
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;   // Update: the parcels changed since View
};
