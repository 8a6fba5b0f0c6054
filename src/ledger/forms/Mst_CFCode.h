#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class TreeView;
} // namespace orv::ui

// "Define Cash Flow Groups": the cash-flow codes of ZB_FIN_CFCODES in one
// grid; new rows are inserted and stored ones get their description
// updated, all in one transaction. A stored row keeps its code.
class Mst_CFCode : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_CFCode();

    void init_grid();
    void load_graphics();
    // Throws orv::db::Refusal on a row without a description (made the
    // grid's current column first).
    void Validate_Doc();
    void Populate();

protected:
    void Form_Load() override;

private:
    void Write(orv::db::Connection& c);
    void cmdListing_Click();

    orv::ui::Save_Flow save_;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* cmdListing = nullptr;
    QPushButton* Cmd_Close = nullptr;
};

// "GL Cash Flow Code Master": the cash-flow codes as a tree with their GL
// codes beneath, each GL code's box its netting flag, and the GL codes that
// belong to none (and have no bank code) in a grid beside it. An assignment
// waits for Save; a removal is written at once.
class Mst_GL_CashFlowCode : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_GL_CashFlowCode();

protected:
    void Form_Load() override;

private:
    void Populate_GL_Grid();
    void Populate_GL_Nodes();
    void Assign();
    void TreeV_KeyDown(int& keyCode);
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;
    orv::ui::TreeView* TreeV = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;
};
