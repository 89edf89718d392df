// The animator's recorder: snapshots of its evaluation state (the avatar
// memory and the controller memory below it, laid out as one block) kept as
// a ring of timed frames, to be played back and scrubbed. Each snapshot is
// tagged with the controller and avatar it was taken from; a frame whose
// tag or size differs from the live state is never copied into it.
#pragma once

#include <cstdint>
#include <vector>

namespace kinovar
{
struct AvatarConstant;
struct ControllerConstant;
}

struct RecordedState
{
    const kinovar::AvatarConstant* avatar = nullptr;
    const kinovar::ControllerConstant* controller = nullptr;
    // The avatar memory tree as one block: the avatar memory, then its
    // controller memory with everything below it, depth first.
    std::vector<std::uint8_t> bytes;
};

class AvatarPlayback
{
public:
    enum { kMaxFrames = 10000 };
    // Starts a new recording: frameCount frames in a ring (at most 10000,
    // with a warning), or without limit for 0 and less.
    void Init(int frameCount);
    void Clear();
    // The first frame is at time 0, each later one delta after the frame at
    // the cursor.
    void RecordFrame(float deltaTime, RecordedState&& state);
    // The frame just before the first one later than time (the first frame
    // when all are later, the last when none is); null without frames.
    const RecordedState* PlayFrame(float time, float& frameTime);
    float CursorTime() const { return TimeAt(m_Cursor); }
    float StartTime() const { return m_Cursor < 0 ? -1.0f : TimeAt(m_Start); }
    float StopTime() const { return m_Cursor < 0 ? -1.0f : TimeAt(m_End); }
    int GetFrameCount() const;

private:
    struct Frame
    {
        RecordedState state;
        float time = 0;
    };
    float TimeAt(int index) const { return index < 0 ? -1.0f : m_Frames[size_t(index)].time; }
    int Next(int index) const { return m_Capacity > 0 ? (index + 1) % m_Capacity : index + 1; }

    std::vector<Frame> m_Frames;
    int m_Capacity = -1;
    int m_Start = -1;
    int m_End = -1;
    int m_Cursor = -1;
};
