// LineRenderer: draws a polyline of points, in world space or in the
// GameObject's local space, as a camera-facing ribbon whose width and colour
// run from the first point to the last. The ribbon is rebuilt into the
// frame's dynamic vertex buffer at every draw; the line is in the scene only
// while it has two or more points. Main thread only.
#pragma once

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <cstring>
#include <vector>

// The stored part of a line's parameters: its widths and end colours.
template<class TransferFunction>
void TransferLineWidthsAndColors(TransferFunction& transfer, LineParameters& parameters)
{
    transfer.Transfer(parameters.startWidth, "startWidth", 0x800);
    transfer.Transfer(parameters.endWidth, "endWidth", 0x800);
    StoredColor32 start;
    StoredColor32 end;
    std::memcpy(&start.rgba, &parameters.startColor, 4);
    std::memcpy(&end.rgba, &parameters.endColor, 4);
    transfer.Transfer(start, "m_StartColor", 0x800);
    transfer.Transfer(end, "m_EndColor", 0x800);
    std::memcpy(&parameters.startColor, &start.rgba, 4);
    std::memcpy(&parameters.endColor, &end.rgba, 4);
}

struct StoredLineParameters
{
    LineParameters* parameters;
    static const char* GetTypeString() { return "LineParameters"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { TransferLineWidthsAndColors(transfer, *parameters); }
};

// Up to this many points the draw copies them on the stack.
constexpr int kLinePointsOnStack = 165;

class LineRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(LineRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LineRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~LineRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void UpdateTransformInfo() override;
    void RefreshSceneRegistration() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    void SetWidth(float start, float end);
    void SetColors(const ColorRGBA& start, const ColorRGBA& end);
    void SetVertexCount(int count);
    void SetPosition(int index, const Vector3f& position);
    void SetUseWorldSpace(bool useWorldSpace);
    bool GetUseWorldSpace() const { return m_UseWorldSpace; }

    const std::vector<Vector3f>& GetPositions() const { return m_Positions; }
    const LineParameters& GetParameters() const { return m_Parameters; }

    // Lines stored before the flag's rename read "m_WorldSpace" into it.
    static void InitializeClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    bool m_UseWorldSpace = false;
    LineParameters m_Parameters;
    std::vector<Vector3f> m_Positions;
};

template<class TransferFunction>
void LineRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Positions, "m_Positions", 0x800);
    StoredLineParameters stored {&m_Parameters};
    transfer.Transfer(stored, "m_Parameters", 0x800);
    transfer.Transfer(m_UseWorldSpace, "m_UseWorldSpace");
    transfer.Align();
}

void RecordClassCallbacks_LineRenderer();
