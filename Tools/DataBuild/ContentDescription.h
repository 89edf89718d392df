// The text form of the game's prefabs and scenes (Content/Prefabs/<Area>/
// <name>.prefab, Content/Scenes/<name>.scene). Indentation is the hierarchy;
// '#' starts a comment outside strings.
//
//   Window at 0,10 layer 5              a node: its name, then optional
//     + UIPanel depth=3                 at X,Y[,Z], scale S or X,Y,Z, turn Y,
//                                       lean X, inactive, layer N
//     + LoginWindow title="Login" sliced   "+ Class" adds a component with
//       .okButton = Buttons/Ok:ButtonBase  field=value pairs (a bare word sets
//       .rows = [List/A, List/B]           a bool field); a line starting with
//     Buttons                              '.' binds a reference field of the
//       Ok                                 component above it by the child path
//         + ButtonBase                     from the component's node (":Class"
//     include rowItem as Row_1 at 0,-40    picks a component; "= null" binds
//                                          nothing on purpose)
//
// On a script component's '+' line a reference field takes a shared asset's
// name ("atlas=common", "mTexture=Textures/card_7", "frames=[a, b]"), and
// short forms stand for stored fields: "depth" for mDepth, "sprite" for
// mSpriteName, "size=WxH" for the width and height, a bare enum member
// ("sliced") for its field; "+ BoxCollider auto" takes the node's widget
// rectangle.
//
// "include <prefab> [as <Name>]" copies another prefab's whole tree in place
// (stored prefabs are flat). A prefab has exactly one root node; a scene any
// number. Values use the data description's value syntax.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct ContentPair
{
    std::string field;
    std::string valueText;  // as written; a bare word stores "true"
    int line = 0;
};

struct ContentBinding
{
    std::string field;
    std::vector<std::string> paths;  // each "A/B" or "A/B:Class"
    bool isList = false;
    bool isNull = false;
    int line = 0;
};

struct ContentComponent
{
    std::string className;
    std::vector<ContentPair> pairs;
    std::vector<ContentBinding> bindings;
    int line = 0;
};

struct ContentNode
{
    std::string name;
    std::string file;  // the description it was written in
    int line = 0;
    float position[3] = { 0, 0, 0 };
    float scale[3] = { 1, 1, 1 };
    float turn = 0;  // degrees about the vertical axis
    float lean = 0;  // degrees about the horizontal (x) axis, after the turn
    bool active = true;
    int layer = 0;
    std::vector<ContentComponent> components;
    std::vector<ContentNode> children;
    // "include": the prefab copied in place of this node's own contents.
    std::string include;
    bool renamed = false;  // "as" gave the name
    // Which options the line gave (an include keeps the included root's own otherwise).
    bool hasPosition = false, hasScale = false, hasTurn = false, hasLean = false, hasActive = false, hasLayer = false;
};

struct ContentFile
{
    std::string fileName;
    std::vector<ContentNode> roots;
};

// Parses a prefab or scene text; fileName names it in messages. On the
// first error logs "<fileName>:<line>: <what>" and returns false: a bad
// indentation, an unknown node option, a '.' line without a component, an
// unclosed string or list.
bool ParseContentFile(const std::string& text, const std::string& fileName, ContentFile& out);
bool ReadContentFile(const std::string& path, ContentFile& out);
