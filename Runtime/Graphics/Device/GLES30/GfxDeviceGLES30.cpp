// The OpenGL ES 3.0 device: what differs from the ES 2.0 device.
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/DynamicGLES3VBO.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramCacheGLES.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Sets up and tears down the ES 3.0 device and carries its work outside render targets: constant
// buffers, GPU skinning, texture binding and upload, vertex buffers, the end of a frame and
// recovery from a lost context. Constant values are first written into CPU copies keyed by
// interned name; FlushConstantBuffers later uploads the dirty ones and binds them where the
// program expects them. Texture uploads and skinning are handed on to helpers. ReloadResources
// depends on order: names from the old context are dropped first, then buffers and resources are
// rebuilt, and last the back buffer is bound again.
void RegisterGfxDeviceGLES30()
{
    if (GetGfxDeviceCreator(3) == nullptr)
        SetGfxDeviceCreator(3, CreateGfxDeviceGLES30);
}

GfxDevice* CreateGfxDeviceGLES30()
{
    // The capabilities are filled in before the device exists, because its methods read them, for
    // instance hasTransformFeedbackSkinning and maxSamples.
    InitGLES30Caps(GetGraphicsCaps());
    return new GfxDeviceGLES30();
}

GfxDeviceGLES30::GfxDeviceGLES30()
    : GfxDeviceGLES20("Creating OpenGL ES 3.0 graphics device\n")
{
    m_Renderer = kGfxRendererOpenGLES30;
    m_FixedFunctionVersion = 300;
    m_UnbindAfterTextureParams = false;
    // Until the shell hands its surfaces over, the back buffer is the
    // default framebuffer, described by two surfaces without storage.
    m_DummyColor = new DummyRenderSurfaceGLES30(true, 0, 0);
    m_DummyDepth = new DummyRenderSurfaceGLES30(false, 0, 0);
    m_DummyColor->samples = 1;
    // The flag marks the pair as the display's: DestroyRenderSurface leaves such records alone,
    // and SetRenderTargets treats a set made only of them as the back buffer.
    m_DummyColor->backBuffer = true;
    m_DummyDepth->backBuffer = true;
    SetBackBufferColorSurface(HandleOfSurfaceGLES30(m_DummyColor));
    SetBackBufferDepthSurface(HandleOfSurfaceGLES30(m_DummyDepth));
    // With no active framebuffer this records a target that has colour and one sample.
    NoteActiveTarget();
}

GfxDeviceGLES30::~GfxDeviceGLES30()
{
    ReleaseTransformFeedbackSkinning(false);
    ReleaseFixedFunctionPrograms();
    // The held index buffer goes back to the pool, so this has to come before the pool is emptied
    // at the end.
    ReleaseImmediateQuadBuffer();
    // False means the context is still alive: the GL buffers are deleted, not just forgotten.
    ReleaseConstantBuffers(false);
    delete m_FramebufferCache;
    m_FramebufferCache = nullptr;
    delete m_DummyColor;
    delete m_DummyDepth;
    delete m_DynamicVBO;
    // The pooled buffers die with the context's device: a later device must
    // not reuse names from a dead context.
    ReleaseAllDataBuffers(true);
}

// Blocks only grow. Declaring 64 bytes and then 32 keeps 64; declaring 96 afterwards keeps the
// first 64 bytes and fills the other 32 with zeros. A null name or a size of zero or less is
// ignored.
void GfxDeviceGLES30::CreateConstantBuffer(const char* name, int size)
{
    if (name == nullptr || size <= 0)
        return;
    ConstantBufferGLES30& block = m_ConstantBuffers[FastPropertyName::Intern(name)];
    if (size_t(size) > block.data.size())
    {
        block.data.resize(size_t(size), 0);
        block.dirty = true;
    }
}

// Finds the block by its declared name, not by the index, and creates or grows it on the way. The
// index is used unchecked: WriteConstantBufferValue tests it first, and FlushConstantBuffers loops
// within the range.
GfxDeviceGLES30::ConstantBufferGLES30& GfxDeviceGLES30::ConstantBufferFor(const ProgramParameterSet& params, int constantBuffer)
{
    const ConstantBuffer& declared = params.GetConstantBuffers()[size_t(constantBuffer)];
    ConstantBufferGLES30& block = m_ConstantBuffers[declared.name];
    // A negative declared size counts as zero, so it cannot turn into a huge size_t.
    if (size_t(std::max(declared.size, 0)) > block.data.size())
    {
        block.data.resize(size_t(declared.size), 0);
        block.dirty = true;
    }
    return block;
}

void GfxDeviceGLES30::WriteConstantBufferValue(const ProgramParameterSet& params, int constantBuffer, int offset,
    const void* data, size_t bytes)
{
    if (constantBuffer < 0 || size_t(constantBuffer) >= params.GetConstantBuffers().size() || offset < 0 || data == nullptr)
        return;
    ConstantBufferGLES30& block = ConstantBufferFor(params, constantBuffer);
    // Testing bytes first keeps the subtraction from wrapping. In a 64-byte block a 16-byte value
    // is accepted at offset 48 and refused at 49.
    if (bytes > block.data.size() || size_t(offset) > block.data.size() - bytes)
        return;
    uint8_t* at = block.data.data() + offset;
    // Writing the value that is already there does not mark the block dirty, so it costs no
    // upload.
    if (std::memcmp(at, data, bytes) == 0)
        return;
    std::memcpy(at, data, bytes);
    block.dirty = true;
}

void GfxDeviceGLES30::FlushConstantBuffers(const ProgramParameterSet& params)
{
    const std::vector<ConstantBuffer>& declared = params.GetConstantBuffers();
    for (size_t i = 0; i < declared.size(); ++i)
    {
        // Without a binding index there is nothing to bind to; the block keeps its dirty flag for
        // a program that does use it.
        if (declared[i].bindIndex < 0)
            continue;
        ConstantBufferGLES30& block = ConstantBufferFor(params, int(i));
        if (block.data.empty())
            continue;
        // No buffer yet, or its name was dropped with a lost context. An uploadedSize of 0 sends
        // the upload below to glBufferData, because glBufferSubData needs storage that already
        // exists.
        if (block.buffer == 0)
        {
            glGenBuffers(1, &block.buffer);
            block.uploadedSize = 0;
            block.dirty = true;
        }
        if (block.dirty)
        {
            glBindBuffer(GL_UNIFORM_BUFFER, block.buffer);
            // Storage is allocated again only when the block has changed size since its last
            // upload; otherwise the existing storage is refilled.
            if (block.uploadedSize != block.data.size())
                glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(block.data.size()), block.data.data(), GL_DYNAMIC_DRAW);
            else
                glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(block.data.size()), block.data.data());
            block.uploadedSize = block.data.size();
            block.dirty = false;
        }
        // Clean blocks are bound too, since another program may have put a different buffer on the
        // same binding point.
        glBindBufferBase(GL_UNIFORM_BUFFER, GLuint(declared[i].bindIndex), block.buffer);
    }
}

// The result is the live vector inside the map, not a copy. Later writes show through it, and
// growth of the block can move its bytes, so a data() pointer must not be kept across calls.
const std::vector<uint8_t>* GfxDeviceGLES30::GetConstantBufferData(const char* name) const
{
    auto found = m_ConstantBuffers.find(FastPropertyName::Intern(name));
    return found != m_ConstantBuffers.end() ? &found->second.data : nullptr;
}

void GfxDeviceGLES30::ReleaseConstantBuffers(bool contextLost)
{
    // After a context loss the names are gone; the values stay and are
    // uploaded into new buffers at the next draw.
    for (auto& entry : m_ConstantBuffers)
    {
        if (!contextLost && entry.second.buffer != 0)
            glDeleteBuffers(1, &entry.second.buffer);
        entry.second.buffer = 0;
        entry.second.uploadedSize = 0;
        entry.second.dirty = true;
    }
}

DynamicVBO* GfxDeviceGLES30::GetDynamicVBO()
{
    if (m_DynamicVBO == nullptr)
        m_DynamicVBO = new DynamicGLES3VBO();
    return m_DynamicVBO;
}

GPUSkinningInfo* GfxDeviceGLES30::CreateGPUSkinningInfo()
{
    if (!GetGraphicsCaps().gles.hasTransformFeedbackSkinning)
        return nullptr;
    return new TransformFeedbackSkinningInfo();
}

void GfxDeviceGLES30::DeleteGPUSkinningInfo(GPUSkinningInfo* info)
{
    delete info;
}

bool GfxDeviceGLES30::SkinOnGPU(GPUSkinningInfo* info, bool lastInBatch)
{
    if (info == nullptr)
    {
        // A batch may end on a mesh without a skinning object; the flush is then made here, and
        // false reports that this mesh was not skinned on the GPU.
        if (lastInBatch)
            FlushTransformFeedbackSkinning();
        return false;
    }
    return info->Skin(lastInBatch);
}

void GfxDeviceGLES30::UpdateSkinSourceData(GPUSkinningInfo* info, const void* vertices, const void* influences,
    bool meshChanged)
{
    if (info != nullptr)
        info->UploadSourceVertices(vertices, influences, meshChanged);
}

void GfxDeviceGLES30::UpdateSkinBonePoses(GPUSkinningInfo* info, int boneCount, const Matrix4x4f* bones)
{
    if (info != nullptr)
        info->UploadBonePoses(boneCount, bones);
}

void GfxDeviceGLES30::SetTexture(ShaderType, int unit, int, int textureID, int dimension, float mipBias)
{
    if (unit < 0 || unit >= StateCacheGLES20::kMaxTextureUnits)
    {
        ErrorString("Invalid texture unit");
        return;
    }
    const GLuint name = LookupGLTexture(textureID);
    StateCacheGLES20& cache = GetStateCache();
    // The unit becomes active even when nothing is bound below. Callers such as MakeTextureSurface
    // and GrabIntoRenderTexture issue texture calls right after this one and rely on it.
    cache.ActiveTexture(unit);
    if (dimension == 1 || name == 0)
        return;
    TextureUnitCacheGLES& slot = cache.textureUnits[unit];
    // Infinity stands for no bias given, and the unit keeps the one it had.
    if (!std::isinf(mipBias))
        slot.mipBias = mipBias;
    // The cached name is trusted only for units below texUnitsInUse; above that the bind is made
    // even when the names match.
    if (unit < cache.texUnitsInUse && slot.texture == name)
        return;
    const GLenum target = dimension == 4 ? GL_TEXTURE_CUBE_MAP : dimension == 3 ? GL_TEXTURE_3D : GL_TEXTURE_2D;
    glBindTexture(target, name);
    RecordUnitTexture(unit, name, dimension);
}

// The unnamed argument is the upload flags, which play no part here; the cube and 3D uploads
// ignore theirs as well.
void GfxDeviceGLES30::UploadTexture2D(int textureID, int dimension, const uint8_t* data, size_t dataSize, int width,
    int height, int format, int mipCount, unsigned, int skipMipLevels, int colorSpace)
{
    UploadTexture2DGLES30(*this, textureID, dimension, data, dataSize, width, height, format, mipCount, skipMipLevels, colorSpace);
}

void GfxDeviceGLES30::UploadTextureSubData2D(int textureID, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
    int width, int height, int format, int colorSpace)
{
    UploadTextureSubData2DGLES30(*this, textureID, data, dataSize, mipLevel, x, y, width, height, format, colorSpace);
}

void GfxDeviceGLES30::UploadTextureCube(int textureID, const uint8_t* data, size_t faceSize, int size, int format,
    int mipCount, unsigned, int colorSpace)
{
    UploadTextureCubeGLES30(*this, textureID, data, faceSize, size, format, mipCount, colorSpace);
}

void GfxDeviceGLES30::UploadTexture3D(int textureID, const uint8_t* data, size_t dataSize, int width, int height, int depth,
    int format, int mipCount, unsigned)
{
    UploadTexture3DGLES30(*this, textureID, data, dataSize, width, height, depth, format, mipCount);
}

void GfxDeviceGLES30::DeleteTexture(int textureID)
{
    GfxDeviceGLES20::DeleteTexture(textureID);
    // That driver hands a deleted name out again while the GPU still reads
    // the old texture; taking one name keeps it out of reach.
    if (GetGraphicsCaps().gles.isMaliEmulator)
    {
        GLuint unused = 0;
        glGenTextures(1, &unused);
    }
}

VBO* GfxDeviceGLES30::CreateVBO()
{
    return CreateGLES3VBO(*this);
}

void GfxDeviceGLES30::EndFrame()
{
    // The frame's depth is not needed once it ends.
    if (m_ActiveFramebuffer == nullptr && GetActiveFramebufferName() == 0)
    {
        // The default framebuffer calls its buffer GL_DEPTH, not GL_DEPTH_ATTACHMENT, which is why
        // the test above also asks for name 0.
        const GLenum depth = GL_DEPTH;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    }
    GfxDeviceGLES20::EndFrame();
    TickDataBufferPool();
}

void GfxDeviceGLES30::ReloadResources()
{
    // The old context's framebuffers and pooled renderbuffers are gone:
    // forgotten before anything below could be given one of their names.
    if (m_FramebufferCache != nullptr)
        m_FramebufferCache->ForgetAll();
    // Both pointers refer to records of the cache just emptied. While they are null the active
    // name reads as 0, until SetBackBuffer below looks a framebuffer up again.
    m_ActiveFramebuffer = nullptr;
    m_BackBufferFramebuffer = nullptr;
    // Stale wrappers must not be handed to the buffers rebuilding next.
    ReleaseAllDataBuffers();
    ReleaseConstantBuffers(true);
    ReleaseTransformFeedbackSkinning(true);
    ForgetFixedFunctionPrograms();
    ForgetImmediateQuadBuffer();
    RecreateAllVBOs();
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.GetDynamicVBO();
    hooks.RecreateBuffers();
    GetDynamicVBO()->Recreate();
    ReloadResourceKinds(kReloadTextures | kReloadShaders | kReloadRenderTextures);
    // These names belong to the old context and must not be bound in the new one.
    GetStateCache().readbackFramebuffer = 0;
    GetStateCache().grabFramebuffer = 0;
    // Passing in the current pair looks its framebuffer up in the emptied cache and binds it.
    SetBackBuffer(GetBackBufferColor(), GetBackBufferDepth());
    InvalidateState();
}
