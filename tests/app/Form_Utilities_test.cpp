/*
 * Checks that Clear_Text_Boxes empties a form's own line edit and its tag but spares the editors
 * nested in a date box or a grid, and that Grow_Grid_Rows leaves a grid that is already larger as
 * it is. The cell edit is opened before the clearing, so that there is half-typed text to lose.
 */
#include "app/Form_Utilities.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(FormUtilities, ClearingTextBoxesLeavesTheBoxesInsideADateBoxOrAGridAlone) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = orv::ui::Named(new QLineEdit(&form), "Txt_Name");
    auto* date = orv::ui::Named(new orv::ui::DTPicker(&form), "DTP_Date");
    date->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    auto* grid = orv::ui::Named(new orv::ui::VSFlexGrid(&form), "VSF");
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(date), static_cast<QWidget*>(grid)})
        layout->addWidget(w);
    grid->SetCols(2);
    grid->SetRows(2);
    grid->SetEditable(2);
    form.show();
    box->setText(QStringLiteral("Velmont"));
    orv::ui::Set_Tag(box, QStringLiteral("7"));
    date->Set_Value(QDate(2026, 4, 1));
    grid->Select(1, 1);
    grid->EditCell();
    grid->SetEditText(QStringLiteral("typing"));

    Clear_Text_Boxes(form);

    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(orv::ui::Tag(box), QString());
    EXPECT_EQ(date->Text(), QStringLiteral("01-Apr-2026"));
    EXPECT_EQ(grid->EditText(), QStringLiteral("typing"));
}

TEST(FormUtilities, GrowingGridRowsNeverCutsThem) {
    orv::ui::VSFlexGrid grid;
    grid.SetFixedRows(2);
    grid.SetRows(3);
    // The fixed rows are counted on top of the request: 2 + 4 + 1 = 7.
    Grow_Grid_Rows(grid, 4, 1);
    EXPECT_EQ(grid.Rows(), 7);
    // This asks for 2 + 1 + 1 = 4 rows, fewer than the 7 present.
    Grow_Grid_Rows(grid, 1, 1);
    EXPECT_EQ(grid.Rows(), 7);
}

} // namespace
