/*
 * Builds the app around the demo screens and gives scripts what they need to check them, then
 * hands over to run(), whose callback puts the scene view on the stage before going to DEMO1.
 */
#include "engine/Engine.h"

int main(int argc, char** argv) {
    eng::AppSettings s;
    s.title = "engine demo";
    s.name = "engine-demo";
    s.assetRoot = DEMO_ASSET_ROOT;
    s.reservedChannels = {15, 16, 17, 18, 20, 21, 22, 23};
    eng::App app(s);
    app.script().setTextResolver([](const std::string& key) -> std::optional<std::string> {
        if (key == "listo") return "Ready";
        return std::nullopt;
    });
    // A command of the "game": where the red marker stands.
    app.script().addCommand(
        "expect-marker",
        [](eng::ScriptCall& c) {
            auto m = eng::stage().findByName("marker");
            if (!m) return c.fail("no marker");
            // Exact comparison works because the shake in DEMO2 ends by assigning x = 240
            // outright.
            if (m->x != static_cast<float>(c.number(0))) c.fail(std::to_string(m->x));
        },
        true);
    return app.run(argc, argv, [] {
        eng::stage().insert(eng::scenes().view());
        eng::scenes().gotoScene("DEMO1", "crossfade");
    });
}
