#pragma once
// The open bills with which the parties of one kind enter the books: typed
// per company, GL code, party and transaction type, staged one bill a
// document in ZB_FIN_TRXMAIN_TEMP, and moved into the ledger by Transfer.
// The five party kinds differ only in the member description each passes.
#include "app/kit/Save_Flow.h"
#include "parties/core/Opening_Items.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QString>
#include <QStringList>
#include <vector>

// The columns of the opening grid: the plain layout, and the wide one, which
// puts the security's name and id before the interest period.
namespace opb_grid {
enum : int { TrxId, SrNo, Particulars, DocDate, Branch, Amount, DrCr, Flag, Loc, From, To, Count };
namespace wide {
enum : int { Security = Loc + 1, SecurityId, From, To, Count };
}
} // namespace opb_grid

struct Opening_Member {
    QString partyLabel;       // "Client"
    QString partyType;        // its letter; empty where the user chooses D or O
    QString year;             // the opening year the form keeps
    bool securityColumns = true;  // the 13-column grid (Security, Security id)
    bool securityHidden = false;
    bool fromPeriodHidden = false;
    enum class Security { Cell, Party, None } security = Security::Cell;
    bool storesInterestPeriod = true;
    bool hints = false;       // status-bar hints in the grid
    bool listingPicture = false;
    bool typedFilter = false;  // the party box takes a search text
    QString partySql;         // the party list; a '?' binds the search text
    QString partyTitle;
    int partyCodeColumn = 2, partyTextColumn = 1, partyShown = 1;
    QString amountHeading = QStringLiteral("Balance Amt");
};

class OPB_Party_Form : public orv::ui::Form {
    Q_OBJECT
public:
    // Reloads the grid from staging for the header as it stands.
    Q_INVOKABLE void Populate();

    QLineEdit* Txt_Comp = nullptr;  // its tag: the company id
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* Txt_GL = nullptr;
    QPushButton* Cmd_GL = nullptr;
    QLineEdit* Txt_Client = nullptr;  // its tag: the party code
    QPushButton* Cmd_Client = nullptr;
    QLineEdit* txtTrxType = nullptr;
    QPushButton* cmdTrxType = nullptr;
    QLineEdit* Txt_Year = nullptr;
    orv::ui::DTPicker* DTP_period = nullptr;
    QComboBox* cbo_ptype = nullptr;   // depositors and other parties
    QLineEdit* Txt_IPDates = nullptr;  // issuers
    orv::ui::VSFlexGrid* VSF = nullptr;
    orv::ui::DTPicker* DTP = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* Cmd_Report = nullptr;
    QPushButton* Cmd_Trf = nullptr;

protected:
    explicit OPB_Party_Form(Opening_Member member, const char* partyButtonName = "Cmd_Client");
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The columns of the layout in use (opb_grid): the plain one unless the
    // member asks for the security columns.
    struct Columns {
        int particulars = opb_grid::Particulars, docDate = opb_grid::DocDate, branch = opb_grid::Branch,
            amount = opb_grid::Amount, drCr = opb_grid::DrCr, flag = opb_grid::Flag, loc = opb_grid::Loc;
        int security = -1, securityId = -1, from = opb_grid::From, to = opb_grid::To, count = opb_grid::Count;
    };
    void Init_Grid();
    void Empty_Grid();
    void After_Header_Pick();
    void Pick_Company();
    void Pick_GL();
    void Pick_Party();
    void Pick_Trx_Type();
    void Show_IP_Dates();
    void Party_Type_Left();
    void Need_Party_Type();  // throws the refusal
    QString Party_Type() const;
    void Enter_Cell();
    void Date_Editor_Left();
    void Key_Down(int& key);
    // What Save writes, read from the form; throws orv::db::Refusal for what is missing.
    struct Opening_Save {
        orv::parties::Opening_Header header;
        std::vector<orv::parties::Opening_Item> items;
    };
    Opening_Save Collect() const;
    void Declare_Save();
    void Transfer();
    void Clear();
    int Last_Row() const;

    Opening_Member m_;
    Columns col_;
    QString chosenType_;  // D or O on the depositors' form
    orv::ui::Save_Flow save_;
    std::vector<qint64> savedIds_;  // by the save being written
};
