#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <random>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine_test {
namespace {

// The world matrix as the chain of parents gives it, computed afresh.
eng::Affine FreshWorld(const eng::Node& node) {
    eng::Affine local = node.LocalMatrix();
    return node.Parent() ? FreshWorld(*node.Parent()) * local : local;
}

bool SameBits(const eng::Affine& a, const eng::Affine& b) {
    const float left[] = {a.a, a.b, a.c, a.d, a.tx, a.ty};
    const float right[] = {b.a, b.b, b.c, b.d, b.tx, b.ty};
    for (int i = 0; i < 6; ++i)
        if (std::bit_cast<uint32_t>(left[i]) != std::bit_cast<uint32_t>(right[i])) return false;
    return true;
}

// Local changes at any depth, moves to other parents and sign-only changes of zero: the
// kept world matrix of every node always equals, bit for bit, the one computed afresh.
TEST(NodeTransformTest, KeptWorldMatrixFollowsEveryChangeAboveAndAtTheNode) {
    std::mt19937 random(99);
    auto pick = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    auto value = [&] { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(random); };
    eng::Node root("Root");
    std::vector<eng::Node*> nodes{&root};
    for (int i = 0; i < 20; ++i) nodes.push_back(nodes[pick(nodes.size())]->CreateChild("N"));

    for (int step = 0; step < 2000; ++step) {
        eng::Node& node = *nodes[pick(nodes.size())];
        switch (step % 5) {
            case 0:
                node.localPosition = {value(), value()};
                break;
            case 1:
                node.localRotation = value() * 60.0f;
                break;
            case 2:
                node.localScale.x = value();
                break;
            case 3:
                node.localPosition.y = node.localPosition.y == 0.0f ? -0.0f : 0.0f;
                break;
            case 4: {
                eng::Node& other = *nodes[pick(nodes.size())];
                bool cycle = false;
                for (const eng::Node* up = &other; up; up = up->Parent()) cycle |= up == &node;
                if (!cycle) node.SetParent(&other);
                break;
            }
        }
        for (const eng::Node* checked : nodes)
            ASSERT_TRUE(SameBits(checked->WorldMatrix(), FreshWorld(*checked))) << "step " << step;
    }
}

}  // namespace
}  // namespace engine_test
