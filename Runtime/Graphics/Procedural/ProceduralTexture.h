// ProceduralTexture: one generated output of a procedural material. It names
// the kit output that feeds it, may carry baked pixels stored with the
// asset, shows a one-pixel placeholder until data arrives, and takes the
// kit's results on the main thread (SubstanceSystem::Update).
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstdint>
#include <vector>

class ProceduralMaterial;

// The texture format of a compression choice (0 -> 33, 1 -> 4, 2 -> 32, 3 -> 4).
int ProceduralTextureFormatFor(int format);

struct TextureParameters
{
    int width = 0;
    int height = 0;
    int mipLevels = 0;
    int textureFormat = 60;

    static const char* GetTypeString() { return "TextureParameters"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
        transfer.Transfer(mipLevels, "mipLevels");
        transfer.Transfer(textureFormat, "textureFormat");
    }
};

class ProceduralTexture : public Texture
{
    NUVRA_OBJECT_CLASS(ProceduralTexture, Texture)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum State
    {
        kStateNone = 0,
        kStatePlaceholder = 1,
        kStateBaked = 3,
        kStateGenerated = 4,
    };
    enum UploadFlags
    {
        kOnDevice = 2,
        kReplaceOldTexture = 4,
    };

    ProceduralTexture(MemoryLabel label, ObjectCreationMode mode);
    ~ProceduralTexture() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AwakeFromLoadThreaded() override;
    bool IgnoredByUnusedAssetScan() const override { return false; }
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(ImageReference*, int = 0) const override { return false; }
    int GetDataWidth() const override { return m_LastUpload.width; }
    int GetDataHeight() const override { return m_LastUpload.height; }
    bool HasMipMap() const override { return m_LastUpload.mipLevels != 1; }
    int CountMipmaps() const override { return m_LastUpload.mipLevels; }
    void UnloadFromGfxDevice(bool forceUnloadAll) override;
    void UploadToGfxDevice() override;

    // Main thread: uploads one computed or cached output. A record whose
    // mipmap count is 0 gets the full count written back into it.
    void UploadSubstanceData(ptk::TextureRecord& record);
    void ResetUploadParameters() { m_LastUpload = TextureParameters(); }
    // A new runtime texture for the same output of `material`, showing the
    // placeholder until its first delivery, which then takes this texture's
    // place in the material's properties.
    ProceduralTexture* CreateRebuildCopy(ProceduralMaterial* material) const;

    ProceduralMaterial* GetSubstanceMaterial() const { return m_Material; }
    // Only when no material is set yet.
    void SetSubstanceMaterial(ProceduralMaterial* material);
    PPtr<ProceduralMaterial> GetSubstanceMaterialPPtr() const { return m_SubstanceMaterial; }

    // High half: the output's UID in the package; low half: its runtime UID.
    void SetSubstanceTextureUID(uint64_t uids) { m_SubstanceTextureUID = uids; }
    uint32_t GetSubstancePackageUID() const { return uint32_t(m_SubstanceTextureUID >> 32); }
    uint32_t GetSubstanceRuntimeUID() const { return uint32_t(m_SubstanceTextureUID); }
    void SetSubstanceRuntimeUID(uint32_t uid) { m_SubstanceTextureUID = (m_SubstanceTextureUID & 0xffffffff00000000ull) | uid; }
    uint32_t GetPreShuffleUID() const { return m_PreShuffleUID; }
    void SetPreShuffleUID(uint32_t uid) { m_PreShuffleUID = uid; }
    uint32_t GetAlphaSourcePackageUID() const { return uint32_t(m_AlphaSourceUID >> 32); }
    uint32_t GetAlphaSourceRuntimeUID() const { return uint32_t(m_AlphaSourceUID); }
    void SetAlphaSourceRuntimeUID(uint32_t uid) { m_AlphaSourceUID = (m_AlphaSourceUID & 0xffffffff00000000ull) | uid; }
    void SetAlphaSourcePackageUID(uint32_t uid) { m_AlphaSourceUID = (uint64_t(uid) << 32) | (m_AlphaSourceUID & 0xffffffffu); }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetAlphaSource() const { return m_AlphaSource; }
    bool GetAlphaSourceIsGrayscale() const { return m_AlphaSourceIsGrayscale; }
    int GetMipmaps() const { return m_Mipmaps; }
    int GetFormat() const { return m_Format; }
    // The compression choice (0 to 3; others become 0) and the texture format it gives.
    void SetFormat(int format)
    {
        m_Format = format >= 0 && format <= 3 ? format : 0;
        m_TextureFormat = ProceduralTextureFormatFor(m_Format);
    }
    int GetTextureFormat() const { return m_TextureFormat; }
    int GetState() const { return m_State; }
    const TextureParameters& GetLastUpload() const { return m_LastUpload; }
    bool HasAlpha() const { return m_Format < 2; }
    const std::vector<uint8_t>& GetBakedData() const { return m_BakedData; }
    const TextureParameters& GetBakedParameters() const { return m_BakedParameters; }

    // Copies a block of the readable material's retained pixels as RGBA8.
    // Logs and answers false for outputs scripts may not read.
    bool GetPixels32(int x, int y, int blockWidth, int blockHeight, uint8_t* rgbaOut) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void UploadBakedData();
    void UploadPlaceholder();
    void RemoveDeviceTexture();
    void ComputeTextureFormat();

    PPtr<ProceduralMaterial> m_SubstanceMaterial;
    ProceduralMaterial* m_Material = nullptr;
    uint64_t m_SubstanceTextureUID = 0;
    uint32_t m_PreShuffleUID = 0;
    int m_Type = 0;
    int m_AlphaSource = 0;
    uint64_t m_AlphaSourceUID = 0;
    bool m_AlphaSourceIsGrayscale = true;
    int m_Mipmaps = 0;
    int m_UploadFlags = 0;
    int m_State = kStateNone;
    int m_Format = 0;
    int m_TextureFormat = 33;
    TextureParameters m_LastUpload;
    std::vector<uint8_t> m_BakedData;
    TextureParameters m_BakedParameters;
    int m_ReplacedTextureID = 0;
};

void RecordClassCallbacks_ProceduralTexture();
