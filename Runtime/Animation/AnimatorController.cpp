/*
 * Turns a controller's stored constant and its list of clips into bindings: numbered value slots,
 * per-clip maps from a slot to its first curve, and a mask per layer. CreateControllerBindings
 * does this for both kinds of controller. The plain one keeps the constant in its own allocator;
 * the override one borrows it from the controller it refers to and swaps clips. Both build
 * bindings on first request and cache them. Changes travel as messages: a modified clip tells the
 * controllers registered with it, and a controller tells its users, which include the override
 * controllers linked to it. Bindings point into clip data, so a change drops them before users are
 * told.
 */
#include "Runtime/Animation/AnimatorController.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/KinovarHash.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

NUVRA_IMPLEMENT_OBJECT_CLASS(RuntimeAnimatorController)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(RuntimeAnimatorController)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AnimatorController, &AnimatorController::InitializeClass, nullptr, &AnimatorController::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AnimatorController)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AnimatorOverrideController, &AnimatorOverrideController::InitializeClass, nullptr,
    &AnimatorOverrideController::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AnimatorOverrideController)

namespace AnimatorControllerDetail
{
const size_t kControllerBlockSize = 4096;
const size_t kControllerReserveLimit = 8;
const int kTransformClassID = 4;
const int kAnimatorClassID = 95;
// A clip with more curves than this gets no bindings.
const std::uint32_t kMaxClipCurves = 32767;

bool IsTransform(const StoredGenericBinding& b) { return b.classID == kTransformClassID; }

// Number of consecutive curves a binding occupies in a clip. Transform attribute 2 takes four,
// attributes 1 and 3 take three, and anything else takes one. Both walks over a clip's bindings
// add up these widths to find curve positions, so they must agree on them.
std::uint32_t CurveCount(const StoredGenericBinding& b)
{
    if (!IsTransform(b))
        return 1;
    return b.attribute == 2 ? 4 : (b.attribute == 1 || b.attribute == 3 ? 3 : 1);
}

// Transform bindings first (by attribute, then path), then the others by
// class, kind, custom type, path, script and attribute.
struct BindingLess
{
    // Two bindings that compare equal share one record, even when they come from different clips.
    // For transforms only attribute and path count, so bindings that differ in script or custom
    // type alone still merge.
    bool operator()(const StoredGenericBinding& a, const StoredGenericBinding& b) const
    {
        // Minus one stands in for the transform class so that transforms sort ahead of classes
        // with IDs of zero or more.
        const int ka = IsTransform(a) ? -1 : a.classID, kb = IsTransform(b) ? -1 : b.classID;
        if (ka != kb)
            return ka < kb;
        if (IsTransform(a))
            return a.attribute != b.attribute ? a.attribute < b.attribute : a.path < b.path;
        if (a.isPPtrCurve != b.isPPtrCurve)
            return a.isPPtrCurve < b.isPPtrCurve;
        if (a.customType != b.customType)
            return a.customType < b.customType;
        if (a.path != b.path)
            return a.path < b.path;
        if (a.script.GetInstanceID() != b.script.GetInstanceID())
            return a.script.GetInstanceID() < b.script.GetInstanceID();
        return a.attribute < b.attribute;
    }
};

// What is known of one distinct binding across the clips. The first pass over the clips fills
// curves, status and constants; slot assignment then sets type and index. An index of -1 means the
// binding has no value slot.
struct BindingRecord
{
    std::uint32_t type = kinovar::kNoValueType;
    std::int32_t index = -1;
    std::uint32_t curves = 0;
    int status = 0;  // 0 unseen, 2 constant in every clip, 3 animated
    float constants[4] = {};
};

// The receiver is read as an Object pointer before the downcast. A cast straight from void to the
// derived class would skip any pointer adjustment between base and derived.
void OnControllerClipModified(void* receiver, int, MessageData&)
{
    static_cast<AnimatorController*>(static_cast<Object*>(receiver))->OnClipModified();
}

void OnOverrideSourceModified(void* receiver, int, MessageData&)
{
    static_cast<AnimatorOverrideController*>(static_cast<Object*>(receiver))->OnSourceModified();
}
}
using namespace AnimatorControllerDetail;

// ---------------------------------------------------------------------------
// Bindings.

ControllerBindings::ControllerBindings() : allocator(kControllerBlockSize) {}

ControllerBindings::~ControllerBindings()
{
    // The set lives in memory from this allocator, so it has to be destroyed before the allocator
    // is reset.
    kinovar::DestroyAnimationSet(animationSet, allocator);
    allocator.Reset();
}

// Returns null for a null constant or a failed allocation. Clip entries run parallel to the clips
// argument, and a clip that does not load still keeps its place. The result stores pointers into
// the clips' muscle data, so its owner must discard it when a clip changes.
std::unique_ptr<ControllerBindings> CreateControllerBindings(const kinovar::ControllerConstant* constant,
                                                             const std::vector<PPtr<AnimationClip>>& clips)
{
    if (constant == nullptr)
        return nullptr;
    std::unique_ptr<ControllerBindings> result(new ControllerBindings());
    const std::uint32_t clipCount = static_cast<std::uint32_t>(clips.size());
    kinovar::AnimationSet* set = kinovar::CreateAnimationSet(*constant, clipCount, result->allocator);
    if (set == nullptr)
    {
        ErrorString("Animator controller bindings could not be allocated");
        return nullptr;
    }
    // Ownership passes to the result at once, so that the early returns below also destroy the
    // set.
    result->animationSet = set;

    // Gather each distinct binding and judge whether it is animated.
    std::vector<const AnimationClip*> bound(clipCount, nullptr);
    // The map's sort order later decides the slot order. Its elements do not move on insertion, so
    // pointers to them may be kept in the ordered list.
    std::map<StoredGenericBinding, BindingRecord, BindingLess> records;
    for (std::uint32_t j = 0; j < clipCount; ++j)
    {
        AnimationClip* clip = clips[j].Dereference();
        const kinovar::ClipMuscleConstant* muscle = clip != nullptr ? clip->GetMuscleClip() : nullptr;
        set->m_ClipEntries[j].m_ClipIndex = j;
        if (muscle == nullptr || muscle->m_Clip.IsNull())
            continue;
        // Set before the curve limit is checked: a clip over the limit still gets its entry, maps
        // and curve count below, but stays null in bound and so has no curves mapped.
        set->m_ClipEntries[j].m_Clip = muscle;
        const kinovar::Clip& data = *muscle->m_Clip;
        if (data.GetCurveCount() > kMaxClipCurves)
            continue;
        bound[j] = clip;
        // Curves are numbered streamed first, then dense, then constant. With 10 streamed and 4
        // dense curves, curve 14 is the first constant one and reads element 0 of the constant
        // data.
        const std::uint32_t animatedCurves = data.m_StreamedClip.curveCount + data.m_DenseClip.m_CurveCount;
        std::uint32_t e = 0;
        for (const StoredGenericBinding& binding : clip->GetBindingConstant().genericBindings)
        {
            // Creates a record with status 0 the first time a binding is met, and finds the shared
            // one afterwards.
            BindingRecord& record = records[binding];
            const std::uint32_t n = CurveCount(binding);
            record.curves = n;
            // Only a transform binding lying wholly in the constant part can count as constant.
            // The range test also keeps the read below from running past the clip's curve count.
            // Status 3 is final: no later clip lowers it.
            if (e < animatedCurves || !IsTransform(binding) || e + n > data.GetCurveCount())
                record.status = 3;
            else
            {
                float values[4] = {};
                for (std::uint32_t k = 0; k < n; ++k)
                    values[k] = data.m_ConstantClip.data[e - animatedCurves + k];
                if (record.status == 0)
                {
                    // The first constant sighting stores the values that later clips are compared
                    // with. If one clip holds a position at (0, 1, 0) and another at (0, 2, 0),
                    // the record becomes animated. The comparison is by bytes, so 0.0 and -0.0
                    // count as different.
                    record.status = 2;
                    std::memcpy(record.constants, values, sizeof(values));
                }
                else if (record.status == 2 && std::memcmp(record.constants, values, n * sizeof(float)) != 0)
                    record.status = 3;
            }
            // Advances whatever the outcome above, since the next binding's curves start right
            // after this one's.
            e += n;
        }
    }

    // Value slots: animated bindings, then constant ones, in binding order.
    std::uint32_t next[11] = {};
    std::vector<std::pair<const StoredGenericBinding*, BindingRecord*>> ordered;
    // Animated bindings go first so that they form a prefix of the transform list and of the slots
    // of each type. Within a pass the map's order is kept.
    for (int pass : { 3, 2 })
        for (auto& entry : records)
            if (entry.second.status == pass)
                ordered.push_back({ &entry.first, &entry.second });
    std::vector<std::uint32_t> floatIds, referenceIds;
    std::vector<TransformBinding> transforms;
    for (auto& [binding, record] : ordered)
    {
        if (IsTransform(*binding))
        {
            // Position is only a provisional answer for attributes other than 2 and 3; the check
            // below withdraws it unless the attribute is 1.
            record->type = binding->attribute == 3 ? kinovar::kScaleType : binding->attribute == 2 ? kinovar::kQuaternionType : kinovar::kPositionType;
            if (binding->attribute < 1 || binding->attribute > 3)
            {
                // Such a binding gets no slot, but its one curve is still counted when the clips
                // are walked.
                record->type = kinovar::kNoValueType;
                continue;
            }
            // Slots are numbered separately for each value type, so a position and a rotation can
            // both have index 0.
            record->index = static_cast<std::int32_t>(next[record->type]++);
            transforms.push_back({ binding->path, binding->attribute });
            // Because animated transforms come first, the last write here leaves their exact
            // number. The default values then follow the remaining transforms in order. With one
            // animated position, a constant position and a constant rotation, the count is 1 and
            // the defaults hold 3 + 4 = 7 floats.
            if (record->status == 3)
                result->animatedTransformCount = static_cast<int>(transforms.size());
            else
                result->defaultValues.insert(result->defaultValues.end(), record->constants, record->constants + record->curves);
        }
        else if (IsHumanCurveBinding(*binding))
        {
            // Muscles and the body reach the humanoid through the clip's
            // own slot table, not through a value slot.
            record->type = kinovar::kNoValueType;
            continue;
        }
        else if (binding->isPPtrCurve != 0)
        {
            // An object reference takes an int slot, and the clip's own table, filled further
            // down, lists the instance IDs its curves switch between.
            record->type = kinovar::kIntType;
            record->index = static_cast<std::int32_t>(next[kinovar::kIntType]++);
            result->referenceBindings.push_back(*binding);
            referenceIds.push_back(binding->attribute);
        }
        else
        {
            record->type = kinovar::kFloatType;
            // The slot index equals the binding's position in floatBindings because both grow
            // together. The parameter lookup at the end relies on this.
            record->index = static_cast<std::int32_t>(next[kinovar::kFloatType]++);
            result->floatBindings.push_back(*binding);
            floatIds.push_back(binding->attribute);
        }
    }
    result->transformBindings = transforms;

    // The bound value constant: floats, then positions, rotations, scales.
    std::vector<std::uint32_t> codes;
    // Types and IDs are collected in parallel: floats, object references as ints, then transforms.
    // Within each type the order repeats the one in which slots were handed out, and it must stay
    // so for record indices to match the value constant. Floats and references are identified by
    // attribute, transforms by path.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id : floatIds)
    {
        codes.push_back(kinovar::kFloatType);
        ids.push_back(id);
    }
    for (std::uint32_t id : referenceIds)
    {
        codes.push_back(kinovar::kIntType);
        ids.push_back(id);
    }
    for (const TransformBinding& t : transforms)
    {
        codes.push_back(t.attribute == 3 ? kinovar::kScaleType : t.attribute == 2 ? kinovar::kQuaternionType : kinovar::kPositionType);
        ids.push_back(t.path);
    }
    const std::uint32_t valueCount = static_cast<std::uint32_t>(codes.size());
    // With nothing bound, an empty constant is still created, because the masks and the gravity
    // lookup below use it without a null check.
    set->m_DynamicFullValuesConstant = valueCount > 0 ? kinovar::CreateValueArrayConstant(codes.data(), valueCount, result->allocator)
                                                      : kinovar::CreateUniformValueArrayConstant(kinovar::kFloatType, 0, result->allocator);
    if (set->m_DynamicFullValuesConstant == nullptr)
    {
        ErrorString("Animator controller bindings could not be allocated");
        return nullptr;
    }
    for (std::uint32_t i = 0; i < valueCount; ++i)
        set->m_DynamicFullValuesConstant->m_ValueArray[i].m_ID = ids[i];

    // Per clip: the first curve of every value it animates.
    for (std::uint32_t j = 0; j < clipCount; ++j)
    {
        kinovar::AnimationSetClip& entry = set->m_ClipEntries[j];
        if (entry.m_Clip == nullptr)
            continue;
        // The maps must exist before the binding walk below writes curve positions into them.
        if (!kinovar::CreateAnimationSetClipMaps(*set, entry, result->allocator))
        {
            ErrorString("Animator controller bindings could not be allocated");
            return nullptr;
        }
        entry.m_CurveCount = entry.m_Clip->m_Clip->GetCurveCount();
        if (bound[j] == nullptr)
            continue;
        // The objects its object-reference curves switch between.
        const std::vector<PPtr<Object>>& mapping = bound[j]->GetBindingConstant().pptrCurveMapping;
        if (!mapping.empty())
        {
            // The table comes from the bindings' allocator and is released along with them, not
            // with the clip.
            std::int32_t* table = result->allocator.ConstructArray<std::int32_t>(mapping.size());
            if (table == nullptr)
            {
                ErrorString("Animator controller bindings could not be allocated");
                return nullptr;
            }
            for (std::size_t k = 0; k < mapping.size(); ++k)
                table[k] = mapping[k].GetInstanceID();
            entry.m_PPtrTable = table;
            entry.m_PPtrCount = static_cast<std::uint32_t>(mapping.size());
        }
        // Repeats the walk of the first pass, with s as the current curve. For a position, a
        // rotation and a float in that order, the maps receive 0, 3 and 7.
        std::uint32_t s = 0, boundEnd = 0;
        for (const StoredGenericBinding& binding : bound[j]->GetBindingConstant().genericBindings)
        {
            // The first pass already created a record for each binding of this clip, so this
            // lookup finds one and adds nothing.
            const BindingRecord& record = records[binding];
            std::int32_t* map = nullptr;
            switch (record.type)
            {
                case kinovar::kPositionType: map = entry.m_PositionMap; break;
                case kinovar::kQuaternionType: map = entry.m_QuaternionMap; break;
                case kinovar::kScaleType: map = entry.m_ScaleMap; break;
                case kinovar::kFloatType: map = entry.m_FloatMap; break;
                case kinovar::kIntType: map = entry.m_IntMap; break;
                default: break;
            }
            // Constant bindings are mapped too. Human curves and transforms with other attributes
            // have no map and are passed over.
            if (map != nullptr && record.index >= 0)
                map[record.index] = static_cast<std::int32_t>(s);
            s += CurveCount(binding);
            // Ends up just past the last animated binding, so trailing constant curves are left
            // out. Status is shared between clips: a curve that is constant here still counts if
            // another clip animates it.
            if (record.status == 3)
                boundEnd = s;
        }
        // Human curves are bound through the index table (-1 counts as 0).
        std::int32_t highest = 0;
        for (std::int32_t index : entry.m_Clip->m_IndexArray)
            highest = std::max(highest, index);
        // Covers whichever reaches further, the animated bindings or the index table. With
        // boundEnd 4 and a highest index of 9 the count is 10; with no bindings and nothing but -1
        // in the table it is 1.
        entry.m_BoundCurveCount = std::max(boundEnd, static_cast<std::uint32_t>(highest) + 1);
    }

    // Layer masks from the skeleton masks.
    for (std::uint32_t l = 0; l < constant->m_LayerCount; ++l)
    {
        kinovar::ValueArrayMask* mask = kinovar::CreateValueArrayMask(*set->m_DynamicFullValuesConstant, result->allocator);
        if (mask == nullptr)
        {
            ErrorString("Animator controller bindings could not be allocated");
            return nullptr;
        }
        set->m_LayerMasks[l] = mask;
        const kinovar::SkeletonMask* skeletonMask = constant->m_LayerArray[l]->m_SkeletonMask.Get();
        // A layer with no skeleton mask, or with an empty one, lets every value through.
        const bool all = skeletonMask == nullptr || skeletonMask->m_Count == 0;
        kinovar::SetValueArrayMask(*mask, all);
        if (all)
            continue;
        const kinovar::ValueArrayConstant& values = *set->m_DynamicFullValuesConstant;
        for (std::uint32_t i = 0; i < values.m_Count; ++i)
        {
            const kinovar::ValueConstant& value = values.m_ValueArray[i];
            // A skeleton mask filters transforms only; floats and ints stay included. A transform
            // passes if its path is listed with a weight above zero, and a path that is not listed
            // is excluded.
            bool include = value.m_Type == kinovar::kFloatType || value.m_Type == kinovar::kIntType;
            for (std::uint32_t k = 0; !include && k < skeletonMask->m_Count; ++k)
                include = skeletonMask->m_Data[k].m_PathHash == value.m_ID && skeletonMask->m_Data[k].m_Weight > 0;
            std::uint8_t* flags = nullptr;
            switch (value.m_Type)
            {
                case kinovar::kFloatType: flags = mask->m_FloatValues.Get(); break;
                case kinovar::kIntType: flags = mask->m_IntValues.Get(); break;
                case kinovar::kPositionType: flags = mask->m_PositionValues.Get(); break;
                case kinovar::kQuaternionType: flags = mask->m_QuaternionValues.Get(); break;
                case kinovar::kScaleType: flags = mask->m_ScaleValues.Get(); break;
                default: break;
            }
            // The flag arrays are separate for each type, so they are indexed by the value's place
            // within its type and not by i.
            if (flags != nullptr)
                flags[value.m_Index] = include ? 1 : 0;
        }
    }

    // Controller parameters driven by curves of the animator's own class.
    const kinovar::ValueArrayConstant* parameters = constant->m_Values.Get();
    // Links a controller parameter to the float slot that drives it when the binding's attribute
    // equals the parameter's ID. Other float bindings leave the table untouched.
    for (std::size_t j = 0; parameters != nullptr && j < result->floatBindings.size(); ++j)
        if (result->floatBindings[j].classID == kAnimatorClassID)
        {
            const std::int32_t value = kinovar::FindValueIndex(parameters, result->floatBindings[j].attribute);
            if (value >= 0)
                set->m_ValueToCurve[value] = static_cast<std::int32_t>(j);
        }
    const std::int32_t gravity = kinovar::FindValueIndex(set->m_DynamicFullValuesConstant, kinovar::CRC32("GravityWeight"));
    // The lookup gives a position among all values, while the set stores the index within the
    // value's type; -1 means no clip binds it.
    set->m_GravityWeightIndex = gravity >= 0 ? static_cast<std::int32_t>(set->m_DynamicFullValuesConstant->m_ValueArray[gravity].m_Index) : -1;
    return result;
}

// ---------------------------------------------------------------------------
// The base.

RuntimeAnimatorController::RuntimeAnimatorController(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_UserList(this), m_ClipUserList(this)
{
}

// Users are told while the list is still filled, and only then are both lists emptied. By this
// point the derived part is gone, so virtual calls made in response reach this class's versions.
RuntimeAnimatorController::~RuntimeAnimatorController()
{
    m_UserList.SendMessage(kOnDidModifyAnimatorController);
    m_UserList.Clear();
    m_ClipUserList.Clear();
}

void RuntimeAnimatorController::NotifyUsers()
{
    m_UserList.SendMessage(kOnDidModifyAnimatorController);
}

// Rebuilds the registrations from scratch, so a clip that is no longer used stops sending messages
// here. References that do not load are skipped.
void RuntimeAnimatorController::RegisterClipDependencies()
{
    const std::vector<PPtr<AnimationClip>> clips = GetDependencyClips();
    m_ClipUserList.Clear();
    m_ClipUserList.Reserve(static_cast<int>(clips.size()));
    for (const PPtr<AnimationClip>& reference : clips)
        if (AnimationClip* clip = reference.Dereference())
            clip->AddObjectUser(m_ClipUserList);
}

// ---------------------------------------------------------------------------
// The asset.

AnimatorController::AnimatorController(MemoryLabel label, ObjectCreationMode mode)
    : RuntimeAnimatorController(label, mode), m_Allocator(kControllerBlockSize)
{
}

// The message goes out first, while this object is still whole for users that look at it in
// response. The bindings go before the constant they were built from, and m_Controller is cleared
// before its memory is reset.
AnimatorController::~AnimatorController()
{
    m_UserList.SendMessage(kOnDidModifyAnimatorController);
    m_TOS.clear();
    m_Bindings.reset();
    m_Controller = nullptr;
    m_Allocator.Reset();
    m_AnimationClips.clear();
}

// Connects the message a modified clip sends with OnClipModified. It reaches this controller
// through the registrations made in RegisterClipDependencies.
void AnimatorController::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::AnimatorController, kOnDidModifyMotion, &OnControllerClipModified,
        kOnDidModifyMotion.parameterClassID);
}

void AnimatorController::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // The bindings are built when first asked for; clips may load later.
    if (m_Controller != nullptr)
        RegisterClipDependencies();
    (void)mode;
}

// Logs the bad field and leaves the controller without a constant, a state the other methods treat
// as having no controller. Names and clips are kept. The old constant lies in m_Allocator, so
// pointers to it are invalid afterwards.
void AnimatorController::Drop(const char* field)
{
    char message[512];
    std::snprintf(message, sizeof(message), "AnimatorController '%s': m_Controller dropped (bad %s)", GetName(), field);
    ErrorStringObject(message, GetInstanceID());
    m_Bindings.reset();
    m_Controller = nullptr;
    m_ControllerSize = 0;
    m_Allocator.Reset();
}

void AnimatorController::CheckConsistency()
{
    Super::CheckConsistency();
    const char* fault = nullptr;
    // The clip count is passed along so that the constant is checked against the clips actually
    // present. On failure, fault holds the field name that goes into the log.
    if (m_Controller != nullptr && !kinovar::ValidateControllerConstant(*m_Controller, static_cast<std::uint32_t>(m_AnimationClips.size()), &fault))
        Drop(fault);
}

// Returns the cached bindings or builds them; the result is null without a constant. A failed
// build caches nothing, so the next call tries again. The pointer stays owned by this controller
// and is valid until the bindings are next dropped.
ControllerBindings* AnimatorController::GetControllerBindings()
{
    if (m_Bindings != nullptr || m_Controller == nullptr)
        return m_Bindings.get();
    // Loading a clip awakes it, and an awoken clip tells its users: load
    // them all before building, so no message drops bindings being built.
    for (const PPtr<AnimationClip>& clip : m_AnimationClips)
        clip.Dereference();
    std::unique_ptr<ControllerBindings> built = CreateControllerBindings(m_Controller, m_AnimationClips);
    m_Bindings = std::move(built);
    return m_Bindings.get();
}

// Finds the size by writing the whole constant into a temporary buffer, so the cost grows with the
// controller.
std::uint32_t AnimatorController::MeasureController()
{
    if (m_Controller == nullptr)
        return 0;
    ByteBuffer buffer(kMemSerialization);
    return static_cast<std::uint32_t>(kinovar::WriteContiguousBlob(*m_Controller, buffer));
}

std::string AnimatorController::NameFromHash(std::uint32_t hash)
{
    NameTable::const_iterator found = m_TOS.find(hash);
    return found != m_TOS.end() ? found->second : std::string();
}

void AnimatorController::OnClipModified()
{
    // Bindings point into the clips' blobs: never keep them past a change.
    m_Bindings.reset();
    // Sent after the reset, so a user that asks for bindings in response gets newly built ones.
    NotifyUsers();
}

// Replaces constant, names and clips together, then tells users. The arguments may be this
// controller's own members. If a copy fails, the constant becomes null and its size 0, while names
// and clips are still replaced.
void AnimatorController::SetControllerConstant(kinovar::ControllerConstant& constant, const NameTable& names,
                                               const std::vector<PPtr<AnimationClip>>& clips)
{
    kinovar::memory::ChainedAllocator scratch(kControllerBlockSize);
    std::uint32_t size = 0;
    // The source may live in this controller's allocator: copy it out first.
    kinovar::ControllerConstant* copy = kinovar::CopyBlob(constant, scratch, size);
    m_Bindings.reset();
    // Frees the old constant, which may be the source itself; from here on only the scratch copy
    // may be read.
    m_Allocator.Reset();
    m_Controller = copy != nullptr ? kinovar::CopyBlob(*copy, m_Allocator, size) : nullptr;
    m_ControllerSize = m_Controller != nullptr ? size : 0;
    if (&names != &m_TOS)
        m_TOS = names;
    m_AnimationClips = clips;
    RegisterClipDependencies();
    NotifyUsers();
}

template<class TransferFunction>
void AnimatorController::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    // A pass that remaps references needs just the clip list, so the constant and the names are
    // skipped.
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_AnimationClips, "m_AnimationClips");
        return;
    }
    transfer.Transfer(m_ControllerSize, "m_ControllerSize");
    if constexpr (TransferFunction::IsTypeTreeTransfer())
    {
        // Describing the type layout needs an instance but no data, so a temporary is used and
        // m_Controller stays as it is.
        kinovar::ControllerConstant scratch;
        transfer.Transfer(scratch, "m_Controller");
    }
    else
    {
        if constexpr (TransferFunction::IsReading())
        {
            if (m_Controller == nullptr && m_ControllerSize != 0)
            {
                const CacheReadCursor& cursor = transfer.GetCursor();
                const size_t position = cursor.GetPosition();
                const size_t left = position < cursor.GetRangeEnd() ? cursor.GetRangeEnd() - position : 0;
                // The stored size is only a hint, capped at eight times the bytes left to read.
                // With 1000 bytes left, a stated size of 1000000 reserves 8000.
                m_Allocator.Reserve(std::min<size_t>(m_ControllerSize, left * kControllerReserveLimit));
            }
            // Reading overwrites the constant in place, so bindings built from the earlier
            // contents have to go first.
            m_Bindings.reset();
        }
        void* previous = transfer.GetUserData();
        // Hands the allocator to the nested transfer through the user data, and the earlier value
        // is put back afterwards. The cast to the base type matters because user data loses its
        // type: a reader must cast back to exactly the pointer type stored.
        transfer.SetUserData(static_cast<kinovar::memory::Allocator*>(&m_Allocator));
        // Also happens when writing: a controller without a constant gets a default one, so the
        // field is present in the data.
        if (m_Controller == nullptr)
            m_Controller = m_Allocator.Construct<kinovar::ControllerConstant>();
        if (m_Controller != nullptr)
            transfer.Transfer(*m_Controller, "m_Controller");
        else
        {
            // If no constant could be allocated, the data still passes through a temporary, which
            // keeps the names and clips that follow at the right position.
            kinovar::ControllerConstant scratch;
            transfer.Transfer(scratch, "m_Controller");
        }
        transfer.SetUserData(previous);
        if constexpr (TransferFunction::IsReading())
        {
            if (transfer.HasError())
            {
                // A partly read constant is discarded whole, so later code finds either a
                // completely read one or none.
                m_Controller = nullptr;
                m_ControllerSize = 0;
                m_Allocator.Reset();
            }
        }
    }
    transfer.Transfer(m_TOS, "m_TOS");
    transfer.Transfer(m_AnimationClips, "m_AnimationClips");
    transfer.Align();
}

// ---------------------------------------------------------------------------
// Override controllers.

AnimatorOverrideController::AnimatorOverrideController(MemoryLabel label, ObjectCreationMode mode)
    : RuntimeAnimatorController(label, mode), m_ControllerLink(this)
{
}

AnimatorOverrideController::~AnimatorOverrideController()
{
    // Bindings go first, then the link to the source's user list, so no message from the source
    // arrives once the members are being torn down.
    ClearControllerBindings();
    m_ControllerLink.Unlink();
    m_Clips.clear();
}

// A change of the source controller and a change of a clip have the same effect here, so both
// messages lead to OnSourceModified.
void AnimatorOverrideController::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::AnimatorOverrideController, kOnDidModifyAnimatorController, &OnOverrideSourceModified,
        kOnDidModifyAnimatorController.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::AnimatorOverrideController, kOnDidModifyMotion, &OnOverrideSourceModified,
        kOnDidModifyMotion.parameterClassID);
}

void AnimatorOverrideController::AwakeFromLoad(AwakeFromLoadMode mode)
{
    (void)mode;
    // Joining the source's user list is what makes its later changes arrive here. Without a live
    // source no link is made, but users are still told.
    if (RuntimeAnimatorController* controller = m_Controller.Dereference())
        m_ControllerLink.LinkTo(controller->GetUserList());
    NotifyUsers();
}

void AnimatorOverrideController::OnSourceModified()
{
    // No animator may keep references into the freed bindings.
    ClearControllerBindings();
    NotifyUsers();
}

// The constant belongs to the source controller and lasts no longer than the source keeps it; null
// when there is no source.
kinovar::ControllerConstant* AnimatorOverrideController::GetControllerConstant()
{
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    return controller != nullptr ? controller->GetControllerConstant() : nullptr;
}

ControllerBindings* AnimatorOverrideController::GetControllerBindings()
{
    if (m_Bindings == nullptr)
        BuildControllerBindings();
    return m_Bindings.get();
}

// Loads the clips before building for the same reason as the plain controller. Overrides do not
// alter the number or order of clips, so clip numbers in the borrowed constant still fit.
void AnimatorOverrideController::BuildControllerBindings()
{
    ClearControllerBindings();
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    kinovar::ControllerConstant* constant = controller != nullptr ? controller->GetControllerConstant() : nullptr;
    if (constant == nullptr)
    {
        // As the stored behaviour has it: a request without a usable
        // controller discards the pairs.
        m_Clips.clear();
        // Clearing alone keeps the capacity; this asks for the memory back. The discarded pairs do
        // not return when a source is set later.
        m_Clips.shrink_to_fit();
        return;
    }
    RegisterClipDependencies();
    const std::vector<PPtr<AnimationClip>> clips = GetAnimationClips();
    for (const PPtr<AnimationClip>& clip : clips)
        clip.Dereference();
    m_Bindings = CreateControllerBindings(constant, clips);
}

std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetOriginalClips()
{
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    return controller != nullptr ? controller->GetAnimationClips() : std::vector<PPtr<AnimationClip>>();
}

// Puts the stored override in place of each original that has a pair, even if that override no
// longer loads. The first matching pair wins. Originals A, B, C with the pair B to X give A, X, C.
std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetOverrideClips()
{
    std::vector<PPtr<AnimationClip>> clips = GetOriginalClips();
    for (PPtr<AnimationClip>& clip : clips)
        for (const AnimationClipOverride& pair : m_Clips)
            if (pair.m_OriginalClip == clip)
            {
                clip = pair.m_OverrideClip;
                break;
            }
    return clips;
}

// The list used for building bindings. Each original is replaced at most once: with the pairs A to
// B and B to C, A becomes B and not C.
std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetAnimationClips()
{
    std::vector<PPtr<AnimationClip>> clips = GetOriginalClips();
    for (PPtr<AnimationClip>& clip : clips)
        for (const AnimationClipOverride& pair : m_Clips)
            if (pair.m_OriginalClip == clip)
            {
                // A dead override plays the original.
                if (pair.m_OverrideClip.Dereference() != nullptr)
                    clip = pair.m_OverrideClip;
                break;
            }
    return clips;
}

std::string AnimatorOverrideController::NameFromHash(std::uint32_t hash)
{
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    return controller != nullptr ? controller->NameFromHash(hash) : std::string();
}

// Setting the same controller again does nothing. Otherwise the old link is cut before the new one
// is made, so messages come from the new source alone, and the override pairs are kept.
void AnimatorOverrideController::SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController> controller)
{
    if (controller == m_Controller)
        return;
    m_ControllerLink.Unlink();
    m_Controller = controller;
    if (RuntimeAnimatorController* live = m_Controller.Dereference())
        m_ControllerLink.LinkTo(live->GetUserList());
    ClearControllerBindings();
    NotifyUsers();
}

// Compares names of the source's original clips, not of the overrides. If several share a name,
// the first one that loads is returned.
AnimationClip* AnimatorOverrideController::FindOriginalClipByName(const std::string& name)
{
    for (const PPtr<AnimationClip>& reference : GetOriginalClips())
        if (AnimationClip* clip = reference.Dereference())
            if (name == clip->GetName())
                return clip;
    return nullptr;
}

// Returns null when the name is unknown or the original has no pair, whatever effective says. With
// a pair whose override does not load, effective returns the original and otherwise the result is
// null.
AnimationClip* AnimatorOverrideController::GetClipByName(const std::string& name, bool effective)
{
    AnimationClip* original = FindOriginalClipByName(name);
    if (original == nullptr)
        return nullptr;
    for (const AnimationClipOverride& pair : m_Clips)
        if (pair.m_OriginalClip.GetInstanceID() == original->GetInstanceID())
        {
            AnimationClip* override = pair.m_OverrideClip.Dereference();
            return effective ? (override != nullptr ? override : original) : override;
        }
    return nullptr;
}

// Changes the existing pair or adds a new one; an unknown name is ignored. A null clip is stored
// as well, and the original then plays.
void AnimatorOverrideController::SetClipByName(const std::string& name, PPtr<AnimationClip> clip)
{
    AnimationClip* original = FindOriginalClipByName(name);
    if (original == nullptr)
        return;
    bool found = false;
    for (AnimationClipOverride& pair : m_Clips)
        if (pair.m_OriginalClip.GetInstanceID() == original->GetInstanceID())
        {
            pair.m_OverrideClip = clip;
            found = true;
            break;
        }
    if (!found)
        m_Clips.push_back(AnimationClipOverride { PPtr<AnimationClip>(original), clip });
    ClearControllerBindings();
    NotifyUsers();
}

// Same rules as GetClipByName, but looks in the pairs directly, so the original is not checked
// against the source's clips.
AnimationClip* AnimatorOverrideController::GetClip(PPtr<AnimationClip> original, bool effective)
{
    if (original.GetInstanceID() == 0)
        return nullptr;
    for (const AnimationClipOverride& pair : m_Clips)
        if (pair.m_OriginalClip.GetInstanceID() == original.GetInstanceID())
        {
            AnimationClip* override = pair.m_OverrideClip.Dereference();
            return effective ? (override != nullptr ? override : pair.m_OriginalClip.Dereference()) : override;
        }
    return nullptr;
}

// Accepts only clips that the current source lists as originals; a null original, or any call
// without a source, changes nothing. Bindings are dropped and users told even if the same clip is
// set again.
void AnimatorOverrideController::SetClip(PPtr<AnimationClip> original, PPtr<AnimationClip> clip)
{
    bool isOriginal = false;
    for (const PPtr<AnimationClip>& reference : GetOriginalClips())
        isOriginal = isOriginal || (original.GetInstanceID() != 0 && reference.GetInstanceID() == original.GetInstanceID());
    if (!isOriginal)
        return;
    bool found = false;
    for (AnimationClipOverride& pair : m_Clips)
        if (pair.m_OriginalClip.GetInstanceID() == original.GetInstanceID())
        {
            pair.m_OverrideClip = clip;
            found = true;
            break;
        }
    if (!found)
        m_Clips.push_back(AnimationClipOverride { original, clip });
    ClearControllerBindings();
    NotifyUsers();
}

// Stores just the source reference and the pairs. Bindings are not part of the data and are built
// again on request.
template<class TransferFunction>
void AnimatorOverrideController::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Controller, "m_Controller");
    transfer.Transfer(m_Clips, "m_Clips");
}
