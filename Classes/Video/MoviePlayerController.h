// The movie player: one movie file played over the whole main display
// through the video player, drawn on every frame of the shell's clock (the
// background colour, then the frame due at the player's time, placed by the
// scaling mode) and presented. Its view carries the controls of the control
// style and two gestures: a pinch zooms (aspect fit and aspect fill), a tap
// shows or hides the controls. The end of the movie and the user leaving it
// are posted on the run loop's next pass, with the player as the object, so
// observers may release the player from their callback. Main thread only.
#pragma once

#include "Classes/Video/VideoPlayer.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <string>

struct NuvraRenderingSurface;

namespace plat
{
class GestureRecognizer;
}

// userInfo "reason": kMovieFinishReason...
inline constexpr const char* kMoviePlayerPlaybackDidFinishNotification = "MoviePlayerPlaybackDidFinishNotification";
inline constexpr const char* kMoviePlayerDidExitFullscreenNotification = "MoviePlayerDidExitFullscreenNotification";
// Posted by whatever follows the audio outputs (nothing on this system yet).
inline constexpr const char* kAudioSessionRouteChangeNotification = "AudioSessionRouteChangeNotification";

enum MovieFinishReason
{
    kMovieFinishReasonPlaybackEnded = 0,
    kMovieFinishReasonPlaybackError = 1,
    kMovieFinishReasonUserExited = 2
};

enum MovieControlStyle
{
    kMovieControlStyleNone = 0,
    kMovieControlStyleEmbedded = 1,
    kMovieControlStyleFullscreen = 2
};

enum MovieScalingMode
{
    kMovieScalingModeNone = 0,
    kMovieScalingModeAspectFit = 1,
    kMovieScalingModeAspectFill = 2,
    kMovieScalingModeFill = 3
};

class MoviePlayerViewController;

// The movie's view: the background colour is drawn behind the picture. It
// keeps every touch from the views under it; a touch's beginning goes to its
// controller.
class MoviePlayerView : public plat::ColoredView
{
public:
    using plat::ColoredView::ColoredView;
    void setController(MoviePlayerViewController* controller) { m_Controller = controller; }

    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesMoved(const plat::TouchSet&, const plat::TouchEvent&) override {}
    void touchesEnded(const plat::TouchSet&, const plat::TouchEvent&) override {}
    void touchesCancelled(const plat::TouchSet&, const plat::TouchEvent&) override {}

private:
    MoviePlayerViewController* m_Controller = nullptr;
};

class MoviePlayerController : public VideoPlayerDelegate, public std::enable_shared_from_this<MoviePlayerController>
{
public:
    explicit MoviePlayerController(std::string contentURL);
    ~MoviePlayerController() override;
    MoviePlayerController(const MoviePlayerController&) = delete;
    MoviePlayerController& operator=(const MoviePlayerController&) = delete;

    const std::string& contentURL() const { return m_URL; }
    const std::shared_ptr<MoviePlayerView>& view() const { return m_View; }

    int controlStyle() const { return m_ControlStyle; }
    // Full-screen controls: a Done button and a play/pause button; embedded
    // ones: the play/pause button; none: nothing.
    void setControlStyle(int style);
    int scalingMode() const { return m_ScalingMode; }
    void setScalingMode(int mode) { m_ScalingMode = mode >= 0 && mode <= 3 ? mode : kMovieScalingModeAspectFit; }
    plat::Button* doneButton() const { return m_Done.get(); }
    plat::Button* playPauseButton() const { return m_PlayPause.get(); }
    bool controlsHidden() const { return m_ControlsHidden; }

    // Loads the movie on the first call and plays it from the start, or
    // goes on after a pause. A movie that cannot be played is reported and
    // finishes with the error reason.
    void play();
    void pause();
    // Stops for good: nothing more is drawn or posted.
    void stop();
    bool isPlaying() const { return m_Player && m_Player->isPlaying() && !m_Stopped; }
    double currentPlaybackTime() const { return m_Player ? m_Player->currentTime() : 0.0; }

    // Draws the frame due now over the surface's presented framebuffer and
    // presents it; false when nothing plays.
    bool drawFrame(NuvraRenderingSurface& surface);
    int framesDrawn() const { return m_FramesDrawn; }

    // The picture's rectangle in a target of width x height pixels for a
    // video of videoWidth x videoHeight (natural size in pixels of
    // `scale` per point): centred, by the scaling mode.
    static void PictureRect(int mode, int videoWidth, int videoHeight, double scale, int width, int height, int rect[4]);

private:
    void onPlayerDidFinishPlayingVideo() override;
    void PostLater(const char* name, int reason);
    void Release();

    std::string m_URL;
    std::shared_ptr<MoviePlayerView> m_View;
    std::shared_ptr<plat::Button> m_Done, m_PlayPause;
    std::unique_ptr<VideoPlayer> m_Player;
    int m_ControlStyle = kMovieControlStyleFullscreen;
    int m_ScalingMode = kMovieScalingModeAspectFit;
    int m_FramesDrawn = 0;
    bool m_ControlsHidden = false;
    bool m_Stopped = false;
    bool m_Finished = false;
};

// A controller that shows a movie player's view and starts it when the view
// has appeared.
class MoviePlayerViewController : public plat::ViewController
{
public:
    explicit MoviePlayerViewController(std::string contentURL);
    ~MoviePlayerViewController() override;

    MoviePlayerController* moviePlayer() const { return m_Player.get(); }
    void viewDidAppear(bool animated) override;
    // Touches beginning on the movie's view.
    virtual void touchesBegan(const plat::TouchSet&, const plat::TouchEvent&) {}

private:
    std::shared_ptr<MoviePlayerController> m_Player;
};
