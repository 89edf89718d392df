// Delayed calls: callbacks that run later on behalf of an object (delayed
// destruction, script invokes and coroutines, per-frame polling of web
// requests). The player loop runs the manager at several points of the frame,
// each with a mode mask, and a call runs only in passes whose mask shares a
// bit with its mode. A call whose object no longer exists is dropped with its
// clean-up. A settings manager without stored fields (manager-context slot 8).
//
// Main thread only. Callbacks may schedule and cancel calls, their own
// included, while a pass runs.
#pragma once

#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Objects/GameManager.h"

#include <map>

// Where in the frame a call may run (a bit set).
enum DelayedCallMode
{
    kRunInFixedStep = 1,     // after each fixed step
    kRunAfterUpdate = 2,     // after Update and again after LateUpdate
    kRunAtFrameStart = 4,    // after input processing, before the fixed steps
    kOncePerFrame = 8,       // not before the next frame (renewed after each repeat)
    kRunAfterLevelLoad = 16, // after a level or the main data is loaded
    kRunAfterRender = 32,    // after rendering
};

typedef void (*DelayedCallback)(Object* object, void* userData);
typedef void (*DelayedCallCleanup)(void* userData);
// Whether a call's user data is one of those a cancellation or query means.
typedef bool (*DelayedCallMatch)(void* callUserData, void* matchData);

class DelayedCallManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(DelayedCallManager, GlobalGameManager)
    // Stores nothing of its own: the GlobalGameManager part under its own
    // "Base" node.
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // How often one repeating call may run in a single pass when it is behind
    // by many repetitions. Further repetitions stay due for the next pass, so
    // a call whose rate is too small to move its float time on cannot hold
    // the pass forever.
    static constexpr int kMaximumRunsPerPass = 1000;

    DelayedCallManager(MemoryLabel label, ObjectCreationMode mode);
    // Runs every pending clean-up.
    ~DelayedCallManager() override;

    // Runs the due calls of one pass of the frame.
    void Update(int modeMask);
    // Runs every clean-up that has user data and drops all calls.
    void ClearAll();

    // Schedules callback(object, userData) delay seconds from the time
    // manager's current time (0 is due at the next pass). A non-zero
    // repeatRate repeats it: a positive rate every rate seconds, a negative
    // one once every frame. cleanup (may be null) gets userData once when the
    // call ends.
    void CallDelayed(DelayedCallback callback, Object* object, float delay, void* userData, float repeatRate,
        DelayedCallCleanup cleanup, int mode);
    // Removes every call of the object with that callback whose user data
    // match accepts (all of them with a null match), running their clean-ups.
    void CancelCallDelayed(int instanceID, DelayedCallback callback, DelayedCallMatch match, void* matchData);
    void CancelCallDelayedEither(int instanceID, DelayedCallback callbackA, DelayedCallback callbackB);
    bool HasDelayedCall(int instanceID, DelayedCallback callback, DelayedCallMatch match, void* matchData) const;
    // Whether any call waits for a pass of the mask (kRunAfterRender: a
    // script waits for the end of the frame).
    bool HasCallsFor(int modeMask) const;

    int GetCallCount() const { return static_cast<int>(m_Calls.size()); }
    // Calls that run once and are still to come (a script's invoke, a
    // coroutine's next step or its wait, a delayed destruction); repeating
    // calls are left out.
    int GetOneShotCallCount() const;

private:
    struct DelayedCall
    {
        float time;
        int frame;       // earliest frame count to run at; -1 any
        float repeatRate;
        bool repeat;
        void* userData;
        DelayedCallback callback;
        DelayedCallCleanup cleanup;
        int object;      // instance id of the owner
        int mode;
        int stamp;       // pass counter when added
        int runsInPass;  // runs during the pass runPass
        int runPass;
    };
    // Ordered by time; equal times keep their insertion order. Nodes come
    // from the fixed-size node pool.
    using Container = std::multimap<float, DelayedCall, std::less<float>,
        MemoryPoolAllocator<std::pair<const float, DelayedCall>>>;

    // Erases an entry, first moving the pass iterator past it.
    Container::iterator Erase(Container::iterator it);
    template<class Predicate>
    void RemoveCallsWithCleanup(Predicate shouldRemove);

    Container m_Calls;
    int m_PassCounter;
    bool m_InPass;
    // The next call of the pass in progress.
    Container::iterator m_NextIterator;
};

DelayedCallManager& GetDelayedCallManager();
DelayedCallManager* GetDelayedCallManagerPtr();

// The scheduling entry points on the manager of slot 8.
void CallDelayed(DelayedCallback callback, Object* object, float delay, void* userData, float repeatRate,
    DelayedCallCleanup cleanup, int mode);
void CancelCallDelayed(Object* object, DelayedCallback callback, DelayedCallMatch match, void* matchData);
void CancelCallDelayedEither(Object* object, DelayedCallback callbackA, DelayedCallback callbackB);
bool HasDelayedCall(Object* object, DelayedCallback callback, DelayedCallMatch match, void* matchData);
// Destroys the object (through the checked destroy) delay seconds from now,
// after a fixed step or after Update, whichever pass comes first once due.
void DestroyObjectDelayed(Object* object, float delay);
