#include "Sdk/Bridge/BVUpdateController.h"

#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/AtomicFile.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/AlertView.h"
#include "PlatformKit/Views/Controls.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Device.h"
#include "Sdk/Bridge/BVHttp.h"
#include "Sdk/Bridge/SdkProxy.h"
#include "Sdk/Bridge/SdkText.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <set>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// At most this many files download at once.
constexpr size_t kParallelDownloads = 6;
// The index's rows are written in transactions of at most this many files:
// a row costs no disk flush of its own, and an update cut short keeps the
// rows of all but its last few files (the others simply come again).
constexpr int kFilesPerCommit = 16;
constexpr size_t kMaxLineBytes = 511;
constexpr size_t kMaxNameBytes = 255;

// The last whole percent shown, shared by every updater.
int g_LastPercent = 0;

bool IsHexDigest(const std::string& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string HexDigest(const unsigned char digest[16])
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i)
    {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

bool SameDigest(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A list name as a URL path: every byte but unreserved ones and "/" escaped.
std::string EscapePath(const std::string& name)
{
    std::string out;
    size_t start = 0;
    while (true)
    {
        const size_t slash = name.find('/', start);
        out += BVHttp::PercentEscape(name.substr(start, slash - start));
        if (slash == std::string::npos)
            break;
        out += '/';
        start = slash + 1;
    }
    return out;
}
} // namespace

bool IsSafeResourceName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/')
        return false;
    for (unsigned char c : name)
    {
        if (c < 0x20 || c == 0x7f || c == '\\')
            return false;
    }
    size_t start = 0;
    while (true)
    {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        // The index database and its side files, and the versions file.
        if (start == 0 && (part == ".db" || part == ".db-journal" || part == ".db-wal" || part == ".db-shm" ||
                           part == ".versions"))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

bool FindFolderClash(const std::string& root, const std::vector<ResourceListEntry>& entries, std::string& clash)
{
    // Every listed file and every folder above one, as the list would leave
    // the resource folder.
    std::set<std::string> files, folders;
    for (const ResourceListEntry& entry : entries)
    {
        files.insert(entry.file);
        for (size_t slash = entry.file.find('/'); slash != std::string::npos; slash = entry.file.find('/', slash + 1))
            folders.insert(entry.file.substr(0, slash));
    }
    std::error_code ec;
    for (const ResourceListEntry& entry : entries)
    {
        const std::string& name = entry.file;
        if (folders.count(name) || fs::is_directory(fs::symlink_status(root + "/" + name, ec)))
        {
            clash = "the file " + name + " would replace a folder";
            return true;
        }
    }
    for (const std::string& folder : folders)
    {
        const fs::file_status status = fs::symlink_status(root + "/" + folder, ec);
        if (files.count(folder) || (fs::exists(status) && !fs::is_directory(status)))
        {
            clash = "the folder " + folder + " would replace a file";
            return true;
        }
    }
    return false;
}

std::vector<ResourceListEntry> ParseResourceList(const std::string& text)
{
    std::vector<ResourceListEntry> entries;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break; // text after the last line feed is not a line
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() > kMaxLineBytes)
            continue;
        std::vector<std::string> fields;
        size_t from = 0;
        while (true)
        {
            const size_t bar = line.find('|', from);
            fields.push_back(line.substr(from, bar - from));
            if (bar == std::string::npos)
                break;
            from = bar + 1;
        }
        if (fields.size() != 4 || fields[0].size() != 32 || !IsHexDigest(fields[1]) || !IsSafeResourceName(fields[2]))
            continue;
        const long long size = std::strtoll(fields[3].c_str(), nullptr, 10);
        if (size <= 0)
            continue;
        entries.push_back({fields[0], fields[1], fields[2], size});
    }
    return entries;
}

// ---- the updater ----

std::shared_ptr<BVUpdateController> BVUpdateController::create(const std::string& resUrl, const std::string& buildVer)
{
    return std::shared_ptr<BVUpdateController>(new BVUpdateController(resUrl, buildVer));
}

BVUpdateController& BVUpdateController::defaultSdk()
{
    static std::shared_ptr<BVUpdateController> shared(new BVUpdateController("", ""));
    return *shared;
}

BVUpdateController::BVUpdateController(std::string resUrl, std::string buildVer)
    : m_ResVer(std::move(buildVer)), m_ResUrl(std::move(resUrl)), m_Resroot(resourceFolder())
{
    m_View = std::make_shared<plat::ColoredView>();
    m_View->setBackgroundColor({0, 0, 0, 0.3});
}

BVUpdateController::~BVUpdateController()
{
    for (auto& d : m_Running)
        d->cancel();
    closeIndex();
}

std::string BVUpdateController::resourceFolder() { return plat::Sandbox::shared().cachesDirectory() + "/res"; }

const std::string& BVUpdateController::labelText() const
{
    static const std::string none;
    return m_Label ? m_Label->text() : none;
}

bool BVUpdateController::openIndex()
{
    closeIndex();
    if (sqlite3_open((m_Resroot + "/.db").c_str(), &m_Db) != SQLITE_OK)
    {
        plat::Log(plat::LogLevel::Error, "The resource index cannot be opened: %s", sqlite3_errmsg(m_Db));
        closeIndex();
        return false;
    }
    return execSql("CREATE TABLE IF NOT EXISTS list (file VARCHAR(128) PRIMARY KEY NOT NULL, v SMALLINT, hash VARCHAR(32))");
}

void BVUpdateController::beginIndexChanges()
{
    if (!m_InTransaction && m_Db)
        m_InTransaction = execSql("BEGIN");
}

void BVUpdateController::commitIndex(bool goOn)
{
    // One pass over the batch: each file's sync is a wait on the disk's
    // journal, and the first one usually carries the rest of the batch.
    bool synced = true;
    for (const std::string& path : m_Unsynced)
        if (!plat::SyncFile(path))
        {
            plat::Log(plat::LogLevel::Error, "The resource %s cannot be synced to disk", path.c_str());
            synced = false;
        }
    m_Unsynced.clear();
    if (m_InTransaction && m_Db)
        execSql(synced ? "COMMIT" : "ROLLBACK");
    m_InTransaction = false;
    if (goOn)
        beginIndexChanges();
}

void BVUpdateController::closeIndex()
{
    // What the update wrote so far stays: the open changes are committed.
    commitIndex(false);
    if (m_Db)
        sqlite3_close(m_Db);
    m_Db = nullptr;
}

bool BVUpdateController::execSql(const char* sql)
{
    char* error = nullptr;
    if (!m_Db || sqlite3_exec(m_Db, sql, nullptr, nullptr, &error) != SQLITE_OK)
    {
        plat::Log(plat::LogLevel::Error, "数据库操作数据失败 %s", sql);
        sqlite3_free(error);
        return false;
    }
    return true;
}

void BVUpdateController::update()
{
    m_Stopped = false;
    const plat::Rect bounds = m_View->bounds();
    m_Label = std::make_shared<plat::Label>(plat::Rect{0, bounds.size.height - 80, bounds.size.width, 48});
    m_Label->setNumberOfLines(2);
    m_Label->setAlignment(plat::TextAlignment::Center);
    m_Label->setTextColor(plat::kWhiteColor);
    m_View->addSubview(m_Label);
    m_TotalBytes = m_CurrentBytes = 0;
    m_TotalFiles = m_CurrentFiles = 0;

    // A folder filled for an older application (or of unknown age) starts
    // again empty.
    std::error_code ec;
    const std::string versions = m_Resroot + "/.versions";
    plat::Value stored;
    bool reset = false;
    if (fs::exists(versions, ec))
    {
        const bool read = plat::ReadPropertyListFile(versions, stored);
        const plat::Value& ver = read ? stored["ver"] : plat::Value();
        reset = ver.kind() != plat::Value::Kind::String || plat::CompareNumeric(m_ResVer, ver.asString()) > 0;
    }
    else
        reset = fs::exists(m_Resroot, ec);
    if (reset)
        fs::remove_all(m_Resroot, ec);
    fs::create_directories(m_Resroot, ec);

    if (!openIndex())
        return failedAlert();
    updateRes();
}

void BVUpdateController::updateRes()
{
    plat::Value versions;
    versions.set("ver", m_ResVer);
    plat::WritePropertyListFile(m_Resroot + "/.versions", versions);
    m_TotalBytes = m_CurrentBytes = 0;
    m_TotalFiles = m_CurrentFiles = m_FailedFiles = 0;
    if (m_Label)
        m_Label->setText(SdkText::kCheckingVersion);
    std::weak_ptr<BVUpdateController> weak = weak_from_this();
    BVHttp::Get(m_ResUrl + "list.settings", {}, [weak](const BVHttp::Result& result) {
        auto self = weak.lock();
        if (!self)
            return;
        if (!result.ok)
            plat::Log(plat::LogLevel::Warning, "The resource list request failed: %s", result.error.c_str());
        self->listReply(result.ok, result.data);
    });
}

bool BVUpdateController::needsDownload(const ResourceListEntry& entry)
{
    std::error_code ec;
    if (!fs::exists(m_Resroot + "/" + entry.file, ec))
        return true;
    sqlite3_stmt* statement = nullptr;
    bool needed = true;
    if (sqlite3_prepare_v2(m_Db, "SELECT hash FROM list WHERE file = ?", -1, &statement, nullptr) == SQLITE_OK)
    {
        sqlite3_bind_text(statement, 1, entry.file.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
        {
            const unsigned char* hash = sqlite3_column_text(statement, 0);
            needed = !hash || entry.hash != reinterpret_cast<const char*>(hash);
        }
    }
    sqlite3_finalize(statement);
    return needed;
}

void BVUpdateController::listReply(bool ok, const std::string& data)
{
    if (m_Stopped)
        return;
    if (!ok)
    {
        plat::Log(plat::LogLevel::Error, "The resource list cannot be fetched");
        return failedAlert();
    }
    const std::vector<ResourceListEntry> entries = ParseResourceList(data);
    std::string clash;
    if (FindFolderClash(m_Resroot, entries, clash))
    {
        plat::Log(plat::LogLevel::Error, "The resource list cannot be applied: %s", clash.c_str());
        return clashAlert(clash);
    }
    // The removals and the rows of the downloads are written together, a
    // transaction at a time, instead of one disk flush each.
    beginIndexChanges();
    for (const ResourceListEntry& entry : entries)
    {
        if (!needsDownload(entry))
            continue;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_Db, "DELETE FROM list WHERE file = ?", -1, &statement, nullptr) == SQLITE_OK)
        {
            sqlite3_bind_text(statement, 1, entry.file.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) != SQLITE_DONE)
                plat::Log(plat::LogLevel::Error, "数据库操作数据失败 %s", "DELETE FROM list WHERE file = ?");
        }
        sqlite3_finalize(statement);
        ++m_TotalFiles;
        m_TotalBytes += static_cast<unsigned long long>(entry.size);
        m_Queued.push_back(std::make_shared<FileDownloader>(entry, m_ResUrl + EscapePath(entry.file), *this));
    }
    if (m_TotalFiles == 0)
        return stop();
    startQueued();
}

void BVUpdateController::startQueued()
{
    while (m_Running.size() < kParallelDownloads && !m_Queued.empty())
    {
        std::shared_ptr<FileDownloader> next = m_Queued.front();
        m_Queued.erase(m_Queued.begin());
        m_Running.push_back(next);
        next->start();
    }
}

void BVUpdateController::downloaderProgress(FileDownloader&, size_t bytes)
{
    m_CurrentBytes += bytes;
    if (m_TotalBytes == 0)
        return;
    const double percent = static_cast<double>(m_CurrentBytes) * 100.0 / static_cast<double>(m_TotalBytes);
    if (static_cast<int>(percent) != g_LastPercent)
    {
        g_LastPercent = static_cast<int>(percent);
        char text[64];
        std::snprintf(text, sizeof text, "正在更新 ...\n(%d%%)", static_cast<int>(std::lround(percent)));
        if (m_Label)
            m_Label->setText(text);
    }
}

void BVUpdateController::downloaderComplete(FileDownloader& downloader, const std::string& data, const std::string& digest)
{
    const ResourceListEntry& entry = downloader.entry();
    if (!SameDigest(digest, entry.hash))
    {
        plat::Log(plat::LogLevel::Warning, "The download of %s does not match its listed hash", entry.file.c_str());
        if (!downloader.start())
            downloaderFailed(downloader);
        return;
    }
    const std::string path = m_Resroot + "/" + entry.file;
    std::error_code ec;
    if (entry.file.find('/') != std::string::npos)
        fs::create_directories(fs::path(path).parent_path(), ec);
    fs::remove(path, ec);
    // Synced with the rest of its batch before its row is committed.
    if (!plat::WriteFileAtomicallyUnsynced(path, data))
    {
        plat::Log(plat::LogLevel::Error, "The resource %s cannot be written", entry.file.c_str());
        return downloaderFailed(downloader);
    }
    m_Unsynced.push_back(path);
    sqlite3_stmt* statement = nullptr;
    bool stored = false;
    if (sqlite3_prepare_v2(m_Db, "INSERT OR REPLACE INTO list (file, v, hash) VALUES (?, 1, ?)", -1, &statement,
                           nullptr) == SQLITE_OK)
    {
        sqlite3_bind_text(statement, 1, entry.file.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, entry.hash.c_str(), -1, SQLITE_TRANSIENT);
        stored = sqlite3_step(statement) == SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    if (!stored)
    {
        plat::Log(plat::LogLevel::Error, "数据库操作数据失败 %s", "INSERT INTO list");
        return downloaderFailed(downloader);
    }
    ++m_CurrentFiles;
    if (m_CurrentFiles % kFilesPerCommit == 0)
        commitIndex(true);
    fileDone(downloader);
}

void BVUpdateController::downloaderFailed(FileDownloader& downloader)
{
    plat::Log(plat::LogLevel::Error, "The resource %s failed to download", downloader.entry().file.c_str());
    ++m_FailedFiles;
    fileDone(downloader);
}

void BVUpdateController::fileDone(FileDownloader& downloader)
{
    // The finished downloader is released on the next pass, after its own
    // callback has returned; its slot goes to the next queued file.
    auto it = std::find_if(m_Running.begin(), m_Running.end(), [&](const auto& d) { return d.get() == &downloader; });
    if (it != m_Running.end())
    {
        std::shared_ptr<FileDownloader> finished = *it;
        m_Running.erase(it);
        if (plat::RunLoop* loop = plat::RunLoop::main())
            loop->post([finished] {});
    }
    if (m_CurrentFiles + m_FailedFiles < m_TotalFiles)
        return startQueued();
    if (m_FailedFiles > 0)
        return failedAlert();
    plat::Log(plat::LogLevel::Info, "copy %d", m_CurrentFiles);
    stop();
}

void BVUpdateController::clashAlert(const std::string& clash)
{
    std::weak_ptr<BVUpdateController> weak = weak_from_this();
    auto alert = std::make_shared<plat::AlertView>(
        SdkText::kNotice, std::string(SdkText::kUpdateFailed) + "\n" + clash, std::vector<std::string>{SdkText::kSkip},
        0, [weak](plat::AlertView&, int) {
            if (auto self = weak.lock())
                self->stop();
        });
    alert->show();
}

void BVUpdateController::failedAlert()
{
    // What came so far is kept while the player decides.
    commitIndex(false);
    std::weak_ptr<BVUpdateController> weak = weak_from_this();
    auto alert = std::make_shared<plat::AlertView>(
        SdkText::kNotice, SdkText::kUpdateFailed, std::vector<std::string>{SdkText::kRetry, SdkText::kSkip}, 0,
        [weak](plat::AlertView&, int button) {
            auto self = weak.lock();
            if (!self)
                return;
            if (button == 0 && self->openIndex())
                self->updateRes();
            else if (button == 0)
                self->failedAlert();
            else
                self->stop();
        });
    alert->show();
}

void BVUpdateController::stop()
{
    if (m_Stopped)
        return;
    m_Stopped = true;
    for (auto& d : m_Running)
        d->cancel();
    m_Queued.clear();
    closeIndex();
    m_View->removeFromSuperview();
    if (auto delegate = m_Delegate)
        delegate(m_Resroot + "/");
}

void BVUpdateController::updateinfo()
{
    nlohmann::json rows = nlohmann::json::array();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((resourceFolder() + "/.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT file, hash FROM list", -1, &statement, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                const unsigned char* file = sqlite3_column_text(statement, 0);
                const unsigned char* hash = sqlite3_column_text(statement, 1);
                rows.push_back({{"file", file ? reinterpret_cast<const char*>(file) : ""},
                                {"hash", hash ? reinterpret_cast<const char*>(hash) : ""}});
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    const std::string text = rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    plat::Log(plat::LogLevel::Info, "stru:%s", text.c_str());
    SendSdkMessage("data_sucess", text);
}

// ---- one file's download ----

// The bytes are hashed as they arrive, so the check costs nothing once the
// last piece is in; a body that grows past the listed size is given up at
// once instead of being held in memory to the end.
struct FileDownloader::Connection : plat::HttpConnectionDelegate
{
    FileDownloader& owner;
    std::string data;
    MD5Stream digest;
    int status = 0;
    bool oversized = false;
    std::unique_ptr<plat::HttpConnection> http;

    explicit Connection(FileDownloader& o) : owner(o) {}
    void connectionDidReceiveResponse(plat::HttpConnection&, const plat::HttpResponse& response) override
    {
        status = response.status;
        data.clear();
        digest.reset();
        if (status >= 200 && status <= 299)
            data.reserve(static_cast<size_t>(owner.m_Entry.size));
    }
    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
    {
        if (oversized)
            return;
        if (status >= 200 && status <= 299 && data.size() + length > static_cast<size_t>(owner.m_Entry.size))
        {
            oversized = true;
            plat::Log(plat::LogLevel::Warning, "The download of %s is longer than its listed %lld bytes",
                      owner.m_Entry.file.c_str(), owner.m_Entry.size);
            // This connection goes once its callback has returned.
            http->cancel();
            return owner.retry();
        }
        data.append(bytes, length);
        digest.append(bytes, length);
        owner.m_Owner.downloaderProgress(owner, length);
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override
    {
        if (oversized)
            return;
        if (status < 200 || status > 299)
        {
            plat::Log(plat::LogLevel::Warning, "The download of %s answered status %d", owner.m_Entry.file.c_str(), status);
            return owner.retry();
        }
        unsigned char sum[16];
        digest.finish(sum);
        std::string bytes = std::move(data);
        owner.m_Owner.downloaderComplete(owner, bytes, HexDigest(sum));
    }
    void connectionDidFail(plat::HttpConnection&, const std::string& error) override
    {
        if (oversized)
            return;
        plat::Log(plat::LogLevel::Warning, "The download of %s failed: %s", owner.m_Entry.file.c_str(), error.c_str());
        owner.retry();
    }
};

FileDownloader::FileDownloader(ResourceListEntry entry, std::string url, BVUpdateController& owner)
    : m_Entry(std::move(entry)), m_Url(std::move(url)), m_Owner(owner)
{
}

FileDownloader::~FileDownloader() { cancel(); }

bool FileDownloader::start()
{
    if (m_Tries > 2)
        return false;
    ++m_Tries;
    plat::RunLoop* loop = plat::RunLoop::main();
    if (!loop)
        return false;
    // The previous attempt's connection goes once its callback has returned.
    if (m_Connection)
    {
        std::shared_ptr<Connection> old(m_Connection.release());
        old->http->cancel();
        loop->post([old] {});
    }
    m_Connection = std::make_unique<Connection>(*this);
    plat::HttpRequest request;
    request.url = m_Url;
    request.timeoutSeconds = 600;
    m_Connection->http = plat::HttpConnection::start(std::move(request), *m_Connection, *loop);
    return true;
}

void FileDownloader::retry()
{
    if (!start())
        m_Owner.downloaderFailed(*this);
}

void FileDownloader::cancel()
{
    if (m_Connection && m_Connection->http)
        m_Connection->http->cancel();
}
