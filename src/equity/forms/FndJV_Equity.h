#pragma once
#include "documents/forms/Fnd_JV.h"

// The finder of equity journals: line 1 of each journal found, opened in
// Ent_JV_Equity.
class FndJV_Equity : public Jv_Finder_Form {
    Q_OBJECT
public:
    FndJV_Equity();

protected:
    Jv_Mode Open_Mode() override { return Jv_Mode::Enter; }
    void New_Document() override;
    void Show_Document(qint64 trxId) override;
};
