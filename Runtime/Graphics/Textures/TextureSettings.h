// A texture's sampling settings and the process-wide anisotropy limits they
// are clamped to when handed to the device. The mip bias travels through
// the shader texture bindings, not the device's sampler state.
#pragma once


// The device's sampler-state call: texture ID, dimension, filter (0 point,
// 1 bilinear, 2 trilinear), wrap (0 repeat, 1 clamp), anisotropy, whether
// the texture has mip levels, colour space. Null (the default) hands the
// settings to the current device's SetTextureParams; a handler set here
// takes them instead (a recording one, say).
using TextureParamsHandler = void (*)(int textureID, int dimension, int filter, int wrap, int aniso, bool hasMipMap,
    int colorSpace);
void SetTextureParamsHandler(TextureParamsHandler handler);

struct GLTextureSettings
{
    static const char* GetTypeString() { return "GLTextureSettings"; }

    // 0 nearest, 1 linear, 2 linear between mip levels.
    int m_FilterMode = 1;
    // Requested anisotropy; 0 means none.
    int m_Aniso = 1;
    float m_MipBias = 0.0f;
    // 0 repeat, 1 clamp.
    int m_WrapMode = 0;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_FilterMode, "m_FilterMode");
        transfer.Transfer(m_Aniso, "m_Aniso");
        transfer.Transfer(m_MipBias, "m_MipBias");
        transfer.Transfer(m_WrapMode, "m_WrapMode");
    }

    // Filter and wrap kept in their ranges (stored data may hold anything).
    void CheckConsistency();

    // The anisotropy the device gets: 1 without filtering or anisotropy,
    // else m_Aniso clamped to the limits in force.
    int GetDeviceAniso() const;
    // Hands the settings to the device (the mip bias excepted).
    void Apply(int textureID, int dimension, bool hasMipMap, int colorSpace) const;

    // The limits in force (1 and 16 at start). Values outside 1..16 are
    // stored and reported ("gUserMinAniso < 1", "gUserMaxAniso > 16").
    static void SetAnisoLimits(int minAniso, int maxAniso);
    static void GetAnisoLimits(int& minAniso, int& maxAniso);
};
