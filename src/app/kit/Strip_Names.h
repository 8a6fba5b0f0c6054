#pragma once
// The control names several report and listing strips share.
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"

#include <utility>

// The listings whose strip goes Cmd_View, cmd_print, cmd_excel and cmd_close.
inline constexpr Listing_Button_Names kLower_Listing_Names{"Cmd_View", "cmd_print", "cmd_excel", "cmd_close"};

// The report strip under cmd_Run, cmd_View, cmd_Print and Cmd_Close.
inline Report_Buttons Add_Run_Report_Buttons(QWidget* form, QBoxLayout& outer, std::function<void()> run,
                                             const QString* reportFile, std::function<void()> close) {
    const char* names[4] = {"cmd_Run", "cmd_View", "cmd_Print", "Cmd_Close"};
    return Add_Report_Buttons(form, outer, names, std::move(run), reportFile, std::move(close));
}
