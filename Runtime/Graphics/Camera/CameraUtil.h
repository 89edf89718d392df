// Free helpers every drawing path shares: rounding float viewports to pixels
// and handing them to the device, pixel and full-screen orthographic
// matrices, projecting and unprojecting points with a camera's matrices,
// frustum planes and the camera clip planes shaders read, and saving and
// restoring the device matrices around a nested draw. They hold no state.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Math/Intersection.h"

class GfxDeviceBase;

// Edges rounded (floor of x + 0.5), so neighbouring rectangles stay
// neighbours; width and height come from the rounded far edges.
RectInt RoundRectToPixels(const Rectf& rect);
// Mirrors the rectangle for a device whose window origin is at the top, or
// whose projection is flipped, unless a render texture is active.
void FlipScreenRectIfNeeded(const GfxDeviceBase& device, RectInt& rect);
// x, y rounded as above; width and height rounded on their own.
void SetViewportFromRect(const Rectf& rect);

void MakePixelMatrix(const Rectf& rect, Matrix4x4f& out);
// The half-texel offset of devices that need one; the GL ES devices do not.
void GetHalfTexelOffset(float& x, float& y);
void ApplyHalfTexelOffset(bool flip, Matrix4x4f& matrix);
void LoadPixelMatrix(const Rectf& rect, GfxDeviceBase& device, bool setViewToIdentity, bool flip);
void LoadFullScreenOrthoMatrix(float nearPlane, float farPlane, bool noOffset, GfxDeviceBase& device);
// The window rectangle as viewport and pixel matrix.
void SetupPixelCorrectCoordinates();

// World point to screen point (z: the distance in front of the camera);
// false and (0, 0, 0) for a point in the camera plane.
bool CameraProject(const Vector3f& p, const Matrix4x4f& cameraToWorld, const Matrix4x4f& worldToClip,
    const RectInt& viewport, Vector3f& out);
// Screen point with its view distance in z back to the world; false and
// (0, 0, 0) when the matrices give no answer.
bool CameraUnProject(const Vector3f& p, const Matrix4x4f& cameraToWorld, const Matrix4x4f& clipToWorld,
    const RectInt& viewport, Vector3f& out);

// Left, right, bottom, top, near, far; normalised, pointing inwards.
void ExtractProjectionPlanes(const Matrix4x4f& matrix, Plane planes[6]);
// The planes of the device's projection times view into the six camera
// clip-plane vectors shaders read.
void UpdateCameraClipPlanes(GfxDeviceBase& device);

// Saves the device's view, world and projection; restores them (projection,
// view, world) and the clip planes when it goes.
class DeviceMVPMatricesState
{
public:
    explicit DeviceMVPMatricesState(GfxDeviceBase& device);
    ~DeviceMVPMatricesState();
    DeviceMVPMatricesState(const DeviceMVPMatricesState&) = delete;
    DeviceMVPMatricesState& operator=(const DeviceMVPMatricesState&) = delete;

private:
    GfxDeviceBase& m_Device;
    Matrix4x4f m_World, m_View, m_Projection;
};

// The same for view and projection only.
class DeviceViewProjMatricesState
{
public:
    explicit DeviceViewProjMatricesState(GfxDeviceBase& device);
    ~DeviceViewProjMatricesState();
    DeviceViewProjMatricesState(const DeviceViewProjMatricesState&) = delete;
    DeviceViewProjMatricesState& operator=(const DeviceViewProjMatricesState&) = delete;

private:
    GfxDeviceBase& m_Device;
    Matrix4x4f m_View, m_Projection;
};
