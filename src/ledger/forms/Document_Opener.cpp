#include "ledger/forms/Document_Opener.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Menu_Tree.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/kit/Document_Rights.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "schema/Document_Kind_Table.h"
#include "schema/Program_Table.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMetaObject>

namespace {

// As moc spells it: qint64 is qlonglong.
constexpr const char* kOpenMethod = "Open_Document(qlonglong,bool)";

bool Offers_Open(const orv::ui::Form& f) { return f.metaObject()->indexOfMethod(kOpenMethod) >= 0; }

} // namespace

Document_Target Target_Of(const Ledger_Line_Document& doc) {
    const bool party = !doc.partyType.trimmed().isEmpty();
    switch (doc.docCode) {
    case 14:
    case 15:
    case 22: return {QStringLiteral("Ent_JV"), -1, QStringLiteral("FndJV")};
    case 17: return {QStringLiteral("Ent_JV_IAcc"), -1, QStringLiteral("FndJV_IAcc")};
    case 21: return {QStringLiteral("Ent_JV_Memo"), -1, QStringLiteral("FndJV_Memo")};
    case 18: return {QStringLiteral("Ent_BT"), -1, QStringLiteral("frmFindBankTransfer")};
    case 7: return {QStringLiteral("Ent_EPV"), -1, QStringLiteral("FndEPV_Equity")};
    case 20: return {QStringLiteral("Ent_EPV_General"), -1, QStringLiteral("Fnd_EPV_General")};
    case 27: return {QStringLiteral("Ent_RCM_Invoice"), -1, QStringLiteral("Fnd_RCM_Invoice")};
    case 25: {
        // An accrual made under GST names its home state; older service-tax
        // accruals open on their own form.
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT TM_HOME_STATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {doc.trxId});
        const bool gst = rs.RecordCount() > 0 && !rs["TM_HOME_STATE"].Str().trimmed().isEmpty();
        return {gst ? QStringLiteral("Ent_JV_IncAccr_GST") : QStringLiteral("Ent_JV_IncAccr"), -1,
                QStringLiteral("FndJV_IncAccr")};
    }
    default: break;
    }
    // A bank or cash document opens in the voucher viewer as the kind its
    // header's party tells, which then acts for the document's own kind.
    if (const Document_Kind_Row* kind = Plain_Kind_Of(doc.docCode, party))
        return {QLatin1String(kind->opens), kind->viewType, QString()};
    return {};
}

bool User_Holds_Form(const QStringList& formClasses) {
    const User_Access access = Current_User_Access();
    if (access.administrator) return true;
    for (const QString& program : access.Held_Programs(App_Conn())) {
        for (const Program_Entry& e : Program_Table())
            if (e.name == program && formClasses.contains(e.form) && e.Grants_Writes())
                return true;
    }
    return false;
}

bool Open_Ledger_Document(const Ledger_Line_Document& doc) {
    const Document_Target target = Target_Of(doc);
    if (target.form.isEmpty()) return false;
    // A salary journal carries salary GL codes: shown only to who may see them.
    if (doc.docCode == 22 && !Get_Salary_GL_Filter(QStringLiteral("GM")).Empty()) return false;
    if (!orv::ui::Is_Form_Class(target.form)) return false;
    orv::ui::Form* f = orv::ui::Form_By_Name(target.form);
    if (!f) return false;
    if (!Offers_Open(*f)) return false;
    // The form limits what it offers to what the user was granted; a user
    // granted nothing of the kind only looks. The voucher viewer reverses
    // nothing opened from here.
    const bool viewOnly = target.viewType >= 0 || !Document_Rights_Of(target.finder).Any();

    if (target.viewType >= 0) {
        f->setProperty("ViewType", target.viewType);
        f->setProperty("DOCCODE", QString::number(doc.docCode));
        f->setProperty("mtrxid", doc.trxId);
        f->setProperty("PartyType", doc.partyType);
    }
    const bool generated = doc.docCode == 15 || doc.docCode == 22;
    if (generated) {
        QLabel* kind = f->Control<QLabel>(QStringLiteral("Label4"));
        QLabel* title = f->Control<QLabel>(QStringLiteral("Label15"));
        if (kind) kind->setText(doc.docCode == 15 ? Get_Jv_Trx_Desc(doc.jvTrx) : QStringLiteral("Salary JV"));
        if (title) title->setText(doc.docCode == 15 ? QStringLiteral("CJV") : QStringLiteral("SALJV"));
        if (kind && title) kind->move(title->x(), kind->y());
    }
    QMetaObject::invokeMethod(f, "Open_Document", Qt::DirectConnection, Q_ARG(qint64, doc.trxId), Q_ARG(bool, viewOnly));
    if (generated)
        if (auto* reverse = f->Control<QAbstractButton>(QStringLiteral("CmdReverse"))) reverse->setEnabled(false);
    return true;
}
