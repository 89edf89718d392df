// The application's own folders under one home folder: Documents/,
// Library/Caches/, Library/Preferences/ and tmp/. The home comes from the
// command line (--home), else the NUVRA_HOME environment variable, else the
// per-user data folder ($XDG_DATA_HOME/nuvra or ~/.local/share/nuvra), so
// tests can point it at a temporary folder.
#pragma once

#include <string>

namespace plat
{
class Sandbox
{
public:
    // Uses `home` (empty: the environment's choice) and creates the four
    // folders. Answers false, with a logged error, when they cannot be made.
    bool open(const std::string& home = "");

    static Sandbox& shared();
    // The home the environment gives when no folder is named.
    static std::string defaultHome();

    const std::string& homeDirectory() const { return m_Home; }
    std::string documentsDirectory() const { return m_Home + "/Documents"; }
    std::string libraryDirectory() const { return m_Home + "/Library"; }
    std::string cachesDirectory() const { return m_Home + "/Library/Caches"; }
    std::string preferencesDirectory() const { return m_Home + "/Library/Preferences"; }
    std::string temporaryDirectory() const { return m_Home + "/tmp"; }

private:
    std::string m_Home;
};
} // namespace plat
