// The stripifier: triangle adjacency by sorted edges, strips grown from each
// face in three directions without changing any face's winding, the longest
// kept, and all strips joined into one with repeated indices.
#include "Runtime/Core/Geometry/TriangleStrips.h"

#include <algorithm>
#include <numeric>

namespace
{
// A link packs a face number into its low 30 bits and that face's edge number, 0 to 2, into the
// top two, so a real link never has all bits set.
const uint32_t kNoLink = 0xFFFFFFFFu;

// One input face: refs keeps the corners in the order given, so the winding can be read back, and
// links[i] names the face across edge i as numbered by FindEdge.
struct AdjacentTriangle
{
    uint32_t refs[3];
    uint32_t links[3];

    // Undirected edge numbers: 0 = {P, Q}, 1 = {P, R}, 2 = {Q, R}; -1 when absent.
    int FindEdge(uint32_t a, uint32_t b) const
    {
        if ((refs[0] == a && refs[1] == b) || (refs[0] == b && refs[1] == a))
            return 0;
        if ((refs[0] == a && refs[2] == b) || (refs[0] == b && refs[2] == a))
            return 1;
        if ((refs[1] == a && refs[2] == b) || (refs[1] == b && refs[2] == a))
            return 2;
        return -1;
    }
    // Directed edges: 0 = P->Q, 1 = R->P, 2 = Q->R.
    bool HasDirectedEdge(uint32_t from, uint32_t to) const
    {
        return (refs[0] == from && refs[1] == to) || (refs[2] == from && refs[0] == to)
            || (refs[1] == from && refs[2] == to);
    }
    // The corner a strip gains after a and b. A repeated corner can leave no third one, as in (5,
    // 5, 7) with a = 5 and b = 7; refs[0] then fills the place.
    uint32_t OppositeVertex(uint32_t a, uint32_t b) const
    {
        for (uint32_t ref : refs)
        {
            if (ref != a && ref != b)
                return ref;
        }
        return refs[0];
    }
};

struct EdgeRecord
{
    uint32_t first;
    uint32_t second;
    uint32_t face;
};

// Builds the links between faces that share an edge. False when three or
// more faces share one edge.
bool BuildAdjacency(const uint32_t* indices, size_t faceCount, std::vector<AdjacentTriangle>& faces)
{
    faces.resize(faceCount);
    std::vector<EdgeRecord> edges;
    edges.reserve(faceCount * 3);
    for (size_t f = 0; f < faceCount; ++f)
    {
        AdjacentTriangle& face = faces[f];
        for (int i = 0; i < 3; ++i)
        {
            face.refs[i] = indices[f * 3 + i];
            face.links[i] = kNoLink;
        }
        const uint32_t p = face.refs[0], q = face.refs[1], r = face.refs[2];
        const uint32_t face32 = static_cast<uint32_t>(f);
        edges.push_back({std::min(p, q), std::max(p, q), face32});
        edges.push_back({std::min(p, r), std::max(p, r), face32});
        edges.push_back({std::min(q, r), std::max(q, r), face32});
    }
    std::stable_sort(edges.begin(), edges.end(), [](const EdgeRecord& a, const EdgeRecord& b) {
        if (a.second != b.second)
            return a.second < b.second;
        if (a.first != b.first)
            return a.first < b.first;
        return a.face < b.face;
    });
    for (size_t i = 0; i < edges.size();)
    {
        size_t j = i + 1;
        while (j < edges.size() && edges[j].first == edges[i].first && edges[j].second == edges[i].second)
            ++j;
        if (j - i > 2)
            return false;
        // For faces (0, 1, 2) and (2, 1, 3) the shared edge {1, 2} is number 2 in face 0 and 0 in
        // face 1, so face 0 gets links[2] = 1 and face 1 gets links[0] = 0x80000000. A lone record
        // is a border edge and keeps kNoLink.
        if (j - i == 2)
        {
            AdjacentTriangle& a = faces[edges[i].face];
            AdjacentTriangle& b = faces[edges[i + 1].face];
            const int ea = a.FindEdge(edges[i].first, edges[i].second);
            const int eb = b.FindEdge(edges[i].first, edges[i].second);
            if (ea < 0 || eb < 0)
                return false;
            a.links[ea] = edges[i + 1].face | (uint32_t(eb) << 30);
            b.links[eb] = edges[i].face | (uint32_t(ea) << 30);
        }
        i = j;
    }
    return true;
}

class Stripifier
{
public:
    explicit Stripifier(std::vector<AdjacentTriangle>& faces) : m_Faces(faces), m_Tags(faces.size(), 0) {}

    void Compute(std::vector<uint32_t>& out)
    {
        const size_t n = m_Faces.size();
        std::vector<uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::vector<int> neighbours(n, 0);
        for (size_t f = 0; f < n; ++f)
        {
            for (uint32_t link : m_Faces[f].links)
                neighbours[f] += link != kNoLink ? 1 : 0;
        }
        // Faces with the fewest neighbours start strips first, since they have the fewest ways of
        // being reached from another strip; equal counts keep input order.
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return neighbours[a] < neighbours[b]; });

        // A strip of k faces takes k + 2 indices, and the tags keep a face from entering twice, so
        // the longest trial needs n + 2 entries.
        m_Candidates.assign(n + 5, 0xFFFFFFFFu);
        m_CandidateFaces.assign(n + 2, 0);
        std::vector<std::vector<uint32_t>> strips;
        size_t done = 0;
        for (size_t k = 0; k < n && done < n; ++k)
        {
            if (m_Tags[order[k]])
                continue;
            strips.emplace_back();
            done += ComputeBestStrip(order[k], strips.back());
        }
        ConnectAllStrips(strips, out);
    }

private:
    // Walks from face to face over the edge formed by the last two indices and returns the number
    // of indices written, at least 3. parity is the starting face's position modulo 2; once
    // flipped it is the next face's, which must run along the shared edge in the direction that
    // position demands. After (0, 1, 2) at parity 0 the next triangle reads (2, 1, x), so face (2,
    // 1, 3) fits and gives 0, 1, 2, 3.
    size_t TrackStrip(uint32_t face, uint32_t oldest, uint32_t middle, uint32_t* strip, uint32_t* faces,
        std::vector<uint8_t>& tags, int parity)
    {
        strip[0] = oldest;
        strip[1] = middle;
        size_t length = 2;
        size_t faceCount = 0;
        for (;;)
        {
            const uint32_t newest = m_Faces[face].OppositeVertex(oldest, middle);
            strip[length++] = newest;
            faces[faceCount++] = face;
            tags[face] = 1;
            parity ^= 1;
            const int edge = m_Faces[face].FindEdge(middle, newest);
            const uint32_t link = edge < 0 ? kNoLink : m_Faces[face].links[edge];
            if (link == kNoLink)
                break;
            const uint32_t neighbour = link & 0x3FFFFFFFu;
            const bool wound = parity == 1 ? m_Faces[neighbour].HasDirectedEdge(newest, middle)
                                           : m_Faces[neighbour].HasDirectedEdge(middle, newest);
            if (!wound || tags[neighbour])
                break;
            oldest = middle;
            middle = newest;
            face = neighbour;
        }
        return length;
    }

    // Tries the face's three edges as starting directions. Each trial grows one way, is reversed
    // in place and then grows the other way from the same face; ties keep the earlier trial.
    // Returns the number of faces placed.
    size_t ComputeBestStrip(uint32_t face, std::vector<uint32_t>& best)
    {
        const uint32_t* refs = m_Faces[face].refs;
        const uint32_t starts[3][2] = {{refs[0], refs[1]}, {refs[2], refs[0]}, {refs[1], refs[2]}};
        size_t bestLength = 0;
        size_t bestFirstLength = 0;
        std::vector<uint32_t> bestFaces;
        for (const auto& start : starts)
        {
            // Each trial has its own copy of the tags, so losing trials claim no faces; its two
            // passes share that copy, so the second cannot re-enter faces of the first.
            std::vector<uint8_t> tags = m_Tags;
            std::fill(m_Candidates.begin(), m_Candidates.end(), 0xFFFFFFFFu);
            uint32_t* strip = m_Candidates.data();
            uint32_t* faces = m_CandidateFaces.data();
            size_t length = TrackStrip(face, start[0], start[1], strip, faces, tags, 0);
            const size_t firstLength = length;
            std::reverse(strip, strip + length);
            std::reverse(faces, faces + (length - 2));
            // The second pass rewrites the starting face's three indices at the end of the
            // reversed strip, which is why 3 is subtracted below. It starts at parity 1 because
            // reversal turned (0, 1, 2) into 2, 1, 0, which has the original winding only at an
            // odd position.
            const size_t extra = TrackStrip(face, strip[length - 3], strip[length - 2], strip + length - 3,
                faces + length - 3, tags, 1);
            length = length + extra - 3;
            if (length > bestLength)
            {
                bestLength = length;
                bestFirstLength = firstLength;
                best.assign(strip, strip + length);
                bestFaces.assign(faces, faces + (length - 2));
            }
        }
        for (uint32_t f : bestFaces)
            m_Tags[f] = 1;
        // The starting face sits at position bestFirstLength - 3. An odd first length makes that
        // position even, and the whole strip then reads with flipped winding. For a single face,
        // 2, 1, 0 becomes 2, 0, 1, which is (0, 1, 2) again.
        if (bestFirstLength & 1)
        {
            if (bestLength == 3 || bestLength == 4)
                std::swap(best[1], best[2]);
            else
            {
                // Reversing a strip of odd length flips every winding. With an even length the
                // positions change parity as well and cancel the flip, so a repeated first index
                // shifts everything by one.
                std::reverse(best.begin(), best.end());
                if ((bestLength - bestFirstLength) & 1)
                    best.insert(best.begin(), best.front());
            }
        }
        return bestLength - 2;
    }

    // Repeats the last index of one strip and the first of the next, which makes the triangles
    // between them degenerate. Each strip must keep its position parity to keep its winding: 0, 1,
    // 2 and 5, 6, 7 become 0, 1, 2, 2, 5, 5, 5, 6, 7, where the second strip starts at index 6.
    static void ConnectAllStrips(std::vector<std::vector<uint32_t>>& strips, std::vector<uint32_t>& out)
    {
        out.clear();
        for (size_t k = 0; k < strips.size(); ++k)
        {
            std::vector<uint32_t>& strip = strips[k];
            size_t from = 0;
            if (k > 0)
            {
                out.push_back(strips[k - 1].back());
                out.push_back(strip.front());
                if (out.size() & 1)
                {
                    if (strip.size() > 1 && strip[0] == strip[1])
                        from = 1;
                    else
                        out.push_back(strip.front());
                }
            }
            out.insert(out.end(), strip.begin() + from, strip.end());
        }
    }

    std::vector<AdjacentTriangle>& m_Faces;
    std::vector<uint8_t> m_Tags;
    std::vector<uint32_t> m_Candidates;
    std::vector<uint32_t> m_CandidateFaces;
};

template<class Index>
int CountTriangles(const Index* strip, size_t count)
{
    int triangles = 0;
    // Adding to i instead of subtracting from count keeps the unsigned count from wrapping when a
    // strip has fewer than two indices.
    for (size_t i = 0; i + 2 < count; ++i)
    {
        const Index a = strip[i], b = strip[i + 1], c = strip[i + 2];
        if (a != b && a != c && b != c)
            ++triangles;
    }
    return triangles;
}

template<class Index, class Out>
void DestripifyInto(const Index* strip, size_t count, Out* out)
{
    size_t at = 0;
    for (size_t i = 0; i + 2 < count; ++i)
    {
        const Index a = strip[i], b = strip[i + 1], c = strip[i + 2];
        if (a == b || a == c || b == c)
            continue;
        // i also advances over degenerate triangles, so its low bit reflects the position in the
        // strip and not in the output. The strip 0, 1, 2, 3 gives (0, 1, 2) and (2, 1, 3).
        out[at++] = (i & 1) ? b : a;
        out[at++] = (i & 1) ? a : b;
        out[at++] = c;
    }
}
}

bool Stripify(const uint32_t* indices, size_t count, std::vector<uint32_t>& out)
{
    out.clear();
    const size_t faceCount = count / 3;
    // Links have only 30 bits for a face number, which sets the upper limit.
    if (faceCount == 0 || faceCount > 0x3FFFFFFFu)
        return false;
    std::vector<AdjacentTriangle> faces;
    if (!BuildAdjacency(indices, faceCount, faces))
        return false;
    Stripifier stripifier(faces);
    stripifier.Compute(out);
    out.shrink_to_fit();
    return true;
}

int CountTrianglesInStrip(const uint16_t* strip, size_t count) { return CountTriangles(strip, count); }
int CountTrianglesInStripU32(const uint32_t* strip, size_t count) { return CountTriangles(strip, count); }
void Destripify(const uint16_t* strip, size_t count, uint16_t* out) { DestripifyInto(strip, count, out); }
void DestripifyU32(const uint32_t* strip, size_t count, uint32_t* out) { DestripifyInto(strip, count, out); }
void DestripifyU32(const uint16_t* strip, size_t count, uint32_t* out) { DestripifyInto(strip, count, out); }

void AppendTrianglesFromStrip(const uint16_t* strip, size_t count, std::vector<uint32_t>& triangles)
{
    const size_t at = triangles.size();
    triangles.resize(at + 3 * size_t(CountTriangles(strip, count)));
    DestripifyInto(strip, count, triangles.data() + at);
}

void AppendTrianglesFromStrip(const uint32_t* strip, size_t count, std::vector<uint32_t>& triangles)
{
    // The write pointer is taken after the resize, which may move the storage; for the same reason
    // strip must not point into triangles.
    const size_t at = triangles.size();
    triangles.resize(at + 3 * size_t(CountTriangles(strip, count)));
    DestripifyInto(strip, count, triangles.data() + at);
}
