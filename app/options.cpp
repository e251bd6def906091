#include "app/options.h"

namespace app {

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--drive") o.drive = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--arch") { if (!value(o.architecture)) return std::nullopt; }
        else if (a == "--art-dir") { if (!value(o.artDir)) return std::nullopt; }
        else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (o.headless != o.drive) {
        error = "--headless and --drive go together";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
