// Expands prefab and scene descriptions into the object form the data build
// writes: a GameObject and a Transform per node, a component object per
// "+" line (engine classes with their stored fields by name, script
// components as MonoBehaviours whose script asset and stored fields come
// from the script class catalog), includes copied in place, child paths
// resolved to references inside the same tree, and reference fields named
// after shared assets left for the build to resolve across files.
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
struct ScriptStoredField;

// The toolkit's sprite sheet component; "atlas=" on a '+' line sets the
// component's one field of this class.
constexpr const char* kContentSheetClass = "UISpriteSheet";

// A reference field set on a '+' line by the name of a shared asset (a
// sheet, a picture, a shader), resolved by the build once the shared assets
// are made: "+ UIAtlasSprite atlas=common", "mTexture=Textures/card_7".
struct ContentAssetReference
{
    int objectPathID = 0;             // the component's object
    std::string field;                // its stored field
    std::vector<std::string> names;   // one name, or the names of a list
    bool isList = false;
    std::string fieldClass;           // the class the field holds
    std::string className;            // the component's class, for messages
    std::string file;
    int line = 0;
};

// Every object a node was expanded to, for the build's table of shared
// assets: the node's path, the class and the object.
struct ContentPlacedObject
{
    std::string nodePath;
    int classID = -1;
    const ScriptClassInfo* script = nullptr;
    int pathID = 0;
};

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
    // Node bindings: field, and the bound path from the component's node
    // ("Mark:UIAtlasSprite" names the node Mark below it and its class).
    std::vector<std::pair<std::string, std::string>> boundTargets;
    std::vector<std::string> setFields;
    std::vector<std::pair<std::string, std::string>> setTexts;  // string fields written: field, text
    std::vector<std::pair<std::string, std::string>> setNumbers;  // number and enum fields written: field, value
    std::vector<std::pair<std::string, bool>> setBools;  // bool fields written (a bare name is true): field, value
    std::vector<std::pair<std::string, std::string>> setAssets;  // single reference fields naming a shared asset: field, name
    std::vector<std::string> nullFields;  // reference fields written "= null" on purpose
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
    const std::vector<ContentAssetReference>& GetAssetReferences() const { return m_AssetReferences; }
    const std::vector<ContentPlacedObject>& GetPlacedObjects() const { return m_PlacedObjects; }

    // The stored field a name on a '+' line sets: the field of that name,
    // else its short form: "depth" for mDepth, "sprite" for mSpriteName,
    // "atlas" for the one field that holds a sprite sheet. Null for none.
    static const ScriptStoredField* FindShortField(const ScriptClassInfo& info, const std::string& name);

    // Adds a MonoScript object for info at pathID to out (for main data's
    // script assets).
    static void AddScriptAssetObject(const ScriptClassInfo& info, int pathID, DataDescription& out);

private:
    struct Built;
    bool Resolve(const ContentNode& node, std::vector<std::string>& includeStack, ContentNode& resolved);
    bool Emit(const ContentNode& node, int parentTransform, const std::string& parentPath, Built& built);
    bool Bind(const Built& built);
    bool SetScriptPair(const ScriptClassInfo& script, const ContentPair& pair, const std::string& file, int pathID,
        DescriptionObject& object, ContentPlacedScript& record);
    bool ResolvePath(const Built& from, const std::string& path, const ContentNode& where, int line,
        const std::string& wantedClass, DescriptionValue& reference);

    const ScriptClassCatalog& m_Catalog;
    PrefabFinder m_Prefabs;
    DataDescription& m_Out;
    int m_NextPathID;
    std::map<std::string, int> m_ScriptAssets;
    std::map<std::string, std::pair<int, int>> m_ExternalScripts;
    std::vector<ContentBoundPath> m_BoundPaths;
    // The nodes from the root down to the one being bound, which a path's
    // ".." steps climb.
    std::vector<const Built*> m_Ancestry;
    std::vector<ContentPlacedScript> m_PlacedScripts;
    std::vector<ContentAssetReference> m_AssetReferences;
    std::vector<ContentPlacedObject> m_PlacedObjects;
    // Trees with their includes copied in; the records above point into them.
    std::deque<ContentNode> m_Resolved;
};
