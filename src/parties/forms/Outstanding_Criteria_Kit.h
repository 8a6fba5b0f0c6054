#pragma once
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Form_Fwd.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What the three outstanding report forms share: the party type list, the
// party pick list of each type, and the GL selection frame.
namespace orv::parties {

// The rows every form starts with: the company (`txtCompFrom`, its pick
// list behind `cmdcompfrom`), the six party types (`cmb_Party`, none chosen;
// the last "Other Parties", or "Other Paries" on the opening form) and the
// party (`txtCustcode`, `cmdCustcode`, "Blank for All").
struct Company_And_Party {
    QLineEdit* company = nullptr;
    QPushButton* companyButton = nullptr;
    QComboBox* types = nullptr;
    QLineEdit* party = nullptr;
    QPushButton* partyButton = nullptr;
};
Company_And_Party Add_Company_And_Party(orv::ui::Form_Rows& rows, QWidget* form, const QString& otherCaption);
// After a run: View and Print follow whether the report was written, and
// "Report Created." tells it.
void Show_Run_Result(bool written, QPushButton* view, QPushButton* print);
// The type letter of the entry chosen: C, I, S, E, D, O; empty for none.
QString Party_Type_Letter(const QComboBox* types);

// The party pick list of a type ("Select Party"): names containing what the
// box holds, in capitals ("%" and "_" match as in a LIKE), for clients,
// issuers, suppliers and active employees; every depositor and other party.
// Nothing happens without a type.
void Pick_Party(QLineEdit* box, const QString& partyType);

// The GL selection frame `fra_to`: the grid `VSFg` of the GL codes that take
// the party type ("Select", "GLCODE", "GL Desc"), "Select All" and "OK". Its
// "OK" hides it and writes the ticked codes into the GL box ("A,B,").
// The columns of its grid.
namespace gl_pick {
enum : int { Select, GlCode, GlDesc, Count };
}
// The names its controls go by on a form, and the grid's headings (by key).
struct Gl_Selection_Names {
    const char* frame = "fra_to";
    const char* grid = "VSFg";
    const char* selectAll = "Chk_select";
    const char* ok = "cmd_ok";
    const char* headings[gl_pick::Count] = {"Select", "GLCODE", "GL Desc"};
};

class Gl_Selection : public QObject {
    Q_OBJECT
public:
    Gl_Selection(QWidget* form, QLineEdit* glBox, const Gl_Selection_Names& names = {});

    QFrame* fra_to = nullptr;
    orv::ui::VSFlexGrid* VSFg = nullptr;
    QCheckBox* Chk_select = nullptr;
    QPushButton* cmd_ok = nullptr;

    // The GL box shows each code in single quotes, "'A','B'", instead of "A,B,".
    bool quoted = false;
    // GL codes left out of the list (Get_Salary_GL_Filter("GM")).
    orv::db::Sql_Filter hidden;

    // Lays out the empty grid: the heading row and one empty data row.
    void init_grid();
    // The GL codes of the party type, each unticked, "Select All" unticked.
    void Load_Party_GL_Codes(const QString& partyType);
    void Show();
    // The codes ticked at the last "OK", in grid order.
    const QStringList& Codes() const { return codes_; }
    // A new party type: the selection is to be made again.
    void Clear_Selection();

private:
    void Select_All(bool on);
    void Ok();

    QLineEdit* glBox_;
    Gl_Selection_Names names_;
    QStringList codes_;
};

} // namespace orv::parties
