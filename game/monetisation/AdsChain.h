#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class AdsController;

// Builds the ad chain of this build under `parent`: an "AdsController" node whose child
// "SimulatedAdNetwork" is its first (and for now only) provider.
AdsController* BuildAdsChain(eng::Node& parent);

}  // namespace sproutwar
