// Behaviours and the behaviour managers: execution order, lists that change
// under a pass (disable, enable, destroy, re-add during Update), and the
// enabled state against the GameObject's activation.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BehaviourTests
{
    using ManagerTestSetup::RecordingBehaviour;

    class BehaviourManagerTest : public ::testing::Test
    {
    protected:
        ManagerTestSetup::EngineManagers managers;
        std::vector<std::string> log;

        // A behaviour that counts as enabled on an active GameObject.
        std::unique_ptr<RecordingBehaviour> Added(const char* name, int order = 0)
        {
            auto behaviour = std::make_unique<RecordingBehaviour>(log, name, RecordingBehaviour::Lists(), order);
            behaviour->UpdateEnabledState(true);
            return behaviour;
        }
        void Pass() { GetBehaviourManager().UpdateList(); }
    };

    // Frees itself from inside its own Update.
    class SelfDestroyingBehaviour : public RecordingBehaviour
    {
    public:
        using RecordingBehaviour::RecordingBehaviour;
        void Update() override
        {
            RecordingBehaviour::Update();
            delete this;
        }
    };
}
using namespace BehaviourTests;

TEST_F(BehaviourManagerTest, LowerExecutionOrderRunsFirstAndEqualOrdersRunInAddOrder)
{
    auto late = Added("order0-first", 0);
    auto early = Added("order-100", -100);
    auto later = Added("order0-second", 0);
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "order-100", "order0-first", "order0-second" }));
}

TEST_F(BehaviourManagerTest, DisablingALaterBehaviourDuringThePassSkipsItsUpdate)
{
    auto first = Added("first");
    auto second = Added("second");
    auto third = Added("third");
    first->onUpdate = [&] { second->SetEnabled(false); };
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "first", "third" }));
    EXPECT_FALSE(second->IsAddedToManager());
}

TEST_F(BehaviourManagerTest, BehaviourAddedDuringThePassGetsItsFirstUpdateInTheNextPass)
{
    auto first = Added("first");
    auto added = std::make_unique<RecordingBehaviour>(log, "added", RecordingBehaviour::Lists());
    first->onUpdate = [&] { added->UpdateEnabledState(true); };
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "first" }));
    first->onUpdate = nullptr;
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "first", "first", "added" }));
}

TEST_F(BehaviourManagerTest, BehaviourDestroyedDuringItsOwnUpdateLeavesThePassIntact)
{
    auto first = Added("first");
    auto* doomed = new SelfDestroyingBehaviour(log, "doomed", RecordingBehaviour::Lists());
    doomed->UpdateEnabledState(true);
    auto last = Added("last");
    Pass();
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "first", "doomed", "last", "first", "last" }));
}

TEST_F(BehaviourManagerTest, BehaviourThatLeavesAndRejoinsDuringItsCallRunsAgainOnlyNextPass)
{
    auto rejoining = Added("rejoining");
    auto other = Added("other");
    rejoining->onUpdate = [&] {
        rejoining->UpdateEnabledState(false);
        rejoining->SetEnabled(false);
        rejoining->SetEnabled(true);
        rejoining->UpdateEnabledState(true);
    };
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "rejoining", "other" }));
    rejoining->onUpdate = nullptr;
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "rejoining", "other", "other", "rejoining" }));
}

// The lists are arrays whose emptied slots are squeezed out between passes:
// after a squeeze each remaining member must still leave (and rejoin) from
// its own slot, in the order it joined.
TEST_F(BehaviourManagerTest, MembersLeaveTheirOwnSlotsAfterManyOthersLeft)
{
    std::vector<std::unique_ptr<RecordingBehaviour>> behaviours;
    for (int i = 0; i < 40; ++i)
        behaviours.push_back(Added(std::to_string(i).c_str()));
    Pass();
    // Three of every four leave, far more than a squeeze waits for.
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i)
    {
        if (i % 4 != 0)
            behaviours[i]->UpdateEnabledState(false);
        else
            expected.push_back(std::to_string(i));
    }
    log.clear();
    Pass();
    EXPECT_EQ(log, expected);

    // Members renumbered by the squeeze leave from their new slots; one of
    // the earlier leavers comes back at the end.
    behaviours[8]->UpdateEnabledState(false);
    behaviours[36]->UpdateEnabledState(false);
    behaviours[5]->UpdateEnabledState(true);
    behaviours[0]->UpdateEnabledState(false);
    behaviours[0]->UpdateEnabledState(true);
    log.clear();
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "4", "12", "16", "20", "24", "28", "32", "5", "0" }));
}

// A pass reads ahead of the behaviour it calls; behaviours destroyed further
// down the list by an earlier call are skipped wherever they lie, and the
// rest run once each in order.
TEST_F(BehaviourManagerTest, BehavioursDestroyedFurtherDownThePassAreSkipped)
{
    std::vector<std::unique_ptr<RecordingBehaviour>> behaviours;
    for (int i = 0; i < 60; ++i)
        behaviours.push_back(Added(std::to_string(i).c_str()));
    const std::vector<int> doomed = { 3, 4, 11, 20, 37, 59 };
    behaviours[2]->onUpdate = [&] {
        for (int index : doomed)
            behaviours[index].reset();
    };
    Pass();
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i)
    {
        if (std::find(doomed.begin(), doomed.end(), i) == doomed.end())
            expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(log, expected);
    behaviours[2]->onUpdate = nullptr;
    log.clear();
    Pass();
    EXPECT_EQ(log, expected);
}

TEST_F(BehaviourManagerTest, EachManagerCallsItsOwnOperation)
{
    RecordingBehaviour all(log, "Update", { .update = true, .fixedUpdate = true, .lateUpdate = true, .updateManager = true });
    all.UpdateEnabledState(true);
    GetFixedBehaviourManager().UpdateList();
    GetLateBehaviourManager().UpdateList();
    GetUpdateManager().UpdateList();
    EXPECT_EQ(log, std::vector<std::string>({ "FixedUpdate", "LateUpdate", "Update" }));
}

// The recording steps are declared inside, so no other test file of a
// combined batch sees them.
static void RecordBehaviourTestEngineClasses()
{
    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Component();
    void RecordClassCallbacks_Behaviour();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Component();
    RecordClassCallbacks_Behaviour();
}

namespace BehaviourTests
{

    class BehaviourOnGameObjectTest : public BehaviourManagerTest
    {
    protected:
        void SetUp() override
        {
            RecordBehaviourTestEngineClasses();
            CallRegisterClassCallbacks();
            CallInitializeClassCallbacks();
        }
        void TearDown() override
        {
            DestroyAllGameObjects();
            CallCleanupClassCallbacks();
        }

        GameObject* NewGameObject(bool active)
        {
            auto* gameObject =
                static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
            gameObject->Reset();
            gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
            if (active)
                gameObject->Activate();
            return gameObject;
        }
        RecordingBehaviour* Attach(GameObject& gameObject, const char* name)
        {
            auto* behaviour = NUVRA_NEW(RecordingBehaviour, kMemBaseObject)(log, name, RecordingBehaviour::Lists());
            Object::AllocateAndAssignInstanceID(behaviour);
            gameObject.AddComponentInternal(behaviour);
            return behaviour;
        }
    };
}

TEST_F(BehaviourOnGameObjectTest, EnabledBehaviourJoinsOnlyWhileItsGameObjectIsActive)
{
    GameObject* gameObject = NewGameObject(false);
    RecordingBehaviour* behaviour = Attach(*gameObject, "b");
    behaviour->SetEnabled(false);
    behaviour->SetEnabled(true);
    EXPECT_FALSE(behaviour->IsAddedToManager());
    Pass();
    EXPECT_TRUE(log.empty());

    gameObject->Activate();
    EXPECT_TRUE(behaviour->IsAddedToManager());
    Pass();
    EXPECT_EQ(log, std::vector<std::string>({ "b" }));

    gameObject->Deactivate();
    EXPECT_FALSE(behaviour->IsAddedToManager());
    EXPECT_TRUE(behaviour->GetEnabled()); // kept for the next activation
    Pass();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BehaviourOnGameObjectTest, DestroyingTheGameObjectDuringAnUpdateStopsItsBehaviours)
{
    GameObject* doomed = NewGameObject(true);
    GameObject* survivor = NewGameObject(true);
    RecordingBehaviour* killer = Attach(*survivor, "killer");
    const int doomedID = doomed->GetInstanceID();
    Attach(*doomed, "victim");
    // Destroyed once: the pointer is dead after the first pass.
    killer->onUpdate = [&] {
        if (doomed != nullptr)
            DestroyObjectChecked(doomed);
        doomed = nullptr;
    };
    Pass();
    Pass();
    EXPECT_EQ(InstanceIDToObjectNoLock(doomedID), nullptr);
    EXPECT_EQ(log, std::vector<std::string>({ "killer", "killer" }));
}
