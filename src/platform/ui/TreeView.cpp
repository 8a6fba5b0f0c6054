/*
 * Builds a keyed tree control on QTreeWidget, with nodes passed around as small handles made of a
 * tree pointer and an item pointer. Key, tag and picture numbers are stored in the item itself,
 * while the tree keeps three tables beside it: byKey_ for lookup, order_ for numbering and
 * checked_ for the last tick seen. Add, Set_Key, Forget and Clear_Nodes keep those tables in step
 * with the items, so items must come and go through them. An in-place edit runs from
 * Start_Label_Edit through Label_Delegate and Label_Committed to Label_Closed.
 */
#include "platform/ui/TreeView.h"

#include "platform/ui/Key_Codes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

namespace orv::ui {

namespace {
enum Role : int {
    KeyRole = Qt::UserRole + 1,
    TagRole,
    ImageRole,
    SelectedImageRole,
};

int Vb_Button(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// A fixed ratio, 1440 twips to the inch at 96 pixels, so a press 10 pixels from the left is
// reported as x = 150.
constexpr int kTwipsPerPixel = 15;
} // namespace

// Hands the text typed in place to the tree before it becomes the node's.
class Label_Delegate : public QStyledItemDelegate {
public:
    explicit Label_Delegate(TreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}
    // The model is not written here: Label_Committed asks AfterLabelEdit first and sets the text
    // itself. Qt calls this only on a commit, so an edit left with Escape raises no
    // AfterLabelEdit.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return;
        tree_->Label_Committed(tree_->itemFromIndex(index), line->text());
    }

private:
    TreeView* tree_;
};

// ---- Tree_Node ----------------------------------------------------------

QString Tree_Node::Text() const { return item_->text(0); }
void Tree_Node::Set_Text(const QString& text) { item_->setText(0, text); }
QString Tree_Node::Key() const { return item_->data(0, KeyRole).toString(); }
// An unchanged key returns early, or the node would clash with itself. The uniqueness check comes
// before the first change, so a throw leaves node and table as they were. Empty keys stay out of
// byKey_, so many nodes may have none.
void Tree_Node::Set_Key(const QString& key) {
    const QString old = Key();
    if (key == old) return;
    if (!key.isEmpty() && tree_->byKey_.contains(key)) throw std::runtime_error("Key is not unique in collection");
    if (!old.isEmpty()) tree_->byKey_.remove(old);
    item_->setData(0, KeyRole, key);
    if (!key.isEmpty()) tree_->byKey_.insert(key, item_);
}

QString Tree_Node::Tag() const { return item_->data(0, TagRole).toString(); }
void Tree_Node::Set_Tag(const QString& tag) { item_->setData(0, TagRole, tag); }

// A linear search of order_, so the number is not stable: once the first of three nodes is
// removed, the third answers 2. An item not in order_ gives 0.
int Tree_Node::Index() const {
    const auto& o = tree_->order_;
    const auto it = std::find(o.begin(), o.end(), item_);
    return it == o.end() ? 0 : static_cast<int>(it - o.begin()) + 1;
}

int Tree_Node::Children() const { return item_->childCount(); }
Tree_Node Tree_Node::Child() const { return {tree_, item_->childCount() ? item_->child(0) : nullptr}; }

Tree_Node Tree_Node::Parent() const { return {tree_, item_->parent()}; }

namespace {
// Top-level items have no parent item, so the tree supplies their count and position. With
// absolute set, only the sign of offset counts: negative means the last sibling, otherwise the
// first. Without it, the last of three siblings (here = 2) with offset 1 gives i = 3, which is out
// of range and returns null.
QTreeWidgetItem* Sibling(QTreeWidget* tree, QTreeWidgetItem* item, int offset, bool absolute) {
    QTreeWidgetItem* p = item->parent();
    const int n = p ? p->childCount() : tree->topLevelItemCount();
    const int here = p ? p->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    const int i = absolute ? (offset < 0 ? n - 1 : 0) : here + offset;
    if (i < 0 || i >= n) return nullptr;
    return p ? p->child(i) : tree->topLevelItem(i);
}
} // namespace

Tree_Node Tree_Node::Next() const { return {tree_, Sibling(tree_, item_, 1, false)}; }
Tree_Node Tree_Node::Previous() const { return {tree_, Sibling(tree_, item_, -1, false)}; }
Tree_Node Tree_Node::First_Sibling() const { return {tree_, Sibling(tree_, item_, 0, true)}; }
Tree_Node Tree_Node::Last_Sibling() const { return {tree_, Sibling(tree_, item_, -1, true)}; }

Tree_Node Tree_Node::Root() const {
    QTreeWidgetItem* i = item_;
    while (i->parent()) i = i->parent();
    return {tree_, i};
}

QString Tree_Node::Full_Path() const {
    QStringList parts;
    for (QTreeWidgetItem* i = item_; i; i = i->parent()) parts.prepend(i->text(0));
    return parts.join(QLatin1Char('\\'));
}

bool Tree_Node::Expanded() const { return item_->isExpanded(); }
void Tree_Node::Set_Expanded(bool on) { item_->setExpanded(on); }
// Goes by the tree's current item, not by Qt's selection flag; Selected_Item does the same.
bool Tree_Node::Selected() const { return tree_->currentItem() == item_; }

void Tree_Node::Set_Selected(bool on) {
    if (on) tree_->Set_Selected_Item(*this);
    else if (Selected()) tree_->setCurrentItem(nullptr);
}

bool Tree_Node::Bold() const { return item_->font(0).bold(); }

void Tree_Node::Set_Bold(bool on) {
    QFont f = item_->font(0);
    f.setBold(on);
    item_->setFont(0, f);
}

bool Tree_Node::Checked() const { return item_->checkState(0) == Qt::Checked; }

void Tree_Node::Set_Checked(bool on) {
    // Qt raises itemChanged inside setCheckState, so the flag has to be up around the call. The
    // handler then still records the new tick in checked_ but sends no NodeCheck, which is kept
    // for the user's own clicks.
    tree_->settingCheck_ = true;
    item_->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    tree_->settingCheck_ = false;
}

QColor Tree_Node::Fore_Color() const {
    const QBrush b = item_->foreground(0);
    // A node that was given no colour has an empty brush, whose own colour means nothing, so the
    // palette's text colour answers.
    return b.style() == Qt::NoBrush ? tree_->palette().color(QPalette::Text) : b.color();
}

void Tree_Node::Set_Fore_Color(const QColor& color) { item_->setForeground(0, color); }
int Tree_Node::Image() const { return item_->data(0, ImageRole).toInt(); }

void Tree_Node::Set_Image(int image) {
    item_->setData(0, ImageRole, image);
    tree_->Refresh_Icon(item_);
}

int Tree_Node::Selected_Image() const { return item_->data(0, SelectedImageRole).toInt(); }

void Tree_Node::Set_Selected_Image(int image) {
    item_->setData(0, SelectedImageRole, image);
    tree_->Refresh_Icon(item_);
}

void Tree_Node::Ensure_Visible() {
    for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent()) p->setExpanded(true);
    tree_->scrollToItem(item_);
}

// ---- TreeView -------------------------------------------------------------

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // No click or key opens an editor by itself; Start_Label_Edit does, after asking
    // BeforeLabelEdit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new Label_Delegate(this));
    // Must follow setItemDelegate, since itemDelegate() would otherwise still be Qt's default one.
    // The signal comes after a commit and after a cancel alike.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { Label_Closed(); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) { emit Expand(Node_Of(i)); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* i) { emit Collapse(Node_Of(i)); });
    // Qt sends itemChanged for text, font, icon and flags too, so the tick is compared with the
    // one in checked_. Renaming a ticked node finds true on both sides and stops there. The new
    // tick is stored before the signal, so a NodeCheck handler that changes the node again does
    // not raise it twice.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) {
        if (!checkboxes_) return;
        const bool now = i->checkState(0) == Qt::Checked;
        auto it = checked_.find(i);
        if (it == checked_.end() || *it == now) return;  // another change of the item
        *it = now;
        if (!settingCheck_) emit NodeCheck(Node_Of(i));
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        if (before && byKey_.contains(before->data(0, KeyRole).toString())) Refresh_Icon(before);
        // currentItem() is already the new node when this signal arrives, so Refresh_Icon picks
        // its selected picture.
        if (now) Refresh_Icon(now);
    });
}

TreeView::~TreeView() = default;

Tree_Node TreeView::Add(const Tree_Node& relative, Relationship relationship, const QString& key, const QString& text,
                        int image, int selectedImage) {
    // Both checks come before the item is made, so a refused Add leaves nothing behind.
    if (!key.isEmpty() && byKey_.contains(key)) throw std::runtime_error("Key is not unique in collection");
    if (relative && relative.tree_ != this) throw std::runtime_error("Element not found");

    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    item->setData(0, ImageRole, image);
    item->setData(0, SelectedImageRole, selectedImage);
    if (checkboxes_) {
        item->setCheckState(0, Qt::Unchecked);
        checked_.insert(item, false);
    }

    QTreeWidgetItem* rel = relative.item_;
    if (!rel) {
        addTopLevelItem(item);
    } else if (relationship == tvwChild) {
        rel->addChild(item);
    } else {
        QTreeWidgetItem* p = rel->parent();
        // Positions are taken before the insertion. With rel at 2, tvwPrevious inserts at 2 and
        // pushes rel to 3, while tvwNext inserts at 3.
        const int here = p ? p->indexOfChild(rel) : indexOfTopLevelItem(rel);
        const int n = p ? p->childCount() : topLevelItemCount();
        int at = n;
        switch (relationship) {
        case tvwFirst: at = 0; break;
        case tvwNext: at = here + 1; break;
        case tvwPrevious: at = here; break;
        default: at = n; break;
        }
        if (p) p->insertChild(at, item);
        else insertTopLevelItem(at, item);
    }
    if (!key.isEmpty()) byKey_.insert(key, item);
    // Numbering follows the order of the Add calls, not the place in the tree: a node put in with
    // tvwFirst still gets the highest Index.
    order_.push_back(item);
    Refresh_Icon(item);
    return {this, item};
}

Tree_Node TreeView::Add(const QString& relativeKey, Relationship relationship, const QString& key, const QString& text,
                        int image, int selectedImage) {
    // Empty keys are not stored in byKey_, so an empty relativeKey throws here rather than adding
    // a top-level node.
    QTreeWidgetItem* rel = byKey_.value(relativeKey, nullptr);
    if (!rel) throw std::runtime_error("Element not found");
    return Add(Tree_Node(this, rel), relationship, key, text, image, selectedImage);
}

Tree_Node TreeView::Add(const QString& key, const QString& text, int image, int selectedImage) {
    return Add(Tree_Node(), tvwLast, key, text, image, selectedImage);
}

Tree_Node TreeView::Node(const QString& key) const { return Node_Of(byKey_.value(key, nullptr)); }

Tree_Node TreeView::Node(int index) const {
    if (index < 1 || index > Count()) return {};
    return Node_Of(order_.at(static_cast<size_t>(index - 1)));
}

QList<Tree_Node> TreeView::All_Nodes() const {
    QList<Tree_Node> out;
    for (auto* i : order_) out << Node_Of(i);
    return out;
}

// Drops the node and, by recursion, its whole subtree from the tables, but deletes nothing.
// Clearing editing_ keeps Label_Closed from reaching an item that is gone.
void TreeView::Forget(QTreeWidgetItem* item) {
    for (int c = 0; c < item->childCount(); ++c) Forget(item->child(c));
    if (editing_ == item) editing_ = nullptr;
    byKey_.remove(item->data(0, KeyRole).toString());
    checked_.remove(item);
    order_.erase(std::remove(order_.begin(), order_.end(), item), order_.end());
}

void TreeView::Remove(const Tree_Node& node) {
    if (!node || node.tree_ != this) throw std::runtime_error("Element not found");
    // Has to run before the delete, because Forget reads the keys and children from the items.
    Forget(node.item_);
    delete node.item_;  // takes its children with it
}

void TreeView::Remove(const QString& key) { Remove(Node(key)); }

// The tables are emptied first, so a signal raised during clear() finds no pointer to a deleted
// item in them. The image list and the check box setting stay and apply to nodes added later.
void TreeView::Clear_Nodes() {
    editing_ = nullptr;
    byKey_.clear();
    checked_.clear();
    order_.clear();
    clear();
}

Tree_Node TreeView::Selected_Item() const { return Node_Of(currentItem()); }

void TreeView::Set_Selected_Item(const Tree_Node& node) {
    if (!node) {
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(node.item_);
    node.item_->setSelected(true);
}

void TreeView::Set_Image_List(const QList<QIcon>& images) {
    images_ = images;
    // Nodes keep picture numbers, not pictures, so nodes added before the list was set get their
    // icons here.
    for (auto* i : order_) Refresh_Icon(i);
}

// Switching on starts every node unticked, even if boxes were already shown and ticked.
void TreeView::Set_Checkboxes(bool on) {
    checkboxes_ = false;  // no NodeCheck while the boxes come or go
    checked_.clear();
    for (auto* i : order_) {
        if (on) {
            i->setCheckState(0, Qt::Unchecked);
            checked_.insert(i, false);
        } else {
            // An empty value takes the box away; Qt::Unchecked would leave an empty box showing.
            i->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
    checkboxes_ = on;
}

// Picture numbers count from 1, so 2 shows images_[1], and a number outside the list gives an
// empty icon. The selected picture is used only for the current item and only when above 0;
// otherwise the ordinary one stays. Setting the icon raises itemChanged, which the tick comparison
// in the constructor ignores.
void TreeView::Refresh_Icon(QTreeWidgetItem* item) {
    const int normal = item->data(0, ImageRole).toInt();
    const int selected = item->data(0, SelectedImageRole).toInt();
    auto pic = [this](int i) { return i >= 1 && i <= images_.size() ? images_.at(i - 1) : QIcon(); };
    const bool isCurrent = currentItem() == item;
    const QIcon shown = (isCurrent && selected > 0) ? pic(selected) : pic(normal);
    item->setIcon(0, shown);
}

void TreeView::Start_Label_Edit() {
    QTreeWidgetItem* item = currentItem();
    if (!item || editing_) return;
    bool cancel = false;
    emit BeforeLabelEdit(cancel);
    if (cancel) return;
    editing_ = item;
    // Qt opens no editor on an item without this flag. It is set for this one edit and taken off
    // again in Label_Closed.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, 0);
}

QWidget* TreeView::Label_Editor() const { return editing_ ? viewport()->findChild<QLineEdit*>() : nullptr; }

// The handler gets both arguments by reference and may cancel or replace the text, so they are
// read only after the emit. On cancel the node keeps its old text.
void TreeView::Label_Committed(QTreeWidgetItem* item, const QString& text) {
    if (!item) return;
    bool cancel = false;
    QString newText = text;
    emit AfterLabelEdit(cancel, newText);
    if (!cancel) item->setText(0, newText);
}

void TreeView::Label_Closed() {
    if (editing_) editing_->setFlags(editing_->flags() & ~Qt::ItemIsEditable);
    editing_ = nullptr;
    setFocus();
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Sent before QTreeWidget sees the press, so a handler still finds the previously selected
    // node.
    emit MouseDown(Vb_Button(event->button()), Shift_State_Of(event->modifiers()), pos.x() * kTwipsPerPixel,
                   pos.y() * kTwipsPerPixel);
    // Only the left button selects; a right click leaves the selection where
    // it is (the pop-up menu acts on the selected node).
    if (event->button() != Qt::LeftButton) return;
    QTreeWidgetItem* item = itemAt(pos);
    // The item's rectangle starts right of its indentation, where the expand mark is drawn. If it
    // starts at x = 40, a press at 25 raises no NodeClick and one at 45 does.
    const bool onMark = item && pos.x() < visualItemRect(item).left();
    QTreeWidget::mousePressEvent(event);
    if (item && !onMark) emit NodeClick(Node_Of(item));
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseUp(Vb_Button(event->button()), Shift_State_Of(event->modifiers()), pos.x() * kTwipsPerPixel,
                 pos.y() * kTwipsPerPixel);
    QTreeWidget::mouseReleaseEvent(event);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class goes first, so a node that opens or closes on a double click has done so when
    // DblClick arrives.
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

// A handler swallows the key by setting the code to 0: done in KeyDown, this also skips KeyPress
// and the tree's own handling. Any other value a handler writes has no effect on the tree, which
// gets the original event.
void TreeView::keyPressEvent(QKeyEvent* event) {
    int code = Key_Code_Of(*event);
    if (code != 0) {
        emit KeyDown(code, Shift_State_Of(event->modifiers()));
        if (code == 0) return;
    }
    int ascii = Key_Ascii_Of(*event);
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace orv::ui
