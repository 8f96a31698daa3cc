#pragma once

#include <functional>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The chapter-unlock sequence's celebration: the new chapter's picture and name with a burst
// of sparkles, then the clouds roll over the battlefield while the gameplay controller changes
// the chapter underneath, and roll away over the new background. Game time stays paused until
// the new chapter shows; `onClose` (from the win panel) lets it run again.
class UnlockChapterPanel : public BehaviourCore {
  public:
    static constexpr float kEffectSeconds = 2.1f;
    static constexpr float kUnlockSeconds = 5.0f;
    static constexpr float kHideSeconds = 1.0f;
    static constexpr const char* kChapterKey = "CHAPTER";

    eng::Node* Board = nullptr;
    eng::Image* ImgMapUnlock = nullptr;
    eng::Text* TxtChapter = nullptr;
    eng::Node* PSEffect = nullptr;
    // Drawn over the battlefield while the chapter changes.
    eng::Node* Clouds = nullptr;

    static UnlockChapterPanel* Create(eng::Node& parent);

    void SetupData(std::function<void()> onClose);
    bool Running() const { return static_cast<bool>(sequence_); }

  private:
    eng::Routine ISequence(std::function<void()> onClose);

    eng::RoutineHandle sequence_;
};

}  // namespace sproutwar
