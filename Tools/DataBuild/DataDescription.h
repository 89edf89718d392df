// The text form of a serialized file's contents, read by the data-build tool.
// One statement a line; '#' starts a comment outside strings.
//
//   format 9                      file layout settings (before any object):
//   version "4.6.1f1"             format, version, platform, typetrees,
//   platform 9                    longpathids, endian little|big
//   external shared "sharedassets0.assets" [type 0] [guid <32 hex digits>]
//   object 1 TimeManager          an object: path ID, then class name or ID
//     "Fixed Timestep" = 0.02     indented lines set its fields
//     m_LocalPosition = {x = 0, y = 1.5, z = 0}
//     m_LocalPosition.y = 2       a dotted path reaches a member,
//     m_Component[0].second = &3  [n] an element of an array
//     m_Children = [&4, &5]       lists; &n refers to path n of this file,
//     m_Father = &shared:7        &name:n to path n of an external, null to none
//     m_Name = "Main \"Camera\""  strings take \" \\ \n \t and \xHH escapes
//   object 7 114 raw "2a000000 01"   stored bytes as given (any class ID)
//     m_Script = file "Lit.shader"   a string from a file in the
//                                    description's folder
//     m_Script = builtin "Font.shader"   the engine's own shader text
//     script float speed = 2.5    a script component's stored field, after
//     script ref GameObject target = &3   the component's own ones, in the
//     script int[] steps = [1, 2]  order given (type, name, value)
//     path = crc32 "Body/Arm"     the CRC-32 of a name (animation hashes)
//     m_PackageData = package "Quad.graph"   a procedural package compiled
//                                    from its text form in the folder
//
// A list or a brace group may run over several lines. Members in braces are
// named (x = 0) or positional (in the order of the stored fields).
#pragma once

#include "Tools/DataBuild/SerializedFileWriter.h"

#include <memory>
#include <string>
#include <vector>

class TypeTree;

struct DescriptionValue
{
    enum Kind
    {
        kNumber,     // text holds the literal as written
        kString,     // text holds the decoded bytes
        kBool,
        kReference,  // fileID, pathID
        kNull,       // the null reference
        kList,       // items
        kStruct,     // items with names (an empty name is positional)
    };

    Kind kind = kNumber;
    std::string text;
    bool boolean = false;
    int fileID = 0;
    int pathID = 0;
    std::vector<DescriptionValue> items;
    std::vector<std::string> names;
    int line = 0;
};

// One step of a field path: a member name, or an array index when index >= 0.
struct FieldPathStep
{
    std::string name;
    int index = -1;
};

struct DescriptionAssignment
{
    std::vector<FieldPathStep> path;
    std::string pathText;  // as written, for messages
    DescriptionValue value;
    int line = 0;
};

// One stored field of a script component: its type as the script declares
// it (bool, byte, int, float, double, string, Vector2, Vector3, Vector4,
// Quaternion, Color, Color32, "ref <Class>", or one of these with "[]").
struct DescriptionScriptField
{
    std::string type;
    std::string name;
    DescriptionValue value;
    int line = 0;
};

// The stored script fields a script class adds after a script component's
// own fields, as the script host lays them out: the nodes (children of a
// "Base" node, in stored order) and the bytes of a freshly constructed
// instance, which give every field its declared default.
struct ScriptFieldLayout
{
    std::shared_ptr<TypeTree> nodes;
    std::vector<uint8_t> defaults;
};

struct DescriptionObject
{
    int pathID = 0;
    std::string className;  // a class name, or a decimal class ID
    std::vector<DescriptionAssignment> fields;
    std::vector<DescriptionScriptField> scriptFields;
    // A raw object stores these bytes as they are, under any class ID
    // (registered or not), and has no fields.
    bool raw = false;
    std::vector<uint8_t> rawBytes;
    int line = 0;
    // A script component described by its class: these fields follow the
    // component's own, and named assignments reach them like any other.
    std::shared_ptr<const ScriptFieldLayout> scriptLayout;
    // The file the object was described in, when not the description's own
    // (objects copied in from another file); messages name it.
    std::string sourceFile;
};

struct DescriptionExternal
{
    std::string name;
    SerializedFileExternal reference;
    int line = 0;
};

struct DataDescription
{
    std::string fileName;
    SerializedFileLayout layout;
    std::vector<DescriptionExternal> externals;  // file ID = position + 1
    std::vector<DescriptionObject> objects;      // in the order written
};

// Parses text; fileName names it in messages, and its folder is where
// `file` values are read from. On the first error logs
// "<fileName>:<line>: <what>" and returns false.
bool ParseDataDescription(const std::string& text, const std::string& fileName, DataDescription& out);
// The same over a file's contents.
bool ReadDataDescription(const std::string& path, DataDescription& out);

// Parses one value in the description syntax (a number, a word, a string,
// true/false, null, a list or a brace group; no references) that stands on
// the given line of fileName. False, with "<fileName>:<line>: <what>"
// logged, when text is not exactly one value.
bool ParseDescriptionValue(const std::string& text, const std::string& fileName, int line, DescriptionValue& out);

// Logs "<fileName>:<line>: <what>" as an error; shared by the description's
// later stages so that every message names where it came from.
void ReportDescriptionError(const std::string& fileName, int line, const std::string& what);
