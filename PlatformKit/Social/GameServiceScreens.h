// The game service's own screens: the achievements with their progress and
// a leaderboard's first ten ranks, each a list under a bar with a "Done"
// button. A tap on "Done", or the Escape key while the screen is shown, tells
// the delegate the screen is finished; the delegate dismisses it.
#pragma once

#include "PlatformKit/Views/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat
{
class Button;
class Label;
class LocalGameService;

class GameServiceScreen : public ViewController
{
public:
    GameServiceScreen(LocalGameService& service, std::string title);
    ~GameServiceScreen() override;

    void loadView() override;
    void viewWillAppear(bool animated) override { m_Finished = false; }
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    const std::string& title() const { return m_Title; }
    // The lines shown, once the service has answered.
    const std::vector<std::string>& rows() const { return m_Rows; }
    Button* doneButton() const { return m_Done.get(); }
    // From the end of the screen's arrival to the start of its leaving.
    bool appeared() const { return m_Appeared; }
    // What a tap on "Done" or Escape does.
    void finish();

protected:
    // Asks the service for the lines; `show` may be called on any thread.
    virtual void load(std::function<void(std::string title, std::vector<std::string> rows)> show) = 0;
    virtual void didFinish() = 0;
    LocalGameService& m_Service;

private:
    void show(std::string title, std::vector<std::string> rows);

    std::string m_Title;
    std::vector<std::string> m_Rows;
    std::shared_ptr<Label> m_TitleLabel;
    std::shared_ptr<Button> m_Done;
    std::vector<std::shared_ptr<Label>> m_RowLabels;
    bool m_KeysTaken = false;
    bool m_Finished = false;
    bool m_Appeared = false;
    std::function<void(int, bool)> m_KeysBefore;
};

class AchievementViewController;
class AchievementViewControllerDelegate
{
public:
    virtual ~AchievementViewControllerDelegate() = default;
    virtual void achievementViewControllerDidFinish(AchievementViewController* controller) = 0;
};

// Every described achievement with the percentage reported for it.
class AchievementViewController : public GameServiceScreen
{
public:
    explicit AchievementViewController(LocalGameService& service);
    void setAchievementDelegate(AchievementViewControllerDelegate* delegate) { m_Delegate = delegate; }

private:
    void load(std::function<void(std::string, std::vector<std::string>)> show) override;
    void didFinish() override;
    AchievementViewControllerDelegate* m_Delegate = nullptr;
};

class LeaderboardViewController;
class LeaderboardViewControllerDelegate
{
public:
    virtual ~LeaderboardViewControllerDelegate() = default;
    virtual void leaderboardViewControllerDidFinish(LeaderboardViewController* controller) = 0;
};

// The first ten ranks of a leaderboard in a time scope (0 today, 1 this
// week, 2 all time); without a category, the first described one.
class LeaderboardViewController : public GameServiceScreen
{
public:
    explicit LeaderboardViewController(LocalGameService& service);
    void setLeaderboardDelegate(LeaderboardViewControllerDelegate* delegate) { m_Delegate = delegate; }
    void setCategory(std::string category) { m_Category = std::move(category); }
    void setTimeScope(int scope) { m_TimeScope = scope; }
    const std::optional<std::string>& category() const { return m_Category; }
    int timeScope() const { return m_TimeScope; }

private:
    void load(std::function<void(std::string, std::vector<std::string>)> show) override;
    void didFinish() override;
    LeaderboardViewControllerDelegate* m_Delegate = nullptr;
    std::optional<std::string> m_Category;
    int m_TimeScope = 2;
};
} // namespace plat
