#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

// The match's calls on the UI stack and the scene loader, in one place: the match opens its menus and
// popups by identifier and never reaches the stack's classes directly. Every identifier opened is also
// kept, newest last, so the result flow can be followed in tests and state dumps. The scene layer
// hands in its loaders (with the loading cover) for reloading the match and for going home.
class MatchUi {
public:
    static void Init(std::string_view dataPath, std::string_view firstMenu);
    // `params` go to the menu's Init; a missing menu is logged by the stack and nothing opens.
    static void Push(std::string_view identifier, const std::vector<std::any>& params = {});
    // Closes that menu or popup if it is open.
    static void Close(std::string_view identifier);
    static void PopAllMenus();
    static void PopAllPopups();
    // The night match scene again.
    static void LoadGamePlayScene();
    static void SetGamePlaySceneLoader(std::function<void()> loader) {
        loadGamePlayScene_ = std::move(loader);
    }
    // Back to the home screen, behind the loading cover or not.
    static void LoadHomeScene(bool useLoading);
    static void SetHomeSceneLoader(std::function<void(bool useLoading)> loader) {
        loadHomeScene_ = std::move(loader);
    }

    static const std::vector<std::string>& Opened() { return opened_; }
    static void ClearOpened() { opened_.clear(); }

private:
    static inline std::vector<std::string> opened_;
    static inline std::function<void()> loadGamePlayScene_;
    static inline std::function<void(bool)> loadHomeScene_;
};

}  // namespace tikkel
