#include "Runtime/Loading/Preload/PreloadData.h"

#include "Runtime/Loading/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(PreloadData)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PreloadData)
