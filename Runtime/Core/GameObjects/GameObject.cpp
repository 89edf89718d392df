// GameObject: the component list, active state and its propagation, layer, tag,
// name and hide flags, the active lists, the supported-messages mask, load
// repair, and message registration and dispatch by component class.
#include "Runtime/Core/GameObjects/GameObject.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace GameObjectState
{
    // Created in InitializeClass and freed in CleanupClass; it is null outside that span, which is
    // why UpdateActiveGONode tests it.
    ActiveGameObjectLists* s_ActiveLists = nullptr;
    // Activation walks under way (a call inside one may start another).
    int s_ActivationWalks = 0;

    // The message tables: the handler lives from InitializeMessageIdentifiers
    // to the class clean-up; the registrations only until the build step.
    MessageHandler* s_MessageHandler = nullptr;
    MessageForwarders* s_Registrations = nullptr;
    // Minus one means not worked out yet; RegistrationFor then asks the class registry again.
    int s_HighestComponentClassID = -1;

    // The cached state is a byte: 0 and 1 are settled answers, 255 and 254 are markers. Code that
    // reads the byte as a boolean has to rule out both markers first, as both are nonzero.
    constexpr uint8_t kActiveUnknown = 255;
    // Marks a GameObject whose active state is being worked out, so that a
    // parent cycle in broken data ends the walk instead of looping.
    constexpr uint8_t kActiveComputing = 254;

    // Compares exact ids, so a further class derived from Transform would need adding here before
    // the transform lookup and repair could see it.
    bool IsTransformClass(int classID)
    {
        return classID == ClassID::Transform || classID == ClassID::RectTransform;
    }

    // Null when there is no transform, no parent or no GameObject on the parent. ComputeIsActive
    // takes each of these as the top of the hierarchy, where only the object's own flag counts.
    GameObject* ParentGameObject(GameObject& gameObject)
    {
        Transform* transform = gameObject.GetTransformComponent();
        if (transform == nullptr)
            return nullptr;
        Transform* parent = transform->GetParent();
        return parent ? parent->GetGameObjectPtr() : nullptr;
    }

    MessageForwarders& Registrations()
    {
        if (s_Registrations == nullptr)
            s_Registrations = NUVRA_NEW(MessageForwarders, kMemBaseObject)();
        return *s_Registrations;
    }

    // Sizes the registration vector to cover classID and every component class.
    MessageForwarder& RegistrationFor(int classID)
    {
        if (s_HighestComponentClassID < 0)
        {
            std::vector<int> components;
            FindAllDerivedClasses(ClassID::Component, components, false);
            // Taking the last entry as the highest id relies on FindAllDerivedClasses returning
            // ids in ascending order.
            s_HighestComponentClassID = components.empty() ? 0 : components.back();
        }
        MessageForwarders& registrations = Registrations();
        // One slot per id from 0 up: with a highest component id of 200, registering class 114
        // sizes the vector to 201 entries. Sizing for all components at the first call avoids
        // growing it again for each later class.
        const size_t needed = static_cast<size_t>(std::max(classID, s_HighestComponentClassID)) + 1;
        if (registrations.size() < needed)
            registrations.resize(needed);
        // A later call that grows the vector moves its entries, so the reference must be used at
        // once. A negative id would index before the start; both register methods reject it
        // beforehand.
        return registrations[classID];
    }

    // Awake order of activation: rigid bodies, canvases, every other
    // component, animators, then script components by execution order.
    int AwakeBucket(int classID)
    {
        // Exact ids again: a class derived from one of those named here lands in the default
        // bucket 2.
        switch (classID)
        {
        case ClassID::Rigidbody:
        case ClassID::Rigidbody2D:
            return 0;
        case ClassID::Canvas:
            return 1;
        case ClassID::Animator:
            return 3;
        case ClassID::MonoBehaviour:
            return 4;
        default:
            return 2;
        }
    }

    // Reads class, order and id from every queued pointer before the first awake runs. After that
    // point only ids are used, so the queue may hold pointers that have gone stale by the time the
    // loop ends.
    void AwakeQueuedComponents(const std::vector<Component*>& queue, AwakeFromLoadMode mode)
    {
        // Ids, not pointers: an earlier awake may destroy a later component.
        std::vector<int> buckets[5];
        std::vector<std::pair<int, int>> scripts; // {execution order, id}
        ScriptingServices* scripting = GetScriptingServices();
        for (Component* component : queue)
        {
            const int bucket = AwakeBucket(component->GetClassID());
            // Without a scripting service all scripts get order 0 and are sorted by id alone.
            if (bucket == 4)
                scripts.push_back({ scripting ? scripting->GetScriptExecutionOrder(*component) : 0, component->GetInstanceID() });
            else
                buckets[bucket].push_back(component->GetInstanceID());
        }
        // Lower execution order first; within one order the higher instance id first. For example
        // {0, 10}, {0, 12}, {-5, 4} awake as 4, 12, 10.
        std::stable_sort(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        });
        for (const auto& script : scripts)
            buckets[4].push_back(script.second);
        for (const std::vector<int>& bucket : buckets)
        {
            for (int id : bucket)
            {
                // Looked up afresh for each id; a component destroyed by an earlier awake gives
                // null and is skipped.
                if (Object* object = InstanceIDToObjectNoLock(id))
                    object->AwakeFromLoad(mode);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Active lists

ActiveGameObjectLists* GetActiveGameObjectLists()
{
    return GameObjectState::s_ActiveLists;
}

// ---------------------------------------------------------------------------
// GameObject

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GameObject, &GameObject::InitializeClass, nullptr, &GameObject::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GameObject)

GameObject::GameObject(MemoryLabel label, ObjectCreationMode mode)
    : EditorExtension(label, mode)
    , m_Layer(0)
    , m_Tag(0)
    , m_IsActive(0)
    , m_IsActiveCached(GameObjectState::kActiveUnknown)
    , m_IsDestroying(0)
    , m_IsActivating(0)
    , m_SupportedMessages(0)
{
    // The one node serves both active lists; UpdateActiveGONode decides which of them, if any, it
    // is linked into.
    m_ActiveGONode.SetOwner(this);
}

GameObject::~GameObject()
{
    // Must happen before the memory goes, or the active list would keep a link into a freed
    // object.
    m_ActiveGONode.Unlink();
}

void GameObject::InitializeClass()
{
    // A repeated call keeps the existing lists and the nodes linked into them.
    if (GameObjectState::s_ActiveLists == nullptr)
        GameObjectState::s_ActiveLists = NUVRA_NEW(ActiveGameObjectLists, kMemBaseObject)();
}

// Each pointer is nulled after its delete because the rest of the code tests for null: sending
// becomes a no-op, and InitializeClass or Registrations() can create fresh tables later.
void GameObject::CleanupClass()
{
    NUVRA_DELETE(GameObjectState::s_ActiveLists, kMemBaseObject);
    GameObjectState::s_ActiveLists = nullptr;
    NUVRA_DELETE(GameObjectState::s_MessageHandler, kMemBaseObject);
    GameObjectState::s_MessageHandler = nullptr;
    NUVRA_DELETE(GameObjectState::s_Registrations, kMemBaseObject);
    GameObjectState::s_Registrations = nullptr;
    GameObjectState::s_HighestComponentClassID = -1;
}

Component* GameObject::GetComponentPtrAtIndex(int index)
{
    // The entry is handed over as a callback that finds it by index, not as a pointer, so it can
    // be located again if the list changes while the object is being resolved. For the same reason
    // the index is checked once more afterwards. A negative or too large index gives null.
    Component* component = ObjectLinkWord<Component>::ResolveInPlace([this, index]() -> ObjectLinkWord<Component>* {
        return index >= 0 && index < GetComponentCount() ? &m_Component[index].component : nullptr;
    });
    // Callers cast by the entry's class: an entry whose object is of
    // another class (loaded data before its repair) gives nothing.
    if (component == nullptr || index >= GetComponentCount() || component->GetClassID() != m_Component[index].classID)
        return nullptr;
    return component;
}

// Resolves entries one by one until a match. Passing null therefore finds the first entry that
// does not resolve, and gives -1 only if there is none.
int GameObject::GetComponentIndex(const Component* component)
{
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        if (GetComponentPtrAtIndex(i) == component)
            return i;
    }
    return -1;
}

// Matches on the class id stored in the entry, so entries of other classes are not resolved. The
// first match decides: if its object does not resolve, the result is null even when a later entry
// has the same class.
Component* GameObject::QueryComponentOfExactClass(int classID)
{
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        if (m_Component[i].classID == classID)
            return GetComponentPtrAtIndex(i);
    }
    return nullptr;
}

Component* GameObject::QueryComponentDerivedFrom(int classID)
{
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        if (IsDerivedFromClassID(m_Component[i].classID, classID))
            return GetComponentPtrAtIndex(i);
    }
    return nullptr;
}

// Counts entries without resolving them, so the count can be above zero while
// QueryComponentDerivedFrom returns null for the same class.
int GameObject::CountDerivedComponents(int classID)
{
    int count = 0;
    for (const ComponentPair& pair : m_Component)
    {
        if (IsDerivedFromClassID(pair.classID, classID))
            ++count;
    }
    return count;
}

Transform* GameObject::GetTransformComponent()
{
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        // The cast holds because GetComponentPtrAtIndex returns an object only when its real class
        // equals the entry's. After EnsureUniqueTransform has run the transform sits in slot 0, so
        // the loop normally ends on its first step.
        if (GameObjectState::IsTransformClass(m_Component[i].classID))
            return static_cast<Transform*>(GetComponentPtrAtIndex(i));
    }
    return nullptr;
}

Component* GameObject::FindConflictingComponent(int classID)
{
    const std::vector<int>& conflicts = GetConflictingComponentClasses(classID);
    if (conflicts.empty())
        return nullptr;
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        for (int conflict : conflicts)
        {
            // A derived class conflicts as its base does: a component present under a subclass of
            // a listed class is found as well.
            if (IsDerivedFromClassID(m_Component[i].classID, conflict))
                return GetComponentPtrAtIndex(i);
        }
    }
    return nullptr;
}

void GameObject::AddComponentInternal(Component* component)
{
    ComponentPair pair;
    pair.classID = component->GetClassID();
    pair.component.SetPointer(component);
    // The entry and the back reference are in place before the awake below, so the component can
    // already reach its GameObject and siblings from there.
    m_Component.push_back(pair);
    component->SetHideFlags(GetHideFlags());
    component->SetGameObjectInternal(this);
    // A script awaking here may destroy this game object or the component:
    // then nothing of either may be touched again.
    const int gameObjectID = GetInstanceID();
    const int componentID = component->GetInstanceID();
    // The mode tells the component whether it starts out on an active GameObject; on an inactive
    // one the activation awake comes later, from ActivateAwakeRecursively.
    component->AwakeFromLoad(IsActive() ? kAwakeActivation : kAwakeDefault);
    if (InstanceIDToObjectNoLock(gameObjectID) == nullptr || InstanceIDToObjectNoLock(componentID) == nullptr)
        return;

    MessageData data;
    data.SetObject(component, ClassID::Component);
    // The new component is already listed, so it receives this message too if its class handles
    // it.
    SendMessageAny(kOnDidAddComponent, data);
    UpdateSupportedMessages();
}

// Records only the entry and the back reference. Hide flags, awake, the added message and the
// supported-messages mask are left to the caller.
void GameObject::AddComponentNoNotify(Component* component)
{
    ComponentPair pair;
    pair.classID = component->GetClassID();
    pair.component.SetPointer(component);
    m_Component.push_back(pair);
    component->SetGameObjectInternal(this);
}

void GameObject::RemoveComponentAtIndex(int index)
{
    // Resolved before the erase, since afterwards the index names the next entry or none. The
    // index itself must be valid; erase does not check it. The component is detached here, not
    // destroyed.
    Component* component = GetComponentPtrAtIndex(index);
    m_Component.erase(m_Component.begin() + index);
    if (component != nullptr)
        component->SetGameObjectInternal(nullptr);
    // The removed component may have been the only one contributing some bit of the mask.
    UpdateSupportedMessages();
}

bool GameObject::ComputeIsActive()
{
    using namespace GameObjectState;
    // Walk up to the first ancestor whose state is known, then settle the
    // chain from the top down. Iterative, and a parent cycle (broken data)
    // ends the walk: the GameObject met twice counts as inactive.
    std::vector<GameObject*> chain;
    GameObject* current = this;
    bool parentActive = true;
    while (current != nullptr)
    {
        // With A and B as each other's parent, the walk marks A, then B, then meets A again.
        // parentActive becomes false, and both settle as inactive.
        if (current->m_IsActiveCached == kActiveComputing)
        {
            parentActive = false;
            break;
        }
        if (current->m_IsActiveCached != kActiveUnknown)
        {
            parentActive = current->m_IsActiveCached != 0;
            break;
        }
        current->m_IsActiveCached = kActiveComputing;
        chain.push_back(current);
        current = ParentGameObject(*current);
    }
    // The chain runs from this object upwards, so it is settled in reverse. If the root is cached
    // active, the parent's own flag is 0 and the child's is 1, the parent gets 0 first and the
    // child then gets 0 from it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        GameObject& gameObject = **it;
        // A persistent object counts as inactive whatever its flag says, and so does everything
        // below it.
        const bool active = parentActive && gameObject.m_IsActive != 0 && !gameObject.IsPersistent();
        gameObject.m_IsActiveCached = active ? 1 : 0;
        parentActive = active;
    }
    return m_IsActiveCached != 0;
}

// Works out the new state and whether it differs from the cached one. A true result must be paired
// with EndActivation, which clears the m_IsActivating mark; on false the object was left untouched
// and must not be ended.
bool GameObject::BeginActivation(bool& state, bool& changed)
{
    if (m_IsActivating)
    {
        ErrorStringObject("GameObject is already being activated or deactivated.", GetInstanceID());
        return false;
    }
    m_IsActivating = 1;
    // With no earlier state to compare against, the components are told in any case.
    if (m_IsActiveCached == GameObjectState::kActiveUnknown)
    {
        state = IsActive();
        changed = true;
    }
    else
    {
        const uint8_t old = m_IsActiveCached;
        // Dropping the cached value forces IsActive to work it out again. The walk has already
        // refreshed the parent, so the search upwards can stop there.
        m_IsActiveCached = GameObjectState::kActiveUnknown;
        state = IsActive();
        // Under a parent that was switched off, a child cached as 1 becomes 0 and counts as
        // changed. A child whose own flag was already 0 stays 0, and its components hear nothing.
        changed = old != (state ? 1 : 0);
    }
    return true;
}

void GameObject::EndActivation(bool state, bool changed, DeactivateOperation operation, std::vector<Component*>& awakeQueue)
{
    if (changed)
    {
        // The length is read again each step: a Deactivate may remove or add.
        for (int i = 0; i < GetComponentCount(); ++i)
        {
            Component* component = GetComponentPtrAtIndex(i);
            if (component == nullptr)
                continue;
            if (state)
            {
                component->SetGameObjectInternal(this);
                // Only queued: awakes run after the whole walk, when every GameObject in it has
                // its new state. Deactivate, in contrast, runs right here during the walk.
                awakeQueue.push_back(component);
            }
            else
            {
                component->Deactivate(operation);
            }
        }
        if (state)
            UpdateActiveGONode();
        else
            m_ActiveGONode.Unlink();
    }
    // Cleared even when nothing changed; otherwise the next walk would refuse this object with an
    // error.
    m_IsActivating = 0;
}

void GameObject::ActivateRecursivelyInternal(DeactivateOperation operation, std::vector<Component*>& awakeQueue)
{
    // Depth first with an explicit stack: a GameObject works out its new
    // state on the way down and tells its components on the way up, after
    // all of its children. The child count is read again each step.
    struct Frame
    {
        GameObject* gameObject;
        int nextChild;
        bool state;
        bool changed;
    };
    Frame root = { this, 0, false, false };
    // When the root is refused the queue stays empty, so the caller awakes nothing.
    if (!BeginActivation(root.state, root.changed))
        return;
    std::vector<Frame> stack;
    stack.push_back(root);
    while (!stack.empty())
    {
        Frame& top = stack.back();
        Transform* transform = top.gameObject->GetTransformComponent();
        if (transform != nullptr && top.nextChild < transform->GetChildrenCount())
        {
            // The counter moves on before the push below, because push_back may reallocate the
            // stack and leave top dangling. The continue then fetches a new reference.
            Transform* child = transform->GetChild(top.nextChild++);
            Frame frame = { child ? child->GetGameObjectPtr() : nullptr, 0, false, false };
            // A GameObject already on the stack (a parent cycle in broken
            // data) is refused by BeginActivation, which ends the walk there.
            if (frame.gameObject != nullptr && frame.gameObject->BeginActivation(frame.state, frame.changed))
                stack.push_back(frame);
            continue;
        }
        // Copied because pop_back ends the life of the entry that top refers to. For a root R with
        // children A and B the objects finish in the order A, B, R, and their components are
        // queued in that order.
        const Frame done = top;
        stack.pop_back();
        done.gameObject->EndActivation(done.state, done.changed, operation, awakeQueue);
    }
}

// Stays true while the queued awakes run, not only while states are being changed.
bool GameObject::IsActivationUnderWay() { return GameObjectState::s_ActivationWalks != 0; }

void GameObject::ActivateAwakeRecursively(DeactivateOperation operation)
{
    // A counter rather than a flag: when an awake starts an inner walk, the count goes from 1 to 2
    // and back to 1, so the outer one still shows as under way. The destructor runs after the
    // queue has been handled.
    struct WalkScope
    {
        WalkScope() { ++GameObjectState::s_ActivationWalks; }
        ~WalkScope() { --GameObjectState::s_ActivationWalks; }
    } walk;
    std::vector<Component*> awakeQueue;
    ActivateRecursivelyInternal(operation, awakeQueue);
    GameObjectState::AwakeQueuedComponents(awakeQueue, kAwakeActivation);
}

void GameObject::Activate()
{
    if (IsActive())
        return;
    // Under an inactive parent this only records the wish: the walk finds the effective state
    // still 0. The object turns active when the parent does.
    m_IsActive = 1;
    ActivateAwakeRecursively(kNormalDeactivate);
}

void GameObject::Deactivate(DeactivateOperation operation)
{
    if (IsActive())
    {
        m_IsActive = 0;
        ActivateAwakeRecursively(operation);
    }
    else
    {
        // Already inactive in effect, so the subtree below is too and no component needs telling.
        // Only the own flag changes, which keeps the object off when its parent is activated.
        m_IsActive = 0;
    }
}

void GameObject::SetActive(bool state)
{
    if (state)
        Activate();
    else
        Deactivate(kNormalDeactivate);
}

void GameObject::SetActiveRecursively(bool state)
{
    Transform* root = GetTransformComponent();
    AssertMsg(root != nullptr, "SetActiveRecursively needs a transform");
    if (root != nullptr)
    {
        // Every descendant's own flag; the order is not observable, the
        // activation walk below tells the components.
        std::vector<Transform*> stack;
        // Only children's flags are written in the loop; the object's own flag follows after it.
        // All flags are set before the single walk, so each component is told once, about the
        // final state.
        stack.push_back(root);
        while (!stack.empty())
        {
            Transform* transform = stack.back();
            stack.pop_back();
            for (int i = 0; i < transform->GetChildrenCount(); ++i)
            {
                Transform* child = transform->GetChild(i);
                if (child == nullptr)
                    continue;
                if (GameObject* go = child->GetGameObjectPtr())
                    go->m_IsActive = state ? 1 : 0;
                stack.push_back(child);
            }
        }
    }
    m_IsActive = state ? 1 : 0;
    ActivateAwakeRecursively(kNormalDeactivate);
}

void GameObject::TransformParentHasChanged()
{
    // A GameObject being destroyed was deactivated first and cannot become
    // active again; skipping its walk keeps the detach notification of a
    // deep hierarchy linear instead of one subtree walk per descendant.
    if (m_IsDestroying)
        return;
    // With no settled state the components have not been told anything that a new parent could
    // make wrong; the state is worked out when first asked for.
    if (m_IsActiveCached != GameObjectState::kActiveUnknown)
        ActivateAwakeRecursively(kNormalDeactivate);
}

void GameObject::WillDestroyGameObject()
{
    // Set before the callbacks: from here on TransformParentHasChanged does nothing and
    // UpdateSupportedMessages leaves the mask at 0.
    m_IsDestroying = 1;
    // Only the components present now: a callback may add more.
    std::vector<int> ids;
    ids.reserve(m_Component.size());
    // Ids are copied straight from the entries without resolving them, and each is looked up just
    // before its callback, so a component destroyed by an earlier callback is skipped.
    for (int i = 0; i < GetComponentCount(); ++i)
        ids.push_back(m_Component[i].component.GetInstanceID());
    for (int id : ids)
    {
        if (Component* component = static_cast<Component*>(InstanceIDToObjectNoLock(id)))
            component->WillDestroyComponent();
    }
}

void GameObject::SetLayer(uint32_t layer)
{
    // The parameter is unsigned, so a caller's -1 arrives as 4294967295 and is refused by the same
    // test. A refused value leaves the old layer and sends no message.
    if (layer > 31)
    {
        ErrorString("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_Layer = layer;
    MessageData empty;
    SendMessageAny(kOnLayersChanged, empty);
}

void GameObject::SetTag(uint16_t tag)
{
    m_Tag = tag;
    // The list depends on the tag: going from 0 to 5 moves an active object from untagged to
    // tagged, and going back to 0 reverses it.
    UpdateActiveGONode();
    MessageData empty;
    // Tag changes share the message used for layer changes, so a handler cannot tell from it which
    // of the two happened.
    SendMessageAny(kOnLayersChanged, empty);
}

void GameObject::SetName(const char* name)
{
    m_Name.assign(name, GetMemoryLabel());
}

void GameObject::SetHideFlags(int flags)
{
    Object::SetHideFlags(flags);
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        // The qualified call runs Object's own version even if the component's class overrides
        // SetHideFlags.
        if (Component* component = GetComponentPtrAtIndex(i))
            component->Object::SetHideFlags(flags);
    }
}

// The mask is the OR of what the components support: 0b001 and 0b100 give 0b101. It lets each
// component know what its siblings support, so it has to be refreshed whenever the list changes.
void GameObject::UpdateSupportedMessages()
{
    const uint32_t old = m_SupportedMessages;
    m_SupportedMessages = 0;
    // During destruction the mask stays 0, and the components are not told.
    if (m_IsDestroying)
        return;
    uint32_t mask = 0;
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        if (Component* component = GetComponentPtrAtIndex(i))
            mask |= component->GetSupportedMessages();
    }
    m_SupportedMessages = mask;
    // Components are told only when the combined mask differs from the previous one.
    if (mask == old)
        return;
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        if (Component* component = GetComponentPtrAtIndex(i))
            component->SetSupportedMessages(mask);
    }
}

void GameObject::Reset()
{
    Super::Reset();
    m_Layer = 0;
    m_Tag = 0;
}

void GameObject::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The mask and the list membership are derived from the components, tag and active state, so
    // they are rebuilt here once those have been loaded.
    UpdateSupportedMessages();
    UpdateActiveGONode();
}

void GameObject::UpdateActiveGONode()
{
    // Unlinking first keeps the node in at most one list and also covers the inactive case, where
    // it ends up in none.
    m_ActiveGONode.Unlink();
    ActiveGameObjectLists* lists = GameObjectState::s_ActiveLists;
    if (lists == nullptr || !IsActive())
        return;
    (m_Tag != 0 ? lists->tagged : lists->untagged).PushBack(m_ActiveGONode);
}

void GameObject::CheckConsistency()
{
    Super::CheckConsistency();

    // The layer is a bit index of every layer mask: one beyond 31 would
    // shift past the mask's width.
    if (m_Layer > 31)
    {
        ErrorStringObject("Game object layer " + std::to_string(m_Layer) + " is out of range [0...31]. Moving it to layer 0.",
            GetInstanceID());
        m_Layer = 0;
    }

    // Entries whose object can be neither found nor loaded.
    for (int i = 0; i < GetComponentCount();)
    {
        // Looks at the id alone, so nothing is loaded in this pass. After an erase the next entry
        // has moved into slot i, which is why i is not advanced.
        const int id = m_Component[i].component.GetInstanceID();
        if (!::IsObjectAvailable(id))
        {
            char text[512];
            std::snprintf(text, sizeof(text), "Component %s could not be loaded when loading game object. Cleaning up!",
                ClassIDToString(m_Component[i].classID).c_str());
            ErrorStringObject(text, GetInstanceID());
            m_Component.erase(m_Component.begin() + i);
            continue;
        }
        ++i;
    }

    // Resolves every entry before any is judged, since loading a component can run its own repair
    // and change this list.
    for (int i = 0; i < GetComponentCount(); ++i)
        GetComponentPtrAtIndex(i);

    for (int i = 0; i < GetComponentCount();)
    {
        // Resolving may again alter the list, so the bound is tested before slot i is read
        // directly.
        GetComponentPtrAtIndex(i);
        if (i >= GetComponentCount())
            break;
        Component* component = m_Component[i].component.GetIfResolved();
        const std::string className = ClassIDToString(m_Component[i].classID);
        if (component != nullptr && component->GetClassID() != m_Component[i].classID)
        {
            // The entry's class decides how the component is cast (as a
            // Transform, for one), so an entry that names the wrong class is
            // never kept. A component that belongs here has listed itself
            // under its own class in its own repair.
            ErrorStringObject("Component (" + className + ") refers to an object of class " +
                    ClassIDToString(component->GetClassID()) + "! Removing it!",
                GetInstanceID());
            m_Component.erase(m_Component.begin() + i);
            continue;
        }
        // In a list T, A, A the third entry finds A in slot 1 and is dropped; the first listing
        // stays.
        if (component != nullptr && ListsComponentBefore(component, i))
        {
            // Each entry owns its component: a second one would destroy it twice.
            ErrorStringObject("Component (" + className + ") is listed more than once! Removing the extra entry!", GetInstanceID());
            m_Component.erase(m_Component.begin() + i);
            continue;
        }
        if (component != nullptr)
        {
            // Three outcomes: owned by this object, keep; no owner, adopt; owned by another
            // GameObject, drop the entry here without destroying the component, as it belongs to
            // the other one.
            GameObject* owner = component->GetGameObjectPtr();
            if (owner == this)
            {
                ++i;
                continue;
            }
            if (owner == nullptr)
            {
                component->SetGameObjectInternal(this);
                ErrorStringObject("Component (" + className + ") has a broken GameObject reference. Fixing!", GetInstanceID());
                ++i;
                continue;
            }
            ErrorStringObject("Failed to load component (" + className + ")! Removing it!", GetInstanceID());
            component->SetHideFlags(13);
        }
        else
        {
            ErrorStringObject("Failed to load component (" + className + ")! Removing it!", GetInstanceID());
        }
        m_Component.erase(m_Component.begin() + i);
    }

    // Runs last, when entries with a wrong class, a missing object or a foreign owner are gone and
    // cannot be picked as the transform.
    EnsureUniqueTransform(false, false);
}

// Compares only objects already resolved, so it loads nothing. The component must not be null, as
// null would match any unresolved entry.
bool GameObject::ListsComponentBefore(const Component* component, int index) const
{
    for (int i = 0; i < index; ++i)
        if (m_Component[i].component.GetIfResolved() == component)
            return true;
    return false;
}

// Reduces the list to one transform and puts it in slot 0. For Mesh, Transform, RectTransform with
// preferTransform false, the RectTransform takes over the hierarchy, the Transform is erased, and
// the final swap gives RectTransform, Mesh.
void GameObject::EnsureUniqueTransform(bool preferTransform, bool adding)
{
    using GameObjectState::IsTransformClass;
    int kept = -1;
    if (!m_Component.empty())
    {
        bool mismatchHandled = false;
        for (int i = 0; i < GetComponentCount();)
        {
            const int classID = m_Component[i].classID;
            Component* component = IsTransformClass(classID) ? GetComponentPtrAtIndex(i) : nullptr;
            if (component == nullptr)
            {
                ++i;
                continue;
            }
            if (kept < 0)
            {
                kept = i++;
                continue;
            }
            // Outside an add, a persistent object keeps its duplicates: this returns before
            // anything has been merged or reordered.
            if (!adding && IsPersistent())
                return;

            Component* keptComponent = GetComponentPtrAtIndex(kept);
            Transform& keptTransform = *static_cast<Transform*>(keptComponent);
            Transform& found = *static_cast<Transform*>(component);
            // Equal classes are merged into the one found first. After one mismatch has been
            // settled, any further transform is merged into the kept one whatever its class.
            if (classID == m_Component[kept].classID || mismatchHandled)
            {
                // The hierarchy moves over before the duplicate is destroyed, and the entry is
                // erased before that too, so the list does not refer to a destroyed component.
                TransferTransformHierarchy(found, keptTransform, false);
                m_Component.erase(m_Component.begin() + i);
                DestroyObjectLocked(component);
                continue;
            }
            mismatchHandled = true;
            // preferTransform matters only when the RectTransform came first: false keeps it, true
            // lets the later Transform replace it. When the Transform came first, the later
            // RectTransform replaces it either way.
            if (m_Component[kept].classID == ClassID::RectTransform && !preferTransform)
            {
                TransferTransformHierarchy(found, keptTransform, true);
                m_Component.erase(m_Component.begin() + i);
                DestroyObjectLocked(component);
                continue;
            }
            TransferTransformHierarchy(keptTransform, found, true);
            m_Component.erase(m_Component.begin() + kept);
            DestroyObjectLocked(keptComponent);
            // The found one moved down by one with the erase.
            kept = i - 1;
        }
    }

    if (kept < 0)
    {
        ErrorStringObject("Transform component could not be found on game object. Adding one!", GetInstanceID());
        std::string error;
        AddComponentUnchecked(*this, ClassID::Transform, nullptr, &error);
        // The add may fail, so the last entry is checked before it is taken as the new transform.
        if (m_Component.empty() || !IsTransformClass(m_Component.back().classID))
            return;
        kept = GetComponentCount() - 1;
    }
    // Only two entries trade places; the former first component moves to the transform's old slot.
    if (kept != 0)
        std::swap(m_Component[0], m_Component[kept]);
}

// ---------------------------------------------------------------------------
// Message registration and dispatch

void GameObject::InitializeMessageIdentifiers()
{
    using namespace GameObjectState;
    if (s_MessageHandler == nullptr)
        s_MessageHandler = NUVRA_NEW(MessageHandler, kMemBaseObject)();
    // Drops whatever was registered earlier, so handlers must be registered after this call and
    // before InitializeMessageHandlers.
    Registrations().clear();
    s_HighestComponentClassID = -1;
    s_MessageHandler->Initialize();
}

void GameObject::RegisterMessageHandler(int classID, const MessageIdentifier& message, MessageCallback handler,
    int parameterClassID)
{
    // Both ids are later used as indexes, so a negative one is refused.
    if (classID < 0 || message.messageID < 0)
    {
        AssertMsg(false, std::string("The message ") + message.messageName + " cannot be registered");
        return;
    }
    GameObjectState::RegistrationFor(classID).RegisterMessageCallback(message.messageID, handler, parameterClassID);
}

void GameObject::RegisterAllMessagesHandler(int classID, MessageCallback handler, CanHandleMessageCallback canHandle)
{
    if (classID < 0)
        return;
    GameObjectState::RegistrationFor(classID).RegisterAllMessagesHandler(handler, canHandle);
}

void GameObject::InitializeMessageHandlers()
{
    using namespace GameObjectState;
    if (s_MessageHandler == nullptr)
        InitializeMessageIdentifiers();

    std::vector<int> classes;
    FindAllDerivedClasses(ClassID::Object, classes, false);
    MessageForwarders& registrations = Registrations();
    const int highest = classes.empty() ? 0 : classes.back();
    registrations.resize(static_cast<size_t>(std::max(highest + 1, 1)));

    for (int classID : classes)
    {
        MessageForwarder& record = registrations[classID];
        // Goes from the nearest base upwards and stops at an id of 0 or below, so a class also
        // answers messages registered for its bases.
        for (int base = GetSuperClassID(classID); base > 0; base = GetSuperClassID(base))
            record.AddBaseMessages(registrations[base]);
    }
    s_MessageHandler->InitializeClass(registrations);
    // Cleared only after the handler has been built from them; what is registered later is not
    // part of these tables.
    registrations.clear();
}

MessageHandler* GameObject::GetMessageHandlerPtr()
{
    return GameObjectState::s_MessageHandler;
}

void GameObject::SendMessageAny(const MessageIdentifier& message, MessageData& data)
{
    const MessageHandler* handler = GameObjectState::s_MessageHandler;
    const int index = message.messageID;
    if (handler == nullptr || index < 0)
        return;
    // The length is read again after every call: a handler may add components,
    // and those receive the message later in this pass. A handler may also
    // destroy this game object at once; the pass ends there.
    const int selfID = GetInstanceID();
    for (size_t i = 0; i < m_Component.size(); ++i)
    {
        const int classID = m_Component[i].classID;
        // Tested on the stored class id first, so a component whose class ignores the message is
        // not resolved for it.
        if (!handler->HasSupport(classID, index))
            continue;
        Component* component = m_Component[i].component.Resolve();
        if (component == nullptr)
            continue;
        // The data goes by reference through all components: a change made by one handler is seen
        // by the next.
        handler->GetMessageForwarder(classID).HandleMessage(static_cast<Object*>(component), index, data);
        if (InstanceIDToObjectNoLock(selfID) != this)
            return;
    }
}

bool GameObject::WillHandleMessage(const MessageIdentifier& message)
{
    const MessageHandler* handler = GameObjectState::s_MessageHandler;
    const int index = message.messageID;
    if (handler == nullptr || index < 0)
        return false;
    for (int i = 0; i < GetComponentCount(); ++i)
    {
        const int classID = m_Component[i].classID;
        if (!handler->HasSupport(classID, index))
            continue;
        Component* component = GetComponentPtrAtIndex(i);
        // Support at class level is not enough: a class registered for all messages may have a
        // canHandle callback, so the object itself is asked too.
        if (component != nullptr && handler->WillHandleMessage(static_cast<Object*>(component), classID, index))
            return true;
    }
    return false;
}

// Reaches only the given object, with no pass over sibling components and no test of the active
// state.
void SendMessageDirect(Object& target, const MessageIdentifier& message, MessageData& data)
{
    const MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    if (handler != nullptr)
        handler->HandleMessage(&target, target.GetClassID(), message.messageID, data);
}

// The data is the sender's copy, so handlers cannot change the original, but one copy serves the
// whole pass.
void SendMessageToEveryone(const MessageIdentifier& message, MessageData data)
{
    std::vector<int> ids;
    Object::FindAllDerivedObjects(ClassID::GameObject, &ids, true);
    // The set gives ascending id order, and each object once.
    std::set<int> active;
    for (int id : ids)
    {
        GameObject* gameObject = static_cast<GameObject*>(InstanceIDToObjectNoLock(id));
        if (gameObject != nullptr && gameObject->IsActive())
            active.insert(id);
    }
    for (int id : active)
    {
        GameObject* gameObject = static_cast<GameObject*>(InstanceIDToObjectNoLock(id));
        // Tested again because an earlier handler may have changed things: with ids 4 and 9, a
        // handler on 4 that deactivates 9 keeps 9 from receiving it. Objects activated during the
        // pass are not added.
        if (gameObject == nullptr || !gameObject->IsActive())
            continue;
        gameObject->SendMessageAny(message, data);
    }
}
