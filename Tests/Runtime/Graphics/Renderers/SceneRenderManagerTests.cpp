// Camera order and deferred registration, render-queue objects and the
// per-frame renderer update.
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"

#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

#include <functional>
#include <map>
#include <memory>

// Fake cameras and renderables append their cull and render calls to one shared string, which the
// tests compare with the exact sequence expected from the render manager. The manager looks a
// camera up by id through Resolve, so the contents of g_Cameras decide which registered cameras
// still exist for it. The fixture empties both globals, creates the manager and installs the
// resolver before its tests; the last test runs on the RendererTest fixture instead and has no
// fake cameras.
static std::string g_Log;

class FakeCamera : public SceneCamera
{
public:
    FakeCamera(int id, float depth, bool target = false) : m_ID(id), m_Depth(depth), m_Target(target) {}
    int GetCameraInstanceID() const override { return m_ID; }
    float GetDepth() const override { return m_Depth; }
    bool HasTargetTexture() const override { return m_Target; }
    bool IsCameraEnabled() const override { return enabled; }
    void Cull(CullResults&) override
    {
        g_Log += "cull" + std::to_string(m_ID) + ";";
        // Runs in the middle of a pass, which lets a test change registrations or flags while the
        // manager is walking its cameras.
        if (onCull)
            onCull();
    }
    void Render(CullResults&, int flags) override
    {
        // The flags follow the slash: "render8/2;" is camera 8 rendered with flags 2.
        g_Log += "render" + std::to_string(m_ID) + "/" + std::to_string(flags) + ";";
    }

    bool enabled = true;
    std::function<void()> onCull;
    int m_ID;
    float m_Depth;
    bool m_Target;
};

static std::map<int, FakeCamera*> g_Cameras;

static SceneCamera* Resolve(int id)
{
    auto it = g_Cameras.find(id);
    return it == g_Cameras.end() ? nullptr : it->second;
}

class SceneRenderManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both globals outlive a fixture; without this a test would start with the previous log
        // and with pointers to destroyed cameras.
        g_Log.clear();
        g_Cameras.clear();
        CreateSceneRenderManager();
        SceneRenderManager::SetCameraResolver(&Resolve);
    }
    void TearDown() override
    {
        SceneRenderManager::SetCameraResolver(nullptr);
        DestroySceneRenderManager();
    }
    FakeCamera& Make(int id, float depth, bool target = false)
    {
        // Each camera has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        cameras.push_back(std::make_unique<FakeCamera>(id, depth, target));
        g_Cameras[id] = cameras.back().get();
        return *cameras.back();
    }
    std::vector<std::unique_ptr<FakeCamera>> cameras;
};

TEST_F(SceneRenderManagerTest, CamerasRenderByDepthAndEqualDepthsKeepTheirOrder)
{
    SceneRenderManager& m = GetSceneRenderManager();
    FakeCamera& a = Make(2, 1);
    FakeCamera& b = Make(4, 0);
    FakeCamera& c = Make(6, 1);
    FakeCamera& t = Make(8, 5, true);
    for (FakeCamera* cam : {&a, &b, &c, &t})
        m.AddCamera(*cam);
    // Depth 0 (id 4) comes first; ids 2 and 6 share depth 1 and stay in the order they were added.
    EXPECT_EQ(m.GetScreenCameras(), (std::vector<int>{4, 2, 6}));
    EXPECT_EQ(m.GetOffscreenCameras(), (std::vector<int>{8}));

    // A changed depth moves the camera on re-registration.
    a.m_Depth = -1;
    m.AddCamera(a);
    EXPECT_EQ(m.GetScreenCameras(), (std::vector<int>{2, 4, 6}));

    m.RenderCameras();
    m.RenderScreenCameras();
    EXPECT_EQ(g_Log, "cull8;render8/2;cull2;render2/2;cull4;render4/2;cull6;render6/2;");
    EXPECT_EQ(m.GetCurrentCameraID(), 6);
}

TEST_F(SceneRenderManagerTest, ChangesDuringAPassWaitForItsEnd)
{
    SceneRenderManager& m = GetSceneRenderManager();
    FakeCamera& a = Make(2, 0);
    FakeCamera& b = Make(4, 1);
    FakeCamera& late = Make(6, 2);
    m.AddCamera(a);
    m.AddCamera(b);
    a.onCull = [&] {
        m.AddCamera(late);
        m.RemoveCamera(b);
        b.enabled = false;
    };
    // Disabled during its own culling: culled but not rendered.
    b.onCull = nullptr;
    FakeCamera& selfOff = Make(10, 3);
    m.AddCamera(selfOff);
    selfOff.onCull = [&] { selfOff.enabled = false; };

    m.RenderScreenCameras();
    EXPECT_EQ(g_Log, "cull2;render2/2;cull10;");
    // The queued changes have now taken effect: 6, at depth 2, sits between depths 0 and 3, and 4
    // is gone.
    EXPECT_EQ(m.GetScreenCameras(), (std::vector<int>{2, 6, 10}));

    // Removing the current camera hands the role to one that remains, here 6; once the list is
    // empty the id is 0.
    m.SetCurrentCameraID(2);
    m.RemoveCamera(a);
    EXPECT_EQ(m.GetCurrentCameraID(), 6);
    m.RemoveCamera(late);
    m.RemoveCamera(selfOff);
    EXPECT_EQ(m.GetCurrentCameraID(), 0);
}

TEST_F(SceneRenderManagerTest, CamerasThatNoLongerResolveArePassedOver)
{
    SceneRenderManager& m = GetSceneRenderManager();
    FakeCamera& a = Make(2, 0);
    FakeCamera& b = Make(4, 1);
    m.AddCamera(a);
    m.AddCamera(b);
    // Only the lookup fails: id 4 is still registered, so the pass meets it and gets null.
    g_Cameras.erase(4);
    m.RenderScreenCameras();
    EXPECT_EQ(g_Log, "cull2;render2/2;");
    EXPECT_EQ(m.GetCurrentCameraID(), 0);
}

TEST_F(SceneRenderManagerTest, RenderablesRunInQueueOrderWithinTheDrawnRange)
{
    struct Logged : Renderable
    {
        std::string name;
        explicit Logged(std::string n) : name(std::move(n)) {}
        void RenderRenderable(const CullResults&) override { g_Log += name + ";"; }
    };
    Logged halo("halo"), projector("projector"), second("second");
    SceneRenderManager& m = GetSceneRenderManager();
    m.AddRenderQueueCallback(halo, 3000);
    m.AddRenderQueueCallback(projector, 2501);
    m.AddRenderQueueCallback(second, 2501);
    // A second entry for the same object. It lies outside 2000 to 4000, so the first pass logs
    // halo once, from its entry at 3000.
    m.AddRenderQueueCallback(halo, 1000);
    CullResults results;
    m.InvokeRenderQueueCallbacks(2000, 4000, results);
    EXPECT_EQ(g_Log, "projector;second;halo;");
    g_Log.clear();
    // One call drops both of halo's entries; the wider range below would show either of them.
    m.RemoveRenderQueueCallback(halo);
    m.InvokeRenderQueueCallbacks(0, 5000, results);
    EXPECT_EQ(g_Log, "projector;second;");
}

TEST_F(RendererTest, UpdateAllRenderersAppliesQueuedSceneChanges)
{
    LoggingRenderer* r = NewRenderer("r");
    UpdateAllRenderers();
    EXPECT_TRUE(r->IsInScene());
    ASSERT_NE(GetSceneRenderManagerPtr(), nullptr);
    EXPECT_EQ(GetSceneRenderManager().GetWindowRect().width, 128.0f);
}
