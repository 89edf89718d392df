// The content lint: reads the content as the build expands it, against the
// built script classes, and reports every place where the content and the
// code disagree, each naming the file and line, or the class and constant:
//
//   - every reference field of every script component placed in a prefab
//     or scene is bound by path, or written "= null" on purpose;
//   - a placed class's child-path constants name nodes below the node it is
//     placed on: string constants whose names end in "Path" or "ButtonName"
//     (a path from the component's node, '/' between names);
//   - every text key constant (a string constant whose name holds "TextId"
//     or ends in "TextKey", the table generator's rule) has its text in
//     Content/Texts;
//   - every window class (a concrete script component deriving from
//     WindowBase) has its prefab where the window manager looks for it:
//     WindowManager's PrefabFolder constant followed by the class name with
//     its first character lower-cased;
//   - every sprite-name constant (a string constant whose name ends in
//     "SpriteName") names a sprite of the atlases;
//   - every symbol line of an atlas names a font sprite and a sprite of
//     that atlas;
//   - a text label placed with a text that starts with the text table's
//     key marker names a key of Content/Texts;
//   - every sprite-name field set on a placed component (its name ends in
//     "SpriteName", any case) names a sprite of the sheet the component
//     names (its sheet field, or a sheet's material or texture), else of
//     the sheet of a component on the same node, else of some sheet; a
//     component whose sheet field is null or unset draws from no sheet;
//   - every bundle-name constant (a string constant whose name ends in
//     "Bundle" or "BundleName", each entry of a static read-only string
//     table whose name ends in "Bundles") is built: a line of
//     Bundles/bundles.list, a bundle of Bundles/pictures.list, the
//     configuration tables' bundle or a prefab area; and every line of
//     bundles.list is asked for by one of them;
//   - every guide step's target (the target column of the data folder's
//     config/guide_display table) is a node of some prefab or scene, by
//     name or by a path ending at it.
//   - no collider stands on layer 2, which touches' rays skip, and the
//     physics settings let rays hit the widgets' trigger colliders;
//   - every particle renderer names a material and stands beside a
//     particle system on its node.
//   - every window prefab's root carries a UIPanel beside its window, and
//     every window the scripts open through the window manager's generic
//     open calls is a popup (isPopup on its prefab root) exactly when it is
//     opened with an OpenPopup... call; every panel nested in a window's
//     prefab has a depth above the window's panel, under which it would
//     draw;
//   - every window class is opened by the scripts (a WindowManager
//     Open... call given it) and every script component is placed on a
//     prefab or scene or added by the scripts (AddComponent), unless the
//     content's Lint/unreached-classes.list names it with its reason; a row
//     whose class runs, or names no such class, is a fault. The toolkit's
//     own classes (the tree's Game/UI/Toolkit) and base classes are outside.
#pragma once

#include "Tools/DataBuild/ContentBuild.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The sprite names every atlas of the content defines.
typedef std::set<std::string> ContentSpriteNames;

// Checks the expanded content; every fault is logged as an error. Returns
// the number of faults.
int LintContent(const ContentSet& content, const ContentExpansion& expansion, const ScriptClassCatalog& catalog,
    const ContentSpriteNames& sprites, const std::string& dataFolder);

// Reads the text keys of every "<key> = <text>" line of the .rec files in
// folder; false when the folder cannot be read.
bool ReadContentTextKeys(const std::string& folder, std::set<std::string>& keys);
// The texts of the folder's text files by key (the last line of a key wins).
bool ReadContentTexts(const std::string& folder, std::map<std::string, std::string>& texts);
