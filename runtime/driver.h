// The headless driver: one command per line in, one line of JSON out.
// It acts on the game only through the runtime's input queue and clock, and
// finds objects by selector: a dot-separated path of instance names from the
// main timeline ("pannals.content.md5"), where a step "@Class" is the first
// object below that point whose clip class is Class ("@Symbol84_567.w1").
// It refuses what a player cannot do: times that are not finite, negative or
// longer than kMaxWaitMs, and a tap on an object whose centre is off the
// stage or under another object (the error names what covers it).
//
//   rt::Driver driver(runtime);
//   driver.addCommand("sounds", [&](const rt::Driver::Args&) { return nlohmann::json{...}; });
//   driver.run(std::cin, std::cout);     // until end of input or "quit"
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class DisplayObject;
class Runtime;

class Driver {
public:
    using Args = std::vector<std::string>;
    /// A command's handler returns the reply's fields; it throws DriverError for a bad request.
    using Command = std::function<nlohmann::json(const Args&)>;

    /// The longest `wait` or `settle` one command may ask for: an hour of simulated time.
    static constexpr double kMaxWaitMs = 3'600'000;

    explicit Driver(Runtime& runtime);
    /// Adds or replaces a command (the game's and the device layers' own: store, sounds, ads, ...).
    void addCommand(const std::string& name, Command command);
    /// The fields that `state` reports under "fields".
    void setStateFields(std::function<nlohmann::json()> fields) { fields_ = std::move(fields); }
    /// Runs one command line; the reply always has "ok".
    nlohmann::json execute(const std::string& line);
    /// Reads commands until end of input or "quit"; one reply line each.
    void run(std::istream& in, std::ostream& out);

    /// The object a selector names, or null.
    DisplayObject* select(const std::string& selector) const;
    /// The selector form of an object's place in the tree.
    std::string pathOf(const DisplayObject* obj) const;

private:
    nlohmann::json query(const Args& a);
    nlohmann::json tap(const Args& a);
    nlohmann::json pointer(const std::string& kind, const Args& a);
    nlohmann::json settle(const Args& a);
    /// A tween runs, a delayed call waits or a clip plays towards a stop.
    bool animating() const;
    bool settled() const;
    /// Every object below `from` with the button look that a touch at its centre reaches.
    void collectTouchables(const DisplayObject& from, nlohmann::json& paths) const;
    Runtime& runtime_;
    std::map<std::string, Command> commands_;
    std::function<nlohmann::json()> fields_;
};

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace rt
