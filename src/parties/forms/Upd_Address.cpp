#include "parties/forms/Upd_Address.h"

#include "app/App_Conn.h"
#include "parties/core/Party_Rules.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QGridLayout>
#include <QPushButton>

using namespace orv::ui;
using orv::parties::Address_Table;

Upd_Address::Upd_Address() {
    setWindowTitle(QStringLiteral("Update Party Addresses"));
    // No program of the menu opens the tool, so no grant gives it: it acts
    // for none, and only an administrator runs it (a user is refused as an
    // opening refuses him), whoever shows it.
    Act_For(orv::db::Acting_For::Any_Of({}, windowTitle()));
    auto* grid = new QGridLayout(this);
    const std::tuple<const char*, const char*, Address_Table> buttons[] = {
        {"Cmd_Depositor", "Update Depositor", Address_Table::Depositors},
        {"Cmd_Supplier", "Update Supplier", Address_Table::Suppliers},
        {"Cmd_Other_Party", "Update Other PArties", Address_Table::Other_Parties},
        {"Cmd_TDS_Addr", "Update Tds Address", Address_Table::Tds_Addresses},
    };
    int row = 0;
    for (const auto& [name, caption, table] : buttons) {
        auto* b = Named(new QPushButton(QLatin1String(caption), this), name);
        b->setMinimumWidth(200);
        grid->addWidget(b, row++, 0);
        const Address_Table t = table;
        On(b, &QPushButton::clicked, this, [this, t] { Resplit(t); });
    }
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_close");
    grid->addWidget(close, 0, 1);
    On(close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Upd_Address::Resplit(Address_Table table) {
    QStringList unfit;
    try {
        Wait_Cursor wait;
        orv::db::Transaction trx(App_Conn());
        unfit = orv::parties::Resplit_Table(App_Conn(), table);
        trx.Commit();
    } catch (const std::exception& e) {
        // Said as the database words it, once the transaction has rolled back.
        throw orv::db::Refusal(Error_Description(e), vbOKOnly);
    }
    MsgBox(QStringLiteral("Records Updated"), vbInformation);
    // No address text is dropped: a row that would need more lines stays
    // as it was, for the user to shorten.
    if (!unfit.isEmpty())
        MsgBox(QStringLiteral("These addresses do not fit in five lines and were left unchanged : ") +
                   unfit.join(QStringLiteral(", ")),
               vbExclamation);
}
