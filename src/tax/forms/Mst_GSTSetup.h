#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "GST Setup": the HSN codes, the SAC codes and the GST goods and services
// with their rates, each in an editable grid with its own save. Every grid
// ends in one empty row for a new entry; a save writes the rows added or
// changed since the grid was filled.
class Mst_GSTSetup : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_GSTSetup();

    void init_grid();
    void Populate_HSN();
    void Populate_SAC();
    void Populate_Services();
    // Each throws the refusal of the first line at fault.
    void Validate_HSN();
    void Validate_SAC();
    void Validate_Services();

protected:
    void Form_Load() override;

private:
    void Init_Code_Grid(orv::ui::VSFlexGrid& g, int codeWidth, int descriptionWidth);
    void Populate_Codes(orv::ui::VSFlexGrid& g, bool hsn);
    void Validate_Codes(orv::ui::VSFlexGrid& g, bool hsn);
    void Declare_Saves();
    void Declare_Code_Save(orv::ui::Save_Flow& flow, orv::ui::VSFlexGrid& g, bool hsn, QPushButton* button);
    void Write_Services(orv::db::Connection& c);
    void Code_Grid_EnterCell(orv::ui::VSFlexGrid& g);
    void Code_Grid_Key(orv::ui::VSFlexGrid& g, bool hsn, int& keyCode);
    void Service_EnterCell();
    void Service_CellButton(int row, int col);

    orv::ui::Save_Flow hsn_, sac_, services_;   // view-only fixed when the form opens
    std::vector<int> written_;                 // the code lines the last save wrote

    orv::ui::VSFlexGrid* VSF_HSN = nullptr;
    orv::ui::VSFlexGrid* VSF_SAC = nullptr;
    orv::ui::VSFlexGrid* VSF_Service = nullptr;
    QPushButton* Cmd_Save_HSN = nullptr;
    QPushButton* Cmd_Save_SAC = nullptr;
    QPushButton* Cmd_Save_Services = nullptr;
    QPushButton* Cmd_Close = nullptr;
};
