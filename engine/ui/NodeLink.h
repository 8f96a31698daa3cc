#pragma once

#include <memory>

#include "engine/Node.h"

namespace eng {

// A reference from a widget to another node (a list's content, a toggle's checkmark) that
// reads as empty once that node is destroyed, so a widget never touches a freed node.
class NodeLink {
  public:
    NodeLink() = default;
    // Implicit, so a widget field can be assigned a plain node pointer.
    NodeLink(Node* node) : node_(node), life_(node ? node->Life() : std::weak_ptr<void>{}) {}

    Node* Get() const {
        return node_ && !life_.expired() && !node_->IsDestroyed() ? node_ : nullptr;
    }
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Node* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace eng
