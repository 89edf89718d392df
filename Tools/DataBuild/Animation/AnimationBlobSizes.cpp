/*
 * Takes the muscleclip statement out of a described object's fields and then completes the decoded
 * object, either by compiling a clip's curves or by measuring a blob and storing its size.
 * TakeAnimationBuildStatements runs first, because FillAnimationBlobSize is given the statements
 * it found. Both kinds of completion encode the stored value to bytes, load those into a temporary
 * runtime object, work on that object and destroy it. The decoded value is changed at the end,
 * once the runtime work has succeeded.
 */
#include "Tools/DataBuild/Animation/AnimationBlobSizes.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Tools/DataBuild/Animation/MuscleClipCompiler.h"
#include "Tools/DataBuild/StoredValue.h"

#include <cstring>
#include <initializer_list>

// On success fields loses its muscleclip entries and keeps the others in order. On failure fields
// is left as it was, and error and errorLine describe the offending entry. When the statement is
// repeated the last one decides: "generic" followed by "humanoid" leaves humanoid true.
bool TakeAnimationBuildStatements(int classID, std::vector<const DescriptionAssignment*>& fields, AnimationBuildStatements& out,
                                  std::string& error, int& errorLine)
{
    out = AnimationBuildStatements();
    std::vector<const DescriptionAssignment*> rest;
    for (const DescriptionAssignment* field : fields)
    {
        // A longer path that merely starts with muscleclip is kept as an ordinary field.
        if (field->path.size() != 1 || field->path[0].name != "muscleclip")
        {
            rest.push_back(field);
            continue;
        }
        if (classID != ClassID::AnimationClip || field->value.kind != DescriptionValue::kString
            || (field->value.text != "generic" && field->value.text != "humanoid"))
        {
            error = "field 'muscleclip': only an AnimationClip takes it, as \"generic\" or \"humanoid\"";
            errorLine = field->line;
            return false;
        }
        // Set for "humanoid" too, since this is the flag FillAnimationBlobSize tests before it
        // looks at humanoid.
        out.compileGeneric = true;
        out.humanoid = field->value.text == "humanoid";
    }
    fields = rest;
    return true;
}

namespace AnimationBlobSizesDetail
{
// Replaces the named members of to by those of from (both decoded by the
// same tree).
void TakeMembers(StoredValue& to, StoredValue& from, std::initializer_list<const char*> names)
{
    // Children are paired by position and the name is read from one side, which holds because the
    // same tree gave both values the same order. The taken children are moved, so from is not to
    // be read afterwards.
    for (size_t i = 0; i < to.children.size() && i < from.children.size(); ++i)
        for (const char* name : names)
            if (to.children[i].type->m_Name == name)
                to.children[i] = std::move(from.children[i]);
}
}

bool FillAnimationBlobSize(int classID, const AnimationBuildStatements& statements, const std::vector<const DescriptionAssignment*>& fields,
                           DecodedObject& decoded, std::string& error)
{
    // The cast to AnimationClip below relies on TakeAnimationBuildStatements having refused the
    // statement for other classes.
    if (statements.compileGeneric)
    {
        std::vector<uint8_t> bytes;
        EncodeStoredValue(decoded.value, bytes);
        ByteBuffer buffer;
        if (!buffer.Resize(bytes.size()))
        {
            error = "out of memory";
            return false;
        }
        std::memcpy(buffer.Data(), bytes.data(), bytes.size());
        AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault));
        if (clip == nullptr)
        {
            error = "could not produce the clip to compile";
            return false;
        }
        clip->Reset();
        bool ok = DeserializeObjectFromBuffer(*clip, buffer, 0);
        if (!ok)
            error = "the described clip cannot be read back to compile it";
        // Each step runs only if the one before it succeeded, but control still reaches
        // DestroyObjectLocked, so a failure does not leave the temporary clip behind.
        ok = ok && (statements.humanoid ? CompileHumanoidMuscleClip(*clip, error) : CompileGenericMuscleClip(*clip, error));
        ByteBuffer compiled;
        ok = ok && SerializeObjectToBuffer(*clip, compiled, 0);
        DestroyObjectLocked(clip);
        StoredValue fresh;
        // Decoding with the object's own tree gives fresh the child order that TakeMembers depends
        // on.
        if (ok && !DecodeStoredValue(*decoded.tree, compiled.Data(), compiled.Size(), fresh, error))
            ok = false;
        if (!ok)
            return false;
        // The compiled members only: references elsewhere keep their file form.
        // The compiled size comes with them.
        AnimationBlobSizesDetail::TakeMembers(decoded.value, fresh, { "m_AnimationType", "m_MuscleClipSize", "m_MuscleClip", "m_ClipBindingConstant" });
        return true;
    }

    const char* sizeField = classID == ClassID::AnimationClip ? "m_MuscleClipSize"
                            : classID == ClassID::Avatar ? "m_AvatarSize"
                            : classID == ClassID::AnimatorController ? "m_ControllerSize" : nullptr;
    if (sizeField == nullptr)
        return true;
    // A size given by the description wins over a measured one, and the object is then not loaded
    // at all.
    for (const DescriptionAssignment* field : fields)
        if (!field->path.empty() && field->path[0].name == sizeField)
            return true;
    std::vector<uint8_t> bytes;
    EncodeStoredValue(decoded.value, bytes);
    ByteBuffer buffer;
    if (!buffer.Resize(bytes.size()))
    {
        error = "out of memory";
        return false;
    }
    std::memcpy(buffer.Data(), bytes.data(), bytes.size());
    Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
    if (object == nullptr)
    {
        error = "could not produce the object to measure its blob";
        return false;
    }
    object->Reset();
    std::uint32_t size = 0;
    const bool read = DeserializeObjectFromBuffer(*object, buffer, 0);
    // The last branch can only be a controller, since a null sizeField has already returned for
    // classes other than these three.
    if (read)
    {
        if (classID == ClassID::AnimationClip)
            size = static_cast<AnimationClip*>(object)->MeasureMuscleClip();
        else if (classID == ClassID::Avatar)
            size = static_cast<Avatar*>(object)->MeasureAvatar();
        else
            size = static_cast<AnimatorController*>(object)->MeasureController();
    }
    // Destroyed before read is tested, so both outcomes release the object.
    DestroyObjectLocked(object);
    if (!read)
    {
        error = std::string("the described blob cannot be read back to measure ") + sizeField;
        return false;
    }
    // The size is stored the way a described number would be, as text through AssignStoredValue:
    // 1234 bytes become "1234".
    std::vector<FieldPathStep> path(1);
    path[0].name = sizeField;
    StoredValue* target = FindStoredValue(decoded.value, path, error);
    DescriptionValue value;
    value.kind = DescriptionValue::kNumber;
    value.text = std::to_string(size);
    return target != nullptr && AssignStoredValue(*target, value, error);
}
