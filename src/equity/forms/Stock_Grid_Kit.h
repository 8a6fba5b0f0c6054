#pragma once
// What the holdings statements share: their two-row headed grids, their
// figures' texts, their "Total" rows and the company check list.
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include "platform/ui/Form_Fwd.h"

namespace orv::equity {

struct Stock_Column {
    const char* top;     // header row 0 (equal neighbours merge)
    const char* bottom;  // header row 1
    int width;           // twips; 0 hides the column
    int print;           // characters in the text report (ColData)
    const char* format;
};
// Empties the grid to its two header rows and lays the columns out:
// read-only, whole rows selected in red on cyan, header row 0 merged.
void Lay_Out_Stock_Grid(orv::ui::VSFlexGrid& g, const Stock_Column* columns, size_t count);

// An amount in paise with two decimals (a quantity is shown by Qty4_Text).
QString Paise_Text(qint64 paise);

// Removes the grid's total rows and adds one below the data: the sums of
// `columns`, "0.00", bold blue, captioned "Total" in `captionCol`.
void Add_Grand_Total(orv::ui::VSFlexGrid& g, std::initializer_list<int> columns, int captionCol);

// The equity-group choice of the company statements: "All" (every group),
// "Inventory" ("03") or "Investments" ("01").
struct Group_Options {
    QRadioButton* opt_All = nullptr;
    QRadioButton* opt_Inventory = nullptr;
    QRadioButton* opt_Investment = nullptr;
    QString Filter() const;
};
Group_Options Add_Group_Options(orv::ui::Form_Rows& rows);

// The statements' View, Print, Excel and Close strip (Cmd_View, cmd_print,
// cmd_excel, cmd_close).
void Add_Statement_Buttons(QWidget* form, QBoxLayout& outer, std::function<void()> view, std::function<void()> print,
                           std::function<void()> excel, std::function<void()> close);

// The columns of the company check list; the short name only when asked for.
namespace company_col {
enum : int { Select, Code, Name, Short_Name, Count };
}

// The company check list of a statement: a frame `fra_to` with the grid
// `vsfg` ("Select", "CODE", "NAME" and, with short names, "Short Name"),
// "Select All" (`Chk_select`) and "&OK" (`cmd_ok`), hidden until shown.
struct Company_Check_List {
    QFrame* fra_to = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    QCheckBox* Chk_select = nullptr;
    QWidget* cmd_ok = nullptr;
    bool shortNames = false;
    // When set, only the companies of this equity profit-and-loss method.
    QString method;

    void Build(QWidget* form, bool withShortNames);
    void Init_Company_List();
    void Load_Company_List();
    // The ticked companies in list order, and the text '1','3' of them.
    QVariantList Ticked() const;
    static QString Codes_Text(const QVariantList& companies);
    // Their names as the list shows them, joined by ", ": what a report's
    // company line and the box's tip say, where the codes say little.
    QString Names_Text(const QVariantList& companies) const;
    // The row of a company as Ticked() hands it over.
    int Row_Of(const QVariant& company) const;
};

} // namespace orv::equity
