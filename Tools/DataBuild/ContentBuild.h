// The game's content build: reads every description below a content folder
// (Prefabs/<Area>/<name>.prefab, Scenes/<name>.scene in the order of
// Scenes/scenes.list) once, and writes the data folder the player runs:
//
//   mainData              the managers (time, delayed calls, player, input,
//                         build settings with the scene list as its levels,
//                         graphics, quality, tags and layers, the shader map,
//                         the resources index, the script host with its
//                         assemblies and one script asset per script
//                         component class the content places), then level
//                         0, the first scene
//   level<N>              the other scenes (level N + 1 of the build is
//                         the file level<N>, as the build settings name them)
//   resources.assets      every prefab, loadable by Resources.Load at
//                         "<Area>/<name>" (no level's shared assets: a
//                         level load reads only what its scene refers to)
//   Raw/<Area>.nuvra3d    one asset bundle per prefab area, in the streaming
//                         assets, an uncompressed bundle file (member
//                         "CAB-<area>") whose assets are the area's prefabs
//                         under the same paths, the first its main asset
//   prefab-paths.rec      each prefab's bound paths: prefab, node, class,
//                         field, path (tab separated)
//   Raw/<config>.nuvra3d  the configuration tables that the table generator
//                         wrote into Resources/config, one text asset each
//                         by the table's name, in the bundle named by the
//                         scripts' ConfigAssets.BundleName
//   sprite-sheets.rec     each sheet's sprites, for content whose scripts
//                         have no toolkit sheet class (with it, the sheet
//                         component at "Atlases/<sheet>" holds them): sheet,
//                         sprite, x, y, width, height (texture pixels, y
//                         from the top), border and padding (left, bottom,
//                         right, top), tab separated; the sheets themselves
//                         (Atlases/<sheet>.atlas, drawn by the art tool and
//                         packed by the engine's packer) are a texture and a
//                         material each in the shared assets, named after
//                         the sheet;
//                         the pictures of Textures/<group>.textures (the
//                         same recipes, drawn by the art tool) are a
//                         texture each, at "Textures/<name>"
//
// Every output is made in memory first and written only when all of them
// were made, each to a temporary file renamed over the old one, so a failed
// build leaves the previous files whole.
#pragma once

#include "Tools/DataBuild/ContentDescription.h"
#include "Tools/DataBuild/ContentExpander.h"
#include "Tools/DataBuild/DataDescription.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class ScriptClassCatalog;

struct ContentPrefab
{
    std::string area;
    // The folders between the area and the file ("UiEffect" for
    // Prefabs/Effect/UiEffect/<name>.prefab), empty for a file of the area.
    std::string folder;
    std::string name;
    ContentFile file;
};

// The content folder parsed once: the one form the build and the lint read.
struct ContentSet
{
    std::string folder;
    std::map<std::string, ContentPrefab> prefabs;  // by prefab name
    std::vector<ContentFile> scenes;               // level order
    std::vector<std::string> sceneNames;
    std::vector<std::string> sheets;               // Atlases/<sheet>.atlas, by name
    std::vector<std::string> pictureGroups;        // Textures/<group>.textures, by name
    std::vector<std::string> shaders;              // Shaders/<name>.shader, by file name
    std::vector<std::string> clips;                // Clips/<name>.clip, by name
    // Bundles/pictures.list: a bundle name and the picture it holds.
    std::vector<std::pair<std::string, std::string>> pictureBundles;
    // Bundles/prefabs.list: a bundle name and the prefab it holds.
    std::vector<std::pair<std::string, std::string>> prefabBundles;
    std::string artFolder;                         // where the art tool drew the sheets
    bool development = false;                      // a development build (Debug.isDebugBuild)
    std::vector<std::string> developmentScenes;    // development-only scenes left out
};

// Reads every prefab and scene below folder. False with "<file>:<line>:
// <what>" logged on a bad description, a prefab name used in two areas, a
// scene list naming a scene that does not exist, or no scene at all.
// A scene the list marks "development" is read and checked but kept only
// when development is set; otherwise its name goes to developmentScenes.
bool ReadContentSet(const std::string& folder, ContentSet& out, bool development = false);

// The path Resources.Load finds a prefab at.
std::string ContentResourcePath(const ContentPrefab& prefab);

// Everything the content expands to, before it is encoded.
struct ContentExpansion
{
    DataDescription shared;
    DataDescription mainData;
    std::vector<DataDescription> levels;               // levels 1 and up
    std::vector<std::pair<std::string, int>> resources; // resources path, root GameObject in shared
    std::vector<ContentPlacedScript> placedScripts;    // every script component placed
    std::string boundPaths;                            // the prefab-paths.rec text
    std::set<std::string> spriteNames;                 // every sprite of every sheet
    std::map<std::string, std::set<std::string>> sheetSprites;  // sheet name, its sprites
    std::string spriteRecords;                         // the sprite-sheets.rec text
    std::vector<std::pair<std::string, int>> shaders;  // declared name, Shader in shared
    // Each area's bundle, then each bundle of Bundles/prefabs.list: the
    // bundle's name and its member file.
    std::vector<std::pair<std::string, DataDescription>> areaBundles;
    // Bundles of their own, bundle name and member file: the pictures of
    // Bundles/pictures.list and the configuration tables' bundle.
    std::vector<std::pair<std::string, DataDescription>> pictureBundles;
};

// Expands every prefab and scene. False, with "<file>:<line>: <what>"
// logged, on the first description that does not expand.
bool ExpandContent(const ContentSet& content, const ScriptClassCatalog& catalog, const std::string& dataFolder,
    ContentExpansion& out);

// Writes the data folder's files from content, with script classes from the
// catalog. False, with the reason logged, when any description does not
// expand or any output cannot be written.
bool BuildContent(const ContentSet& content, const ScriptClassCatalog& catalog, const std::string& dataFolder);
