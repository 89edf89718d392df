/*
 * Keeps, for each sample of a terrain's patch grid, how many detail objects of each prototype
 * stand there, and turns a patch into a mesh. Painting writes byte counts into the patches and
 * notifies the owning terrain. RefreshPrototypes turns the prototypes into vertex templates whose
 * UVs point into one shared atlas, and has to run before patch meshes are built, since a prototype
 * without a template adds no geometry. BuildPatchMesh then works in two passes over the same
 * counts: one sizes the buffers, the other scatters the instances. The atlas can be packed ahead
 * on the loading thread, but it is registered later by RefreshPrototypes.
 */
#include "Runtime/Terrain/DetailDatabase.h"

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/PerlinNoise.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Textures/TextureAtlas.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

namespace DetailDatabaseDetail
{
// The 8 x 8 ordered-dither matrix.
const uint8_t kBayer[8][8] = {
    { 0, 32, 8, 40, 2, 34, 10, 42 },
    { 48, 16, 56, 24, 50, 18, 58, 26 },
    { 12, 44, 4, 36, 14, 46, 6, 38 },
    { 60, 28, 52, 20, 62, 30, 54, 22 },
    { 3, 35, 11, 43, 1, 33, 9, 41 },
    { 51, 19, 59, 27, 49, 17, 57, 25 },
    { 15, 47, 7, 39, 13, 45, 5, 37 },
    { 63, 31, 55, 23, 61, 29, 53, 21 },
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first.
uint8_t ToByte(float value)
{
    // The comparison is false for NaN, which therefore becomes 0 instead of reaching the integer
    // cast.
    const float clamped = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    return uint8_t(clamped * 255.0f + 0.5f);
}

// Multiplies per channel with a shift in place of a division by 255. Adding 1 to b makes 255
// neutral: 160 * 256 >> 8 is 160 again, while 160 * 129 >> 8 gives 80.
ColorRGBA32 Multiply(const ColorRGBA32& a, const ColorRGBA32& b)
{
    return ColorRGBA32(uint8_t((a.r * (b.r + 1)) >> 8), uint8_t((a.g * (b.g + 1)) >> 8), uint8_t((a.b * (b.b + 1)) >> 8),
        uint8_t((a.a * (b.a + 1)) >> 8));
}

// Gives null both for an ID without an object and for an object of another type, so callers need
// one test.
template<class T>
T* ResolveThreadSafe(int instanceID)
{
    Object* object = InstanceIDToObjectThreadSafe(instanceID);
    return object != nullptr && object->IsDerivedFrom<T>() ? static_cast<T*>(object) : nullptr;
}

// Empty vertices mark a prototype that draws nothing; both passes of the mesh building skip it on
// that count.
void ClearTemplate(DetailPrototype& prototype)
{
    prototype.vertices.clear();
    prototype.uvs.clear();
    prototype.colors.clear();
    prototype.triangles.clear();
}
}

// Scales the low 23 bits of the next random number to the range 0 to 1, both ends included.
float DetailRandom::NextFloat()
{
    // These bits are the float just above 2^-23, so the largest input, 8388607, rounds to exactly
    // 1.0. Callers must not rely on a result below 1.
    uint32_t bits = 0x34000001u;
    float scale;
    std::memcpy(&scale, &bits, sizeof(scale));
    return float(Next() & 0x007FFFFFu) * scale;
}

// The database owns its atlas. The prototype textures it was packed from and the meshes handed out
// by BuildPatchMesh are not released here.
DetailDatabase::~DetailDatabase()
{
    DestroyObjectNow(m_Atlas);
    m_Atlas = nullptr;
}

// Gives 1 to 64, repeating every 8 samples in both directions; sample (0, 0) gives 1 and (0, 1)
// gives 33.
int DetailDatabase::DitherThreshold(int j, int k) { return 1 + DetailDatabaseDetail::kBayer[j & 7][k & 7]; }

// Scales a count by the density and lets the dither decide how the fraction rounds. With e = 3 and
// density 0.5 the product is 1.5; thresholds from 33 up add more than 0.5 and give 2, the others
// give 1, so an 8 x 8 block averages 1.5. The added part stays below 1, so density 1 returns e
// unchanged.
int DetailDatabase::ThinnedCount(int e, float density, int j, int k)
{
    return int(float(e) * density + (float(DitherThreshold(j, k)) - 0.5f) / 64.0f);
}

// Brings loaded data into a consistent form. A wrong grid drops all patches, while a wrong patch
// is emptied in place so that its neighbours keep their grid positions.
void DetailDatabase::CheckStoredForm()
{
    const int owner = m_Owner != nullptr ? m_Owner->GetInstanceID() : 0;
    // The range tests come first, so a negative count is rejected before it is converted to size_t
    // for the product.
    const bool gridValid = m_PatchCount >= 0 && m_PatchCount <= 4096 && m_PatchSamples >= 0 && m_PatchSamples <= 256
        && m_Patches.size() == size_t(m_PatchCount) * size_t(m_PatchCount);
    if (!gridValid)
    {
        // A database that has no patches and a count of 0 is merely empty and gets no message.
        if (!m_Patches.empty() || m_PatchCount != 0)
            ErrorStringObject("Terrain detail patches do not match the patch grid: the details are dropped", owner);
        m_Patches.clear();
        m_PatchCount = 0;
        if (m_PatchSamples < 0 || m_PatchSamples > 256)
            m_PatchSamples = 8;
        return;
    }
    const size_t samples = size_t(m_PatchSamples) * size_t(m_PatchSamples);
    bool emptied = false;
    for (DetailPatch& patch : m_Patches)
    {
        // Each entry of layerIndices owns one block of samples in numberOfObjects, in the same
        // order. Two layers with 8 samples a side need 2 * 64 = 128 counts.
        bool valid = patch.numberOfObjects.size() == patch.layerIndices.size() * samples;
        for (uint8_t layer : patch.layerIndices)
            valid = valid && layer < m_DetailPrototypes.size();
        if (!valid)
        {
            // Both arrays go together; clearing one alone would break the block layout just
            // checked.
            patch.layerIndices.clear();
            patch.numberOfObjects.clear();
            emptied = true;
        }
    }
    if (emptied)
        ErrorStringObject("Terrain detail patches with inconsistent layers were emptied", owner);
}

// Only stores the list and marks it dirty; the templates and atlas follow in RefreshPrototypes.
// Patches are left as they are, and a layer index beyond a shorter new list is skipped when meshes
// are built.
void DetailDatabase::SetDetailPrototypes(const std::vector<DetailPrototype>& prototypes)
{
    m_DetailPrototypes = prototypes;
    m_PrototypesDirty = true;
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainPrototypesChanged);
}

// Discards all painted details. A perPatch of 0 or a negative quotient gives no patches. For
// example, resolution 1024 with perPatch 4 makes 256 patches a side, each then holding the minimum
// of 8 samples a side.
void DetailDatabase::SetDetailResolution(int resolution, int perPatch)
{
    // The count divides by the value asked for, before its clamp. A script
    // gets at most 1024 patches a side (a million empty patches, not the
    // 10^8 that 10000 would allocate) of at most 256 samples, which stored
    // data may hold, so a made database loads again.
    const int64_t count = perPatch != 0 ? int64_t(resolution) / perPatch : 0;
    m_PatchCount = int32_t(std::clamp<int64_t>(count, 0, kMaxMadePatchCount));
    m_PatchSamples = std::clamp(perPatch, 8, int(kMaxPatchSamples));
    // Cleared before the resize, which would otherwise keep old patches whose blocks were laid out
    // for the former sample count.
    m_Patches.clear();
    m_Patches.resize(size_t(m_PatchCount) * size_t(m_PatchCount));
}

void DetailDatabase::ResetDirtyDetails()
{
    for (DetailPatch& patch : m_Patches)
        patch.dirty = false;
}

// Splits a rectangle of samples over the patches it touches. The body gets each patch with
// half-open ranges local to it and the patch coordinates. False means that there is no usable
// grid; true does not promise that the body ran.
template<class Body>
bool DetailDatabase::ForEachPatch(int x, int y, int width, int height, Body body)
{
    const int s = m_PatchSamples, pc = m_PatchCount;
    if (pc <= 0 || m_Patches.size() != size_t(pc) * size_t(pc))
    {
        ErrorStringObject("Terrain has zero detail resolution", m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return false;
    }
    // Added in 64 bits, because x + width may exceed an int.
    const int64_t xEnd = int64_t(x) + width, yEnd = int64_t(y) + height;
    // The end is exclusive, so the last patch index can be one too far. With s = 8, x = 6 and
    // width = 10 the end is 16 and px1 is 2 on a large enough grid: patch 0 gets 6 to 8, patch 1
    // gets 0 to 8.
    const int px0 = std::clamp(x / s, 0, pc - 1), px1 = int(std::clamp<int64_t>(xEnd / s, 0, pc - 1));
    const int py0 = std::clamp(y / s, 0, pc - 1), py1 = int(std::clamp<int64_t>(yEnd / s, 0, pc - 1));
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px)
        {
            const int lx0 = int(std::clamp<int64_t>(int64_t(x) - int64_t(px) * s, 0, s - 1));
            const int lx1 = int(std::clamp<int64_t>(xEnd - int64_t(px) * s, 0, s));
            const int ly0 = int(std::clamp<int64_t>(int64_t(y) - int64_t(py) * s, 0, s - 1));
            const int ly1 = int(std::clamp<int64_t>(yEnd - int64_t(py) * s, 0, s));
            // Drops the patch that the exclusive end merely touches: in that example patch 2 has
            // lx1 = 0.
            if (lx0 >= lx1 || ly0 >= ly1)
                continue;
            body(m_Patches[size_t(py) * size_t(pc) + size_t(px)], lx0, lx1, ly0, ly1, px, py);
        }
    return true;
}

// Returns the number of distinct layers and writes them in ascending order. With a null out it
// only counts, so a caller can size the array first and call again.
int DetailDatabase::GetSupportedLayers(int x, int y, int width, int height, int* out)
{
    std::set<int> layers;
    // Layers are collected per patch: one counts even if its objects all stand outside the
    // rectangle but inside a touched patch.
    if (!ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int, int, int, int, int, int) {
            layers.insert(patch.layerIndices.begin(), patch.layerIndices.end());
        }))
        return 0;
    if (out != nullptr)
        std::copy(layers.begin(), layers.end(), out);
    return int(layers.size());
}

// Copies one layer's counts into a row-by-row array of width * height. Samples whose patch lacks
// the layer are not written, so the caller has to fill the array beforehand.
void DetailDatabase::GetLayer(int x, int y, int width, int height, int layer, int* values)
{
    const int s = m_PatchSamples;
    ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int lx0, int lx1, int ly0, int ly1, int px, int py) {
        for (size_t q = 0; q < patch.layerIndices.size(); ++q)
        {
            if (patch.layerIndices[q] != layer)
                continue;
            // Local positions become terrain samples and then offsets into the rectangle: with s =
            // 8 and x = 6, column 0 of patch 1 is sample 8 and goes to column 2.
            for (int ly = ly0; ly < ly1; ++ly)
                for (int lx = lx0; lx < lx1; ++lx)
                    values[size_t(py * s + ly - y) * size_t(width) + size_t(px * s + lx - x)] =
                        patch.numberOfObjects[q * size_t(s) * size_t(s) + size_t(ly) * size_t(s) + size_t(lx)];
        }
    });
}

// Replaces one layer's counts inside the rectangle, adding the layer to patches that lack it and
// removing it where nothing is left. The values are laid out as in GetLayer.
void DetailDatabase::SetLayers(int x, int y, int width, int height, int layer, const int* values)
{
    if (layer < 0 || layer >= int(m_DetailPrototypes.size()))
    {
        ErrorStringObject("Detail index out of bounds in DetailDatabase.SetLayers", m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return;
    }
    const int s = m_PatchSamples;
    const size_t area = size_t(s) * size_t(s);
    const bool painted = ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int lx0, int lx1, int ly0, int ly1, int px, int py) {
        size_t q = std::find(patch.layerIndices.begin(), patch.layerIndices.end(), uint8_t(layer)) - patch.layerIndices.begin();
        if (q == patch.layerIndices.size())
        {
            // The index and its zeroed block are appended together, so that block q keeps
            // belonging to layer q.
            patch.layerIndices.push_back(uint8_t(layer));
            patch.numberOfObjects.resize(patch.numberOfObjects.size() + area, 0);
        }
        // Taken after the possible resize, which may move the storage.
        uint8_t* counts = &patch.numberOfObjects[q * area];
        for (int ly = ly0; ly < ly1; ++ly)
            for (int lx = lx0; lx < lx1; ++lx)
            {
                const int value = values[size_t(py * s + ly - y) * size_t(width) + size_t(px * s + lx - x)];
                // Counts are stored as bytes: 300 becomes 255 and -2 becomes 0.
                const uint8_t v = uint8_t(std::clamp(value, 0, 255));
                uint8_t& stored = counts[size_t(ly) * size_t(s) + size_t(lx)];
                // Painting the numbers already there leaves the patch unmarked.
                if (stored != v)
                {
                    stored = v;
                    patch.dirty = true;
                }
            }
        // Looks at the whole block, since objects may remain outside the painted rectangle.
        // Painting zeros where the layer was absent also ends here and removes the block just
        // added, which lets IsPatchEmpty rely on layerIndices alone.
        if (std::all_of(counts, counts + area, [](uint8_t c) { return c == 0; }))
        {
            patch.layerIndices.erase(patch.layerIndices.begin() + std::ptrdiff_t(q));
            patch.numberOfObjects.erase(patch.numberOfObjects.begin() + std::ptrdiff_t(q * area),
                patch.numberOfObjects.begin() + std::ptrdiff_t((q + 1) * area));
        }
    });
    if (!painted)
        return;
    // The dirty flags are still set during this notification and are cleared right after it, so a
    // listener has to read GetPatchDirty within the call.
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainDetailLayersChanged);
    ResetDirtyDetails();
}

// Positions outside the grid count as empty. The index may wrap for negative input, but it is used
// only after the range tests have passed.
bool DetailDatabase::IsPatchEmpty(int x, int y) const
{
    const size_t index = size_t(x) + size_t(y) * size_t(m_PatchCount);
    return x < 0 || y < 0 || x >= m_PatchCount || y >= m_PatchCount || index >= m_Patches.size()
        || m_Patches[index].layerIndices.empty();
}

// Positions outside the grid count as unchanged.
bool DetailDatabase::GetPatchDirty(int x, int y) const
{
    const size_t index = size_t(x) + size_t(y) * size_t(m_PatchCount);
    return x >= 0 && y >= 0 && x < m_PatchCount && y < m_PatchCount && index < m_Patches.size() && m_Patches[index].dirty;
}

void DetailDatabase::RemoveDetailPrototype(int) { ErrorString("only implemented in editor"); }

// Builds each prototype's template with UVs still in its own texture's space, and fills sources
// with one entry per prototype. An entry stays null where there is no texture, which keeps the
// atlas rectangles in step with the prototypes.
void DetailDatabase::SetupPrototypeMeshes(std::vector<Texture2D*>& sources)
{
    using namespace DetailDatabaseDetail;
    sources.assign(m_DetailPrototypes.size(), nullptr);
    for (size_t i = 0; i < m_DetailPrototypes.size(); ++i)
    {
        DetailPrototype& prototype = m_DetailPrototypes[i];
        if (prototype.usePrototypeMesh != 0)
        {
            GameObject* object = prototype.prototype.Dereference();
            Renderer* renderer = object != nullptr ? object->QueryComponent<Renderer>() : nullptr;
            // Exactly one material is required. From here a null at one step passes down the
            // chain, so a single vertex count test covers each missing link.
            Material* material = renderer != nullptr && renderer->GetMaterialCount() == 1
                ? renderer->GetMaterial(0).Dereference() : nullptr;
            MeshFilter* filter = material != nullptr ? object->QueryComponent<MeshFilter>() : nullptr;
            Mesh* mesh = filter != nullptr ? filter->GetSharedMesh().Dereference() : nullptr;
            const uint32_t channels = mesh != nullptr ? mesh->GetAvailableChannels() : 0;
            const uint32_t n = mesh != nullptr ? mesh->GetVertexCount() : 0;
            // Positions and the first UV set are required; colours and normals have defaults
            // below.
            if (n == 0 || (channels & (1u << kShaderChannelVertex)) == 0 || (channels & (1u << kShaderChannelTexCoord0)) == 0)
            {
                ClearTemplate(prototype);
                continue;
            }
            prototype.vertices.resize(n);
            mesh->ExtractVertices(prototype.vertices.data());
            prototype.uvs.resize(n);
            mesh->ExtractUV(0, prototype.uvs.data());
            // White is neutral in Multiply, so a mesh without vertex colours shows the plain tint.
            prototype.colors.assign(n, ColorRGBA32(255, 255, 255, 255));
            if ((channels & (1u << kShaderChannelColor)) != 0)
                mesh->ExtractColors32(reinterpret_cast<uint32_t*>(prototype.colors.data()));
            prototype.normals.assign(n, Vector3f(0.0f, 1.0f, 0.0f));
            if ((channels & (1u << kShaderChannelNormal)) != 0)
            {
                // Vertex channels can be interleaved, so normals are read by the stride rather
                // than as a packed array.
                const StrideIterator begin = mesh->GetVertexData().GetChannelBegin(kShaderChannelNormal);
                for (uint32_t v = 0; v < n; ++v)
                    std::memcpy(&prototype.normals[v], begin.pointer + size_t(v) * size_t(begin.stride), sizeof(Vector3f));
            }
            std::vector<int32_t> triangles;
            mesh->GetAllTriangles(triangles);
            prototype.triangles.resize(triangles.size());
            for (size_t t = 0; t < triangles.size(); ++t)
                prototype.triangles[t] = uint16_t(triangles[t]);
            // Without triangles the vertices would take up room in the patch mesh and draw
            // nothing.
            if (prototype.triangles.empty())
            {
                ClearTemplate(prototype);
                continue;
            }
            Texture* main = material->GetTexture(FastPropertyName::Intern("_MainTex"));
            if (main != nullptr && main->IsDerivedFrom<Texture2D>())
                sources[i] = static_cast<Texture2D*>(main);
        }
        else if (Texture2D* texture = prototype.prototypeTexture.Dereference())
        {
            // A unit quad standing on its origin. GeneratePatchMesh relies on this corner order:
            // its billboard offsets list bottom left, top left, top right and bottom right in the
            // same sequence.
            prototype.vertices = { Vector3f(-0.5f, 0.0f, 0.0f), Vector3f(-0.5f, 1.0f, 0.0f), Vector3f(0.5f, 1.0f, 0.0f),
                Vector3f(0.5f, 0.0f, 0.0f) };
            // The bottom corners are darker and have alpha 0, which stays 0 after the tint is
            // multiplied in; the top corners take the tint unchanged.
            prototype.colors = { ColorRGBA32(160, 160, 160, 0), ColorRGBA32(255, 255, 255, 255),
                ColorRGBA32(255, 255, 255, 255), ColorRGBA32(160, 160, 160, 0) };
            prototype.uvs = { Vector2f(0.0f, 0.0f), Vector2f(0.0f, 1.0f), Vector2f(1.0f, 1.0f), Vector2f(1.0f, 0.0f) };
            prototype.triangles = { 0, 1, 2, 2, 3, 0 };
            sources[i] = texture;
        }
        else
            ClearTemplate(prototype);
    }
}

// Moves template UVs into the prototype's atlas rectangle: u = 1 in a rectangle with x 0.5 and
// width 0.25 becomes 0.75. It overwrites its input, so it may run just once after each
// SetupPrototypeMeshes.
void DetailDatabase::RemapTemplateUVs()
{
    for (size_t i = 0; i < m_DetailPrototypes.size(); ++i)
    {
        const Rectf rect = i < m_AtlasRects.size() ? m_AtlasRects[i] : Rectf();
        for (Vector2f& uv : m_DetailPrototypes[i].uvs)
            uv = Vector2f(rect.x + rect.width * uv.x, rect.y + rect.height * uv.y);
    }
}

// Rebuilds the templates, then either adopts the atlas from the loading thread or packs one here.
// The templates come first because remapping needs their fresh UVs.
void DetailDatabase::RefreshPrototypes()
{
    std::vector<Texture2D*> sources;
    SetupPrototypeMeshes(sources);
    // Instance ID 0 tells an atlas made on the loading thread from a registered one. A failed
    // early packing left the rectangle list empty, so with prototypes present it does not match
    // here.
    if (m_Atlas != nullptr && m_Atlas->GetInstanceID() == 0 && m_AtlasRects.size() == m_DetailPrototypes.size())
    {
        // Packed on the loading thread: register and upload it here.
        Object::AllocateAndAssignInstanceID(m_Atlas);
        m_Atlas->SetHideFlags(13);
        m_Atlas->SetWrapMode(1);
        RemapTemplateUVs();
        m_Atlas->AwakeFromLoad(kAwakeDefault);
        m_PrototypesDirty = false;
        return;
    }
    if (m_Atlas != nullptr && m_Atlas->GetInstanceID() == 0)
    {
        // Its source list did not match the prototypes: packed anew below.
        DestroyObjectNow(m_Atlas);
        // Set to null so that the next step creates a registered replacement.
        m_Atlas = nullptr;
    }
    // A registered atlas is packed again in place, so holders of the object keep a valid one.
    if (m_Atlas == nullptr)
    {
        m_Atlas = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(m_Atlas);
        m_Atlas->Reset();
        m_Atlas->SetHideFlags(13);
        // With no prototypes the packing below is skipped and a new atlas stays at this size.
        m_Atlas->InitTexture(2, 2, kTextureFormatARGB32, kTextureInitMipMap, 1);
        m_Atlas->SetWrapMode(1);
        m_Atlas->AwakeFromLoad(kAwakeCreatedFromCode);
    }
    // One texture has one colour space setting, so a single source with a non-zero value decides
    // it for the whole atlas.
    int colorSpace = 0;
    for (Texture2D* source : sources)
        if (source != nullptr && source->GetStoredColorSpace() != 0)
            colorSpace = 1;
    m_Atlas->SetStoredColorSpaceNoDirtying(colorSpace);
    m_AtlasRects.assign(m_DetailPrototypes.size(), Rectf());
    if (!sources.empty())
        PackTextureAtlas(m_Atlas, 2048, int(sources.size()), sources.data(), m_AtlasRects.data(), 0, true, false);
    RemapTemplateUVs();
    m_PrototypesDirty = false;
}

// Packs the atlas ahead from the preload list, without registering it. Whenever it gives up,
// RefreshPrototypes does the packing instead.
void DetailDatabase::GenerateTextureAtlasThreaded()
{
    std::vector<Texture2D*> sources;
    for (const PPtr<Texture2D>& texture : m_PreloadTextureAtlasData)
    {
        Texture2D* source = DetailDatabaseDetail::ResolveThreadSafe<Texture2D>(texture.GetInstanceID());
        // One unresolved source ends the attempt, because rectangles are matched to prototypes by
        // position and a gap would shift the rest.
        if (source == nullptr)
            return;
        sources.push_back(source);
    }
    if (sources.empty() || m_Atlas != nullptr)
        return;
    m_Atlas = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectFromLoadingThread);
    m_Atlas->Reset();
    m_Atlas->AwakeFromLoadThreaded();
    m_AtlasRects.assign(sources.size(), Rectf());
    int colorSpace = 0;
    for (Texture2D* source : sources)
        if (source->GetStoredColorSpace() != 0)
            colorSpace = 1;
    m_Atlas->SetStoredColorSpaceNoDirtying(colorSpace);
    // The empty list tells RefreshPrototypes not to adopt this atlas.
    if (!PackTextureAtlas(m_Atlas, 2048, int(sources.size()), sources.data(), m_AtlasRects.data(), 0, false, false))
        m_AtlasRects.clear();
}

// First pass: adds up what the patch needs for one render mode, limited to kMaxPatchVertices. It
// has to thin the counts exactly as GeneratePatchMesh does, since its results size the buffers
// there.
void DetailDatabase::ComputePatchMeshSize(const DetailPatch& patch, int mode, float density, int& vertexCount,
    int& indexCount) const
{
    vertexCount = 0;
    indexCount = 0;
    const int s = m_PatchSamples;
    const size_t area = size_t(s) * size_t(s);
    for (size_t q = 0; q < patch.layerIndices.size(); ++q)
    {
        if (patch.layerIndices[q] >= m_DetailPrototypes.size() || patch.numberOfObjects.size() < (q + 1) * area)
            continue;
        const DetailPrototype& prototype = m_DetailPrototypes[patch.layerIndices[q]];
        const int n = int(prototype.vertices.size());
        if (prototype.renderMode != mode || n < 1)
            continue;
        const int t = int(prototype.triangles.size());
        int64_t total = 0;
        for (int j = 0; j < s; ++j)
            for (int k = 0; k < s; ++k)
            {
                const int e = patch.numberOfObjects[q * area + size_t(j) * size_t(s) + size_t(k)];
                if (e > 0)
                    total += ThinnedCount(e, density, j, k);
            }
        // Whole instances that still fit: with room for 10 vertices, a template of 4 fits twice.
        // Earlier layers use up the room first.
        const int64_t fits = (kMaxPatchVertices - vertexCount) / n;
        const int d = int(std::max<int64_t>(0, std::min(total, fits)));
        indexCount += d * t;
        vertexCount += d * n;
    }
}

// Returns null for a position outside the grid, when the mode has nothing to draw, or when no mesh
// could be made. The database keeps no pointer to the result, so the caller takes it over.
Mesh* DetailDatabase::BuildPatchMesh(int x, int y, const Vector3f& size, int mode, float density)
{
    if (x < 0 || y < 0 || x >= m_PatchCount || y >= m_PatchCount)
        return nullptr;
    const DetailPatch& patch = m_Patches[size_t(x) + size_t(y) * size_t(m_PatchCount)];
    int vertexCount = 0, indexCount = 0;
    ComputePatchMeshSize(patch, mode, density, vertexCount, indexCount);
    if (vertexCount == 0 || indexCount == 0)
        return nullptr;
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    if (mesh == nullptr)
        return nullptr;
    if (mesh->GetInstanceID() == 0)
        Object::AllocateAndAssignInstanceID(mesh);
    mesh->Reset();
    mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    mesh->SetHideFlags(13);
    GeneratePatchMesh(*mesh, x, y, size, mode, density, vertexCount, indexCount);
    return mesh;
}

void DetailDatabase::GeneratePatchMesh(Mesh& mesh, int x, int y, const Vector3f& size, int mode, float density,
    int vertexCount, int indexCount)
{
    using namespace DetailDatabaseDetail;
    const int s = m_PatchSamples, pc = m_PatchCount;
    const float res = float(s * pc);
    const size_t area = size_t(s) * size_t(s);
    const DetailPatch& patch = m_Patches[size_t(x) + size_t(y) * size_t(pc)];
    const Heightmap* heightmap = m_Owner != nullptr ? &m_Owner->GetHeightmap() : nullptr;

    const size_t vertices = size_t(std::max(vertexCount, 0)), indexTotal = size_t(std::max(indexCount, 0));
    std::vector<Vector3f> positions(vertices), normals(vertices);
    std::vector<ColorRGBA32> colors(vertices);
    std::vector<Vector2f> uv0(vertices), uv1(vertices);
    // Tangents carry the billboard corner offsets, four floats per vertex; other modes allocate
    // none.
    std::vector<float> tangents(mode == kDetailBillboard ? vertices * 4 : 0, 0.0f);
    std::vector<uint16_t> indices(indexTotal);
    int V = 0, I = 0;
    float largestHeight = 0.0f, largestHalfWidth = 0.0f;

    for (size_t q = 0; q < patch.layerIndices.size(); ++q)
    {
        if (patch.layerIndices[q] >= m_DetailPrototypes.size() || patch.numberOfObjects.size() < (q + 1) * area)
            continue;
        const DetailPrototype& prototype = m_DetailPrototypes[patch.layerIndices[q]];
        const int n = int(prototype.vertices.size());
        const int t = int(prototype.triangles.size());
        if (prototype.renderMode != mode || n < 1)
            continue;
        // The offset table below has four corners, so a template of another size must not index
        // it.
        const bool quadCorners = mode == kDetailBillboard && n == 4;
        for (int j = 0; j < s; ++j)
            for (int k = 0; k < s; ++k)
            {
                const size_t sample = q * area + size_t(j) * size_t(s) + size_t(k);
                const int e = patch.numberOfObjects[sample];
                if (e <= 0)
                    continue;
                // The count is limited before thinning, so near the vertex limit fewer instances
                // may be written than the first pass counted.
                const int c = std::min(e, (kMaxPatchVertices - V) / n);
                const int count = ThinnedCount(c, density, j, k);
                if (count < 1)
                    continue;
                // Seeding per sample makes a rebuilt patch look the same, and a lower density
                // drops a sample's last instances without moving the first. The sample number
                // includes the layer's block position q, so removing an earlier layer does
                // rearrange the later ones.
                m_Random.Seed(uint32_t((x * pc + y) * 1013) + uint32_t(sample));
                for (int instance = 0; instance < count; ++instance)
                {
                    // The counts of ComputePatchMeshSize bound what is written.
                    if (V + n > vertexCount || I + t > indexCount)
                        break;
                    // The draws are separate statements to fix their order; swapping them would
                    // move every instance.
                    const float rx = m_Random.NextFloat();
                    const float rz = m_Random.NextFloat();
                    // Position across the terrain as a fraction. With 4 patches of 8 samples, x =
                    // 1, k = 4 and rx = 0.5 give 0.25 + 0.125 + 0.015625 = 0.390625. Column k runs
                    // along x and row j along z.
                    const float nx = float(x) / float(pc) + float(k) / res + rx / res;
                    const float nz = float(y) / float(pc) + float(j) / res + rz / res;
                    const float height = heightmap != nullptr ? heightmap->GetInterpolatedHeight(nx, nz) : 0.0f;
                    // The height is used as the heightmap returns it; only x and z are scaled by
                    // the terrain size.
                    const Vector3f p(size.x * nx, height, size.z * nz);
                    // Maps noise of -0.69 to 0 and 0.793 to 1. The same h blends both colour and
                    // size, so instances nearer the healthy colour are also nearer the maximum
                    // width and height.
                    const float h = (PerlinNoise2D(prototype.noiseSpread * p.x, prototype.noiseSpread * p.z) + 0.69f) / 1.483f;
                    const ColorRGBA& healthy = prototype.healthyColor.value;
                    const ColorRGBA& dry = prototype.dryColor.value;
                    const ColorRGBA32 tint(ToByte(healthy.r * h + dry.r * (1.0f - h)), ToByte(healthy.g * h + dry.g * (1.0f - h)),
                        ToByte(healthy.b * h + dry.b * (1.0f - h)), ToByte(healthy.a * h + dry.a * (1.0f - h)));
                    const Vector3f terrainNormal = heightmap != nullptr ? heightmap->GetInterpolatedNormal(nx, nz)
                                                                        : Vector3f(0.0f, 1.0f, 0.0f);
                    if (mode == kDetailBillboard)
                    {
                        const float H = prototype.minHeight + (prototype.maxHeight - prototype.minHeight) * h;
                        const float hw = 0.5f * (prototype.minWidth + (prototype.maxWidth - prototype.minWidth) * h);
                        const float corners[4][2] = { { -hw, 0.0f }, { -hw, H }, { hw, H }, { hw, 0.0f } };
                        for (int v = 0; v < n; ++v)
                        {
                            // All corners share the foot point. The offset from it goes into the
                            // tangent's x and y, so the positions alone span no area.
                            positions[size_t(V + v)] = p;
                            normals[size_t(V + v)] = terrainNormal;
                            if (quadCorners)
                            {
                                tangents[size_t(V + v) * 4 + 0] = corners[v][0];
                                tangents[size_t(V + v) * 4 + 1] = corners[v][1];
                            }
                        }
                        largestHeight = std::max(largestHeight, H);
                        largestHalfWidth = std::max(largestHalfWidth, hw);
                    }
                    else
                    {
                        // Mesh modes make a third draw, for the turn about the vertical axis.
                        const float r = m_Random.NextFloat();
                        // A quaternion takes half the angle: r = 0.25 is a quarter turn, so half
                        // is about 0.785.
                        const float half = r * 6.28319f * 0.5f;
                        const Quaternionf rotation(0.0f, std::sin(half), 0.0f, std::cos(half));
                        const float w = prototype.minWidth * (1.0f - h) + prototype.maxWidth * h;
                        const float hh = prototype.minHeight * (1.0f - h) + prototype.maxHeight * h;
                        Matrix4x4f matrix;
                        matrix.SetTRS(p, rotation, Vector3f(w, hh, w));
                        // Normals get a matrix with the rotation alone, as the unequal width and
                        // height scales would tilt and stretch them.
                        Matrix4x4f turn;
                        turn.SetTRS(Vector3f::zero(), rotation, Vector3f(1.0f, 1.0f, 1.0f));
                        for (int v = 0; v < n; ++v)
                        {
                            positions[size_t(V + v)] = matrix.MultiplyPoint3(prototype.vertices[size_t(v)]);
                            // Grass takes the ground's normal so that it is lit like the terrain
                            // under it; other meshes turn their own.
                            normals[size_t(V + v)] = mode == kDetailMeshGrass
                                ? terrainNormal
                                : turn.MultiplyVector3(v < int(prototype.normals.size()) ? prototype.normals[size_t(v)]
                                                                                          : Vector3f(0.0f, 1.0f, 0.0f));
                        }
                    }
                    for (int v = 0; v < n; ++v)
                    {
                        uv0[size_t(V + v)] = prototype.uvs[size_t(v)];
                        // The second UV set holds the instance's place on the terrain, equal for
                        // all its vertices.
                        uv1[size_t(V + v)] = Vector2f(nx, nz);
                        colors[size_t(V + v)] = Multiply(prototype.colors[size_t(v)], tint);
                    }
                    // Template indices start at 0, so they are shifted by the vertices already
                    // written; V must advance only afterwards.
                    for (int i = 0; i < t; ++i)
                        indices[size_t(I + i)] = uint16_t(prototype.triangles[size_t(i)] + V);
                    V += n;
                    I += t;
                }
            }
    }

    mesh.Clear(true);
    mesh.SetVertices(positions.data(), uint32_t(V));
    mesh.SetNormals(normals.data(), uint32_t(V));
    mesh.SetColors32(reinterpret_cast<const uint32_t*>(colors.data()), uint32_t(V));
    mesh.SetUV(0, uv0.data(), uint32_t(V));
    mesh.SetUV(1, uv1.data(), uint32_t(V));
    if (mode == kDetailBillboard)
        mesh.SetTangents(tangents.data(), uint32_t(V));
    if (mesh.GetSubMeshCount() < 1)
        mesh.SetSubMeshCount(1, false);
    mesh.SetIndices(indices.data(), uint32_t(I), 0, kMeshTopologyTriangles, 0x01);
    mesh.RecalculateBounds();
    // The recalculated box encloses just the foot points of billboards and has to be enlarged, or
    // they could be culled while still visible.
    if (mode == kDetailBillboard)
    {
        AABB bounds = mesh.GetLocalAABB();
        // Raising centre and extent by half the height keeps the bottom and lifts the top: for a
        // height of 2, a box from 0 to 0 becomes 0 to 2.
        bounds.center.y += largestHeight * 0.5f;
        bounds.extent.y += largestHeight * 0.5f;
        // The positions contain no width, so x and z grow on both sides by the larger of half
        // width and height.
        const float grow = std::max(largestHalfWidth, largestHeight);
        bounds.extent.x += grow;
        bounds.extent.z += grow;
        mesh.SetBounds(bounds);
    }
}
