// The occlusion kit: a baked visibility set over cells and gates.
//
// A level's baked data lists its static objects (each with the index of the
// renderer it stands for and its box), its gates (each with the index of the
// portal it stands for and its box) and its cells. A cell is a box where a
// camera may stand, with the set of objects that can be seen from it and,
// for some of them, the gate that must be open for them to be seen.
//
// The stored form, little endian, every count checked against the length:
//
//   "NVOC"  u32 version  u32 objects  u32 gates  u32 cells
//   objects:  i32 renderer index, f32 min[3], f32 max[3]
//   gates:    i32 portal index,   f32 min[3], f32 max[3]
//   cells:    f32 min[3], f32 max[3], u32 bits[(objects + 31) / 32],
//             u32 needs, needs x {u32 object, u32 gate}
//
// Version 1 is an older layout that is no longer read. A query from a point
// inside no cell fails with kQueryNoCell and the caller culls by the frustum
// alone. Boxes of moving objects and shadow casters are answered
// conservatively: whatever could be seen or cast into the view is kept.
//
// The kit depends on nothing but the C++ library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace occlusion
{
    enum
    {
        kCurrentVersion = 2,
        kDeprecatedVersion = 1,
        // Caller-supplied blocks the query object and the caster culler are
        // built in.
        kQueryBlockSize = 102400,
        kCasterCullerBlockSize = 40975,
        kMaxFrustumPlanes = 16,
    };

    enum LoadStatus
    {
        kLoaded = 0,
        kLoadDeprecated = 1,
        kLoadMalformed = 2,
    };

    enum QueryStatus
    {
        kQueryOK = 0,
        kQueryNoCell = 5,
    };

    // Query flags.
    enum
    {
        // Objects must also lie inside the frustum.
        kQueryFrustum = 2,
    };

    struct Box
    {
        float min[3];
        float max[3];
    };

    struct Plane
    {
        float normal[3];
        float distance;
    };

    struct StoredObject
    {
        int32_t index;  // renderer index (objects) or portal index (gates)
        Box box;
    };

    struct StoredCell
    {
        Box box;
        std::vector<uint32_t> visibleBits;
        // (object, gate): the object is seen from the cell only while the
        // gate is open.
        std::vector<std::pair<uint32_t, uint32_t>> needs;
    };

    // Loaded data: immutable after loading, shared by every query.
    class OcclusionData
    {
    public:
        int GetObjectCount() const { return int(m_Objects.size()); }
        int GetObjectRendererIndex(int object) const { return m_Objects[size_t(object)].index; }
        const Box& GetObjectBox(int object) const { return m_Objects[size_t(object)].box; }
        int GetGateCount() const { return int(m_Gates.size()); }
        int GetGatePortalIndex(int gate) const { return m_Gates[size_t(gate)].index; }
        int GetCellCount() const { return int(m_Cells.size()); }
        const StoredCell& GetCell(int cell) const { return m_Cells[size_t(cell)]; }
        // The first cell holding the point (bounds inclusive), or -1.
        int FindCell(const float point[3]) const;
        // The stored form this data was loaded from.
        const std::vector<uint8_t>& GetBytes() const { return m_Bytes; }

    private:
        friend OcclusionData* LoadOcclusionData(const void*, size_t, LoadStatus&, std::string*);
        std::vector<StoredObject> m_Objects;
        std::vector<StoredObject> m_Gates;
        std::vector<StoredCell> m_Cells;
        std::vector<uint8_t> m_Bytes;
    };

    // Null unless status is kLoaded; why, when given, says what was wrong.
    OcclusionData* LoadOcclusionData(const void* bytes, size_t size, LoadStatus& status, std::string* why = nullptr);
    void ReleaseOcclusionData(OcclusionData* data);

    // What the baker is given.
    struct BakeInput
    {
        std::vector<StoredObject> objects;
        std::vector<StoredObject> gates;
        struct Cell
        {
            Box box;
            std::vector<uint32_t> visible;
            std::vector<std::pair<uint32_t, uint32_t>> needs;
        };
        std::vector<Cell> cells;
        uint32_t version = kCurrentVersion;
    };
    // The stored form of the input; false with why for an object or gate
    // index out of range or a box whose min exceeds its max.
    bool BakeOcclusionData(const BakeInput& input, std::vector<uint8_t>& out, std::string& why);

    // A view volume: up to kMaxFrustumPlanes planes (inside where
    // dot(normal, p) + distance >= 0) and the eye.
    struct Frustum
    {
        Plane planes[kMaxFrustumPlanes];
        int planeCount = 0;
        float eye[3] = {0.0f, 0.0f, 0.0f};
        // Extra clip planes given before the matrix.
        Plane extra[kMaxFrustumPlanes];
        int extraCount = 0;

        void AddClipPlane(const Plane& plane);
        // The six planes of a column-major world-to-clip matrix (clip z in
        // -w..w), then the extra clip planes; and the eye.
        void Set(const float worldToClip[16], const float eye[3]);
        bool IntersectsBox(const Box& box) const;
    };

    // What a query found: the visible objects, written into storage the
    // caller owns, and what box tests need afterwards.
    struct Visibility
    {
        int32_t* objects = nullptr;
        int capacity = 0;
        int count = 0;
        int cell = -1;
        Frustum frustum;

        // Whether a moving object's box may be seen from the last query.
        bool IsBoxVisible(const float min[3], const float max[3]) const;
    };

    class Query
    {
    public:
        explicit Query(const OcclusionData& data) : m_Data(&data) {}

        // One bit per gate (set = open), owned by the caller; null: all open.
        void SetGateStates(const uint32_t* bits) { m_GateStates = bits; }
        void SetOption(uint32_t option) { m_Option = option; }
        uint32_t GetOption() const { return m_Option; }
        const OcclusionData& GetData() const { return *m_Data; }

        // Fills out's object list with the objects seen from the cell of the
        // frustum's eye: the cell's set, less those behind a closed gate
        // and, with kQueryFrustum, those outside the frustum. The list is
        // ascending. Without a cell: kQueryNoCell and an empty list.
        int QueryVisibility(uint32_t flags, Visibility& out, const Frustum& frustum) const;

    private:
        bool IsGateOpen(uint32_t gate) const;

        const OcclusionData* m_Data;
        const uint32_t* m_GateStates = nullptr;
        uint32_t m_Option = 0;
    };
    static_assert(sizeof(Query) <= kQueryBlockSize, "the query object must fit its block");
    static_assert(alignof(Query) <= 16, "the query block is 16-byte aligned");

    // Which objects may throw a shadow along a light direction into what a
    // camera sees.
    class ShadowCasterCuller
    {
    public:
        ShadowCasterCuller(const OcclusionData& data, const Visibility& camera, const float lightDirection[3],
            const Box* boxes, int boxCount, const int32_t* cameraVisible, int cameraVisibleCount);

        // Static objects that may cast into the view, ascending; returns the
        // number written (at most capacity).
        int QueryStaticCasters(int32_t* out, int capacity) const;
        // Indices of the boxes that may cast into the view, ascending.
        int QueryDynamicCasters(int32_t* out, int capacity) const;

    private:
        const OcclusionData* m_Data;
        const Visibility* m_Camera;
        float m_LightDirection[3];
        const Box* m_Boxes;
        int m_BoxCount;
        const int32_t* m_CameraVisible;
        int m_CameraVisibleCount;
    };
    static_assert(sizeof(ShadowCasterCuller) <= kCasterCullerBlockSize - 15, "the caster culler must fit its block");
}
