// A tiny windowed program for the window test: it opens the SDL window
// through the platform's process entry, clears and presents a frame on every
// display-link tick and reports presents, touches, keys, text and life-cycle
// calls on standard output, one line each. It terminates after the first
// touch ends, or at --frames. With NUVRA_PROBE_KEYBOARD set it instead puts a
// text field up for the system keyboard and prints "entered TEXT" and
// terminates when return is pressed in it.
#include "PlatformKit/App/ApplicationMain.h"
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/GLView.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"
#include "Tests/PlatformKit/Support/TestShell.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace WindowProbe
{
class ProbeView : public plat::GLView
{
public:
    using plat::GLView::GLView;
    void touchesBegan(const plat::TouchSet& t, const plat::TouchEvent&) override { report("began", t); }
    void touchesEnded(const plat::TouchSet& t, const plat::TouchEvent&) override
    {
        report("ended", t);
        if (plat::Application* app = plat::Application::shared())
            app->runLoop().post([app] { app->terminate(); });
    }

private:
    void report(const char* phase, const plat::TouchSet& touches)
    {
        for (plat::Touch* t : touches)
        {
            plat::Point p = t->locationInView(this);
            std::printf("touch %s %lld %d,%d\n", phase, static_cast<long long>(t->identifier()), int(p.x), int(p.y));
        }
        std::fflush(stdout);
    }
};

class ProbeDelegate : public plat::ApplicationDelegate
{
public:
    bool didFinishLaunching(plat::Application& app, const plat::Value&) override
    {
        if (std::getenv("NUVRA_PROBE_KEYBOARD") != nullptr)
        {
            plat::KeyboardHandler typing = plat::SystemKeyboard::shared().handler();
            app.setKeyboardHandler(plat::KeyboardHandler{
                [typing](int code, bool down) {
                    std::printf("key %d %s\n", code, down ? "down" : "up");
                    std::fflush(stdout);
                    typing.key(code, down);
                },
                [typing](const std::string& text) {
                    std::printf("text %s\n", text.c_str());
                    std::fflush(stdout);
                    typing.text(text);
                }});
            m_Field = std::make_shared<plat::TextInput>(plat::TextInput::Kind::Field);
            m_Field->onReturn = [this, &app] {
                std::printf("entered %s\n", m_Field->text.c_str());
                std::fflush(stdout);
                app.runLoop().post([&app] { app.terminate(); });
            };
            m_Field->becomeFirstResponder();
        }
        else
            app.setKeyboardHandler(plat::KeyboardHandler{
            [](int code, bool down) {
                std::printf("key %d %s\n", code, down ? "down" : "up");
                std::fflush(stdout);
            },
            [](const std::string& text) {
                std::printf("text %s\n", text.c_str());
                std::fflush(stdout);
            }});
        if (!m_Shell.start(std::make_shared<ProbeView>(), [this](plat::DisplayLink& link) { tick(link); }))
            return false;
        std::printf("context %s\n", m_Shell.context->versionString().c_str());
        std::fflush(stdout);
        return true;
    }
    void didBecomeActive(plat::Application&) override { line("active"); }
    void willResignActive(plat::Application&) override { line("resign"); }
    void willTerminate(plat::Application&) override { line("terminate"); }

private:
    static void line(const char* text)
    {
        std::printf("%s\n", text);
        std::fflush(stdout);
    }
    void tick(plat::DisplayLink& link)
    {
        if (m_Shell.present(0.2f, 0.4f, 0.8f))
        {
            std::printf("presented %llu\n", static_cast<unsigned long long>(link.frameCount()));
            std::fflush(stdout);
        }
    }

    PlatformTestSupport::TestShell m_Shell;
    std::shared_ptr<plat::TextInput> m_Field;
};
} // namespace WindowProbe

int main(int argc, char** argv)
{
    return plat::ApplicationMain(argc, argv, [] { return std::make_unique<WindowProbe::ProbeDelegate>(); });
}
