#include "Tools/DataBuild/Animation/AnimationBlobSizes.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Tools/DataBuild/StoredValue.h"

#include <cstring>

bool FillAnimationBlobSize(int classID, const std::vector<const DescriptionAssignment*>& fields, DecodedObject& decoded, std::string& error)
{
    const char* sizeField = classID == ClassID::AnimationClip ? "m_MuscleClipSize"
                            : classID == ClassID::Avatar ? "m_AvatarSize"
                            : classID == ClassID::AnimatorController ? "m_ControllerSize" : nullptr;
    if (sizeField == nullptr)
        return true;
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
    if (read)
    {
        if (classID == ClassID::AnimationClip)
            size = static_cast<AnimationClip*>(object)->MeasureMuscleClip();
        else if (classID == ClassID::Avatar)
            size = static_cast<Avatar*>(object)->MeasureAvatar();
        else
            size = static_cast<AnimatorController*>(object)->MeasureController();
    }
    DestroyObjectLocked(object);
    if (!read)
    {
        error = std::string("the described blob cannot be read back to measure ") + sizeField;
        return false;
    }
    std::vector<FieldPathStep> path(1);
    path[0].name = sizeField;
    StoredValue* target = FindStoredValue(decoded.value, path, error);
    DescriptionValue value;
    value.kind = DescriptionValue::kNumber;
    value.text = std::to_string(size);
    return target != nullptr && AssignStoredValue(*target, value, error);
}
