#pragma once

#include "engine/Pixels.h"
#include "engine/Synth.h"

namespace adkit {

// The sample campaigns' pictures, drawn from code: a sky, a sun and a sprout, with the sun
// moved along `phase` (0 to 1) so a run of frames makes a short video.
eng::PixelsPtr DrawGarden(int width, int height, double phase);

// A short, gentle two-note tune in stereo for the sample videos.
eng::PcmClip MakeTune(double seconds);

}  // namespace adkit
