/*
 * Forwards measuring to a measure loaded on first use, or to the estimate.
 */
#include "engine/ui/DeferredTextMetrics.h"

#include "engine/Log.h"

namespace eng {

Vec2 DeferredTextMetrics::Measure(const std::string& text, float pixelSize, bool bold,
                                  float wrapWidth) const {
    return Resolved().Measure(text, pixelSize, bold, wrapWidth);
}

const TextMetrics& DeferredTextMetrics::Resolved() const {
    if (loader_) {
        std::string error;
        loaded_ = loader_(&error);
        // Clearing the loader makes the attempt happen once, even when it failed.
        loader_ = nullptr;
        if (!loaded_) LogWarning("Labels fit by estimated text sizes: " + error);
    }
    if (loaded_) return *loaded_;
    return estimate_;
}

}  // namespace eng
