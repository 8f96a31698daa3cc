#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class AdsController;

// Builds the ad chain of this build under `parent`: an "AdsController" node whose child
// "SimulatedAdNetwork" is its first (and for now only) provider, with the ad policy
// (`AdsManager`) beside the controller and told of every ad that starts and closes.
AdsController* BuildAdsChain(eng::Node& parent);

}  // namespace sproutwar
