// Internal calls of NuvraEngine.SkinnedMeshRenderer: bones, root bone,
// quality, mesh, bounds, baking and the blend-shape weights.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Mono/MonoManager.h"

namespace SkinnedMeshRendererBindingsDetail
{
    // Calls on a skinned mesh renderer begin by resolving the managed self through this helper,
    // then read or write one property. When it gives null, getters return an empty, zero, false or
    // null value and setters do nothing. Single objects cross over in two ways: getters wrap the
    // native object with GetOrCreateManagedObject, and setters resolve the managed one without the
    // throwing form, so null is an accepted value. BakeMesh differs, as it needs an existing
    // target mesh and uses the throwing form for it too.
    SkinnedMeshRenderer* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<SkinnedMeshRenderer>(self); }

    // Builds a managed Transform array with one element per stored bone, in stored order. A bone
    // that dereferences to null is still added, so element i matches bone i of the renderer;
    // skipping it would shift the ones after it.
    MonoArray* SkinnedMeshRenderer_get_bones(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            std::vector<Object*> bones;
            if (SkinnedMeshRenderer* renderer = Self(self))
                for (const PPtr<Transform>& bone : renderer->GetBones())
                    bones.push_back(bone.Dereference());
            // Also reached without a renderer, in which case the list is empty and the array is
            // made from no elements.
            return CreateScriptingArrayOfObjects(GetMonoManager().GetEngineClass("Transform"), bones);
        });
    }

    // Hands the renderer a complete new list instead of editing the old one. A null array counts
    // as an empty one.
    void SkinnedMeshRenderer_set_bones(MonoObject* self, MonoArray* bones)
    {
        GuardInternalCall([&] {
            SkinnedMeshRenderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            std::vector<PPtr<Transform>> list;
            const size_t count = bones != nullptr ? size_t(GetScriptingArrayLength(bones)) : 0;
            // Elements that are null or no longer resolve still get an entry, so the indices stay
            // in line: {A, null, B} gives three entries, with B at index 2.
            for (size_t i = 0; i < count; ++i)
                list.push_back(PPtr<Transform>(ResolveNativeObject<Transform>(*GetScriptingArrayElementPtr<MonoObject*>(bones, i))));
            renderer->SetBones(list);
        });
    }

    // The stored PPtr is dereferenced on this call and not cached here, so the answer follows the
    // present state of the transform it refers to.
    MonoObject* SkinnedMeshRenderer_get_rootBone(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            SkinnedMeshRenderer* renderer = Self(self);
            return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetRootBone().Dereference()) : nullptr;
        });
    }

    // A null root is passed on as a PPtr built from a null pointer, so scripts can take the root
    // bone away again.
    void SkinnedMeshRenderer_set_rootBone(MonoObject* self, MonoObject* root)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetRootBone(PPtr<Transform>(ResolveNativeObject<Transform>(root)));
        });
    }

    // 0 is also the answer for a missing renderer, so it does not prove that this quality was set.
    int SkinnedMeshRenderer_get_quality(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            SkinnedMeshRenderer* renderer = Self(self);
            return renderer != nullptr ? renderer->GetQuality() : 0;
        });
    }

    // The number reaches SetQuality as passed, with no range check or mapping here.
    void SkinnedMeshRenderer_set_quality(MonoObject* self, int quality)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetQuality(quality);
        });
    }

    // The wrapper stands for the mesh that GetMesh() returns; no copy is made here.
    MonoObject* SkinnedMeshRenderer_get_sharedMesh(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            SkinnedMeshRenderer* renderer = Self(self);
            return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetMesh()) : nullptr;
        });
    }

    // A null or unresolvable mesh reaches SetMesh as a null pointer instead of raising, since only
    // self uses the throwing form.
    void SkinnedMeshRenderer_set_sharedMesh(MonoObject* self, MonoObject* mesh)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetMesh(ResolveNativeObject<Mesh>(mesh));
        });
    }

    // A missing renderer reads as false.
    bool SkinnedMeshRenderer_get_updateWhenOffscreen(MonoObject* self)
    {
        return GuardInternalCall([&]() -> bool {
            SkinnedMeshRenderer* renderer = Self(self);
            return renderer != nullptr && renderer->GetUpdateWhenOffscreen();
        });
    }

    void SkinnedMeshRenderer_set_updateWhenOffscreen(MonoObject* self, bool update)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetUpdateWhenOffscreen(update);
        });
    }

    void SkinnedMeshRenderer_INTERNAL_get_localBounds(MonoObject* self, AABB* out)
    {
        GuardInternalCall([&] {
            *out = AABB{Vector3f(0, 0, 0), Vector3f(0, 0, 0)};
            // The output is zeroed before the renderer is looked up, so a caller without one reads
            // an all-zero box and not whatever its memory held before.
            if (SkinnedMeshRenderer* renderer = Self(self))
                *out = renderer->GetLocalBounds();
        });
    }

    // The box is read through the pointer only once a renderer has been found.
    void SkinnedMeshRenderer_INTERNAL_set_localBounds(MonoObject* self, AABB* value)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetLocalBounds(*value);
        });
    }

    // Writes into an existing mesh and returns nothing, so the script must create the target
    // beforehand. Both references are resolved before the test, self first, and baking runs only
    // if both gave an object.
    void SkinnedMeshRenderer_BakeMesh(MonoObject* self, MonoObject* mesh)
    {
        GuardInternalCall([&] {
            SkinnedMeshRenderer* renderer = Self(self);
            Mesh* target = ResolveNativeObjectOrThrow<Mesh>(mesh);
            if (renderer != nullptr && target != nullptr)
                renderer->BakeMesh(*target);
        });
    }

    // The index is passed on unchanged. A missing renderer gives 0, the same number as a shape
    // with no weight.
    float SkinnedMeshRenderer_GetBlendShapeWeight(MonoObject* self, int index)
    {
        return GuardInternalCall([&]() -> float {
            SkinnedMeshRenderer* renderer = Self(self);
            return renderer != nullptr ? renderer->GetBlendShapeWeight(index) : 0.0f;
        });
    }

    // Neither the index nor the weight is checked or clamped here.
    void SkinnedMeshRenderer_SetBlendShapeWeight(MonoObject* self, int index, float value)
    {
        GuardInternalCall([&] {
            if (SkinnedMeshRenderer* renderer = Self(self))
                renderer->SetBlendShapeWeight(index, value);
        });
    }

    // The two bounds calls are listed with their INTERNAL_ prefix, which is part of the managed
    // name; the functions pass the box by pointer, not by value.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::get_bones", SkinnedMeshRenderer_get_bones),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::set_bones", SkinnedMeshRenderer_set_bones),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::get_rootBone", SkinnedMeshRenderer_get_rootBone),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::set_rootBone", SkinnedMeshRenderer_set_rootBone),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::get_quality", SkinnedMeshRenderer_get_quality),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::set_quality", SkinnedMeshRenderer_set_quality),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::get_sharedMesh", SkinnedMeshRenderer_get_sharedMesh),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::set_sharedMesh", SkinnedMeshRenderer_set_sharedMesh),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::get_updateWhenOffscreen", SkinnedMeshRenderer_get_updateWhenOffscreen),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::set_updateWhenOffscreen", SkinnedMeshRenderer_set_updateWhenOffscreen),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::INTERNAL_get_localBounds", SkinnedMeshRenderer_INTERNAL_get_localBounds),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::INTERNAL_set_localBounds", SkinnedMeshRenderer_INTERNAL_set_localBounds),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::BakeMesh", SkinnedMeshRenderer_BakeMesh),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::GetBlendShapeWeight", SkinnedMeshRenderer_GetBlendShapeWeight),
        NUVRA_BINDING("NuvraEngine.SkinnedMeshRenderer::SetBlendShapeWeight", SkinnedMeshRenderer_SetBlendShapeWeight),
    };
    // The registrar receives the whole table, so entries added above need no further step here.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
