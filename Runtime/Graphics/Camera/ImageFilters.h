// A camera's image filters: scripts on its game object with "OnRenderImage"
// post-process the rendered image, those marked "ImageEffectOpaque" right
// after the opaque objects, the others at the end of the render, each list
// in component order. The camera renders into a full-screen temporary (the
// first intermediate); the filters ping-pong between temporaries from the
// pool and the last writes the camera's target. Main thread only.
#pragma once

#include <vector>

class Behaviour;
class Camera;
class RenderTexture;

struct ImageFilter
{
    Behaviour* behaviour = nullptr;
    // The behaviour's id: a filter's script may destroy it, or another
    // filter of the chain, or the camera, while the chain runs.
    int instanceID = 0;
    bool transformsToLDR = false;
    bool afterOpaque = false;
    // Position of the behaviour among its game object's components.
    int componentIndex = -1;
};

class ImageFilters
{
public:
    ~ImageFilters();

    // Inserted after the last filter of its list whose component index is
    // not greater.
    void AddImageFilter(const ImageFilter& filter);
    void RemoveImageFilter(const Behaviour* behaviour);
    bool IsEmpty() const { return m_Opaque.empty() && m_Final.empty(); }
    const std::vector<ImageFilter>& GetOpaqueFilters() const { return m_Opaque; }
    const std::vector<ImageFilter>& GetFinalFilters() const { return m_Final; }

    // Makes the intermediates when there are filters (or forceIntermediate);
    // "can't use image filters (npot-RT are not supported or RT are disabled
    // completely)" once per process when render textures cannot be used.
    void Check(bool forceIntermediate, bool usingHDR, int antiAliasing);
    // Runs one list into finalDestination (null: the screen). A filter
    // destroyed meanwhile is passed over; false when a filter's script
    // destroyed the owning camera (and with it these filters), where the
    // chain stops at once.
    bool DoRender(RenderTexture* finalDestination, bool forceIntermediate, bool afterOpaque, bool copyScreen,
        bool usingHDR, const Camera& owner);

    RenderTexture* GetFirstIntermediate() const { return m_FirstIntermediate; }
    RenderTexture* GetSecondIntermediate() const { return m_SecondIntermediate; }
    RenderTexture* GetFinalPassSource(bool forceIntermediate, bool copyScreen) const;
    RenderTexture* GetCurrentTarget() const { return m_CurrentTarget; }

private:
    void ReleaseTemporary(RenderTexture* texture);

    std::vector<ImageFilter> m_Opaque;
    std::vector<ImageFilter> m_Final;
    RenderTexture* m_FirstIntermediate = nullptr;
    RenderTexture* m_SecondIntermediate = nullptr;
    RenderTexture* m_CurrentTarget = nullptr;
};

// A full-screen (or half) temporary for the filters.
RenderTexture* GetImageFilterTemporary(bool depth, bool hdr, bool linear, int antiAliasing, bool half);
// Installs the script hooks that make behaviours with "OnRenderImage" filters
// of the camera on their game object.
void InstallImageFilterHooks();
