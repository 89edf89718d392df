// Texture: the base of every texture asset. It owns what all textures share:
// the device texture ID, the sampling settings, the texel size and UV scale
// shaders read, and the list of shader texture bindings (TexEnv) that point
// at it; and the process-wide knobs that affect every texture at once
// (anisotropic filtering mode and limits, the master texture limit).
// Main thread only.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Graphics/Textures/TextureSettings.h"

#include <vector>

class ImageReference;
class TexEnv;

// Texture dimension codes (GetDimension), with the names messages use.
enum TextureDimension
{
    kTexDimNone = 0,
    kTexDim1D = 1,
    kTexDim2D = 2,
    kTexDim3D = 3,
    kTexDimCube = 4,
    // Only for bindings that accept every dimension.
    kTexDimAny = 5,
};
// "NONE", "1D", "2D", "3D", "cubemap", "any"; "NONE" for unknown codes.
const char* GetTextureDimensionName(int dimension);

// The active colour space of the player settings: 0 gamma, 1 linear.
int GetActiveColorSpace();
void SetActiveColorSpace(int colorSpace);

class Texture : public NamedObject
{
    NUVRA_OBJECT_CLASS(Texture, NamedObject)
public:
    // Default settings, UV scale and texel size 1, no users, an ID from the
    // device (0 when no device exists yet).
    Texture(MemoryLabel label, ObjectCreationMode mode);
    // Releases the ID and detaches every user.
    ~Texture() override;

    // Leaves the texture-ID map, gives the ID back (it becomes 0) and
    // detaches every user. Answers true.
    bool ReleaseMainThreadResources() override;
    void CheckConsistency() override;
    void Reset() override;
    bool IgnoredByUnusedAssetScan() const override { return true; }

    virtual int GetDimension() const = 0;
    virtual int GetUnscaledTextureID() const { return m_TexID; }
    // Whether the device holds this texture scaled up to a power of two
    // (a size it cannot keep as it is).
    virtual bool IsNPOTScalingRequired() const { return false; }
    // Copies the image (scaled to the destination's size) into a caller's
    // image; false when the texture has no CPU pixels to give.
    virtual bool ExtractImage(ImageReference* /*destination*/, int /*imageIndex*/ = 0) const { return false; }
    virtual int GetDataWidth() const = 0;
    virtual int GetDataHeight() const = 0;
    // Whether the device uses the texture at its non-power-of-two size
    // without scaling.
    virtual bool SupportsNPOTSize() const { return false; }
    // Size as uploaded.
    virtual int GetGLWidth() const { return GetDataWidth(); }
    virtual int GetGLHeight() const { return GetDataHeight(); }
    virtual bool HasMipMap() const = 0;
    virtual int CountMipmaps() const = 0;
    // Hands the sampling settings to the device and the mip bias to the users.
    virtual void ApplySettings();
    virtual void UnloadFromGfxDevice(bool forceUnloadAll) = 0;
    virtual void UploadToGfxDevice() = 0;

    int GetTextureID() const { return m_TexID; }
    const GLTextureSettings& GetSettings() const { return m_TextureSettings; }
    float GetUVScaleX() const { return m_UVScaleX; }
    float GetUVScaleY() const { return m_UVScaleY; }
    float GetTexelSizeX() const { return m_TexelSizeX; }
    float GetTexelSizeY() const { return m_TexelSizeY; }

    // Each stores the value and re-applies the settings only when it changed.
    void SetFilterMode(int mode);
    void SetAnisoLevel(int level);
    void SetMipMapBias(float bias);
    void SetWrapMode(int mode);
    void SetLightmapFormat(int format);
    void SetStoredColorSpace(int colorSpace);
    // Stores the colour space without re-applying (render textures, while
    // they create their surfaces).
    void SetStoredColorSpaceNoDirtying(int colorSpace) { m_ColorSpace = colorSpace; }
    int GetFilterMode() const { return m_TextureSettings.m_FilterMode; }
    int GetAnisoLevel() const { return m_TextureSettings.m_Aniso; }
    float GetMipMapBias() const { return m_TextureSettings.m_MipBias; }
    int GetWrapMode() const { return m_TextureSettings.m_WrapMode; }
    int GetLightmapFormat() const { return m_LightmapFormat; }
    int GetStoredColorSpace() const { return m_ColorSpace; }

    void* GetNativeTexturePtr() const;
    intptr_t GetNativeTextureID() const;

    // The bindings that reference this texture. AddTexEnvUser sets the
    // user's texture and index; RemoveTexEnvUser moves the last user into
    // the freed index and clears the removed user's link.
    void AddTexEnvUser(TexEnv* user);
    void RemoveTexEnvUser(TexEnv* user, int index);
    // Every user forgets the texture; the list empties.
    void ClearTexEnvUsers();
    int GetTexEnvUserCount() const { return int(m_TexEnvUsers.size()); }
    void NotifyMipBiasChanged();
    void NotifyTexelScaleChanged();

    // Anisotropic filtering: 0 disabled, 1 per texture (up to the global
    // maximum), 2 forced (at least the forced minimum). A change re-applies
    // the settings of every live texture.
    static int GetAnisotropicFiltering();
    static void SetAnisotropicFiltering(int mode, bool force = false);
    // -1 stands for the defaults 9 and 16.
    static void SetGlobalAnisotropicFilteringLimits(int forcedMin, int globalMax);
    // Top mip levels skipped at upload. With reloadTextures, every live
    // texture (procedural ones excepted) is unloaded and uploaded again.
    static int GetMasterTextureLimit();
    static void SetMasterTextureLimit(int limit, bool reloadTextures);
    // Unloads (detaching the users) and/or uploads every live texture, in
    // instance-ID order, procedural textures excepted.
    static void ReloadAll(bool unload, bool load);
    // Called after the textures themselves at every reload, with the same
    // flags: the procedural-material side and the sprites refresh there.
    using ReloadObserver = void (*)(bool unload, bool load);
    static void SetReloadObserver(ReloadObserver observer);

    // The texture-ID map, filled by the uploads of the subclasses. An ID
    // already present keeps its entry.
    static void RegisterTextureID(int textureID, Texture* texture);
    static Texture* FindTextureByID(int textureID);

protected:
    // Deletes the device texture of m_TexID when `onDevice` is set, and
    // clears it.
    void DeleteDeviceTexture(bool& onDevice);

    GLTextureSettings m_TextureSettings;
    int m_TexID = 0;
    int m_LightmapFormat = 0;
    int m_ColorSpace = 0;
    float m_UVScaleX = 1.0f;
    float m_UVScaleY = 1.0f;
    float m_TexelSizeX = 1.0f;
    float m_TexelSizeY = 1.0f;

private:
    std::vector<TexEnv*> m_TexEnvUsers;
};

void RecordClassCallbacks_Texture();
