#pragma once
// A complete small master written on the form kit, as a new master is
// written: copy it, rename it, change the table and the rows. The tests and
// the scenarios drive it as a user would.
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::test {

using namespace orv::ui;

// The teams (ZB_SUNDRYMST rows of type 10): pick a team to change it, or
// type a new code; Save writes the row in one transaction.
class Mst_Skeleton : public Form {
    Q_OBJECT
public:
    static constexpr int Team_Type = 10;

    Mst_Skeleton() {
        setWindowTitle(QStringLiteral("Define Team"));
        auto* outer = new QVBoxLayout(this);
        stamps_ = new Stamp_Box(*this, *outer);

        Form_Rows rows(this);
        const Pick_Row code = rows.Pick("Txt_Code", "Cmd_Code", QStringLiteral("Team Code"), {.max = 5, .upper = true});
        Txt_Code = code.box;
        Txt_Desc = rows.Text("Txt_Desc", QStringLiteral("Description"), {.max = 100});
        Txt_Short = rows.Text("Txt_Short", QStringLiteral("Short Name"), {.max = 40});
        Chk_Active = rows.Check("Chk_Active", QStringLiteral("Active"));
        outer->addLayout(rows.Layout());
        // Each column once: Load, Clear and the save's row come from here.
        fields_.Text(Txt_Desc, QStringLiteral("SM_DESC"))
            .Text(Txt_Short, QStringLiteral("SM_SHORT_DESC"))
            // A team stored without the flag counts as active.
            .Add({QStringLiteral("SM_ACTIVE_YN"),
                  [this](const orv::db::Field& f) { Chk_Active->setChecked(f.Str() != QLatin1String("N")); },
                  [this] { return QVariant(Chk_Active->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")); },
                  [this] { Chk_Active->setChecked(true); }});

        buttons_ = Add_Master_Buttons(
            this, *outer, [this] { Clear_Fields(); }, [this] { save_.Run(); }, [this] { Unload(); });
        On(code.button, &QPushButton::clicked, this, [this] { Cmd_Code_Click(); });
        Declare_Save();
    }

protected:
    void Form_Load() override {
        // Fixed here, once: a later change of the global does not reach an
        // open form.
        save_.View_Only(g_ViewOnly == -1);
        Clear_Fields();
    }

private:
    void Clear_Fields() {
        Clear_Text_Boxes(*this);
        fields_.Clear();
        stamps_->Show_New();
        mode_ = save_.Is_View_Only() ? Record_Mode::View : Record_Mode::New;
        Txt_Code->setReadOnly(false);
        save_.Allow(true);
    }

    void Cmd_Code_Click() {
        if (!Pick_Into(Txt_Code,
                       QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST "
                                      "WHERE SM_RECTYPE = ? ORDER BY SM_CODE"),
                       {Team_Type}, QStringLiteral("Select Team"), 1, 1, 2)
                 .Chosen()) {
            Clear_Fields();
            return;
        }
        Load_Team(Txt_Code->text());
    }

    // Loading starts from a clear form, so nothing of the team shown before
    // stays behind.
    void Load_Team(const QString& code) {
        Clear_Fields();
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT * FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"), {Team_Type, code});
        if (rs.RecordCount() == 0) return;
        Txt_Code->setText(rs[QStringLiteral("SM_CODE")].Str());
        Set_Tag(Txt_Code, Txt_Code->text());
        fields_.Load(rs);
        stamps_->Show_Row(rs, QStringLiteral("SM_"));
        Txt_Code->setReadOnly(true);  // the key of a stored team stays
        if (!save_.Is_View_Only()) mode_ = Record_Mode::Edit;
    }

    // The save, declared once: the checks (a refusal puts the focus on the
    // box to mend), the question, one transaction, the message, the reload.
    void Declare_Save() {
        save_.button = buttons_.Cmd_Save;
        save_.check = [this] {
            using orv::db::Refusal;
            if (Txt_Code->text().trimmed().isEmpty())
                throw Refusal(QStringLiteral("Team Code cannot be blank"), vbInformation).Focus(Txt_Code);
            if (Txt_Desc->text().trimmed().isEmpty())
                throw Refusal(QStringLiteral("Description cannot be blank"), vbInformation).Focus(Txt_Desc);
        };
        // Asked before the transaction opens: none waits on the user.
        save_.question = QStringLiteral("Save this team?");
        save_.questionStyle = vbYesNo + vbQuestion;
        save_.write = [this](orv::db::Connection& c) { Write(c); };
        save_.message = QStringLiteral("Record Saved");
        save_.reload = [this] { Load_Team(Txt_Code->text().trimmed()); };
    }

    // Inside the save's transaction; a failure rolls back before it is shown.
    void Write(orv::db::Connection& c) {
        const QString code = Txt_Code->text().trimmed();
        const QDateTime now = c.ServerNow();
        orv::db::Row r(QStringLiteral("ZB_SUNDRYMST"));
        fields_.Fill(r);
        if (mode_ == Record_Mode::Edit) {
            r.Set({{"SM_UPDATED_BY", g_UserShortName}, {"SM_UPDATED_DATE", now}});
            // A team deleted meanwhile is not reported as saved.
            r.Update(c, QStringLiteral("SM_RECTYPE = ? AND SM_CODE = ?"), {Team_Type, code},
                     QStringLiteral("Team %1 is no longer there").arg(code));
        } else {
            r.Set({{"SM_RECTYPE", Team_Type}, {"SM_CODE", code}, {"SM_ENTERED_BY", g_UserShortName},
                   {"SM_ENTERED_DATE", now}})
                .Insert(c);
        }
    }

    orv::ui::Save_Flow save_;
    Record_Mode mode_ = Record_Mode::New;
    Stamp_Box* stamps_ = nullptr;
    Field_Set fields_;
    Master_Buttons buttons_;
    QLineEdit* Txt_Code = nullptr;
    QLineEdit* Txt_Desc = nullptr;
    QLineEdit* Txt_Short = nullptr;
    QCheckBox* Chk_Active = nullptr;
};

// Makes the skeleton reachable by its name ("open form Mst_Skeleton").
inline void Register_Skeleton_Forms() { Register_Form_Class<Mst_Skeleton>(); }

} // namespace orv::test
