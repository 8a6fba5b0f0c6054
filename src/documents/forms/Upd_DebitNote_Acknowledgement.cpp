/*
 * Lists the debit notes of a date range and lets the user record despatch, acknowledgement, dealer
 * and remarks on them. View_Click fills the grid and, in step with it, loaded_, which keeps the
 * values as they were read. Save_Click compares each grid row with its loaded_ entry and writes
 * just the differences, so the two must stay in the same order: grid row r belongs to loaded_[r -
 * 1]. Printing and export work on a copy of the grid held by the hidden pg.
 */
#include "documents/forms/Upd_DebitNote_Acknowledgement.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;
using namespace orv::debit_notes;

namespace {

// The columns of the acknowledgement grid.
namespace ac {
// These numbers are also the positions in the heading table of Init_Ack_Grid, so a new column has
// to go into both. TrxId and DealerCode have no heading and no width; they carry the keys that the
// save reads back, while the user sees the document number and the dealer's name.
enum : int { TrxId = 0, Type = 1, DocNo = 2, Date = 3, Note = 4, Client = 5, SentOn = 6, Mode = 7, AckOn = 8,
             Dealer = 9, DealerCode = 10, Remarks = 11, Count = 12 };
}

} // namespace

Upd_DebitNote_Acknowledgement::Upd_DebitNote_Acknowledgement() {
    setWindowTitle(QStringLiteral("Debit Note Acknowledgement"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                       {.max = 5, .width = 60, .readOnly = true, .noFocus = true}, "txtCompanyDesc");
    txtCompanyCode = company.box;
    txtCompanyDesc = company.desc;
    const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Income Type"),
                                    {.max = 10, .readOnly = true, .noFocus = true});
    txtTrxType = type.box;
    const auto opts = rows.Options(QString(), {{"Opt_Pending", QStringLiteral("&Pending")}, {"Opt_All", QStringLiteral("&All")}});
    Opt_Pending = opts[0];
    Opt_All = opts[1];
    DTP_From = rows.Date("DTP_From", QStringLiteral("JV Date "));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumHeight(150);
    outer->addWidget(VSF, 1);
    pg = Named(new PrintGrid(this), "pg");
    // This control stays hidden; it is the staging copy from which print and export take their
    // output.
    pg->setVisible(false);

    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View_Click(); });
    strip.Add("Cmd_Update", "SAVE", QStringLiteral("Save"), [this] { Save_Click(); });
    strip.Add("Cmd_print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    // The grid is copied at the moment of the click, so the export holds what is on the screen,
    // including edits not yet saved.
    strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] {
        Copy_Grid(*VSF, *pg->Inner_Grid, true, 0);
        pg->Export_To_Excel();
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtCompanyCode,
                  QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_SHORTNAME FROM ZB_COMPANYMST "
                                 "ORDER BY CP_COMPANYID"),
                  {}, QStringLiteral("Select Company"), 1, 1, 2);
        const auto pick = Get_Lov_Object();
        // When the list is closed without a choice the name is emptied too, so it never describes
        // a company chosen earlier.
        txtCompanyDesc->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
        Set_Tag(txtCompanyCode, QString());
    });
    // The list depends on the company in the box at the time of the click, and offers its active
    // types of doc code '25', the same code View_Click selects by.
    On(type.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtTrxType,
                  QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = '25' "
                                 "AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                  {orv::doc::Company_In(txtCompanyCode->text()).value()}, QStringLiteral("Select Trx Type"), 1, 1, 2);
        Set_Tag(txtTrxType, QString());
    });
    // Editing is switched for each cell as it is entered: 2 for the two dates, the mode and the
    // remarks, 0 elsewhere. The dealer is not typed; a hint points to the list, which F9 opens.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        const int c = VSF->Col();
        VSF->SetEditable(c == ac::SentOn || c == ac::Mode || c == ac::AckOn || c == ac::Remarks ? 2 : 0);
        if (c == ac::Dealer) Show_List_Hint();
    });
    On(VSF, &VSFlexGrid::LeaveCell, this, [] { Clear_Status_Hint(); });
    On(VSF, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        // Row 0 is excluded because Dealer_Pick writes into the current row and would otherwise
        // overwrite the headings.
        if (keyCode == vbKeyF9 && VSF->Col() == ac::Dealer && VSF->Row() >= 1) Dealer_Pick();
    });
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != ac::SentOn && col != ac::AckOn) return;
        // The columns' kind has refused what is no date; here the dates'
        // order with the journal's.
        const QDate typed = Typed_Edit_Date(*VSF, col);
        // The date being typed comes from the editor, its counterpart from the other cell of the
        // same row. The conditionals below put the pair back in the order sent, acknowledged: when
        // AckOn is edited, `other` is the sent date and goes first.
        const QDate other = Typed_Date(*VSF, row, col == ac::SentOn ? ac::AckOn : ac::SentOn);
        // Grid row 1 is loaded_[0]. A row with no loaded entry gets a null document date instead
        // of an index past the end.
        const QDate docDate = row - 1 < static_cast<int>(loaded_.size()) ? loaded_[row - 1].docDate : QDate();
        // Check_Dates answers with a text, and an empty one means the dates are accepted. Its own
        // wording is not shown; the user gets the fixed message and the edit is cancelled.
        if (!Check_Dates(docDate, col == ac::SentOn ? typed : other, col == ac::SentOn ? other : typed).isEmpty()) {
            MsgBox(QStringLiteral("Invalid Date"), vbCritical);
            cancel = true;
        }
    });
}

// The range starts as the single business day, with all notes chosen instead of the pending ones.
void Upd_DebitNote_Acknowledgement::Form_Load() {
    DTP_From->Set_Value(orv::session::Business_Day());
    DTP_To->Set_Value(orv::session::Business_Day());
    Opt_All->setChecked(true);
    Init_Ack_Grid();
    Center_Form(*this);
}

void Upd_DebitNote_Acknowledgement::Init_Ack_Grid() {
    // The table follows the keys of ac::.
    Init_Listing_Grid(*VSF, {{"", 0, 1, true},
                             {"Trx Type", 800, 9},
                             {"Doc No", 700, 7},
                             {"Date", 1100, 11},
                             {"Debit Note No", 2200, 25},
                             {"Client's Name", 5000, 25},
                             {"Debit Note Sent On", 1100, 12},
                             {"Despatch Mode", 1500, 8},
                             {"Acknowledgement Recd On", 1100, 12},
                             {"Responsible Dealer", 1500, 16},
                             {"", 0, 1, true},
                             {"Remarks", 1500, 10}});
    VSF->SetEditable(0);
    // Both date columns get the same mask and date check, so ValidateEdit is left with the order
    // of the dates.
    for (int c : {ac::SentOn, ac::AckOn}) {
        VSF->SetColEditMask(c, QStringLiteral("00/LLL/0000"));
        VSF->SetColKind(c, Kind::Date().Message(QStringLiteral("Invalid Date"), vbCritical));
    }
    // The cell holds the key, P or C, and the list supplies the words. View_Click puts the stored
    // mode into the cell as read and Row_Follow_Up takes it back, so these keys must agree with
    // the values in TM_DN_DEL_MODE.
    VSF->SetColComboList(ac::Mode, QStringLiteral("#P;In person|#C;Courier"));
    // The loaded values go together with the rows they describe; leaving them would make
    // Save_Click compare new rows with old data.
    loaded_.clear();
}

QString Upd_DebitNote_Acknowledgement::GET_DEALER_NAME(const QString& code) {
    // An empty code is answered without a query, which matters because View_Click calls this for
    // each row and many notes may have no dealer yet.
    if (code.isEmpty()) return {};
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DM_DEALER_CODE, DM_NAME FROM ZB_DEALERMST WHERE DM_DEALER_CODE = ?"), {code});
    return rs.RecordCount() ? rs["DM_NAME"].Str() : QString();
}

// The grid and loaded_ are emptied before anything is checked, so a refusal for a missing date or
// an empty result leaves an empty list, and Save_Click then has nothing to write.
void Upd_DebitNote_Acknowledgement::View_Click() {
    Init_Ack_Grid();
    if (!DTP_From->Value().isValid() || !DTP_To->Value().isValid()) throw orv::db::Refusal(QStringLiteral("Please select date"));
    // Each journal once, by its first line (the lowest line number).
    const QVariantList range = {DTP_From->Value(), DTP_To->Value().addDays(1)};
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("t.TM_TRXTYPE"), txtTrxType->text());
    if (!txtCompanyCode->text().isEmpty()) f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {orv::doc::Company_In(txtCompanyCode->text()).value()}));
    // A note is pending while either date is missing: one that was sent but not acknowledged is
    // still listed, and it drops out once both dates are stored.
    if (Opt_Pending->isChecked()) f.And(orv::db::Sql_Filter::Literal("(t.TM_DN_SENTON IS NULL OR t.TM_DN_ACK_RECIEVED_ON IS NULL)"));
    orv::db::Recordset rs(App_Conn());
    // The subquery finds the lowest line number of each journal, and the join brings in that line
    // alone. Its date placeholders stand before those of the filter, hence range first and
    // f.Values() after it. The upper bound is the day after DTP_To with "<", so documents carrying
    // a time on the last day are included.
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_BILLNO, t.TM_PARTYCODE, "
                           "t.TM_DN_SENTON, t.TM_DN_DEL_MODE, t.TM_DN_ACK_RECIEVED_ON, t.TM_Dn_DEALER, t.TM_DN_REMARKS "
                           "FROM ZB_FIN_TRXMAIN t JOIN (SELECT TM_TRXID AS S_TRXID, MIN(TM_SRNO) AS S_SRNO FROM ZB_FIN_TRXMAIN "
                           "JOIN ZB_TRXTYPE ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY "
                           "WHERE TRX_DOCCODE = '25' AND TM_DOCDATE >= ? AND TM_DOCDATE < ? GROUP BY TM_TRXID) s "
                           "ON t.TM_TRXID = s.S_TRXID AND t.TM_SRNO = s.S_SRNO WHERE t.TM_DOCNO IS NOT NULL") +
                f.Sql() + QStringLiteral(" ORDER BY t.TM_DOCDATE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID"),
            range + f.Values());
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Records not found"), vbCritical);
    VSFlexGrid& g = *VSF;
    const QColor fill = QApplication::palette().color(QPalette::ToolTipBase);
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        Loaded_Row l;
        l.docDate = rs["TM_DOCDATE"].Date();
        l.values.sentOn = rs["TM_DN_SENTON"].Date();
        l.values.mode = rs["TM_DN_DEL_MODE"].Str();
        l.values.ackOn = rs["TM_DN_ACK_RECIEVED_ON"].Date();
        l.values.dealer = rs["TM_Dn_DEALER"].Str();
        l.values.remarks = rs["TM_DN_REMARKS"].Str();
        // One entry is added in the same pass that fills grid row r, which keeps it at index r -
        // 1.
        loaded_.push_back(l);
        g.SetTextMatrix(r, ac::TrxId, rs["TM_TRXID"].Str());
        g.SetTextMatrix(r, ac::Type, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(r, ac::DocNo, QString::number(rs["TM_DOCNO"].Lng()));
        g.SetTextMatrix(r, ac::Date, List_Date_Text(l.docDate));
        g.SetTextMatrix(r, ac::Note, rs["TM_BILLNO"].Str());
        // The name is for display only; the party code is not kept in the grid.
        g.SetTextMatrix(r, ac::Client, Get_Client_Name(rs["TM_PARTYCODE"].Str()));
        g.SetTextMatrix(r, ac::SentOn, List_Date_Text(l.values.sentOn));
        g.SetTextMatrix(r, ac::Mode, l.values.mode);
        g.SetTextMatrix(r, ac::AckOn, List_Date_Text(l.values.ackOn));
        g.SetTextMatrix(r, ac::Dealer, GET_DEALER_NAME(l.values.dealer));
        // The code is what gets saved; the name beside it is looked up for the reader. Whoever
        // changes one cell has to change the other.
        g.SetTextMatrix(r, ac::DealerCode, l.values.dealer);
        g.SetTextMatrix(r, ac::Remarks, l.values.remarks);
        // The tint covers the columns from SentOn to Remarks, that is 6 to 11, the part of the row
        // that belongs to the follow-up.
        g.SetCell(Grid_Cell::Back_Color, r, ac::SentOn, r, ac::Remarks, fill);
    }
}

// Replaces code and name of the current row together. Closing the list without a choice empties
// both, which is also the way to remove a dealer from a note.
void Upd_DebitNote_Acknowledgement::Dealer_Pick() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DM_DEALER_CODE AS Dealer_Code, DM_NAME AS Dealer_Name FROM ZB_DEALERMST ORDER BY DM_NAME"),
                  {}, App_Conn(), 2, QStringLiteral("Select Dealer "), 500, 500);
    const auto pick = Get_Lov_Object();
    const int r = VSF->Row();
    VSF->SetTextMatrix(r, ac::DealerCode, pick.Chosen() ? pick.Get_Column_1() : QString());
    VSF->SetTextMatrix(r, ac::Dealer, pick.Chosen() ? pick.Get_Column_2() : QString());
}

// Collects the row as it would be stored. The dealer comes from the hidden code column, and blanks
// around mode and remarks are dropped so that they do not count as a change.
Follow_Up Upd_DebitNote_Acknowledgement::Row_Follow_Up(int row) const {
    Follow_Up f;
    f.sentOn = Typed_Date(*VSF, row, ac::SentOn);
    f.mode = VSF->TextMatrix(row, ac::Mode).trimmed();
    f.ackOn = Typed_Date(*VSF, row, ac::AckOn);
    f.dealer = VSF->TextMatrix(row, ac::DealerCode);
    f.remarks = VSF->TextMatrix(row, ac::Remarks).trimmed();
    return f;
}

void Upd_DebitNote_Acknowledgement::Save_Click() {
    // Without a successful View there are no loaded values to compare with, so the click does
    // nothing.
    if (VSF->Rows() <= 1 || loaded_.empty()) return;
    std::vector<Follow_Up_Change> changes;
    // The loop stops at the shorter of grid and loaded_, and at the first row without an id, so
    // each row handled has its counterpart at r - 1.
    for (int r = 1; r < VSF->Rows() && r - 1 < static_cast<int>(loaded_.size()); ++r) {
        if (VSF->TextMatrix(r, ac::TrxId).isEmpty()) break;
        Follow_Up_Change ch;
        ch.trxId = orv::typed::Shown_Whole(VSF->TextMatrix(r, ac::TrxId));
        ch.docText = VSF->TextMatrix(r, ac::Type) + QLatin1Char('/') + VSF->TextMatrix(r, ac::DocNo);
        ch.loaded = loaded_[r - 1].values;
        ch.now = Row_Follow_Up(r);
        // Row_Follow_Up trims the remarks, so the comparison needs a trimmed copy of the loaded
        // ones. A stored remark "paid " with a trailing blank then equals the untouched cell and
        // is not rewritten, while ch.loaded keeps the remark exactly as it was read.
        Follow_Up trimmedLoaded = ch.loaded;
        trimmedLoaded.remarks = trimmedLoaded.remarks.trimmed();
        // Only what the user changed since View is written.
        if (ch.now == trimmedLoaded) continue;
        // The dates are checked again over the finished row. The refusal is thrown before the
        // write begins, so one bad row keeps the whole batch from being saved.
        if (!Check_Dates(loaded_[r - 1].docDate, ch.now.sentOn, ch.now.ackOn).isEmpty())
            throw orv::db::Refusal(QStringLiteral("Invalid Date"), vbCritical);
        changes.push_back(ch);
    }
    Save_Flow flow;
    // A refusal comes back as text and is turned into an exception, so that the flow treats it as
    // a failure and not as a completed save. Capturing `changes` by reference works because the
    // flow is run before this function returns.
    flow.write = [&changes](orv::db::Connection& c) {
        if (const QString refusal = Write_Follow_Ups(c, changes); !refusal.isEmpty())
            throw orv::db::Refusal(refusal, vbCritical);
    };
    // Said with the database's number, as the follow-ups' save words it.
    flow.failureText = [](const std::exception& e) {
        // The cast gives null for anything but a database error; that case falls back to the
        // general description after "Error : ".
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        return db ? QStringLiteral("%1 %2").arg(db->Number).arg(db->Description)
                  : QStringLiteral("Error : ") + Error_Description(e);
    };
    // What is stored now is what the next save compares with.
    flow.saved = [this] {
        // Rows that were not changed are refreshed as well, which alters nothing but the trimming.
        // The document date stays as loaded, since this form does not edit it.
        for (int r = 1; r - 1 < static_cast<int>(loaded_.size()); ++r) loaded_[r - 1].values = Row_Follow_Up(r);
    };
    flow.message = QStringLiteral("Records updated");
    flow.Run();
}

void Upd_DebitNote_Acknowledgement::Print_Click() {
    Copy_Grid(*VSF, *pg->Inner_Grid, false, 0);
    VSFlexGrid& g = *pg->Inner_Grid;
    std::vector<int> widths;
    // Print widths come from the data attached to each column of VSF, not from the screen widths.
    // They are matched by index, so the copied grid must keep the column order of VSF.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(VSF->ColData(c).toInt());
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\Rep_Debitnote_Ack.txt"));
    pg->SetCompany_Heading(txtCompanyDesc->text());
    pg->SetReport_Title(QStringLiteral("DebitNote Acknowledgement"));
    // The C locale keeps the month names in English whatever the language of the workstation.
    pg->SetHeading_Line(3, QStringLiteral("Doc Date From:") +
                               QLocale::c().toString(DTP_From->Value(), QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" To:") +
                               QLocale::c().toString(DTP_To->Value(), QStringLiteral("dd-MMM-yyyy")));
    pg->SetPrint_Option(2);
    // Output file, headings and print option have to be set before this call writes the file.
    // Opening and printing come after it because both take the finished file by its name.
    pg->Print_To_File(widths, true, 0);
    Open_In_Write(pg->Output_File());
    Print_File(pg->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
