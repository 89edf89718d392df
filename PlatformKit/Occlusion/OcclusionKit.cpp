/*
 * Converts a level's baked visibility data between bytes and memory, and answers which static
 * objects can be seen from a camera position. BakeOcclusionData writes the stored form;
 * LoadOcclusionData checks its counts, boxes and cross-references while reading, so queries can
 * index the result without testing again. A query finds the cell holding the frustum's eye, then
 * drops objects behind closed gates and, if asked, those outside the frustum. The Visibility it
 * fills keeps the frustum for later tests of moving boxes. Extra clip planes must be added before
 * Frustum::Set, which builds the planes that the tests use.
 */
#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace occlusion
{
    namespace
    {
        // Larger counts than these are not a level's data.
        constexpr uint32_t kMaxObjects = 1u << 20;
        constexpr uint32_t kMaxGates = 1u << 16;
        constexpr uint32_t kMaxCells = 1u << 16;

        // A cursor over bytes it does not own. The offset moves only after the length test has
        // passed, so it stays at or below the size and the unsigned subtractions in U32 and Left
        // cannot wrap. A failed U32 leaves both the offset and its output as they were.
        class Reader
        {
        public:
            Reader(const uint8_t* bytes, size_t size) : m_Bytes(bytes), m_Size(size) {}

            bool U32(uint32_t& out)
            {
                if (m_Size - m_Offset < 4)
                    return false;
                // Built byte by byte, so neither the host's byte order nor the alignment matters:
                // bytes 04 03 02 01 give 0x01020304.
                out = uint32_t(m_Bytes[m_Offset]) | uint32_t(m_Bytes[m_Offset + 1]) << 8 |
                    uint32_t(m_Bytes[m_Offset + 2]) << 16 | uint32_t(m_Bytes[m_Offset + 3]) << 24;
                m_Offset += 4;
                return true;
            }
            bool F32(float& out)
            {
                uint32_t bits;
                if (!U32(bits))
                    return false;
                std::memcpy(&out, &bits, 4);
                // NaN and infinity count as a failed read, although their four bytes have been
                // consumed.
                return std::isfinite(out);
            }
            bool Boxed(Box& box)
            {
                for (float& v : box.min)
                    if (!F32(v))
                        return false;
                for (float& v : box.max)
                    if (!F32(v))
                        return false;
                // Equal bounds pass, so a flat box or a single point is valid.
                for (int k = 0; k < 3; ++k)
                    if (box.min[k] > box.max[k])
                        return false;
                return true;
            }
            size_t Left() const { return m_Size - m_Offset; }

        private:
            const uint8_t* m_Bytes;
            size_t m_Size;
            size_t m_Offset = 0;
        };

        void PutU32(std::vector<uint8_t>& out, uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                out.push_back(uint8_t(v >> (8 * i)));
        }
        void PutF32(std::vector<uint8_t>& out, float f)
        {
            uint32_t bits;
            std::memcpy(&bits, &f, 4);
            PutU32(out, bits);
        }
        void PutBox(std::vector<uint8_t>& out, const Box& box)
        {
            for (float v : box.min)
                PutF32(out, v);
            for (float v : box.max)
                PutF32(out, v);
        }
        // Makes the same tests as Reader::Boxed, so a box accepted by the baker is not refused by
        // the loader. The finite tests are needed because a comparison with NaN is false, so min >
        // max alone would let NaN through.
        bool ValidBox(const Box& box)
        {
            for (int k = 0; k < 3; ++k)
                if (!std::isfinite(box.min[k]) || !std::isfinite(box.max[k]) || box.min[k] > box.max[k])
                    return false;
            return true;
        }

        // Returns false so that a bool function can set the reason and leave in one statement; the
        // loader ignores the result and returns null itself.
        bool Fail(std::string* why, const char* text)
        {
            if (why != nullptr)
                *why = text;
            return false;
        }

        // True only when the whole box lies behind the plane. With normal (1, 0, 0), distance -5
        // and x from 2 to 4, the furthest corner gives -5 + 4 = -1, so the box is outside; with a
        // max x of 5 it gives 0 and the box is kept.
        bool BoxOutsidePlane(const Box& box, const Plane& plane)
        {
            // The box corner furthest along the normal.
            float d = plane.distance;
            for (int k = 0; k < 3; ++k)
                d += plane.normal[k] * (plane.normal[k] >= 0.0f ? box.max[k] : box.min[k]);
            return d < 0.0f;
        }
    }

    int OcclusionData::FindCell(const float point[3]) const
    {
        // Cells are tried in stored order, so where two boxes overlap or share a face the lower
        // index wins. A NaN coordinate fails each comparison and matches no cell.
        for (size_t c = 0; c < m_Cells.size(); ++c)
        {
            const Box& box = m_Cells[c].box;
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k)
                inside = point[k] >= box.min[k] && point[k] <= box.max[k];
            if (inside)
                return int(c);
        }
        return -1;
    }

    OcclusionData* LoadOcclusionData(const void* bytes, size_t size, LoadStatus& status, std::string* why)
    {
        // Set first, so that each early return reports malformed data unless it chooses another
        // status.
        status = kLoadMalformed;
        const uint8_t* data = static_cast<const uint8_t*>(bytes);
        // 20 bytes hold the four-byte mark and four 32-bit fields, which is why the header reads
        // below need no check of their results.
        if (data == nullptr || size < 20 || std::memcmp(data, "NVOC", 4) != 0)
        {
            Fail(why, "not occlusion data");
            return nullptr;
        }
        Reader reader(data + 4, size - 4);
        uint32_t version = 0, objects = 0, gates = 0, cells = 0;
        reader.U32(version);
        if (version == kDeprecatedVersion)
        {
            status = kLoadDeprecated;
            Fail(why, "an older version of occlusion data");
            return nullptr;
        }
        if (version != kCurrentVersion)
        {
            Fail(why, "an unknown version of occlusion data");
            return nullptr;
        }
        reader.U32(objects);
        reader.U32(gates);
        reader.U32(cells);
        if (objects > kMaxObjects || gates > kMaxGates || cells > kMaxCells)
        {
            Fail(why, "counts too large");
            return nullptr;
        }
        // 28 bytes an object or gate; a cell is at least 28 bytes plus its bits.
        const uint64_t words = (uint64_t(objects) + 31) / 32;
        // Tested before any list is resized, so a short input cannot cause a large allocation. 33
        // objects, 2 gates and 1 cell give 2 words and 924 + 56 + 36 = 1016 bytes. The caps above
        // keep this sum far below the 64-bit limit.
        const uint64_t least = 28ull * objects + 28ull * gates + uint64_t(cells) * (28 + 4 * words);
        if (least > reader.Left())
        {
            Fail(why, "shorter than its counts");
            return nullptr;
        }
        // Held by a unique_ptr so that the failing returns below free the partly filled data.
        auto result = std::make_unique<OcclusionData>();
        result->m_Objects.resize(objects);
        result->m_Gates.resize(gates);
        result->m_Cells.resize(cells);
        auto readObjects = [&](std::vector<StoredObject>& list) {
            for (StoredObject& object : list)
            {
                uint32_t index;
                if (!reader.U32(index) || !reader.Boxed(object.box))
                    return false;
                // Renderer and portal indices are kept as stored, without a range check;
                // 0xFFFFFFFF becomes -1.
                object.index = int32_t(index);
            }
            return true;
        };
        if (!readObjects(result->m_Objects) || !readObjects(result->m_Gates))
        {
            Fail(why, "an object or gate box is not a box");
            return nullptr;
        }
        for (StoredCell& cell : result->m_Cells)
        {
            if (!reader.Boxed(cell.box))
            {
                Fail(why, "a cell box is not a box");
                return nullptr;
            }
            cell.visibleBits.resize(size_t(words));
            // The results can be ignored: gate lists of earlier cells may have used up the bytes,
            // but a failed read does not advance, so the read of the gate count below fails too
            // and the data is refused.
            for (uint32_t& bits : cell.visibleBits)
                reader.U32(bits);
            // Bits above the last object must be clear. With 33 objects the second word may use
            // only bit 0, so it is shifted by 1 and must leave 0. A multiple of 32 uses the whole
            // last word and has nothing to test.
            if (objects % 32 != 0 && !cell.visibleBits.empty() &&
                (cell.visibleBits.back() >> (objects % 32)) != 0)
            {
                Fail(why, "a cell sees objects past the object count");
                return nullptr;
            }
            uint32_t needs = 0;
            // Bounds the count by the bytes left, at 8 per pair, before resizing. The pair reads
            // below therefore cannot run short.
            if (!reader.U32(needs) || uint64_t(needs) * 8 > reader.Left())
            {
                Fail(why, "a cell's gate list runs past the end");
                return nullptr;
            }
            cell.needs.resize(needs);
            for (auto& [object, gate] : cell.needs)
            {
                reader.U32(object);
                reader.U32(gate);
                if (object >= objects || gate >= gates)
                {
                    Fail(why, "a cell names an object or gate that does not exist");
                    return nullptr;
                }
            }
        }
        if (reader.Left() != 0)
        {
            Fail(why, "bytes after the last cell");
            return nullptr;
        }
        // A copy of the whole input, mark included, so GetBytes does not depend on the caller's
        // buffer.
        result->m_Bytes.assign(data, data + size);
        status = kLoaded;
        // Ownership passes to the caller, who gives it back through ReleaseOcclusionData.
        return result.release();
    }

    void ReleaseOcclusionData(OcclusionData* data) { delete data; }

    // Object and gate boxes are checked before anything is written, but cells are checked as they
    // are written. After a false return, out may hold the start of a stored form, so use it only
    // on true.
    bool BakeOcclusionData(const BakeInput& input, std::vector<uint8_t>& out, std::string& why)
    {
        out.clear();
        const uint32_t objects = uint32_t(input.objects.size());
        const uint32_t gates = uint32_t(input.gates.size());
        for (const StoredObject& object : input.objects)
            if (!ValidBox(object.box))
                return Fail(&why, "an object's box has a min past its max");
        for (const StoredObject& gate : input.gates)
            if (!ValidBox(gate.box))
                return Fail(&why, "a gate's box has a min past its max");
        out.insert(out.end(), {'N', 'V', 'O', 'C'});
        // Written as given while the layout stays the same, so an input marked with
        // kDeprecatedVersion yields data that the loader answers with kLoadDeprecated.
        PutU32(out, input.version);
        PutU32(out, objects);
        PutU32(out, gates);
        PutU32(out, uint32_t(input.cells.size()));
        for (const StoredObject& object : input.objects)
        {
            PutU32(out, uint32_t(object.index));
            PutBox(out, object.box);
        }
        for (const StoredObject& gate : input.gates)
        {
            PutU32(out, uint32_t(gate.index));
            PutBox(out, gate.box);
        }
        for (const BakeInput::Cell& cell : input.cells)
        {
            if (!ValidBox(cell.box))
                return Fail(&why, "a cell's box has a min past its max");
            PutBox(out, cell.box);
            std::vector<uint32_t> bits((objects + 31) / 32, 0u);
            for (uint32_t object : cell.visible)
            {
                if (object >= objects)
                    return Fail(&why, "a cell sees an object that does not exist");
                // Object 40 sets bit 8 of word 1. Duplicates in the list set the same bit again
                // and change nothing.
                bits[object / 32] |= 1u << (object % 32);
            }
            for (uint32_t word : bits)
                PutU32(out, word);
            PutU32(out, uint32_t(cell.needs.size()));
            for (const auto& [object, gate] : cell.needs)
            {
                if (object >= objects || gate >= gates)
                    return Fail(&why, "a cell's gate entry names an object or gate that does not exist");
                PutU32(out, object);
                PutU32(out, gate);
            }
        }
        return true;
    }

    // Six of the 16 planes are reserved for the matrix, so ten extra planes fit and further ones
    // are ignored. They take effect at the next Set, and remain stored for later ones.
    void Frustum::AddClipPlane(const Plane& plane)
    {
        if (extraCount < kMaxFrustumPlanes - 6)
            extra[extraCount++] = plane;
    }

    void Frustum::Set(const float m[16], const float eyePosition[3])
    {
        // Row r of the matrix is (m[r], m[4 + r], m[8 + r], m[12 + r]).
        auto row = [&](int r, int k) { return m[4 * k + r]; };
        // Each pair is a matrix row and a sign: the plane is row 3 plus or minus that row, from -w
        // <= x <= w and likewise for y and z. For an identity matrix the first plane has normal
        // (1, 0, 0) and distance 1, which keeps x >= -1.
        const int sides[6][2] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};
        planeCount = 0;
        for (const auto& side : sides)
        {
            Plane& plane = planes[planeCount++];
            const float sign = float(side[1]);
            for (int k = 0; k < 3; ++k)
                plane.normal[k] = row(3, k) + sign * row(side[0], k);
            plane.distance = row(3, 3) + sign * row(side[0], 3);
            const float length =
                std::sqrt(plane.normal[0] * plane.normal[0] + plane.normal[1] * plane.normal[1] + plane.normal[2] * plane.normal[2]);
            // The distance is divided by the same length, so the plane stays where it was. A zero
            // normal is left alone to avoid dividing by zero.
            if (length > 0.0f)
            {
                for (float& n : plane.normal)
                    n /= length;
                plane.distance /= length;
            }
        }
        for (int i = 0; i < extraCount && planeCount < kMaxFrustumPlanes; ++i)
            planes[planeCount++] = extra[i];
        for (int k = 0; k < 3; ++k)
            eye[k] = eyePosition[k];
    }

    // A box is rejected only when a single plane has all of it outside. One that lies outside near
    // a corner, yet crosses the planes there, is still kept, so the answer errs towards visible.
    bool Frustum::IntersectsBox(const Box& box) const
    {
        for (int i = 0; i < planeCount; ++i)
            if (BoxOutsidePlane(box, planes[i]))
                return false;
        return true;
    }

    // Tests against the frustum saved by the last query and does not consult cells or gates. It
    // therefore also works after kQueryNoCell.
    bool Visibility::IsBoxVisible(const float min[3], const float max[3]) const
    {
        Box box;
        for (int k = 0; k < 3; ++k)
        {
            box.min[k] = min[k];
            box.max[k] = max[k];
        }
        return frustum.IntersectsBox(box);
    }

    bool Query::IsGateOpen(uint32_t gate) const
    {
        // Gate 37 is bit 5 of word 1. The caller's array must have a word for every 32 gates,
        // rounded up, since its length is not known here.
        return m_GateStates == nullptr || (m_GateStates[gate / 32] >> (gate % 32) & 1u) != 0;
    }

    int Query::QueryVisibility(uint32_t flags, Visibility& out, const Frustum& frustum) const
    {
        out.count = 0;
        // Stored before the cell lookup, so out carries this frustum even when no cell is found.
        out.frustum = frustum;
        out.cell = m_Data->FindCell(frustum.eye);
        if (out.cell < 0)
            return kQueryNoCell;
        const StoredCell& cell = m_Data->GetCell(out.cell);
        const int objects = m_Data->GetObjectCount();
        // A full list ends the loop and still answers kQueryOK, so a count equal to capacity may
        // mean that objects were left out.
        for (int object = 0; object < objects && out.count < out.capacity; ++object)
        {
            if ((cell.visibleBits[size_t(object / 32)] >> (object % 32) & 1u) == 0)
                continue;
            // An object may have several gate entries, and one closed gate among them hides it. An
            // object without entries stays open.
            bool open = true;
            for (const auto& [needer, gate] : cell.needs)
                if (needer == uint32_t(object) && !IsGateOpen(gate))
                    open = false;
            if (!open)
                continue;
            // The box test comes last, so it runs only for objects that passed the cell and gate
            // tests.
            if ((flags & kQueryFrustum) != 0 && !frustum.IntersectsBox(m_Data->GetObjectBox(object)))
                continue;
            out.objects[out.count++] = object;
        }
        return kQueryOK;
    }

    // Only the light direction is copied. The data, the camera result, the boxes and the visible
    // list are kept as pointers and must outlive the culler.
    ShadowCasterCuller::ShadowCasterCuller(const OcclusionData& data, const Visibility& camera,
        const float lightDirection[3], const Box* boxes, int boxCount, const int32_t* cameraVisible,
        int cameraVisibleCount)
        : m_Data(&data), m_Camera(&camera), m_Boxes(boxes), m_BoxCount(boxCount), m_CameraVisible(cameraVisible),
          m_CameraVisibleCount(cameraVisibleCount)
    {
        for (int k = 0; k < 3; ++k)
            m_LightDirection[k] = lightDirection[k];
    }

    // A caster hidden from the camera can still throw its shadow onto what
    // the camera sees, so every caster is kept; the caller's own tests
    // (layers, shadow range) narrow the set.
    int ShadowCasterCuller::QueryStaticCasters(int32_t* out, int capacity) const
    {
        int count = 0;
        for (int object = 0; object < m_Data->GetObjectCount() && count < capacity; ++object)
            out[count++] = object;
        return count;
    }

    int ShadowCasterCuller::QueryDynamicCasters(int32_t* out, int capacity) const
    {
        int count = 0;
        // Writes the positions in the caller's box array, not object indices, and stops at
        // capacity.
        for (int box = 0; box < m_BoxCount && count < capacity; ++box)
            out[count++] = box;
        return count;
    }
}
