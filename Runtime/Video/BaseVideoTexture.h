// Video textures: textures whose pixels come from a stream of frames. The
// base sizes the graphics texture from the first frame (a power of two on
// devices without non-power-of-two textures), keeps the readable frame in
// memory with a spare column and row that repeat its edge, uploads it, and
// holds the playing and updated-this-frame flags. Every video texture is in
// the audio module's live list, which takes one frame per rendered frame.
// Main thread.
#pragma once

#include "Runtime/Audio/VideoTextureList.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <cstdint>
#include <vector>

class BaseVideoTexture : public Texture, public VideoTextureEntry
{
public:
    BaseVideoTexture(MemoryLabel label, ObjectCreationMode mode);
    ~BaseVideoTexture() override;

    int GetDimension() const override { return kTexDim2D; }
    int GetDataWidth() const override { return m_DataWidth; }
    int GetDataHeight() const override { return m_DataHeight; }
    bool HasMipMap() const override { return false; }
    int CountMipmaps() const override { return 1; }
    // The current frame, converted into the destination's format; false
    // without a frame in memory.
    bool ExtractImage(ImageReference* destination, int imageIndex = 0) const override;
    void UnloadFromGfxDevice(bool) override {}
    void UploadToGfxDevice() override {}

    virtual void UpdateFrame() {}
    virtual void Play() { m_IsPlaying = true; }
    virtual void Pause() { m_IsPlaying = false; }
    virtual void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }
    virtual int GetVideoRotationAngle() const { return 0; }
    virtual bool IsVideoVerticallyMirrored() const { return false; }
    // The frame buffer's pixel format (ARGB32 in the base).
    virtual int GetBufferTextureFormat() const;
    virtual bool CanSetReadable(bool) const { return true; }
    void SetReadable(bool readable);
    bool IsReadable() const { return m_IsReadable; }
    bool DidUpdateThisFrame() const { return m_UpdatedThisFrame; }

    // Sizes, frame buffer and graphics texture for a frame size; false when
    // the buffer's size overflows (reported).
    bool InitVideoMemory(int width, int height);
    void ReleaseVideoMemory();
    // Repeats the frame's edge into the spare column and row and uploads.
    void UploadTextureData();
    // A non-readable texture's frame, held elsewhere, goes straight to the
    // graphics texture (rows of width pixels, clipped to the texture); the
    // first one after InitVideoMemory makes the texture.
    void UploadHeldFrame(const uint32_t* pixels, int width, int height, bool first);

    uint32_t* GetFrameBuffer() { return m_FrameBuffer.empty() ? nullptr : m_FrameBuffer.data() + m_BufferWidth; }
    const uint32_t* GetFrameBuffer() const { return m_FrameBuffer.empty() ? nullptr : m_FrameBuffer.data() + m_BufferWidth; }
    int GetBufferWidth() const { return m_BufferWidth; }
    int GetBufferHeight() const { return m_BufferHeight; }
    int GetTextureWidth() const { return m_TextureWidth; }
    int GetTextureHeight() const { return m_TextureHeight; }

    // The audio module's walk of the live list.
    void StopVideoTexture() override;
    void PauseVideoTexture() override { Pause(); }
    void UpdateVideoTexture() override;

private:
    void CreateGfxTexture(bool uploadFrame);
    void UploadFullTexture(const uint32_t* pixels);
    int ColorSpaceForUpload() const;

    // One spare row before the frame (the allocation's first row).
    std::vector<uint32_t> m_FrameBuffer;
    int m_DataWidth = 16, m_DataHeight = 16;
    int m_TextureWidth = 16, m_TextureHeight = 16;
    int m_BufferWidth = 0, m_BufferHeight = 0;
    bool m_IsPlaying = false;
    bool m_UpdatedThisFrame = false;
    bool m_IsReadable = true;
};
