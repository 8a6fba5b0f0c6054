#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "tax/core/Tds_Cert_Rows.h"
#include "tax/forms/Tds_Cert_Picks.h"
#include "platform/ui/Form_Fwd.h"

#include <vector>

// "Update Certificate Date": the issued certificates of a company and TDS
// GL code, one grid row per certificate, whose dates the user corrects.
class TDS_Update_CertDate : public orv::ui::Form, protected orv::tax::Cert_Range_Header {
    Q_OBJECT
public:
    TDS_Update_CertDate();

protected:
    void Form_Load() override;

private:
    void init_grid();
    void cmd_show_Click();
    void Declare_Save();
    void Cmd_Clear_Click();

    orv::ui::VSFlexGrid* VSF = nullptr;
    // Per grid row from 1: the certificate as listed.
    std::vector<orv::tax::Cert_Date_Change> certs_;
    std::vector<QDate> loaded_;
    // What the save writes, and the grid rows (from 0) they came from.
    std::vector<orv::tax::Cert_Date_Change> changed_;
    std::vector<size_t> changedRows_;
    orv::ui::Save_Flow save_;
};
