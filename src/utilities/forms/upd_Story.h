#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// "Update Story": finds transaction lines by company, document dates, number,
// GL code and transaction type, and replaces the story of one line at a time.
class upd_Story : public orv::ui::Form {
    Q_OBJECT
public:
    upd_Story();

    void Set_Defaults();
    void Init_Story_Grid();
    void Load_Button_Pictures();
    void Fill_Story_Grid(const QString& sql, const QVariantList& values);

protected:
    void Form_Load() override;

private:
    void cmdComp_Click();
    void cmdGl_Click();
    void cmdTrxTyp_Click();
    void cmdView_Click();
    void vsList_DblClick();
    void cmdSave_Click();
    void Declare_Save();

    QGroupBox* fraMain = nullptr;
    QGroupBox* fraList = nullptr;
    QGroupBox* fraMDet = nullptr;
    QLineEdit* txtComp = nullptr;
    QPushButton* cmdComp = nullptr;
    orv::ui::DTPicker* dtpFrom = nullptr;
    orv::ui::DTPicker* dtpTo = nullptr;
    QLineEdit* txtGl = nullptr;
    QPushButton* cmdGl = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QLineEdit* txtTrxTyp = nullptr;
    QPushButton* cmdTrxTyp = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;
    orv::ui::VSFlexGrid* vsList = nullptr;
    QLineEdit* txtStory = nullptr;
    QPushButton* cmdSave = nullptr;
    // The line the open editor writes: fixed when it opens.
    QVariant editTrxId_, editSrNo_;
    int editRow_ = -1;
    orv::ui::Save_Flow save_;
};
