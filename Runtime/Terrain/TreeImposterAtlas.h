// The images far trees are cut from: one render texture holding one image
// per tree prototype side by side, drawn by a hidden orthographic camera
// with the prototypes' billboard materials from the viewing camera's angle,
// and drawn again only when that camera turns by 0.1 degree or more.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"

#include <vector>

class Camera;
class GameObject;
class MaterialPropertyBlock;
class RenderTexture;
class TreeDatabase;

class TreeImposterAtlas
{
public:
    enum { kImageHeight = 256, kMaxWidth = 2048 };

    explicit TreeImposterAtlas(TreeDatabase& database);
    ~TreeImposterAtlas();
    TreeImposterAtlas(const TreeImposterAtlas&) = delete;
    TreeImposterAtlas& operator=(const TreeImposterAtlas&) = delete;

    // The texture width for a sum of image widths: the nearer power of two,
    // at most 2048.
    static int ComputeWidth(float sum);
    // Whether a turn from the last angles (radians) is too small to redraw.
    static bool IsWithinRedrawAngle(float pitch, float yaw, float lastPitch, float lastYaw);
    // (1 - cos(pitch), the vertical-angle factor) of a pitch in radians.
    static void ComputeAngleFactors(float pitch, float& oneMinusCos, float& verticalFactor);

    // Draws the images again when needed; true when it made a new texture.
    bool UpdateImposters(Camera& viewing);
    void GetAngleFactors(float& oneMinusCos, float& verticalFactor) const;
    void FillBillboardProperties(MaterialPropertyBlock& block, const Vector3f& cameraPosition, float sqrMaxDistance) const;

    bool IsSupported() const { return m_Supported; }
    RenderTexture* GetTexture() const { return m_Texture; }
    const std::vector<Rectf>& GetRects() const { return m_Rects; }
    int GetRenderCount() const { return m_RenderCount; }

private:
    RenderTexture* MakeTexture(int width);
    void RenderImage(int prototype, const Rectf& rect);

    TreeDatabase* m_Database;
    std::vector<Rectf> m_Rects;
    GameObject* m_CameraObject = nullptr;
    Camera* m_Camera = nullptr;
    RenderTexture* m_Texture = nullptr;
    bool m_Supported = false;
    float m_LastPitch;
    float m_LastYaw;
    Matrix4x4f m_CameraToWorld;
    int m_RenderCount = 0;
};
