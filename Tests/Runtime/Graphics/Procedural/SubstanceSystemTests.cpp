// The procedural worker and materials against a test kit whose calls can
// fail one at a time: budgets, uploads per frame, dropped inputs, input
// normalisation, presets, the output warning and the kit failure messages.
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Graphics/Procedural/SubstanceTextureCache.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_TextAsset();
std::vector<std::string> SplitSubstancePresetValue(const std::string& text);

namespace SubstanceSystemTestsDetail
{
// The test kit: every call succeeds unless it is the one named to fail.
struct FakeKit
{
    // Name of the call that should fail; empty lets all succeed. The lambdas in Ops capture
    // nothing, so what they share is kept in statics, which outlive a test and therefore need the
    // resets in SetUp.
    static inline std::string failing;
    // The system's own output callback, picked up when it registers it through contextSetCallback,
    // so that a start can deliver an output as the kit would.
    static inline void* outputComplete = nullptr;
    static inline unsigned outputUID = 0;
    // When set, the computation's start renames this texture and then delivers an output under the
    // old uid.
    static inline ProceduralTexture* renamedDuringStart = nullptr;
    static inline int starts = 0;

    // Any call compared here reports 7 when its name equals `failing`, and 0, the kit's success
    // value, otherwise.
    static int Status(const char* name) { return failing == name ? 7 : 0; }
    static ptk::ProceduralKitOps Ops()
    {
        // Starts from the real kit's table and replaces selected calls. Those replaced below that
        // take a ptk::Handle never look into it, because Linked hands out a pointer that is no kit
        // handle.
        ptk::ProceduralKitOps ops = ptk::GetProceduralKitOps();
        // Keeps the function for later use and still passes the registration on to the real kit,
        // so the context is set up as usual.
        ops.contextSetCallback = [](ptk::Context* c, unsigned id, void* f) {
            if (id == ptk::kCallbackOutputComplete)
                outputComplete = f;
            return ptk::GetProceduralKitOps().contextSetCallback(c, id, f);
        };
        ops.handleSetResources = [](ptk::Handle*, unsigned, const uint8_t*, void*) { return Status("setResources"); };
        ops.handlePushInput = [](ptk::Handle*, unsigned, unsigned, int, const void*) { return Status("pushInput"); };
        ops.handlePushOutputs = [](ptk::Handle*, unsigned, const unsigned*, unsigned) { return Status("pushOutputs"); };
        ops.handleFlush = [](ptk::Handle*) { return 0; };
        ops.handleStart = [](ptk::Handle* h, unsigned) {
            ++starts;
            // The budget switch starts the handle too, before any output is
            // asked for; only the computation's start delivers.
            if (renamedDuringStart != nullptr && !GetSubstanceSystem()->OutputTable().empty())
            {
                // The rename has to come before the delivery. handleGetOutputDesc goes on
                // reporting outputUID, while the texture now answers to outputUID + 1 (0xab12
                // becomes 0xab13), so the system finds no texture for the output.
                renamedDuringStart->SetSubstanceRuntimeUID(outputUID + 1);
                // The callback was stored as an untyped pointer and is cast back to the signature
                // it is called with. It runs inside start, before the status is returned.
                reinterpret_cast<void (*)(ptk::Handle*, unsigned)>(outputComplete)(h, 0);
            }
            return Status("start");
        };
        ops.handleGetOutputDesc = [](ptk::Handle*, unsigned, ptk::OutputDesc* out) {
            // The uid is the same whichever output index is asked for; a test sets outputUID to
            // match its texture.
            out->uid = outputUID;
            return 0;
        };
        // Unless told to fail, this opens a real linker context.
        ops.linkerContextInit = [](ptk::LinkerContext** out, unsigned v, unsigned x) {
            return failing == "linkerContextInit" ? 7 : ptk::GetProceduralKitOps().linkerContextInit(out, v, x);
        };
        return ops;
    }
};

class SubstanceSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeKit::failing.clear();
        FakeKit::renamedDuringStart = nullptr;
        FakeKit::starts = 0;
        // The table is a member because the system is given its address: it must stay alive until
        // TearDown puts nullptr in its place. It is installed before the post-initialise step
        // makes the system, so the system meets the test kit from the start.
        m_Ops = FakeKit::Ops();
        SetSubstanceKitOps(&m_Ops);
        // The registry and event manager must stand before classes are recorded, and each class a
        // test makes must be recorded before the register step runs. Initialise and
        // post-initialise follow in that order.
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Shader();
        RecordClassCallbacks_Material();
        RecordClassCallbacks_SubstanceArchive();
        RecordClassCallbacks_ProceduralMaterial();
        RecordClassCallbacks_ProceduralTexture();
        CallRegisterClassCallbacks();
        CallInitializeClassCallbacks();
        SetGfxDevice(&m_Device);
        // The package class makes the system at post-initialise.
        CallPostInitializeClassCallbacks();
        ASSERT_NE(GetSubstanceSystem(), nullptr);
    }
    void TearDown() override
    {
        // Materials go before the linked packages they point to, and both go while the system is
        // still alive.
        for (Object* o : m_Made)
            DestroyObjectNow(o);
        for (LinkedPackage* l : m_Linked)
            delete l;
        Shader::Shutdown();
        // Class clean-up takes the system down, as the next check confirms. The kit table is reset
        // last, so that a closing system still finds the one it was working with.
        CallCleanupClassCallbacks();
        EXPECT_EQ(GetSubstanceSystem(), nullptr);
        SetGfxDevice(nullptr);
        CleanupEventManager();
        CleanupObjectRegistry();
        SetSubstanceKitOps(nullptr);
    }

    template<class T>
    T* Make()
    {
        T* object = NUVRA_NEW(T, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(object);
        // Inserting at the front makes TearDown destroy the newest object first.
        m_Made.insert(m_Made.begin(), object);
        return object;
    }

    // A material of a package, with one texture of output 20 and the inputs
    // given, linked to a stand-in handle.
    ProceduralMaterial* Linked(std::vector<SubstanceInput> inputs = {}, ProceduralTexture** textureOut = nullptr)
    {
        ProceduralMaterial* m = Make<ProceduralMaterial>();
        m->GetInputs() = std::move(inputs);
        ProceduralTexture* t = Make<ProceduralTexture>();
        m->SetSubstancePackage(Make<SubstanceArchive>());
        m->SetTextureReferences({PPtr<ProceduralTexture>(t)});
        // A material needs both a package and a texture to count as whole, so both are set before
        // this check.
        EXPECT_FALSE(m->IsBroken());
        if (textureOut)
            *textureOut = t;
        LinkedPackage* linked = new LinkedPackage();
        // The fixture's own address serves as a handle that is not null. It must not reach a real
        // kit call, so a test that leads the system to a further call taking a handle needs that
        // call replaced in FakeKit::Ops.
        linked->handle = reinterpret_cast<ptk::Handle*>(this);
        // The fixture deletes the package in TearDown. The high count leaves room for materials to
        // drop their references without the count running out first.
        linked->references = 1000;
        linked->ownsBytes = false;
        m_Linked.push_back(linked);
        m->SetLinkedPackage(linked);
        return m;
    }

    static SubstanceInput Input(const char* name, int type, int internalType, unsigned flags = 8)
    {
        SubstanceInput in;
        in.name = name;
        in.type = type;
        in.internalType = internalType;
        in.flags = flags;
        return in;
    }

    ptk::ProceduralKitOps m_Ops;
    PlainGfxDevice m_Device;
    std::vector<Object*> m_Made;
    std::vector<LinkedPackage*> m_Linked;
};
} // namespace SubstanceSystemTestsDetail
using namespace SubstanceSystemTestsDetail;

TEST(SubstanceResources, ProcessorBytesFollowTheUsageSetting)
{
    struct Case
    {
        int usage;
        uint8_t first[4];
    };
    // Each case gives the four bytes expected from offset 4 of the record: usage 1 marks one byte
    // with 9, usage 2 marks two, and usages 3 and 0 mark all four.
    const Case cases[] = {{1, {9, 1, 1, 1}}, {2, {9, 9, 1, 1}}, {3, {9, 9, 9, 9}}, {0, {9, 9, 9, 9}}};
    for (const Case& c : cases)
    {
        uint8_t record[ptk::kResourcesRecordSize];
        SubstanceSystem::BuildResourcesRecord(c.usage, 4, 128u << 20, record);
        EXPECT_EQ(0, std::memcmp(record + 4, c.first, 4)) << "usage " << c.usage;
        EXPECT_EQ(record[0], 0);
        // The budget is stored with its low byte first at offsets 68 to 71. 128 << 20 is
        // 0x08000000, so byte 71 holds 8 and the other three hold 0. The cast keeps the shift by
        // 24 out of the sign bit.
        EXPECT_EQ(record[68] | record[69] << 8 | record[70] << 16 | uint32_t(record[71]) << 24, 128u << 20);
    }
    // Budget tables: levels 0..3 active, and idle levels past 3 give one byte.
    EXPECT_EQ(SubstanceSystem::ActiveBudget(0), 64u << 20);
    EXPECT_EQ(SubstanceSystem::ActiveBudget(3), 0u);
    // A level past the table falls back to the budget of level 0 rather than to the 0 of level 3.
    EXPECT_EQ(SubstanceSystem::ActiveBudget(7), 64u << 20);
    EXPECT_EQ(SubstanceSystem::IdleBudget(4), 1u);
}

TEST(SubstanceCache, FolderNamesAndFileSizes)
{
    Hash128 hash;
    // Each byte is written in decimal without padding: 1, 0 and 255 give 10255, and the thirteen
    // zero bytes that follow add one 0 each, 18 characters in all.
    hash.bytes[0] = 1;
    hash.bytes[1] = 0;
    hash.bytes[2] = 255;
    EXPECT_EQ(SubstanceCacheFolderName(hash), "102550000000000000");
    // A cache file is a 16-byte header followed by the pixel data. For 64 bytes of data, 80
    // passes, while 79 and a file without room for the header fail.
    EXPECT_TRUE(IsSubstanceCacheFileValid(16 + 64, 64));
    EXPECT_FALSE(IsSubstanceCacheFileValid(15 + 64, 64));
    EXPECT_FALSE(IsSubstanceCacheFileValid(64, 64));
}

TEST(SubstancePreset, ValuePiecesKeepInnerEmptiesAndDropATrailingOne)
{
    EXPECT_EQ(SplitSubstancePresetValue("1,2,"), (std::vector<std::string>{"1", "2"}));
    // The empty first piece is kept so that 5 stays the second component instead of moving to the
    // first.
    EXPECT_EQ(SplitSubstancePresetValue(",5"), (std::vector<std::string>{"", "5"}));
}

TEST_F(SubstanceSystemTest, InputsAreNormalisedAsTheyAreStored)
{
    // An integer input with flag 16, which holds it to its range. The fraction is cut, not
    // rounded: 12.4 ends as 9 from the maximum 9.9, and -3 ends as 2 from the minimum 2.7.
    SubstanceInput count = Input("count", 1, 4, 8 | 16);
    count.minimum = 2.7f;
    count.maximum = 9.9f;
    // Without flag 16 the range is not enforced, so 4.5 is stored although the maximum is 1.
    SubstanceInput loose = Input("loose", 1, 0);
    loose.minimum = 0;
    loose.maximum = 1;
    // A value that is no entry of the list is moved to one that is: 4 lies as far from 3 as from 5
    // and becomes 3, while 5 is kept.
    SubstanceInput kind = Input("kind", 7, 4);
    kind.enumValues = {{3, "three"}, {5, "five"}};
    ProceduralMaterial* m = Make<ProceduralMaterial>();
    m->GetInputs() = {count, loose, kind, Input("image", 8, 5)};

    struct Case
    {
        const char* name;
        float given;
        float stored;
    };
    const Case cases[] = {{"count", 12.4f, 9}, {"count", -3, 2}, {"loose", 4.5f, 4.5f}, {"kind", 4, 3}, {"kind", 5, 5}};
    for (const Case& c : cases)
    {
        SubstanceInputValue v;
        v.scalar[0] = c.given;
        m->SetInputValue(c.name, v);
        EXPECT_EQ(m->FindInput(c.name)->value.scalar[0], c.stored) << c.name << " given " << c.given;
    }
    // The same value again leaves the changed flag as it was; a texture
    // input is marked changed every time.
    m->FindInput("loose")->flags = 0;
    // 4.5 is what the table above last stored in this input. The flags were cleared by hand, so a
    // changed bit found below could come from this call alone.
    SubstanceInputValue same;
    same.scalar[0] = 4.5f;
    m->SetInputValue("loose", same);
    EXPECT_EQ(m->FindInput("loose")->flags & SubstanceInput::kChanged, 0u);
    m->FindInput("image")->flags = 0;
    m->SetInputValue("image", SubstanceInputValue());
    EXPECT_NE(m->FindInput("image")->flags & SubstanceInput::kChanged, 0u);
}

TEST_F(SubstanceSystemTest, EnumerationsCacheSizeAndAnimationSteps)
{
    SubstanceInput kind = Input("kind", 7, 4);
    kind.enumValues = {{3, "three"}, {5, "five"}};
    // 4 is not in the list, so the first lookup gives -1, the same answer as for a name that does
    // not exist.
    kind.value.scalar[0] = 4;
    ProceduralMaterial* m = Make<ProceduralMaterial>();
    m->GetInputs() = {kind, Input("$time", 1, 0)};
    EXPECT_EQ(m->GetProceduralEnum("kind"), -1);
    EXPECT_EQ(m->GetProceduralEnum("missing"), -1);
    // The argument is an index into the list, not a value. With two entries, 2 is one past the end
    // and -1 lies before the start; both calls leave the stored 4 alone.
    m->SetProceduralEnum("kind", 2);
    m->SetProceduralEnum("kind", -1);
    EXPECT_EQ(m->FindInput("kind")->value.scalar[0], 4);
    // Index 1 stores the value 5, which reads back as index 1.
    m->SetProceduralEnum("kind", 1);
    EXPECT_EQ(m->GetProceduralEnum("kind"), 1);

    EXPECT_EQ(m->GetCacheSize(), 0);
    // A size of 0 that is set explicitly is raised to 1, although an untouched material reports 0.
    m->SetCacheSize(0);
    EXPECT_EQ(m->GetCacheSize(), 1);

    // Rate 42 ms: 1.030 is inside the period after 1.000, 1.050 is not,
    // and an earlier time is sent at once.
    m->SetAnimationUpdateRate(42);
    m->UpdateAnimation(1.0f);
    EXPECT_FLOAT_EQ(m->FindInput("$time")->value.scalar[0], 1.0f);
    m->UpdateAnimation(1.03f);
    EXPECT_FLOAT_EQ(m->FindInput("$time")->value.scalar[0], 1.0f);
    // The period counts from the last time sent, 1.000, and not from the last call: 50 ms have
    // passed, which is over 42, while the gap to 1.030 is just 20 ms.
    m->UpdateAnimation(1.05f);
    EXPECT_FLOAT_EQ(m->FindInput("$time")->value.scalar[0], 1.05f);
    m->UpdateAnimation(0.5f);
    EXPECT_FLOAT_EQ(m->FindInput("$time")->value.scalar[0], 0.5f);
}

TEST_F(SubstanceSystemTest, PresetsWriteAndApplyInputs)
{
    SubstanceInput size = Input("$outputsize", 3, 8);
    size.value.scalar[0] = 8;
    size.value.scalar[1] = 8;
    SubstanceInput seed = Input("$randomseed", 1, 4);
    SubstanceInput tint = Input("tint", 5, 2);
    tint.internalIdentifier = 12;
    tint.value.scalar[0] = 0.5f;
    ProceduralMaterial* m = Make<ProceduralMaterial>();
    m->GetInputs() = {size, seed, tint};
    // Values are written by type: the three components of the colour with six decimals each, the
    // size as two plain integers.
    const std::string preset = m->GetPreset();
    EXPECT_NE(preset.find(" <presetinput identifier=\"tint\" uid=\"12\" type=\"2\" value=\"0.500000,0.000000,0.000000\"/>\n"),
        std::string::npos)
        << preset;
    EXPECT_NE(preset.find("identifier=\"$outputsize\" uid=\"0\" type=\"8\" value=\"8,8\""), std::string::npos);

    // This text has a count but no formatversion and no inputs, and it is refused as a whole.
    EXPECT_FALSE(m->SetPreset("<sbspresets count=\"1\">\n"));
    const std::string text = "<sbspresets formatversion=\"1.0\" count=\"1\">\n"
                             " <presetinput identifier=\"$outputsize\" type=\"8\" value=\"4,4\"/>\n"
                             " <presetinput identifier=\"$randomseed\" type=\"4\" value=\"9\"/>\n"
                             " <presetinput identifier=\"tint\" type=\"2\" value=\"1,2\"/>\n"
                             " </sbspreset>\n"
                             " <presetinput identifier=\"tint\" type=\"2\" value=\"1,1,1\"/>\n";
    // SetPreset succeeds though some entries are passed over. The seed becomes 9; the output size
    // stays 8 and does not take 4; the first tint has two pieces where three are needed; the
    // second tint stands after the closing tag and is not read. Either tint, if applied, would
    // turn 0.5 into 1.
    EXPECT_TRUE(m->SetPreset(text));
    EXPECT_EQ(m->FindInput("$randomseed")->value.scalar[0], 9);
    EXPECT_EQ(m->FindInput("$outputsize")->value.scalar[0], 8);
    EXPECT_EQ(m->FindInput("tint")->value.scalar[0], 0.5f);
}

TEST_F(SubstanceSystemTest, OneUpdateUploadsFortyOneRecordsAndForcedUpdatesDropTheQueue)
{
    SubstanceSystem& system = *GetSubstanceSystem();
    std::vector<ProceduralMaterial*> materials;
    for (int i = 0; i < 50; ++i)
    {
        materials.push_back(Linked());
        system.QueueSubstance(materials.back());
    }
    // The work is driven by hand, one material a call, so that all 50 results are waiting before
    // the first update.
    for (int i = 0; i < 50; ++i)
        system.ProcessOne();
    ASSERT_EQ(system.CompletedCount(), 50u);
    // One update takes 41 of the 50 results and leaves 9; the next takes the rest.
    system.Update(false);
    EXPECT_EQ(system.CompletedCount(), 9u);
    system.Update(false);
    EXPECT_EQ(system.CompletedCount(), 0u);

    system.QueueSubstance(materials[0]);
    system.Update(true);
    // The forced update has dropped the request, so the wait must return for a material that is no
    // longer queued.
    system.WaitForMaterial(materials[0]);
    EXPECT_FALSE(system.IsProcessing(materials[0]));
}

TEST_F(SubstanceSystemTest, AnInputWithoutARebuildIsDroppedAtTheNextUpdate)
{
    SubstanceInput mix = Input("mix", 1, 0, 0);
    ProceduralMaterial* m = Linked({mix});
    // The call takes four floats; an input of type 1 uses the first.
    const float v[4] = {0.75f, 0, 0, 0};
    m->SetProceduralVector("mix", v);
    // The value set above is pending and not yet stored in the input. An update that comes before
    // any rebuild throws it away, so the input still reads 0.
    GetSubstanceSystem()->Update(false);
    EXPECT_EQ(m->FindInput("mix")->value.scalar[0], 0);

    // Set again because the earlier value is gone. This time the rebuild takes it along before an
    // update can drop it.
    m->SetProceduralVector("mix", v);
    m->RebuildTextures();
    GetSubstanceSystem()->WaitForMaterial(m);
    EXPECT_EQ(m->FindInput("mix")->value.scalar[0], 0.75f);
}

TEST_F(SubstanceSystemTest, KitFailuresAreLoggedWithTheirMessages)
{
    struct Case
    {
        const char* call;
        const char* message;
    };
    const Case cases[] = {{"start", "Failed to start substance computation"},
        {"setResources", "Failed to set substance memory budget"},
        {"pushInput", "Failed to apply substance input"},
        {"pushOutputs", "Failed to apply substance texture outputs"}};
    for (const Case& c : cases)
    {
        // Each case gets a fresh material, so one failure cannot colour the next. The input is
        // there to give pushInput something to push.
        ProceduralMaterial* m = Linked({Input("mix", 1, 0)});
        // Set after the material is linked and before the rebuild, so the failure falls in the
        // computation.
        FakeKit::failing = c.call;
        LogCapture log;
        m->RebuildTextures();
        // The message is written while the work is processed, so the log is read after the wait.
        GetSubstanceSystem()->WaitForMaterial(m);
        EXPECT_TRUE(log.Contains(c.message)) << c.call;
        FakeKit::failing.clear();
    }

    FakeKit::failing = "linkerContextInit";
    // Made without Linked, because PackSubstances does the linking itself, and its first step,
    // opening the linker context, is the one that fails here.
    ProceduralMaterial* unlinked = Make<ProceduralMaterial>();
    LogCapture log;
    PackSubstances({unlinked});
    EXPECT_TRUE(log.Contains("Failed to initialize substance linker"));
    EXPECT_TRUE(unlinked->IsBroken());
}

TEST_F(SubstanceSystemTest, AnOutputWhoseTextureWasRenamedGivesTheWarning)
{
    ProceduralTexture* t = nullptr;
    ProceduralMaterial* m = Linked({}, &t);
    t->SetSubstanceRuntimeUID(0xab12);
    // The kit must report the uid the texture has when the rebuild begins; the start then renames
    // the texture and delivers.
    FakeKit::outputUID = 0xab12;
    FakeKit::renamedDuringStart = t;
    LogCapture log;
    m->RebuildTextures();
    GetSubstanceSystem()->WaitForMaterial(m);
    // The uid is printed as eight hexadecimal digits, filled with zeros: 0xab12 appears as
    // 0000ab12.
    EXPECT_TRUE(log.Contains("Received Substance output 0000ab12 with no associated texture"));
}

TEST_F(SubstanceSystemTest, MaterialsWithoutTexturesOrPackageAreBroken)
{
    // The two materials each lack one half: this one has a package and no texture, the next a
    // texture and no package.
    ProceduralMaterial* noTextures = Make<ProceduralMaterial>();
    noTextures->SetSubstancePackage(Make<SubstanceArchive>());
    EXPECT_TRUE(noTextures->IsBroken());
    ProceduralMaterial* noPackage = Make<ProceduralMaterial>();
    noPackage->SetTextureReferences({PPtr<ProceduralTexture>(Make<ProceduralTexture>())});
    EXPECT_TRUE(noPackage->IsBroken());
    // A rebuild of a broken material puts nothing in the queue, so there is nothing to wait for.
    noPackage->RebuildTextures();
    EXPECT_FALSE(GetSubstanceSystem()->IsProcessing(noPackage));
}

TEST_F(SubstanceSystemTest, TheTextureCacheKeepsAndChecksItsFiles)
{
    const std::string root = ::testing::TempDir() + "c06p-substance-cache";
    // Files left by an earlier run would make the first availability check below fail.
    std::filesystem::remove_all(root);
    GetBundleCacheManager().SetCacheRoot(root, int64_t(1) << 30);
    ProceduralTexture* t = nullptr;
    ProceduralMaterial* m = Linked({}, &t);
    m->SetLoadingBehavior(4);
    Hash128 hash;
    // The folder is named after the hash, here a 7 followed by fifteen zeros.
    hash.bytes[0] = 7;
    m->SetHash(hash);
    const std::string folder = GetBundleCacheManager().GetCurrentCache()->GetPath(SubstanceCacheFolderName(hash), false);
    EXPECT_FALSE(IsSubstanceCachedDataAvailable(*m));

    uint8_t pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ptk::TextureRecord record;
    record.pixels = pixels;
    record.width = 2;
    record.height = 2;
    record.format = ptk::kFormatRGBA8;
    record.mipmapCount = 1;
    WriteCachedTextures(*m, {{t, record}}, {});
    // The 16-byte header plus 2 x 2 pixels of 4 bytes make 32. The file carries the texture's
    // index in the material, 0.
    EXPECT_EQ(std::filesystem::file_size(folder + "/0.cache"), 32u);
    std::vector<std::string> names;
    ASSERT_TRUE(BundleCache::ReadFolderInfo(folder, nullptr, &names));
    EXPECT_EQ(names, std::vector<std::string>{"0.cache"});
    EXPECT_TRUE(IsSubstanceCachedDataAvailable(*m));

    // Reading fills the map with one record per texture and the set with the indices found in the
    // cache.
    std::map<ProceduralTexture*, ptk::TextureRecord> outputs;
    std::set<unsigned> cached;
    ASSERT_TRUE(ReadCachedTextures(*m, outputs, cached));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(0, std::memcmp(outputs[t].pixels, pixels, 16));
    EXPECT_EQ(cached, std::set<unsigned>{0u});
    // The pixels read back are allocated for the caller, who must free them under the same memory
    // label before the map is cleared.
    FreeWithLabel(outputs[t].pixels, kMemSubstance);
    outputs.clear();

    // Without "__info" the file alone is not available.
    std::filesystem::remove(folder + "/__info");
    EXPECT_FALSE(IsSubstanceCachedDataAvailable(*m));
    // The list is written back so that the folder counts as available again and the next check
    // turns on the damaged record alone.
    GetBundleCacheManager().GetCurrentCache()->WriteFolderInfo(folder, {"0.cache"});

    // A record whose size disagrees with its width, height and format is
    // deleted as unreadable, and the emptied folder with it.
    {
        // Opening for reading and writing keeps the contents, and one header byte is overwritten
        // in place, so the file stays 32 bytes long. The braces close the stream, which puts the
        // byte on disk before the reads below.
        std::fstream file(folder + "/0.cache", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4);
        file.put(char(3));
    }
    // Availability goes by the file's length and the folder's list; the header is compared with
    // the data when the file is read.
    EXPECT_TRUE(IsSubstanceCachedDataAvailable(*m)) << "the length rule alone still holds";
    EXPECT_FALSE(ReadCachedTextures(*m, outputs, cached));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The cache manager is shared by the whole process, so its root is reset before the directory
    // is deleted.
    GetBundleCacheManager().SetCacheRoot("", 0);
    std::filesystem::remove_all(root);
}

TEST_F(SubstanceSystemTest, ARenderersOwnCopyIsAProceduralMaterialOfTheSameTexturesLinkedOnItsOwn)
{
    ProceduralTexture* t = nullptr;
    SubstanceInput mix = Input("mix", 1, 0);
    mix.value.scalar[0] = 0.25f;
    ProceduralMaterial* m = Linked({mix}, &t);
    // Set on the source so that its absence from the copy, checked at the end, shows that copying
    // clears it.
    m->AddFlags(ProceduralMaterial::kFixedOutputSizeAndSeed);
    Material* copy = Material::GetInstantiatedMaterial(m, 77);
    // The copy was not created through Make, so it is added by hand for TearDown to destroy, in
    // front so that it goes before its source.
    m_Made.insert(m_Made.begin(), copy);
    ProceduralMaterial* procedural = dynamic_cast<ProceduralMaterial*>(copy);
    ASSERT_NE(procedural, nullptr);
    EXPECT_EQ(std::string(copy->GetName()), std::string(m->GetName()) + " (Instance)");
    EXPECT_EQ(procedural->GetTextures(), m->GetTextures());
    EXPECT_EQ(procedural->FindInput("mix")->value.scalar[0], 0.25f);
    EXPECT_EQ(procedural->GetSubstancePackage(), m->GetSubstancePackage());
    // The source has a linked package, but the copy does not share it: inputs changed on the copy
    // need a link of its own.
    EXPECT_EQ(procedural->GetLinkedPackage(), nullptr);
    const unsigned flags = procedural->GetFlags();
    EXPECT_NE(flags & ProceduralMaterial::kBaked, 0u);
    EXPECT_NE(flags & ProceduralMaterial::kKeepLinkedData, 0u);
    EXPECT_EQ(flags & ProceduralMaterial::kFixedOutputSizeAndSeed, 0u);
}

TEST_F(SubstanceSystemTest, StoredTexturesReadBackAndBakedDataShorterThanItsSizeGivesThePlaceholder)
{
    ProceduralTexture* t = nullptr;
    ProceduralMaterial* m = Linked({}, &t);
    // Set before the upload, after which the texture holds a baked copy of 4 x 4 x 4 = 64 bytes.
    m->SetReadable(true);
    t->SetFormat(1);
    std::vector<uint8_t> pixels(4 * 4 * 4, 9);
    ptk::TextureRecord record;
    record.pixels = pixels.data();
    record.width = 4;
    record.height = 4;
    record.mipmapCount = 1;
    t->UploadSubstanceData(record);
    // An ASSERT, because the stored bytes edited further down rely on this size.
    ASSERT_EQ(t->GetBakedData().size(), 64u);
    TransferTestSupport::Bytes bytes =
        TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& w) { t->VirtualTransferWrite(w); });

    // As stored: the baked copy uploads at load.
    ProceduralTexture* good = Make<ProceduralTexture>();
    // Reading fills the fields; the choice between baked data and placeholder is made in
    // AwakeFromLoad.
    ASSERT_FALSE(TransferTestSupport::ReadBytes(bytes, TransferFlags(0),
        [&](BinaryReadTransfer& r) { good->VirtualTransferRead(r); }).error);
    good->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(good->GetState(), ProceduralTexture::kStateBaked);
    EXPECT_EQ(good->GetDataWidth(), 4);
    EXPECT_EQ(good->GetFormat(), 1);

    // The baked width (the fourth int from the end) raised to 8: 64 bytes
    // cannot hold it.
    bytes[bytes.size() - 24] = 8;
    // One byte was changed from 4 to 8, so the data would have to be 8 x 4 x 4 = 128 bytes where
    // 64 are stored. The stream keeps its length and still reads without error; the mismatch comes
    // out in AwakeFromLoad. The offset is counted from the end, so a change to the fields stored
    // after the width moves it.
    ProceduralTexture* bad = Make<ProceduralTexture>();
    ASSERT_FALSE(TransferTestSupport::ReadBytes(bytes, TransferFlags(0),
        [&](BinaryReadTransfer& r) { bad->VirtualTransferRead(r); }).error);
    LogCapture log;
    bad->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(bad->GetState(), ProceduralTexture::kStatePlaceholder);
    EXPECT_TRUE(log.Contains("has baked data that does not match its size and format"));
}
