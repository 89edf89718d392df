// Avatar: the character an animator drives, as one Kinovar blob (the
// skeleton of its transform hierarchy with its poses and node identifiers,
// an optional human description, the root motion bone) and the table that
// turns node identifiers back into paths.
#pragma once

#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>
#include <map>
#include <string>

// Name hash to name, beside a blob.
typedef std::map<std::uint32_t, std::string> NameTable;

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

    BackRefList& GetUserList() { return m_UserList; }

private:
    void Drop(const char* field);

    kinovar::memory::ChainedAllocator m_Allocator;
    kinovar::AvatarConstant* m_Avatar = nullptr;
    NameTable m_TOS;
    std::uint32_t m_AvatarSize = 0;
    BackRefList m_UserList;
};

void RecordClassCallbacks_Avatar();
