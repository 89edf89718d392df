// A global owned by the runtime's clean-up table rather than by the C++
// run-time: made on first use, destroyed only by the clean-up function of
// its file, never by the exit sequence. Its own storage is one pointer with
// constant initialisation and no destructor, so a clean-up that runs from
// atexit after the function-local statics are gone still finds it intact.
//
//   RuntimeStatic<NameMap> s_Names;       // namespace scope
//   s_Names.Get().emplace(...);           // makes it on first use
//   s_Names.Destroy();                    // from the file's clean-up
#pragma once

template <class T>
class RuntimeStatic
{
public:
    constexpr RuntimeStatic() = default;
    RuntimeStatic(const RuntimeStatic&) = delete;
    RuntimeStatic& operator=(const RuntimeStatic&) = delete;

    T& Get()
    {
        if (m_Object == nullptr)
            m_Object = new T();
        return *m_Object;
    }
    // The object, or null when it was never made or has been destroyed.
    T* Peek() const { return m_Object; }
    // Takes ownership of an object made elsewhere, destroying the old one.
    void Reset(T* object)
    {
        delete m_Object;
        m_Object = object;
    }
    void Destroy() { Reset(nullptr); }

private:
    T* m_Object = nullptr;
};

// A lock that outlives every static that may take it at exit: made on first
// use and never destroyed. Owner is a type of the caller's own, so that each
// user gets a lock of its own rather than one shared by the whole engine.
//   struct RegistryLockTag;
//   Mutex& RegistryLock() { return ImmortalLock<Mutex, RegistryLockTag>(); }
template <class Lock, class Owner>
Lock& ImmortalLock()
{
    static Lock* lock = new Lock();
    return *lock;
}
