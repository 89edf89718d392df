/*
 * Generates the class and serialization code of PreloadData through two macros.
 */
#include "Runtime/Loading/Preload/PreloadData.h"

#include "Runtime/Core/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(PreloadData)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PreloadData)
