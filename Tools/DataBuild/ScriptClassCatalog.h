// The game's script classes as the data build sees them: the tool starts the
// managed runtime once over a built data folder's "Managed", loads the
// engine assembly and the script assemblies through the script host's own
// manager, and answers by reflection which script components exist, which
// fields each stores (in the order and with the types the script host writes
// them) with their declared defaults, which classes derive from which, and
// the string constants a class declares. Script assets and field layouts
// therefore always follow the built assemblies; nothing is kept by hand.
//
// One catalog per process (the runtime starts once); main thread only.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One stored field of a script class, read from its layout node.
struct ScriptStoredField
{
    std::string name;
    std::string typeName;        // the node's type ("float", "string", "PPtr<$Camera>", "vector" ...)
    std::string referencedClass; // for a reference or an array of references: the class, else empty
    bool isArray = false;
    // For a field of an enum type: its members, name and value, declared order.
    std::vector<std::pair<std::string, long long>> enumMembers;
};

struct ScriptClassInfo
{
    std::string name;
    std::string nameSpace;
    std::string assembly;     // file name, as the script host's assembly list has it
    std::vector<std::string> bases;  // base classes, nearest first, up to the engine's MonoBehaviour
    std::shared_ptr<const ScriptFieldLayout> layout;
    std::vector<ScriptStoredField> fields;
    std::vector<std::pair<std::string, std::string>> stringConstants;  // name, value; declared order
    // Static read-only tables the build reads, as the class's initialiser
    // leaves them: string arrays whose names end in "Bundles" (and the
    // distinct text keys below), and colour
    // arrays (Color32) whose names end in "Colors", each colour 0xRRGGBBAA.
    std::vector<std::pair<std::string, std::vector<std::string>>> stringTables;
    // String arrays whose names end in "DistinctTextKeys": text keys whose
    // texts the code tells apart by comparing a shown text, so the texts
    // must differ.
    std::vector<std::pair<std::string, std::vector<std::string>>> distinctTextTables;
    std::vector<std::pair<std::string, std::vector<uint32_t>>> colorTables;
    bool isAbstract = false;

    bool DerivesFrom(const std::string& base) const;
    const ScriptStoredField* FindField(const std::string& field) const;
};

// A call in a script method to a generic method of a class, with the class
// it was given as its type argument: "Menu" calls
// "WindowManager.OpenPopupWithCallback<NoticeWindow>".
struct ScriptGenericCall
{
    std::string caller;        // the calling method's outermost class, its name without namespace
    std::string callerMethod;  // the calling method's name (a lambda's is the compiler's)
    std::string calleeClass;   // the called method's class
    std::string callee;        // the called method's name
    std::string typeArgument;  // the class given as its first type argument
};

// A string literal in a script method that reaches a string parameter of a
// call, as far as a straight run of loads, field reads and calls shows it:
// "GameLoginWindow.Start" passes "bg_login" to "BackGroundWindow.ChangeTo".
// A literal that begins a concatenation whose result is the argument is
// kept as a prefix ("card_picture/" + a card's picture id).
struct ScriptStringCall
{
    std::string caller;        // the calling method's outermost class
    std::string callerMethod;
    std::string calleeClass;
    std::string callee;
    int parameter = 0;         // the parameter's index, "this" not counted
    std::string text;
    bool isPrefix = false;
};

class ScriptClassCatalog
{
public:
    // Starts the runtime with dataFolder as the engine's current directory
    // and dataFolder/Managed as its assembly folder, then loads the engine
    // assembly and scriptAssemblies (plain file names in that folder) as
    // the script host does. False with the reason in error when the runtime
    // does not start, an assembly does not load, or a class of a script
    // assembly cannot be loaded by the runtime (the class is named).
    bool Open(const std::string& dataFolder, const std::vector<std::string>& scriptAssemblies, std::string& error);

    // The script assemblies as given to Open, in order.
    const std::vector<std::string>& GetScriptAssemblies() const { return m_ScriptAssemblies; }

    // A class of the script assemblies by its name (without namespace), or
    // null. Classes of every kind are listed, not only script components.
    const ScriptClassInfo* Find(const std::string& name) const;
    // Every concrete, non-generic class that derives from the engine's
    // MonoBehaviour, in the assemblies' order: the build's script assets.
    std::vector<const ScriptClassInfo*> GetBehaviours() const;
    // Every class of the script assemblies, in their order.
    const std::vector<ScriptClassInfo>& GetClasses() const { return m_Classes; }
    // Every call of the script assemblies' method bodies to a generic method
    // instantiated over a class by name (not over a type parameter), in the
    // assemblies' order; a call AddComponent(typeof(T)) is listed as one too,
    // with T as its type argument.
    const std::vector<ScriptGenericCall>& GetGenericCalls() const { return m_GenericCalls; }
    // Every string literal of the script assemblies' method bodies that is
    // passed as a string argument (see ScriptStringCall), in their order.
    const std::vector<ScriptStringCall>& GetStringCalls() const { return m_StringCalls; }

private:
    std::vector<std::string> m_ScriptAssemblies;
    std::vector<ScriptClassInfo> m_Classes;
    std::vector<ScriptGenericCall> m_GenericCalls;
    std::vector<ScriptStringCall> m_StringCalls;
    std::map<std::string, size_t> m_ByName;
};
