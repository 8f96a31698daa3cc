#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class AdsController;

// Builds the ad chain of this build under `parent`: an "AdsController" node whose children
// are its providers in order, the simulated ad network first and our own house ads after it,
// with the ad policy (`AdsManager`) beside the controller and told of every ad that starts
// and closes.
AdsController* BuildAdsChain(eng::Node& parent);

}  // namespace sproutwar
