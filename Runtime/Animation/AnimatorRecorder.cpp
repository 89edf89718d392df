/*
 * Keeps timed snapshots in m_Frames, either in a fixed ring or in a list that grows, and plays
 * them back by time. Init picks the mode and has to come first. RecordFrame writes after the
 * cursor and PlayFrame moves that cursor, so recording after a seek continues from the frame last
 * played. m_Start and m_End bound the valid frames; -1 means there are none.
 */
#include "Runtime/Animation/AnimatorRecorder.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/StateMachine.h"
#include "Runtime/Kinovar/ValueArray.h"

#include <cstddef>
#include <cstring>

void AvatarPlayback::Init(int frameCount)
{
    Clear();
    if (frameCount >= 1)
    {
        if (frameCount > kMaxFrames)
            WarningString("Could not allocate requested frameCount for Animator Recording. 10000 frames where allocated.");
        m_Capacity = frameCount > kMaxFrames ? kMaxFrames : frameCount;
        m_Frames.resize(size_t(m_Capacity));
    }
    else
        m_Capacity = 0;
    m_Start = m_End = m_Cursor = -1;
}

void AvatarPlayback::Clear()
{
    if (m_Capacity == 0)
        m_Frames.clear();
    else
        for (Frame& frame : m_Frames)
            frame = Frame();
    m_Start = m_End = m_Cursor = -1;
}

int AvatarPlayback::GetFrameCount() const
{
    if (m_Start < 0)
        return 0;
    // A ring's range may wrap: with 5 slots, start 3 and end 1, (1 - 3 + 5) % 5 + 1 gives 4
    // frames.
    return m_Capacity > 0 ? (m_End - m_Start + m_Capacity) % m_Capacity + 1 : m_End - m_Start + 1;
}

void AvatarPlayback::RecordFrame(float deltaTime, RecordedState&& state)
{
    if (m_Capacity < 0)
    {
        WarningString("Could not record Animator. Frame allocation has failed.");
        return;
    }
    // Read before the cursor moves, since the new time builds on the frame last recorded or
    // played.
    const float time = m_Start < 0 ? 0.0f : deltaTime + TimeAt(m_Cursor);
    m_Cursor = m_Cursor < 0 ? 0 : Next(m_Cursor);
    // A full ring gives up its oldest frame: with 3 slots filled, the fourth frame overwrites slot
    // 0 and the start moves to 1.
    if (m_Start < 0)
        m_Start = 0;
    else if (m_Cursor == m_Start)
        m_Start = Next(m_Start);
    m_End = m_Cursor;
    if (m_Capacity == 0)
    {
        // Frames after the cursor (left by a seek) give way to the new one.
        m_Frames.resize(size_t(m_Cursor));
        m_Frames.push_back(Frame { std::move(state), time });
        return;
    }
    m_Frames[size_t(m_Cursor)] = Frame { std::move(state), time };
}

const RecordedState* AvatarPlayback::PlayFrame(float time, float& frameTime)
{
    if (m_Start < 0)
        return nullptr;
    int chosen = m_Start;
    for (int index = m_Start;; index = Next(index))
    {
        if (m_Frames[size_t(index)].time > time)
            break;
        chosen = index;
        if (index == m_End)
            break;
    }
    m_Cursor = chosen;
    frameTime = m_Frames[size_t(chosen)].time;
    return &m_Frames[size_t(chosen)].state;
}
