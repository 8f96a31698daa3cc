#pragma once

#include "engine/Drawable.h"

namespace sproutwar {

// The artwork of a simulated advert, painted from shapes over the node's rectangle: a sunny
// field with a sprout that sways, so a playing ad is plainly alive on screen and in
// screenshots without any picture file.
class SimulatedAdPicture : public eng::Drawable {
  public:
    void Draw(eng::Painter& painter) override;

  private:
    static void DrawSky(eng::Painter& painter, eng::Vec2 size, float time);
    static void DrawField(eng::Painter& painter, eng::Vec2 size);
    static void DrawSprout(eng::Painter& painter, eng::Vec2 size, float time);
};

}  // namespace sproutwar
