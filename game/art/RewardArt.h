#pragma once

namespace sproutwar {

// The reward panels' procedural pictures: the chapter key, the milestone chest, a lock, a picture
// of each chapter's map (variant = chapter; one past the last is the locked "coming soon" map), the
// clouds of a chapter change and the celebration sparkles.
namespace reward_art {

void RegisterRewardArt();

}  // namespace reward_art

}  // namespace sproutwar
