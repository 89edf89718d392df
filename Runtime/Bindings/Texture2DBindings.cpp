// Internal calls of NuvraEngine.Texture2D that scripts use to make and paint
// textures of their own: creation, sampling state, pixels, encoding and
// the global texture settings.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Bindings/WWWBindings.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Textures/BuiltinTextures.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/SparseTexture.h"
#include "Runtime/Graphics/Textures/Texture3D.h"
#include "Runtime/Graphics/Textures/TextureAtlas.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Texture2DBindingsDetail
{
    // These numbers index the table behind GetCommonScriptingClasses().GetClass. The class found
    // at a slot becomes the element type of a script array whose elements are then written
    // natively as ColorRGBA, ColorRGBA32 or Rectf, so slot, managed class and native struct have
    // to agree in layout. If that table is reordered, these constants must follow it.
    constexpr int kColorSlot = 13;
    constexpr int kColor32Slot = 14;
    constexpr int kRectSlot = 6;

    // The texture behind a script's reference whose pixels scripts may
    // touch; a texture without a readable copy raises and gives null.
    template<class T = Texture2D>
    T* Readable(MonoObject* self)
    {
        // Two different failures come back as the same null: a reference that does not resolve,
        // and a texture that resolves but has no readable pixels. Callers therefore just stop on
        // null and report nothing more themselves.
        T* texture = ResolveNativeObjectOrThrow<T>(self);
        if (texture != nullptr && !texture->IsReadable())
        {
            RaiseNuvraException("Texture '%s' is not readable, the texture memory can not be accessed from scripts. "
                                "You can make the texture readable in the Texture Import Settings.",
                texture->GetName());
            return nullptr;
        }
        return texture;
    }

    // Gives the length of one side at a mip level: it halves once per level, rounds down and stops
    // at 1. A side of 5 at level 1 gives 2, and a side of 4 at level 5 gives 4 >> 5 = 0, raised to
    // 1. The clamp keeps the shift within 0 to 31, because shifting a 32-bit int by a negative
    // amount or by 32 and more is undefined. It does not check that the texture has the level, so
    // callers that care must do so.
    int LevelSide(int side, int level) { return std::max(1, side >> std::clamp(level, 0, 31)); }

    // The size the texture refuses is logged by the texture; the script gets
    // an exception and its object stays unbound.
    void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap,
        MonoBoolean linear, void* nativeTexture)
    {
        GuardInternalCall([&] {
            // Self is checked before anything is allocated, so this exit has no native texture to
            // clean up.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            // The native texture is built in a fixed order: allocate, assign an instance ID,
            // Reset, then InitTexture. The script object is bound only after InitTexture accepts
            // the arguments.
            Texture2D* texture = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(texture);
            texture->Reset();
            // The mip-map switch becomes a flag word, the image count is 1, and the native handle
            // travels as an integer. Cubemap_Internal_Create makes the matching call with 6 images
            // and no handle.
            if (!texture->InitTexture(width, height, format, mipmap != 0 ? kTextureInitMipMap : 0, 1,
                    reinterpret_cast<intptr_t>(nativeTexture)))
            {
                // The object is destroyed while nothing has been bound to it, so the script's
                // reference can't end up pointing at a dead texture.
                DestroyObjectNow(texture);
                RaiseNuvraException("Failed to create texture because of invalid parameters.");
                return;
            }
            // The sense is inverted on the way in: linear true stores 0, linear false stores 1. It
            // is set after InitTexture has succeeded and before AwakeFromLoad runs.
            texture->SetStoredColorSpace(linear != 0 ? 0 : 1);
            // Binding comes before AwakeFromLoad, so the script object and the native texture are
            // already linked when the texture wakes.
            BindManagedObject(self, *texture);
            texture->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    // Paints one pixel of image 0. The colour arrives by pointer, and the coordinates are handed
    // to the texture as given, with no range check at this level.
    void Texture2D_INTERNAL_CALL_SetPixel(MonoObject* self, int x, int y, const ColorRGBA* colour)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = Readable(self))
                texture->SetPixel(0, x, y, *colour);
        });
    }

    void Texture2D_SetPixels(MonoObject* self, int x, int y, int width, int height, MonoArray* colours, int mipLevel)
    {
        // The block, the array length and the level go to the texture together; nothing here
        // compares width times height with the number of colours supplied.
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return;
            // The texture is resolved before the array is looked at, so when both are bad the
            // texture's error is the one reported.
            if (colours == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // An empty array has no element 0 to take the address of, so a null pointer with a
            // count of 0 is passed instead.
            const size_t count = GetScriptingArrayLength(colours);
            texture->SetPixels(x, y, width, height, int(count),
                count != 0 ? GetScriptingArrayElementPtr<ColorRGBA>(colours, 0) : nullptr, mipLevel);
        });
    }

    // The array comes back even when the texture refuses the block (its
    // elements then stay zero).
    MonoArray* Texture2D_GetPixels(MonoObject* self, int x, int y, int width, int height, int mipLevel)
    {
        // The return type is spelled out because the body returns both nullptr and a MonoArray*,
        // from which a lambda can't deduce a single type.
        return GuardInternalCall([&]() -> MonoArray* {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return nullptr;
            // Negative sides count as 0, so a width of -4 and a height of 8 give an empty array,
            // not null. Widening to size_t before multiplying matters on 64-bit builds: 65536 by
            // 65536 is 4294967296, which overflows an int.
            const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColorSlot), count);
            // The texture writes straight into the script array's storage, which was sized from
            // the same width and height. With no elements there is nothing to point at, so the
            // call is skipped.
            if (count != 0)
                texture->GetPixels(x, y, width, height, mipLevel, GetScriptingArrayElementPtr<ColorRGBA>(array, 0));
            return array;
        });
    }

    // Reads a whole mip level as byte colours. The caller gives no block size, so the array length
    // is worked out from the texture's own dimensions.
    MonoArray* Texture2D_GetPixels32(MonoObject* self, int mipLevel)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return nullptr;
            // LevelSide accepts any level number, so this test is what ties the request to levels
            // the texture has. With 9 levels, 0 to 8 pass. A bad level is reported through
            // ErrorStringObject against the texture and the script receives null.
            if (mipLevel < 0 || mipLevel >= texture->CountMipmaps())
            {
                ErrorStringObject(FormatString("GetPixels32 failed: invalid miplevel, must be between 0 and %d",
                                      texture->CountMipmaps()),
                    texture->GetInstanceID());
                return nullptr;
            }
            // A 256 by 64 texture at level 7 gives 256 >> 7 = 2 and 64 >> 7 = 0, raised to 1, so 2
            // elements. LevelSide is at least 1, so the count can't be 0 and element 0 can be
            // addressed without a test.
            const size_t count = size_t(LevelSide(texture->GetDataWidth(), mipLevel))
                * size_t(LevelSide(texture->GetDataHeight(), mipLevel));
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColor32Slot), count);
            texture->GetPixels32(mipLevel, GetScriptingArrayElementPtr<ColorRGBA32>(array, 0));
            return array;
        });
    }

    // Uses the plain resolve, since counting levels doesn't touch the pixels. A texture without a
    // readable copy still answers; a reference that fails to resolve gives 0.
    int Texture2D_get_mipmapCount(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            return texture != nullptr ? texture->CountMipmaps() : 0;
        });
    }

    // The format is handed over as its raw number, and 0 is also the result when the reference
    // does not resolve.
    int Texture2D_get_format(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            return texture != nullptr ? texture->GetTextureFormat() : 0;
        });
    }

    // No readable check: loading replaces the pixels wholesale. A texture
    // in a block-compressed format is compressed again after loading.
    MonoBoolean Texture2D_LoadImage(MonoObject* self, MonoArray* data)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            // This lambda names MonoBoolean as its return type because its exits are plain bool
            // values while the binding hands MonoBoolean back.
            if (texture == nullptr)
                return false;
            if (data == nullptr)
            {
                RaiseNullException("(null)");
                return false;
            }
            // The format is read before LoadImage, so the decision to compress rests on what the
            // texture was before the load, even if loading changes its format.
            const int format = texture->GetTextureFormat();
            const bool compress = format == 10 || format == 11 || format == 12;
            const size_t size = GetScriptingArrayLength(data);
            // An empty array is still passed on, as a null pointer with size 0, and the texture's
            // answer to that becomes the result. A null array was already turned away above with
            // an exception.
            const bool loaded =
                texture->LoadImage(size != 0 ? GetScriptingArrayElementPtr<uint8_t>(data, 0) : nullptr, size);
            // Compression runs only after a successful load, and with the argument false, which is
            // what Texture2D_INTERNAL_CALL_Compress passes when a script asks for no high quality.
            // Its outcome does not alter the returned value.
            if (loaded && compress)
                texture->Compress(false);
            return loaded;
        });
    }

    // Takes a new format and mip-map choice along with the size. It uses the plain resolve,
    // whereas the size-only form below goes through Readable.
    MonoBoolean Texture2D_Resize(MonoObject* self, int width, int height, int format, MonoBoolean hasMipMap)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            return texture != nullptr && texture->Resize(width, height, format, hasMipMap != 0);
        });
    }

    // Changes the size alone: the current format and mip-map state are read back from the texture
    // and passed to the same Resize. A texture without a readable copy raises in Readable and the
    // result is false.
    MonoBoolean Texture2D_Internal_ResizeWH(MonoObject* self, int width, int height)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Texture2D* texture = Readable(self);
            return texture != nullptr
                && texture->Resize(width, height, texture->GetTextureFormat(), texture->HasMipMap());
        });
    }

    // Resolves without the readable check, so whether the pixels can be compressed is left to the
    // texture's own Compress.
    void Texture2D_INTERNAL_CALL_Compress(MonoObject* self, MonoBoolean highQuality)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self))
                texture->Compress(highQuality != 0);
        });
    }

    // Null when the encoder fails; the bytes are copied out of its buffer.
    MonoArray* Encode(MonoObject* self, int kind, int quality)
    {
        // Shared body of the PNG and JPG calls; kind selects the encoder, 0 for PNG and 1 for JPG
        // as the two wrappers pass it.
        return GuardInternalCall([&]() -> MonoArray* {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return nullptr;
            // The encoder fills a native buffer first because the encoded length isn't known until
            // it has finished, and a script array needs its length at creation.
            std::vector<uint8_t> buffer;
            if (!texture->EncodeTo(buffer, kind, quality))
                return nullptr;
            MonoArray* array = CreateScriptingArray(mono_get_byte_class(), buffer.size());
            // A successful encode with no bytes gives an empty array, which a script can tell
            // apart from the null of a failed one. The test also avoids asking for element 0 of
            // that empty array.
            if (!buffer.empty())
                std::memcpy(GetScriptingArrayElementPtr<uint8_t>(array, 0), buffer.data(), buffer.size());
            return array;
        });
    }

    // The shared body takes a quality whatever the kind, so the PNG call supplies a fixed 75 that
    // scripts can't change.
    MonoArray* Texture2D_EncodeToPNG(MonoObject* self) { return Encode(self, 0, 75); }
    MonoArray* Texture2D_EncodeToJPG(MonoObject* self, int quality)
    {
        // Out-of-range quality is pulled to the nearest end and not refused: 150 becomes 100 and
        // -5 becomes 0.
        return Encode(self, 1, std::clamp(quality, 0, 100));
    }

    MonoObject* Texture2D_get_blackTexture()
    {
        return GuardInternalCall([&]() -> MonoObject* {
            // Creation comes first because the black texture may not exist until the built-in set
            // has been made; the null test below covers the case where it still doesn't.
            CreateBuiltinTextures();
            Texture2D* black = BuiltinBlackTexture();
            if (black == nullptr)
                return nullptr;
            // The upload is skipped once the texture reports itself uploaded, so repeated reads of
            // the property don't send it again.
            if (!black->IsTextureUploaded())
                black->UploadTexture(false);
            return GetOrCreateManagedObject(black);
        });
    }

    // Exactly the texture's data size is copied; a shorter array would be
    // read past its end and is refused.
    void Texture2D_LoadRawTextureData(MonoObject* self, MonoArray* data)
    {
        // Fills the texture's raw storage from script bytes in one copy, with no conversion. Apply
        // isn't called from here; it is a separate binding.
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return;
            if (data == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // The amount is the complete size of one image times the number of images, so it
            // depends on the texture and not on the array. If it comes to 4096 bytes, an array of
            // 4000 is refused, and one of 5000 is accepted with its last 904 bytes ignored.
            const size_t size = size_t(texture->GetCompleteImageSize()) * size_t(texture->GetImageCount());
            if (GetScriptingArrayLength(data) < size)
            {
                RaiseNuvraException("LoadRawTextureData: not enough data provided (will result in overread).");
                return;
            }
            // A texture with no raw storage is left untouched and no error is raised from here.
            if (size != 0 && texture->GetRawImageData() != nullptr)
                std::memcpy(texture->GetRawImageData(), GetScriptingArrayElementPtr<uint8_t>(data, 0), size);
        });
    }

    // Null or destroyed entries, and ones without a readable copy, are
    // packed as empty; the array of rectangles matches the input's length.
    MonoArray* Texture2D_PackTextures(MonoObject* self, MonoArray* textures, int padding, int maximumAtlasSize,
        MonoBoolean makeNoLongerReadable)
    {
        // Packs the given textures into the one self refers to. The atlas itself is resolved
        // without a readable check; that check applies to the sources.
        return GuardInternalCall([&]() -> MonoArray* {
            Texture2D* atlas = ResolveNativeObjectOrThrow<Texture2D>(self);
            if (atlas == nullptr)
                return nullptr;
            if (textures == nullptr)
            {
                RaiseNullException("(null)");
                return nullptr;
            }
            const size_t count = GetScriptingArrayLength(textures);
            // The list starts out as nulls and keeps one slot per input, so index i means the same
            // texture in the input, in sources and in rects. Dropping unusable entries would shift
            // the rectangles scripts look up by index.
            std::vector<Texture2D*> sources(count, nullptr);
            for (size_t i = 0; i < count; ++i)
            {
                // This is the variant without the throw, because one null or destroyed entry must
                // not end the whole call.
                Texture2D* source = ResolveNativeObject<Texture2D>(*GetScriptingArrayElementPtr<MonoObject*>(textures, i));
                if (source != nullptr && !source->IsReadable())
                {
                    // The unreadable source is reported against its own instance ID, then treated
                    // as an empty slot, and packing goes on with the others.
                    ErrorStringObject("Texture atlas needs textures to have Readable flag set!", source->GetInstanceID());
                    source = nullptr;
                }
                sources[i] = source;
            }
            std::vector<Rectf> rects(count);
            // Rectangles land in a native vector first, so a failed pack returns null before any
            // script array has been created.
            if (!PackTextureAtlas(atlas, maximumAtlasSize, int(count), sources.data(), rects.data(), padding, true,
                    makeNoLongerReadable != 0))
                return nullptr;
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kRectSlot), count);
            // Copies the rectangles by index. For an empty input the loop doesn't run and the
            // script gets an array of length 0.
            for (size_t i = 0; i < count; ++i)
                *GetScriptingArrayElementPtr<Rectf>(array, i) = rects[i];
            return array;
        });
    }

    // Declared on the Texture base, so it serves the derived texture kinds too. The pointer handed
    // out is the one the texture reports, or null when the reference does not resolve.
    void* Texture_GetNativeTexturePtr(MonoObject* self)
    {
        return GuardInternalCall([&]() -> void* {
            Texture* texture = ResolveNativeObjectOrThrow<Texture>(self);
            return texture != nullptr ? texture->GetNativeTexturePtr() : nullptr;
        });
    }

    int Texture_GetNativeTextureID(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture* texture = ResolveNativeObjectOrThrow<Texture>(self);
            // The ID is narrowed to int for the script, and 0 doubles as the answer for a
            // reference that does not resolve.
            return texture != nullptr ? int(texture->GetNativeTextureID()) : 0;
        });
    }

    // A refused size or format leaves the script's object unbound.
    void Cubemap_Internal_Create(MonoObject* self, int size, int format, MonoBoolean mipmap)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            // Follows the same order as Texture2D creation: build and initialise the native
            // cubemap, bind only on success, then wake it.
            Cubemap* cube = NUVRA_NEW_ALIGNED(Cubemap, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(cube);
            cube->Reset();
            // One size serves as both width and height because cube faces are square, and the
            // image count of 6 gives one image per face.
            if (!cube->InitTexture(size, size, format, mipmap != 0 ? kTextureInitMipMap : 0, 6))
            {
                DestroyObjectNow(cube);
                RaiseNuvraException("Failed to create texture because of invalid parameters.");
                return;
            }
            BindManagedObject(self, *cube);
            cube->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    // The face number goes in the argument where the Texture2D version passes image 0. It is
    // forwarded unchecked, as are x and y.
    void Cubemap_INTERNAL_CALL_SetPixel(MonoObject* self, int face, int x, int y, const ColorRGBA* colour)
    {
        GuardInternalCall([&] {
            if (Cubemap* cube = Readable<Cubemap>(self))
                cube->SetPixel(face, x, y, *colour);
        });
    }

    // Returns the colour by value, while the Texture2D counterpart writes through an out pointer;
    // the managed declarations have to match these differing shapes. If Readable gives null the
    // result is zero in all four channels.
    ColorRGBA Cubemap_GetPixel(MonoObject* self, int face, int x, int y)
    {
        return GuardInternalCall([&] {
            Cubemap* cube = Readable<Cubemap>(self);
            return cube != nullptr ? cube->GetPixel(face, x, y) : ColorRGBA(0, 0, 0, 0);
        });
    }

    // Reads one complete face at one mip level. The block starts at 0, 0 and its side is computed
    // here, so the script chooses just the face and the level.
    MonoArray* Cubemap_GetPixels(MonoObject* self, int face, int mipLevel)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Cubemap* cube = Readable<Cubemap>(self);
            if (cube == nullptr)
                return nullptr;
            // The width alone decides the size, since height equals it. A 128-wide cubemap at
            // level 2 has side 32, so the array holds 1024 colours. The face is the last argument
            // to GetPixels, after the destination pointer.
            const int side = LevelSide(cube->GetDataWidth(), mipLevel);
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColorSlot), size_t(side) * side);
            cube->GetPixels(0, 0, side, side, mipLevel, GetScriptingArrayElementPtr<ColorRGBA>(array, 0), face);
            return array;
        });
    }

    // Writes one complete face at one level, the counterpart of Cubemap_GetPixels with the same
    // side calculation.
    void Cubemap_SetPixels(MonoObject* self, MonoArray* colours, int face, int mipLevel)
    {
        GuardInternalCall([&] {
            Cubemap* cube = Readable<Cubemap>(self);
            if (cube == nullptr)
                return;
            if (colours == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // The side describes the block to fill, while count is what the script really
            // supplied. Both are passed on and no comparison is made here.
            const int side = LevelSide(cube->GetDataWidth(), mipLevel);
            const size_t count = GetScriptingArrayLength(colours);
            cube->SetPixels(0, 0, side, side, int(count),
                count != 0 ? GetScriptingArrayElementPtr<ColorRGBA>(colours, 0) : nullptr, mipLevel, face);
        });
    }

    // Needs a readable cubemap, like the pixel calls it usually follows. The second switch asks
    // for the readable copy to be given up, after which calls that go through Readable would
    // raise.
    void Cubemap_Apply(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable)
    {
        GuardInternalCall([&] {
            if (Cubemap* cube = Readable<Cubemap>(self))
                cube->Apply(updateMipmaps != 0, makeNoLongerReadable != 0);
        });
    }

    int Cubemap_get_format(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Cubemap* cube = ResolveNativeObjectOrThrow<Cubemap>(self);
            return cube != nullptr ? cube->GetTextureFormat() : 0;
        });
    }

    // Goes through the plain resolve, not Readable, and passes the region width to the cubemap
    // unchanged.
    void Cubemap_SmoothEdges(MonoObject* self, int regionWidth)
    {
        GuardInternalCall([&] {
            if (Cubemap* cube = ResolveNativeObjectOrThrow<Cubemap>(self))
                cube->SmoothEdges(regionWidth);
        });
    }

    // Same creation order as the 2D texture, with a depth added. InitTexture takes the mip-map
    // choice here as a bool instead of a flag word, and neither an image count nor a native handle
    // is passed.
    void Texture3D_Internal_Create(MonoObject* self, int width, int height, int depth, int format, MonoBoolean mipmap)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Texture3D* texture = NUVRA_NEW_ALIGNED(Texture3D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(texture);
            texture->Reset();
            if (!texture->InitTexture(width, height, depth, format, mipmap != 0))
            {
                DestroyObjectNow(texture);
                RaiseNuvraException("Failed to create texture because of invalid parameters.");
                return;
            }
            BindManagedObject(self, *texture);
            texture->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    int Texture3D_get_depth(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture3D* texture = ResolveNativeObjectOrThrow<Texture3D>(self);
            return texture != nullptr ? texture->GetDepth() : 0;
        });
    }

    int Texture3D_get_format(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture3D* texture = ResolveNativeObjectOrThrow<Texture3D>(self);
            return texture != nullptr ? texture->GetFormat() : 0;
        });
    }

    // The volume calls use the plain resolve, so no readability exception is raised at this level.
    MonoArray* Texture3D_GetPixels(MonoObject* self, int mipLevel)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Texture3D* texture = ResolveNativeObjectOrThrow<Texture3D>(self);
            if (texture == nullptr)
                return nullptr;
            // Depth shrinks with the level just as width and height do. A 32 by 32 by 8 volume at
            // level 4 has sides 2, 2 and 1 (8 >> 4 is 0, raised to 1), so 4 colours. The product
            // is never below 1, which is why element 0 is addressed without a test.
            const size_t count = size_t(LevelSide(texture->GetDataWidth(), mipLevel))
                * size_t(LevelSide(texture->GetDataHeight(), mipLevel))
                * size_t(LevelSide(texture->GetDepth(), mipLevel));
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClasses().GetClass(kColorSlot), count);
            texture->GetPixels(GetScriptingArrayElementPtr<ColorRGBA>(array, 0), mipLevel);
            return array;
        });
    }

    // Takes a flat array for a whole level. No level size is computed here; the texture gets the
    // count, the pointer and the level.
    void Texture3D_SetPixels(MonoObject* self, MonoArray* colours, int mipLevel)
    {
        GuardInternalCall([&] {
            Texture3D* texture = ResolveNativeObjectOrThrow<Texture3D>(self);
            if (texture == nullptr)
                return;
            if (colours == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            const size_t count = GetScriptingArrayLength(colours);
            texture->SetPixels(int(count), count != 0 ? GetScriptingArrayElementPtr<ColorRGBA>(colours, 0) : nullptr,
                mipLevel);
        });
    }

    // Has a mip-map switch but no option to give up the readable copy, unlike the 2D and cubemap
    // versions.
    void Texture3D_Apply(MonoObject* self, MonoBoolean updateMipmaps)
    {
        GuardInternalCall([&] {
            if (Texture3D* texture = ResolveNativeObjectOrThrow<Texture3D>(self))
                texture->Apply(updateMipmaps != 0);
        });
    }

    // The texture is told it was made from code before a refusal destroys it.
    void SparseTexture_Internal_Create(MonoObject* self, int width, int height, int format, int mipCount,
        MonoBoolean linear)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            SparseTexture* texture =
                NUVRA_NEW_ALIGNED(SparseTexture, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(texture);
            texture->Reset();
            // The number of levels is passed explicitly instead of as a yes or no, and linear goes
            // in as it stands, without the 0 and 1 inversion used for Texture2D.
            if (!texture->Create(width, height, format, mipCount, linear != 0))
            {
                texture->AwakeFromLoad(kAwakeCreatedFromCode);
                DestroyObjectNow(texture);
                RaiseNuvraException("Failed to create sparse texture because of invalid parameters.");
                return;
            }
            // Reached only when Create succeeded, so a bound script object has a sparse texture
            // whose creation was accepted.
            BindManagedObject(self, *texture);
            texture->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    // Scripts can combine this with the tile height to size the data they give to the tile
    // updates. A result of 0 also stands for a reference that does not resolve.
    int SparseTexture_get_tileWidth(MonoObject* self)
    {
        return GuardInternalCall([&] {
            SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self);
            return texture != nullptr ? texture->GetTileWidth() : 0;
        });
    }

    int SparseTexture_get_tileHeight(MonoObject* self)
    {
        return GuardInternalCall([&] {
            SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self);
            return texture != nullptr ? texture->GetTileHeight() : 0;
        });
    }

    // False covers two cases: a texture that reports itself not created, and a reference that did
    // not resolve.
    MonoBoolean SparseTexture_get_isCreated(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self);
            return texture != nullptr && texture->IsCreated();
        });
    }

    void SparseTexture_UpdateTile(MonoObject* self, int tileX, int tileY, int mipLevel, MonoArray* data)
    {
        GuardInternalCall([&] {
            SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self);
            if (texture == nullptr)
                return;
            // A null array raises nothing here, in contrast to the SetPixels calls. Null and empty
            // arrays both become a null pointer with a count of 0.
            const size_t count = data != nullptr ? GetScriptingArrayLength(data) : 0;
            texture->UpdateTile(tileX, tileY, mipLevel,
                count != 0 ? GetScriptingArrayElementPtr<uint8_t>(data, 0) : nullptr, int(count));
        });
    }

    // Differs from SparseTexture_UpdateTile just in the texture method it ends in. The script's
    // bytes and their length are passed along in the same way.
    void SparseTexture_UpdateTileRaw(MonoObject* self, int tileX, int tileY, int mipLevel, MonoArray* data)
    {
        GuardInternalCall([&] {
            SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self);
            if (texture == nullptr)
                return;
            // Null or empty data produces exactly the call SparseTexture_UnloadTile makes, so
            // passing no bytes here has the same effect as unloading the tile.
            const size_t count = data != nullptr ? GetScriptingArrayLength(data) : 0;
            texture->UpdateTileRaw(tileX, tileY, mipLevel,
                count != 0 ? GetScriptingArrayElementPtr<uint8_t>(data, 0) : nullptr, int(count));
        });
    }

    // Unloading has no native method of its own in this path: it is a raw update with a null
    // pointer and 0 bytes.
    void SparseTexture_UnloadTile(MonoObject* self, int tileX, int tileY, int mipLevel)
    {
        GuardInternalCall([&] {
            if (SparseTexture* texture = ResolveNativeObjectOrThrow<SparseTexture>(self))
                texture->UpdateTileRaw(tileX, tileY, mipLevel, nullptr, 0);
        });
    }

    // The limit is a static of Texture and not a property of one texture, so this pair takes no
    // self and has no reference to resolve.
    int Texture_get_masterTextureLimit() { return Texture::GetMasterTextureLimit(); }
    void Texture_set_masterTextureLimit(int limit)
    {
        GuardInternalCall([&] { Texture::SetMasterTextureLimit(limit, true); });
    }
    int Texture_get_anisotropicFiltering() { return Texture::GetAnisotropicFiltering(); }
    void Texture_set_anisotropicFiltering(int mode)
    {
        GuardInternalCall([&] { Texture::SetAnisotropicFiltering(mode); });
    }
    // Sets both bounds in one call, in the order forced minimum then global maximum. They are
    // forwarded as given, with no check that the first is the smaller.
    void Texture_SetGlobalAnisotropicFilteringLimits(int forcedMin, int globalMax)
    {
        GuardInternalCall([&] { Texture::SetGlobalAnisotropicFilteringLimits(forcedMin, globalMax); });
    }

    // Reads one property through a const getter of Texture chosen at compile time. Because the
    // getter is a template argument, each instantiation is a separate function with a plain
    // address to put in the binding table. A reference that does not resolve yields Value(), which
    // is 0 for the int and float used here.
    template<class Value, Value (Texture::*Get)() const>
    Value GetSetting(MonoObject* self)
    {
        return GuardInternalCall([&] {
            Texture* texture = ResolveNativeObjectOrThrow<Texture>(self);
            return texture != nullptr ? (texture->*Get)() : Value();
        });
    }

    // Counterpart of GetSetting for setters that take their value by value and return void; a
    // setter of another shape won't match the template parameter. Values reach the texture without
    // range checks.
    template<class Value, void (Texture::*Set)(Value)>
    void SetSetting(MonoObject* self, Value value)
    {
        GuardInternalCall([&] {
            if (Texture* texture = ResolveNativeObjectOrThrow<Texture>(self))
                (texture->*Set)(value);
        });
    }

    // The out value is written on both paths of the conditional, so an unresolved reference that
    // gives null leaves zeros, not whatever the caller's variable held.
    void Texture_Internal_GetTexelSize(MonoObject* self, Vector2f* out)
    {
        GuardInternalCall([&] {
            Texture* texture = ResolveNativeObjectOrThrow<Texture>(self);
            *out = texture != nullptr ? Vector2f(texture->GetTexelSizeX(), texture->GetTexelSizeY()) : Vector2f(0, 0);
        });
    }

    // A null array raises "(null)" and a level the texture lacks is refused;
    // the texture writes the pixels only when their count fills the level.
    void Texture2D_SetPixels32(MonoObject* self, MonoArray* colours, int mipLevel)
    {
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return;
            if (colours == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // The level is checked after the texture and the array, so those errors take
            // precedence. Like Texture2D_GetPixels32, a bad level is logged against the texture
            // and raises no exception.
            if (mipLevel < 0 || mipLevel >= texture->CountMipmaps())
            {
                ErrorStringObject(FormatString("SetPixels32 failed: invalid miplevel, must be between 0 and %d",
                                      texture->CountMipmaps()),
                    texture->GetInstanceID());
                return;
            }
            // The length is passed along with the data because the texture needs it to judge
            // whether the level is filled. An empty array goes in as null and 0.
            const size_t count = GetScriptingArrayLength(colours);
            texture->SetPixels32(mipLevel, count != 0 ? GetScriptingArrayElementPtr<ColorRGBA32>(colours, 0) : nullptr,
                int(count));
        });
    }

    void Texture2D_INTERNAL_CALL_GetPixel(MonoObject* self, int x, int y, ColorRGBA* out)
    {
        // Reads from image 0. When Readable gives null, the colour written is zero in all four
        // channels.
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            *out = texture != nullptr ? texture->GetPixel(0, x, y) : ColorRGBA(0, 0, 0, 0);
        });
    }

    // Sampled between the four nearest texels; a texture whose pixels were
    // released logs why and reads white.
    void Texture2D_INTERNAL_CALL_GetPixelBilinear(MonoObject* self, float u, float v, ColorRGBA* out)
    {
        // The coordinates are floats and go to the texture unchanged, along with image 0; any
        // wrapping or clamping is the texture's business.
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            *out = texture != nullptr ? texture->GetPixelBilinear(0, u, v) : ColorRGBA(0, 0, 0, 0);
        });
    }

    // Copies a rectangle of the screen into the texture at destX, destY, optionally rebuilding the
    // mip levels afterwards.
    void Texture2D_INTERNAL_CALL_ReadPixels(MonoObject* self, const Rectf* source, int destX, int destY,
        MonoBoolean recalculateMipMaps)
    {
        GuardInternalCall([&] {
            Texture2D* texture = Readable(self);
            if (texture == nullptr)
                return;
            // This permission test stands before any pixel is fetched and must stay there, since
            // it is what keeps screen contents from scripts when reading is not allowed. It
            // follows the Readable check, so an unreadable texture is reported first.
            if (!IsScreenReadAllowed())
            {
                RaiseSecurityException("Reading from the screen is not allowed when you have used a downloaded texture "
                                       "without proper crossdomain.xml authorization");
                return;
            }
            // The rectangle's floats are cut towards zero, not rounded: an x of 10.9 becomes 10
            // and a width of 99.5 becomes 99.
            texture->ReadPixels(0, int(source->x), int(source->y), int(source->width), int(source->height), destX, destY,
                false, recalculateMipMaps != 0);
        });
    }

    // Hands the texture a new native handle, cast to an integer just as at creation. No readable
    // check is made, as the script's pixels are not involved.
    void Texture2D_UpdateExternalTexture(MonoObject* self, void* nativeTexture)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self))
                texture->UpdateExternalTexture(reinterpret_cast<intptr_t>(nativeTexture));
        });
    }

    // Passes on the mip-map choice and the request to give up the readable copy. Once that copy is
    // gone, Readable raises for this texture, so a later call of this function fails as well.
    void Texture2D_ApplyImpl(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = Readable(self))
                texture->Apply(updateMipmaps != 0, makeNoLongerReadable != 0);
        });
    }

    // The engine's shared white texture, made with the other built-in
    // textures if they do not exist yet and sent to the device at its first
    // use by a script (canvas graphics draw untextured quads through it).
    MonoObject* Texture2D_get_whiteTexture()
    {
        // The result lives outside the lambda and is captured by reference, so leaving the lambda
        // early returns the initial null. The black texture gets the same outcome by returning
        // from the lambda itself.
        MonoObject* managed = nullptr;
        GuardInternalCall([&] {
            CreateBuiltinTextures();
            Texture2D* white = BuiltinWhiteTexture();
            if (white == nullptr)
                return;
            // Whichever script call comes first pays for the upload; later ones find the texture
            // already on the device and go straight to the managed object.
            if (!white->IsTextureUploaded())
                white->UploadTexture(false);
            managed = GetOrCreateManagedObject(white);
        });
        return managed;
    }

    // Works on the Texture base, so one entry serves the derived kinds as well. The 0 set before
    // the guarded body is what a script gets when the reference does not resolve.
    int Texture_get_width(MonoObject* self)
    {
        int width = 0;
        GuardInternalCall([&] {
            if (Texture* texture = ResolveNativeObjectOrThrow<Texture>(self))
                width = texture->GetDataWidth();
        });
        return width;
    }

    // Same pattern as the width. The value is the data height, the dimension the pixel calls above
    // size their arrays from.
    int Texture_get_height(MonoObject* self)
    {
        int height = 0;
        GuardInternalCall([&] {
            if (Texture* texture = ResolveNativeObjectOrThrow<Texture>(self))
                height = texture->GetDataHeight();
        });
        return height;
    }

    // Pairs the managed method names with the functions above. The names must match the managed
    // declarations exactly, and some differ from the C++ ones, such as Internal_GetWidth for
    // Texture_get_width. Parameter order and types have to agree too, since the strings carry no
    // signature. The template entries are wrapped in parentheses because the comma between
    // template arguments would otherwise split them into two macro arguments.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Texture::Internal_GetWidth", Texture_get_width),
        NUVRA_BINDING("NuvraEngine.Texture::Internal_GetHeight", Texture_get_height),
        NUVRA_BINDING("NuvraEngine.Texture2D::Internal_Create", Texture2D_Internal_Create),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_SetPixel", Texture2D_INTERNAL_CALL_SetPixel),
        NUVRA_BINDING("NuvraEngine.Texture2D::SetPixels32", Texture2D_SetPixels32),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_GetPixel", Texture2D_INTERNAL_CALL_GetPixel),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_GetPixelBilinear", Texture2D_INTERNAL_CALL_GetPixelBilinear),
        NUVRA_BINDING("NuvraEngine.Texture2D::ApplyImpl", Texture2D_ApplyImpl),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_ReadPixels", Texture2D_INTERNAL_CALL_ReadPixels),
        NUVRA_BINDING("NuvraEngine.Texture2D::UpdateExternalTexture", Texture2D_UpdateExternalTexture),
        NUVRA_BINDING("NuvraEngine.Texture2D::get_whiteTexture", Texture2D_get_whiteTexture),
        NUVRA_BINDING("NuvraEngine.Texture2D::SetPixels", Texture2D_SetPixels),
        NUVRA_BINDING("NuvraEngine.Texture2D::GetPixels", Texture2D_GetPixels),
        NUVRA_BINDING("NuvraEngine.Texture2D::GetPixels32", Texture2D_GetPixels32),
        NUVRA_BINDING("NuvraEngine.Texture2D::get_mipmapCount", Texture2D_get_mipmapCount),
        NUVRA_BINDING("NuvraEngine.Texture2D::get_format", Texture2D_get_format),
        NUVRA_BINDING("NuvraEngine.Texture2D::LoadImage", Texture2D_LoadImage),
        NUVRA_BINDING("NuvraEngine.Texture2D::Resize", Texture2D_Resize),
        NUVRA_BINDING("NuvraEngine.Texture2D::Internal_ResizeWH", Texture2D_Internal_ResizeWH),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_Compress", Texture2D_INTERNAL_CALL_Compress),
        NUVRA_BINDING("NuvraEngine.Texture2D::EncodeToPNG", Texture2D_EncodeToPNG),
        NUVRA_BINDING("NuvraEngine.Texture2D::EncodeToJPG", Texture2D_EncodeToJPG),
        NUVRA_BINDING("NuvraEngine.Texture::get_masterTextureLimit", Texture_get_masterTextureLimit),
        NUVRA_BINDING("NuvraEngine.Texture::set_masterTextureLimit", Texture_set_masterTextureLimit),
        NUVRA_BINDING("NuvraEngine.Texture::get_anisotropicFiltering", Texture_get_anisotropicFiltering),
        NUVRA_BINDING("NuvraEngine.Texture::set_anisotropicFiltering", Texture_set_anisotropicFiltering),
        NUVRA_BINDING("NuvraEngine.Texture::SetGlobalAnisotropicFilteringLimits",
            Texture_SetGlobalAnisotropicFilteringLimits),
        NUVRA_BINDING("NuvraEngine.Texture::get_filterMode", (GetSetting<int, &Texture::GetFilterMode>)),
        NUVRA_BINDING("NuvraEngine.Texture::set_filterMode", (SetSetting<int, &Texture::SetFilterMode>)),
        NUVRA_BINDING("NuvraEngine.Texture::get_anisoLevel", (GetSetting<int, &Texture::GetAnisoLevel>)),
        NUVRA_BINDING("NuvraEngine.Texture::set_anisoLevel", (SetSetting<int, &Texture::SetAnisoLevel>)),
        NUVRA_BINDING("NuvraEngine.Texture::get_wrapMode", (GetSetting<int, &Texture::GetWrapMode>)),
        NUVRA_BINDING("NuvraEngine.Texture::set_wrapMode", (SetSetting<int, &Texture::SetWrapMode>)),
        NUVRA_BINDING("NuvraEngine.Texture::get_mipMapBias", (GetSetting<float, &Texture::GetMipMapBias>)),
        NUVRA_BINDING("NuvraEngine.Texture::set_mipMapBias", (SetSetting<float, &Texture::SetMipMapBias>)),
        NUVRA_BINDING("NuvraEngine.Texture::Internal_GetTexelSize", Texture_Internal_GetTexelSize),
        NUVRA_BINDING("NuvraEngine.Texture::GetNativeTexturePtr", Texture_GetNativeTexturePtr),
        NUVRA_BINDING("NuvraEngine.Texture::GetNativeTextureID", Texture_GetNativeTextureID),
        NUVRA_BINDING("NuvraEngine.Texture2D::get_blackTexture", Texture2D_get_blackTexture),
        NUVRA_BINDING("NuvraEngine.Texture2D::LoadRawTextureData", Texture2D_LoadRawTextureData),
        NUVRA_BINDING("NuvraEngine.Texture2D::PackTextures", Texture2D_PackTextures),
        NUVRA_BINDING("NuvraEngine.Cubemap::Internal_Create", Cubemap_Internal_Create),
        NUVRA_BINDING("NuvraEngine.Cubemap::INTERNAL_CALL_SetPixel", Cubemap_INTERNAL_CALL_SetPixel),
        NUVRA_BINDING("NuvraEngine.Cubemap::GetPixel", Cubemap_GetPixel),
        NUVRA_BINDING("NuvraEngine.Cubemap::GetPixels", Cubemap_GetPixels),
        NUVRA_BINDING("NuvraEngine.Cubemap::SetPixels", Cubemap_SetPixels),
        NUVRA_BINDING("NuvraEngine.Cubemap::Apply", Cubemap_Apply),
        NUVRA_BINDING("NuvraEngine.Cubemap::get_format", Cubemap_get_format),
        NUVRA_BINDING("NuvraEngine.Cubemap::SmoothEdges", Cubemap_SmoothEdges),
        NUVRA_BINDING("NuvraEngine.Texture3D::Internal_Create", Texture3D_Internal_Create),
        NUVRA_BINDING("NuvraEngine.Texture3D::get_depth", Texture3D_get_depth),
        NUVRA_BINDING("NuvraEngine.Texture3D::get_format", Texture3D_get_format),
        NUVRA_BINDING("NuvraEngine.Texture3D::GetPixels", Texture3D_GetPixels),
        NUVRA_BINDING("NuvraEngine.Texture3D::SetPixels", Texture3D_SetPixels),
        NUVRA_BINDING("NuvraEngine.Texture3D::Apply", Texture3D_Apply),
        NUVRA_BINDING("NuvraEngine.SparseTexture::Internal_Create", SparseTexture_Internal_Create),
        NUVRA_BINDING("NuvraEngine.SparseTexture::get_tileWidth", SparseTexture_get_tileWidth),
        NUVRA_BINDING("NuvraEngine.SparseTexture::get_tileHeight", SparseTexture_get_tileHeight),
        NUVRA_BINDING("NuvraEngine.SparseTexture::get_isCreated", SparseTexture_get_isCreated),
        NUVRA_BINDING("NuvraEngine.SparseTexture::UpdateTile", SparseTexture_UpdateTile),
        NUVRA_BINDING("NuvraEngine.SparseTexture::UpdateTileRaw", SparseTexture_UpdateTileRaw),
        NUVRA_BINDING("NuvraEngine.SparseTexture::UnloadTile", SparseTexture_UnloadTile),
    };
    // Constructing this object during static initialisation hands the table over, so a new
    // function needs no more than an entry in kBindings. The enclosing namespace keeps the name
    // apart from the g_Registrar of other binding files, which matters because an inline variable
    // is shared across the program by its full name.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
