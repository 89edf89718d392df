// GameObject: a named, layered, tagged container of components. It keeps the
// component list (entry 0 is the transform), the active state and its
// propagation through the transform hierarchy, the two global lists of active
// GameObjects, the supported-messages mask of its components, and the
// message registration and dispatch by component class.
//
// Start-up and shutdown entry points for the player (all main thread):
//   GameObject::InitializeMessageIdentifiers  after the classes' register
//       callbacks: creates the message handler and numbers the messages;
//   GameObject::InitializeMessageHandlers     graphics start, after the
//       post-initialise callbacks: merges the registrations, builds the tables;
//   SendMessageToEveryone                     broadcast to active GameObjects;
//   CleanupMessageIdentifierList              (MessageIdentifier.h) engine
//       clean-up; the tables themselves go with GameObject's class clean-up.
// Destruction (DestroyObjectChecked, DestroyAllGameObjects) is in
// GameObjectDestruction.h; the component rules in ComponentRequirement.h.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ConstantString.h"
#include "Runtime/Core/Objects/EditorExtension.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Core/Utility/NameTransfer.h"

#include <cstdint>
#include <utility>
#include <vector>

class GameObject;
class Transform;

// A node of one of the circular, doubly linked lists of active GameObjects;
// both links are null while the node is unlinked.
typedef IntrusiveListNode<GameObject> GameObjectListNode;
// A circular list with a sentinel node; members are appended at the end.
typedef IntrusiveList<GameObject> GameObjectList;

struct ActiveGameObjectLists
{
    GameObjectList tagged;
    GameObjectList untagged;
};

// The active lists; null outside GameObject's class initialise/clean-up span.
ActiveGameObjectLists* GetActiveGameObjectLists();

class GameObject : public EditorExtension
{
    NUVRA_OBJECT_CLASS(GameObject, EditorExtension)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    struct ComponentPair
    {
        int classID;
        ObjectLinkWord<Component> component;
    };
    typedef std::vector<ComponentPair, MemoryLabelAllocator<ComponentPair, kMemBaseObject>> Container;

    GameObject(MemoryLabel label, ObjectCreationMode mode);
    ~GameObject() override;

    // Class callbacks: the active lists (initialise); the lists and the
    // message tables (clean-up).
    static void InitializeClass();
    static void CleanupClass();

    // Components.
    int GetComponentCount() const { return static_cast<int>(m_Component.size()); }
    int GetComponentClassIDAtIndex(int index) const { return m_Component[index].classID; }
    // The resolved component of the entry: null when its link names nothing
    // or an object of another class than the entry says.
    Component* GetComponentPtrAtIndex(int index);
    Component& GetComponentAtIndex(int index) { return *GetComponentPtrAtIndex(index); }
    // First index whose resolved link is component, else -1.
    int GetComponentIndex(const Component* component);
    Component* QueryComponentOfExactClass(int classID);
    Component* QueryComponentDerivedFrom(int classID);
    template<class T>
    T* QueryComponent() { return static_cast<T*>(QueryComponentDerivedFrom(T::kClassID)); }
    int CountDerivedComponents(int classID);
    // The first entry of class Transform or RectTransform (exact test).
    Transform* GetTransformComponent();
    // The first component whose class derives from any class in the conflict
    // list of classID.
    Component* FindConflictingComponent(int classID);

    // Appends without rule checks: hide flags, link, awake (activation mode
    // when active), "OnDidAddComponent", mask update.
    void AddComponentInternal(Component* component);
    // Only the append and the link (hidden scratch objects of other subsystems).
    void AddComponentNoNotify(Component* component);
    // Erases the entry without rule checks, detaches the component, updates
    // the mask.
    void RemoveComponentAtIndex(int index);
    // The raw list (load repair and destruction).
    Container& GetComponentContainerInternal() { return m_Component; }

    // Active state.
    // Active in hierarchy (scripts' "active" and "activeInHierarchy").
    // A settled state (0 or 1) answers inline; the rest is worked out.
    bool IsActive() { return m_IsActiveCached <= 1 ? m_IsActiveCached != 0 : ComputeIsActive(); }
    // For the update passes, which ask IsActive of many GameObjects in turn
    // and fetch this into the cache ahead of the question.
    const void* GetActiveStateAddress() const { return &m_IsActiveCached; }
    // Whether an activation or deactivation walk (with the awake calls that
    // end it) is under way. Outside one, every behaviour in an update list
    // belongs to an active GameObject: a walk that deactivates takes the
    // GameObjects' components out of the lists before it ends, and only a
    // call made inside a walk can meet a listed behaviour whose GameObject
    // is already inactive.
    static bool IsActivationUnderWay();
    bool IsSelfActive() const { return m_IsActive != 0; }
    void Activate();
    void Deactivate(DeactivateOperation operation = kNormalDeactivate);
    void SetActive(bool state);
    // Sets the own flag on every descendant and itself, then activates or
    // deactivates the whole subtree.
    void SetActiveRecursively(bool state);
    // The transform's parent changed: re-runs the activation walk when the
    // active state is cached (not while being destroyed).
    void TransformParentHasChanged();
    bool IsActivating() const { return m_IsActivating != 0; }

    // Destruction state.
    // First step of destruction: the being-destroyed flag, then
    // Component::WillDestroyComponent on every component present.
    void WillDestroyGameObject();
    bool IsDestroying() const { return m_IsDestroying != 0; }

    // Layer 0..31; larger values are refused with an error.
    void SetLayer(uint32_t layer);
    uint32_t GetLayer() const { return m_Layer; }
    uint32_t GetLayerMask() const { return 1u << m_Layer; }
    void SetTag(uint16_t tag);
    uint16_t GetTag() const { return m_Tag; }
    // Scripts' "isStatic" and "isStaticBatchable" are always false here.
    bool IsStatic() const { return false; }

    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    // Stores the flags, then gives them to every component.
    void SetHideFlags(int flags) override;

    // Supported-messages mask: the OR of the components' masks, 0 once
    // destruction has begun.
    void UpdateSupportedMessages();
    uint32_t GetSupportedMessages() const { return m_SupportedMessages; }

    void Reset() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Load repair: drops entries that cannot be loaded or belong elsewhere,
    // relinks broken back-links and makes sure one transform is entry 0.
    void CheckConsistency() override;
    // Keeps one transform (merging the others into it) and puts it at entry
    // 0; adds a Transform when there is none. preferTransform: a Transform
    // wins over a RectTransform (a Transform was just added from code).
    void EnsureUniqueTransform(bool preferTransform, bool adding);

    // Active-list membership follows the active state and the tag.
    void UpdateActiveGONode();
    const GameObjectListNode& GetActiveGONode() const { return m_ActiveGONode; }

    // Messages.
    // Delivers to every supporting component, components added by a handler included.
    void SendMessageAny(const MessageIdentifier& message, MessageData& data);
    // Whether any component would act on the message.
    bool WillHandleMessage(const MessageIdentifier& message);

    // Message registration. Registration is open between
    // InitializeMessageIdentifiers and InitializeMessageHandlers (the class
    // initialise callbacks run in that span).
    static void InitializeMessageIdentifiers();
    static void RegisterMessageHandler(int classID, const MessageIdentifier& message, MessageCallback handler,
        int parameterClassID);
    static void RegisterAllMessagesHandler(int classID, MessageCallback handler, CanHandleMessageCallback canHandle);
    static void InitializeMessageHandlers();
    // Null before InitializeMessageIdentifiers and after the class clean-up.
    static MessageHandler* GetMessageHandlerPtr();
    static MessageHandler& GetMessageHandler() { return *GetMessageHandlerPtr(); }

    // Stored form, node version 4: the Object part; "m_Component" (pairs of
    // class id and PPtr<Component>) unless the transfer is an object-local
    // copy; "m_Layer"; "m_Name" (aligned); "m_Tag"; "m_IsActive" as a bool.
    // Reading leaves the component links unresolved at the stored ids; load
    // repair (CheckConsistency) and the awake follow.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(4);
        if (!transfer.IsObjectLocalCopy())
            TransferComponentList(transfer);
        transfer.Transfer(m_Layer, "m_Layer");
        TransferConstantStringName(transfer, m_Name, "m_Name", GetMemoryLabel());
        transfer.Transfer(m_Tag, "m_Tag");
        transfer.TransferWithTypeString(m_IsActive, "m_IsActive", "bool");
        if constexpr (TransferFunction::IsReading())
            m_IsActive = m_IsActive != 0 ? 1 : 0;
    }

    // The recursive (de)activation walk; exposed for the destruction rules.
    void ActivateAwakeRecursively(DeactivateOperation operation);

private:
    // True when an entry before index already holds component.
    bool ListsComponentBefore(const Component* component, int index) const;

    template<class TransferFunction>
    void TransferComponentList(TransferFunction& transfer)
    {
        std::vector<std::pair<int, PPtr<Component>>> entries;
        if constexpr (!TransferFunction::IsReading())
        {
            entries.reserve(m_Component.size());
            for (const ComponentPair& entry : m_Component)
                entries.emplace_back(entry.classID, PPtr<Component>(entry.component.GetInstanceID()));
        }
        transfer.Transfer(entries, "m_Component", kStructuralReferenceMetaFlags);
        if constexpr (TransferFunction::IsReading())
        {
            m_Component.clear();
            m_Component.reserve(entries.size());
            for (const auto& entry : entries)
            {
                ComponentPair pair;
                pair.classID = entry.first;
                pair.component.SetUnresolvedInstanceID(entry.second.GetInstanceID());
                m_Component.push_back(pair);
            }
        }
        else if constexpr (TransferFunction::IsRemapPPtrTransfer())
        {
            if (transfer.IsReadingPPtr())
                for (size_t i = 0; i < entries.size(); ++i)
                    m_Component[i].component.SetUnresolvedInstanceID(entries[i].second.GetInstanceID());
        }
    }

    void ActivateRecursivelyInternal(DeactivateOperation operation, std::vector<Component*>& awakeQueue);
    // The two halves of one GameObject's step of the walk. Begin refuses a
    // GameObject that is already activating (false, with the error) and
    // works out the new state; End tells the components and clears the flag.
    bool BeginActivation(bool& state, bool& changed);
    void EndActivation(bool state, bool changed, DeactivateOperation operation, std::vector<Component*>& awakeQueue);
    bool ComputeIsActive();

    Container m_Component;
    uint32_t m_Layer;
    uint16_t m_Tag;
    uint8_t m_IsActive;
    uint8_t m_IsActiveCached; // 0 inactive, 1 active, 255 unknown
    uint8_t m_IsDestroying;
    uint8_t m_IsActivating;
    uint32_t m_SupportedMessages;
    ConstantString m_Name;
    GameObjectListNode m_ActiveGONode;
};

// Delivers to one object when its class supports the message.
void SendMessageDirect(Object& target, const MessageIdentifier& message, MessageData& data);
// Delivers to every GameObject active in hierarchy, in ascending instance id;
// objects destroyed or deactivated by an earlier receiver are skipped, and
// objects made during the broadcast do not receive it.
void SendMessageToEveryone(const MessageIdentifier& message, MessageData data);
