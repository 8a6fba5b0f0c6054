#pragma once
#include "documents/forms/Jv_Form_Parts.h"

#include <array>

class QWidget;

// What a document form offers, as one table: the stage of the document on
// the form (what was just done to it, or the status it was loaded with)
// and the mode the form was opened in give each action on, off, or as it
// stands. A form applies the result in one place (Apply_Doc_Actions) and
// enables or disables no action button anywhere else.
namespace orv::jv {

enum class Doc_Stage {
    Cleared,          // a new document, nothing typed or saved
    Missing,          // a load found no document (or none the user may see)
    Loaded_Unposted,  // loaded from the books, by its status
    Loaded_Posted,
    Loaded_Inverted,  // posted, and its inverse already saved (an accrual is inverted once)
    Loaded_Reversed,  // posted and reversed, for a form that tells it apart
    Loaded_Other,     // cancelled, or a status the form does not act on
    Saved,            // just saved: not posted yet
    Posted,           // just posted or cancelled here
    Cancelled,
    Reversed,         // just reversed here
    Inversed,         // the inverse of a loaded document: a new one
    Lines_Built,      // a form that builds its lines: built from what was chosen, ready to save
    Lines_Dropped,    // what they were built from changed: built again before a save
};

enum class Act : unsigned char { Keep, Off, On };

enum Doc_Action { A_Save, A_Post, A_Cancel, A_Reverse, A_Inverse, A_References, A_Header, A_Count };
using Doc_Actions = std::array<Act, A_Count>;

// What differs between the kinds of journal.
struct Doc_Kind {
    bool postsWhenEntered = false;   // memorandum: posted or cancelled in any mode but view
    bool reversible = false;         // general and accrual journals: reversed and inverted
    bool reversesWhenEntered = false;  // equity: entered and reversed from the one mode
    bool inverseSavedOnlyInEnter = false;  // the accrual: an inverse is saved only where new ones are entered
    bool invertsOnlyPosted = false;        // the accrual: only a posted one that stands is inverted
    // A maintenance form (a debit note's reference): Save for a document it
    // loaded, whatever its status; nothing to save before a load or after a save.
    bool savesAnyLoaded = false;
    // Lines built, then saved: the form builds the lines from what the user
    // chose and saves (and posts) them at once. Save once they are built,
    // not while none stand built, nor for the document just saved; Print
    // (Print_For) once one is saved.
    bool buildsLines = false;
};

Doc_Actions Actions_For(Doc_Stage stage, Jv_Mode mode, const Doc_Kind& kind);

// Print, where a form that builds its lines prints the document it saved:
// nothing before one is saved here; as it stands for other kinds.
Act Print_For(Doc_Stage stage, const Doc_Kind& kind);

// The buttons (and the header frame) in the order of Doc_Action; a missing
// one is skipped. Keep leaves a control as it is.
void Apply_Doc_Actions(const Doc_Actions& actions, const std::array<QWidget*, A_Count>& controls);
// One control (Print): on, off, or as it stands.
void Apply_Act(Act act, QWidget* control);

// The actions of a form that builds its lines and saves them at once (in
// enter mode): its save and, where it has one, its print.
void Show_Built_Stage(Doc_Stage stage, QWidget* save, QWidget* print = nullptr);

} // namespace orv::jv
