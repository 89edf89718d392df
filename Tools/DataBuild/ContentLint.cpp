// The content lint's checks.
#include "Tools/DataBuild/ContentLint.h"

#include "Tools/DataBuild/ScriptClassCatalog.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <map>
#include <fstream>
#include <set>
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

    bool IsBundleNameConstant(const std::string& name) { return EndsWith(name, "Bundle") || EndsWith(name, "BundleName"); }

    bool IsSpriteNameField(std::string name)
    {
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return EndsWith(name, "spritename");
    }

    // The words of a list file's lines, comments ('#' to the end) dropped:
    // the line number and the first word of each line that has one.
    std::vector<std::pair<int, std::string>> ReadListFirstWords(const std::string& path)
    {
        std::vector<std::pair<int, std::string>> out;
        std::ifstream file(path);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
        {
            const size_t comment = line.find('#');
            if (comment != std::string::npos)
                line.resize(comment);
            std::istringstream words(line);
            std::string word;
            if (words >> word)
                out.emplace_back(number, word);
        }
        return out;
    }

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

    // A particle renderer draws the particle system of its own node with
    // the material it names: one without a particle system beside it draws
    // nothing, one without a material draws in the error colour.
    void LintParticleRenderers(const ContentExpansion& expansion, const std::function<void(const std::string&)>& fault)
    {
        const int rendererClass = StringToClassID("ParticleSystemRenderer");
        const int systemClass = StringToClassID("ParticleSystem");
        if (rendererClass < 0 || systemClass < 0)
            return;
        std::set<std::string> told;
        std::vector<const DataDescription*> files = {&expansion.shared, &expansion.mainData};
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
                if (ClassOf(object.className) != rendererClass)
                    continue;
                const std::string where = (object.sourceFile.empty() ? file->fileName : object.sourceFile) + ":" +
                    std::to_string(object.line) + ": ";
                const DescriptionAssignment* materials = Field(object, "m_Materials");
                bool named = false;
                if (materials != nullptr && materials->value.kind == DescriptionValue::kList)
                    for (const DescriptionValue& item : materials->value.items)
                        named = named || item.kind == DescriptionValue::kReference;
                std::vector<std::string> messages;
                if (!named)
                    messages.push_back(where + "the ParticleSystemRenderer names no material: its particles would draw in "
                        "the error colour (material=<sheet>)");
                bool besideSystem = false;
                const DescriptionAssignment* owner = Field(object, "m_GameObject");
                const auto gameObject = owner != nullptr && owner->value.kind == DescriptionValue::kReference
                    ? byPath.find(owner->value.pathID) : byPath.end();
                if (gameObject != byPath.end())
                {
                    const DescriptionAssignment* components = Field(*gameObject->second, "m_Component");
                    if (components != nullptr)
                        for (const DescriptionValue& entry : components->value.items)
                            besideSystem = besideSystem ||
                                (!entry.items.empty() && entry.items.front().text == std::to_string(systemClass));
                }
                if (!besideSystem)
                    messages.push_back(where + "the ParticleSystemRenderer has no ParticleSystem on its node: it would "
                        "draw nothing");
                // A prefab reaches several files; each place is told once.
                for (const std::string& message : messages)
                    if (told.insert(message).second)
                        fault(message);
            }
        }
    }

    // Every control says what it does: a node with a button behaviour shows,
    // on itself or below it, a caption (a label with a text written, or one
    // the window fills that is no counter, badge or timer) or a picture: a
    // sprite drawn as a symbol, icon or portrait (no plain frame, button,
    // bar or fill), or a texture the window sets.
    bool IsButtonBehaviour(const ScriptClassInfo& info)
    {
        for (const char* button : { "ButtonBase", "UIPushButton", "UICheckToggle" })
        {
            if (info.name == button || info.DerivesFrom(button))
                return true;
        }
        return false;
    }

    bool IsCounterName(std::string name)
    {
        name = name.substr(name.rfind('/') + 1);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        for (const char* word : { "count", "badge", "number", "num", "timer", "dot", "mark" })
        {
            if (name.find(word) != std::string::npos)
                return true;
        }
        return false;
    }

    void LintControlCaptions(const ContentSet& content, const ContentExpansion& expansion,
        const std::function<void(const std::string&)>& fault)
    {
        // The sprites drawn as plain surfaces, by the sheets' recipes.
        std::set<std::string> surfaces;
        for (const std::string& sheet : content.sheets)
        {
            std::ifstream file(content.folder + "/Atlases/" + sheet + ".atlas");
            std::string line;
            while (std::getline(file, line))
            {
                std::istringstream words(line);
                std::string name, size, recipe;
                if (!(words >> name >> size >> recipe) || name[0] == '#' || size.find('x') == std::string::npos)
                    continue;
                static const std::set<std::string> kSurfaces = { "solid", "frame", "button", "quality", "bar", "gradient",
                    "checker", "corners", "glyphs" };
                if (kSurfaces.count(recipe) == 0)
                    continue;
                surfaces.insert(name);
                if (recipe == "button")
                    for (const char* state : { "_normal", "_hover", "_pressed", "_disabled" })
                        surfaces.insert(name + state);
            }
        }
        auto shows = [&surfaces](const ContentPlacedScript& placed) {
            const std::string& cls = placed.info->name;
            if (cls == "UITextLabel" || placed.info->DerivesFrom("UITextLabel"))
            {
                for (const auto& [field, text] : placed.setTexts)
                {
                    if (field == "mText" && !text.empty())
                        return true;
                }
                return !IsCounterName(placed.nodePath);
            }
            if (cls == "UITextureImage" || placed.info->DerivesFrom("UITextureImage"))
                return !IsCounterName(placed.nodePath);
            for (const auto& [field, text] : placed.setTexts)
            {
                if (field == "mSpriteName" && !text.empty() && surfaces.count(text) == 0 && !IsCounterName(placed.nodePath))
                    return true;
            }
            return false;
        };
        // A toggle shows its tick: the widget its mark binding names, whatever
        // that node is called.
        std::set<std::string> ticks;
        for (const ContentPlacedScript& placed : expansion.placedScripts)
        {
            if (placed.info->name != "UICheckToggle" && !placed.info->DerivesFrom("UICheckToggle"))
                continue;
            for (const auto& [field, path] : placed.boundTargets)
            {
                if (field != "markWidget")
                    continue;
                const std::string relative = path.substr(0, path.rfind(':'));
                const std::string tick = relative.empty() || relative == "." ? placed.nodePath
                    : placed.nodePath.empty() ? relative : placed.nodePath + "/" + relative;
                ticks.insert(placed.where + "|" + tick);
            }
        }
        std::set<std::string> told;
        for (const ContentPlacedScript& control : expansion.placedScripts)
        {
            if (!IsButtonBehaviour(*control.info))
                continue;
            const std::string& node = control.nodePath;
            bool shown = false;
            for (const ContentPlacedScript& other : expansion.placedScripts)
            {
                if (other.where != control.where)
                    continue;
                const bool below = other.nodePath == node || node.empty() ||
                    (other.nodePath.size() > node.size() && other.nodePath.compare(0, node.size(), node) == 0 &&
                        other.nodePath[node.size()] == '/');
                if (below && (shows(other) || ticks.count(other.where + "|" + other.nodePath) != 0))
                {
                    shown = true;
                    break;
                }
            }
            // A prefab reaches several files; each place is told once.
            if (!shown && told.insert(control.where + "|" + node).second)
                fault(control.file + ":" + std::to_string(control.line) + ": the control '" + node + "' of " + control.where +
                    " shows neither a caption nor a symbol: give it a label with its text (Content/Texts) or a symbol sprite");
        }
    }

    // A window's prefab root says whether the window is a popup; the window
    // manager refuses a window opened in the other form (it unlocks the
    // screen and destroys the made window). Every window prefab's root also
    // carries a panel, which draws it and orders it among the windows.
    void LintWindowOpens(const ContentExpansion& expansion, const ScriptClassCatalog& catalog, const std::string& folder,
        const std::function<void(const std::string&)>& fault)
    {
        struct Root
        {
            const ContentPlacedScript* window = nullptr;
            bool hasPanel = false;
            long depth = 0;
        };
        auto depthOf = [](const ContentPlacedScript& panel) {
            long depth = 0;
            for (const auto& [field, value] : panel.setNumbers)
                if (field == "mDepth")
                    depth = std::strtol(value.c_str(), nullptr, 10);
            return depth;
        };
        std::map<std::string, Root> roots;  // by the prefab's resources path
        std::map<std::string, std::string> prefabOfWindow;
        for (const ContentPlacedScript& placed : expansion.placedScripts)
        {
            if (placed.where.compare(0, folder.size(), folder) != 0 || placed.nodePath.find('/') != std::string::npos)
                continue;
            Root& root = roots[placed.where];
            if (placed.info->DerivesFrom("UIPanel"))
            {
                root.hasPanel = true;
                root.depth = depthOf(placed);
            }
            if (placed.info->DerivesFrom("WindowBase") && placed.where == folder + LowerFirst(placed.info->name))
            {
                root.window = &placed;
                prefabOfWindow[placed.info->name] = placed.where;
            }
        }
        for (const auto& [path, root] : roots)
        {
            if (root.window != nullptr && !root.hasPanel)
                fault(root.window->file + ":" + std::to_string(root.window->line) + ": the window '" + root.window->info->name +
                    "' at the root of \"" + path + "\" has no UIPanel beside it: the window would not be drawn");
        }
        // Panels draw in the order of their depths, whatever their nesting:
        // a list's panel inside a window draws under the window's frame
        // unless its depth is above the window's.
        for (const ContentPlacedScript& placed : expansion.placedScripts)
        {
            if (placed.nodePath.find('/') == std::string::npos || !placed.info->DerivesFrom("UIPanel"))
                continue;
            const auto root = roots.find(placed.where);
            if (root == roots.end() || root->second.window == nullptr || !root->second.hasPanel)
                continue;
            const long depth = depthOf(placed);
            if (depth <= root->second.depth)
                fault(placed.file + ":" + std::to_string(placed.line) + ": the panel at '" + placed.nodePath + "' of \"" +
                    placed.where + "\" has depth " + std::to_string(depth) + ", not above its window's " +
                    std::to_string(root->second.depth) + ": it would draw under the window");
        }
        std::set<std::string> told;
        for (const ScriptGenericCall& call : catalog.GetGenericCalls())
        {
            if (call.calleeClass != "WindowManager" || call.callee == "OpenWindowCore")
                continue;
            const bool popupForm = call.callee.compare(0, 9, "OpenPopup") == 0;
            if (!popupForm && call.callee.compare(0, 10, "OpenWindow") != 0)
                continue;
            const auto prefab = prefabOfWindow.find(call.typeArgument);
            if (prefab == prefabOfWindow.end())
                continue;  // the window rule above reports a window without its prefab
            const ContentPlacedScript& window = *roots[prefab->second].window;
            bool isPopup = false;
            for (const auto& [field, value] : window.setBools)
                isPopup = field == "isPopup" ? value : isPopup;
            if (isPopup == popupForm)
                continue;
            const std::string message = window.file + ":" + std::to_string(window.line) + ": '" + call.caller + "." +
                call.callerMethod + "' opens '" + call.typeArgument + "' with " + call.callee + ", but the window's prefab " +
                (isPopup ? "makes it a popup (drop isPopup, or open it with OpenPopup...)" :
                           "does not make it a popup (write isPopup on its '+ " + call.typeArgument + "' line)");
            if (told.insert(message).second)
                fault(message);
        }
    }

    // The classes declared in the C# files below folder (the toolkit's own
    // library), by name; none when the folder is not there.
    std::set<std::string> ReadDeclaredClasses(const std::filesystem::path& folder)
    {
        namespace fs = std::filesystem;
        std::set<std::string> classes;
        std::error_code error;
        if (!fs::is_directory(folder, error))
            return classes;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        {
            if (it->path().extension() != ".cs")
                continue;
            std::ifstream file(it->path());
            std::string word, previous;
            while (file >> word)
            {
                if (previous == "class" || previous == "struct")
                {
                    size_t n = 0;
                    while (n < word.size() && (std::isalnum(static_cast<unsigned char>(word[n])) || word[n] == '_'))
                        ++n;
                    if (n > 0)
                        classes.insert(word.substr(0, n));
                }
                previous = word;
            }
        }
        return classes;
    }

    // A window class runs when game code opens it through the window
    // manager (an Open... call given the class) or a scene places it; a
    // script component runs when a prefab or scene places it or game code
    // adds it (AddComponent<T> and the helpers that add one). Tests do not
    // count: the lint reads only the game's assemblies. A class that runs
    // nowhere is a fault unless Lint/unreached-classes.list names it with
    // its reason; a row naming a class that runs, or no such class, is a
    // fault too, so the list shrinks as the classes find their places. The
    // toolkit library's own classes (the tree's Game/UI/Toolkit) and base
    // classes, which run through the classes built on them, are outside the
    // rule. Content that keeps no such list (the engine's own fixtures,
    // whose scripts their test harnesses add) is outside it.
    void LintUnreachedClasses(const ContentSet& content, const ContentExpansion& expansion, const ScriptClassCatalog& catalog,
        const std::function<void(const std::string&)>& fault)
    {
        namespace fs = std::filesystem;
        fs::path contentFolder = fs::absolute(fs::path(content.folder)).lexically_normal();
        if (contentFolder.filename().empty())
            contentFolder = contentFolder.parent_path();
        const std::set<std::string> toolkit = ReadDeclaredClasses(contentFolder.parent_path() / "Game/UI/Toolkit");
        std::set<std::string> bases;
        for (const ScriptClassInfo& info : catalog.GetClasses())
            if (!info.bases.empty())
                bases.insert(info.bases.front());

        std::set<std::string> placed, opened, added;
        for (const ContentPlacedScript& script : expansion.placedScripts)
        {
            placed.insert(script.info->name);
            if (script.where.compare(0, 6, "scene ") == 0)
                opened.insert(script.info->name);
        }
        for (const ScriptGenericCall& call : catalog.GetGenericCalls())
        {
            if (call.calleeClass == "WindowManager" && call.callee.compare(0, 4, "Open") == 0)
                opened.insert(call.typeArgument);
            // The toolkit's animators' Begin<T> adds the animator it is given.
            if (call.callee.find("AddComponent") != std::string::npos || call.callee == "AddChild" ||
                call.callee == "CreateWidget" || call.callee == "Begin")
                added.insert(call.typeArgument);
        }

        struct Row
        {
            int line = 0;
            std::string reason;
        };
        const std::string listName = "Lint/unreached-classes.list";
        const std::string listPath = content.folder + "/" + listName;
        std::map<std::string, Row> rows;
        {
            std::ifstream file(listPath);
            if (!file)
                return;
            std::string line;
            for (int number = 1; std::getline(file, line); ++number)
            {
                const size_t comment = line.find('#');
                if (comment != std::string::npos)
                    line.resize(comment);
                std::istringstream words(line);
                std::string name, reason, word;
                if (!(words >> name))
                    continue;
                while (words >> word)
                    reason += (reason.empty() ? "" : " ") + word;
                if (reason.empty())
                    fault(listPath + ":" + std::to_string(number) + ": the row of '" + name +
                        "' gives no reason why the class runs nowhere");
                if (!rows.emplace(name, Row{ number, reason }).second)
                    fault(listPath + ":" + std::to_string(number) + ": '" + name + "' is listed twice");
            }
        }

        std::set<std::string> ruled;
        for (const ScriptClassInfo* info : catalog.GetBehaviours())
        {
            if (toolkit.count(info->name) != 0 || bases.count(info->name) != 0)
                continue;
            ruled.insert(info->name);
            const bool window = info->DerivesFrom("WindowBase");
            const bool runs = window ? opened.count(info->name) != 0 :
                placed.count(info->name) != 0 || added.count(info->name) != 0;
            const auto row = rows.find(info->name);
            // A development scene's class runs in the development build only.
            const bool developmentRow = row != rows.end() && row->second.reason.compare(0, 11, "development") == 0;
            if (runs && row != rows.end() && !(developmentRow && content.development))
                fault(listPath + ":" + std::to_string(row->second.line) + ": '" + info->name + "' is listed as running " +
                    "nowhere, but " + (window ? "game code opens it" : "it is placed or added by game code") +
                    ": remove its row");
            if (runs || row != rows.end())
                continue;
            if (window)
                fault("Content lint: window class '" + info->name + "' is opened by no game code (no WindowManager.Open... " +
                    "call given it): open it where a player reaches it, or list it in " + listName + " with the reason");
            else
                fault("Content lint: component class '" + info->name + "' is placed on no prefab or scene and added by no " +
                    "game code: place it where a player sees it, or list it in " + listName + " with the reason");
        }
        for (const auto& [name, row] : rows)
        {
            if (ruled.count(name) == 0)
                fault(listPath + ":" + std::to_string(row.line) + ": '" + name + "' is no window or component class the " +
                    "rule covers (a concrete script component of the scripts, not the toolkit's, no base class)");
        }
    }

    std::string ClassConstant(const ScriptClassInfo& info, const std::string& name, const std::string& value)
    {
        return "class '" + info.name + "' constant '" + name + "' = \"" + value + "\"";
    }
}

bool ReadContentTextKeys(const std::string& folder, std::set<std::string>& keys)
{
    std::map<std::string, std::string> texts;
    if (!ReadContentTexts(folder, texts))
        return false;
    for (const auto& [key, text] : texts)
        keys.insert(key);
    return true;
}

bool ReadContentTexts(const std::string& folder, std::map<std::string, std::string>& texts)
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
            std::string text = line.substr(equals + 1);
            const size_t first = text.find_first_not_of(" \t");
            text = first == std::string::npos ? std::string() : text.substr(first);
            text.erase(text.find_last_not_of(" \t\r") + 1);
            if (!key.empty())
                texts[key] = text;
        }
    }
    return true;
}

int LintContent(const ContentSet& content, const ContentExpansion& expansion, const ScriptClassCatalog& catalog,
    const ContentSpriteNames& sprites, const std::string& dataFolder)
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
        // The toolkit's widgets (labels, sprites, textures) keep optional
        // references of their own (a label's engine font, a material in
        // place of the font's or sheet's); left out, they are none.
        const bool toolkitWidget = placed.info->name.compare(0, 2, "UI") == 0 &&
            (placed.info->name == "UIWidget" || placed.info->DerivesFrom("UIWidget"));
        for (const ScriptStoredField& field : placed.info->fields)
        {
            if (field.referencedClass.empty() || toolkitWidget)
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

    // Texts the code tells apart by the shown text (a table whose name ends
    // in "DistinctTextKeys"): each key has its text, and no two are equal.
    std::map<std::string, std::string> textValues;
    ReadContentTexts(texts, textValues);
    for (const ScriptClassInfo& info : catalog.GetClasses())
    {
        for (const auto& [name, tableKeys] : info.distinctTextTables)
        {
            std::map<std::string, std::string> seen;  // text -> key
            for (const std::string& key : tableKeys)
            {
                const auto found = textValues.find(key);
                if (found == textValues.end())
                    continue;  // the text-key rule reports a key without its text
                const auto [at, fresh] = seen.emplace(found->second, key);
                if (!fresh)
                    fault("Content lint: class '" + info.name + "' table '" + name + "': the keys '" + at->second + "' and '" + key +
                        "' have the same text '" + found->second + "', which the code cannot tell apart");
            }
        }
    }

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

    // A switched-off button takes its tint's colour: the toolkit's own
    // (0, 0, 1, 1) turns a grey plate navy, so every button of the game
    // writes the grey it is switched off in. A prefab reaches several files;
    // each place is told once.
    std::set<std::string> toldTints;
    for (const ContentPlacedScript& placed : expansion.placedScripts)
    {
        const bool tint = placed.info->name == "UIStateTint" || placed.info->DerivesFrom("UIStateTint") ||
            placed.info->name == "UIPushButton" || placed.info->DerivesFrom("UIPushButton");
        if (!tint || std::find(placed.setFields.begin(), placed.setFields.end(), "disabledColor") != placed.setFields.end())
            continue;
        const std::string message = placed.file + ":" + std::to_string(placed.line) + ": the button at '" + placed.nodePath +
            "' keeps the toolkit's switched-off tint (0, 0, 1, 1), which turns its plate blue: write its grey "
            "(disabledColor={0.6, 0.6, 0.6, 1})";
        if (toldTints.insert(message).second)
            fault(message);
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

    // Sprite names: a sprite-name field (its name ends in "SpriteName",
    // any case) names a sprite of the sheet its component names; a
    // component with no sheet of its own takes the sheet of a component of
    // the same node; with none at all, the sprite is in some sheet. A sheet
    // field written "= null" or left out means the sprite draws from no sheet.
    auto sheetOf = [&expansion](const ContentPlacedScript& placed) {
        for (const auto& [field, asset] : placed.setAssets)
        {
            const std::string name = asset.compare(0, 8, "Atlases/") == 0 ? asset.substr(8) : asset;
            if (expansion.sheetSprites.count(name) != 0)
                return name;
        }
        return std::string();
    };
    auto sheetField = [](const ContentPlacedScript& placed) -> const ScriptStoredField* {
        for (const ScriptStoredField& field : placed.info->fields)
        {
            if (field.referencedClass == kContentSheetClass && !field.isArray)
                return &field;
        }
        return nullptr;
    };
    for (const ContentPlacedScript& placed : expansion.placedScripts)
    {
        const std::string at = placed.file + ":" + std::to_string(placed.line) + ": ";
        std::string sheet = sheetOf(placed);
        const ScriptStoredField* ownField = sheetField(placed);
        bool ownFieldEmpty = false;
        if (sheet.empty() && ownField != nullptr)
        {
            const bool bound = std::find(placed.boundFields.begin(), placed.boundFields.end(), ownField->name) !=
                placed.boundFields.end();
            const bool isNull = std::find(placed.nullFields.begin(), placed.nullFields.end(), ownField->name) !=
                placed.nullFields.end();
            ownFieldEmpty = !bound || isNull;
        }
        if (sheet.empty() && ownField == nullptr)
        {
            for (const ContentPlacedScript& other : expansion.placedScripts)
            {
                if (&other != &placed && other.where == placed.where && other.nodePath == placed.nodePath &&
                    !(sheet = sheetOf(other)).empty())
                    break;
            }
        }
        for (const auto& [field, text] : placed.setTexts)
        {
            if (!IsSpriteNameField(field) || text.empty())
                continue;
            const std::string what = "the sprite '" + text + "' of field '" + field + "' of '" + placed.info->name + "' at '" +
                placed.nodePath + "'";
            if (ownFieldEmpty)
                fault(at + what + " draws from no sheet: its '" + ownField->name + "' names none (write atlas=<sheet>)");
            else if (!sheet.empty() && expansion.sheetSprites.at(sheet).count(text) == 0)
                fault(at + what + " is not in the sheet '" + sheet + "'");
            else if (sheet.empty() && sprites.count(text) == 0)
                fault(at + what + " is in no sheet of " + content.folder + "/Atlases");
        }
    }

    // Guide steps point at a node: the target of each row of the guide's
    // display table (step|mode|target|...) is the name of a node, or a path
    // of names ending at one, of some prefab or scene; a one-character
    // target is one of the view's own lookups.
    const std::string guideTable = dataFolder + "/Resources/config/guide_display.txt";
    if (std::ifstream guide{ guideTable })
    {
        std::set<std::string> nodes;
        for (const ContentPlacedScript& placed : expansion.placedScripts)
        {
            nodes.insert(placed.nodePath);
            for (const std::string& below : placed.descendants)
                nodes.insert(placed.nodePath + "/" + below);
        }
        auto resolves = [&nodes](const std::string& target) {
            for (const std::string& node : nodes)
            {
                if (node == target || (node.size() > target.size() && node[node.size() - target.size() - 1] == '/' &&
                                          node.compare(node.size() - target.size(), target.size(), target) == 0))
                    return true;
            }
            return false;
        };
        std::string line;
        for (int number = 1; std::getline(guide, line); ++number)
        {
            if (line.empty() || line.compare(0, 2, "//") == 0)
                continue;
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '|');)
                fields.push_back(cell);
            if (fields.size() < 3)
                fault(guideTable + ":" + std::to_string(number) + ": a guide display row has a step, a mode and a target");
            else if (fields[2].size() != 1 && !resolves(fields[2]))
                fault(guideTable + ":" + std::to_string(number) + ": the guide step " + fields[0] + " points at '" + fields[2] +
                    "', which is no node of any prefab or scene");
        }
    }

    // Bundle names: every name a constant asks for (a string constant whose
    // name ends in "Bundle" or "BundleName", every entry of a read-only
    // table whose name ends in "Bundles") is built: a line of
    // Bundles/bundles.list, a bundle the content build writes itself (the
    // pictures of Bundles/pictures.list, the configuration tables) or a
    // prefab area; and every line of bundles.list is asked for by such a
    // constant.
    const std::string bundleList = content.folder + "/Bundles/bundles.list";
    const std::vector<std::pair<int, std::string>> listed = ReadListFirstWords(bundleList);
    std::set<std::string> built;
    for (const auto& [number, name] : listed)
        built.insert(name);
    for (const auto& [bundle, member] : expansion.pictureBundles)
        built.insert(bundle);
    for (const auto& [name, prefab] : content.prefabs)
        built.insert(prefab.area);
    for (const auto& [bundle, prefab] : content.prefabBundles)
        built.insert(bundle);
    std::set<std::string> asked;
    for (const ScriptClassInfo& info : catalog.GetClasses())
    {
        for (const auto& [name, value] : info.stringConstants)
        {
            if (!IsBundleNameConstant(name) || value.empty())
                continue;
            asked.insert(value);
            if (built.count(value) == 0)
                fault("Content lint: " + ClassConstant(info, name, value) + " is a bundle that nothing builds (" + bundleList +
                    ", pictures.list, prefabs.list or a prefab area)");
        }
        for (const auto& [name, values] : info.stringTables)
        {
            for (const std::string& value : values)
            {
                if (value.empty())
                    continue;
                asked.insert(value);
                if (built.count(value) == 0)
                    fault("Content lint: class '" + info.name + "' table '" + name + "' asks for the bundle '" + value +
                        "', which nothing builds (" + bundleList + ", pictures.list, prefabs.list or a prefab area)");
            }
        }
    }
    for (const auto& [number, name] : listed)
    {
        if (asked.count(name) == 0)
            fault(bundleList + ":" + std::to_string(number) + ": no bundle-name constant of the scripts asks for '" + name + "'");
    }

    // Pictures asked for by a prefix and a number (a constant whose name
    // ends in "PicturePrefix": "card_picture/" and a card's picture id):
    // some bundle or picture of that prefix is built, and every card of the
    // card table has its picture at each prefix that takes the picture id
    // ("card_picture/", and every constant named "...CardPicturePrefix").
    {
        std::set<std::string> pictures = built;
        for (const auto& [path, root] : expansion.resources)
            pictures.insert(path);
        auto builtWithPrefix = [&pictures](const std::string& prefix) {
            const auto at = pictures.lower_bound(prefix);
            return at != pictures.end() && at->compare(0, prefix.size(), prefix) == 0;
        };
        std::set<std::string> cardPrefixes;
        for (const ScriptClassInfo& info : catalog.GetClasses())
        {
            for (const auto& [name, value] : info.stringConstants)
            {
                if (!EndsWith(name, "PicturePrefix") || value.empty())
                    continue;
                if (!builtWithPrefix(value))
                    fault("Content lint: " + ClassConstant(info, name, value) +
                        " asks for pictures that nothing builds (Bundles/pictures.list)");
                if (value == "card_picture/" || EndsWith(name, "CardPicturePrefix"))
                    cardPrefixes.insert(value);
            }
        }
        // Pictures asked for by name at the call: a literal (a constant is
        // one in the built code), or the literal start of a concatenation,
        // passed to the resources' bundle loads, the picture loads that hand
        // their name on to them, or the background's change, which prefixes
        // its BundlePrefix.
        std::string backgroundPrefix;
        if (const ScriptClassInfo* background = catalog.Find("BackGroundWindow"))
        {
            for (const auto& [name, value] : background->stringConstants)
                backgroundPrefix = name == "BundlePrefix" ? value : backgroundPrefix;
        }
        // A script component that no prefab or scene places, and that no
        // script adds, never runs: what it would ask for is not checked.
        // A placed class places its bases too, whose methods it runs.
        std::set<std::string> placedClasses;
        auto place = [&](const ScriptClassInfo* info) {
            if (info == nullptr)
                return;
            placedClasses.insert(info->name);
            placedClasses.insert(info->bases.begin(), info->bases.end());
        };
        for (const ContentPlacedScript& placed : expansion.placedScripts)
            place(placed.info);
        for (const ScriptGenericCall& call : catalog.GetGenericCalls())
            place(catalog.Find(call.typeArgument));
        auto neverRuns = [&](const std::string& name) {
            const ScriptClassInfo* info = catalog.Find(name);
            return info != nullptr && info->layout && placedClasses.count(name) == 0;
        };
        std::set<std::string> toldPictures;
        for (const ScriptStringCall& call : catalog.GetStringCalls())
        {
            if (neverRuns(call.caller))
                continue;
            const bool load = (call.calleeClass == "ResourcesManager" &&
                                  (call.callee == "LoadBundle" || call.callee == "LoadBundleEx")) ||
                (call.callee == "LoadPicture" &&
                    (call.calleeClass == "CastPresentation" || call.calleeClass == "PlayerEntryButton"));
            const bool changeBackground = call.calleeClass == "BackGroundWindow" && call.callee == "ChangeTo";
            if (!((load || changeBackground) && call.parameter == 0))
                continue;
            const std::string name = (changeBackground ? backgroundPrefix : std::string()) + call.text;
            if (call.isPrefix ? builtWithPrefix(name) : pictures.count(name) != 0)
                continue;
            const std::string message = "Content lint: '" + call.caller + "." + call.callerMethod + "' asks '" +
                call.calleeClass + "." + call.callee + "' for " + (call.isPrefix ? "pictures named '" + name + "...'" :
                "the picture '" + name + "'") + ", which nothing builds (Bundles/pictures.list)";
            if (toldPictures.insert(message).second)
                fault(message);
        }

        const std::string cardTable = dataFolder + "/Resources/config/card.txt";
        std::ifstream cards(cardTable);
        std::string line;
        for (int number = 1; !cardPrefixes.empty() && std::getline(cards, line); ++number)
        {
            if (line.empty() || line.compare(0, 2, "//") == 0)
                continue;
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '|');)
                fields.push_back(cell);
            if (fields.size() < 4)
                continue;
            for (const std::string& prefix : cardPrefixes)
            {
                if (built.count(prefix + fields[3]) == 0)
                    fault(cardTable + ":" + std::to_string(number) + ": the card " + fields[0] + " (" + fields[1] +
                        ") has no picture bundle '" + prefix + fields[3] + "' (Bundles/pictures.list)");
            }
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
    if (hasWindowFolder)
        LintWindowOpens(expansion, catalog, windowFolder, fault);
    LintUnreachedClasses(content, expansion, catalog, fault);
    LintPhysics(expansion, fault);
    LintParticleRenderers(expansion, fault);
    LintControlCaptions(content, expansion, fault);
    return faults;
}
