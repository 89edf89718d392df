// A property name as stored data holds it: a structure of type
// "FastPropertyName" with the name text in its one field "name". Reading
// interns the text, so the stored form stays the name while the engine
// works with the ID.
#pragma once

#include "Runtime/Graphics/Device/FastPropertyName.h"

#include <string>

struct StoredPropertyName
{
    static const char* GetTypeString() { return "FastPropertyName"; }

    int id = -1;

    friend bool operator<(const StoredPropertyName& a, const StoredPropertyName& b) { return a.id < b.id; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        // A name never interned is stored as the empty text.
        std::string name = id == -1 ? std::string() : std::string(FastPropertyName::GetName(id));
        transfer.Transfer(name, "name");
        // The characters are padded to a multiple of four, as the stored
        // form of every string field is.
        transfer.Align();
        if constexpr (TransferFunction::IsReading())
            id = FastPropertyName::Intern(name.c_str());
    }
};
