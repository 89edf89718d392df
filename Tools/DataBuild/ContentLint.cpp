// The content lint's checks.
#include "Tools/DataBuild/ContentLint.h"

#include "Tools/DataBuild/ScriptClassCatalog.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>

namespace ContentLintDetail
{
    bool EndsWith(const std::string& text, const char* suffix)
    {
        const size_t n = std::char_traits<char>::length(suffix);
        return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
    }

    bool IsChildPathConstant(const std::string& name) { return EndsWith(name, "Path") || EndsWith(name, "ButtonName"); }
    bool IsTextKeyConstant(const std::string& name) { return name.find("TextId") != std::string::npos || EndsWith(name, "TextKey"); }
    bool IsSpriteNameConstant(const std::string& name) { return EndsWith(name, "SpriteName"); }

    std::string LowerFirst(std::string name)
    {
        if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return name;
    }

    const DescriptionAssignment* Field(const DescriptionObject& object, const char* name)
    {
        for (const DescriptionAssignment& field : object.fields)
            if (field.pathText == name)
                return &field;
        return nullptr;
    }

    // Components are written under their class id; described objects may
    // name their class.
    int ClassOf(const std::string& className)
    {
        const bool numeric =
            !className.empty() && std::all_of(className.begin(), className.end(), [](char c) { return c >= '0' && c <= '9'; });
        return numeric ? std::atoi(className.c_str()) : StringToClassID(className);
    }

    // Touches find widgets by rays with the default mask, which skips
    // layer 2, and reach their trigger colliders only while rays hit
    // triggers: a collider on layer 2 is never touched, and physics settings
    // that keep rays off triggers leave every widget untouchable.
    void LintPhysics(const ContentExpansion& expansion, const std::function<void(const std::string&)>& fault)
    {
        for (const DescriptionObject& object : expansion.mainData.objects)
        {
            if (object.className != "PhysicsManager")
                continue;
            const DescriptionAssignment* hits = Field(object, "m_RaycastsHitTriggers");
            if (hits != nullptr && hits->value.kind == DescriptionValue::kBool && !hits->value.boolean)
                fault("Content lint: the physics settings keep rays off triggers (m_RaycastsHitTriggers = false), so "
                      "no touch reaches a widget's collider");
        }
        std::set<std::string> told;
        std::vector<const DataDescription*> files = {&expansion.shared};
        for (const DataDescription& level : expansion.levels)
            files.push_back(&level);
        for (const auto& bundle : expansion.areaBundles)
            files.push_back(&bundle.second);
        for (const DataDescription* file : files)
        {
            std::map<int, const DescriptionObject*> byPath;
            for (const DescriptionObject& object : file->objects)
                byPath[object.pathID] = &object;
            for (const DescriptionObject& object : file->objects)
            {
                const int classID = ClassOf(object.className);
                if (!IsDerivedFromClassID(classID, ClassID::Collider))
                    continue;
                const DescriptionAssignment* owner = Field(object, "m_GameObject");
                if (owner == nullptr || owner->value.kind != DescriptionValue::kReference || owner->value.fileID != 0)
                    continue;
                const auto found = byPath.find(owner->value.pathID);
                if (found == byPath.end())
                    continue;
                const DescriptionAssignment* layer = Field(*found->second, "m_Layer");
                if (layer == nullptr || layer->value.text != "2")
                    continue;
                const DescriptionAssignment* name = Field(*found->second, "m_Name");
                const std::string where = object.sourceFile.empty() ? file->fileName : object.sourceFile;
                // A prefab reaches several files; each place is told once.
                const std::string message = where + ":" + std::to_string(object.line) + ": the " +
                    ClassIDToString(classID) + " of '" + (name != nullptr ? name->value.text : std::string()) +
                    "' is on layer 2, which touches' rays skip: put the widget on another layer";
                if (told.insert(message).second)
                    fault(message);
            }
        }
    }

    std::string ClassConstant(const ScriptClassInfo& info, const std::string& name, const std::string& value)
    {
        return "class '" + info.name + "' constant '" + name + "' = \"" + value + "\"";
    }
}

bool ReadContentTextKeys(const std::string& folder, std::set<std::string>& keys)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        if (entry.path().extension() != ".rec")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line))
        {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#' || line[start] == '[')
                continue;
            const size_t equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            std::string key = line.substr(start, equals - start);
            key.erase(key.find_last_not_of(" \t") + 1);
            if (!key.empty())
                keys.insert(key);
        }
    }
    return true;
}

int LintContent(const ContentSet& content, const ContentExpansion& expansion, const ScriptClassCatalog& catalog,
    const ContentSpriteNames& sprites)
{
    using namespace ContentLintDetail;
    int faults = 0;
    auto fault = [&faults](const std::string& what) {
        ErrorString(what);
        ++faults;
    };

    for (const ContentPlacedScript& placed : expansion.placedScripts)
    {
        const std::string at = placed.file + ":" + std::to_string(placed.line) + ": ";
        for (const ScriptStoredField& field : placed.info->fields)
        {
            if (field.referencedClass.empty())
                continue;
            if (std::find(placed.boundFields.begin(), placed.boundFields.end(), field.name) == placed.boundFields.end())
                fault(at + "field '" + field.name + "' of '" + placed.info->name + "' at '" + placed.nodePath +
                    "' is not bound: bind it by path, or write '." + field.name + " = null'");
        }
        for (const auto& [name, value] : placed.info->stringConstants)
        {
            if (!IsChildPathConstant(name) || value.empty())
                continue;
            if (std::find(placed.descendants.begin(), placed.descendants.end(), value) == placed.descendants.end())
                fault(at + ClassConstant(*placed.info, name, value) + " names no node below '" + placed.nodePath + "' in " +
                    placed.where);
        }
    }

    std::set<std::string> keys;
    const std::string texts = content.folder + "/Texts";
    if (!ReadContentTextKeys(texts, keys))
        fault("Content lint: cannot read the texts folder '" + texts + "'");

    // Labels that show a text of the table: "@<key>", the label's text field.
    for (const ContentPlacedScript& placed : expansion.placedScripts)
    {
        if (!placed.info->DerivesFrom("UITextLabel") && placed.info->name != "UITextLabel")
            continue;
        for (const auto& [field, text] : placed.setTexts)
        {
            if (field != "mText" || text.size() < 2 || text[0] != '@')
                continue;
            if (keys.count(text.substr(1)) == 0)
                fault(placed.file + ":" + std::to_string(placed.line) + ": the label at '" + placed.nodePath + "' shows the key '" +
                    text.substr(1) + "', which has no text in " + texts);
        }
    }

    // A password input never keeps its text in the preferences.
    for (const ContentPlacedScript& placed : expansion.placedScripts)
    {
        if (placed.info->name != "UITextInput" && !placed.info->DerivesFrom("UITextInput"))
            continue;
        bool password = false;
        for (const auto& [field, number] : placed.setNumbers)
            password = field == "inputType" ? number == "2" : password;
        for (const auto& [field, text] : placed.setTexts)
        {
            if (password && field == "savedAs" && !text.empty())
                fault(placed.file + ":" + std::to_string(placed.line) + ": the password input at '" + placed.nodePath +
                    "' would keep its text in the preferences under '" + text + "': a password input has no savedAs");
        }
    }

    // The fonts' symbols draw sprites of their own atlas.
    for (const std::string& sheet : content.sheets)
    {
        const std::string atlas = content.folder + "/Atlases/" + sheet + ".atlas";
        std::ifstream file(atlas);
        std::set<std::string> own;
        std::vector<std::pair<int, std::vector<std::string>>> symbols;
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
        {
            std::istringstream words(line);
            std::vector<std::string> parts;
            for (std::string word; words >> word && word[0] != '#';)
                parts.push_back(word);
            if (parts.size() == 4 && parts[0] == "symbol")
                symbols.emplace_back(number, parts);
            else if (parts.size() >= 3 && parts[0] != "size" && parts[0] != "padding")
                own.insert(parts[0]);
        }
        for (const auto& [number, parts] : symbols)
        {
            if (own.count(parts[1]) == 0 || sprites.count(parts[3]) == 0)
                fault(atlas + ":" + std::to_string(number) + ": the symbol '" + parts[2] + "' needs the font sprite '" + parts[1] +
                    "' and the sprite '" + parts[3] + "' in this atlas");
        }
    }

    std::string windowFolder;
    bool hasWindowFolder = false;
    if (const ScriptClassInfo* manager = catalog.Find("WindowManager"))
    {
        for (const auto& [name, value] : manager->stringConstants)
        {
            if (name == "PrefabFolder")
            {
                windowFolder = value;
                hasWindowFolder = true;
            }
        }
    }
    std::set<std::string> resources;
    for (const auto& [path, root] : expansion.resources)
        resources.insert(path);

    for (const ScriptClassInfo& info : catalog.GetClasses())
    {
        for (const auto& [name, value] : info.stringConstants)
        {
            if (IsTextKeyConstant(name) && keys.count(value) == 0)
                fault("Content lint: " + ClassConstant(info, name, value) + " has no text in " + texts);
            if (IsSpriteNameConstant(name) && sprites.count(value) == 0)
                fault("Content lint: " + ClassConstant(info, name, value) + " is in no atlas of " + content.folder + "/Atlases");
        }
        if (!info.layout || info.name == "WindowBase" || !info.DerivesFrom("WindowBase"))
            continue;
        if (!hasWindowFolder)
        {
            fault("Content lint: window class '" + info.name + "': WindowManager declares no PrefabFolder constant");
            continue;
        }
        const std::string path = windowFolder + LowerFirst(info.name);
        if (resources.count(path) == 0)
            fault("Content lint: window class '" + info.name + "' has no prefab at \"" + path + "\" (Content/Prefabs/" + path +
                ".prefab)");
    }
    LintPhysics(expansion, fault);
    return faults;
}
