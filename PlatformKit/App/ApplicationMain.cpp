// The process entry of the platform layer: set-up of the mode, folders,
// clock, capture and timeline, then the main run loop.
#include "PlatformKit/App/ApplicationMain.h"

#include "PlatformKit/App/PlatformOptions.h"
#include "PlatformKit/App/SdlWindowHost.h"
#include "PlatformKit/Input/LocationManager.h"
#include "PlatformKit/Views/Compositor.h"
#include "PlatformKit/App/TerminationSignals.h"
#include "PlatformKit/Input/MotionManager.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Screen.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>

namespace plat
{
namespace ApplicationMainDetail
{
std::vector<std::string>& Remaining()
{
    static std::vector<std::string> args;
    return args;
}

// Restores the global hooks and the main loop on every way out.
struct GlobalsGuard
{
    ~GlobalsGuard()
    {
        DisplayLink::SetTickHook(nullptr);
        LocationManager::setFixedPosition(std::nullopt);
        GLBackend::setActive(nullptr);
        RunLoop::setMain(nullptr);
    }
};
} // namespace ApplicationMainDetail

const std::vector<std::string>& RemainingArguments()
{
    return ApplicationMainDetail::Remaining();
}

std::string DefaultBundleFolder()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "bundle";
    return (exe.parent_path().parent_path() / "bundle").string();
}

int ApplicationMain(int argc, const char* const* argv, const DelegateFactory& makeDelegate)
{
    PlatformOptions options;
    std::string error;
    if (!ParsePlatformOptions(argc, argv, options, error))
    {
        Log(LogLevel::Error, "%s", error.c_str());
        return 2;
    }
    return ApplicationMain(options, makeDelegate);
}

int ApplicationMain(const PlatformOptions& options, const DelegateFactory& makeDelegate)
{
    ApplicationMainDetail::Remaining() = options.remaining;

    // Timeline first: a bad script must fail before anything starts.
    Timeline timeline;
    if (!options.inputFile.empty())
    {
        timeline = ReadTimelineFile(options.inputFile);
        if (!timeline.ok())
            return 2;
    }
    if (!options.inputText.empty())
    {
        Timeline extra = ParseTimeline(options.inputText, "--input-text", true);
        if (!extra.ok())
            return 2;
        for (auto& e : extra.events)
            timeline.events.push_back(std::move(e));
        std::stable_sort(timeline.events.begin(), timeline.events.end(),
                         [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    }

    std::string bundle = options.bundle.empty() ? DefaultBundleFolder() : options.bundle;
    if (!Bundle::mainBundle().open(bundle) && !options.bundle.empty())
        return 2;
    if (!Sandbox::shared().open(options.home))
        return 1;

    ApplicationMainDetail::GlobalsGuard guard;
    std::unique_ptr<SdlWindowHost> host;
    bool windowed = options.mode == PlatformOptions::Mode::Windowed ||
                    (options.mode == PlatformOptions::Mode::Auto && SdlWindowHost::displayAvailable());
    if (windowed)
    {
        host = std::make_unique<SdlWindowHost>();
        // The window shows the game at the resolution it draws at, the
        // screen's points at the screen's scale.
        const Size points = Screen::mainScreen().bounds().size;
        const double scale = Screen::mainScreen().scale();
        if (!host->open("Nuvra", points, Size{points.width * scale, points.height * scale}))
        {
            if (options.mode == PlatformOptions::Mode::Windowed)
                return 1;
            Log(LogLevel::Warning, "no window could be opened; running headless");
            host.reset();
        }
        else
            GLBackend::setActive(host.get());
    }
    // Headless, the motion sensors are the timeline's: the scripted device
    // has an accelerometer, a gyroscope and device motion.
    if (!host)
        MotionManager::setAvailability(true, true, true);
    // A window has no positioning hardware behind it: the configured
    // position stands in, with location services on.
    if (host && options.hasLocation)
    {
        LocationFix fix;
        fix.latitude = options.latitude;
        fix.longitude = options.longitude;
        fix.horizontalAccuracy = fix.verticalAccuracy = 10;
        LocationManager::setServicesEnabled(true);
        LocationManager::setFixedPosition(fix);
    }

    std::optional<FrameCapture> capture;
    if (!options.capture.empty())
    {
        capture.emplace(options.capture);
        if (!capture->ok())
            return 1;
    }

    RealClock realClock;
    VirtualClock virtualClock;
    Clock* clock = options.clock == PlatformOptions::ClockKind::Virtual ? static_cast<Clock*>(&virtualClock) : &realClock;
    RunLoop loop(clock);
    RunLoop::setMain(&loop);

    int status = 0;
    {
        // The view layer's windows are drawn over every presented frame.
        Compositor::install();
        Application app(loop, makeDelegate ? makeDelegate() : nullptr);
        TimelinePlayer player(app, std::move(timeline));
        // Ctrl-C and SIGTERM end the run like the system's termination: the
        // delegate's willTerminate runs and the status stays 0.
        TerminationSignals signals(loop, [&](int number) {
            Log(LogLevel::Info, "%s received: terminating", number == SIGINT ? "SIGINT" : "SIGTERM");
            if (app.launched())
                app.terminate();
            else
                loop.stop();
        });
        bool frameLimitReached = false;
        // The events of frame N are delivered just before the display link's
        // frame N; those of frame 0 with frame 1's, since before the first
        // tick the application may not have put its views in the window yet
        // (a touch would find no view, and one held there would block the
        // next ones).
        DisplayLink::SetTickHook([&](uint64_t frame) {
            if (options.frames >= 0 && frame > static_cast<uint64_t>(options.frames))
            {
                frameLimitReached = true;
                loop.stop();
                return false;
            }
            player.deliverThrough(frame);
            return !app.terminated() && !player.quitRequested();
        });
        TimerId pump = 0;
        if (host)
            pump = loop.addTimer(0, 1.0 / 120.0, [&] { host->pumpEvents(app); });

        loop.post([&] {
            if (!app.launch())
            {
                status = 1;
                loop.stop();
                return;
            }
            app.activate();
        });
        if (options.frames == 0)
            loop.post([&] { loop.stop(); });
        loop.runUntil([&] { return app.terminated() || player.quitRequested() || frameLimitReached || status != 0; });
        if (pump)
            loop.cancelTimer(pump);
    }
    Compositor::uninstall();
    Compositor::releaseResources();
    if (host)
    {
        GLBackend::setActive(nullptr);
        host->close();
    }
    return status;
}
} // namespace plat
