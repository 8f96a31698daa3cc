#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace sproutwar {

// Random selection helpers. The random source is passed in, so draws are reproducible
// under a seed (the game passes its context's generator).
struct QbMaths {
    // `Number` elements drawn from `List` without drawing the same element twice; `List`
    // is left unchanged. Copies equal to one already drawn are passed over, so the result
    // may be shorter than `Number` when `List` holds fewer distinct elements.
    template <typename T>
    static std::vector<T> GetRandomNoDuplicate(const std::vector<T>& List, int Number,
                                               std::mt19937& random) {
        std::vector<T> remaining = List;
        std::vector<T> taken;
        while (static_cast<int>(taken.size()) < Number && !remaining.empty()) {
            std::uniform_int_distribution<size_t> pick(0, remaining.size() - 1);
            const size_t index = pick(random);
            const bool drawn =
                std::find(taken.begin(), taken.end(), remaining[index]) != taken.end();
            if (!drawn) taken.push_back(remaining[index]);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return taken;
    }

    // The list's elements in a random order.
    template <typename T>
    static std::vector<T> Shuffle(std::vector<T> list, std::mt19937& random) {
        std::shuffle(list.begin(), list.end(), random);
        return list;
    }
};

}  // namespace sproutwar
