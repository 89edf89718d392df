// Skeletons (node hierarchies with identifiers and joint axes) and poses
// (one transform per node, local or global), their conversions and the
// conversion between a joint's three muscle values and its rotation.
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"
#include "Runtime/Kinovar/KinovarMath.h"

#include <cstdint>

namespace kinovar
{
struct Node
{
    std::int32_t m_ParentId = -1;
    std::int32_t m_AxesId = -1;

    static const char* GetTypeString() { return "Node"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_ParentId, "m_ParentId");
        transfer.Transfer(m_AxesId, "m_AxesId");
    }
};

struct Limit
{
    float4 m_Min { 1, 1, 1, 1 };
    float4 m_Max { -1, -1, -1, -1 };

    static const char* GetTypeString() { return "Limit"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_Min, "m_Min");
        transfer.Transfer(m_Max, "m_Max");
    }
};

struct alignas(16) Axes
{
    float4 m_PreQ { 0, 0, 0, 1 };
    float4 m_PostQ { 0, 0, 0, 1 };
    float4 m_Sgn { 1, 1, 1, 1 };
    Limit m_Limit;
    float m_Length = 1;
    std::uint32_t m_Type = 3;

    static const char* GetTypeString() { return "Axes"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_PreQ, "m_PreQ");
        transfer.Transfer(m_PostQ, "m_PostQ");
        transfer.Transfer(m_Sgn, "m_Sgn");
        transfer.Transfer(m_Limit, "m_Limit");
        transfer.Transfer(m_Length, "m_Length");
        transfer.Transfer(m_Type, "m_Type");
    }
};
static_assert(sizeof(Axes) == 96, "axes records lie 96 bytes apart");

struct Skeleton
{
    std::uint32_t m_Count = 0;
    OffsetPtr<Node> m_Node;
    OffsetPtr<std::uint32_t> m_ID;
    std::uint32_t m_AxesCount = 0;
    OffsetPtr<Axes> m_AxesArray;

    static const char* GetTypeString() { return "Skeleton"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_Count, m_Node, "m_Node");
        std::uint32_t idCount = m_Count;
        TransferBlobArray(transfer, idCount, m_ID, "m_ID", false);
        // m_Node and m_ID share m_Count: unequal stored sizes leave the
        // identifiers null, which the validator refuses.
        if constexpr (TF::IsReading())
        {
            if (idCount != m_Count && m_Count != 0)
                SetOffsetPtr<std::uint32_t>(m_ID, nullptr);
        }
        TransferBlobArray(transfer, m_AxesCount, m_AxesArray, "m_AxesArray");
    }
};

struct SkeletonPose
{
    std::uint32_t m_Count = 0;
    OffsetPtr<xform> m_X;

    static const char* GetTypeString() { return "SkeletonPose"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferBlobArray(transfer, m_Count, m_X, "m_X"); }
};

// An 88-byte default axes description: offset rotation, reference axis,
// limits in degrees, signs, composition type and bone axis selector.
struct AxesDescription
{
    float m_Offset[4];
    float m_Reference[4];
    float m_Min[4];
    float m_Max[4];
    float m_Sign[4];
    std::int32_t m_Type;
    std::int32_t m_Axis;
};
static_assert(sizeof(AxesDescription) == 88, "axes description rows are 88 bytes");

// Records and pools.
Skeleton* CreateSkeleton(std::uint32_t nodeCount, std::uint32_t axesCount, memory::Allocator& allocator);
void DestroySkeleton(Skeleton* skeleton, memory::Allocator& allocator);
SkeletonPose* CreateSkeletonPose(const Skeleton& skeleton, memory::Allocator& allocator);
SkeletonPose* CreateSkeletonPose(std::uint32_t count, memory::Allocator& allocator);
void DestroySkeletonPose(SkeletonPose* pose, memory::Allocator& allocator);
Axes* AllocateAxes(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 16);
xform* AllocateIdentityXforms(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 16);

// Parents before children, identifiers and axes indices inside the blob.
bool ValidateSkeleton(const Skeleton& skeleton);

void SkeletonPoseCopy(const SkeletonPose& source, SkeletonPose& destination);
void SkeletonPoseCopyIndexed(const SkeletonPose& source, SkeletonPose& destination, std::uint32_t count, const std::int32_t* indices);
std::int32_t SkeletonFindNode(const Skeleton& skeleton, std::uint32_t id);
void SkeletonBuildIndexMap(std::int32_t* map, const Skeleton& from, const Skeleton& to);
void SkeletonBuildReverseIndexMap(std::int32_t* reverse, const std::int32_t* map, const Skeleton& from, const Skeleton& to);
void SkeletonPoseCopyById(const Skeleton& fromSkeleton, const SkeletonPose& fromPose, const Skeleton& toSkeleton, SkeletonPose& toPose);

inline std::int32_t SkeletonParent(const Skeleton& skeleton, std::int32_t index) { return skeleton.m_Node[index].m_ParentId; }

void LocalToGlobalPose(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global);
void GlobalToLocalPose(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local);
// Recomputes G[index] and, unless index is stop, its ancestors up to stop
// (stop -1: up to the root; G[parent(stop)] is taken as valid).
void ComputeNodeGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, std::int32_t index, std::int32_t stop);
void ComputeNodeGlobalRotation(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, std::int32_t index, std::int32_t stop);
void ChainGlobalToLocal(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, std::int32_t index, std::int32_t stop);
void ChainGlobalToLocalRotation(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, std::int32_t index, std::int32_t stop);

void InitNodeAxes(Skeleton& skeleton, const SkeletonPose& globalPose, const AxesDescription& description, std::int32_t node,
                  std::int32_t referenceNode, bool sideFlag, float factor);
// Muscle values of one joint and its local rotation, through the node's
// axes (or directly when it has none).
float4 AxesMusclesToRotation(const Axes* axes, const float4& muscles);
float4 AxesRotationToMuscles(const Axes* axes, const float4& rotation);
void MusclesToNodeRotation(const Skeleton& skeleton, SkeletonPose& pose, const float4& muscles, std::int32_t node);
void NodeRotationToMuscles(float4& muscles, const Skeleton& skeleton, const SkeletonPose& pose, std::int32_t node);
inline const Axes* NodeAxes(const Skeleton& skeleton, std::int32_t node)
{
    const std::int32_t id = skeleton.m_Node[node].m_AxesId;
    return id < 0 ? nullptr : &skeleton.m_AxesArray[id];
}
}
