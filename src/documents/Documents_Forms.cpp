// The documents' forms: the line details, standard narrations, journal vouchers and their
// finders, the income accruals, the year-end journal, finding, amending, linking and posting documents of any kind,
// and the stories of a document's lines. Reachable by their class names, one line a form.
#include "documents/forms/Ent_JV.h"
#include "documents/forms/Ent_JV_IncAccr.h"
#include "documents/forms/Ent_JV_IncAccr_GST.h"
#include "documents/forms/Ent_JV_Income_Reduction.h"
#include "documents/forms/Ent_JV_Income_Reduction_FormA.h"
#include "documents/forms/Ent_PnL_JV.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Fnd_Doc.h"
#include "documents/forms/Fnd_IncAccJV_Dedit_Note.h"
#include "documents/forms/Fnd_JV.h"
#include "documents/forms/FndJV_IncAccr.h"
#include "documents/forms/Frm_Story.h"
#include "documents/forms/Link_Docs.h"
#include "documents/forms/Mst_Std_Narration.h"
#include "documents/forms/Post_Docs.h"
#include "documents/forms/Rep_Inc_Accr.h"
#include "documents/forms/Rep_JVReg.h"
#include "documents/forms/Rep_References.h"
#include "documents/forms/Unposted_Doc_Summary.h"
#include "documents/forms/Update_Doc.h"
#include "documents/forms/Update_JV_Partycode.h"
#include "documents/forms/Update_References.h"
#include "documents/forms/Update_Supporting.h"
#include "documents/forms/Upd_Debit_Note.h"
#include "documents/forms/Upd_DebitNote_Acknowledgement.h"
#include "platform/ui/Form.h"

// Covers everything that Register_Entry_Forms, Register_Journal_Forms and
// Register_Doc_Maintenance_Forms register, and adds the story, accrual, reference and debit note
// forms. Those shorter lists are separate code and not called from here, so a form that belongs to
// one of them needs its line in both places. The class is a template argument, so its header has
// to be included above before a line can be added.
void Register_Documents_Forms() {
    orv::ui::Register_Form_Class<Ent_Referances>();
    orv::ui::Register_Form_Class<Frm_Story>();
    orv::ui::Register_Form_Class<Mst_Std_Narration>();
    orv::ui::Register_Form_Class<Ent_JV>();
    // Has no include under its own name, and neither have FndJV_Memo and FndCJV below; their
    // declarations come in through the other journal headers, so an include that seems to serve
    // one form may serve several.
    orv::ui::Register_Form_Class<Ent_JV_Memo>();
    orv::ui::Register_Form_Class<FndJV>();
    orv::ui::Register_Form_Class<FndJV_Memo>();
    orv::ui::Register_Form_Class<FndCJV>();
    orv::ui::Register_Form_Class<Update_JV_Partycode>();
    orv::ui::Register_Form_Class<Rep_JVReg>();
    orv::ui::Register_Form_Class<Link_Docs>();
    orv::ui::Register_Form_Class<Unposted_Doc_Summary>();
    orv::ui::Register_Form_Class<Post_Docs>();
    orv::ui::Register_Form_Class<Ent_PnL_JV>();
    orv::ui::Register_Form_Class<Fnd_Doc>();
    orv::ui::Register_Form_Class<Update_Doc>();
    orv::ui::Register_Form_Class<Update_Supporting>();
    orv::ui::Register_Form_Class<Ent_JV_IncAccr_GST>();
    orv::ui::Register_Form_Class<Ent_JV_IncAccr>();
    orv::ui::Register_Form_Class<Update_References>();
    orv::ui::Register_Form_Class<Rep_References>();
    orv::ui::Register_Form_Class<FndJV_IncAccr>();
    // The spelling is part of how the form is reached, here as in Ent_Referances above: renaming
    // the class changes the name callers must use.
    orv::ui::Register_Form_Class<Fnd_IncAccJV_Dedit_Note>();
    orv::ui::Register_Form_Class<Upd_Debit_Note>();
    orv::ui::Register_Form_Class<Ent_JV_Income_Reduction>();
    orv::ui::Register_Form_Class<Ent_JV_Income_Reduction_FormA>();
    orv::ui::Register_Form_Class<Upd_DebitNote_Acknowledgement>();
    orv::ui::Register_Form_Class<Rep_Inc_Accr>();
}
