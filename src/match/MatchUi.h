#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

// The match's calls on the UI stack and the scene loader, in one place: the match opens its menus and
// popups by identifier and never reaches the stack's classes directly. Every identifier opened is also
// kept, newest last, so the result flow can be followed in tests and state dumps. Scene changes go
// through the framework's scene requests.
class MatchUi {
public:
    static void Init(std::string_view dataPath, std::string_view firstMenu);
    // `params` go to the menu's Init; a missing menu is logged by the stack and nothing opens.
    static void Push(std::string_view identifier, const std::vector<std::any>& params = {});
    // Closes that menu or popup if it is open.
    static void Close(std::string_view identifier);
    static void PopAllMenus();
    static void PopAllPopups();
    // The night match scene again, and the home screen (behind the loading cover or not).
    static void LoadGamePlayScene();
    static void LoadHomeScene(bool useLoading);

    static const std::vector<std::string>& Opened() { return opened_; }
    static void ClearOpened() { opened_.clear(); }

private:
    static inline std::vector<std::string> opened_;
};

}  // namespace tikkel
