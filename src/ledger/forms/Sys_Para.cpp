/*
 * Edits the one row of system parameters: a set of GL codes, a cost limit and a tax date. The
 * Gl_Rows table describes the code boxes; the constructor turns each entry into a Gl_Row in rows_,
 * which loading, picking, checking and saving work from. Form_Load allows a save only after
 * Load_Step has ended without failure. Saving goes through save_, whose steps Declare_Save sets
 * up, and Write decides under a table lock between insert and update, leaving the result in
 * inserted_.
 */
#include "ledger/forms/Sys_Para.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/System_Para.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// One wording for both a failed lookup in Check_Typed_GL and a failed save.
QString Cannot_Proceed(const std::exception& e) {
    return QStringLiteral("Cannot proceed due to the following error : \n") + Error_Description(e);
}

// One GL row of the form as it is laid out.
struct Gl_Layout {
    int frame;  // 0 the frame without caption, 1 "Asset", 2 "Ticket Booking"
    const char* label;
    const char* code;
    const char* button;
    const char* desc;
    const char* column;
    const char* partyAppl;
    int check;  // 0 none, 1 exists and not dummy, 2 also active
    bool codeReadOnly;
    bool shown;
};

// Each entry names its widgets, its column and the rule for typed codes. The contra GL has to stay
// first, because the constructor takes txt_contra_gl from the front of rows_. A party letter such
// as S narrows the list in Pick_GL; an empty one leaves it open.
const Gl_Layout Gl_Rows[] = {
    {0, "Contra GL", "txt_contra_gl", "cmd_contra_gl", "txt_contra_gldesc", "SP_CONTRA_GL", "", 1, false, true},
    {0, "Profit and  Loss GL", "txt_pl_gl", "cmd_pl_gl", "txt_pl_gldesc", "SP_PROFITLOSS_GL", "", 2, false, true},
    {0, "LeaseAssets Payable", "txt_leaseast", "Cmd_leaseast", "txt_leaseastDesc", "SP_LeaseAsset_Payable", "N", 0, false, true},
    {0, "Conveyance GL ", "Txt_ConvGL", "Cmd_ConvGL", "Txt_ConvGLDesc", "SP_CONV_GLCODE", "", 0, false, true},
    {0, "Credit Card Payable ", "Txt_CrCard_GL", "Cmd_CrCard_GL", "Txt_CrCard_GLDesc", "SP_CRCARD_PAYABLE", "S", 0, false, true},
    {0, "Employee Payable ", "Txt_Emp_GL", "Cmd_Emp_GL", "Txt_Emp_GLDesc", "SP_EMPLOYEE_PAYABLE", "E", 0, false, true},
    {0, "CashLine GL", "Txt_CashLine_GL", "Cmd_CashLine_GL", "Txt_CashLine_GLDesc", "SP_Cashline_GLcode", "", 0, false, true},
    {1, "Profit On Sale", "Txt_Profit_GL", "Cmd_Profit_GL", "Txt_Profit_GLDesc", "SP_PROFIT_ON_ASSETSALE", "", 2, false, true},
    {1, "Loss On Sale", "Txt_Loss_GL", "Cmd_Loss_GL", "Txt_Loss_GLDesc", "SP_LOSS_ON_ASSETSALE", "", 2, false, true},
    {1, "Asset Sold Receivable", "Txt_Receivable_GL", "Cmd_Receivable_GL", "Txt_Receivable_GLDesc", "SP_ASSET_SOLD_RECEIVABLE", "", 2, false, true},
    {2, "Payable GL", "txt_payable_gl", "cmd_payable_gl", "txt_payable_desc", "SP_TICKET_PAYABLE", "S", 0, true, true},
    {2, "Expense GL", "txt_expense_gl", "cmd_expense_gl", "txt_expense_desc", "SP_TICKET_EXPENSE", "", 0, true, true},
    // Out of view: no one sees, loads or saves these three.
    {0, "Budget Balancing GL", "txt_bud_gl", "cmd_bud_gl", "txt_bud_gldesc", "SP_BUDGET_GL", "", 1, false, false},
    {0, "Write off GL  For AR", "txt_wroff_ar", "cmd_wroff_ar", "txt_wroff_ar_desc", "SP_WRITEOFF_GL_AR", "", 2, false, false},
    {0, "Write off GL  For AP", "txt_wroff_ap", "cmd_wroff_ap", "txt_wroff_ap_desc", "SP_WRITEBACK_GL_AP", "", 2, false, false},
};

} // namespace

Sys_Para::Sys_Para() {
    setWindowTitle(QStringLiteral("System Parameters"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);

    QGroupBox* frames[3] = {new QGroupBox(this), new QGroupBox(QStringLiteral("Asset"), this),
                            new QGroupBox(QStringLiteral("Ticket Booking"), this)};
    // Indexed by Gl_Layout::frame, so its order has to match frames: 0, 1, 2.
    std::vector<Form_Rows> rows;
    for (QGroupBox* f : frames) rows.emplace_back(f, true);

    for (const Gl_Layout& l : Gl_Rows) {
        const Pick_Row p = rows[l.frame].Pick(l.code, l.button, QString::fromLatin1(l.label),
                                              {.max = 10, .readOnly = l.codeReadOnly}, l.desc);
        Gl_Row row;
        row.column = QString::fromLatin1(l.column);
        row.partyAppl = QString::fromLatin1(l.partyAppl);
        row.check = l.check == 0 ? Gl_Check::None : l.check == 1 ? Gl_Check::Exists : Gl_Check::Exists_Active;
        row.shown = l.shown;
        row.code = p.box;
        row.button = p.button;
        row.desc = p.desc;
        // Hidden rows still get their widgets and a place in rows_, so loops that read or write
        // columns have to test shown.
        for (QWidget* w : {static_cast<QWidget*>(p.caption), static_cast<QWidget*>(p.box),
                           static_cast<QWidget*>(p.button), static_cast<QWidget*>(p.desc)})
            w->setVisible(l.shown);
        rows_.push_back(row);
    }
    txt_contra_gl = rows_.front().code;
    Txt_Dep_Cost_Limit = rows[1].Money("Txt_Dep_Cost_Limit", QStringLiteral("Depreciation Cost Limit"), {},
                                       orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_SYSTEM_PARA"), QStringLiteral("SP_DEPRECOST_LIMIT"))
                                           .Message(QStringLiteral("Invalid Depreciation Cost")));
    DTP_Tax_Ref = rows[1].Date("DTP_Tax_Ref", QStringLiteral("Tax Reference Date"), true);
    for (QGroupBox* f : frames) outer->addWidget(f);

    Cmd_Save = Add_Master_Buttons(this, *outer, nullptr, [this] { save_.Run(); }, [this] { Unload(); }).Cmd_Save;

    // The handlers keep references to elements of rows_. They are connected in a second loop,
    // after the last push_back, since growing the list could move the elements; nothing may be
    // added to rows_ afterwards.
    for (const Gl_Row& row : rows_) {
        On(row.button, &QPushButton::clicked, this, [this, &row] { Pick_GL(row); });
        if (row.check != Gl_Check::None)
            On_Validate(row.code, [this, &row](bool& cancel) { Check_Typed_GL(row, cancel); });
    }
    // Has to follow the buttons, because it copies Cmd_Save into save_.
    Declare_Save();
}

void Sys_Para::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);
    Load_Step();
    // After a failed load the boxes it did not reach are empty: a save would
    // write them so, so there is no save then.
    save_.Allow(!loadFailed_);
}

// Fills the boxes from the row, or shows a new record when the table is empty. An exception is
// reported here and not passed on; loadFailed_ tells Form_Load of it. An empty table is no
// failure, so the first save stays possible.
void Sys_Para::Load_Step() {
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_SYSTEM_PARA"));
        if (rs.RecordCount() == 0) {
            stamps_->Show_New();
            return;
        }
        for (const Gl_Row& row : rows_) {
            if (!row.shown) continue;
            const QString code = rs[row.column].Str();
            row.code->setText(code);
            row.desc->setText(code.isEmpty() ? QString() : Get_GL_Desc(code));
        }
        const auto limit = rs[QStringLiteral("SP_DEPRECOST_LIMIT")];
        // A null limit shows as an empty box, a stored 0 as an amount. Saving the empty box writes
        // 0, so the difference lasts only until the next save.
        Txt_Dep_Cost_Limit->setText(limit.IsNull() ? QString() : orv::money::PlainPaiseText(limit.Paise()));
        const auto refDate = rs[QStringLiteral("SP_TAX_REFDATE")];
        DTP_Tax_Ref->Set_Value(refDate.IsNull() ? QDate() : refDate.Date());
        stamps_->Show_Row(rs, QStringLiteral("SP_"));
    } catch (const std::exception& e) {
        loadFailed_ = true;
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), vbCritical);
    }
}

// Offers active codes that are not dummies, narrowed by the row's party letter, if it has one, as
// a bound value.
void Sys_Para::Pick_GL(const Gl_Row& row) {
    QString sql = QStringLiteral("SELECT GM_GLCode GLCode,GM_GLDesc Description  FROM ZB_GLMST where GM_DUMMY_FLG='N'  "
                                 "and gm_Active_YN='Y'");
    QVariantList values;
    if (!row.partyAppl.isEmpty()) {
        sql += QStringLiteral(" and GM_PARTY_APPL = ?");
        values << row.partyAppl;
    }
    sql += QStringLiteral(" order by GM_GLCode");
    // The code goes into the box itself, its description beside it.
    const Lov_Picker pick = Pick_Into(row.code, sql, values, QStringLiteral("Select GL Code"), 1, 1, 2);
    row.desc->setText(pick.Get_Column_2());
}

// Checks a typed code when its box is validated. An empty box passes and loses its description; an
// unknown code empties both boxes and sets cancel. A code that is found is written back as the
// table spells it, with its description.
void Sys_Para::Check_Typed_GL(const Gl_Row& row, bool& cancel) {
    if (row.code->text().isEmpty()) {
        row.desc->clear();
        return;
    }
    try {
        QString sql = QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_DUMMY_FLG = 'N'");
        // Exists accepts an inactive code; Exists_Active adds this condition.
        if (row.check == Gl_Check::Exists_Active) sql += QStringLiteral(" AND GM_ACTIVE_YN = 'Y'");
        orv::db::Recordset rs(App_Conn());
        rs.Open(sql, {row.code->text()});
        if (rs.RecordCount() == 0) {
            MsgBox(QStringLiteral("Invalid GL Code"), vbOKOnly);
            row.code->clear();
            row.desc->clear();
            cancel = true;
            return;
        }
        row.code->setText(rs[QStringLiteral("GM_GLCODE")].Str());
        row.desc->setText(rs[QStringLiteral("GM_GLDESC")].Str());
    } catch (const std::exception& e) {
        // A failed query becomes a refusal, so it is not taken for an unknown code and the typed
        // text is not cleared.
        throw orv::db::Refusal(Cannot_Proceed(e), vbCritical);
    }
}

void Sys_Para::Declare_Save() {
    using orv::db::Refusal;
    save_.button = Cmd_Save;
    // Runs for its refusals. Of the codes only the contra GL is required; the limit is worked out
    // and dropped here, and Write reads it again.
    save_.check = [this] {
        if (txt_contra_gl->text().isEmpty())
            throw Refusal(QStringLiteral("Select Contra Glcode"), vbOKOnly).Focus(txt_contra_gl);
        Dep_Cost_Limit_Paise();  // a text that is no amount refuses the save
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureText = [](const std::exception& e) { return Cannot_Proceed(e); };
    save_.failureStyle = vbCritical;
    // The message can be chosen only after Write has set inserted_ from the row count, so it is
    // not fixed with the other settings.
    save_.saved = [this] {
        if (!inserted_) stamps_->Show_Updated();
        save_.message = inserted_ ? QStringLiteral("Record Saved. Restart the application")
                                  : QStringLiteral("Record Updated. Restart the application");
    };
    save_.messageStyle = vbOKOnly;
    save_.reload = [this] {
        // The session's copies of the contra and lease payable GL codes follow
        // the saved row at once; the other windows and their work stay as they are.
        Load_System_Para();
        Unload();
    };
}

// The lock, the count and the write all go through the connection handed in; a count on another
// one would not be tied to this lock.
void Sys_Para::Write(orv::db::Connection& c) {
    // Only the columns the form shows: an update leaves the others as they are.
    orv::db::Row para(QStringLiteral("ZB_FIN_SYSTEM_PARA"));
    for (const Gl_Row& row : rows_)
        if (row.shown) para.Set(row.column, row.code->text());
    para.Set_Paise(QStringLiteral("SP_DEPRECOST_LIMIT"), Dep_Cost_Limit_Paise())
        .Set(QStringLiteral("SP_TAX_REFDATE"), DTP_Tax_Ref->Value());

    // Whether there is a row to update is decided here, with every other
    // writer kept out, not from what the form found when it opened.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_SYSTEM_PARA"));
    orv::db::Recordset existing(c);
    existing.Open(QStringLiteral("SELECT COUNT(*) AS ROWS_HELD FROM ZB_FIN_SYSTEM_PARA"));
    // COUNT(*) gives one row even for an empty table, so the field can be read without a test. 0
    // leads to an insert, 1 to an update.
    inserted_ = existing[QStringLiteral("ROWS_HELD")].Int() == 0;
    const QDateTime now = c.ServerNow();
    // An insert sets the entered stamps, an update just the updated ones, so who first entered the
    // row and when is kept.
    if (inserted_) {
        para.Set({{"SP_ENTERED_BY", g_UserShortName}, {"SP_ENTERED_DATE", now}}).Insert(c);
    } else {
        para.Set({{"SP_UPDATED_BY", g_UserShortName}, {"SP_UPDATED_DATE", now}});
        // The table holds its one row (counted above under the lock).
        para.Update(c, QStringLiteral("1 = 1"), {}, QStringLiteral("The system parameters were not written"));
    }
}

// What a typed limit stores: the amount in paise, 0 for none; a text that is
// not an amount refuses (its box's message).
qint64 Sys_Para::Dep_Cost_Limit_Paise() const { return orv::ui::Typed_Paise(Txt_Dep_Cost_Limit); }
