// Light: a real-time light source (spot, directional or point) with colour,
// intensity, range, cookie, shadow settings and a render mode steering how
// it is assigned to objects. Every enabled light on an active GameObject is
// in the scene's light list, which light culling walks each camera render.
// Besides the stored fields a light keeps what the render loops hand to
// shaders: its world-to-light matrix and position, the final colour, the
// spot constants, the texture it projects, its light-type keyword and the
// fixed-function light record.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <vector>

class Texture;

enum LightType
{
    kLightSpot = 0,
    kLightDirectional = 1,
    kLightPoint = 2,
    kLightBakedOnly = 3,
};

enum LightRenderMode
{
    kLightRenderAuto = 0,
    kLightRenderImportant = 1,
    kLightRenderNotImportant = 2,
};

enum LightTextureKind
{
    kLightTextureSpot = 0,
    kLightTexturePoint = 1,
    kLightTextureDirectionalCookie = 2,
    kLightTextureNone = 3,
};

struct ShadowSettings
{
    static const char* GetTypeString() { return "ShadowSettings"; }
    int m_Type = 0;
    int m_Resolution = -1;
    float m_Strength = 1.0f;
    float m_Bias = 0.05f;
    float m_Softness = 4.0f;
    float m_SoftnessFade = 1.0f;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Type, "m_Type", 0x800);
        transfer.Transfer(m_Resolution, "m_Resolution");
        transfer.Transfer(m_Strength, "m_Strength");
        transfer.Transfer(m_Bias, "m_Bias");
        transfer.Transfer(m_Softness, "m_Softness");
        transfer.Transfer(m_SoftnessFade, "m_SoftnessFade");
    }
};

class Light : public Behaviour
{
    NUVRA_OBJECT_CLASS(Light, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Light(MemoryLabel label, ObjectCreationMode mode);
    ~Light() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // Setters with their refreshes.
    void SetType(int type);
    int GetType() const { return m_Type; }
    void SetColor(const Vector4f& color);
    const Vector4f& GetColor() const { return m_Color; }
    // Clamped to 0..8.
    void SetIntensity(float intensity);
    float GetIntensity() const { return m_Intensity; }
    void SetRange(float range);
    float GetRange() const { return m_Range; }
    void SetSpotAngle(float angle);
    float GetSpotAngle() const { return m_SpotAngle; }
    void SetCookieSize(float size);
    float GetCookieSize() const { return m_CookieSize; }
    void SetCookie(PPtr<Texture> cookie);
    PPtr<Texture> GetCookie() const { return m_Cookie; }
    void SetShadowType(int type) { m_Shadows.m_Type = type; }
    int GetShadowType() const { return m_Shadows.m_Type; }
    const ShadowSettings& GetShadowSettings() const { return m_Shadows; }
    // Strength, bias, softness and fade as scripts store them: unchecked
    // until the next consistency check.
    ShadowSettings& GetShadowSettingsForWriting() { return m_Shadows; }
    int GetFlareInstanceID() const { return m_Flare.instanceID; }
    void SetFlareInstanceID(int instanceID)
    {
        m_Flare.instanceID = instanceID;
        RefreshFlare();
    }
    void SetRenderMode(int mode);
    int GetRenderMode() const { return m_RenderMode; }
    void SetCullingMask(uint32_t mask) { m_CullingMask.m_Bits = mask; }
    uint32_t GetCullingMask() const { return m_CullingMask.m_Bits; }
    void SetActuallyLightmapped(bool value);
    bool GetActuallyLightmapped() const { return m_ActuallyLightmapped; }
    int GetLightmappingMode() const { return m_Lightmapping; }
    void SetLightmappingMode(int mode) { m_Lightmapping = mode; }
    // The quality level's resolution when the light's own is -1.
    int GetShadowResolution() const;

    // Derived values.
    const Matrix4x4f& GetWorldToLocalMatrix() const { return m_World2Local; }
    const Vector3f& GetWorldPosition() const { return m_WorldPosition; }
    // The world direction of the light's -z axis (towards the light).
    Vector3f GetWorldDirectionToLight() const;
    const Vector4f& GetFinalColor() const { return m_FinalColor; }
    float GetCotanHalfSpotAngle() const { return m_CotanHalfSpotAngle; }
    float GetInvCosHalfSpotAngle() const { return m_InvCosHalfSpotAngle; }
    int GetLightKeyword() const { return m_LightKeyword; }
    int GetLightTextureKind() const { return m_LightTextureKind; }
    Texture* GetLightTexture() const { return m_LightTexture; }

    bool HasVisibleEffect() const;
    // 1 / (1 + d² × 25 / range²).
    float AttenuateDistanceSquared(float distanceSquared) const;
    void SetupVertexLight(int index, float multiplier);
    // "_LightColor0" = final colour × multiplier; "_LightTexture0" when the
    // light has a texture.
    void SetLightShaderProperties(float multiplier) const;
    // Clears the five light-type keywords and sets this light's.
    void SetLightKeyword() const;
    void ComputeLightTextureMatrix(const Matrix4x4f& worldToLight, Matrix4x4f& out) const;
    // Matrix and position from the transform, then the derived state.
    void RefreshFromTransform();
    void RefreshDerivedState();
    void TransformChanged();
    // The light's halo entry: present while the light draws a halo and is
    // enabled on an active object.
    void RefreshHalo();
    // The light's flare entry: present while its flare resolves and it is
    // enabled on an active object.
    void RefreshFlare();
    int GetFlareHandle() const { return m_FlareHandle; }
    int GetHaloHandle() const { return m_HaloHandle; }
    bool GetDrawHalo() const { return m_DrawHalo; }
    void SetDrawHalo(bool draw) { m_DrawHalo = draw; RefreshHalo(); }

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void FillVertexLightParams();
    void Invalidate() { m_VertexLightCacheValid = false; }

    Matrix4x4f m_World2Local;
    Vector3f m_WorldPosition{0.0f, 0.0f, 0.0f};
    ShadowSettings m_Shadows;
    Vector4f m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4f m_FinalColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The flare asset the light shows, by instance ID.
    UnresolvedReference<FlareReferenceTag> m_Flare;
    PPtr<Texture> m_Cookie;
    StoredBitField m_CullingMask;
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
    float m_CookieSize = 10.0f;
    float m_CotanHalfSpotAngle = 3.7320508f;
    float m_InvCosHalfSpotAngle = 1.0352762f;
    int m_RenderMode = 0;
    int m_Lightmapping = 1;
    int m_Type = kLightPoint;
    bool m_DrawHalo = false;
    bool m_ActuallyLightmapped = false;
    Texture* m_LightTexture = nullptr;
    int m_LightTextureKind = kLightTextureNone;
    int m_LightKeyword = 1;
    GfxVertexLight m_VertexLight;
    bool m_VertexLightCacheValid = false;
    int m_HaloHandle = 0;
    int m_FlareHandle = -1;
};

template<class TransferFunction>
void Light::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    StoredColor color{m_Color.x, m_Color.y, m_Color.z, m_Color.w};
    transfer.Transfer(m_Type, "m_Type", 0x800);
    transfer.Transfer(color, "m_Color", 0x800);
    transfer.Transfer(m_Intensity, "m_Intensity");
    transfer.Transfer(m_Range, "m_Range", 0x800);
    transfer.Transfer(m_SpotAngle, "m_SpotAngle", 0x800);
    transfer.Transfer(m_CookieSize, "m_CookieSize");
    transfer.Transfer(m_Shadows, "m_Shadows");
    transfer.Transfer(m_Cookie, "m_Cookie");
    transfer.Transfer(m_DrawHalo, "m_DrawHalo", 0x800);
    transfer.Transfer(m_ActuallyLightmapped, "m_ActuallyLightmapped", 0x800000);
    transfer.Align();
    transfer.Transfer(m_Flare, "m_Flare");
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_Lightmapping, "m_Lightmapping");
    m_Color = Vector4f(color.r, color.g, color.b, color.a);
}

// The enabled lights, in the order they were enabled.
class SceneLightList
{
public:
    // Appends (a light already listed moves to the end).
    void Add(Light& light);
    void Remove(Light& light);
    const std::vector<Light*>& GetAllLights() const { return m_Lights; }
    // The lights of `type` whose culling mask has bit `layer`.
    std::vector<Light*> GetLights(int type, int layer) const;
    void Clear() { m_Lights.clear(); }

private:
    std::vector<Light*> m_Lights;
};

SceneLightList& GetSceneLightList();

// The vertex-lit lights of a script's draws: the scene's ambient (its
// colour halved) and the non-null lights of the array in order, each at
// full strength, up to the device's light count; the rest are switched off.
void SetupVertexLightsFromLightArray(Light* const* lights, size_t count);

void RecordClassCallbacks_Light();
