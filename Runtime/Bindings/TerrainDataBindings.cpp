// Internal-call bodies of NuvraEngine.TerrainData: the asset's heightmap,
// texture layers, detail settings and trees, forwarded to their databases.
// Script arrays of two dimensions are [y, x] and of three [y, x, layer];
// prototype records are copied field by field, tree instances byte for byte.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Terrain/TerrainData.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>

#include <algorithm>
#include <vector>

namespace TerrainDataBindingsDetail
{
    // The memcpy calls of get_treeInstances and set_treeInstances depend on this. A field added to
    // TreeInstance stops the build here instead of shifting every record after the first. Only the
    // size is checked, so the order and types of the fields must be kept in step by hand.
    static_assert(sizeof(TreeInstance) == 36, "tree instances are copied as the scripts' 36-byte records");

    // Returns null when the wrapper has no native object behind it. Callers test the result and
    // then return 0, null, false or nothing.
    TerrainData* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<TerrainData>(self); }

    // Fields of the managed prototype records, by name.
    MonoClassField* Field(MonoObject* record, const char* name)
    {
        // The lookup uses the class of the record at hand and gives null for an unknown name.
        // ReadField and WriteField both test for that before touching the record.
        return mono_class_get_field_from_name(mono_object_get_class(record), name);
    }

    // A field that is not found reads as T {}, for example 0.0f, with no error.
    // mono_field_get_value copies the raw bytes of the field into value, so T must have the same
    // size and layout as the managed field.
    template<class T>
    T ReadField(MonoObject* record, const char* name)
    {
        T value {};
        if (MonoClassField* field = Field(record, name))
            mono_field_get_value(record, field, &value);
        return value;
    }

    // Meant for fields of value type, for which Mono expects the address of the value. The
    // const_cast is there because the Mono function takes a non-const pointer, although it only
    // reads from it. An unknown name is skipped silently, so a misspelt one loses the value
    // without a message.
    template<class T>
    void WriteField(MonoObject* record, const char* name, const T& value)
    {
        if (MonoClassField* field = Field(record, name))
            mono_field_set_value(record, field, const_cast<T*>(&value));
    }

    // A reference field: the instance id of the native object it wraps (0 for
    // null or an object of another class).
    template<class T>
    PPtr<T> ReadReference(MonoObject* record, const char* name)
    {
        // For a reference field Mono copies out the object reference itself, so T is MonoObject*
        // here.
        MonoObject* reference = ReadField<MonoObject*>(record, name);
        T* object = ResolveNativeObject<T>(reference);
        return PPtr<T>(object != nullptr ? object->GetInstanceID() : 0);
    }

    // Separate from WriteField because Mono takes the object pointer itself for a reference field,
    // not the address of a variable that holds it. Passing the address would store a wrong
    // reference in the record.
    template<class T>
    void WriteReference(MonoObject* record, const char* name, const PPtr<T>& pointer)
    {
        // The pointer is dereferenced and wrapped before the field is looked up, so the wrapper is
        // requested even when the record has no such field.
        MonoObject* wrapper = GetOrCreateManagedObject(pointer.Dereference());
        if (MonoClassField* field = Field(record, name))
            mono_field_set_value(record, field, wrapper);
    }

    // A new record of the engine class, filled without running its constructor.
    MonoObject* NewRecord(MonoClass* klass) { return klass != nullptr ? mono_object_new(mono_domain_get(), klass) : nullptr; }

    // A managed record array to a native list; false with NullReferenceException
    // "(null)" pending for a null element (the list is then left unused).
    template<class Native, class Convert>
    bool RecordsFromScripting(MonoArray* array, std::vector<Native>& out, Convert convert)
    {
        const size_t count = GetScriptingArrayLength(array);
        // The list gets its full length at once, with default records that convert then fills in
        // place. A native field that convert leaves alone keeps its default value.
        out.assign(count, Native());
        for (size_t i = 0; i < count; ++i)
        {
            MonoObject* record = GetScriptingArrayObjectElement(array, i);
            // Stops at the first null. With three records and a null at index 1, out has three
            // entries but only the first is converted, so callers must check the result before
            // using the list.
            if (ThrowNullReferenceIfNull(record) == nullptr)
                return false;
            convert(record, out[i]);
        }
        return true;
    }

    // The opposite direction to RecordsFromScripting: one new managed record per native entry, in
    // the same order. The class name selects both the array's element type and the type of the
    // records.
    template<class Native, class Convert>
    MonoArray* RecordsToScripting(const char* className, const std::vector<Native>& list, Convert convert)
    {
        MonoClass* klass = GetEngineScriptingClass(className);
        MonoArray* array = CreateScriptingArray(klass, list.size());
        if (array == nullptr)
            return nullptr;
        for (size_t i = 0; i < list.size(); ++i)
        {
            MonoObject* record = NewRecord(klass);
            // When a record cannot be made, the array is returned as it is, with the slots from
            // this index on still null.
            if (record == nullptr)
                return array;
            // The record is filled first and stored afterwards, so a slot of the array does not
            // hold a record that is still blank.
            convert(list[i], record);
            SetScriptingArrayObjectElement(array, i, record);
        }
        return array;
    }

    // --- creation and users ---

    void Internal_Create(MonoObject* mono)
    {
        GuardInternalCall([&] {
            // Checked before the native object is produced, so a null wrapper does not leave
            // behind an object that nothing refers to.
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            TerrainData* data = static_cast<TerrainData*>(
                ProduceObject(TerrainData::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
            if (data == nullptr)
                return;
            // The order matters: Reset sets the defaults first, and the heightmap resolution is
            // then set to 0 on top of them. The other way round, Reset could overwrite the 0.
            data->Reset();
            data->GetHeightmap().SetResolution(0);
            // The script object is tied to the native one before AwakeFromLoad, so the data
            // already has its managed side when it is awakened as created from code.
            BindManagedObject(mono, *data);
            data->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    // A user that does not resolve to a native GameObject is passed on as null. The conversion
    // does not raise, unlike the one for self.
    MonoBoolean HasUser(MonoObject* self, MonoObject* user)
    {
        TerrainData* data = Self(self);
        return data != nullptr && data->HasUser(ResolveNativeObject<GameObject>(user));
    }

    // Users are native game objects, resolved in the same way as in HasUser and RemoveUser, so the
    // three calls speak of the same object for the same script reference.
    void AddUser(MonoObject* self, MonoObject* user)
    {
        if (TerrainData* data = Self(self))
            data->AddUser(ResolveNativeObject<GameObject>(user));
    }

    void RemoveUser(MonoObject* self, MonoObject* user)
    {
        if (TerrainData* data = Self(self))
            data->RemoveUser(ResolveNativeObject<GameObject>(user));
    }

    // --- heightmap ---

    MonoObject* get_physicMaterial(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? GetOrCreateManagedObject(data->GetHeightmap().GetPhysicMaterial().Dereference()) : nullptr;
    }

    void set_physicMaterial(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            // Takes the instance id straight from the managed reference, where the prototype
            // setters resolve the native object first and then ask it for its id.
            if (TerrainData* data = Self(self))
                data->GetHeightmap().SetPhysicMaterial(PPtr<PhysicMaterial>(GetInstanceIDOfReference(material)));
        });
    }

    // Also bound as get_heightmapResolution, so the width is what scripts read back as the
    // resolution.
    int get_heightmapWidth(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetWidth() : 0;
    }

    int get_heightmapHeight(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetHeight() : 0;
    }

    void set_heightmapResolution(MonoObject* self, int resolution)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetHeightmap().SetResolution(resolution);
        });
    }

    Vector3f get_heightmapScale(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetScale() : Vector3f::zero();
    }

    // The result goes through the caller's pointer and is written only when self resolves.
    // Otherwise the caller's variable keeps what it held, so the caller should set it beforehand.
    void INTERNAL_get_size(MonoObject* self, Vector3f* size)
    {
        if (TerrainData* data = Self(self))
            *size = data->GetHeightmap().GetSize();
    }

    void INTERNAL_set_size(MonoObject* self, const Vector3f* size)
    {
        // Setters that hand work to the heightmap run under GuardInternalCall, while the plain
        // getters around them do not.
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetHeightmap().SetSize(*size);
        });
    }

    // Takes whole sample indices, while GetInterpolatedHeight takes float coordinates. Both leave
    // the range of x and y to the heightmap.
    float GetHeight(MonoObject* self, int x, int y)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetHeight(x, y) : 0.0f;
    }

    float GetInterpolatedHeight(MonoObject* self, float x, float y)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetInterpolatedHeight(x, y) : 0.0f;
    }

    // Copies a block of samples into a new array. Unlike GetHeight, it checks the block against
    // the heightmap first and raises for one that does not fit entirely.
    MonoArray* GetHeights(MonoObject* self, int xBase, int yBase, int width, int height)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            const Heightmap& heightmap = data->GetHeightmap();
            // In 64 bits, so a sum near the int range is refused, not wrapped.
            const int64_t xEnd = int64_t(xBase) + width, yEnd = int64_t(yBase) + height;
            // With a heightmap 513 wide and xBase 500, a width of 13 ends at 513 and is accepted,
            // while 14 ends at 514 and is refused. The sizes need their own test: xBase 5 with
            // width -3 ends at 2, which passes the other checks.
            if (xBase < 0 || yBase < 0 || xEnd < 0 || yEnd < 0 || xEnd > heightmap.GetWidth() || yEnd > heightmap.GetHeight()
                || width < 0 || height < 0)
            {
                RaiseArgumentException("Trying to access out-of-bounds terrain height information.");
                return nullptr;
            }
            // Rows come first, so the array is [height, width] and its elements lie in one block.
            // For width 3 and height 2, element [1, 0] is the fourth of six floats, which is why
            // one pointer to element 0 is enough for the copy.
            MonoArray* array = CreateScriptingArray2D(size_t(height), size_t(width), mono_get_single_class());
            // A width or height of 0 is valid and gives an empty array. The copy is skipped then,
            // because there is no element 0 to point at.
            if (array != nullptr && width > 0 && height > 0)
                heightmap.GetHeights(xBase, yBase, width, height, GetScriptingArrayElementPtr<float>(array, 0));
            return array;
        });
    }

    // A script array must hold every value the write reads.
    bool HoldsValues(MonoArray* values, int64_t needed)
    {
        // Nothing to write means nothing to check, so the array is not touched.
        if (needed <= 0)
            return true;
        // The array may be longer than needed, and the surplus is not counted as an error. A block
        // of 4 by 3 needs 12 values: 12 or more pass, 11 raise the exception.
        if (int64_t(GetScriptingArrayLength(values)) >= needed)
            return true;
        RaiseArgumentException("The array holds fewer values than the block it writes");
        return false;
    }

    // The template flag gives two functions with the same signature, bound as Internal_SetHeights
    // and Internal_SetHeightsDelayLOD. All checks are shared, so a change here applies to both.
    template<bool kDelayLOD>
    void SetHeightsBody(MonoObject* self, int xBase, int yBase, int width, int height, MonoArray* heights)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr || ThrowNullReferenceIfNull(heights) == nullptr)
                return;
            // An empty block is a quiet no-op. The product is formed in 64 bits, because 65536 by
            // 65536 is 4294967296, which no longer fits an int and would make the length check
            // meaningless.
            if (width <= 0 || height <= 0 || !HoldsValues(heights, int64_t(width) * height))
                return;
            // The heightmap reads straight from the managed array's memory, row after row, with no
            // copy in between.
            data->GetHeightmap().SetHeights(xBase, yBase, width, height, GetScriptingArrayElementPtr<float>(heights, 0), kDelayLOD);
            // Tree positions follow the heights, so they are recalculated after the write, not
            // before it. The delayed variant leaves them as they were, and a script that uses it
            // can call RecalculateTreePositions when its edits are done.
            if (!kDelayLOD)
                data->GetTreeDatabase().RecalculateTreePositions();
        });
    }

    float GetSteepness(MonoObject* self, float x, float y)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetSteepness(x, y) : 0.0f;
    }

    // The fallback is the zero vector and not an upward normal, so it has no direction that a
    // script could use.
    Vector3f GetInterpolatedNormal(MonoObject* self, float x, float y)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetHeightmap().GetInterpolatedNormal(x, y) : Vector3f::zero();
    }

    // The calculation is static and needs no instance. Self is called only to have an unresolved
    // wrapper handled as in the other calls.
    int GetAdjustedSize(MonoObject* self, int size)
    {
        return Self(self) != nullptr ? Heightmap::GetAdjustedSize(size) : 0;
    }

    // --- details ---

    template<float (DetailDatabase::*Get)() const>
    float GetGrass(MonoObject* self)
    {
        TerrainData* data = Self(self);
        // The parentheses around the .* expression are needed, because the call operator would
        // otherwise bind to Get first and the line would not compile. The accessor is fixed per
        // table entry, which gives strength, amount and speed a function each.
        return data != nullptr ? (data->GetDetailDatabase().*Get)() : 0.0f;
    }

    // The mirror of GetGrass, with the setter as template argument. The value is not limited here,
    // so any rule for it belongs in DetailDatabase.
    template<void (DetailDatabase::*Set)(float)>
    void SetGrass(MonoObject* self, float value)
    {
        if (TerrainData* data = Self(self))
            (data->GetDetailDatabase().*Set)(value);
    }

    // Follows the same rule as the size getter: tint is written only when self resolves.
    void INTERNAL_get_wavingGrassTint(MonoObject* self, ColorRGBA* tint)
    {
        if (TerrainData* data = Self(self))
            *tint = data->GetDetailDatabase().GetWavingGrassTint();
    }

    void INTERNAL_set_wavingGrassTint(MonoObject* self, const ColorRGBA* tint)
    {
        if (TerrainData* data = Self(self))
            data->GetDetailDatabase().SetWavingGrassTint(*tint);
    }

    int get_detailResolution(MonoObject* self)
    {
        TerrainData* data = Self(self);
        // The resolution is not read from a field but worked out as patches times samples per
        // patch, so 64 patches of 8 samples give 512. The same function is bound for detail width
        // and height, so scripts always see a square map.
        return data != nullptr ? data->GetDetailDatabase().GetPatchCount() * data->GetDetailDatabase().GetPatchSamples() : 0;
    }

    int get_detailResolutionPerPatch(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetDetailDatabase().GetPatchSamples() : 0;
    }

    // Takes the total resolution and the samples per patch together, since the two getters above
    // derive their answers from the patch layout that results.
    void SetDetailResolution(MonoObject* self, int resolution, int perPatch)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetDetailDatabase().SetDetailResolution(resolution, perPatch);
        });
    }

    void ResetDirtyDetails(MonoObject* self)
    {
        if (TerrainData* data = Self(self))
            data->GetDetailDatabase().ResetDirtyDetails();
    }

    MonoArray* GetSupportedLayers(MonoObject* self, int x, int y, int width, int height)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            DetailDatabase& details = data->GetDetailDatabase();
            // The first pass has a null buffer and yields only the count, which sets the array's
            // length. The second pass is given the same rectangle and fills the array, so the two
            // must agree on the number of layers.
            const int count = details.GetSupportedLayers(x, y, width, height, nullptr);
            // max keeps a negative count from turning into a huge size_t. A count of -1 becomes an
            // array of length 0.
            MonoArray* array = CreateScriptingArray(mono_get_int32_class(), size_t(std::max(count, 0)));
            // A pointer to element 0 is taken only when the array exists and has at least one
            // element.
            if (array != nullptr && count > 0)
                details.GetSupportedLayers(x, y, width, height, GetScriptingArrayElementPtr<int>(array, 0));
            else
                details.GetSupportedLayers(x, y, width, height, nullptr);
            return array;
        });
    }

    MonoArray* GetDetailLayer(MonoObject* self, int x, int y, int width, int height, int layer)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // Negative sizes are refused before the casts to size_t below, where -1 would turn
            // into an enormous array length. Zero is accepted and gives an empty array.
            if (width < 0 || height < 0)
            {
                RaiseArgumentException("Invalid argument for GetDetailLayer");
                return nullptr;
            }
            // Height is the first dimension, as in GetHeights, so the details for a point are read
            // as [y, x]. The elements are 32-bit ints, which matches the int buffer GetLayer
            // fills.
            MonoArray* array = CreateScriptingArray2D(size_t(height), size_t(width), mono_get_int32_class());
            if (array != nullptr && width > 0 && height > 0)
                data->GetDetailDatabase().GetLayer(x, y, width, height, layer, GetScriptingArrayElementPtr<int>(array, 0));
            return array;
        });
    }

    void Internal_SetDetailLayer(MonoObject* self, int x, int y, int width, int height, int layer, MonoArray* details)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr || ThrowNullReferenceIfNull(details) == nullptr)
                return;
            // The same rule as for heights: an empty block returns quietly, and a short array
            // raises before the database reads past its end. The count covers one layer, since a
            // call writes a single layer.
            if (width <= 0 || height <= 0 || !HoldsValues(details, int64_t(width) * height))
                return;
            data->GetDetailDatabase().SetLayers(x, y, width, height, layer, GetScriptingArrayElementPtr<int>(details, 0));
        });
    }

    MonoArray* get_detailPrototypes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // The lambda is the list of fields that cross over. The names are those of the managed
            // class and must be the same in set_detailPrototypes, or a value written here would
            // not be read back there.
            return RecordsToScripting("DetailPrototype", data->GetDetailDatabase().GetDetailPrototypes(),
                [](const DetailPrototype& native, MonoObject* record) {
                    WriteReference(record, "m_Prototype", native.prototype);
                    WriteReference(record, "m_PrototypeTexture", native.prototypeTexture);
                    // The native colour is a wrapper around the ColorRGBA, so value is what gets
                    // copied. Writing the wrapper itself would depend on its having the same
                    // layout.
                    WriteField(record, "m_HealthyColor", native.healthyColor.value);
                    WriteField(record, "m_DryColor", native.dryColor.value);
                    WriteField(record, "m_MinWidth", native.minWidth);
                    WriteField(record, "m_MaxWidth", native.maxWidth);
                    WriteField(record, "m_MinHeight", native.minHeight);
                    WriteField(record, "m_MaxHeight", native.maxHeight);
                    WriteField(record, "m_NoiseSpread", native.noiseSpread);
                    WriteField(record, "m_BendFactor", native.bendFactor);
                    WriteField(record, "m_RenderMode", native.renderMode);
                    WriteField(record, "m_UsePrototypeMesh", native.usePrototypeMesh);
                });
        });
    }

    // Replaces the whole list at once. There is no merging with the prototypes the database
    // already has.
    void set_detailPrototypes(MonoObject* self, MonoArray* prototypes)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return;
            // Conversion goes into a local list first, so a null record in the script array leaves
            // the existing prototypes as they were.
            std::vector<DetailPrototype> list;
            const bool converted = RecordsFromScripting(prototypes, list, [](MonoObject* record, DetailPrototype& native) {
                native.prototype = ReadReference<GameObject>(record, "m_Prototype");
                native.prototypeTexture = ReadReference<Texture2D>(record, "m_PrototypeTexture");
                native.healthyColor.value = ReadField<ColorRGBA>(record, "m_HealthyColor");
                native.dryColor.value = ReadField<ColorRGBA>(record, "m_DryColor");
                native.minWidth = ReadField<float>(record, "m_MinWidth");
                native.maxWidth = ReadField<float>(record, "m_MaxWidth");
                native.minHeight = ReadField<float>(record, "m_MinHeight");
                native.maxHeight = ReadField<float>(record, "m_MaxHeight");
                native.noiseSpread = ReadField<float>(record, "m_NoiseSpread");
                native.bendFactor = ReadField<float>(record, "m_BendFactor");
                // The factor is not among the fields exchanged with the managed record, so it is
                // set to 1 for each entry. Reading the prototypes and assigning them again
                // therefore puts every lightmapFactor back to 1.
                native.lightmapFactor = 1.0f;
                // Render mode and the mesh switch are read as 32-bit integers, so the managed
                // fields must be four bytes wide.
                native.renderMode = ReadField<int32_t>(record, "m_RenderMode");
                native.usePrototypeMesh = ReadField<int32_t>(record, "m_UsePrototypeMesh");
            });
            if (converted)
                data->GetDetailDatabase().SetDetailPrototypes(list);
        });
    }

    // Removes nothing: the call only logs an error tied to this object's instance id, and the
    // index is ignored.
    void RemoveDetailPrototype(MonoObject* self, int)
    {
        if (TerrainData* data = Self(self))
            ErrorStringObject("only implemented in editor", data->GetInstanceID());
    }

    void RefreshPrototypes(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
            {
                // Both databases are refreshed in one call, details first, because a script has no
                // separate call for either in this table.
                data->GetDetailDatabase().RefreshPrototypes();
                data->GetTreeDatabase().RefreshPrototypes();
            }
        });
    }

    // --- trees ---

    MonoArray* get_treeInstances(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // A reference to the database's own list, so the only copy made is the one into the
            // managed array.
            const std::vector<TreeInstance>& trees = data->GetTreeDatabase().GetInstances();
            MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("TreeInstance"), trees.size());
            // TreeInstance is a value type to scripts, so the array holds the records back to back
            // and one memcpy fills it: 100 trees take 3600 bytes. An empty list skips the copy,
            // since there is no element 0.
            if (array != nullptr && !trees.empty())
                std::memcpy(GetScriptingArrayElementPtr<TreeInstance>(array, 0), trees.data(), trees.size() * sizeof(TreeInstance));
            return array;
        });
    }

    void set_treeInstances(MonoObject* self, MonoArray* instances)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr || ThrowNullReferenceIfNull(instances) == nullptr)
                return;
            // The records are copied into a native vector first, so the database gets a list that
            // does not depend on the managed array. An empty script array hands over an empty
            // list.
            std::vector<TreeInstance> trees(GetScriptingArrayLength(instances));
            if (!trees.empty())
                std::memcpy(trees.data(), GetScriptingArrayElementPtr<TreeInstance>(instances, 0), trees.size() * sizeof(TreeInstance));
            // The list is passed as a whole, so a script that wants to change one tree reads the
            // array, edits it and assigns all of it again.
            data->GetTreeDatabase().UpdateTreeInstances(trees);
        });
    }

    MonoArray* get_treePrototypes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // A tree prototype has just two fields to exchange, the prefab reference and the bend
            // factor.
            return RecordsToScripting("TreePrototype", data->GetTreeDatabase().GetTreePrototypes(),
                [](const TreePrototype& native, MonoObject* record) {
                    WriteReference(record, "m_Prefab", native.prefab);
                    WriteField(record, "m_BendFactor", native.bendFactor);
                });
        });
    }

    void set_treePrototypes(MonoObject* self, MonoArray* prototypes)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return;
            std::vector<TreePrototype> list;
            // Works like the detail prototypes: the local list is built completely, and the
            // database is touched only if no record was null.
            const bool converted = RecordsFromScripting(prototypes, list, [](MonoObject* record, TreePrototype& native) {
                native.prefab = ReadReference<GameObject>(record, "m_Prefab");
                native.bendFactor = ReadField<float>(record, "m_BendFactor");
            });
            if (converted)
                data->GetTreeDatabase().SetTreePrototypes(list);
        });
    }

    // Like RemoveDetailPrototype, this logs an error and leaves the list as it is. A script can
    // assign a shorter list through set_treePrototypes instead.
    void RemoveTreePrototype(MonoObject* self, int)
    {
        if (TerrainData* data = Self(self))
            ErrorStringObject("only implemented in editor", data->GetInstanceID());
    }

    // The same recalculation that Internal_SetHeights runs by itself. It is exposed for use after
    // height writes through the delayed variant.
    void RecalculateTreePositions(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetTreeDatabase().RecalculateTreePositions();
        });
    }

    MonoBoolean HasTreeInstances(MonoObject* self)
    {
        TerrainData* data = Self(self);
        // Looks at the native list directly, so a script can ask this without the cost of building
        // the whole array through get_treeInstances.
        return data != nullptr && !data->GetTreeDatabase().GetInstances().empty();
    }

    // The record is read through the pointer only after self has resolved. It is taken as a native
    // TreeInstance, so the 36-byte layout rule applies here too.
    void AddTree(MonoObject* self, const TreeInstance* tree)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetTreeDatabase().AddTree(*tree);
        });
    }

    int INTERNAL_CALL_RemoveTrees(MonoObject* terrainData, const Vector2f* position, float radius, int prototypeIndex)
    {
        return GuardInternalCall([&]() -> int {
            TerrainData* data = Self(terrainData);
            // Gives the database's result back to the script, or 0 when self does not resolve.
            return data != nullptr ? data->GetTreeDatabase().RemoveTrees(*position, radius, prototypeIndex) : 0;
        });
    }

    // --- texture layers ---

    int get_alphamapLayers(MonoObject* self)
    {
        TerrainData* data = Self(self);
        // The number of layers is the number of splat prototypes, so it changes when the
        // prototypes are assigned. GetAlphamaps and Internal_SetAlphamaps size their third
        // dimension with the same count.
        return data != nullptr ? int(data->GetSplatDatabase().GetSplatPrototypes().size()) : 0;
    }

    MonoArray* GetAlphamaps(MonoObject* self, int x, int y, int width, int height)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // Negative values are refused before the casts to size_t. Zero sizes are fine and lead
            // to an empty array.
            if (x < 0 || y < 0 || width < 0 || height < 0)
            {
                RaiseArgumentException("Invalid argument for GetAlphaMaps");
                return nullptr;
            }
            SplatDatabase& splats = data->GetSplatDatabase();
            const size_t layers = splats.GetSplatPrototypes().size();
            // The layers of one point lie next to each other. With width 2 and 4 layers, the value
            // at y = 1, x = 0, layer 2 has the flat index (1 * 2 + 0) * 4 + 2 = 10.
            MonoArray* array = CreateScriptingArray3D(size_t(height), size_t(width), layers, mono_get_single_class());
            // Without splat prototypes the last dimension is 0 and the array has no elements, so
            // nothing is copied.
            if (array != nullptr && width > 0 && height > 0 && layers > 0)
                splats.GetAlphamaps(x, y, width, height, GetScriptingArrayElementPtr<float>(array, 0));
            return array;
        });
    }

    void Internal_SetAlphamaps(MonoObject* self, int x, int y, int width, int height, MonoArray* map)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr || ThrowNullReferenceIfNull(map) == nullptr)
                return;
            SplatDatabase& splats = data->GetSplatDatabase();
            // Kept as int64_t so the whole product below is worked out in 64 bits.
            const int64_t layers = int64_t(splats.GetSplatPrototypes().size());
            // The needed count covers every layer of the block, so 512 by 512 with 4 layers takes
            // 1048576 floats. Without layers there is nothing to write and the call returns
            // quietly.
            if (width <= 0 || height <= 0 || layers == 0 || !HoldsValues(map, int64_t(width) * height * layers))
                return;
            splats.SetAlphamaps(x, y, width, height, GetScriptingArrayElementPtr<float>(map, 0));
        });
    }

    // Serves the alphamap width and height as well, so scripts see the map as square.
    int get_alphamapResolution(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetSplatDatabase().GetAlphamapResolution() : 0;
    }

    void set_alphamapResolution(MonoObject* self, int resolution)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetSplatDatabase().SetAlphamapResolution(resolution);
        });
    }

    int get_baseMapResolution(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? data->GetSplatDatabase().GetBaseMapResolution() : 0;
    }

    void set_baseMapResolution(MonoObject* self, int resolution)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetSplatDatabase().SetBaseMapResolution(resolution);
        });
    }

    void RecalculateBasemapIfDirty(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (TerrainData* data = Self(self))
                data->GetSplatDatabase().RecalculateBasemapIfDirty();
        });
    }

    // Sets or clears the mark without recalculating anything. RecalculateBasemapIfDirty is the
    // separate call for the work itself, so a script can mark the map several times before it asks
    // for that.
    void SetBasemapDirty(MonoObject* self, MonoBoolean dirty)
    {
        if (TerrainData* data = Self(self))
            data->GetSplatDatabase().SetBasemapDirty(dirty != 0);
    }

    MonoObject* GetAlphamapTexture(MonoObject* self, int index)
    {
        TerrainData* data = Self(self);
        // The index is handed to the splat database as it came, and whatever texture it returns is
        // wrapped for the script.
        return data != nullptr ? GetOrCreateManagedObject(data->GetSplatDatabase().GetAlphamapTexture(index)) : nullptr;
    }

    // Counts the alpha textures, not the layers, so it should not be used in place of
    // get_alphamapLayers when walking through splat prototypes.
    int get_alphamapTextureCount(MonoObject* self)
    {
        TerrainData* data = Self(self);
        return data != nullptr ? int(data->GetSplatDatabase().GetAlphaTextures().size()) : 0;
    }

    MonoArray* get_splatPrototypes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return nullptr;
            // The two textures cross over as references, the tile size and offset as raw Vector2f
            // values.
            return RecordsToScripting("SplatPrototype", data->GetSplatDatabase().GetSplatPrototypes(),
                [](const SplatPrototype& native, MonoObject* record) {
                    WriteReference(record, "m_Texture", native.texture);
                    WriteReference(record, "m_NormalMap", native.normalMap);
                    WriteField(record, "m_TileSize", native.tileSize);
                    WriteField(record, "m_TileOffset", native.tileOffset);
                });
        });
    }

    void set_splatPrototypes(MonoObject* self, MonoArray* prototypes)
    {
        GuardInternalCall([&] {
            TerrainData* data = Self(self);
            if (data == nullptr)
                return;
            // As with the other prototype lists, a null record ends the conversion and the
            // database keeps its present layers.
            std::vector<SplatPrototype> list;
            const bool converted = RecordsFromScripting(prototypes, list, [](MonoObject* record, SplatPrototype& native) {
                native.texture = ReadReference<Texture2D>(record, "m_Texture");
                native.normalMap = ReadReference<Texture2D>(record, "m_NormalMap");
                // Reads the managed vector straight into a Vector2f, so both must be two floats in
                // the same order.
                native.tileSize = ReadField<Vector2f>(record, "m_TileSize");
                native.tileOffset = ReadField<Vector2f>(record, "m_TileOffset");
            });
            if (converted)
                data->GetSplatDatabase().SetSplatPrototypes(list);
        });
    }

    // Several names share a function: the heightmap resolution reads the width, the detail width
    // and height read the detail resolution, and the alphamap width and height read the alphamap
    // resolution. Changing one of those functions changes what each of its names returns.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.TerrainData::Internal_Create", Internal_Create),
        NUVRA_BINDING("NuvraEngine.TerrainData::HasUser", HasUser),
        NUVRA_BINDING("NuvraEngine.TerrainData::AddUser", AddUser),
        NUVRA_BINDING("NuvraEngine.TerrainData::RemoveUser", RemoveUser),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_physicMaterial", get_physicMaterial),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_physicMaterial", set_physicMaterial),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_heightmapWidth", get_heightmapWidth),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_heightmapHeight", get_heightmapHeight),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_heightmapResolution", get_heightmapWidth),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_heightmapResolution", set_heightmapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_heightmapScale", get_heightmapScale),
        NUVRA_BINDING("NuvraEngine.TerrainData::INTERNAL_get_size", INTERNAL_get_size),
        NUVRA_BINDING("NuvraEngine.TerrainData::INTERNAL_set_size", INTERNAL_set_size),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetHeight", GetHeight),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetInterpolatedHeight", GetInterpolatedHeight),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetHeights", GetHeights),
        NUVRA_BINDING("NuvraEngine.TerrainData::Internal_SetHeights", SetHeightsBody<false>),
        NUVRA_BINDING("NuvraEngine.TerrainData::Internal_SetHeightsDelayLOD", SetHeightsBody<true>),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetSteepness", GetSteepness),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetInterpolatedNormal", GetInterpolatedNormal),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetAdjustedSize", GetAdjustedSize),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_wavingGrassStrength", GetGrass<&DetailDatabase::GetWavingGrassStrength>),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_wavingGrassStrength", SetGrass<&DetailDatabase::SetWavingGrassStrength>),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_wavingGrassAmount", GetGrass<&DetailDatabase::GetWavingGrassAmount>),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_wavingGrassAmount", SetGrass<&DetailDatabase::SetWavingGrassAmount>),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_wavingGrassSpeed", GetGrass<&DetailDatabase::GetWavingGrassSpeed>),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_wavingGrassSpeed", SetGrass<&DetailDatabase::SetWavingGrassSpeed>),
        NUVRA_BINDING("NuvraEngine.TerrainData::INTERNAL_get_wavingGrassTint", INTERNAL_get_wavingGrassTint),
        NUVRA_BINDING("NuvraEngine.TerrainData::INTERNAL_set_wavingGrassTint", INTERNAL_set_wavingGrassTint),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_detailWidth", get_detailResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_detailHeight", get_detailResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_detailResolution", get_detailResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_detailResolutionPerPatch", get_detailResolutionPerPatch),
        NUVRA_BINDING("NuvraEngine.TerrainData::SetDetailResolution", SetDetailResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::ResetDirtyDetails", ResetDirtyDetails),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetSupportedLayers", GetSupportedLayers),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetDetailLayer", GetDetailLayer),
        NUVRA_BINDING("NuvraEngine.TerrainData::Internal_SetDetailLayer", Internal_SetDetailLayer),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_detailPrototypes", get_detailPrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_detailPrototypes", set_detailPrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::RemoveDetailPrototype", RemoveDetailPrototype),
        NUVRA_BINDING("NuvraEngine.TerrainData::RefreshPrototypes", RefreshPrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_treeInstances", get_treeInstances),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_treeInstances", set_treeInstances),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_treePrototypes", get_treePrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_treePrototypes", set_treePrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::RemoveTreePrototype", RemoveTreePrototype),
        NUVRA_BINDING("NuvraEngine.TerrainData::RecalculateTreePositions", RecalculateTreePositions),
        NUVRA_BINDING("NuvraEngine.TerrainData::HasTreeInstances", HasTreeInstances),
        NUVRA_BINDING("NuvraEngine.TerrainData::AddTree", AddTree),
        NUVRA_BINDING("NuvraEngine.TerrainData::INTERNAL_CALL_RemoveTrees", INTERNAL_CALL_RemoveTrees),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_alphamapLayers", get_alphamapLayers),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetAlphamaps", GetAlphamaps),
        NUVRA_BINDING("NuvraEngine.TerrainData::Internal_SetAlphamaps", Internal_SetAlphamaps),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_alphamapResolution", get_alphamapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_alphamapResolution", set_alphamapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_alphamapWidth", get_alphamapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_alphamapHeight", get_alphamapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_baseMapResolution", get_baseMapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_baseMapResolution", set_baseMapResolution),
        NUVRA_BINDING("NuvraEngine.TerrainData::RecalculateBasemapIfDirty", RecalculateBasemapIfDirty),
        NUVRA_BINDING("NuvraEngine.TerrainData::SetBasemapDirty", SetBasemapDirty),
        NUVRA_BINDING("NuvraEngine.TerrainData::GetAlphamapTexture", GetAlphamapTexture),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_alphamapTextureCount", get_alphamapTextureCount),
        NUVRA_BINDING("NuvraEngine.TerrainData::get_splatPrototypes", get_splatPrototypes),
        NUVRA_BINDING("NuvraEngine.TerrainData::set_splatPrototypes", set_splatPrototypes),
    };
    // Registers the table when it is constructed at static initialisation. The name repeats that
    // of the other binding files, and the enclosing namespace keeps these inline variables
    // distinct.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
