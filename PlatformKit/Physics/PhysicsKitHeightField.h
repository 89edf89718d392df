// The kit's height field: a grid of rows x columns 32-bit samples (format 1:
// bits 0-15 a signed 16-bit height, bits 16-22 the material of the sample's
// first triangle, bit 23 the tessellation flag, bits 24-30 the second
// triangle's material). Rows run along the field's x axis, columns along
// z. Shapes that collide with it take their samples from here; the field
// itself only keeps and checks them.
#pragma once

#include <cstdint>
#include <vector>

struct NxHeightFieldDesc
{
    uint32_t nbRows = 0;
    uint32_t nbColumns = 0;
    int32_t format = 1;
    uint32_t sampleStride = 4;
    const void* samples = nullptr;
    float verticalExtent = 0.0f;
    float thickness = 0.0f;
    float convexEdgeThreshold = 0.0f;
    uint32_t flags = 0;

    // More than one row and column, format 1, a stride of at least 4 bytes,
    // samples given, a threshold of 0 or more, flags 0 or 1, and not both a
    // vertical extent and a thickness.
    bool isValid() const;
};

class NxHeightField
{
public:
    uint32_t getNbRows() const { return m_Rows; }
    uint32_t getNbColumns() const { return m_Columns; }
    float getConvexEdgeThreshold() const { return m_ConvexEdgeThreshold; }
    // The sample at (row, column); 0 outside the field.
    uint32_t getSample(uint32_t row, uint32_t column) const;
    int16_t getHeight(uint32_t row, uint32_t column) const { return int16_t(getSample(row, column) & 0xffff); }
    // The lowest and highest height seen; widened by every write.
    int16_t getMinHeight() const { return m_MinHeight; }
    int16_t getMaxHeight() const { return m_MaxHeight; }
    // Replaces dimensions and samples; false, with nothing changed, for an
    // invalid description.
    bool loadFromDesc(const NxHeightFieldDesc& desc);
    // Overwrites rows x columns samples from (startRow, startColumn); source
    // rows are rowStride bytes apart. False, with nothing changed, when the
    // rectangle does not lie inside the field.
    bool modifySamples(int startRow, int startColumn, int rows, int columns, int rowStride, const uint32_t* samples);

private:
    friend NxHeightField* NxCreateHeightField(const NxHeightFieldDesc& desc);
    NxHeightField() = default;
    void Widen(uint32_t sample);

    uint32_t m_Rows = 0;
    uint32_t m_Columns = 0;
    float m_ConvexEdgeThreshold = 0.0f;
    std::vector<uint32_t> m_Samples;
    int16_t m_MinHeight = 0;
    int16_t m_MaxHeight = 0;
};

// Null for an invalid description.
NxHeightField* NxCreateHeightField(const NxHeightFieldDesc& desc);
void NxReleaseHeightField(NxHeightField* field);
