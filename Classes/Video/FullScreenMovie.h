// Full-screen movies: scripts play a movie over the whole screen; the shell
// pauses the engine, presents the movie controller over the game view one
// run-loop turn later and resumes the engine when the movie's view has gone.
// One movie plays at a time; a start while one plays is ignored. The movie
// ends by itself, by the user (Done, or any touch when the mode cancels on
// touch) or when the application resigns active. Main thread only.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/View.h"

#include <memory>
#include <string>

class MoviePlayerContext;
class NuvraVideoViewController;
class MoviePlayerController;
struct NuvraRenderingSurface;

namespace plat
{
struct Notification;
}

// A clear view over the whole window: a touch ending on it stops the movie.
class CancelMovieView : public plat::View
{
public:
    CancelMovieView(plat::Rect frame, MoviePlayerContext* context, double startTime)
        : plat::View(frame), m_Context(context), m_MovieStartTime(startTime)
    {
    }
    void touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesBegan(const plat::TouchSet&, const plat::TouchEvent&) override {}
    void touchesMoved(const plat::TouchSet&, const plat::TouchEvent&) override {}
    void touchesCancelled(const plat::TouchSet&, const plat::TouchEvent&) override {}
    double movieStartTime() const { return m_MovieStartTime; }
    // A touch still down on the view after the movie ended reaches nothing.
    void detach() { m_Context = nullptr; }

private:
    MoviePlayerContext* m_Context;
    double m_MovieStartTime;
};

class MoviePlayerContext : public std::enable_shared_from_this<MoviePlayerContext>
{
public:
    ~MoviePlayerContext();

    static bool isPlaying();
    static MoviePlayerContext* currentPlayingContext();

    // Makes a context current and playing (the engine paused) and schedules
    // the start for the next turn of the run loop.
    static std::shared_ptr<MoviePlayerContext> initAndPlay(const std::string& url, plat::Color backgroundColor,
        int movieControlMode, int scalingMode, bool cancelOnTouch);
    void actuallyStartTheMovie(const std::string& url);
    void stop() { finish(); }
    void finish();

    void moviePlayBackDidFinish(const plat::Notification& notification);
    void audioRouteChanged(const plat::Notification& notification);
    void moviePreloadDidFinish(const plat::Notification&) {}

    MoviePlayerController* moviePlayer() const { return m_MoviePlayer; }
    NuvraVideoViewController* movieController() const { return m_MovieController.get(); }
    plat::View* auxView() const { return m_AuxView.get(); }
    int movieControlMode() const { return m_MovieControlMode; }
    int scalingMode() const { return m_ScalingMode; }
    bool cancelOnTouch() const { return m_CancelOnTouch; }
    plat::Color backgroundColor() const { return m_BackgroundColor; }

private:
    MoviePlayerContext() = default;

    MoviePlayerController* m_MoviePlayer = nullptr;
    std::shared_ptr<NuvraVideoViewController> m_MovieController;
    std::shared_ptr<CancelMovieView> m_AuxView;
    int m_MovieControlMode = 0;
    plat::Color m_BackgroundColor;
    int m_ScalingMode = 0;
    bool m_CancelOnTouch = false;
};

// The scripts' call: a text containing "://" is a URL, anything else a path.
// Answers true.
bool StartFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode, int scalingMode);
// Nothing while a movie plays or for an empty text. A path beginning with
// "/" is that file; any other names a file under "Data/Raw/" of the
// application bundle.
void OpenFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode, int scalingMode,
    bool isURL);
std::string MovieURLFromPath(const std::string& text, bool isURL);
// Stops the current movie, if any (the application resigning active).
void StopCurrentMovie();
// Draws the current movie's frame over the main display and presents it;
// the shell calls it on every frame.
void DrawFullScreenMovieFrame(NuvraRenderingSurface& surface);
