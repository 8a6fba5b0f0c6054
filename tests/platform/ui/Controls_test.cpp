/*
 * Checks the helpers that give different Qt widgets one common interface, and several of the
 * controls themselves. Kind, tag and text are read and set through free functions that take any of
 * the listed widgets. Other tests cover button pictures and their disabled look, the wait cursor's
 * lifetime, and the tab, progress and file list controls. The signals are watched with spies or
 * connected to one another, as when a folder change refills the file list.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/TreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orv::ui;

namespace {

TEST(Controls, EveryControlHasAKindATagAndAText) {
    QWidget form;
    struct Case {
        QWidget* control;
        Control_Kind kind;
    };
    // The combo box and the date box are made outside the table because they are used again after
    // the loop.
    auto* combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("Dr"), QStringLiteral("Cr")});
    auto* date = new DTPicker(&form);
    // Kinds are coarser than classes: single-line and multi-line edits are both TextBox, and a
    // FileListBox counts as a plain ListBox. The form is the parent of each control and deletes
    // them all.
    const Case cases[] = {
        {new QLineEdit(&form), Control_Kind::TextBox},     {new QPlainTextEdit(&form), Control_Kind::TextBox},
        {new QLabel(&form), Control_Kind::Label},          {new QPushButton(&form), Control_Kind::CommandButton},
        {new QCheckBox(&form), Control_Kind::CheckBox},    {new QRadioButton(&form), Control_Kind::OptionButton},
        {combo, Control_Kind::ComboBox},                   {new QGroupBox(&form), Control_Kind::Frame},
        {date, Control_Kind::DateBox},                     {new TreeView(&form), Control_Kind::Tree},
        {new SSTab(&form), Control_Kind::Tabs},            {new ProgressBar(&form), Control_Kind::ProgressBar},
        {new FileListBox(&form), Control_Kind::ListBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className());
        EXPECT_EQ(Kind_Of(c.control), c.kind);
        // A control that was never given a tag reads as an empty one.
        EXPECT_EQ(Tag(c.control), QString());
        Set_Tag(c.control, QStringLiteral("C"));
        EXPECT_EQ(Tag(c.control), QStringLiteral("C"));
    }
    Set_Control_Text(combo, QStringLiteral("Cr"));
    EXPECT_EQ(Control_Text(combo), QStringLiteral("Cr"));
    // The text is read and written in the custom format, so the format has to be set before the
    // date is given as text.
    date->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    Set_Control_Text(date, QStringLiteral("31-Mar-2019"));
    EXPECT_EQ(date->Value(), QDate(2019, 3, 31));
    EXPECT_EQ(Control_Text(date), QStringLiteral("31-Mar-2019"));
}

TEST(Controls, ButtonPicturesComeFromTheProgramsResources) {
    for (const char* name : {"SAVE", "CLEAR", "CLOSE", "PRINT", "VIEW", "EXCEL", "RUN", "FIND", "NEW", "LISTING", "TICK",
                             "CANCEL", "SHOWDET", "CERT", "WHO", "PLAN", "NOTES", "ELLIPSIS"}) {
        SCOPED_TRACE(name);
        const QIcon icon = Button_Picture(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull());
        EXPECT_FALSE(icon.pixmap(24, 24).isNull());
    }
    // Picture names match whatever their case. The rendered images are compared because QIcon has
    // no equality operator.
    EXPECT_TRUE(Button_Picture(QStringLiteral("close")).pixmap(24, 24).toImage() ==
                Button_Picture(QStringLiteral("CLOSE")).pixmap(24, 24).toImage());
    // An unknown name gives a null icon, not a substitute picture.
    EXPECT_TRUE(Button_Picture(QStringLiteral("NO_SUCH")).isNull());
    QPushButton b;
    Set_Button_Picture(&b, QStringLiteral("SAVE"));
    EXPECT_FALSE(b.icon().isNull());
}

TEST(Controls, ADisabledPictureButtonLooksDisabledPictureAndCaption) {
    QWidget form;
    auto* post = new QPushButton(&form);
    QWidget* panel = Picture_Button_Panel(post, QStringLiteral("POST"), QStringLiteral("Post"));
    // The caption is a label inside the panel, apart from the button, so greying the button has to
    // be passed on to it.
    auto* caption = panel->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    const QImage enabled = post->icon().pixmap(24, 24, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = post->icon().pixmap(24, 24, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture's strongest colour and its cover both fade.
    auto saturation = [](const QImage& img) {
        // Saturation is weighted by opacity, so grey or fully transparent pixels count as 0. A
        // pixel of saturation 200 at alpha 128 counts as 200 * 128 / 255 = 100.
        int most = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) most = std::max(most, QColor::fromRgba(img.pixel(x, y)).hsvSaturation() * qAlpha(img.pixel(x, y)) / 255);
        return most;
    };
    EXPECT_GT(saturation(enabled), 100);
    EXPECT_LT(saturation(disabled), 10);
    post->setEnabled(false);
    EXPECT_FALSE(caption->isEnabled()) << "the caption greys with its button";
    post->setEnabled(true);
    EXPECT_TRUE(caption->isEnabled());
}

TEST(Controls, TheWaitCursorGoesHoweverTheHandlerEnds) {
    try {
        Wait_Cursor outer;
        Wait_Cursor inner;
        EXPECT_TRUE(Wait_Cursor_Shown());
        // Unwinding destroys inner and then outer, so both nested cursors must be undone without
        // any call in the handler.
        throw std::runtime_error("failed");
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(Wait_Cursor_Shown());
    // Qt keeps its own stack of override cursors; a null result shows that none was left on it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Controls, TabsProgressBarAndFileLists) {
    SSTab tabs;
    tabs.Add_Tab(QStringLiteral("Demat  Accounts"));
    tabs.Add_Tab(QStringLiteral("&Signing Authorities"));
    tabs.Add_Tab(QStringLiteral("Computer"));
    // The spy is attached after the tabs are added, so it counts only what Set_Tab raises.
    QSignalSpy clicks(&tabs, &SSTab::Click);
    tabs.Set_Tab(2);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.front().front().toInt(), 0);  // the page left
    // Page 2 is the current page here. Hiding it does not lower the tab count, so the indexes of
    // the pages stay valid.
    tabs.Set_Tab_Visible(2, false);
    EXPECT_FALSE(tabs.Tab_Visible(2));
    EXPECT_EQ(tabs.Tabs(), 3);

    // Fractional steps add up; a value past either end is shown at that end.
    ProgressBar bar;
    bar.Set_Min(1);
    bar.Set_Max(270);
    bar.Set_Value(10);
    // Three steps of 33.33 from 10 give 110. If the value were cut to a whole number at each step,
    // it would go 43, 76, 109.
    for (int i = 0; i < 3; ++i) bar.Set_Value(bar.Value() + 100.0 / 3);
    EXPECT_DOUBLE_EQ(bar.Value(), 110);
    bar.Set_Value(400);
    // The lower-case calls are Qt's own integer position, which is what the bar draws; 400 lies
    // above the Max of 270.
    EXPECT_EQ(bar.value(), bar.maximum());
    bar.Set_Value(-5);
    EXPECT_EQ(bar.value(), bar.minimum());

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("salary"));
    for (const char* f : {"salary/Apr.xml", "salary/MAY.XML", "salary/notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DirListBox folders;
    FileListBox files;
    files.Set_Pattern(QStringLiteral("*.xml"));
    // Connected before the first Set_Path, so the file list follows the folder from the start.
    QObject::connect(&folders, &DirListBox::Change, [&] { files.Set_Path(folders.Path()); });
    folders.Set_Path(dir.path());
    ASSERT_EQ(folders.count(), 2);  // ".." and "salary"
    // Emitting itemActivated stands in for the user opening the row; row 1 is "salary", as ".."
    // comes first.
    emit folders.itemActivated(folders.item(1));
    EXPECT_EQ(folders.Path(), dir.filePath(QStringLiteral("salary")));
    // Nothing here sets the path of files directly, so the two names also show that Change was
    // raised on entering the folder; notes.txt is filtered out.
    ASSERT_EQ(files.count(), 2);  // patterns match without regard to case
    QSignalSpy fileClicks(&files, &FileListBox::Click);
    files.Set_File_Name(QStringLiteral("MAY.XML"));
    EXPECT_EQ(files.File_Name(), QStringLiteral("MAY.XML"));
    // Choosing a file from code raises Click once, so handlers run as they would for a user's
    // choice.
    EXPECT_EQ(fileClicks.count(), 1);
}

} // namespace
