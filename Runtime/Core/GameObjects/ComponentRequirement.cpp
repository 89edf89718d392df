// The component rule tables and the checked addition and removal.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ScriptingServices.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace ComponentRequirementState
{
    typedef std::map<int, std::vector<int>> ClassRules;

    struct Tables
    {
        ClassRules required;
        ClassRules conflicting;
        std::set<int> multipleAllowed;
        bool filled = false;
    };

    Tables* s_Tables = nullptr;

    void CreateTables() { if (s_Tables == nullptr) s_Tables = NUVRA_NEW(Tables, kMemBaseObject)(); }
    void DestroyTables()
    {
        NUVRA_DELETE(s_Tables, kMemBaseObject);
        s_Tables = nullptr;
    }
    RegisterRuntimeInitializeAndCleanup s_RegisterTables(CreateTables, DestroyTables);

    // Adds other to the rule list of classID and of every class derived from it.
    void AddRule(ClassRules& rules, int classID, int other)
    {
        std::vector<int> classes;
        FindAllDerivedClasses(classID, classes, false);
        for (int derived : classes)
        {
            std::vector<int>& list = rules[derived];
            if (std::find(list.begin(), list.end(), other) == list.end())
            {
                list.push_back(other);
                std::sort(list.begin(), list.end());
            }
        }
    }

    void AddRequired(std::initializer_list<int> classes, int required)
    {
        for (int classID : classes)
            AddRule(s_Tables->required, classID, required);
    }

    void AddConflicts(std::initializer_list<int> classes, std::initializer_list<int> conflicts)
    {
        for (int classID : classes)
        {
            for (int conflict : conflicts)
            {
                // A conflict with a class that is not registered cannot occur.
                if (FindClassInfo(conflict) != nullptr)
                    AddRule(s_Tables->conflicting, classID, conflict);
            }
        }
    }

    Tables& GetTables()
    {
        CreateTables();
        if (s_Tables->filled)
            return *s_Tables;
        s_Tables->filled = true;
        using namespace ClassID;
        AddRequired({ Renderer, MeshFilter, ParticleAnimator, EllipsoidParticleEmitter, WorldParticleCollider,
                        ParticleSystem, ParticleSystemRenderer, Camera, Light, SpriteRenderer, Rigidbody, Rigidbody2D,
                        Collider2D, Joint2D, GUIElement, AudioSource, AudioListener, AudioReverbZone, TextMesh,
                        Collider, Halo, Cloth },
            ClassID::Transform);
        AddRequired({ Joint2D }, Rigidbody2D);
        AddRequired({ AudioLowPassFilter, AudioEchoFilter, AudioDistortionFilter, AudioReverbFilter,
                        AudioHighPassFilter, AudioChorusFilter },
            AudioBehaviour);
        AddRequired({ TextMesh }, MeshRenderer);
        AddRequired({ Joint, ConstantForce }, Rigidbody);
        AddRequired({ FlareLayer, GUILayer }, Camera);
        AddRequired({ Canvas }, ClassID::RectTransform);
        AddRequired({ ClothRenderer }, InteractiveCloth);
        AddRequired({ SkinnedCloth }, SkinnedMeshRenderer);

        AddConflicts({ MeshFilter, MeshRenderer }, { SpriteRenderer });
        AddConflicts({ SpriteRenderer }, { MeshFilter, MeshRenderer });
        AddConflicts({ Rigidbody, Collider, Joint, ConstantForce }, { Rigidbody2D, Collider2D, Joint2D });
        AddConflicts({ Rigidbody2D, Collider2D, Joint2D }, { Rigidbody, Collider, Joint, ConstantForce });

        s_Tables->multipleAllowed = { SpringJoint2D, DistanceJoint2D, HingeJoint2D, SliderJoint2D, WheelJoint2D,
            HingeJoint, FixedJoint, CharacterJoint, ConfigurableJoint, SpringJoint, AudioSource, OffMeshLink, Skybox,
            MonoBehaviour, NetworkView, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CircleCollider2D,
            BoxCollider2D, EdgeCollider2D, PolygonCollider2D };
        return *s_Tables;
    }

    const std::vector<int>& Lookup(const ClassRules& rules, int classID)
    {
        static const std::vector<int> s_None;
        auto found = rules.find(classID);
        return found == rules.end() ? s_None : found->second;
    }

    std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    std::string Format(const char* format, ...)
    {
        char text[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        return text;
    }

    const char* Name(int classID) { return ClassIDToString(classID).c_str(); }

    void SetError(std::string* error, const std::string& text)
    {
        if (error != nullptr)
            *error = text;
    }

    bool IsAbstractClass(int classID)
    {
        const ClassInfo* info = FindClassInfo(classID);
        return info != nullptr && info->isAbstract;
    }
}

const std::vector<int>& GetRequiredComponentClasses(int classID)
{
    using namespace ComponentRequirementState;
    return Lookup(GetTables().required, classID);
}

const std::vector<int>& GetConflictingComponentClasses(int classID)
{
    using namespace ComponentRequirementState;
    return Lookup(GetTables().conflicting, classID);
}

bool IsMultipleComponentAllowed(int classID)
{
    return ComponentRequirementState::GetTables().multipleAllowed.count(classID) != 0;
}

bool CanAddOneMoreComponent(GameObject& gameObject, int classID)
{
    if (!IsMultipleComponentAllowed(classID) && gameObject.QueryComponentDerivedFrom(classID) != nullptr)
        return false;
    return gameObject.FindConflictingComponent(classID) == nullptr;
}

bool CanAddComponent(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, ComponentsToAdd& toAdd,
    ComponentsToAdd& pending, std::string* error)
{
    using namespace ComponentRequirementState;
    const char* goName = gameObject.GetName();

    if (!IsDerivedFromClassID(classID, ClassID::Component))
    {
        SetError(error, Format("Can't add component because '%s' is not derived from Component.", Name(classID)));
        return false;
    }
    if (Component* conflicting = gameObject.FindConflictingComponent(classID))
    {
        SetError(error, Format("Can't add component '%s' to %s because it conflicts with the existing '%s' derived component!",
            Name(classID), goName, conflicting->GetClassName()));
        return false;
    }
    for (int conflict : GetConflictingComponentClasses(classID))
    {
        for (const ComponentToAdd& entry : pending)
        {
            if (IsDerivedFromClassID(entry.classID, conflict))
            {
                SetError(error, Format("Can't add component '%s' to %s because it conflicts with the '%s' derived component!",
                    Name(classID), goName, Name(conflict)));
                return false;
            }
        }
    }
    if (!CanAddOneMoreComponent(gameObject, classID))
    {
        SetError(error, Format("Can't add component '%s' to %s because such a component is already added to the game object!",
            Name(classID), goName));
        return false;
    }
    if (gameObject.IsPersistent() && (gameObject.GetHideFlags() & 8))
    {
        SetError(error, Format("Can't add component '%s' to %s because the game object is a generated prefab and can only be "
            "modified through an AssetPostprocessor.", Name(classID), goName));
        return false;
    }
    if (IsAbstractClass(classID))
    {
        SetError(error, Format("Cannot add component of type '%s' because it is abstract. Add component of type that is "
            "derived from '%s' instead.", Name(classID), Name(classID)));
        return false;
    }

    pending.push_back({ classID, scriptClass });

    for (int required : GetRequiredComponentClasses(classID))
    {
        bool satisfied = gameObject.QueryComponentDerivedFrom(required) != nullptr;
        for (const ComponentToAdd& entry : pending)
            satisfied = satisfied || IsDerivedFromClassID(entry.classID, required);
        if (!satisfied && !CanAddRequiredComponent(gameObject, required, nullptr, toAdd, pending, error))
            return false;
    }

    // The script host checks script classes and adds what they require; a
    // core without one takes every script class as it is.
    ScriptingServices* scripting = GetScriptingServices();
    if (classID == ClassID::MonoBehaviour && scriptClass != nullptr && scripting != nullptr)
        return scripting->CanAddScriptComponent(gameObject, scriptClass, toAdd, pending, error);
    toAdd.push_back({ classID, scriptClass });
    return true;
}

bool CanAddRequiredComponent(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, ComponentsToAdd& toAdd,
    ComponentsToAdd& pending, std::string* error)
{
    using namespace ComponentRequirementState;
    if (IsAbstractClass(classID))
    {
        std::vector<int> concrete;
        FindAllDerivedClasses(classID, concrete, true);
        std::string alternatives;
        for (int candidate : concrete)
        {
            if (!alternatives.empty())
                alternatives += " or ";
            alternatives += "'" + ClassIDToString(candidate) + "'";
        }
        SetError(error, Format("Adding component failed. Add required component of type %s to the game object '%s' first.",
            alternatives.c_str(), gameObject.GetName()));
        return false;
    }
    return CanAddComponent(gameObject, classID, scriptClass, toAdd, pending, error);
}

Component* AddComponentChecked(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, std::string* error)
{
    ComponentsToAdd toAdd;
    ComponentsToAdd pending;
    if (!CanAddComponent(gameObject, classID, scriptClass, toAdd, pending, error))
        return nullptr;
    Component* last = nullptr;
    for (const ComponentToAdd& entry : toAdd)
    {
        std::string entryError;
        last = AddComponentUnchecked(gameObject, entry.classID, entry.scriptClass, &entryError);
        if (error != nullptr)
            *error += entryError;
    }
    return last;
}

Component* AddComponentUnchecked(GameObject& gameObject, int classID, ScriptingClassPtr /*scriptClass*/, std::string* error)
{
    using namespace ComponentRequirementState;
    if (classID == ClassID::Transform && gameObject.QueryComponentOfExactClass(ClassID::Transform) != nullptr)
    {
        SetError(error, Format("Can't add a %s component because one is already added.", "Transform"));
        return nullptr;
    }
    Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
    if (object == nullptr || !object->IsDerivedFrom(ClassID::Component))
    {
        if (object != nullptr)
            DestroyObjectLocked(object);
        SetError(error, Format("Can't add component because the component '%s' can't be produced.", Name(classID)));
        return nullptr;
    }
    Component* component = static_cast<Component*>(object);
    const int id = component->GetInstanceID();
    component->Reset();
    gameObject.AddComponentInternal(component);
    if (InstanceIDToObjectNoLock(id) == nullptr)
        return nullptr;
    component->Reset();
    component->ResetWithScriptCallback();
    if (classID == ClassID::Transform || classID == ClassID::RectTransform)
        gameObject.EnsureUniqueTransform(classID == ClassID::Transform, true);
    component->AwakeFromLoad(kAwakeCreatedFromCode);
    return component;
}

Component* AddComponentByName(GameObject& gameObject, const char* className, std::string* error)
{
    using namespace ComponentRequirementState;
    const char* prefix = "NuvraEngine.";
    if (std::strncmp(className, prefix, std::strlen(prefix)) == 0)
        className += std::strlen(prefix);
    const int classID = StringToClassID(className);
    if (classID >= 0 && IsDerivedFromClassID(classID, ClassID::Component))
        return AddComponentChecked(gameObject, classID, nullptr, error);
    if (classID < 0)
        SetError(error, Format("Can't add component because class '%s' doesn't exist!", className));
    else
        SetError(error, Format("Can't add component because '%s' is not derived from Component.", className));
    return nullptr;
}

void AddComponentsByName(GameObject& gameObject, const char* firstClassName, ...)
{
    va_list names;
    va_start(names, firstClassName);
    for (const char* name = firstClassName; name != nullptr; name = va_arg(names, const char*))
    {
        std::string error;
        if (AddComponentByName(gameObject, name, &error) == nullptr)
            ErrorStringObject(error, gameObject.GetInstanceID());
    }
    va_end(names);
}

bool CanRemoveComponent(Component& component, std::string* error)
{
    using namespace ComponentRequirementState;
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->GetComponentIndex(&component) < 0)
        return false;
    const int classID = component.GetClassID();
    if (classID == ClassID::Transform)
    {
        SetError(error, Format("Can't destroy Transform component of '%s'. If you want to destroy the game object, please "
            "call 'Destroy' on the game object instead. Destroying the transform component is not allowed.",
            gameObject->GetName()));
        return false;
    }
    std::string dependants;
    int twins = 0;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        const int otherClass = gameObject->GetComponentClassIDAtIndex(i);
        const std::vector<int>& required = GetRequiredComponentClasses(otherClass);
        if (std::find(required.begin(), required.end(), classID) != required.end())
        {
            if (!dependants.empty())
                dependants += ", ";
            dependants += ClassIDToString(otherClass);
        }
        if (otherClass == classID)
            ++twins;
    }
    // The script host adds the scripts that require the component and, for a
    // script component, counts only the twins of its own script class.
    std::string displayName = component.GetClassName();
    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->CheckScriptComponentRemoval(component, dependants, twins, displayName);
    if (!dependants.empty() && twins < 2)
    {
        SetError(error, Format("Can't remove %s because %s depends on it", displayName.c_str(), dependants.c_str()));
        return false;
    }
    if (error != nullptr)
        error->clear();
    return true;
}
