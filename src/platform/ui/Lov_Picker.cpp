/*
 * Runs a query, lets the user pick one of its rows in a searchable modal list and keeps that row
 * as texts. Show_List reads the whole result into local vectors; the dialog shows them through a
 * model that refers to them and a proxy that filters and sorts, and hands back a row number in the
 * query's order. In test mode nobody is waited for: queued choices answer the lists, one per list,
 * and what each list offered is recorded. The queue, the records and the last pick are file-level
 * state without locks, so calls belong on the GUI thread.
 */
#include "platform/ui/Lov_Picker.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace orv::ui {

namespace {

struct Lov_Choice {
    int column = 0;  // 0: choose nothing
    QString value;
};

bool g_testMode = false;
// Answers are used first in, first out, and just in test mode; a list shown to a user leaves the
// queue alone.
std::deque<Lov_Choice> g_choices;
std::vector<Lov_Record> g_record;
QStringList g_problems;
QStringList g_last;  // the program's last pick
std::function<void(QWidget&)> g_look;

// Matches Get_Column_1 to Get_Column_12. Row texts are cut to this many, but the headings are not,
// so a later column has a heading and empty cells.
constexpr int kMaxColumns = 12;

// Read-only view of the caller's vectors. It keeps references, so both must outlive the model, and
// it announces no changes, so they must stay as they are while the list exists. Show_List declares
// them ahead of the dialog for this reason.
class Rows_Model : public QAbstractTableModel {
public:
    Rows_Model(const QStringList& headings, const std::vector<QStringList>& rows, QObject* parent)
        : QAbstractTableModel(parent), headings_(headings), rows_(rows) {}
    // A table has no child rows: a valid parent has to answer 0 here and in columnCount.
    int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : headings_.size(); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        // A row may hold fewer texts than there are headings; value() then gives an empty string
        // instead of failing.
        return rows_.at(static_cast<size_t>(i.row())).value(i.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::DisplayRole && o == Qt::Horizontal) return headings_.value(section);
        return QAbstractTableModel::headerData(section, o, role);
    }

private:
    const QStringList& headings_;
    const std::vector<QStringList>& rows_;
};

// The list window.
class Lov_Dialog : public QDialog {
public:
    Lov_Dialog(const QStringList& headings, const std::vector<QStringList>& rows, int columns, const QString& title)
        : QDialog(Dialog_Parent()), model_(headings, rows, this) {
        setObjectName(QStringLiteral("Lov_Picker"));
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        search_ = new QLineEdit(this);
        search_->setObjectName(QStringLiteral("Search"));
        search_->setPlaceholderText(QStringLiteral("Search"));
        layout->addWidget(search_);
        proxy_.setSourceModel(&model_);
        proxy_.setFilterCaseSensitivity(Qt::CaseInsensitive);
        // -1 searches all columns, the hidden ones included, so a row can stay in the list for a
        // text the user doesn't see.
        proxy_.setFilterKeyColumn(-1);
        view_ = new QTableView(this);
        view_->setObjectName(QStringLiteral("List"));
        view_->setModel(&proxy_);
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The query's own order until a heading is clicked.
        view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Turning sorting on sorts at once by the header's current indicator, which is why the
        // indicator had to be cleared first.
        view_->setSortingEnabled(true);
        view_->verticalHeader()->hide();
        view_->horizontalHeader()->setStretchLastSection(true);
        // The further columns are hidden, not dropped: the caller can still read them from the
        // chosen row with Get_Column.
        for (int c = columns; c < headings.size(); ++c) view_->setColumnHidden(c, true);
        // Each shown column as wide as its heading and texts need (a long
        // text at most a third of the screen, so the columns after it stay
        // in view); the window takes them side by side (sizeHint).
        view_->resizeColumnsToContents();
        const QScreen* screen = Dialog_Parent() ? Dialog_Parent()->screen() : QGuiApplication::primaryScreen();
        // On a screen 1920 pixels wide a column gets at most 640; with no screen known the limit
        // is 450.
        const int widest = screen ? screen->availableGeometry().width() / 3 : 450;
        for (int c = 0; c < columns && c < headings.size(); ++c)
            view_->setColumnWidth(c, std::min(view_->columnWidth(c), widest));
        layout->addWidget(view_);
        // The text is matched literally, so a dot or an asterisk stands for itself. Filtering can
        // remove the current row, so the first remaining one is made current and Enter picks the
        // top match.
        connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) {
            proxy_.setFilterFixedString(t);
            Select_First();
        });
        connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { Choose(i); });
        // Keys go to the child that has the focus, and the filter sees them before the line edit
        // or the table applies its own handling, such as the table's search by typed letters.
        search_->installEventFilter(this);
        view_->installEventFilter(this);
        Select_First();
        // The focus starts in the list so that the arrows work at once; typing still reaches the
        // search box through eventFilter.
        view_->setFocus();
    }

    // The row's number in the vector given to the constructor, whatever the sorting or filter;
    // empty until a row is chosen.
    std::optional<int> Chosen_Row() const { return chosen_; }

    // The least the list is cut to where the screen is short of room: the
    // search box and the headings over five rows.
    int Least_Height() const {
        const QMargins m = layout()->contentsMargins();
        // The layout holds two widgets, so its spacing counts once; the view's frame counts twice,
        // above and below.
        return m.top() + m.bottom() + layout()->spacing() + search_->sizeHint().height() + 2 * view_->frameWidth() +
               view_->horizontalHeader()->sizeHint().height() + 5 * view_->verticalHeader()->defaultSectionSize();
    }

    QSize sizeHint() const override {
        // A table view's own hint doesn't grow with its columns, so their widths are added up
        // here, with room for the scroll bar. Hidden columns take no space, and the result is
        // never under 560 by 420.
        int columns = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < model_.columnCount({}); ++c)
            if (!view_->isColumnHidden(c)) columns += view_->columnWidth(c);
        const QMargins m = layout()->contentsMargins();
        const QSize hint = QDialog::sizeHint();
        return {std::max({hint.width(), 560, columns + m.left() + m.right()}), std::max(hint.height(), 420)};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
        auto* ke = static_cast<QKeyEvent*>(e);
        switch (ke->key()) {
        case Qt::Key_Return:
        // Swallowed even when the filter has left no row: Choose then does nothing and the list
        // stays open.
        case Qt::Key_Enter: Choose(view_->currentIndex()); return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            if (o == search_) {
                view_->setFocus();
                // The same event is sent on, so the first press already moves the current row. It
                // passes this filter again with the view as its object, and so isn't redirected a
                // second time.
                QCoreApplication::sendEvent(view_, e);
                return true;
            }
            break;
        default:
            // Typing in the list goes on in the search box.
            if (o == view_ && !ke->text().isEmpty() && ke->text().at(0).isPrint()) {
                // Moving the focus alone would lose the character that was typed; sending the
                // event on puts it in the box. Keys without printable text, such as Backspace,
                // stay with the list.
                search_->setFocus();
                QCoreApplication::sendEvent(search_, e);
                return true;
            }
            break;
        }
        return QDialog::eventFilter(o, e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Covers an Enter that reaches the dialog itself rather than one of the two filtered
        // children.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Choose(view_->currentIndex());
            return;
        }
        QDialog::keyPressEvent(e);  // Escape rejects: nothing chosen
    }

private:
    void Select_First() {
        if (proxy_.rowCount() > 0) view_->setCurrentIndex(proxy_.index(0, 0));
    }
    void Choose(const QModelIndex& index) {
        if (!index.isValid()) return;
        // The index counts rows as sorted and filtered. If the filter leaves the query's rows 4
        // and 7, a double-click on the second comes as row 1 and is mapped back to 7.
        chosen_ = proxy_.mapToSource(index).row();
        accept();
    }

    // Declared before the proxy that reads it, so it is destroyed after the proxy.
    Rows_Model model_;
    QSortFilterProxyModel proxy_;
    QLineEdit* search_ = nullptr;
    QTableView* view_ = nullptr;
    std::optional<int> chosen_;
};

// Words for the parts of raw column names that are not plain English words.
struct Heading_Word {
    const char* part;
    const char* words;
};
// Serves two purposes: the wording of a part, and telling a short first word from a table prefix.
// An entry of up to three letters therefore also keeps that word at the front of a heading: EMP_NO
// gives "Employee No" because EMP is listed.
constexpr Heading_Word kHeadingWords[] = {
    {"CODE", "Code"},          {"DESC", "Description"},     {"NAME", "Name"},
    {"GLCODE", "GL Code"},     {"GLDESC", "Description"},   {"SHORTNAME", "Short Name"},
    {"TAXCODE", "Tax Code"},   {"TAXDESC", "Description"},  {"TAXTYPE", "Tax Type"},
    {"BANKCODE", "Bank Code"}, {"ACCOUNTNO", "Account No"}, {"NO", "No"},
    {"ID", "Id"},              {"YN", "Y/N"},               {"DT", "Date"},
    {"GL", "GL"},              {"TDS", "TDS"},              {"GST", "GST"},
    {"GSTIN", "GSTIN"},        {"PAN", "PAN"},              {"SAC", "SAC"},
    {"HSN", "HSN"},            {"DP", "DP"},                {"TRX", "Trx"},
    {"TRXTYPE", "Trx Type"},   {"DOCCODE", "Doc Code"},     {"EMP", "Employee"},
    {"PERC", "%"},             {"AMT", "Amount"},           {"QTY", "Qty"},
};

QString Heading_Part(const QString& part) {
    // The whole part has to match, in either case; an unlisted one is just capitalised, REMARKS to
    // "Remarks".
    for (const auto& w : kHeadingWords)
        if (part.compare(QLatin1String(w.part), Qt::CaseInsensitive) == 0) return QString::fromLatin1(w.words);
    return part.left(1).toUpper() + part.mid(1).toLower();
}

// Places the list where it opens; gives where it stands on the screen, its
// frame included.
QRect Place(Lov_Dialog& dlg, int left, int top) {
    // The dialog needs its final size first, as the position is worked out from it.
    dlg.adjustSize();
    const QRect at = Pick_List_Geometry(dlg.size(), left, top, dlg.Least_Height());
    dlg.setGeometry(at);
    // setGeometry places the window without its frame, so the frame's margins are added to get the
    // full area covered.
    return at.marginsAdded(Expected_Frame(QApplication::focusWidget()));
}

} // namespace

QString Pick_List_Heading(const QString& name) {
    // A raw column name is one word of letters and digits in one case,
    // its parts joined by underscores ("SM_DESC", "sm_desc", "SAC_CODE");
    // an alias ("Code", "Supplier_Code", "GLCode") is the query's own
    // heading and stands.
    static const QRegularExpression raw(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$"));
    // At least one underscore is required, so a plain CODE stays as it is, as does a name in mixed
    // case.
    if (!raw.match(name).hasMatch() || (name != name.toUpper() && name != name.toLower())) return name;
    QStringList parts = name.split(QLatin1Char('_'));
    // The table's two- or three-letter prefix ("SM", "GM", "XM") says
    // nothing to the user; a name that is all prefix-like parts keeps them.
    if (parts.size() > 1 && parts.front().size() <= 3) {
        bool known = false;
        for (const auto& w : kHeadingWords)
            if (parts.front().compare(QLatin1String(w.part), Qt::CaseInsensitive) == 0) known = true;
        if (!known) parts.removeFirst();
    }
    QStringList words;
    for (const QString& p : parts) words << Heading_Part(p);
    return words.join(QLatin1Char(' '));
}

void Lov_Picker::Show_List(const QString& sql, orv::db::Connection& connection, int columns, const QString& title,
                           int left, int top) {
    Show_List(sql, QVariantList(), connection, columns, title, left, top);
}

void Lov_Picker::Show_List(const QString& sql, const QVariantList& values, orv::db::Connection& connection,
                           int columns, const QString& title, int left, int top) {
    // Forget every earlier choice first: whatever happens below, no earlier
    // pick can be read back as this one's.
    chosen_.clear();
    g_last.clear();

    QStringList headings;
    std::vector<QVariantList> raw;
    connection.Query(sql, values, &headings, &raw);
    std::vector<QStringList> rows;
    rows.reserve(raw.size());
    for (const auto& r : raw) {
        QStringList texts;
        // Cells become texts once, here, so the list, the test records and Get_Column all give the
        // same wording.
        for (int c = 0; c < r.size() && c < kMaxColumns; ++c) texts << orv::db::Field(QString(), r.at(c)).Str();
        rows.push_back(texts);
    }
    // At least one column is shown and no more than the query has: 5 asked of 3 gives 3, and 0
    // gives 1. The inner max keeps the upper bound at 1 or more for a result without columns, as
    // clamp needs its bounds in order.
    const int shown = std::clamp(columns, 1, std::max(1, static_cast<int>(headings.size())));
    QStringList captions;
    for (const QString& h : headings) captions << Pick_List_Heading(h);

    std::optional<int> chosenRow;
    if (g_testMode) {
        Modal_Scope scope;
        // The values follow the order of Lov_Record's fields, so a field added there in the middle
        // needs its place here too.
        Lov_Record rec{sql, values, columns, title, left, top, headings, captions, rows, {}, false, {}};
        {
            // Where it would stand, and for a look, put up there a moment.
            Lov_Dialog dlg(captions, rows, shown, title);
            rec.placed = Place(dlg, left, top);
            if (g_look) {
                dlg.show();
                // Lets the pending show and paint events run, so that the look function finds a
                // drawn window.
                QCoreApplication::processEvents();
                g_look(dlg);
                dlg.hide();
            }
        }
        // With nothing queued the list ends as if closed, and scripted stays false to tell that
        // apart from a queued refusal.
        if (!g_choices.empty()) {
            const Lov_Choice choice = g_choices.front();
            // Used up even if no row matches, so a failed choice can't slip to the next list.
            g_choices.pop_front();
            rec.scripted = true;
            if (choice.column > 0) {
                // The comparison is exact and minds case; the first match wins. Columns count from
                // 1, so column 2 is read at index 1.
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].value(choice.column - 1) == choice.value) {
                        chosenRow = static_cast<int>(i);
                        break;
                    }
                if (!chosenRow)
                    g_problems << QStringLiteral("the list \"%1\" offers no row whose column %2 is \"%3\"")
                                      .arg(title)
                                      .arg(choice.column)
                                      .arg(choice.value);
            }
        }
        if (chosenRow) rec.chosen = rows[static_cast<size_t>(*chosenRow)];
        g_record.push_back(std::move(rec));
    } else {
        Lov_Dialog dlg(captions, rows, shown, title);
        Place(dlg, left, top);
        // Escape or closing the window gives Rejected, which leaves chosenRow empty.
        if (Exec_Modal(dlg) == QDialog::Accepted) chosenRow = dlg.Chosen_Row();
    }
    // Both modes meet here: the row number is in the query's order, and the full row is kept, with
    // its hidden columns.
    if (chosenRow) {
        chosen_ = rows[static_cast<size_t>(*chosenRow)];
        g_last = chosen_;
    }
}

// Column 3 is read at index 2; a number outside 1 to 12 or past the row's end gives an empty
// string.
QString Lov_Picker::Get_Column(int n) const { return n >= 1 && n <= kMaxColumns ? chosen_.value(n - 1) : QString(); }

// Hands out its own copy, which a later Show_List leaves unchanged.
Lov_Picker Lov_Picker::Last_Pick() {
    Lov_Picker p;
    p.chosen_ = g_last;
    return p;
}

void Set_Lov_Test_Mode(bool on) { g_testMode = on; }
void Set_Lov_Look(std::function<void(QWidget& list)> look) { g_look = std::move(look); }
bool Lov_Test_Mode() { return g_testMode; }
void Queue_Lov_Choice(int column, const QString& value) { g_choices.push_back({column, value}); }
void Queue_Lov_Nothing() { g_choices.push_back({0, QString()}); }
// Refers to the live record: another list shown in test mode may move its elements and a reset
// removes them, so copy what must last.
const std::vector<Lov_Record>& Shown_Lists() { return g_record; }
// A count above 0 after a scripted run means that fewer lists were shown than answers queued.
int Pending_Lov_Choices() { return static_cast<int>(g_choices.size()); }
QStringList Lov_Test_Problems() { return g_problems; }

// Also forgets the program's last pick. Test mode itself and the look function stay as they were
// set.
void Reset_Lov_Test_State() {
    g_choices.clear();
    g_record.clear();
    g_problems.clear();
    g_last.clear();
}

} // namespace orv::ui
