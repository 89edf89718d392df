// NamedObject's name handling and registration.
#include "Runtime/Core/Objects/NamedObject.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include <cstring>

// The one hand-written function treats a null name as empty and skips the assignment when the text
// is unchanged.
NUVRA_IMPLEMENT_OBJECT_CLASS(NamedObject)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NamedObject)

void NamedObject::SetName(const char* name)
{
    if (name == nullptr)
        name = "";
    if (std::strcmp(m_Name.c_str(), name) == 0)
        return;
    m_Name.assign(name, GetMemoryLabel());
}
