// The content build through the tool itself: prefab and scene descriptions
// written into a temporary content folder are built against the fixture
// script assembly and read back with `databuild --print`, which shows
// script components' fields by name; bad descriptions stop the build with
// "file:line: what" and leave no data file behind.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ContentBuildTests
{
namespace fs = std::filesystem;

// The fixture's script assembly, by file name alone. It serves as the file copied into
// Data/Managed, as the last argument of the tool's command lines, and as part of an expected error
// text. The expected prints in the tables below spell the same name out, so a new name has to go
// in both places.
constexpr const char* kScripts = "ContentFixtureScripts.dll";

// The command's standard output, with its errors unless errors is false.
std::string RunCommand(const std::string& command, int& status, bool errors = true)
{
    // The output is filled as it arrives and returned on both paths, so a caller can print
    // whatever came out even when the command failed.
    std::string output;
    // popen hands the string to a shell. That is what lets callers put an environment setting in
    // front of the program, and what makes the redirection appended here work. With errors the two
    // streams are merged into one text, which the tests of bad content need because they search it
    // for the tool's message.
    FILE* pipe = popen((command + (errors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (pipe == nullptr)
    {
        // No child was started, so there is no exit status to collect. Any value but zero does for
        // the callers, which only tell zero from nonzero; the output stays empty.
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    size_t n = 0;
    // fread returns zero at the end of the stream, which comes when the command has closed its
    // output. Reading to that point before pclose keeps a command with much output from blocking
    // on a full pipe. The count is passed to append because the buffer has no terminating zero and
    // the last piece is usually shorter than 4096 bytes.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    // pclose waits for the command and gives its wait status, not its bare exit code: an exit code
    // of 1 arrives as 256 on Linux. Compare it with zero only, as the tests here do.
    status = pclose(pipe);
    return output;
}

// A content folder with a one-line scene list and a data folder whose
// Managed holds the engine and fixture assemblies.
class ContentBuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process ID keeps test processes that run at the same time apart, and the test's name
        // keeps the tests of one process apart. In a parameterized test the name holds a slash, as
        // in "ExpandsToTheObjectsOfItsTree/NodeOptionsAndHierarchy", so the root is then a folder
        // inside another; create_directories below makes both.
        m_Root = fs::path(::testing::TempDir()) / ("content-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process IDs come round again, so a run that was cut off may have left a folder of this
        // name. It has to go first: copy_file below reports an error when its target already
        // exists, and old data files would upset the checks that a failed build wrote none.
        // Removing a folder that is not there is no error.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "Content/Scenes");
        fs::create_directories(m_Root / "Content/Prefabs/Test");
        fs::create_directories(m_Root / "Data/Managed");
        // Each test gets copies of its own, so that one can delete an assembly without harm to the
        // fixture or to the other tests. A missing fixture file makes copy_file throw, which ends
        // the test in its set-up.
        for (const char* assembly : { "NuvraEngine.dll", kScripts })
            fs::copy_file(fs::path(NUVRA_CONTENT_FIXTURE_DATA) / "Managed" / assembly, m_Root / "Data/Managed" / assembly);
        // The smallest content the tests start from: one listed scene with one empty node. A test
        // adds or replaces only the files it is about, and a failure then comes from those files
        // and not from a missing scene list.
        Write("Scenes/scenes.list", "start\n");
        Write("Scenes/start.scene", "Root\n");
    }

    // It also runs after a failed assertion, so the folder of a failed test is gone afterwards.
    // That is why the checks print the tool's output in their messages.
    void TearDown() override { fs::remove_all(m_Root); }

    // Writes one file below Content, given by its path relative to that folder. An existing file
    // is replaced whole, not added to, which the tests use to override what SetUp or an earlier
    // Write put there.
    void Write(const std::string& relative, const std::string& text)
    {
        // Lets a test name a file in a folder that does not exist yet, such as Clips or Bundles.
        // The stream in the next statement is a temporary, closed at the end of that statement, so
        // the text is on disk before the tool is started.
        fs::create_directories((m_Root / "Content" / relative).parent_path());
        std::ofstream(m_Root / "Content" / relative) << text;
    }

    // Builds the content; the tool's status and output.
    std::string Build(int& status, bool development = false)
    {
        // The arguments are the content folder after its switch, then the data folder, an optional
        // --development, and the script assembly. Both alternatives of the last choice end in a
        // space, which keeps the assembly's name a separate argument. The setting in front applies
        // to this one run of the tool; the other commands of the fixture carry the same one, so
        // building and printing run alike.
        return RunCommand(std::string("MONO_ENV_OPTIONS=-O=-float32 ") + NUVRA_DATABUILD_PATH + " --content " +
                (m_Root / "Content").string() + " " + (m_Root / "Data").string() + (development ? " --development " : " ") + kScripts,
            status);
    }

    // The content fixture, with its art, in place of the test's own content.
    void UseFixtureContent()
    {
        // The default files of SetUp must not mix with the fixture's, and a recursive copy without
        // an overwrite option reports an error on a file that is already there. Whatever a test
        // wrote before this call is lost, so its own Write calls have to come after it.
        fs::remove_all(m_Root / "Content");
        fs::copy(NUVRA_CONTENT_FIXTURE_SOURCE, m_Root / "Content", fs::copy_options::recursive);
        // The art goes beside Content, not into it, because the tool is told of it separately
        // through --art. Being a copy as well, it can be edited by a test.
        fs::copy(NUVRA_CONTENT_FIXTURE_ART, m_Root / "art", fs::copy_options::recursive);
    }

    // Builds the content with the fixture's art; the tool's status and output.
    std::string BuildWithArt(int& status)
    {
        // The same command as Build with --art added and never a development build. It expects
        // UseFixtureContent to have run, since only that creates the art folder under the test's
        // root.
        return RunCommand(std::string("MONO_ENV_OPTIONS=-O=-float32 ") + NUVRA_DATABUILD_PATH + " --content " +
                (m_Root / "Content").string() + " " + (m_Root / "Data").string() + " --art " + (m_Root / "art").string() + " " +
                kScripts,
            status);
    }

    // The printed form of a built data file, script fields by name.
    std::string Print(const std::string& file)
    {
        // The error stream is dropped here, so the text returned is the printed form alone and
        // searches in it cannot hit a warning. The data file must have been built already: callers
        // assert a zero build status first.
        int status = 0;
        const std::string printed = RunCommand(std::string("MONO_ENV_OPTIONS=-O=-float32 ") + NUVRA_DATABUILD_PATH + " --print " +
                (m_Root / "Data" / file).string() + " " + (m_Root / "Data").string() + " " + kScripts,
            status, false);
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a string. After a failed print the caller
        // therefore goes on with whatever text there was.
        EXPECT_EQ(status, 0) << printed;
        return printed;
    }

    // The test's own folder, set in SetUp before anything uses it. Content holds the descriptions,
    // Data the assemblies and what the tool writes, and art exists only after UseFixtureContent.
    fs::path m_Root;
};

// One good description and the text its build must print. The rows also fix rules that are easy to
// break: a path means the object the field's type asks for, so with A as objects 5 and 6 and B as
// 7 and 8, target = A/B gives the GameObject &7 while rows = [A, A/B] gives the Transforms &6 and
// &8.
struct ExpandedCase
{
    // Becomes the last part of the gtest name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // The description's whole text. Indentation is part of it, as it says which node a line
    // belongs to, and each line needs its own line end.
    const char* prefab;     // Prefabs/Test/panel.prefab
    // The prefab that the panel's include lines call "row". With null no such file is written, and
    // the whole print is then searched.
    const char* included;   // Prefabs/Test/row.prefab, or null
    // The order matters, and one text may be listed twice to demand two occurrences. The numbers
    // follow from the description: "turn 90" is the half angle of 45 degrees, so y and w are
    // 0.7071. "turn 180" on an include of a row turned by -90 gives y = 1, the half angle of 90:
    // the include's turn replaces the row's and is not added to it. For turn 90 with lean 90, z is
    // +0.5 because the lean is applied after the turn; the other order would give -0.5.
    std::vector<const char*> printed;  // each in the printed shared assets, in order
};

// gtest finds this overload by the argument's type and uses it to show the parameter in its
// messages. Without it, it would print the struct as raw bytes.
void PrintTo(const ExpandedCase& c, std::ostream* out) { *out << c.name; }

// Joins the folder set-up and the tool commands of the fixture with a row of the table, which the
// test body reads through GetParam.
class ContentExpansionTest : public ContentBuildTest, public ::testing::WithParamInterface<ExpandedCase>
{
};

// A node is a GameObject (path IDs in the file's order) and its Transform;
// components follow in their order, then the children.
const ExpandedCase kExpandedCases[] = {
    { "NodeOptionsAndHierarchy",
      "Panel at 1,2,3 scale 2 layer 5\n  Child inactive\n", nullptr,
      { "object 1 GameObject\n  m_Component = [{first = 4, second = &2}]\n  m_Layer = 5\n  m_Name = \"Panel\"\n  m_Tag = 0\n"
        "  m_IsActive = true\n",
        "object 2 Transform\n  m_GameObject = &1\n  m_LocalRotation = {x = 0, y = 0, z = 0, w = 1}\n"
        "  m_LocalPosition = {x = 1, y = 2, z = 3}\n  m_LocalScale = {x = 2, y = 2, z = 2}\n  m_Children = [&4]\n"
        "  m_Father = null\n",
        "object 3 GameObject\n  m_Component = [{first = 4, second = &4}]\n  m_Layer = 0\n  m_Name = \"Child\"\n"
        "  m_Tag = 0\n  m_IsActive = false\n",
        "m_Children = []\n  m_Father = &2\n" } },
    // A script component's own script asset follows it in the file.
    { "ScriptFieldsKeepTheirDefaultsUnlessSet",
      "Panel\n  + FixturePanel count=7 title=Hello visible\n    .target = null\n    .rows = null\n    .label = null\n",
      nullptr,
      { "object 3 MonoBehaviour\n  m_GameObject = &1\n  m_Enabled = 1\n  m_Script = &4\n  m_Name = \"\"\n"
        "  count = 7\n  speed = 1.5\n  title = \"Hello\"\n  visible = 1\n  mark = 42\n  target = null\n  rows = []\n  label = null\n",
        "object 4 MonoScript\n  m_Name = \"FixturePanel\"",
        "m_ClassName = \"FixturePanel\"\n  m_Namespace = \"\"\n  m_AssemblyName = \"ContentFixtureScripts.dll\"" } },
    { "PathsResolveToObjectsAndComponentsOfTheTree",
      "Panel\n  + FixturePanel\n    .target = A/B\n    .rows = [A, A/B]\n    .label = A/B:FixtureLabel\n"
      "  A\n    B\n      + FixtureLabel text=x\n",
      nullptr,
      // Panel 1/2, its panel 3 (script asset 4), A 5/6, B 7/8, B's label 9 (asset 10).
      { "object 3 MonoBehaviour\n  m_GameObject = &1\n  m_Enabled = 1\n  m_Script = &4\n  m_Name = \"\"\n"
        "  count = 3\n  speed = 1.5\n  title = \"untitled\"\n  visible = 0\n  mark = 42\n  target = &7\n  rows = [&6, &8]\n"
        "  label = &9\n",
        "object 9 MonoBehaviour\n  m_GameObject = &7\n  m_Enabled = 1\n  m_Script = &10\n  m_Name = \"\"\n  text = \"x\"\n" } },
    // A list indexed by a number keeps its empty places.
    { "NullInAPathListKeepsAnEmptyPlace",
      "Panel\n  + FixturePanel\n    .target = null\n    .rows = [null, A, null]\n    .label = null\n  A\n", nullptr,
      { "target = null\n  rows = [null, &6, null]\n  label = null\n" } },
    { "IncludesCopyTheOtherPrefabInPlace",
      "Panel\n  include row as Row_1 at 0,-40\n  include row as Row_2\n", "Row at 5,5\n  Icon scale 0.5\n",
      { "m_Name = \"Row_1\"", "m_LocalPosition = {x = 0, y = -40, z = 0}", "m_Name = \"Icon\"",
        "m_LocalScale = {x = 0.5, y = 0.5, z = 0.5}", "m_Name = \"Row_2\"", "m_LocalPosition = {x = 5, y = 5, z = 0}",
        "m_Name = \"Icon\"" } },
    // A turn is degrees about the vertical axis; an include's turn is over
    // the included root's own.
    { "TurnsAreRotationsAboutTheVerticalAxis",
      "Panel turn 90\n  include row as Row_1 turn 180\n  include row as Row_2\n", "Row turn -90\n",
      { "m_LocalRotation = {x = 0, y = 0.707106769, z = 0, w = 0.707106769}", "m_Name = \"Row_1\"",
        "m_LocalRotation = {x = 0, y = 1, z = 0, w = 6.12323426e-17}", "m_Name = \"Row_2\"",
        "m_LocalRotation = {x = 0, y = -0.707106769, z = 0, w = 0.707106769}" } },
    // A lean tips a node about the horizontal axis after its turn; a scale
    // of three factors stretches each axis on its own, an include's over the
    // included root's.
    { "LeansFollowTheTurnAndScalesTakeAFactorEachAxis",
      "Panel lean 90 scale 2,1,0.5\n  include row as Row_1 turn 90 lean 90 scale 3\n  include row as Row_2\n", "Row lean -60 scale 1,4,1\n",
      { "m_LocalRotation = {x = 0.707106769, y = 0, z = 0, w = 0.707106769}", "m_LocalScale = {x = 2, y = 1, z = 0.5}",
        "m_Name = \"Row_1\"", "m_LocalRotation = {x = 0.5, y = 0.5, z = 0.5, w = 0.5}", "m_LocalScale = {x = 3, y = 3, z = 3}",
        "m_Name = \"Row_2\"", "m_LocalRotation = {x = -0.5, y = 0, z = 0, w = 0.866025388}", "m_LocalScale = {x = 1, y = 4, z = 1}" } },
    // An "auto" collider is the widget's rectangle, its centre off the pivot.
    { "AutoCollidersTakeTheWidgetRectangle",
      "Box\n  + FixtureSprite size=40x20 pivot=TopLeft material=null picture=null frames=[]\n  + BoxCollider auto\n"
      "  Centred\n    + FixtureSprite size=30x10 material=null picture=null frames=[]\n    + BoxCollider auto\n", nullptr,
      { "m_Size = {x = 40, y = 20, z = 0}\n  m_Center = {x = 20, y = -10, z = 0}",
        "m_Size = {x = 30, y = 10, z = 0}\n  m_Center = {x = 0, y = 0, z = 0}" } },
    { "EngineComponentsTakeStoredFieldsByName",
      "Eye\n  + Camera depth=2 m_ClearFlags=3\n", nullptr,
      { "object 3 Camera\n  m_GameObject = &1\n  m_Enabled = 1\n  m_ClearFlags = 3\n", "m_Depth = 2\n" } },
    // A rect transform line makes the node's own transform a rect transform.
    { "RectTransformLinesMakeTheNodesTransformARectTransform",
      "Panel\n  + RectTransform m_SizeDelta={100,50} m_Pivot={0,1}\n  + Canvas m_RenderMode=0\n", nullptr,
      { "object 1 GameObject\n  m_Component = [{first = 224, second = &2}, {first = 223, second = &3}]", "object 2 RectTransform\n",
        "m_SizeDelta = {x = 100, y = 50}\n  m_Pivot = {x = 0, y = 1}", "object 3 Canvas\n  m_GameObject = &1\n" } },
    // A node's own rect transform answers ':RectTransform'.
    { "RectTransformReferenceNamesTheNodesOwnTransform",
      "Panel\n  + FixturePanel\n    .rows = [A:RectTransform, A:Transform]\n  A\n    + RectTransform m_Pivot={0,1}\n", nullptr,
      { "object 3 MonoBehaviour\n", "rows = [&6, &6]\n", "object 6 RectTransform\n" } },
    // An effect prefab's particle system takes its modules' fields by dotted path.
    { "ParticleSystemsTakeModuleFieldsByDottedPath",
      "Effect\n  + ParticleSystem lengthInSec=3 InitialModule.startLifetime.scalar=2 EmissionModule.cnt0=30\n", nullptr,
      { "object 3 ParticleSystem\n  m_GameObject = &1\n", "lengthInSec = 3\n",
        "InitialModule = {enabled = true, startLifetime = {scalar = 2,", "cnt0 = 30," } },
    // A stored name with spaces is quoted; a bare quoted name is a flag.
    { "QuotedFieldNamesReachFieldsWithSpaces",
      "Eye\n  + Camera \"near clip plane\"=-10 \"far clip plane\"=10 orthographic \"orthographic size\"=1\n", nullptr,
      { "object 3 Camera\n", "\"near clip plane\" = -10\n  \"far clip plane\" = 10\n", "orthographic = true\n",
        "\"orthographic size\" = 1\n" } },
};

// Runs once for each row: writes the description, builds it, prints the shared assets and walks
// through the expected pieces in order. Because object IDs are part of the expected text, a change
// in the order in which the tool writes objects shows up here, even where the objects themselves
// stay the same.
TEST_P(ContentExpansionTest, ExpandsToTheObjectsOfItsTree)
{
    const ExpandedCase& c = GetParam();
    // The only prefab besides the included one, so its objects come first.
    Write("Prefabs/Test/panel.prefab", c.prefab);
    // A row file without a use is left out, so that the panel is the only prefab and nothing else
    // can add objects to the file.
    if (c.included != nullptr)
        Write("Prefabs/Test/row.prefab", c.included);
    int status = 0;
    const std::string output = Build(status);
    // Nothing after this makes sense without a built file, so the test stops here and shows what
    // the tool said.
    ASSERT_EQ(status, 0) << output;
    std::string printed = Print("resources.assets");
    // The row prefab is expanded after the panel; only the panel's part is checked.
    const size_t rowStart = c.included != nullptr ? printed.find("m_Name = \"Row\"") : std::string::npos;
    // The row prefab is in the file in its own right too, and its Icon could stand in for one that
    // the include failed to copy. Cutting at its name prevents that. The search text includes the
    // closing quote, so the copies "Row_1" and "Row_2" do not match it. Without an included prefab
    // the position is npos and the text stays whole.
    if (rowStart != std::string::npos)
        printed.resize(rowStart);
    // The place from which the next piece is searched. It only moves forward, which is what turns
    // a set of searches into a check of the order.
    size_t at = 0;
    for (const char* expected : c.printed)
    {
        // Finds the first occurrence at or after the current place. In the include case the second
        // "Icon" must therefore lie behind "Row_2", so it proves that the second copy has its
        // child too.
        const size_t found = printed.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ":\n" << expected << "\nin:\n" << printed;
        // One past the start of the match, not past its end: the same occurrence cannot be counted
        // twice, while the next piece may still begin inside the text just matched.
        at = found + 1;
    }
}

// Makes one test of each row. The function gives the row's name as the suffix in place of a plain
// number, so a single case can be picked with a filter and keeps its name when rows are inserted
// before it.
INSTANTIATE_TEST_SUITE_P(Prefabs, ContentExpansionTest, ::testing::ValuesIn(kExpandedCases),
    [](const ::testing::TestParamInfo<ExpandedCase>& info) { return std::string(info.param.name); });

// Checks how scenes and prefabs are spread over the data files. The first listed scene goes into
// mainData itself, so the file "level0" holds the second: here "Loader" is looked for in mainData
// and "Other" in level0.
TEST_F(ContentBuildTest, MainDataHasTheManagersTheScriptAssetsAndLevelZero)
{
    // The comment line must be skipped without becoming a level, or the level list expected below
    // would be longer or the build would look for a scene of that name.
    Write("Scenes/scenes.list", "# levels\nstart\nsecond\n");
    // A scene may have several roots, here "Loader" and "Second", while a prefab may have only
    // one. The text in prefabPath is plain data to the build and has to keep its capital letter,
    // whereas the resource index lists the same path as "test/panel".
    Write("Scenes/start.scene", "Loader\n  + FixtureLoader prefabPath=\"Test/panel\"\nSecond\n");
    Write("Scenes/second.scene", "Other\n");
    Write("Prefabs/Test/panel.prefab", "Panel\n");
    // A shared-assets file an older build left.
    fs::create_directories(m_Root / "Data");
    // Any content does, since only the file's presence is checked. The build has to delete it and
    // not just refrain from writing it, as the last check of this test shows.
    std::ofstream(m_Root / "Data" / "sharedassets0.assets") << "old";
    int status = 0;
    const std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    const std::string printed = Print("mainData");
    // These pieces are looked for independently of one another, and with EXPECT, so one run
    // reports all that are missing. In "&1:1" the first number picks a file and the second the
    // object in it: object 1 of the resources file, the root of the only prefab.
    for (const char* expected : {
             "object 12 BuildSettings\n  levels = [\"Assets/Scenes/start.scene\", \"Assets/Scenes/second.scene\"]",
             "object 17 ResourceManager\n  m_Container = [{first = \"test/panel\", second = &1:1}]",
             "m_AssemblyNames = [\"NuvraEngine.dll\", \"NuvraEngine.UI.dll\", \"ContentFixtureScripts.dll\"]",
             "m_ClassName = \"FixtureLoader\"",
             "m_Name = \"Loader\"",
             "prefabPath = \"Test/panel\"",
             "m_Name = \"Second\"",
         })
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\nin:\n" << printed;
    // Only the script component classes the content places get script assets.
    EXPECT_EQ(printed.find("m_ClassName = \"FixtureLabel\""), std::string::npos);
    // The plain class and the abstract one are in the same assembly as FixtureLoader but cannot be
    // placed as components. A build that made a script asset for every class it finds would fail
    // here.
    EXPECT_EQ(printed.find("m_ClassName = \"FixturePlainClass\""), std::string::npos);
    EXPECT_EQ(printed.find("m_ClassName = \"FixtureAbstractPanel\""), std::string::npos);
    // The second listed scene, in the file whose number is one lower than its place in the level
    // list.
    EXPECT_NE(Print("level0").find("m_Name = \"Other\""), std::string::npos);
    // The prefabs are no level's shared assets, which a level load would
    // read whole: the resources index refers to them in their own file.
    EXPECT_NE(printed.find(" \"resources.assets\" type 0"), std::string::npos) << printed;
    // Looks at the folder and not at the printed text: the planted file has to be gone from disk.
    EXPECT_FALSE(fs::exists(m_Root / "Data" / "sharedassets0.assets"));
}

// One bad description and what the tool must say about it. Each row has a single fault, placed so
// that the rest of the content still builds.
struct BadCase
{
    // The suffix of the gtest name, under the same rules as in ExpandedCase.
    const char* name;
    // May name a file the test has written already, which this text then replaces. That is how
    // most rows put their fault into start.scene, the default scene.
    const char* file;  // below Content/
    // Lines count from 1, and the expected message depends on it. In "Root\n  + FixturePanel\n
    // .target = A/Missing\n  A\n" the binding is the third line, hence "start.scene:3", although
    // the fault is found in the tree as a whole.
    const char* text;
    // Searched for as a part of the output, so it may be shortened. A row whose fault shows in
    // another file than its own, such as the wrong asset type, leaves out the file and line.
    const char* message;  // "<file>:<line>: ..." in the output
};

// The same help for gtest's messages as for the expansion cases: the row is shown by its name.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own; each row gets a fresh folder through SetUp, so files of one bad case
// cannot reach the next.
class BadContentTest : public ContentBuildTest, public ::testing::WithParamInterface<BadCase>
{
};

const BadCase kBadCases[] = {
    { "UnknownClass", "Scenes/start.scene", "Root\n  + NoSuchClass\n", "start.scene:2: unknown class 'NoSuchClass'" },
    { "NotAComponentClass", "Scenes/start.scene", "Root\n  + FixturePlainClass\n",
      "start.scene:2: 'FixturePlainClass' is not a script component class" },
    { "AbstractClass", "Scenes/start.scene", "Root\n  + FixtureAbstractPanel\n",
      "start.scene:2: 'FixtureAbstractPanel' is not a script component class that can be placed" },
    { "UnknownScriptField", "Scenes/start.scene", "Root\n  + FixturePanel colour=3\n",
      "start.scene:2: class 'FixturePanel' has no stored field 'colour'" },
    { "FieldTheHostDoesNotStore", "Scenes/start.scene", "Root\n  + FixturePanel notStored=3\n",
      "start.scene:2: class 'FixturePanel' has no stored field 'notStored'" },
    { "UnknownEngineField", "Scenes/start.scene", "Root\n  + Camera colour=3\n", "start.scene:2: field 'colour'" },
    { "ValueOfTheWrongType", "Scenes/start.scene", "Root\n  + FixturePanel count=\"seven\"\n",
      "start.scene:2: field 'count'" },
    { "ReferenceSetAsValue", "Scenes/start.scene", "Root\n  + FixturePanel target=A\n",
      "start.scene:2: field 'target' of 'FixturePanel': no shared asset is named 'A'" },
    // Clips are shared assets named by their files.
    { "UnknownClip", "Scenes/start.scene", "Root\n  + Animation animation=nowhere\n",
      "start.scene:2: field 'm_Animation' of 'Animation': no shared asset is named 'nowhere'" },
    { "ClipNamedInItsFile", "Clips/wave.clip", "object 1 AnimationClip\n  m_Name = \"other\"\n",
      "wave.clip: a clip is named by its file; leave m_Name out" },
    { "ClipFileOfAnotherClass", "Clips/wave.clip", "object 1 Material\n",
      "wave.clip: a clip file describes one AnimationClip object and nothing else" },
    { "ClipFileOfTwoClips", "Clips/wave.clip", "object 1 AnimationClip\nobject 2 AnimationClip\n",
      "wave.clip: a clip file describes one AnimationClip object and nothing else" },
    // The short forms and asset names of a '+' line.
    { "AssetOfTheWrongType", "Shaders/plain.shader", "Shader \"Test/Plain\" { SubShader { Pass { } } }\n",
      "field 'mMaterial' of 'FixtureSprite' holds a 'Material', and the shared asset 'Test/Plain' is Shader" },
    { "ListOfAssetsForOne", "Scenes/start.scene", "Root\n  + FixtureSprite material=[a, b]\n",
      "start.scene:2: field 'material' of 'FixtureSprite' holds one reference, not a list" },
    { "OneAssetForAList", "Scenes/start.scene", "Root\n  + FixtureSprite frames=a\n",
      "start.scene:2: field 'frames' of 'FixtureSprite' is a list: name its assets as [A, B]" },
    { "EngineReferenceToNothing", "Scenes/start.scene", "Root\n  + ParticleSystemRenderer mesh=Nowhere\n",
      "start.scene:2: field 'm_Mesh' of 'ParticleSystemRenderer': no shared asset is named 'Nowhere'" },
    { "EngineSingularNamingAList", "Scenes/start.scene", "Root\n  + ParticleSystemRenderer material=[a, b]\n",
      "start.scene:2: field 'material' of 'ParticleSystemRenderer' names one asset; a list goes in 'm_Materials'" },
    { "EngineListForOne", "Scenes/start.scene", "Root\n  + ParticleSystemRenderer mesh=[Cube]\n",
      "start.scene:2: field 'mesh' of 'ParticleSystemRenderer' holds one reference, not a list" },
    { "SizeNotInPixels", "Scenes/start.scene", "Root\n  + FixtureSprite size=24x2.5\n",
      "start.scene:2: size '24x2.5' is not <width>x<height> in whole pixels" },
    { "SizeOfAClassWithoutOne", "Scenes/start.scene", "Root\n  + FixturePanel size=24x24\n",
      "start.scene:2: class 'FixturePanel' has no stored field 'size'" },
    { "UnknownEnumMember", "Scenes/start.scene", "Root\n  + FixtureSprite type=Round\n",
      "start.scene:2: 'Round' is not a value of field 'mType' of 'FixtureSprite' (Simple, Sliced, Tiled)" },
    { "AutoColliderWithoutAWidget", "Scenes/start.scene", "Root\n  + BoxCollider auto\n",
      "start.scene:2: an 'auto' collider takes the size of a widget on its node, and no '+' line of 'Root' gives one" },
    { "BareWordOfNoEnum", "Scenes/start.scene", "Root\n  + FixtureSprite round\n",
      "start.scene:2: class 'FixtureSprite' has no stored field 'round'" },
    { "PathToNothing", "Scenes/start.scene", "Root\n  + FixturePanel\n    .target = A/Missing\n  A\n",
      "start.scene:3: path 'A/Missing' from 'Root' resolves to nothing" },
    { "PathAboveItsRoot", "Scenes/start.scene", "Root\n  + FixturePanel\n    .target = ../A\n  A\n",
      "start.scene:3: path '../A' from 'Root' climbs above its root" },
    { "PathUpToASiblingOfNothing", "Scenes/start.scene", "Root\n  A\n    + FixturePanel\n      .target = ../B\n",
      "start.scene:4: path '../B' from 'Root/A' resolves to nothing" },
    { "PathToTwoSiblings", "Scenes/start.scene", "Root\n  + FixturePanel\n    .target = A\n  A\n  A\n",
      "start.scene:3: path 'A' from 'Root' resolves to two siblings named 'A'" },
    { "ComponentNotOnTheNode", "Scenes/start.scene", "Root\n  + FixturePanel\n    .label = A\n  A\n",
      "start.scene:3: 'Root/A' has no 'FixtureLabel' component" },
    { "RectTransformOfAPlainNode", "Scenes/start.scene", "Root\n  + FixturePanel\n    .rows = [A:RectTransform]\n  A\n",
      "start.scene:3: 'Root/A' has no 'RectTransform' component" },
    { "RectTransformForAFieldOfAnotherClass", "Scenes/start.scene",
      "Root\n  + FixturePanel\n    .label = A:RectTransform\n  A\n    + RectTransform\n",
      "start.scene:3: a 'RectTransform' at 'Root/A' does not fit a field of type 'FixtureLabel'" },
    { "ListForASingleReference", "Scenes/start.scene", "Root\n  + FixturePanel\n    .target = [A]\n  A\n",
      "start.scene:3: field 'target' of 'FixturePanel' holds one reference, not a list" },
    { "IncludeCycle", "Prefabs/Test/a.prefab", "A\n  include b\n", "include cycle: a -> b -> a" },
    { "IncludeOfNothing", "Scenes/start.scene", "Root\n  include nowhere\n", "start.scene:2: no prefab is named 'nowhere'" },
    { "IndentationMatchingNoNode", "Scenes/start.scene", "Root\n    A\n  B\n",
      "start.scene:3: bad indentation: it matches no enclosing node" },
    { "IndentationWithTabs", "Scenes/start.scene", "Root\n\tA\n", "start.scene:2: bad indentation" },
    { "ComponentAfterChildren", "Scenes/start.scene", "Root\n  A\n  + Camera\n",
      "start.scene:3: bad indentation: a node's component lines come before its children" },
    { "BindingWithoutComponent", "Scenes/start.scene", "Root\n  .target = A\n",
      "start.scene:2: a '.' binding needs a '+' component line above it" },
    { "UnknownNodeOption", "Scenes/start.scene", "Root rotated 90\n", "start.scene:1: unknown node option 'rotated'" },
    { "ScaleOfTwoFactors", "Scenes/start.scene", "Root scale 1,2\n", "start.scene:1: 'scale' takes S or X,Y,Z" },
    { "TwoRootsInAPrefab", "Prefabs/Test/two.prefab", "A\nB\n", "two.prefab:2: a prefab has exactly one root node" },
    { "UnclosedString", "Scenes/start.scene", "Root\n  + FixturePanel title=\"open\n",
      "start.scene:2: string without its closing quote" },
    { "QuotedFieldNameRunningOn", "Scenes/start.scene", "Root\n  + Camera \"near clip plane\"x=1\n",
      "start.scene:2: expected '=' after the quoted field name in '\"near clip plane\"x=1'" },
};

// Checks both halves of a refusal: the message, and that no data file was written. The second half
// matters because a partly written data folder could pass for a finished build.
TEST_P(BadContentTest, StopsTheBuildWithFileLineAndWhatAndWritesNothing)
{
    const BadCase& c = GetParam();
    // Prefab b includes a, which is harmless while a is the plain prefab written next. Only the
    // IncludeCycle row replaces a with one that includes b, which closes the circle a -> b -> a.
    Write("Prefabs/Test/b.prefab", "B\n  include a\n");
    Write("Prefabs/Test/a.prefab", "A\n");
    // Has to come after the two prefabs above, or the plain a.prefab would overwrite the one of
    // the IncludeCycle row and the build would succeed.
    Write(c.file, c.text);
    // The shader itself is fine; the fault is in using it where a material is wanted. The default
    // scene is therefore replaced by one whose sprite names it. The comparison covers the eight
    // characters of "Shaders/".
    if (std::string(c.file).compare(0, 8, "Shaders/") == 0)
        Write("Scenes/start.scene", "Root\n  + FixtureSprite material=\"Test/Plain\"\n");
    int status = 0;
    const std::string output = Build(status);
    // An EXPECT, so that the message and the files are still checked when the tool wrongly reports
    // success.
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << "expected: " << c.message << "\noutput:\n" << output;
    // SetUp makes only Managed in the data folder, so a file found here was written by this build.
    for (const char* file : { "mainData", "resources.assets", "level0", "prefab-paths.rec" })
        EXPECT_FALSE(fs::exists(m_Root / "Data" / file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Descriptions, BadContentTest, ::testing::ValuesIn(kBadCases),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(ContentBuildTest, SceneListNamingAMissingSceneStopsTheBuild)
{
    Write("Scenes/scenes.list", "start\nnowhere\n");
    int status = 0;
    const std::string output = Build(status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("scenes.list:2: no scene file"), std::string::npos) << output;
}

// A scene marked "development" is a level of development builds only; a
// release build reads it but leaves it out, and any other mark is refused.
TEST_F(ContentBuildTest, ADevelopmentSceneIsALevelOfDevelopmentBuildsOnly)
{
    // The marked scene stands between the others on purpose. Leaving it out moves "second" from
    // place 2 to place 1, so level0 holds "Other" in a release build and "Harness" in a
    // development build.
    Write("Scenes/scenes.list", "start\nharness development\nsecond\n");
    Write("Scenes/harness.scene", "Harness\n");
    Write("Scenes/second.scene", "Other\n");
    int status = 0;
    std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    // Both names and the bracket after them are in the searched text, so an extra level anywhere
    // in the list would make it fail.
    EXPECT_NE(Print("mainData").find("levels = [\"Assets/Scenes/start.scene\", \"Assets/Scenes/second.scene\"]"), std::string::npos);
    EXPECT_NE(Print("level0").find("m_Name = \"Other\""), std::string::npos);

    // Builds into the same data folder again. The level0 of the release build has to be replaced,
    // which the check for "Harness" shows.
    output = Build(status, true);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(Print("mainData").find("levels = [\"Assets/Scenes/start.scene\", \"Assets/Scenes/harness.scene\", "
        "\"Assets/Scenes/second.scene\"]"), std::string::npos);
    EXPECT_NE(Print("level0").find("m_Name = \"Harness\""), std::string::npos);

    // With its file gone, the marked scene must stop even the release build that would not use it.
    // A broken development scene is thus noticed without a development build.
    fs::remove(m_Root / "Content/Scenes/harness.scene");
    output = Build(status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("scenes.list:2: no scene file"), std::string::npos) << "a release build still reads the development scene: " << output;

    // Pairs of a scene list and the message it must bring. In the second, the marked scene comes
    // first: a release build would leave it out and start with another level.
    const char* refused[][2] = {
        { "start\nharness debug\n", "scenes.list:2: 'debug' is no scene mark" },
        { "harness development\nstart\n", "scenes.list:1: a development scene cannot be level 0" },
    };
    // The scene's file was removed above. Without putting it back, the missing file could be
    // reported in place of the mark that these lists are about.
    Write("Scenes/harness.scene", "Harness\n");
    for (const auto& c : refused)
    {
        Write("Scenes/scenes.list", c[0]);
        // Development builds, so the marked scene counts as a level and the refusal cannot come
        // from a rule of release builds.
        output = Build(status, true);
        EXPECT_NE(status, 0) << c[0];
        EXPECT_NE(output.find(c[1]), std::string::npos) << output;
    }
}

// A language table the table generator wrote beside the configuration
// tables is a text asset like those of Texts; one name in both places is
// refused by name.
TEST_F(ContentBuildTest, GeneratedLanguageTablesJoinTheContentsAndANameIsTakenOnce)
{
    // SetUp makes only Managed below the data folder, and the output stream does not create
    // folders.
    fs::create_directories(m_Root / "Data/Resources/config");
    // Quotes and line ends are in the text on purpose, to show that the table is stored unchanged.
    // The printed form escapes them, so the stored text hello,"Hello" is expected below with a
    // backslash before each quote and \n for the line end.
    std::ofstream(m_Root / "Data/Resources/config/Generated.csv") << "KEY,English\nhello,\"Hello\"\n";
    int status = 0;
    std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    const std::string printed = Print("resources.assets");
    EXPECT_NE(printed.find("m_Name = \"Generated\"\n  m_Script = \"KEY,English\\nhello,\\\"Hello\\\"\\n\""), std::string::npos) << printed;

    // The same name with other content. The clash is one of names, so the build must refuse it
    // whatever the two files hold.
    Write("Texts/Generated.csv", "KEY,English\n");
    output = Build(status);
    EXPECT_NE(status, 0);
    // The message must give the full path of the generated file, since the name alone would not
    // tell which of the two places it means.
    EXPECT_NE(output.find("the text table 'Generated' of " + (m_Root / "Data/Resources/config/Generated.csv").string() +
                          " is also in the content's Texts"), std::string::npos) << output;
}

TEST_F(ContentBuildTest, AMissingScriptAssemblyIsNamed)
{
    // Removes this test's copy, not the fixture's. The engine assembly stays, so the message has
    // to name the one that is missing.
    fs::remove(m_Root / "Data/Managed" / kScripts);
    int status = 0;
    const std::string output = Build(status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find(std::string("Managed/") + kScripts + "' is missing"), std::string::npos) << output;
}

// The object a printed reference "<field> = &[<file>:]<id>" reaches,
// looked up in the printed shared assets: its header and first lines.
std::string ReachedObject(const std::string& printed, const std::string& field, const std::string& shared)
{
    // Finds the first reference in this field. A field holding null or a list does not match,
    // because the text demands "= &" directly. So "m_Animation" does not hit "m_Animations = [&".
    // A caller who means a particular object has to pass the text cut to that object.
    const size_t at = printed.find(field + " = &");
    if (at == std::string::npos)
        return "no " + field;
    // Skips the field's name and the four characters " = &", which leaves the position on the
    // first digit. For "mMaterial = &12" that is 9 + 4 = 13.
    size_t start = at + field.size() + 4;
    // Looks for a colon or the line's end, whichever comes first, so a colon on a later line is
    // not taken for part of this reference. With "&1:25" the start moves behind the colon and the
    // ID is 25; with "&25" it stays. The file number is skipped unchecked, so the caller must pass
    // the print of the file it refers to.
    const size_t colon = printed.find_first_of(":\n", start);
    if (colon != std::string::npos && printed[colon] == ':')
        start = colon + 1;
    // Takes the run of digits. When the text ends right after them, find_first_not_of gives npos
    // and the huge length takes the rest, which the clip test relies on when it passes a bare "x =
    // &<id>".
    const std::string id = printed.substr(start, printed.find_first_not_of("0123456789", start) - start);
    // The space after the ID keeps a search for object 1 from stopping at object 12.
    const size_t object = shared.find("object " + id + " ");
    // Cuts from the header to the next header at the start of a line. For the last object there is
    // none, and the length then runs to the end of the text.
    return object == std::string::npos ? "no object " + id : shared.substr(object, shared.find("\nobject ", object + 1) - object);
}

// Asset names on '+' lines reach the shared assets: within the shared file
// from a prefab, across files from a scene; the short forms set the
// fields they stand for.
TEST_F(ContentBuildTest, AssetNamesAndShortFormsSetTheFieldsTheyStandFor)
{
    // Comes before the Write, because it replaces the whole content folder and would take the new
    // scene with it.
    UseFixtureContent();
    // The picture is given by its longer name, with the folder, and must reach the same asset as
    // the short name card_7. The other two references are set to null or an empty list, so the
    // sprite has no reference left open.
    Write("Scenes/start.scene", "Root\n  + FixtureSprite picture=Textures/card_7 material=null frames=[]\n");
    int status = 0;
    const std::string output = BuildWithArt(status);
    ASSERT_EQ(status, 0) << output;
    const std::string shared = Print("resources.assets");
    // Picks the prefab's sprite out of the shared assets by the sprite name it shows. The cut
    // begins at this field and ends before the next object, so the searches below cannot hit
    // another sprite's values. They see only the fields printed from here on.
    const size_t art = shared.find("mSpriteName = \"frame\"");
    ASSERT_NE(art, std::string::npos) << shared;
    const std::string sprite = shared.substr(art, shared.find("\nobject ", art) - art);
    for (const char* expected : { "mWidth = 24\n", "mHeight = 24\n", "mDepth = 12\n", "mType = 1\n" })
        EXPECT_NE(sprite.find(expected), std::string::npos) << expected << " in\n" << sprite;
    // Shows the object reached and not just that some ID is there: an ID alone would also be found
    // if the name had led to the wrong asset. Prefab and material are in the same file, so the
    // reference needs no file number.
    EXPECT_NE(ReachedObject(sprite, "mMaterial", shared).find("Material\n  m_Name = \"fixture\""), std::string::npos)
        << ReachedObject(sprite, "mMaterial", shared);
    EXPECT_NE(ReachedObject(sprite, "mPicture", shared).find("m_Name = \"card_7\""), std::string::npos)
        << ReachedObject(sprite, "mPicture", shared);
    EXPECT_NE(sprite.find("frames = [&"), std::string::npos) << sprite;

    const std::string main = Print("mainData");
    // The scene is in mainData and the picture in the shared file, so this reference must carry a
    // file number. The text is then cut to begin here, which makes the helper find this very
    // field.
    const size_t root = main.find("mPicture = &1:");
    ASSERT_NE(root, std::string::npos) << main;
    EXPECT_NE(ReachedObject(main.substr(root), "mPicture", shared).find("m_Name = \"card_7\""), std::string::npos);
    EXPECT_NE(main.find("mMaterial = null"), std::string::npos) << main;
}

// An engine component's reference fields take asset names on its '+' line
// as a script's do: the fixture's spark effect names the sheet's material
// (in the singular, for the renderer's list) and a built-in mesh, which is
// reached in the engine's own resource file.
TEST_F(ContentBuildTest, AnEffectsRendererNamesItsMaterialAndABuiltinMesh)
{
    // The effect, its sheet and its material all come from the fixture, so this test writes
    // nothing of its own.
    UseFixtureContent();
    int status = 0;
    const std::string output = BuildWithArt(status);
    ASSERT_EQ(status, 0) << output;
    const std::string shared = Print("resources.assets");
    // Starts from the one list that marks the renderer, as the effect's object number is not known
    // beforehand.
    const size_t at = shared.find("m_Materials = [&");
    ASSERT_NE(at, std::string::npos) << shared;
    // Widens the hit to its whole object, from the header before it to the header after it. The
    // class name in the header is checked next, so that a list of this name in some other object
    // would be noticed.
    const std::string renderer = shared.substr(shared.rfind("\nobject ", at), shared.find("\nobject ", at) - shared.rfind("\nobject ", at));
    EXPECT_NE(renderer.find("ParticleSystemRenderer"), std::string::npos) << renderer;
    // One item, the sheet's material, in this file.
    const size_t item = renderer.find("m_Materials = [&") + 16;
    // The first character after the digits must be the closing bracket. This rules out a second
    // item, which would put a comma there, and a reference into another file, which would put a
    // colon there. The 16 skipped just above is the length of "m_Materials = [&".
    ASSERT_EQ(renderer.find(']', item), renderer.find_first_not_of("0123456789", item)) << renderer;
    const std::string materialID = renderer.substr(item, renderer.find(']', item) - item);
    const size_t material = shared.find("object " + materialID + " ");
    ASSERT_NE(material, std::string::npos) << renderer;
    // Eighty characters are enough for the header and the name line that follows, and keep the
    // failure message short.
    EXPECT_NE(shared.substr(material, 80).find("Material\n  m_Name = \"fixture\""), std::string::npos) << shared.substr(material, 80);
    // The cube, at its place in the built-in resource file.
    const size_t mesh = renderer.find("m_Mesh = &");
    ASSERT_NE(mesh, std::string::npos) << renderer;
    // The reference's text up to the line's end. The 10 is the length of "m_Mesh = &", taken off
    // once for the start and once for the length.
    const std::string meshReference = renderer.substr(mesh + 10, renderer.find('\n', mesh) - mesh - 10);
    const size_t colon = meshReference.find(':');
    // A reference without a colon would mean an object of this file, so the mesh would have been
    // copied in and not referred to.
    ASSERT_NE(colon, std::string::npos) << meshReference;
    EXPECT_EQ(meshReference.substr(colon + 1), "10202");
    // The name of the engine's file has to be listed in the same print as the reference. Without
    // that entry the file number before the colon would lead nowhere.
    EXPECT_NE(shared.find("\"Library/nuvra default resources\""), std::string::npos) << shared.substr(0, 400);
}

// The clips of Content/Clips are shared assets named by their files: an
// animation's '+' line names its default clip and its list by those names,
// and each clip keeps the curves and settings its file describes.
TEST_F(ContentBuildTest, AnAnimationNamesItsClipsByTheirFiles)
{
    // Gives no m_Name, because a clip's name comes from its file and a description that sets one
    // is refused. Its object number is 7 and that of the other clip 1, and both have to build: the
    // number in the file is not the one the clip is reached by.
    Write("Clips/wave.clip", "object 7 AnimationClip\n  m_WrapMode = 2\n  m_PositionCurves = [{curve = {m_Curve = [{time = 0, "
                             "value = {0, 0, 0}, inSlope = {0, 1, 0}, outSlope = {0, 1, 0}}, {time = 1, value = {0, 1, 0}, "
                             "inSlope = {0, 1, 0}, outSlope = {0, 1, 0}}], m_PreInfinity = 2, m_PostInfinity = 2}, path = \"Arm\"}]\n");
    Write("Clips/rest.clip", "object 1 AnimationClip\n  m_WrapMode = 1\n");
    // Uses wave twice, by its short name as the default clip and by its longer name in the list.
    // Both have to reach the same clip.
    Write("Scenes/start.scene", "Root\n  + Animation animation=wave animations=[rest, Clips/wave] m_PlayAutomatically=false\n");
    int status = 0;
    const std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    const std::string shared = Print("resources.assets");
    const std::string level = Print("mainData");
    const size_t at = level.find("m_Animations = [&");
    ASSERT_NE(at, std::string::npos) << level;
    // The helper follows the single reference from the scene's file into the shared assets. The
    // wrap mode and the curve's path are then read from the object reached, which shows that the
    // file's own settings were kept and that rest was not taken in its place.
    const std::string wave = ReachedObject(level, "m_Animation", shared);
    EXPECT_NE(wave.find("AnimationClip\n  m_Name = \"wave\""), std::string::npos) << wave;
    EXPECT_NE(wave.find("m_WrapMode = 2"), std::string::npos) << wave;
    EXPECT_NE(wave.find("path = \"Arm\""), std::string::npos) << wave;
    // The list in its order: rest, then wave by its longer name.
    const std::string list = level.substr(at, level.find('\n', at) - at);
    // Splits the list between its two items. For "m_Animations = [&1:5, &1:9]" this is the
    // position behind the 5; a list of one item has no such place and stops the test.
    const size_t comma = list.find(", &");
    ASSERT_NE(comma, std::string::npos) << list;
    // The helper wants "<field> = &<reference>", so each item is put behind a made-up field name.
    // In the example this gives "x = &1:5", and the next line but one gives "x = &1:9]", where the
    // bracket ends the digits.
    const std::string first = "x = " + list.substr(list.find('[') + 1, comma - list.find('[') - 1);
    EXPECT_NE(ReachedObject(first, "x", shared).find("m_Name = \"rest\""), std::string::npos) << list;
    EXPECT_NE(ReachedObject("x = &" + list.substr(comma + 3), "x", shared).find("m_Name = \"wave\""), std::string::npos) << list;
    EXPECT_NE(level.find("m_PlayAutomatically = false"), std::string::npos) << level;
}

// Pictures the game asks for as bundles of their own ("picture/7"): each
// named one becomes Raw/<name>.nuvra3d beside the area bundles; a list that
// names no picture, a name twice or a path that climbs stops the build.
TEST_F(ContentBuildTest, PictureBundlesAreWrittenAtTheNamesTheListGives)
{
    UseFixtureContent();
    // Builds with a given list. Raw is cleared before every build, so a bundle found afterwards
    // was written by this one and a bundle missing afterwards was not merely left over.
    const auto build = [&](const std::string& list, int& status) {
        Write("Bundles/pictures.list", list);
        fs::remove_all(m_Root / "Data/Raw");
        return BuildWithArt(status);
    };
    int status = 0;
    // Two bundle names for the same picture are allowed; only a repeated bundle name is refused.
    // One name has a folder in it, which has to become a folder below Raw.
    std::string output = build("# the fixture's card picture, twice over\npicture/7 card_7\ncard_seven card_7\n", status);
    ASSERT_EQ(status, 0) << output;
    for (const char* file : { "Raw/picture/7.nuvra3d", "Raw/card_seven.nuvra3d" })
    {
        ASSERT_TRUE(fs::exists(m_Root / "Data" / file)) << file;
        std::ifstream in(m_Root / "Data" / file, std::ios::binary);
        // Reads the bytes as they are; binary mode and the stream buffer iterators skip and change
        // nothing. The extra parentheses around the first argument keep the line from being read
        // as the declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The bundle carries its picture object by name.
        EXPECT_NE(bytes.find("card_7"), std::string::npos) << file;
    }

    // Lists that must be refused, each with its message. The second shows that names are compared
    // without regard to case, since "Picture/7" counts as a repeat of "picture/7" and the message
    // gives the second line.
    const struct
    {
        const char* list;
        const char* message;
    } bad[] = {
        { "picture/8 card_8\n", "the bundle 'picture/8' names no picture 'card_8'" },
        { "picture/7 card_7\nPicture/7 card_7\n", "pictures.list:2: the bundle 'Picture/7' is listed twice" },
        { "picture/../7 card_7\n", "pictures.list:1: 'picture/../7 card_7' are not plain names" },
        { "picture/7\n", "pictures.list:1: a line is a bundle name and a picture name" },
    };
    for (const auto& c : bad)
    {
        output = build(c.list, status);
        EXPECT_NE(status, 0) << c.list;
        EXPECT_NE(output.find(c.message), std::string::npos) << "expected: " << c.message << "\noutput:\n" << output;
        // The list with the repeated name begins with a good line. Its bundle must be absent as
        // well, so the list has to be judged whole before anything is written.
        EXPECT_FALSE(fs::exists(m_Root / "Data/Raw/picture")) << c.list;
    }
}

// Prefabs the game asks for as bundles of their own ("Test/panel"): each
// named one becomes Raw/<name>.nuvra3d holding that prefab, under its path,
// as its main asset; a line naming no prefab or lacking its prefab stops
// the build before any of them is written.
TEST_F(ContentBuildTest, PrefabBundlesAreWrittenAtTheNamesTheListGives)
{
    UseFixtureContent();
    // The same steps as for pictures, with the list of prefabs. Clearing Raw makes each check of
    // the folder speak of the latest build only.
    const auto build = [&](const std::string& list, int& status) {
        Write("Bundles/prefabs.list", list);
        fs::remove_all(m_Root / "Data/Raw");
        return BuildWithArt(status);
    };
    int status = 0;
    std::string output = build("# the fixture's panel in a bundle of its own\nTest/panel panel\n", status);
    ASSERT_EQ(status, 0) << output;
    // The bundle's name gives the folder and the file, capital letters included, while the prefab
    // is called just "panel" in the list.
    const fs::path file = m_Root / "Data/Raw/Test/panel.nuvra3d";
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    // Searched as raw bytes, so zero bytes in the bundle do no harm: the string takes its length
    // from the stream and not from a terminator.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The bundle holds the prefab's root object under the prefab's path.
    EXPECT_NE(bytes.find("test/panel"), std::string::npos);
    EXPECT_NE(bytes.find("Panel"), std::string::npos);

    // The first and the last list start with a line that is good by itself, so they also test that
    // one bad line keeps the good one from being written.
    const struct
    {
        const char* list;
        const char* message;
    } bad[] = {
        { "Test/panel panel\nTest/none none\n", "prefabs.list: the bundle 'Test/none' names no prefab 'none' of Prefabs/" },
        { "Test/panel\n", "prefabs.list:1: a line is a bundle name and a prefab name" },
        { "Test/panel panel\ntest/panel panel\n", "prefabs.list:2: the bundle 'test/panel' is listed twice" },
    };
    for (const auto& c : bad)
    {
        output = build(c.list, status);
        EXPECT_NE(status, 0) << c.list;
        EXPECT_NE(output.find(c.message), std::string::npos) << "expected: " << c.message << "\noutput:\n" << output;
        // The folder would exist as soon as any bundle under "Test/" had been written, so this
        // covers every bundle these lists name.
        EXPECT_FALSE(fs::exists(m_Root / "Data/Raw/Test")) << c.list;
    }
}

TEST_F(ContentBuildTest, BoundPathsAreRecordedPerPrefab)
{
    // Names the same node twice in one list, to show that the record is kept by binding and not by
    // distinct path. The label field stays unbound and must leave no row.
    Write("Prefabs/Test/panel.prefab", "Panel\n  + FixturePanel\n    .target = A\n    .rows = [A, A]\n  A\n");
    int status = 0;
    const std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    std::ifstream record(m_Root / "Data/prefab-paths.rec");
    std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // Compares the whole file, so the order, the tabs and the absence of other rows all count. The
    // columns are the prefab, the node, the component's class, the field and the path. A list
    // gives a row for each of its items, which is why the last row appears twice.
    EXPECT_EQ(text, "Test/panel\tPanel\tFixturePanel\ttarget\tA\n"
                    "Test/panel\tPanel\tFixturePanel\trows\tA\n"
                    "Test/panel\tPanel\tFixturePanel\trows\tA\n");
}
// A prefab in a folder below its area is built into the area's bundle under
// its whole path, as the game loads it ("Effect/UiEffect/cardLevelUp"); a
// folder whose name is not plain stops the build.
TEST_F(ContentBuildTest, PrefabsInFoldersBelowAnAreaAreBuiltUnderTheirPaths)
{
    // Each of the three prefabs binds one path, so that each leaves a row in the record and a
    // prefab that was passed over would be noticed.
    Write("Prefabs/Effect/glow.prefab", "Glow\n  + FixturePanel\n    .target = A\n  A\n");
    Write("Prefabs/Effect/UiEffect/cardLevelUp.prefab", "LevelUp\n  + FixturePanel\n    .target = B\n  B\n");
    Write("Prefabs/Effect/UiEffect/Deep/spark.prefab", "Spark\n  + FixturePanel\n    .target = C\n  C\n");
    int status = 0;
    std::string output = Build(status);
    ASSERT_EQ(status, 0) << output;
    std::ifstream record(m_Root / "Data/prefab-paths.rec");
    const std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // The expected rows are ordered by the last name, cardLevelUp, glow, spark, and not by the
    // whole path, which would put the Deep folder's prefab before cardLevelUp.
    EXPECT_EQ(text, "Effect/UiEffect/cardLevelUp\tLevelUp\tFixturePanel\ttarget\tB\n"
                    "Effect/glow\tGlow\tFixturePanel\ttarget\tA\n"
                    "Effect/UiEffect/Deep/spark\tSpark\tFixturePanel\ttarget\tC\n");
    // There is one bundle for the area, the first folder below Prefabs, however deep its prefabs
    // lie.
    const fs::path file = m_Root / "Data/Raw/Effect.nuvra3d";
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bundle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Inside the bundle the paths are in small letters, while the record above keeps the letters
    // of the files.
    EXPECT_NE(bundle.find("effect/glow"), std::string::npos);
    EXPECT_NE(bundle.find("effect/uieffect/cardlevelup"), std::string::npos);
    EXPECT_NE(bundle.find("effect/uieffect/deep/spark"), std::string::npos);

    // The space is what makes the folder's name not plain. The prefab in it is valid, so the
    // refusal can only come from the folder.
    Write("Prefabs/Effect/Ui Effect/flash.prefab", "Flash\n");
    output = Build(status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("the prefab folder"), std::string::npos) << output;
}

// One change to the fixture's content and the message the lint must give for it. The row called
// None changes nothing and shows that the content is free of faults to begin with; the other rows
// depend on that, as they expect exactly one.
struct PlantedFault
{
    // Names the planted fault and becomes the suffix of the test's name.
    const char* name;
    // The prefix decides which of the three copied folders the path belongs to; a path with
    // neither prefix is below Content.
    const char* file;  // below the fixture's content ("art/": its drawn sheets, "data/": its data folder), or null for none
    // Applied in order, each to the first place where its text occurs. Some faults need two edits
    // to remain single: MissingChild renames the node Label and also the binding that points at
    // it, so only the script's constant is left without a node. With the first edit alone, the
    // binding would be wrong as well.
    std::vector<std::pair<const char*, const char*>> edits;  // text replaced, and by what; none: the file is removed
    // Part of the expected output. Where it has a line number, that counts in the edited file, so
    // an edit that removes or adds lines above the fault shifts it.
    const char* message;
};

void PrintTo(const PlantedFault& c, std::ostream* out) { *out << c.name; }

// Takes the folder and the copy of the fixture from the base class, so every row plants its fault
// in a fresh copy.
class ContentLintTest : public ContentBuildTest, public ::testing::WithParamInterface<PlantedFault>
{
};

// Each fault planted in a copy of the fixture's content (which lints
// clean) fails the lint with its message.
const PlantedFault kPlantedFaults[] = {
    { "None", nullptr, {}, "content lint of " },
    { "UnboundField", "Prefabs/Test/panel.prefab", { { "    .label = Target/Label:FixtureLabel\n", "" } },
      "panel.prefab:3: field 'label' of 'FixturePanel' at 'Panel' is not bound: bind it by path, or write '.label = null'" },
    { "MissingChild", "Prefabs/Test/panel.prefab", { { "    Label\n", "    Caption\n" }, { "Target/Label:", "Target/Caption:" } },
      "class 'FixturePanel' constant 'LabelPath' = \"Target/Label\" names no node below 'Panel' in Test/panel" },
    { "ParticleRendererWithoutMaterial", "Prefabs/Test/spark.prefab", { { " material=fixture", "" } },
      "spark.prefab:5: the ParticleSystemRenderer names no material: its particles would draw in the error colour" },
    { "ParticleRendererWithoutSystem", "Prefabs/Test/spark.prefab", { { "  + ParticleSystem\n", "" } },
      "spark.prefab:4: the ParticleSystemRenderer has no ParticleSystem on its node: it would draw nothing" },
    { "SpriteNotInItsAtlas", "art/fixture.sprites", { { "corners 16 16 0 0 0 0 0 0 0 0\n", "" } },
      "class 'FixturePanel' constant 'CornersSpriteName' = \"corners\" is in no atlas of" },
    { "TextKeyWithoutText", "Texts/texts.rec", { { "fixture_greeting =", "fixture_greetings =" } },
      "class 'FixturePanel' constant 'GreetingTextKey' = \"fixture_greeting\" has no text in" },
    { "DistinctTextsTheSame", "Texts/texts.rec", { { "fixture_no = No", "fixture_no = Yes" } },
      "class 'FixturePanel' table 'ChoiceDistinctTextKeys': the keys 'fixture_yes' and 'fixture_no' have the same text 'Yes'" },
    { "UnknownAsset", "Prefabs/Test/panel.prefab", { { "picture=card_7", "picture=card_8" } },
      "panel.prefab:13: field 'mPicture' of 'FixtureSprite': no shared asset is named 'card_8' (sheets are named as in "
      "Atlases/<name>, pictures as in Textures/<name>" },
    { "AssetOfTheWrongType", "Prefabs/Test/panel.prefab", { { "material=fixture", "material=card_7" } },
      "panel.prefab:13: field 'mMaterial' of 'FixtureSprite' holds a 'Material', and the shared asset 'card_7' is Texture2D "
      "(the picture 'Textures/card_7')" },
    { "SymbolOfAMissingSprite", "Atlases/fixture.atlas",
      { { "icon_7 24x24 icon id=7 color=#806020 padding=2\n", "icon_7 24x24 icon id=7 color=#806020 padding=2\nsymbol corners :ok: framed\n" } },
      "fixture.atlas:9: the symbol ':ok:' needs the font sprite 'corners' and the sprite 'framed' in this atlas" },
    { "KeptPassword", "Prefabs/Test/loginFields.prefab", { { "UITextInput Password", "UITextInput Password savedAs=pw" } },
      "loginFields.prefab:6: the password input at 'LoginFields/Password' would keep its text in the preferences under 'pw': "
      "a password input has no savedAs" },
    { "KeptPasswordByNumber", "Prefabs/Test/loginFields.prefab", { { "UITextInput Password", "UITextInput inputType=2 savedAs=pw" } },
      "the password input at 'LoginFields/Password' would keep its text" },
    { "ColliderOnTheLayerRaysSkip", "Prefabs/Test/panel.prefab", { { "  Art at 0,-120\n", "  Art layer 2 at 0,-120\n    + BoxCollider\n" } },
      "the BoxCollider of 'Art' is on layer 2, which touches' rays skip: put the widget on another layer" },
    { "WindowWithoutPrefab", "Prefabs/UI/fixtureWindow.prefab", {},
      "window class 'FixtureWindow' has no prefab at \"UI/fixtureWindow\" (Content/Prefabs/UI/fixtureWindow.prefab)" },
    { "WindowOpenedAgainstItsPopupFlag", "Prefabs/UI/fixtureWindow.prefab", { { "  + FixtureWindow isPopup\n", "  + FixtureWindow\n" } },
      "fixtureWindow.prefab:5: 'FixtureMenu.ShowFixtureWindow' opens 'FixtureWindow' with OpenPopup, but the window's prefab "
      "does not make it a popup (write isPopup on its '+ FixtureWindow' line)" },
    { "WindowWithoutPanel", "Prefabs/UI/fixtureWindow.prefab", { { "  + UIPanel mDepth=100\n", "" } },
      "fixtureWindow.prefab:4: the window 'FixtureWindow' at the root of \"UI/fixtureWindow\" has no UIPanel beside it" },
    { "NestedPanelUnderItsWindow", "Prefabs/UI/fixtureWindow.prefab", { { "mDepth=102", "mDepth=2" } },
      "fixtureWindow.prefab:7: the panel at 'FixtureWindow/List' of \"UI/fixtureWindow\" has depth 2, not above its window's 100: "
      "it would draw under the window" },
    { "SpriteNotInItsSheet", "Prefabs/Test/panel.prefab", { { "sprite=frame", "sprite=framed" } },
      "panel.prefab:13: the sprite 'framed' of field 'mSpriteName' of 'FixtureSprite' at 'Panel/Art' is not in the sheet "
      "'fixture'" },
    { "SpriteInNoSheet", "Prefabs/Test/panel.prefab", { { "sprite=frame", "sprite=framed" }, { "material=fixture", "material=null" } },
      "panel.prefab:13: the sprite 'framed' of field 'mSpriteName' of 'FixtureSprite' at 'Panel/Art' is in no sheet of" },
    { "BundleNotBuilt", "Bundles/bundles.list", { { "fixture_extra\n", "" } },
      "class 'FixturePanel' table 'ExtraBundles' asks for the bundle 'fixture_extra', which nothing builds" },
    { "PictureLoadedByNameNotBuilt", "Bundles/pictures.list", { { "fixture_back card_7\n", "" } },
      "'FixturePanel.ShowPictures' asks 'ResourcesManager.LoadBundle' for the picture 'fixture_back', which nothing builds" },
    { "PicturesLoadedByAPrefixNotBuilt", "Bundles/pictures.list", { { "fixture_row_3 card_7\n", "" } },
      "'FixturePanel.ShowPictures' asks 'ResourcesManager.LoadBundle' for pictures named 'fixture_row_...', which nothing builds" },
    { "BackgroundNotBuilt", "Bundles/pictures.list", { { "fixture_sky_extra card_7\n", "" } },
      "'FixturePanel.ShowPictures' asks 'BackGroundWindow.ChangeTo' for the picture 'fixture_sky_extra', which nothing builds" },
    { "BundleNotAskedFor", "Bundles/bundles.list", { { "fixture_extra\n", "fixture_extra\nfixture_spare\n" } },
      "bundles.list:3: no bundle-name constant of the scripts asks for 'fixture_spare'" },
    { "ClipNotBuilt", "Clips/blink.clip", {},
      "blink.prefab:3: field 'm_Animation' of 'Animation': no shared asset is named 'blink' (sheets are named as in "
      "Atlases/<name>, pictures as in Textures/<name>, shaders by the name they declare, clips as in Clips/<name>" },
    { "CaptionlessControl", "Prefabs/Test/panel.prefab", { { "sprite=icon_7", "sprite=frame" } },
      "panel.prefab:15: the control 'Panel/Close' of Test/panel shows neither a caption nor a symbol: give it a label with its "
      "text (Content/Texts) or a symbol sprite" },
    { "ButtonTintedBlueWhenSwitchedOff", "Prefabs/Test/panel.prefab", { { " disabledColor={0.6, 0.6, 0.6, 1}", "" } },
      "panel.prefab:16: the button at 'Panel/Close' keeps the toolkit's switched-off tint (0, 0, 1, 1), which turns its plate "
      "blue: write its grey (disabledColor={0.6, 0.6, 0.6, 1})" },
    { "ToggleWithoutItsTick", "Prefabs/Test/panel.prefab", { { "    Tick\n", "    Mark\n" }, { ".markWidget = Tick:FixtureSprite", ".markWidget = null" } },
      "the control 'Panel/Toggle' of Test/panel shows neither a caption nor a symbol" },
    { "UnopenedWindow", "Lint/unreached-classes.list", { { "FixtureSpareWindow ", "# FixtureSpareWindow " } },
      "window class 'FixtureSpareWindow' is opened by no game code (no WindowManager.Open... call given it): open it where "
      "a player reaches it, or list it in Lint/unreached-classes.list with the reason" },
    { "UnplacedComponent", "Lint/unreached-classes.list", { { "FixtureUnplacedBanner ", "# FixtureUnplacedBanner " } },
      "component class 'FixtureUnplacedBanner' is placed on no prefab or scene and added by no game code: place it where a "
      "player sees it, or list it in Lint/unreached-classes.list with the reason" },
    { "ListedClassThatRuns", "Lint/unreached-classes.list", { { "\nFixtureSpareWindow", "\nFixtureAddedMarker  spare\nFixtureSpareWindow" } },
      "unreached-classes.list:2: 'FixtureAddedMarker' is listed as running nowhere, but it is placed or added by game code: "
      "remove its row" },
    { "UnreachedClassWithoutReason", "Lint/unreached-classes.list", { { " no code opens it: the lint's rule for unopened windows", "" } },
      "unreached-classes.list:2: the row of 'FixtureSpareWindow' gives no reason why the class runs nowhere" },
    { "GuideTargetWithoutNode", "data/Resources/config/guide_display.txt", { { "Panel/Art", "Panel/Nowhere" } },
      "guide_display.txt:2: the guide step 104 points at 'Panel/Nowhere', which is no node of any prefab or scene" },
};

// The guide's display table as the table generator writes it into the data
// folder: a step pointing at a node of the fixture's panel by a path.
const char kGuideDisplayTable[] = "// generated from the records\n104|1|Panel/Art|1|0|0\n";

// Plants one fault in the copied sources and runs the lint on them. No build comes first: the lint
// is given the content, the data folder with its assemblies and the art.
TEST_P(ContentLintTest, FailsOnEachPlantedFaultWithItsMessage)
{
    const PlantedFault& c = GetParam();
    UseFixtureContent();
    // The guide table goes in before the edits, because one of the rows edits that very file.
    // SetUp has not made this folder.
    fs::create_directories(m_Root / "Data/Resources/config");
    std::ofstream(m_Root / "Data/Resources/config/guide_display.txt") << kGuideDisplayTable;
    if (c.file != nullptr)
    {
        const std::string relative = c.file;
        // Turns the row's path into a real one. "art/fixture.sprites" keeps its prefix, as the
        // copied folder has the same name. "data/Resources/config/guide_display.txt" loses five
        // characters and goes below Data, which is spelled with a capital.
        const fs::path file = relative.compare(0, 4, "art/") == 0 ? m_Root / relative :
            relative.compare(0, 5, "data/") == 0                ? m_Root / "Data" / relative.substr(5) :
                                                                   m_Root / "Content" / relative;
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed before the file is removed or opened again for writing; the text is already in
        // memory.
        in.close();
        // A row without edits stands for a missing file, such as a window whose prefab does not
        // exist.
        if (c.edits.empty())
            fs::remove(file);
        for (const auto& [replace, with] : c.edits)
        {
            // If the fixture has changed and no longer holds the text, the test stops here and
            // names it. Otherwise the lint would run on unchanged content, and the failure would
            // look like a fault of the lint.
            const size_t at = text.find(replace);
            ASSERT_NE(at, std::string::npos) << replace << " in " << file;
            // Only the one occurrence found is replaced. The next edit searches the changed text
            // from its beginning, so it can also match what this one put in.
            text.replace(at, std::strlen(replace), with);
        }
        // Written once, after all edits. The condition keeps a file that was just removed from
        // being made again, empty.
        if (!c.edits.empty())
            std::ofstream(file) << text;
    }
    int status = 0;
    // The command has the shape of BuildWithArt with --lint in place of --content, and the content
    // folder follows the switch in the same way.
    const std::string output = RunCommand(std::string("MONO_ENV_OPTIONS=-O=-float32 ") + NUVRA_DATABUILD_PATH + " --lint " +
            (m_Root / "Content").string() + " " + (m_Root / "Data").string() + " --art " + (m_Root / "art").string() + " " +
            kScripts,
        status);
    // Checked in both kinds of row; for None it is the start of the lint's closing line and shows
    // that the lint ran to its end.
    EXPECT_NE(output.find(c.message), std::string::npos) << "expected: " << c.message << "\noutput:\n" << output;
    if (c.file == nullptr)
    {
        // Here the status and the count must agree: no fault, and success.
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find(": 0 faults"), std::string::npos) << output;
    }
    else
    {
        EXPECT_NE(status, 0) << output;
        // Exactly one fault, as the line end right after the word rules out "faults" and the colon
        // and space before the number rule out 11. A fault that brought others with it would fail
        // here, and so would a rule that reports the same fault twice.
        EXPECT_NE(output.find(": 1 fault\n"), std::string::npos) << output;
    }
}

// The names make each lint rule a test of its own, so a rule that stops working is seen by name in
// the results.
INSTANTIATE_TEST_SUITE_P(Faults, ContentLintTest, ::testing::ValuesIn(kPlantedFaults),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.name); });
} // namespace ContentBuildTests
