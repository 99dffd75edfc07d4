#pragma once
// The script runner: one command a line (see the README for the list). Expectations count as passed or failed;
// the run ends with "N passed, M failed" and exits 0 only when M is 0 (2 when a line is not a command).
// The game adds its own commands (select, set, expect, expect-inventory, expect-selected, expect-save) and the
// resolver for expect-text; until it does they answer "not available".

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class App;

// One script line being run, with the helpers a command needs.
class ScriptCall {
public:
    int line = 0;
    std::string text;               // the whole line
    std::string command;            // its first word
    std::vector<std::string> args;  // the other words
    std::string rest;               // everything after the command word and one space

    // The expectation (or command) failed: prints the line and what was found instead, and stops the run.
    void fail(const std::string& found);
    // The line is not a valid command (bad arguments): stops the run with exit status 2.
    void invalid(const std::string& why);
    bool failed() const { return failed_; }

    // Helpers that drive the game as the built-in commands do.
    void wait(double ms);
    void frame();
    void tap(float x, float y);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    // A number argument, or invalid() and 0.
    double number(std::size_t i);

private:
    friend class ScriptRunner;
    bool failed_ = false;
    bool invalid_ = false;
    std::string message_;
    App* app_ = nullptr;
};

using ScriptHandler = std::function<void(ScriptCall&)>;

class ScriptRunner {
public:
    // `expectation`: counts as passed or failed, and does not start a new window for expect-played.
    void addCommand(const std::string& name, ScriptHandler h, bool expectation = false);
    // Text of a key in the current language, for expect-text (nothing when the key is unknown).
    void setTextResolver(std::function<std::optional<std::string>(const std::string& key)> r);

    // Runs the script file; returns the exit status.
    int runFile(const std::string& path, App& app);
    // Runs script text (tests).
    int runText(const std::string& text, App& app);
    int passed() const { return passed_; }
    int failedCount() const { return failed_; }

private:
    struct Command {
        std::string name;
        ScriptHandler handler;
        bool expectation;
    };
    const Command* find(const std::string& name) const;
    void builtins();
    std::vector<Command> commands_;
    std::function<std::optional<std::string>(const std::string&)> resolver_;
    int passed_ = 0, failed_ = 0;
    bool builtinsAdded_ = false;
    long long windowSeq_ = 0;
    std::vector<std::string> console_;
};

}  // namespace eng
