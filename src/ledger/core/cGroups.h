#pragma once
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The nodes of a GL group tree as the group statements hold them in memory:
// a flat list in the order added, each node reachable by position (from 1)
// and, when it was added with one, by its key (its level), keys compared
// without regard to case. Plain holders: no database, no sums.

// One node. The amount is a fixed-point currency: a count of
// ten-thousandths.
class cGroup {
public:
    QString Parent() const { return parent_; }
    void SetParent(const QString& v) { parent_ = v; }
    qint64 amount() const { return amount_; }
    void Setamount(qint64 v) { amount_ = v; }
    QString glcode() const { return glcode_; }
    void Setglcode(const QString& v) { glcode_ = v; }
    QString Description() const { return description_; }
    void SetDescription(const QString& v) { description_ = v; }
    short Children() const { return children_; }
    void SetChildren(short v) { children_ = v; }
    QString Level() const { return level_; }
    void SetLevel(const QString& v) { level_ = v; }

private:
    QString parent_;
    qint64 amount_ = 0;
    QString glcode_;
    QString description_;
    short children_ = 0;
    QString level_;
};

class cGroups {
public:
    using Node = std::shared_ptr<cGroup>;

    // Appends a new node under the key (without one when it is empty);
    // throws std::invalid_argument when the key is present already, leaving
    // the collection as it was.
    Node Add(const QString& description, const QString& glcode, qint64 amount, const QString& parent, const QString& key);
    // By position (1 to Count) or by key; throw std::out_of_range otherwise.
    Node Item(int position) const;
    Node Item(const QString& key) const;
    long Count() const { return static_cast<long>(nodes_.size()); }
    void Remove(int position);
    void Remove(const QString& key);

    // Iteration in order (the collection's enumerator).
    std::vector<Node>::const_iterator begin() const { return nodes_.begin(); }
    std::vector<Node>::const_iterator end() const { return nodes_.end(); }

private:
    int Position_Of(const QString& key) const;
    std::vector<Node> nodes_;
    std::vector<QString> keys_;  // folded key of each node; empty: none
    QHash<QString, int> index_;  // position (from 0) of each folded key
};
