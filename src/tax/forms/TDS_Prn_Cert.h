#pragma once
#include "platform/ui/Form.h"
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/forms/Tds_Cert_Picks.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// The Form 16A certificates of a company, TDS GL code and year: the first
// print of numbered certificates (which marks them printed) and their
// listing, and the reprint of printed ones. Both write "TDS.txt" with the
// one certificate writer.
class Tds_Cert_Print_Form : public orv::ui::Form, protected orv::tax::Cert_Range_Header {
    Q_OBJECT
public:
    explicit Tds_Cert_Print_Form(bool reprint);

protected:
    void Form_Load() override;

    void Check_Print_Selection();  // throws the refusal
    // Writes the certificates into TDS.txt; the rows written (none when
    // nothing was).
    std::vector<orv::tax::Tax_Row_Key> Print_Certificates();
    void Cmd_Listing_Click();

    const bool reprint_;
    QLineEdit* txt_year = nullptr;
    QPushButton* cmd_year = nullptr;
    orv::ui::DTPicker* DTP_From = nullptr;
    orv::ui::DTPicker* DTP_To = nullptr;
    QPushButton* Cmd_Print = nullptr;
    QPushButton* Cmd_Listing = nullptr;
};

// "Print TDS Certificate".
class TDS_Prn_Cert : public Tds_Cert_Print_Form {
    Q_OBJECT
public:
    TDS_Prn_Cert() : Tds_Cert_Print_Form(false) {}
};

// "Reprint TDS Certificate": prints printed certificates again, changing nothing.
class TDS_RePrn_Cert : public Tds_Cert_Print_Form {
    Q_OBJECT
public:
    TDS_RePrn_Cert() : Tds_Cert_Print_Form(true) {}
};
