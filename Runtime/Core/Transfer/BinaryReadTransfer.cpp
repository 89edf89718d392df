// The out-of-line parts of the binary read transfer: count validation and
// the second step of typeless data.
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Cache/CacheReaderBase.h"
#include "Runtime/Core/Cache/ResourceImage.h"

#include <cstdio>
#include <vector>

// Counts read from the stream pass through one check before they size anything. ReadCount reads
// and validates, ValidateCount also serves counts read elsewhere, and ReadTypelessData applies it
// again to its byte count. A failed check sets m_Error, which turns the later reads of this object
// into zeros.
int32_t BinaryReadTransfer::ReadCount(size_t minimumElementSize)
{
    int32_t count = 0;
    TransferBasicData(count);
    return ValidateCount(count, minimumElementSize) ? count : 0;
}

bool BinaryReadTransfer::ValidateCount(int32_t count, size_t minimumElementSize)
{
    // An object that has already failed is refused without a second message.
    if (HasError())
        return false;
    size_t position = m_Cursor.GetPosition();
    size_t rangeEnd = m_Cursor.GetRangeEnd();
    // A cursor past the range end gives 0 here, where a plain subtraction would wrap to a huge
    // size.
    size_t left = position < rangeEnd ? rangeEnd - position : 0;
    size_t elementSize = minimumElementSize > 0 ? minimumElementSize : 1;
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 10
    // bytes left and 4-byte elements, 10 / 4 gives 2, so a count of 3 fails.
    if (count >= 0 && static_cast<size_t>(count) <= left / elementSize)
        return true;

    std::string path = m_Cursor.GetReader() != nullptr ? m_Cursor.GetReader()->GetPathName() : std::string("none");
    char message[512];
    std::snprintf(message, sizeof(message),
        "The file '%s' is corrupted! Remove it and launch nuvra again!\n[Stored count %d does not fit the %zu bytes left at position %zu]",
        path.c_str(), static_cast<int>(count), left, position);
    ErrorString(message);
    m_Error = true;
    return false;
}

void BinaryReadTransfer::ReadTypelessData(int byteCount, void* destination)
{
    if (byteCount > 0 && !ValidateCount(byteCount, 1))
        byteCount = 0;
    if (byteCount > 0 && !m_Error)
    {
        // Skipping still moves the cursor past the bytes, so the next field starts at the right
        // position.
        if (destination != nullptr)
            m_Cursor.Read(destination, static_cast<size_t>(byteCount));
        else
            m_Cursor.Skip(static_cast<size_t>(byteCount));
    }
    else if (byteCount > 0 && destination != nullptr)
        std::memset(destination, 0, static_cast<size_t>(byteCount));
    Align();
}

size_t BinaryReadTransfer::ResourceImageSize(const ResourceImage* image)
{
    return image != nullptr ? image->GetSize() : 0;
}

// Also called when the span fits but its elements fail to read. It marks the outer transfer, not
// the temporary one over the image.
void BinaryReadTransfer::ReportResourceImageSpan(uint32_t count, uint32_t offset, size_t imageSize)
{
    const ResourceImage* image = m_Cursor.GetArrayResourceImage();
    std::string path = image != nullptr ? image->GetPath() : std::string("none");
    char message[512];
    std::snprintf(message, sizeof(message),
        "The file '%s' is corrupted! Remove it and launch nuvra again!\n[An array of %u elements at offset %u does not fit its resource image of %zu bytes]",
        path.c_str(), count, offset, imageSize);
    ErrorString(message);
    m_Error = true;
}
