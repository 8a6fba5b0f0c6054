/*
 * Lists the journal lines that match the chosen criteria, lets the user give each one a party type
 * and a party code, and writes those two fields back. Find_Click fills the grid with one row per
 * line, and the hidden TrxID and SrNo columns carry the key by which the save finds the line
 * again. The type is chosen in its cell, while the code comes from a pick list opened with F9
 * whose query depends on that type. Pending changes live in the grid itself until Save, so a row's
 * key cells must stay as View filled them.
 */
#include "documents/forms/Update_JV_Partycode.h"
#include "app/Posting.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "documents/forms/Jv_Criteria.h"
#include "documents/core/Jv_Doc.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLocale>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Column positions in the grid. They must keep the order of the headings in kFormat and of the
// cells built in Find_Click, as the three are matched by position alone.
enum Col { CType = 0, CDocNo, CDate, CPeriod, CGl, CPartyType, CParty, CParticulars, CTrxId, CSrNo, CAmount, CDrCr, CStatus };

const char* kFormat =
    "TrxType   |Doc No.     |Doc Date        |Period        |GlCode|PartyType | Party Code| Particulars                         "
    "                       |TrxID|SrNo | Amount                  | Dr/Cr |Status ";

} // namespace

Update_JV_Partycode::Update_JV_Partycode() {
    setWindowTitle(QStringLiteral("Update Party Code"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(this), "Frame1");
    Form_Rows rows(frame, true);
    criteria = std::make_unique<Jv_Criteria>(this, rows, QStringList{QStringLiteral("14"), QStringLiteral("25")}, false);
    outer->addWidget(frame);
    auto* gridFrame = Named(new QGroupBox(this), "Frame3");
    auto* gl = new QVBoxLayout(gridFrame);
    Vsf1 = Named(new VSFlexGrid(gridFrame), "Vsf1");
    gl->addWidget(Vsf1);
    outer->addWidget(gridFrame, 1);
    Button_Strip strip(this, *outer);
    strip.Add("CmdFind", "VIEW", QStringLiteral("View"), [this] { Find_Click(); });
    strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
        criteria->Clear();
        // Row 0 holds the headings, so clearing starts at row 1 and the row count falls to 1, not
        // 0.
        for (int r = 1; r < Vsf1->Rows(); ++r)
            for (int c = 0; c < Vsf1->Cols(); ++c) Vsf1->SetTextMatrix(r, c, QString());
        Vsf1->SetRows(1);
    });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The party type alone is edited in place. The party code is filled by Party_Pick, so it comes
    // from the list of its own type.
    On(Vsf1, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != CPartyType; });
    // A party code has a meaning only within its type: a line changed from C to S would otherwise
    // keep a client number as its supplier code.
    On(Vsf1, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == CPartyType) Vsf1->SetTextMatrix(row, CParty, QString());
    });
    On(Vsf1, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (Vsf1->Col() == CParty && keyCode == vbKeyF9) Party_Pick();
    });
    Declare_Save();
}

// Defined here, where Jv_Criteria is a complete type: the header only forward declares it, and
// unique_ptr needs the full type to delete it.
Update_JV_Partycode::~Update_JV_Partycode() = default;

void Update_JV_Partycode::Form_Load() {
    Vsf1->SetFormatString(QString::fromLatin1(kFormat));
    // Leaves 14 blank rows under the headings until View. Such rows have no TrxID, which is how
    // the save tells them from found lines.
    Vsf1->SetRows(15);
    Vsf1->SetColHidden(CTrxId, true);
    Vsf1->SetColHidden(CSrNo, true);
    // The cell holds the letter and shows the name. Party_Pick compares the letter and the save
    // writes it.
    Vsf1->SetColComboList(CPartyType, QStringLiteral("#C;Client|#I;Issuer|#S;Supplier|#E;Employee|#D;Depositor|#O;Other"));
    Vsf1->SetEditable(2);
    Center_Form(*this);
    criteria->Start_Dates();
}

void Update_JV_Partycode::Find_Click() {
    orv::db::Sql_Filter f;
    criteria->Add_Line_Conditions(f);
    criteria->Add_Date_Condition(f, QStringLiteral("TM_DOCDATE"));
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
    QVariantList values = f.Values();
    // Values are bound by position: the criteria stand before the salary filter in the SQL text,
    // so their values must come first here too.
    values += salary.Values();
    orv::db::Recordset search(App_Conn());
    search.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PERIOD, TM_PARTICULARS, TM_TRXID, TM_SRNO, TM_GLCODE, "
                           "TM_FINALISED_FLG, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_PARTYTYPE, TM_PARTYCODE "
                           "FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                           "JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE WHERE GM_PARTY_APPL = 'N' "
                           "AND TRX_DOCCODE IN ('14', '25')") +
                f.Sql() + salary.Sql() + QStringLiteral(" ORDER BY TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"),
            values);
    // The cells of Doc_Key_Cells come first and the GL code follows at CGl, which is 4, so that
    // helper has to yield exactly the type, number, date and period.
    Fill_Finder_Grid(*Vsf1, search, [&](orv::db::Recordset& rs) {
        QStringList cells = Doc_Key_Cells(rs);
        cells << QStringList{
            rs["TM_GLCODE"].Str(),
            rs["TM_PARTYTYPE"].Str(),
            rs["TM_PARTYCODE"].Str(),
            rs["TM_PARTICULARS"].Str(),
            rs["TM_TRXID"].Str(),
            rs["TM_SRNO"].Str(),
            orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()),
            rs["TM_DRCR_FLG"].Str(),
            Doc_Status_Text(rs["TM_FINALISED_FLG"].Str()),
        };
        return cells;
    });
}

void Update_JV_Partycode::Party_Pick() {
    const int row = Vsf1->Row();
    if (row < 1) return;
    const QString type = Vsf1->TextMatrix(row, CPartyType);
    QString sql;
    int columns = 2;
    if (type == QLatin1String("C")) sql = QStringLiteral("SELECT CM_CLIENT_NO, CM_NAME FROM ZB_CLIENTMST ORDER BY CM_NAME");
    else if (type == QLatin1String("I")) sql = QStringLiteral("SELECT SC_SECURITY_ID, SC_NAME FROM ZB_SECURITYMST ORDER BY SC_NAME");
    else if (type == QLatin1String("S")) sql = QStringLiteral("SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST ORDER BY SM_NAME");
    else if (type == QLatin1String("E")) {
        sql = Get_Employee_List_Sql(0);
        columns = 3;
    } else if (type == QLatin1String("D"))
        sql = QStringLiteral("SELECT DE_CODE AS Code, DE_NAME AS Depositor FROM ZB_DEPOSITORS ORDER BY DE_NAME");
    else if (type == QLatin1String("O"))
        sql = QStringLiteral("SELECT OP_PARTY_CODE AS Code, OP_NAME AS PartyName FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
    else {
        // Without a type there is no table to list from. The refusal leaves the row as it was.
        throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbInformation);
    }
    Lov_Picker picker;
    picker.Show_List(sql, App_Conn(), columns, QStringLiteral("Select Party"), 500, 500);
    const Lov_Picker chosen = Get_Lov_Object();
    Vsf1->SetTextMatrix(row, CParty, chosen.Get_Column_1());
}

void Update_JV_Partycode::Declare_Save() {
    save_.write = [this](orv::db::Connection& c) {
        // Lines found while the user could see the salary GL codes take no
        // party from him once he may no longer.
        QStringList codes;
        for (int r = 1; r < Vsf1->Rows() && !Vsf1->TextMatrix(r, CTrxId).isEmpty(); ++r) codes << Vsf1->TextMatrix(r, CGl);
        // Runs before the first update, so a refusal leaves no line written.
        Refuse_Hidden_Salary_Gl(c, codes);
        // Read once from the server, so all lines of one save bear the same time whatever the
        // workstation's clock says.
        const QDateTime now = c.ServerNow();
        for (int r = 1; r < Vsf1->Rows(); ++r) {
            // The same stop as in the loop that gathers the GL codes, so no line is written whose
            // code was not checked.
            if (Vsf1->TextMatrix(r, CTrxId).isEmpty()) break;
            // TrxID names the document and SrNo the line within it. With TrxID alone the update
            // would tag the other lines of the journal as well.
            orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                .Set({{"TM_PARTYTYPE", Vsf1->TextMatrix(r, CPartyType)}, {"TM_PARTYCODE", Vsf1->TextMatrix(r, CParty)},
                      {"TM_UPDATED_BY", g_UserShortName.trimmed()}, {"TM_UPDATED_DATE", now}})
                .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"),
                            {orv::typed::Shown_Whole(Vsf1->TextMatrix(r, CTrxId)), static_cast<int>(orv::typed::Shown_Whole(Vsf1->TextMatrix(r, CSrNo)))});
        }
    };
    // A failure is shown as its description alone.
    save_.failureText = [](const std::exception& e) { return Error_Description(e); };
    save_.failureStyle = vbCritical;
    save_.message = QStringLiteral("Records updated");
    save_.messageStyle = vbOKOnly;
}
