/*
 * Asks for the further details that the GL code of one grid line calls for and writes the answers
 * back into that line. Populate reads the code's flags; if nothing is asked it marks the line as
 * filled, otherwise it ties the form to the grid and row, turns on the asked fields, loads the
 * line's cells and shows the form modally. OK validates, transfers and unloads; Cancel writes no
 * details and sets Flg_Cancel to "C". Pick boxes mostly show a description while their tag holds
 * the code. Company and asset year sit in a static that outlives the form until Release_Instance.
 */
#include "documents/forms/Ent_Referances.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Segments.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

using orv::db::Recordset;
using orv::ui::DTPicker;
using orv::ui::On;
using namespace orv::ui;
namespace col = orv::entry::col;

// How the last showing ended: "C" after Cancel, after closing by the window's own button or when
// the asset year is closed, empty after OK. Being static it can still be read once the form has
// unloaded, which is when a caller needs it.
QString Ent_Referances::Flg_Cancel;

namespace {

// What a use leaves for the next one: the asset year that was found and the
// company it was found for.
struct Kept {
    // Set by Populate before the flags are read; the employee list and the calendar lookup both
    // take the company from here.
    int company = 0;
    // First and last day of the open asset year, both inclusive. Asset_Year_Open fills them,
    // InService_Left and Document_Validate read them, and while either is invalid no in-service
    // date is accepted.
    QDate yearStart, yearEnd;
};
// Returns a reference to one function-local static, so what one showing stores is there for the
// next one, even if the form was unloaded in between. Assigning Kept{} to it, as Release_Instance
// does, is the reset.
Kept& kept() {
    static Kept k;
    return k;
}

// Name of the dynamic property that marks a text box as required. Is_Required reads this property
// and not the colour, so a change of look alone does not change what Document_Validate asks for.
const char* const kRequired = "orvRequired";

// The required look: the tool-tip background on a text box, "R" and bold on a date box.
void Set_Required(QLineEdit* box, bool on) {
    // The mark and the look are set together. Passing false puts back a white base, which
    // Warranty_Clicked uses when the warranty is switched off.
    box->setProperty(kRequired, on);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, on ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(Qt::white));
    box->setPalette(p);
}
bool Is_Required(const QLineEdit* box) { return box->property(kRequired).toBool(); }
void Set_Required(DTPicker* box) {
    // A date box keeps its mark in its tag, so the tag of a DTPicker on this form can't be used to
    // hold a code as the text boxes do. Unlike the text box version this one has no way back to
    // not required.
    orv::ui::Set_Tag(box, QStringLiteral("R"));
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
}
bool Is_Required(const DTPicker* box) { return orv::ui::Tag(box) == QLatin1String("R"); }
// Changes the weight of the font only. A date box made bold here is not required in the sense of
// Is_Required, which looks at the tag.
void Set_Bold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

// The code behind a box that shows a description. Validation mostly looks at the shown text, while
// the transfer to the grid takes the code from here, so whoever sets one must set the other too.
QString Code_Of(const QLineEdit* box) { return orv::ui::Tag(box); }

// The query names the one value it reads FOUND.
QString First_Value(const QString& sql, const QVariantList& values) {
    // Runs a one-value lookup and gives an empty string when no row matches. A code without a
    // master row therefore shows as an empty box, which Document_Validate treats as not filled if
    // the box is required.
    Recordset rs;
    Init_Recordset(rs);
    rs.Open(sql, values);
    return rs.RecordCount() > 0 ? rs["FOUND"].Str() : QString();
}


// The component's cells of the line: its eight texts from CompConfig on,
// then its four dates.
constexpr int Comp_Texts = 8;
// The twelve cells must stay next to each other in the grid's column list, because they are
// reached by offset: texts at CompConfig + 0 to + 7, dates at CompConfig + 8 to + 11. A column put
// between them would shift what is read and written.
constexpr int Comp_Dates = 4;
constexpr int Comp_First_Date = col::CompConfig + Comp_Texts;

} // namespace

// The GL master's answers to what this GL code asks for, read once by Populate and applied by
// Apply_Flags. They are kept as text since some are not yes or no: the reference and date flags
// hold the caption to show, and the vehicle flag holds a group number.
struct Ent_Referances::Flags {
    // Stays false when the GL code has no master row; Asks then says no and the form is not shown.
    bool found = false;
    QString period, expGroup, empNo, equity, refGl, telMobile, ref[4], vmRef, date[3], asset, lockEmployee;
    // Tells whether the form has to open at all: one flag that is neither empty nor "N" is enough.
    // With empNo "N" and the rest empty the answer is no; with a first reference of "Bill No" it
    // is yes. A new flag has to be added to this list, or a GL code that sets just that flag would
    // skip the form.
    bool Asks() const {
        if (!found) return false;
        for (const QString* v : {&period, &expGroup, &empNo, &equity, &refGl, &telMobile, &ref[0], &ref[1], &ref[2],
                                 &ref[3], &vmRef, &date[0], &date[1], &date[2], &asset, &lockEmployee})
            if (!v->isEmpty() && *v != QLatin1String("N")) return true;
        return false;
    }
};

// Builds the whole window once, with the fields of every kind of GL code in it; Apply_Flags later
// enables or shows the parts a line needs. Widgets are created with a parent, which owns and
// deletes them. Qt's default tab order follows the order of creation, so moving a box in this code
// also moves its place in the keyboard order.
Ent_Referances::Ent_Referances() {
    setObjectName(QStringLiteral("Ent_Referances"));
    Set_Caption(QStringLiteral("Additonal Information for Gl "));
    // Four columns: the references with the vehicle details under them, the
    // computer's, the asset's, then OK and Cancel. Stacked in two rows the
    // window is taller than a laptop's screen.
    auto* outer = new QHBoxLayout(this);
    auto* top = new QVBoxLayout;
    outer->addLayout(top);

    // Makes a named line edit. A max of 0 leaves Qt's own limit in place. QLineEdit also cuts text
    // set by code to its limit, so a pick box of 20 shows the first 20 characters of a longer
    // description, while the code in its tag stays whole.
    auto box = [this](QWidget* parent, const char* name, int max, bool readOnly = false) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(QLatin1String(name));
        if (max) b->setMaxLength(max);
        b->setReadOnly(readOnly);
        return b;
    };
    // The default caption gives a narrow pick button. OK and Cancel pass an empty caption and get
    // a picture instead, so they keep their natural width.
    auto button = [](QWidget* parent, const char* name, const QString& caption = QStringLiteral("...")) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        if (caption == QStringLiteral("...")) b->setFixedWidth(28);
        return b;
    };
    // With checkBox set the picker gets a check box; the form does so for the dates that may be
    // left out, the tax period and the four computer dates.
    auto date = [](QWidget* parent, const char* name, bool checkBox = false) {
        auto* d = new DTPicker(parent);
        d->setObjectName(QLatin1String(name));
        d->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
        if (checkBox) d->Set_Check_Box(true);
        return d;
    };
    // The object name may be null, for labels that are not looked up or changed later.
    auto label = [](QWidget* parent, const char* name, const QString& caption) {
        auto* l = new QLabel(caption, parent);
        if (name) l->setObjectName(QLatin1String(name));
        return l;
    };
    // Auto-exclusion is turned off since Qt applies it to all radio buttons of one parent, and
    // some frames hold buttons of another choice or want none chosen. With it on, Qt would also
    // refuse setChecked(false) on the chosen button, which the loading code relies on to clear
    // both. The pairs are tied together by the exclusive handlers further down.
    auto option = [](QWidget* parent, const char* name, const QString& caption) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(QLatin1String(name));
        o->setAutoExclusive(false);
        return o;
    };
    auto frame = [](QWidget* parent, const char* name, const QString& caption) {
        auto* f = new QGroupBox(caption, parent);
        f->setObjectName(QLatin1String(name));
        return f;
    };

    // References.
    auto* Frame8 = frame(this, "Frame8", QString());
    auto* g8 = new QGridLayout(Frame8);
    // Next free grid row. It is advanced by the last addWidget of a row, so that call has to stay
    // last when a row gets another widget.
    int r = 0;
    DTP_From = date(Frame8, "DTP_From");
    DTP_To = date(Frame8, "DTP_To");
    g8->addWidget(label(Frame8, nullptr, QStringLiteral("Period From")), r, 0);
    g8->addWidget(DTP_From, r, 1);
    g8->addWidget(label(Frame8, nullptr, QStringLiteral("To")), r, 2);
    g8->addWidget(DTP_To, r++, 3);
    // Creates one reference row and stores its widgets in the members through the pointer
    // references. The box is read-only, so a value can come just from a pick or from the line, and
    // the button starts disabled until Apply_Flags finds that the GL code asks for it.
    auto pickRow = [&](const QString& caption, QLineEdit*& b, const char* bn, QPushButton*& btn, const char* btnName) {
        b = box(Frame8, bn, 20, true);
        btn = button(Frame8, btnName);
        btn->setEnabled(false);
        g8->addWidget(label(Frame8, nullptr, caption), r, 0);
        g8->addWidget(b, r, 1, 1, 2);
        g8->addWidget(btn, r++, 3);
    };
    pickRow(QStringLiteral("Expense Type"), txtExpenseType, "txtExpenseType", cmdExpenseType, "cmdExpenseType");
    pickRow(QStringLiteral("Employee"), txtEmployee, "txtEmployee", cmdEmployee, "cmdEmployee");
    pickRow(QStringLiteral("Equity"), txtEquity, "txtEquity", cmdEquity, "cmdEquity");
    pickRow(QStringLiteral("Ref GL Code"), txtRefGL, "txtRefGL", cmdREfGL, "cmdREfGL");
    pickRow(QStringLiteral("Phone / Mobile"), txtTelMobile, "txtTelMobile", cmdTelMobile, "cmdTelMobile");
    static const char* const refNames[] = {"txtRef1", "txtRef2", "txtRef3", "txtRef4"};
    static const char* const refLabels[] = {"lblRef1", "lblRef2", "lblRef3", "lblRef4"};
    // Captions are placeholders: Apply_Flags replaces them with the GL master's own text for the
    // references in use. The boxes start disabled, and an unasked one stays so.
    for (int i = 0; i < 4; ++i) {
        lblRef[i] = label(Frame8, refLabels[i], QStringLiteral("Referance %1").arg(i + 1));
        txtRef[i] = box(Frame8, refNames[i], 50);
        txtRef[i]->setEnabled(false);
        g8->addWidget(lblRef[i], r, 0);
        g8->addWidget(txtRef[i], r++, 1, 1, 3);
    }
    static const char* const dateNames[] = {"DTP_Ref1", "DTP_Ref2", "DTP_Ref3"};
    static const char* const dateLabels[] = {"lblDate1", "lblDate2", "lblDate3"};
    for (int i = 0; i < 3; ++i) {
        lblDate[i] = label(Frame8, dateLabels[i], QStringLiteral("Ref. Date %1").arg(i + 1));
        DTP_Ref[i] = date(Frame8, dateNames[i]);
        g8->addWidget(lblDate[i], r, 0);
        g8->addWidget(DTP_Ref[i], r++, 1);
    }
    top->addWidget(Frame8);

    auto* Frame1 = frame(this, "Frame1", QString());
    auto* v1 = new QVBoxLayout(Frame1);
    cmdOK = button(Frame1, "cmdOK", QString());
    orv::ui::Set_Button_Picture(cmdOK, "SAVE");
    cmdCancel = button(Frame1, "cmdCancel", QString());
    orv::ui::Set_Button_Picture(cmdCancel, "CLOSE");
    v1->addWidget(cmdOK);
    v1->addWidget(label(Frame1, nullptr, QStringLiteral("OK")));
    v1->addWidget(cmdCancel);
    v1->addWidget(label(Frame1, nullptr, QStringLiteral("Cancel")));
    v1->addStretch(1);  // each caption stays under its button
    // The computer and asset frames go into the same row of columns as the rest; the name is a
    // second pointer to the outer layout, not a layout of its own.
    auto* bottom = outer;

    // Vehicle details.
    Fra_Vehicle_Dtl = frame(this, "Fra_Vehicle_Dtl", QStringLiteral("Vehicle Details"));
    Fra_Vehicle_Dtl->setEnabled(false);
    auto* vv = new QVBoxLayout(Fra_Vehicle_Dtl);
    {
        auto* row = new QHBoxLayout;
        txtVMCode = box(Fra_Vehicle_Dtl, "txtVMCode", 20, true);
        Set_Required(txtVMCode, true);
        cmd_VMCode = button(Fra_Vehicle_Dtl, "cmd_VMCode");
        // Never shown: it carries the vehicle group from the GL master through the form.
        // Document_Validate asks for a vehicle when it is filled, and Transfer_To_grid chooses by
        // it which group of cells to write.
        txtVMGrp = box(Fra_Vehicle_Dtl, "txtVMGrp", 0);
        txtVMGrp->setVisible(false);
        row->addWidget(label(Fra_Vehicle_Dtl, nullptr, QStringLiteral("Vehicle Code")));
        row->addWidget(txtVMCode);
        row->addWidget(cmd_VMCode);
        row->addWidget(txtVMGrp);
        vv->addLayout(row);
    }
    fra_Grp1 = frame(Fra_Vehicle_Dtl, "fra_Grp1", QString());
    {
        auto* g = new QGridLayout(fra_Grp1);
        TxtCurrentKM1 = box(fra_Grp1, "TxtCurrentKM1", 10);
        // The previous readings are disabled, not typed: they come from the line or from
        // calculate_prev_grp2 after a vehicle is picked. setText still works on a disabled box.
        txtPreviousKM1 = box(fra_Grp1, "txtPreviousKM1", 10);
        txtPreviousKM1->setEnabled(false);
        opt_Service = option(fra_Grp1, "opt_Service", QStringLiteral("Service"));
        opt_Repaires = option(fra_Grp1, "opt_Repaires", QStringLiteral("Repairs"));
        txtExpenseType_Repairs = box(fra_Grp1, "txtExpenseType_Repairs", 20, true);
        cmd_ExpType_Repairs = button(fra_Grp1, "cmd_ExpType_Repairs");
        txtRMQty1 = box(fra_Grp1, "txtRMQty1", 2);
        g->addWidget(label(fra_Grp1, nullptr, QStringLiteral("Current KM")), 0, 0);
        g->addWidget(TxtCurrentKM1, 0, 1);
        g->addWidget(label(fra_Grp1, nullptr, QStringLiteral("Previous KM")), 1, 0);
        g->addWidget(txtPreviousKM1, 1, 1);
        g->addWidget(label(fra_Grp1, nullptr, QStringLiteral("Type of Repair")), 2, 0);
        g->addWidget(opt_Service, 2, 1);
        g->addWidget(opt_Repaires, 2, 2);
        g->addWidget(label(fra_Grp1, nullptr, QStringLiteral("Expense Type")), 3, 0);
        g->addWidget(txtExpenseType_Repairs, 3, 1);
        g->addWidget(cmd_ExpType_Repairs, 3, 2);
        g->addWidget(label(fra_Grp1, "lblQty", QStringLiteral("Quantity")), 4, 0);
        g->addWidget(txtRMQty1, 4, 1);
    }
    Fra_Grp2 = frame(Fra_Vehicle_Dtl, "Fra_Grp2", QString());
    {
        auto* g = new QGridLayout(Fra_Grp2);
        txtCurrentKM2 = box(Fra_Grp2, "txtCurrentKM2", 10);
        txtCurrentQty2 = box(Fra_Grp2, "txtCurrentQty2", 9);
        txtPrevouskm2 = box(Fra_Grp2, "txtPrevouskm2", 10);
        txtPrevouskm2->setEnabled(false);
        txtPreviosQty2 = box(Fra_Grp2, "txtPreviosQty2", 9);
        txtPreviosQty2->setEnabled(false);
        opt_Yes2 = option(Fra_Grp2, "opt_Yes2", QStringLiteral("Yes"));
        Opt_NO2 = option(Fra_Grp2, "Opt_NO2", QStringLiteral("No"));
        txtAvg = box(Fra_Grp2, "txtAvg", 8);
        txtAvg->setEnabled(false);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("Current KM")), 0, 0);
        g->addWidget(txtCurrentKM2, 0, 1);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("Current Qty")), 0, 2);
        g->addWidget(txtCurrentQty2, 0, 3);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("Previous KM")), 1, 0);
        g->addWidget(txtPrevouskm2, 1, 1);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("Previous Qty")), 1, 2);
        g->addWidget(txtPreviosQty2, 1, 3);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("Tank Full")), 2, 0);
        g->addWidget(opt_Yes2, 2, 1);
        g->addWidget(Opt_NO2, 2, 2);
        g->addWidget(label(Fra_Grp2, nullptr, QStringLiteral("AVG")), 3, 0);
        g->addWidget(txtAvg, 3, 1);
    }
    fra_Grp3 = frame(Fra_Vehicle_Dtl, "fra_Grp3", QString());
    {
        auto* g = new QVBoxLayout(fra_Grp3);
        auto* opts = new QHBoxLayout;
        opt_Insurance = option(fra_Grp3, "opt_Insurance", QStringLiteral("Insurance"));
        opt_Tax = option(fra_Grp3, "opt_Tax", QStringLiteral("Tax"));
        opt_PUC = option(fra_Grp3, "opt_PUC", QStringLiteral("PUC"));
        opts->addWidget(opt_Insurance);
        opts->addWidget(opt_Tax);
        opts->addWidget(opt_PUC);
        g->addLayout(opts);
        FraInsurance = frame(fra_Grp3, "FraInsurance", QString());
        auto* gi = new QGridLayout(FraInsurance);
        txtPolicyNo = box(FraInsurance, "txtPolicyNo", 20);
        DTP_PolicyDate = date(FraInsurance, "DTP_PolicyDate");
        gi->addWidget(label(FraInsurance, nullptr, QStringLiteral("Policy No.")), 0, 0);
        gi->addWidget(txtPolicyNo, 0, 1);
        gi->addWidget(DTP_PolicyDate, 0, 2);
        fraTax = frame(fra_Grp3, "fraTax", QString());
        auto* gt = new QVBoxLayout(fraTax);
        auto* topts = new QHBoxLayout;
        opt_Onetime = option(fraTax, "opt_Onetime", QStringLiteral("Onetime"));
        opt_yearly = option(fraTax, "opt_yearly", QStringLiteral("Yearly"));
        topts->addWidget(opt_Onetime);
        topts->addWidget(opt_yearly);
        gt->addLayout(topts);
        FraFromToDt = frame(fraTax, "FraFromToDt", QString());
        auto* gd = new QHBoxLayout(FraFromToDt);
        DTP_TaxFrom = date(FraFromToDt, "DTP_TaxFrom", true);
        DTP_TaxTo = date(FraFromToDt, "DTP_TaxTo", true);
        gd->addWidget(label(FraFromToDt, nullptr, QStringLiteral("From")));
        gd->addWidget(DTP_TaxFrom);
        gd->addWidget(label(FraFromToDt, nullptr, QStringLiteral("To")));
        gd->addWidget(DTP_TaxTo);
        gt->addWidget(FraFromToDt);
        FraPUC = frame(fra_Grp3, "FraPUC", QString());
        auto* gp = new QHBoxLayout(FraPUC);
        DTP_Validupto = date(FraPUC, "DTP_Validupto");
        // The one date box with slashes in its format; this replaces the format the date helper
        // has just set.
        DTP_Validupto->Set_Custom_Format(QStringLiteral("dd/MMM/yyyy"));
        gp->addWidget(label(FraPUC, nullptr, QStringLiteral("Valid Upto Date")));
        gp->addWidget(DTP_Validupto);
        g->addWidget(FraInsurance);
        g->addWidget(fraTax);
        g->addWidget(FraPUC);
    }
    vv->addWidget(fra_Grp1);
    vv->addWidget(Fra_Grp2);
    vv->addWidget(fra_Grp3);
    // Everything that depends on the vehicle group starts hidden. Apply_Flags shows the one group
    // frame that fits, and within the third group Grp3_Option_Clicked shows the frame of the
    // chosen kind. The casts give the braces a single element type, without which the list can't
    // be deduced.
    for (QWidget* w : {static_cast<QWidget*>(fra_Grp1), static_cast<QWidget*>(Fra_Grp2),
                       static_cast<QWidget*>(fra_Grp3), static_cast<QWidget*>(FraInsurance),
                       static_cast<QWidget*>(fraTax), static_cast<QWidget*>(FraPUC)})
        w->setVisible(false);
    top->addWidget(Fra_Vehicle_Dtl);
    top->addStretch(1);

    // Computer specifications.
    fra_CompDtls = frame(this, "fra_CompDtls", QStringLiteral("Computer Sepcifications"));
    {
        auto* g = new QGridLayout(fra_CompDtls);
        static const char* const names[] = {"Txt_Config", "Txt_CPU", "Txt_Motherboard", "TXT_HDD",
                                            "Txt_RAM",    "Txt_SMPS", "Txt_Monitor",     "Txt_Srno"};
        static const char* const captions[] = {"Configuration", "CPU",     "Mother Board", "Hard Disk",
                                               "RAM",           "Cabinet with SMPS", "Monitor", "Sr.No of Computer"};
        int cr = 0;
        // The names and captions follow the order of the grid's columns from CompConfig on, since
        // Load_Row and Transfer_To_grid pair Txt_Comp[i] with CompConfig + i. Reordering one list
        // alone would put a value under the wrong caption. The last text, the serial number, may
        // have 60 characters and the others 40.
        for (int i = 0; i < 8; ++i) {
            Txt_Comp[i] = box(fra_CompDtls, names[i], i == 7 ? 60 : 40);
            Set_Required(Txt_Comp[i], true);
            g->addWidget(label(fra_CompDtls, nullptr, QLatin1String(captions[i])), cr, 0);
            g->addWidget(Txt_Comp[i], cr++, 1, 1, 2);
        }
        static const char* const dates[] = {"DTP_InstDate", "DTP_PODate", "DTP_Warrenty_validupto", "DTP_AMC_StartDate"};
        static const char* const dateCaptions[] = {"Installation Date", "Purchase Order Date", "Warrenty Valid upto",
                                                   "AMC Start Date"};
        // Same pairing as the texts: DTP_Comp[i] belongs to the cell Comp_First_Date + i, so the
        // order here is part of the data's layout.
        for (int i = 0; i < 4; ++i) {
            DTP_Comp[i] = date(fra_CompDtls, dates[i], true);
            g->addWidget(label(fra_CompDtls, nullptr, QLatin1String(dateCaptions[i])), cr, 0);
            g->addWidget(DTP_Comp[i], cr++, 1);
        }
        Txt_AssetType = box(fra_CompDtls, "Txt_AssetType", 0, true);
        Set_Required(Txt_AssetType, true);
        Cmd_AssetType = button(fra_CompDtls, "Cmd_AssetType");
        g->addWidget(label(fra_CompDtls, nullptr, QStringLiteral("Asset Type")), cr, 0);
        g->addWidget(Txt_AssetType, cr, 1);
        g->addWidget(Cmd_AssetType, cr++, 2);
        Txt_VavorID = box(fra_CompDtls, "Txt_VavorID", 10);
        Set_Required(Txt_VavorID, true);
        g->addWidget(label(fra_CompDtls, nullptr, QStringLiteral("Vavor ID")), cr, 0);
        g->addWidget(Txt_VavorID, cr++, 1);
        g->setRowStretch(cr, 1);  // rows packed at the top when the column is taller
    }
    bottom->addWidget(fra_CompDtls);

    // Asset details.
    Frame_Asset_Details = frame(this, "Frame_Asset_Details", QStringLiteral("Asset Details"));
    Frame_Asset_Details->setEnabled(false);
    {
        auto* g = new QGridLayout(Frame_Asset_Details);
        // The boxes take the frame's room, not the gap before the buttons.
        g->setColumnStretch(1, 1);
        // Row counter shared with the add helper, which captures it by reference. Rows placed by
        // hand, the category frame and the warranty check box, advance it too, so that the next
        // add does not land on top of them.
        int ar = 0;
        // Column 2 holds only the pick buttons; a pair of boxes or options
        // shares column 1 and 2, so that the boxes get the frame's width.
        auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, const char* labelName = nullptr) {
            g->addWidget(label(Frame_Asset_Details, labelName, caption), ar, 0);
            if (b && !qobject_cast<QPushButton*>(b)) {
                auto* pair = new QHBoxLayout;
                pair->addWidget(a);
                pair->addWidget(b);
                g->addLayout(pair, ar, 1, 1, 2);
            } else {
                g->addWidget(a, ar, 1);
                if (b) g->addWidget(b, ar, 2);
            }
            ++ar;
        };
        Txt_Asset_Desc = box(Frame_Asset_Details, "Txt_Asset_Desc", 30);
        add(QStringLiteral("Description"), Txt_Asset_Desc, nullptr, "lbl_Asset_Desc");
        DTP_InService_Dt = date(Frame_Asset_Details, "DTP_InService_Dt");
        add(QStringLiteral("In Service Date"), DTP_InService_Dt);
        Opt_Tangible = option(Frame_Asset_Details, "Opt_Tangible", QStringLiteral("Yes"));
        Opt_Intangible = option(Frame_Asset_Details, "Opt_Intangible", QStringLiteral("No"));
        // Unlike the other pairs this one uses Qt's own exclusion. That works because these are
        // the two direct radio children of the asset frame; Cost and W.D.V. sit in a frame of
        // their own. Once Yes has been checked, one of the two stays chosen.
        Opt_Tangible->setAutoExclusive(true);
        Opt_Intangible->setAutoExclusive(true);
        Opt_Tangible->setChecked(true);
        add(QStringLiteral("Tangible"), Opt_Tangible, Opt_Intangible);
        Txt_Supplier = box(Frame_Asset_Details, "Txt_Supplier", 0, true);
        add(QStringLiteral("Supplier"), Txt_Supplier);
        Txt_Category = box(Frame_Asset_Details, "Txt_Category", 0, true);
        Cmd_Category = button(Frame_Asset_Details, "Cmd_Category");
        add(QStringLiteral("Category"), Txt_Category, Cmd_Category);
        Frame_Category = frame(Frame_Asset_Details, "Frame_Category", QString());
        // The frame is disabled as a whole, and with it its children: group, rate, basis and the
        // two depreciation codes are shown here but are set by picking a category or a leased
        // asset.
        Frame_Category->setEnabled(false);
        auto* gc = new QGridLayout(Frame_Category);
        Txt_Asset_Group = box(Frame_Category, "Txt_Asset_Group", 0, true);
        Txt_Dep_Rate = box(Frame_Category, "Txt_Dep_Rate", 0, true);
        Opt_Cost = option(Frame_Category, "Opt_Cost", QStringLiteral("Cost"));
        Opt_WDV = option(Frame_Category, "Opt_WDV", QStringLiteral("W.D.V"));
        Txt_Dep_Code = box(Frame_Category, "Txt_Dep_Code", 0, true);
        Txt_Acc_Dep_Code = box(Frame_Category, "Txt_Acc_Dep_Code", 0, true);
        gc->addWidget(label(Frame_Category, nullptr, QStringLiteral("Asset Group")), 0, 0);
        gc->addWidget(Txt_Asset_Group, 0, 1);
        gc->addWidget(label(Frame_Category, nullptr, QStringLiteral("Deprn. Rate")), 1, 0);
        gc->addWidget(Txt_Dep_Rate, 1, 1);
        gc->addWidget(label(Frame_Category, nullptr, QStringLiteral("Basis")), 2, 0);
        gc->addWidget(Opt_Cost, 2, 1);
        gc->addWidget(Opt_WDV, 2, 2);
        gc->addWidget(label(Frame_Category, nullptr, QStringLiteral("Dep Code")), 3, 0);
        gc->addWidget(Txt_Dep_Code, 3, 1);
        gc->addWidget(label(Frame_Category, nullptr, QStringLiteral("Acc Dep Code")), 4, 0);
        gc->addWidget(Txt_Acc_Dep_Code, 4, 1);
        g->addWidget(Frame_Category, ar++, 0, 1, 3);
        Txt_Tax_Group = box(Frame_Asset_Details, "Txt_Tax_Group", 0, true);
        Cmd_Tax_Group = button(Frame_Asset_Details, "Cmd_Tax_Group");
        add(QStringLiteral("Tax Group"), Txt_Tax_Group, Cmd_Tax_Group);
        Txt_Quantity = box(Frame_Asset_Details, "Txt_Quantity", 0);
        add(QStringLiteral("Quantity"), Txt_Quantity);
        Txt_Leased_Asset = box(Frame_Asset_Details, "Txt_Leased_Asset", 0, true);
        Cmd_Asset = button(Frame_Asset_Details, "Cmd_Asset");
        add(QStringLiteral("Residual Payment against Terminated Leased Asset"), Txt_Leased_Asset, Cmd_Asset);
        // The one long caption takes two lines rather than widen the window.
        if (auto* l = qobject_cast<QLabel*>(g->itemAtPosition(ar - 1, 0)->widget())) {
            // Half the text's width plus 20 pixels leaves room for two lines: a caption 300 pixels
            // wide gets a minimum of 170. The row index is ar - 1 because add has already moved on
            // to the next row.
            l->setWordWrap(true);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) / 2 + 20);
        }
        Txt_Subloc1 = box(Frame_Asset_Details, "Txt_Subloc1", 0, true);
        Cmd_Subloc1 = button(Frame_Asset_Details, "Cmd_Subloc1");
        add(QStringLiteral("Sub Location"), Txt_Subloc1, Cmd_Subloc1);
        Txt_Subloc2 = box(Frame_Asset_Details, "Txt_Subloc2", 0, true);
        Cmd_Subloc2 = button(Frame_Asset_Details, "Cmd_Subloc2");
        add(QString(), Txt_Subloc2, Cmd_Subloc2);
        Chk_Warrenty = new QCheckBox(QStringLiteral("Warranty"), Frame_Asset_Details);
        Chk_Warrenty->setObjectName(QStringLiteral("Chk_Warrenty"));
        g->addWidget(Chk_Warrenty, ar++, 0);
        Txt_Warranty_Srno = box(Frame_Asset_Details, "Txt_Warranty_Srno", 0);
        add(QStringLiteral("Sr.No"), Txt_Warranty_Srno);
        Txt_Warranty_Supl = box(Frame_Asset_Details, "Txt_Warranty_Supl", 0, true);
        add(QStringLiteral("Supplier"), Txt_Warranty_Supl);
        DTP_Warranty_From = date(Frame_Asset_Details, "DTP_Warranty_From");
        DTP_Warranty_To = date(Frame_Asset_Details, "DTP_Warranty_To");
        add(QStringLiteral("Warranty From"), DTP_Warranty_From, DTP_Warranty_To);
        Txt_Identification_No = box(Frame_Asset_Details, "Txt_Identification_No", 30);
        Set_Required(Txt_Identification_No, true);
        Txt_Identification_No->setVisible(false);
        Cmd_Build_ID = button(Frame_Asset_Details, "Cmd_Build_ID", QStringLiteral("Build..."));
        Cmd_Build_ID->setVisible(false);
    }
    bottom->addWidget(Frame_Asset_Details);
    outer->addWidget(Frame1);

    // Events.
    On(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    On(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Reacts to clicked, which Qt emits for the user's click and not for setChecked. Code that
    // sets the box itself, as Form_Load and Load_Row do, therefore calls Warranty_Clicked
    // afterwards.
    On(Chk_Warrenty, &QCheckBox::clicked, this, [this] { Warranty_Clicked(); });
    for (QRadioButton* o : {opt_Insurance, opt_Tax, opt_PUC, opt_yearly, opt_Onetime})
        On(o, &QRadioButton::clicked, this, [this, o] { Grp3_Option_Clicked(o); });
    // Options of one choice exclude each other (their frames hold others).
    // The others are kept by the handler itself: an initializer list's
    // items die with the call that made it.
    auto exclusive = [this](QRadioButton* a, std::initializer_list<QRadioButton*> list) {
        // Listens to toggled, which fires for setChecked as well as for clicks, so the choices
        // also exclude each other while a line is being loaded. Unchecking the others fires
        // toggled with false, which does nothing, so two buttons tied to each other can't loop.
        connect(a, &QRadioButton::toggled, this, [others = std::vector<QRadioButton*>(list)](bool on) {
            if (on)
                for (auto* o : others) o->setChecked(false);
        });
    };
    exclusive(opt_Service, {opt_Repaires});
    exclusive(opt_Repaires, {opt_Service});
    exclusive(opt_Yes2, {Opt_NO2});
    exclusive(Opt_NO2, {opt_Yes2});
    exclusive(opt_Insurance, {opt_Tax, opt_PUC});
    exclusive(opt_Tax, {opt_Insurance, opt_PUC});
    exclusive(opt_PUC, {opt_Insurance, opt_Tax});
    exclusive(opt_Onetime, {opt_yearly});
    exclusive(opt_yearly, {opt_Onetime});
    exclusive(Opt_Cost, {Opt_WDV});
    exclusive(Opt_WDV, {Opt_Cost});
    // Kilometres and quantities are read by the kinds of the line's columns
    // they go to: a plain number of the column's decimals and width, never
    // an exponent ("1e3"), "inf", a sign or a decimal comma ("0,500").
    for (const auto& [b, c] : {std::pair{Txt_Quantity, int(col::Quantity)}, std::pair{TxtCurrentKM1, int(col::CurrentKM)},
                               std::pair{txtPreviousKM1, int(col::PreviousKM)}, std::pair{txtRMQty1, int(col::RMQty)},
                               std::pair{txtCurrentKM2, int(col::CurrentKM)}, std::pair{txtPrevouskm2, int(col::PreviousKM)},
                               std::pair{txtCurrentQty2, int(col::CurrentQty)}, std::pair{txtPreviosQty2, int(col::PreviousQty)},
                               std::pair{txtAvg, int(col::Average)}})
        Set_Kind(b, orv::entry::Column_Kind(c)->Message(QStringLiteral("Enter Numeric Values"), vbOKOnly + vbInformation));
    connect(Txt_Supplier, &QLineEdit::editingFinished, this, [this] {
        if (Chk_Warrenty->isChecked()) Txt_Warranty_Supl->setText(Txt_Supplier->text());
    });
    // InService_Left refuses by throwing, and Qt does not support an exception leaving a slot, so
    // the call is wrapped in Guard inside this plain connect.
    connect(DTP_InService_Dt, &DTPicker::LostFocus, this, [this] { orv::ui::Guard([this] { InService_Left(); }, orv::ui::vbOKOnly, this); });

    // Pick buttons.
    On(cmdTelMobile, &QPushButton::clicked, this, [this] {
        // The chosen number brings its employee, location and team along. Four columns are shown;
        // the fifth, the employee code, is read from the pick and goes into the employee box's
        // tag. The left join keeps numbers that have no employee.
        orv::ui::Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT T.DT_TELE_NO AS Telephone_Mobile, E.EM_NAME AS Employee,"
                                     " T.DT_LOCATION AS Location, T.DT_TEAM AS Team, T.DT_EMPLOYEE"
                                     " FROM ZB_TELEPHONES T LEFT JOIN ZB_EMPMST E ON E.EM_EMP_CODE = T.DT_EMPLOYEE"
                                     " ORDER BY T.DT_ID"),
                      {}, App_Conn(), 4, QStringLiteral("Select Telephone / Mobile"), 500, 500);
        const auto pick = Get_Lov_Object();
        txtTelMobile->setText(pick.Get_Column_1());
        txtEmployee->setText(pick.Get_Column_2());
        orv::ui::Set_Tag(txtEmployee, pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_5());
        mLocation = pick.Get_Column_3();
        mTeam = pick.Get_Column_4();
    });
    // The list is narrowed by the company Populate has kept. Location and team come from columns
    // five and six of the row, behind the three shown, and Transfer_To_grid writes them into the
    // line.
    On(cmdEmployee, &QPushButton::clicked, this, [this] {
        orv::ui::Lov_Picker lov;
        lov.Show_List(Get_Employee_List_Sql(kept().company), {}, App_Conn(), 3, QStringLiteral("Select Employee"), 500,
                      500);
        const auto pick = Get_Lov_Object();
        orv::ui::Set_Tag(txtEmployee, pick.Get_Column_1());
        txtEmployee->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
        mLocation = pick.Get_Column_5();
        mTeam = pick.Get_Column_6();
    });
    On(cmdREfGL, &QPushButton::clicked, this, [this] {
        Pick(txtRefGL, QStringLiteral("SELECT GM_GLCODE AS Code, GM_GLDESC AS Description FROM ZB_GLMST"), {}, 2,
             QStringLiteral("Select Referance GL"), 1, 2);
    });
    // Offers just the expense types of the group that the line's GL code belongs to. The cell is
    // read at the time of the click, because the constructor runs before the form is tied to a
    // line.
    On(cmdExpenseType, &QPushButton::clicked, this, [this] {
        Pick(txtExpenseType,
             QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_GROUP ="
                            " (SELECT GM_EXP_GROUP FROM ZB_GLMST WHERE GM_GLCODE = ?)"),
             {Cell(col::GLCode)}, 2, QStringLiteral("Select Expense Type"), 1, 2);
    });
    On(cmdEquity, &QPushButton::clicked, this, [this] {
        Pick(txtEquity, QStringLiteral("SELECT EM_ID, EM_SHORTNAME AS Equity_Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
             {}, 2, QStringLiteral("Select Equity Name"), 1, 2);
    });
    // Picking a vehicle also looks up its last readings for the group of this GL code. If nothing
    // was picked, the readings in the boxes stay as they are.
    On(cmd_VMCode, &QPushButton::clicked, this, [this] {
        Pick(txtVMCode, QStringLiteral("SELECT VH_CODE, VH_DESC AS Description FROM ZB_FIN_VEHICLES ORDER BY VH_DESC"), {},
             2, QStringLiteral("Select Vehicles"), 1, 2);
        if (!Code_Of(txtVMCode).isEmpty()) calculate_prev_grp2(Code_Of(txtVMCode), txtVMGrp->text());
    });
    // Repairs take their expense types from the fixed group '2', and not from the group of the
    // line's GL code. Populate_grp1 looks the description up with the same condition, so the two
    // must change together.
    On(cmd_ExpType_Repairs, &QPushButton::clicked, this, [this] {
        Pick(txtExpenseType_Repairs, QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_GROUP = '2'"),
             {}, 2, QStringLiteral("Select Vehicle Expense Type"), 1, 2);
    });
    On(Cmd_Tax_Group, &QPushButton::clicked, this, [this] {
        Pick(Txt_Tax_Group, QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description FROM ZB_FA_TAXGROUP"
                                           " ORDER BY TG_DESC"),
             {}, 2, QStringLiteral("Select Tax Group"), 1, 2);
        // Without a choice the focus goes back to the button, as the box itself is read-only and
        // can't be typed into.
        if (Code_Of(Txt_Tax_Group).isEmpty()) Try_Set_Focus(Cmd_Tax_Group);
    });
    On(Cmd_Subloc1, &QPushButton::clicked, this, [this] {
        const QString location = mLocation.trimmed();
        // A real location limits the list to its own sub-locations. Here the description is the
        // first column and the code the second, hence the last two arguments 2 and 1 where most
        // other lists have 1 and 2.
        if (!location.isEmpty() && location.toUpper() != QLatin1String("ALL")) {
            Pick(Txt_Subloc1, QStringLiteral("SELECT SL_DESC, SL_CODE FROM ZB_ASSET_SUBLOC1 WHERE SL_ACTIVE_YN = 'Y'"
                                             " AND SL_LOC_CODE = ? ORDER BY SL_DESC"),
                 {mLocation}, 1, QStringLiteral("Select Sub Location"), 2, 1);
            return;
        }
        // A line of no location of its own yet (none, or the "ALL" a new
        // line starts with: its GL code typed before its location): every
        // location's sub-locations, each beside its location, and the one
        // chosen gives the line its location.
        Pick(Txt_Subloc1, QStringLiteral("SELECT S.SL_DESC, S.SL_CODE, L.SM_DESC AS Location, S.SL_LOC_CODE"
                                         " FROM ZB_ASSET_SUBLOC1 S LEFT JOIN ZB_SUNDRYMST L ON L.SM_RECTYPE = 6"
                                         " AND L.SM_CODE = S.SL_LOC_CODE WHERE S.SL_ACTIVE_YN = 'Y'"
                                         " ORDER BY L.SM_DESC, S.SL_DESC"),
             {}, 3, QStringLiteral("Select Sub Location"), 2, 1);
        // The picker's result is still that of the Pick above. Column 4 is the location code, one
        // past the three columns shown, and it is taken over just when a sub-location was chosen,
        // so closing the list leaves the line's location alone.
        if (!Code_Of(Txt_Subloc1).isEmpty()) mLocation = Get_Lov_Object().Get_Column(4);
    });
    On(Cmd_Subloc2, &QPushButton::clicked, this, [this] {
        // The second level depends on the first: its query needs the code of the chosen
        // sub-location. The refusal comes before the list is opened.
        if (Code_Of(Txt_Subloc1).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Sub-Location1"));
        Pick(Txt_Subloc2, QStringLiteral("SELECT SL_DESC, SL_CODE FROM ZB_ASSET_SUBLOC2 WHERE SL_ACTIVE_YN = 'Y'"
                                         " AND SL_SUBLOC1_CODE = ? ORDER BY SL_DESC"),
             {Code_Of(Txt_Subloc1)}, 1, QStringLiteral("Select Sub Location"), 2, 1);
    });
    On(Cmd_AssetType, &QPushButton::clicked, this, [this] {
        Pick(Txt_AssetType, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST"
                                           " WHERE SM_RECTYPE = 51 AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
             {}, 2, QStringLiteral("Select Asset type"), 1, 2);
    });
    On(Cmd_Category, &QPushButton::clicked, this, [this] { Pick_Category(); });
    On(Cmd_Asset, &QPushButton::clicked, this, [this] { Pick_Leased_Asset(); });
}

// Text of a column in the line being edited. Without a grid, before Populate has tied the form to
// one or after Form_Unload has let it go, it is empty instead of a crash.
QString Ent_Referances::Cell(int c) const { return mGrid ? mGrid->TextMatrix(mRow, c) : QString(); }

// A column that has a kind is read through that kind; one without is parsed from the text it
// shows. Without a grid the result is an invalid date, which callers take as no date given.
QDate Ent_Referances::Cell_Date(int c) const {
    if (!mGrid) return QDate();
    if (mGrid->ColKind(c)) return Typed_Date(*mGrid, mRow, c);
    return orv::typed::Shown_Date(Cell(c));
}

// The same choice as in Cell_Date, for whole numbers. Without a grid the empty text of Cell goes
// through the parser.
qint64 Ent_Referances::Cell_Whole(int c) const {
    if (mGrid && mGrid->ColKind(c)) return Typed_Whole(*mGrid, mRow, c);
    return orv::typed::Shown_Whole(Cell(c));
}

// An empty box gives an empty cell and not a zero, so the line can still tell "not entered" from
// 0. A filled box is read as a figure and written out from that, not copied as typed.
QString Ent_Referances::Figure_Cell(const QLineEdit* box) {
    return Typed_Empty(box) ? QString() : orv::typed::Figure_Text(Typed_Figure(box));
}

// Shows a list and puts the chosen row into the box: codeColumn goes to the tag, textColumn to the
// text. shown is how many columns the user sees; later ones can still be read from the pick. For
// "SELECT SL_DESC, SL_CODE" with 2 and 1, the tag gets the code and the box the description.
void Ent_Referances::Pick(QLineEdit* box, const QString& sql, const QVariantList& values, int shown,
                          const QString& title, int codeColumn, int textColumn) {
    orv::ui::Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), shown, title, 500, 500);
    const auto pick = Get_Lov_Object();
    // An empty first column means nothing was chosen. Text and tag are then cleared together, so
    // closing a list also takes away an earlier choice. A query used here must therefore have a
    // first column that is filled in every row worth choosing.
    if (pick.Get_Column_1().isEmpty()) {
        box->clear();
        orv::ui::Set_Tag(box, QString());
        return;
    }
    orv::ui::Set_Tag(box, pick.Get_Column(codeColumn));
    box->setText(pick.Get_Column(textColumn));
}

namespace {
// A category's depreciation rate as the list gives it, shown to two decimals
// (rounded half away from zero on its own digits).
QString Rate_Text(const QString& v) { return orv::money::PaiseText(orv::typed::Shown_Figure(v).Units(2)); }
} // namespace

// Lists the active categories whose addition account is the line's GL code, and fills the whole
// category frame from the chosen row. Just the name is shown; the other seven columns are there
// for the boxes.
void Ent_Referances::Pick_Category() {
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT C.FC_CAT_NAME AS Category, C.FC_CATEGORY_ID, C.FC_BASIS_FLG, C.FC_DEPRE_RATE,"
                                 " C.FC_DEPRE_ACC, C.FC_ACCDEPRE_ACC, C.FC_ASSET_GRP, S.SM_DESC FROM ZB_FA_CATEGORIES C"
                                 " LEFT JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31 AND S.SM_CODE = C.FC_ASSET_GRP"
                                 " WHERE C.FC_ACTIVE_YN = 'Y' AND C.FC_ADDITION_ACC = ? ORDER BY C.FC_CATEGORY_ID"),
                  {Cell(col::GLCode)}, App_Conn(), 1, QStringLiteral("Select Category"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        // No choice puts the frame back to its neutral state: Cost as basis, rate "0.00" and no
        // codes. Checking Cost unchecks W.D.V. through the exclusive handler. The empty category
        // box then makes Document_Validate ask for a category.
        Txt_Category->clear();
        orv::ui::Set_Tag(Txt_Category, QString());
        Opt_Cost->setChecked(true);
        Txt_Dep_Rate->setText(QStringLiteral("0.00"));
        Txt_Dep_Code->clear();
        Txt_Acc_Dep_Code->clear();
        Txt_Asset_Group->clear();
        orv::ui::Set_Tag(Txt_Asset_Group, QString());
        return;
    }
    Txt_Category->setText(pick.Get_Column_1());
    orv::ui::Set_Tag(Txt_Category, pick.Get_Column_2());
    // "C" is cost and "R" is W.D.V. A category with another basis leaves both unchecked, and
    // Document_Validate then refuses for want of a depreciation method.
    Opt_Cost->setChecked(pick.Get_Column_3() == QLatin1String("C"));
    Opt_WDV->setChecked(pick.Get_Column_3() == QLatin1String("R"));
    // The rate is brought to two decimals before it is shown: 12.345 becomes 1235 hundredths and
    // appears as 12.35. That text is also what goes into the line.
    Txt_Dep_Rate->setText(Rate_Text(pick.Get_Column_4()));
    Txt_Dep_Code->setText(pick.Get_Column_5());
    Txt_Acc_Dep_Code->setText(pick.Get_Column_6());
    orv::ui::Set_Tag(Txt_Asset_Group, pick.Get_Column_7());
    Txt_Asset_Group->setText(pick.Get_Column_8());
}

// For a residual payment on a leased asset whose lease has been terminated. The list has the ended
// leases that have no residual asset yet and whose category posts to the line's GL code; the
// category and tax block of the leased asset's own record are taken over.
void Ent_Referances::Pick_Leased_Asset() {
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT L.LA_ASSET_CODE AS Code, L.LA_DESCRIPTION, L.LA_ID AS Identification,"
                                 " C.FC_CAT_NAME AS Category, C.FC_CATEGORY_ID, C.FC_BASIS_FLG, C.FC_DEPRE_RATE,"
                                 " C.FC_DEPRE_ACC, C.FC_ACCDEPRE_ACC, C.FC_ASSET_GRP, S.SM_DESC, A.AH_TAXBLOCK"
                                 " FROM ZB_FIN_LEASED_ASSETS L JOIN ZB_FA_ASSETS_HEADER A ON A.AH_ID = L.LA_FIXEDASSET_ID"
                                 " JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID"
                                 " JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31 AND S.SM_CODE = C.FC_ASSET_GRP"
                                 " WHERE L.LA_TERMINATE_YN = 'Y' AND L.LA_RESIDUAL_ASSET_ID IS NULL"
                                 " AND C.FC_ADDITION_ACC = ? ORDER BY L.LA_ASSET_CODE"),
                  {Cell(col::GLCode)}, App_Conn(), 3, QStringLiteral("Select Asset"), 500, 500);
    const auto pick = Get_Lov_Object();
    const bool chosen = !pick.Get_Column_1().isEmpty();
    // The box shows the description, column 2, while the tag takes the asset code, column 1. That
    // code is what goes into the line as its parent lease.
    Txt_Leased_Asset->setText(chosen ? pick.Get_Column_2() : QString());
    orv::ui::Set_Tag(Txt_Leased_Asset, pick.Get_Column_1());
    // With a leased asset chosen its category and tax group are given, so their pick buttons are
    // locked; clearing the choice opens them again. The boxes below are overwritten in both cases,
    // so a category picked earlier does not survive this list.
    Cmd_Category->setEnabled(!chosen);
    Cmd_Tax_Group->setEnabled(!chosen);
    Txt_Category->setText(pick.Get_Column_4());
    orv::ui::Set_Tag(Txt_Category, pick.Get_Column_5());
    if (chosen) {
        Opt_Cost->setChecked(pick.Get_Column_6() == QLatin1String("C"));
        Opt_WDV->setChecked(pick.Get_Column_6() == QLatin1String("R"));
        Txt_Dep_Rate->setText(Rate_Text(pick.Get_Column_7()));
    } else {
        Opt_Cost->setChecked(true);
        Txt_Dep_Rate->setText(QStringLiteral("0.00"));
    }
    Txt_Dep_Code->setText(pick.Get_Column_8());
    Txt_Acc_Dep_Code->setText(pick.Get_Column_9());
    orv::ui::Set_Tag(Txt_Asset_Group, pick.Get_Column_10());
    Txt_Asset_Group->setText(pick.Get_Column_11());
    // The list carries the tax block's code only, so its description is looked up here. Skipping
    // the lookup when nothing was chosen saves a query with an empty code.
    orv::ui::Set_Tag(Txt_Tax_Group, pick.Get_Column_12());
    Txt_Tax_Group->setText(chosen ? First_Value(QStringLiteral("SELECT TG_DESC AS FOUND FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?"),
                                                {pick.Get_Column_12()})
                                  : QString());
    // A residual payment adds no pieces, so the quantity is given as 0. It must not be left empty,
    // since the quantity is required for an asset and Document_Validate refuses an empty box.
    Txt_Quantity->setText(chosen ? QStringLiteral("0") : QString());
}

// Fills the previous readings of a vehicle from its latest record in the same group, the one with
// the highest transaction id. Called after a vehicle is picked; a line that is merely reopened
// shows its stored readings instead. The vehicle and group are passed twice, for the outer query
// and for the subquery.
void Ent_Referances::calculate_prev_grp2(const QString& vehicle, const QString& group) {
    Recordset rs;
    Init_Recordset(rs);
    // The GL code's vehicle group ("02"), as the form was given it.
    const qint64 grp = orv::typed::Shown_Whole(group);
    rs.Open(QStringLiteral("SELECT VM_CURRENT_KM, VM_CURRENT_FQTY FROM ZB_FIN_VM_DETAILS WHERE VM_ASSET_CODE = ?"
                           " AND VM_TM_DATAGRP = ? AND VM_TM_TRXID = (SELECT MAX(VM_TM_TRXID) FROM ZB_FIN_VM_DETAILS"
                           " WHERE VM_ASSET_CODE = ? AND VM_TM_DATAGRP = ?)"),
            {vehicle, grp, vehicle, grp});
    // A first record has nothing before it, so the previous readings become "0". Zeros and not
    // empty boxes are needed, because Document_Validate refuses an empty previous reading and the
    // user can't type into these boxes.
    if (rs.RecordCount() == 0) {
        txtPreviosQty2->setText(QStringLiteral("0"));
        txtPrevouskm2->setText(QStringLiteral("0"));
        txtPreviousKM1->setText(QStringLiteral("0"));
    } else if (grp == 2) {
        // Group 2 keeps both kilometres and fuel quantity; group 1 further down has a kilometre
        // box only. "02" and "2" both arrive here as the number 2.
        txtPreviosQty2->setText(rs["VM_CURRENT_FQTY"].Str());
        txtPrevouskm2->setText(rs["VM_CURRENT_KM"].Str());
    } else if (grp == 1) {
        txtPreviousKM1->setText(rs["VM_CURRENT_KM"].Str());
    }
    // The average belonged to the readings just replaced, so it starts again from 0.
    txtAvg->setText(QStringLiteral("0"));
}

// Runs when the focus leaves the in-service date. The date must lie in the kept asset year, both
// end days included; the refusal comes before the warranty dates are touched. An accepted date
// starts the warranty on that day and ends it one day later, as a starting value the user can
// change.
void Ent_Referances::InService_Left() {
    const QDate d = DTP_InService_Dt->Value();
    const Kept& k = kept();
    if (!k.yearStart.isValid() || !k.yearEnd.isValid() || d < k.yearStart || d > k.yearEnd)
        throw orv::db::Refusal(QStringLiteral("Invalid InService Date"), vbOKOnly + vbInformation);
    DTP_Warranty_From->Set_Value(d);
    DTP_Warranty_To->Set_Value(d.addDays(1));
}

// ---------------------------------------------------------------- loading a line

void Ent_Referances::Form_Load() {
    // The date comes from the server and not from the workstation. It is the starting value for
    // most dates; Load_Row afterwards replaces those for which the line holds a valid date.
    const QDate today = Get_Server_Date().date();
    Center_Form(*this);
    // Clears what an earlier showing left, so that a "C" seen after this one belongs to it.
    Flg_Cancel.clear();
    for (auto* d : {DTP_Ref[0], DTP_Ref[1], DTP_Ref[2], DTP_To, DTP_PolicyDate, DTP_TaxFrom, DTP_TaxTo, DTP_Validupto})
        d->Set_Value(today);
    DTP_From->Set_Value(Get_Year_Start(today));
    Chk_Warrenty->setChecked(true);
    // Called by hand since setChecked does not emit clicked. This is just a starting state:
    // Load_Row decides by the line's own warranty cell.
    Warranty_Clicked();
    DTP_Warranty_From->Set_Value(today);
    DTP_Warranty_To->Set_Value(today);
    // The computer dates start without a date, unlike the others, as none of them has to be given.
    for (auto* d : DTP_Comp) d->Set_Value(QDate());
}

// Common end of all ways out. The flag okClosing_ tells a close that the code has already
// accounted for from one by the window's button; the visible test leaves out a form that was
// loaded but not shown. The grid belongs to the caller, so the pointer and row are dropped here
// and Cell gives empty texts from then on.
void Ent_Referances::Form_Unload(bool&) {
    // Closed by the window's own button: as Cancel, so that the caller takes
    // the GL code back from a line whose details were never given.
    if (!okClosing_ && Is_Loaded() && isVisible()) Flg_Cancel = QStringLiteral("C");
    mGrid = nullptr;
    mRow = 0;
}

void Ent_Referances::Populate(orv::ui::VSFlexGrid& grid, int row, const QDate& docDate, const QString& docYear,
                              const QString& supplier, const QString& employeeCode, int company,
                              const QString& assetAllowed) {
    // Kept first, because both the employee list and Asset_Year_Open read the company from there
    // and not from an argument.
    kept().company = company;
    Flags f;
    {
        // The block ends the recordset's life before the modal form opens, so it is not held for
        // as long as the user thinks.
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(QStringLiteral("SELECT GM_PERIOD_YN, GM_EXP_GROUP, GM_EMPNO, GM_EQUITY_YN, GM_REF_GL, GM_TEL_MOBILE,"
                               " GM_REF1, GM_REF2, GM_REF3, GM_REF4, GM_VM_REF, GM_DATE1, GM_DATE2, GM_DATE3,"
                               " GM_ASSET_ADDITION, GM_LOCK_EMPLOYEE FROM ZB_GLMST WHERE GM_GLCODE = ?"),
                {grid.TextMatrix(row, col::GLCode)});
        if (rs.RecordCount() > 0) {
            f.found = true;
            f.period = rs["GM_PERIOD_YN"].Str();
            f.expGroup = rs["GM_EXP_GROUP"].Str();
            f.empNo = rs["GM_EMPNO"].Str();
            f.equity = rs["GM_EQUITY_YN"].Str();
            f.refGl = rs["GM_REF_GL"].Str();
            f.telMobile = rs["GM_TEL_MOBILE"].Str();
            // The column names are built from the index: i = 0 reads GM_REF1 and i = 3 reads
            // GM_REF4. The three dates below follow the same pattern.
            for (int i = 0; i < 4; ++i) f.ref[i] = rs[QStringLiteral("GM_REF%1").arg(i + 1)].Str();
            f.vmRef = rs["GM_VM_REF"].Str();
            for (int i = 0; i < 3; ++i) f.date[i] = rs[QStringLiteral("GM_DATE%1").arg(i + 1)].Str();
            f.asset = rs["GM_ASSET_ADDITION"].Str();
            f.lockEmployee = rs["GM_LOCK_EMPLOYEE"].Str();
        }
    }
    if (!f.Asks()) {
        // Nothing to ask, so the line counts as filled straight away. This is the same "Y" that
        // Transfer_To_grid sets after OK.
        grid.SetTextMatrix(row, col::FillGL, QStringLiteral("Y"));
        return;
    }
    auto& d = orv::ui::Instance<Ent_Referances>();
    // The order from here on matters. Grid and row come first, because Apply_Flags already reads
    // cells through the Populate_grp methods. Loading comes next, so that the defaults of
    // Form_Load are replaced by the line's values and not the other way round. Load_Row follows
    // Apply_Flags, so that its lock on the employee button has the last word.
    d.mGrid = &grid;
    d.mRow = row;
    d.Ensure_Loaded();
    // Team and location have no box on the form. They start as the line's own values, change with
    // a pick, and go back with OK, so a line where nothing was picked gets its own values again.
    d.mTeam = grid.TextMatrix(row, col::Team);
    d.mLocation = grid.TextMatrix(row, col::Location);
    d.Apply_Flags(f, assetAllowed);
    d.Load_Row(docDate, supplier, employeeCode);
    // The required mark on the description is how an asset GL code is recognised here, since
    // Apply_Flags sets it for those alone. If the year is closed, Asset_Year_Open has already
    // unloaded the form, so it must not be shown or touched after this.
    if (Is_Required(d.Txt_Asset_Desc) && !d.Asset_Year_Open(docYear)) return;
    d.Show_Modal();
}

// Turns the flags into enabled, required and visible fields. For the pick buttons and reference
// boxes it mostly turns things on and relies on the disabled state the constructor gave them.
void Ent_Referances::Apply_Flags(const Flags& f, const QString& assetAllowed) {
    if (f.period == QLatin1String("Y"))
        for (auto* d : {DTP_From, DTP_To}) {
            Set_Required(d);
            d->setEnabled(true);
        }
    // The required mark and the enabled button go together, so that a value that is demanded can
    // also be picked.
    auto ask = [](QLineEdit* box, QPushButton* button) {
        Set_Required(box, true);
        button->setEnabled(true);
    };
    // The expense flag holds a group and not a yes, so a filled one is enough. The equity,
    // reference GL and telephone flags below want exactly "Y".
    if (!f.expGroup.isEmpty()) ask(txtExpenseType, cmdExpenseType);
    if (!f.empNo.isEmpty() && f.empNo != QLatin1String("N")) ask(txtEmployee, cmdEmployee);
    if (f.equity == QLatin1String("Y")) ask(txtEquity, cmdEquity);
    if (f.refGl == QLatin1String("Y")) ask(txtRefGL, cmdREfGL);
    if (f.telMobile == QLatin1String("Y")) ask(txtTelMobile, cmdTelMobile);
    // Comes after the employee flag so that the lock wins. With both set the employee is still
    // required but can't be picked from its own list; the code then has to come from the line,
    // from the caller or with a telephone number.
    if (!f.lockEmployee.isEmpty()) cmdEmployee->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        if (!f.ref[i].isEmpty()) {
            // The flag is itself the caption. A GL code with "Bill No" as its first reference gets
            // a label "Bill No" and, if the box is left empty, the message "Enter Bill No". The
            // dates below work the same way.
            Set_Required(txtRef[i], true);
            txtRef[i]->setEnabled(true);
            lblRef[i]->setText(f.ref[i]);
        }
    for (int i = 0; i < 3; ++i)
        if (!f.date[i].isEmpty()) {
            Set_Required(DTP_Ref[i]);
            DTP_Ref[i]->setEnabled(true);
            lblDate[i]->setText(f.date[i]);
        }
    if (!f.vmRef.isEmpty()) {
        Fra_Vehicle_Dtl->setVisible(true);
        Fra_Vehicle_Dtl->setEnabled(true);
        fra_CompDtls->setVisible(false);
        // Must be filled for as long as the form is used: validation and transfer both go by this
        // hidden box and not by the flags, which are gone once Populate returns.
        txtVMGrp->setText(f.vmRef);
        // The group may be written with or without its leading zero, and both forms have to be
        // accepted. Transfer_To_grid makes the same comparison, so the two places must agree on
        // the spellings, or a group would be shown but not written back.
        if (f.vmRef == QLatin1String("01") || f.vmRef == QLatin1String("1")) {
            fra_Grp1->setVisible(true);
            Populate_grp1();
        } else if (f.vmRef == QLatin1String("02") || f.vmRef == QLatin1String("2")) {
            Fra_Grp2->setVisible(true);
            Populate_grp2();
        } else if (f.vmRef == QLatin1String("03") || f.vmRef == QLatin1String("3")) {
            fra_Grp3->setVisible(true);
            Populate_grp3();
        }
    } else {
        fra_CompDtls->setVisible(true);
        Fra_Vehicle_Dtl->setVisible(false);
    }
    // Decides last on the computer frame, which is seen just for an asset GL code: the settings
    // made in the vehicle branches above are overwritten here either way. Its visibility also
    // decides whether Transfer_To_grid writes the computer cells.
    if (f.asset == QLatin1String("Y")) {
        Frame_Asset_Details->setVisible(true);
        Frame_Asset_Details->setEnabled(true);
        fra_CompDtls->setVisible(true);
        for (QLineEdit* b : {Txt_Asset_Desc, Txt_Leased_Asset, Txt_Supplier, Txt_Category, Txt_Asset_Group, Txt_Dep_Rate,
                             Txt_Dep_Code, Txt_Acc_Dep_Code, Txt_Tax_Group, Txt_Quantity})
            Set_Required(b, true);
        Set_Required(DTP_InService_Dt);
    } else {
        Frame_Asset_Details->setVisible(false);
        fra_CompDtls->setVisible(false);
    }
    // After the branch above has enabled the frame, so that a caller who does not allow assets has
    // the last word. The frame is disabled and not hidden, so its values can still be seen.
    if (assetAllowed == QLatin1String("N")) Frame_Asset_Details->setEnabled(false);
}

// Brings the line's cells into the boxes, so that a line opened a second time shows what was
// entered before. The vehicle group's own fields are not handled here; Apply_Flags has loaded them
// already.
void Ent_Referances::Load_Row(const QDate& docDate, const QString& supplier, const QString& employeeCode) {
    auto date = [this](DTPicker* box, int c) {
        // An empty cell leaves the box at the default from Form_Load instead of blanking it. A new
        // line thus starts with today's date, or the year's start for the period's From.
        const QDate d = Cell_Date(c);
        if (d.isValid()) box->Set_Value(d);
    };
    auto codeName = [this](QLineEdit* box, int c, const QString& sql) {
        // The tag gets the code even if no description is found, so a code unknown to the master
        // goes back into the line unchanged. An empty code is not looked up at all.
        const QString code = Cell(c);
        orv::ui::Set_Tag(box, code);
        box->setText(code.isEmpty() ? QString() : First_Value(sql, {code}));
    };
    for (int i = 0; i < 3; ++i) date(DTP_Ref[i], col::RefDt1 + i);
    date(DTP_From, col::FromPeriod);
    date(DTP_To, col::ToPeriod);
    codeName(txtExpenseType, col::ExpenseType, QStringLiteral("SELECT EP_DESC AS FOUND FROM ZB_FIN_EXPTYPES WHERE EP_EXPCODE = ?"));
    codeName(txtEmployee, col::Employee, QStringLiteral("SELECT EM_NAME AS FOUND FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"));
    // An employee given by the caller replaces the one in the line and locks the button. It has to
    // come after the line's employee is loaded and after Apply_Flags may have enabled the button.
    if (!employeeCode.isEmpty()) {
        cmdEmployee->setEnabled(false);
        orv::ui::Set_Tag(txtEmployee, employeeCode);
        txtEmployee->setText(Get_Employee_Name(employeeCode));
    }
    {
        const QString code = Cell(col::Equity);
        // The tag keeps the cell's own text; the whole number is used for the lookup only.
        orv::ui::Set_Tag(txtEquity, code);
        txtEquity->setText(code.isEmpty() ? QString()
                                          : First_Value(QStringLiteral("SELECT EM_SHORTNAME AS FOUND FROM ZB_EQUITYMST WHERE EM_ID = ?"),
                                                        {Cell_Whole(col::Equity)}));
    }
    {
        // Reference GL codes (picked, the program's) are looked up as plain digits.
        const QString code = Cell(col::RefGL);
        orv::ui::Set_Tag(txtRefGL, code);
        // Only the lookup uses these digits. The tag above keeps the code as the line has it, so
        // OK without a new pick does not rewrite it.
        const QString digits = QString::number(orv::typed::Shown_Whole(code));
        txtRefGL->setText(First_Value(QStringLiteral("SELECT GM_GLDESC AS FOUND FROM ZB_GLMST WHERE GM_GLCODE = ?"), {digits}));
    }
    txtTelMobile->setText(Cell(col::TelMobile));
    for (int i = 0; i < 4; ++i) txtRef[i]->setText(Cell(col::Ref1 + i));
    {
        const QString code = Cell(col::AssetCd);
        orv::ui::Set_Tag(txtVMCode, code);
        txtVMCode->setText(code.isEmpty() ? QString()
                                          : First_Value(QStringLiteral("SELECT VH_DESC AS FOUND FROM ZB_FIN_VEHICLES WHERE VH_CODE = ?"),
                                                        {code}));
    }
    Txt_Asset_Desc->setText(Cell(col::AssetDesc));
    // The line's own in-service date comes first, then the document's date. If neither is valid
    // the box is left alone; Document_Validate checks whatever it holds against the asset year.
    const QDate inService = Cell_Date(col::InServiceDt);
    if (inService.isValid()) DTP_InService_Dt->Set_Value(inService);
    else if (docDate.isValid()) DTP_InService_Dt->Set_Value(docDate);
    if (Cell(col::Tangible) == QLatin1String("T")) Opt_Tangible->setChecked(true);
    else if (Cell(col::Tangible) == QLatin1String("I")) Opt_Intangible->setChecked(true);
    // The supplier comes from the caller and not from the line's cell. It must be set before the
    // warranty part below, because Warranty_Clicked copies it as the warranty's supplier.
    Txt_Supplier->setText(supplier.trimmed());
    {
        const QString code = Cell(col::Category);
        orv::ui::Set_Tag(Txt_Category, code);
        Txt_Category->setText(First_Value(QStringLiteral("SELECT FC_CAT_NAME AS FOUND FROM ZB_FA_CATEGORIES WHERE FC_CATEGORY_ID = ?"),
                                          {orv::typed::Shown_Whole(code)}));
    }
    codeName(Txt_Asset_Group, col::AssetGrp,
             QStringLiteral("SELECT SM_DESC AS FOUND FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 31 AND SM_CODE = ?"));
    Txt_Dep_Rate->setText(Cell(col::DepRate));
    // Both buttons are set from the cell, so an empty basis leaves neither chosen. That works
    // because these options are not auto-exclusive in Qt's sense.
    Opt_Cost->setChecked(Cell(col::Basis) == QLatin1String("C"));
    Opt_WDV->setChecked(Cell(col::Basis) == QLatin1String("R"));
    Txt_Dep_Code->setText(Cell(col::DepCode));
    Txt_Acc_Dep_Code->setText(Cell(col::AccDepCode));
    codeName(Txt_Tax_Group, col::TaxGroup, QStringLiteral("SELECT TG_DESC AS FOUND FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?"));
    Txt_Quantity->setText(Cell(col::Quantity));
    codeName(Txt_Leased_Asset, col::ParentLease,
             QStringLiteral("SELECT LA_DESCRIPTION AS FOUND FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?"));
    orv::ui::Set_Tag(Txt_Subloc1, Cell(col::SubLoc1));
    Txt_Subloc1->setText(Get_SubLoc1_Desc(Cell(col::SubLoc1)));
    orv::ui::Set_Tag(Txt_Subloc2, Cell(col::SubLoc2));
    Txt_Subloc2->setText(Get_SubLoc2_Desc(Cell(col::SubLoc2)));
    // Just a stored "Y" keeps the warranty on; an empty cell of a new line switches off the check
    // mark Form_Load had set. Warranty_Clicked goes first, as it enables the boxes and writes the
    // asset's supplier, which the line's own warranty supplier then replaces.
    if (Cell(col::WarrantyYN) == QLatin1String("Y")) {
        Chk_Warrenty->setChecked(true);
        Warranty_Clicked();
        Txt_Warranty_Srno->setText(Cell(col::WarrantySrNo));
        Txt_Warranty_Supl->setText(Cell(col::WarrantySupl));
        date(DTP_Warranty_From, col::WarrantyFrom);
        date(DTP_Warranty_To, col::WarrantyTo);
    } else {
        Chk_Warrenty->setChecked(false);
        Warranty_Clicked();
    }
    for (int i = 0; i < Comp_Texts; ++i) Txt_Comp[i]->setText(Cell(col::CompConfig + i));
    // Set without testing for a valid date, unlike the dates above: an empty cell has to give a
    // box without a date.
    for (int i = 0; i < Comp_Dates; ++i) DTP_Comp[i]->Set_Value(Cell_Date(Comp_First_Date + i));
    orv::ui::Set_Tag(Txt_AssetType, Cell(col::CompAssetType));
    // The asset type shows its code when loaded and its description after a pick. The line gets
    // the tag in both cases, and that is the code.
    Txt_AssetType->setText(Cell(col::CompAssetType));
    Txt_VavorID->setText(Cell(col::CompId));
}

// Reads the calendar for the document's year. A filled status other than "C" means open: the
// year's first and last day are kept for the in-service checks and the form may be shown. An empty
// status counts as closed. Distinct folds the year's rows that agree in these three columns.
bool Ent_Referances::Asset_Year_Open(const QString& docYear) {
    Recordset rs;
    Init_Recordset(rs);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_ASSETYEAR_STATUS, GC_YEAR_START_DATE, GC_YEAR_END_DATE"
                           " FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {kept().company, docYear});
    if (rs.RecordCount() == 0) return true;
    const QString status = rs["GC_ASSETYEAR_STATUS"].Str();
    if (!status.isEmpty() && status != QLatin1String("C")) {
        kept().yearStart = rs["GC_YEAR_START_DATE"].Date();
        kept().yearEnd = rs["GC_YEAR_END_DATE"].Date();
        return true;
    }
    // A closed year ends this use before the form has been seen: the line is marked as not filled
    // and the caller gets "C" as if the user had cancelled. The cell must be written before
    // Unload, because Form_Unload drops the grid.
    MsgBox(QStringLiteral("Asset Year is Closed, cannot add new asset"));
    if (mGrid) mGrid->SetTextMatrix(mRow, col::FillGL, QStringLiteral("N"));
    Flg_Cancel = QStringLiteral("C");
    okClosing_ = true;
    Unload();
    return false;
}

// Fields of the service and repair group. Both options are set from one cell: "S" checks Service,
// "R" checks Repairs, and an empty cell leaves both unchecked, so that Document_Validate makes the
// user choose.
void Ent_Referances::Populate_grp1() {
    TxtCurrentKM1->setText(Cell(col::CurrentKM));
    txtPreviousKM1->setText(Cell(col::PreviousKM));
    opt_Service->setChecked(Cell(col::RepairMaintain) == QLatin1String("S"));
    opt_Repaires->setChecked(Cell(col::RepairMaintain) == QLatin1String("R"));
    orv::ui::Set_Tag(txtExpenseType_Repairs, Cell(col::RMExpType));
    txtExpenseType_Repairs->setText(
        First_Value(QStringLiteral("SELECT EP_DESC AS FOUND FROM ZB_FIN_EXPTYPES WHERE EP_GROUP = '2' AND EP_EXPCODE = ?"),
                    {Cell(col::RMExpType)}));
    txtRMQty1->setText(Cell(col::RMQty));
}

// Fields of the fuel group. Kilometres share their columns with the repair group, as a line
// belongs to one vehicle group at a time. The previous readings are those stored in the line; they
// are looked up afresh only when a vehicle is picked.
void Ent_Referances::Populate_grp2() {
    txtCurrentKM2->setText(Cell(col::CurrentKM));
    txtCurrentQty2->setText(Cell(col::CurrentQty));
    txtPrevouskm2->setText(Cell(col::PreviousKM));
    txtPreviosQty2->setText(Cell(col::PreviousQty));
    opt_Yes2->setChecked(Cell(col::TankFull) == QLatin1String("Y"));
    Opt_NO2->setChecked(Cell(col::TankFull) == QLatin1String("N"));
    txtAvg->setText(Cell(col::Average));
}

// Restores insurance, tax or PUC from its letter. As setChecked does not emit clicked,
// Grp3_Option_Clicked is called by hand after each one; without it the option would be marked
// while its frame stayed hidden. An unknown or empty letter leaves all three frames hidden.
void Ent_Referances::Populate_grp3() {
    const QString kind = Cell(col::InsTaxPuc);
    auto date = [this](DTPicker* box, int c) {
        const QDate d = Cell_Date(c);
        if (d.isValid()) box->Set_Value(d);
    };
    if (kind == QLatin1String("I")) {
        opt_Insurance->setChecked(true);
        Grp3_Option_Clicked(opt_Insurance);
        txtPolicyNo->setText(Cell(col::PolicyNo));
        date(DTP_PolicyDate, col::PolicyDate);
    } else if (kind == QLatin1String("T")) {
        opt_Tax->setChecked(true);
        Grp3_Option_Clicked(opt_Tax);
        // The tax option is handled first, which hides the date frame while Yearly is unchecked.
        // "Y" then brings it into sight and loads the two dates; they come after the handler so
        // that the stored dates are what remains.
        if (Cell(col::TaxOnetimeYearly) == QLatin1String("O")) {
            opt_Onetime->setChecked(true);
            Grp3_Option_Clicked(opt_Onetime);
        } else if (Cell(col::TaxOnetimeYearly) == QLatin1String("Y")) {
            opt_yearly->setChecked(true);
            Grp3_Option_Clicked(opt_yearly);
            date(DTP_TaxFrom, col::TaxFrom);
            date(DTP_TaxTo, col::TaxTo);
        }
    } else if (kind == QLatin1String("P")) {
        opt_PUC->setChecked(true);
        Grp3_Option_Clicked(opt_PUC);
        date(DTP_Validupto, col::PucDate);
    }
}

// Common first step of changing the kind: all three frames are hidden and the caller then shows
// one, so two can't be in sight together.
void Ent_Referances::Grp3_Frames_invisible() {
    FraInsurance->setVisible(false);
    FraPUC->setVisible(false);
    fraTax->setVisible(false);
}

void Ent_Referances::Grp3_Option_Clicked(QRadioButton* which) {
    // The tax dates are in sight only for a yearly tax.
    if (which == opt_Insurance) {
        Grp3_Frames_invisible();
        FraInsurance->setVisible(true);
    } else if (which == opt_PUC) {
        Grp3_Frames_invisible();
        FraPUC->setVisible(true);
    } else if (which == opt_Tax) {
        Grp3_Frames_invisible();
        fraTax->setVisible(true);
        // Going back to Tax after another kind shows the dates again if Yearly is still marked,
        // since the yearly choice is not reset by changing the kind.
        FraFromToDt->setVisible(opt_yearly->isChecked());
    } else if (which == opt_yearly) {
        FraFromToDt->setVisible(true);
    } else if (which == opt_Onetime) {
        // A one-time tax has no period, so its dates are cleared and not just hidden. Changing
        // back to Yearly then starts from empty dates, and Document_Validate asks for them.
        FraFromToDt->setVisible(false);
        DTP_TaxFrom->Set_Value(QDate());
        DTP_TaxTo->Set_Value(QDate());
    }
}

void Ent_Referances::Warranty_Clicked() {
    // Goes by the state of the check box and not by the click, so it can be called after
    // setChecked too, and calling it twice gives the same result as once.
    const bool on = Chk_Warrenty->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Txt_Warranty_Srno), static_cast<QWidget*>(Txt_Warranty_Supl),
                       static_cast<QWidget*>(DTP_Warranty_From), static_cast<QWidget*>(DTP_Warranty_To)})
        w->setEnabled(on);
    Set_Bold(DTP_Warranty_From, on);
    Set_Bold(DTP_Warranty_To, on);
    if (on) {
        Set_Required(Txt_Warranty_Srno, true);
        Set_Required(Txt_Warranty_Supl, true);
        // Starts from the asset's supplier. Load_Row has to write a stored warranty supplier after
        // this call, or it would be lost.
        Txt_Warranty_Supl->setText(Txt_Supplier->text());
    } else {
        // Switching off clears both texts, so they do not come back when the box is checked again;
        // the supplier is then copied anew and the serial number typed again.
        Txt_Warranty_Srno->clear();
        Txt_Warranty_Supl->clear();
        Set_Required(Txt_Warranty_Srno, false);
        Set_Required(Txt_Warranty_Supl, false);
    }
}

// ---------------------------------------------------------------- OK and Cancel

void Ent_Referances::Document_Validate() {
    // Refuses with the field's message; the focus goes to the field to correct.
    auto fail = [](const QString& message, QWidget* focus, int icon = 0) {
        // Throwing ends the whole validation, so the user gets one message at a time, in the order
        // of the tests below, and cmdOK_Click does not reach the transfer. A null focus is passed
        // where there is no one field to go to.
        throw orv::db::Refusal(message, vbOKOnly + icon).Focus(focus);
    };
    // Fields that the GL code does not ask for pass unseen, so the tests can be written for the
    // whole form without repeating the flags.
    auto empty = [](const QLineEdit* b) { return Is_Required(b) && b->text().isEmpty(); };
    auto noDate = [](const DTPicker* d) { return Is_Required(d) && !d->Value().isValid(); };
    // The message is built from the label, which Apply_Flags has set to the GL master's caption,
    // so the user reads the name of the field as it is on the screen.
    for (int i = 0; i < 4; ++i)
        if (empty(txtRef[i])) fail(QStringLiteral("Enter ") + lblRef[i]->text(), txtRef[i]);
    for (int i = 0; i < 3; ++i)
        if (noDate(DTP_Ref[i])) fail(QStringLiteral("Enter ") + lblDate[i]->text(), DTP_Ref[i]);
    if (noDate(DTP_From)) fail(QStringLiteral("Enter From Date"), DTP_From);
    if (noDate(DTP_To)) fail(QStringLiteral("Enter To Date"), DTP_To);
    // For picked values the focus goes to the button, as the box beside it is read-only.
    if (empty(txtRefGL)) fail(QStringLiteral("Enter Referance GL"), cmdREfGL, vbInformation);
    if (empty(txtExpenseType)) fail(QStringLiteral("Select Expense Type"), cmdExpenseType, vbInformation);
    if (empty(txtEmployee)) fail(QStringLiteral("Select Employee"), cmdEmployee, vbInformation);
    if (empty(txtEquity)) fail(QStringLiteral("Select Equity Type"), cmdEquity, vbInformation);
    if (empty(txtTelMobile)) fail(QStringLiteral("Enter Telephone / Mobile"), txtTelMobile, vbInformation);
    // Not tied to the required mark but to the hidden group: a vehicle GL code can't go through
    // without a vehicle. The test is on the description, so a stored code that the vehicle master
    // does not know counts as empty.
    if (!txtVMGrp->text().isEmpty() && txtVMCode->text().isEmpty())
        fail(QStringLiteral("Enter VM Code"), nullptr, vbInformation);
    const int info = vbInformation;
    // Apply_Flags shows at most one of the three group frames, hence one chain of tests. isHidden
    // asks for the frame's own state, and so tells which group was chosen.
    if (!fra_Grp1->isHidden()) {
        if (TxtCurrentKM1->text().isEmpty()) fail(QStringLiteral("Enter Current KM"), TxtCurrentKM1, info);
        if (txtPreviousKM1->text().isEmpty()) fail(QStringLiteral("Enter Previous KM"), txtPreviousKM1, info);
        if (!opt_Service->isChecked() && !opt_Repaires->isChecked())
            fail(QStringLiteral("Select Type of Repairs"), nullptr, info);
    } else if (!Fra_Grp2->isHidden()) {
        if (txtCurrentKM2->text().isEmpty()) fail(QStringLiteral("Enter Current KM"), txtCurrentKM2, info);
        if (txtCurrentQty2->text().isEmpty())
            fail(QStringLiteral("Enter Current Quantity"), txtCurrentQty2, info);
        if (txtPrevouskm2->text().isEmpty()) fail(QStringLiteral("Enter Previous KM"), txtPrevouskm2, info);
        if (txtPreviosQty2->text().isEmpty())
            fail(QStringLiteral("Enter Previous Quantity"), txtPreviosQty2, info);
        if (!opt_Yes2->isChecked() && !Opt_NO2->isChecked())
            fail(QStringLiteral("Select Tank Full or not"), nullptr, info);
    } else if (!fra_Grp3->isHidden()) {
        if (!opt_Insurance->isChecked() && !opt_Tax->isChecked() && !opt_PUC->isChecked())
            fail(QStringLiteral("Select Expense Type"), nullptr, info);
        if (opt_Insurance->isChecked() && txtPolicyNo->text().isEmpty())
            fail(QStringLiteral("Enter Policy No"), txtPolicyNo, info);
        if (opt_Insurance->isChecked() && !DTP_PolicyDate->Value().isValid())
            fail(QStringLiteral("Enter Policy Date"), nullptr, info);
        if (opt_Tax->isChecked() && !opt_Onetime->isChecked() && !opt_yearly->isChecked())
            fail(QStringLiteral("Enter Tax Period"), nullptr, info);
        if (opt_PUC->isChecked() && !DTP_Validupto->Value().isValid())
            fail(QStringLiteral("Enter PUC Valid Uptp Period"), nullptr, info);
        // Both ends of a yearly period are needed. A one-time tax skips this test, as its dates
        // have been cleared on purpose.
        if (opt_Tax->isChecked() && opt_yearly->isChecked() &&
            (!DTP_TaxFrom->Value().isValid() || !DTP_TaxTo->Value().isValid()))
            fail(QStringLiteral("Enter Tax Period"), nullptr, info);
    }
    // What follows is for assets alone, including the tests that do not look at a required mark,
    // such as sub-location and basis. Tests for other GL codes have to stand above this line.
    if (Frame_Asset_Details->isHidden()) return;
    if (empty(Txt_Asset_Desc)) fail(QStringLiteral("Enter Asset Description"), Txt_Asset_Desc);
    if (!Opt_Tangible->isChecked() && !Opt_Intangible->isChecked())
        fail(QStringLiteral("Select Tangible Yes / No"), nullptr, info);
    if (empty(Txt_Supplier)) fail(QStringLiteral("Supplier Should Not Be Blank"), nullptr);
    if (empty(Txt_Category)) fail(QStringLiteral("Select Category"), Cmd_Category);
    if (empty(Txt_Asset_Group)) fail(QStringLiteral("Select Asset Group"), nullptr);
    if (empty(Txt_Dep_Rate)) fail(QStringLiteral("Enter Depreciation Rate"), Txt_Dep_Rate);
    if (!Opt_Cost->isChecked() && !Opt_WDV->isChecked())
        fail(QStringLiteral("Select Depreciation Method ( Basis )"), nullptr, info);
    if (empty(Txt_Dep_Code)) fail(QStringLiteral("Select Depreciation Code"), nullptr);
    if (empty(Txt_Acc_Dep_Code)) fail(QStringLiteral("Select Accumulated Depreciation Code"), nullptr);
    if (empty(Txt_Tax_Group)) fail(QStringLiteral("Select Tax Group"), Cmd_Tax_Group);
    if (empty(Txt_Quantity)) fail(QStringLiteral("Enter Quantity"), Txt_Quantity);
    // Tested again although InService_Left does so on leaving the box: the date set by Load_Row
    // may be confirmed without the box ever having had the focus. First and last day of the year
    // are accepted, the day after is refused.
    const QDate d = DTP_InService_Dt->Value();
    const Kept& k = kept();
    if (!k.yearStart.isValid() || !k.yearEnd.isValid() || !d.isValid() || d < k.yearStart || d > k.yearEnd)
        fail(QStringLiteral("Invalid InService Date"), DTP_InService_Dt, info);
    // Asked for by the asset frame itself, so no required mark is looked at. The second can be
    // picked only after the first, which is why the first is tested before it.
    if (Txt_Subloc1->text().isEmpty()) fail(QStringLiteral("Select Sub Location(1)"), Cmd_Subloc1);
    if (Txt_Subloc2->text().isEmpty()) fail(QStringLiteral("Enter Sub Location(2)"), nullptr);
}

// Writes the form back into the line; called after Document_Validate has passed. The first part
// goes by the required marks, the later parts by which frames are in sight, and the vehicle part
// by the hidden group.
void Ent_Referances::Transfer_To_grid(orv::ui::VSFlexGrid& g, int row) {
    auto S = [&](int c, const QString& v) { g.SetTextMatrix(row, c, v); };
    auto D = [](const DTPicker* d) { return Date_Cell_Text(d->Value()); };
    // Only the fields the line's GL code asks for go back into the line:
    // the rest keep what the line held.
    auto asked = [](const QWidget* w) { return w->isEnabled(); };
    // Reached by offset, so the three date columns must follow each other from RefDt1 on, as the
    // four reference columns must from Ref1 on.
    for (int i = 0; i < 3; ++i)
        if (Is_Required(DTP_Ref[i])) S(col::RefDt1 + i, D(DTP_Ref[i]));
    if (Is_Required(DTP_From)) S(col::FromPeriod, D(DTP_From));
    if (Is_Required(DTP_To)) S(col::ToPeriod, D(DTP_To));
    // The line takes the code from the tag and not the description in the box. For the telephone
    // below there is no separate code, so its text is the value.
    if (Is_Required(txtExpenseType)) S(col::ExpenseType, Code_Of(txtExpenseType));
    // Wider than the others, because an employee can arrive without being asked for: with a
    // telephone number or from the caller. An empty code overwrites the cell just when the
    // employee was required or could be picked; otherwise the line keeps what it held.
    if (Is_Required(txtEmployee) || !Code_Of(txtEmployee).isEmpty() || asked(cmdEmployee))
        S(col::Employee, Code_Of(txtEmployee));
    // A line whose team is locked keeps it, whatever team came with the employee or telephone
    // picked.
    if (g.TextMatrix(row, col::LockTeam).isEmpty()) S(col::Team, mTeam);
    {
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10"
                               " AND SM_CODE <> '00' AND UPPER(SM_CODE) = ?"),
                {mTeam.toUpper()});
        // The team's record names a segment for the line: its code goes to the team's form type
        // and its description to the form column. That is done only if the GL code has not already
        // given a form type. A team without a segment empties both cells.
        if (rs.RecordCount() > 0 && g.TextMatrix(row, col::GLFormType).isEmpty()) {
            const QString ref = rs["SM_REF"].Str();
            S(col::Form, ref.isEmpty() ? QString() : Get_Segment_Desc(ref));
            S(col::TeamFormType, ref);
        }
    }
    // Written without a test, since it began as the line's own location and has changed only if an
    // employee, a telephone or a sub-location was picked.
    S(col::Location, mLocation);
    if (Is_Required(txtEquity)) S(col::Equity, Code_Of(txtEquity));
    if (Is_Required(txtRefGL)) S(col::RefGL, Code_Of(txtRefGL));
    if (Is_Required(txtTelMobile)) S(col::TelMobile, txtTelMobile->text());
    for (int i = 0; i < 4; ++i)
        if (Is_Required(txtRef[i])) S(col::Ref1 + i, txtRef[i]->text());
    S(col::FillGL, QStringLiteral("Y"));
    if (!txtVMGrp->text().isEmpty()) {
        S(col::DataGroup, txtVMGrp->text());
        S(col::AssetCd, Code_Of(txtVMCode));
    }
    // Hidden means the GL code is not for an asset, and the asset cells are then left alone.
    if (!Frame_Asset_Details->isHidden()) {
        const QString desc = Txt_Asset_Desc->text().trimmed();
        S(col::AssetDesc, desc);
        // The asset's description also becomes the line's particulars; a blank one does not wipe
        // out what stands there.
        if (!desc.isEmpty()) S(col::Particulars, desc);
        S(col::InServiceDt, D(DTP_InService_Dt));
        S(col::Supplier, Txt_Supplier->text());
        S(col::Category, Code_Of(Txt_Category));
        S(col::AssetGrp, Code_Of(Txt_Asset_Group));
        S(col::DepRate, Txt_Dep_Rate->text());
        if (Opt_Cost->isChecked()) S(col::Basis, QStringLiteral("C"));
        else if (Opt_WDV->isChecked()) S(col::Basis, QStringLiteral("R"));
        if (Opt_Tangible->isChecked()) S(col::Tangible, QStringLiteral("T"));
        else if (Opt_Intangible->isChecked()) S(col::Tangible, QStringLiteral("I"));
        S(col::DepCode, Txt_Dep_Code->text());
        S(col::AccDepCode, Txt_Acc_Dep_Code->text());
        S(col::TaxGroup, Code_Of(Txt_Tax_Group));
        S(col::Quantity, Figure_Cell(Txt_Quantity));
        S(col::ParentLease, Code_Of(Txt_Leased_Asset));
        S(col::SubLoc1, Code_Of(Txt_Subloc1));
        S(col::SubLoc2, Code_Of(Txt_Subloc2));
        // Without a warranty the four cells are emptied and not skipped, so that details from an
        // earlier OK do not stay in the line beside an "N".
        const bool warranty = Chk_Warrenty->isChecked();
        S(col::WarrantyYN, warranty ? QStringLiteral("Y") : QStringLiteral("N"));
        S(col::WarrantySrNo, warranty ? Txt_Warranty_Srno->text() : QString());
        S(col::WarrantySupl, warranty ? Txt_Warranty_Supl->text() : QString());
        S(col::WarrantyFrom, warranty ? D(DTP_Warranty_From) : QString());
        S(col::WarrantyTo, warranty ? D(DTP_Warranty_To) : QString());
    }
    if (!fra_CompDtls->isHidden()) {
        for (int i = 0; i < Comp_Texts; ++i) S(col::CompConfig + i, Txt_Comp[i]->text());
        // Dates that were not given become whatever Date_Cell_Text makes of an invalid date; they
        // are written regardless, so a date taken away by the user also leaves the line.
        for (int i = 0; i < Comp_Dates; ++i) S(Comp_First_Date + i, D(DTP_Comp[i]));
        S(col::CompAssetType, Code_Of(Txt_AssetType));
        S(col::CompId, Txt_VavorID->text());
    }
    // Same spellings as in Apply_Flags. The methods called here write through mGrid and mRow and
    // not through this method's arguments, so it must be called with those two, as cmdOK_Click
    // does.
    const QString grp = txtVMGrp->text();
    if (grp == QLatin1String("01") || grp == QLatin1String("1")) Transfer_grp1();
    else if (grp == QLatin1String("02") || grp == QLatin1String("2")) Transfer_grp2();
    else if (grp == QLatin1String("03") || grp == QLatin1String("3")) Transfer_grp3();
    // Leaves the grid's current column on the amount, the next thing to enter once the details are
    // given.
    g.SetCol(col::Amount);
}

// Counterpart of Populate_grp1. The figures pass through Figure_Cell, so an empty repair quantity
// stays empty in the line. One of the two options is checked by now, as Document_Validate has
// refused otherwise.
void Ent_Referances::Transfer_grp1() {
    auto& g = *mGrid;
    g.SetTextMatrix(mRow, col::CurrentKM, Figure_Cell(TxtCurrentKM1));
    g.SetTextMatrix(mRow, col::PreviousKM, Figure_Cell(txtPreviousKM1));
    if (opt_Service->isChecked()) g.SetTextMatrix(mRow, col::RepairMaintain, QStringLiteral("S"));
    else if (opt_Repaires->isChecked()) g.SetTextMatrix(mRow, col::RepairMaintain, QStringLiteral("R"));
    g.SetTextMatrix(mRow, col::RMExpType, Code_Of(txtExpenseType_Repairs));
    g.SetTextMatrix(mRow, col::RMQty, Figure_Cell(txtRMQty1));
}

// Counterpart of Populate_grp2, with the same columns and the same "Y" and "N". A column added to
// one of the two has to be added to the other, or it would be lost when the line is opened again.
void Ent_Referances::Transfer_grp2() {
    auto& g = *mGrid;
    g.SetTextMatrix(mRow, col::CurrentKM, Figure_Cell(txtCurrentKM2));
    g.SetTextMatrix(mRow, col::CurrentQty, Figure_Cell(txtCurrentQty2));
    g.SetTextMatrix(mRow, col::PreviousKM, Figure_Cell(txtPrevouskm2));
    g.SetTextMatrix(mRow, col::PreviousQty, Figure_Cell(txtPreviosQty2));
    if (opt_Yes2->isChecked()) g.SetTextMatrix(mRow, col::TankFull, QStringLiteral("Y"));
    else if (Opt_NO2->isChecked()) g.SetTextMatrix(mRow, col::TankFull, QStringLiteral("N"));
    g.SetTextMatrix(mRow, col::Average, Figure_Cell(txtAvg));
}

// Counterpart of Populate_grp3: writes the letter of the chosen kind and the cells that belong to
// it, "I" with policy number and date, "T" with its period, "P" with its valid-upto date.
void Ent_Referances::Transfer_grp3() {
    auto& g = *mGrid;
    auto D = [](const DTPicker* d) { return Date_Cell_Text(d->Value()); };
    if (opt_Insurance->isChecked()) {
        g.SetTextMatrix(mRow, col::InsTaxPuc, QStringLiteral("I"));
        g.SetTextMatrix(mRow, col::PolicyNo, txtPolicyNo->text());
        g.SetTextMatrix(mRow, col::PolicyDate, D(DTP_PolicyDate));
    } else if (opt_Tax->isChecked()) {
        g.SetTextMatrix(mRow, col::InsTaxPuc, QStringLiteral("T"));
        if (opt_Onetime->isChecked()) {
            g.SetTextMatrix(mRow, col::TaxOnetimeYearly, QStringLiteral("O"));
        } else if (opt_yearly->isChecked()) {
            g.SetTextMatrix(mRow, col::TaxOnetimeYearly, QStringLiteral("Y"));
            g.SetTextMatrix(mRow, col::TaxFrom, D(DTP_TaxFrom));
            g.SetTextMatrix(mRow, col::TaxTo, D(DTP_TaxTo));
        }
    } else if (opt_PUC->isChecked()) {
        g.SetTextMatrix(mRow, col::InsTaxPuc, QStringLiteral("P"));
        g.SetTextMatrix(mRow, col::PucDate, D(DTP_Validupto));
    }
}

// Validation goes first and leaves by an exception, so a refused form stays open and the line is
// untouched. The transfer has to precede Unload, since Form_Unload drops the grid and row.
// okClosing_ is set before Unload, or Form_Unload would take the close for a cancel and set "C".
void Ent_Referances::cmdOK_Click() {
    Document_Validate();
    if (!mGrid) return;
    Transfer_To_grid(*mGrid, mRow);
    Flg_Cancel.clear();
    okClosing_ = true;
    Unload();
}

// Writes nothing to the grid: the line keeps its cells, and it is for the caller to act on "C".
// The flag is set here, so Form_Unload is told that this close is accounted for.
void Ent_Referances::cmdCancel_Click() {
    Flg_Cancel = QStringLiteral("C");
    okClosing_ = true;
    Unload();
}

// Ends the form's use from outside and resets what outlives it. If no form exists, just the
// statics are reset. Flg_Cancel is cleared after Unload, so nothing set on the way out remains,
// and the kept company and asset year are emptied, so that a later use has to find its own.
void Ent_Referances::Release_Instance() {
    if (auto* d = orv::ui::Existing_Instance<Ent_Referances>()) {
        d->okClosing_ = true;
        d->Unload();
    }
    Flg_Cancel.clear();
    kept() = Kept{};
}
