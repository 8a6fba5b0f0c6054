/*
 * Asks for a company, a tax GL code and a range of months, then hands them to the shared
 * TDSListing form and shows it. The constructor builds the controls and wires the buttons, and
 * Form_Load presets the period. The Show button checks the picks, writes them into the listing's
 * own boxes, has it populate itself from those and opens it modally. Nothing is returned: the
 * listing's public boxes are the whole interface between the two forms.
 */
#include "tax/forms/TDSLstPrm.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/Text_Room.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "tax/forms/TDSListing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

TDSLstPrm::TDSLstPrm() {
    setWindowTitle(QStringLiteral("TDS Listing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = company.box;
    Room_For_Text(txtCompany, kCompany_Name_Chars);
    cmdCompany = company.button;
    cmdCompany->setText(QStringLiteral("...."));
    const Pick_Row gl = rows.Pick("txtGLCode", "cmdGLCode", QStringLiteral("GL Code"), {.readOnly = true}, "txtGLDesc");
    txtGLCode = gl.box;
    txtGLDesc = gl.desc;
    cmdGLCode = gl.button;
    cmdGLCode->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // Only month and year count here: cmdShow_Click formats both dates the same way, so 15 March
    // 2024 reaches the listing as Mar-2024.
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    auto* buttons = new QHBoxLayout();
    auto* cmdShow = Named(new QPushButton(QStringLiteral("Show"), this), "cmdShow");
    auto* cmdClose = Named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    buttons->addStretch();
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    On(cmdCompany, &QPushButton::clicked, this, [this] {
        Pick_Company(txtCompany);
    });
    On(cmdGLCode, &QPushButton::clicked, this, [this] {
        const auto pick = Pick_Into(txtGLCode,
                                    QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D'"
                                                   " ORDER BY GM_GLCODE"),
                                    {}, QStringLiteral("Select Gl Code"), 1, 1, 2);
        // A pick that brings back no code also blanks the description, so an earlier GL's text
        // does not linger.
        txtGLDesc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
    });
    On(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    On(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void TDSLstPrm::Form_Load() {
    const QDate today = App_Conn().ServerNow().date();
    DTP_To->Set_Value(today);
    DTP_From->Set_Value(Get_Year_Start_Period(today));
    Center_Form(*this);
}

void TDSLstPrm::cmdShow_Click() {
    // Both boxes are read-only, so the focus goes to the pick button beside them. Throwing here
    // leaves the listing untouched.
    if (txtCompany->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company."), vbInformation).Focus(cmdCompany);
    }
    if (txtGLCode->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select GL Code."), vbInformation).Focus(cmdGLCode);
    }
    {
        // The inner block ends the wait cursor before Show_Modal; otherwise it would last as long
        // as the listing is open.
        Wait_Cursor wait;
        auto& listing = Instance<TDSListing>();
        // Must precede the writes below, which go straight through the listing's control pointers.
        listing.Ensure_Loaded();
        // The box shows the company's name; its code travels in the Tag.
        listing.txtCompCd->setText(Tag(txtCompany));
        listing.txtCompany->setText(txtCompany->text());
        listing.txtGLCd->setText(txtGLCode->text());
        listing.txtGLDs->setText(txtGLDesc->text());
        listing.lblFromPeriod->setText(DTP_From->Value().toString(QStringLiteral("MMM-yyyy")));
        listing.lblToPeriod->setText(DTP_To->Value().toString(QStringLiteral("MMM-yyyy")));
        listing.lblOpBal->setText(QStringLiteral("0.00"));
        listing.lblClosingBal->setText(QStringLiteral("0.00"));
        // Comes last because it reads the boxes set above. A refusal thrown here skips Show_Modal.
        listing.Populate();
    }
    Instance<TDSListing>().Show_Modal();
}

void TDSLstPrm::cmdClose_Click() {
    // Looks for a listing already made, so closing does not create one just to unload it.
    if (auto* listing = Existing_Instance<TDSListing>()) listing->Unload();
    Unload();
}
