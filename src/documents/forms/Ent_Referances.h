#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QDate>
#include <QPointer>
#include <QString>

// "Additonal Information for Gl ": the line details dialog. It asks for
// what a voucher line's GL code demands (a period, an expense type, an
// employee, an equity, a reference GL code, a telephone, reference texts
// and dates, vehicle readings, the asset it adds) and writes them into the
// line's hidden columns. Nothing here touches the database but to read.
//
//     Ent_Referances::Populate(grid, row, docDate, year, supplier, employee, company);
//     // the row's col::FillGL: "Y" after OK or when the GL code asks for
//     // nothing, "N" when the asset year is closed;
//     // Ent_Referances::Flg_Cancel: "C" after Cancel (the window's close
//     // button included) or a closed asset year, empty after OK.
//
// Every use starts from the dialog's designed state. The outcome and the
// asset year it found outlive the window until Release_Instance.
class Ent_Referances : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_Referances();

    static QString Flg_Cancel;

    // Shows the dialog modally for a row of a line grid when the row's GL
    // code asks for details; marks the row "Y" at once when it asks for none.
    // assetAllowed "N" shows the asset details read-only.
    static void Populate(orv::ui::VSFlexGrid& grid, int row, const QDate& docDate, const QString& docYear,
                         const QString& supplier, const QString& employeeCode, int company,
                         const QString& assetAllowed = QString());
    // Forgets the outcome and the asset year of the last use.
    static void Release_Instance();

    // Public for the entry forms' References buttons and tests.
    void Document_Validate();
    void Transfer_To_grid(orv::ui::VSFlexGrid& grid, int row);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    struct Flags;
    void Apply_Flags(const Flags& f, const QString& assetAllowed);
    void Load_Row(const QDate& docDate, const QString& supplier, const QString& employeeCode);
    bool Asset_Year_Open(const QString& docYear);
    void Populate_grp1();
    void Populate_grp2();
    void Populate_grp3();
    void Grp3_Frames_invisible();
    void Warranty_Clicked();
    void Grp3_Option_Clicked(QRadioButton* which);
    void Transfer_grp1();
    void Transfer_grp2();
    void Transfer_grp3();
    void cmdOK_Click();
    void cmdCancel_Click();
    void calculate_prev_grp2(const QString& vehicle, const QString& group);
    void InService_Left();
    void Pick(QLineEdit* box, const QString& sql, const QVariantList& values, int shown, const QString& title,
              int codeColumn, int textColumn);
    void Pick_Category();
    void Pick_Leased_Asset();
    QString Cell(int c) const;
    // A date cell of the line: by its column's kind where it has one (a
    // typed date), else as the program wrote it.
    QDate Cell_Date(int c) const;
    qint64 Cell_Whole(int c) const;
    // A number box's typed figure as the line's cell holds it: empty when
    // the box is.
    static QString Figure_Cell(const QLineEdit* box);

    QPointer<orv::ui::VSFlexGrid> mGrid;
    int mRow = 0;
    QString mTeam, mLocation;
    bool okClosing_ = false;

public:
    // References.
    orv::ui::DTPicker *DTP_From = nullptr, *DTP_To = nullptr;
    QLineEdit *txtExpenseType = nullptr, *txtEmployee = nullptr, *txtEquity = nullptr, *txtRefGL = nullptr,
              *txtTelMobile = nullptr;
    QPushButton *cmdExpenseType = nullptr, *cmdEmployee = nullptr, *cmdEquity = nullptr, *cmdREfGL = nullptr,
                *cmdTelMobile = nullptr;
    QLineEdit* txtRef[4] = {};
    QLabel* lblRef[4] = {};
    orv::ui::DTPicker* DTP_Ref[3] = {};
    QLabel* lblDate[3] = {};
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    // Vehicle.
    QGroupBox *Fra_Vehicle_Dtl = nullptr, *fra_Grp1 = nullptr, *Fra_Grp2 = nullptr, *fra_Grp3 = nullptr;
    QLineEdit *txtVMCode = nullptr, *txtVMGrp = nullptr;
    QPushButton* cmd_VMCode = nullptr;
    QLineEdit *TxtCurrentKM1 = nullptr, *txtPreviousKM1 = nullptr, *txtExpenseType_Repairs = nullptr,
              *txtRMQty1 = nullptr;
    QPushButton* cmd_ExpType_Repairs = nullptr;
    QRadioButton *opt_Service = nullptr, *opt_Repaires = nullptr;
    QLineEdit *txtCurrentKM2 = nullptr, *txtCurrentQty2 = nullptr, *txtPrevouskm2 = nullptr,
              *txtPreviosQty2 = nullptr, *txtAvg = nullptr;
    QRadioButton *opt_Yes2 = nullptr, *Opt_NO2 = nullptr;
    QRadioButton *opt_Insurance = nullptr, *opt_Tax = nullptr, *opt_PUC = nullptr, *opt_Onetime = nullptr,
                 *opt_yearly = nullptr;
    QGroupBox *FraInsurance = nullptr, *fraTax = nullptr, *FraPUC = nullptr, *FraFromToDt = nullptr;
    QLineEdit* txtPolicyNo = nullptr;
    orv::ui::DTPicker *DTP_PolicyDate = nullptr, *DTP_TaxFrom = nullptr, *DTP_TaxTo = nullptr,
                      *DTP_Validupto = nullptr;
    // Computer specifications.
    QGroupBox* fra_CompDtls = nullptr;
    QLineEdit* Txt_Comp[8] = {};  // Txt_Config .. Txt_Srno
    orv::ui::DTPicker* DTP_Comp[4] = {};  // DTP_InstDate .. DTP_AMC_StartDate
    QLineEdit *Txt_AssetType = nullptr, *Txt_VavorID = nullptr;
    QPushButton* Cmd_AssetType = nullptr;
    // Asset.
    QGroupBox *Frame_Asset_Details = nullptr, *Frame_Category = nullptr;
    QLineEdit *Txt_Asset_Desc = nullptr, *Txt_Supplier = nullptr, *Txt_Category = nullptr, *Txt_Asset_Group = nullptr,
              *Txt_Dep_Rate = nullptr, *Txt_Dep_Code = nullptr, *Txt_Acc_Dep_Code = nullptr, *Txt_Tax_Group = nullptr,
              *Txt_Quantity = nullptr, *Txt_Leased_Asset = nullptr, *Txt_Subloc1 = nullptr, *Txt_Subloc2 = nullptr,
              *Txt_Warranty_Srno = nullptr, *Txt_Warranty_Supl = nullptr, *Txt_Identification_No = nullptr;
    QPushButton *Cmd_Category = nullptr, *Cmd_Tax_Group = nullptr, *Cmd_Asset = nullptr, *Cmd_Subloc1 = nullptr,
                *Cmd_Subloc2 = nullptr, *Cmd_Build_ID = nullptr;
    orv::ui::DTPicker *DTP_InService_Dt = nullptr, *DTP_Warranty_From = nullptr, *DTP_Warranty_To = nullptr;
    QRadioButton *Opt_Tangible = nullptr, *Opt_Intangible = nullptr, *Opt_Cost = nullptr, *Opt_WDV = nullptr;
    QCheckBox* Chk_Warrenty = nullptr;
};
