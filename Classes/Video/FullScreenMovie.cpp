// The full-screen movie service.
#include "Classes/Video/FullScreenMovie.h"

#include "Classes/NuvraAppController.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/WebViewController.h"
#include "Classes/Video/MoviePlayerController.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Window.h"

namespace FullScreenMovieDetail
{
// Plays one movie at a time over the paused game. OpenFullScreenMovie turns the request into an
// address and player settings, initAndPlay pauses the player and queues the start on the main run
// loop, and actuallyStartTheMovie presents the controller and registers the observers. finish
// undoes all of it, whether the movie ran or never appeared. g_Playing and g_Current are set
// together when a movie is requested and cleared by finish; g_Current also keeps the context
// alive, as OpenFullScreenMovie drops the returned pointer.
bool g_Playing = false;
std::shared_ptr<MoviePlayerContext> g_Current;

// The scripts' control modes: the player's control style and whether a
// touch cancels. An unknown mode shows the full controls.
struct ControlMapping
{
    int style;
    bool cancelOnTouch;
};
// Modes 2 and 3 both hide the controls and differ only in whether a touch ends the movie.
ControlMapping MapControlMode(int mode)
{
    switch (mode)
    {
    case 1: return {kMovieControlStyleEmbedded, false};
    case 2: return {kMovieControlStyleNone, true};
    case 3: return {kMovieControlStyleNone, false};
    default: return {kMovieControlStyleFullscreen, false};
    }
}
} // namespace FullScreenMovieDetail

// Already true between the request and the queued start, when there is no player yet.
bool MoviePlayerContext::isPlaying() { return FullScreenMovieDetail::g_Playing; }

MoviePlayerContext* MoviePlayerContext::currentPlayingContext() { return FullScreenMovieDetail::g_Current.get(); }

MoviePlayerContext::~MoviePlayerContext()
{
    // weak_from_this yields nothing during destruction, so finish works here on the bare object
    // and must not depend on its self reference.
    if (m_MovieController)
        finish();
    plat::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<MoviePlayerContext> MoviePlayerContext::initAndPlay(const std::string& url, plat::Color backgroundColor,
    int movieControlMode, int scalingMode, bool cancelOnTouch)
{
    std::shared_ptr<MoviePlayerContext> context(new MoviePlayerContext());
    FullScreenMovieDetail::g_Playing = true;
    FullScreenMovieDetail::g_Current = context;
    // The pause of an application resigning active.
    PlayerSetPausedIOS(1);
    context->m_MovieControlMode = movieControlMode;
    context->m_BackgroundColor = backgroundColor;
    context->m_ScalingMode = scalingMode;
    context->m_CancelOnTouch = cancelOnTouch;
    // The queued task holds only a weak reference, so it does not keep a stopped context alive.
    std::weak_ptr<MoviePlayerContext> weak = context;
    if (plat::RunLoop* loop = plat::RunLoop::main())
    {
        loop->post([weak, url] {
            // A movie stopped before its start shows nothing.
            std::shared_ptr<MoviePlayerContext> self = weak.lock();
            // Locking alone is not enough: another holder may keep a finished context alive, or a
            // newer movie may have taken the slot.
            if (self && self.get() == currentPlayingContext())
                self->actuallyStartTheMovie(url);
        });
    }
    return context;
}

void MoviePlayerContext::actuallyStartTheMovie(const std::string& url)
{
    NuvraAppController* app = GetAppController();
    plat::ViewController* root = app != nullptr ? app->rootViewController() : nullptr;
    // finish finds no movie controller at this point, so it resumes the player itself and lets the
    // next movie start.
    if (root == nullptr)
    {
        finish(); // nothing to show the movie over
        return;
    }
    NuvraVideoViewController::Initialize();
    m_MovieController = std::make_shared<NuvraVideoViewController>(url);
    // The player comes from the controller, so finish clears this pointer together with it.
    m_MoviePlayer = m_MovieController->moviePlayer();
    m_MoviePlayer->view()->setBackgroundColor(m_BackgroundColor);
    // Despite its name, the field already holds the player style from MapControlMode, not the
    // scripts' mode number.
    m_MoviePlayer->setControlStyle(m_MovieControlMode);
    m_MoviePlayer->setScalingMode(m_ScalingMode);

    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    // Playback ending and leaving full screen share this handler, so either one ends the movie. It
    // captures a bare this, which is why finish and the destructor both remove the observers.
    auto finished = [this](const plat::Notification& n) { moviePlayBackDidFinish(n); };
    center.addObserver(this, kMoviePlayerPlaybackDidFinishNotification, m_MoviePlayer, finished);
    center.addObserver(this, kMoviePlayerDidExitFullscreenNotification, m_MoviePlayer, finished);
    center.addObserver(this, kAudioSessionRouteChangeNotification, nullptr,
        [this](const plat::Notification& n) { audioRouteChanged(n); });

    // The movie starts playing once its view has appeared.
    root->presentViewController(m_MovieController);
    if (m_CancelOnTouch && app->window() != nullptr)
    {
        plat::RunLoop* loop = plat::RunLoop::main();
        m_AuxView = std::make_shared<CancelMovieView>(app->window()->bounds(), this, loop != nullptr ? loop->now() : 0.0);
        // Added after the movie is presented and as large as the window, so it can take the touch
        // that cancels.
        app->window()->addSubview(m_AuxView);
    }
}

void MoviePlayerContext::finish()
{
    // The current slot may hold the last reference (none in the destructor).
    std::shared_ptr<MoviePlayerContext> self = weak_from_this().lock();
    // Cleared only if the slot is still this context's; a newer movie's entry must stay.
    if (FullScreenMovieDetail::g_Current.get() == this)
        FullScreenMovieDetail::g_Current.reset();
    if (m_AuxView)
    {
        m_AuxView->detach();
        m_AuxView->removeFromSuperview();
        m_AuxView.reset();
    }
    if (m_MoviePlayer != nullptr)
    {
        m_MoviePlayer->pause();
        m_MoviePlayer->stop();
    }
    // Done before the dismissal, so that leaving full screen during it does not call finish again.
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_MovieController)
    {
        // Its view disappearing resumes the engine.
        m_MovieController->dismissViewControllerAnimated(false, nullptr);
        m_MovieController.reset();
        m_MoviePlayer = nullptr;
    }
    else if (FullScreenMovieDetail::g_Playing)
    {
        // Stopped before the movie appeared: no view will disappear to
        // resume the engine, so it resumes here.
        PlayerSetPausedIOS(0);
    }
    // Cleared last because the branch above tests it. A second finish finds no controller and
    // false here, and so does not resume the player again.
    FullScreenMovieDetail::g_Playing = false;
}

void MoviePlayerContext::moviePlayBackDidFinish(const plat::Notification&)
{
    // May release the last reference to this context, so nothing after it may touch a member.
    finish();
    if (plat::Application* app = plat::Application::shared())
        app->setStatusBarHidden(plat::Bundle::mainBundle().objectForInfoDictionaryKey("UIStatusBarHidden").asBool(false));
}

void MoviePlayerContext::audioRouteChanged(const plat::Notification&)
{
    // A movie paused by a change of the audio outputs goes on.
    if (m_MoviePlayer != nullptr)
        m_MoviePlayer->play();
}

void CancelMovieView::touchesEnded(const plat::TouchSet&, const plat::TouchEvent&)
{
    // Removing the view, and finish resetting m_AuxView, may drop the other references while this
    // method still runs; self keeps the view alive until it returns.
    std::shared_ptr<plat::View> self = shared_from_this();
    removeFromSuperview();
    if (m_Context != nullptr)
        m_Context->stop();
}

std::string MovieURLFromPath(const std::string& text, bool isURL)
{
    if (isURL)
        return text;
    if (!text.empty() && text[0] == '/')
        return "file://" + text;
    return "file://" + plat::Bundle::mainBundle().bundlePath() + "/" + text;
}

void OpenFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode, int scalingMode,
    bool isURL)
{
    // A request during a movie is dropped, not queued. The empty check must also come before
    // path[0] is read below.
    if (MoviePlayerContext::isPlaying() || path.empty())
        return;
    const std::string file = isURL || path[0] == '/' ? path : "Data/Raw/" + path;
    const std::string url = MovieURLFromPath(file, isURL);
    // Comes after the checks, so an ignored request leaves the keyboard up.
    HideKeyboard();
    const FullScreenMovieDetail::ControlMapping controls = FullScreenMovieDetail::MapControlMode(controlMode);
    // Bytes 0-255 become 0-1, so 51 gives 0.2. The divisor is a double because integer division
    // would turn everything below 255 into 0.
    const plat::Color colour{background[0] / 255.0, background[1] / 255.0, background[2] / 255.0, background[3] / 255.0};
    MoviePlayerContext::initAndPlay(url, colour, controls.style, scalingMode, controls.cancelOnTouch);
}

bool StartFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode, int scalingMode)
{
    // "://" anywhere in the path marks it as an address, which then skips the "Data/Raw/" prefix.
    // The answer is true even when the request was ignored.
    OpenFullScreenMovie(path, background, controlMode, scalingMode, path.find("://") != std::string::npos);
    return true;
}

void StopCurrentMovie()
{
    // The slot is filled as soon as a movie is requested, so one that is only queued can be
    // stopped too.
    if (MoviePlayerContext* context = MoviePlayerContext::currentPlayingContext())
        context->stop();
}

void DrawFullScreenMovieFrame(NuvraRenderingSurface& surface)
{
    if (MoviePlayerContext* context = MoviePlayerContext::currentPlayingContext())
        if (MoviePlayerController* player = context->moviePlayer())
            player->drawFrame(surface);
}
