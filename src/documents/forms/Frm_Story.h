#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The stories of all lines of one saved document, in a small modal window.
class Frm_Story : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_Story();
    // Fills the grid with the document's lines and shows the window modally.
    void Show_Story(qint64 trx_id);

    orv::ui::VSFlexGrid* VSF = nullptr;

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    QPushButton* cmd_Ok = nullptr;
};
