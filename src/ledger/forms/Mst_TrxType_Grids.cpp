// The transaction-type form's two grids: the type's number barrel of each
// year (Vsf2) and the GL codes the type allows (VSF_GL). Both are written
// only by the type's save, inside its transaction.
#include "ledger/forms/Mst_TrxType.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Document_Codes.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

using namespace orv::ui;
using orv::doc::Doc_No;
using orv::typed::Kind;

namespace {

// The columns of Vsf2, the barrels (B_Mark "U" on a stored barrel); the
// headings in Init_Trx_Type_Grids follow them.
enum Barrel_Col { B_Year = 0, B_Auto, B_Start, B_End, B_Next, B_Increment, B_Sequence, B_Mark, B_Cols };
// The columns of VSF_GL, the GL codes, in the same way.
enum Gl_Col { G_Code = 0, G_Desc, G_Mark, G_Cols };

QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// The heading row counts as holding a year (or a GL code).
bool Above_Holds(const VSFlexGrid& g, int row, int col) {
    return row - 1 < g.FixedRows() || !Cell(g, row - 1, col).isEmpty();
}

bool Is_Number_Col(int col) { return col == B_Start || col == B_End || col == B_Next; }

// Lays a grid out from its headings, given in the order of its keys.
void Heading(VSFlexGrid& g, const QStringList& headings) {
    g.SetRows(1);
    g.Clear();
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(static_cast<int>(headings.size()));
    for (int c = 0; c < headings.size(); ++c) g.SetTextMatrix(0, c, headings.at(c));
    g.SetBackColorFixed(g.palette().color(QPalette::Button));
}

// The securities GL codes kept by the session as quoted literals ('a','b'),
// back to plain codes, to be bound; empty entries left out.
QVariantList Security_GL_Codes() {
    QVariantList codes;
    static const QRegularExpression literal(QStringLiteral("'((?:[^']|'')*)'"));
    for (auto it = literal.globalMatch(g_SecurityGLList); it.hasNext();) {
        QString code = it.next().captured(1);
        code.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!code.isEmpty()) codes << code;
    }
    return codes;
}

} // namespace

void Mst_TrxType::Init_Trx_Type_Grids() {
    VSFlexGrid& b = *Vsf2;
    Heading(b, {QStringLiteral("Year"), QStringLiteral("Auto Number"), QStringLiteral("Start No"),
                QStringLiteral("End No"), QStringLiteral("Next No"), QStringLiteral("Increment By"),
                QStringLiteral("Sequence Name"), QString()});
    b.SetRows(7);
    b.SetColHidden(B_Sequence, true);
    b.SetColHidden(B_Mark, true);
    // a barrel's numbers are document numbers, as their columns hold them,
    // of six digits at most here: a wider figure is refused in the words the
    // edit's own check uses for a longer text
    for (auto [c, column] : {std::pair{B_Start, "TB_START_NUMBER"}, std::pair{B_End, "TB_END_NUMBER"}, std::pair{B_Next, "TB_NEXT_NUMBER"}})
        b.SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_TRX_BARREL"), QLatin1String(column))
                            .At_Most(orv::money::Figure{999999, 0}, QStringLiteral("Number cannot be greater than 6 digits.")));
    b.SetEditable(2);  // cell by cell, as entering a cell allows

    VSFlexGrid& g = *VSF_GL;
    Heading(g, {QStringLiteral("GL Code"), QStringLiteral("Description"), QStringLiteral("UPD/INS")});
    g.SetRows(2);
    g.SetColHidden(G_Mark, true);
    g.SetColWidth(G_Desc, 3000);
    g.SetEditable(0);
    // Off the GL Code cell, so that going to it is entering it (and shows the hint).
    g.Select(1, G_Desc);
}

void Mst_TrxType::Empty_Barrel_Grid() {
    VSFlexGrid& b = *Vsf2;
    b.Clear(1, 1);
    for (int r = b.FixedRows(); r < b.Rows(); ++r) b.SetRowData(r, QVariant());
    b.SetEditable(2);
    b.Select(1, B_Year);
}

void Mst_TrxType::Fill_Grids() {
    Init_Trx_Type_Grids();
    VSFlexGrid& b = *Vsf2;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TB_YEAR, TB_AUTOGENERATE, TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER "
                           "FROM ZB_TRX_BARREL WHERE TB_COMPANY = ? AND TB_TRX_TYPE = ? ORDER BY TB_YEAR"),
            {Company(), Trx_Type()});
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        if (row >= b.Rows()) b.SetRows(row + 1);
        b.SetTextMatrix(row, B_Year, rs["TB_YEAR"].Str());
        b.SetTextMatrix(row, B_Auto, rs["TB_AUTOGENERATE"].Str());
        for (int c = B_Start; c <= B_Next; ++c)
            b.SetTextMatrix(row, c, rs[c].IsNull() ? QString() : orv::doc::Doc_No_Text(rs[c].DocNo()));
        b.SetTextMatrix(row, B_Mark, QStringLiteral("U"));
        b.SetRowData(row, QVariant::fromValue(Loaded_Barrel{rs["TB_AUTOGENERATE"].Str(), rs[B_Start].DocNo(), rs[B_Next].DocNo()}));
    }
    if (row >= b.Rows()) b.SetRows(row + 1);
    b.SetEditable(2);

    VSFlexGrid& g = *VSF_GL;
    g.SetRows(1);
    orv::db::Recordset gl(App_Conn());
    gl.Open(QStringLiteral("SELECT A.TG_GLCODE, G.GM_GLDESC FROM ZB_TRX_ALLOWED_GL A JOIN ZB_GLMST G "
                           "ON G.GM_GLCODE = A.TG_GLCODE WHERE A.TG_COMPANY = ? AND A.TG_TRXTYPE = ?"),
            {Company(), Trx_Type()});
    for (; !gl.Eof(); gl.MoveNext()) {
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, G_Code, gl["TG_GLCODE"].Str());
        g.SetTextMatrix(r, G_Desc, gl["GM_GLDESC"].Str());
        g.SetTextMatrix(r, G_Mark, QStringLiteral("U"));
    }
    g.SetRows(g.Rows() + 1);
}

// ------------------------------------------------------------ barrels

// A stored barrel that documents have numbered from keeps its flag, start
// and next number here; only its end number is the form's.
bool Mst_TrxType::Barrel_Row_Used(int row) const {
    const QVariant loaded = Vsf2->RowData(row);
    return Vsf2->TextMatrix(row, B_Mark) == QLatin1String("U") && loaded.canConvert<Loaded_Barrel>() &&
           Barrel_Used(loaded.value<Loaded_Barrel>().start, loaded.value<Loaded_Barrel>().next);
}

void Mst_TrxType::Barrel_BeforeEdit(int row, int col, bool& cancel) {
    const VSFlexGrid& b = *Vsf2;
    if (row < b.FixedRows()) return;
    const bool stored = b.TextMatrix(row, B_Mark) == QLatin1String("U");
    if (col == B_Year && (stored || !Above_Holds(b, row, B_Year))) cancel = true;
    if ((col == B_Auto || col == B_Start || col == B_Next) && Barrel_Row_Used(row)) cancel = true;
    if (col >= B_Sequence) cancel = true;
}

void Mst_TrxType::Barrel_EnterCell() {
    VSFlexGrid& b = *Vsf2;
    const int row = b.Row();
    const int col = b.Col();
    b.SetColComboList(B_Auto, QString());
    if (row < b.FixedRows() || col != B_Auto) return;
    if (!Cell(b, row, B_Year).isEmpty()) b.SetColComboList(B_Auto, QStringLiteral("Y|N"));
    if (!Above_Holds(b, row, B_Year)) {
        b.SetTextMatrix(row, B_Year, QString());
        return;
    }
    if (row == b.Rows() - 1) b.SetRows(b.Rows() + 1);
    if (b.TextMatrix(row, B_Mark) != QLatin1String("U") && !Cell(b, row, B_Year).isEmpty()) {
        b.SetTextMatrix(row, B_Auto, QStringLiteral("N"));
        b.SetTextMatrix(row, B_Increment, QStringLiteral("1"));
    }
}

void Mst_TrxType::Barrel_LeaveCell() {
    VSFlexGrid& b = *Vsf2;
    const int row = b.Row();
    if (row < b.FixedRows() || b.Col() != B_Start || Barrel_Row_Used(row)) return;
    b.SetTextMatrix(row, B_Next, b.TextMatrix(row, B_Start));
}

void Mst_TrxType::Barrel_ValidateEdit(int row, int col, bool& cancel) {
    if (!Is_Number_Col(col) || Vsf2->EditText().trimmed().size() <= 6) return;
    MsgBox(QStringLiteral("Number cannot be greater than 6 digits."), vbInformation);
    cancel = true;
}

void Mst_TrxType::Barrel_KeyDown(int& keyCode) {
    VSFlexGrid& b = *Vsf2;
    const int row = b.Row();
    if (keyCode != vbKeyDelete || row < b.FixedRows()) return;
    if (Cell(b, row, B_Year).isEmpty() || b.TextMatrix(row, B_Mark) == QLatin1String("U")) return;
    if (MsgBox(QStringLiteral("Delete Entire Row?"), vbYesNo + vbInformation) == vbYes) b.RemoveItem(row);
}

void Mst_TrxType::Validate_Barrel_Rows() {
    VSFlexGrid& b = *Vsf2;
    for (int r = b.FixedRows(); r < b.Rows() && !Cell(b, r, B_Year).isEmpty(); ++r) {
        const std::pair<int, const char*> checks[] = {
            {B_Start, "Enter Start number."}, {B_End, "Enter End number."}, {B_Next, "Enter Next number."}};
        for (const auto& [col, message] : checks) {
            if (!Typed_Doc_No(b, r, col).IsNull()) continue;
            throw orv::db::Refusal(QString::fromLatin1(message), vbCritical).Focus(&b, r, col);
        }
    }
}

void Mst_TrxType::Write_Barrel_Rows(bool insertAll) {
    VSFlexGrid& b = *Vsf2;
    for (int r = b.FixedRows(); r < b.Rows() && !Cell(b, r, B_Year).isEmpty(); ++r) {
        Barrel_Edit e;
        e.year = b.TextMatrix(r, B_Year);
        e.company = Company();
        e.trxType = Trx_Type();
        e.autoGenerate = b.TextMatrix(r, B_Auto);
        // A year typed without visiting its flag cell takes the flag that
        // cell would have shown: the entry forms number only from a Y or N.
        if (e.autoGenerate.isEmpty()) e.autoGenerate = QStringLiteral("N");
        e.start = Typed_Doc_No(b, r, B_Start);
        e.end = Typed_Doc_No(b, r, B_End);
        e.next = Typed_Doc_No(b, r, B_Next);
        const QVariant loaded = b.RowData(r);
        e.stored = !insertAll && b.TextMatrix(r, B_Mark) == QLatin1String("U") && loaded.canConvert<Loaded_Barrel>();
        if (e.stored) {
            const Loaded_Barrel was = loaded.value<Loaded_Barrel>();
            e.loadedAutoGenerate = was.autoGenerate;
            e.loadedStart = was.start;
            e.loadedNext = was.next;
        }
        Write_Barrel(App_Conn(), e);
    }
}

// ------------------------------------------------------------ allowed GL codes

void Mst_TrxType::Gl_EnterCell() {
    VSFlexGrid& g = *VSF_GL;
    const int row = g.Row();
    if (row < g.FixedRows() || g.Col() != G_Code) return;
    if (row == g.Rows() - 1 && Above_Holds(g, row, G_Code)) g.SetRows(g.Rows() + 1);
    Show_List_Hint();
}

void Mst_TrxType::Gl_KeyDown(int& keyCode) {
    VSFlexGrid& g = *VSF_GL;
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    if (keyCode == vbKeyDelete) {
        g.RemoveItem(row);
        if (g.Rows() == g.FixedRows()) g.SetRows(g.FixedRows() + 1);  // a row to pick into stays
    } else if (keyCode == vbKeyF9 && g.Col() == G_Code) {
        Pick_Allowed_GL(row);
    }
}

void Mst_TrxType::Pick_Allowed_GL(int row) {
    const QString docCode = Doc_Code();
    if (docCode == QLatin1String("17")) return;  // no GL list for these types
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("GM_BANK_CODE IS NULL"));
    if (Tag(Txt_Comp).isEmpty()) f.And(orv::db::Sql_Filter::Literal("GM_COMPANY_LOCK IS NULL"));
    else f.And(orv::db::Sql_Filter::Literal("(GM_COMPANY_LOCK IS NULL OR GM_COMPANY_LOCK = ?)", {Company()}));
    f.And(orv::db::Sql_Filter::Literal("GM_ACTIVE_YN = 'Y'"));
    f.And(orv::db::Not_In(QStringLiteral("GM_GLCODE"), Security_GL_Codes()));
    const QSet<QString> journals = {QStringLiteral("14"), QStringLiteral("19"), QStringLiteral("21"),
                                    QStringLiteral("25")};
    if (journals.contains(docCode)) {
        f.And(orv::db::Sql_Filter::Literal("(GM_JV_LOCK IS NULL OR GM_JV_LOCK = 'N')"));
        f.And(orv::db::Sql_Filter::Literal("(GM_MAINTAIN_INV IS NULL OR GM_MAINTAIN_INV = 'N')"));
        f.And(orv::db::Sql_Filter::Literal("(GM_ASSET_ADDITION IS NULL OR GM_ASSET_ADDITION = 'N')"));
    } else {
        f.And(orv::db::Sql_Filter::Literal("(GM_PARTY_APPL IS NULL OR GM_PARTY_APPL = 'N')"));
        f.And(orv::db::Sql_Filter::Literal("(GM_DUMMY_FLG IS NULL OR GM_DUMMY_FLG = 'N')"));
        if (docCode == QString::number(orv::server::Bill_Doc_Code))
            f.And(orv::db::Sql_Filter::Literal("(GM_ASSET_ADDITION IS NULL OR GM_ASSET_ADDITION = 'N')"));
        else
            f.And(orv::db::Sql_Filter::Literal("(GM_MAINTAIN_INV IS NULL OR GM_MAINTAIN_INV = 'N')"));
    }
    {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description, GM_TAXTYPE, GM_PARTY_APPL, "
                                     "GM_DUMMY_FLG, GM_MAINTAIN_INV, GM_ACC_TYPE, GM_LOCK_ACTIVITY, GM_STD_NARRATION, "
                                     "GM_LOCK_TEAM FROM ZB_GLMST WHERE 1 = 1") +
                          f.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                      f.Values(), App_Conn(), 2, QStringLiteral("Select GLCode"), 500, 500);
    }
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) return;
    VSFlexGrid& g = *VSF_GL;
    g.SetTextMatrix(row, G_Code, pick.Get_Column_1());
    g.SetTextMatrix(row, G_Desc, pick.Get_Column_2());
    if (row == g.Rows() - 1 && Above_Holds(g, row, G_Code)) g.SetRows(g.Rows() + 1);
}

// Replaces the type's allowed GL codes with every GL code of the grid,
// wherever it stands; a code picked twice is allowed once.
void Mst_TrxType::Save_Allowed_GLs() {
    auto& c = App_Conn();
    const QString type = Trx_Type();
    c.Execute(QStringLiteral("DELETE FROM ZB_TRX_ALLOWED_GL WHERE TG_COMPANY = ? AND TG_TRXTYPE = ?"), {Company(), type});
    const VSFlexGrid& g = *VSF_GL;
    QSet<QString> written;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString code = g.TextMatrix(r, G_Code);
        if (code.isEmpty() || written.contains(code)) continue;
        written.insert(code);
        orv::db::Row(QStringLiteral("ZB_TRX_ALLOWED_GL"))
            .Set({{"TG_COMPANY", Company()}, {"TG_TRXTYPE", type}, {"TG_GLCODE", code}})
            .Insert(c);
    }
}
