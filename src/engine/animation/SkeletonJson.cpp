/*
 * Turns the JSON text of a rig into a SkeletonData, or into a list of messages and a null result.
 * The reader walks the sections in dependency order and replaces names by indices into the lists
 * already filled. Most problems are recorded and reading goes on, so one pass can report several.
 * Whatever was built is thrown away if the pass added a message, which is why the steps may store
 * half-valid items after reporting them.
 */
#include "engine/animation/SkeletonJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonData.h"

namespace tikkel {
namespace {

using nlohmann::json;

// These live as long as the program, so Member can return a reference to them. Their type also
// tells Member which kind of value is expected.
const json kNoObject = json::object();
const json kNoArray = json::array();

class RigReader {
public:
    // Both the source name and the error list are only referred to, so they must outlive the
    // reader.
    RigReader(std::string_view source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    // Only records the message and does not stop the reading. A caller that can't go on with an
    // item must skip it itself.
    void Fail(const std::string& item, const std::string& problem) {
        errors_.push_back(std::string(source_) + ": " + item + ": " + problem);
    }

    // The order of the sections matters: slots look up bones, skins look up slots, and animations
    // look up bones, slots and events. Moving a section ahead of one it refers to would make its
    // names come out as unknown.
    void Read(const json& root, SkeletonData& data) {
        const json skeleton = Member(root, "skeleton", kNoObject);
        data.name = skeleton.value("name", std::string());
        images_ = skeleton.value("images", std::string());
        ReadBones(Member(root, "bones", kNoArray), data);
        ReadSlots(Member(root, "slots", kNoArray), data);
        // nlohmann::json keeps object members sorted by key, so skins, events and animations are
        // stored in name order and not in the order of the file.
        for (const auto& [name, skin] : Member(root, "skins", kNoObject).items()) ReadSkin(name, skin, data);
        for (const auto& [name, ev] : Member(root, "events", kNoObject).items())
            data.events.push_back(
                {name, ev.value("int", 0), ev.value("float", 0.0f), ev.value("string", std::string())});
        for (const auto& [name, anim] : Member(root, "animations", kNoObject).items())
            ReadAnimation(name, anim, data);
    }

private:
    // A member that must be an object or an array like `empty`, or `empty` when it is missing or of
    // the wrong kind (reported). A reference, so iterating over its items never outlives a temporary.
    const json& Member(const json& object, const char* key, const json& empty,
                       const std::string& item = "file") {
        // On a value that is not an object, find gives end(), so the member counts as missing.
        const auto it = object.find(key);
        if (it == object.end()) return empty;
        // An explicit null is also the wrong kind and is reported, unlike a member left out.
        if (it->type() != empty.type()) {
            Fail(item,
                 std::string("\"") + key + "\" must be " + (empty.is_object() ? "an object" : "an array"));
            return empty;
        }
        return *it;
    }

    // On failure the colour passed in keeps its former value and a message is recorded.
    bool ParseColor(const json& value, Color& color, const std::string& item) {
        // A value that is not a string becomes empty text and so fails the length check below.
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if ((text.size() != 6 && text.size() != 8) ||
            text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            Fail(item, "colour must be rrggbb or rrggbbaa hex");
            return false;
        }
        // The digit check has to come first: stoul throws exceptions that are not json::exception,
        // so the handler in SkeletonJson::Read would not catch them, and it also accepts signs and
        // a 0x prefix. Eight hex digits at most fit in 32 bits. For example "ff8000" gives
        // 0xff8000 and goes to FromHex, while "ff800080" goes to FromRgba.
        const uint32_t v = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
        color = text.size() == 6 ? Color::FromHex(v) : Color::FromRgba(v);
        return true;
    }

    // A key without a curve gets the same default Curve as one marked "linear".
    Curve ParseCurve(const json& key, const std::string& item) {
        if (!key.contains("curve")) return {};
        const json& c = key["curve"];
        // Comparing a JSON value of another type with a string is simply false, so arrays and
        // numbers fall through to the checks below.
        if (c == "linear") return {};
        if (c == "stepped") return Curve::Stepped();
        if (c.is_array() && c.size() == 4 &&
            std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); })) {
            const float x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3];
            // Only the x values are limited; y may overshoot, as in [0.3, -0.2, 0.7, 1.2]. The
            // curve is still built after the message, but the rig is rejected in the end.
            if (x1 < 0 || x1 > 1 || x2 < 0 || x2 > 1) Fail(item, "curve x values must lie in 0..1");
            return Curve::Bezier(x1, y1, x2, y2);
        }
        Fail(item, "curve must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        return {};
    }

    // Parents are searched among the bones added so far, so in a rig that is accepted each parent
    // has a lower index than its children.
    void ReadBones(const json& bones, SkeletonData& data) {
        for (const json& b : bones) {
            BoneData bone;
            bone.name = b.value("name", std::string());
            const std::string item = "bone \"" + bone.name + "\"";
            if (bone.name.empty()) Fail("bone " + std::to_string(data.bones.size()), "has no name");
            // This must run before the bone is added, or it would find itself.
            if (data.FindBone(bone.name) >= 0) Fail(item, "defined twice");
            if (b.contains("parent")) {
                const std::string parent = b.value("parent", std::string());
                bone.parent = data.FindBone(parent);
                // A first bone that names a parent also ends up here, because the list is still
                // empty.
                if (bone.parent < 0) Fail(item, "parent \"" + parent + "\" is not a bone listed before it");
            } else if (!data.bones.empty()) {
                Fail(item, "only the first bone may have no parent");
            }
            bone.x = b.value("x", 0.0f);
            bone.y = b.value("y", 0.0f);
            bone.rotation = b.value("rotation", 0.0f);
            bone.scaleX = b.value("scaleX", 1.0f);
            bone.scaleY = b.value("scaleY", 1.0f);
            bone.length = b.value("length", 0.0f);
            // A bone with problems is added all the same, so that later bones naming it as parent
            // don't cause further messages.
            data.bones.push_back(std::move(bone));
        }
        if (data.bones.empty()) Fail("bones", "the rig has no bones");
    }

    // A slot's position in this array becomes its index, which skins and timelines refer to and
    // from which draw order offsets are counted.
    void ReadSlots(const json& slots, SkeletonData& data) {
        for (const json& s : slots) {
            SlotData slot;
            slot.name = s.value("name", std::string());
            const std::string item = "slot \"" + slot.name + "\"";
            if (slot.name.empty()) Fail("slot " + std::to_string(data.slots.size()), "has no name");
            if (data.FindSlot(slot.name) >= 0) Fail(item, "defined twice");
            const std::string bone = s.value("bone", std::string());
            slot.bone = data.FindBone(bone);
            if (slot.bone < 0) Fail(item, "unknown bone \"" + bone + "\"");
            // Kept as a name and not looked up, since skins are read after the slots.
            slot.attachment = s.value("attachment", std::string());
            if (s.contains("color")) ParseColor(s["color"], slot.color, item);
            data.slots.push_back(std::move(slot));
        }
    }

    void ReadSkin(const std::string& name, const json& skin, SkeletonData& data) {
        Skin result(name);
        for (const auto& [slotName, attachments] : skin.items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                Fail("skin \"" + name + "\"", "unknown slot \"" + slotName + "\"");
                // There is no valid index to store these under, and Skin::SetAttachment requires
                // one of at least 0.
                continue;
            }
            for (const auto& [attachmentName, a] : attachments.items()) {
                const std::string item =
                    "skin \"" + name + "\" attachment \"" + slotName + "/" + attachmentName + "\"";
                RegionAttachment attachment;
                attachment.name = attachmentName;
                const std::string image = a.value("image", std::string());
                // Tested before the folder prefix is added, because the prefix alone would make
                // the path look filled in.
                if (image.empty()) Fail(item, "has no image");
                // The two parts are joined as they are, so the prefix needs its own trailing
                // slash: "img/" and "arm.png" give "img/arm.png".
                attachment.image = images_ + image;
                attachment.x = a.value("x", 0.0f);
                attachment.y = a.value("y", 0.0f);
                attachment.rotation = a.value("rotation", 0.0f);
                attachment.width = a.value("width", 1.0f);
                attachment.height = a.value("height", 1.0f);
                attachment.scaleX = a.value("scaleX", 1.0f);
                attachment.scaleY = a.value("scaleY", 1.0f);
                if (attachment.width <= 0 || attachment.height <= 0)
                    Fail(item, "width and height must be positive");
                if (a.contains("color")) ParseColor(a["color"], attachment.color, item);
                result.SetAttachment(slot, std::move(attachment));
            }
        }
        data.skins.push_back(std::move(result));
    }

    // Keys must come in time order; returns the last key's time.
    template <class Keys>
    float CheckTimes(const Keys& keys, const std::string& item) {
        // An empty list gives 0, which leaves the animation's end time as it was.
        float last = 0.0f;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].time < 0.0f) Fail(item, "negative key time");
            // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5, 0.2 is reported.
            if (i > 0 && keys[i].time < keys[i - 1].time) Fail(item, "keys are not in time order");
            last = std::max(last, keys[i].time);
        }
        return last;
    }

    // Each timeline is checked as it is read, and its last key time is merged into the end time
    // from which the duration is taken.
    void ReadAnimation(const std::string& name, const json& a, SkeletonData& data) {
        Animation anim;
        anim.name = name;
        const std::string item = "animation \"" + name + "\"";
        float end = 0.0f;
        // Gives a bone's timelines a fixed order whatever the order in the file. A new kind needs
        // a row here and a rule below for filling its two values.
        static const std::pair<const char*, BoneTimeline::Kind> kKinds[] = {
            {"rotate", BoneTimeline::Kind::Rotate},
            {"translate", BoneTimeline::Kind::Translate},
            {"scale", BoneTimeline::Kind::Scale}};
        for (const auto& [boneName, timelines] : Member(a, "bones", kNoObject, item).items()) {
            const int bone = data.FindBone(boneName);
            if (bone < 0) {
                Fail(item, "unknown bone \"" + boneName + "\"");
                continue;
            }
            for (const auto& [kindName, kind] : kKinds) {
                if (!timelines.contains(kindName)) continue;
                BoneTimeline timeline{bone, kind, {}};
                const std::string where = item + " bone \"" + boneName + "\" " + kindName;
                // A missing component has to leave the bone as it is, which means 1 for scale and
                // 0 for translation. A key with only x = 2 reads as (2, 1) under "scale" and as
                // (2, 0) under "translate".
                const float fallback = kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                for (const json& k : timelines[kindName]) {
                    BoneKey key;
                    key.time = k.value("time", 0.0f);
                    key.a =
                        kind == BoneTimeline::Kind::Rotate ? k.value("angle", 0.0f) : k.value("x", fallback);
                    // Rotation uses only the first value.
                    key.b = kind == BoneTimeline::Kind::Rotate ? 0.0f : k.value("y", fallback);
                    key.curve = ParseCurve(k, where);
                    timeline.keys.push_back(key);
                }
                end = std::max(end, CheckTimes(timeline.keys, where));
                anim.bones.push_back(std::move(timeline));
            }
        }
        for (const auto& [slotName, timelines] : Member(a, "slots", kNoObject, item).items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                Fail(item, "unknown slot \"" + slotName + "\"");
                continue;
            }
            const std::string where = item + " slot \"" + slotName + "\"";
            // Attachment keys have a time and a name but no curve; curves are read for bone and
            // colour keys only.
            if (timelines.contains("attachment")) {
                AttachmentTimeline timeline{slot, {}};
                for (const json& k : timelines["attachment"])
                    timeline.keys.push_back({k.value("time", 0.0f), k.value("name", std::string())});
                end = std::max(end, CheckTimes(timeline.keys, where + " attachment"));
                anim.attachments.push_back(std::move(timeline));
            }
            if (timelines.contains("color")) {
                SlotColorTimeline timeline{slot, {}};
                for (const json& k : timelines["color"]) {
                    ColorKey key;
                    key.time = k.value("time", 0.0f);
                    // A missing colour arrives as null and is reported, so every colour key must
                    // have one, while a slot or a skin attachment may leave it out.
                    ParseColor(k.value("color", json()), key.color, where + " color");
                    key.curve = ParseCurve(k, where + " color");
                    timeline.keys.push_back(key);
                }
                end = std::max(end, CheckTimes(timeline.keys, where + " color"));
                anim.colors.push_back(std::move(timeline));
            }
        }
        for (const json& k : Member(a, "drawOrder", kNoArray, item)) {
            DrawOrderKey key;
            key.time = k.value("time", 0.0f);
            // A key without offsets gives the slots in their listed order.
            key.order = DrawOrderFromOffsets(Member(k, "offsets", kNoArray), data, item + " drawOrder");
            anim.drawOrder.push_back(std::move(key));
        }
        end = std::max(end, CheckTimes(anim.drawOrder, item + " drawOrder"));
        for (const json& k : Member(a, "events", kNoArray, item)) {
            const std::string evName = k.value("name", std::string());
            const int ev = data.FindEvent(evName);
            if (ev < 0) {
                Fail(item, "unknown event \"" + evName + "\"");
                continue;
            }
            // Each value that the key leaves out is taken from the event's definition, so a key
            // may override just one of them.
            const EventData& defaults = data.events[ev];
            anim.events.push_back({k.value("time", 0.0f), ev, k.value("int", defaults.intValue),
                                   k.value("float", defaults.floatValue),
                                   k.value("string", defaults.stringValue)});
        }
        end = std::max(end, CheckTimes(anim.events, item + " events"));
        // Without an explicit duration the animation ends at its last key. A longer one is
        // accepted: with the last key at 1.2 and a duration of 2, there are 0.8 seconds after that
        // key.
        anim.duration = a.value("duration", end);
        if (anim.duration < end) Fail(item, "duration is shorter than its last key");
        data.animations.push_back(std::move(anim));
    }

    // The full slot order from "move this slot by n places" entries, the others keeping their order.
    std::vector<int> DrawOrderFromOffsets(const json& offsets, const SkeletonData& data,
                                          const std::string& item) {
        // The result holds a slot index for each drawing place, with -1 marking a place still
        // free. With four slots and slot 0 moved by 2, the first loop gives [-1, -1, 0, -1] and
        // the second fills in the rest to give [1, 2, 0, 3].
        const int n = static_cast<int>(data.slots.size());
        std::vector<int> order(n, -1);
        std::vector<bool> moved(n, false);
        for (const json& o : offsets) {
            const std::string slotName = o.value("slot", std::string());
            const int slot = data.FindSlot(slotName);
            // For an unknown slot this place means nothing; the check that follows drops the entry
            // before it is used.
            const int at = slot + o.value("offset", 0);
            if (slot < 0) {
                Fail(item, "unknown slot \"" + slotName + "\"");
                continue;
            }
            // The range tests must stand before order[at], which they guard. A slot listed twice
            // is refused too, since it would take two places.
            if (moved[slot] || at < 0 || at >= n || order[at] >= 0) {
                Fail(item, "slot \"" + slotName + "\" moved outside the order or onto another moved slot");
                continue;
            }
            order[at] = slot;
            moved[slot] = true;
        }
        // Each accepted move used up one slot and one place, so there are exactly as many unmoved
        // slots as free places and no -1 remains.
        int next = 0;
        for (int& place : order) {
            if (place >= 0) continue;
            while (next < n && moved[next]) ++next;
            if (next >= n) break;
            place = next++;
        }
        return order;
    }

    // A view of the caller's text, not a copy.
    std::string_view source_;
    std::vector<std::string>& errors_;
    // Set from the "skeleton" section before the skins are read, because ReadSkin puts it in front
    // of each image name.
    std::string images_;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string_view source,
                                                 std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so only those added from here on decide whether
    // this rig failed.
    const size_t before = errors.size();
    RigReader reader(source, errors);
    // With exceptions switched off, a syntax error gives a discarded value instead of throwing.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        reader.Fail("file", "not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->source = std::string(source);
    try {
        reader.Read(root, *data);
    } catch (const json::exception& e) {
        // A member of the wrong type, such as text for "x", makes value() throw. That ends the
        // reading at once, but the messages collected before it are kept.
        reader.Fail("file", std::string("malformed: ") + e.what());
    }
    if (errors.size() != before) return nullptr;
    return data;
}

}  // namespace tikkel
