/*
 * Builds the windows that the runner's own scenarios drive, and registers their classes in
 * Register_Fixture_Forms. The constructors create the controls and connect handlers that turn
 * clicks, ticks, drops and date changes into one line of text, which Tell puts in Lbl_Event for a
 * scenario to read. Scn_Dialog hands its result back through Typed, which the Dialog button of
 * Scn_Controls reads once the modal call returns. The Begin and Commit buttons work on the shared
 * App_Conn() connection, so Begin has to be clicked before Commit.
 */
#include "Fixture_Forms.h"
#include "app/Action_Rights.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/kit/UserControl1.h"
#include "app/kit/View_Print.h"
#include "platform/db/Connection.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orv::scenario {

using namespace orv::ui;

namespace {
// The parent passed in owns the button through Qt's object tree, so callers keep no pointer for
// deletion. They still have to place the button in a layout themselves.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}
} // namespace

Scn_Controls::Scn_Controls() {
    // The runner's own form: no program of the program's.
    Act_For(Acting_Without_Program(Unnamed_Write::Test_Harness));
    setWindowTitle(QStringLiteral("Runner Controls"));
    resize(900, 600);
    auto* g = new QGridLayout(this);
    Lbl_Event = Named(new QLabel(this), "Lbl_Event");
    g->addWidget(Lbl_Event, 0, 0, 1, 3);
    g->addWidget(Named(new QLabel(QStringLiteral("first\r\nsecond"), this), "Lbl_Lines"), 1, 0);

    TV = Named(new TreeView(this), "TV");
    // Two children share the caption "Define Company" under different parents, so the caption
    // alone does not tell them apart. The click handlers therefore report Full_Path(), which
    // differs between the Masters and Reports branches.
    TV->Add(QStringLiteral("M"), QStringLiteral("Masters"));
    TV->Add(QStringLiteral("M"), TreeView::tvwChild, QStringLiteral("C"), QStringLiteral("Define Company"));
    TV->Add(QStringLiteral("R"), QStringLiteral("Reports"));
    TV->Add(QStringLiteral("R"), TreeView::tvwChild, QStringLiteral("RC"), QStringLiteral("Define Company"));
    TV->Set_Checkboxes(true);
    g->addWidget(TV, 2, 0);
    On(TV, &TreeView::NodeClick, this, [this](Tree_Node n) { Tell(QStringLiteral("click ") + n.Full_Path()); });
    On(TV, &TreeView::DblClick, this,
       [this] { Tell(QStringLiteral("double-click ") + TV->Selected_Item().Full_Path()); });
    // Reports the node's own text without its path, so ticking either "Define Company" reads "tick
    // Define Company" and unticking it reads "clear Define Company".
    On(TV, &TreeView::NodeCheck, this, [this](Tree_Node n) {
        Tell(QStringLiteral("%1 %2").arg(n.Checked() ? "tick" : "clear", n.Text()));
    });
    // Button 2 is the right button. The text comes from the selected item, not from the mouse
    // position, so the report names whatever node is selected when the button is released.
    On(TV, &TreeView::MouseUp, this, [this](int button, int, int, int) {
        if (button == 2) Tell(QStringLiteral("right-click ") + TV->Selected_Item().Text());
    });

    Lst = Named(new QListWidget(this), "Lst");
    Lst->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    g->addWidget(Lst, 2, 1);
    On(Lst, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { Tell(QStringLiteral("click ") + i->text()); });
    On(Lst, &QListWidget::itemDoubleClicked, this,
       [this](QListWidgetItem* i) { Tell(QStringLiteral("double-click ") + i->text()); });

    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->SetCols(2);
    VSF->SetRows(3);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetEditable(0);
    // Row 0 is the fixed heading row and stays blank; rows 1 and 2 read "row 1" and "row 2", which
    // the handlers below echo from column 0.
    for (int r = 1; r < 3; ++r) VSF->SetTextMatrix(r, 0, QStringLiteral("row %1").arg(r));
    g->addWidget(VSF, 2, 2);
    On(VSF, &VSFlexGrid::DblClick, this, [this] { Tell(QStringLiteral("double-click ") + VSF->TextMatrix(VSF->Row(), 0)); });
    // Uses MouseRow(), the row under the pointer, where the double-click handler uses Row(), the
    // current row. A right click can thus be reported for a row that is not the current one.
    On(VSF, &VSFlexGrid::MouseUp, this, [this](int button, int, double, double) {
        if (button == 2) Tell(QStringLiteral("right-click ") + VSF->TextMatrix(VSF->MouseRow(), 0));
    });

    DTP_Date = Named(new DTPicker(this), "DTP_Date");
    DTP_Date->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    DTP_Date->Set_Check_Box(true);
    DTP_Date->Set_Value(QDate());
    g->addWidget(DTP_Date, 3, 0);
    On(DTP_Date, &DTPicker::Change, this, [this] { Tell(QStringLiteral("date ") + DTP_Date->Text()); });

    ctlPeriod = Named(new UserControl1(this), "ctlPeriod");
    g->addWidget(ctlPeriod, 3, 1);
    auto* periods = Button(this, "Cmd_Periods", QStringLiteral("Periods"));
    g->addWidget(periods, 3, 2);
    // The connection is set up on the click and not in the constructor, so opening the form does
    // not depend on what Init_Connection needs.
    On(periods, &QPushButton::clicked, this, [this] { ctlPeriod->Init_Connection(1); });

    auto* dialog = Button(this, "Cmd_Dialog", QStringLiteral("Dialog"));
    On(dialog, &QPushButton::clicked, this, [this] {
        auto& d = Instance<Scn_Dialog>();
        d.Show_Modal();
        Tell(QStringLiteral("dialog ") + (Existing_Instance<Scn_Dialog>() ? QStringLiteral("open") : d.Typed));
    });
    auto* report = Button(this, "Cmd_Report", QStringLiteral("Report"));
    On(report, &QPushButton::clicked, this, [] {
        const QString path = g_AppDataPath + QStringLiteral("/scn.txt");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the report");
        f.write("Runner report\r\nsecond line\r\n");
        // Closed before the viewer gets the path, so that the buffered bytes are on disk when it
        // reads the file. Opening with WriteOnly truncates, so a second click starts the report
        // afresh.
        f.close();
        View_Print::show_dialog(path);
    });
    auto* message = Button(this, "Cmd_Message", QStringLiteral("Message"));
    On(message, &QPushButton::clicked, this, [] { MsgBox(QStringLiteral("Saved\r\nfor 2 rows")); });
    // Holds the locks of scn_rows (its rows, and the new key 99) across
    // steps, as a client in the middle of a transaction does, until Cmd_Commit.
    auto* begin = Button(this, "Cmd_Begin", QStringLiteral("Begin"));
    // The transaction stays open when the handler returns, so whatever else runs on App_Conn()
    // before Cmd_Commit becomes part of it. The UPDATE has no WHERE clause and so reaches each row
    // of scn_rows.
    On(begin, &QPushButton::clicked, this, [] {
        App_Conn().BeginTrans();
        App_Conn().Execute(QStringLiteral("UPDATE scn_rows SET v = v + 1"));
        App_Conn().Execute(QStringLiteral("INSERT INTO scn_rows (id, v) VALUES (99, 0)"));
    });
    auto* commit = Button(this, "Cmd_Commit", QStringLiteral("Commit"));
    On(commit, &QPushButton::clicked, this, [] { App_Conn().CommitTrans(); });
    int col = 0;
    for (auto* b : {dialog, report, message, begin, commit}) g->addWidget(b, 4, col++ % 3);

    // An import form's folder and file lists: the file list follows the folder.
    Dir_Data = Named(new DirListBox(this), "Dir_Data");
    File_Data = Named(new FileListBox(this), "File_Data");
    File_Data->Set_Pattern(QStringLiteral("*.csv"));
    g->addWidget(Dir_Data, 5, 0);
    g->addWidget(File_Data, 5, 1);
    // The file list is moved to the new folder before the label changes, so a scenario that sees
    // the label finds the list already updated. The label shows the last part of the path:
    // /data/in gives "folder in".
    On(Dir_Data, &DirListBox::Change, this, [this] {
        File_Data->Set_Path(Dir_Data->Path());
        Tell(QStringLiteral("folder ") + QFileInfo(Dir_Data->Path()).fileName());
    });
    On(File_Data, &FileListBox::Click, this, [this] { Tell(QStringLiteral("file ") + File_Data->File_Name()); });

    // A picture the user drags onto the grid's cells (a calendar marks days so).
    auto* picture = Named(new QLabel(this), "Pic_Holiday");
    picture->setPixmap(Button_Picture(QStringLiteral("SAVE")).pixmap(16, 16));
    g->addWidget(picture, 5, 2);
    // Qt delivers drag events for a scrolling view to its viewport, so the viewport must accept
    // drops and carry the filter. The filter is this form's own eventFilter.
    VSF->setAcceptDrops(true);
    VSF->viewport()->setAcceptDrops(true);
    VSF->viewport()->installEventFilter(this);
}

// Returning true ends the event here and keeps the grid's own drag handling from seeing it;
// returning false lets the grid handle its viewport's other events as usual.
bool Scn_Controls::eventFilter(QObject* watched, QEvent* event) {
    if (watched != VSF->viewport()) return Form::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types. Both
        // must be accepted, or Qt sends no Drop.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (e->mimeData()->hasFormat(QStringLiteral("application/x-orvelle-control"))) e->acceptProposedAction();
        else e->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop) return false;
    auto* e = static_cast<QDropEvent*>(event);
    // The drop position is relative to the viewport, so it is mapped to the grid's coordinates
    // before being compared with the cell rectangles.
    const QPoint at = VSF->viewport()->mapTo(VSF, e->position().toPoint());
    // The search includes the fixed row, so a drop on the heading is reported as row 0. A drop
    // outside the cells leaves Lbl_Event as it was, though the event is still accepted.
    for (int r = 0; r < VSF->Rows(); ++r)
        for (int c = 0; c < VSF->Cols(); ++c)
            if (VSF->Cell_Rect(r, c).contains(at))
                Tell(QStringLiteral("drop %1 on row %2 col %3").arg(e->mimeData()->text()).arg(r).arg(c));
    e->acceptProposedAction();
    return true;
}

void Scn_Controls::Tell(const QString& what) { Lbl_Event->setText(what); }

Scn_Grids::Scn_Grids() {
    setWindowTitle(QStringLiteral("Runner Grids"));
    resize(700, 300);
    auto* g = new QGridLayout(this);
    int at = 0;
    for (const char* name : {"VSF_Left", "VSF_Right"}) {
        auto* grid = Named(new VSFlexGrid(this), name);
        grid->SetCols(2);
        grid->SetRows(3);
        grid->SetFixedRows(1);
        grid->SetFixedCols(0);
        grid->SetEditable(2);
        grid->SetTabBehavior(1);
        grid->SetTextMatrix(0, 0, QStringLiteral("Text"));
        grid->SetTextMatrix(0, 1, QStringLiteral("Number"));
        // The refusal text carries the control's name, for example "Enter a number in VSF_Left",
        // so a scenario can tell which of the two grids refused the entry. Column 0 gets no kind.
        grid->SetColKind(1, orv::typed::Kind::Whole(0, 999).Message(QStringLiteral("Enter a number in %1").arg(name)));
        g->addWidget(grid, 0, at++);
    }
    Txt_Note = Named(new QLineEdit(this), "Txt_Note");
    g->addWidget(Txt_Note, 1, 0, 1, 2);
}

// An empty note skips the question because the && stops at its first operand. The flag is raised
// on No and otherwise left as the caller set it.
void Scn_Grids::Form_Unload(bool& cancel) {
    if (!Txt_Note->text().isEmpty() && MsgBox(QStringLiteral("Discard the note?"), vbYesNo + vbQuestion) == vbNo)
        cancel = true;
}

Scn_Dialog::Scn_Dialog() {
    Act_For(Acting_Without_Program(Unnamed_Write::Test_Harness));
    setWindowTitle(QStringLiteral("Runner Dialog"));
    auto* g = new QGridLayout(this);
    Txt_Value = Named(new QLineEdit(this), "Txt_Value");
    g->addWidget(Txt_Value, 0, 0, 1, 2);
    auto* ok = Button(this, "Cmd_OK", QStringLiteral("OK"));
    auto* cancel = Button(this, "Cmd_Cancel", QStringLiteral("Cancel"));
    g->addWidget(ok, 1, 0);
    g->addWidget(cancel, 1, 1);
    // An empty box gives a message and leaves the dialog open with Typed unchanged. Otherwise
    // Typed is filled before Unload, since the opener reads it as soon as the dialog closes.
    On(ok, &QPushButton::clicked, this, [this] {
        if (Txt_Value->text().isEmpty()) {
            MsgBox(QStringLiteral("Enter a value"));
            return;
        }
        Typed = Txt_Value->text();
        Unload();
    });
    On(cancel, &QPushButton::clicked, this, [this] {
        // A fixed word marks the cancel, so the opener reports "dialog cancelled". Typing that
        // same word and clicking OK gives the same report.
        Typed = QStringLiteral("cancelled");
        Unload();
    });
}

// Defined in another source file of this namespace and declared here by hand, so its signature
// must match that definition.
void Register_Voucher_Fixture();

void Register_Fixture_Forms() {
    Register_Voucher_Fixture();
    Register_Form_Class<Scn_Controls>();
    Register_Form_Class<Scn_Grids>();
    Register_Form_Class<Scn_Dialog>();
}

} // namespace orv::scenario
