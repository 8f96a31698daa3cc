#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace {

ServiceRegistry* gCurrent = nullptr;

ServiceRegistry& StandIn() {
    static ServiceRegistry standIn;
    return standIn;
}

}  // namespace

ServiceRegistry& ServiceRegistry::Current() {
    return gCurrent ? *gCurrent : StandIn();
}

void ServiceRegistry::MakeCurrent(ServiceRegistry* registry) {
    gCurrent = registry;
}

}  // namespace sproutwar
