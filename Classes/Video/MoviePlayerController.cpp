// The movie player over the video player, drawn on the main display.
#include "Classes/Video/MoviePlayerController.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/Nuvra/GlesHelper.h"
#include "Classes/NuvraAppController.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/GestureRecognizer.h"
#include "PlatformKit/Views/Screen.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace MoviePlayerControllerDetail
{
// Null while there is no app controller or no main display. play() treats that as a playback
// error.
plat::GLContext* MainContext()
{
    NuvraAppController* app = GetAppController();
    return app != nullptr && app->mainDisplay() != nullptr ? app->mainDisplay()->surface.context.get() : nullptr;
}

// The clock handed to VideoPlayer, in the run loop's time. Without a main loop it stays at 0.0, so
// the player's time does not advance.
double Now()
{
    plat::RunLoop* loop = plat::RunLoop::main();
    return loop != nullptr ? loop->now() : 0.0;
}
} // namespace MoviePlayerControllerDetail

// The controller pointer is null until a MoviePlayerViewController takes the view, and again once
// that controller is destroyed. The touch is then swallowed here.
void MoviePlayerView::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    if (m_Controller != nullptr)
        m_Controller->touchesBegan(touches, event);
}

MoviePlayerController::MoviePlayerController(std::string contentURL)
    : m_URL(std::move(contentURL))
{
    m_View = std::make_shared<MoviePlayerView>(plat::Screen::mainScreen().bounds());
    m_View->setBackgroundColor(plat::kBlackColor);
    m_View->setDrawsOwnContent(true);
    // A pinch needs two touches on the view at once.
    m_View->setMultipleTouchEnabled(true);
    // The gestures' and buttons' actions reach this player; its destructor
    // disables and removes them, since the view may outlive it.
    m_View->addGestureRecognizer(std::make_shared<plat::PinchGestureRecognizer>([this](double scale) {
        // A scale of exactly 1 leaves the mode as it is. The choice takes effect at the next
        // drawFrame(), which reads m_ScalingMode anew.
        if (scale > 1)
            m_ScalingMode = kMovieScalingModeAspectFill;
        else if (scale < 1)
            m_ScalingMode = kMovieScalingModeAspectFit;
    }));
    m_View->addGestureRecognizer(std::make_shared<plat::TapGestureRecognizer>([this] {
        // Without controls there is nothing to toggle, and the hidden flag stays false. Otherwise
        // m_Done may still be null, as the embedded style has only the play/pause button.
        if (m_ControlStyle == kMovieControlStyleNone)
            return;
        m_ControlsHidden = !m_ControlsHidden;
        if (m_Done)
            m_Done->setHidden(m_ControlsHidden);
        if (m_PlayPause)
            m_PlayPause->setHidden(m_ControlsHidden);
    }));
    setControlStyle(kMovieControlStyleFullscreen);
}

MoviePlayerController::~MoviePlayerController()
{
    // The gestures' actions point at this player.
    for (const auto& recognizer : m_View->gestureRecognizers())
        recognizer->setEnabled(false);
    for (const auto& button : {m_Done, m_PlayPause})
        if (button)
            button->removeFromSuperview();
    Release();
}

void MoviePlayerController::setControlStyle(int style)
{
    // An unknown style falls back to full-screen, so 7 becomes 2.
    m_ControlStyle = style >= 0 && style <= 2 ? style : kMovieControlStyleFullscreen;
    // Pointers are needed here, because the loop resets the members themselves and not copies.
    // Dropping the old buttons first keeps repeated calls from stacking buttons on the view.
    for (auto* button : {&m_Done, &m_PlayPause})
    {
        if (*button)
            (*button)->removeFromSuperview();
        button->reset();
    }
    m_ControlsHidden = false;
    if (m_ControlStyle == kMovieControlStyleNone)
        return;
    const plat::Rect bounds = m_View->bounds();
    // Centred on the bottom edge: bounds of 320 x 480 give x = 160 - 22 = 138 and y = 480 - 44 =
    // 436.
    m_PlayPause = std::make_shared<plat::Button>(plat::Rect(bounds.size.width / 2 - 22, bounds.size.height - 44, 44, 44));
    m_PlayPause->setTitle(plat::ControlState::Normal, "Pause");
    m_PlayPause->setAction([this](plat::Button& button) {
        if (isPlaying())
            pause();
        else
            play();
        // The state is asked again after the switch, because play() can fail or do nothing after
        // stop(). The title then still reads "Play".
        button.setTitle(plat::ControlState::Normal, isPlaying() ? "Pause" : "Play");
    });
    m_View->addSubview(m_PlayPause);
    if (m_ControlStyle != kMovieControlStyleFullscreen)
        return;
    m_Done = std::make_shared<plat::Button>(plat::Rect(0, 0, 60, 32));
    m_Done->setTitle(plat::ControlState::Normal, "Done");
    m_Done->setAction([this](plat::Button&) {
        // stop() posts nothing itself, so the reason is posted here. The notification goes out
        // even though the video player is already destroyed.
        stop();
        PostLater(kMoviePlayerDidExitFullscreenNotification, kMovieFinishReasonUserExited);
    });
    m_View->addSubview(m_Done);
}

// Does nothing after stop(), resumes an existing video player, and otherwise creates one and loads
// the movie. A failed load drops the video player again, so a later call tries afresh, but no
// second notification is posted.
void MoviePlayerController::play()
{
    if (m_Stopped)
        return;
    if (m_Player)
    {
        m_Player->resume();
        return;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    plat::GLContext* context = MoviePlayerControllerDetail::MainContext();
    if (device == nullptr || context == nullptr)
    {
        std::printf("[play]Error: %s\n", "no graphics to show the movie on");
        std::fflush(stdout);
        PostLater(kMoviePlayerPlaybackDidFinishNotification, kMovieFinishReasonPlaybackError);
        return;
    }
    // playToTexture() creates the frame textures, so the main display's context has to be current
    // for the whole set-up.
    ContextCurrentScope scope(context);
    m_Player = std::make_unique<VideoPlayer>(*device, MoviePlayerControllerDetail::Now);
    m_Player->setDelegate(this);
    // Errors are printed by the video player.
    if (!m_Player->loadVideo(m_URL) || !m_Player->readyToPlay() || !m_Player->playToTexture())
    {
        Release();
        PostLater(kMoviePlayerPlaybackDidFinishNotification, kMovieFinishReasonPlaybackError);
    }
}

void MoviePlayerController::pause()
{
    if (m_Player)
        m_Player->pause();
}

void MoviePlayerController::stop()
{
    // The flag is never cleared, which makes a stopped player unusable for another play().
    m_Stopped = true;
    Release();
}

void MoviePlayerController::Release()
{
    if (!m_Player)
        return;
    // The frames' textures belong to the main display's context.
    ContextCurrentScope scope(MoviePlayerControllerDetail::MainContext());
    m_Player.reset();
}

// Called from curFrameTexture() inside drawFrame(), which goes on using m_Player afterwards.
// Posting later keeps observers from destroying the player in the middle of that frame.
void MoviePlayerController::onPlayerDidFinishPlayingVideo()
{
    PostLater(kMoviePlayerPlaybackDidFinishNotification, kMovieFinishReasonPlaybackEnded);
}

// Posts at most one notification in the player's life, so the first reason wins: after the movie
// has ended, Done no longer reports a user exit. The flag is set even when there is no run loop to
// post on.
void MoviePlayerController::PostLater(const char* name, int reason)
{
    if (m_Finished)
        return;
    m_Finished = true;
    plat::RunLoop* loop = plat::RunLoop::main();
    if (loop == nullptr)
        return;
    // A weak pointer, so the pending post does not keep the player alive. If the player is gone by
    // then, nothing is posted.
    std::weak_ptr<MoviePlayerController> self = weak_from_this();
    const std::string notification = name;
    loop->post([self, notification, reason] {
        if (std::shared_ptr<MoviePlayerController> player = self.lock())
        {
            plat::Value info;
            info.set("reason", plat::Value(reason));
            plat::NotificationCenter::defaultCenter().post(notification, player.get(), info);
        }
    });
}

// For a 1920 x 1080 video in 1024 x 768 the ratios are 0.533 and 0.711. Aspect fit takes the
// smaller and gives 1024 x 576 at (0, 96). Aspect fill takes the larger and gives 1365 x 768 at
// (-170, 0), with the sides beyond the target. Fill mode, or a video size that is not known,
// covers the whole target.
void MoviePlayerController::PictureRect(int mode, int videoWidth, int videoHeight, double scale, int width, int height,
    int rect[4])
{
    double w = width, h = height;
    if (videoWidth > 0 && videoHeight > 0 && mode != kMovieScalingModeFill)
    {
        const double sx = width / double(videoWidth), sy = height / double(videoHeight);
        const double s = mode == kMovieScalingModeNone ? scale
                         : mode == kMovieScalingModeAspectFill ? std::max(sx, sy)
                                                                : std::min(sx, sy);
        w = videoWidth * s;
        h = videoHeight * s;
    }
    rect[2] = static_cast<int>(std::lround(w));
    rect[3] = static_cast<int>(std::lround(h));
    rect[0] = (width - rect[2]) / 2;
    rect[1] = (height - rect[3]) / 2;
}

bool MoviePlayerController::drawFrame(NuvraRenderingSurface& surface)
{
    if (!isPlaying() || !surface.context || surface.systemFB == 0)
        return false;
    ContextCurrentScope scope(surface.context.get());
    // This call may upload a frame, or end the movie and answer 0, so it runs with the context
    // current. At the end the background alone is drawn and presented.
    const int texture = m_Player->curFrameTexture();
    const int width = static_cast<int>(surface.systemW), height = static_cast<int>(surface.systemH);

    // Framebuffer, viewport and clear colour are saved and put back after the clear, so other
    // drawing in this context finds them unchanged.
    GLint framebuffer = 0, viewport[4] = {};
    GLfloat clear[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.systemFB);
    glViewport(0, 0, width, height);
    const plat::Color background = m_View->backgroundColor();
    glClearColor(float(background.r), float(background.g), float(background.b), float(background.a));
    glClear(GL_COLOR_BUFFER_BIT);
    CheckGLESError(__FILE__, __LINE__);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    if (texture != 0)
    {
        int rect[4];
        PictureRect(m_ScalingMode, m_Player->videoWidth(), m_Player->videoHeight(), m_View->contentScaleFactor(), width,
            height, rect);
        // The video player answers a device texture ID, which has to be translated into the GL
        // name before drawing.
        surface.context->drawTextureInRect(LookupGLTexture(texture), surface.systemFB, rect[0], rect[1], rect[2], rect[3],
            true);
        CheckGLESError(__FILE__, __LINE__);
    }
    GLint renderbuffer = 0;
    // presentRenderbuffer() takes no argument, so the surface's colour buffer is bound for it and
    // the earlier binding is restored afterwards.
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.systemColorRB);
    surface.context->presentRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    CheckGLESError(__FILE__, __LINE__);
    ++m_FramesDrawn;
    return true;
}

MoviePlayerViewController::MoviePlayerViewController(std::string contentURL)
    : m_Player(std::make_shared<MoviePlayerController>(std::move(contentURL)))
{
    // The view holds a plain pointer back to this controller. As the view is shared and can live
    // longer, the destructor clears it.
    m_Player->view()->setController(this);
    setView(m_Player->view());
}

MoviePlayerViewController::~MoviePlayerViewController() { m_Player->view()->setController(nullptr); }

void MoviePlayerViewController::viewDidAppear(bool animated)
{
    plat::ViewController::viewDidAppear(animated);
    // If the view appears again, play() resumes a paused movie and leaves a running one alone.
    m_Player->play();
}
