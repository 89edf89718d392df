#include "Runtime/Animation/Avatar.h"

#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS(Avatar)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Avatar)

namespace AvatarDetail
{
const size_t kAvatarBlockBytes = 4096;
// A stored blob size may reserve at most this many times the bytes left.
const size_t kAvatarReserveLimit = 8;
}
using namespace AvatarDetail;

Avatar::Avatar(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_Allocator(kAvatarBlockBytes), m_UserList(this)
{
}

Avatar::~Avatar()
{
    m_UserList.SendMessage(kOnDidModifyAvatar);
    m_UserList.Clear();
    m_TOS.clear();
    m_Avatar = nullptr;
    m_Allocator.Reset();
}

void Avatar::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_UserList.SendMessage(kOnDidModifyAvatar);
}

void Avatar::Drop(const char* field)
{
    char message[512];
    std::snprintf(message, sizeof(message), "Avatar '%s': m_Avatar dropped (bad %s)", GetName(), field);
    ErrorStringObject(message, GetInstanceID());
    m_Avatar = nullptr;
    m_AvatarSize = 0;
    m_Allocator.Reset();
}

void Avatar::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_Avatar == nullptr)
        return;
    const char* fault = nullptr;
    if (!kinovar::ValidateAvatarConstant(*m_Avatar, &fault))
    {
        Drop(fault);
        return;
    }
    if (!m_Avatar->IsHuman())
        return;
    const kinovar::Skeleton& humanSkeleton = *m_Avatar->m_Human->m_Skeleton;
    if (m_Avatar->m_HumanSkeletonIndexCount == humanSkeleton.m_Count)
        return;
    m_Avatar->m_HumanSkeletonIndexCount = humanSkeleton.m_Count;
    std::int32_t* map = m_Allocator.ConstructArray<std::int32_t>(humanSkeleton.m_Count);
    kinovar::SetOffsetPtr(m_Avatar->m_HumanSkeletonIndexArray, map);
    if (map == nullptr || m_Avatar->m_AvatarSkeleton.IsNull())
    {
        for (std::uint32_t i = 0; map != nullptr && i < humanSkeleton.m_Count; ++i)
            map[i] = -1;
        return;
    }
    kinovar::SkeletonBuildIndexMap(map, humanSkeleton, *m_Avatar->m_AvatarSkeleton);
}

std::uint32_t Avatar::MeasureAvatar()
{
    if (m_Avatar == nullptr)
        return 0;
    ByteBuffer buffer(kMemSerialization);
    return static_cast<std::uint32_t>(kinovar::WriteContiguousBlob(*m_Avatar, buffer));
}

float Avatar::GetLeftFeetBottomHeight() const
{
    return IsHuman() ? kinovar::GetFootBottomHeight(*m_Avatar->m_Human, true) : 0.0f;
}

float Avatar::GetRightFeetBottomHeight() const
{
    return IsHuman() ? kinovar::GetFootBottomHeight(*m_Avatar->m_Human, false) : 0.0f;
}

void Avatar::SetAvatarConstant(kinovar::AvatarConstant& constant, const NameTable& names)
{
    m_Allocator.Reset();
    std::uint32_t size = 0;
    m_Avatar = kinovar::CopyBlob(constant, m_Allocator, size);
    m_AvatarSize = m_Avatar != nullptr ? size : 0;
    if (&names != &m_TOS)
        m_TOS = names;
    m_UserList.SendMessage(kOnDidModifyAvatar);
}

template<class TransferFunction>
void Avatar::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_AvatarSize, "m_AvatarSize");
    if constexpr (TransferFunction::IsTypeTreeTransfer())
    {
        kinovar::AvatarConstant scratch;
        transfer.Transfer(scratch, "m_Avatar");
    }
    else
    {
        if constexpr (TransferFunction::IsReading())
        {
            if (m_Avatar == nullptr && m_AvatarSize != 0)
            {
                const CacheReadCursor& cursor = transfer.GetCursor();
                const size_t position = cursor.GetPosition();
                const size_t left = position < cursor.GetRangeEnd() ? cursor.GetRangeEnd() - position : 0;
                m_Allocator.Reserve(std::min<size_t>(m_AvatarSize, left * kAvatarReserveLimit));
            }
        }
        void* previous = transfer.GetUserData();
        transfer.SetUserData(static_cast<kinovar::memory::Allocator*>(&m_Allocator));
        if (m_Avatar == nullptr)
            m_Avatar = m_Allocator.Construct<kinovar::AvatarConstant>();
        if (m_Avatar != nullptr)
            transfer.Transfer(*m_Avatar, "m_Avatar");
        else
        {
            kinovar::AvatarConstant scratch;
            transfer.Transfer(scratch, "m_Avatar");
        }
        transfer.SetUserData(previous);
        if constexpr (TransferFunction::IsReading())
        {
            if (transfer.HasError())
            {
                m_Avatar = nullptr;
                m_AvatarSize = 0;
                m_Allocator.Reset();
            }
        }
    }
    transfer.Transfer(m_TOS, "m_TOS");
}
