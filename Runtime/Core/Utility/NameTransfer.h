// The stored form of a ConstantString name, shared by the classes that keep
// their name in one: a "string" field (int32 length, the bytes) followed by
// alignment to 4. Reading assigns the text with the owner's memory label.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ConstantString.h"

#include <string>

template<class TransferFunction>
void TransferConstantStringName(TransferFunction& transfer, ConstantString& name, const char* fieldName, MemoryLabel label)
{
    std::string text;
    if constexpr (!TransferFunction::IsReading())
        text = name.c_str();
    transfer.Transfer(text, fieldName);
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
        name.assign(text.c_str(), label);
}
