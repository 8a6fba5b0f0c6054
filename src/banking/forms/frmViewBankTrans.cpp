/*
 * Shows one voucher for reading, with its lines, history and story, and offers printing and
 * reversal. Open_Document takes the transaction id, works out the document's own kind and the
 * user's rights, then fills the window directly if it is loaded or through Form_Load if it is not.
 * Apply_Kind must run before Load_Voucher, which fills the line grid only if columns were laid
 * out. ViewType, PartyType and DOCCODE describe how the voucher was opened and steer the query,
 * while ownViewType_ and ownDocCode_ describe the voucher itself and steer rights and printing.
 */
#include "banking/forms/frmViewBankTrans.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/kit/Document_Rights.h"
#include "app/kit/Form_Utilities.h"
#include "documents/forms/Frm_Story.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Bank_Reversal.h"
#include "banking/core/Document_Kinds.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "banking/reports/Voucher_Prints.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The party masters a header party is read from, by party type letter.
const struct { const char* type; const char* table; const char* key; const char* name; } kPartyMasters[] = {
    {"C", "ZB_CLIENTMST", "CM_CLIENT_NO", "CM_NAME"},     {"I", "ZB_SECURITYMST", "SC_SECURITY_ID", "SC_SHORTNAME"},
    {"S", "ZB_SUPLMST", "SM_SUPPLIER_CODE", "SM_NAME"},   {"E", "ZB_EMPMST", "EM_EMP_CODE", "EM_NAME"},
    {"D", "ZB_DEPOSITORS", "DE_CODE", "DE_NAME"},         {"O", "ZB_OTHER_PARTIES", "OP_PARTY_CODE", "OP_NAME"}};

// An invalid time gives an empty string, so the history line that uses it ends in empty brackets.
// Day and month names stay English whatever the user's locale.
QString Author_Date(const QDateTime& when) {
    if (!when.isValid()) return QString();
    return QLocale(QLocale::English).toString(when, QStringLiteral("dd-MMM-yyyy ddd HH:mm:ss"));
}

// Lower-cases the text, then raises a letter that stands first or right after white space. Other
// marks do not start a word: "ACCOUNTS-DESK two" becomes "Accounts-desk Two".
QString Proper_Case(const QString& text) {
    QString out = text.toLower();
    bool start = true;
    for (QChar& ch : out) {
        if (start && ch.isLetter()) ch = ch.toUpper();
        start = ch.isSpace();
    }
    return out;
}

// Fills a short name with blanks to the given width, so a 4-letter name at width 8 gets 4 blanks.
// A longer name is kept whole, because the count is held at 0 instead of going negative.
QString Pad_Name(const QString& name, int width) {
    return name + QString(qMax(0, width - static_cast<int>(name.size())), QLatin1Char(' '));
}

} // namespace

frmViewBankTrans::frmViewBankTrans() {
    auto* outer = new QVBoxLayout(this);
    lblDocName = Named(new QLabel(this), "lblDocName");
    outer->addWidget(lblDocName);

    // Makes the named, read-only text boxes that Load_Voucher fills. Adding them to a layout is
    // left to the caller.
    auto box = [](QWidget* parent, const char* name) {
        auto* b = Named(new QLineEdit(parent), name);
        b->setReadOnly(true);
        return b;
    };
    fraHead = Named(new QGroupBox(this), "fraHead");
    Form_Rows head(fraHead, true);
    txtCompanyCode = box(fraHead, "txtCompanyCode");
    txtCompanyDesc = box(fraHead, "txtCompanyDesc");
    head.Add(txtCompanyCode, QStringLiteral("Company"));
    head.Add(txtCompanyDesc);
    txtPeriod = box(fraHead, "txtPeriod");
    head.Add(txtPeriod, QStringLiteral("Period"));
    txtTrxType = box(fraHead, "txtTrxType");
    head.Add(txtTrxType, QStringLiteral("Trx Type"));
    txtVoucherNo = box(fraHead, "txtVoucherNo");
    head.Add(txtVoucherNo, QStringLiteral("Voucher No"));
    dtpVoucherDate = head.Date("dtpVoucherDate", QStringLiteral("Date"));
    // the document's frame and the bank's side by side, so the lines below
    // get the height
    head.Layout()->setRowStretch(head.Row(), 1);
    auto* frames = new QHBoxLayout();
    frames->addWidget(fraHead, 1);
    outer->addLayout(frames);

    fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows acc(fraClient, true);
    txtBankCode = box(fraClient, "txtBankCode");
    txtBankName = box(fraClient, "txtBankName");
    acc.Add(txtBankCode, QStringLiteral("Bank"));
    acc.Add(txtBankName);
    txtAccount = box(fraClient, "txtAccount");
    acc.Add(txtAccount, QStringLiteral("A/C"));
    txtChequeNo = box(fraClient, "txtChequeNo");
    acc.Add(txtChequeNo, QStringLiteral("Cheque No"));
    dtpChequeDate = acc.Date("dtpChequeDate", QStringLiteral("Date"));
    // The two choices share fraClient as parent, so Qt makes them exclude each other;
    // Open_Document has to lift that to clear both.
    optHigh = Named(new QRadioButton(QStringLiteral("High Value"), fraClient), "optHigh");
    optOrdinary = Named(new QRadioButton(QStringLiteral("Ordinary"), fraClient), "optOrdinary");
    acc.Add(optHigh);
    acc.Add(optOrdinary);
    txtDDNo = box(fraClient, "txtDDNo");
    acc.Add(txtDDNo, QStringLiteral("DD No"));
    txtParticulars = box(fraClient, "txtParticulars");
    acc.Add(txtParticulars, QStringLiteral("Paid To"));
    txtNetAmount = box(fraClient, "txtNetAmount");
    txtNetDrCr = box(fraClient, "txtNetDrCr");
    acc.Add(txtNetAmount, QStringLiteral("Net Amount"));
    acc.Add(txtNetDrCr);
    // The spare height goes to the row after the last one, which keeps the fields together at the
    // top of the frame.
    acc.Layout()->setRowStretch(acc.Row(), 1);
    frames->addWidget(fraClient, 1);

    auto* statusRow = new QHBoxLayout();
    statusRow->addWidget(new QLabel(QStringLiteral("Status"), this));
    txtStatus = box(this, "txtStatus");
    statusRow->addWidget(txtStatus);
    Txt_Rev_Reason = Named(new QPlainTextEdit(this), "Txt_Rev_Reason");
    Txt_Rev_Reason->setReadOnly(true);
    Txt_Rev_Reason->setMaximumHeight(50);
    statusRow->addWidget(Txt_Rev_Reason);
    outer->addLayout(statusRow);

    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    VSFTran->setMinimumHeight(160);
    outer->addWidget(VSFTran, 1);
    // Line_Grid works on VSFTran, so it is made after the grid. Lay_Out_Lines and Load_Voucher
    // both go through it and need it to exist before the form loads.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);

    // the three panels shown on request
    frm_who = Named(new QGroupBox(this), "frm_who");
    auto* who = new QHBoxLayout(frm_who);
    Lbl_User = Named(new QLabel(frm_who), "Lbl_User");
    cmd_who_close = Named(new QPushButton(QStringLiteral("X"), frm_who), "cmd_who_close");
    who->addWidget(Lbl_User, 1);
    who->addWidget(cmd_who_close);
    outer->addWidget(frm_who);

    Frame1 = Named(new QGroupBox(QStringLiteral("Story"), this), "Frame1");
    auto* story = new QHBoxLayout(Frame1);
    Txt_Story = Named(new QPlainTextEdit(Frame1), "Txt_Story");
    Txt_Story->setReadOnly(true);
    Cmd_story_close = Named(new QPushButton(QStringLiteral("Close"), Frame1), "Cmd_story_close");
    story->addWidget(Txt_Story, 1);
    story->addWidget(Cmd_story_close);
    outer->addWidget(Frame1);

    Frame4 = Named(new QGroupBox(this), "Frame4");
    auto* rev = new QGridLayout(Frame4);
    rev->addWidget(Named(new QLabel(QStringLiteral("Select Period for Reversed Bank Voucher"), Frame4), "Label20"), 0, 0, 1, 4);
    // The period control and the number box beside it are filled by cmd_reverse_Click when the
    // panel is about to open, not here.
    rev_period = Named(new UserControl1(Frame4), "rev_period");
    rev_suplno = box(Frame4, "rev_suplno");
    rev->addWidget(rev_period, 1, 0);
    rev->addWidget(rev_suplno, 1, 1);
    rev->addWidget(new QLabel(QStringLiteral("Doc. Date"), Frame4), 2, 0);
    DTP_RevDate = Named(new DTPicker(Frame4), "DTP_RevDate");
    rev->addWidget(DTP_RevDate, 2, 1);
    rev->addWidget(new QLabel(QStringLiteral("Reason"), Frame4), 3, 0);
    Txt_Reason = Named(new QPlainTextEdit(Frame4), "Txt_Reason");
    Txt_Reason->setMaximumHeight(60);
    rev->addWidget(Txt_Reason, 3, 1, 1, 3);
    cmd_reverse_ok = Named(new QPushButton(QStringLiteral("Ok"), Frame4), "cmd_reverse_ok");
    cmd_rev_close = Named(new QPushButton(QStringLiteral("Close"), Frame4), "cmd_rev_close");
    rev->addWidget(cmd_reverse_ok, 4, 2);
    rev->addWidget(cmd_rev_close, 4, 3);
    outer->addWidget(Frame4);

    auto* buttons = new QHBoxLayout();
    // Adds the buttons to the bottom row from left to right in the order of the calls.
    auto button = [&](const char* name, const QString& caption) {
        auto* b = Named(new QPushButton(caption, this), name);
        buttons->addWidget(b);
        return b;
    };
    Cmd_story = button("Cmd_story", QStringLiteral("Story"));
    cmdReferences = button("cmdReferences", QStringLiteral("References"));
    cmd_reverse = button("cmd_reverse", QStringLiteral("Reverse"));
    Cmd_GST = button("Cmd_GST", QStringLiteral("GST Details"));
    CmdWho = button("CmdWho", QStringLiteral("?"));
    CmdPrint = button("CmdPrint", QStringLiteral("Print"));
    CmdClose = button("CmdClose", QStringLiteral("Close"));
    Set_Button_Picture(CmdPrint, QStringLiteral("PRINT"));
    Set_Button_Picture(CmdClose, QStringLiteral("CLOSE"));
    outer->addLayout(buttons);

    // Both start disabled because they depend on the voucher. Load_Voucher enables them once it
    // knows the party, the status and the lines.
    cmdReferences->setEnabled(false);
    Cmd_GST->setEnabled(false);
    // The panels sit in the main layout, so while hidden they take no room from the line grid.
    frm_who->hide();
    Frame1->hide();
    Frame4->hide();

    On(CmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    On(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    On(CmdWho, &QPushButton::clicked, this, [this] { frm_who->show(); });
    On(cmd_who_close, &QPushButton::clicked, this, [this] { frm_who->hide(); });
    // With a transaction id the story opens in its own form. With id 0 there is no transaction to
    // pass on, so the panel in this window is shown instead.
    On(Cmd_story, &QPushButton::clicked, this, [this] {
        if (mtrxid != 0) Instance<Frm_Story>().Show_Story(mtrxid);
        else Frame1->show();
    });
    On(Cmd_story_close, &QPushButton::clicked, this, [this] { Frame1->hide(); });
    On(cmdReferences, &QPushButton::clicked, this, [this] {
        Ent_Referances::Populate(*VSFTran, VSFTran->Row(), dtpVoucherDate->Value(),
                                 QString::number(dtpVoucherDate->Value().year()), mPartyName, QString(), 0);
    });
    // The form is found by name and its method called by name at run time, so the compiler checks
    // neither. Populate must stay known to Qt's meta-object system and take a qint64. If no such
    // form is found, the click does nothing.
    On(Cmd_GST, &QPushButton::clicked, this, [this] {
        if (Form* gst = Form_By_Name(QStringLiteral("Ent_GST_Details")))
            QMetaObject::invokeMethod(gst, "Populate", Q_ARG(qint64, mtrxid));
    });
    On(cmd_reverse, &QPushButton::clicked, this, [this] { cmd_reverse_Click(); });
    On(cmd_rev_close, &QPushButton::clicked, this, [this] { Frame4->hide(); });
    On(cmd_reverse_ok, &QPushButton::clicked, this, Action(Document_Action::Reverse, [this] { cmd_reverse_ok_Click(); }));
    resize(900, 640);
}

void frmViewBankTrans::Form_Load() {
    // Shown by a caller that set the members alone: the document's kind and
    // rights are read at the load (Reverse as the caller set AllowReverse).
    if (kindTrx_ != mtrxid) {
        // Open_Document has already set kindTrx_ by way of Name_Own_Kind, so this branch is
        // skipped for it. Running it then would replace the rights it merged from the opener's
        // kind with those of the document's own kind alone.
        Name_Own_Kind();
        rights_ = Open_Rights();
    }
    Apply_Kind();
    Load_Voucher();
}

// The document acts for its own kind, told from its rows by the one table of
// kinds (their code and marks, its header's party), whatever view type
// opened the viewer: the bank voucher finder lists the miscellaneous, equity
// and conveyance ones too, the cash voucher finder the miscellaneous,
// conveyance and expense-claim ones. A document of no kind (its rows
// disagree) acts for none: a view type no program of the finder opens.
void frmViewBankTrans::Name_Own_Kind() {
    // Remembers which document the kind was read for. Form_Load compares this with mtrxid to tell
    // whether the kind and rights still have to be read.
    kindTrx_ = mtrxid;
    const auto kind = Document_Kind_Of(App_Conn(), mtrxid);
    // With no matching kind the view type is -1. Name_Kind then gets a setting built from -1 as
    // well, so both agree that there is no kind.
    ownViewType_ = kind.row ? kind.row->viewType : -1;
    ownDocCode_ = kind.docCode;
    Name_Kind(kind.row ? Kind_Name{kind.finder, kind.setting} : Kind_Name{QStringLiteral("Fnd_BCRV"), View_Type_Setting(-1)});
}

// The kind's caption and grid, and Reverse as the opener allowed it (fixed
// for the document shown).
void frmViewBankTrans::Apply_Kind() {
    cmd_reverse->setEnabled(AllowReverse);
    // The caption and columns follow ViewType, the kind the voucher was opened as, and not
    // ownViewType_.
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    if (k && k->face.viewerCaption) {
        Set_Caption(QString::fromLatin1(k->face.viewerCaption));
        lblDocName->setText(QString::fromLatin1(k->face.viewerCaption));
        Lay_Out_Lines();
    } else {
        Set_Caption(QStringLiteral("View "));
        lblDocName->clear();
        // Leaves the grid without columns. Load_Voucher tests for that and then skips the lines.
        VSFTran->SetRows(0);
        VSFTran->SetCols(0);
    }
    // The date pickers and radio buttons are not read-only like the text boxes, so the whole
    // frames are disabled to keep them from being changed.
    fraClient->setEnabled(false);
    fraHead->setEnabled(false);
}

// Entry point for showing a voucher, whether the window is new or already in use. The id is stored
// first because the kind, the rights and the query are all read by it.
void frmViewBankTrans::Open_Document(qint64 trxId, bool viewOnly) {
    mtrxid = trxId;
    // What the user holds of the programs of the document's own kind, read
    // now. The kind he opened it as (a finder's, which lists documents of
    // other kinds too) lets him look at it and print it, never reverse it:
    // Reverse is offered as the opener allows it and refused, naming the
    // kind's program, where the kind does not grant it.
    Name_Own_Kind();
    rights_ = Open_Rights();
    // Starts from the right of the document's own kind, which is also the final answer when the
    // voucher was opened as that kind.
    bool openerReverses = rights_.reverse;
    if (ViewType != ownViewType_) {
        const Document_Rights opener = Document_Rights_Of(QStringLiteral("Fnd_BCRV"), View_Type_Setting(ViewType));
        // Looking and printing need a grant from either kind. Reverse is kept apart: if the
        // opener's kind grants it and the own kind does not, openerReverses is true and
        // rights_.reverse stays false, so the button is enabled but cmd_reverse_Click refuses.
        rights_.references = rights_.references || opener.references;
        rights_.print = rights_.print || opener.print;
        openerReverses = opener.reverse || rights_.reverse;
    }
    // A view-only opening switches Reverse off whatever the rights say.
    AllowReverse = !viewOnly && openerReverses;
    // A loaded window still shows the previous voucher and will not run Form_Load again, so it is
    // emptied and refilled here. Otherwise Ensure_Loaded leads to the same Apply_Kind and
    // Load_Voucher by way of Form_Load.
    if (Is_Loaded()) {
        Clear_Text_Boxes(*this);
        for (QPlainTextEdit* t : {Txt_Rev_Reason, Txt_Story, Txt_Reason}) t->clear();
        Lbl_User->clear();
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusion is
        // lifted while both are cleared and then restored. Without this, a voucher with no cheque
        // type would keep the choice of the one before it.
        optHigh->setAutoExclusive(false);
        optOrdinary->setAutoExclusive(false);
        optHigh->setChecked(false);
        optOrdinary->setChecked(false);
        optHigh->setAutoExclusive(true);
        optOrdinary->setAutoExclusive(true);
        // Load_Voucher enables this button for a posted document but does not disable it for
        // others, so the earlier state must be dropped here.
        cmdReferences->setEnabled(false);
        // Panels left open for the previous voucher are closed, above all the reversal panel,
        // whose period, date and reason belonged to that one.
        for (QWidget* w : {static_cast<QWidget*>(frm_who), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame4)})
            w->hide();
        Apply_Kind();
        Load_Voucher();
    } else {
        Ensure_Loaded();
    }
    Show();
}

void frmViewBankTrans::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    if (Is_Loaded()) Center_Form(*this);
}

// Sets up the standard entry columns and then chooses which of the optional ones appear, so the
// order of the two calls matters. It runs again whenever the kind is applied, as the choice
// depends on ViewType.
void frmViewBankTrans::Lay_Out_Lines() {
    lines_->Init_Entry_Grid();
    // Party Type, Party, Security, Issue/Series, Form, Deal No, Equity Type,
    // Margin Type, Purchase/Sell, Contract Date, No.Of Shares, Rate,
    // Stk.Exch, Vallan No: a miscellaneous cash receipt has no form or deal.
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    const bool shortList = k && k->face.viewerNoDeal;
    // The flags go by position, one for each name listed above, and true leaves a column out.
    // Security and Issue/Series stay, while Form and Deal No go when viewerNoDeal is set. A view
    // type with no row in the table counts as having them.
    lines_->Set_Grid_Columns({true, true, false, false, shortList, shortList, true, true, true, true, true, true, true,
                              true});
}

// Reads the voucher in one query, takes the header from the first row and passes the remaining
// rows to the line grid. The party type decides which master table supplies the party name, and
// the status decides which buttons end up enabled.
void frmViewBankTrans::Load_Voucher() {
    Cmd_GST->setEnabled(false);
    const Document_Kind_Row* k = Kind_Of_View_Type(ViewType);
    // A voucher counts as having no party if its kind says so or if the caller gave no party type.
    // The query then asks for rows with a null party code and uses the particulars as the name.
    const bool noParty = (k && k->mark == Kind_Mark::No_Party) || PartyType.isEmpty();
    QString partyName = QStringLiteral("t.TM_PARTICULARS");
    QString partyJoin;
    QString partyCondition = QStringLiteral(" AND t.TM_PARTYCODE IS NULL");
    if (!noParty) {
        partyCondition.clear();
        partyJoin = QStringLiteral(" JOIN (SELECT NULL AS P_CODE, NULL AS P_NAME) p ON 1 = 0");  // an unknown type finds nothing
        // Table and column names come from the fixed list; PartyType is compared with it and never
        // placed in the SQL. For "S" the join is ZB_SUPLMST p ON CAST(p.SM_SUPPLIER_CODE AS
        // VARCHAR(20)) = t.TM_PARTYCODE, and the name is p.SM_NAME.
        for (const auto& m : kPartyMasters)
            if (PartyType == QLatin1String(m.type)) {
                // The master's key compared as text: the issuer and other-party
                // keys are numbers, the line's party code text.
                partyJoin = QStringLiteral(" JOIN %1 p ON CAST(p.%2 AS VARCHAR(20)) = t.TM_PARTYCODE")
                                .arg(QLatin1String(m.table), QLatin1String(m.key));
                partyName = QStringLiteral("p.") + QLatin1String(m.name);
            }
    } else {
        // GST details are offered for vouchers without a party; the status tests further down can
        // still withdraw them.
        Cmd_GST->setEnabled(true);
    }
    orv::db::Recordset rs(App_Conn());
    // The three pieces are put in by a single arg call, which does not look for place markers
    // inside the inserted text. Sorting by TM_SRNO matters, because the first row is taken as the
    // header. The left join keeps a voucher whose company is not in the master, with an empty
    // company name.
    rs.Open(QStringLiteral("SELECT t.*, c.CP_NAME, b.BM_BANKNAME, a.BA_ACCOUNT_NAME, %1 AS PARTY_NAME "
                           "FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE "
                           "JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID "
                           "LEFT JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY%2 "
                           "WHERE t.TM_TRXID = ? AND x.TRX_DOCCODE = ?%3 ORDER BY t.TM_SRNO")
                .arg(partyName, partyJoin, partyCondition),
            {mtrxid, DOCCODE});
    // Nothing matches when the id does not exist or when DOCCODE or the party type does not fit
    // the voucher. The user is told and the fields are not filled.
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No Transaction Found"), vbExclamation, QStringLiteral("Warning"));
        return;
    }
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(rs["CP_NAME"].Str());
    txtPeriod->setText(QLocale(QLocale::English).toString(rs["TM_PERIOD"].Date(), QStringLiteral("MMM-yyyy")));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(QString::number(rs["TM_DOCNO"].Lng()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    txtBankCode->setText(rs["TM_BANK_CODE"].Str());
    txtBankName->setText(rs["BM_BANKNAME"].Str());
    txtAccount->setText(rs["BA_ACCOUNT_NAME"].Str());
    txtChequeNo->setText(rs["TM_CHEQUE_NO"].Str());
    if (rs["TM_CHEQUE_DATE"].Date().isValid()) dtpChequeDate->Set_Value(rs["TM_CHEQUE_DATE"].Date());
    txtDDNo->setText(rs["TM_PAYSLIP_DDNO"].Str());
    // Any value other than H or O leaves both buttons unchecked.
    if (rs["TM_CHEQUE_TYPE"].Str() == QLatin1String("H")) optHigh->setChecked(true);
    if (rs["TM_CHEQUE_TYPE"].Str() == QLatin1String("O")) optOrdinary->setChecked(true);
    // Without a party code the particulars serve as the name. The result is kept in a member
    // because the References button passes it on later.
    mPartyName = rs["TM_PARTYCODE"].Str().isEmpty() ? rs["TM_PARTICULARS"].Str() : rs["PARTY_NAME"].Str();
    txtParticulars->setText(mPartyName);
    txtNetAmount->setText(rs["TM_AMOUNT_ENTERED"].Str());
    txtNetDrCr->setText(rs["TM_DRCR_FLG"].Str());
    if (rs["TM_FINALISED_FLG"].Str() == QLatin1String("Y")) {
        txtStatus->setText(QStringLiteral("Posted"));
    } else {
        txtStatus->setText(QStringLiteral("Cancelled"));
        Cmd_GST->setEnabled(false);
    }
    // Tested after the finalised flag so that it wins: a voucher with flag Y and status R is first
    // marked Posted and then Reversed. GST details therefore stay enabled only for a posted,
    // unreversed voucher without a party.
    if (rs["TM_STATUS"].Str() == QLatin1String("R")) {
        txtStatus->setText(QStringLiteral("Reversed "));
        Cmd_GST->setEnabled(false);
    }

    const QString entered = Proper_Case(rs["TM_ENTERED_BY"].Str());
    const QString updated = Proper_Case(rs["TM_UPDATED_BY"].Str());
    const QString reversed = Proper_Case(rs["TM_REVERSED_BY"].Str());
    QStringList lines;
    // Builds the text of the "?" panel, one entry for each stage of the voucher's life. Names are
    // padded to 8 characters to bring the brackets roughly into line.
    lines << QStringLiteral("Entry        :  ") + Pad_Name(entered, 8) + QStringLiteral("  [ ") +
                 Author_Date(rs["TM_ENTRYDATE"].DateTime()) + QStringLiteral(" ]");
    // No user is shown for posting, so 14 blanks stand where the other entries have a name.
    lines << QStringLiteral("Posted     :  ") + QString(14, QLatin1Char(' ')) + QStringLiteral("  [ ") +
                 Author_Date(rs["TM_FINALISED_DATE"].DateTime()) + QStringLiteral(" ]");
    // A voucher that was never updated shows the bare label, without brackets or a time.
    lines << (updated.isEmpty() ? QStringLiteral("Updated  :")
                                : QStringLiteral("Updated  :  ") + Pad_Name(updated, 8) + QStringLiteral("  [ ") +
                                      Author_Date(rs["TM_UPDATED_DATE"].DateTime()) + QStringLiteral(" ]"));
    lines << (reversed.isEmpty() ? QStringLiteral("Reverse   :")
                                 : QStringLiteral("Reverse   :  ") + reversed + QString(reversed.size(), QLatin1Char(' ')) +
                                       QStringLiteral("  [ ") + Author_Date(rs["TM_REVERSED_DATE"].DateTime()) +
                                       QStringLiteral(" ]"));
    Lbl_User->setText(lines.join(QStringLiteral("\n\n")));
    Txt_Rev_Reason->setPlainText(rs["TM_REV_REASON"].Str());
    Txt_Story->setPlainText(rs["TM_STORY"].Str());

    // the lines, without the header row
    rs.MoveNext();
    // a kind the viewer does not show has no grid laid out to fill
    if (!rs.Eof() && VSFTran->Cols() > 0) {
        // The recordset already stands on the second row, so the header is not repeated as a line.
        // The return value tells whether the document is posted.
        const bool posted = lines_->Load_Doc_Into_Grid(rs);
        // the references of a posted document's lines may be looked at
        if (posted) cmdReferences->setEnabled(true);
    }
    // The user's rights are applied last, after the lines may have enabled References, so that the
    // voucher's state cannot bring back a button the user has no right to.
    CmdPrint->setEnabled(rights_.print);
    Withhold_Ungranted(rights_, {.references = cmdReferences, .print = CmdPrint});
}

// Codes 10 and 11 print as bank vouchers, 12 and 13 as cash vouchers, and other codes print
// nothing. A document with own code 12 thus prints as a cash voucher even when it was opened from
// a finder of another kind.
void frmViewBankTrans::CmdPrint_Click() {
    if (!rights_.print) return;
    // The document's own code, not the opener's kind.
    switch (ownDocCode_) {
    case 10:
    case 11: Print_Bank_Voucher(mtrxid, ownDocCode_); break;
    case 12:
    case 13: Print_Cash_Voucher(mtrxid, ownDocCode_); break;
    default: break;
    }
}

// Runs the checks that come before a reversal and opens the panel if they pass; nothing is
// reversed here. The kind is read again from the database, so the decision rests on the rows as
// they are now and not as they were at opening.
void frmViewBankTrans::cmd_reverse_Click() {
    if (!AllowReverse) return;
    try {
        // A document of no kind, or whose rows disagree, is nobody's to reverse.
        const auto kind = Document_Kind_Of(App_Conn(), mtrxid);
        if (kind.found && !kind.row) throw orv::db::Refusal(kind.refusal, vbInformation);
        // This is the right of the document's own kind, which Open_Document did not widen with the
        // opener's. The message names the program that would grant it.
        if (!rights_.reverse)
            throw orv::db::Refusal(No_Access_Text(Program_Granting(Document_Kind().finder, Document_Kind().setting,
                                                                   Document_Action::Reverse)),
                                   vbExclamation);
        // The kind's own test first, as the kind's own form runs it: an
        // equity voucher whose lot has sold opens no panel.
        if (kind.reversal.check)
            if (auto refusal = kind.reversal.check(App_Conn(), mtrxid)) {
                // The refusal is shown as information, whatever style the check gave it.
                refusal->style = vbInformation;
                throw *refusal;
            }
    } catch (const orv::db::DbError& e) {
        // A database error during the checks reaches the user as a refusal carrying its
        // description, and the panel stays closed.
        throw orv::db::Refusal(e.Description);
    }
    // The period control needs the company before it is given a period, and its supl_no is read
    // only after the period is set.
    rev_period->Init_Connection(static_cast<int>(orv::ui::Shown_Whole(txtCompanyCode)));
    rev_period->Set_Text(txtPeriod->text());
    rev_suplno->setText(rev_period->supl_no);
    DTP_RevDate->Set_Value(dtpVoucherDate->Value());
    // The control is asked what it now holds. If that is not the voucher's own period, the period
    // was not accepted, and the refusal comes before the panel is shown.
    if (rev_period->Text() != txtPeriod->text())
        throw orv::db::Refusal(QStringLiteral("Period ") + txtPeriod->text() + QStringLiteral(" not open"), vbInformation);
    Frame4->show();
}

// Carries out the reversal from the panel's period, date and reason. AllowReverse is tested again
// because this is a separate click from the one that opened the panel.
void frmViewBankTrans::cmd_reverse_ok_Click() {
    if (!AllowReverse) return;
    g_JvTrx = 11;  // Bank Reversal: the journal this Ok writes
    // A refused request keeps the panel open to be mended; a refused or
    // failed reversal closes it.
    const Bank_Reversal_Result result = Reverse_Bank_Document(Reversal_Request(mtrxid, *rev_period, *DTP_RevDate, *Txt_Reason));
    if (result.outcome == Bank_Reversal_Outcome::Input_Refused) return;
    Frame4->hide();
    // A reversed voucher no longer offers GST details, the same rule Load_Voucher applies to
    // status R.
    if (result.outcome == Bank_Reversal_Outcome::Reversed) Cmd_GST->setEnabled(false);
}

// Defined here, where Line_Grid is a complete type, because destroying the unique_ptr in lines_
// needs its full definition.
frmViewBankTrans::~frmViewBankTrans() = default;
