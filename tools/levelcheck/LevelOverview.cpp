/*
 * Paints a level as a labelled map and saves it through a headless renderer. Write chooses a
 * scale, sizes the image, and has a Painter add the title and the shapes to the renderer's draw
 * list before a single frame is rendered and captured. The Painter takes positions in map units
 * and converts them to pixels; text offsets, font sizes and line widths are in pixels already.
 * Shapes carry a layer number, from the floor at 0 up to text at 9, so the order of calls in
 * PaintLevel differs from the layer order.
 */
#include "LevelOverview.h"

#include <algorithm>

#include "LevelChecker.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextRenderer.h"
#include "match/level/LevelGrid.h"

namespace tikkel {

namespace {

// Longest side of the map in pixels, not counting the margins and the title strip.
constexpr float kMaxSide = 1500.0f;
constexpr float kMargin = 24.0f;
// Height of the strip above the map that holds the two title lines.
constexpr float kTitle = 56.0f;

const Color kFloor = Color::FromHex(0x2b2552);
const Color kFreeCell = Color::FromHex(0x4a4488);
const Color kWall = Color::FromHex(0x9d92d6);
const Color kOutline = Color::FromHex(0x120e26);
const Color kCabinet = Color::FromHex(0xb9804a);
const Color kDoor = Color::FromHex(0xff8a3d);
const Color kTimedDoor = Color::FromHex(0xffd23d);
const Color kHole = Color::FromHex(0x39e0b0);
const Color kMission = Color::FromHex(0x4fd1ff);
const Color kStart = Color::FromHex(0x6cff6c);
const Color kMonster = Color::FromHex(0xff4d6d);
const Color kMachine = Color::FromHex(0xe36cff);
const Color kTrain = Color::FromHex(0x9aa3b5);
const Color kExit = Color::FromHex(0x7dffb2);
const Color kRoom = Color::FromHex(0xf0e6ff);
const Color kCheckpoint = Color::FromHex(0xffe066);
const Color kKey = Color::FromHex(0xffc21a);

class Painter {
public:
    // Keeps references to the renderer and the level, so both must outlive the painter.
    Painter(RenderSystem& render, const LevelDescription& level, float scale)
        : render_(render), level_(level), scale_(scale) {}

    // Map positions have their origin in the middle with y pointing up; pixels start at the top
    // left with y pointing down, hence the flipped subtraction. For a 40 by 30 level at scale 16,
    // the centre (0, 0) lands on (344, 320) and the top left corner (-20, 15) on (24, 80).
    Vector2 ToPixels(Vector2 p) const {
        return {(p.x + static_cast<float>(level_.width) / 2.0f) * scale_ + kMargin,
                (static_cast<float>(level_.height) / 2.0f - p.y) * scale_ + kMargin + kTitle};
    }

    void Polygon(const std::vector<Vector2>& outline, Color fill, int layer, float outlineWidth = 2.0f) {
        MeshDraw mesh;
        for (const Vector2& p : outline) mesh.vertices.push_back({ToPixels(p), fill, {}});
        // Fills the outline as a fan around its first corner: four corners give triangles 0-1-2
        // and 0-2-3. This fits shapes whose other corners can all be seen from the first. Fewer
        // than three points give no triangle.
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
            mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
        list().Add({layer, 0}, std::move(mesh));
        // The fill has order 0 and the line order 1 within the same layer.
        Outline(outline, kOutline, layer, outlineWidth);
    }
    void Outline(const std::vector<Vector2>& outline, Color color, int layer, float width) {
        LineDraw line{{}, width, color, true};
        for (const Vector2& p : outline) line.points.push_back(ToPixels(p));
        list().Add({layer, 1}, std::move(line));
    }
    void Dot(Vector2 p, float radiusUnits, Color color, int layer) {
        // Small dots keep a radius of at least 2 pixels: a free cell's 0.12 units at scale 16
        // would be 1.92.
        list().Circle({layer, 0}, ToPixels(p), std::max(2.0f, radiusUnits * scale_), color);
        list().Circle({layer, 1}, ToPixels(p), std::max(2.0f, radiusUnits * scale_), kOutline, 2.0f);
    }
    void Link(Vector2 a, Vector2 b, Color color) {
        list().Line({5, 0}, ToPixels(a), ToPixels(b), 2.0f, color);
    }
    // dy is in pixels and a negative value moves the text up, which keeps it clear of the marker
    // at p.
    void Label(Vector2 p, const std::string& text, Color color, float dy = 0.0f, int size = 15) {
        TextStyle style;
        style.fontSize = size;
        style.color = color;
        style.align = TextAlign::Center;
        style.verticalAlign = TextVerticalAlign::Middle;
        style.wrap = false;
        style.effect = TextEffect::Outline;
        style.outlineWidth = 2.0f;
        const Vector2 c = ToPixels(p);
        // The 160 by 24 box is centred on the point, and with wrapping off a long text stays on
        // one line.
        render_.text().Draw(list(), {9, 0}, text, style, Rect{c.x - 80.0f, c.y - 12.0f + dy, 160.0f, 24.0f});
    }
    void Title(const std::string& text, const std::string& detail) {
        TextStyle style;
        style.fontSize = 24;
        style.wrap = false;
        // The two lines take up heights 6 to 36 and 34 to 54, above the map, which begins at 80.
        render_.text().Draw(list(), {9, 0}, text, style, Rect{kMargin, 6.0f, 1400.0f, 30.0f});
        style.fontSize = 14;
        style.color = Color::FromHex(0xc8c0f0);
        render_.text().Draw(list(), {9, 0}, detail, style, Rect{kMargin, 34.0f, 1400.0f, 20.0f});
    }

private:
    RenderSystem& render_;
    const LevelDescription& level_;
    float scale_;

    DrawList& list() { return render_.drawList(); }
};

void PaintLevel(Painter& paint, const LevelDescription& level, const LevelReport& report,
                const std::vector<Vector2>& keys) {
    const float hw = static_cast<float>(level.width) / 2.0f;
    const float hh = static_cast<float>(level.height) / 2.0f;
    paint.Polygon({{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, kFloor, 0);
    // The cells come from the checker's report, so a report without them leaves the floor plain.
    for (const Vector2& cell : report.freeCells) paint.Dot(cell, 0.12f, kFreeCell, 1);
    for (const LevelRoom& room : level.rooms) {
        paint.Outline(room.box.corners, kRoom.WithAlpha(0.5f), 2, 3.0f);
        // One unit below the room's upper edge: in a room 8 units high the label sits 3 above the
        // centre.
        const Vector2 top = room.box.center + Vector2{0.0f, room.box.size.y / 2.0f - 1.0f};
        paint.Label(top,
                    "room " + std::to_string(room.index) +
                        (room.totalCoinRoom ? ", " + std::to_string(room.totalCoinRoom) + " coins" : ""),
                    kRoom);
        // No line is drawn when the room's door id matches no door, so a room without a way on
        // stands out.
        if (const LevelDoor* door = level.FindDoor(room.doorId))
            paint.Link(room.box.center, door->box.center, kRoom.WithAlpha(0.35f));
    }
    for (const LevelCheckpoint& c : level.checkpoints) {
        paint.Polygon(c.box.corners, kCheckpoint.WithAlpha(0.35f), 2, 1.0f);
        paint.Label(c.box.center, c.box.name == "finish" ? "FINISH" : "CP " + c.box.name, kCheckpoint);
    }
    for (const LevelBox& train : level.trains) {
        paint.Polygon(train.corners, kTrain, 5);
        paint.Label(train.center, "TRAIN", kOutline);
    }
    for (const LevelWall& wall : level.walls) paint.Polygon(wall.outline, kWall, 4);
    for (const LevelBox& cabinet : level.cabinets) paint.Polygon(cabinet.corners, kCabinet, 5);
    for (const LevelDoor& door : level.doors) {
        // Switches and their links take the door's colour, which tells timed doors from switched
        // ones.
        const Color color = door.doorModeRun ? kTimedDoor : kDoor;
        paint.Polygon(door.box.corners, color, 5);
        for (const LevelPoint& s : door.switches) {
            paint.Link(s.position, door.box.center, color.WithAlpha(0.6f));
            paint.Dot(s.position, 0.45f, color, 6);
        }
    }
    for (const LevelBox& hole : level.holePipes) {
        // A dark disc with a smaller coloured one on top; both use layer 6, so the larger is added
        // first.
        paint.Dot(hole.center, 1.1f, Color::Black(), 6);
        paint.Dot(hole.center, 0.6f, kHole, 6);
    }
    // The number is the pipe's position in the level's list, counted from 0, not its object id.
    for (size_t i = 0; i < level.holePipes.size(); ++i)
        paint.Label(level.holePipes[i].center, "hole " + std::to_string(i), kHole, -20.0f, 13);
    for (const LevelMission& m : level.missions) {
        // Hidden missions are painted fainter but still appear on the map.
        paint.Polygon(m.box.corners, kMission.WithAlpha(m.hide ? 0.25f : 0.6f), 6);
        paint.Label(m.box.center,
                    m.randomMission ? "random task" : std::string(ToString(m.missionIngameName)), kMission,
                    -22.0f, 13);
    }
    for (const LevelPoint& m : level.machines) {
        paint.Dot(m.position, 1.0f, kMachine, 7);
        paint.Label(m.position, "machine", kMachine, -22.0f);
    }
    if (level.exit) {
        paint.Polygon(level.exit->corners, kExit.WithAlpha(0.5f), 7);
        paint.Label(level.exit->center, "EXIT", kExit, 0.0f, 16);
    }
    // Numbered from 0 like the checker's messages, so on a race level M0 belongs in room 1.
    for (size_t i = 0; i < level.monsterSpawns.size(); ++i) {
        paint.Dot(level.monsterSpawns[i].position, 0.9f, kMonster, 8);
        paint.Label(level.monsterSpawns[i].position, "M" + std::to_string(i), kOutline, 0.0f, 12);
    }
    for (const Vector2& key : keys) paint.Dot(key, 0.5f, kKey, 8);
    paint.Dot(level.start.position, 1.2f, kStart, 8);
    paint.Label(level.start.position, "START", kStart, -24.0f, 16);
    for (const LevelBox& cabinet : level.cabinets) paint.Label(cabinet.center, "C", kOutline, 0.0f, 12);
}

}  // namespace

// True just when the capture reports that the image was saved. On failure error holds the reason.
bool LevelOverview::Write(const LevelDescription& level, const LevelReport& report,
                          const std::vector<Vector2>& keys, const std::string& title, const std::string& path,
                          std::string& error) {
    // Small levels get 16 pixels per unit, larger ones are shrunk to fit: a side of 40 would allow
    // 37.5 and is held at 16, a side of 200 gets 7.5.
    const float scale = std::min(16.0f, kMaxSide / static_cast<float>(std::max(level.width, level.height)));
    // A 200 by 100 level at 7.5 gives an image of 1548 by 854: margins on all sides, the title
    // strip added to the height.
    const int width = static_cast<int>(static_cast<float>(level.width) * scale + 2.0f * kMargin);
    const int height = static_cast<int>(static_cast<float>(level.height) * scale + 2.0f * kMargin + kTitle);
    std::unique_ptr<RenderSystem> render = RenderSystem::CreateHeadless(width, height);
    if (!render) {
        error = "no software renderer";
        return false;
    }
    Painter paint(*render, level, scale);
    paint.Title(title, report.Summary(level));
    PaintLevel(paint, level, report, keys);
    bool ok = false;
    // The callback writes to locals of Write by reference, so it has to run before this function
    // returns. If it has not run by then, ok is still false.
    render->RequestCapture(path, [&](bool saved, const std::string& why) {
        ok = saved;
        error = why;
    });
    // The capture is requested and all shapes are added before this frame, as it is the only one
    // rendered.
    render->RenderFrame();
    render->OnFrameEnd();
    return ok;
}

}  // namespace tikkel
