// Test helpers for the engine core's managers: registers the time and delayed
// call manager classes, puts one of each into their manager-context slots with
// a clock the test moves by hand, and a behaviour that records its per-frame
// calls. The object registry comes from InitializeRuntimeStatics.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Managers/TimeManager.h"

#include <functional>
#include <string>
#include <vector>

// Records the engine's manager classes. The recording steps are declared
// inside, so test files that name test classes of the same names elsewhere
// in a combined batch never see them.
inline void RecordManagerTestEngineClasses()
{
    void RecordClassCallbacks_GameManager();
    void RecordClassCallbacks_GlobalGameManager();
    void RecordClassCallbacks_LevelGameManager();
    void RecordClassCallbacks_TimeManager();
    void RecordClassCallbacks_DelayedCallManager();
    RecordClassCallbacks_GameManager();
    RecordClassCallbacks_GlobalGameManager();
    RecordClassCallbacks_LevelGameManager();
    RecordClassCallbacks_TimeManager();
    RecordClassCallbacks_DelayedCallManager();
}

namespace ManagerTestSetup
{
    // The hand-moved clock (seconds) every test time manager reads.
    inline double s_ClockNow = 100.0;
    inline double ReadClock() { return s_ClockNow; }

    // The runtime statics, with the object registry and the event pool.
    // Tests of the object layer alone set up and tear down the registry and
    // the pool themselves; after one of them the runtime statics count as
    // initialised while both are gone. Initialising either again does
    // nothing when it is there.
    inline void InitializeRuntimeStaticsAndRegistry()
    {
        InitializeRuntimeStatics();
        InitializeObjectRegistry();
        InitializeEventManager();
    }

    inline void RegisterManagerClasses()
    {
        RecordManagerTestEngineClasses();
        CallRegisterClassCallbacks();
        GetManagerContext().InitializeClassIDs();
    }

    // A time manager (reset, on the test clock) in slot 7 and a delayed call
    // manager in slot 8; destroyed with the scope.
    class EngineManagers
    {
    public:
        EngineManagers()
        {
            InitializeRuntimeStaticsAndRegistry();
            RegisterManagerClasses();
            s_ClockNow = 100.0;
            time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
            time->SetClock(&ReadClock);
            time->ResetTime();
            SetGameManagerByIndex(kTimeManagerSlot, time);
            delayed = static_cast<DelayedCallManager*>(
                ProduceObject(ClassID::DelayedCallManager, 0, kMemBaseObject, kCreateObjectDefault));
            SetGameManagerByIndex(kDelayedCallManagerSlot, delayed);
            CreateBehaviourManagers();
        }
        ~EngineManagers()
        {
            DestroyBehaviourManagers();
            DestroyObjectNow(delayed);
            DestroyObjectNow(time);
        }
        EngineManagers(const EngineManagers&) = delete;
        EngineManagers& operator=(const EngineManagers&) = delete;

        TimeManager* time;
        DelayedCallManager* delayed;
    };

    // Joins the managers it is given while added; every call appends its name
    // to the shared log, and an optional hook runs inside Update.
    class RecordingBehaviour : public Behaviour
    {
    public:
        struct Lists
        {
            bool update = true;
            bool fixedUpdate = false;
            bool lateUpdate = false;
            bool updateManager = false;
        };

        RecordingBehaviour(std::vector<std::string>& log, std::string name, Lists lists, int order = 0)
            : Behaviour(kMemBaseObject, kCreateObjectDefault)
            , m_Log(log)
            , m_Name(std::move(name))
            , m_Lists(lists)
            , m_Order(order)
            , m_UpdateNode(this)
            , m_FixedUpdateNode(this)
            , m_LateUpdateNode(this)
            , m_UpdateManagerNode(this)
        {
        }

        std::function<void()> onUpdate;

        void Update() override
        {
            m_Log.push_back(m_Name);
            if (onUpdate)
                onUpdate();
        }
        void FixedUpdate() override { m_Log.push_back("FixedUpdate"); }
        void LateUpdate() override { m_Log.push_back("LateUpdate"); }
        void AddToManager() override
        {
            if (m_Lists.update)
                GetBehaviourManager().AddBehaviour(m_UpdateNode, m_Order);
            if (m_Lists.fixedUpdate)
                GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, m_Order);
            if (m_Lists.lateUpdate)
                GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, m_Order);
            if (m_Lists.updateManager)
                GetUpdateManager().AddBehaviour(m_UpdateManagerNode, m_Order);
        }
        void RemoveFromManager() override
        {
            BaseBehaviourManager::RemoveBehaviour(m_UpdateNode);
            BaseBehaviourManager::RemoveBehaviour(m_FixedUpdateNode);
            BaseBehaviourManager::RemoveBehaviour(m_LateUpdateNode);
            BaseBehaviourManager::RemoveBehaviour(m_UpdateManagerNode);
        }

    private:
        std::vector<std::string>& m_Log;
        std::string m_Name;
        Lists m_Lists;
        int m_Order;
        BehaviourUpdateNode m_UpdateNode;
        BehaviourUpdateNode m_FixedUpdateNode;
        BehaviourUpdateNode m_LateUpdateNode;
        BehaviourUpdateNode m_UpdateManagerNode;
    };
}
