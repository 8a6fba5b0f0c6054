#pragma once
#include <optional>
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

class Stamp_Box;

// "System Parameters": the module's one row of ZB_FIN_SYSTEM_PARA, the
// control GL codes each chosen from a pick list or typed, the depreciation
// cost limit and the tax reference date. Save inserts the row when the
// table has none and updates it otherwise; the session's start-up copies of
// the contra and lease payable GL codes are then read again from the saved
// row and the form closes.
class Sys_Para : public orv::ui::Form {
    Q_OBJECT
public:
    Sys_Para();

protected:
    void Form_Load() override;

private:
    // How a typed GL code is checked when its box is left.
    enum class Gl_Check { None, Exists, Exists_Active };
    struct Gl_Row {
        QString column;      // of ZB_FIN_SYSTEM_PARA
        QString partyAppl;   // the pick list's GM_PARTY_APPL; empty: every GL code
        Gl_Check check = Gl_Check::None;
        bool shown = true;   // the three rows out of view are never loaded or saved
        QLineEdit* code = nullptr;
        QPushButton* button = nullptr;
        QLineEdit* desc = nullptr;
    };

    void Load_Step();
    void Pick_GL(const Gl_Row& row);
    void Check_Typed_GL(const Gl_Row& row, bool& cancel);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    qint64 Dep_Cost_Limit_Paise() const;

    std::vector<Gl_Row> rows_;
    orv::ui::Save_Flow save_;   // view-only fixed when the form opens
    bool inserted_ = false;     // the last save wrote the table's first row
    bool loadFailed_ = false;

    Stamp_Box* stamps_ = nullptr;
    QLineEdit* txt_contra_gl = nullptr;
    QLineEdit* Txt_Dep_Cost_Limit = nullptr;
    orv::ui::DTPicker* DTP_Tax_Ref = nullptr;
    QPushButton* Cmd_Save = nullptr;
};
