// The texture base: device ID, settings, the user list of bindings and the
// process-wide anisotropy and master-limit state.
#include "Runtime/Graphics/Textures/Texture.h"

#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <map>

// Keeps the device ID, sampling settings and binding list that concrete textures share, and pushes
// changes to them outward. A setter stores its value and calls ApplySettings, which hands the
// settings to the device and the mip bias to the bound TexEnvs; the anisotropy calls change
// process-wide limits and then do the same for the live textures. Reloads walk those textures as
// well, going through the subclasses' unload and upload methods, and end by calling the observer.
// The ID is taken in the constructor and returned in ReleaseMainThreadResources.
NUVRA_IMPLEMENT_OBJECT_CLASS(Texture)

namespace
{
int g_MasterTextureLimit = 0;
int g_AnisoMode = 1;
int g_ForcedMinAniso = 9;
int g_GlobalMaxAniso = 16;
int g_ActiveColorSpace = 0;
Texture::ReloadObserver g_ReloadObserver = nullptr;

std::map<int, Texture*>& TextureIDMap()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<int, Texture*> map;
    return map;
}

// Live textures in instance-ID order.
std::vector<Texture*> LiveTextures()
{
    // The result is a snapshot of plain pointers, so a texture must not be destroyed while a
    // caller is still looping over it.
    std::vector<Object*> objects;
    Object::FindAllDerivedObjectPointers(ClassID::Texture, &objects, true);
    std::vector<Texture*> textures;
    textures.reserve(objects.size());
    for (Object* object : objects)
        textures.push_back(static_cast<Texture*>(object));
    return textures;
}
}

const char* GetTextureDimensionName(int dimension)
{
    static const char* const kNames[] = {"NONE", "1D", "2D", "3D", "cubemap", "any"};
    // The upper bound is the last enum value, so a new dimension code needs a name at the matching
    // index of the table.
    return dimension >= 0 && dimension <= kTexDimAny ? kNames[dimension] : kNames[0];
}

int GetActiveColorSpace()
{
    return g_ActiveColorSpace;
}

void SetActiveColorSpace(int colorSpace)
{
    g_ActiveColorSpace = colorSpace;
}

Texture::Texture(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        m_TexID = device->CreateTextureID();
}

Texture::~Texture()
{
    // The call is qualified because the subclass part is already gone here. A second run does no
    // harm: the ID is 0 and the user list empty by then.
    Texture::ReleaseMainThreadResources();
}

bool Texture::ReleaseMainThreadResources()
{
    if (m_TexID != 0)
    {
        auto it = TextureIDMap().find(m_TexID);
        // RegisterTextureID keeps the first entry for an ID, so the entry found may belong to
        // another texture and then has to stay.
        if (it != TextureIDMap().end() && it->second == this)
            TextureIDMap().erase(it);
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->FreeTextureID(m_TexID);
        m_TexID = 0;
    }
    ClearTexEnvUsers();
    return true;
}

void Texture::CheckConsistency()
{
    NamedObject::CheckConsistency();
    m_TextureSettings.CheckConsistency();
}

void Texture::Reset()
{
    NamedObject::Reset();
    m_LightmapFormat = 0;
    m_ColorSpace = 0;
}

void Texture::DeleteDeviceTexture(bool& onDevice)
{
    if (!onDevice)
        return;
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DeleteTexture(m_TexID);
    onDevice = false;
}

void Texture::ApplySettings()
{
    // Under gamma rendering the stored colour space is ignored and 0 is passed; it counts only
    // when the active space is linear.
    m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap(), GetActiveColorSpace() == 1 ? m_ColorSpace : 0);
    NotifyMipBiasChanged();
}

void Texture::SetFilterMode(int mode)
{
    if (m_TextureSettings.m_FilterMode == mode)
        return;
    m_TextureSettings.m_FilterMode = mode;
    ApplySettings();
}

void Texture::SetAnisoLevel(int level)
{
    if (m_TextureSettings.m_Aniso == level)
        return;
    m_TextureSettings.m_Aniso = level;
    ApplySettings();
}

void Texture::SetMipMapBias(float bias)
{
    if (m_TextureSettings.m_MipBias == bias)
        return;
    m_TextureSettings.m_MipBias = bias;
    ApplySettings();
}

void Texture::SetWrapMode(int mode)
{
    if (m_TextureSettings.m_WrapMode == mode)
        return;
    m_TextureSettings.m_WrapMode = mode;
    ApplySettings();
}

void Texture::SetLightmapFormat(int format)
{
    if (m_LightmapFormat == format)
        return;
    m_LightmapFormat = format;
    ApplySettings();
}

void Texture::SetStoredColorSpace(int colorSpace)
{
    if (m_ColorSpace == colorSpace)
        return;
    m_ColorSpace = colorSpace;
    ApplySettings();
}

void* Texture::GetNativeTexturePtr() const
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    return device ? device->GetNativeTexturePointer(m_TexID) : nullptr;
}

intptr_t Texture::GetNativeTextureID() const
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    return device ? device->GetNativeTextureID(m_TexID) : 0;
}

void Texture::AddTexEnvUser(TexEnv* user)
{
    // The index is the size before the push, which is the slot the user is about to take.
    // RemoveTexEnvUser relies on it to find the user without a search.
    user->SetUserLink(this, int(m_TexEnvUsers.size()));
    m_TexEnvUsers.push_back(user);
}

void Texture::RemoveTexEnvUser(TexEnv* user, int index)
{
    // A stale index or a user that is not in that slot is ignored, so a wrong call cannot detach
    // somebody else.
    if (index < 0 || index >= int(m_TexEnvUsers.size()) || m_TexEnvUsers[size_t(index)] != user)
        return;
    TexEnv* last = m_TexEnvUsers.back();
    // Removing A from A, B, C moves C to index 0 and leaves C, B. If the user is itself the last
    // one, it is relinked here for a moment, which is why its link is cleared at the very end.
    m_TexEnvUsers[size_t(index)] = last;
    last->SetUserLink(this, index);
    m_TexEnvUsers.pop_back();
    user->SetUserLink(nullptr, 0);
}

void Texture::ClearTexEnvUsers()
{
    for (TexEnv* user : m_TexEnvUsers)
        user->SetUserLink(nullptr, 0);
    m_TexEnvUsers.clear();
    m_TexEnvUsers.shrink_to_fit();
}

void Texture::NotifyMipBiasChanged()
{
    for (TexEnv* user : m_TexEnvUsers)
        user->SetMipBias(m_TextureSettings.m_MipBias);
}

void Texture::NotifyTexelScaleChanged()
{
    for (TexEnv* user : m_TexEnvUsers)
        user->SetTexelScale(m_UVScaleX, m_UVScaleY);
}

int Texture::GetAnisotropicFiltering()
{
    return g_AnisoMode;
}

void Texture::SetAnisotropicFiltering(int mode, bool force)
{
    if (mode == g_AnisoMode && !force)
        return;
    g_AnisoMode = mode;
    if (mode == 2)
        GLTextureSettings::SetAnisoLimits(g_ForcedMinAniso, g_GlobalMaxAniso);
    else if (mode == 0)
        GLTextureSettings::SetAnisoLimits(1, 1);
    else
        GLTextureSettings::SetAnisoLimits(1, g_GlobalMaxAniso);
    for (Texture* texture : LiveTextures())
        texture->ApplySettings();
}

void Texture::SetGlobalAnisotropicFilteringLimits(int forcedMin, int globalMax)
{
    if (forcedMin == -1)
        forcedMin = 9;
    if (globalMax == -1)
        globalMax = 16;
    if (forcedMin == g_ForcedMinAniso && globalMax == g_GlobalMaxAniso)
        return;
    g_ForcedMinAniso = forcedMin;
    g_GlobalMaxAniso = globalMax;
    // The mode is unchanged, so without force the call would return before the new limits reached
    // the textures.
    SetAnisotropicFiltering(g_AnisoMode, true);
}

int Texture::GetMasterTextureLimit()
{
    return g_MasterTextureLimit;
}

void Texture::SetMasterTextureLimit(int limit, bool reloadTextures)
{
    if (limit == g_MasterTextureLimit)
        return;
    // Stored before the reload, because the uploads below read the limit through
    // GetMasterTextureLimit.
    g_MasterTextureLimit = limit;
    if (!reloadTextures)
        return;
    for (Texture* texture : LiveTextures())
    {
        if (texture->GetClassID() == ClassID::ProceduralTexture)
            continue;
        // Not forced, so a texture that cannot be loaded again may keep its device copy.
        texture->UnloadFromGfxDevice(false);
        texture->UploadToGfxDevice();
    }
    if (g_ReloadObserver)
        g_ReloadObserver(true, true);
}

void Texture::ReloadAll(bool unload, bool load)
{
    for (Texture* texture : LiveTextures())
    {
        if (texture->GetClassID() == ClassID::ProceduralTexture)
            continue;
        if (unload)
        {
            texture->UnloadFromGfxDevice(false);
            // Unlike the master-limit reload, a full unload also cuts the bindings, and the upload
            // below does not restore them.
            texture->ClearTexEnvUsers();
        }
        if (load)
            texture->UploadToGfxDevice();
    }
    if (g_ReloadObserver)
        g_ReloadObserver(unload, load);
}

void Texture::SetReloadObserver(ReloadObserver observer)
{
    g_ReloadObserver = observer;
}

void Texture::RegisterTextureID(int textureID, Texture* texture)
{
    // emplace does nothing when the key exists, so uploading the same texture again is harmless.
    TextureIDMap().emplace(textureID, texture);
}

Texture* Texture::FindTextureByID(int textureID)
{
    auto it = TextureIDMap().find(textureID);
    return it == TextureIDMap().end() ? nullptr : it->second;
}
