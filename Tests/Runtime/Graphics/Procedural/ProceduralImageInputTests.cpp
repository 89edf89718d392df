// Image inputs end to end on the real kit and worker: a package whose only
// output shows its image input is linked and computed; the material hands
// the kit a copy of the input texture's pixels taken when it was set,
// transparent black without a texture and opaque red when the texture has
// no pixels to give.
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

#include <cstring>

// Declared at global scope, because a declaration inside the namespace below would name a
// different function.
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_TextAsset();

namespace ProceduralImageInputTestsDetail
{
// Sets up the class registry, a device and a material with one image input and one output, and
// takes them down again for each test.
class ProceduralImageInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSubstanceKitOps(nullptr);
        InitializeObjectRegistry();
        InitializeEventManager();
        // Class callbacks are recorded first, then registered and initialised; the device is put
        // in place before the post-initialise step, after which the substance system must exist.
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Shader();
        RecordClassCallbacks_Material();
        RecordClassCallbacks_SubstanceArchive();
        RecordClassCallbacks_ProceduralMaterial();
        RecordClassCallbacks_ProceduralTexture();
        CallRegisterClassCallbacks();
        CallInitializeClassCallbacks();
        SetGfxDevice(&m_Device);
        CallPostInitializeClassCallbacks();
        ASSERT_NE(GetSubstanceSystem(), nullptr);

        std::vector<uint8_t> package;
        std::string error;
        ASSERT_TRUE(ptk::CompilePackageText("graph Shown\n"
                                            " input 1 $outputsize 8 1 1\n"
                                            " input 2 picture 5\n"
                                            " node i image image=picture\n"
                                            " output 3 1 i\n",
            package, error))
            << error;
        m_Archive = Make<SubstanceArchive>();
        m_Archive->SetPackageData(package);
        m_Output = Make<ProceduralTexture>();
        // The stored form's output UID: package half 3, runtime half 3.
        m_Output->SetSubstanceTextureUID(uint64_t(3) << 32 | 3);
        m_Output->SetFormat(1);
        m_Material = Make<ProceduralMaterial>();
        // The descriptors have to agree with the package text: identifier 1 with type 8 for the
        // size, identifier 2 with type 5 for the picture.
        SubstanceInput size;
        size.name = "$outputsize";
        size.internalType = 8;
        size.internalIdentifier = 1;
        // Output sizes are powers of two, so 1 and 1 mean 2 x 2 pixels, which is where the 16
        // bytes expected by the tests come from.
        size.value.scalar[0] = size.value.scalar[1] = 1;
        SubstanceInput picture;
        picture.name = "picture";
        // Type and internalType are separate numberings; the 5 in the package text is the internal
        // one.
        picture.type = 8;
        picture.internalType = 5;
        picture.internalIndex = 1;
        picture.internalIdentifier = 2;
        // Names the output that depends on this input, by the 3 it has in the package.
        picture.alteredTexturesUID = {3};
        m_Material->GetInputs() = {size, picture};
        m_Material->SetReadable(true);
        m_Material->SetSubstancePackage(m_Archive);
        m_Material->SetTextureReferences({PPtr<ProceduralTexture>(m_Output)});
    }
    void TearDown() override
    {
        // The list is newest first, so the material goes before the output texture and the archive
        // it refers to.
        for (Object* o : m_Made)
            DestroyObjectNow(o);
        Shader::Shutdown();
        CallCleanupClassCallbacks();
        // The device is a member of the fixture, so the global pointer is cleared before the
        // member is destroyed.
        SetGfxDevice(nullptr);
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // Creates an object, gives it an instance ID and records it for TearDown. The returned pointer
    // is not the caller's to destroy.
    template<class T>
    T* Make()
    {
        T* object = NUVRA_NEW(T, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(object);
        m_Made.insert(m_Made.begin(), object);
        return object;
    }

    // Rebuilds, waits and answers the four pixels the texture retained.
    std::vector<uint8_t> Computed()
    {
        m_Material->RebuildTextures();
        // The rebuild leaves the computing to the worker, so the pixels may be read only after
        // this wait.
        GetSubstanceSystem()->WaitForMaterial(m_Material);
        return m_Output->GetBakedData();
    }

    PlainGfxDevice m_Device;
    std::vector<Object*> m_Made;
    SubstanceArchive* m_Archive = nullptr;
    ProceduralTexture* m_Output = nullptr;
    ProceduralMaterial* m_Material = nullptr;
};
} // namespace ProceduralImageInputTestsDetail
using namespace ProceduralImageInputTestsDetail;

TEST_F(ProceduralImageInput, ThePicturesPixelsReachTheOutputFlipped)
{
    Texture2D* picture = Make<Texture2D>();
    ASSERT_TRUE(picture->InitTexture(2, 2, 4, 0));
    // Each texel has its own red value, so one byte per pixel is enough to tell where it went.
    const uint8_t texels[16] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    // The pixels must be written before SetProceduralTexture, which takes the copy; 2 * 2 texels
    // of 4 bytes match the 16 bytes copied.
    std::memcpy(picture->GetRawImageData(), texels, sizeof texels);
    m_Material->SetProceduralTexture("picture", picture);
    ASSERT_FALSE(m_Material->IsBroken());
    const std::vector<uint8_t> out = Computed();
    ASSERT_EQ(out.size(), 16u);
    // Rows change places but columns do not: the reds 10, 40 / 70, 100 come out as 70, 100 / 10,
    // 40.
    EXPECT_EQ(out[0], 70) << "the texture's top row comes first";
    EXPECT_EQ(out[4], 100);
    EXPECT_EQ(out[8], 10);
    EXPECT_EQ(out[12], 40);
    EXPECT_EQ(m_Output->GetState(), ProceduralTexture::kStateGenerated);
}

TEST_F(ProceduralImageInput, NoPictureIsTransparentBlackAndAnUnreadableOneOpaqueRed)
{
    std::vector<uint8_t> out = Computed();
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out, std::vector<uint8_t>(16, 0));

    // InitTexture is not called, so this texture has no pixels to hand over.
    Texture2D* empty = Make<Texture2D>();
    m_Material->SetProceduralTexture("picture", empty);
    // Capturing starts after the texture was set, so the expected message has to come from the
    // rebuild.
    LogCapture log;
    out = Computed();
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[3], 255);
    EXPECT_TRUE(log.Contains("Incorrect ProceduralMaterial input"));
}

// The rebuild swaps the material's texture list over to a copy and clears the baked flag, while
// the stored texture keeps its state.
TEST_F(ProceduralImageInput, ABakedMaterialsFirstRebuildGeneratesIntoRuntimeCopies)
{
    m_Material->AddFlags(ProceduralMaterial::kBaked);
    const int storedState = m_Output->GetState();
    m_Material->RebuildTextures();
    ASSERT_EQ(m_Material->GetTextures().size(), 1u);
    ProceduralTexture* copy = m_Material->GetTextures()[0];
    ASSERT_NE(copy, m_Output);
    // The copy did not come from Make, so it is added by hand for TearDown to destroy. The check
    // above comes first, as m_Output is in the list already and would otherwise be destroyed
    // twice.
    m_Made.insert(m_Made.begin(), copy);
    // The upper half of the stored UID, 3 << 32 | 3, carried over to the copy.
    EXPECT_EQ(copy->GetSubstancePackageUID(), 3u);
    // Read before the wait: until the worker's result is taken in, the copy counts as a
    // placeholder.
    EXPECT_EQ(copy->GetState(), ProceduralTexture::kStatePlaceholder);
    GetSubstanceSystem()->WaitForMaterial(m_Material);
    EXPECT_EQ(copy->GetState(), ProceduralTexture::kStateGenerated);
    EXPECT_EQ(m_Output->GetState(), storedState) << "the stored texture is left as it was";
    EXPECT_EQ((m_Material->GetFlags() & ProceduralMaterial::kBaked), 0u);
}
