// LightProbes: a level's baked light probes. Each probe has a position and 27
// spherical-harmonics coefficients (nine per colour channel, stored
// coefficient by coefficient: index 3k + c is coefficient k of channel c).
// Tetrahedral cells over the probes, closed by an outer layer of cells that
// reach to infinity along per-probe hull rays, let a renderer find the cell
// around its position by walking from the cell it was in last time and blend
// the cell's probes by their barycentric weights.
//
// The data come from level files and bundles: on load every cell corner must
// name a probe and the coefficient and hull-ray arrays must have one entry
// per probe, else the set keeps its probes but has no cells (no probe
// lighting).
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/MathTransfer.h"

#include <cstdint>
#include <vector>

class Renderer;

// The 27 coefficients of one probe.
struct LightProbeCoefficients
{
    static const char* GetTypeString() { return "LightmapData"; }
    float sh[27] = {};

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[27] = {"sh[0]", "sh[1]", "sh[2]", "sh[3]", "sh[4]", "sh[5]", "sh[6]",
            "sh[7]", "sh[8]", "sh[9]", "sh[10]", "sh[11]", "sh[12]", "sh[13]", "sh[14]", "sh[15]", "sh[16]",
            "sh[17]", "sh[18]", "sh[19]", "sh[20]", "sh[21]", "sh[22]", "sh[23]", "sh[24]", "sh[25]", "sh[26]"};
        for (int i = 0; i < 27; ++i)
            transfer.Transfer(sh[i], kNames[i]);
    }
};

// Three rows of four: e[r][c].
struct LightProbeMatrix3x4
{
    static const char* GetTypeString() { return "Matrix3x4f"; }
    float e[3][4] = {};

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[3][4] = {
            {"e00", "e01", "e02", "e03"}, {"e10", "e11", "e12", "e13"}, {"e20", "e21", "e22", "e23"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                transfer.Transfer(e[r][c], kNames[r][c]);
    }
};

// One cell. indices[3] < 0 marks an outer cell whose face is indices[0..2]
// (-1: its hull parameter solves a cubic, other negatives a quadratic).
// neighbors[i] is the cell across the face opposite corner i; for an outer
// cell neighbors[3] is the inner cell behind its face.
struct LightProbeTetrahedron
{
    static const char* GetTypeString() { return "Tetrahedron"; }
    int32_t indices[4] = {0, 0, 0, 0};
    int32_t neighbors[4] = {-1, -1, -1, -1};
    // Inner cell: the left 3x3 maps (position - corner 3) to the first three
    // weights. Outer cell: each row applied to (position, 1) gives one
    // coefficient of the hull polynomial.
    LightProbeMatrix3x4 matrix;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(indices[0], "indices[0]");
        transfer.Transfer(indices[1], "indices[1]");
        transfer.Transfer(indices[2], "indices[2]");
        transfer.Transfer(indices[3], "indices[3]");
        transfer.Transfer(neighbors[0], "neighbors[0]");
        transfer.Transfer(neighbors[1], "neighbors[1]");
        transfer.Transfer(neighbors[2], "neighbors[2]");
        transfer.Transfer(neighbors[3], "neighbors[3]");
        transfer.Transfer(matrix, "matrix");
    }
};

class LightProbes : public NamedObject
{
    NUVRA_OBJECT_CLASS(LightProbes, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LightProbes(MemoryLabel label, ObjectCreationMode mode);
    ~LightProbes() override = default;

    static void InitializeClass() {}
    static void CleanupClass() {}

    // Checks the loaded cells against the probes (see the file comment).
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    int GetProbeCount() const { return int(m_BakedPositions.size()); }
    int GetCellCount() const { return int(m_Tetrahedra.size()); }
    const std::vector<Vector3f>& GetPositions() const { return m_BakedPositions; }
    const std::vector<LightProbeCoefficients>& GetCoefficients() const { return m_BakedCoefficients; }

    // Replaces the whole set (as a bake or a test hands it over); the cells
    // are checked as on load. False when they were refused.
    bool SetData(std::vector<Vector3f> positions, std::vector<LightProbeCoefficients> coefficients,
        std::vector<LightProbeTetrahedron> tetrahedra, std::vector<Vector3f> hullRays);

    // Copies count floats (probe count x 27) over the coefficients; any other
    // count, or no data, is reported and changes nothing.
    bool SetCoefficients(const float* data, int count);

    // The coefficients at a position (27 floats, zero without cells or when
    // no cell is found). The walk starts at hint, or at the renderer's last
    // cell when hint is out of range; the cell found goes back into hint and
    // the renderer. weights and t receive the cell's barycentric weights and
    // hull parameter.
    void GetInterpolatedLightProbe(const Vector3f& position, Renderer* renderer, float out[27], int& hint,
        float weights[4], float& t) const;
    void GetInterpolatedLightProbe(const Vector3f& position, Renderer* renderer, float out[27]) const;

    // The walk: from cell (0 when out of range) towards the position, at most
    // one step per cell. Leaves in cell the cell found, or an invalid index
    // when the walk left the cells.
    void FindTetrahedron(const Vector3f& position, int& cell, float weights[4], float& t, int& steps) const;
    void GetBarycentric(const Vector3f& position, int cell, float weights[4], float& t) const;
    void InterpolateCoefficients(int cell, const float weights[4], float out[27]) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    bool CellsAreConsistent() const;
    void DropCellsUnlessConsistent();

    std::vector<Vector3f> m_BakedPositions;
    std::vector<LightProbeCoefficients> m_BakedCoefficients;
    std::vector<LightProbeTetrahedron> m_Tetrahedra;
    std::vector<Vector3f> m_HullRays;
};

template<class TransferFunction>
void LightProbes::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_BakedPositions, "bakedPositions", 1);
    transfer.Transfer(m_BakedCoefficients, "bakedCoefficients");
    transfer.Transfer(m_Tetrahedra, "tetrahedra", 1);
    transfer.Transfer(m_HullRays, "hullRays", 1);
}

// The probe set of the current level's lightmap settings, or null.
LightProbes* GetLightProbes();
// The same when it has cells to look up, else null.
LightProbes* GetUsableLightProbes();
