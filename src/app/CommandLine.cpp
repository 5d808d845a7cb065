/*
 * Turns the argument list into AppOptions in one pass from left to right and stops at the first
 * bad argument with a message in `error`. Options that take a value fetch the next argument
 * through one shared lambda, and the seed and the size are then parsed strictly, with no leftover
 * characters allowed. Fields are written as they are read, so after a false return the options may
 * be partly filled. The clash between the two modes is checked once everything has been read.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace tikkel {
namespace {

// Splits at the first 'x' and requires both halves to be used up entirely: "1280x720" passes,
// while "1280x", "1280x720p" and "12x34x56" fail. Each side must lie in 64 to 16384, which also
// turns away negative numbers. The outputs can change even on failure: "1280x10" leaves 1280 and
// 10 behind.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = std::from_chars(text.data(), text.data() + x, width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return w.ec == std::errc{} && h.ec == std::errc{} && w.ptr == text.data() + x &&
           h.ptr == text.data() + text.size() && width >= 64 && height >= 64 && width <= 16384 &&
           height <= 16384;
}

}  // namespace

// The pieces are joined into one string literal, so the returned pointer stays valid for the whole
// run and must not be freed.
const char* Usage() {
    return "usage: tikkel [--headless | --window] [--demo] [--autoplay] [--data-dir DIR] [--seed N] "
           "[--script FILE]\n"
           "              [--scene NAME] [--screenshot FILE] [--size WxH]\n"
           "  --headless        run without a window on a fixed 60 fps clock, as fast as the machine allows\n"
           "  --window          open a window even under a script (a script alone runs headless)\n"
           "  --demo            with --headless and no script: play the start of the game and report it\n"
           "  --autoplay        the computer plays the player's tikkel (or monster) with the bots' (or\n"
           "                    the monsters') brain\n"
           "  --data-dir DIR    keep saves and settings in DIR (also TIKKEL_DATA_DIR)\n"
           "  --seed N          seed the game's random generator, for reproducible runs\n"
           "  --script FILE     run a JSON script of steps (wait, until, dump, quit, ...)\n"
           "  --scene NAME      start in that scene\n"
           "  --screenshot FILE write a picture of the first frame (or of the script's end) to FILE\n"
           "  --size WxH        window or picture size (default 1280x720)\n";
}

bool ParseCommandLine(int argc, char** argv, AppOptions& options, std::string& error) {
    // Index 0 is the program's name. An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances the loop's own `i`, so the value is not read again as an option. The next
        // argument is taken whatever it looks like: "--script --demo" stores "--demo" as the
        // script and leaves demo off.
        auto value = [&](std::optional<std::string>& target) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still makes the call
            // fail.
            options.help = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (arg == "--script") {
            if (!value(options.script)) return false;
        } else if (arg == "--scene") {
            if (!value(options.scene)) return false;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (arg == "--seed") {
            std::optional<std::string> text;
            if (!value(text)) return false;
            uint64_t seed = 0;
            // Parsing into an unsigned type refuses a minus sign, so "-1" fails, as does a number
            // too big for 64 bits. The pointer check catches trailing text: "12abc" stops at the
            // 'a'.
            const auto result = std::from_chars(text->data(), text->data() + text->size(), seed);
            if (result.ec != std::errc{} || result.ptr != text->data() + text->size()) {
                error = "--seed needs a whole number, not '" + *text + "'";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--size") {
            std::optional<std::string> text;
            if (!value(text)) return false;
            if (!ParseSize(*text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT such as 1280x720, not '" + *text + "'";
                return false;
            }
            // Set apart from the numbers, because an explicit 1280x720 equals the defaults and
            // could not be told from no size at all.
            options.sizeGiven = true;
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    // Checked after the loop so that the clash is found in whichever order the two were given.
    if (options.headless && options.window) {
        error = "--headless and --window cannot both be given";
        return false;
    }
    return true;
}

}  // namespace tikkel
