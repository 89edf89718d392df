// The last-in-first-out stack of objects that the GUI layout code keeps: the
// runtime's non-generic stack with nothing added.
using System.Collections;

namespace NuvraEngine
{
    public class ObjectStack : Stack
    {
        public ObjectStack()
        {
        }
    }
}
