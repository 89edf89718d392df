// Expands prefab and scene descriptions into the object form the data build
// writes: a GameObject and a Transform per node, a component object per
// "+" line (engine classes with their stored fields by name, script
// components as MonoBehaviours whose script asset and stored fields come
// from the script class catalog), includes copied in place, and child paths
// resolved to references inside the same tree.
#pragma once

#include "Tools/DataBuild/ContentDescription.h"
#include "Tools/DataBuild/DataDescription.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ScriptClassCatalog;
struct ScriptClassInfo;

// A field bound by path, recorded for the window foundation: the prefab,
// the component's node path and class, the field and the path bound.
struct ContentBoundPath
{
    std::string nodePath;
    std::string className;
    std::string field;
    std::string path;
};

// A script component as placed, for the lint: where it was written and
// which of its reference fields a binding line (or "= null") covers.
struct ContentPlacedScript
{
    const ScriptClassInfo* info = nullptr;
    std::string file;
    int line = 0;
    std::string where;      // the prefab's resources path or "scene <name>"
    std::string nodePath;   // the component's node, from the root
    std::vector<std::string> boundFields;
    std::vector<std::string> setFields;
    std::vector<std::pair<std::string, std::string>> setTexts;  // string fields written: field, text
    std::vector<std::string> descendants;  // every node below the component's, as a path from it
};

class ContentExpander
{
public:
    // Finds a prefab's parsed description by its name (the file name
    // without ".prefab"); null when there is none.
    typedef std::function<const ContentFile*(const std::string& name)> PrefabFinder;

    // Objects are appended to out with path IDs from firstPathID on.
    ContentExpander(const ScriptClassCatalog& catalog, PrefabFinder prefabs, DataDescription& out, int firstPathID = 1);

    // Expands every root of file (a prefab has one, a scene any number).
    // rootObjects receives each root's GameObject path ID. On the first
    // error logs "<file>:<line>: <what>" and returns false.
    bool Expand(const ContentFile& file, std::vector<int>& rootObjects);

    // The script asset of a class in this file, made on first use; a
    // script asset given by UseScriptAssets is used instead.
    int ScriptAsset(const ScriptClassInfo& info);
    // Script components refer to these assets (in another file) in place
    // of assets of their own: class name -> {file ID, path ID}.
    void UseScriptAssets(const std::map<std::string, std::pair<int, int>>& assets) { m_ExternalScripts = assets; }

    int NextPathID() const { return m_NextPathID; }
    const std::vector<ContentBoundPath>& GetBoundPaths() const { return m_BoundPaths; }
    const std::vector<ContentPlacedScript>& GetPlacedScripts() const { return m_PlacedScripts; }

    // Adds a MonoScript object for info at pathID to out (for main data's
    // script assets).
    static void AddScriptAssetObject(const ScriptClassInfo& info, int pathID, DataDescription& out);

private:
    struct Built;
    bool Resolve(const ContentNode& node, std::vector<std::string>& includeStack, ContentNode& resolved);
    bool Emit(const ContentNode& node, int parentTransform, const std::string& parentPath, Built& built);
    bool Bind(const Built& built);
    bool ResolvePath(const Built& from, const std::string& path, const ContentNode& where, int line,
        const std::string& wantedClass, DescriptionValue& reference);

    const ScriptClassCatalog& m_Catalog;
    PrefabFinder m_Prefabs;
    DataDescription& m_Out;
    int m_NextPathID;
    std::map<std::string, int> m_ScriptAssets;
    std::map<std::string, std::pair<int, int>> m_ExternalScripts;
    std::vector<ContentBoundPath> m_BoundPaths;
    std::vector<ContentPlacedScript> m_PlacedScripts;
    // Trees with their includes copied in; the records above point into them.
    std::deque<ContentNode> m_Resolved;
};
