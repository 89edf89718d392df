// The listener component class of the Transform tests.
#include "Tests/Runtime/Core/Transform/TransformTestSetup.h"

namespace TransformTestSetup
{
NUVRA_IMPLEMENT_OBJECT_CLASS(Pipeline)
}
