// TrailRenderer: the ribbon a moving GameObject leaves behind. Each frame the
// trail drops the points older than its time and, when the object has moved
// far enough, records its world position, newest first; the ribbon runs from
// the object (start width, colour 0) to the oldest point (end width, colour
// 4). A trail can destroy its GameObject once it has shrunk back to nothing.
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <cstdio>
#include <cstring>
#include <deque>

class TrailRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(TrailRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    static constexpr int kColorCount = 5;

    TrailRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~TrailRenderer() override;

    void Reset() override;
    void UpdateTransformInfo() override;
    void RefreshSceneRegistration() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    // The transform message: the renderer's bookkeeping, then the trail
    // records at its next refresh.
    void TrailTransformChanged();

    const std::deque<Vector3f>& GetPoints() const { return m_Points; }
    const std::deque<float>& GetPointTimes() const { return m_PointTimes; }
    const MinMaxAABB& GetTrailBounds() const { return m_TrailBounds; }
    bool HadTrail() const { return m_HadTrail; }

    float m_Time = 0.0f;
    float m_MinVertexDistance = 0.0f;
    bool m_Autodestruct = false;
    LineParameters m_Parameters;
    ColorRGBA32 m_Colors[kColorCount] = {};

    static void InitializeClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    bool m_Moved = false;
    bool m_HadTrail = false;
    std::deque<Vector3f> m_Points;
    std::deque<float> m_PointTimes;
    MinMaxAABB m_TrailBounds {Vector3f(0, 0, 0), Vector3f(0, 0, 0)};
};

// The five stored colours of a trail: "m_Color[0]" to "m_Color[4]".
struct StoredTrailGradient
{
    ColorRGBA32* colors;
    static const char* GetTypeString() { return "Gradient"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[TrailRenderer::kColorCount] = {
            "m_Color[0]", "m_Color[1]", "m_Color[2]", "m_Color[3]", "m_Color[4]"};
        for (int i = 0; i < TrailRenderer::kColorCount; ++i)
        {
            StoredColor32 stored;
            std::memcpy(&stored.rgba, &colors[i], 4);
            transfer.Transfer(stored, kNames[i]);
            std::memcpy(&colors[i], &stored.rgba, 4);
        }
    }
};

template<class TransferFunction>
void TrailRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Time, "m_Time", 0x800);
    transfer.Transfer(m_Parameters.startWidth, "m_StartWidth", 0x800);
    transfer.Transfer(m_Parameters.endWidth, "m_EndWidth", 0x800);
    StoredTrailGradient gradient {m_Colors};
    transfer.Transfer(gradient, "m_Colors", 0x800);
    transfer.Transfer(m_MinVertexDistance, "m_MinVertexDistance");
    transfer.Transfer(m_Autodestruct, "m_Autodestruct");
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
    {
        if (!m_Autodestruct)
            m_HadTrail = false;
    }
}

void RecordClassCallbacks_TrailRenderer();
