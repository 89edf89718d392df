/*
 * Stores a grid of 32-bit samples row by row, together with a height range that covers them. A
 * descriptor is checked first, then its strided source is copied into the field's own array, so
 * the source need not outlive the load. Loading and later edits pass every sample through the same
 * widening step, and reads and edits are checked against the row and column counts set by the
 * load.
 */
#include "PlatformKit/Physics/PhysicsKitHeightField.h"

#include <algorithm>
#include <cstring>

bool NxHeightFieldDesc::isValid() const
{
    // The product is taken in 64 bits so that large counts cannot wrap below the limit; 8192 by
    // 8192 samples just fit.
    return nbRows > 1 && nbColumns > 1 && format == 1 && sampleStride >= 4 && samples != nullptr
        && convexEdgeThreshold >= 0.0f && flags <= 1 && !(verticalExtent != 0.0f && thickness != 0.0f)
        && uint64_t(nbRows) * uint64_t(nbColumns) <= (uint64_t(1) << 26);
}

uint32_t NxHeightField::getSample(uint32_t row, uint32_t column) const
{
    if (row >= m_Rows || column >= m_Columns)
        return 0;
    return m_Samples[size_t(row) * m_Columns + column];
}

void NxHeightField::Widen(uint32_t sample)
{
    // The low 16 bits are a signed height: 0xffff is -1. The range only grows, so it still covers
    // an extreme that an edit has overwritten.
    const int16_t height = int16_t(sample & 0xffff);
    m_MinHeight = std::min(m_MinHeight, height);
    m_MaxHeight = std::max(m_MaxHeight, height);
}

bool NxHeightField::loadFromDesc(const NxHeightFieldDesc& desc)
{
    if (!desc.isValid())
        return false;
    m_Rows = desc.nbRows;
    m_Columns = desc.nbColumns;
    m_ConvexEdgeThreshold = desc.convexEdgeThreshold;
    m_Samples.resize(size_t(m_Rows) * m_Columns);
    const uint8_t* source = static_cast<const uint8_t*>(desc.samples);
    for (size_t i = 0; i < m_Samples.size(); ++i)
        std::memcpy(&m_Samples[i], source + i * desc.sampleStride, 4);
    // Starting from a real sample drops any earlier range; a valid grid has at least four samples.
    m_MinHeight = m_MaxHeight = int16_t(m_Samples[0] & 0xffff);
    for (uint32_t sample : m_Samples)
        Widen(sample);
    return true;
}

bool NxHeightField::modifySamples(int startRow, int startColumn, int rows, int columns, int rowStride, const uint32_t* samples)
{
    // The order matters: columns is known to fit the grid before it is multiplied by 4. Refused
    // edits change nothing.
    if (startRow < 0 || startColumn < 0 || rows < 0 || columns < 0 || samples == nullptr
        || uint32_t(startRow) + uint32_t(rows) > m_Rows || uint32_t(startColumn) + uint32_t(columns) > m_Columns
        || rowStride < columns * 4)
        return false;
    const uint8_t* source = reinterpret_cast<const uint8_t*>(samples);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            uint32_t sample;
            std::memcpy(&sample, source + size_t(r) * size_t(rowStride) + size_t(c) * 4, 4);
            m_Samples[size_t(startRow + r) * m_Columns + size_t(startColumn + c)] = sample;
            Widen(sample);
        }
    return true;
}

NxHeightField* NxCreateHeightField(const NxHeightFieldDesc& desc)
{
    // Checked before allocating, so the load below cannot fail on the descriptor.
    if (!desc.isValid())
        return nullptr;
    NxHeightField* field = new NxHeightField();
    field->loadFromDesc(desc);
    return field;
}

void NxReleaseHeightField(NxHeightField* field) { delete field; }
