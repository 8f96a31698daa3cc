#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class AdsController;

// Builds the ad chain of this build under `parent`: an "AdsController" node whose children
// are the simulated ad network, its providers in order (the source over the network first,
// our own house ads after it) and the network's listener, with the ad policy (`AdsManager`)
// beside the controller and told of every ad that starts and closes.
AdsController* BuildAdsChain(eng::Node& parent);

}  // namespace sproutwar
