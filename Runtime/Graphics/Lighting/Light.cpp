/*
 * Keeps a light's stored settings in step with the values rendering reads from it. A transform
 * change, an enable, a load or a setter runs RefreshFromTransform, RefreshDerivedState or both:
 * the first caches the matrix and position, the second computes the final colour, spot constants,
 * texture and keyword and then updates the halo and flare entries. The transform has to be read
 * first, because those entries use the cached position and axis. The fixed-function light record
 * is built on demand by SetupVertexLight and marked stale by Invalidate. Lights added to the
 * manager share one scene list of raw pointers, which they must leave before they are destroyed.
 */
#include "Runtime/Graphics/Lighting/Light.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Scene/Flare.h"
#include "Runtime/Graphics/Scene/Halo.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Light, &Light::InitializeClass, nullptr, &Light::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Light)

namespace LightDetail
{
void OnLightTransformChanged(void* receiver, int, MessageData&)
{
    // The void pointer is taken as an Object first and then cast down one class at a time, so each
    // step is a checked base-to-derived conversion and not a reinterpretation of the address.
    static_cast<Light*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged();
}

bool IsLinearColorSpace()
{
    return GetActiveColorSpace() == 1;
}

Vector4f Linearised(const Vector4f& c)
{
    if (!IsLinearColorSpace())
        return c;
    // Alpha is not a colour channel and passes through unconverted.
    return Vector4f(GammaToLinearChannel(c.x), GammaToLinearChannel(c.y), GammaToLinearChannel(c.z), c.w);
}

// value within [low, high]; a NaN (which std::clamp passes through) takes the
// low end, as a value below the range does.
float ClampToRange(float value, float low, float high)
{
    if (!(value >= low))
        return low;
    return value > high ? high : value;
}
}

// The sRGB decoding curve: 0.5 becomes about 0.214. Negative values take the straight segment, so
// pow never gets a negative base. From 1 upwards a plain power takes over; both branches give 1 at
// x = 1, so there is no jump.
float GammaToLinearChannel(float x)
{
    if (x <= 0.04045f)
        return x / 12.92f;
    if (x < 1.0f)
        return std::pow((x + 0.055f) / 1.055f, 2.4f);
    return std::pow(x, 2.4f);
}

float GammaToLinearChannelIfLinear(float x)
{
    return LightDetail::IsLinearColorSpace() ? GammaToLinearChannel(x) : x;
}

SceneLightList& GetSceneLightList()
{
    static SceneLightList list;
    return list;
}

void SceneLightList::Add(Light& light)
{
    // Removing first keeps each light in the list at most once, even if it is added twice.
    Remove(light);
    m_Lights.push_back(&light);
}

// Keeps the order of the remaining lights and does nothing for a light that is not listed, so
// RemoveFromManager and the destructor can both call it.
void SceneLightList::Remove(Light& light)
{
    m_Lights.erase(std::remove(m_Lights.begin(), m_Lights.end(), &light), m_Lights.end());
}

std::vector<Light*> SceneLightList::GetLights(int type, int layer) const
{
    std::vector<Light*> out;
    // Checked before the shift below, which is undefined for a negative count or one of 32 and
    // more.
    if (layer < 0 || layer > 31)
        return out;
    for (Light* light : m_Lights)
        if (light->GetType() == type && (light->GetCullingMask() & (1u << layer)) != 0)
            out.push_back(light);
    return out;
}

Light::Light(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode)
{
    // The matrix has no initialiser in the class, so it starts as identity until a transform is
    // read.
    m_World2Local.SetIdentity();
}

Light::~Light()
{
    // The list holds raw pointers, so a destroyed light must not stay in it.
    GetSceneLightList().Remove(*this);
}

void Light::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Light, kOnTransformChanged, &LightDetail::OnLightTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void Light::CleanupClass()
{
    GetSceneLightList().Clear();
}

void Light::Reset()
{
    Super::Reset();
    m_Color = Vector4f(1.0f, 1.0f, 1.0f, 1.0f);
    m_Intensity = 1.0f;
    m_Range = 10.0f;
    m_SpotAngle = 30.0f;
    m_CookieSize = 10.0f;
    // These two constants belong to the 30 degree angle above: the cotangent of 15 degrees and 1 /
    // cos of 15 degrees. Change them together with the default angle.
    m_CotanHalfSpotAngle = 3.7320508f;
    m_InvCosHalfSpotAngle = 1.0352762f;
    m_RenderMode = kLightRenderAuto;
    m_Lightmapping = 1;
    m_DrawHalo = false;
    m_Type = kLightPoint;
    m_CullingMask.m_Bits = ~0u;
    m_Shadows = ShadowSettings();
}

void Light::CheckConsistency()
{
    Super::CheckConsistency();
    // A cookie that does not resolve skips these checks and its reference is kept.
    if (Texture* cookie = m_Cookie.Dereference())
    {
        const bool cube = cookie->GetClassIDVirtual() == 89;
        // A point light takes only a cube cookie and the other types only a non-cube one. A
        // mismatch drops the cookie silently, while a spot cookie that is not square also logs an
        // error.
        if ((m_Type == kLightPoint) != cube)
            m_Cookie = PPtr<Texture>();
        else if (m_Type == kLightSpot && cookie->GetDataWidth() != cookie->GetDataHeight())
        {
            ErrorStringObject("Spotlight cookies must be square (width and height must be equal)", GetInstanceID());
            m_Cookie = PPtr<Texture>();
        }
    }
    m_Range = LightDetail::ClampToRange(m_Range, 0.0f, std::numeric_limits<float>::infinity());
    // The limits keep the half angle between 0.5 and 89.5 degrees, so the divisions by its sine
    // and cosine in RefreshDerivedState stay finite.
    m_SpotAngle = LightDetail::ClampToRange(m_SpotAngle, 1.0f, 179.0f);
    m_CookieSize = LightDetail::ClampToRange(m_CookieSize, 0.0f, std::numeric_limits<float>::infinity());
    m_Shadows.m_Bias = LightDetail::ClampToRange(m_Shadows.m_Bias, 0.0f, 10.0f);
    m_Shadows.m_Softness = LightDetail::ClampToRange(m_Shadows.m_Softness, 1.0f, 8.0f);
    m_Shadows.m_SoftnessFade = LightDetail::ClampToRange(m_Shadows.m_SoftnessFade, 0.1f, 5.0f);
}

void Light::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The transform is read here only when bit 0 of the mode is clear and the light is enabled on
    // an active object. The derived state is rebuilt in either case, since loading may have
    // changed any stored field.
    if ((int(mode) & 1) == 0 && GetEnabled() && GetGameObjectPtr() != nullptr && GetGameObject().IsActive())
        RefreshFromTransform();
    Invalidate();
    RefreshDerivedState();
}

void Light::AddToManager()
{
    // Comes first because the halo and flare take their position from it. The flare's colour is
    // the one left by the last RefreshDerivedState.
    RefreshFromTransform();
    GetSceneLightList().Add(*this);
    RefreshHalo();
    RefreshFlare();
}

void Light::RemoveFromManager()
{
    GetSceneLightList().Remove(*this);
    if (m_HaloHandle != 0)
    {
        if (HaloManager* halos = GetHaloManagerIfExists())
            halos->DeleteHalo(m_HaloHandle);
        // 0 means no halo and -1 means no flare. Resetting both handles makes a second removal
        // harmless and lets a later enable create new entries.
        m_HaloHandle = 0;
    }
    if (m_FlareHandle != -1)
        FlareManager::Get().DeleteFlare(m_FlareHandle);
    m_FlareHandle = -1;
}

// Brings the flare entry in line with the light: adds it once, updates it on later calls and
// deletes it when the light no longer shows one. It can be called at any time after a change.
void Light::RefreshFlare()
{
    GameObject* gameObject = GetGameObjectPtr();
    const bool shows = PPtr<Flare>(m_Flare.instanceID).Dereference() != nullptr && gameObject != nullptr &&
                       gameObject->IsActive() && GetEnabled();
    if (!shows)
    {
        if (m_FlareHandle != -1)
            FlareManager::Get().DeleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
        return;
    }
    FlareManager& flares = FlareManager::Get();
    if (m_FlareHandle == -1)
        m_FlareHandle = flares.AddFlare();
    // A directional light has no useful position, so its forward axis is passed in place of one
    // and the flag tells the manager which it got.
    const bool directional = m_Type == kLightDirectional;
    // Row 2 of the world-to-light rotation is the light's forward axis.
    const Vector3f position = directional
        ? Vector3f(m_World2Local.Get(2, 0), m_World2Local.Get(2, 1), m_World2Local.Get(2, 2))
        : m_WorldPosition;
    const RenderSettings* settings = GetRenderSettings();
    const uint32_t layer = gameObject->GetLayer();
    flares.UpdateFlare(m_FlareHandle, m_Flare.instanceID, position, directional,
        settings != nullptr ? settings->m_FlareStrength : 1.0f,
        ColorRGBA(m_FinalColor.x, m_FinalColor.y, m_FinalColor.z, m_FinalColor.w),
        settings != nullptr ? settings->m_FlareFadeSpeed : 3.0f, layer < 32 ? 1u << layer : 0u, 6u);
}

void Light::RefreshHalo()
{
    GameObject* gameObject = GetGameObjectPtr();
    const bool draws = m_DrawHalo && gameObject != nullptr && gameObject->IsActive() && GetEnabled();
    // A light that neither draws nor owns a halo leaves before any manager is asked for.
    if (!draws && m_HaloHandle == 0)
        return;
    HaloManager* halos = draws ? GetHaloManager() : GetHaloManagerIfExists();
    if (halos == nullptr)
        return;
    if (draws)
    {
        const RenderSettings* settings = GetRenderSettings();
        const float s = settings != nullptr ? settings->m_HaloStrength : 0.5f;
        if (m_HaloHandle == 0)
            m_HaloHandle = halos->AddHalo();
        // No handle was given out; the next refresh tries again.
        if (m_HaloHandle == 0)
            return;
        // The halo uses the stored colour, not the linearised final colour. Strength 0.5,
        // intensity 1 and opaque white give k = 0.5, and a range of 10 gives a size of 5. Alpha is
        // part of k and is multiplied by it again, so it counts twice in the halo's own alpha.
        const float k = s * m_Intensity * m_Color.w;
        const ColorRGBA32 colour = ToColorRGBA32(ColorRGBA(m_Color.x * k, m_Color.y * k, m_Color.z * k, m_Color.w * k));
        const uint32_t layer = gameObject->GetLayer();
        halos->UpdateHalo(m_HaloHandle, m_WorldPosition, colour, s * m_Range, layer < 32 ? 1u << layer : 0u);
        return;
    }
    if (m_HaloHandle != 0)
        halos->DeleteHalo(m_HaloHandle);
    m_HaloHandle = 0;
}

void Light::TransformChanged()
{
    // A light outside the manager only marks its vertex record stale; AddToManager reads the
    // transform again when the light is enabled.
    if (IsAddedToManager())
    {
        RefreshFromTransform();
        RefreshDerivedState();
    }
    Invalidate();
}

void Light::RefreshFromTransform()
{
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    // Without a transform the previous matrix and position stay in use.
    if (transform == nullptr)
        return;
    // Row 2 of this matrix is used elsewhere as a direction without being normalised, so it must
    // carry no scale.
    m_World2Local = transform->GetWorldToLocalMatrixNoScale();
    m_WorldPosition = transform->GetPosition();
}

Vector3f Light::GetWorldDirectionToLight() const
{
    // Row 2 of the world-to-light rotation is the light's z axis in world space.
    return Vector3f(-m_World2Local.Get(2, 0), -m_World2Local.Get(2, 1), -m_World2Local.Get(2, 2));
}

// The keyword numbers index the five global keywords that SetLightKeyword clears: 0 spot, 1 and 2
// directional without and with a cookie, 3 and 4 point without and with one.
void Light::RefreshDerivedState()
{
    Texture* cookie = m_Cookie.Dereference();
    switch (m_Type)
    {
        case kLightPoint:
            m_LightTexture = cookie;
            m_LightTextureKind = kLightTexturePoint;
            m_LightKeyword = cookie != nullptr ? 4 : 3;
            break;
        case kLightDirectional:
            m_LightTexture = cookie;
            m_LightTextureKind = cookie != nullptr ? kLightTextureDirectionalCookie : kLightTextureNone;
            m_LightKeyword = cookie != nullptr ? 2 : 1;
            break;
        case kLightSpot:
            // Without a cookie the built-in spot texture would stand in; this
            // build has none, so the spot light projects no texture.
            m_LightTexture = cookie;
            m_LightTextureKind = kLightTextureSpot;
            m_LightKeyword = 0;
            break;
        default: break;
    }
    // The colour is converted before the intensity is applied, so the intensity scales linear
    // light when the linear colour space is active. It also scales alpha.
    const Vector4f linear = LightDetail::Linearised(m_Color);
    m_FinalColor = Vector4f(linear.x * m_Intensity, linear.y * m_Intensity, linear.z * m_Intensity, linear.w * m_Intensity);
    // Half the full angle, in radians: 30 degrees gives 0.2618, a cotangent of 3.732 and an
    // inverse cosine of 1.035.
    const float h = m_SpotAngle * 0.5f / 360.0f * 2.0f * 3.1415927f;
    m_CotanHalfSpotAngle = std::cos(h) / std::sin(h);
    m_InvCosHalfSpotAngle = 1.0f / std::cos(h);
    RefreshHalo();
    // Runs after the final colour is set, because the flare is drawn with it.
    RefreshFlare();
}

void Light::SetType(int type)
{
    // The type affects both the vertex record and the derived texture and keyword, hence both
    // calls below.
    m_Type = type;
    Invalidate();
    RefreshDerivedState();
}

void Light::SetColor(const Vector4f& color)
{
    m_Color = color;
    Invalidate();
    RefreshDerivedState();
}

void Light::SetIntensity(float intensity)
{
    m_Intensity = std::clamp(intensity, 0.0f, 8.0f);
    Invalidate();
    RefreshDerivedState();
}

void Light::SetRange(float range)
{
    // With 0 as the first argument, std::max returns 0 for a NaN as well as for a negative range.
    m_Range = std::max(0.0f, range);
    Invalidate();
    RefreshDerivedState();
}

void Light::SetSpotAngle(float angle)
{
    m_SpotAngle = angle;
    // Clamps the new angle before it reaches the trigonometry: 200 is stored as 179.
    CheckConsistency();
    Invalidate();
    RefreshDerivedState();
}

void Light::SetCookieSize(float size)
{
    m_CookieSize = size;
    CheckConsistency();
    Invalidate();
    RefreshDerivedState();
}

void Light::SetCookie(PPtr<Texture> cookie)
{
    if (cookie == m_Cookie)
        return;
    m_Cookie = cookie;
    // May drop the new cookie if it does not suit the light's type. The vertex record holds
    // nothing from the cookie, so it need not be invalidated.
    CheckConsistency();
    RefreshDerivedState();
}

void Light::SetRenderMode(int mode)
{
    m_RenderMode = mode;
    Invalidate();
}

void Light::SetActuallyLightmapped(bool value)
{
    if (value == m_ActuallyLightmapped)
        return;
    m_ActuallyLightmapped = value;
    Invalidate();
}

int Light::GetShadowResolution() const
{
    // -1 defers to the current quality level, and 0 is returned when there are no quality
    // settings.
    if (m_Shadows.m_Resolution != -1)
        return m_Shadows.m_Resolution;
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr ? quality->GetCurrent().shadowResolution : 0;
}

// Tells whether the light could light anything at all. Point and spot lights need a range above a
// small threshold, spots also an angle; other types always pass.
bool Light::HasVisibleEffect() const
{
    if (m_Type == kLightPoint)
        return m_Range >= 1e-8f;
    if (m_Type == kLightSpot)
        return m_Range >= 0.001f && m_SpotAngle >= 0.001f;
    return true;
}

float Light::AttenuateDistanceSquared(float distanceSquared) const
{
    // With range 10, a distance of 2 gives 1 / (1 + 4 * 25 / 100) = 0.5, and a distance of 10
    // gives 1 / 26. The range must be above 0.
    return 1.0f / (1.0f + distanceSquared * 25.0f / (m_Range * m_Range));
}

void Light::FillVertexLightParams()
{
    if (m_Type > kLightBakedOnly)
    {
        // The record keeps its old contents, and SetupVertexLight still marks it valid, so the
        // error is logged once per invalidation and not on every draw.
        ErrorStringObject("Unsupported light type", GetInstanceID());
        return;
    }
    const Vector3f forward(m_World2Local.Get(2, 0), m_World2Local.Get(2, 1), m_World2Local.Get(2, 2));
    m_VertexLight.color = m_FinalColor;
    m_VertexLight.range = m_Range;
    switch (m_Type)
    {
        case kLightSpot:
            m_VertexLight.type = GfxVertexLight::kSpot;
            m_VertexLight.position = m_WorldPosition;
            m_VertexLight.direction = forward;
            m_VertexLight.spotAngle = m_SpotAngle;
            // The same 25 / range² factor as in AttenuateDistanceSquared: 0.25 for a range of 10.
            m_VertexLight.attenuation = 25.0f / (m_Range * m_Range);
            break;
        case kLightDirectional:
            m_VertexLight.type = GfxVertexLight::kDirectional;
            m_VertexLight.direction = forward;
            // A spot angle of -1 marks a light without a cone, and zero attenuation means no
            // falloff with distance.
            m_VertexLight.spotAngle = -1.0f;
            m_VertexLight.attenuation = 0.0f;
            break;
        case kLightPoint:
            m_VertexLight.type = GfxVertexLight::kPoint;
            m_VertexLight.position = m_WorldPosition;
            m_VertexLight.spotAngle = -1.0f;
            m_VertexLight.attenuation = 25.0f / (m_Range * m_Range);
            break;
        default: break;
    }
}

void Light::SetupVertexLight(int index, float multiplier)
{
    if (!m_VertexLightCacheValid)
    {
        FillVertexLightParams();
        m_VertexLightCacheValid = true;
    }
    // The multiplier is applied to a copy, so it never accumulates in the cached record. Alpha is
    // left unscaled here, unlike in SetLightShaderProperties.
    GfxVertexLight light = m_VertexLight;
    light.color = Vector4f(m_FinalColor.x * multiplier, m_FinalColor.y * multiplier, m_FinalColor.z * multiplier,
        m_FinalColor.w);
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetLight(index, light);
}

void SetupVertexLightsFromLightArray(Light* const* lights, size_t count)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // Black with full alpha is used when there are no render settings.
    float ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (const RenderSettings* settings = GetRenderSettings())
        settings->GetAmbientLinear(ambient);
    for (int i = 0; i < 3; ++i)
        ambient[i] *= 0.5f;
    device->SetAmbient(ambient);
    // Lights past the device's limit have no slot to go to.
    const int limit = std::max(0, GetGraphicsCaps().maxLights);
    // Counts filled slots, not array positions, so null entries leave no gap: for {A, null, B} the
    // lights go to slots 0 and 1 and switching off starts at 2.
    int used = 0;
    for (size_t i = 0; i < count && used < limit; ++i)
        if (lights[i] != nullptr)
            lights[i]->SetupVertexLight(used++, 1.0f);
    device->DisableLights(used);
}

void Light::SetLightShaderProperties(float multiplier) const
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    device->GetBuiltinParamValues().SetVector(BuiltinShaderParam::kVectorLightColor0Forward,
        Vector4f(m_FinalColor.x * multiplier, m_FinalColor.y * multiplier, m_FinalColor.z * multiplier,
            m_FinalColor.w * multiplier));
    // Without a texture the global property keeps whatever an earlier light set.
    if (m_LightTexture != nullptr)
    {
        static const int lightTexture = FastPropertyName::Intern("_LightTexture0");
        Prismol::GetGlobalProperties().SetTexture(lightTexture, m_LightTexture);
    }
}

void Light::SetLightKeyword() const
{
    ShaderKeywordSet& keywords = GetGlobalKeywords();
    // The keywords are global, so the one set by the previous light has to go before this light's
    // is enabled.
    for (int i = 0; i < 5; ++i)
        keywords.Disable(i);
    keywords.Enable(m_LightKeyword);
}

void Light::ComputeLightTextureMatrix(const Matrix4x4f& worldToLight, Matrix4x4f& out) const
{
    Matrix4x4f scale;
    switch (m_LightTextureKind)
    {
        case kLightTextureDirectionalCookie:
        {
            // A zero size gives a zero scale instead of a division by zero.
            const float s = m_CookieSize > 0.0f ? 1.0f / m_CookieSize : 0.0f;
            Matrix4x4f ts;
            ts.SetTranslate(Vector3f(0.5f, 0.5f, 0.0f));
            scale.SetScale(Vector3f(s, s, 0.0f));
            Matrix4x4f tmp;
            // Scaling comes first and the shift by 0.5 second, which centres the cookie on the
            // light's axis. With size 10, x = -5 maps to 0 and x = 5 maps to 1.
            MultiplyMatrices4x4(&ts, &scale, &tmp);
            MultiplyMatrices4x4(&tmp, &worldToLight, &out);
            break;
        }
        case kLightTexturePoint:
        {
            // Dividing by the range puts points at the edge of the light's reach at length 1.
            const float s = m_Range > 0.0f ? 1.0f / m_Range : 0.0f;
            scale.SetScale(Vector3f(s, s, s));
            MultiplyMatrices4x4(&scale, &worldToLight, &out);
            break;
        }
        case kLightTextureSpot:
        {
            const float s = m_Range > 0.0f ? 1.0f / m_Range : 0.0f;
            Matrix4x4f projection;
            projection.SetIdentity();
            // Makes w equal 2 * z * tan(half angle), so after the divide by w the edge of the cone
            // lies at 0.5 from the axis. For 30 degrees the factor is 2 / 3.732 = 0.536.
            projection.Get(3, 2) = 2.0f / m_CotanHalfSpotAngle;
            // Clears the identity's 1 so that w depends on depth alone.
            projection.Get(3, 3) = 0.0f;
            scale.SetScale(Vector3f(s, s, s));
            Matrix4x4f tmp;
            MultiplyMatrices4x4(&projection, &scale, &tmp);
            MultiplyMatrices4x4(&tmp, &worldToLight, &out);
            break;
        }
        // For kLightTextureNone, out is not written, so the caller must not rely on its contents.
        default: break;
    }
}
