/*
 * Turns float rectangles into device viewports, loads pixel and full-screen projections, converts
 * points between world and screen, and derives clip planes for shaders. A rectangle is rounded to
 * whole pixels, then flipped if the screen needs it, and only then becomes the viewport; pixel
 * projections keep the unrounded one. The point conversions and plane extraction work on their
 * arguments alone, while the loading functions leave the device changed. Code that needs the old
 * matrices back holds one of the two state objects, whose destructors restore them and then
 * recompute the planes.
 */
#include "Runtime/Graphics/Camera/CameraUtil.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Core/Services/RenderingServices.h"

#include <algorithm>
#include <cmath>

RectInt RoundRectToPixels(const Rectf& rect)
{
    RectInt out;
    out.x = int(std::floor(rect.x + 0.5f));
    out.y = int(std::floor(rect.y + 0.5f));
    // The far edges truncate as unsigned values do; a far edge left of the
    // origin counts as 0 rather than wrapping.
    const float right = rect.x + rect.width + 0.5f;
    const float top = rect.y + rect.height + 0.5f;
    out.width = int(right > 0.0f ? unsigned(right) : 0u) - out.x;
    out.height = int(top > 0.0f ? unsigned(top) : 0u) - out.y;
    return out;
}

// Mirrors the rectangle vertically, for the screen only; an active render texture leaves it as it
// is. On a screen 600 high, y 100 with height 200 gives top 500 and bottom 300, hence y 300.
void FlipScreenRectIfNeeded(const GfxDeviceBase& device, RectInt& rect)
{
    // The GL ES devices keep OpenGL's lower-left window origin.
    if (!device.GetProjectionFlipY() || device.GetActiveRenderTexture() != nullptr)
        return;
    RenderingServices* services = GetRenderingServices();
    const int screenHeight = services != nullptr ? services->GetScreenHeight() : 0;
    const int top = screenHeight - rect.y;
    const int bottom = top - rect.height;
    // What falls below row 0 is cut off: y 500 with height 200 on a 600 screen gives bottom -100,
    // so y is 0 and the height 100.
    rect.y = std::max(0, std::min(bottom, top));
    rect.height = std::max(bottom, top) - rect.y;
}

void SetViewportFromRect(const Rectf& rect)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    RectInt r;
    r.x = int(std::floor(rect.x + 0.5f));
    r.y = int(std::floor(rect.y + 0.5f));
    r.width = rect.width + 0.5f > 0.0f ? int(unsigned(rect.width + 0.5f)) : 0;
    r.height = rect.height + 0.5f > 0.0f ? int(unsigned(rect.height + 0.5f)) : 0;
    FlipScreenRectIfNeeded(*device, r);
    device->SetViewport(r.x, r.y, r.width, r.height);
}

void MakePixelMatrix(const Rectf& rect, Matrix4x4f& out)
{
    out.SetOrtho(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height, -1.0f, 100.0f);
}

void GetHalfTexelOffset(float& x, float& y)
{
    x = 0.0f;
    y = 0.0f;
}

// Shifts the translation by the offset times the scale, which moves the input coordinates by minus
// the offset. GetHalfTexelOffset returns zeros, so the matrix currently comes out unchanged.
void ApplyHalfTexelOffset(bool flip, Matrix4x4f& matrix)
{
    float ox = 0.0f, oy = 0.0f;
    GetHalfTexelOffset(ox, oy);
    if (flip)
        oy = -oy;
    matrix.Get(0, 3) -= matrix.Get(0, 0) * ox;
    matrix.Get(1, 3) -= matrix.Get(1, 1) * oy;
}

// Without setViewToIdentity the device's view stays in force and is applied before the pixel
// projection. The world matrix is left alone either way.
void LoadPixelMatrix(const Rectf& rect, GfxDeviceBase& device, bool setViewToIdentity, bool flip)
{
    Matrix4x4f projection;
    MakePixelMatrix(rect, projection);
    ApplyHalfTexelOffset(flip, projection);
    device.SetProjectionMatrix(projection);
    if (setViewToIdentity)
    {
        Matrix4x4f identity;
        identity.SetIdentity();
        device.SetViewMatrix(identity.GetPtr());
    }
}

// Maps the unit square to the whole viewport and replaces both projection and view, but not the
// world matrix.
void LoadFullScreenOrthoMatrix(float nearPlane, float farPlane, bool /*noOffset*/, GfxDeviceBase& device)
{
    // No half-texel offsets on this device family: c = d = 0.
    Matrix4x4f projection;
    projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, nearPlane, farPlane);
    device.SetProjectionMatrix(projection);
    Matrix4x4f identity;
    identity.SetIdentity();
    device.SetViewMatrix(identity.GetPtr());
}

void SetupPixelCorrectCoordinates()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    if (device == nullptr || manager == nullptr)
        return;
    const Rectf window = manager->GetWindowRect();
    RectInt r = RoundRectToPixels(window);
    FlipScreenRectIfNeeded(*device, r);
    device->SetViewport(r.x, r.y, r.width, r.height);
    LoadPixelMatrix(window, *device, true, false);
}

namespace CameraUtilDetail
{
void MultiplyPoint4(const Matrix4x4f& m, float x, float y, float z, float out[4])
{
    for (int row = 0; row < 4; ++row)
        out[row] = m.Get(row, 0) * x + m.Get(row, 1) * y + m.Get(row, 2) * z + m.Get(row, 3);
}
}

// The result holds pixels in x and y and the depth along the view in z. A point behind the camera
// still returns true, with a negative z, so callers must check the sign themselves.
bool CameraProject(const Vector3f& p, const Matrix4x4f& cameraToWorld, const Matrix4x4f& worldToClip,
    const RectInt& viewport, Vector3f& out)
{
    float clip[4];
    CameraUtilDetail::MultiplyPoint4(worldToClip, p.x, p.y, p.z, clip);
    // Written as a negated comparison so that a NaN w is rejected too.
    if (!(std::fabs(clip[3]) > 0.0000001f))
    {
        out = Vector3f(0.0f, 0.0f, 0.0f);
        return false;
    }
    // Clip -1 to 1 spans the viewport: 0.5 in one 800 wide at x 0 gives 800 * 1.5 * 0.5 = 600.
    out.x = float(viewport.x) + float(viewport.width) * (clip[0] / clip[3] + 1.0f) * 0.5f;
    out.y = float(viewport.y) + float(viewport.height) * (clip[1] / clip[3] + 1.0f) * 0.5f;
    const Vector3f position = cameraToWorld.GetPosition();
    const Vector3f axis = cameraToWorld.GetAxisZ();
    const Vector3f d(p.x - position.x, p.y - position.y, p.z - position.z);
    // The camera looks down its negative Z axis, so the sign is turned to make depth positive in
    // front.
    out.z = -(d.x * axis.x + d.y * axis.y + d.z * axis.z);
    return true;
}

// Inverse of CameraProject: p.z is a depth along the view, not a clip-space z. The viewport's
// width and height are divisors and must not be zero.
bool CameraUnProject(const Vector3f& p, const Matrix4x4f& cameraToWorld, const Matrix4x4f& clipToWorld,
    const RectInt& viewport, Vector3f& out)
{
    const float nx = (p.x - float(viewport.x)) * 2.0f / float(viewport.width) - 1.0f;
    const float ny = (p.y - float(viewport.y)) * 2.0f / float(viewport.height) - 1.0f;
    float v[4];
    // The clip depth 0.95 only picks some point on the pixel's ray; the code below moves it to the
    // requested depth.
    CameraUtilDetail::MultiplyPoint4(clipToWorld, nx, ny, 0.95f, v);
    if (!(std::fabs(v[3]) > 0.0000001f))
    {
        out = Vector3f(0.0f, 0.0f, 0.0f);
        return false;
    }
    const Vector3f q(v[0] / v[3], v[1] / v[3], v[2] / v[3]);
    const Vector3f position = cameraToWorld.GetPosition();
    const Vector3f axis = cameraToWorld.GetAxisZ();
    const Vector3f dir(q.x - position.x, q.y - position.y, q.z - position.z);
    const float t = -(axis.x * dir.x + axis.y * dir.y + axis.z * dir.z);
    // The perspective case divides by t, the depth of the picked point.
    if (std::fabs(t) < 0.000001f)
    {
        out = Vector3f(0.0f, 0.0f, 0.0f);
        return false;
    }
    // With a last row of 0, 0, 0, 1 the matrix keeps w at 1, so the rays are parallel and cannot
    // be scaled from the camera position.
    const bool orthographic = clipToWorld.Get(3, 0) == 0.0f && clipToWorld.Get(3, 1) == 0.0f &&
        clipToWorld.Get(3, 2) == 0.0f && clipToWorld.Get(3, 3) == 1.0f;
    if (orthographic)
    {
        // Slides along the axis from depth t to p.z: with t 95 and p.z 10, it moves 85 back
        // towards the camera.
        const float k = t - p.z;
        out = Vector3f(q.x + axis.x * k, q.y + axis.y * k, q.z + axis.z * k);
    }
    else
    {
        // Scales the ray from the camera position: with t 5 and p.z 10, the point lies twice as
        // far out.
        const float k = p.z / t;
        out = Vector3f(position.x + dir.x * k, position.y + dir.y * k, position.z + dir.z * k);
    }
    return true;
}

// Each plane is the last row plus or minus the x, y or z row, in lower, upper order for each axis.
// Normals point inwards, so an inside point gives a value of at least 0. The identity's first
// plane is normal (1, 0, 0), distance 1, which is zero at x = -1.
void ExtractProjectionPlanes(const Matrix4x4f& m, Plane planes[6])
{
    float rows[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            rows[r][c] = m.Get(r, c);
    const float sign[6] = {1, -1, 1, -1, 1, -1};
    const int source[6] = {0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 6; ++i)
    {
        float e[4];
        for (int c = 0; c < 4; ++c)
            e[c] = rows[3][c] + sign[i] * rows[source[i]][c];
        const float length = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        // A plane without a direction becomes all zeros instead of dividing by zero.
        const float inv = length > 0.0f ? 1.0f / length : 0.0f;
        planes[i].normal = Vector3f(e[0] * inv, e[1] * inv, e[2] * inv);
        planes[i].distance = e[3] * inv;
    }
}

// Reads the view and projection now on the device, so call it after both are set. The world matrix
// is left out, which puts the planes in world space.
void UpdateCameraClipPlanes(GfxDeviceBase& device)
{
    // Looked up by name once and kept; the six planes go to consecutive slots from this index.
    static const int first = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors,
        "nuvra_CameraWorldClipPlanes0");
    Matrix4x4f viewProjection;
    MultiplyMatrices4x4(&device.GetDeviceProjectionMatrix(), &device.GetViewMatrix(), &viewProjection);
    Plane planes[6];
    ExtractProjectionPlanes(viewProjection, planes);
    if (first < 0)
        return;
    for (int i = 0; i < 6; ++i)
        device.GetBuiltinParamValues().SetVector(first + i,
            Vector4f(planes[i].normal.x, planes[i].normal.y, planes[i].normal.z, planes[i].distance));
}

DeviceMVPMatricesState::DeviceMVPMatricesState(GfxDeviceBase& device) : m_Device(device)
{
    m_View = device.GetViewMatrix();
    m_World = device.GetWorldMatrix();
    m_Projection = device.GetProjectionMatrix();
}

// The planes come last because they are computed from the view and projection just restored.
DeviceMVPMatricesState::~DeviceMVPMatricesState()
{
    m_Device.SetProjectionMatrix(m_Projection);
    m_Device.SetViewMatrix(m_View.GetPtr());
    m_Device.SetWorldMatrix(m_World.GetPtr());
    UpdateCameraClipPlanes(m_Device);
}

// Leaves the world matrix out, so a change made to it during this object's life stays on the
// device.
DeviceViewProjMatricesState::DeviceViewProjMatricesState(GfxDeviceBase& device) : m_Device(device)
{
    m_View = device.GetViewMatrix();
    m_Projection = device.GetProjectionMatrix();
}

DeviceViewProjMatricesState::~DeviceViewProjMatricesState()
{
    m_Device.SetProjectionMatrix(m_Projection);
    m_Device.SetViewMatrix(m_View.GetPtr());
    UpdateCameraClipPlanes(m_Device);
}
