// Internal calls of NuvraEngine.Renderer: whether it draws, its materials
// (shared or the renderer's own copies), lightmap, sorting layer and order,
// and the submesh ranges and root of a static batch.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/CurrentScriptPass.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"

namespace RendererBindingsDetail
{
    // Turns the managed `this` into the native renderer. Callers run it inside GuardInternalCall
    // and still test the result for null: setters then do nothing, and getters give back false, 0,
    // -1 or null. Material, transform and anchor arguments go through ResolveNativeObject instead.
    Renderer* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Renderer>(self); }

    MonoBoolean Renderer_get_enabled(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            // The null test comes first, so an unresolved renderer reads as disabled and
            // GetEnabled is not called on it.
            return renderer != nullptr && renderer->GetEnabled();
        });
    }

    void Renderer_set_enabled(MonoObject* self, MonoBoolean enabled)
    {
        GuardInternalCall([&] {
            // MonoBoolean is a byte-sized integer, so comparing with 0 makes any nonzero value
            // count as true.
            if (Renderer* renderer = Self(self))
                renderer->SetEnabled(enabled != 0);
        });
    }

    MonoBoolean Renderer_get_isVisible(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            return renderer != nullptr && renderer->IsVisibleInScene();
        });
    }

    // Null without materials.
    MonoObject* Renderer_get_sharedMaterial(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            // The count is tested before slot 0 is read, because an empty material list has no
            // such slot.
            if (renderer == nullptr || renderer->GetMaterialCount() == 0)
                return nullptr;
            // The slot's own material goes out without a copy, so edits made through it reach
            // every renderer that shares it. Renderer_get_material is the getter that makes a
            // private copy.
            return GetOrCreateManagedObject(renderer->GetMaterial(0).Dereference());
        });
    }

    // The first slot takes the material; a renderer without slots gets one.
    void Renderer_set_sharedMaterial(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            // SetMaterial below writes slot 0, which has to exist by then. A renderer that already
            // has several slots keeps its count, and the materials from slot 1 on stay as they
            // are.
            if (renderer->GetMaterialCount() == 0)
                renderer->SetMaterialCount(1);
            renderer->SetMaterial(PPtr<Material>(ResolveNativeObject<Material>(material)), 0);
        });
    }

    // The renderer's own copy ("<name> (Instance)"), made once and kept in
    // the first slot; a renderer without materials gets the default
    // material itself in a new first slot.
    MonoObject* Renderer_get_material(MonoObject* self)
    {
        // This getter can change the renderer. With shared material M in slot 0, the first read
        // makes copy C, stores it in the slot and returns it; the second read finds C there, gets
        // C back and writes nothing.
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return nullptr;
            // An empty list is passed on as a null current material rather than by reading a slot
            // that does not exist.
            Material* current = renderer->GetMaterialCount() > 0 ? renderer->GetMaterial(0).Dereference() : nullptr;
            // The renderer's instance id names the owner of the copy. That is how a material
            // already made for this renderer is told from one it shares with others.
            Material* result = Material::GetInstantiatedMaterial(current, renderer->GetInstanceID());
            // Storing only a changed, non-null result keeps repeated reads from writing the slot
            // again, and a null result leaves both the slots and their count untouched.
            if (result != nullptr && result != current)
            {
                // Without slots current is null, so a non-null result lands here and needs a slot
                // made before SetMaterial can write to index 0.
                if (renderer->GetMaterialCount() == 0)
                    renderer->SetMaterialCount(1);
                renderer->SetMaterial(PPtr<Material>(result), 0);
            }
            return GetOrCreateManagedObject(result);
        });
    }

    int Renderer_get_sortingOrder(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Renderer* renderer = Self(self);
            // The 0 for an unresolved renderer looks the same as a real order of 0.
            return renderer != nullptr ? renderer->GetSortingOrder() : 0;
        });
    }

    // Stored in 16 bits: the value wraps.
    void Renderer_set_sortingOrder(MonoObject* self, int order)
    {
        GuardInternalCall([&] {
            // Going through unsigned types keeps the low 16 bits and then reads them as signed:
            // 40000 becomes -25536, 70000 becomes 4464, and -1 stays -1. Orders from -32768 to
            // 32767 come back unchanged from the getter.
            if (Renderer* renderer = Self(self))
                renderer->SetSortingOrder(int16_t(uint16_t(uint32_t(order) & 0xFFFFu)));
        });
    }

    // The element class of the arrays that both material list getters return, looked up by name on
    // each call.
    MonoClass* MaterialClass() { return GetMonoManager().GetEngineClass("Material"); }

    // One instance per slot, made for this renderer where the slot still
    // holds a shared material.
    MonoArray* Renderer_get_materials(MonoObject* self)
    {
        // Like Renderer_get_material this read can write to the renderer, but for every slot. A
        // script that only wants to look at the materials avoids the copies by reading
        // sharedMaterials.
        return GuardInternalCall([&]() -> MonoArray* {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return nullptr;
            // The list gets one entry per slot in slot order, so position i in it stands for slot
            // i. It holds Object pointers because CreateScriptingArrayOfObjects takes them in that
            // form.
            std::vector<Object*> materials;
            for (int i = 0; i < renderer->GetMaterialCount(); ++i)
            {
                Material* current = renderer->GetMaterial(i).Dereference();
                Material* instance = Material::GetInstantiatedMaterial(current, renderer->GetInstanceID());
                // A slot that already holds this renderer's instance gets the same pointer back
                // and is not written. The write replaces slot i in place, so the count that the
                // loop runs against does not change.
                if (instance != current)
                    renderer->SetMaterial(PPtr<Material>(instance), i);
                materials.push_back(instance);
            }
            return CreateScriptingArrayOfObjects(MaterialClass(), materials);
        });
    }

    MonoArray* Renderer_get_sharedMaterials(MonoObject* self)
    {
        // Nothing is instantiated or written here, so reading leaves the slots as they were. Slots
        // are listed in order, and one whose reference leads to no material still takes its place
        // in the list.
        return GuardInternalCall([&]() -> MonoArray* {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return nullptr;
            std::vector<Object*> materials;
            for (int i = 0; i < renderer->GetMaterialCount(); ++i)
                materials.push_back(renderer->GetMaterial(i).Dereference());
            return CreateScriptingArrayOfObjects(MaterialClass(), materials);
        });
    }

    // Serves both the materials and the sharedMaterials setter. Assigning either stores the given
    // materials themselves, and copies are made only when a script later reads material or
    // materials.
    void Renderer_set_materials(MonoObject* self, MonoArray* materials)
    {
        GuardInternalCall([&] {
            // The array is checked before the renderer is resolved, so a null array raises its
            // exception and leaves the renderer's slots unchanged.
            if (materials == nullptr)
            {
                RaiseNullException("material array is null");
                return;
            }
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            const int count = int(GetScriptingArrayLength(materials));
            // The slot count follows the array in both directions before any slot is written. With
            // three slots and an array of two, the count drops to 2 and slots 0 and 1 are filled;
            // an empty array leaves no slots.
            renderer->SetMaterialCount(count);
            for (int i = 0; i < count; ++i)
            {
                // Elements are resolved one at a time. A null element is not skipped: it goes
                // through the same resolve and SetMaterial, so later materials keep their
                // positions.
                MonoObject* element = *GetScriptingArrayElementPtr<MonoObject*>(materials, size_t(i));
                renderer->SetMaterial(PPtr<Material>(ResolveNativeObject<Material>(element)), i);
            }
        });
    }

    // 255 (no lightmap) reads as -1.
    int Renderer_get_lightmapIndex(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Renderer* renderer = Self(self);
            // An unresolved renderer gives the same -1 as one without a lightmap, so the caller
            // cannot tell the two apart.
            return renderer != nullptr ? renderer->GetLightmapIndexInt() : -1;
        });
    }
    void Renderer_set_lightmapIndex(MonoObject* self, int index)
    {
        GuardInternalCall([&] {
            // The whole int is handed on. Unlike the sorting order it is not narrowed here, so
            // what happens to out-of-range values is up to SetLightmapIndex.
            if (Renderer* renderer = Self(self))
                renderer->SetLightmapIndex(index);
        });
    }

    // The vector comes back through a pointer instead of as the return value. When no renderer
    // resolves, nothing is written and the caller keeps what it had in out.
    void Renderer_INTERNAL_get_lightmapTilingOffset(MonoObject* self, Vector4f* out)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                *out = renderer->GetLightmapST();
        });
    }
    void Renderer_INTERNAL_set_lightmapTilingOffset(MonoObject* self, const Vector4f* value)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetLightmapST(*value);
        });
    }

    MonoString* Renderer_get_sortingLayerName(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoString* {
            Renderer* renderer = Self(self);
            // Only a resolved renderer gives a string. Otherwise the script gets null, not an
            // empty name.
            return renderer != nullptr ? StdStringToScriptingString(renderer->GetSortingLayerName()) : nullptr;
        });
    }
    void Renderer_set_sortingLayerName(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            // A null name is passed on as an empty string, so ScriptingStringToStdString is only
            // called with a real string.
            if (Renderer* renderer = Self(self))
                renderer->SetSortingLayerName(name != nullptr ? ScriptingStringToStdString(name) : std::string());
        });
    }
    int Renderer_get_sortingLayerID(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Renderer* renderer = Self(self);
            return renderer != nullptr ? renderer->GetSortingLayerUserID() : 0;
        });
    }
    void Renderer_set_sortingLayerID(MonoObject* self, int id)
    {
        GuardInternalCall([&] {
            // Layers can be set by this id or by name. Both setters hand the value straight to the
            // renderer and do no lookup of their own.
            if (Renderer* renderer = Self(self))
                renderer->SetSortingLayerUserID(id);
        });
    }

    // A negative index names no slot: logged, nothing changes.
    void Renderer_SetSubsetIndex(MonoObject* self, int materialIndex, int submeshIndex)
    {
        // Sets which submesh the material slot draws, and makes the slot first if the renderer has
        // too few.
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            // This test has to come before the growth below: with -1 the wanted count would be 0,
            // no growth would happen, and -1 would reach SetSubsetIndex as a slot.
            if (materialIndex < 0)
            {
                ErrorString(FormatString("SetSubsetIndex: invalid material index %d", materialIndex).c_str());
                return;
            }
            // The count only grows here. Index 4 on a renderer with two slots raises it to 5,
            // while index 1 leaves the two slots alone.
            if (renderer->GetMaterialCount() < materialIndex + 1)
                renderer->SetMaterialCount(materialIndex + 1);
            renderer->SetSubsetIndex(materialIndex, submeshIndex);
        });
    }

    // The shadow flags are stored as given; nothing else follows.
    MonoBoolean Renderer_get_castShadows(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            // An unresolved renderer reads as not casting shadows; the receiveShadows getter does
            // the same for receiving.
            return renderer != nullptr && renderer->GetCastShadows();
        });
    }
    void Renderer_set_castShadows(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetCastShadows(value != 0);
        });
    }
    MonoBoolean Renderer_get_receiveShadows(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            return renderer != nullptr && renderer->GetReceiveShadows();
        });
    }
    void Renderer_set_receiveShadows(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetReceiveShadows(value != 0);
        });
    }

    // The merged mesh's instance id for a renderer drawing part of a static
    // batch; 0 otherwise.
    int Renderer_get_staticBatchIndex(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Renderer* renderer = Self(self);
            return renderer != nullptr ? renderer->GetStaticBatchMeshID() : 0;
        });
    }

    // Goes through the getter above, which already has the guard and the null handling, so an
    // unresolved renderer counts as unbatched. The test is for nonzero rather than positive, so a
    // negative instance id also counts as part of a batch.
    MonoBoolean Renderer_get_isPartOfStaticBatch(MonoObject* self) { return Renderer_get_staticBatchIndex(self) != 0; }

    MonoObject* Renderer_get_staticBatchRootTransform(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetStaticBatchRootPPtr().Dereference()) : nullptr;
        });
    }
    void Renderer_set_staticBatchRootTransform(MonoObject* self, MonoObject* root)
    {
        GuardInternalCall([&] {
            // Sets the root reference alone. The submesh ranges of the batch are assigned
            // separately, through Renderer_SetSubsetIndex.
            if (Renderer* renderer = Self(self))
                renderer->SetStaticBatchRoot(PPtr<Transform>(ResolveNativeObject<Transform>(root)));
        });
    }

    // The world box of a renderer that is in the scene; else the mesh
    // filter's mesh bounds in world space; else the sprite renderer's sprite
    // bounds in world space; else an empty box at the origin.
    void Renderer_INTERNAL_get_bounds(MonoObject* self, AABB* out)
    {
        // The empty box is written before anything can return, so out is defined on every path,
        // even when no renderer resolves. The steps after it only replace that box when they find
        // a better source.
        GuardInternalCall([&] {
            *out = AABB{Vector3f(0, 0, 0), Vector3f(0, 0, 0)};
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            // In the scene the renderer keeps its own world box, so neither the mesh nor the
            // transform has to be looked up.
            if (renderer->IsInScene())
            {
                *out = renderer->GetWorldAABB();
                return;
            }
            // Each lookup allows for a missing game object or component and yields null, so the
            // decision is left to the tests that follow.
            GameObject* go = renderer->GetGameObjectPtr();
            MeshFilter* filter = go != nullptr ? go->QueryComponent<MeshFilter>() : nullptr;
            Mesh* mesh = filter != nullptr ? filter->GetSharedMesh().Dereference() : nullptr;
            Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
            // Without a transform, local bounds cannot be brought into world space, so the empty
            // box stays. A null game object also ends here, which is why go can be used without a
            // test further down.
            if (transform == nullptr)
                return;
            // A mesh wins over a sprite when the object has both. A local box from -1 to 1 on each
            // axis, under scale 2 and a move of 5 along x, comes out as 3 to 7 in x and -2 to 2 in
            // y and z.
            if (mesh != nullptr)
            {
                *out = TransformAABBFast(mesh->GetLocalAABB(), transform->GetLocalToWorldMatrix());
                return;
            }
            const SpriteRenderer* sprites = go->QueryComponent<SpriteRenderer>();
            // Without a sprite renderer, or with one that has no sprite, the empty box remains.
            // The cast is unchecked and relies on GetSprite handing out nothing but sprites.
            if (const Sprite* sprite = sprites != nullptr ? static_cast<Sprite*>(sprites->GetSprite()) : nullptr)
                *out = TransformAABBFast(sprite->GetBounds(), transform->GetLocalToWorldMatrix());
        });
    }

    // The renderer keeps a copy of the block's values; null clears them.
    void Renderer_SetPropertyBlock(MonoObject* self, MonoObject* properties)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            // Null is a request to clear and is handled before the native block is looked up. A
            // non-null object without a native block falls through below and leaves the renderer's
            // values as they were.
            if (properties == nullptr)
            {
                renderer->ClearPropertyBlock();
                return;
            }
            if (auto* shared = GetNativeStructure<SharedMaterialPropertyBlock>(properties))
                renderer->SetPropertyBlock(shared->Get());
        });
    }

    // The reverse direction: the renderer's values are written into the block that the script
    // passes in, so one block can be reused for many reads. Without a native block behind dest,
    // nothing happens.
    void Renderer_GetPropertyBlock(MonoObject* self, MonoObject* dest)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            if (auto* shared = GetNativeStructure<SharedMaterialPropertyBlock>(dest))
                renderer->GetPropertyBlock(shared->Get());
        });
    }

    MonoBoolean Renderer_get_useLightProbes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            return renderer != nullptr && renderer->GetUseLightProbes();
        });
    }
    void Renderer_set_useLightProbes(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetUseLightProbes(value != 0);
        });
    }

    MonoObject* Renderer_get_lightProbeAnchor(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            // Gives the anchor as it was set, or null for an unresolved renderer; no other
            // transform is put in its place here.
            return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetLightProbeAnchor().Dereference()) : nullptr;
        });
    }
    void Renderer_set_lightProbeAnchor(MonoObject* self, MonoObject* anchor)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetLightProbeAnchor(PPtr<Transform>(ResolveNativeObject<Transform>(anchor)));
        });
    }

    // As with the lightmap vector, out is written only when a renderer resolves. The matrix
    // getters set no default first, unlike the bounds getter.
    void Renderer_INTERNAL_get_worldToLocalMatrix(MonoObject* self, Matrix4x4f* out)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                *out = renderer->GetWorldToLocalMatrix();
        });
    }
    void Renderer_INTERNAL_get_localToWorldMatrix(MonoObject* self, Matrix4x4f* out)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                *out = renderer->GetLocalToWorldMatrix();
        });
    }

    // One submesh drawn at once with the channels of the pass the last
    // Material.SetPass applied; the device's world and view matrices are
    // put back afterwards.
    void Renderer_Render(MonoObject* self, int subsetIndex)
    {
        // Draws straight away on the current device instead of queueing. The checks run before any
        // device state is touched, so each early return leaves the matrices alone.
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            // The channel map tells Render which vertex data the current pass reads. Without one
            // there is nothing to match the mesh against, so the call logs an error and draws
            // nothing.
            const VertexChannelMap* channels = GetCurrentScriptPassChannels();
            if (channels == nullptr)
            {
                ErrorString("Render requires material.SetPass before!");
                return;
            }
            GfxDeviceBase* device = GetGfxDeviceBase();
            // A missing device ends the call without a message, unlike the missing pass above.
            if (device == nullptr)
                return;
            // Both matrices are copied by value, so the changes made for the draw do not reach the
            // saved ones.
            const Matrix4x4f savedWorld = device->GetWorldMatrix();
            const Matrix4x4f savedView = device->GetViewMatrix();
            // The renderer's own snapshot of its transform for rendering, as
            // the render loop draws it: under non-uniform scale that is the
            // rotation and position only, the scale being in the renderer's
            // scaled mesh.
            renderer->GetWorldAABB();
            // The matrix and the transform type come from that snapshot, so the GetWorldAABB call,
            // whose result is dropped, has to stay ahead of this line. The two values describe the
            // same transform and are set together.
            device->SetWorldMatrixAndType(renderer->GetWorldMatrix().GetPtr(), renderer->GetTransformType());
            renderer->Render(subsetIndex, *channels);
            // The view goes back before the world, so the world matrix is the last one set and the
            // script's later draws start from the state they had.
            device->SetViewMatrix(savedView.GetPtr());
            device->SetWorldMatrix(savedWorld.GetPtr());
        });
    }

    // Ties each managed method name to its function; a function left out of the table is not bound
    // by it. Two functions appear twice: set_material shares the sharedMaterial setter, and
    // set_sharedMaterials shares the materials setter, so an assignment never makes copies.
    // Parameters must match the managed declaration, with the instance first.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Renderer::get_enabled", Renderer_get_enabled),
        NUVRA_BINDING("NuvraEngine.Renderer::set_enabled", Renderer_set_enabled),
        NUVRA_BINDING("NuvraEngine.Renderer::get_isVisible", Renderer_get_isVisible),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sharedMaterial", Renderer_get_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sharedMaterial", Renderer_set_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::get_material", Renderer_get_material),
        NUVRA_BINDING("NuvraEngine.Renderer::set_material", Renderer_set_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sortingOrder", Renderer_get_sortingOrder),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sortingOrder", Renderer_set_sortingOrder),
        NUVRA_BINDING("NuvraEngine.Renderer::get_materials", Renderer_get_materials),
        NUVRA_BINDING("NuvraEngine.Renderer::set_materials", Renderer_set_materials),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sharedMaterials", Renderer_get_sharedMaterials),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sharedMaterials", Renderer_set_materials),
        NUVRA_BINDING("NuvraEngine.Renderer::get_lightmapIndex", Renderer_get_lightmapIndex),
        NUVRA_BINDING("NuvraEngine.Renderer::set_lightmapIndex", Renderer_set_lightmapIndex),
        NUVRA_BINDING("NuvraEngine.Renderer::INTERNAL_get_lightmapTilingOffset", Renderer_INTERNAL_get_lightmapTilingOffset),
        NUVRA_BINDING("NuvraEngine.Renderer::INTERNAL_set_lightmapTilingOffset", Renderer_INTERNAL_set_lightmapTilingOffset),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sortingLayerName", Renderer_get_sortingLayerName),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sortingLayerName", Renderer_set_sortingLayerName),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sortingLayerID", Renderer_get_sortingLayerID),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sortingLayerID", Renderer_set_sortingLayerID),
        NUVRA_BINDING("NuvraEngine.Renderer::SetSubsetIndex", Renderer_SetSubsetIndex),
        NUVRA_BINDING("NuvraEngine.Renderer::INTERNAL_get_bounds", Renderer_INTERNAL_get_bounds),
        NUVRA_BINDING("NuvraEngine.Renderer::get_staticBatchRootTransform", Renderer_get_staticBatchRootTransform),
        NUVRA_BINDING("NuvraEngine.Renderer::set_staticBatchRootTransform", Renderer_set_staticBatchRootTransform),
        NUVRA_BINDING("NuvraEngine.Renderer::SetPropertyBlock", Renderer_SetPropertyBlock),
        NUVRA_BINDING("NuvraEngine.Renderer::GetPropertyBlock", Renderer_GetPropertyBlock),
        NUVRA_BINDING("NuvraEngine.Renderer::get_staticBatchIndex", Renderer_get_staticBatchIndex),
        NUVRA_BINDING("NuvraEngine.Renderer::get_castShadows", Renderer_get_castShadows),
        NUVRA_BINDING("NuvraEngine.Renderer::set_castShadows", Renderer_set_castShadows),
        NUVRA_BINDING("NuvraEngine.Renderer::get_receiveShadows", Renderer_get_receiveShadows),
        NUVRA_BINDING("NuvraEngine.Renderer::set_receiveShadows", Renderer_set_receiveShadows),
        NUVRA_BINDING("NuvraEngine.Renderer::get_isPartOfStaticBatch", Renderer_get_isPartOfStaticBatch),
        NUVRA_BINDING("NuvraEngine.Renderer::get_useLightProbes", Renderer_get_useLightProbes),
        NUVRA_BINDING("NuvraEngine.Renderer::set_useLightProbes", Renderer_set_useLightProbes),
        NUVRA_BINDING("NuvraEngine.Renderer::get_lightProbeAnchor", Renderer_get_lightProbeAnchor),
        NUVRA_BINDING("NuvraEngine.Renderer::set_lightProbeAnchor", Renderer_set_lightProbeAnchor),
        NUVRA_BINDING("NuvraEngine.Renderer::INTERNAL_get_worldToLocalMatrix", Renderer_INTERNAL_get_worldToLocalMatrix),
        NUVRA_BINDING("NuvraEngine.Renderer::INTERNAL_get_localToWorldMatrix", Renderer_INTERNAL_get_localToWorldMatrix),
        NUVRA_BINDING("NuvraEngine.Renderer::Render", Renderer_Render),
    };
    // Hands over the table during static initialisation, so no function here has to be called for
    // it. The enclosing namespace matters: the variable is inline, and another of the same name in
    // the same namespace would be taken for the same object.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
