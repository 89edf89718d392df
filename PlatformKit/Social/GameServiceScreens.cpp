// The achievements and leaderboard screens of the machine's game service.
#include "PlatformKit/Social/GameServiceScreens.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Social/LocalGameService.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/Screen.h"

#include <cmath>
#include <cstdio>

namespace plat
{
namespace
{
// Draws the game service's list screens and returns their result to a delegate. loadView builds
// the bar and calls the subclass's load, whose answer arrives on the service's thread and is
// carried to show through the main run loop. While a screen is visible it borrows the
// application's key handler to catch Escape, and gives it back on leaving or destruction. The Done
// button and Escape both end in finish, which passes to the subclass's didFinish.
constexpr double kBarHeight = 44, kRowHeight = 28, kMargin = 12;
constexpr Color kScreenColor{0.10, 0.12, 0.16, 1};
constexpr Color kBarColor{0.18, 0.20, 0.26, 1};
constexpr Color kDoneColor{0.20, 0.45, 0.90, 1};
constexpr int kEscapeKey = 27;
} // namespace

GameServiceScreen::GameServiceScreen(LocalGameService& service, std::string title)
    : m_Service(service), m_Title(std::move(title))
{
}

GameServiceScreen::~GameServiceScreen()
{
    // A screen dropped while shown gives the keys back.
    if (m_KeysTaken)
        if (Application* app = Application::shared())
        {
            // The current handler is read again and only its key part replaced, so changes made to
            // the rest in the meantime survive.
            KeyboardHandler handler = app->keyboardHandler();
            handler.key = m_KeysBefore;
            app->setKeyboardHandler(handler);
        }
}

void GameServiceScreen::loadView()
{
    const Rect bounds = Screen::mainScreen().bounds();
    auto root = std::make_shared<ColoredView>(bounds);
    root->setBackgroundColor(kScreenColor);
    auto bar = std::make_shared<ColoredView>(Rect{0, 0, bounds.size.width, kBarHeight});
    bar->setBackgroundColor(kBarColor);
    root->addSubview(bar);
    m_TitleLabel = std::make_shared<Label>(Rect{70, 0, bounds.size.width - 140, kBarHeight});
    m_TitleLabel->setText(m_Title);
    m_TitleLabel->setTextColor(kWhiteColor);
    m_TitleLabel->setAlignment(TextAlignment::Center);
    bar->addSubview(m_TitleLabel);
    m_Done = std::make_shared<Button>(Rect{bounds.size.width - 70, 7, 60, 30});
    m_Done->setTitle(ControlState::Normal, "Done");
    m_Done->setBackgroundColor(kDoneColor);
    m_Done->setCornerRadius(5);
    m_Done->setAction([this](Button&) { finish(); });
    bar->addSubview(m_Done);
    setView(root);

    // The answer can come after the screen is gone, so only a weak reference travels with it. The
    // screen must be owned by a shared_ptr for this to work.
    std::weak_ptr<ViewController> self = weak_from_this();
    // This callback may run on the service's thread, so it touches no view; it only packs the
    // strings for the main loop. Without a main loop the answer is dropped and the list stays
    // empty.
    load([self](std::string title, std::vector<std::string> rows) {
        auto apply = [self, title = std::move(title), rows = std::move(rows)]() mutable {
            if (auto screen = std::static_pointer_cast<GameServiceScreen>(self.lock()))
                screen->show(std::move(title), std::move(rows));
        };
        if (RunLoop* loop = RunLoop::main())
            loop->postFromAnyThread(std::move(apply));
    });
}

void GameServiceScreen::show(std::string title, std::vector<std::string> rows)
{
    // An empty title keeps the present one, as for achievements or a failed leaderboard request.
    if (!title.empty())
    {
        m_Title = std::move(title);
        m_TitleLabel->setText(m_Title);
    }
    m_Rows = std::move(rows);
    // Rows of an earlier answer leave the view first, or the new ones would be drawn over them.
    for (const std::shared_ptr<Label>& label : m_RowLabels)
        label->removeFromSuperview();
    m_RowLabels.clear();
    const double width = view()->bounds().size.width;
    for (size_t i = 0; i < m_Rows.size(); ++i)
    {
        // Rows start 10 below the bar: the first at y = 44 + 10 = 54, the second at 82, each 24
        // high with a gap of 4.
        auto label = std::make_shared<Label>(Rect{kMargin, kBarHeight + 10 + kRowHeight * i, width - 2 * kMargin, kRowHeight - 4});
        label->setText(m_Rows[i]);
        label->setTextColor(kWhiteColor);
        label->setFontSize(15);
        view()->addSubview(label);
        m_RowLabels.push_back(label);
    }
}

// While shown, Escape is the screen's; other keys go where they went.
void GameServiceScreen::viewDidAppear(bool)
{
    m_Appeared = true;
    Application* app = Application::shared();
    // Taking the keys twice would save the screen's own handler as the previous one, and the
    // original would be lost.
    if (app == nullptr || m_KeysTaken)
        return;
    KeyboardHandler handler = app->keyboardHandler();
    m_KeysBefore = handler.key;
    m_KeysTaken = true;
    std::weak_ptr<ViewController> self = weak_from_this();
    // The handler holds the screen weakly, so being installed does not keep it alive. Escape is
    // swallowed on press and release, but only the press finishes the screen.
    handler.key = [self, before = m_KeysBefore](int code, bool down) {
        if (code == kEscapeKey)
        {
            if (auto screen = std::static_pointer_cast<GameServiceScreen>(self.lock()); screen && down)
                screen->finish();
            return;
        }
        if (before)
            before(code, down);
    };
    app->setKeyboardHandler(handler);
}

void GameServiceScreen::viewWillDisappear(bool)
{
    m_Appeared = false;
    if (!m_KeysTaken)
        return;
    // Cleared first, so that neither the destructor nor a second call restores an outdated
    // handler.
    m_KeysTaken = false;
    if (Application* app = Application::shared())
    {
        KeyboardHandler handler = app->keyboardHandler();
        handler.key = m_KeysBefore;
        app->setKeyboardHandler(handler);
    }
}

void GameServiceScreen::finish()
{
    // Once: a second tap or key during the dismissal does nothing.
    if (m_Finished || presentingViewController() == nullptr)
        return;
    m_Finished = true;
    // The delegate may drop the last other reference while it dismisses the screen; this one keeps
    // the object alive until the call returns.
    std::shared_ptr<ViewController> keep = shared_from_this();
    // The keys go back before the delegate hears of it. The viewWillDisappear of the dismissal
    // itself then finds nothing left to restore.
    if (m_KeysTaken)
        viewWillDisappear(false);
    didFinish();
}

AchievementViewController::AchievementViewController(LocalGameService& service) : GameServiceScreen(service, "Achievements") {}

void AchievementViewController::load(std::function<void(std::string, std::vector<std::string>)> show)
{
    LocalGameService& service = m_Service;
    // Captures the service and not the screen, since the screen may be gone when this runs on the
    // service's thread.
    service.loadAchievements([&service, show](std::vector<GameAchievement> reported, const std::string& error) {
        std::vector<std::string> rows;
        // An error becomes the first row. The described achievements still follow, at 0% because
        // nothing was reported.
        if (!error.empty())
            rows.push_back(error);
        for (const GameAchievementDescription& d : service.description().achievements)
        {
            double percent = 0;
            for (const GameAchievement& a : reported)
                if (a.id == d.id)
                    percent = a.percentComplete;
            // A hidden achievement stays out of the list until some progress is reported; at 0.4
            // percent it appears, shown as 0%.
            if (d.hidden && percent <= 0)
                continue;
            char progress[32];
            // Rounded down, so 99.9 shows as 99% and 100% appears only for a completed
            // achievement.
            std::snprintf(progress, sizeof progress, "%d%%", static_cast<int>(std::floor(percent)));
            rows.push_back((d.title.empty() ? d.id : d.title) + "  " + progress);
        }
        show(std::string(), std::move(rows));
    });
}

void AchievementViewController::didFinish()
{
    if (m_Delegate != nullptr)
        m_Delegate->achievementViewControllerDidFinish(this);
}

LeaderboardViewController::LeaderboardViewController(LocalGameService& service) : GameServiceScreen(service, "Leaderboard") {}

void LeaderboardViewController::load(std::function<void(std::string, std::vector<std::string>)> show)
{
    LeaderboardQuery query;
    // A category that was set wins, even an empty one; otherwise the first board listed in the
    // description is used.
    query.category = m_Category.value_or(m_Service.description().firstLeaderboard);
    query.timeScope = m_TimeScope;
    query.location = 1;
    query.length = 10;
    LocalGameService& service = m_Service;
    service.loadScores(query, [&service, show](LeaderboardPage page, const std::string& error) {
        std::vector<std::string> rows;
        if (!error.empty())
            rows.push_back(error);
        for (const GameScore& score : page.scores)
        {
            // The player's id stands in when the description has no such player or gives no alias.
            std::string name = score.player;
            for (const GamePlayer& player : service.description().players)
                if (player.id == score.player && !player.alias.empty())
                    name = player.alias;
            rows.push_back(std::to_string(score.rank) + ".  " + name + "  " + score.formattedValue);
        }
        show(page.title, std::move(rows));
    });
}

void LeaderboardViewController::didFinish()
{
    // The delegate is a plain pointer that is not owned, so it must outlive the screen or be reset
    // to null.
    if (m_Delegate != nullptr)
        m_Delegate->leaderboardViewControllerDidFinish(this);
}
} // namespace plat
