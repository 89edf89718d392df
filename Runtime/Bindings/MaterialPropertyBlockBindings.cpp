// Internal-call bodies of NuvraEngine.MaterialPropertyBlock. The managed
// object owns one reference to a shared native block. Its finalizer runs on
// the collector's thread, so DestroyBlock only takes the pointer out of the
// managed object and queues the release for the main thread.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Graphics/Textures/Texture.h"

namespace MaterialPropertyBlockBindingsDetail
{
    // The receiver's block; null with NullReferenceException "GetRef" pending.
    MaterialPropertyBlock* Block(MonoObject* self)
    {
        // An object without a block, either before InitBlock or after DestroyBlock, ends up here
        // with null. Callers then only have to skip their work, since the exception is already
        // pending.
        auto* shared = GetNativeStructure<SharedMaterialPropertyBlock>(self);
        return shared != nullptr ? &shared->Get() : nullptr;
    }

    // Takes void* to fit the release queue. The cast is valid only for a pointer queued as a
    // SharedMaterialPropertyBlock, as DestroyBlock does.
    void ReleaseOnMainThread(void* block) { static_cast<SharedMaterialPropertyBlock*>(block)->Release(); }

    void InitBlock(MonoObject* self)
    {
        if (ThrowNullReferenceIfNull(self) == nullptr)
            return;
        // Call this once per object: the stored pointer is replaced without releasing a block that
        // was there before. DestroyBlock gives the reference back.
        SetNativeStructurePointer(self, new SharedMaterialPropertyBlock());
    }

    void DestroyBlock(MonoObject* self)
    {
        if (self == nullptr)
            return;
        // Reads the raw pointer instead of using Block, since an object without a block is a
        // normal case here and must not raise an exception.
        auto* shared = static_cast<SharedMaterialPropertyBlock*>(ReadNativeStructurePointer(self));
        if (shared == nullptr)
            return;
        // Cleared before the release is queued, so a second call finds null and the one reference
        // is not released twice.
        SetNativeStructurePointer(self, nullptr);
        QueueMainThreadRelease(&ReleaseOnMainThread, shared);
    }

    void AddFloat(MonoObject* self, int nameID, float value)
    {
        if (MaterialPropertyBlock* block = Block(self))
            block->AddFloat(nameID, value);
    }

    void AddVector(MonoObject* self, int nameID, const Vector4f* value)
    {
        // Passes the address of x as an array of four floats, which relies on x, y, z and w lying
        // next to each other in Vector4f.
        if (MaterialPropertyBlock* block = Block(self))
            block->AddVector(nameID, &value->x);
    }

    void AddColor(MonoObject* self, int nameID, const ColorRGBA* value)
    {
        if (MaterialPropertyBlock* block = Block(self))
        {
            const float rgba[4] = { value->r, value->g, value->b, value->a };
            block->AddColor(nameID, rgba);
        }
    }

    void AddMatrix(MonoObject* self, int nameID, const Matrix4x4f* value)
    {
        if (MaterialPropertyBlock* block = Block(self))
            block->AddMatrix(nameID, value->GetPtr());
    }

    void AddTexture(MonoObject* self, int nameID, MonoObject* value)
    {
        Texture* texture = ResolveNativeObject<Texture>(value);
        // The texture is checked before the block. A null or unresolved one is logged, not thrown,
        // and the block stays unchanged.
        if (texture == nullptr)
        {
            ReportBindingMessage("Invalid argument for AddTexture()", kLogModeError, 0);
            return;
        }
        if (MaterialPropertyBlock* block = Block(self))
            block->AddTexture(nameID, texture->GetDimension(), texture->GetTextureID());
    }

    float GetFloat(MonoObject* self, int nameID)
    {
        MaterialPropertyBlock* block = Block(self);
        const float* found = block != nullptr ? block->GetFloat(nameID) : nullptr;
        // A stored 0 and a missing property look the same to the script.
        return found != nullptr ? *found : 0.0f;
    }

    void GetVector(MonoObject* self, int nameID, Vector4f* out)
    {
        *out = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
        MaterialPropertyBlock* block = Block(self);
        if (const float* found = block != nullptr ? block->GetVector(nameID) : nullptr)
            *out = Vector4f(found[0], found[1], found[2], found[3]);
    }

    void GetMatrix(MonoObject* self, int nameID, Matrix4x4f* out)
    {
        // Set before the block is resolved, so the script gets the identity both for a missing
        // property and for an object without a block.
        out->SetIdentity();
        MaterialPropertyBlock* block = Block(self);
        if (const float* found = block != nullptr ? block->GetMatrix(nameID) : nullptr)
            std::memcpy(out->GetPtr(), found, 16 * sizeof(float));
    }

    MonoObject* GetTexture(MonoObject* self, int nameID)
    {
        MaterialPropertyBlock* block = Block(self);
        if (block == nullptr)
            return nullptr;
        const int id = block->GetTexture(nameID);
        // An ID of 0 means there is no texture to look up, so null is returned directly.
        return id != 0 ? GetOrCreateManagedObject(Texture::FindTextureByID(id)) : nullptr;
    }

    void Clear(MonoObject* self)
    {
        // The native block stays attached to the managed object, which can be filled again without
        // another InitBlock.
        if (MaterialPropertyBlock* block = Block(self))
            block->Clear();
    }

// Takes the script name apart from the function because they can differ: AddVector is bound as
// INTERNAL_CALL_AddVector. The name must be a string literal, since it is joined to the class
// prefix at compile time.
#define BLOCK_BINDING(name, body) NUVRA_BINDING("NuvraEngine.MaterialPropertyBlock::" name, body)
    const BindingEntry kBindings[] = {
        BLOCK_BINDING("InitBlock", InitBlock),
        BLOCK_BINDING("DestroyBlock", DestroyBlock),
        BLOCK_BINDING("AddFloat", AddFloat),
        BLOCK_BINDING("INTERNAL_CALL_AddVector", AddVector),
        BLOCK_BINDING("INTERNAL_CALL_AddColor", AddColor),
        BLOCK_BINDING("INTERNAL_CALL_AddMatrix", AddMatrix),
        BLOCK_BINDING("AddTexture", AddTexture),
        BLOCK_BINDING("GetFloat", GetFloat),
        BLOCK_BINDING("INTERNAL_CALL_GetVector", GetVector),
        BLOCK_BINDING("INTERNAL_CALL_GetMatrix", GetMatrix),
        BLOCK_BINDING("GetTexture", GetTexture),
        BLOCK_BINDING("Clear", Clear),
    };
#undef BLOCK_BINDING
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
