/*
 * Builds the company, party and GL code criteria of a form and turns what the user picks into
 * letters and code lists. The index of the party type list becomes a letter through
 * Party_Type_Letter; that letter chooses the query in Pick_Party and filters the codes in
 * Load_Party_GL_Codes. Gl_Selection keeps a hidden frame with a tick grid: init_grid sets up its
 * columns, a load fills it, Show brings it up, and Ok copies the ticked codes to codes_ and the GL
 * box.
 */
#include "parties/forms/Outstanding_Criteria_Kit.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::parties {

using namespace orv::ui;

namespace {
// Indexed by position in the party type list, so the order must match the addItems call in
// Add_Company_And_Party.
const char* const kLetters[] = {"C", "I", "S", "E", "D", "O"};
} // namespace

// The company button gets its click handler here; the party button gets none, since its lookup
// needs the type letter at the time of the click.
Company_And_Party Add_Company_And_Party(Form_Rows& rows, QWidget* form, const QString& otherCaption) {
    Company_And_Party c;
    const Pick_Row comp = rows.Pick("txtCompFrom", "cmdcompfrom", QStringLiteral("Company"), {.readOnly = true});
    c.company = comp.box;
    c.companyButton = comp.button;
    c.companyButton->setText(QStringLiteral("...."));
    c.types = Named(new QComboBox(form), "cmb_Party");
    c.types->setEditable(false);
    c.types->addItems({QStringLiteral("Client"), QStringLiteral("Issuer"), QStringLiteral("Supplier"),
                       QStringLiteral("Employee"), QStringLiteral("Depositor"), otherCaption});
    // Qt selects the first item when a plain combo box is filled, so the reset has to follow
    // addItems. Until the user chooses, Party_Type_Letter returns an empty string.
    c.types->setCurrentIndex(-1);
    rows.Add(c.types, QStringLiteral("PartyType"));
    const Pick_Row party = rows.Pick("txtCustcode", "cmdCustcode", QStringLiteral("Party"));
    c.party = party.box;
    c.partyButton = party.button;
    c.partyButton->setText(QStringLiteral("...."));
    rows.Layout()->addWidget(Named(new QLabel(QStringLiteral("Blank for All"), form), "Label5"), rows.Row() - 1, 3);
    // The pointer is copied because c is a local and is gone by the time the button is clicked.
    QLineEdit* box = c.company;
    On(c.companyButton, &QPushButton::clicked, form, [box] { Pick_Company(box); });
    return c;
}

// A run that wrote nothing disables both buttons again and shows no message here.
void Show_Run_Result(bool written, QPushButton* view, QPushButton* print) {
    view->setEnabled(written);
    print->setEnabled(written);
    if (written) MsgBox(QStringLiteral("Report Created."), vbInformation);
}

// Index 3, Employee, gives "E"; index -1, no choice, gives an empty string.
QString Party_Type_Letter(const QComboBox* types) {
    const int i = types->currentIndex();
    return i >= 0 && i < 6 ? QString::fromLatin1(kLetters[i]) : QString();
}

// Text already in the box narrows the list by name for types C, I, S and E. The D and O queries
// have no placeholder, so they bind nothing and list every party. An empty or unknown letter opens
// no list.
void Pick_Party(QLineEdit* box, const QString& partyType) {
    // Upper-cased because the queries compare it with UPPER() of the name.
    const QVariantList pattern{Like_Contains(box->text().toUpper())};
    const QString title = QStringLiteral("Select Party");
    if (partyType == QLatin1String("C"))
        Pick_Into(box, QStringLiteral("SELECT CM_CLIENT_NO AS \"Code\", CM_NAME AS \"Client\" FROM ZB_CLIENTMST "
                                      "WHERE UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME"),
                  pattern, title);
    else if (partyType == QLatin1String("I"))
        Pick_Into(box, QStringLiteral("SELECT SC_SECURITY_ID, SC_NAME FROM ZB_SECURITYMST WHERE UPPER(SC_NAME) LIKE ? ESCAPE '!' "
                                      "ORDER BY SC_NAME"),
                  pattern, title);
    else if (partyType == QLatin1String("S"))
        Pick_Into(box, QStringLiteral("SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' "
                                      "ORDER BY SM_NAME"),
                  pattern, title);
    else if (partyType == QLatin1String("E"))
        Pick_Into(box, QStringLiteral("SELECT EM_EMP_CODE AS \"Code\", EM_NAME AS \"Employee\", CP_NAME AS \"Company\", "
                                      "EM_COMPANY AS \"Companyid\", EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST "
                                      "JOIN ZB_COMPANYMST ON EM_COMPANY = CP_COMPANYID "
                                      "WHERE EM_ACTIVE_FLG = 'Y' AND UPPER(EM_NAME) LIKE ? ESCAPE '!' ORDER BY EM_EMP_CODE"),
                  pattern, title, 1, 2, 3);
    else if (partyType == QLatin1String("D"))
        Pick_Into(box, QStringLiteral("SELECT DE_CODE AS \"Code\", DE_NAME AS \"Depositor\" FROM ZB_DEPOSITORS ORDER BY DE_NAME"),
                  {}, title);
    else if (partyType == QLatin1String("O"))
        Pick_Into(box, QStringLiteral("SELECT OP_PARTY_CODE AS \"Code\", OP_NAME AS \"PartyName\" FROM ZB_OTHER_PARTIES "
                                      "ORDER BY OP_NAME"),
                  {}, title);
}

// The form is the Qt parent of both this object and the frame, so it deletes them. The frame stays
// hidden until Show.
Gl_Selection::Gl_Selection(QWidget* form, QLineEdit* glBox, const Gl_Selection_Names& names)
    : QObject(form), glBox_(glBox), names_(names) {
    fra_to = Named(new QFrame(form), names.frame);
    fra_to->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(fra_to);
    VSFg = Named(new VSFlexGrid(fra_to), names.grid);
    VSFg->setMinimumHeight(160);
    v->addWidget(VSFg, 1);
    Chk_select = Named(new QCheckBox(QStringLiteral("Select All"), fra_to), names.selectAll);
    v->addWidget(Chk_select);
    cmd_ok = Named(new QPushButton(QStringLiteral("OK"), fra_to), names.ok);
    v->addWidget(cmd_ok);
    fra_to->hide();
    // Ticking a row is the only edit.
    connect(VSFg, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col != gl_pick::Select) cancel = true;
    });
    On(Chk_select, &QCheckBox::toggled, this, [this](bool on) { Select_All(on); });
    On(cmd_ok, &QPushButton::clicked, this, [this] { Ok(); });
}

// Sets the columns and headings that Load_Party_GL_Codes relies on but does not set itself. In the
// Select column a check value of 1 means ticked and 2 unticked.
void Gl_Selection::init_grid() {
    VSFg->Clear();
    VSFg->SetCols(gl_pick::Count);
    VSFg->SetRows(2);
    VSFg->SetFixedRows(1);
    VSFg->SetFixedCols(0);
    VSFg->SetEditable(2);
    VSFg->SetCell(Grid_Cell::Checked, 1, gl_pick::Select, 2);
    for (int c = gl_pick::Select; c < gl_pick::Count; ++c) {
        VSFg->SetTextMatrix(0, c, QString::fromLatin1(names_.headings[c]));
        VSFg->SetFixedAlignment(c, 4);
    }
}

void Gl_Selection::Load_Party_GL_Codes(const QString& partyType) {
    // Cutting the grid to its heading row drops the previous codes before one blank row is put
    // back.
    VSFg->SetRows(1);
    VSFg->SetRows(2);
    VSFg->SetCell(Grid_Cell::Checked, 1, gl_pick::Select, 2);
    orv::db::Recordset rs(App_Conn());
    // The extra condition comes after the party type in the SQL, so its values must follow
    // partyType in the bind list too.
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_PARTY_APPL = ?") + hidden.Sql() +
                QStringLiteral(" ORDER BY GM_GLCODE"),
            QVariantList{partyType} + hidden.Values());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        // The first record uses the blank row 1, and each later one adds a row: three records end
        // with four rows, heading included. No records leave the blank row.
        if (VSFg->Rows() <= r) VSFg->SetRows(r + 1);
        VSFg->SetTextMatrix(r, gl_pick::GlCode, rs["GM_GLCODE"].Str());
        VSFg->SetTextMatrix(r, gl_pick::GlDesc, rs["GM_GLDESC"].Str());
        VSFg->SetCell(Grid_Cell::Checked, r, gl_pick::Select, 2);
    }
    VSFg->AutoSize(gl_pick::Select, gl_pick::GlDesc);
    // Without the blocker, clearing a ticked box would emit toggled and run Select_All over the
    // rows just loaded.
    const QSignalBlocker quiet(Chk_select);
    Chk_select->setChecked(false);
}

void Gl_Selection::Show() {
    // Raised first so that sibling widgets on the form do not cover the frame.
    fra_to->raise();
    fra_to->show();
}

// Clears the box and codes_ together so they stay in step; the ticks in the grid are left as they
// are.
void Gl_Selection::Clear_Selection() {
    glBox_->clear();
    codes_.clear();
}

void Gl_Selection::Select_All(bool on) {
    for (int r = VSFg->FixedRows(); r < VSFg->Rows(); ++r) VSFg->SetCell(Grid_Cell::Checked, r, gl_pick::Select, on ? 1 : 2);
}

void Gl_Selection::Ok() {
    fra_to->hide();
    QString shown;
    // The list is rebuilt on each OK, so unticked codes drop out; with nothing ticked, both the
    // list and the box end up empty.
    codes_.clear();
    for (int r = VSFg->FixedRows(); r < VSFg->Rows(); ++r) {
        if (VSFg->Cell(Grid_Cell::Checked, r, gl_pick::Select).toInt() != 1) continue;
        const QString code = VSFg->TextMatrix(r, gl_pick::GlCode);
        codes_ << code;
        if (!quoted) shown += code + QLatin1Char(',');
    }
    // With 101 and 205 ticked, the quoted form is '101','205', while the loop above builds
    // 101,205, with a comma after each code. codes_ holds the bare codes either way.
    if (quoted && !codes_.isEmpty()) shown = QLatin1Char('\'') + codes_.join(QStringLiteral("','")) + QLatin1Char('\'');
    glBox_->setText(shown);
}

} // namespace orv::parties
