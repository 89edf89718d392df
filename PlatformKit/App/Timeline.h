// Scripted input for headless runs and tests: one event per line, each
// delivered before a given display-link frame. Lines look like
//   at frame 12 begin touch 1 at 160,240
//   at frame 12 begin touch 1 at 160,240 on Window/Path/3
//                                       (the place, and the name of what it
//                                        is meant for: the running program
//                                        may move the touch onto it)
//   at frame 13 move touch 1 to 170,250
//   at frame 14 end touch 1            (also: cancel touch 1, hold touch 1)
//   at frame 20 resign | activate | background | foreground | terminate | quit
//   at frame 21 memory warning
//   at frame 22 key down 27 | key up 27 | key 13   (a press: down then up)
//   at frame 23 text "hello \"you\""
//   at frame 24 mouse move to 160,240  (the pointing device, window points)
//   at frame 24 mouse down left [at 160,240]   (left, right or middle)
//   at frame 24 mouse up left [at 170,250]
//   at frame 24 mouse scroll 0,-1       (the wheel, in lines: x,y)
//   at frame 24 open url nuvra://start
//   at frame 25 rotate 3                (device orientation 1-4)
//   at frame 26 accelerate 0 -1 0       (an accelerometer sample, in g)
//   at frame 27 gyro 0.1 0 0            (rotation rate, radians per second)
//   at frame 28 attitude 0 0 0 1        (device attitude quaternion)
//   at frame 29 location 52.5 13.25 [34 5 8]  (latitude, longitude, altitude,
//                                        horizontal and vertical accuracy)
//   at frame 30 location failure
//   at frame 31 heading 90 92 10 -20 30 (magnetic, true, raw x y z)
//   at frame 32 remote notification "{\"aps\": {\"alert\": \"hi\"}}"
//                                       (a JSON payload, delivered when it
//                                        is an object)
//   at mark login-open +3 begin touch 1 at 160,240
//                                       (3 frames after the frame in which
//                                        the run first raised the mark
//                                        "login-open"; any event may follow)
// Marks are raised by the running program (RaiseTimelineMark, or the
// scripts' P/Invoke "_timelineMark"), so taps can wait on the program
// instead of on frame counts. A mark counts once; names are letters,
// digits, "_", "-" and ".".
// Touch locations are window points. Frame 0 events are delivered right
// after launch, before any frame; frame N events just before the Nth tick.
// Blank lines and lines starting with "#" are ignored.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{
struct TimelineEvent
{
    enum class Kind
    {
        TouchBegin,
        TouchMove,
        TouchHold,
        TouchEnd,
        TouchCancel,
        Resign,
        Activate,
        Background,
        Foreground,
        Terminate,
        Quit,
        MemoryWarning,
        KeyDown,
        KeyUp,
        KeyPress,
        Text,
        OpenURL,
        Rotate,
        Accelerate,
        Gyro,
        Attitude,
        Location,
        LocationFailure,
        Heading,
        RemoteNotification,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseScroll
    };

    uint64_t frame = 0;
    Kind kind = Kind::Quit;
    int64_t touch = 0;         // touch events
    Point location;            // touch and mouse events with a location;
                               // the wheel's x,y for a mouse scroll
    bool hasLocation = false;
    int code = 0;              // key code, orientation, mouse button
    std::string text;          // text, URL, notification payload; a touch
                               // begin's "on NAME"
    double values[6] = {};     // sensor samples, fixes
    int line = 0;              // source line, for messages
    // Non-empty for "at mark NAME +N": `frame` is then N, the frames after
    // the mark.
    std::string mark;
};

struct Timeline
{
    // Events in frame order; events of one frame keep their line order.
    // Mark events are among them, ordered by their offset.
    std::vector<TimelineEvent> events;
    // One "SOURCE:LINE: reason" text per rejected line (each also logged).
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Parses timeline text. With `semicolons` a ";" outside quotes also ends a
// line (command-line text). Bad lines are rejected one by one; good lines
// are kept. Lines longer than 4096 bytes and texts with more than 100000
// lines are rejected.
Timeline ParseTimeline(const std::string& text, const std::string& source, bool semicolons = false);

// Reads a timeline file of at most 16 MiB; an unreadable file is one error.
Timeline ReadTimelineFile(const std::string& path);

// Raises a mark for the timeline being played (main thread). Events waiting
// on it are scheduled from the next frame the player delivers.
void RaiseTimelineMark(const std::string& name);

// Raises "NAME.N" for the Nth time the program raises NAME while the
// timeline is played (from 1), so a timeline can wait on each occurrence;
// without a timeline, only "NAME" is told.
void RaiseCountedTimelineMark(const std::string& name);
} // namespace plat
