/*
 * Lists the numbered certificates of a company and GL code, one grid row each, and saves the dates
 * the user changes. cmd_show_Click folds the tax rows of a certificate into one entry of certs_
 * and keeps its date in loaded_; entry i of both belongs to grid row i + 1. At save, the dates in
 * the grid are compared with loaded_, and only the certificates that differ go into changed_.
 * After the save loaded_ takes over the new dates.
 */
#include "tax/forms/TDS_Update_CertDate.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"
#include "tax/core/Tds_Certificates.h"
#include "tax/forms/Tds_Cert_Picks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the certificate grid; its format string follows these keys,
// and the line of the first row of each certificate is hidden at its end.
namespace cert { enum : int { PartyCode, PartyName, Prefix, CertNo, CertDate, TrxId, SrNo, Count }; }

// Takes a date typed through the edit mask or one already shown in the grid: "05/Apr/2024" becomes
// "05-Apr-2024" before parsing. Text that does not parse and text that parses to an invalid date
// both give nullopt.
std::optional<QDate> Typed_Date(QString text) {
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    const auto d = orv::tax::Parse_Cert_Date(text);
    if (!d || !d->isValid()) return std::nullopt;  // a date cannot be emptied
    return d;
}
} // namespace

TDS_Update_CertDate::TDS_Update_CertDate() {
    setWindowTitle(QStringLiteral("Update Certificate Date"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // Sets the company and GL boxes inherited from Cert_Range_Header, which View and Clear use.
    Add_Company_Gl(*this, rows);
    Txt_From = rows.Text("Txt_From", QStringLiteral("Certificate No From"), {.max = 10});
    Txt_To = rows.Text("Txt_To", QStringLiteral("To"), {.max = 10});
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_show", "VIEW", QStringLiteral("View"), [this] { cmd_show_Click(); });
    save_.button = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    for (QLineEdit* box : {Txt_From, Txt_To}) Set_Kind(box, orv::tax::Cert_No_Kind());
    // Only the date can be edited; the other columns identify the certificate.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col != cert::CertDate) cancel = true;
    });
    connect(VSF, &VSFlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col != cert::CertDate) return;
        // The text still being typed is in EditText, not yet in the cell. Cancelling keeps an
        // invalid date from reaching the grid.
        const auto d = Typed_Date(VSF->EditText());
        if (!d) {
            MsgBox(QStringLiteral("Enter Valid Date"), vbInformation);
            cancel = true;
        }
    });
    // The date as the grid shows every date.
    connect(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col != cert::CertDate) return;
        if (const auto d = Typed_Date(VSF->TextMatrix(row, col)))
            VSF->SetTextMatrix(row, col, d->toString(QStringLiteral("dd-MMM-yyyy")));
    });
    connect(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        const int row = VSF->Row();
        // Row 0 is the heading and row 1 has no certificate above it, so copying starts at row 2.
        // A blank date above is not copied.
        if (key != vbKeyF4 || row <= 1) return;
        const QString above = VSF->TextMatrix(row - 1, cert::CertDate);
        if (!above.isEmpty()) VSF->SetTextMatrix(row, cert::CertDate, above);
    });
    connect(VSF, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int, int col) {
        if (col == cert::CertDate) Set_Status_Text(QStringLiteral("<<F4>> Copy"));
        else Clear_Status_Hint();
    });
    connect(VSF, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
}

void TDS_Update_CertDate::Form_Load() {
    init_grid();
    Center_Form(*this);
}

void TDS_Update_CertDate::init_grid() {
    // The format string names the five visible columns; SetCols then makes room for TrxId and
    // SrNo, which are hidden.
    VSF->SetFormatString(QStringLiteral("Party Code |Party Name |Prefix |Cert. No | Cert Date "));
    VSF->SetCols(cert::Count);
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetColHidden(cert::TrxId, true);
    VSF->SetColHidden(cert::SrNo, true);
    VSF->SetEditable(2);
    // Two digits, three letters and four digits, with slashes between them; Typed_Date turns the
    // slashes into dashes.
    VSF->SetColEditMask(cert::CertDate, QStringLiteral("00/LLL/0000"));
    // Emptied together with the grid rows, because all three are matched by position.
    certs_.clear();
    loaded_.clear();
}

void TDS_Update_CertDate::cmd_show_Click() {
    using orv::db::Refusal;
    if (txtCompany->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
    if (Txt_GL->text().isEmpty()) throw Refusal(QStringLiteral("Select GL Code"), vbInformation);
    orv::tax::Tds_Row_Filter f;
    f.company = Tag(txtCompany).toInt();
    f.gl = Txt_GL->text();
    // The loop below reads certNo without testing it, so it depends on this filter returning
    // numbered rows only.
    f.state = orv::tax::Cert_State::Numbered;
    // The range applies only when both numbers are entered; with just one of them, neither bound
    // is set.
    if (!Typed_Empty(Txt_From) && !Typed_Empty(Txt_To)) {
        f.certFrom = Typed_Whole(Txt_From);
        f.certTo = Typed_Whole(Txt_To);
    }
    // Comes after the checks, so a refused View leaves the present list as it was.
    init_grid();
    const auto rows = orv::tax::Read_Tds_Payee_Rows(App_Conn(), f);
    QString lastKey;
    for (const auto& r : rows) {
        if (!r.found) continue;
        const QString key = r.prefix + QLatin1Char('|') + QString::number(*r.certNo) + QLatin1Char('|') + r.partyCode;
        // Adjacent rows with the same prefix, number and party share one grid row. Keys A|12|P1,
        // A|12|P1, A|13|P1 give two grid rows, the first standing for two tax rows. A row with its
        // own certificate opens a new grid row even if its key repeats. Equal keys that are not
        // adjacent would not be joined, so the order of the rows read matters.
        if (certs_.empty() || r.Own_Certificate() || key != lastKey) {
            certs_.push_back({r.prefix, *r.certNo, r.partyCode, {}, r.certDate});
            loaded_.push_back(r.certDate);
            const int row = VSF->Rows();
            VSF->SetRows(row + 1);
            VSF->SetTextMatrix(row, cert::PartyCode, r.partyCode);
            VSF->SetTextMatrix(row, cert::PartyName, r.name);
            VSF->SetTextMatrix(row, cert::Prefix, r.prefix);
            VSF->SetTextMatrix(row, cert::CertNo, QString::number(*r.certNo));
            VSF->SetTextMatrix(row, cert::CertDate, r.certDate.isValid() ? r.certDate.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
            VSF->SetTextMatrix(row, cert::TrxId, QString::number(r.trxId));
            VSF->SetTextMatrix(row, cert::SrNo, QString::number(r.srNo));
        }
        // A real key contains separators and never equals an empty one, so the row after an own
        // certificate also starts a new grid row.
        lastKey = r.Own_Certificate() ? QString() : key;
        // Every tax row is kept under its certificate, while the hidden columns hold only the
        // first one.
        certs_.back().rows.push_back({r.trxId, r.srNo});
    }
    if (certs_.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Record Found"), vbInformation);
    }
    VSF->AutoSize(cert::PartyCode, cert::CertDate);
}

void TDS_Update_CertDate::Declare_Save() {
    save_.check = [this] {
        if (certs_.empty() || VSF->Rows() <= 1) throw orv::db::Refusal(QStringLiteral("No Records to Update"), vbInformation);
        // Both lists are rebuilt at each check, so nothing from an earlier attempt is written
        // again.
        changed_.clear();
        changedRows_.clear();
        for (size_t i = 0; i < certs_.size(); ++i) {
            const QString text = VSF->TextMatrix(static_cast<int>(i) + 1, cert::CertDate);
            // A blank cell stands for a null date, so a certificate listed without a date and left
            // blank equals its loaded_ entry and is skipped.
            const QDate d = text.isEmpty() ? QDate() : Typed_Date(text).value_or(QDate());
            if (d == loaded_[i]) continue;
            // The change is made on a copy; certs_ keeps the date as listed.
            auto c = certs_[i];
            c.date = d;
            changed_.push_back(c);
            changedRows_.push_back(i);
        }
    };
    save_.write = [this](orv::db::Connection& c) { orv::tax::Save_Cert_Dates(c, changed_); };
    save_.saved = [this] {
        // changed_[k] came from index changedRows_[k]. If only grid row 3 was changed,
        // changedRows_ holds 2 and loaded_[2] takes the new date, so saving again does not write
        // it again.
        for (size_t k = 0; k < changedRows_.size(); ++k) loaded_[changedRows_[k]] = changed_[k].date;
    };
    save_.message = QStringLiteral("Records Updated");
}

void TDS_Update_CertDate::Cmd_Clear_Click() {
    for (QLineEdit* box : {txtCompany, Txt_GL, TxtGL_Desc, Txt_From, Txt_To}) {
        box->clear();
        // The company number used by View is in the tag, so it has to go along with the text.
        Set_Tag(box, QString());
    }
    init_grid();
}
