/*
 * Keeps the nodes and their folded keys in two parallel vectors, with a hash from key to
 * zero-based position for lookup. Callers count positions from 1, so the position methods subtract
 * one, and removal by key adds it back before handing over to removal by position. Adding and
 * removing must change both vectors and the hash together.
 */
#include "ledger/core/cGroups.h"

#include <stdexcept>

cGroups::Node cGroups::Add(const QString& description, const QString& glcode, qint64 amount, const QString& parent,
                           const QString& key) {
    if (!key.isEmpty() && Position_Of(key) >= 0) throw std::invalid_argument("Key is not unique in collection");
    auto node = std::make_shared<cGroup>();
    node->SetLevel(key);
    node->SetDescription(description);
    node->Setglcode(glcode);
    node->Setamount(amount);
    node->SetParent(parent);
    nodes_.push_back(node);
    keys_.push_back(key.toCaseFolded());
    // A node without a key stays out of the hash, so several such nodes can coexist.
    if (!key.isEmpty()) index_.insert(keys_.back(), static_cast<int>(nodes_.size()) - 1);
    return node;
}

int cGroups::Position_Of(const QString& key) const {
    if (key.isEmpty()) return -1;
    return index_.value(key.toCaseFolded(), -1);
}

cGroups::Node cGroups::Item(int position) const {
    if (position < 1 || position > Count()) throw std::out_of_range("Invalid procedure call or argument");
    return nodes_[static_cast<size_t>(position - 1)];
}

cGroups::Node cGroups::Item(const QString& key) const {
    const int i = Position_Of(key);
    if (i < 0) throw std::out_of_range("Invalid procedure call or argument");
    return nodes_[static_cast<size_t>(i)];
}

void cGroups::Remove(int position) {
    if (position < 1 || position > Count()) throw std::out_of_range("Invalid procedure call or argument");
    nodes_.erase(nodes_.begin() + (position - 1));
    keys_.erase(keys_.begin() + (position - 1));
    // Nodes behind the removed one move down, so their stored positions no longer hold: after
    // Remove(1), the key at index 2 belongs to index 1.
    index_.clear();
    for (size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].isEmpty()) index_.insert(keys_[i], static_cast<int>(i));
}

void cGroups::Remove(const QString& key) {
    const int i = Position_Of(key);
    if (i < 0) throw std::out_of_range("Invalid procedure call or argument");
    Remove(i + 1);
}
