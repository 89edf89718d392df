// Avatar: the character an animator drives, as one Kinovar blob (the
// skeleton of its transform hierarchy with its poses and node identifiers,
// an optional human description, the root motion bone) and the table that
// turns node identifiers back into paths.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Name hash to name, beside a blob.
typedef std::map<std::uint32_t, std::string> NameTable;

class Avatar;
// The humanoid vocabulary across body and finger bones (see Avatar below).
namespace HumanTrait
{
int MuscleFromBone(int bone, int axis);
int BoneFromMuscle(int muscle);
// A body bone of a human avatar with a collider.
bool HasCollider(const Avatar& avatar, int bone);
// The 92 muscle names and the 54 bone names, as copies of the lists built at
// the animator's class set-up (empty before it and after its clean-up).
std::vector<std::string> MuscleName();
std::vector<std::string> BoneName();
void InitializeNames();
void CleanupNames();
// For the avatar builder: 24 body bones and 15 bones per hand, their names
// (outside 0 to 14 a hand bone name is only "Left " or "Right "), and each
// bone's parent (-1 for Hips and outside 0 to 53).
int GetBodyBoneCount();
int GetHandBoneCount();
std::string GetBodyBoneName(int bone);
std::string GetLeftHandBoneName(int bone);
std::string GetRightHandBoneName(int bone);
int GetParentBone(int bone);
// The 15 body bones a human must map; every other value is optional.
bool RequiredBone(int bone);
int RequiredBoneCount();
// A muscle's default range end in degrees; 0 outside 0 to 91.
float GetMuscleDefaultMin(int muscle);
float GetMuscleDefaultMax(int muscle);
}

class Avatar : public NamedObject
{
    NUVRA_OBJECT_CLASS(Avatar, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Avatar(MemoryLabel label, ObjectCreationMode mode);
    ~Avatar() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Refuses a blob the validator rejects (an error names the avatar and the
    // field; the avatar is then empty), then rebuilds a human index map whose
    // count differs from the human skeleton's.
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Installs a contiguous copy of constant (which must not live in this
    // avatar's allocator) and a copy of names, then tells the users.
    void SetAvatarConstant(kinovar::AvatarConstant& constant, const NameTable& names);
    kinovar::AvatarConstant* GetAvatarConstant() const { return m_Avatar; }
    std::uint32_t GetAvatarSize() const { return m_AvatarSize; }
    // The byte size of a contiguous copy of the constant; 0 without one.
    std::uint32_t MeasureAvatar();
    const NameTable& GetTOS() const { return m_TOS; }
    bool IsValid() const { return m_Avatar != nullptr; }
    bool IsHuman() const { return m_Avatar != nullptr && m_Avatar->IsHuman(); }
    bool HasRootMotion() const { return m_Avatar != nullptr && m_Avatar->m_RootMotionBoneIndex != -1; }
    float GetHumanScale() const { return IsHuman() ? m_Avatar->m_Human->m_Scale : 1.0f; }
    float GetLeftFeetBottomHeight() const;
    float GetRightFeetBottomHeight() const;

    // One human bone's joint axes. Bones are numbered 0 to 23 for the
    // body, 24 to 38 and 39 to 53 for the left and right fingers; muscles 0
    // to 51 for the body, 52 to 71 and 72 to 91 for the fingers. A bone that
    // is not mapped, or an avatar without a human, has no axes: reads give
    // identity, 0, (1, 1, 1) or -1 and edits change nothing.
    int HumanBoneToSkeletonIndex(int bone) const;
    // Degrees; stored in radians on the first axis the muscle drives.
    void SetMuscleMinMax(int muscle, float minimum, float maximum);
    // 0 arm twist, 1 forearm twist, 2 upper leg twist, 3 leg twist, 4 arm
    // stretch, 5 leg stretch, 6 feet spacing.
    void SetParameter(int parameter, float value);
    float GetAxisLength(int bone) const;
    Quaternionf GetPreRotation(int bone) const;
    Quaternionf GetPostRotation(int bone) const;
    Vector3f GetLimitSign(int bone) const;
    // The rotation three muscle values give: twist about X, then the swing.
    Quaternionf GetZYRoll(int bone, const Vector3f& muscles) const;
    // The bone's rotation (parent rotation `parent`, own `rotation`) with its
    // twist muscle removed.
    Quaternionf GetZYPostQ(int bone, const Quaternionf& parent, const Quaternionf& rotation) const;

    BackRefList& GetUserList() { return m_UserList; }

private:
    void Drop(const char* field);
    kinovar::Axes* FindAxes(int bone) const;

    kinovar::memory::ChainedAllocator m_Allocator;
    kinovar::AvatarConstant* m_Avatar = nullptr;
    NameTable m_TOS;
    std::uint32_t m_AvatarSize = 0;
    BackRefList m_UserList;
};

void RecordClassCallbacks_Avatar();
