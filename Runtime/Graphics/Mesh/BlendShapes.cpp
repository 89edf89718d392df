// Blend-shape channels and their application to a vertex buffer. The data
// was checked when the mesh was read (indices below the vertex count, frames
// and channels inside their arrays, one full weight per frame), so the
// loops here only guard against zero full weights.
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"

#include <cstring>

const std::string& BlendShapeData::GetChannelName(int index) const
{
    static const std::string kNone;
    return index >= 0 && size_t(index) < channels.size() ? channels[size_t(index)].name : kNone;
}

int BlendShapeData::GetChannelIndex(const std::string& name) const
{
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].name == name)
            return int(i);
    return -1;
}

int BlendShapeData::GetChannelIndexFromHash(uint32_t nameHash) const
{
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].nameHash == nameHash)
            return int(i);
    return -1;
}

void BlendShapeData::Clear()
{
    vertices = {};
    shapes = {};
    channels = {};
    fullWeights = {};
}

namespace
{
inline void AddScaled(uint8_t* at, const Vector3f& delta, float weight)
{
    float v[3];
    std::memcpy(v, at, 12);
    v[0] += delta.x * weight, v[1] += delta.y * weight, v[2] += delta.z * weight;
    std::memcpy(at, v, 12);
}
}

void ApplyBlendShapeFrame(int frame, const BlendShapeData& data, float weight, const SkinningRequest& request,
    uint8_t* destination)
{
    if (weight <= 0.0001f || frame < 0 || size_t(frame) >= data.shapes.size())
        return;
    weight = weight > 1.0f ? 1.0f : weight;
    const MeshBlendShape& shape = data.shapes[size_t(frame)];
    if (uint64_t(shape.firstVertex) + shape.vertexCount > data.vertices.size())
        return;
    const BlendShapeVertex* deltas = data.vertices.data() + shape.firstVertex;
    const size_t stride = size_t(request.sourceStride);
    const uint32_t vertexCount = request.vertexCount > 0 ? uint32_t(request.vertexCount) : 0;
    const bool normals = request.hasNormals && shape.hasNormals;
    const bool tangents = normals && request.hasTangents && shape.hasTangents;
    if (!normals)
    {
        for (uint32_t i = 0; i < shape.vertexCount; ++i)
            if (deltas[i].index < vertexCount)
                AddScaled(destination + deltas[i].index * stride, deltas[i].vertex, weight);
    }
    else if (!tangents)
    {
        for (uint32_t i = 0; i < shape.vertexCount; ++i)
        {
            if (deltas[i].index >= vertexCount)
                continue;
            uint8_t* vertex = destination + deltas[i].index * stride;
            AddScaled(vertex, deltas[i].vertex, weight);
            AddScaled(vertex + request.normalOffset, deltas[i].normal, weight);
        }
    }
    else
    {
        for (uint32_t i = 0; i < shape.vertexCount; ++i)
        {
            if (deltas[i].index >= vertexCount)
                continue;
            uint8_t* vertex = destination + deltas[i].index * stride;
            AddScaled(vertex, deltas[i].vertex, weight);
            AddScaled(vertex + request.normalOffset, deltas[i].normal, weight);
            AddScaled(vertex + request.tangentOffset, deltas[i].tangent, weight);
        }
    }
}

void ApplyBlendShapes(const SkinningRequest& request, uint8_t* destination)
{
    const size_t bytes = size_t(request.sourceStride) * size_t(request.vertexCount > 0 ? request.vertexCount : 0);
    if (destination != request.sourceVertices)
        std::memcpy(destination, request.sourceVertices, bytes);
    const BlendShapeData* data = request.shapeData;
    if (data == nullptr || request.shapeWeights == nullptr)
        return;
    const int channelCount = int(data->channels.size());
    for (int c = 0; c < request.shapeWeightCount && c < channelCount; ++c)
    {
        const float w = request.shapeWeights[c];
        if (w <= 0.0001f)
            continue;
        const MeshBlendShapeChannel& channel = data->channels[size_t(c)];
        const int first = channel.frameIndex;
        const int n = channel.frameCount;
        if (n <= 0 || first < 0 || size_t(first) + size_t(n) > data->fullWeights.size())
            continue;
        const float* full = data->fullWeights.data() + first;
        const float f0 = full[0];
        if (w < f0 || n == 1)
        {
            // A zero full weight reaches no frame.
            if (f0 > 0.0f)
                ApplyBlendShapeFrame(first, *data, w / f0, request, destination);
            continue;
        }
        int upper = 1;
        while (upper < n && full[upper] < w)
            ++upper;
        if (upper == n)
        {
            // Beyond the last frame: the last frame at full weight.
            ApplyBlendShapeFrame(first + n - 1, *data, 1.0f, request, destination);
            continue;
        }
        const float lower = full[upper - 1];
        const float span = full[upper] - lower;
        if (span <= 0.0f)
        {
            ApplyBlendShapeFrame(first + upper, *data, 1.0f, request, destination);
            continue;
        }
        const float t = (w - lower) / span;
        ApplyBlendShapeFrame(first + upper - 1, *data, 1.0f - t, request, destination);
        ApplyBlendShapeFrame(first + upper, *data, t, request, destination);
    }
}
