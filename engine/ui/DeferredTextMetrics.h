#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/TextMetrics.h"

namespace eng {

// A measure that is made the first time a text is measured, not when it is installed: the
// exact measure of the fonts costs a module and its libraries, and a run that draws nothing
// (headless, no screenshot) never measures, so it never pays for them. When the loader fails,
// the estimate stands in from then on and the reason goes to the log once.
class DeferredTextMetrics : public TextMetrics {
  public:
    // nullptr with `error` set when the measure cannot be made.
    using Loader = std::function<std::unique_ptr<TextMetrics>(std::string* error)>;

    explicit DeferredTextMetrics(Loader loader) : loader_(std::move(loader)) {}

    Vec2 Measure(const std::string& text, float pixelSize, bool bold,
                 float wrapWidth) const override;

  private:
    const TextMetrics& Resolved() const;

    mutable Loader loader_;
    mutable std::unique_ptr<TextMetrics> loaded_;
    EstimatedTextMetrics estimate_;
};

}  // namespace eng
