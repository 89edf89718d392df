// A level's occlusion data baked by the data build from a SceneSettings
// description of objects, gates and cells: the printed file builds the same
// bytes again, with the portal's and the area's boxes, and a description the
// baker cannot store is refused with its line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace OcclusionBakerTestsDetail
{
namespace fs = std::filesystem;

// Runs a shell command to its end and returns all it printed. `status` receives the wait status
// from pclose, not the bare exit code (on Linux an exit code of 1 arrives as 256), so callers
// compare it with zero only. It is -1 when no pipe could be opened.
std::string RunTool(const std::string& command, int& status)
{
    std::string output;
    // Error output is merged into the pipe because the refusal checks search the returned text for
    // the tool's message.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
    {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    size_t n = 0;
    // The pipe is drained before pclose; closing it early could break the tool's writes and change
    // its status.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    status = pclose(pipe);
    return output;
}

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, so the tool's status is checked before two files are compared.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kLevel = R"(object 1 GameObject
  m_Component = [{4, &2}, {41, &3}, {192, &4}]
  m_Name = "Gate"
  m_IsActive = true

object 2 Transform
  m_GameObject = &1
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, 0, 0}
  m_LocalScale = {1, 1, 1}

object 3 OcclusionPortal
  m_GameObject = &1
  m_Open = false
  m_Center = {0, 1, 2}
  m_Size = {3, 4, 0.5}

object 4 OcclusionArea
  m_GameObject = &1
  m_Center = {1, 1, 1}
  m_Size = {10, 4, 10}
  m_IsViewVolume = true

object 5 SceneSettings
  occlusionObjects = [{0, -1, 0, -1, 1, 2, 1}, {0, 2, 0, -1, 3, 2, 1}]
  occlusionGates = [{1, -1.5, -1, 1.75, 1.5, 3, 2.25}]
  occlusionCells = [{box = [-5, -5, -10, 5, 5, 0], visible = [0, 1], through = [[1, 0]]}]
  m_PVSPortalsArray = [&3]
)";
}

TEST(OcclusionBaker, BakedLevelsPrintAndBuildTheSameBytesAgain)
{
    using namespace OcclusionBakerTestsDetail;
    const fs::path root = fs::temp_directory_path() / ("occlusion-baker-" + std::to_string(getpid()));
    fs::create_directories(root);
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the tool opens it.
    std::ofstream(root / "level.txt") << kLevel;
    int status = 0;
    std::string output = RunTool(std::string(NUVRA_DATABUILD_PATH) + " " + (root / "level.txt").string() + " " +
            (root / "level").string(), status);
    ASSERT_EQ(status, 0) << output;
    const std::string printed = RunTool(std::string(NUVRA_DATABUILD_PATH) + " --print " + (root / "level").string(), status);
    ASSERT_EQ(status, 0) << printed;
    // The stored form starts "NVOC" and version 2: 78, 86, 79, 67, 2, 0, 0, 0.
    EXPECT_NE(printed.find("m_PVSData = [78, 86, 79, 67, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,"),
        std::string::npos) << printed;
    EXPECT_NE(printed.find("m_Center = {x = 0, y = 1, z = 2}"), std::string::npos) << printed;
    EXPECT_NE(printed.find("m_Size = {x = 3, y = 4, z = 0.5}"), std::string::npos) << printed;
    EXPECT_NE(printed.find("m_PVSPortalsArray = [&3]"), std::string::npos) << printed;
    // Whatever was printed ahead of the "format " line is cut off, since the rest is fed back as a
    // description. Without such a line the whole text is used.
    const size_t body = printed.find("format ");
    std::ofstream(root / "again.txt") << printed.substr(body == std::string::npos ? 0 : body);
    output = RunTool(std::string(NUVRA_DATABUILD_PATH) + " " + (root / "again.txt").string() + " " +
            (root / "again").string(), status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(Bytes(root / "again"), Bytes(root / "level"));

    // A cell that sees an object the level does not have.
    std::string wrong = kLevel;
    // The 16 characters are replaced by 16 others on the same line, so line numbers stay put. The
    // level has two occlusion objects, numbered 0 and 1, which makes 2 the first number past the
    // end.
    wrong.replace(wrong.find("visible = [0, 1]"), 16, "visible = [0, 2]");
    std::ofstream(root / "wrong.txt") << wrong;
    output = RunTool(std::string(NUVRA_DATABUILD_PATH) + " " + (root / "wrong.txt").string() + " " +
            (root / "wrong").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("the occlusion data cannot be baked: a cell sees an object that does not exist"),
        std::string::npos) << output;
    EXPECT_NE(output.find("wrong.txt:27:"), std::string::npos) << output;
    fs::remove_all(root);
}
