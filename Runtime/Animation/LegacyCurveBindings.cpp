/*
 * Turns a curve's path, class and attribute name into a direct write target, then writes sampled
 * floats through it. BindLegacyCurve finds the object below the root, and ResolveLegacyBinding
 * packs what to write into a target word and a type word. SetLegacyCurveFloat later unpacks these
 * without any name lookup. Both sides must therefore agree on the bit layout, and on the target
 * word being an address for fields but a slot number for materials. Field writes bypass setters,
 * so owners are notified afterwards, singly or once per pass.
 */
#include "Runtime/Animation/LegacyCurveBindings.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Mono/MonoBehaviour.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdlib>
#include <set>

namespace LegacyCurveBindingsDetail
{
}
using namespace LegacyCurveBindingsDetail;

namespace LegacyCurveBindingsDetail
{
// Marks a UInt8 field that stands for a bool; without this flag a byte field is not animatable.
const MetaFlags kLegacyMetaBoolByte = 0x100;

std::uint32_t ElfHash(const std::string& text)
{
    std::uint32_t h = 0;
    for (char c : text)
    {
        // Characters are sign-extended, so bytes from 0x80 up add a negative amount. Changing this
        // would alter the hash of non-ASCII names.
        h = (h << 4) + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        const std::uint32_t g = h & 0xF0000000u;
        // Clears the top four bits after folding them into lower ones, so the result stays below
        // 2^28. For "ab" it is 97 * 16 + 98 = 1650.
        h = h ^ g ^ (g >> 24);
    }
    return h;
}

// Bits 0-3 hold the kind, 4-27 the payload and 28-31 the component. Kind 5, payload 3 and
// component 2 give 0x20000035. The kind must stay below 16 or it would spill into the payload.
std::uint32_t TypeWord(int kind, std::uint32_t payload, int component)
{
    return static_cast<std::uint32_t>(kind) | ((payload & 0xFFFFFFu) << 4) | (static_cast<std::uint32_t>(component) << 28);
}

// Values within 0.001 of zero count as false, so small interpolation noise does not switch
// something on; negative values beyond that are true.
bool LegacyAsBool(float value)
{
    return value > 0.001f || value < -0.001f;
}

// "[slot].name" or "name" of a material attribute.
bool ResolveMaterialAttribute(const std::string& attribute, void*& targetWord, std::uint32_t& typeWord)
{
    // "[2]._Color.g" gives slot 2, property "_Color" and component 1. Without a bracket the slot
    // is 0, and a bracket with no dot after it leaves an empty name, which is refused.
    long slot = 0;
    std::string name = attribute;
    if (!attribute.empty() && attribute[0] == '[')
    {
        slot = std::atol(attribute.c_str() + 1);
        const size_t dot = attribute.find('.');
        name = dot == std::string::npos ? std::string() : attribute.substr(dot + 1);
    }
    // Negative slots are refused (a "[-1]" would index before the materials).
    if (slot < 0 || name.empty())
        return false;
    const size_t dot = name.find('.');
    int kind = kLegacyMaterialFloat;
    int component = 0;
    std::string property = name;
    if (dot != std::string::npos)
    {
        property = name.substr(0, dot);
        const char letter = dot + 1 < name.size() ? name[dot + 1] : '\0';
        const char last = attribute.back();
        switch (letter)
        {
            // Here r must be the whole suffix: "_Color.r" is component 0, while a longer word
            // beginning with r is refused.
            case 'r':
                if (dot + 2 != name.size())
                    return false;
                kind = kLegacyMaterialComponent;
                break;
            case 'x': kind = kLegacyMaterialComponent; break;
            case 'g': case 'y': kind = kLegacyMaterialComponent; component = 1; break;
            case 'b': case 'z': kind = kLegacyMaterialComponent; component = 2; break;
            case 'a': case 'w': kind = kLegacyMaterialComponent; component = 3; break;
            // Scale takes components 0 and 1, offset 2 and 3, with the axis read from the last
            // character: "_MainTex.offset.x" is 2 and "_MainTex.scale.y" is 1.
            case 'o': kind = kLegacyMaterialScaleOffset; component = last == 'x' ? 2 : 3; break;
            case 's': kind = kLegacyMaterialScaleOffset; component = last == 'x' ? 0 : 1; break;
            default: return false;
        }
    }
    const int id = FastPropertyName::Intern(property.c_str());
    // Holds the slot number itself, not an address; SetLegacyCurveFloat converts it back and must
    // not dereference it.
    targetWord = reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
    typeWord = TypeWord(kind, static_cast<std::uint32_t>(id), component);
    return true;
}

bool ResolveByTypeTree(const TypeTree& tree, Object& object, const std::string& attribute, MonoObject* instance,
    void*& targetWord, std::uint32_t& typeWord)
{
    const TypeTree* node = FindTypeTreeNodeByPath(tree, attribute.c_str());
    if (node == nullptr)
        return false;
    void* target = nullptr;
    if (instance != nullptr)
    {
        const std::uint8_t* start = reinterpret_cast<const std::uint8_t*>(instance);
        const std::uint8_t* direct = static_cast<const std::uint8_t*>(node->m_DirectPtr);
        const size_t size = static_cast<size_t>(mono_class_instance_size(mono_object_get_class(instance)));
        // The node's direct pointer is used just when it lies inside the managed instance's own
        // bytes. Otherwise the field is taken as native and located by its offset from the object.
        if (direct != nullptr && direct >= start && direct < start + size)
            target = node->m_DirectPtr;
        else if (node->m_ByteOffset != -1)
            target = reinterpret_cast<std::uint8_t*>(&object) + node->m_ByteOffset;
    }
    else if (node->m_ByteOffset != -1)
        target = reinterpret_cast<std::uint8_t*>(&object) + node->m_ByteOffset;
    // A field with neither a usable pointer nor an offset has no address to write to.
    if (target == nullptr)
        return false;
    const std::string type(node->m_Type.c_str());
    int kind = kLegacyUnbound;
    // The type name decides how the bytes are written, so an unlisted type is refused rather than
    // overwritten as a float. The two reference kinds can be bound, but SetLegacyCurveFloat does
    // not write them.
    if (type == "float")
        kind = kLegacyFloat;
    else if (type == "bool" || (type == "UInt8" && (node->m_MetaFlag & kLegacyMetaBoolByte)))
        kind = kLegacyBool;
    else if (type == "PPtr<Material>")
        kind = kLegacyMaterialReference;
    else if (type == "PPtr<Sprite>")
        kind = kLegacySpriteReference;
    if (kind == kLegacyUnbound)
        return false;
    targetWord = target;
    typeWord = TypeWord(kind, 0, 0);
    return true;
}

void CollectAnimatedRoots(Transform& transform, const std::set<Transform*>& marked, std::vector<Transform*>& out)
{
    // Stops at the first marked transform on each branch, so the list holds the topmost animated
    // ones and omits those nested below them.
    if (marked.count(&transform) != 0)
    {
        out.push_back(&transform);
        return;
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Transform* child = transform.GetChild(i))
            CollectAnimatedRoots(*child, marked, out);
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

Object* BindingTarget(const AnimationBindingKey& key, GameObject& gameObject)
{
    // Materials are not components, so the renderer holding them becomes the target, and the slot
    // in the target word picks the material.
    if (key.classID == ClassID::Material)
        return gameObject.QueryComponentDerivedFrom(ClassID::Renderer);
    if (key.classID == ClassID::GameObject)
        return &gameObject;
    if (key.classID == ClassID::MonoBehaviour)
    {
        // The first behaviour whose script is the key's.
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            if (gameObject.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
                continue;
            MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(gameObject.GetComponentAtIndex(i));
            // A key without a script accepts the first behaviour found.
            if (key.script == nullptr || behaviour.GetScript().GetInstanceID() == reinterpret_cast<Object*>(key.script)->GetInstanceID())
                return &behaviour;
        }
        return nullptr;
    }
    return gameObject.QueryComponentDerivedFrom(key.classID);
}
}

std::uint32_t AnimationBindingKey::ComputeHash(const std::string& path, const std::string& attribute)
{
    const std::uint32_t hash = ElfHash(path) ^ 4u ^ ElfHash(attribute);
    // Insert reads 0 as "not yet computed", so a real hash must not be 0. Class and script are
    // left out of the hash; keys differing just in those share a bucket.
    return hash < 2 ? 2 : hash;
}

int AnimationBindingSet::Insert(AnimationBindingKey key)
{
    if (key.hash == 0)
        key.hash = AnimationBindingKey::ComputeHash(key.path, key.attribute);
    // Equal hashes do not prove equal keys, so the candidates are compared in full. A duplicate
    // returns the index of the key already stored.
    auto range = m_ByHash.equal_range(key.hash);
    for (auto it = range.first; it != range.second; ++it)
        if (m_Keys[size_t(it->second)] == key)
            return it->second;
    const int index = static_cast<int>(m_Keys.size());
    // The hash is read before the key is moved into the list.
    m_ByHash.emplace(key.hash, index);
    m_Keys.push_back(std::move(key));
    return index;
}

LegacyTypeTreeCache::LegacyTypeTreeCache() = default;

LegacyTypeTreeCache::~LegacyTypeTreeCache()
{
    // The cache owns its trees through raw pointers.
    for (auto& entry : m_Trees)
        delete entry.second;
}

const TypeTree& LegacyTypeTreeCache::Get(int classID, Object& object)
{
    // One tree per class, generated from the first object asked about and then used for others of
    // that class. Such a tree is good for byte offsets but not for pointers into one object, which
    // is why ResolveByTypeTree ignores direct pointers when it gets no instance.
    TypeTree*& tree = m_Trees[classID];
    if (tree == nullptr)
    {
        tree = new TypeTree();
        GenerateTypeTree(object, *tree, 0);
    }
    return *tree;
}

LegacyTypeTreeCache& GetLegacyTypeTreeCache()
{
    static LegacyTypeTreeCache s_Cache;
    return s_Cache;
}

bool ResolveLegacyBinding(LegacyTypeTreeCache& cache, int classID, Object& object, const std::string& attribute,
    void*& targetWord, std::uint32_t& typeWord)
{
    // Cleared first, so the Transform branch can tell by a nonzero type word whether one of its
    // names matched.
    targetWord = nullptr;
    typeWord = 0;
    if (classID == ClassID::GameObject && attribute == "m_IsActive")
    {
        typeWord = TypeWord(kLegacyActive, 0, 0);
        return true;
    }
    if (classID == ClassID::Transform)
    {
        Transform& transform = static_cast<Transform&>(object);
        // These three point straight at the stored vectors. Other transform attributes fall
        // through to the type tree below.
        if (attribute == "m_LocalPosition")
            targetWord = const_cast<Vector3f*>(&transform.GetLocalPosition()), typeWord = kLegacyPosition;
        else if (attribute == "m_LocalRotation")
            targetWord = const_cast<Quaternionf*>(&transform.GetLocalRotation()), typeWord = kLegacyRotation;
        else if (attribute == "m_LocalScale")
            targetWord = const_cast<Vector3f*>(&transform.GetLocalScale()), typeWord = kLegacyScale;
        if (typeWord != 0)
            return true;
    }
    if (classID == ClassID::Material)
        return ResolveMaterialAttribute(attribute, targetWord, typeWord);
    if (classID == ClassID::SkinnedMeshRenderer && StartsWith(attribute, "blendShape."))
    {
        // A blend-shape weight by the shape's name; without a mesh or such a
        // shape the name falls through to the fields.
        Mesh* mesh = static_cast<SkinnedMeshRenderer&>(object).GetMesh();
        // 11 is the length of "blendShape.", leaving the bare shape name.
        const int index = mesh != nullptr ? mesh->GetBlendShapeData().GetChannelIndex(attribute.substr(11)) : -1;
        if (index >= 0)
        {
            // The index sits above the four kind bits and may use all the rest, so it is read back
            // with a plain shift and no component. Index 3 adds 48 to the kind.
            typeWord = static_cast<std::uint32_t>(index) * 16u + kLegacyBlendShape;
            return true;
        }
    }
    if (classID == ClassID::MonoBehaviour)
    {
        MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(object);
        MonoObject* instance = behaviour.GetInstance();
        if (instance == nullptr)
            return false;
        // Built anew each time instead of cached: behaviours share one class ID though their
        // scripts have different fields, and direct pointers belong to a single instance.
        TypeTree tree;
        GenerateTypeTree(object, tree, 0);
        return ResolveByTypeTree(tree, object, attribute, instance, targetWord, typeWord);
    }
    return ResolveByTypeTree(cache.Get(classID, object), object, attribute, nullptr, targetWord, typeWord);
}

bool BindLegacyCurve(LegacyTypeTreeCache& cache, const AnimationBindingKey& key, BoundLegacyCurve& bound, Transform& root)
{
    // The state mask belongs to the caller's bookkeeping and survives rebinding. The rest is
    // reset, so a failed bind leaves no old target behind.
    const std::uint32_t stateMask = bound.stateMask;
    bound = BoundLegacyCurve();
    bound.stateMask = stateMask;
    Transform* target = key.path.empty() ? &root : root.FindByPath(key.path.c_str());
    if (target == nullptr)
        return false;
    GameObject* gameObject = target->GetGameObjectPtr();
    if (gameObject == nullptr)
        return false;
    Object* object = BindingTarget(key, *gameObject);
    void* word = nullptr;
    std::uint32_t type = 0;
    if (object == nullptr || !ResolveLegacyBinding(cache, key.classID, *object, key.attribute, word, type))
        return false;
    bound.targetInstanceID = object->GetInstanceID();
    bound.targetObject = object;
    bound.targetWord = word;
    bound.typeWord = type;
    return true;
}

void BindLegacyCurves(LegacyTypeTreeCache& cache, const AnimationBindingSet& keys, Transform& root,
    std::vector<BoundLegacyCurve>& bound, std::vector<Transform*>& animatedRoots, int& channelMask)
{
    // Entry i belongs to key i. A key that fails to bind keeps its cleared entry, so the indices
    // still line up with the values passed to WriteLegacyCurves.
    bound.resize(size_t(keys.GetCount()));
    animatedRoots.clear();
    channelMask = 0;
    std::set<Transform*> marked;
    for (int i = 0; i < keys.GetCount(); ++i)
    {
        const AnimationBindingKey& key = keys.GetKey(i);
        if (!BindLegacyCurve(cache, key, bound[size_t(i)], root))
            continue;
        if (key.classID == ClassID::Transform)
        {
            marked.insert(static_cast<Transform*>(bound[size_t(i)].targetObject));
            // Prefix tests, so a single-component name such as "m_LocalRotation.x" sets the bit
            // too. Position is 1, rotation 2 and scale 8.
            if (StartsWith(key.attribute, "m_LocalRotation"))
                channelMask |= 2;
            else if (StartsWith(key.attribute, "m_LocalPosition"))
                channelMask |= 1;
            else if (StartsWith(key.attribute, "m_LocalScale"))
                channelMask |= 8;
        }
    }
    // Runs after the loop because it needs the complete set of marked transforms to find the
    // topmost ones.
    CollectAnimatedRoots(root, marked, animatedRoots);
}

// Returns true when something was written. Kinds without a case here, such as whole positions,
// rotations and references, give false.
bool SetLegacyCurveFloat(const BoundLegacyCurve& bound, float value)
{
    switch (bound.GetKind())
    {
        case kLegacyFloat:
            *static_cast<float*>(bound.targetWord) = value;
            return true;
        case kLegacyBool:
            *static_cast<std::uint8_t*>(bound.targetWord) = LegacyAsBool(value) ? 1 : 0;
            return true;
        case kLegacyActive:
            static_cast<GameObject*>(bound.targetObject)->SetActive(LegacyAsBool(value));
            return true;
        case kLegacyBlendShape:
        {
            SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(bound.targetObject);
            const int index = static_cast<int>(bound.typeWord >> 4);
            // The mesh may have lost shapes since the pass bound this one.
            if (renderer == nullptr || index >= renderer->GetBlendShapeChannelCount())
                return false;
            renderer->SetBlendShapeWeight(index, value);
            return true;
        }
        case kLegacyMaterialFloat:
        case kLegacyMaterialComponent:
        case kLegacyMaterialScaleOffset:
        {
            Renderer* renderer = dynamic_cast<Renderer*>(bound.targetObject);
            const std::intptr_t slot = reinterpret_cast<std::intptr_t>(bound.targetWord);
            // The slot was not checked against the renderer when it was bound, and the material
            // count can change later, so the range is tested at each write.
            if (renderer == nullptr || slot < 0 || slot >= renderer->GetMaterialCount())
                return false;
            Material* current = renderer->GetMaterial(static_cast<int>(slot)).Dereference();
            // Writes go to an instance made for this renderer, so other users of the shared
            // material keep their look. The slot is replaced only when the instance is not the
            // material already there.
            Material* material = current != nullptr ? Material::GetInstantiatedMaterial(current, renderer->GetInstanceID()) : nullptr;
            if (material == nullptr)
                return false;
            if (material != current)
                renderer->SetMaterial(PPtr<Material>(material), static_cast<int>(slot));
            const int id = static_cast<int>((bound.typeWord >> 4) & 0xFFFFFFu);
            if (bound.GetKind() == kLegacyMaterialFloat)
                material->SetFloat(id, value);
            else if (bound.GetKind() == kLegacyMaterialScaleOffset)
                material->SetTextureScaleOffsetComponent(id, bound.GetComponent(), value);
            else
            {
                // One curve drives one channel, so the colour is read first to preserve the other
                // three.
                float rgba[4];
                material->GetColor(id, rgba);
                rgba[bound.GetComponent()] = value;
                material->SetColor(id, rgba);
            }
            return true;
        }
        default:
            return false;
    }
}

void NotifyLegacyCurveTarget(const BoundLegacyCurve& bound)
{
    // Only raw field writes need this; the other kinds go through setters on the object or its
    // material.
    if ((bound.GetKind() == kLegacyFloat || bound.GetKind() == kLegacyBool) && bound.targetObject != nullptr)
        bound.targetObject->AwakeFromLoad(static_cast<AwakeFromLoadMode>(16));
}

void WriteLegacyCurves(const std::vector<BoundLegacyCurve>& bound, const std::vector<float>& values)
{
    // The set removes duplicates while the vector keeps the order of first writing, since a set of
    // pointers is sorted by address. Three fields of one behaviour lead to one call, made after
    // the whole pass, so the object sees all its new values together.
    std::set<Object*> changed;
    std::vector<Object*> order;
    // Stops at the shorter list, so surplus bindings or values are ignored.
    for (size_t i = 0; i < bound.size() && i < values.size(); ++i)
    {
        if (!SetLegacyCurveFloat(bound[i], values[i]))
            continue;
        const int kind = bound[i].GetKind();
        if ((kind == kLegacyFloat || kind == kLegacyBool) && changed.insert(bound[i].targetObject).second)
            order.push_back(bound[i].targetObject);
    }
    for (Object* object : order)
        object->AwakeFromLoad(static_cast<AwakeFromLoadMode>(16));
}
