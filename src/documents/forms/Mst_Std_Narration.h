#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// The standard narrations: reusable texts under a short title, which the
// journal forms and the GL master copy with F9. Narrations are created and
// amended here, never deleted.
class Mst_Std_Narration : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Std_Narration();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_Title_Click();
    void Cmd_Clear_Click();
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void Load_Narration_By_Title();
    bool Load_Narration(qint64 id);

    orv::ui::Save_Flow save_;
    orv::ui::Field_Set fields_;
    QString title_on_focus_;
    Stamp_Box* stamps_ = nullptr;
    QLineEdit* Txt_Title = nullptr;
    QPushButton* Cmd_Title = nullptr;
    QPlainTextEdit* Txt_Narration = nullptr;
    QPushButton* cmd_Save = nullptr;
};
