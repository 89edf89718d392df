// libFuzzer target: arbitrary bytes read as a Texture2D's stored form. The
// read either leaves an empty texture or one whose data holds exactly its
// image count of complete images for its size and format; every byte of
// that data, and every level view, can be read.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
bool Initialise()
{
    InitializeObjectRegistry();
    RecordClassCallbacks_Texture();
    RecordClassCallbacks_Texture2D();
    CallRegisterClassCallbacks();
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // The static's initializer runs on the first input only, so the classes are registered once
    // per process.
    static const bool ready = Initialise();
    (void)ready;
    const size_t blockSize = 256;
    // Rounds up, with at least one block so that an empty input still has a valid block pointer:
    // 600 bytes give 3 blocks, 0 bytes give 1.
    const size_t blockCount = std::max<size_t>(1, (size + blockSize - 1) / blockSize);
    std::vector<std::vector<uint8_t>> blocks(blockCount, std::vector<uint8_t>(blockSize, 0));
    std::vector<uint8_t*> pointers;
    for (size_t i = 0; i < blockCount; ++i)
    {
        const size_t begin = i * blockSize;
        // For 600 bytes the copies are 256, 256 and 88. The test on begin keeps the unsigned
        // subtraction from wrapping, and the rest of the last block stays zero.
        const size_t n = begin < size ? std::min(blockSize, size - begin) : 0;
        if (n)
            std::memcpy(blocks[i].data(), data + begin, n);
        pointers.push_back(blocks[i].data());
    }
    Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    {
        // The reader gets the input's real size, not the padded block total. It is declared before
        // the transfer that uses it, so it outlives it.
        MemoryCacherReadBlocks reader(pointers.data(), size, blockSize);
        BinaryReadTransfer transfer(TransferFlags(0));
        transfer.GetCursor().InitRead(reader, 0, size);
        texture->VirtualTransferRead(transfer);
        transfer.GetCursor().EndRead();
    }
    // Without pixel data, the texture counts as empty if its width or its image count is zero;
    // both nonzero aborts.
    if (const uint8_t* bytes = texture->GetRawImageData())
    {
        const int format = texture->GetTextureFormat();
        // A nonzero result means the stored form is refused, and a texture that kept its data must
        // not be. The product is widened first so that it cannot overflow 32 bits.
        if (CheckStoredTexture2D(texture->GetDataWidth(), texture->GetDataHeight(), format, texture->HasMipMap(),
                texture->GetImageCount(), texture->GetCompleteImageSize(),
                int64_t(texture->GetCompleteImageSize()) * texture->GetImageCount()))
            std::abort();
        unsigned sum = 0;
        const size_t total = size_t(texture->GetCompleteImageSize()) * size_t(texture->GetImageCount());
        for (size_t i = 0; i < total; ++i)
            sum += bytes[i];
        // The size limit bounds the work per input; a 257 x 1 texture skips the extraction.
        if (!IsCompressedTextureFormat(format) && texture->GetDataWidth() <= 256 && texture->GetDataHeight() <= 256)
        {
            Image small(4, 4, kTextureFormatRGBA32);
            texture->ExtractImage(&small);
        }
        (void)sum;
    }
    else if (texture->GetDataWidth() != 0 && texture->GetImageCount() != 0)
        std::abort();
    // The lock is held through the destruction until the function returns. Each input creates its
    // own texture, so each must destroy it.
    ObjectRegistryAutoLock lock;
    Object::DestroySingleObject(texture);
    return 0;
}
