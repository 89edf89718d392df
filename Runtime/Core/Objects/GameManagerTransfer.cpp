// The transfer entries of the game manager base classes: they store nothing
// of their own and run Object's transfers.
#include "Runtime/Core/Objects/GameManager.h"

#include "Runtime/Core/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GlobalGameManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LevelGameManager)
