// Halos: a Halo behaviour keeps one entry (position, colour, size, layer) in
// the scene's HaloManager while it is enabled; the manager draws every entry
// as a camera-facing fan of eight triangles, all in one dynamic-buffer chunk
// and one draw at render queue 3000, with the "Hidden/Internal-Halo" shader.
// HaloLayer is a behaviour without data or effect. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"

#include <cstring>
#include <vector>

class Material;

// The stored 32-bit colour of a halo: "ColorRGBA" version 2, one "rgba" word.
struct StoredHaloColor
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    uint32_t rgba = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(rgba, "rgba", 1);
    }
};

class Halo : public Behaviour
{
    NUVRA_OBJECT_CLASS(Halo, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Halo(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    ~Halo() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // The entry follows the transform, colour, size and layer.
    void UpdateEntry();
    int GetHandle() const { return m_Handle; }

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        StoredHaloColor color;
        std::memcpy(&color.rgba, &m_Color, 4);
        transfer.Transfer(color, "m_Color", 0x800);
        std::memcpy(&m_Color, &color.rgba, 4);
        transfer.Transfer(m_Size, "m_Size", 0x800);
    }

    ColorRGBA32 m_Color {128, 128, 128, 255};
    float m_Size = 5.0f;

private:
    int m_Handle = 0;
};

class HaloLayer : public Behaviour
{
    NUVRA_OBJECT_CLASS(HaloLayer, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    HaloLayer(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

struct HaloEntry
{
    Vector3f position;
    ColorRGBA32 color;
    float size;
    int handle;
    uint32_t layerMask;
};

// At most this many halos are drawn a camera: 21 vertices each stay within
// a 16-bit vertex range.
constexpr int kMaxHalos = 3120;
constexpr int kHaloVertices = 21;

class HaloManager : public LevelGameManager, public Renderable
{
    NUVRA_OBJECT_CLASS(HaloManager, LevelGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    HaloManager(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
    ~HaloManager() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    const char* GetName() const override { return "HaloManager"; }

    int AddHalo();
    void UpdateHalo(int handle, const Vector3f& position, ColorRGBA32 color, float size, uint32_t layerMask);
    void DeleteHalo(int handle);
    const std::vector<HaloEntry>& GetHalos() const { return m_Halos; }

    void RenderRenderable(const CullResults& results) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

private:
    std::vector<HaloEntry> m_Halos;
    bool m_Registered = false;
};

// The scene's halo manager, made on first use; null before the class exists.
HaloManager* GetHaloManager();
// The same without making one: removals and updates never bring a manager
// back (at a level change or shut-down it may already be gone).
HaloManager* GetHaloManagerIfExists();

// Writes the fans of the halos the camera sees (in front of it by at least
// their size, on a layer it draws) into out; returns how many were written.
// Entries after the first kMaxHalos are left out.
int BuildHaloVertices(const std::vector<HaloEntry>& halos, const Matrix4x4f& worldToCamera, uint32_t cullingMask,
    LineVertex* out);

// The halo material, made from "Hidden/Internal-Halo" on first success.
Material* GetHaloMaterial();

void RecordClassCallbacks_Halo();
void RecordClassCallbacks_HaloLayer();
void RecordClassCallbacks_HaloManager();
