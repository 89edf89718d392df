// The rules that keep a GameObject's component set valid: which components
// require which others, which may not coexist and which may appear more than
// once; the checked addition (which adds requirements first) and the check
// before a component is removed. The low-level list edits are GameObject's.
// All main thread.
#pragma once

#include <string>
#include <vector>

class Component;
class GameObject;
struct _MonoClass;
typedef _MonoClass* ScriptingClassPtr;

// The class's sorted list (empty when none). A rule given for a class holds
// for every class derived from it. Filled on the first query.
const std::vector<int>& GetRequiredComponentClasses(int classID);
const std::vector<int>& GetConflictingComponentClasses(int classID);
// Exact class ids only.
bool IsMultipleComponentAllowed(int classID);

// False when a component deriving from the class is present and the class
// is not multiple-allowed, or a conflicting component is present.
bool CanAddOneMoreComponent(GameObject& gameObject, int classID);

struct ComponentToAdd
{
    int classID;
    ScriptingClassPtr scriptClass;
};
typedef std::vector<ComponentToAdd> ComponentsToAdd;

// Decides whether the component (and what it requires) can be added; fills
// toAdd in creation order (requirements first) and pending in decision
// order. Writes the reason into error (when given) on failure.
bool CanAddComponent(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, ComponentsToAdd& toAdd,
    ComponentsToAdd& pending, std::string* error);
// The checked addition: null on failure with the reason in error.
Component* AddComponentChecked(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, std::string* error);
// No rule checks: produces, resets, attaches and awakes the component.
Component* AddComponentUnchecked(GameObject& gameObject, int classID, ScriptingClassPtr scriptClass, std::string* error);
// By engine class name (a leading "NuvraEngine." is dropped).
Component* AddComponentByName(GameObject& gameObject, const char* className, std::string* error);
// Each name in turn (the list ends with null); failures are reported as errors.
void AddComponentsByName(GameObject& gameObject, const char* firstClassName, ...);

// Whether the component may be removed (nothing depends on it alone); the
// reason goes into error.
bool CanRemoveComponent(Component& component, std::string* error);
