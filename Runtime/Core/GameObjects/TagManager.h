// Names behind the numbers a GameObject stores: the tag registry (tag name <->
// tag id) and the 32 layer names. The registries are process-wide so look-ups
// need no manager. They start with the built-in tags and layers; reading the
// project's tag settings re-registers the defaults and adds the stored user
// tags (ids from 20000) and user layers (8 to 31). Main thread only.
#pragma once

#include <string>

// Tag ids below 20000 are built in; stored user tags start here.
constexpr unsigned kFirstUserTagID = 20000;

// The tag id of a name, -1 when the name is not registered (case-sensitive).
int StringToTag(const std::string& name);
// The name of a tag id, the empty string when the id has no name.
const std::string& TagToString(unsigned tagID);

// The layer index of a name, -1 when no layer has that name.
int StringToLayer(const std::string& name);
// The name of layer 0 to 31 (empty when unnamed). Any other index logs
// "Layer index out of bounds" as an error and returns the empty string.
const std::string& LayerToString(unsigned index);

// Adds name <-> id. The first registration of a name and of an id wins; a
// repeated non-empty name or a repeated id logs a plain message.
void RegisterTag(unsigned tagID, const std::string& name);
// Names layer index (0 to 31; others are ignored) unless it already has a
// name; a repeated non-empty name or an already named slot logs a message.
void RegisterLayer(unsigned index, const std::string& name);
// Empties both registries and registers the built-in tags ("Untagged",
// "Respawn", "Finish", "EditorOnly", "MainCamera", "GameController",
// "Player") and layers ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI").
void RegisterDefaultTagsAndLayers();
