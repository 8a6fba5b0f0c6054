/*
 * Builds the window that the conveyance listings share: filters on top, a print grid below them
 * and a strip of buttons. A derived listing supplies Setup_Grid and View, lays its columns out
 * with Lay_Out, appends lines with Add_Row and takes the print headings with Keep_Headings.
 * Company and location are held twice, as text in the box for people and as an id in the box's
 * tag, which is what Company() and Location() return. viewed_ ties the grid's rows to the kept
 * headings, and a new company or location pick empties the grid and drops that tie.
 */
#include "expenses/forms/Conv_Listing_Form.h"

#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

QString Conv_Time_Text(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); }

// A null and a zero stay apart in the listing: a null leaves the cell blank, while 0 paise is
// written as a figure.
QString Conv_Amount_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise()); }

Conv_Listing_Form::Conv_Listing_Form(const QString& caption, const QString& reportFile) : reportFile_(reportFile) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    filters_ = std::make_unique<Form_Rows>(this);
    const Pick_Row comp = filters_->Pick("Txt_Company", "Cmd_comp", QStringLiteral("Company"), {.readOnly = true});
    const Pick_Row loc = filters_->Pick("Txt_Location", "cmd_location", QStringLiteral("Location"), {.readOnly = true});
    Txt_Company = comp.box, Cmd_comp = comp.button;
    Txt_Location = loc.box, cmd_location = loc.button;
    Set_Button_Picture(Cmd_comp, "COMPANY");
    Set_Button_Picture(cmd_location, "LOCATION");
    dtp_fromdt = filters_->Date("dtp_fromdt", QStringLiteral("From Date"));
    dtp_to = filters_->Date("dtp_to", QStringLiteral("To"));
    outer->addLayout(filters_->Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] { PG->Export_To_Excel(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_comp, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(cmd_location, &QPushButton::clicked, this, [this] { Location_Click(); });
    resize(1000, 600);
}

Conv_Listing_Form::~Conv_Listing_Form() = default;

VSFlexGrid& Conv_Listing_Form::Grid() const { return *PG->Inner_Grid; }
int Conv_Listing_Form::Company() const { return Tag(Txt_Company).toInt(); }
QString Conv_Listing_Form::Location() const { return Tag(Txt_Location); }

void Conv_Listing_Form::Lay_Out(std::initializer_list<Column> columns) {
    VSFlexGrid& g = Grid();
    Init_Listing_Grid(g, {});
    g.SetCols(static_cast<int>(columns.size()));
    // Both rows become fixed, so the grid starts with headings and no data row. The first Add_Row
    // after this therefore returns 2.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetSubtotalPosition(0);
    int c = 0;
    for (const Column& col : columns) {
        g.SetTextMatrix(0, c, QString::fromLatin1(col.top));
        g.SetTextMatrix(1, c, QString::fromLatin1(col.bottom));
        if (col.width > 0) g.SetColWidth(c, col.width);
        g.SetColData(c, col.print);
        if (col.money) g.SetColFormat(c, QStringLiteral("0.00"));
        if (c != Group_Column) g.SetFixedAlignment(c, 4);  // headings centred both ways
        ++c;
    }
    g.SetColHidden(Group_Column, true);
}

int Conv_Listing_Form::Add_Row() {
    VSFlexGrid& g = Grid();
    g.SetRows(g.Rows() + 1);
    return g.Rows() - 1;
}

void Conv_Listing_Form::Mark_Heading_Row(int row, int lastCol) {
    Grid().SetCell(Grid_Cell::Fore_Color, row, Group_Column, row, lastCol, QColor(0, 0, 255));
    Grid().SetCell(Grid_Cell::Font_Bold, row, Group_Column, row, lastCol, true);
}

// The tag is tested, not the text, because the tag is what Company() turns into the id; an empty
// tag would give company 0.
void Conv_Listing_Form::Require_Company() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(Cmd_comp);
}

void Conv_Listing_Form::Keep_Headings() {
    Take_Headings();
    viewed_ = true;
}

void Conv_Listing_Form::Take_Headings() {
    // The C locale keeps the month names English (Jan, Feb) whatever language the machine is set
    // to.
    const QLocale en = QLocale::c();
    const QString fmt = QStringLiteral("dd-MMM-yyyy");
    company_ = Txt_Company->text();
    title_ = QStringLiteral("Conveyance Vouchers (From Date ") + en.toString(dtp_fromdt->Value(), fmt) +
             QStringLiteral(" To ") + en.toString(dtp_to->Value(), fmt) + QStringLiteral(")");
    location_ = QStringLiteral("Location : ") + Txt_Location->text();
}

// The location goes with the company it was picked under, and the grid is emptied before the pick
// opens, so rows of the former company can't be printed under the new one's name.
void Conv_Listing_Form::Company_Click() {
    Txt_Location->clear();
    Set_Tag(Txt_Location, QString());
    Setup_Grid();
    viewed_ = false;
    Pick_Company(Txt_Company);
}

void Conv_Listing_Form::Location_Click() {
    Setup_Grid();
    // From here until the next View, Print takes its headings from the boxes again, as the rows
    // they described are gone.
    viewed_ = false;
    Pick_Into(Txt_Location, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST "
                                           "WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Location"));
}

void Conv_Listing_Form::Print_Click() {
    // What the grid shows is what the last View listed: its headings go
    // with it. Before any View the boxes give them.
    if (!viewed_) Take_Headings();
    // These are the kept texts, not the boxes: if the dates are changed after a View, the printout
    // still names the range its rows were listed for.
    PG->SetCompany_Heading(company_);
    PG->SetHeading_Line(3, location_);
    Print_Listing(*PG, reportFile_, title_);  // a failure is reported as "Error : " by the handler's guard
}
