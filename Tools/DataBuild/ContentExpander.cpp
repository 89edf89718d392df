// Expansion of prefab and scene descriptions into described objects.
#include <cmath>
#include "Tools/DataBuild/ContentExpander.h"

#include "Tools/DataBuild/ScriptClassCatalog.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Core/Utility/StringUtilities.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace ContentExpanderDetail
{
    // Includes nested deeper than this are refused (a cycle is caught
    // earlier, by name).
    constexpr size_t kMaxIncludeDepth = 32;

    // Reports the message against the description's file and line, and returns false so that a
    // caller can report and give up in one return statement.
    bool Fail(const std::string& file, int line, const std::string& what)
    {
        ReportDescriptionError(file, line, what);
        return false;
    }

    // Writes the number as text with nine significant digits, enough for a 32-bit float to survive
    // the trip through text. The float 0.1 widened to double comes out as "0.100000001", while
    // whole values such as 120 stay "120".
    DescriptionValue Number(double value)
    {
        DescriptionValue v;
        v.kind = DescriptionValue::kNumber;
        char text[32];
        std::snprintf(text, sizeof(text), "%.9g", value);
        v.text = text;
        return v;
    }

    DescriptionValue Bool(bool value)
    {
        DescriptionValue v;
        v.kind = DescriptionValue::kBool;
        v.boolean = value;
        return v;
    }

    DescriptionValue String(const std::string& text)
    {
        DescriptionValue v;
        v.kind = DescriptionValue::kString;
        v.text = text;
        return v;
    }

    // Path ID 0 means no object, so it gives a null value whatever fileID is. File ID 0 is used
    // here for objects of the description being built; m_ExternalScripts can supply others.
    DescriptionValue Reference(int fileID, int pathID)
    {
        DescriptionValue v;
        v.kind = pathID == 0 ? DescriptionValue::kNull : DescriptionValue::kReference;
        v.fileID = fileID;
        v.pathID = pathID;
        return v;
    }

    // Builds a struct or list from its items. The names array runs parallel to the items, so it
    // gets one empty name per item: the values are told apart by position, not by name.
    DescriptionValue Group(DescriptionValue::Kind kind, std::vector<DescriptionValue> items)
    {
        DescriptionValue v;
        v.kind = kind;
        v.items = std::move(items);
        v.names.assign(v.items.size(), std::string());
        return v;
    }

    // Appends an assignment and doesn't look for an earlier one to the same field, so setting a
    // field twice leaves both in the object, in call order. Only the outer value gets the line;
    // items inside a struct or list need SetLines.
    void Set(DescriptionObject& object, const std::string& field, DescriptionValue value, int line)
    {
        DescriptionAssignment assignment;
        assignment.pathText = field;
        assignment.line = line;
        // A dotted name reaches a field inside a stored structure, as in
        // the descriptions ("InitialModule.startLifetime.scalar").
        for (size_t start = 0;;)
        {
            // Each round cuts one step off the dotted name: "InitialModule.startLifetime.scalar"
            // becomes three steps. A name without a dot ends the loop after a single step, which
            // is the whole name.
            const size_t dot = field.find('.', start);
            FieldPathStep step;
            step.name = field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            assignment.path.push_back(step);
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        value.line = line;
        assignment.value = std::move(value);
        object.fields.push_back(std::move(assignment));
    }

    // Sets the item lines of a value built here (messages name them).
    void SetLines(DescriptionValue& value, int line)
    {
        // Goes down through all nested items, since a vector inside a struct or a reference inside
        // a list carries a line of its own.
        value.line = line;
        for (DescriptionValue& item : value.items)
            SetLines(item, line);
    }
}

using namespace ContentExpanderDetail;

// One emitted node, in a tree shaped like the resolved node tree. Emit fills it with the path IDs
// it hands out, and Bind and ResolvePath read it to turn child paths into references. The node
// pointer and the components' source pointers lead into the tree held in m_Resolved, so that tree
// must stay where it is until Bind has finished.
struct ContentExpander::Built
{
    struct Component
    {
        std::string className;
        // The engine class ID; a script component carries MonoBehaviour here, and its own class is
        // in script.
        int classID = -1;
        int pathID = 0;
        // Position in the output's object list. An index stays right while that list grows, which
        // a pointer to the object would not.
        size_t objectIndex = 0;
        // Null for an engine component; this is how the later steps tell the two kinds apart.
        const ScriptClassInfo* script = nullptr;
        // The description's component, kept because its '.' lines are not read until Bind.
        const ContentComponent* source = nullptr;
        // Stays -1 for an engine component, which has no such record.
        int placedIndex = -1;  // its record among the placed scripts
    };

    const ContentNode* node = nullptr;
    std::string path;
    // Path IDs of the node's two fixed objects. A reference to the node itself uses the first; the
    // hierarchy links (m_Father, m_Children) use the second.
    int gameObject = 0;
    int transform = 0;
    std::vector<Component> components;
    std::vector<Built> children;
};

// Path IDs are handed out upwards from firstPathID. It must not be 0, because Reference turns path
// ID 0 into null.
ContentExpander::ContentExpander(const ScriptClassCatalog& catalog, PrefabFinder prefabs, DataDescription& out,
    int firstPathID)
    : m_Catalog(catalog), m_Prefabs(std::move(prefabs)), m_Out(out), m_NextPathID(firstPathID)
{
}

void ContentExpander::AddScriptAssetObject(const ScriptClassInfo& info, int pathID, DataDescription& out)
{
    DescriptionObject script;
    script.pathID = pathID;
    script.className = "MonoScript";
    Set(script, "m_Name", String(info.name), 0);
    Set(script, "m_ClassName", String(info.name), 0);
    Set(script, "m_Namespace", String(info.nameSpace), 0);
    Set(script, "m_AssemblyName", String(info.assembly), 0);
    out.objects.push_back(std::move(script));
}

// Gives the path ID of the class's MonoScript and creates that object at the first request, so
// that many components of one class share it. The lookup is by class name without the namespace. A
// first request appends to the output's objects, so no reference to an element of that list may be
// held across this call.
int ContentExpander::ScriptAsset(const ScriptClassInfo& info)
{
    auto found = m_ScriptAssets.find(info.name);
    if (found != m_ScriptAssets.end())
        return found->second;
    const int pathID = m_NextPathID++;
    AddScriptAssetObject(info, pathID, m_Out);
    m_ScriptAssets[info.name] = pathID;
    return pathID;
}

// Replaces includes by copies of the included prefab's root, recursively,
// with the include line's name and options over the root's own.
bool ContentExpander::Resolve(const ContentNode& node, std::vector<std::string>& includeStack, ContentNode& resolved)
{
    // A plain node is copied as it is, and the includes are looked for among its children.
    if (node.include.empty())
    {
        resolved = node;
        // The copy brought the unresolved children along. They are dropped and rebuilt one by one,
        // so that an include at any depth is replaced.
        resolved.children.clear();
        for (const ContentNode& child : node.children)
        {
            resolved.children.emplace_back();
            if (!Resolve(child, includeStack, resolved.children.back()))
                return false;
        }
        return true;
    }
    // The stack holds the prefabs being expanded right now, outermost first. If A includes B and B
    // includes A, the stack is A, B when A comes up again, and the message reads "include cycle: A
    // -> B -> A".
    if (std::find(includeStack.begin(), includeStack.end(), node.include) != includeStack.end())
    {
        std::string cycle;
        for (const std::string& name : includeStack)
            cycle += name + " -> ";
        return Fail(node.file, node.line, "include cycle: " + cycle + node.include);
    }
    // Stops a long chain of different prefabs, which the search by name above doesn't catch.
    if (includeStack.size() >= kMaxIncludeDepth)
        return Fail(node.file, node.line, "includes are nested too deeply");
    // Without a finder the result is null as well, so an include is then reported as naming no
    // prefab.
    const ContentFile* included = m_Prefabs ? m_Prefabs(node.include) : nullptr;
    if (included == nullptr)
        return Fail(node.file, node.line, "no prefab is named '" + node.include + "'");
    if (included->roots.size() != 1)
        return Fail(included->fileName, 1, "a prefab has exactly one root node");
    // The name is on the stack only while its own tree is being resolved, and it comes off before
    // the result is checked. Two siblings may therefore include the same prefab without looking
    // like a cycle.
    includeStack.push_back(node.include);
    const bool ok = Resolve(included->roots.front(), includeStack, resolved);
    includeStack.pop_back();
    if (!ok)
        return false;
    // From here on the include line overrides the copied root. The has... flags are needed because
    // a default can be meant: "at 0,0" moves the root to the origin, while a line without "at"
    // keeps the position stored in the prefab. Components and children come from the included root
    // alone.
    if (node.renamed)
        resolved.name = node.name;
    if (node.hasPosition)
        std::copy(node.position, node.position + 3, resolved.position);
    if (node.hasScale)
        std::copy(node.scale, node.scale + 3, resolved.scale);
    if (node.hasTurn)
        resolved.turn = node.turn;
    if (node.hasLean)
        resolved.lean = node.lean;
    if (node.hasActive)
        resolved.active = node.active;
    if (node.hasLayer)
        resolved.layer = node.layer;
    return true;
}

// Works in two passes. The first resolves and emits every root, which gives each node and
// component its path ID; the second binds the '.' lines. Binding has to wait because a path may
// lead to a node that is emitted later than the component holding the reference. On failure the
// output and rootObjects keep what was added up to then, so the caller must not use them as a
// complete result.
bool ContentExpander::Expand(const ContentFile& file, std::vector<int>& rootObjects)
{
    std::vector<Built> roots;
    std::set<std::string> rootNames;
    // A prefab's own name starts the include chain, so that including
    // itself, directly or not, is a cycle.
    const std::string fileName = file.fileName.substr(file.fileName.rfind('/') + 1);
    // The chain is started for prefab files only; 7 is the length of ".prefab".
    // "Content/Prefabs/UI/Login.prefab" starts it with "Login", while a scene starts with an empty
    // one.
    const size_t dot = fileName.rfind(".prefab");
    for (const ContentNode& root : file.roots)
    {
        std::vector<std::string> includeStack;
        if (dot != std::string::npos && dot + 7 == fileName.size())
            includeStack.push_back(fileName.substr(0, dot));
        m_Resolved.emplace_back();
        if (!Resolve(root, includeStack, m_Resolved.back()))
            return false;
        roots.emplace_back();
        if (!Emit(m_Resolved.back(), 0, std::string(), roots.back()))
            return false;
        // Path IDs of the root GameObjects, in the order of the file.
        rootObjects.push_back(roots.back().gameObject);
    }
    // Runs after the roots vector has stopped growing, since binding keeps pointers to Built nodes
    // and these would not survive a reallocation.
    for (const Built& root : roots)
    {
        if (!Bind(root))
            return false;
    }
    return true;
}

namespace ContentExpanderDetail
{
    bool SameIgnoringCase(const std::string& a, const std::string& b)
    {
        return a.size() == b.size() && StrICmp(a.c_str(), b.c_str()) == 0;
    }

    // Takes whole numbers of at most nine characters, sign included, so the conversion can't
    // overflow: "-12" passes, while "", "-", "+5", "1.5" and a ten-digit number don't. On failure
    // value is left as it was, and Emit relies on that to keep its pivot at -1.
    bool ParseInteger(const std::string& text, long long& value)
    {
        if (text.empty() || text.size() > 9)
            return false;
        size_t at = text[0] == '-' ? 1 : 0;
        if (at == text.size())
            return false;
        for (size_t i = at; i < text.size(); ++i)
        {
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return false;
        }
        value = std::stoll(text);
        return true;
    }

    // The names an asset value gives: "name", "Folder/name", a quoted
    // name, or a list of them in brackets.
    bool AssetNames(const std::string& text, std::vector<std::string>& names, bool& isList)
    {
        std::string inner = text;
        // The bracket decides between list and single name, and the closing one must be the last
        // character. A lone "[" fails that test before the substr below could go wrong.
        isList = !inner.empty() && inner.front() == '[';
        if (isList)
        {
            if (inner.back() != ']')
                return false;
            inner = inner.substr(1, inner.size() - 2);
        }
        size_t start = 0;
        // The bound includes the end of the text, so that an empty last element is seen and
        // refused: "[a,]" gives "a" and then an empty name. The split is made at every comma,
        // before quotes are looked at, so a quoted name can't contain one.
        while (start <= inner.size())
        {
            size_t end = inner.find(',', start);
            if (end == std::string::npos)
                end = inner.size();
            std::string name = inner.substr(start, end - start);
            start = end + 1;
            const size_t first = name.find_first_not_of(" \t");
            const size_t last = name.find_last_not_of(" \t");
            name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                name = name.substr(1, name.size() - 2);
            if (name.empty())
            {
                // An empty name is accepted in one case, a list with nothing but blanks between
                // its brackets. The names stay empty and the result is still a success.
                if (isList && names.empty() && end == inner.size())
                    return true;  // "[]"
                return false;
            }
            names.push_back(name);
        }
        // Text without brackets must give exactly one name, so "a, b" is refused while "[a, b]" is
        // a list of two.
        return isList || names.size() == 1;
    }
}

namespace ContentExpanderDetail
{
    // The class a stored reference's type names ("PPtr<Material>"); empty
    // for any other type.
    std::string ReferencedClass(const TypeTree& node)
    {
        const std::string type = node.m_Type.c_str();
        // Six characters is the length of "PPtr<>" without a class name, so the substr length
        // below can't wrap around.
        if (type.size() < 6 || type.compare(0, 5, "PPtr<") != 0 || type.back() != '>')
            return std::string();
        // Cuts off the five characters in front and the '>' at the end: "PPtr<Material>" has 14
        // characters, and the 8 from position 5 are "Material".
        std::string name = type.substr(5, type.size() - 6);
        // Some type names carry a '$' before the class name; without removing it the name would
        // not match a registered class.
        if (!name.empty() && name[0] == '$')
            name.erase(0, 1);
        return name;
    }

    // A reference field of an engine component class by the name a '+'
    // line gives it: the stored field ("m_Mesh"), its short form ("mesh"),
    // or the singular of a list ("material" for "m_Materials", one item).
    struct EngineReferenceField
    {
        std::string field;
        std::string referencedClass;
        // True for a stored vector of references, in which case referencedClass is the class of
        // its elements.
        bool isArray = false;
        // True when the name matched only with an 's' added; the line then gives one asset for a
        // list field.
        bool singular = false;
    };

    // Finds the field in the class's type tree rather than in a hand-written table. False means
    // that the name is not a reference field, or that the class could not be produced, and Emit
    // then treats the pair as a plain value.
    bool FindEngineReferenceField(int classID, const std::string& name, EngineReferenceField& out)
    {
        static std::map<int, TypeTree> s_Trees;
        auto tree = s_Trees.find(classID);
        if (tree == s_Trees.end())
        {
            // The tree is generated from a live object, so one is produced, reset to its defaults,
            // described and destroyed again. This happens once per class; the tree then stays in
            // the static map, which all expanders share.
            Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
            if (object == nullptr)
                return false;
            object->Reset();
            TypeTree generated;
            GenerateTypeTree(*object, generated, kNoTransferFlags);
            DestroyObjectLocked(object);
            tree = s_Trees.emplace(classID, std::move(generated)).first;
        }
        if (name.empty())
            return false;
        // "mesh" becomes "m_Mesh". The cast to unsigned char is needed because toupper is
        // undefined for negative values other than EOF.
        const std::string member = "m_" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) +
            name.substr(1);
        // Tried in this order, so an exact stored name wins over a short form. For "material" the
        // names are "material", "m_Material" and "m_Materials"; on a class that stores only the
        // last, the third one matches and marks the result as singular.
        const std::pair<std::string, bool> candidates[] = { { name, false }, { member, false }, { member + "s", true } };
        for (const auto& [candidate, singular] : candidates)
        {
            for (const TypeTree& child : tree->second.m_Children)
            {
                if (child.m_Name != candidate.c_str())
                    continue;
                out = EngineReferenceField();
                out.field = candidate;
                out.referencedClass = ReferencedClass(child);
                // In a type tree a vector holds one array node, and that node's "data" child
                // describes the element. If the element is a reference, the field counts as a list
                // of that class.
                if (out.referencedClass.empty() && child.m_Type == "vector" && !child.m_Children.empty())
                {
                    for (const TypeTree& item : child.m_Children.front().m_Children)
                    {
                        if (item.m_Name == "data")
                            out.referencedClass = ReferencedClass(item);
                    }
                    out.isArray = !out.referencedClass.empty();
                }
                // The first stored field with a matching name settles the matter: if it holds no
                // reference, later candidates are not tried. A name that matched through the added
                // 's' must be a list, since the plural of a single reference would be meaningless.
                if (out.referencedClass.empty() || (singular && !out.isArray))
                    return false;
                out.singular = singular;
                return true;
            }
        }
        return false;
    }
}

// Turns the name on a '+' line into a stored field, or null if there is none. The exact name goes
// first; then "depth" finds mDepth, and "sprite" finds mSprite or, failing that, mSpriteName.
// SetScriptPair and the widget search in Emit both go through here, so they agree on what a short
// name means.
const ScriptStoredField* ContentExpander::FindShortField(const ScriptClassInfo& info, const std::string& name)
{
    if (const ScriptStoredField* field = info.FindField(name))
        return field;
    if (name.empty())
        return nullptr;
    // "atlas" goes by the field's type, not by its name: it stands for the one single-reference
    // field of the sheet class. With two such fields the choice would be a guess, so the result is
    // null and the author has to write the field's name.
    if (name == "atlas")
    {
        const ScriptStoredField* sheet = nullptr;
        for (const ScriptStoredField& field : info.fields)
        {
            if (!field.isArray && field.referencedClass == kContentSheetClass)
            {
                if (sheet != nullptr)
                    return nullptr;
                sheet = &field;
            }
        }
        return sheet;
    }
    const std::string member = "m" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) +
        name.substr(1);
    if (const ScriptStoredField* field = info.FindField(member))
        return field;
    return info.FindField(member + "Name");
}

// Writes one field=value pair of a script component into object, and notes in record what was set
// and how. The readings are tried in a fixed order: a stored field or its short form, then "size",
// then a bare enum member. A real field therefore always wins over a shorthand of the same
// spelling.
bool ContentExpander::SetScriptPair(const ScriptClassInfo& script, const ContentPair& pair, const std::string& file,
    int pathID, DescriptionObject& object, ContentPlacedScript& record)
{
    const std::string& text = pair.valueText;
    const ScriptStoredField* field = FindShortField(script, pair.field);

    // "size=WxH" sets the width and the height.
    if (field == nullptr && pair.field == "size")
    {
        const ScriptStoredField* width = FindShortField(script, "width");
        const ScriptStoredField* height = FindShortField(script, "height");
        const size_t x = text.find('x');
        long long w = 0, h = 0;
        // "size=120x40" sets the width to 120 and the height to 40. A class without both fields
        // falls through and ends at the "no stored field" message below.
        if (width != nullptr && height != nullptr)
        {
            if (x == std::string::npos || !ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h))
                return Fail(file, pair.line, "size '" + text + "' is not <width>x<height> in whole pixels");
            Set(object, width->name, Number(static_cast<double>(w)), pair.line);
            Set(object, height->name, Number(static_cast<double>(h)), pair.line);
            record.setFields.push_back(width->name);
            record.setFields.push_back(height->name);
            return true;
        }
    }
    // A bare word naming a member of one enum field sets that field ("sliced").
    if (field == nullptr && text == "true")
    {
        const ScriptStoredField* owner = nullptr;
        long long value = 0;
        for (const ScriptStoredField& each : script.fields)
        {
            for (const auto& [member, number] : each.enumMembers)
            {
                if (!SameIgnoringCase(member, pair.field))
                    continue;
                // The same word in two enum fields is refused, because picking one would depend on
                // the order of the fields. A second match within one field is allowed.
                if (owner != nullptr && owner != &each)
                    return Fail(file, pair.line, "'" + pair.field + "' is a value of both '" + owner->name + "' and '" +
                        each.name + "' of '" + script.name + "': write the field");
                owner = &each;
                value = number;
            }
        }
        if (owner != nullptr)
        {
            Set(object, owner->name, Number(static_cast<double>(value)), pair.line);
            record.setFields.push_back(owner->name);
            record.setNumbers.emplace_back(owner->name, std::to_string(value));
            return true;
        }
    }
    if (field == nullptr)
        return Fail(file, pair.line, "class '" + script.name + "' has no stored field '" + pair.field + "'");

    // A reference field set on the '+' line names a shared asset.
    if (!field->referencedClass.empty())
    {
        // Noted as bound even when the value is null, so that a field left empty on purpose can be
        // told from one that was never mentioned.
        record.boundFields.push_back(field->name);
        if (text == "null")
        {
            record.nullFields.push_back(field->name);
            // Nothing in a list is an empty list; nothing in a single field is a null reference.
            Set(object, field->name, field->isArray ? Group(DescriptionValue::kList, {}) : Reference(0, 0), pair.line);
            return true;
        }
        ContentAssetReference asset;
        if (!AssetNames(text, asset.names, asset.isList))
            return Fail(file, pair.line, "field '" + pair.field + "' of '" + script.name + "': '" + text +
                "' is not an asset name or a list of them");
        // The form has to match the field: a list field with one asset is still written "[A]".
        if (asset.isList != field->isArray)
            return Fail(file, pair.line, "field '" + pair.field + "' of '" + script.name + "' " +
                (field->isArray ? "is a list: name its assets as [A, B]" : "holds one reference, not a list"));
        if (!asset.isList)
            record.setAssets.emplace_back(field->name, asset.names.front());
        // The field is not set in object here. The names are queued with the component's path ID,
        // the field and the class it expects, which is what is needed to fill the reference in
        // later.
        asset.objectPathID = pathID;
        asset.field = field->name;
        asset.fieldClass = field->referencedClass;
        asset.className = script.name;
        asset.file = file;
        asset.line = pair.line;
        m_AssetReferences.push_back(std::move(asset));
        return true;
    }

    DescriptionValue value;
    // An enum field takes the name of one of its members.
    long long number = 0;
    // A number for an enum field skips the search by name and goes through the general value
    // parsing below, without a check that a member has that value.
    if (!field->enumMembers.empty() && !ParseInteger(text, number))
    {
        // Collects the member names on the way, so that the error can list them all if none
        // matches.
        std::string members;
        for (const auto& [member, each] : field->enumMembers)
        {
            members += (members.empty() ? "" : ", ") + member;
            if (SameIgnoringCase(member, text))
            {
                Set(object, field->name, Number(static_cast<double>(each)), pair.line);
                record.setFields.push_back(field->name);
                record.setNumbers.emplace_back(field->name, std::to_string(each));
                return true;
            }
        }
        return Fail(file, pair.line, "'" + text + "' is not a value of field '" + field->name + "' of '" + script.name +
            "' (" + members + ")");
    }
    if (!ParseDescriptionValue(text, file, pair.line, value))
        return false;
    // A raw reference would bypass the checks that ResolvePath makes on the path and on the class
    // of the target.
    if (value.kind == DescriptionValue::kReference)
        return Fail(file, pair.line, "field '" + pair.field + "': references are bound with a '.' line by path");
    // A bare word is text for a string field.
    if (field->typeName == "string" && value.kind == DescriptionValue::kNumber)
        value.kind = DescriptionValue::kString;
    // The value is also noted by its kind. A struct or list appears in setFields alone, without a
    // copy of its contents.
    record.setFields.push_back(field->name);
    if (value.kind == DescriptionValue::kString)
        record.setTexts.emplace_back(field->name, value.text);
    else if (value.kind == DescriptionValue::kNumber)
        record.setNumbers.emplace_back(field->name, value.text);
    else if (value.kind == DescriptionValue::kBool)
        record.setBools.emplace_back(field->name, value.boolean);
    Set(object, field->name, value, pair.line);
    return true;
}

// Emits a node and everything below it, depth first: the GameObject, its transform, the
// components, then the children. The first two get their path IDs and places up front, but they
// are filled in at the end, when the component list and the children's transform IDs are known.
// The resulting Built is what Bind works from.
bool ContentExpander::Emit(const ContentNode& node, int parentTransform, const std::string& parentPath, Built& built)
{
    built.node = &node;
    built.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    built.gameObject = m_NextPathID++;
    built.transform = m_NextPathID++;

    // Indices, not references: components, script assets and children append to the same list
    // before these two are filled, and a reallocation would leave a reference dangling.
    const size_t gameObjectIndex = m_Out.objects.size();
    m_Out.objects.emplace_back();
    const size_t transformIndex = m_Out.objects.size();
    m_Out.objects.emplace_back();

    // A "+ RectTransform" line makes the node's transform a rect transform
    // (canvas UI); its pairs are the rect transform's own stored fields.
    const int rectTransformClass = StringToClassID("RectTransform");
    const ContentComponent* rectLine = nullptr;
    for (const ContentComponent& component : node.components)
    {
        // If RectTransform is not a registered class, no line is singled out here and the
        // component loop below deals with it like any other name.
        if (rectTransformClass >= 0 && component.className == "RectTransform")
        {
            if (rectLine != nullptr)
                return Fail(node.file, component.line, "'" + node.name + "' has a second RectTransform line");
            rectLine = &component;
        }
    }
    const int transformClass = rectLine != nullptr ? rectTransformClass : int(ClassID::Transform);

    m_PlacedObjects.push_back({ built.path, ClassID::GameObject, nullptr, built.gameObject });
    m_PlacedObjects.push_back({ built.path, transformClass, nullptr, built.transform });

    std::vector<DescriptionValue> componentList;
    // The transform leads the component list, ahead of the components from the '+' lines.
    componentList.push_back(Group(DescriptionValue::kStruct, { Number(transformClass), Reference(0, built.transform) }));

    // The widget rectangle of the node, for "auto" colliders: the size and
    // pivot a script component's line gives.
    bool hasWidget = false;
    double widgetSize[2] = { 0, 0 };
    long long pivot = -1;
    // This runs over all components before any is emitted, so an "auto" collider may stand above
    // the widget's line as well as below it.
    for (const ContentComponent& component : node.components)
    {
        const ScriptClassInfo* script = m_Catalog.Find(component.className);
        if (script == nullptr || !script->layout)
            continue;
        for (const ContentPair& pair : component.pairs)
        {
            const ScriptStoredField* field = FindShortField(*script, pair.field);
            long long number = 0;
            if (pair.field == "size" && field == nullptr)
            {
                const size_t x = pair.valueText.find('x');
                long long w = 0, h = 0;
                // A malformed size is passed over silently here; SetScriptPair reports it when the
                // component itself is emitted. If several pairs give a size, the last one counts.
                if (x != std::string::npos && ParseInteger(pair.valueText.substr(0, x), w) &&
                    ParseInteger(pair.valueText.substr(x + 1), h))
                {
                    widgetSize[0] = static_cast<double>(w);
                    widgetSize[1] = static_cast<double>(h);
                    hasWidget = true;
                }
            }
            else if (field != nullptr && (field->name == "mWidth" || field->name == "mHeight") &&
                ParseInteger(pair.valueText, number))
            {
                widgetSize[field->name == "mWidth" ? 0 : 1] = static_cast<double>(number);
                hasWidget = true;
            }
            else if (field != nullptr && field->name == "mPivot")
            {
                // The pivot may be a number or the name of an enum member. A name that matches
                // nothing leaves the earlier value, which is -1 at the start and is read as the
                // centre further down.
                if (!ParseInteger(pair.valueText, pivot))
                {
                    for (const auto& [member, value] : field->enumMembers)
                    {
                        if (SameIgnoringCase(member, pair.valueText))
                            pivot = value;
                    }
                }
            }
        }
    }

    for (const ContentComponent& component : node.components)
    {
        // Its pairs go into the transform at the end of this method, so it must not become a
        // component of its own as well.
        if (&component == rectLine)
            continue;
        Built::Component placed;
        placed.className = component.className;
        placed.source = &component;
        placed.script = m_Catalog.Find(component.className);
        const int engineClass = StringToClassID(component.className);
        DescriptionObject object;
        object.line = component.line;
        object.sourceFile = node.file;
        // A name that belongs to an engine class is never taken as a script, even if the catalog
        // has a script of that name.
        if (placed.script != nullptr && engineClass < 0)
        {
            if (!placed.script->layout)
                return Fail(node.file, component.line, "'" + component.className + "' is not a script component class" +
                    (placed.script->isAbstract ? " that can be placed (it is abstract)" : " (it does not derive from MonoBehaviour)"));
            placed.classID = ClassID::MonoBehaviour;
        }
        else if (engineClass >= 0 && IsDerivedFromClassID(engineClass, ClassID::Component) &&
            engineClass != ClassID::Transform)
        {
            // MonoBehaviour itself can't be placed, because such an object needs a script class to
            // say what it stores.
            const ClassInfo* info = FindClassInfo(engineClass);
            if (info == nullptr || info->isAbstract || engineClass == ClassID::MonoBehaviour)
                return Fail(node.file, component.line, "'" + component.className + "' cannot be placed by name");
            placed.classID = engineClass;
            placed.script = nullptr;
        }
        else
            return Fail(node.file, component.line, "unknown class '" + component.className + "'");

        placed.pathID = m_NextPathID++;
        object.pathID = placed.pathID;
        object.className = std::to_string(placed.classID);
        Set(object, "m_GameObject", Reference(0, built.gameObject), component.line);
        // Set ahead of the line's own pairs; components that aren't behaviours get no such field
        // here.
        if (IsDerivedFromClassID(placed.classID, ClassID::Behaviour))
            Set(object, "m_Enabled", Bool(true), component.line);

        ContentPlacedScript record;
        if (placed.script != nullptr)
        {
            // A script listed in m_ExternalScripts is referred to in its own file, by file ID and
            // path ID. For any other, a MonoScript in this output is used.
            const auto external = m_ExternalScripts.find(placed.script->name);
            const DescriptionValue script = external != m_ExternalScripts.end()
                ? Reference(external->second.first, external->second.second)
                : Reference(0, ScriptAsset(*placed.script));
            Set(object, "m_Script", script, component.line);
            object.scriptLayout = placed.script->layout;
            record.info = placed.script;
            record.file = node.file;
            record.line = component.line;
        }

        for (const ContentPair& pair : component.pairs)
        {
            if (placed.script != nullptr)
            {
                if (!SetScriptPair(*placed.script, pair, node.file, placed.pathID, object, record))
                    return false;
                continue;
            }
            // "auto": a box collider takes the widget rectangle of its node.
            if (pair.field == "auto" && pair.valueText == "true" && placed.classID == ClassID::BoxCollider)
            {
                // Both sides must be positive: a width without a height leaves the other at 0 and
                // is refused.
                if (!hasWidget || widgetSize[0] <= 0 || widgetSize[1] <= 0)
                    return Fail(node.file, pair.line, "an 'auto' collider takes the size of a widget on its node, "
                        "and no '+' line of '" + node.name + "' gives one (size=WxH)");
                // The pivot counts the cells of a 3x3 grid, row by row from the top left: 0 is top
                // left, 4 the centre, 8 bottom right. The box must be centred on the widget, not
                // on the node's origin. For 120x40 with pivot 0, column and row are 0 and the
                // centre is (60, -20); with pivot 4 it is (0, 0).
                const long long cell = pivot >= 0 && pivot <= 8 ? pivot : 4;
                const double column = static_cast<double>(cell % 3), row = static_cast<double>(cell / 3);
                Set(object, "m_Size", Group(DescriptionValue::kStruct, { Number(widgetSize[0]), Number(widgetSize[1]), Number(0) }),
                    pair.line);
                Set(object, "m_Center",
                    Group(DescriptionValue::kStruct,
                        { Number((1 - column) * widgetSize[0] / 2), Number((row - 1) * widgetSize[1] / 2), Number(0) }),
                    pair.line);
                // Set marked only the outer values; this gives the numbers inside the size and
                // centre a line too.
                for (DescriptionAssignment& field : object.fields)
                    SetLines(field.value, pair.line);
                continue;
            }
            // A reference field names shared assets, as a script's does:
            // "+ ParticleSystemRenderer material=common mesh=Cube".
            EngineReferenceField referenceField;
            // Not the same as a script's pair: on an engine component a short name works for
            // reference fields only. Any other field is written under its stored name and passed
            // on as it is.
            if (FindEngineReferenceField(placed.classID, pair.field, referenceField))
            {
                if (pair.valueText == "null")
                {
                    Set(object, referenceField.field,
                        referenceField.isArray ? Group(DescriptionValue::kList, {}) : Reference(0, 0), pair.line);
                    continue;
                }
                ContentAssetReference asset;
                if (!AssetNames(pair.valueText, asset.names, asset.isList))
                    return Fail(node.file, pair.line, "field '" + pair.field + "' of '" + component.className + "': '" +
                        pair.valueText + "' is not an asset name or a list of them");
                // "material=common" fills a list through its singular, so it takes one name;
                // several go under the stored list's name.
                if (referenceField.singular && asset.isList)
                    return Fail(node.file, pair.line, "field '" + pair.field + "' of '" + component.className +
                        "' names one asset; a list goes in '" + referenceField.field + "'");
                if (!referenceField.singular && asset.isList != referenceField.isArray)
                    return Fail(node.file, pair.line, "field '" + pair.field + "' of '" + component.className + "' " +
                        (referenceField.isArray ? "is a list: name its assets as [A, B]" : "holds one reference, not a list"));
                // From here on the flag describes the stored field, not the text. For
                // "material=common" it turns from false to true, so that the asset is stored as a
                // list of one.
                asset.isList = referenceField.isArray;
                asset.objectPathID = placed.pathID;
                asset.field = referenceField.field;
                asset.fieldClass = referenceField.referencedClass;
                asset.className = component.className;
                asset.file = node.file;
                asset.line = pair.line;
                m_AssetReferences.push_back(std::move(asset));
                continue;
            }
            DescriptionValue value;
            if (!ParseDescriptionValue(pair.valueText, node.file, pair.line, value))
                return false;
            if (value.kind == DescriptionValue::kReference)
                return Fail(node.file, pair.line, "field '" + pair.field + "': references are bound with a '.' line by path");
            Set(object, pair.field, value, pair.line);
        }
        if (placed.script != nullptr)
        {
            // The index is taken just before the push. The record goes in with the '+' line's
            // data, and Bind adds the node's path, its descendants and the '.' lines to it there.
            placed.placedIndex = static_cast<int>(m_PlacedScripts.size());
            m_PlacedScripts.push_back(record);
        }
        // Taken only now, because ScriptAsset may have appended a MonoScript since this component
        // was begun.
        placed.objectIndex = m_Out.objects.size();
        m_Out.objects.push_back(std::move(object));
        m_PlacedObjects.push_back({ built.path, placed.classID, placed.script, placed.pathID });
        componentList.push_back(Group(DescriptionValue::kStruct, { Number(placed.classID), Reference(0, placed.pathID) }));
        built.components.push_back(placed);
    }

    std::vector<DescriptionValue> children;
    std::set<std::string> names;
    for (const ContentNode& child : node.children)
    {
        built.children.emplace_back();
        // The child gets this transform as its father, and its own transform goes into this node's
        // list, so both directions of the link are set in one place.
        if (!Emit(child, built.transform, built.path, built.children.back()))
            return false;
        children.push_back(Reference(0, built.children.back().transform));
    }

    // From here on nothing is appended to the object list, so plain references to its elements are
    // good until the end.
    DescriptionObject& gameObject = m_Out.objects[gameObjectIndex];
    gameObject.pathID = built.gameObject;
    gameObject.className = "GameObject";
    gameObject.line = node.line;
    gameObject.sourceFile = node.file;
    DescriptionValue components = Group(DescriptionValue::kList, componentList);
    SetLines(components, node.line);
    Set(gameObject, "m_Component", components, node.line);
    Set(gameObject, "m_Layer", Number(node.layer), node.line);
    Set(gameObject, "m_Name", String(node.name), node.line);
    Set(gameObject, "m_IsActive", Bool(node.active), node.line);

    DescriptionObject& transform = m_Out.objects[transformIndex];
    transform.pathID = built.transform;
    transform.className = rectLine != nullptr ? "RectTransform" : "Transform";
    transform.line = node.line;
    transform.sourceFile = node.file;
    Set(transform, "m_GameObject", Reference(0, built.gameObject), node.line);
    // A turn about the vertical axis, (0, sin a/2, 0, cos a/2), then a lean
    // about the horizontal one, (sin b/2, 0, 0, cos b/2): their product.
    const double turnHalf = node.turn * 3.14159265358979323846 / 360.0;
    const double leanHalf = node.lean * 3.14159265358979323846 / 360.0;
    // A zero angle uses exactly 0 and 1 instead of calculated values, so that an unturned node
    // gets the clean rotation (0, 0, 0, 1).
    const double sy = node.turn == 0 ? 0 : std::sin(turnHalf), cy = node.turn == 0 ? 1 : std::cos(turnHalf);
    const double sx = node.lean == 0 ? 0 : std::sin(leanHalf), cx = node.lean == 0 ? 1 : std::cos(leanHalf);
    // A product with a zero factor is written 0, never -0.
    const auto times = [](double a, double b) { return a == 0 || b == 0 ? 0.0 : a * b; };
    // In x, y, z, w order. A turn of 90 degrees without a lean has a half angle of 45 and gives
    // (0, 0.707106781, 0, 0.707106781). With both angles set, z is the product of the two sines;
    // its sign belongs to the order turn first, then lean, and would flip if they were swapped.
    Set(transform, "m_LocalRotation",
        Group(DescriptionValue::kStruct, { Number(times(sx, cy)), Number(times(cx, sy)), Number(times(sx, sy)), Number(times(cx, cy)) }),
        node.line);
    Set(transform, "m_LocalPosition",
        Group(DescriptionValue::kStruct, { Number(node.position[0]), Number(node.position[1]), Number(node.position[2]) }),
        node.line);
    Set(transform, "m_LocalScale", Group(DescriptionValue::kStruct, { Number(node.scale[0]), Number(node.scale[1]), Number(node.scale[2]) }),
        node.line);
    Set(transform, "m_Children", Group(DescriptionValue::kList, children), node.line);
    // A root is emitted with parent 0, which Reference turns into null.
    Set(transform, "m_Father", Reference(0, parentTransform), node.line);
    if (rectLine != nullptr)
    {
        // The rect transform's pairs follow the common transform fields, under the names as they
        // are written in the description.
        for (const ContentPair& pair : rectLine->pairs)
        {
            DescriptionValue value;
            if (!ParseDescriptionValue(pair.valueText, node.file, pair.line, value))
                return false;
            if (value.kind == DescriptionValue::kReference)
                return Fail(node.file, pair.line, "field '" + pair.field + "': a rect transform takes no references");
            Set(transform, pair.field, value, pair.line);
        }
    }
    for (DescriptionAssignment& field : transform.fields)
        SetLines(field.value, node.line);
    return true;
}

// Walks a child path from a node and picks the object there that fits the wanted class. That class
// is the one after ':' if given, otherwise the field's own. With neither, as for an engine
// component's binding without ":Class", the result is the GameObject.
bool ContentExpander::ResolvePath(const Built& from, const std::string& pathText, const ContentNode& where, int line,
    const std::string& fieldClass, DescriptionValue& reference)
{
    std::string path = pathText;
    std::string wanted = fieldClass;
    const size_t colon = path.rfind(':');
    if (colon != std::string::npos)
    {
        wanted = path.substr(colon + 1);
        path = path.substr(0, colon);
        if (wanted.empty())
            return Fail(where.file, line, "path '" + pathText + "' names no class after ':'");
    }
    const Built* node = &from;
    // "." and an empty path mean the starting node itself, so ":ButtonBase" picks a component on
    // the same node.
    if (path != "." && !path.empty())
    {
        size_t start = 0;
        while (start <= path.size())
        {
            size_t end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            const std::string step = path.substr(start, end - start);
            start = end + 1;
            if (step == "..")
            {
                // Up to the parent, along the nodes the path started from.
                const auto at = std::find(m_Ancestry.begin(), m_Ancestry.end(), node);
                if (at == m_Ancestry.end() || at == m_Ancestry.begin())
                    return Fail(where.file, line, "path '" + pathText + "' from '" + from.path + "' climbs above its root");
                node = *(at - 1);
                continue;
            }
            const Built* next = nullptr;
            int matches = 0;
            // The search goes on after a hit, to notice siblings of the same name. Choosing the
            // first of them would make the reference depend on their order.
            for (const Built& child : node->children)
            {
                if (child.node->name == step)
                {
                    next = &child;
                    ++matches;
                }
            }
            if (matches == 0)
                return Fail(where.file, line, "path '" + pathText + "' from '" + from.path + "' resolves to nothing: '" +
                    node->path + "' has no child '" + step + "'");
            if (matches > 1)
                return Fail(where.file, line, "path '" + pathText + "' from '" + from.path + "' resolves to two siblings named '" +
                    step + "' under '" + node->path + "'");
            node = next;
        }
    }
    if (wanted.empty() || wanted == "GameObject")
    {
        reference = Reference(0, node->gameObject);
        return true;
    }
    const int wantedClass = StringToClassID(wanted);
    // A field of type Component would accept any component of the node; it gets the transform,
    // which every node has.
    if (wantedClass == ClassID::Transform || wantedClass == ClassID::Component)
    {
        reference = Reference(0, node->transform);
        return true;
    }
    // A node with a "+ RectTransform" line has a rect transform for its own
    // transform, not among its components.
    if (wantedClass >= 0 && wantedClass == StringToClassID("RectTransform"))
    {
        for (const ContentComponent& component : node->node->components)
        {
            if (component.className != "RectTransform")
                continue;
            // A rect transform also fits a field of one of its base classes, so ":RectTransform"
            // may be bound to a Transform field.
            const int fieldClassID = fieldClass.empty() ? -1 : StringToClassID(fieldClass);
            if (!fieldClass.empty() && fieldClass != wanted && !(fieldClassID >= 0 && IsDerivedFromClassID(wantedClass, fieldClassID)))
                return Fail(where.file, line, "a '" + wanted + "' at '" + node->path + "' does not fit a field of type '" +
                    fieldClass + "'");
            reference = Reference(0, node->transform);
            return true;
        }
    }
    for (const Built::Component& component : node->components)
    {
        // A script component fits through its script base classes, or through an engine base class
        // of MonoBehaviour such as Behaviour; an engine component goes by class ID alone. The
        // first fit in the order of the '+' lines is taken.
        const bool fits = component.script != nullptr
            ? (component.script->DerivesFrom(wanted) || (wantedClass >= 0 && IsDerivedFromClassID(ClassID::MonoBehaviour, wantedClass)))
            : (wantedClass >= 0 && IsDerivedFromClassID(component.classID, wantedClass));
        if (fits)
        {
            // The class after ':' only chooses among the components; the one chosen must still fit
            // the field. Without ':' the wanted class is the field's class, and there is nothing
            // more to check.
            if (colon != std::string::npos && !fieldClass.empty() && fieldClass != wanted &&
                !(component.script != nullptr && component.script->DerivesFrom(fieldClass)) &&
                !(component.script == nullptr && StringToClassID(fieldClass) >= 0 &&
                    IsDerivedFromClassID(component.classID, StringToClassID(fieldClass))))
                return Fail(where.file, line, "a '" + wanted + "' at '" + node->path + "' does not fit a field of type '" +
                    fieldClass + "'");
            reference = Reference(0, component.pathID);
            return true;
        }
    }
    return Fail(where.file, line, "'" + node->path + "' has no '" + wanted + "' component");
}

namespace ContentExpanderDetail
{
    // Lists the paths of all nodes below the given one, relative to it, parents before their
    // children: for Window with Buttons and Ok below that, "Buttons" and then "Buttons/Ok". The
    // node itself is not in the list.
    template<class Node>
    void CollectDescendants(const Node& node, const std::string& prefix, std::vector<std::string>& out)
    {
        for (const auto& child : node.children)
        {
            const std::string path = prefix.empty() ? child.node->name : prefix + "/" + child.node->name;
            out.push_back(path);
            CollectDescendants(child, path, out);
        }
    }
}

// Turns the '.' lines of one node into references, then does the same for its children. It needs
// the whole tree emitted, since the target's path ID is read from its Built node.
bool ContentExpander::Bind(const Built& built)
{
    // Keeps the node on m_Ancestry for as long as this call runs, the children's calls included.
    // The destructor takes it off on every return, so an error halfway doesn't leave the chain out
    // of step.
    struct Climb
    {
        std::vector<const Built*>& ancestry;
        Climb(std::vector<const Built*>& a, const Built* b) : ancestry(a) { ancestry.push_back(b); }
        ~Climb() { ancestry.pop_back(); }
    } climb(m_Ancestry, &built);
    // The records get their node's path and its descendants first, in a loop of their own, so they
    // are filled in even for components without any '.' line.
    for (const Built::Component& component : built.components)
    {
        if (component.placedIndex < 0)
            continue;
        ContentPlacedScript& placed = m_PlacedScripts[static_cast<size_t>(component.placedIndex)];
        placed.nodePath = built.path;
        CollectDescendants(built, std::string(), placed.descendants);
    }
    for (const Built::Component& component : built.components)
    {
        for (const ContentBinding& binding : component.source->bindings)
        {
            std::string fieldClass;
            bool isArray = binding.isList;
            if (component.script != nullptr)
            {
                // A '.' line needs the exact stored name; the short forms of the '+' line are not
                // tried here.
                const ScriptStoredField* field = component.script->FindField(binding.field);
                if (field == nullptr)
                    return Fail(built.node->file, binding.line,
                        "class '" + component.script->name + "' has no stored field '" + binding.field + "'");
                if (field->referencedClass.empty())
                    return Fail(built.node->file, binding.line, "field '" + binding.field + "' of '" + component.script->name +
                        "' is not a reference (set it on the '+' line)");
                if (!binding.isNull && field->isArray != binding.isList)
                    return Fail(built.node->file, binding.line, "field '" + binding.field + "' of '" + component.script->name +
                        (field->isArray ? "' is a list: bind it with [A, B]" : "' holds one reference, not a list"));
                fieldClass = field->referencedClass;
                // "= null" doesn't show whether a list is meant, so the field decides whether an
                // empty list or a null reference is stored. For an engine component there is no
                // such field information, and the form of the line counts.
                isArray = field->isArray;
                ContentPlacedScript& placed = m_PlacedScripts[static_cast<size_t>(component.placedIndex)];
                placed.boundFields.push_back(binding.field);
                if (binding.isNull)
                    placed.nullFields.push_back(binding.field);
            }
            DescriptionValue value;
            if (binding.isNull)
                value = isArray ? Group(DescriptionValue::kList, {}) : Reference(0, 0);
            else
            {
                std::vector<DescriptionValue> references;
                for (const std::string& path : binding.paths)
                {
                    // An empty element of a list: "[null, A/B]" keeps its
                    // place (lists indexed by a number have holes).
                    if (binding.isList && path == "null")
                    {
                        // The hole keeps its index in the list but is not noted as a bound path,
                        // as it leads to no node.
                        references.push_back(Reference(0, 0));
                        continue;
                    }
                    DescriptionValue reference;
                    if (!ResolvePath(built, path, *built.node, binding.line, fieldClass, reference))
                        return false;
                    references.push_back(reference);
                    // Noted for script and engine components alike; the line below adds the target
                    // to the script's own record as well.
                    m_BoundPaths.push_back({ built.path, component.className, binding.field, path });
                    if (component.placedIndex >= 0)
                        m_PlacedScripts[static_cast<size_t>(component.placedIndex)].boundTargets.emplace_back(binding.field, path);
                }
                // A binding that is not a list must hold one path, as front() needs an element. A
                // list may be empty and is then stored as such.
                value = binding.isList ? Group(DescriptionValue::kList, references) : references.front();
            }
            SetLines(value, binding.line);
            // Appended after whatever the '+' line set. Binding adds no objects, so the index
            // taken in Emit still points to this component.
            Set(m_Out.objects[component.objectIndex], binding.field, value, binding.line);
        }
    }
    for (const Built& child : built.children)
    {
        if (!Bind(child))
            return false;
    }
    return true;
}
