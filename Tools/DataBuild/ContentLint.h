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
//   - no collider stands on layer 2, which touches' rays skip, and the
//     physics settings let rays hit the widgets' trigger colliders.
#pragma once

#include "Tools/DataBuild/ContentBuild.h"

#include <set>
#include <string>
#include <vector>

// The sprite names every atlas of the content defines.
typedef std::set<std::string> ContentSpriteNames;

// Checks the expanded content; every fault is logged as an error. Returns
// the number of faults.
int LintContent(const ContentSet& content, const ContentExpansion& expansion, const ScriptClassCatalog& catalog,
    const ContentSpriteNames& sprites);

// Reads the text keys of every "<key> = <text>" line of the .rec files in
// folder; false when the folder cannot be read.
bool ReadContentTextKeys(const std::string& folder, std::set<std::string>& keys);
