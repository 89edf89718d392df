// CGProgram registration.
#include "Runtime/Graphics/Materials/CGProgram.h"

#include "Runtime/Core/Transfer/TransferAll.h"

// Supplies the out-of-line halves of the two macros in the class body.
NUVRA_IMPLEMENT_OBJECT_CLASS(CGProgram)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CGProgram)
