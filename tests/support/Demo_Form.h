/*
 * Builds a three-field entry form and saves it as one new row. The constructor makes the widgets
 * and wires each button's click to a private method. The picker leaves the company's code in the
 * tag of the company box and its name in the text, and the save reads the code back from that tag.
 * Picker and save share the session server's connection, so the global session server must be set
 * before either is used.
 */
#pragma once
// A small form written on the forms runtime the way the program's forms are;
// the tests and the scenarios drive it as a user would.
#include "app/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv::test {

using namespace orv::ui;

inline orv::db::Connection& Demo_Conn() { return g_SessionServer->Get_Connection(); }

// Demat accounts of a company: pick the company, type the account, save.
class Mst_Demat : public Form {
    Q_OBJECT
public:
    Mst_Demat() {
        setWindowTitle(QStringLiteral("Demat Accounts"));
        auto* grid = new QGridLayout(this);
        // Fills columns 0 and 1 of a row; column 2 stays free for the picker button beside the
        // company.
        auto add = [&](int row, const QString& label, QWidget* w) {
            grid->addWidget(new QLabel(label, this), row, 0);
            grid->addWidget(w, row, 1);
        };
        Txt_Company = Make<QLineEdit>(QStringLiteral("Txt_Company"));
        Txt_Company->setReadOnly(true);
        Cmd_Company = Make<QPushButton>(QStringLiteral("Cmd_Company"), QStringLiteral("..."));
        Txt_AccId = Make<QLineEdit>(QStringLiteral("Txt_AccId"));
        Txt_AccId->setMaxLength(10);
        Txt_AccNo = Make<QLineEdit>(QStringLiteral("Txt_AccNo"));
        add(0, QStringLiteral("Company"), Txt_Company);
        grid->addWidget(Cmd_Company, 0, 2);
        add(1, QStringLiteral("Account ID"), Txt_AccId);
        add(2, QStringLiteral("Account No"), Txt_AccNo);
        Cmd_Save = Make<QPushButton>(QStringLiteral("Cmd_Save"));
        Cmd_Clear = Make<QPushButton>(QStringLiteral("Cmd_Clear"));
        Cmd_Close = Make<QPushButton>(QStringLiteral("Cmd_Close"));
        int col = 0;
        // The counter puts the buttons in row 3 at columns 0, 1 and 2, in list order.
        for (auto [button, picture] : {std::pair{Cmd_Save, "SAVE"}, {Cmd_Clear, "CLEAR"}, {Cmd_Close, "CLOSE"}}) {
            Set_Button_Picture(button, QString::fromLatin1(picture));
            grid->addWidget(button, 3, col++);
        }
        On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
        On(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
        On(Cmd_Clear, &QPushButton::clicked, this, [this] { Clear_Fields(); });
        On(Cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
    }

protected:
    void Form_Load() override { Clear_Fields(); }

private:
    // Passes the form as the last constructor argument, so it becomes the Qt parent and deletes
    // the widget; W needs a constructor that ends with a parent.
    template <class W, class... A>
    W* Make(const QString& name, A&&... args) {
        auto* w = new W(std::forward<A>(args)..., this);
        w->setObjectName(name);
        return w;
    }

    // The tags go with the texts: a company code left behind would still pass the blank check in
    // the save.
    void Clear_Fields() {
        for (QLineEdit* box : {Txt_Company, Txt_AccId, Txt_AccNo}) {
            box->clear();
            Set_Tag(box, QString());
        }
    }

    void Cmd_Company_Click() {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("select CP_COMPANYID Code, CP_NAME Description from ZB_COMPANYMST "
                                     "order by CP_COMPANYID"),
                      Demo_Conn(), 2, QStringLiteral("Select Company"), 500, 500);
        // The choice is read back only after the list has been shown. A row with code 7 leaves "7"
        // in the tag and its name in the box; an empty first column empties both.
        const Lov_Picker pick = Get_Lov_Object();
        Set_Tag(Txt_Company, pick.Get_Column_1());
        Txt_Company->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
    }

    void Cmd_Save_Click() {
        // Tests the tag, not the visible name, because the tag is what gets stored.
        if (Tag(Txt_Company).isEmpty()) {
            MsgBox(QStringLiteral("Company cannot be blank"), vbInformation);
            Cmd_Company->setFocus();
            return;
        }
        const QString accId = Txt_AccId->text().trimmed();
        if (accId.isEmpty()) {
            MsgBox(QStringLiteral("Account ID cannot be blank"), vbInformation);
            Txt_AccId->setFocus();
            return;
        }
        // Asked before BeginTrans, so no transaction stays open while the user decides.
        if (MsgBox(QStringLiteral("Save this demat account?"), vbYesNo + vbQuestion) != vbYes) return;
        auto& c = Demo_Conn();
        Wait_Cursor wait;
        c.BeginTrans();
        try {
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_COMPANY_DEMAT_ACC (DA_COMPANY, DA_ACC_ID, DA_ACC_NO) VALUES (?, ?, ?)"),
                      {Tag(Txt_Company).toInt(), accId, Txt_AccNo->text().trimmed()});
            c.CommitTrans();
        } catch (...) {
            // Rolls back only if a transaction is still open, then passes the original error on.
            if (c.InTransaction()) c.RollbackTrans();
            throw;  // the guard reports it
        }
        MsgBox(QStringLiteral("Record Saved"), vbInformation);
    }

    QLineEdit* Txt_Company = nullptr;
    QPushButton* Cmd_Company = nullptr;
    QLineEdit* Txt_AccId = nullptr;
    QLineEdit* Txt_AccNo = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
};

// Makes the demonstration form reachable by its name ("open form Mst_Demat").
inline void Register_Demo_Forms() { Register_Form_Class<Mst_Demat>(); }

} // namespace orv::test
