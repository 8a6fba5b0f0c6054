/*
 * Turns a document's stage, the form's mode and its kind of journal into one setting for each
 * control, then applies those settings to the widgets. Choosing and applying are separate:
 * Actions_For and Print_For only compute values, and Apply_Act alone touches a widget. No state is
 * held here, so a Keep result leaves whatever an earlier stage set, and the order in which a form
 * reports its stages matters.
 */
#include "documents/forms/Doc_Actions.h"

#include <QWidget>

namespace orv::jv {

Doc_Actions Actions_For(Doc_Stage stage, Jv_Mode mode, const Doc_Kind& kind) {
    const auto on = [](bool b) { return b ? Act::On : Act::Off; };
    const bool view = mode == Jv_Mode::View;
    // A memorandum opened to enter can post at once; a kind without postsWhenEntered needs
    // Post_Cancel mode, so in Enter its Post and Cancel stay off even after a save.
    const Act post = on(kind.postsWhenEntered ? !view : mode == Jv_Mode::Post_Cancel);
    const bool reverses =
        kind.reversible && (mode == Jv_Mode::Reverse || (kind.reversesWhenEntered && mode == Jv_Mode::Enter));
    constexpr Act K = Act::Keep, O = Act::Off, I = Act::On;
    // Tested before buildsLines, so a kind with both flags follows this branch. Only Save is
    // decided; the other six entries are Keep.
    if (kind.savesAnyLoaded) {
        switch (stage) {
        case Doc_Stage::Loaded_Unposted:
        case Doc_Stage::Loaded_Posted:
        case Doc_Stage::Loaded_Inverted:
        case Doc_Stage::Loaded_Reversed:
        case Doc_Stage::Loaded_Other: return {on(!view), K, K, K, K, K, K};
        case Doc_Stage::Cleared:
        case Doc_Stage::Missing:
        case Doc_Stage::Saved: return {O, K, K, K, K, K, K};
        default: return {K, K, K, K, K, K, K};
        }
    }
    if (kind.buildsLines) {
        switch (stage) {
        case Doc_Stage::Lines_Built: return {on(!view), K, K, K, K, K, K};
        case Doc_Stage::Cleared:
        case Doc_Stage::Lines_Dropped:
        case Doc_Stage::Saved: return {O, K, K, K, K, K, K};
        default: return {K, K, K, K, K, K, K};
        }
    }
    switch (stage) {
    //                                   save                         post  cancel reverse inverse refs header
    case Doc_Stage::Cleared:         return {on(mode == Jv_Mode::Enter), O,    O,     O,      O,      O,   I};
    case Doc_Stage::Missing:         return {O,                          O,    O,     O,      O,      O,   O};
    case Doc_Stage::Loaded_Unposted: return {on(!view),                  post, post,  O,      O,      O,   O};
    case Doc_Stage::Loaded_Posted:
        return {O, O, O, on(reverses), on(!view), I, O};
    // Differs from Loaded_Posted only in Inverse, which is off here in every mode; Reverse still
    // follows the mode.
    case Doc_Stage::Loaded_Inverted:
        return {O, O, O, on(reverses), O, I, O};
    case Doc_Stage::Loaded_Reversed: return {O,                          O,    O,     O,      O,      I,   O};
    case Doc_Stage::Loaded_Other:    return {O, O, O, O, on(!view && !kind.invertsOnlyPosted), O, O};
    case Doc_Stage::Saved:           return {O,                          post, post,  O,      K,      K,   K};
    case Doc_Stage::Posted:
    case Doc_Stage::Cancelled:       return {O,                          O,    O,     K,      K,      K,   K};
    case Doc_Stage::Reversed:        return {K,                          K,    K,     O,      O,      K,   K};
    case Doc_Stage::Inversed:
        return {on(!kind.inverseSavedOnlyInEnter || mode == Jv_Mode::Enter), O, O, O, O, K, I};
    case Doc_Stage::Lines_Built:
    case Doc_Stage::Lines_Dropped: return {K, K, K, K, K, K, K};   // only forms that build their lines
    }
    // An empty result means Keep throughout, because Keep is the enumerator with value zero.
    return {};
}

Act Print_For(Doc_Stage stage, const Doc_Kind& kind) {
    if (!kind.buildsLines) return Act::Keep;
    return stage == Doc_Stage::Cleared ? Act::Off : stage == Doc_Stage::Saved ? Act::On : Act::Keep;
}

void Apply_Doc_Actions(const Doc_Actions& actions, const std::array<QWidget*, A_Count>& controls) {
    for (int a = 0; a < A_Count; ++a) Apply_Act(actions[a], controls[a]);
}

void Apply_Act(Act act, QWidget* control) {
    if (control && act != Act::Keep) control->setEnabled(act == Act::On);
}

void Show_Built_Stage(Doc_Stage stage, QWidget* save, QWidget* print) {
    const Doc_Kind kind{.buildsLines = true};
    // The list names Save alone; the remaining pointers become null and Apply_Act skips them.
    Apply_Doc_Actions(Actions_For(stage, Jv_Mode::Enter, kind), {save});
    if (print) Apply_Act(Print_For(stage, kind), print);
}

} // namespace orv::jv
