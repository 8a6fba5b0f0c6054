#pragma once
#include <QString>

#include <functional>
#include <initializer_list>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// The listing kit: what every report window with a print grid (PG) shares,
// its grid's look, its button strip and its print flow.
//
//     Init_Listing_Grid(*PG->Inner_Grid, {{"Module", 1500, 12}, {"User ID", 1500, 8}});
//     auto b = Add_Listing_Buttons(this, *outer, {...names...}, [this] { View(); },
//                                  [this] { Print_Listing(*PG, "user_listing.txt", "User Listing"); },
//                                  [this] { PG->Export_To_Excel(); }, [this] { Unload(); });

// One column of a listing: its heading, its screen width (twips) and its
// width in the printed report (characters; kept in the column's ColData).
struct Listing_Column {
    const char* heading;
    int width;
    int print;
    bool hidden = false;
};

// Empties the grid to its heading row and gives it the listings' look: one
// fixed row, whole-row selection in red on cyan, search as the user types,
// columns the user may resize, Tab leaving the grid; then the columns.
void Init_Listing_Grid(orv::ui::VSFlexGrid& grid, std::initializer_list<Listing_Column> columns);

// The names a listing's four buttons and their captions' labels go by.
struct Listing_Button_Names {
    const char* view = "cmd_View";
    const char* print = "cmd_Print";
    const char* excel = "cmd_Excel";
    const char* close = "Cmd_Close";
    const char* viewLabel = nullptr;
    const char* printLabel = nullptr;
    const char* excelLabel = nullptr;
    const char* closeLabel = nullptr;
};
struct Listing_Buttons {
    QPushButton* view;
    QPushButton* print;
    QPushButton* excel;
    QPushButton* close;
};
// The View, Print, Excel and Close strip, each handler run through On.
Listing_Buttons Add_Listing_Buttons(QWidget* form, QBoxLayout& outer, const Listing_Button_Names& names,
                                    std::function<void()> view, std::function<void()> print,
                                    std::function<void()> excel, std::function<void()> close);

// Prints what the grid shows: the print widths from the columns' ColData,
// the report written to `fileName` in the data folder under `title`, then
// sent to the printer and "Report Printed" shown. Set the company heading and
// heading lines on the print grid before, when the listing has them.
void Print_Listing(orv::ui::PrintGrid& pg, const QString& fileName, const QString& title);
