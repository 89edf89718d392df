// API-independent operations of the graphics device base.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <vector>
#include <cstdint>

namespace GfxDeviceBaseDetail
{
// Implements the parts of a graphics device that need no particular API: frame counters, the list
// of vertex buffers, light and projection values, simple shapes, and registries for native
// textures, plug-in callbacks and reload hooks. Stats, matrices and the buffer list belong to each
// device, while the ID counters and registries are shared by the whole process, and of these only
// the counters are atomic. Vertex buffers form a circular list through m_VBOList, which the
// destructor takes apart so that a buffer may outlive its device. SetupVertexLight reads the view
// matrix from m_BuiltinValues, so the view has to be set before the lights.
inline std::atomic<int> g_TextureIDCounter{10};
inline std::atomic<int> g_ComputeBufferIDCounter{0};

// Built on first use, so code that runs during static initialisation elsewhere can already
// register a name.
inline std::unordered_map<int, intptr_t>& NativeTextures()
{
    static std::unordered_map<int, intptr_t> map;
    return map;
}

inline std::vector<RenderPluginEventCallback>& PluginCallbacks()
{
    static std::vector<RenderPluginEventCallback> callbacks;
    return callbacks;
}

inline GraphicsResourceReloadHook g_ReloadHooks[3] = {nullptr, nullptr, nullptr};

// ReloadResourceKinds addresses the slots by literal number, so a change to this mapping has to be
// made there too.
inline int ReloadHookIndex(GraphicsResourceKind kind)
{
    switch (kind)
    {
    case kReloadRenderTextures: return 0;
    case kReloadShaders: return 1;
    case kReloadTextures: return 2;
    }
    return -1;
}

inline void LogRecordingRefused()
{
    ErrorString("GfxDevice does not support recording");
}
}

FramebufferDepthFormat DepthFormatForBits(int depthBits)
{
    if (depthBits == 0)
        return kDepthFormatNone;
    // Every non-zero depth other than 16 becomes the 24-bit format, 32 included.
    return depthBits == 16 ? kDepthFormat16 : kDepthFormat24;
}

// A negative byte or sample count keeps the earlier value; width and height are always replaced.
void GfxDeviceStats::SetScreenParams(int width, int height, int colorBytes, int displayBytes, int depthBytes, int samples)
{
    screenWidth = width;
    screenHeight = height;
    if (colorBytes >= 0)
        colorBytesPerSample = colorBytes;
    if (displayBytes >= 0)
        displayBytesPerPixel = displayBytes;
    if (depthBytes >= 0)
        depthBytesPerSample = depthBytes;
    if (samples >= 0)
        antiAliasing = samples;
    const int64_t sampleCount = antiAliasing > 1 ? antiAliasing : 1;
    // A pixel costs its display bytes once, and colour plus depth once per sample. 1920 x 1080
    // with 4 bytes for each and 4 samples gives 2073600 * (4 + 4 * 8) = 74649600. The 64-bit
    // product lets the clamp below see the true value.
    const int64_t bytes = int64_t(width) * height * (displayBytesPerPixel + sampleCount * (colorBytesPerSample + depthBytesPerSample));
    // A screen that large does not exist; clamp instead of wrapping around.
    screenBytes = bytes > INT32_MAX ? INT32_MAX : (bytes < 0 ? 0 : int(bytes));
}

// frameTime, savedCounter and the screen values are not touched, so a reset keeps what
// SetScreenParams stored.
void GfxDeviceStats::ResetCounters()
{
    renderTargetChanges = vertexUploads = vertexUploadBytes = indexUploads = indexUploadBytes = 0;
    drawCalls = triangles = primitives = vertices = 0;
    batches = batchedDrawCalls = batchedTriangles = batchedVertices = 0;
    drawTime = batchTime = 0;
    reservedCounters[0] = reservedCounters[1] = reservedCounters[2] = 0;
    reservedTimes[0] = reservedTimes[1] = 0;
}

void GfxDeviceStats::CopyCountersFrom(const GfxDeviceStats& o)
{
    renderTargetChanges = o.renderTargetChanges;
    vertexUploads = o.vertexUploads;
    vertexUploadBytes = o.vertexUploadBytes;
    indexUploads = o.indexUploads;
    indexUploadBytes = o.indexUploadBytes;
    drawCalls = o.drawCalls;
    triangles = o.triangles;
    primitives = o.primitives;
    vertices = o.vertices;
    batches = o.batches;
    batchedDrawCalls = o.batchedDrawCalls;
    batchedTriangles = o.batchedTriangles;
    batchedVertices = o.batchedVertices;
    drawTime = o.drawTime;
    batchTime = o.batchTime;
    for (int i = 0; i < 3; ++i)
        reservedCounters[i] = o.reservedCounters[i];
    reservedTimes[0] = o.reservedTimes[0];
    reservedTimes[1] = o.reservedTimes[1];
    frameTime = o.frameTime;
    savedCounter = o.savedCounter;
}

void GfxDeviceStats::GetCounters(uint32_t out[14]) const
{
    // The position in this array is the only label a value has, so the order is part of the
    // contract. Of the reserved counters only the first is given out, and times are left out.
    const int counters[14] = {renderTargetChanges, vertexUploads, vertexUploadBytes, indexUploads, indexUploadBytes, drawCalls,
        triangles, primitives, vertices, batches, batchedDrawCalls, batchedTriangles, batchedVertices, reservedCounters[0]};
    for (int i = 0; i < 14; ++i)
        out[i] = uint32_t(counters[i]);
}

void GfxDeviceBase::BeginFrameStats()
{
    m_Stats.timing = true;
    m_Stats.frameStart = GetTimeSinceStartup();
}

void GfxDeviceBase::EndFrameStats()
{
    m_Stats.timing = false;
    // Adds to frameTime, so several begin and end pairs sum up.
    m_Stats.frameTime += float(GetTimeSinceStartup() - m_Stats.frameStart);
}

GfxDeviceBase::GfxDeviceBase()
{
    // An empty list is the head linked to itself, which lets registration and the walks do without
    // null checks on the links.
    m_VBOList.m_ListPrev = m_VBOList.m_ListNext = &m_VBOList;
    m_BaseWorld.SetIdentity();
    ResetState();
}

GfxDeviceBase::~GfxDeviceBase()
{
    DestroyBatchState(m_Batch);
    ListElement* node = m_VBOList.m_ListNext;
    // The buffers are detached, not deleted, so one destroyed later no longer points to a device
    // that is gone. The next link is read before the links are cleared.
    while (node != &m_VBOList)
    {
        ListElement* next = node->m_ListNext;
        node->m_ListPrev = node->m_ListNext = nullptr;
        static_cast<VBO*>(node)->m_Device = nullptr;
        node = next;
    }
    m_VBOList.m_ListPrev = m_VBOList.m_ListNext = &m_VBOList;
}

void GfxDeviceBase::ResetState()
{
    m_Stats.ResetCounters();
    m_SavedStats.ResetCounters();
    m_InsideFrame = false;
    m_IsRecording = false;
    m_ActiveRenderTexture = nullptr;
    m_ProjectionFlipY = false;
    m_FramebufferDepthFormat = kDepthFormatNone;
}

void GfxDeviceBase::SetProjectionFlipY(bool flip)
{
    // The matrix is flipped by negating entries, so a repeated call with the same value has to
    // stop here or it would undo the flip.
    if (flip == m_ProjectionFlipY)
        return;
    m_ProjectionFlipY = flip;
    Vector4f params = m_BuiltinValues.GetVector(BuiltinShaderParam::kVectorProjectionParams);
    params.x = flip ? -1.0f : 1.0f;
    m_BuiltinValues.SetVector(BuiltinShaderParam::kVectorProjectionParams, params);
    Matrix4x4f& projection = m_BuiltinValues.GetWritableMatrix(BuiltinShaderParam::kMatrixProjection);
    projection.Get(1, 1) = -projection.Get(1, 1);
    projection.Get(1, 3) = -projection.Get(1, 3);
}

void GfxDeviceBase::SetWorldMatrixAndType(const float matrix[16], int typeBits)
{
    SetWorldMatrix(matrix);
    // The low two bits are the type and bit 2 is the flag: 6 gives type 2 and true.
    SetWorldTransformType(typeBits & 3, ((typeBits >> 2) & 1) != 0);
}

// Stores the light in view space with the view matrix of this moment; a later change of view does
// not move lights already set. Each kind of value has eight slots in a row, so an index outside 0
// to 7 is dropped.
void GfxDeviceBase::SetupVertexLight(int index, const GfxVertexLight& light)
{
    if (index < 0 || index >= 8)
        return;
    using namespace BuiltinShaderParam;
    const Matrix4x4f& view = m_BuiltinValues.GetMatrix(kMatrixView);

    m_BuiltinValues.SetVector(kVectorLightColor0 + index, light.color);

    const Vector3f viewDirection = view.MultiplyVector3(light.direction);
    // The w component tells the kinds apart: 0 goes with the reversed direction, which points
    // towards the light, and 1 with a real position.
    if (light.type == GfxVertexLight::kDirectional)
        m_BuiltinValues.SetVector(kVectorLightPosition0 + index, Vector4f(-viewDirection.x, -viewDirection.y, -viewDirection.z, 0.0f));
    else
    {
        const Vector3f viewPosition = view.MultiplyPoint3(light.position);
        m_BuiltinValues.SetVector(kVectorLightPosition0 + index, Vector4f(viewPosition.x, viewPosition.y, viewPosition.z, 1.0f));
    }

    const float rangeSquared = light.range * light.range;
    if (light.spotAngle > 0.0f)
    {
        const float angle = light.spotAngle / 360.0f * 2.0f * float(M_PI);
        const float cosHalf = std::cos(angle / 2.0f);
        // A 60 degree cone has cosHalf = cos 30 = 0.866 and a difference of cos 15 - cos 30 =
        // 0.100, so the stored scale is about 10. For an angle so small that both cosines are
        // equal, the scale becomes 1 instead of a division by zero.
        const float difference = std::cos(angle / 4.0f) - cosHalf;
        m_BuiltinValues.SetVector(kVectorSpotDirection0 + index, Vector4f(-viewDirection.x, -viewDirection.y, -viewDirection.z, 0.0f));
        m_BuiltinValues.SetVector(kVectorLightAtten0 + index,
            Vector4f(cosHalf, difference == 0.0f ? 1.0f : 1.0f / difference, light.attenuation, rangeSquared));
    }
    else
    {
        m_BuiltinValues.SetVector(kVectorSpotDirection0 + index, Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
        // No cosine is below -1, so with this limit no direction falls outside the cone.
        m_BuiltinValues.SetVector(kVectorLightAtten0 + index, Vector4f(-1.0f, 1.0f, light.attenuation, rangeSquared));
    }
}

void GfxDeviceBase::ApplyCombinerTexture(int unit, int samplerUnit, const TexEnvBinding& binding)
{
    SetTexture(kShaderFragment, unit, samplerUnit, binding.textureID, binding.GetDimension(), binding.mipBias);
    // Units from 8 up get the texture but no texture transform.
    if (unit < 8)
        SetTextureTransform(unit, binding.GetDimension(), binding.GetTexGen(), binding.IsIdentityMatrix(), binding.matrix.GetPtr());
}

// The Record methods of the base only report an error and change no state.
void GfxDeviceBase::RecordSetBlendState() { GfxDeviceBaseDetail::LogRecordingRefused(); }
void GfxDeviceBase::RecordSetMaterial() { GfxDeviceBaseDetail::LogRecordingRefused(); }
void GfxDeviceBase::RecordSetColor() { GfxDeviceBaseDetail::LogRecordingRefused(); }
void GfxDeviceBase::RecordEnableFog() { GfxDeviceBaseDetail::LogRecordingRefused(); }

bool GfxDeviceBase::CanCreateRenderTexture(int width, int height) const
{
    const int limit = GetGraphicsCaps().maxRenderTextureSize;
    return width <= limit && height <= limit;
}

void GfxDeviceBase::RegisterVBO(VBO* vbo)
{
    // A non-null m_ListNext means the buffer is already on a list, of this device or another, so a
    // second registration changes nothing.
    if (vbo == nullptr || vbo->m_ListNext != nullptr)
        return;
    // Links the buffer in at the tail, between the old last element and the head. The head's
    // m_ListPrev is overwritten after the other links, because they still need it to reach the old
    // last element.
    vbo->m_ListPrev = m_VBOList.m_ListPrev;
    vbo->m_ListNext = &m_VBOList;
    m_VBOList.m_ListPrev->m_ListNext = vbo;
    m_VBOList.m_ListPrev = vbo;
    vbo->m_Device = this;
}

void GfxDeviceBase::UnregisterVBO(VBO* vbo)
{
    // A buffer of another device is left alone. Clearing the links below makes a second call
    // harmless and allows the buffer to be registered again.
    if (vbo == nullptr || vbo->m_ListNext == nullptr || vbo->m_Device != this)
        return;
    vbo->m_ListPrev->m_ListNext = vbo->m_ListNext;
    vbo->m_ListNext->m_ListPrev = vbo->m_ListPrev;
    vbo->m_ListPrev = vbo->m_ListNext = nullptr;
    vbo->m_Device = nullptr;
}

void GfxDeviceBase::RecreateAllVBOs()
{
    // The next link is read after Recreate returns, so Recreate must leave the buffer on the list.
    for (ListElement* node = m_VBOList.m_ListNext; node != &m_VBOList; node = node->m_ListNext)
        static_cast<VBO*>(node)->Recreate();
}

void GfxDeviceBase::MarkAllVBOsLost()
{
    for (ListElement* node = m_VBOList.m_ListNext; node != &m_VBOList; node = node->m_ListNext)
        static_cast<VBO*>(node)->MarkBuffersLost();
}

int GfxDeviceBase::GetRegisteredVBOCount() const
{
    int count = 0;
    for (const ListElement* node = m_VBOList.m_ListNext; node != &m_VBOList; node = node->m_ListNext)
        ++count;
    return count;
}

Matrix4x4f GfxDeviceBase::AdjustProjectionForDevice(const Matrix4x4f& matrix, bool keepAsIs, bool flipY)
{
    Matrix4x4f result = matrix;
    // Returns before the flip as well, so flipY has no effect together with keepAsIs.
    if (keepAsIs)
        return result;
    for (int column = 0; column < 4; ++column)
    {
        if (flipY)
            result.Get(1, column) = -result.Get(1, column);
        // Changes the clip depth range from -w..w to 0..w: z = -w becomes 0 and z = w stays w.
        result.Get(2, column) = result.Get(2, column) * 0.5f + result.Get(3, column) * 0.5f;
    }
    return result;
}

void GfxThreadableDevice::SetShadersMainThread()
{
    ErrorString("Don't call SetShadersMainThread on threadable device! Use GraphicsHelper instead");
}

int GfxDeviceBase::CreateTextureID()
{
    // fetch_add returns the value before the addition, so adding 1 gives each caller its own
    // number, even from several threads. The first texture ID is 11.
    return GfxDeviceBaseDetail::g_TextureIDCounter.fetch_add(1, std::memory_order_seq_cst) + 1;
}

int GfxDeviceBase::CreateComputeBufferID()
{
    return GfxDeviceBaseDetail::g_ComputeBufferIDCounter.fetch_add(1, std::memory_order_seq_cst) + 1;
}

void GfxDeviceBase::RegisterNativeTexture(int textureID, intptr_t nativeName)
{
    GfxDeviceBaseDetail::NativeTextures()[textureID] = nativeName;
}

intptr_t GfxDeviceBase::GetNativeTextureID(int textureID) const
{
    const auto& map = GfxDeviceBaseDetail::NativeTextures();
    // Looks up with find because operator[] would add an entry for an unknown ID; such an ID
    // answers 0.
    auto it = map.find(textureID);
    return it == map.end() ? 0 : it->second;
}

void GfxDeviceBase::UnregisterNativeTexture(int textureID)
{
    GfxDeviceBaseDetail::NativeTextures().erase(textureID);
}

void GfxDeviceBase::ImmediateShape(float x, float y, float z, float size, int shape)
{
    // Refused before ImmediateBegin, so an unknown shape leaves no primitive open.
    if (shape != kImmediateShapeCube && shape != kImmediateShapeSphere)
    {
        ErrorString("Unknown ImmediateShape");
        return;
    }
    ImmediateNormal(0.0f, 0.0f, 0.0f);
    if (shape == kImmediateShapeCube)
    {
        // Each face: its axis, its side, and the two axes it spans, corners
        // in the order (-,-), (+,-), (+,+), (-,+).
        ImmediateBegin(kPrimitiveQuads);
        const float center[3] = {x, y, z};
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f})
            {
                // The spanned axes follow in cyclic order, so axis 1 gives 2 and 0. The winding of
                // the corners rests on this order.
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int c = 0; c < 4; ++c)
                {
                    // Back faces run the other way round so every face winds
                    // the same seen from outside.
                    const int k = side > 0 ? c : 3 - c;
                    float p[3];
                    // size is half the edge: a centre at 0 and size 2 put the faces at -2 and 2.
                    p[axis] = center[axis] + side * size;
                    p[u] = center[u] + corners[k][0] * size;
                    p[v] = center[v] + corners[k][1] * size;
                    ImmediateVertex(p[0], p[1], p[2]);
                }
            }
        ImmediateEnd();
        return;
    }

    // The dodecahedron's 20 vertex directions in four rings of five.
    static const float kRing[4][5][2] = {
        {{0.607f, 0.0f}, {0.188f, 0.577f}, {-0.491f, 0.357f}, {-0.491f, -0.357f}, {0.188f, -0.577f}},
        {{0.982f, 0.0f}, {0.304f, 0.934f}, {-0.795f, 0.577f}, {-0.795f, -0.577f}, {0.304f, -0.934f}},
        {{-0.982f, 0.0f}, {-0.304f, -0.934f}, {0.795f, -0.577f}, {0.795f, 0.577f}, {-0.304f, 0.934f}},
        {{-0.607f, 0.0f}, {-0.188f, -0.577f}, {0.491f, -0.357f}, {0.491f, 0.357f}, {-0.188f, 0.577f}},
    };
    static const float kRingZ[4] = {0.795f, 0.188f, -0.188f, -0.795f};
    Vector3f directions[20];
    for (int ring = 0; ring < 4; ++ring)
        for (int i = 0; i < 5; ++i)
            directions[ring * 5 + i] = Vector3f(kRing[ring][i][0], kRing[ring][i][1], kRingZ[ring]);

    // Face centres are the directions of the dual icosahedron: the two
    // poles, five above the equator between the upper edges and five below.
    Vector3f centres[12];
    centres[0] = Vector3f(0.0f, 0.0f, 1.0f);
    centres[1] = Vector3f(0.0f, 0.0f, -1.0f);
    // About 0.894 and 0.447, whose squares add up to 1, so the ring centres have unit length like
    // the poles.
    const float ringRadius = 2.0f / std::sqrt(5.0f);
    const float ringHeight = 1.0f / std::sqrt(5.0f);
    for (int k = 0; k < 5; ++k)
    {
        const float upper = float(M_PI) / 180.0f * (36.0f + 72.0f * float(k));
        const float lower = float(M_PI) / 180.0f * (72.0f * float(k));
        centres[2 + k] = Vector3f(ringRadius * std::cos(upper), ringRadius * std::sin(upper), ringHeight);
        centres[7 + k] = Vector3f(ringRadius * std::cos(lower), ringRadius * std::sin(lower), -ringHeight);
    }

    // The top ring lies at 0.795 of the radius, and 0.795 * 1.258408 is about 1, so the flat faces
    // lie about size from the centre and the corners reach further out.
    const float radius = size * 1.258408f;
    ImmediateBegin(kPrimitiveTriangles);
    for (const Vector3f& c : centres)
    {
        // The face is the five vertices nearest its centre, ordered by angle
        // around it so the fan covers the pentagon.
        int order[20];
        for (int i = 0; i < 20; ++i)
            order[i] = i;
        // Directions and centres have about unit length, so a larger dot product means a smaller
        // angle. Only the first five places are put in order; the rest are not used.
        std::partial_sort(order, order + 5, order + 20,
            [&](int l, int r) { return Dot(directions[l], c) > Dot(directions[r], c); });
        int face[5] = {order[0], order[1], order[2], order[3], order[4]};
        // The helper axis must not be parallel to the centre, or the cross product would be zero
        // and have no direction. The poles take the x axis; the other centres, with z near 0.447
        // or -0.447, take z.
        const Vector3f axisU = Normalize(Cross(std::fabs(c.z) > 0.9f ? Vector3f(1.0f, 0.0f, 0.0f) : Vector3f(0.0f, 0.0f, 1.0f), c));
        const Vector3f axisV = Cross(c, axisU);
        float angle[5];
        for (int i = 0; i < 5; ++i)
            angle[i] = std::atan2(Dot(directions[face[i]], axisV), Dot(directions[face[i]], axisU));
        // An insertion sort that swaps angle and vertex together, so the two arrays stay paired.
        for (int i = 1; i < 5; ++i)
            for (int j = i; j > 0 && angle[j - 1] > angle[j]; --j)
            {
                std::swap(angle[j - 1], angle[j]);
                std::swap(face[j - 1], face[j]);
            }
        // The triangles (0,1,2), (0,2,3) and (0,3,4) cover one pentagon, so the twelve faces send
        // 108 vertices.
        for (int t = 1; t < 4; ++t)
            for (int corner : {face[0], face[t], face[t + 1]})
            {
                const Vector3f& d = directions[corner];
                ImmediateVertex(x + d.x * radius, y + d.y * radius, z + d.z * radius);
            }
    }
    ImmediateEnd();
}

void GfxDeviceBase::IssuePluginEvent(int eventID)
{
    // A callback may unregister plug-ins; walk a copy.
    const std::vector<RenderPluginEventCallback> callbacks = GfxDeviceBaseDetail::PluginCallbacks();
    // Each callback gets its own before and after calls. Callbacks added or removed meanwhile
    // count from the next event on.
    for (RenderPluginEventCallback callback : callbacks)
    {
        BeforePluginEvent();
        callback(eventID);
        AfterPluginEvent();
    }
}

void AddRenderPluginEventCallback(RenderPluginEventCallback callback)
{
    auto& callbacks = GfxDeviceBaseDetail::PluginCallbacks();
    // Null and repeated callbacks are ignored, so each runs once per event, in the order of
    // registration.
    if (callback && std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(callback);
}

void RemoveRenderPluginEventCallback(RenderPluginEventCallback callback)
{
    auto& callbacks = GfxDeviceBaseDetail::PluginCallbacks();
    callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), callback), callbacks.end());
}

void SetGraphicsResourceReloadHook(GraphicsResourceKind kind, GraphicsResourceReloadHook hook)
{
    const int index = GfxDeviceBaseDetail::ReloadHookIndex(kind);
    // A null hook switches the reload of that kind off.
    if (index >= 0)
        GfxDeviceBaseDetail::g_ReloadHooks[index] = hook;
}

void ReloadResourceKinds(int flags)
{
    using GfxDeviceBaseDetail::g_ReloadHooks;
    // Textures come back before the shaders and render textures that may
    // sample them.
    if ((flags & kReloadTextures) && g_ReloadHooks[2])
        g_ReloadHooks[2]();
    if ((flags & kReloadShaders) && g_ReloadHooks[1])
        g_ReloadHooks[1]();
    if ((flags & kReloadRenderTextures) && g_ReloadHooks[0])
        g_ReloadHooks[0]();
}

GfxDeviceBase* GetGfxDeviceBase()
{
    // Null when there is no device or the active one does not derive from this base, so callers
    // have to check.
    return dynamic_cast<GfxDeviceBase*>(GetGfxDevicePtr());
}

GfxDevice& GetRealGfxDevice()
{
    return GetGfxDevice();
}

GpuProgram* GfxDeviceBase::CreateGpuProgram(const std::string& text, GpuProgramCreateResult& result)
{
    // The leading :: picks the free function; without it the name would resolve to this member.
    return ::CreateGpuProgram(int(m_Renderer), text, result);
}

void GfxDeviceBase::DestroyGpuProgram(GpuProgram* program)
{
    delete program;
}

void GfxDeviceBase::DisableFog()
{
    if (m_FogParams.mode != kFogDisabled)
    {
        GfxFogParams& fog = EditFogParams();
        fog.mode = kFogDisabled;
        fog.density = 0.0f;
    }
}

void GfxDeviceBase::DeleteVBO(VBO* vbo)
{
    // The buffer's destructor unlinks it from the device's list.
    delete vbo;
}

TextureCombiners* GfxDeviceBase::CreateTextureCombiners(int count, const TextureCombinerEnv* environments)
{
    // Position, normal and colour take three of the vertex attributes.
    const int maxAttributes = GetGraphicsCaps().gles.maxAttributes;
    // With 16 attributes a count of 12 passes (12 + 3 = 15) and 13 is refused. Before detection
    // the limit is 0, so every request returns null.
    if (count < 0 || (count > 0 && environments == nullptr) || count + 3 >= maxAttributes)
        return nullptr;
    TextureCombiners* combiners = new TextureCombiners();
    combiners->count = count;
    // Only the pointer is kept, so the array has to live as long as the combiners.
    combiners->environments = environments;
    return combiners;
}

void GfxDeviceBase::DeleteTextureCombiners(TextureCombiners*& combiners)
{
    delete combiners;
    combiners = nullptr;
}

// The reference shows later changes of the view; copy the matrix to keep the present one.
const Matrix4x4f& GfxDeviceBase::GetViewMatrix() const
{
    return m_BuiltinValues.GetMatrix(BuiltinShaderParam::kMatrixView);
}

const Matrix4x4f& GfxDeviceBase::GetProjectionMatrix() const
{
    return m_BuiltinValues.GetMatrix(BuiltinShaderParam::kMatrixProjection);
}

namespace GfxDeviceBaseCombinerDetail
{
// While this is null, SetTextureCombiners passes its defaults on unchanged.
TextureCombinerResolver g_Resolver = nullptr;
}

void SetTextureCombinerResolver(TextureCombinerResolver resolver)
{
    GfxDeviceBaseCombinerDetail::g_Resolver = resolver;
}

void GfxDeviceBase::SetTextureCombiners(const TextureCombiners& combiners, const void* propertySheet)
{
    const int count = std::max(combiners.count, 0);
    if (count > 0 && combiners.environments == nullptr)
        return;
    // These arrays end with this call, so SetTextureCombinersThreadable must not keep pointers
    // into them.
    std::vector<TexEnvBinding> bindings(static_cast<size_t>(count));
    std::vector<Vector4f> colors(static_cast<size_t>(count));
    // Defaults go in first, so an entry the resolver leaves alone still has an identity matrix and
    // its constant colour.
    for (int i = 0; i < count; ++i)
    {
        bindings[size_t(i)].flags = 2 | TexEnvBinding::kIdentityMatrixFlag;
        bindings[size_t(i)].matrix.SetIdentity();
        colors[size_t(i)] = combiners.environments[i].constantColor;
    }
    if (GfxDeviceBaseCombinerDetail::g_Resolver != nullptr)
        GfxDeviceBaseCombinerDetail::g_Resolver(combiners, propertySheet, count, bindings.data(), colors.data());
    SetTextureCombinersThreadable(combiners, bindings.data(), colors.data());
}
