#pragma once
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <vector>

// The tree control of the forms (menu tree editor, user access, GL groups,
// team relations): nodes with unique text keys, added relative to another
// node, with text, tag, bold, colour, check box and pictures from an image
// list; removal takes the whole subtree; the selected node's text can be
// edited in place. Nodes are numbered (Index, from 1) in the order they were
// added; removing nodes closes the gaps.
namespace orv::ui {

class TreeView;

// A handle on a node; a default-made handle is "no node". A handle must not
// be used once its node is removed.
class Tree_Node {
public:
    Tree_Node() = default;
    explicit operator bool() const { return item_ != nullptr; }
    bool operator==(const Tree_Node& o) const { return item_ == o.item_; }
    bool operator!=(const Tree_Node& o) const { return item_ != o.item_; }

    QString Text() const;
    void Set_Text(const QString& text);
    QString Key() const;
    // Gives the node another key; throws std::runtime_error ("Key is not
    // unique in collection") when another node has it.
    void Set_Key(const QString& key);
    QString Tag() const;
    void Set_Tag(const QString& tag);
    int Index() const;

    int Children() const;
    Tree_Node Child() const;  // the first child
    Tree_Node Parent() const;
    Tree_Node Next() const;   // next sibling
    Tree_Node Previous() const;
    Tree_Node First_Sibling() const;
    Tree_Node Last_Sibling() const;
    Tree_Node Root() const;
    // Texts from the top down to this node, separated by "\".
    QString Full_Path() const;

    bool Expanded() const;
    void Set_Expanded(bool on);
    bool Selected() const;
    void Set_Selected(bool on);
    bool Bold() const;
    void Set_Bold(bool on);
    bool Checked() const;
    void Set_Checked(bool on);
    QColor Fore_Color() const;
    void Set_Fore_Color(const QColor& color);
    int Image() const;          // 1-based index into the tree's image list; 0 none
    void Set_Image(int image);
    int Selected_Image() const; // shown while the node is selected; 0: the ordinary one
    void Set_Selected_Image(int image);
    void Ensure_Visible();

    QTreeWidgetItem* Item() const { return item_; }

private:
    friend class TreeView;
    Tree_Node(TreeView* tree, QTreeWidgetItem* item) : tree_(tree), item_(item) {}
    TreeView* tree_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
};

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    enum Relationship { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // Adds a node placed relative to another: tvwChild as its last child,
    // tvwNext / tvwPrevious right after / before it, tvwFirst / tvwLast as
    // the first / last of its siblings. Without a relative the node is the
    // last top-level node. Throws std::runtime_error when the key is taken
    // ("Key is not unique in collection") or the relative is no node of
    // this tree ("Element not found").
    Tree_Node Add(const Tree_Node& relative, Relationship relationship, const QString& key, const QString& text,
                  int image = 0, int selectedImage = 0);
    Tree_Node Add(const QString& relativeKey, Relationship relationship, const QString& key, const QString& text,
                  int image = 0, int selectedImage = 0);
    Tree_Node Add(const QString& key, const QString& text, int image = 0, int selectedImage = 0);

    // Nodes by key, or by index (1 to Count) in the order they were added.
    // A no-node handle when there is none.
    Tree_Node Node(const QString& key) const;
    Tree_Node Node(int index) const;
    int Count() const { return static_cast<int>(order_.size()); }
    QList<Tree_Node> All_Nodes() const;
    // Removes the node with everything below it.
    void Remove(const Tree_Node& node);
    void Remove(const QString& key);
    void Clear_Nodes();

    Tree_Node Selected_Item() const;
    void Set_Selected_Item(const Tree_Node& node);

    // The pictures nodes refer to by index (from 1).
    void Set_Image_List(const QList<QIcon>& images);
    const QList<QIcon>& Image_List() const { return images_; }
    // A check box on every node.
    void Set_Checkboxes(bool on);
    bool Checkboxes() const { return checkboxes_; }

    // Starts in-place editing of the selected node's text. BeforeLabelEdit
    // may cancel; AfterLabelEdit gets the typed text and may cancel or
    // change it before it becomes the node's text.
    void Start_Label_Edit();
    bool Is_Label_Editing() const { return editing_ != nullptr; }
    // The open in-place editor (tests type into it), or nullptr.
    QWidget* Label_Editor() const;

    Tree_Node Node_Of(QTreeWidgetItem* item) const { return Tree_Node(const_cast<TreeView*>(this), item); }

signals:
    // A node was clicked with the mouse (not on its expand mark).
    void NodeClick(orv::ui::Tree_Node node);
    // The user ticked or cleared a node's check box.
    void NodeCheck(orv::ui::Tree_Node node);
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    // button 1 left, 2 right, 4 middle; x and y in twips from the tree's corner
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void DblClick();
    void Expand(orv::ui::Tree_Node node);
    void Collapse(orv::ui::Tree_Node node);
    void BeforeLabelEdit(bool& cancel);
    void AfterLabelEdit(bool& cancel, QString& newText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Tree_Node;
    friend class Label_Delegate;
    void Refresh_Icon(QTreeWidgetItem* item);
    void Forget(QTreeWidgetItem* item);
    void Label_Committed(QTreeWidgetItem* item, const QString& text);
    void Label_Closed();

    QHash<QString, QTreeWidgetItem*> byKey_;
    QHash<QTreeWidgetItem*, bool> checked_;  // the tick of each node as last seen
    std::vector<QTreeWidgetItem*> order_;
    QList<QIcon> images_;
    bool checkboxes_ = false;
    bool settingCheck_ = false;
    QTreeWidgetItem* editing_ = nullptr;
};

} // namespace orv::ui
