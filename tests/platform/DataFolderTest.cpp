/*
 * Checks which data folder is picked from an explicit path and the environment, and which error
 * comes back when none can be used. The environment is a map in the fixture, handed over as a
 * lookup function, so the process's real variables play no part.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

class DataFolderTest : public ::testing::Test {
  protected:
    // Reads variables_ at the time of each lookup and returns null for an unset name, as getenv
    // does, while a variable set to "" gives an empty string. The pointer stays valid only until
    // variables_ changes.
    EnvironmentLookup Environment() const {
        return [this](const char* name) -> const char* {
            const auto found = variables_.find(name);
            return found == variables_.end() ? nullptr : found->second.c_str();
        };
    }

    test_support::TempFolder root_;
    std::map<std::string, std::string> variables_;
};

TEST_F(DataFolderTest, ChoosesExplicitThenXdgThenHomeAndCreatesIt) {
    const std::string xdg = (root_ / "xdg").string();
    const std::string home = (root_ / "home").string();
    struct Case {
        std::optional<std::filesystem::path> explicitFolder;
        std::map<std::string, std::string> variables;
        std::filesystem::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so both of those cases fall through to
    // HOME.
    const Case cases[] = {
        {root_ / "given" / "deep",
         {{"XDG_DATA_HOME", xdg}, {"HOME", home}},
         root_ / "given" / "deep"},
        {std::nullopt, {{"XDG_DATA_HOME", xdg}, {"HOME", home}}, root_ / "xdg" / "sproutwar"},
        {std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", home}},
         root_ / "home/.local/share/sproutwar"},
        {std::nullopt,
         {{"XDG_DATA_HOME", "relative/dir"}, {"HOME", home}},
         root_ / "home/.local/share/sproutwar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        variables_ = c.variables;
        std::string error;
        const auto folder = ResolveDataFolder(c.explicitFolder, &error, Environment());
        ASSERT_TRUE(folder) << error;
        EXPECT_EQ(*folder, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
}

TEST_F(DataFolderTest, ExplainsWhyNoFolderCanBeUsed) {
    ASSERT_TRUE(WriteFileAtomic(root_ / "file", "x"));
    struct Case {
        std::optional<std::filesystem::path> explicitFolder;
        const char* expectedError;
    };
    // In the first case variables_ is still empty, so nothing names a folder. The other two fail
    // on a plain file, once as the parent and once as the folder itself.
    const Case cases[] = {
        {std::nullopt, "No data folder"},
        {root_ / "file" / "sub", "Could not create the data folder"},
        {root_ / "file", "Not a directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ResolveDataFolder(c.explicitFolder, &error, Environment()));
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace plat
