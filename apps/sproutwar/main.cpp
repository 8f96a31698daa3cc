/*
 * Parses the arguments and hands over to Application. A bad command line exits with 2; help, then
 * version, is answered before an Application exists, so neither starts any of its services.
 */
#include <iostream>

#include "apps/sproutwar/Application.h"
#include "apps/sproutwar/CommandLine.h"

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!commandLine) {
        std::cerr << "sproutwar: " << error << "\n";
        return 2;
    }
    if (commandLine->help) {
        std::cout << UsageText();
        return 0;
    }
    if (commandLine->version) {
        std::cout << "sproutwar " << SPROUTWAR_VERSION << "\n";
        return 0;
    }
    Application application(*commandLine);
    return application.Run();
}
