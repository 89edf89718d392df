#include "Runtime/Animation/AnimatorRecorder.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/StateMachine.h"
#include "Runtime/Kinovar/ValueArray.h"

#include <cstddef>
#include <cstring>

namespace
{
// The state machine memory from its current state index to its last flag:
// everything but the pointer to its weights.
const size_t kMachineFieldsBegin = offsetof(kinovar::StateMachineMemory, m_CurrentStateIndex);
const size_t kMachineFieldsSize = sizeof(kinovar::StateMachineMemory) - kMachineFieldsBegin;

// Visits every region of the memory's state in one fixed order, with the
// sizes that make up its layout.
template<class Visit>
void VisitControllerMemory(kinovar::ControllerMemory& memory, std::vector<std::uint32_t>& layout, Visit visit)
{
    layout.push_back(memory.m_StateMachineCount);
    for (std::uint32_t i = 0; i < memory.m_StateMachineCount; ++i)
    {
        kinovar::StateMachineMemory& machine = *memory.m_StateMachineMemory[i];
        layout.push_back(machine.m_MotionSetCount);
        visit(reinterpret_cast<std::uint8_t*>(&machine) + kMachineFieldsBegin, kMachineFieldsSize);
        visit(reinterpret_cast<std::uint8_t*>(machine.m_MotionSetAutoWeightArray.Get()), machine.m_MotionSetCount * sizeof(float));
    }
    visit(reinterpret_cast<std::uint8_t*>(memory.m_GotoStateInfo), memory.m_StateMachineCount * sizeof(kinovar::GotoStateInfo));
    layout.push_back(memory.m_LayerCount);
    visit(reinterpret_cast<std::uint8_t*>(memory.m_LayerWeights), memory.m_LayerCount * sizeof(float));
    kinovar::ValueArray* values = memory.m_Values;
    if (values == nullptr)
    {
        layout.push_back(0xFFFFFFFFu);
        return;
    }
    layout.insert(layout.end(), { values->m_BoolCount, values->m_IntCount, values->m_FloatCount, values->m_PositionCount,
                                    values->m_QuaternionCount, values->m_ScaleCount });
    visit(values->m_BoolValues.Get(), values->m_BoolCount);
    visit(reinterpret_cast<std::uint8_t*>(values->m_IntValues.Get()), values->m_IntCount * sizeof(std::int32_t));
    visit(reinterpret_cast<std::uint8_t*>(values->m_FloatValues.Get()), values->m_FloatCount * sizeof(float));
    visit(reinterpret_cast<std::uint8_t*>(values->m_PositionValues.Get()), values->m_PositionCount * sizeof(kinovar::float4));
    visit(reinterpret_cast<std::uint8_t*>(values->m_QuaternionValues.Get()), values->m_QuaternionCount * sizeof(kinovar::float4));
    visit(reinterpret_cast<std::uint8_t*>(values->m_ScaleValues.Get()), values->m_ScaleCount * sizeof(kinovar::float4));
}
}

void SnapshotControllerMemory(const kinovar::ControllerMemory& memory, const kinovar::ControllerConstant* controller,
    const kinovar::AvatarConstant* avatar, RecordedState& out)
{
    out.controller = controller;
    out.avatar = avatar;
    out.layout.clear();
    out.bytes.clear();
    VisitControllerMemory(const_cast<kinovar::ControllerMemory&>(memory), out.layout, [&](const std::uint8_t* data, size_t size) {
        if (data != nullptr && size > 0)
            out.bytes.insert(out.bytes.end(), data, data + size);
    });
}

bool RestoreControllerMemory(const RecordedState& state, kinovar::ControllerMemory& memory, const kinovar::ControllerConstant* controller,
    const kinovar::AvatarConstant* avatar)
{
    if (state.controller != controller || state.avatar != avatar)
        return false;
    // The live layout first: a snapshot of another shape is no frame.
    std::vector<std::uint32_t> layout;
    size_t total = 0;
    VisitControllerMemory(memory, layout, [&](std::uint8_t* data, size_t size) { total += data != nullptr ? size : 0; });
    if (layout != state.layout || total != state.bytes.size())
        return false;
    size_t at = 0;
    layout.clear();
    VisitControllerMemory(memory, layout, [&](std::uint8_t* data, size_t size) {
        if (data == nullptr || size == 0)
            return;
        std::memcpy(data, state.bytes.data() + at, size);
        at += size;
    });
    return true;
}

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
    return m_Capacity > 0 ? (m_End - m_Start + m_Capacity) % m_Capacity + 1 : m_End - m_Start + 1;
}

void AvatarPlayback::RecordFrame(float deltaTime, RecordedState&& state)
{
    if (m_Capacity < 0)
    {
        WarningString("Could not record Animator. Frame allocation has failed.");
        return;
    }
    const float time = m_Start < 0 ? 0.0f : deltaTime + TimeAt(m_Cursor);
    m_Cursor = m_Cursor < 0 ? 0 : Next(m_Cursor);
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
