// A small scripted test-automation server for the demo: it waits for the agent of the sample
// TV app, prints what the agent registers with, sends a session's messages and prints every
// reply. The "home" session (the default) sends a ping, a device status, commands and malformed
// frames to the app started on Home; the "search" session types into the Search tab's bar and
// field. The port goes to the file named by the first argument, so that the demo script can
// point the app at it.

#include "support/LoopbackWebSocketServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto connectTimeout = 60s;
constexpr auto replyTimeout = 5s;

// Demo tool, not a test: it polls the server with short sleeps.
template <typename Condition> bool waitFor(Condition condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class Script {
public:
    explicit Script(LoopbackWebSocketServer& server)
        : server_(server)
    {
    }

    bool waitForConnection()
    {
        return waitFor([&] { return server_.openedConnectionCount() > 0; }, connectTimeout);
    }

    // Prints the frames that arrived since the last call, waiting up to timeout for at least
    // `expected` of them.
    void printReplies(std::size_t expected, std::chrono::milliseconds timeout = replyTimeout)
    {
        waitFor([&] { return server_.receivedFrames().size() >= printed_ + expected; }, timeout);
        const auto frames = server_.receivedFrames();
        for (; printed_ < frames.size(); ++printed_)
            std::cout << "<- " << shortened(frames[printed_].payload) << std::endl;
    }

    // Prints a structure reply as its node count and its root, waiting up to replyTimeout.
    void printStructureReply()
    {
        waitFor([&] { return server_.receivedFrames().size() >= printed_ + 1; }, replyTimeout);
        const auto frames = server_.receivedFrames();
        for (; printed_ < frames.size(); ++printed_) {
            const auto frame = nlohmann::json::parse(frames[printed_].payload, nullptr, false);
            if (!frame.is_array() || frame.size() != 2 || !frame[1].contains("structure")) {
                std::cout << "<- " << shortened(frames[printed_].payload) << std::endl;
                continue;
            }
            const auto& root = frame[1]["structure"][0];
            std::cout << "<- " << frame[0].dump() << " uid " << frame[1]["uid"].dump() << ": "
                      << nodeCount(root) << " nodes, root "
                      << root.value("attributes", nlohmann::json()).dump() << std::endl;
        }
    }

    // Prints an element's reply as its identifier and the attributes named, waiting up to
    // replyTimeout.
    void printElementReply(const std::vector<std::string>& attributes)
    {
        waitFor([&] { return server_.receivedFrames().size() >= printed_ + 1; }, replyTimeout);
        const auto frames = server_.receivedFrames();
        for (; printed_ < frames.size(); ++printed_) {
            const auto frame = nlohmann::json::parse(frames[printed_].payload, nullptr, false);
            if (!frame.is_array() || frame.size() != 2 || !frame[1].contains("elementProps")) {
                std::cout << "<- " << shortened(frames[printed_].payload) << std::endl;
                continue;
            }
            const auto& element = frame[1]["elementProps"];
            std::cout << "<- " << frame[0].dump() << " uid " << frame[1]["uid"].dump() << ": "
                      << element.value("accessibilityIdentifier", nlohmann::json()).dump();
            for (const auto& attribute : attributes)
                std::cout << ", " << attribute << " " << element.value(attribute, nlohmann::json()).dump();
            std::cout << std::endl;
        }
    }

    void send(const std::string& frame, const std::string& what)
    {
        std::cout << "\n-> " << what << ": " << shortened(frame) << std::endl;
        server_.sendText(frame);
    }

private:
    static std::size_t nodeCount(const nlohmann::json& node)
    {
        std::size_t count = node.is_object() && !node.empty() ? 1 : 0;
        if (node.is_object() && node.contains("children"))
            for (const auto& child : node["children"])
                count += nodeCount(child);
        return count;
    }

    static std::string shortened(const std::string& text)
    {
        constexpr std::size_t limit = 300;
        return text.size() <= limit
            ? text
            : text.substr(0, limit) + "... (" + std::to_string(text.size()) + " bytes)";
    }

    LoopbackWebSocketServer& server_;
    std::size_t printed_ = 0;
};

// The app on Home: the connection, the view tree, selections, suggestions, previews, repeated
// lookups and what the agent makes of frames it cannot use.
void runHomeSession(Script& script)
{
    script.send(R"(["ping", 42])", "a ping, answered by the agent itself");
    script.printReplies(1);
    script.send(R"(["deviceStatus", {"type": "READY", "serverName": "demo server"}])",
        "a device status for the badge (no reply)");
    script.printReplies(0, 500ms);
    script.send(R"(["adminCommand", {"type": "selectElement", "uid": 7, "selectors": {"text": "Play"}}])",
        "an admin command");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "getStructure", "uid": 20}])", "the view tree (abridged)");
    script.printStructureReply();
    script.send(
        R"(["adminCommand", {"type": "selectElement", "uid": 21, "selectors": {"xpath": "//UIButton", "ifMultipleFoundReturn": 2}}])",
        "the second button, by selectors");
    script.printReplies(1);
    script.send(
        R"(["adminCommand", {"type": "selectElement", "uid": 22, "coordinates": {"x": 0.5, "y": 0.5}}])",
        "the element at the middle of the screen");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "info", "uid": 23, "kind": "location"}])", "where the app is");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "inspectMove", "uid": 24, "x": 0.25, "y": 0.5}])",
        "move the pointer to a quarter across (no reply)");
    script.printReplies(0, 500ms);
    script.send(R"(["adminCommand", {"type": "selectElement", "uid": 25}])", "select under the pointer");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "goUnder", "uid": 26}])", "the element under it");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "goUpper", "uid": 27}])", "and back up");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "getSuggestedElements", "uid": 28, "withStructure": false}])",
        "the suggested elements");
    script.printReplies(1);
    script.send(R"(["adminCommand", {"type": "hideSuggestedElements", "uid": 29, "elements": []}])",
        "draw every suggestion");
    script.printReplies(1);
    script.send(
        R"(["previewData", {"result": "success", "title": "Tap Play", "val": {"xpath": "//UIButton"}}])",
        "a test line's preview (no reply)");
    script.printReplies(0, 500ms);
    script.send(R"(["testSummary", {"result": "success"}])", "the test's outcome (no reply)");
    script.printReplies(0, 500ms);
    script.send(R"(["testQuery", {"type": "assert", "uid": 30}])", "a test query, never supported");
    script.printReplies(1);
    script.send(
        R"(["dataGrabber", {"type": "elementExists", "uid": 31, "repeatInterval": 500, "selector": {"text": "Play"}}])",
        "whether the Play button exists, every half second");
    script.printReplies(3);
    script.send(R"(["dataGrabber", {"type": "cancelInterval", "cancelInterval": 31}])",
        "stop asking (no reply; nothing more arrives)");
    script.printReplies(0, 1s);
    script.send(R"(["adminCommand", {"type": "teleport", "uid": 8}])", "an admin command of an unknown type");
    script.printReplies(1);
    script.send(R"(["previewData", this is not JSON])", "a malformed payload");
    script.printReplies(1);
    script.send(R"(["holodeck", {}])", "an event the agent does not know");
    script.printReplies(1);
    script.send("no comma here", "a frame without a payload (ignored)");
    script.printReplies(0, 500ms);
    script.send(R"(["ping", "still there?"])", "another ping");
    script.printReplies(1);
}

// The app on its Search tab: typing into the search bar and the promotion-code field, one
// character at a time through their delegate, and what the screen shows then.
void runSearchSession(Script& script)
{
    script.send(
        R"(["dataGrabber", {"type": "setText", "uid": 40, "value": "Dune", "selector": {"xpath": "//*[@accessibilityIdentifier='search.bar']"}}])",
        "type into the search bar: it takes the text");
    script.printReplies(1);
    script.send(
        R"(["dataGrabber", {"type": "elementProps", "uid": 41, "selector": {"xpath": "//*[@accessibilityIdentifier='search.results']"}}])",
        "what the screen shows for it (abridged)");
    script.printElementReply({"text"});
    script.send(
        R"(["dataGrabber", {"type": "setText", "uid": 42, "value": "SAVE20", "selector": {"xpath": "//*[@accessibilityIdentifier='search.code']"}}])",
        "type a promotion code: digits and capitals, which the field takes");
    script.printReplies(1);
    script.send(
        R"(["dataGrabber", {"type": "setText", "uid": 43, "value": "Save20", "selector": {"xpath": "//*[@accessibilityIdentifier='search.code']"}}])",
        "type one with lower case: the field refuses those letters, so the text differs");
    script.printReplies(1);
    script.send(
        R"(["dataGrabber", {"type": "elementProps", "uid": 44, "selector": {"xpath": "//*[@accessibilityIdentifier='search.code']"}}])",
        "what the field holds now (abridged)");
    script.printElementReply({"text"});
    script.send(R"(["ping", "done typing"])", "a ping");
    script.printReplies(1);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string session = argc == 3 ? argv[2] : "home";
    if ((argc != 2 && argc != 3) || (session != "home" && session != "search")) {
        std::cerr << "usage: tv-demo-server PORT-FILE [home|search]" << std::endl;
        return 2;
    }
    LoopbackWebSocketServer server;
    std::ofstream(argv[1]) << server.port() << std::endl;
    std::cout << "demo server (" << session << " session) listening on " << server.url("127.0.0.1", "/device")
              << std::endl;

    Script script(server);
    if (!script.waitForConnection()) {
        std::cerr << "demo server: the agent did not connect" << std::endl;
        return 1;
    }
    std::cout << "\nthe agent connected and registered:" << std::endl;
    script.printReplies(1);
    if (session == "search")
        runSearchSession(script);
    else
        runHomeSession(script);

    std::cout << "\ndemo server: done" << std::endl;
    return 0;
}
