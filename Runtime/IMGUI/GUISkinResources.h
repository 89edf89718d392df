// The built-in GUI skins: slot 0 is the default skin, the built-in resource
// "GameSkin/GameSkin.guiskin", loaded on first request. Slots 1 and 2 are
// never filled.
#pragma once

class Object;

// Null for an empty slot, an index outside 0-2, or a built-in file without
// the skin.
Object* GetBuiltinGUISkin(int slot);
