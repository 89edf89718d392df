// A pool of reusable objects: elements given back are handed out again
// before new ones are made.
using System.Collections.Generic;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public class RecyclePool<T> where T : new()
    {
        private readonly Stack<T> idle = new Stack<T>();
        private readonly EventAction<T> onTake;
        private readonly EventAction<T> onGive;
        private int createdCount;

        public RecyclePool(EventAction<T> onTake, EventAction<T> onGive)
        {
            this.onTake = onTake;
            this.onGive = onGive;
        }

        public int CreatedCount { get { return createdCount; } }
        public int IdleCount { get { return idle.Count; } }
        public int ActiveCount { get { return createdCount - IdleCount; } }

        public T Take()
        {
            T element;
            if (idle.Count == 0)
            {
                element = new T();
                createdCount++;
            }
            else
                element = idle.Pop();
            if (onTake != null)
                onTake(element);
            return element;
        }

        // Giving back the element that is already on top of the idle stack is
        // reported; it is pushed all the same.
        public void Give(T element)
        {
            if (idle.Count > 0 && ReferenceEquals(idle.Peek(), element))
                Debug.LogError("An element was given back to its pool twice in a row");
            if (onGive != null)
                onGive(element);
            idle.Push(element);
        }
    }
}
