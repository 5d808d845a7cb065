#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tikkel {

template <class T>
concept SettingsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// What a number must be to be taken, and what is said when it is not ("{0}" is the key). Outside the
// class so that its member defaults are complete where they serve as a default argument.
struct SettingsNumberCheck {
    bool (*accept)(double) = nullptr;  // none: any number
    std::string_view complaint = "\"{0}\" should be a number";
};

// One per-app settings file (a JSON object under assets), read member by member. A member that is
// absent keeps the caller's default; one of the wrong kind is reported as "<file>: <complaint>" and
// keeps it too, so a slip in one value never costs the others.
class SettingsFile {
public:
    enum class Kind { Text, Number, Switch };

    using NumberCheck = SettingsNumberCheck;

    static constexpr std::string_view kNotAnObject = "expected a JSON object";

    // Missing asset: nothing, silently (the defaults stand). Not a JSON object: "<file>: <notAnObject>".
    static std::optional<SettingsFile> Open(std::string_view file,
                                            std::string_view notAnObject = kNotAnObject);
    // The same for text already read; `source` names it in reports.
    static std::optional<SettingsFile> Parse(std::string_view text, std::string_view source,
                                             std::string_view notAnObject = kNotAnObject);

    // A member object, reported under the same file name; nothing when absent or not an object.
    std::optional<SettingsFile> Section(std::string_view key) const;

    // True when the member is absent or of this kind, for files that are taken whole or not at all.
    bool Fits(std::string_view key, Kind kind) const;
    // Logs "<file>: <what>".
    void Complain(std::string_view what) const;

    void Read(std::string_view key, std::string& out,
              std::string_view complaint = "\"{0}\" should be text") const;
    void Read(std::string_view key, bool& out,
              std::string_view complaint = "\"{0}\" should be true or false") const;
    template <SettingsNumber T>
    void Read(std::string_view key, T& out, NumberCheck check = {}) const;

private:
    SettingsFile(std::string name, std::shared_ptr<const nlohmann::json> object);
    // The member when it is present, of the kind and accepted; a present member that is not is reported.
    const nlohmann::json* Take(std::string_view key, Kind kind, bool (*accept)(double),
                               std::string_view complaint) const;

    std::string name_;
    std::shared_ptr<const nlohmann::json> object_;
};

}  // namespace tikkel
