/*
 * Finds GUISkin behaviours in a parsed description and reports each style picture that cannot be
 * traced to a sprite in a sheet manifest. The objects are first indexed by path ID, which serves
 * both to recognise a skin through its script and to resolve its picture references. Each
 * reference then passes a chain of tests, and the first one it fails adds one message and ends the
 * work on it. Manifests are read from disk when first needed and kept for the length of one call.
 */
#include "Tools/DataBuild/SkinPictureLint.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
    // Matches only a path of a single step, so a nested assignment such as a.b is not found under
    // either name. The first match wins, and the pointer refers into the description.
    const DescriptionAssignment* FindField(const DescriptionObject& object, const char* name)
    {
        for (const DescriptionAssignment& field : object.fields)
            if (field.path.size() == 1 && field.path[0].name == name)
                return &field;
        return nullptr;
    }

    // The picture references of a style value and everything it holds (a
    // style's font is not a picture).
    void CollectReferences(const DescriptionValue& value, std::vector<const DescriptionValue*>& out)
    {
        if (value.kind == DescriptionValue::kReference)
            out.push_back(&value);
        // Only named members have an entry in names, so the index is checked before the name is
        // read; unnamed items are always searched.
        for (size_t i = 0; i < value.items.size(); ++i)
            if (i >= value.names.size() || value.names[i] != "m_Font")
                CollectReferences(value.items[i], out);
    }

    // The sprite names of "<folder>/<sheet>.sprites", cached per sheet; an
    // unreadable manifest lists none.
    const std::set<std::string>& DrawnSprites(const std::string& folder, const std::string& sheet,
        std::map<std::string, std::set<std::string>>& cache)
    {
        auto found = cache.find(sheet);
        if (found != cache.end())
            return found->second;
        // The entry is made before the file is opened, so a manifest that cannot be read is
        // remembered as an empty set and not tried again. The returned reference stays valid as
        // more sheets are added, because a std::map does not move its nodes.
        std::set<std::string>& names = cache[sheet];
        std::ifstream manifest(folder + "/" + sheet + ".sprites");
        std::string line;
        while (std::getline(manifest, line))
        {
            std::istringstream words(line);
            std::string name;
            // Takes the first word of each line as the sprite name and passes over the header
            // line, which starts with the word sheet.
            if (words >> name && name != "sheet")
                names.insert(name);
        }
        return names;
    }
}

void LintSkinPictures(const DataDescription& description, const std::string& folder, std::vector<std::string>& faults)
{
    std::map<int, const DescriptionObject*> byPath;
    // When two objects share a path ID, the later one replaces the earlier in this index.
    for (const DescriptionObject& object : description.objects)
        byPath[object.pathID] = &object;
    // A behaviour counts as a skin only when its m_Script points to an object of this same file
    // whose m_ClassName is GUISkin. A missing field or an unresolved reference means it is no skin
    // and reports nothing.
    auto isSkinScript = [&](const DescriptionObject& behaviour) {
        const DescriptionAssignment* script = FindField(behaviour, "m_Script");
        if (script == nullptr || script->value.kind != DescriptionValue::kReference || script->value.fileID != 0)
            return false;
        auto target = byPath.find(script->value.pathID);
        if (target == byPath.end())
            return false;
        const DescriptionAssignment* className = FindField(*target->second, "m_ClassName");
        return className != nullptr && className->value.text == "GUISkin";
    };
    std::map<std::string, std::set<std::string>> manifests;
    const std::string& file = description.fileName;
    for (const DescriptionObject& skin : description.objects)
    {
        // The class may be written by name or by number, so both spellings are tested.
        if (skin.className != "MonoBehaviour" && skin.className != "114")
            continue;
        if (!isSkinScript(skin))
            continue;
        for (const DescriptionScriptField& field : skin.scriptFields)
        {
            // Compares only the first eight characters, so that longer types that begin with
            // GUIStyle, such as arrays of it, are checked too.
            if (field.type.compare(0, 8, "GUIStyle") != 0)
                continue;
            std::vector<const DescriptionValue*> references;
            CollectReferences(field.value, references);
            for (const DescriptionValue* reference : references)
            {
                // A reference without a line of its own is reported at the line of the field that
                // holds it.
                const int line = reference->line > 0 ? reference->line : field.line;
                const std::string at = file + ":" + std::to_string(line) + ": the skin's field '" + field.name + "' ";
                if (reference->fileID != 0)
                {
                    faults.push_back(at + "shows a picture of another file; the skin's pictures are its own");
                    continue;
                }
                // A null reference shows no picture, which is allowed.
                if (reference->pathID == 0)
                    continue;
                auto target = byPath.find(reference->pathID);
                if (target == byPath.end() ||
                    (target->second->className != "Texture2D" && target->second->className != "28"))
                {
                    faults.push_back(at + "shows &" + std::to_string(reference->pathID) +
                                     ", which is no picture of this file");
                    continue;
                }
                const DescriptionAssignment* png = FindField(*target->second, "png");
                const std::string picture = "the picture &" + std::to_string(reference->pathID);
                const size_t slash = png != nullptr ? png->value.text.find('/') : std::string::npos;
                const std::string& path = png != nullptr ? png->value.text : std::string();
                if (png == nullptr || png->value.kind != DescriptionValue::kString || slash == std::string::npos ||
                    path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0)
                {
                    faults.push_back(at + "shows " + picture +
                                     ", which the art tool does not draw (png = \"<sheet>/<name>.png\")");
                    continue;
                }
                const std::string sheet = path.substr(0, slash);
                // For "ui/button.png" the slash is at 2 and the size is 13, so the name is the 13
                // - 4 - 2 - 1 = 6 characters from index 3: "button". The length cannot go below
                // zero, because the path is known to end in ".png", which leaves the slash before
                // that suffix.
                const std::string name = path.substr(slash + 1, path.size() - 4 - slash - 1);
                if (DrawnSprites(folder, sheet, manifests).count(name) == 0)
                    faults.push_back(at + "shows " + picture + " (\"" + path + "\"), which no recipe of the sheet '" +
                                     sheet + "' draws");
            }
        }
    }
}
