// The resource updater through the maker's SDK: the list from the loopback
// server, downloads checked by status and hash, the SQLite index, the
// version file, and what reaches the scripts.
#include "Tests/Sdk/Bridge/SdkFixture.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Bridge/BVUpdateController.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using HttpFixture::Reply;
using nlohmann::json;

namespace
{
// Gives the digest as 32 lower-case hex digits, the form the tests expect in the index's hash
// column, as with rows.at("top.txt").
std::string Md5(const std::string& bytes)
{
    unsigned char digest[16];
    ComputeMD5(bytes.data(), bytes.size(), digest);
    // Room for 32 digits and the terminator. Each snprintf writes two digits and a zero byte that
    // the next pass overwrites; the last zero lands in hex[32].
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

// Builds one list line as id|hash|file|size. Line("top.txt", "top") gives 32 letters i, the MD5 of
// "top", the name and 3. Hash and size come from the content passed here, not from what the server
// sends, so a test can list one content and serve another to make a check fail.
std::string Line(const std::string& file, const std::string& content, const std::string& hash = "")
{
    return std::string(32, 'i') + "|" + (hash.empty() ? Md5(content) : hash) + "|" + file + "|" +
           std::to_string(content.size()) + "\n";
}

// A file that can't be opened reads as an empty string, so comparing the result with non-empty
// content also proves that the file exists. Binary mode keeps the bytes as they are.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads the index into a map from file name to hash. The read-only open doesn't create a database,
// so a missing index gives an empty map instead of leaving a new file in the resource folder. Two
// rows for one name would count once here.
std::map<std::string, std::string> IndexRows(const std::string& db)
{
    std::map<std::string, std::string> rows;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* st = nullptr;
        // If the statement can't be prepared, for example because the table doesn't exist, st
        // stays null: the loop is skipped and finalizing null does nothing.
        sqlite3_prepare_v2(handle, "SELECT file, hash FROM list", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
    }
    // Closed outside the branch because SQLite usually hands out a handle even when opening fails,
    // and that handle must be released too.
    sqlite3_close(handle);
    return rows;
}
} // namespace

TEST(ResourceList, KeepsValidLinesAndSkipsEveryBrokenOne)
{
    const std::string id(32, 'a'), hash(32, 'b');
    const std::string good = id + "|" + hash + "|a/b/c.bin|12\n";
    // Each case breaks one rule of the line format and is otherwise well formed. In the long line,
    // both parts of the path have 250 characters, fewer than the 256 of the long name, so that
    // case doesn't depend on one overlong part.
    struct Case
    {
        const char* name;
        std::string line;
    } skipped[] = {
        {"short hash", id + "|" + std::string(31, 'b') + "|x|1\n"},
        {"hash not hex", id + "|" + std::string(32, 'z') + "|x|1\n"},
        {"short id", std::string(31, 'a') + "|" + hash + "|x|1\n"},
        {"empty name", id + "|" + hash + "||1\n"},
        {"missing size", id + "|" + hash + "|x\n"},
        {"size zero", id + "|" + hash + "|x|0\n"},
        {"five fields", id + "|" + hash + "|x|1|2\n"},
        {"parent folder", id + "|" + hash + "|../x|1\n"},
        {"inner parent", id + "|" + hash + "|a/../../x|1\n"},
        {"absolute", id + "|" + hash + "|/etc/x|1\n"},
        {"back slash", id + "|" + hash + "|a\\x|1\n"},
        {"control byte", id + "|" + hash + "|a\x01x|1\n"},
        {"empty part", id + "|" + hash + "|a//x|1\n"},
        {"the index", id + "|" + hash + "|.db|1\n"},
        {"the version file", id + "|" + hash + "|.versions|1\n"},
        {"the index's journal", id + "|" + hash + "|.db-journal|1\n"},
        {"the index's write-ahead log", id + "|" + hash + "|.db-wal|1\n"},
        {"the index's shared memory", id + "|" + hash + "|.db-shm|1\n"},
        {"long name", id + "|" + hash + "|" + std::string(256, 'n') + "|1\n"},
        {"long line", id + "|" + hash + "|" + std::string(250, 'n') + "/" + std::string(250, 'n') + "|1\n"},
    };
    for (const Case& c : skipped)
    {
        // The broken line goes before the good one, so the test fails both when the broken line is
        // accepted and when parsing stops at it.
        const auto entries = ParseResourceList(c.line + good);
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].file, "a/b/c.bin") << c.name;
        EXPECT_EQ(entries[0].size, 12);
    }
    // Text after the last line feed is not a line.
    EXPECT_EQ(ParseResourceList(good + id + "|" + hash + "|tail|3").size(), 1u);
    // The size is taken from the leading digits: "12abc" counts as 12 and the line is kept, unlike
    // a missing size or a zero.
    EXPECT_EQ(ParseResourceList(id + "|" + hash + "|n|12abc\n")[0].size, 12);
}

// The local services keep their connections, as this server does.
class Updater : public SdkFixture
{
protected:
    Updater() : SdkFixture(HttpFixture::Connections::Kept) {}

    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one as well, so nothing is served from a
        // fixture that is half built.
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        // The version has two parts. The tests find "1.0" in .versions after an update, while the
        // "3" appears in the addresses, as /res/3/. Changing either part means changing the paths
        // served below or the stored versions that the tests compare with it.
        server.serve("GET", "/serverlist",
                     Text(200, json({{"version", "1.0|3"},
                                      {"domain_url", server.httpsUrl("")},
                                      {"ios_res_url", server.httpsUrl("/res/")},
                                      {"data", json::array()}})
                                    .dump()));
    }

    void serveFile(const std::string& name, const std::string& content)
    {
        Reply reply;
        reply.body = content;
        server.serve("GET", "/res/3/" + name, reply);
    }

    // One update to its end through the SDK.
    void runUpdate()
    {
        // Dropping the instance makes the next defaultSdk() start afresh, as a new launch would.
        // The delivered messages are cleared with it, so that the success awaited below belongs to
        // this update and not to an earlier one.
        BVSdk::destroyDefault();
        shell.engine.delivered.clear();
        BVSdk::defaultSdk().getServerList();
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(received("get_server_list_sucess"));
    }
};

TEST_F(Updater, FirstRunDownloadsEveryFileIntoFoldersAndIndexesIt)
{
    serveFile("a/b/c.bin", "deep file");
    serveFile("top.txt", "top");
    server.serve("GET", "/res/3/list.settings",
                 Text(200, Line("a/b/c.bin", "deep file") + Line("top.txt", "top") + "not a line\n"));
    runUpdate();
    EXPECT_EQ(ReadFile(resFolder() + "/a/b/c.bin"), "deep file");
    EXPECT_EQ(ReadFile(resFolder() + "/top.txt"), "top");
    const auto rows = IndexRows(resFolder() + "/.db");
    // Two rows from three lines: the malformed last line neither stops the update nor leaves a
    // row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("top.txt"), Md5("top"));
    plat::Value versions;
    ASSERT_TRUE(plat::ReadPropertyListFile(resFolder() + "/.versions", versions));
    EXPECT_EQ(versions["ver"].asString(), "1.0");

    // Everything present and indexed: nothing is fetched again.
    server.clearLog();
    runUpdate();
    EXPECT_TRUE(requestsTo("/res/3/top.txt").empty());
    EXPECT_TRUE(requestsTo("/res/3/a/b/c.bin").empty());

    // A deleted file and a file missing from the index come again.
    std::filesystem::remove(resFolder() + "/top.txt");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((resFolder() + "/.db").c_str(), &db), SQLITE_OK);
    // Removes the row but leaves the file on disk, the reverse of top.txt, which keeps its row and
    // loses its file. Either half missing must be enough to fetch the file again.
    sqlite3_exec(db, "DELETE FROM list WHERE file = 'a/b/c.bin'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    server.clearLog();
    runUpdate();
    EXPECT_EQ(requestsTo("/res/3/top.txt").size(), 1u);
    EXPECT_EQ(requestsTo("/res/3/a/b/c.bin").size(), 1u);
    EXPECT_EQ(IndexRows(resFolder() + "/.db").size(), 2u);
}

// Many files over a few kept connections, each file checked as it arrives
// and refused when it grows past its listed size.
TEST_F(Updater, FilesComeOverReusedConnectionsAndALongerBodyIsRefused)
{
    std::string list;
    for (int i = 0; i < 40; ++i)
    {
        const std::string name = "many/" + std::to_string(i) + ".bin";
        // Sizes run from 1000 to 2443 bytes and the letter changes with each index, so
        // neighbouring files differ in both size and hash, and a body stored under the wrong name
        // would fail its check.
        const std::string content(1000 + 37 * i, static_cast<char>('a' + i % 26));
        serveFile(name, content);
        list += Line(name, content);
    }
    server.serve("GET", "/res/3/list.settings", Text(200, list));
    runUpdate();
    // Each connection's span in the server's log, from its first file to its
    // last. The server closes a kept connection that idles for a second, so
    // a slow client may open more than six in all; but at most six files
    // download at once, so no more than six spans are ever open together.
    std::map<int, std::pair<int, int>> spans;
    int files = 0;
    for (const HttpFixture::LoggedRequest& r : server.requests())
        if (r.path.rfind("/res/3/many/", 0) == 0)
        {
            // The first request from a port inserts the span (files, files); a later one leaves
            // the start alone and moves the end. A port that carried files 0 and 3 ends with the
            // span (0, 3).
            spans.try_emplace(r.remotePort, files, files).first->second.second = files;
            ++files;
        }
    EXPECT_EQ(files, 40);
    int mostOpen = 0;
    // Counts, at each file's place in the log, the spans that cover it. With spans (0, 3), (1, 1)
    // and (4, 5), two are open at place 1 and one at place 4.
    for (int i = 0; i < files; ++i)
    {
        int open = 0;
        for (const auto& [port, span] : spans)
            open += span.first <= i && i <= span.second ? 1 : 0;
        mostOpen = std::max(mostOpen, open);
    }
    EXPECT_LE(mostOpen, 6) << spans.size() << " connections in all";
    EXPECT_LT(spans.size(), 40u) << "every file came over a connection of its own";
    EXPECT_EQ(IndexRows(resFolder() + "/.db").size(), 40u);
    EXPECT_EQ(ReadFile(resFolder() + "/many/39.bin"), std::string(1000 + 37 * 39, 'a' + 39 % 26));

    // A body longer than the list says is given up three times and never kept.
    const std::string listed = "short";
    serveFile("long.bin", listed + " and a tail the list does not count");
    server.serve("GET", "/res/3/list.settings", Text(200, Line("long.bin", listed)));
    server.clearLog();
    // Started by hand because runUpdate waits for the success message, while this update first
    // stops at an alert that must be answered.
    BVSdk::destroyDefault();
    BVSdk::defaultSdk().getServerList();
    ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
    EXPECT_EQ(requestsTo("/res/3/long.bin").size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(resFolder() + "/long.bin"));
    plat::AlertView::frontAlert()->dismissWithClickedButtonIndex(1);
    ASSERT_TRUE(received("get_server_list_sucess"));
    // The rows of the earlier files were kept through the refused update.
    EXPECT_EQ(IndexRows(resFolder() + "/.db").size(), 40u);
}

// The progress label over the game's window: its text while a slow file
// arrives, and the view gone once the update ends.
TEST_F(Updater, ProgressShowsOverTheGameWhileFilesArrive)
{
    // 65536 bytes in chunks of 4096 make 16 chunks; at 20 ms apart the body takes about 0.3 s,
    // which leaves frames in which part of the file has arrived.
    const std::string content(64 * 1024, 'p');
    Reply slow;
    slow.body = content;
    slow.chunkBytes = 4096;
    slow.chunkDelayMs = 20;
    server.serve("GET", "/res/3/slow.bin", slow);
    server.serve("GET", "/res/3/list.settings", Text(200, Line("slow.bin", content)));
    BVSdk::destroyDefault();
    shell.engine.delivered.clear();
    BVSdk::defaultSdk().getServerList();
    plat::Application* app = plat::Application::shared();
    plat::Window* window = app ? app->keyWindow() : nullptr;
    ASSERT_TRUE(window != nullptr && window->rootViewController() != nullptr);
    const std::shared_ptr<plat::View> root = window->rootViewController()->view();
    // The label of the updater's view, when that view is over the game.
    auto progress = [&]() -> std::string {
        // Looks two levels down, for a label directly inside a subview of the game's root view. An
        // empty answer means that no such label is there, which the check after the update reads
        // as the view being gone.
        for (const auto& view : root->subviews())
            for (const auto& child : view->subviews())
                if (auto label = std::dynamic_pointer_cast<plat::Label>(child))
                    return label->text();
        return {};
    };
    std::string seen;
    // Ends on a percentage below 100 or on the success message. An update that finishes without
    // showing one therefore fails at the check on seen, with its own message, instead of running
    // into the time limit.
    ASSERT_TRUE(frameUntil([&] {
        const std::string text = progress();
        if (text.rfind("正在更新 ...\n(", 0) == 0 && text != "正在更新 ...\n(100%)")
            seen = text;
        return !seen.empty() || !message("get_server_list_sucess").is_null();
    }));
    EXPECT_FALSE(seen.empty()) << "no percent below 100 was shown";
    ASSERT_TRUE(received("get_server_list_sucess"));
    EXPECT_TRUE(progress().empty()) << "the updater's view stays after the update: " << progress();
    EXPECT_EQ(ReadFile(resFolder() + "/slow.bin"), content);
}

TEST_F(Updater, AnUpgradeEmptiesTheFolderAndAnOlderVersionFileIsComparedAsNumbers)
{
    serveFile("f.bin", "new");
    server.serve("GET", "/res/3/list.settings", Text(200, Line("f.bin", "new")));
    // The server offers 1.0. A stored 0.9 is lower, so the folder is emptied; an equal 1.0 and a
    // higher 10.0 leave it alone.
    struct Case
    {
        const char* stored;
        bool emptied;
    } cases[] = {{"0.9", true}, {"1.0", false}, {"10.0", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        std::filesystem::create_directories(resFolder());
        plat::Value versions;
        versions.set("ver", c.stored);
        ASSERT_TRUE(plat::WritePropertyListFile(resFolder() + "/.versions", versions));
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the update starts. The list doesn't name stale.bin, so its presence afterwards
        // tells whether the folder was emptied.
        std::ofstream(resFolder() + "/stale.bin") << "old";
        runUpdate();
        EXPECT_EQ(std::filesystem::exists(resFolder() + "/stale.bin"), !c.emptied);
        EXPECT_EQ(ReadFile(resFolder() + "/f.bin"), "new");
    }
}

TEST_F(Updater, FilesThatFailTheirChecksAreNeverKeptAndTheAlertRetriesOrGoesOn)
{
    serveFile("good.bin", "good");
    // "tampered" and "original" both have 8 bytes, so the size agrees with the list and the hash
    // has to refuse the file.
    serveFile("wrong.bin", "tampered");
    server.serve("GET", "/res/3/missing.bin", Text(404, "not found page"));
    server.serve("GET", "/res/3/list.settings",
                 Text(200, Line("good.bin", "good") + Line("wrong.bin", "original") + Line("missing.bin", "x")));
    BVSdk::defaultSdk().getServerList();
    ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
    auto alert = plat::AlertView::frontAlert();
    EXPECT_EQ(alert->message(), "资源更新失败!");
    EXPECT_EQ(alert->buttons(), (std::vector<std::string>{"重试", "跳过"}));
    EXPECT_TRUE(message("get_server_list_sucess").is_null());
    // Three attempts each.
    EXPECT_EQ(requestsTo("/res/3/wrong.bin").size(), 3u);
    EXPECT_EQ(requestsTo("/res/3/missing.bin").size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(resFolder() + "/wrong.bin"));
    EXPECT_FALSE(std::filesystem::exists(resFolder() + "/missing.bin"));
    // The good file is indexed although the update as a whole failed; this is what lets a retry
    // leave it out.
    EXPECT_EQ(IndexRows(resFolder() + "/.db").size(), 1u);

    // Retry fetches only what failed; skipping goes on with what is there.
    server.clearLog();
    // Button 0 is 重试. The server still gives the same answers, so the retry makes three new
    // attempts at each bad file and ends in a second alert.
    alert->dismissWithClickedButtonIndex(0);
    ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
    EXPECT_TRUE(requestsTo("/res/3/good.bin").empty());
    EXPECT_EQ(requestsTo("/res/3/wrong.bin").size(), 3u);
    plat::AlertView::frontAlert()->dismissWithClickedButtonIndex(1);
    ASSERT_TRUE(received("get_server_list_sucess"));
}

TEST_F(Updater, AListThatCannotBeFetchedAsksBeforeGoingOn)
{
    server.serve("GET", "/res/3/list.settings", Text(500, "down"));
    BVSdk::defaultSdk().getServerList();
    ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
    EXPECT_EQ(plat::AlertView::frontAlert()->message(), "资源更新失败!");
    plat::AlertView::frontAlert()->dismissWithClickedButtonIndex(1);
    ASSERT_TRUE(received("get_server_list_sucess"));
}

TEST_F(Updater, ANameThatWouldReplaceAFolderOrAFileEndsTheUpdateNamingIt)
{
    struct Case
    {
        const char* name;
        std::string list;
        const char* onDisk; // a folder made before the update, or null
        // A file written with the text "kept" before the update, or null.
        const char* fileOnDisk;
        // The text expected on the alert's second line.
        const char* clash;
    } cases[] = {
        {"a file over a folder on disk", Line("pics", "x"), "pics/old", nullptr, "the file pics would replace a folder"},
        {"a folder over a file on disk", Line("maps/one.bin", "x"), nullptr, "maps", "the folder maps would replace a file"},
        {"a file and a folder of one name in the list", Line("a", "x") + Line("a/b", "y"), nullptr, nullptr,
         "the file a would replace a folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty folder, since the pics folder or maps file of an earlier
        // case would still be there.
        std::filesystem::remove_all(resFolder());
        std::filesystem::create_directories(resFolder());
        plat::Value versions; // the installed version: no upgrade empties the folder
        versions.set("ver", "1.0");
        ASSERT_TRUE(plat::WritePropertyListFile(resFolder() + "/.versions", versions));
        if (c.onDisk)
            std::filesystem::create_directories(resFolder() + "/" + c.onDisk);
        if (c.fileOnDisk)
            std::ofstream(resFolder() + "/" + c.fileOnDisk) << "kept";
        // Clears alerts left by an earlier case, so that the one awaited below comes from this
        // update.
        plat::AlertView::removeAll();
        server.clearLog();
        server.serve("GET", "/res/3/list.settings", Text(200, c.list));
        BVSdk::destroyDefault();
        shell.engine.delivered.clear();
        BVSdk::defaultSdk().getServerList();
        ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
        auto alert = plat::AlertView::frontAlert();
        EXPECT_EQ(alert->message(), std::string("资源更新失败!\n") + c.clash);
        // A clash with the list or the disk would come back on a retry, and the alert offers a
        // single button.
        ASSERT_EQ(alert->buttons().size(), 1u);
        // Nothing was fetched or changed; the button goes on with what is there.
        EXPECT_TRUE(requestsTo("/res/3/a").empty());
        EXPECT_TRUE(requestsTo("/res/3/pics").empty());
        EXPECT_TRUE(requestsTo("/res/3/maps/one.bin").empty());
        if (c.fileOnDisk)
            EXPECT_EQ(ReadFile(resFolder() + "/" + c.fileOnDisk), "kept");
        if (c.onDisk)
            EXPECT_TRUE(std::filesystem::is_directory(resFolder() + "/" + c.onDisk));
        // Button 0 goes on here, whereas in the two-button alert it retries and button 1 skips.
        alert->dismissWithClickedButtonIndex(0);
        ASSERT_TRUE(received("get_server_list_sucess"));
    }
}

TEST_F(Updater, TheIndexReportIsAJsonArrayWhateverTheNamesHold)
{
    // Asked before any update has run, the report is still an array, an empty one.
    BVUpdateController::defaultSdk().updateinfo();
    ASSERT_TRUE(received("data_sucess"));
    EXPECT_EQ(message("data_sucess")["body"], "[]");

    // Pasted unescaped into a JSON string, this name would end the string after the q and the
    // report would no longer parse. The list accepts it, since it holds no bar, slash, back slash
    // or control byte.
    const std::string quoted = "q\"uote\"},{\"file\":\"x.bin";
    serveFile("plain.bin", "p");
    Reply file;
    file.body = "q";
    server.serve("GET", "/res/3/" + quoted, file);
    server.serve("GET", "/res/3/list.settings", Text(200, Line("plain.bin", "p") + Line(quoted, "q")));
    runUpdate();
    shell.engine.delivered.clear();
    BVUpdateController::defaultSdk().updateinfo();
    ASSERT_TRUE(received("data_sucess"));
    // The body is a string that itself holds JSON, so it is parsed a second time.
    const json rows = json::parse(message("data_sucess")["body"].get<std::string>());
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 2u);
    std::set<std::string> names;
    for (const json& row : rows)
        names.insert(row["file"].get<std::string>());
    // The quoted name must come back byte for byte, as one name and not as two rows.
    EXPECT_EQ(names, (std::set<std::string>{"plain.bin", quoted}));
}
