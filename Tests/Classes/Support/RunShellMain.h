// Runs the player's process entry in the test's process with the given
// arguments (the first is the program name) and answers its status.
#pragma once

#include "Classes/ShellMain.h"

#include <string>
#include <vector>

namespace ShellTestSupport
{
inline int RunShellMain(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return ShellMain(static_cast<int>(args.size()), argv.data());
}
} // namespace ShellTestSupport
