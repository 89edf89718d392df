// Encoding of engine objects and of text descriptions into stored bytes.
#include "Tools/DataBuild/ObjectEncoder.h"

#include "Tools/DataBuild/Animation/AnimationBlobSizes.h"

#include "Tools/DataBuild/MeshBuilder.h"
#include "Tools/DataBuild/OcclusionBaker.h"
#include "Tools/DataBuild/ProceduralBuilder.h"
#include "Tools/DataBuild/SkinPictureLint.h"
#include "Tools/DataBuild/Texture2DWriter.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"

#include <cctype>
#include <cstdlib>
#include <set>

// Defaulted here, where TypeTree is a complete type, which the owning pointer needs in order to
// delete it. A move keeps the tree at its address, so the decoded values' links to their nodes
// stay good.
DecodedObject::DecodedObject() = default;
DecodedObject::~DecodedObject() = default;
DecodedObject::DecodedObject(DecodedObject&&) noexcept = default;
DecodedObject& DecodedObject::operator=(DecodedObject&&) noexcept = default;

// Works by a round trip: the class's type tree is generated, the object is written to memory, and
// the bytes are decoded by that tree. Both passes must use the same transfer flags, or the tree
// would describe another layout than the bytes have. On failure out may be partly filled.
bool DecodeObject(Object& object, DecodedObject& out, std::string& error)
{
    out.tree = std::make_unique<TypeTree>();
    GenerateTypeTree(object, *out.tree, kNoTransferFlags);

    BlockMemoryCacheWriter sink(kMemSerialization);
    BinaryWriteTransfer transfer(kNoTransferFlags);
    transfer.GetCursor().InitWrite(sink);
    object.VirtualTransferWrite(transfer);
    // The cursor has to finish writing before the sink's contents are copied out.
    transfer.GetCursor().CompleteWriting();
    std::vector<uint8_t> bytes;
    sink.CopyTo(bytes);

    if (!DecodeStoredValue(*out.tree, bytes.data(), bytes.size(), out.value, error))
    {
        error = "the stored form of '" + std::string(object.GetClassName()) + "' does not follow its type tree: " + error;
        return false;
    }
    // The decoder must give back exactly what the object wrote, or edits
    // made through it would shift fields.
    std::vector<uint8_t> again;
    EncodeStoredValue(out.value, again);
    if (again != bytes)
    {
        error = "the type tree of '" + std::string(object.GetClassName()) + "' does not reproduce its stored bytes";
        return false;
    }
    return true;
}

// Turns instance IDs into file and path IDs in place. Run it once per value: a second run would
// take the file IDs it wrote for instance IDs. An object located at {0, 3}, for example, ends up
// as file ID 0, path ID 3.
void LocateReferences(StoredValue& value, const ReferenceLocator& locate)
{
    ForEachStoredReference(value, [&](int32_t& fileID, int32_t& pathID) {
        // Without conversion a reference is stored as {instance ID, 0}.
        const int instanceID = fileID;
        int32_t foundFile = 0;
        int32_t foundPath = 0;
        // An empty locator, a null reference and an unknown object all end as {0, 0}. The reset
        // also discards whatever a locator wrote before it returned false.
        if (instanceID == 0 || !locate || !locate(instanceID, foundFile, foundPath))
        {
            foundFile = 0;
            foundPath = 0;
        }
        fileID = foundFile;
        pathID = foundPath;
    });
}

ObjectFileBuilder::ObjectFileBuilder(const SerializedFileLayout& layout) : m_Layout(layout) {}

// The returned file ID counts from 1, because file ID 0 means the file being written.
int ObjectFileBuilder::AddExternal(const std::string& path)
{
    m_Externals.push_back(path);
    return static_cast<int>(m_Externals.size());
}

// Keeps a pointer and not a copy, so the object must stay alive until the file is written, and it
// is stored in the state it has then. Returns the path ID used, or 0 on failure.
int ObjectFileBuilder::AddObject(Object& object, int pathID)
{
    // Path ID 0 asks for the next one after the highest in use: with 1 and 7 taken it becomes 8,
    // and gaps are not filled.
    if (pathID == 0)
        pathID = m_Objects.empty() ? 1 : m_Objects.rbegin()->first + 1;
    if (pathID < 0 || m_Objects.count(pathID) != 0)
    {
        ErrorString("Serialized file writer: path ID " + std::to_string(pathID) + " is negative or taken");
        return 0;
    }
    m_Objects[pathID] = &object;
    // References to this object from others in the file are resolved through this entry. Adding
    // the same object again under another path ID sends them to the later one.
    m_Locations[object.GetInstanceID()] = {0, pathID};
    return pathID;
}

// Lets references to an object of another file be kept. fileID should be a number that AddExternal
// returned; it is not checked here. A second mapping of the same instance ID replaces the first.
void ObjectFileBuilder::MapExternalObject(int instanceID, int fileID, int pathID)
{
    m_Locations[instanceID] = {fileID, pathID};
}

// Leaves the builder's own state alone, so the same builder can be written more than once, each
// time with a new writer.
bool ObjectFileBuilder::Encode(SerializedFileWriter& writer)
{
    // Adding the externals in the order they were registered keeps the file IDs that AddExternal
    // gave out.
    for (const std::string& path : m_Externals)
        writer.AddExternal(path);
    // An object that was neither added nor mapped is not found, and LocateReferences then stores
    // the reference to it as null.
    const ReferenceLocator locate = [this](int instanceID, int32_t& fileID, int32_t& pathID) {
        auto found = m_Locations.find(instanceID);
        if (found == m_Locations.end())
            return false;
        fileID = found->second.first;
        pathID = found->second.second;
        return true;
    };
    for (const auto& [pathID, object] : m_Objects)
    {
        DecodedObject decoded;
        std::string error;
        if (!DecodeObject(*object, decoded, error))
        {
            ErrorString("Serialized file writer: " + error);
            return false;
        }
        // Has to come between decoding and encoding: the decoded value still holds instance IDs,
        // which mean nothing outside the running engine.
        LocateReferences(decoded.value, locate);
        std::vector<uint8_t> bytes;
        EncodeStoredValue(decoded.value, bytes);
        if (!writer.AddObject(pathID, object->GetClassID(), std::move(bytes)))
            return false;
    }
    return true;
}

bool ObjectFileBuilder::WriteToMemory(std::vector<uint8_t>& out)
{
    SerializedFileWriter writer(m_Layout);
    return Encode(writer) && writer.WriteToMemory(out);
}

bool ObjectFileBuilder::WriteToFile(const std::string& path)
{
    SerializedFileWriter writer(m_Layout);
    return Encode(writer) && writer.WriteToFile(path);
}

namespace ObjectEncoderDetail
{
    // The class a description names, by name or decimal ID; -1 when it is
    // not a registered class that can be produced.
    int ResolveClass(const std::string& name, std::string& error)
    {
        int classID = -1;
        if (!name.empty() && name[0] >= '0' && name[0] <= '9')
        {
            char* end = nullptr;
            const long parsed = std::strtol(name.c_str(), &end, 10);
            // The digits must run to the end of the name and fit 16 bits: "114" passes, while
            // "114x" and "40000" become -1 and are reported as unknown. A negative ID does not
            // start with a digit and is looked up as a name instead.
            classID = (*end == '\0' && parsed <= 0x7FFF) ? static_cast<int>(parsed) : -1;
        }
        else
            classID = StringToClassID(name);
        const ClassInfo* info = classID >= 0 ? FindClassInfo(classID) : nullptr;
        if (info == nullptr)
        {
            error = "unknown class '" + name + "'";
            return -1;
        }
        if (info->isAbstract || info->factory == nullptr)
        {
            error = "class '" + info->name + "' is abstract and cannot be stored";
            return -1;
        }
        return classID;
    }

    // The folder of the description's file, where its PNG paths start.
    std::string DescriptionFolder(const std::string& fileName)
    {
        // "skins/a.txt" gives "skins"; a name without a slash gives an empty folder.
        const size_t slash = fileName.rfind('/');
        return slash == std::string::npos ? std::string() : fileName.substr(0, slash);
    }

    // A raw object's class may be any 16-bit ID, registered or not, so that
    // files can hold objects this engine cannot produce.
    bool AddRawObject(const DataDescription& description, const DescriptionObject& described, SerializedFileWriter& writer)
    {
        int classID = -1;
        const std::string& name = described.className;
        if (!name.empty() && ((name[0] >= '0' && name[0] <= '9') || name[0] == '-'))
        {
            char* end = nullptr;
            const long parsed = std::strtol(name.c_str(), &end, 10);
            if (*end == '\0' && parsed >= -0x8000 && parsed <= 0x7FFF)
                classID = static_cast<int>(parsed);
            else
            {
                ReportDescriptionError(description.fileName, described.line, "class ID '" + name + "' does not fit 16 bits");
                return false;
            }
        }
        else if ((classID = StringToClassID(name)) < 0)
        {
            ReportDescriptionError(description.fileName, described.line, "unknown class '" + name + "'");
            return false;
        }
        return writer.AddObject(described.pathID, classID, described.rawBytes);
    }

    // The family of a described script field type; false for a type no
    // script field can have.
    bool ParseScriptFieldType(std::string type, ScriptFieldFamily& family, std::string& referencedClass, bool& isArray)
    {
        // The suffix is removed before "ref " is looked at, so "ref Texture2D[]" is an array of
        // references to Texture2D. Only one suffix is cut: "int[][]" leaves "int[]", which matches
        // no type.
        isArray = type.size() > 2 && type.compare(type.size() - 2, 2, "[]") == 0;
        if (isArray)
            type.resize(type.size() - 2);
        if (type.compare(0, 4, "ref ") == 0)
        {
            family = kScriptFieldPPtr;
            referencedClass = type.substr(4);
            return !referencedClass.empty();
        }
        static const std::pair<const char*, ScriptFieldFamily> kTypes[] = {
            { "bool", kScriptFieldBool }, { "byte", kScriptFieldByte }, { "char", kScriptFieldChar }, { "int", kScriptFieldInt },
            { "float", kScriptFieldFloat }, { "double", kScriptFieldDouble }, { "string", kScriptFieldString },
            { "Vector2", kScriptFieldVector2 }, { "Vector3", kScriptFieldVector3 }, { "Vector4", kScriptFieldVector4 },
            { "Quaternion", kScriptFieldQuaternion }, { "Color", kScriptFieldColor }, { "Color32", kScriptFieldColor32 },
            { "AnimationCurve", kScriptFieldAnimationCurve }, { "Gradient", kScriptFieldGradient },
            { "RectOffset", kScriptFieldRectOffset }, { "GUIStyle", kScriptFieldGUIStyle },
        };
        for (const auto& [name, value] : kTypes)
        {
            if (type == name)
            {
                family = value;
                return true;
            }
        }
        return false;
    }

    // Appends the described script fields to a script component's decoded
    // form, in the layout the script host stores them in.
    bool AppendScriptFields(const DataDescription& description, const DescriptionObject& described, int classID,
        DecodedObject& decoded)
    {
        if (described.scriptFields.empty())
            return true;
        if (classID != ClassID::MonoBehaviour)
        {
            ReportDescriptionError(description.fileName, described.scriptFields.front().line,
                "only script components (MonoBehaviour) have script fields");
            return false;
        }
        for (const DescriptionScriptField& field : described.scriptFields)
        {
            ScriptFieldFamily family = kScriptFieldFamilyCount;
            std::string referencedClass;
            bool isArray = false;
            if (!ParseScriptFieldType(field.type, family, referencedClass, isArray))
            {
                ReportDescriptionError(description.fileName, field.line, "'" + field.type + "' is not a script field type");
                return false;
            }
            // The node is built in a scratch tree first, so a type that yields no layout is
            // noticed before the object's own tree is changed.
            TypeTree scratch;
            TypeTreeTransfer transfer(scratch, kNoTransferFlags, nullptr, 0);
            transfer.OpenNode("Base", "Base", nullptr, kNoMetaFlags);
            const MetaFlags flags = family == kScriptFieldBool ? 0x900 : 0x800;
            AddScriptFieldTypeTreeNode(transfer, family, field.name.c_str(), referencedClass.c_str(), flags, isArray);
            transfer.CloseNode();
            // A value family whose module is not registered has no layout.
            if (scratch.m_Children.empty())
            {
                ReportDescriptionError(description.fileName, field.line,
                    "script field '" + field.name + "': type '" + field.type + "' has no stored layout in this build");
                return false;
            }
            // The node goes to the end of the tree's children and the value, further down, to the
            // end of the value's children. The two lists must stay in step for the stored fields
            // to keep their order.
            TypeTree& node = decoded.tree->AddChild();
            node = scratch.m_Children.front();
            StoredValue value;
            // The value starts as the type's default and is then overwritten from the description,
            // so it has the node's shape before anything is assigned to it.
            MakeDefaultStoredValue(node, value);
            std::string error;
            if (!AssignStoredValue(value, field.value, error))
            {
                ReportDescriptionError(description.fileName, field.line, "script field '" + field.name + "': " + error);
                return false;
            }
            decoded.value.children.push_back(std::move(value));
        }
        return true;
    }

    // Appends a script class's stored fields, with their declared defaults,
    // to a script component's decoded form. The nodes are added to the tree
    // first and the whole value decoded again from the component's bytes
    // followed by the defaults, so every value points at its own node.
    bool AppendScriptLayout(const ScriptFieldLayout& layout, int classID, DecodedObject& decoded, std::string& error)
    {
        if (classID != ClassID::MonoBehaviour)
        {
            error = "only script components (MonoBehaviour) have script fields";
            return false;
        }
        std::vector<uint8_t> bytes;
        EncodeStoredValue(decoded.value, bytes);
        // The defaults must follow the component's own bytes, just as their nodes follow the
        // component's nodes in the tree. With 40 bytes of component and 12 of defaults, one pass
        // decodes all 52.
        bytes.insert(bytes.end(), layout.defaults.begin(), layout.defaults.end());
        if (layout.nodes)
        {
            for (const TypeTree& node : layout.nodes->m_Children)
                decoded.tree->AddChild() = node;
        }
        // Decoded into a separate value, so the old one is replaced only after success.
        StoredValue value;
        if (!DecodeStoredValue(*decoded.tree, bytes.data(), bytes.size(), value, error))
        {
            error = "the script fields' defaults do not follow their layout: " + error;
            return false;
        }
        decoded.value = std::move(value);
        return true;
    }

    // Produces the object, sets the described fields and encodes it.
    bool EncodeDescribedObject(const DataDescription& description, const DescriptionObject& described,
        const std::set<int>& pathIDs, SerializedFileWriter& writer)
    {
        std::string error;
        // An object that names its own source file has its errors reported there, not against the
        // description that contains it.
        const std::string& file = described.sourceFile.empty() ? description.fileName : described.sourceFile;
        if (described.raw)
            return AddRawObject(description, described, writer);
        const int classID = ResolveClass(described.className, error);
        if (classID < 0)
        {
            ReportDescriptionError(file, described.line, error);
            return false;
        }
        Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
        if (object == nullptr)
        {
            ReportDescriptionError(file, described.line, "could not produce class '" + described.className + "'");
            return false;
        }
        object->Reset();
        std::vector<const DescriptionAssignment*> storedFields;
        // Starts at the object's line, so a builder that fails without naming a field's line still
        // reports a useful place.
        int builderLine = described.line;
        // Declared in this scope because storedFields holds pointers and is read until the end of
        // the function; a pointer into this vector must not outlive it.
        std::vector<DescriptionAssignment> bakedFields;
        // One builder is chosen by class. It consumes the fields it knows and leaves the others in
        // storedFields. ApplyBuilderFields is the fallback, and for a class other than a mesh it
        // passes everything through.
        bool built = object->IsDerivedFrom(ClassID::Texture2D)
            ? ApplyTexture2DBuilderFields(static_cast<Texture2D&>(*object), described.fields,
                  DescriptionFolder(description.fileName), storedFields, error, builderLine)
            : classID == ClassID::SceneSettings
            ? ApplyOcclusionBakerFields(described.fields, storedFields, bakedFields, error, builderLine)
            : object->IsDerivedFrom(ClassID::ProceduralMaterial) || object->IsDerivedFrom(ClassID::ProceduralTexture)
            ? ApplyProceduralBuilderFields(*object, described.fields, storedFields, error, builderLine)
            : ApplyBuilderFields(*object, described.fields, storedFields, error, builderLine);
        AnimationBuildStatements animation;
        // Skipped after a builder failure, so that the first error and its line are kept. It comes
        // before the fields are assigned because whatever is still in storedFields by then must
        // name a stored field, or the build of this object fails.
        if (built && !TakeAnimationBuildStatements(classID, storedFields, animation, error, builderLine))
            built = false;
        if (!built)
        {
            DestroyObjectLocked(object);
            ReportDescriptionError(file, builderLine, error);
            return false;
        }
        DecodedObject decoded;
        const bool decodedOK = DecodeObject(*object, decoded, error);
        // Destroyed before the result is looked at, so that success and failure both release it.
        // From here on only the decoded value is used.
        DestroyObjectLocked(object);
        if (!decodedOK)
        {
            ReportDescriptionError(file, described.line, error);
            return false;
        }
        // Defaults never point into the file being written.
        LocateReferences(decoded.value, ReferenceLocator());
        if (!AppendScriptFields(description, described, classID, decoded))
            return false;
        // Comes before the assignment loop, so that described fields can also set the script's
        // fields by name.
        if (described.scriptLayout && !AppendScriptLayout(*described.scriptLayout, classID, decoded, error))
        {
            ReportDescriptionError(file, described.line, error);
            return false;
        }

        for (const DescriptionAssignment* storedField : storedFields)
        {
            const DescriptionAssignment& field = *storedField;
            // The name is tried exactly as written first, so a stored field with that very name
            // wins over the "m_" form.
            StoredValue* target = FindStoredValue(decoded.value, field.path, error);
            // An engine field may be named without its "m_" and with a small
            // first letter ("depth" for "m_Depth").
            if (target == nullptr && !field.path.empty() && field.path[0].index < 0 &&
                field.path[0].name.compare(0, 2, "m_") != 0 && !field.path[0].name.empty())
            {
                // Only the first step is renamed: "depth" becomes "m_depth" and then, at position
                // 2, "m_Depth". Later steps of the path must be spelled as stored.
                std::vector<FieldPathStep> stored = field.path;
                stored[0].name = "m_" + stored[0].name;
                stored[0].name[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(stored[0].name[2])));
                // The second lookup has its own message, so that a failure of both still reports
                // the name the description used.
                std::string ignored;
                target = FindStoredValue(decoded.value, stored, ignored);
            }
            if (target == nullptr || !AssignStoredValue(*target, field.value, error))
            {
                ReportDescriptionError(file, field.line, "field '" + field.pathText + "': " + error);
                return false;
            }
        }

        // Keeps the first error: the walk visits every reference and cannot be stopped early, so
        // later visits return at once.
        bool referencesOK = true;
        ForEachStoredReference(decoded.value, [&](int32_t& fileID, int32_t& pathID) {
            if (!referencesOK)
                return;
            // With two externals, file IDs 0, 1 and 2 are accepted and 3 is refused.
            if (fileID < 0 || static_cast<size_t>(fileID) > description.externals.size())
            {
                error = "reference to file ID " + std::to_string(fileID) + ", but the file has " +
                    std::to_string(description.externals.size()) + " externals";
                referencesOK = false;
            }
            else if (fileID == 0 && pathID != 0 && pathIDs.count(pathID) == 0)
            {
                error = "reference to path ID " + std::to_string(pathID) + ", which no object of this file has";
                referencesOK = false;
            }
        });
        if (!referencesOK)
        {
            ReportDescriptionError(file, described.line,
                "object " + std::to_string(described.pathID) + " (" + described.className + "): " + error);
            return false;
        }

        // Runs once all fields are assigned and immediately before encoding, so it works on the
        // values that will be stored.
        if (!FillAnimationBlobSize(classID, animation, storedFields, decoded, error))
        {
            ReportDescriptionError(file, described.line, error);
            return false;
        }
        std::vector<uint8_t> bytes;
        EncodeStoredValue(decoded.value, bytes);
        return writer.AddObject(described.pathID, classID, std::move(bytes));
    }
}

// The writer is replaced, so anything added to it before is dropped and the description's layout
// applies. The first object that fails ends the build, leaving the writer with only part of the
// file.
bool ApplyDataDescription(const DataDescription& description, SerializedFileWriter& writer)
{
    writer = SerializedFileWriter(description.layout);
    // A reference's file ID is the external's place in this list, counted from 1, so the order
    // must be kept.
    for (const DescriptionExternal& external : description.externals)
        writer.AddExternal(external.reference);
    // All path IDs are collected before the first object is encoded, so object 1 can refer to
    // object 5 further down.
    std::set<int> pathIDs;
    for (const DescriptionObject& object : description.objects)
        pathIDs.insert(object.pathID);
    for (const DescriptionObject& object : description.objects)
    {
        if (!ObjectEncoderDetail::EncodeDescribedObject(description, object, pathIDs, writer))
            return false;
    }
    return true;
}

bool BuildDataFile(const std::string& descriptionPath, const std::string& outPath)
{
    DataDescription description;
    if (!ReadDataDescription(descriptionPath, description))
        return false;
    // A skin whose pictures the art tool did not draw is not written.
    std::vector<std::string> faults;
    const size_t slash = descriptionPath.find_last_of('/');
    // A description path without a slash is checked against the current folder.
    LintSkinPictures(description, slash == std::string::npos ? "." : descriptionPath.substr(0, slash), faults);
    // Every fault is logged before giving up, so one run shows them all.
    for (const std::string& fault : faults)
        ErrorString(fault);
    if (!faults.empty())
        return false;
    SerializedFileWriter writer;
    if (!ApplyDataDescription(description, writer))
        return false;
    // The output is written only after every object has been encoded; a failure before this leaves
    // an existing file at outPath as it was.
    return writer.WriteToFile(outPath);
}

// fileName names the text in error messages and also, through DescriptionFolder, sets where its
// picture paths start. out is cleared first, so a failed parse or encoding leaves it empty.
bool BuildDataFileFromText(const std::string& text, const std::string& fileName, std::vector<uint8_t>& out)
{
    out.clear();
    DataDescription description;
    if (!ParseDataDescription(text, fileName, description))
        return false;
    SerializedFileWriter writer;
    return ApplyDataDescription(description, writer) && writer.WriteToMemory(out);
}
