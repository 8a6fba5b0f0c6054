#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui { class SSTab; }

// "TDS Parameters": a company's particulars as deductor, the nature of
// payment of its TDS GL codes and its certificate number series.
class TDS_Para : public orv::ui::Form {
    Q_OBJECT
public:
    TDS_Para();

protected:
    void Form_Load() override;

private:
    void Clear_Parameters();
    void Load_Parameters(int company);
    void Pick_Pay_GL();
    void Pick_Barr_GL();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Delete_Row(orv::ui::VSFlexGrid* grid);
    bool Row_Has_Data(orv::ui::VSFlexGrid* grid, int row) const;
    QString Show_Gl_List();

    orv::ui::Save_Flow save_;
    QString Para_Status;
    int Pay_Loaded_Rows = 0;
    int Barr_Loaded_Rows = 0;
    // The start and next numbers of the loaded series rows, as loaded.
    QList<qint64> loadedStart_, loadedNext_;

    orv::ui::SSTab* Tab_Tds = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QPushButton* cmdCompany = nullptr;
    QLineEdit *Txt_Addr1 = nullptr, *Txt_Addr2 = nullptr, *Txt_Circ1 = nullptr, *Txt_Circ2 = nullptr,
              *Txt_Circ3 = nullptr, *Txt_Place = nullptr, *Txt_Ac1 = nullptr, *Txt_AC2 = nullptr, *Txt_PAN = nullptr,
              *Txt_Desig = nullptr, *Txt_Sign = nullptr;
    QCheckBox* Chk_Series = nullptr;
    orv::ui::VSFlexGrid* VSF_Pay = nullptr;
    orv::ui::VSFlexGrid* VSF_Barr = nullptr;
    QPushButton* Cmd_Save = nullptr;
};
