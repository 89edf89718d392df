// A node of the scene graph that owns components.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class GameObject : Object
    {
        // Adds a new component of the given engine or script type and returns
        // it, or null when the engine refuses it.
        public Component AddComponent(Type componentType)
        {
            return Internal_AddComponentWithType(componentType);
        }

        public T AddComponent<T>() where T : Component
        {
            return AddComponent(typeof(T)) as T;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern Component Internal_AddComponentWithType(Type componentType);
    }
}
