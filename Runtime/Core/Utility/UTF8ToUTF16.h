// UTF-8 text into UTF-16 code units, for the components that take UTF-16
// (text meshes, audio file names). Only well-formed UTF-8 converts: overlong
// forms, encoded surrogates, values above U+10FFFF and stray trailing bytes
// stop the conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class UTF8ConversionResult
{
    kOk,
    kSourceExhausted, // the last sequence runs past the end of the input
    kTargetExhausted, // no room for the next code point's units
    kIllegal          // an ill-formed sequence, at *sourcePos
};

// Converts [*source, sourceEnd) into [*target, targetEnd), advancing both
// past what was converted.
UTF8ConversionResult UTF8ToUTF16Units(const uint8_t** source, const uint8_t* sourceEnd, uint16_t** target,
    uint16_t* targetEnd);

// Converts byteCount bytes into out, which holds at least byteCount units.
// A truncated last sequence is left out; an ill-formed input gives false
// with unitCount 0.
bool ConvertUTF8ToUTF16(const char* bytes, size_t byteCount, uint16_t* out, size_t& unitCount);

// The string's units; an ill-formed string gives none.
void ConvertStringToUTF16(const std::string& text, std::vector<uint16_t>& units);
