/*
 * Turns a mesh into a set of bit-packed vectors and back. Floats are scaled to integer codes over
 * their common range, integers are stored at the smallest width that holds the largest one, and
 * both go through a bit writer and reader that put the lowest bit first. Mesh::Compress gathers
 * each channel into a tight array and encodes it into a fixed slot; Mesh::Decompress reads the
 * same slots, so slot numbers, item order and bit widths must change on both sides together.
 * Decompress checks all counts against one another before it touches the mesh.
 */
#include "Runtime/Graphics/Mesh/MeshCompression.h"

#include "Runtime/Graphics/Mesh/Mesh.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace MeshCompressionDetail
{
// Shifting a 32-bit value by 32 is undefined in C++, so the full width is a case of its own.
// Mask(8) is 255 and Mask(0) is 0.
uint32_t Mask(int bits)
{
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
}

// Appends values without gaps across byte borders. It can only set bits, so the buffer must be
// zeroed and large enough beforehand, as Allocate leaves it. Putting 5 in three bits and then 1 in
// two gives the byte 13.
class BitWriter
{
public:
    explicit BitWriter(std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
    void Put(uint32_t value, int bits)
    {
        for (int b = 0; b < bits; ++b, ++m_Bit)
            if ((value >> b) & 1u)
                m_Bytes[size_t(m_Bit / 8)] |= uint8_t(1u << (m_Bit % 8));
    }

private:
    // Borrowed, so the vector must outlive the writer and must not be resized elsewhere in a way
    // that drops bits already written.
    std::vector<uint8_t>& m_Bytes;
    uint64_t m_Bit = 0;
};

// The counterpart of BitWriter. Bits past the end of the data read as zero while the position
// still advances, so short data can't cause a read out of bounds.
class BitReader
{
public:
    BitReader(const std::vector<uint8_t>& bytes, uint64_t firstBit) : m_Bytes(bytes), m_Bit(firstBit) {}
    uint32_t Get(int bits)
    {
        uint32_t value = 0;
        for (int b = 0; b < bits; ++b, ++m_Bit)
            if (m_Bit / 8 < m_Bytes.size() && ((m_Bytes[size_t(m_Bit / 8)] >> (m_Bit % 8)) & 1u))
                value |= 1u << b;
        return value;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
    uint64_t m_Bit;
};

// Item count and bit size must be set before this call. The size is rounded up to whole bytes: 3
// items of 10 bits are 30 bits and take 4 bytes.
void Allocate(PackedBitVector& v)
{
    v.data.assign(size_t((uint64_t(v.numItems) * v.bitSize + 7) / 8), 0);
}

// Bits per item of positions, UVs and normals by compression level.
struct LevelBits
{
    int vertices, uv, normals;
};
LevelBits BitsOfLevel(int level)
{
    switch (level)
    {
        case 1: return {20, 16, 8};
        case 2: return {16, 10, 8};
        case 3: return {10, 8, 6};
        default: return {0, 0, 0};
    }
}

// Gathers a strided channel into a tight array. When the channel has no data the array still has
// its full size, filled with zeros.
template<class T>
void ReadChannel(const VertexData& data, int channel, uint32_t count, std::vector<T>& out, int components)
{
    out.assign(size_t(count) * size_t(components), T());
    StrideIterator it = data.GetChannelBegin(channel);
    for (uint32_t v = 0; it.pointer != nullptr && v < count; ++v)
        std::memcpy(&out[size_t(v) * size_t(components)], it.pointer + size_t(v) * size_t(it.stride),
            sizeof(T) * size_t(components));
}

// Scatters a tight array back into the channel. The array may be longer than needed but must hold
// count times components values; a channel without data is left alone.
template<class T>
void WriteChannel(const VertexData& data, int channel, uint32_t count, const std::vector<T>& in, int components)
{
    StrideIterator it = data.GetChannelBegin(channel);
    for (uint32_t v = 0; it.pointer != nullptr && v < count; ++v)
        std::memcpy(it.pointer + size_t(v) * size_t(it.stride), &in[size_t(v) * size_t(components)],
            sizeof(T) * size_t(components));
}
} // namespace MeshCompressionDetail
using namespace MeshCompressionDetail;

namespace MeshCompression
{
// Reads chunkCount groups of itemsPerChunk floats, the groups stride bytes apart, and codes them
// all over one shared range. With values from 0 to 10 at 8 bits, 5 becomes 0.5 * 255 = 127.5,
// stored as 127, and decodes to about 4.98. Codes are cut off, not rounded, so the error leans
// downwards.
void EncodeFloats(PackedBitVector& out, const void* source, int itemsPerChunk, int stride, int chunkCount, int bits,
    bool widenByRange)
{
    const uint8_t* base = static_cast<const uint8_t*>(source);
    auto item = [&](int chunk, int i) {
        float f;
        std::memcpy(&f, base + size_t(chunk) * size_t(stride) + size_t(i) * sizeof(float), sizeof(float));
        return f;
    };
    // Starting from the opposite infinities lets the first item set both ends.
    float lo = INFINITY, hi = -INFINITY;
    for (int c = 0; c < chunkCount; ++c)
        for (int i = 0; i < itemsPerChunk; ++i)
        {
            lo = std::min(lo, item(c, i));
            hi = std::max(hi, item(c, i));
        }
    out.range = hi - lo;
    out.start = lo;
    // Keeps the step size about the same whatever the range. With 10 bits, a range of 4 adds 2 and
    // gives 4 / 4095, close to the 1 / 1023 of a range of 1; a range of 0.5 takes one bit away.
    if (widenByRange && out.range > 0.0f)
        bits += int(std::ceil(std::log2(out.range)));
    // A very wide or very narrow range could push the width past what the bit writer handles, on
    // either side.
    bits = std::clamp(bits, 0, 32);
    out.bitSize = uint8_t(bits);
    out.numItems = uint32_t(itemsPerChunk) * uint32_t(chunkCount);
    Allocate(out);
    BitWriter writer(out.data);
    const float scale = float(Mask(bits));
    for (int c = 0; c < chunkCount; ++c)
        for (int i = 0; i < itemsPerChunk; ++i)
        {
            const float t = std::clamp((item(c, i) - out.start) * (1.0f / out.range), 0.0f, 1.0f);
            // A zero range gives NaN, which the clamp keeps; it codes as 0.
            const float scaled = t * scale;
            // Only NaN differs from itself, so this test singles it out before the integer
            // conversion, which would be undefined for it.
            const uint32_t code = scaled == scaled ? uint32_t(double(scaled)) : 0u;
            writer.Put(code, bits);
        }
}

// The first item is counted in floats, not chunks, and a negative chunk count means as many whole
// chunks as the vector holds. The target is written with the given stride, so bytes between the
// chunks stay untouched.
void DecodeFloats(const PackedBitVector& in, void* target, int itemsPerChunk, int stride, int firstItem, int chunkCount)
{
    if (itemsPerChunk <= 0)
        return;
    if (chunkCount < 0)
        chunkCount = int(in.numItems / uint32_t(itemsPerChunk));
    uint8_t* base = static_cast<uint8_t*>(target);
    BitReader reader(in.data, uint64_t(firstItem) * in.bitSize);
    // For a zero range this is not a finite number, but the loop then takes the start value and
    // never uses it.
    const float scale = float(Mask(in.bitSize)) * (1.0f / in.range);
    for (int c = 0; c < chunkCount; ++c)
        for (int i = 0; i < itemsPerChunk; ++i)
        {
            const uint32_t code = reader.Get(in.bitSize) & Mask(in.bitSize);
            const float value = in.range == 0.0f ? in.start : in.start + float(code) / scale;
            std::memcpy(base + size_t(c) * size_t(stride) + size_t(i) * sizeof(float), &value, sizeof(float));
        }
}

// The width follows from the largest value: 255 needs 8 bits, 256 needs 9. If all values are zero,
// or there are none, the width is 0 and no data bytes are stored; the item count alone brings the
// zeros back.
void EncodeIntegers(PackedBitVector& out, const uint32_t* values, uint32_t count)
{
    uint32_t largest = 0;
    for (uint32_t i = 0; i < count; ++i)
        largest = std::max(largest, values[i]);
    int bits = 0;
    while (bits < 32 && (uint64_t(1) << bits) <= largest)
        ++bits;
    out.numItems = count;
    out.bitSize = uint8_t(bits);
    Allocate(out);
    BitWriter writer(out.data);
    for (uint32_t i = 0; i < count; ++i)
        writer.Put(values[i], bits);
}

// Writes numItems values, so the caller sizes the target from that count.
void DecodeIntegers(const PackedBitVector& in, uint32_t* target)
{
    BitReader reader(in.data, 0);
    for (uint32_t i = 0; i < in.numItems; ++i)
        target[i] = reader.Get(in.bitSize) & Mask(in.bitSize);
}

// The product is taken in 64 bits, as count times width can exceed 32. Items of zero bits pass
// with any count, so callers must limit the count themselves.
bool IsWellFormed(const PackedBitVector& vector, int maxBits)
{
    return vector.bitSize <= maxBits && uint64_t(vector.numItems) * vector.bitSize <= uint64_t(vector.data.size()) * 8;
}

// Stores each quaternion in 32 bits by leaving out its largest component, which the decoder
// recovers from the unit length; the input must therefore be normalised. The 32 bits are 3 for the
// header and 9 + 10 + 10 for the other components.
void EncodeRotations(PackedBitVector& out, const Quaternionf* values, uint32_t count)
{
    out.SetRotationForm();
    out.numItems = count;
    out.bitSize = 32;
    Allocate(out);
    // The width of 32 served just to size the buffer. Items are made of fields of different
    // widths, so the vector is marked with 0 and DecodeRotations counts four bytes per item
    // instead.
    out.bitSize = 0;
    BitWriter writer(out.data);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float q[4] = { values[i].x, values[i].y, values[i].z, values[i].w };
        // The largest by magnitude is dropped because recovering a small component through the
        // square root would magnify the rounding errors of the others. On a tie the first one
        // wins.
        int largest = 0;
        for (int c = 1; c < 4; ++c)
            if (std::fabs(q[c]) > std::fabs(q[largest]))
                largest = c;
        // The low two bits name the dropped component and the third holds its sign: (0, 0, 0, -1)
        // gives 3 | 4 = 7.
        writer.Put(uint32_t(largest) | (q[largest] < 0.0f ? 4u : 0u), 3);
        for (int c = 0; c < 4; ++c)
        {
            if (c == largest)
                continue;
            const int bits = c == (largest + 1) % 4 ? 9 : 10;
            // Maps -1..1 to 0..1 before scaling. A component of 0 at 10 bits is stored as 511 and
            // comes back as about -0.001.
            const float t = std::clamp((q[c] + 1.0f) * 0.5f, 0.0f, 1.0f);
            writer.Put(uint32_t(t * float(Mask(bits))), bits);
        }
    }
}

// Returns false with the target untouched when the data has fewer than four bytes per item;
// otherwise writes numItems quaternions.
bool DecodeRotations(const PackedBitVector& in, Quaternionf* target)
{
    if (uint64_t(in.numItems) * 4 > in.data.size())
        return false;
    BitReader reader(in.data, 0);
    for (uint32_t i = 0; i < in.numItems; ++i)
    {
        const uint32_t header = reader.Get(3);
        const int largest = int(header & 3u);
        float q[4] = {};
        float sum = 0.0f;
        for (int c = 0; c < 4; ++c)
        {
            if (c == largest)
                continue;
            // The short field must sit at the same component as in EncodeRotations, or all bits
            // after it would be read out of place.
            const int bits = c == (largest + 1) % 4 ? 9 : 10;
            q[c] = float(double(reader.Get(bits)) / (double(Mask(bits)) * 0.5) - 1.0);
            sum += q[c] * q[c];
        }
        // Rounding can bring the sum of squares slightly above 1, and the square root of a
        // negative number would be NaN.
        const float rest = 1.0f - sum;
        q[largest] = rest > 0.0f ? std::sqrt(rest) : 0.0f;
        if (header & 4u)
            q[largest] = -q[largest];
        target[i] = Quaternionf(q[0], q[1], q[2], q[3]);
    }
    return true;
}
} // namespace MeshCompression

// Each channel the mesh has goes into its own member of the result. A vector without items is how
// Decompress recognises that a channel is absent, which is why the result is reset first.
void Mesh::Compress(CompressedMesh& out, const Mesh& mesh, int level)
{
    using namespace MeshCompression;
    out = CompressedMesh();
    const LevelBits bits = BitsOfLevel(level);
    const uint32_t n = mesh.GetVertexCount();
    // The packer reads float positions, normals, uvs and tangents and 32-bit
    // colours: other formats are first converted to that layout.
    VertexData converted;
    const VertexData* source = &mesh.m_VertexData;
    if (!source->ConformsToChannelsLayout(kVertexChannelsDefault))
    {
        const uint32_t mask = source->GetChannelMask();
        converted.Resize(n, mask, kVertexStreamsDefault, kVertexChannelsDefault);
        source->CopyChannelsTo(converted, n, mask);
        source = &converted;
    }
    const VertexData& data = *source;
    std::vector<float> floats;
    if (data.HasChannel(kShaderChannelVertex))
    {
        ReadChannel(data, kShaderChannelVertex, n, floats, 3);
        EncodeFloats(out.members[0], floats.data(), 3, 12, int(n), bits.vertices, false);
    }
    std::vector<uint32_t> words(mesh.GetIndexCount());
    // Index bytes are joined low byte first by hand, so the stored values don't depend on the byte
    // order of the machine.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint32_t(mesh.m_IndexBuffer[2 * i]) | (uint32_t(mesh.m_IndexBuffer[2 * i + 1]) << 8);
    EncodeIntegers(out.members[9], words.data(), uint32_t(words.size()));

    const bool uv0 = data.HasChannel(kShaderChannelTexCoord0), uv1 = data.HasChannel(kShaderChannelTexCoord1);
    if (uv0)
    {
        ReadChannel(data, kShaderChannelTexCoord0, n, floats, 2);
        if (uv1)
        {
            std::vector<float> second;
            ReadChannel(data, kShaderChannelTexCoord1, n, second, 2);
            // The second set goes after the whole first one, not interleaved, and both share one
            // range. Decompress tells the cases apart by the count: 2 items per vertex for one
            // set, 4 for two.
            floats.insert(floats.end(), second.begin(), second.end());
        }
        EncodeFloats(out.members[1], floats.data(), 2, 8, int(uv1 ? 2 * n : n), bits.uv, true);
    }
    else if (uv1)
        ErrorStringObject("Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. "
                          "UVs will be dropped.",
            mesh.GetInstanceID());

    // Normals and tangents keep x and y; z (and the tangent's w) as signs.
    for (int channel : {int(kShaderChannelNormal), int(kShaderChannelTangent)})
    {
        if (!data.HasChannel(channel))
            continue;
        const bool tangent = channel == kShaderChannelTangent;
        const int components = tangent ? 4 : 3;
        ReadChannel(data, channel, n, floats, components);
        std::vector<float> xy(size_t(n) * 2);
        std::vector<uint32_t> signs;
        for (uint32_t v = 0; v < n; ++v)
        {
            xy[2 * v] = floats[size_t(v) * components];
            xy[2 * v + 1] = floats[size_t(v) * components + 1];
            // Positive counts as 1, zero and negative as 0. A tangent adds two signs per vertex, z
            // and then w, in the order in which Decompress picks them up.
            signs.push_back(floats[size_t(v) * components + 2] > 0.0f ? 1u : 0u);
            if (tangent)
                signs.push_back(floats[size_t(v) * components + 3] > 0.0f ? 1u : 0u);
        }
        EncodeFloats(out.members[tangent ? 4 : 3], xy.data(), 2, 8, int(n), bits.normals, false);
        EncodeIntegers(out.members[tangent ? 7 : 6], signs.data(), uint32_t(signs.size()));
    }
    if (data.HasChannel(kShaderChannelColor))
    {
        ReadChannel(data, kShaderChannelColor, n, words, 1);
        EncodeIntegers(out.members[10], words.data(), n);
    }

    // Weights are stored in units of 1/31, at most three per vertex, with no count per vertex. The
    // decoder finds the end of a vertex by its weights reaching 31 or by having read three, so the
    // lists below must keep to exactly that rule.
    if (!mesh.m_Skin.empty())
    {
        std::vector<uint32_t> weights, indices;
        for (const BoneInfluence& b : mesh.m_Skin)
        {
            // The last influence that has weight. A zero weight before it is still stored, because
            // the position in the list decides which slot a weight belongs to.
            int last = 0;
            for (int k = 1; k <= 3; ++k)
                if (b.weight[k] != 0.0f)
                    last = k;
            uint32_t sum = 0;
            for (int k = 0; k <= 2; ++k)
            {
                const uint32_t q = uint32_t(b.weight[k] * 31.0f);
                weights.push_back(q);
                indices.push_back(uint32_t(b.boneIndex[k]));
                sum += q;
                if (!(k + 1 <= last && k + 1 <= 2 && sum < 31))
                    break;
            }
            // Cutting off fractions can leave the sum short, and the decoder would then run on
            // into the next vertex. Weights of 0.5 and 0.5 give 15 and 15, so the last is raised
            // to 16.
            if (last < 3 && sum < 31)
                weights.back() += 31 - sum;
            else if (last == 3 && sum < 31)
                indices.push_back(uint32_t(b.boneIndex[3]));
        }
        EncodeIntegers(out.members[5], weights.data(), uint32_t(weights.size()));
        EncodeIntegers(out.members[8], indices.data(), uint32_t(indices.size()));
    }
}

namespace
{
const uint32_t kMaxBindPoses = 65535;
// At two bytes per index this holds the decoded index buffer to 32 MiB.
const uint32_t kMaxCompressedIndices = 1u << 24;
} // namespace

// The checks come before the first write, so when it returns false the mesh is as it was passed
// in.
bool Mesh::Decompress(const CompressedMesh& in, Mesh& mesh)
{
    using namespace MeshCompression;
    const PackedBitVector& vertices = in.members[0];
    const PackedBitVector& uv = in.members[1];
    const PackedBitVector& bindPoses = in.members[2];
    const PackedBitVector& normals = in.members[3];
    const PackedBitVector& tangents = in.members[4];
    const PackedBitVector& weights = in.members[5];
    const PackedBitVector& normalSigns = in.members[6];
    const PackedBitVector& tangentSigns = in.members[7];
    const PackedBitVector& boneIndices = in.members[8];
    const PackedBitVector& triangles = in.members[9];
    const PackedBitVector& colors = in.members[10];

    // Stored data is outside input: every count and size is checked against
    // the others before anything is decoded.
    const uint32_t n = vertices.numItems / 3;
    bool ok = vertices.numItems % 3 == 0 && n <= 65535 && triangles.bitSize <= 16 && bindPoses.numItems % 16 == 0 &&
        (uv.numItems == 0 || uv.numItems == 2 * n || uv.numItems == 4 * n) &&
        (normals.numItems == 0 || (normals.numItems == 2 * n && normalSigns.numItems == n)) &&
        (tangents.numItems == 0 || (tangents.numItems == 2 * n && tangentSigns.numItems == 2 * n)) &&
        (colors.numItems == 0 || colors.numItems == n) && (weights.numItems == 0 || n > 0) &&
        // A vector of zero-bit items takes no bytes, so its count alone could
        // ask for any amount of memory: counts are held to what a mesh can use.
        weights.numItems <= 3 * n && boneIndices.numItems <= 4 * n && bindPoses.numItems <= 16 * kMaxBindPoses &&
        triangles.numItems <= kMaxCompressedIndices;
    // Runs over all members, so a vector that claims more bits than it has bytes is refused even
    // if its count is plausible.
    for (const PackedBitVector& v : in.members)
        ok = ok && IsWellFormed(v, 32);
    if (!ok)
    {
        ErrorStringObject(("Mesh '" + std::string(mesh.GetName()) +
                              "' has damaged compressed data; the mesh is left empty")
                              .c_str(),
            mesh.GetInstanceID());
        return false;
    }

    std::vector<uint32_t> words(triangles.numItems);
    DecodeIntegers(triangles, words.data());
    mesh.m_IndexBuffer.resize(words.size() * 2);
    for (size_t i = 0; i < words.size(); ++i)
    {
        mesh.m_IndexBuffer[2 * i] = uint8_t(words[i]);
        mesh.m_IndexBuffer[2 * i + 1] = uint8_t(words[i] >> 8);
    }

    uint32_t channels = 0;
    if (vertices.numItems != 0)
        channels |= 1u << kShaderChannelVertex;
    if (normals.numItems != 0)
        channels |= 1u << kShaderChannelNormal;
    if (uv.numItems != 0)
        channels |= 1u << kShaderChannelTexCoord0;
    // Without the test for zero, an empty mesh would satisfy 0 == 4 * 0 and gain a second
    // coordinate channel.
    if (uv.numItems == 4 * n && n != 0)
        channels |= 1u << kShaderChannelTexCoord1;
    if (tangents.numItems != 0)
        channels |= 1u << kShaderChannelTangent;
    if (colors.numItems != 0)
        channels |= 1u << kShaderChannelColor;
    // Decoded values are floats: the float channel formats take them.
    mesh.m_VertexData.Resize(n, channels, mesh.GetStreamsLayout(), kVertexChannelsDefault);
    const VertexData& data = mesh.m_VertexData;

    // Scratch space shared by positions and texture coordinates; four floats per vertex is more
    // than either needs.
    std::vector<float> floats(size_t(n) * 4);
    if (n != 0)
    {
        DecodeFloats(vertices, floats.data(), 3, 12, 0, int(n));
        WriteChannel(data, kShaderChannelVertex, n, floats, 3);
    }
    if (uv.numItems != 0)
    {
        DecodeFloats(uv, floats.data(), 2, 8, 0, int(n));
        WriteChannel(data, kShaderChannelTexCoord0, n, floats, 2);
        if ((channels & (1u << kShaderChannelTexCoord1)) != 0)
        {
            // Starts 2 * n floats in, just behind the first set.
            DecodeFloats(uv, floats.data(), 2, 8, int(2 * n), int(n));
            WriteChannel(data, kShaderChannelTexCoord1, n, floats, 2);
        }
    }
    if (bindPoses.numItems != 0)
    {
        mesh.m_BindPose.resize(bindPoses.numItems / 16);
        // Each matrix is written in place as 16 consecutive floats, 64 bytes apart, so this relies
        // on Matrix4x4f being exactly that.
        DecodeFloats(bindPoses, mesh.m_BindPose.data(), 16, 64, 0, int(mesh.m_BindPose.size()));
    }
    for (int channel : {int(kShaderChannelNormal), int(kShaderChannelTangent)})
    {
        const bool tangent = channel == kShaderChannelTangent;
        const PackedBitVector& xy = tangent ? tangents : normals;
        if (xy.numItems == 0)
            continue;
        std::vector<float> pairs(size_t(n) * 2);
        DecodeFloats(xy, pairs.data(), 2, 8, 0, int(n));
        std::vector<uint32_t> signs((tangent ? tangentSigns : normalSigns).numItems);
        DecodeIntegers(tangent ? tangentSigns : normalSigns, signs.data());
        const int components = tangent ? 4 : 3;
        std::vector<float> out(size_t(n) * components);
        for (uint32_t v = 0; v < n; ++v)
        {
            float x = pairs[2 * v], y = pairs[2 * v + 1], z = 0.0f;
            // The vector has unit length, so z follows from x and y: 0.6 and 0 give 0.8. The
            // stored sign then picks the side.
            const float s = 1.0f - x * x - y * y;
            if (s >= 0.0f)
                z = std::sqrt(s);
            else
            {
                // Rounding has moved the point outside the unit circle; it is scaled back onto it
                // and z stays 0. The length is above 1 here, so the division is sound.
                const float length = std::sqrt(x * x + y * y);
                x /= length;
                y /= length;
            }
            // Tangent signs come in pairs, z at 2 * v and w right after it, while normals have one
            // per vertex.
            if (signs[tangent ? 2 * v : v] == 0)
                z = -z;
            float* o = &out[size_t(v) * components];
            o[0] = x, o[1] = y, o[2] = z;
            if (tangent)
                o[3] = signs[2 * v + 1] != 0 ? 1.0f : -1.0f;
        }
        WriteChannel(data, channel, n, out, components);
    }
    if (colors.numItems != 0)
    {
        std::vector<uint32_t> colorWords(n);
        DecodeIntegers(colors, colorWords.data());
        WriteChannel(data, kShaderChannelColor, n, colorWords, 1);
    }
    mesh.m_Skin.clear();
    if (weights.numItems != 0)
    {
        std::vector<uint32_t> q(weights.numItems), bones(boneIndices.numItems);
        DecodeIntegers(weights, q.data());
        DecodeIntegers(boneIndices, bones.data());
        mesh.m_Skin.assign(n, BoneInfluence());
        // These four track the place in two streams that have no vertex borders: the current
        // vertex, its weight sum, the next bone and the slot j within the vertex.
        uint32_t vertex = 0, sum = 0, nextBone = 0;
        int j = 0;
        // Bones are taken strictly in order, one per weight read. When they run out, bone 0 is
        // given instead of reading past the end.
        auto bone = [&]() { return nextBone < bones.size() ? int32_t(bones[nextBone++]) : 0; };
        for (size_t w = 0; w < q.size() && vertex < n; ++w)
        {
            BoneInfluence& b = mesh.m_Skin[vertex];
            b.weight[j] = float(double(q[w]) / 31.0);
            b.boneIndex[j] = bone();
            sum += q[w];
            ++j;
            // Three weights that don't reach 31 imply a fourth influence: after 12, 9 and 6 it
            // gets 4/31 and the next bone.
            if (sum < 31 && j == 3)
            {
                b.weight[3] = float(double(31 - sum) / 31.0);
                b.boneIndex[3] = bone();
            }
            // The vertex is complete, as in Compress. Weights 15 and 16 end it after two slots and
            // the rest are cleared; if the weights run out early, later vertices keep their
            // default influence.
            if (sum >= 31 || j == 3)
            {
                for (int k = j; sum >= 31 && k < 4; ++k)
                    b.weight[k] = 0.0f, b.boneIndex[k] = 0;
                ++vertex;
                j = 0;
                sum = 0;
            }
        }
    }
    return true;
}
