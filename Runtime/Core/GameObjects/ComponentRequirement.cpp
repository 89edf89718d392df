// The component rule tables and the checked addition and removal.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace ComponentRequirementState
{
    // Keyed by the class id being added or examined. The keys are expanded over derived classes
    // when a rule is entered, but the listed ids stay as written (often base classes), so a reader
    // that wants derived classes to match must test each listed id with a derived-from query.
    typedef std::map<int, std::vector<int>> ClassRules;

    struct Tables
    {
        // Class id to the classes that must be present beside it.
        ClassRules required;
        // Class id to the classes that must not be present beside it. A rule is stored in one
        // direction only, so both directions have to be entered.
        ClassRules conflicting;
        // Exact class ids that may occur more than once on a game object. Unlike the two rule
        // maps, this set is not expanded over derived classes, so a derived class needs its own
        // entry.
        std::set<int> multipleAllowed;
        // Set once by GetTables. Destroying the tables discards it with them, so the next lookup
        // fills a new set.
        bool filled = false;
    };

    Tables* s_Tables = nullptr;

    // Does nothing when the tables exist, because both the registered initialization and GetTables
    // call it, in whichever order they come.
    void CreateTables() { if (s_Tables == nullptr) s_Tables = NUVRA_NEW(Tables, kMemBaseObject)(); }
    void DestroyTables()
    {
        // References handed out by the lookups point into these tables and end here.
        NUVRA_DELETE(s_Tables, kMemBaseObject);
        s_Tables = nullptr;
    }
    // Registers the pair above with the runtime's initialize and cleanup table. Only the empty
    // tables are created that way; the rules are entered on the first lookup.
    RegisterRuntimeInitializeAndCleanup s_RegisterTables(CreateTables, DestroyTables);

    // Adds other to the rule list of classID and of every class derived from it.
    void AddRule(ClassRules& rules, int classID, int other)
    {
        std::vector<int> classes;
        // Takes the derived classes from the class registry as it is now, so a class registered
        // after the tables are filled inherits no rules.
        FindAllDerivedClasses(classID, classes, false);
        for (int derived : classes)
        {
            std::vector<int>& list = rules[derived];
            // A class can receive the same rule twice, once by its own entry and once through a
            // base class. The second is dropped, so that no requirement is handled twice.
            if (std::find(list.begin(), list.end(), other) == list.end())
            {
                list.push_back(other);
                // Ascending id order makes the order in which requirements are examined, and so
                // added, independent of the order in which the rules were entered.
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

    // Gives the tables, creating and filling them on first use. The class registry must be
    // populated by then, since entering a rule walks derived classes and conflicts with
    // unregistered classes are skipped.
    Tables& GetTables()
    {
        CreateTables();
        if (s_Tables->filled)
            return *s_Tables;
        s_Tables->filled = true;
        using namespace ClassID;
        // Each line reads: every class in the braces, with its derived classes, needs the class
        // that follows. Chains need no entry of their own: FlareLayer lists Camera, Camera lists
        // Transform, and CanAddComponent follows the links.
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

        // Conflicts come in mirrored pairs because a lookup starts from the class being added.
        // With the first line alone, a MeshFilter would be refused beside a SpriteRenderer, but a
        // SpriteRenderer would be accepted beside a MeshFilter.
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
        // One shared empty list lets a class without rules be answered by reference, without
        // inserting an entry into the map. Callers may therefore keep iterating a returned list
        // while they look up other classes.
        static const std::vector<int> s_None;
        auto found = rules.find(classID);
        return found == rules.end() ? s_None : found->second;
    }

    // The attribute lets the compiler check the arguments against the format string. It sits on a
    // separate declaration because GCC does not accept it in this position on a definition.
    std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    std::string Format(const char* format, ...)
    {
        char text[1024];
        va_list args;
        va_start(args, format);
        // Longer text is cut to 1023 characters plus the terminator, which can shorten messages
        // that carry long names or many alternatives.
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        return text;
    }

    const char* Name(int classID) { return ClassIDToString(classID).c_str(); }

    void SetError(std::string* error, const std::string& text)
    {
        // Callers may pass null when they only want the verdict. An earlier text is replaced, not
        // extended.
        if (error != nullptr)
            *error = text;
    }

    bool IsAbstractClass(int classID)
    {
        const ClassInfo* info = FindClassInfo(classID);
        // A class that is not registered counts as not abstract.
        return info != nullptr && info->isAbstract;
    }

    // The refusal of a required class that is abstract names every concrete
    // class that would satisfy it.
    bool RefuseAbstractRequirement(int required, const char* goName, std::string* error)
    {
        // Nothing here can choose among several concrete classes, so the choice is left to the
        // user. Candidates A and B are printed as 'A' or 'B'.
        std::vector<int> concrete;
        FindAllDerivedClasses(required, concrete, true);
        std::string alternatives;
        for (int candidate : concrete)
        {
            if (!alternatives.empty())
                alternatives += " or ";
            alternatives += "'" + ClassIDToString(candidate) + "'";
        }
        SetError(error, Format("Adding component failed. Add required component of type %s to the game object '%s' first.",
            alternatives.c_str(), goName));
        // The constant false lets callers return this call directly as their own refusal.
        return false;
    }

    // The managed class a component is of: its script's class for a script
    // component, else the managed class standing for its engine class.
    ScriptingClassPtr ManagedClassOf(ScriptingServices& scripting, int classID, ScriptingClassPtr scriptClass)
    {
        // This overload serves entries that are only planned and have no component object yet; the
        // one below asks a live component for its script class.
        if (classID == ClassID::MonoBehaviour)
            return scriptClass;
        return scripting.GetManagedClassForClassID(classID);
    }

    ScriptingClassPtr ManagedClassOf(ScriptingServices& scripting, Component& component)
    {
        if (component.GetClassID() == ClassID::MonoBehaviour)
            return scripting.GetComponentScriptClass(component);
        return scripting.GetManagedClassForClassID(component.GetClassID());
    }

    bool IsOfType(ScriptingServices& scripting, ScriptingClassPtr klass, ScriptingClassPtr type)
    {
        // A component without a managed class matches no type.
        return klass != nullptr && scripting.IsClassOrSubclassOf(klass, type);
    }

    // A component of the game object is of the type.
    bool HasComponentOfType(ScriptingServices& scripting, GameObject& gameObject, ScriptingClassPtr type,
        const Component* except1 = nullptr, const Component* except2 = nullptr)
    {
        // The two exceptions let CanRemoveComponent ask what would remain: it leaves out the
        // component being removed and the script that depends on it.
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            Component* component = gameObject.GetComponentPtrAtIndex(i);
            if (component == nullptr || component == except1 || component == except2)
                continue;
            if (IsOfType(scripting, ManagedClassOf(scripting, *component), type))
                return true;
        }
        return false;
    }

    // Turns a non-zero verdict into the message for the user. The order decides when several
    // reasons hold: a file name mismatch is reported before the editor script case, and that one
    // before the remaining statuses. Any status without a case of its own gets the "derive from
    // MonoBehaviour" text.
    std::string ScriptCheckError(const ScriptingServices::ScriptClassCheck& check)
    {
        const char* name = check.className.c_str();
        if (check.status == -3)
            return Format("Can't add script behaviour %s. The scripts file name does not match the name of the class "
                "defined in the script!", name);
        if (check.isEditorScript)
            return Format("Can't add script behaviour %s because it is an editor script. To attach a script it needs to "
                "be outside the 'Editor' folder.", name);
        switch (check.status)
        {
            case -5:
                return Format("Can't add script behaviour %s. The script can't be an interface!", name);
            case -4:
                return Format("Can't add script behaviour %s. The script class can't be abstract!", name);
            case -1:
                return Format("Script %s has not finished compilation yet. Please wait until compilation of the script "
                    "has finished and try again.", name);
            case -6:
                return Format("Can't add script behaviour %s. Generic MonoBehaviours are not supported!", name);
            default:
                return Format("Can't add script behaviour %s. The script needs to derive from MonoBehaviour!", name);
        }
    }

    // The script-class checks of an addition of class 114: the script
    // asset's verdict, the single-instance rule and the required types.
    bool CanAddScriptComponent(GameObject& gameObject, ScriptingClassPtr scriptClass, ComponentsToAdd& toAdd,
        ComponentsToAdd& pending, std::string* error)
    {
        ScriptingServices* scripting = GetScriptingServices();
        // Without a script class or scripting services there is nothing to check, so the component
        // is planned as it stands.
        if (scriptClass == nullptr || scripting == nullptr)
        {
            toAdd.push_back({ ClassID::MonoBehaviour, scriptClass });
            return true;
        }
        const char* goName = gameObject.GetName();

        ScriptingServices::ScriptClassCheck check;
        // A verdict counts only when the check itself reports success; if it returns false, the
        // addition goes on to the next rules.
        if (scripting->CheckScriptClass(scriptClass, check) && check.status != 0)
        {
            SetError(error, ScriptCheckError(check));
            return false;
        }

        // The type returned is the one that carries the single-instance rule, which may be a base
        // of the script. If Base carries it and First and Second derive from it, adding Second is
        // refused while First is present, and the longer message names Base as the type limited to
        // one.
        if (ScriptingClassPtr single = scripting->GetParentTypeDisallowingMultipleInclusion(scriptClass))
        {
            for (int i = 0; i < gameObject.GetComponentCount(); ++i)
            {
                if (gameObject.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
                    continue;
                Component* component = gameObject.GetComponentPtrAtIndex(i);
                ScriptingClassPtr existing = component != nullptr ? scripting->GetComponentScriptClass(*component) : nullptr;
                if (!IsOfType(*scripting, existing, single))
                    continue;
                const std::string added = scripting->GetScriptingClassName(scriptClass);
                const std::string existingName = scripting->GetScriptingClassName(existing);
                if (existing == single)
                    SetError(error, Format("Can't add '%s' to %s because a '%s' is already added to the game object!",
                        added.c_str(), goName, existingName.c_str()));
                else
                    SetError(error, Format("Can't add '%s' to %s because a '%s' is already added to the game object!\n"
                        "A GameObject can only contain one '%s' component", added.c_str(), goName, existingName.c_str(),
                        scripting->GetScriptingClassName(single).c_str()));
                return false;
            }
        }

        std::vector<ScriptingClassPtr> requiredTypes;
        scripting->GetRequiredComponentTypes(scriptClass, requiredTypes);
        for (ScriptingClassPtr type : requiredTypes)
        {
            if (type == nullptr)
                continue;
            // A requirement is met by a component already present or by one planned in this same
            // addition. The script itself is already in pending, so if A requires B and B requires
            // A, checking B finds A there and the recursion ends.
            bool satisfied = HasComponentOfType(*scripting, gameObject, type);
            for (const ComponentToAdd& entry : pending)
                satisfied = satisfied || IsOfType(*scripting, ManagedClassOf(*scripting, entry.classID, entry.scriptClass), type);
            if (satisfied)
                continue;
            int requiredClass = ClassID::MonoBehaviour;
            ScriptingClassPtr requiredScript = nullptr;
            // Only types in the engine namespace are translated to an engine class id; -1 sends
            // the others to the script branch. The namespace test keeps a user's class that merely
            // shares an engine class's name from being taken for it.
            const int engineClass = scripting->GetScriptingClassNamespace(type) == "NuvraEngine"
                ? StringToClassID(scripting->GetScriptingClassName(type)) : -1;
            // A type that is neither an engine component nor backed by a script asset cannot be
            // added here, so its requirement is passed over without an error.
            if (engineClass >= 0 && IsDerivedFromClassID(engineClass, ClassID::Component))
                requiredClass = engineClass;
            else if (scripting->HasScriptAsset(type))
                requiredScript = type;
            else
                continue;
            if (IsAbstractClass(requiredClass))
                return RefuseAbstractRequirement(requiredClass, goName, error);
            if (!CanAddComponent(gameObject, requiredClass, requiredScript, toAdd, pending, error))
                return false;
        }
        // Planned after its requirements, so that they are already attached when this script is
        // bound and awakes.
        toAdd.push_back({ ClassID::MonoBehaviour, scriptClass });
        return true;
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

// Asks about the exact class id; a listed base class does not make its derived classes repeatable.
bool IsMultipleComponentAllowed(int classID)
{
    return ComponentRequirementState::GetTables().multipleAllowed.count(classID) != 0;
}

bool CanAddOneMoreComponent(GameObject& gameObject, int classID)
{
    // For a class limited to one, an existing component of a derived class also counts as the one.
    if (!IsMultipleComponentAllowed(classID) && gameObject.QueryComponentDerivedFrom(classID) != nullptr)
        return false;
    return gameObject.FindConflictingComponent(classID) == nullptr;
}

// Plans an addition without changing the game object. The two lists differ in order and purpose:
// pending receives a class before its requirements and serves the checks, toAdd receives it after
// them and is the order of creation. FlareLayer on an object with neither Camera nor Transform
// gives pending FlareLayer, Camera, Transform and toAdd Transform, Camera, FlareLayer. After a
// refusal both lists may hold partial results and must be discarded.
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
    // The query above sees only attached components. This pass compares with the classes planned
    // so far, so that one addition cannot bring in two requirements that exclude each other.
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
    // Conflicts with attached components were refused above, so a refusal here means a duplicate,
    // and the message can say so.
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

    // Entered before the requirements are followed. A requirement that leads back to this class
    // then finds it as satisfied, where otherwise the recursion would not end.
    pending.push_back({ classID, scriptClass });

    for (int required : GetRequiredComponentClasses(classID))
    {
        // A derived class satisfies the requirement, whether attached or planned. Pending is
        // scanned anew for each requirement because the recursion for the previous one may have
        // extended it.
        bool satisfied = gameObject.QueryComponentDerivedFrom(required) != nullptr;
        for (const ComponentToAdd& entry : pending)
            satisfied = satisfied || IsDerivedFromClassID(entry.classID, required);
        if (satisfied)
            continue;
        if (IsAbstractClass(required))
            return RefuseAbstractRequirement(required, goName, error);
        if (!CanAddComponent(gameObject, required, nullptr, toAdd, pending, error))
            return false;
    }

    // A script component has further requirements declared by its script class; that function also
    // makes the entry in toAdd, so it must not be added again here.
    if (classID == ClassID::MonoBehaviour)
        return CanAddScriptComponent(gameObject, scriptClass, toAdd, pending, error);
    toAdd.push_back({ classID, scriptClass });
    return true;
}

// Plans first and creates afterwards, so a refusal by the rules leaves the game object untouched.
// The requested class is the last entry of the plan, which makes the last result the one to
// return; the requirements added on the way are not reported to the caller.
Component* AddComponentChecked(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, std::string* error)
{
    ComponentsToAdd toAdd;
    ComponentsToAdd pending;
    if (!CanAddComponent(gameObject, classID, scriptClass, toAdd, pending, error))
        return nullptr;
    Component* last = nullptr;
    // Kept as an id because the reference cannot be tested once the object is destroyed.
    const int gameObjectID = gameObject.GetInstanceID();
    for (const ComponentToAdd& entry : toAdd)
    {
        // A script's code run by an earlier addition may have destroyed the
        // game object.
        if (InstanceIDToObjectNoLock(gameObjectID) == nullptr)
            return nullptr;
        std::string entryError;
        // An entry that fails does not stop the loop. Its text is appended to the caller's, so the
        // messages of several entries can accumulate.
        last = AddComponentUnchecked(gameObject, entry.classID, entry.scriptClass, &entryError);
        if (error != nullptr)
            *error += entryError;
    }
    return last;
}

// Creates and attaches one component without consulting the rule tables; callers that need
// requirements, conflicts or limits respected go through AddComponentChecked. Null means that
// nothing usable remains, either because production failed or because script code destroyed the
// component or its game object. In the second case no error text is set.
Component* AddComponentUnchecked(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, std::string* error)
{
    using namespace ComponentRequirementState;
    // Repeated here because callers may arrive without the checks. Only the exact class counts, so
    // a component of a class derived from Transform does not trigger this refusal.
    if (classID == ClassID::Transform && gameObject.QueryComponentOfExactClass(ClassID::Transform) != nullptr)
    {
        SetError(error, Format("Can't add a %s component because one is already added.", "Transform"));
        return nullptr;
    }
    Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
    if (object == nullptr || !object->IsDerivedFrom(ClassID::Component))
    {
        // An object was produced but is no component, so it is destroyed here instead of being
        // left without an owner.
        if (object != nullptr)
            DestroyObjectLocked(object);
        SetError(error, Format("Can't add component because the component '%s' can't be produced.", Name(classID)));
        return nullptr;
    }
    Component* component = static_cast<Component*>(object);
    // Both ids are read while the objects are certainly alive. After script code has run, the
    // pointers may dangle, and only a lookup by id can tell.
    const int id = component->GetInstanceID();
    const int gameObjectID = gameObject.GetInstanceID();
    component->Reset();
    ScriptingServices* scripting = GetScriptingServices();
    const bool isScript = classID == ClassID::MonoBehaviour && scriptClass != nullptr && scripting != nullptr;
    if (isScript)
    {
        // The script is bound before the component joins its game object, so
        // that joining awakes it as the script; its code may destroy it, or
        // the game object, at once.
        scripting->BindScriptComponent(*component, scriptClass);
        if (InstanceIDToObjectNoLock(id) == nullptr || InstanceIDToObjectNoLock(gameObjectID) == nullptr)
            return nullptr;
    }
    gameObject.AddComponentInternal(component);
    // Joining the game object can awake the component and run script code, so its survival is
    // checked before the pointer is used again.
    if (InstanceIDToObjectNoLock(id) == nullptr)
        return nullptr;
    // A bound script keeps the state its binding gave it.
    if (!isScript)
        component->Reset();
    component->ResetWithScriptCallback();
    // Runs once the new transform is in the component list, since adding a RectTransform can leave
    // the object with another transform beside it.
    if (classID == ClassID::Transform || classID == ClassID::RectTransform)
        gameObject.EnsureUniqueTransform(classID == ClassID::Transform, true);
    component->AwakeFromLoad(kAwakeCreatedFromCode);
    // A script may destroy its own component while it awakes.
    return InstanceIDToObjectNoLock(id) != nullptr ? component : nullptr;
}

// Accepts an engine class name, with or without the namespace prefix, or a script class name.
// Engine components are tried first and win over a script of the same name. The name must not be
// null.
Component* AddComponentByName(GameObject& gameObject, const char* className, std::string* error)
{
    using namespace ComponentRequirementState;
    const char* prefix = "NuvraEngine.";
    // "NuvraEngine.Camera" becomes "Camera", the form in which the class registry knows it. Only
    // this exact, case-sensitive prefix is removed.
    if (std::strncmp(className, prefix, std::strlen(prefix)) == 0)
        className += std::strlen(prefix);
    const int classID = StringToClassID(className);
    if (classID >= 0 && IsDerivedFromClassID(classID, ClassID::Component))
        return AddComponentChecked(gameObject, classID, nullptr, error);
    ScriptingServices* scripting = GetScriptingServices();
    // Also reached when the name belongs to an engine class that is no component, so a script with
    // that name can still be added.
    if (ScriptingClassPtr script = scripting != nullptr ? scripting->FindScriptClassByName(className) : nullptr)
        return AddComponentChecked(gameObject, ClassID::MonoBehaviour, script, error);
    // A negative id means that the name is unknown; otherwise the class exists but cannot be
    // attached.
    if (classID < 0)
        SetError(error, Format("Can't add component because class '%s' doesn't exist!", className));
    else
        SetError(error, Format("Can't add component because '%s' is not derived from Component.", className));
    return nullptr;
}

// The names must end with a null const char pointer, since the loop has no other way to find the
// end. A null first name adds nothing. A name that fails is logged against the game object and the
// remaining names are still tried.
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

// Decides only; the removal itself is left to the caller. It refuses when other components need
// this one and no equal component would take its place.
bool CanRemoveComponent(Component& component, std::string* error)
{
    using namespace ComponentRequirementState;
    GameObject* gameObject = component.GetGameObjectPtr();
    // A detached component, or one its game object does not list, is refused without an error
    // text.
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
    ScriptingServices* scripting = GetScriptingServices();
    const bool isScript = classID == ClassID::MonoBehaviour;
    // Null without scripting services, which turns off the script requirement test below; the
    // engine class rules still apply.
    ScriptingClassPtr componentType = scripting != nullptr ? ManagedClassOf(*scripting, component) : nullptr;
    std::string dependants;
    // Counts the components equal to this one, itself included, so 1 means it is the only one.
    int twins = 0;
    auto addDependant = [&dependants](const std::string& name) {
        if (!dependants.empty())
            dependants += ", ";
        dependants += name;
    };
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        const int otherClass = gameObject->GetComponentClassIDAtIndex(i);
        Component* other = gameObject->GetComponentPtrAtIndex(i);
        const std::vector<int>& required = GetRequiredComponentClasses(otherClass);
        if (std::find(required.begin(), required.end(), classID) != required.end())
            addDependant(ClassIDToString(otherClass));
        ScriptingClassPtr otherScript = nullptr;
        if (otherClass == ClassID::MonoBehaviour && other != nullptr && scripting != nullptr)
            otherScript = scripting->GetComponentScriptClass(*other);
        // The component's own requirements are no reason to keep it, so it is not tested against
        // itself.
        if (otherScript != nullptr && other != &component && componentType != nullptr)
        {
            std::vector<ScriptingClassPtr> requiredTypes;
            scripting->GetRequiredComponentTypes(otherScript, requiredTypes);
            for (ScriptingClassPtr type : requiredTypes)
            {
                if (!IsOfType(*scripting, componentType, type))
                    continue;
                // The script depends on this component only if nothing else fulfils the type. With
                // a BoxCollider and a SphereCollider attached, a script requiring Collider does
                // not hold either of them, but it holds the last one left.
                if (!HasComponentOfType(*scripting, *gameObject, type, &component, other))
                {
                    addDependant(scripting->GetScriptingClassName(otherScript) + " (Script)");
                    // One unmet type is enough; going on would list the same script twice.
                    break;
                }
            }
        }
        // Engine components are equal by exact class id. All script components share one class id,
        // so their script classes must match as well.
        if (!isScript ? otherClass == classID : (otherClass == classID && otherScript == componentType))
            ++twins;
    }
    // With two or more equal components, another remains to serve the dependants, so the removal
    // is allowed even though some were found.
    if (!dependants.empty() && twins < 2)
    {
        const std::string displayName = isScript && scripting != nullptr
            ? scripting->GetScriptingClassName(componentType) + " (Script)" : std::string(component.GetClassName());
        SetError(error, Format("Can't remove %s because %s depends on it", displayName.c_str(), dependants.c_str()));
        return false;
    }
    // Clears any text left from an earlier call, so that after a success the string is empty.
    if (error != nullptr)
        error->clear();
    return true;
}
