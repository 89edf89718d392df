// Shader and material assets without a device (the renderer that accepts
// every program): the stored forms, parsing on load, finding by name,
// shaders that refer to each other, and the material's values, keywords,
// queue and instances.
#include "Runtime/Graphics/Materials/Material.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ShaderAssetTestsDetail
{
// A pass with a vertex program (kept by the any-renderer).
std::string ProgramPassText(const std::string& name)
{
    // The result is a whole Pass block, ready to be placed inside a SubShader. The name is the
    // last part of a UsePass path, so pass "P" of shader "Dep" is reached as "Dep/P".
    return "Pass { Name \"" + name + "\" Program \"vp\" { SubProgram { \"!!GLES\" } } }";
}

// Builds the object registry and the four asset classes afresh for each test and takes them down
// again, so shaders found by name in one test cannot come from another. Tests create shaders and
// materials freely and never delete them, since TearDown searches for both classes and destroys
// what it finds.
class ShaderAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Shader();
        RecordClassCallbacks_Material();
        CallRegisterClassCallbacks();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the error shader.
        ASSERT_NE(Shader::GetErrorShader(), nullptr);
    }
    void TearDown() override
    {
        // The objects are gathered before any is destroyed, so the search never runs over a
        // registry that is changing. Materials are asked for first and so go before the shaders
        // they use.
        std::vector<Object*> objects;
        Object::FindAllDerivedObjectPointers(ClassID::Material, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Shader, &objects, false);
        for (Object* object : objects)
            DestroyObjectNow(object);
        // Comes after the loop has destroyed the shaders and before the class callbacks and the
        // registry are cleaned up.
        Shader::Shutdown();
        // The colour test leaves the colour space at 1. Resetting it here also covers a test that
        // ended early on a failed assertion, because TearDown still runs then.
        SetActiveColorSpace(-1);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    Shader* NewShader()
    {
        Shader* shader = NUVRA_NEW(Shader, kMemShader)(kMemShader, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(shader);
        return shader;
    }
    // A shader as the loading thread leaves it: text set, not parsed yet.
    Shader* PendingShader(const std::string& text)
    {
        // SetScriptRaw only stores the text, whereas SetScript also parses it. The runtime shader
        // therefore stays null until Shader::Find or ParseIfNeeded brings the shader in.
        Shader* shader = NewShader();
        shader->SetScriptRaw(text);
        shader->AwakeFromLoadThreaded();
        return shader;
    }
};
}
using namespace ShaderAssetTestsDetail;

TEST_F(ShaderAssets, StoredFormRoundTripsAndParsesOnLoad)
{
    Shader* dependency = NewShader();
    // "Dep" has to exist and be parsed before the lookup below, and again when the loaded copy
    // resolves its UsePass.
    dependency->SetScript("Shader \"Dep\" { SubShader { " + ProgramPassText("P") + " } }");
    Shader* original = NewShader();
    original->SetScriptRaw("Shader \"Stored/One\" { SubShader { UsePass \"Dep/P\" } }");
    // The raw text has not been parsed, so this lookup is what puts "Dep" on the dependency list
    // that is written out and read back.
    original->FindShaderForBuild("Dep");
    ASSERT_EQ(original->GetDependencies().size(), 1u);

    using namespace TransferTestSupport;
    const Bytes bytes = WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { original->VirtualTransferWrite(t); });
    Shader* loaded = NewShader();
    const ReadResult read =
        ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { loaded->VirtualTransferRead(t); });
    EXPECT_FALSE(read.error);
    // Reading must use up exactly what was written. A field handled on one side only would leave
    // bytes over or run short.
    EXPECT_EQ(read.consumed, bytes.size());
    EXPECT_EQ(loaded->GetScript(), original->GetScript());
    EXPECT_TRUE(loaded->IsBaked()) << "written shaders are baked";
    ASSERT_EQ(loaded->GetDependencies().size(), 1u);
    // The read restored just the text, the baked mark and the dependencies. Awaking parses the
    // text, which is where the name and the support checked next come from.
    loaded->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_TRUE(loaded->IsSupported());
    EXPECT_STREQ(loaded->GetName(), "Stored/One");
    // UsePass takes the pass that "Dep" already built and does not compile a second one, so the
    // two entries are the same.
    EXPECT_EQ(loaded->GetRuntimeShader()->subShaders[0]->passes[0], dependency->GetRuntimeShader()->subShaders[0]->passes[0]);
}

TEST_F(ShaderAssets, FoundByNameAndFailedTextsKeepTheirName)
{
    Shader* good = NewShader();
    good->SetScript("Shader \"Found/Me\" { SubShader { " + ProgramPassText("P") + " } }");
    EXPECT_EQ(Shader::Find("Found/Me"), good);
    // The lookup is case-sensitive, unlike the tag names in Material::GetTag.
    EXPECT_EQ(Shader::Find("found/me"), nullptr);

    Shader* bad = NewShader();
    // "Foo" is not valid inside a Pass, so parsing fails, but only after the shader's name has
    // been read. That is why the name survives.
    EXPECT_FALSE(bad->SetScript("Shader \"Broken/One\" { SubShader { Pass { Foo } } }"));
    EXPECT_STREQ(bad->GetName(), "Broken/One");
    EXPECT_FALSE(bad->IsSupported());
    // A failed shader falls back to the shared default runtime shader. Null is what a shader has
    // before it is parsed, as the pending one below shows.
    EXPECT_EQ(bad->GetRuntimeShader(), Shader::GetDefaultRuntimeShader());

    // Pending shaders are parsed when a build asks for them by name.
    Shader* pending = PendingShader("Shader \"Later\" { SubShader { " + ProgramPassText("P") + " } }");
    EXPECT_EQ(pending->GetRuntimeShader(), nullptr);
    EXPECT_EQ(Shader::Find("Later"), pending);
    EXPECT_TRUE(pending->IsSupported());
}

TEST_F(ShaderAssets, ShadersReferringToEachOtherEnd)
{
    // Each names the other through UsePass, Fallback and Dependency, and one
    // names itself; while one is being built the other cannot see it.
    Shader* a = PendingShader("Shader \"Cycle/A\" { SubShader { UsePass \"Cycle/B/P\" } SubShader { " +
        ProgramPassText("P") + " } Fallback \"Cycle/B\" Dependency \"x\" = \"Cycle/B\" }");
    // B tries A first, then itself, and only its third subshader has a program of its own. Neither
    // UsePass can be resolved while B is being built.
    Shader* b = PendingShader("Shader \"Cycle/B\" { SubShader { UsePass \"Cycle/A/P\" } SubShader { UsePass "
                              "\"Cycle/B/P\" } SubShader { " +
        ProgramPassText("P") + " } Fallback \"Cycle/A\" }");
    // Only A is asked to parse. B is still pending here and gets built because A's text names it,
    // so its support is checked without any call on B.
    a->ParseIfNeeded();
    a->PrepareRuntimeShader();
    ASSERT_TRUE(a->IsSupported());
    ASSERT_TRUE(b->IsSupported());
    // B was built inside A's build, so A was not there for it: B keeps only
    // its own program subshader. A gets its own and B's as fallback.
    EXPECT_EQ(b->GetRuntimeShader()->subShaders.size(), 1u);
    // The three are the UsePass subshader, which resolves because B is finished by then, A's own
    // program subshader, and the one subshader B contributes as fallback.
    EXPECT_EQ(a->GetRuntimeShader()->subShaders.size(), 3u);
}

TEST_F(ShaderAssets, MaterialValuesKeywordsAndQueue)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"M\" { Properties { _Color (\"C\", Color) = (1, 1, 1, 1) _Glow (\"G\", Float) = 2 } "
        "SubShader { Tags { \"Queue\" = \"Transparent\" } " +
            ProgramPassText("P") + " } }",
        0);
    const int glow = FastPropertyName::Intern("_Glow");
    const int extra = FastPropertyName::Intern("_NotDeclared");
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 2.0f);
    // A value under an undeclared name can be read back at once. It disappears from the sheet only
    // when the sheet is rebuilt below.
    material->SetFloat(extra, 5.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(extra), 5.0f);
    material->BuildPropertySheet();
    // The saved set keeps it, but the sheet only holds declared properties.
    EXPECT_FLOAT_EQ(material->GetFloat(extra), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 2.0f);

    material->EnableKeyword("FOO");
    // Enabling twice must not list the keyword twice, and disabling one that was never enabled
    // must leave no trace. The name list and the keyword set have to agree afterwards.
    material->EnableKeyword("FOO");
    material->DisableKeyword("BAR");
    EXPECT_EQ(material->GetShaderKeywords(), std::vector<std::string>{"FOO"});
    EXPECT_TRUE(material->GetKeywordSet().IsEnabled(GetKeywordIndex("FOO")));

    // 3000 comes from the shader's "Transparent" queue tag, since no custom queue is set.
    EXPECT_EQ(material->GetRenderQueue(), 3000);
    // Zero is a real custom queue, not a mark for "unset". Only -1 hands the choice back to the
    // shader, so a test for a positive value would be wrong here.
    material->SetCustomRenderQueue(0);
    EXPECT_EQ(material->GetRenderQueue(), 0);
    material->SetCustomRenderQueue(-1);
    EXPECT_EQ(material->GetRenderQueue(), 3000);
}

TEST_F(ShaderAssets, ColoursAreLinearInTheSheetAndAsSetOutside)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"C\" { Properties { _Color (\"C\", Color) = (1, 1, 1, 1) } SubShader { " + ProgramPassText("P") +
            " } }",
        0);
    // Switched before SetColor, because the conversion happens when the colour is put into the
    // sheet.
    SetActiveColorSpace(1);
    const int color = FastPropertyName::Intern("_Color");
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    material->SetColor(color, half);
    EXPECT_NEAR(material->GetPropertySheet().GetVector(color)->x, 0.214f, 0.001f);
    EXPECT_FLOAT_EQ(material->GetPropertySheet().GetVector(color)->w, 0.5f);
    float back[4];
    material->GetColor(color, back);
    EXPECT_NEAR(back[0], 0.5f, 1e-5f);
    // The saved set keeps the colour exactly as it was passed in. Only the sheet holds the linear
    // value, so 0.5 is saved while 0.214 is in use.
    const SavedColor& saved = material->GetSavedProperties().m_Colors.at(StoredName(color));
    EXPECT_EQ(saved.r, 0.5f);
    const float bright[4] = {2, 0, 0, 1};
    material->SetColor(color, bright);
    // Above 1 the curve is a plain power: 2^2.4 is about 5.28, while the sRGB formula would give
    // about 4.95. GetColor must invert the same branch to return 2.
    EXPECT_NEAR(material->GetPropertySheet().GetVector(color)->x, std::pow(2.0f, 2.4f), 1e-4f);
    material->GetColor(color, back);
    EXPECT_NEAR(back[0], 2.0f, 1e-4f);
}

TEST_F(ShaderAssets, InstancesAreCopiedOncePerOwner)
{
    Material* shared = Material::CreateFromShaderText("Shader \"I\" { SubShader { " + ProgramPassText("P") + " } }", 0);
    shared->SetName("Shared");
    // Owner 0 gets the shared material itself, with no copy made.
    EXPECT_EQ(Material::GetInstantiatedMaterial(shared, 0), shared);
    // Any other owner gets a copy with the same shader and a suffix on its name. The shared
    // material is left as it is.
    Material* instance = Material::GetInstantiatedMaterial(shared, 77);
    ASSERT_NE(instance, shared);
    EXPECT_STREQ(instance->GetName(), "Shared (Instance)");
    EXPECT_EQ(instance->GetShader(), shared->GetShader());
    // Asking again with the instance and the same owner returns that instance. Otherwise each
    // access would add another copy and another "(Instance)" to the name.
    EXPECT_EQ(Material::GetInstantiatedMaterial(instance, 77), instance);
    EXPECT_STREQ(instance->GetName(), "Shared (Instance)");
}

TEST_F(ShaderAssets, SavedPropertiesKeepTheFirstOfTwoEqualNames)
{
    using namespace TransferTestSupport;
    NuvraPropertySheet source;
    source.m_Floats[StoredName(FastPropertyName::Intern("_A"))] = 1.0f;
    source.m_Colors[StoredName(FastPropertyName::Intern("_C"))] = SavedColor{1, 2, 3, 4};
    Bytes bytes = WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { source.Transfer(t); });
    // A stream with two floats of one name: the elements of two written
    // one-float sets (texture count, float count, element, colour count).
    auto oneFloat = [&](float value) {
        NuvraPropertySheet single;
        single.m_Floats[StoredName(FastPropertyName::Intern("_A"))] = value;
        return WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { single.Transfer(t); });
    };
    const Bytes first = oneFloat(7.0f), second = oneFloat(9.0f);
    // The first four bytes are the texture count, which is zero and can be reused. The float count
    // of 1 in bytes 4 to 7 is left out and written as 2 instead.
    Bytes doubled(first.begin(), first.begin() + 4);
    AppendInt32(doubled, 2);
    // Byte 8 up to the last four bytes is the single element, name and value. The last four are
    // the colour count, which is cut from both pieces and written once at the end.
    doubled.insert(doubled.end(), first.begin() + 8, first.end() - 4);
    doubled.insert(doubled.end(), second.begin() + 8, second.end() - 4);
    AppendInt32(doubled, 0);
    NuvraPropertySheet read;
    EXPECT_FALSE(ReadBytes(doubled, TransferFlags(0), [&](BinaryReadTransfer& t) { read.Transfer(t); }).error);
    ASSERT_EQ(read.m_Floats.size(), 1u);
    // The repeated name is no read error, but the later value is dropped. Plain assignment by key
    // for every element would leave 9 here.
    EXPECT_EQ(read.m_Floats.begin()->second, 7.0f);

    NuvraPropertySheet roundTrip;
    EXPECT_FALSE(ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { roundTrip.Transfer(t); }).error);
    // The colour was {1, 2, 3, 4}, so b is 3 only if the four channels are read in the order they
    // were written.
    EXPECT_EQ(roundTrip.m_Colors.begin()->second.b, 3.0f);
}

TEST_F(ShaderAssets, SavedValuesOutliveAShaderThatLacksThemAndCompanionsAreNotSaved)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"A\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} _Glow (\"G\", Float) = 2 } "
        "SubShader { " + ProgramPassText("P") + " } }", 0);
    Shader* withGlow = material->GetShader();
    Shader* without = NewShader();
    without->SetScript("Shader \"B\" { SubShader { " + ProgramPassText("P") + " } }");
    const int glow = FastPropertyName::Intern("_Glow");
    const NuvraPropertySheet& saved = material->GetSavedProperties();
    // Creating the material already saves an entry for the declared texture, although no texture
    // has been assigned.
    EXPECT_EQ(saved.m_TexEnvs.count(StoredName(FastPropertyName::Intern("_MainTex"))), 1u);
    EXPECT_TRUE(saved.m_Colors.empty()) << "the texture's scale-and-offset vector is not saved";

    material->SetFloat(glow, 7.0f);
    material->SetShader(without);
    // Shader "B" does not declare _Glow, so the sheet built for it reads 0. The 7 stays in the
    // saved set.
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 0.0f);
    material->SetShader(withGlow);
    // The rebuilt sheet takes the saved 7 over the shader's default of 2. Dropping undeclared
    // values on a shader change would lose what was set.
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 7.0f);
}

TEST_F(ShaderAssets, SavedPropertiesDescribeTheirStoredForm)
{
    Material* material = Material::CreateFromShaderText("Shader \"S\" { SubShader { " + ProgramPassText("P") + " } }", 0);
    TypeTree root;
    // The shader declares no properties, yet the tree must still describe the element types of the
    // texture and float maps, so the paths looked up below do not depend on stored entries.
    GenerateTypeTree(*material, root, kNoTransferFlags);
    const TypeTree* saved = FindTypeTreeNodeByPath(root, "m_SavedProperties");
    ASSERT_NE(saved, nullptr) << TypeTreeToString(root);
    const TypeTree& tree = *saved;
    EXPECT_EQ(std::string(tree.m_Type.c_str()), "NuvraPropertySheet");
    EXPECT_EQ(tree.m_Version, 2) << TypeTreeToString(tree);
    const TypeTree* env = FindTypeTreeNodeByPath(tree, "m_TexEnvs.Array.data.second");
    ASSERT_NE(env, nullptr) << TypeTreeToString(tree);
    EXPECT_EQ(std::string(env->m_Type.c_str()), "NuvraTexEnv");
    const char* const order[] = {"m_Texture", "m_Scale", "m_Offset"};
    // Has to be fatal: a fourth child would make the loop read past the three names in order.
    ASSERT_EQ(env->m_Children.size(), 3u);
    size_t i = 0;
    for (const TypeTree& child : env->m_Children)
    {
        EXPECT_EQ(std::string(child.m_Name.c_str()), order[i]);
        // The flag is expected on m_Scale and m_Offset but not on m_Texture, which is the child at
        // index 0.
        EXPECT_EQ((child.m_MetaFlag & 0x200000u) != 0, i > 0) << order[i];
        ++i;
    }
    const TypeTree* key = FindTypeTreeNodeByPath(tree, "m_Floats.Array.data.first");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(std::string(key->m_Type.c_str()), "FastPropertyName");
}

TEST_F(ShaderAssets, OldNamesFindTheirShaderAndOrdinaryShadersWin)
{
    Shader* specular = NewShader();
    specular->SetScript("Shader \"Specular\" { SubShader { " + ProgramPassText("P") + " } }");
    // The leading space is part of the old name. Only that spelling leads to "Specular"; the bare
    // word is an unknown name.
    EXPECT_EQ(Shader::Find(" Glossy"), specular);
    EXPECT_EQ(Shader::Find("Glossy"), nullptr);

    Shader* hidden = NewShader();
    // Set before the script, so the shader already carries its flags when it takes the name. Find
    // must still return the ordinary shader of that name.
    hidden->SetHideFlags(13);
    hidden->SetScript("Shader \"Specular\" { SubShader { " + ProgramPassText("P") + " } }");
    EXPECT_EQ(Shader::Find("Specular"), specular);
    // Among ordinary shaders the one last in instance-ID order wins.
    Shader* other = NewShader();
    other->SetScript("Shader \"Specular\" { SubShader { " + ProgramPassText("P") + " } }");
    // The winner is worked out from the IDs because the test does not assume that a newer object
    // gets the higher one.
    EXPECT_EQ(Shader::Find("Specular"), other->GetInstanceID() > specular->GetInstanceID() ? other : specular);
}

TEST_F(ShaderAssets, TagsTexturePlacementAndCopiedProperties)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"T\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} _Glow (\"G\", Float) = 2 } "
        "SubShader { Tags { \"RenderType\" = \"Opaque\" } " +
            ProgramPassText("P") + " } SubShader { Tags { \"Extra\" = \"Second\" } " + ProgramPassText("Q") + " } }",
        0);
    // The second argument limits the search to the active subshader, and with false the others are
    // searched too. The third is returned when the tag is not found.
    EXPECT_EQ(material->GetTag("rendertype", true, "none"), "Opaque") << "tag names ignore case";
    EXPECT_EQ(material->GetTag("Extra", true, "none"), "none") << "only the active subshader";
    EXPECT_EQ(material->GetTag("Extra", false, "none"), "Second");
    Material* bare = Material::CreateMaterialObject(kAwakeCreatedFromCode);
    EXPECT_EQ(bare->GetTag("RenderType", false, "fallback"), "fallback") << "no shader, no error-shader tags";

    const int mainTex = FastPropertyName::Intern("_MainTex");
    const int other = FastPropertyName::Intern("_Undeclared");
    material->SetTextureScale(mainTex, 2, 3);
    // Components 0 and 1 are the scale, 2 and 3 the offset, so index 3 sets the second offset
    // value. Index 7 is out of range and must change nothing, as the next checks confirm.
    material->SetTextureScaleOffsetComponent(mainTex, 3, 0.5f);
    material->SetTextureScaleOffsetComponent(mainTex, 7, 9.0f);
    float scale[2], offset[2];
    material->GetTextureScale(mainTex, scale);
    material->GetTextureOffset(mainTex, offset);
    EXPECT_EQ(std::vector<float>(scale, scale + 2), (std::vector<float>{2, 3}));
    EXPECT_EQ(std::vector<float>(offset, offset + 2), (std::vector<float>{0, 0.5f}));
    EXPECT_EQ(material->GetSavedProperties().m_TexEnvs.size(), 1u);
    material->GetTextureScale(other, scale);
    material->GetTextureOffset(other, offset);
    EXPECT_EQ(std::vector<float>(scale, scale + 2), (std::vector<float>{1, 1})) << "absent: unit scale";
    // The "white" default in the shader text does not count as an assigned texture, so the getter
    // returns null.
    EXPECT_EQ(material->GetTexture(mainTex), nullptr);

    // The copy takes the values, not the shader or the keywords.
    material->SetFloat(FastPropertyName::Intern("_Glow"), 7.0f);
    Material* copy = Material::CreateFromShaderText("Shader \"C\" { SubShader { " + ProgramPassText("P") + " } }", 0);
    copy->EnableKeyword("KEEP");
    Shader* copyShader = copy->GetShader();
    copy->CopyPropertiesFromMaterial(*material);
    // Shader "C" declares neither property, and a sheet rebuilt from its declarations would read
    // 0. The 7 shows that the copied values are readable as they are.
    EXPECT_FLOAT_EQ(copy->GetFloat(FastPropertyName::Intern("_Glow")), 7.0f);
    copy->GetTextureScale(mainTex, scale);
    EXPECT_FLOAT_EQ(scale[1], 3.0f);
    EXPECT_EQ(copy->GetShader(), copyShader);
    EXPECT_EQ(copy->GetShaderKeywords(), std::vector<std::string>{"KEEP"});
    material->SetFloat(FastPropertyName::Intern("_Glow"), 1.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat(FastPropertyName::Intern("_Glow")), 7.0f) << "a copy, not a shared sheet";
}

TEST_F(ShaderAssets, APropertyChangeRefreshesTheStateHashOnlyWhenAStateReadsIt)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"H\" { Properties { _Cull (\"C\", Float) = 2 _Glow (\"G\", Float) = 1 } "
        "SubShader { Pass { Cull [_Cull] Program \"vp\" { SubProgram { \"!!GLES\" } } } } }",
        0);
    const int cull = FastPropertyName::Intern("_Cull");
    // Taken while _Cull is 2, the only property that a state of this shader reads. The later steps
    // are compared with this value.
    const int before = material->GetStateHash();
    EXPECT_NE(before, 0);
    material->SetFloat(FastPropertyName::Intern("_Glow"), 5.0f);
    EXPECT_EQ(material->GetStateHash(), before) << "no state reads it";
    material->SetFloat(cull, 0.0f);
    const int changed = material->GetStateHash();
    EXPECT_NE(changed, before);
    material->UpdateHashes();
    EXPECT_EQ(material->GetStateHash(), changed) << "the same as recomputing everything";
    material->SetFloat(cull, 2.0f);
    // Back at 2 the hash equals the first one, so it depends on the present values and not on how
    // often they changed.
    EXPECT_EQ(material->GetStateHash(), before);
}

TEST_F(ShaderAssets, ShadowPassHashesFollowTheKeywords)
{
    Material* material = Material::CreateFromShaderText(
        "Shader \"S\" { SubShader { " + ProgramPassText("P") +
            " Pass { Tags { \"LightMode\" = \"ShadowCaster\" } Program \"vp\" { SubProgram { \"!!GLES\" } } } } }",
        0);
    // The second pass is picked as the shadow caster through its LightMode tag. Without it the
    // caster hash would have no pass to describe, as with the collector, whose hash is 0.
    ASSERT_NE(material->GetShader()->GetShadowCasterPass(), nullptr);
    const uint32_t plain = material->GetShadowCasterHash();
    EXPECT_NE(plain, 0u);
    EXPECT_EQ(material->GetShadowCollectorHash(), 0u) << "no collector pass";
    material->EnableKeyword("SHADOWS_SOFT");
    // The hash must be refreshed by the keyword change itself, as no update is called here.
    // Disabling the keyword has to bring back exactly the first value.
    EXPECT_NE(material->GetShadowCasterHash(), plain);
    material->DisableKeyword("SHADOWS_SOFT");
    EXPECT_EQ(material->GetShadowCasterHash(), plain);
}
