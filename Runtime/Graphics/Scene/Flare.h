// Lens flares: screen-space sprites along the line from a bright source
// through the screen centre. A Flare asset describes the sprites (elements
// with images in one texture); a LensFlare component or a light with a flare
// holds one entry in the FlareManager; a camera whose GameObject has an
// enabled FlareLayer fades every entry per camera (an occluder found by the
// ray-cast service fades it out at half the speed) and draws the visible ones
// with the "Hidden/Internal-Flare" shader after the scene. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"

#include <map>
#include <vector>

class Camera;
class Material;
class Texture;

struct StoredFlareColor
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    float r = 0, g = 0, b = 0, a = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(r, "r");
        transfer.Transfer(g, "g");
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

struct FlareElement
{
    static const char* GetTypeString() { return "FlareElement"; }
    uint32_t m_ImageIndex = 0;
    float m_Position = 0.0f;
    float m_Size = 0.5f;
    StoredFlareColor m_Color {1, 1, 1, 0};
    bool m_UseLightColor = true;
    bool m_Rotate = false;
    bool m_Zoom = true;
    bool m_Fade = true;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_ImageIndex, "m_ImageIndex", 0x800);
        transfer.Transfer(m_Position, "m_Position", 0x800);
        transfer.Transfer(m_Size, "m_Size", 0x800);
        transfer.Transfer(m_Color, "m_Color", 0x800);
        transfer.Transfer(m_UseLightColor, "m_UseLightColor");
        transfer.Transfer(m_Rotate, "m_Rotate");
        transfer.Transfer(m_Zoom, "m_Zoom");
        transfer.Transfer(m_Fade, "m_Fade");
    }
};

struct FlareEntry
{
    ColorRGBA color {0, 0, 0, 0};
    Vector3f position {0, 0, 0};
    int flare = 0;
    uint32_t layerMask = ~0u;
    uint32_t ignoreLayers = ~0u;
    float brightness = 0.0f;
    float fadeSpeed = 3.0f;
    bool directional = false;
    bool used = true;
};

class Flare : public NamedObject
{
    NUVRA_OBJECT_CLASS(Flare, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Flare(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    ~Flare() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;

    // Writes 4 vertices per element for a flare seen at view position p with
    // brightness b (the entry gives the source colour); returns how many.
    int BuildElements(const Vector3f& p, float brightness, const FlareEntry& entry, float fogFactor,
        LineVertex* out);
    // One draw of the elements through the dynamic buffer.
    void DrawElements(const Vector3f& p, float brightness, const FlareEntry& entry, const VertexChannelMap& channels);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_FlareTexture, "m_FlareTexture", 0x800);
        transfer.Transfer(m_TextureLayout, "m_TextureLayout", 0x800);
        transfer.Transfer(m_Elements, "m_Elements", 0x800);
        transfer.Transfer(m_UseFog, "m_UseFog");
        transfer.Align();
    }

    PPtr<Texture> m_FlareTexture;
    int m_TextureLayout = 0;
    std::vector<FlareElement> m_Elements;
    bool m_UseFog = true;
    float m_HalfTexelSize[2] = {-1.0f, -1.0f};
};

class LensFlare : public Behaviour
{
    NUVRA_OBJECT_CLASS(LensFlare, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LensFlare(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    ~LensFlare() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // The entry follows the transform and the settings.
    void UpdateManagerEntry();
    int GetFlareHandle() const { return m_FlareHandle; }

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Flare, "m_Flare", 0x800);
        StoredFlareColor color {m_Color.r, m_Color.g, m_Color.b, m_Color.a};
        transfer.Transfer(color, "m_Color", 0x800);
        m_Color = ColorRGBA(color.r, color.g, color.b, color.a);
        transfer.Transfer(m_Brightness, "m_Brightness");
        transfer.Transfer(m_FadeSpeed, "m_FadeSpeed");
        transfer.Transfer(m_IgnoreLayers, "m_IgnoreLayers");
        transfer.Transfer(m_Directional, "m_Directional");
        transfer.Align();
    }

    PPtr<Flare> m_Flare;
    ColorRGBA m_Color {1, 1, 1, 0};
    float m_Brightness = 1.0f;
    float m_FadeSpeed = 3.0f;
    StoredBitField m_IgnoreLayers {6};
    bool m_Directional = false;

private:
    int m_FlareHandle = -1;
};

class FlareLayer : public Behaviour
{
    NUVRA_OBJECT_CLASS(FlareLayer, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    FlareLayer(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

class FlareManager
{
public:
    static FlareManager& Get();
    // While the flare material is missing, each call looks for its shader
    // again. Only drawing asks: removals at shut-down never make objects.
    void EnsureMaterial();

    int AddFlare();
    void UpdateFlare(int handle, int flare, const Vector3f& position, bool directional, float brightness,
        const ColorRGBA& color, float fadeSpeed, uint32_t layerMask, uint32_t ignoreLayers);
    void DeleteFlare(int handle);
    void AddCamera(const Camera& camera);
    void RemoveCamera(const Camera& camera);
    // Fades every entry for the camera over one frame of deltaTime.
    void Update(const Camera& camera, float deltaTime);
    void RenderFlares();

    const std::vector<FlareEntry>& GetEntries() const { return m_Entries; }
    // The camera's fade values; null without a flare layer.
    const std::vector<float>* GetFades(const Camera& camera) const;
    Material* GetMaterial() const;

private:
    std::vector<FlareEntry> m_Entries;
    std::map<int, std::vector<float>> m_Fades;
    int m_Material = 0;
};

// The camera draws flares after its scene when its FlareLayer is enabled.
bool CameraHasEnabledFlareLayer(const Camera& camera);

void RecordClassCallbacks_Flare();
void RecordClassCallbacks_LensFlare();
void RecordClassCallbacks_FlareLayer();
