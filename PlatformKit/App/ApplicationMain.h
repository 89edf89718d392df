// The platform's process entry: parses the platform options, opens the
// bundle and the sandbox, chooses headless or windowed mode, makes the
// application with the caller's delegate, launches and activates it and runs
// the main run loop until the application terminates, a "quit" or the frame
// limit ends the run. Answers the process exit status: 0 for a normal end,
// 1 when launching or the window fails, 2 for bad options or a bad timeline.
#pragma once

#include "PlatformKit/App/Application.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
struct PlatformOptions;

using DelegateFactory = std::function<std::unique_ptr<ApplicationDelegate>()>;

int ApplicationMain(int argc, const char* const* argv, const DelegateFactory& makeDelegate);

// The same with options already parsed (tests, shells with their own parsing).
int ApplicationMain(const PlatformOptions& options, const DelegateFactory& makeDelegate);

// The command-line arguments the platform did not take, for the engine.
const std::vector<std::string>& RemainingArguments();

// The bundle folder used when --bundle is not given: "bundle" beside the
// executable's folder (the build puts the player in bin/ and the bundle in
// bundle/).
std::string DefaultBundleFolder();
} // namespace plat
