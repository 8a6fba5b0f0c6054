// The journal forms' one table of actions: what a stage of the document and
// the mode the form was opened in offer.
#include "documents/forms/Doc_Actions.h"

#include <gtest/gtest.h>
#include <string>

using namespace orv::jv;

namespace {

// The actions as letters in Doc_Action order (save, post, cancel, reverse,
// inverse, references, header): 1 on, 0 off, - as it stands.
std::string Letters(const Doc_Actions& a) {
    std::string s;
    for (Act x : a) s += x == Act::On ? '1' : x == Act::Off ? '0' : '-';
    return s;
}

// The stage, the mode and the kind are tried together, since none of them decides alone: the same
// posted general journal gives "0001110" (reverse, inverse and references) from the reverse
// program and "0000010" (references) when viewed.
TEST(DocActions, TheStageAndTheModeDecideEveryAction) {
    // Flags not named keep their defaults, so a kind differs from a plain one just by what is
    // written here. An unposted general journal in Enter mode gets "1000000", while the memo,
    // which posts where it is entered, gets "1110000".
    const Doc_Kind general{.reversible = true};
    const Doc_Kind memo{.postsWhenEntered = true};
    // An accrual's inverse may be saved in Enter mode but not in Reverse: "10000-1" against
    // "00000-1". As it is inverted from the posted state alone, a cancelled accrual gives
    // "0000000" where a general journal still gives "0000100".
    const Doc_Kind accrual{.reversible = true, .inverseSavedOnlyInEnter = true, .invertsOnlyPosted = true};
    // Reversing belongs to the entering program here, so Enter mode gives a posted document
    // "0001110"; View still leaves just the references.
    const Doc_Kind equity{.reversible = true, .reversesWhenEntered = true};
    struct Case {
        const char* name;
        Doc_Stage stage;
        Jv_Mode mode;
        Doc_Kind kind;
        // Seven characters, one for each action in the order Letters reads them; reordering the
        // actions would shift the letters of the rows. After a save the last three are '-',
        // because that step does not touch them: "0000---".
        const char* actions;
    };
    const Case cases[] = {
        {"new, entered", Doc_Stage::Cleared, Jv_Mode::Enter, general, "1000001"},
        {"new, from the post-or-cancel program: not saved there", Doc_Stage::Cleared, Jv_Mode::Post_Cancel, general, "0000001"},
        {"none found", Doc_Stage::Missing, Jv_Mode::Enter, general, "0000000"},
        {"unposted, entered: saved, posted by the other program", Doc_Stage::Loaded_Unposted, Jv_Mode::Enter, general, "1000000"},
        {"unposted, post or cancel", Doc_Stage::Loaded_Unposted, Jv_Mode::Post_Cancel, general, "1110000"},
        {"unposted memo: posted where it is entered", Doc_Stage::Loaded_Unposted, Jv_Mode::Enter, memo, "1110000"},
        {"unposted, view only: nothing changes it", Doc_Stage::Loaded_Unposted, Jv_Mode::View, memo, "0000000"},
        {"posted, reverse program", Doc_Stage::Loaded_Posted, Jv_Mode::Reverse, general, "0001110"},
        {"posted memo: never reversed", Doc_Stage::Loaded_Posted, Jv_Mode::Reverse, memo, "0000110"},
        {"posted, view only: references only", Doc_Stage::Loaded_Posted, Jv_Mode::View, general, "0000010"},
        {"cancelled: inverted at most", Doc_Stage::Loaded_Other, Jv_Mode::Reverse, general, "0000100"},
        {"just saved, entered", Doc_Stage::Saved, Jv_Mode::Enter, general, "0000---"},
        {"just saved, post or cancel", Doc_Stage::Saved, Jv_Mode::Post_Cancel, general, "0110---"},
        {"just saved memo", Doc_Stage::Saved, Jv_Mode::Enter, memo, "0110---"},
        {"just posted", Doc_Stage::Posted, Jv_Mode::Post_Cancel, general, "000----"},
        {"just cancelled", Doc_Stage::Cancelled, Jv_Mode::Post_Cancel, general, "000----"},
        {"inverse of a journal, reverse program", Doc_Stage::Inversed, Jv_Mode::Reverse, general, "10000-1"},
        {"inverse of an accrual, reverse program: not saved there", Doc_Stage::Inversed, Jv_Mode::Reverse, accrual, "00000-1"},
        {"inverse of an accrual, entered", Doc_Stage::Inversed, Jv_Mode::Enter, accrual, "10000-1"},
        {"cancelled accrual: not inverted", Doc_Stage::Loaded_Other, Jv_Mode::Reverse, accrual, "0000000"},
        {"accrual inverted already: reversed still", Doc_Stage::Loaded_Inverted, Jv_Mode::Reverse, accrual, "0001010"},
        {"reversed accrual: references only", Doc_Stage::Loaded_Reversed, Jv_Mode::Reverse, accrual, "0000010"},
        {"just reversed", Doc_Stage::Reversed, Jv_Mode::Reverse, accrual, "---00--"},
        {"equity, new", Doc_Stage::Cleared, Jv_Mode::Enter, equity, "1000001"},
        {"equity posted: reversed where it is entered", Doc_Stage::Loaded_Posted, Jv_Mode::Enter, equity, "0001110"},
        {"equity posted, view only", Doc_Stage::Loaded_Posted, Jv_Mode::View, equity, "0000010"},
        {"equity unposted: saved again as a new one", Doc_Stage::Loaded_Unposted, Jv_Mode::Enter, equity, "1000000"},
        {"equity just saved and posted", Doc_Stage::Posted, Jv_Mode::Enter, equity, "000----"},
    };
    for (const Case& c : cases) EXPECT_EQ(Letters(Actions_For(c.stage, c.mode, c.kind)), c.actions) << c.name;
}

TEST(DocActions, AMaintenanceFormSavesWhatItLoadedWhateverItsStatus) {
    // The status does not matter to this kind: unposted, posted and other loaded documents all
    // give '1' for Save in Enter mode. The six other actions stay '-', so nothing beyond Save is
    // switched from here.
    const Doc_Kind upkeep{.savesAnyLoaded = true};
    struct Case {
        const char* name;
        Doc_Stage stage;
        Jv_Mode mode;
        const char* actions;
    };
    const Case cases[] = {
        {"nothing loaded yet", Doc_Stage::Cleared, Jv_Mode::Enter, "0------"},
        {"none found", Doc_Stage::Missing, Jv_Mode::Enter, "0------"},
        {"unposted", Doc_Stage::Loaded_Unposted, Jv_Mode::Enter, "1------"},
        {"posted: its reference still updated", Doc_Stage::Loaded_Posted, Jv_Mode::Enter, "1------"},
        {"reversed or cancelled likewise", Doc_Stage::Loaded_Other, Jv_Mode::Enter, "1------"},
        {"loaded, view only", Doc_Stage::Loaded_Posted, Jv_Mode::View, "0------"},
        {"just saved: saved again once reloaded", Doc_Stage::Saved, Jv_Mode::Enter, "0------"},
    };
    for (const Case& c : cases) EXPECT_EQ(Letters(Actions_For(c.stage, c.mode, upkeep)), c.actions) << c.name;
}

// The forms that build their lines from what the user chose and save them at
// once (the year-end journal, the link journal, the income reductions): Save
// follows the lines built, Print the document saved.
TEST(DocActions, AFormThatBuildsItsLinesSavesThemOnceBuilt) {
    // Save is tied to the lines: it goes on at Lines_Built, off at Lines_Dropped, when what they
    // were built from changes, and off again at Saved, so one set of lines is not saved twice. A
    // stage foreign to this kind, such as Posted, gives '-' for each action.
    const Doc_Kind built{.buildsLines = true};
    const auto print = [](Act a) { return a == Act::On ? '1' : a == Act::Off ? '0' : '-'; };
    struct Case {
        const char* name;
        Doc_Stage stage;
        Jv_Mode mode;
        const char* actions;
        // Print comes from a function of its own, Print_For, which takes no mode, so viewing does
        // not change it: '0' on the cleared form, '1' once saved, '-' in between.
        char print;
    };
    const Case cases[] = {
        {"nothing built yet", Doc_Stage::Cleared, Jv_Mode::Enter, "0------", '0'},
        {"lines built", Doc_Stage::Lines_Built, Jv_Mode::Enter, "1------", '-'},
        {"lines built, view only", Doc_Stage::Lines_Built, Jv_Mode::View, "0------", '-'},
        {"what they were built from changed", Doc_Stage::Lines_Dropped, Jv_Mode::Enter, "0------", '-'},
        {"just saved: printed, not saved again", Doc_Stage::Saved, Jv_Mode::Enter, "0------", '1'},
        {"a stage of the journal forms: as it stands", Doc_Stage::Posted, Jv_Mode::Enter, "-------", '-'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letters(Actions_For(c.stage, c.mode, built)), c.actions) << c.name;
        EXPECT_EQ(print(Print_For(c.stage, built)), c.print) << c.name;
    }
    // The journal forms' own kinds leave Print alone and the new stages too.
    const Doc_Kind general{.reversible = true};
    EXPECT_EQ(Print_For(Doc_Stage::Saved, general), Act::Keep);
    // The two sets of stages keep apart: a journal kind answers Keep to a stage of the
    // line-building forms, so such a stage sent to it changes no control.
    EXPECT_EQ(Letters(Actions_For(Doc_Stage::Lines_Built, Jv_Mode::Enter, general)), "-------");
}

} // namespace
